#include "nuvtestenv.h"

#include "nuvattribute.h"
#include "nuvnode.h"
#include "nuvpresentation.h"
#include "nuvspinbox.h"
#include "nuvstrutil.h"
#include "nuvtranslate.h"
#include "qogreglwidget.h"

#include <QCheckBox>
#include <QDomDocument>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTextDocument>
#include <QToolButton>

using nuvtest::formWidget;

namespace {

// A document with nodes of the given node attributes (ids 2, 3 …).
struct Scene
{
    explicit Scene(const QStringList& nodeAttrs) : doc(&view)
    {
        QString nodes;
        for (int i = 0; i < nodeAttrs.size(); ++i) {
            QDomDocument node;
            node.setContent("<node " + nodeAttrs[i] + "><shapeelement shapetype='rect'/></node>");
            QDomElement e = node.documentElement();
            e.setAttribute("nodeid", i + 2);
            e.setAttribute("type", "basenode");
            e.setAttribute("animatestyle", "0");
            for (const auto& [key, value] : {std::pair{"width", "40"}, {"height", "30"}, {"depth", "5"}})
                if (!e.hasAttribute(key))
                    e.setAttribute(key, value);
            nodes += node.toString(-1);
        }
        loaded = doc.initialize("<presentation size='1280:720:Pixel:72:Pixel/Inch:1'><slide id='1' name='main'>" +
                                nodes + "</slide></presentation>");
        view.setNuvPresentation(&doc);
    }
    NuvNode* node(int i = 0) { return doc.findNode(i + 2); }
    QString attr(const QString& key, int i = 0) { return node(i)->m_pAttribute->attrValue(key, "<missing>"); }

    QOgreGLWidget view{nullptr, false};
    NuvPresentation doc;
    bool loaded = false;
};

// The panel in an active window beside a line edit that takes the focus
// when the user leaves a box.
struct Panel
{
    Panel() : panel(new NuvTranslate(&host)), elsewhere(new QLineEdit(&host))
    {
        auto* layout = new QVBoxLayout(&host);
        layout->addWidget(panel);
        layout->addWidget(elsewhere);
    }
    void show()
    {
        host.show();
        QApplication::setActiveWindow(&host);
        QVERIFY(QTest::qWaitForWindowActive(&host, nuvtest::kPatienceMs));
    }
    NuvSpinBox* box(const char* name) { return formWidget<NuvSpinBox>(*panel, name); }
    // Focus into the box and the text typed over the old one; the focus
    // stays in the box.
    NuvSpinBox* typeInto(const char* name, const QString& text)
    {
        NuvSpinBox* b = box(name);
        b->setFocus();
        b->selectAll();
        QTest::keyClicks(b, text);
        return b;
    }
    // The same, then the focus elsewhere.
    void type(const char* name, const QString& text)
    {
        typeInto(name, text);
        elsewhere->setFocus();
    }
    QVector<double> shown(const QStringList& names)
    {
        QVector<double> v;
        for (const QString& n : names)
            v << box(qPrintable(n))->value();
        return v;
    }

    QWidget host;
    NuvTranslate* panel;
    QLineEdit* elsewhere;
};

const QStringList kBoxes = {"edWidth", "edHeight", "edDepth", "ed_PosX", "ed_PosY", "ed_PosZ",
                            "ed_RotateX", "ed_RotateY", "ed_RotateZ", "ed_ScaleX", "ed_ScaleY", "ed_ScaleZ"};

Ogre::Quaternion turned(float yawDegrees, float pitchDegrees)
{
    return Ogre::Quaternion(Ogre::Degree(yawDegrees), Ogre::Vector3::UNIT_Y) *
           Ogre::Quaternion(Ogre::Degree(pitchDegrees), Ogre::Vector3::UNIT_X);
}

// How far apart two orientations are, in degrees (the angle of the turn
// from one to the other, worked out in double precision).
double angleBetween(const Ogre::Quaternion& a, const Ogre::Quaternion& b)
{
    const double aw = a.w, ax = -a.x, ay = -a.y, az = -a.z; // a's inverse
    const double w = aw * b.w - ax * b.x - ay * b.y - az * b.z;
    const double x = aw * b.x + ax * b.w + ay * b.z - az * b.y;
    const double y = aw * b.y - ax * b.z + ay * b.w + az * b.x;
    const double z = aw * b.z + ax * b.y - ay * b.x + az * b.w;
    return qRadiansToDegrees(2 * std::atan2(std::sqrt(x * x + y * y + z * z), std::abs(w)));
}

} // namespace

class TestNuvTranslate : public QObject
{
    Q_OBJECT
private slots:
    void formAsBuilt();
    void rotationRange_data();
    void rotationRange();
    void fillingShowsAndWritesNothing_data();
    void fillingShowsAndWritesNothing();
    void unboundPanelDoesNothing();
    void focusStretchIsOneUndoStep_data();
    void focusStretchIsOneUndoStep();
    void untouchedStretchRecordsNothing_data();
    void untouchedStretchRecordsNothing();
    void sizeWrittenWhenEditingFinishes();
    void quaternionTurnsAboutLocalAxis();
    void modeSwitchRewritesRotate_data();
    void modeSwitchRewritesRotate();
    void resets_data();
    void resets();
    void resetDuringStretchKeepsBothSteps();
    void rebindingWhileTypingKeepsEdits();
    void numbersInTheCLocale();
};

void TestNuvTranslate::formAsBuilt()
{
    Panel p;
    p.show();
    QCOMPARE(p.panel->windowTitle(), QString("Form"));
    QCOMPARE(p.panel->layout()->spacing(), 2);
    QCOMPARE(p.panel->layout()->contentsMargins(), QMargins(4, 4, 4, 4));
    auto* grid = p.panel->findChild<QGridLayout*>("gridLayout");
    QCOMPARE(grid->spacing(), 0);
    QCOMPARE(formWidget<QCheckBox>(*p.panel, "ck_RotateDegree")->text(), QString("Rotate according degree"));
    const QMap<QString, QPair<double, double>> ranges = {
        {"edWidth", {0, 300}},   {"edHeight", {0, 300}},  {"edDepth", {0, 100}},   {"ed_PosX", {-300, 300}},
        {"ed_PosY", {-300, 300}}, {"ed_PosZ", {-300, 300}}, {"ed_RotateX", {-360, 360}}, {"ed_RotateY", {-360, 360}},
        {"ed_RotateZ", {-360, 360}}, {"ed_ScaleX", {0, 30}}, {"ed_ScaleY", {0, 30}}, {"ed_ScaleZ", {0, 30}}};
    for (const QString& name : kBoxes) {
        NuvSpinBox* box = p.box(qPrintable(name));
        QCOMPARE((QPair<double, double>(box->minimum(), box->maximum())), ranges.value(name));
        // Wide enough to show its widest value whole.
        QVERIFY2(box->width() >= box->minimumSizeHint().width(), qPrintable(name));
        QCOMPARE(box->decimals(), 2);
        QCOMPARE(box->singleStep(), 1.0);
    }
    // Row captions, then an X, Y and Z label before each box of a row.
    const QStringList captions = {"Size", "Pos", "Rotate", "Scale"};
    for (int row = 0; row < 4; ++row)
        QCOMPARE(qobject_cast<QLabel*>(grid->itemAtPosition(row, 0)->widget())->text(), captions[row]);
    QCOMPARE(qobject_cast<QLabel*>(grid->itemAtPosition(0, 3)->widget())->text(), QString("Height"));
    const QStringList colours = {"rgb(128, 0, 0)", "rgb(0, 128, 0)", "rgb(0, 0, 128)"};
    for (int row = 1; row < 4; ++row)
        for (int axis = 0; axis < 3; ++axis) {
            auto* label = qobject_cast<QLabel*>(grid->itemAtPosition(row, 1 + 2 * axis)->widget());
            QVERIFY(label->styleSheet().contains(colours[axis]));
            QTextDocument text;
            text.setHtml(label->text());
            QCOMPARE(text.toPlainText(), QString("XYZ").mid(axis, 1));
            QVERIFY(label->text().contains("#ffffff"));
        }
    const QStringList buttons = {"btn_ResetPos", "btn_ResetRotate", "btn_ResetScale"};
    for (int row = 1; row < 4; ++row) {
        auto* button = qobject_cast<QToolButton*>(grid->itemAtPosition(row, 7)->widget());
        QCOMPARE(button->objectName(), buttons[row - 1]);
        QCOMPARE(button->minimumWidth(), 20);
        QCOMPARE(button->maximumWidth(), 20);
        QVERIFY(button->text().isEmpty());
        QCOMPARE(button->iconSize(), QSize(12, 12));
    }
}

void TestNuvTranslate::rotationRange_data()
{
    QTest::addColumn<QString>("nodeAttrs");
    QTest::addColumn<double>("limit");
    QTest::newRow("euler") << "use_euler='1' rotate='700,-900,10'" << 1000.0;
    QTest::newRow("quaternion") << "rotate='1,0,0,0'" << 360.0;
}

void TestNuvTranslate::rotationRange()
{
    QFETCH(QString, nodeAttrs);
    QFETCH(double, limit);
    Scene s({nodeAttrs});
    Panel p;
    p.panel->setNode(s.node());
    for (const char* name : {"ed_RotateX", "ed_RotateY", "ed_RotateZ"})
        QCOMPARE((QPair<double, double>(p.box(name)->minimum(), p.box(name)->maximum())), qMakePair(-limit, limit));
    if (limit > 360)
        QCOMPARE(p.shown({"ed_RotateX", "ed_RotateY", "ed_RotateZ"}), (QVector<double>{700, -900, 10}));
    p.panel->setNode(nullptr);
    QCOMPARE(p.box("ed_RotateX")->maximum(), 360.0);
}

// Filling the boxes from a node shows its values (clamped to the boxes'
// ranges) and writes nothing back, though every box changes.
void TestNuvTranslate::fillingShowsAndWritesNothing_data()
{
    QTest::addColumn<QString>("nodeAttrs");
    QTest::addColumn<QVector<double>>("shown"); // the twelve boxes in kBoxes order
    QTest::newRow("plain") << "pos='10,-20,30' scale='1,2,0.5' rotate='1,0,0,0'"
                           << QVector<double>{40, 30, 5, 10, -20, 30, 0, 0, 0, 1, 2, 0.5};
    QTest::newRow("beyond the ranges") << "pos='500,0,-1000' scale='-1,40,1' width='400'"
                                       << QVector<double>{300, 30, 5, 300, 0, -300, 0, 0, 0, 0, 30, 1};
    QTest::newRow("euler") << "use_euler='1' rotate='30,45,60'"
                           << QVector<double>{40, 30, 5, 0, 0, 0, 30, 45, 60, 1, 1, 1};
    QTest::newRow("quaternion pitch") << "rotate='0.9659258,0.258819,0,0'"
                                      << QVector<double>{40, 30, 5, 0, 0, 0, 30, 0, 0, 1, 1, 1};
}

void TestNuvTranslate::fillingShowsAndWritesNothing()
{
    QFETCH(QString, nodeAttrs);
    QFETCH(QVector<double>, shown);
    Scene s({nodeAttrs, "pos='1,2,3'"});
    Panel p;
    p.show();
    const quint64 writes = NuvAttribute::writeCount();
    p.panel->setNode(s.node(1));
    p.panel->setNode(s.node(0));
    QVector<double> seen = p.shown(kBoxes);
    for (double& v : seen)
        v = std::round(v * 100) / 100;
    QCOMPARE(seen, shown);
    p.panel->setNode(nullptr);
    QCOMPARE(p.shown(kBoxes), seen);
    QCOMPARE(NuvAttribute::writeCount(), writes);
    QCOMPARE(s.doc.historySize(), 0);
}

void TestNuvTranslate::unboundPanelDoesNothing()
{
    Panel p;
    p.show();
    const quint64 writes = NuvAttribute::writeCount();
    for (const char* button : {"btn_ResetPos", "btn_ResetRotate", "btn_ResetScale"})
        QTest::mouseClick(formWidget<QToolButton>(*p.panel, button), Qt::LeftButton);
    QTest::mouseClick(formWidget<QCheckBox>(*p.panel, "ck_RotateDegree"), Qt::LeftButton, {}, QPoint(5, 5));
    for (const QString& name : kBoxes)
        p.type(qPrintable(name), "7");
    QCOMPARE(NuvAttribute::writeCount(), writes);
}

// Focus into a box, a change, focus out: one undo step for the box's key.
// Only the component the user changed moves; undo brings back the old text
// exactly, redo the new one.
void TestNuvTranslate::focusStretchIsOneUndoStep_data()
{
    QTest::addColumn<QString>("nodeAttrs");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("written");
    QTest::newRow("height") << "" << "edHeight" << "12.5" << "height" << "12.5";
    QTest::newRow("depth kept when width changes") << "depth='150'" << "edWidth" << "80" << "width" << "80";
    QTest::newRow("position y, x beyond range kept") << "pos='500,20,0'" << "ed_PosY" << "35" << "pos" << "500,35,0";
    QTest::newRow("position z") << "pos='1.234,2,3'" << "ed_PosZ" << "-42" << "pos" << "1.234,2,-42";
    QTest::newRow("scale z, mirrored x kept") << "scale='-1,1,1'" << "ed_ScaleZ" << "2" << "scale" << "-1,1,2";
    QTest::newRow("euler y, x kept exactly") << "use_euler='1' rotate='12.345,0,0'" << "ed_RotateY" << "90"
                                            << "rotate" << "12.345,90,0";
    QTest::newRow("euler beyond a turn") << "use_euler='1' rotate='0,0,0'" << "ed_RotateZ" << "720" << "rotate"
                                         << "0,0,720";
}

void TestNuvTranslate::focusStretchIsOneUndoStep()
{
    QFETCH(QString, nodeAttrs);
    QFETCH(QString, box);
    QFETCH(QString, typed);
    QFETCH(QString, key);
    QFETCH(QString, written);
    Scene s({nodeAttrs});
    const QString before = s.attr(key);
    const QMap<QString, QString> all = s.node()->m_pAttribute->pairs();
    Panel p;
    p.show();
    p.panel->setNode(s.node());
    p.type(qPrintable(box), typed);
    QCOMPARE(s.attr(key), written);
    QCOMPARE(s.doc.historySize(), 1);
    // The box's own editingFinished after the focus left adds nothing.
    QCOMPARE(s.attr(key), written);
    s.doc.undo();
    QCOMPARE(s.attr(key), before);
    QCOMPARE(s.node()->m_pAttribute->pairs(), all);
    s.doc.redo();
    QCOMPARE(s.attr(key), written);
}

// Leaving a box without changing it, or typing what it shows, records
// nothing and writes nothing, whatever the box shows of a value it cannot
// hold exactly.
void TestNuvTranslate::untouchedStretchRecordsNothing_data()
{
    QTest::addColumn<QString>("nodeAttrs");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("typed");
    QTest::newRow("rotation, quaternion") << "rotate='0.9659258,0.258819,0,0'" << "ed_RotateX" << "";
    QTest::newRow("euler rounded") << "use_euler='1' rotate='12.345,0,0'" << "ed_RotateX" << "";
    QTest::newRow("size clamped") << "depth='150'" << "edDepth" << "";
    QTest::newRow("size rounded, typed as shown") << "width='40.006'" << "edWidth" << "40.01";
    QTest::newRow("position clamped") << "pos='500,0,0'" << "ed_PosX" << "";
    QTest::newRow("mirrored scale") << "scale='-1,1,1'" << "ed_ScaleX" << "";
}

void TestNuvTranslate::untouchedStretchRecordsNothing()
{
    QFETCH(QString, nodeAttrs);
    QFETCH(QString, box);
    QFETCH(QString, typed);
    Scene s({nodeAttrs});
    Panel p;
    p.show();
    p.panel->setNode(s.node());
    const QMap<QString, QString> all = s.node()->m_pAttribute->pairs();
    const quint64 writes = NuvAttribute::writeCount();
    if (typed.isEmpty()) {
        p.box(qPrintable(box))->setFocus();
        p.elsewhere->setFocus();
    } else {
        p.type(qPrintable(box), typed);
    }
    QCOMPARE(NuvAttribute::writeCount(), writes);
    QCOMPARE(s.node()->m_pAttribute->pairs(), all);
    QCOMPARE(s.doc.historySize(), 0);
}

// Size is written when editing finishes, not keystroke by keystroke, and
// rebuilds the node; Enter finishes as well as leaving the box.
void TestNuvTranslate::sizeWrittenWhenEditingFinishes()
{
    Scene s({""});
    Panel p;
    p.show();
    p.panel->setNode(s.node());
    NuvSpinBox* width = p.typeInto("edWidth", "55");
    QCOMPARE(s.attr("width"), QString("40"));
    const quint64 revision = s.node()->geometryRevision();
    QTest::keyClick(width, Qt::Key_Enter);
    QCOMPARE(s.attr("width"), QString("55"));
    QVERIFY(s.node()->geometryRevision() != revision);
    p.elsewhere->setFocus();
    QCOMPARE(s.doc.historySize(), 1);
}

// In quaternion mode a rotation box turns the node about its own axis by
// the change typed: 30 typed into X of a node turned 45 degrees about Y is
// a turn of 30 degrees about the node's own X axis.
void TestNuvTranslate::quaternionTurnsAboutLocalAxis()
{
    const Ogre::Quaternion start = turned(45, 0);
    Scene s({"rotate='" + Quaternion2Str(start) + "'"});
    Panel p;
    p.show();
    p.panel->setNode(s.node());
    p.type("ed_RotateX", "30");
    const Ogre::Quaternion expected = start * Ogre::Quaternion(Ogre::Degree(30), Ogre::Vector3::UNIT_X);
    QVERIFY2(angleBetween(s.node()->getOrientation(), expected) < 0.01,
             qPrintable(QString::number(angleBetween(s.node()->getOrientation(), expected))));
    QVERIFY(angleBetween(Str2Quaternion(s.attr("rotate"), Ogre::Quaternion::ZERO), expected) < 0.01);
    QCOMPARE(s.doc.historySize(), 1);
    // Leaving the box shows the angles read back from the new orientation.
    const Ogre::Quaternion q = s.node()->getOrientation();
    QCOMPARE(p.box("ed_RotateX")->value(), std::round(q.getPitch().valueDegrees() * 100) / 100.0);
    QCOMPARE(p.box("ed_RotateY")->value(), std::round(q.getYaw().valueDegrees() * 100) / 100.0);
    s.doc.undo();
    QVERIFY(angleBetween(s.node()->getOrientation(), start) < 0.01);
}

// Switching between Euler angles and a quaternion keeps the orientation and
// rewrites "rotate" in the new form, even when the shown angles stay.
void TestNuvTranslate::modeSwitchRewritesRotate_data()
{
    QTest::addColumn<QString>("nodeAttrs");
    QTest::addColumn<bool>("toEuler");
    QTest::addColumn<int>("parts");
    QTest::addColumn<double>("limit");
    QTest::newRow("to euler") << "rotate='" + Quaternion2Str(turned(30, 20)) + "'" << true << 3 << 1000.0;
    QTest::newRow("to euler, angles unchanged") << "rotate='1,0,0,0'" << true << 3 << 1000.0;
    QTest::newRow("to quaternion") << "use_euler='1' rotate='10,20,30'" << false << 4 << 360.0;
    QTest::newRow("to quaternion, angles unchanged") << "use_euler='1' rotate='0,0,0'" << false << 4 << 360.0;
}

void TestNuvTranslate::modeSwitchRewritesRotate()
{
    QFETCH(QString, nodeAttrs);
    QFETCH(bool, toEuler);
    QFETCH(int, parts);
    QFETCH(double, limit);
    Scene s({nodeAttrs});
    const Ogre::Quaternion before = s.node()->getOrientation();
    Panel p;
    p.show();
    p.panel->setNode(s.node());
    auto* check = formWidget<QCheckBox>(*p.panel, "ck_RotateDegree");
    QCOMPARE(check->isChecked(), !toEuler);
    QTest::mouseClick(check, Qt::LeftButton, {}, QPoint(5, check->height() / 2));
    QCOMPARE(s.attr("use_euler"), QString(toEuler ? "1" : "0"));
    QCOMPARE(s.attr("rotate").split(',').size(), parts);
    QVERIFY(angleBetween(s.node()->getOrientation(), before) < 0.01);
    QVERIFY(angleBetween(Str2Quaternion(s.attr("rotate"), Ogre::Quaternion::ZERO), before) < 0.01);
    QCOMPARE(p.box("ed_RotateX")->maximum(), limit);
    // The boxes show the angles in the new form: Euler angles, or the
    // pitch, yaw and roll.
    float x, y, z;
    convertQuaternion2Euler(before, x, y, z);
    const QVector<double> angles = toEuler ? QVector<double>{x, y, z}
                                           : QVector<double>{before.getPitch().valueDegrees(), before.getYaw().valueDegrees(),
                                                             before.getRoll().valueDegrees()};
    const QVector<double> shown = p.shown({"ed_RotateX", "ed_RotateY", "ed_RotateZ"});
    for (int i = 0; i < 3; ++i)
        QVERIFY(std::abs(shown[i] - angles[i]) < 0.006);
    // A later edit goes the new way.
    p.type("ed_RotateZ", "15");
    QCOMPARE(s.attr("rotate").split(',').size(), parts);
}

// Each reset is one undo step of its one key; undo brings back the value.
void TestNuvTranslate::resets_data()
{
    QTest::addColumn<QString>("nodeAttrs");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("reset");
    QTest::newRow("position") << "pos='500,-2.5,7'" << "btn_ResetPos" << "pos" << "0,0,0";
    QTest::newRow("rotation") << "rotate='0.9659258,0.258819,0,0'" << "btn_ResetRotate" << "rotate" << "1,0,0,0";
    QTest::newRow("euler rotation") << "use_euler='1' rotate='10,20,30'" << "btn_ResetRotate" << "rotate" << "0,0,0";
    QTest::newRow("scale") << "scale='-1,2,3'" << "btn_ResetScale" << "scale" << "1,1,1";
}

void TestNuvTranslate::resets()
{
    QFETCH(QString, nodeAttrs);
    QFETCH(QString, button);
    QFETCH(QString, key);
    QFETCH(QString, reset);
    Scene s({nodeAttrs});
    const QString before = s.attr(key);
    Panel p;
    p.show();
    p.panel->setNode(s.node());
    QTest::mouseClick(formWidget<QToolButton>(*p.panel, qPrintable(button)), Qt::LeftButton);
    QCOMPARE(s.attr(key), reset);
    QCOMPARE(s.doc.historySize(), 1);
    // The boxes show the reset value.
    if (key == "pos")
        QCOMPARE(p.shown({"ed_PosX", "ed_PosY", "ed_PosZ"}), (QVector<double>{0, 0, 0}));
    if (key == "scale")
        QCOMPARE(p.shown({"ed_ScaleX", "ed_ScaleY", "ed_ScaleZ"}), (QVector<double>{1, 1, 1}));
    if (key == "rotate")
        QCOMPARE(p.shown({"ed_RotateX", "ed_RotateY", "ed_RotateZ"}), (QVector<double>{0, 0, 0}));
    s.doc.undo();
    QCOMPARE(s.attr(key), before);
}

// A reset clicked while a box still has the focus: the box's edits so far
// and the reset are two steps, each undone on its own.
void TestNuvTranslate::resetDuringStretchKeepsBothSteps()
{
    Scene s({"pos='1,2,3' scale='2,2,2'"});
    Panel p;
    p.show();
    p.panel->setNode(s.node());
    NuvSpinBox* x = p.typeInto("ed_PosX", "50");
    QTest::mouseClick(formWidget<QToolButton>(*p.panel, "btn_ResetScale"), Qt::LeftButton);
    QVERIFY(x->hasFocus());
    QCOMPARE(s.doc.historySize(), 2);
    p.type("ed_PosX", "60");
    QCOMPARE(s.doc.historySize(), 3);
    QCOMPARE(s.attr("pos"), QString("60,2,3"));
    s.doc.undo();
    QCOMPARE(s.attr("pos"), QString("50,2,3"));
    s.doc.undo();
    QCOMPARE(s.attr("scale"), QString("2,2,2"));
    s.doc.undo();
    QCOMPARE(s.attr("pos"), QString("1,2,3"));
}

// Another node selected while a box still has the focus: the edits made so
// far are recorded on the node they were made on, and later ones on the new
// node in a step of their own.
void TestNuvTranslate::rebindingWhileTypingKeepsEdits()
{
    Scene s({"pos='1,2,3'", "pos='4,5,6'"});
    Panel p;
    p.show();
    p.panel->setNode(s.node(0));
    NuvSpinBox* y = p.typeInto("ed_PosY", "20");
    p.panel->setNode(s.node(1));
    QCOMPARE(s.doc.historySize(), 1);
    QCOMPARE(y->value(), 5.0);
    p.type("ed_PosY", "30");
    QCOMPARE(s.doc.historySize(), 2);
    QCOMPARE(s.attr("pos", 0), QString("1,20,3"));
    QCOMPARE(s.attr("pos", 1), QString("4,30,6"));
    s.doc.undo();
    QCOMPARE(s.attr("pos", 1), QString("4,5,6"));
    s.doc.undo();
    QCOMPARE(s.attr("pos", 0), QString("1,2,3"));
}

// On a German system the boxes show "12,50"; the node gets C-locale numbers
// from the boxes' values.
void TestNuvTranslate::numbersInTheCLocale()
{
    const QLocale saved;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    {
        Scene s({"use_euler='1'"});
        Panel p;
        p.show();
        p.panel->setNode(s.node());
        p.type("ed_PosX", "12,5");
        p.type("edWidth", "20,25");
        p.type("ed_RotateX", "7,5");
        p.type("ed_ScaleY", "0,75");
        QCOMPARE(p.box("ed_PosX")->text(), QString("12,50"));
        QCOMPARE(s.attr("pos"), QString("12.5,0,0"));
        QCOMPARE(s.attr("width"), QString("20.25"));
        QCOMPARE(s.attr("rotate"), QString("7.5,0,0"));
        QCOMPARE(s.attr("scale"), QString("1,0.75,1"));
    }
    QLocale::setDefault(saved);
}

NUV_TEST_MAIN(TestNuvTranslate)
#include "tst_nuvtranslate.moc"
