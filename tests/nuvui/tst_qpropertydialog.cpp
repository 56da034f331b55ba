#include "nuvtestenv.h"
#include "nuvtestview.h"

#include "nuvattribute.h"
#include "nuvmanipulator.h"
#include "nuvnode.h"
#include "nuvpresentation.h"
#include "nuvshapeelement.h"
#include "nuvslide.h"
#include "nuvspinbox.h"
#include "nuvstrutil.h"
#include "qogreglwidget.h"
#include "qpropertydialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>

namespace {

// A document shown in a render view, with shape nodes of the given shape
// element attributes (ids 2, 3 …).
struct Scene
{
    explicit Scene(const QStringList& shapes) : doc(&view)
    {
        view.resize(640, 360);
        QString nodes;
        for (int i = 0; i < shapes.size(); ++i)
            nodes += QString("<node nodeid='%1' type='basenode' width='40' height='40' depth='1' animatestyle='0'>"
                             "<shapeelement %2 fillcolor='0.8,0.2,0.2'/></node>")
                         .arg(i + 2)
                         .arg(shapes[i]);
        const QString xml = QString("<presentation size='1280:720:Pixel:72:Pixel/Inch:1' background=\"%1\">"
                                    "<slide id='1' name='main'>%2</slide></presentation>")
                                .arg(escape("<node type='backgroundnode' backgroundtype='color' "
                                            "backgroundcolor='1,1,1,1'/>"),
                                     nodes);
        loaded = doc.initialize(xml);
        view.setNuvPresentation(&doc);
    }
    NuvNode* node(int i = 0) { return doc.findNode(i + 2); }
    NuvAttribute* shape(int i = 0) { return node(i)->m_pShape->m_pAttribute; }

    QOgreGLWidget view{nullptr, false};
    NuvPresentation doc;
    bool loaded = false;
};

// An editor in a shown window, embedded in a host or as a popup.
struct Editor
{
    explicit Editor(bool popup) : dialog(new QPropertyDialog(popup ? nullptr : &host, popup))
    {
        if (!popup)
            new QVBoxLayout(&host), host.layout()->addWidget(dialog);
    }
    ~Editor()
    {
        if (dialog->parent() != &host)
            delete dialog;
    }
    void bind(Scene& s, int i = 0) { dialog->initial(s.node(i), s.node(i)->m_pShape); }
    void show()
    {
        QWidget* window = dialog->parent() == &host ? &host : static_cast<QWidget*>(dialog);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window, nuvtest::kPatienceMs));
    }
    void hide() { (dialog->parent() == &host ? &host : static_cast<QWidget*>(dialog))->hide(); }

    QGridLayout* grid() const { return dialog->findChild<QGridLayout*>(); }
    QString label(int row) const
    {
        return qobject_cast<QLabel*>(grid()->itemAtPosition(row, 0)->widget())->text();
    }
    QWidget* editor(const QString& label) const
    {
        for (int row = 0; grid() && row < grid()->rowCount(); ++row)
            if (grid()->itemAtPosition(row, 0) && this->label(row) == label)
                return grid()->itemAtPosition(row, 1)->widget();
        qFatal("no row %s", qPrintable(label));
        return nullptr;
    }
    // The preview's placeholder: the editor's only plain child widget.
    QWidget* placeholder() const
    {
        for (QWidget* w : dialog->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
            if (w->metaObject() == &QWidget::staticMetaObject)
                return w;
        return nullptr;
    }
    QString header() const
    {
        if (auto* group = dialog->findChild<QGroupBox*>())
            return group->title();
        return dialog->findChild<QLabel*>()->text();
    }

    QWidget host;
    QPropertyDialog* dialog;
};

// Replaces a box's whole text as a user types it, then Enter.
void typeText(QAbstractSpinBox* box, const QString& text)
{
    box->setFocus();
    box->selectAll();
    QTest::keyClicks(box, text);
    QTest::keyClick(box, Qt::Key_Enter);
}

// Edits one row as a user would: "label=value" (a number typed, a box
// ticked or not, a combo box entry chosen by its text).
void edit(Editor& e, const QString& change)
{
    const QString label = change.section('=', 0, 0), value = change.section('=', 1);
    QWidget* w = e.editor(label);
    if (auto* box = qobject_cast<QAbstractSpinBox*>(w)) {
        typeText(box, value);
    } else if (auto* check = qobject_cast<QCheckBox*>(w)) {
        if (check->isChecked() != (value == "1"))
            QTest::mouseClick(check, Qt::LeftButton, {}, QPoint(5, check->height() / 2));
    } else if (auto* combo = qobject_cast<QComboBox*>(w)) {
        combo->setFocus();
        while (combo->currentText() != value && combo->currentIndex() < combo->count() - 1)
            QTest::keyClick(combo, Qt::Key_Down);
    }
}

QString describe(QWidget* w)
{
    if (auto* box = qobject_cast<NuvSpinBox*>(w))
        return QString("float %1..%2 step %3 = %4 (%5 decimals)")
            .arg(box->minimum())
            .arg(box->maximum())
            .arg(box->singleStep(), 0, 'g', 3)
            .arg(box->value())
            .arg(box->decimals());
    if (auto* box = qobject_cast<QSpinBox*>(w))
        return QString("int %1..%2 step %3 = %4").arg(box->minimum()).arg(box->maximum()).arg(box->singleStep()).arg(box->value());
    if (auto* box = qobject_cast<QCheckBox*>(w))
        return QString("bool = %1").arg(box->isChecked());
    if (auto* box = qobject_cast<QComboBox*>(w)) {
        QStringList items;
        for (int i = 0; i < box->count(); ++i)
            items << box->itemText(i);
        return QString("combobox %1 = %2").arg(items.join(','), box->currentText());
    }
    return "?";
}

QMap<QString, QString> values(NuvAttribute* a)
{
    return a->pairs();
}

bool nearlyWhite(QRgb p)
{
    return qRed(p) > 235 && qGreen(p) > 235 && qBlue(p) > 235;
}

} // namespace

class TestQPropertyDialog : public QObject
{
    Q_OBJECT
private slots:
    void parameterTable_data();
    void parameterTable();
    void popupAndEmbedded_data();
    void popupAndEmbedded();
    void closeButtonHides();
    void bindingWritesNothing_data();
    void bindingWritesNothing();
    void visitIsOneUndoStep_data();
    void visitIsOneUndoStep();
    void unchangedVisitRecordsNothing_data();
    void unchangedVisitRecordsNothing();
    void eachShowIsAVisit();
    void rebindingKeepsPendingEdits();
    void laterActionIsUndoneFirst_data();
    void laterActionIsUndoneFirst();
    void numbersInTheCLocale();
    void editsReachTheView();
    void bareSetPreview_data();
    void bareSetPreview();
    void shapeTypeChangeStartsAfresh();
};

// Title and rows of each shape type as a user sees them for a node that
// stores nothing but its type: label, editor kind, range, step, value.
void TestQPropertyDialog::parameterTable_data()
{
    QTest::addColumn<QString>("attrs");
    QTest::addColumn<QString>("header");
    QTest::addColumn<QStringList>("rows");
    const QString hole02 = "Hole: float 0..1 step 0.02 = 0 (2 decimals)";
    const QString hole1 = "Hole: float 0..1 step 0.1 = 0 (2 decimals)";
    QTest::newRow("rect") << "shapetype='rect'" << "Rect Properties" << QStringList{hole02};
    QTest::newRow("no type is rect") << "" << "Rect Properties" << QStringList{hole02};
    QTest::newRow("roundrect") << "shapetype='roundrect'" << "Round Rect Properties"
                               << QStringList{"Round Radius: float 0..1 step 0.01 = 0.1 (2 decimals)",
                                              "Left Top: bool = 1", "Right Top: bool = 1", "Right Bottom: bool = 1",
                                              "Left Bottom: bool = 1", hole02};
    QTest::newRow("ellipse") << "shapetype='ellipse'" << "Ellipse Properties" << QStringList{hole02};
    QTest::newRow("arc") << "shapetype='arc'" << "Arc Properties"
                         << QStringList{"Start Angle: float 0..360 step 0.1 = 0 (2 decimals)",
                                        "Sweep Length: float 0..360 step 0.1 = 90 (2 decimals)", hole02};
    QTest::newRow("concavepolygon") << "shapetype='concavepolygon'" << "Concave Polygon Properties"
                                    << QStringList{"Side Num: int 3..100 step 1 = 5",
                                                   "Inner Diameter: float 0.01..2 step 0.01 = 0.5 (2 decimals)", hole1};
    QTest::newRow("convexpolygon") << "shapetype='convexpolygon'" << "Convex Polygon Properties"
                                   << QStringList{"Side Num: int 3..100 step 1 = 5", hole1};
    QTest::newRow("arrow") << "shapetype='arrow'" << "Arrow Properties"
                           << QStringList{"Head Width: float 0..1 step 0.05 = 0.2 (2 decimals)",
                                          "Head Height: float 0..0.5 step 0.05 = 0.2 (2 decimals)",
                                          "Two Side: bool = 0", "Curve: float -2..2 step 0.1 = 0 (2 decimals)",
                                          "Direction: combobox Right,Down,Left,Up = Right"};
    QTest::newRow("tour") << "shapetype='tour'" << "Ring Properties"
                          << QStringList{"Radius: float 0..1 step 0.01 = 0.2 (2 decimals)",
                                         "Angle: float 0..360 step 1 = 360 (2 decimals)"};
    QTest::newRow("roundcube") << "shapetype='roundcube'" << "Round Cube Properties"
                               << QStringList{"Bevel: float 0..1 step 0.01 = 0.4 (2 decimals)"};
    QTest::newRow("cylinder") << "shapetype='cylinder'" << "Cylinder Properties"
                              << QStringList{"Side Num: int 3..300 step 1 = 40",
                                             "Bevel: float 0..1 step 0.01 = 0.4 (2 decimals)"};
    QTest::newRow("cone") << "shapetype='cone'" << "Cone Properties" << QStringList{"Side Num: int 3..300 step 1 = 40"};
    for (const char* type : {"cube", "sphere", "textshape", "svg", "Rect"})
        QTest::newRow(type) << QString("shapetype='%1'").arg(type) << "No Properties" << QStringList();
    // Stored values are shown, clamped into the row's range; an unreadable
    // one shows the default, which is also what the outline uses.
    QTest::newRow("stored values") << "shapetype='concavepolygon' sidenum='250' innerdiameter='1.257' hole='x'"
                                   << "Concave Polygon Properties"
                                   << QStringList{"Side Num: int 3..100 step 1 = 100",
                                                  "Inner Diameter: float 0.01..2 step 0.01 = 1.26 (2 decimals)", hole1};
    QTest::newRow("direction stored") << "shapetype='arrow' direction='3' twoside='1'" << "Arrow Properties"
                                      << QStringList{"Head Width: float 0..1 step 0.05 = 0.2 (2 decimals)",
                                                     "Head Height: float 0..0.5 step 0.05 = 0.2 (2 decimals)",
                                                     "Two Side: bool = 1",
                                                     "Curve: float -2..2 step 0.1 = 0 (2 decimals)",
                                                     "Direction: combobox Right,Down,Left,Up = Up"};
}

void TestQPropertyDialog::parameterTable()
{
    QFETCH(QString, attrs);
    QFETCH(QString, header);
    QFETCH(QStringList, rows);
    Scene s({attrs});
    QVERIFY(s.loaded);
    Editor e(false);
    e.bind(s);
    QCOMPARE(e.header(), header);
    QStringList shown;
    for (int row = 0; row < e.grid()->rowCount() && e.grid()->itemAtPosition(row, 0); ++row)
        shown << e.label(row) + ": " + describe(e.grid()->itemAtPosition(row, 1)->widget());
    QCOMPARE(shown, rows);
    for (int row = 0; row < shown.size(); ++row) {
        QVERIFY(e.grid()->itemAtPosition(row, 0)->alignment() & Qt::AlignRight);
        QVERIFY(e.grid()->itemAtPosition(row, 1)->alignment() & Qt::AlignLeft);
    }
}

// Popup: its own window with a title line holding the header and Close;
// embedded: a group box titled with the header, and a preview placeholder
// only for a bare attribute set.
void TestQPropertyDialog::popupAndEmbedded_data()
{
    QTest::addColumn<bool>("popup");
    QTest::addColumn<bool>("bare");
    QTest::newRow("popup, node") << true << false;
    QTest::newRow("popup, bare set") << true << true;
    QTest::newRow("embedded, node") << false << false;
    QTest::newRow("embedded, bare set") << false << true;
}

void TestQPropertyDialog::popupAndEmbedded()
{
    QFETCH(bool, popup);
    QFETCH(bool, bare);
    Scene s({"shapetype='rect'"});
    NuvAttribute set;
    set.setAttrValue("shapetype", "ellipse");
    Editor e(popup);
    if (bare)
        e.dialog->initial(&set);
    else
        e.bind(s);
    QCOMPARE(bool(e.dialog->windowFlags() & Qt::Popup), popup);
    QCOMPARE(e.dialog->sizePolicy().horizontalPolicy(), QSizePolicy::Preferred);
    QCOMPARE(e.dialog->sizePolicy().verticalPolicy(), QSizePolicy::Preferred);
    const QString header = bare ? "Ellipse Properties" : "Rect Properties";
    auto* close = e.dialog->findChild<QPushButton*>();
    QCOMPARE(close != nullptr, popup);
    QCOMPARE(e.dialog->findChild<QGroupBox*>() != nullptr, !popup);
    QCOMPARE(e.header(), header);
    if (popup) {
        QCOMPARE(close->text(), QString("&Close"));
        QCOMPARE(e.dialog->layout()->contentsMargins(), QMargins(10, 10, 10, 10));
        QLayout* title = e.dialog->layout()->itemAt(0)->layout();
        QCOMPARE(title->itemAt(0)->widget()->property("text").toString(), header);
        QCOMPARE(title->itemAt(1)->widget(), close);
    } else {
        QCOMPARE(e.dialog->findChild<QGroupBox*>()->layout()->contentsMargins(), QMargins(2, 15, 2, 5));
    }
    QWidget* placeholder = e.placeholder();
    QCOMPARE(placeholder != nullptr, bare && !popup);
    if (placeholder)
        QCOMPARE(placeholder->maximumSize(), QSize(5, 100));

    // Unbinding leaves nothing behind.
    e.dialog->initial(nullptr, nullptr);
    QVERIFY(e.dialog->findChildren<QObject*>().isEmpty());
}

void TestQPropertyDialog::closeButtonHides()
{
    Scene s({"shapetype='rect'"});
    Editor e(true);
    e.bind(s);
    e.show();
    edit(e, "Hole=0.3");
    QTest::mouseClick(e.dialog->findChild<QPushButton*>(), Qt::LeftButton);
    QVERIFY(!e.dialog->isVisible());
    QCOMPARE(s.doc.historySize(), 1);
}

// Filling the editor from a node or a set writes nothing and records nothing,
// however the editor is bound, rebound, shown or hidden.
void TestQPropertyDialog::bindingWritesNothing_data()
{
    QTest::addColumn<bool>("popup");
    QTest::addColumn<bool>("shown");
    QTest::newRow("embedded hidden") << false << false;
    QTest::newRow("embedded shown") << false << true;
    QTest::newRow("popup shown") << true << true;
}

void TestQPropertyDialog::bindingWritesNothing()
{
    QFETCH(bool, popup);
    QFETCH(bool, shown);
    Scene s({"shapetype='roundrect' roundradius='0.333' lefttop='0'", "shapetype='arrow' direction='2' curve='7'",
             "shapetype='cylinder' tess='1000'"});
    NuvAttribute set;
    set.setAttrValue("shapetype", "concavepolygon");
    set.setAttrValue("sidenum", "1");
    Editor e(popup);
    const quint64 writes = NuvAttribute::writeCount();
    if (shown)
        e.show();
    for (int i = 0; i < 3; ++i)
        e.bind(s, i);
    e.dialog->initial(&set);
    e.bind(s, 0);
    e.hide();
    e.dialog->initial(nullptr, nullptr);
    QCOMPARE(NuvAttribute::writeCount(), writes);
    QCOMPARE(s.doc.historySize(), 0);
}

// The edits of one visit are one undo step: undo brings back every value
// exactly as it was stored (or missing, shown as the default again), redo
// the edited ones; values the user did not touch keep their stored text.
void TestQPropertyDialog::visitIsOneUndoStep_data()
{
    QTest::addColumn<QString>("attrs");
    QTest::addColumn<QStringList>("edits");
    QTest::addColumn<QString>("written"); // key=value;… after the visit
    QTest::newRow("hole of a rect") << "shapetype='rect'" << QStringList{"Hole=0.5"} << "hole=0.5";
    QTest::newRow("corner off, radius kept") << "shapetype='roundrect' roundradius='0.125'"
                                            << QStringList{"Left Top=0"} << "lefttop=0;roundradius=0.125";
    QTest::newRow("several rows") << "shapetype='arc' startangle='12.345'"
                                  << QStringList{"Sweep Length=180", "Hole=0.25", "Sweep Length=270"}
                                  << "sweeplength=270;hole=0.25;startangle=12.345";
    QTest::newRow("direction up is an index") << "shapetype='arrow'" << QStringList{"Direction=Up"} << "direction=3";
    QTest::newRow("two sides") << "shapetype='arrow'" << QStringList{"Two Side=1"} << "twoside=1";
    QTest::newRow("side count") << "shapetype='cylinder' tess='40' round='0.4'" << QStringList{"Side Num=41"}
                                << "tess=41;round=0.4";
    QTest::newRow("inner diameter above one") << "shapetype='concavepolygon'" << QStringList{"Inner Diameter=1.75"}
                                              << "innerdiameter=1.75";
    QTest::newRow("negative curve") << "shapetype='arrow'" << QStringList{"Curve=-1.5"} << "curve=-1.5";
    QTest::newRow("ring") << "shapetype='tour'" << QStringList{"Radius=0.6", "Angle=270"} << "radius=0.6;angle=270";
    QTest::newRow("round cube") << "shapetype='roundcube'" << QStringList{"Bevel=0.05"} << "round=0.05";
}

void TestQPropertyDialog::visitIsOneUndoStep()
{
    QFETCH(QString, attrs);
    QFETCH(QStringList, edits);
    QFETCH(QString, written);
    Scene s({attrs});
    const QMap<QString, QString> before = values(s.shape());
    QPainterPath outlineBefore;
    NuvShapeElement::getElementPath(s.shape(), outlineBefore);
    Editor e(false);
    e.bind(s);
    e.show();
    for (const QString& change : edits)
        edit(e, change);
    for (const QString& pair : written.split(';'))
        QCOMPARE(s.shape()->attrValue(pair.section('=', 0, 0), "<missing>"), pair.section('=', 1));
    const QMap<QString, QString> after = values(s.shape());
    QCOMPARE(s.doc.historySize(), 0);
    e.hide();
    QCOMPARE(s.doc.historySize(), 1);

    s.doc.undo();
    QPainterPath outlineUndone;
    NuvShapeElement::getElementPath(s.shape(), outlineUndone);
    QCOMPARE(outlineUndone, outlineBefore);
    for (auto it = before.cbegin(); it != before.cend(); ++it)
        QCOMPARE(s.shape()->attrValue(it.key(), "<missing>"), it.value());
    // A key that was missing before reads as the row's default again.
    Editor fresh(false);
    fresh.bind(s);
    Scene untouched({attrs});
    Editor reference(false);
    reference.bind(untouched);
    for (int row = 0; row < reference.grid()->rowCount() && reference.grid()->itemAtPosition(row, 0); ++row)
        QCOMPARE(describe(fresh.editor(reference.label(row))), describe(reference.editor(reference.label(row))));

    s.doc.redo();
    QCOMPARE(values(s.shape()), after);
}

// A visit that leaves every value as it found it records nothing.
void TestQPropertyDialog::unchangedVisitRecordsNothing_data()
{
    QTest::addColumn<QStringList>("edits");
    QTest::newRow("no edit") << QStringList();
    QTest::newRow("there and back") << QStringList{"Round Radius=0.5", "Round Radius=0.13"};
    QTest::newRow("same value typed") << QStringList{"Round Radius=0.13"};
    QTest::newRow("corner off and on") << QStringList{"Right Top=0", "Right Top=1"};
}

void TestQPropertyDialog::unchangedVisitRecordsNothing()
{
    QFETCH(QStringList, edits);
    Scene s({"shapetype='roundrect' roundradius='0.13'"});
    Editor e(true);
    e.bind(s);
    e.show();
    for (const QString& change : edits)
        edit(e, change);
    e.hide();
    QCOMPARE(s.doc.historySize(), 0);
    QCOMPARE(s.shape()->attrValue("roundradius", ""), QString("0.13"));
}

// Showing the editor again without rebinding is a new visit with its own step.
void TestQPropertyDialog::eachShowIsAVisit()
{
    Scene s({"shapetype='ellipse'"});
    Editor e(true);
    e.bind(s);
    for (const char* hole : {"0.2", "0.4"}) {
        e.show();
        edit(e, QString("Hole=") + hole);
        e.hide();
    }
    QCOMPARE(s.doc.historySize(), 2);
    s.doc.undo();
    QCOMPARE(s.shape()->attrValue("hole", ""), QString("0.2"));
    s.doc.undo();
    QCOMPARE(s.shape()->attrValue("hole", ""), QString(""));
}

// Rebinding while shown (another node selected) records the edits made so
// far on the node they were made on; the new node's visit starts clean.
void TestQPropertyDialog::rebindingKeepsPendingEdits()
{
    Scene s({"shapetype='rect'", "shapetype='cube'", "shapetype='ellipse'"});
    Editor e(false);
    e.bind(s, 0);
    e.show();
    edit(e, "Hole=0.5");
    e.bind(s, 1); // a type without rows
    QCOMPARE(s.doc.historySize(), 1);
    e.bind(s, 2);
    edit(e, "Hole=0.25");
    e.hide();
    QCOMPARE(s.doc.historySize(), 2);
    s.doc.undo();
    QCOMPARE(s.shape(2)->attrValue("hole", ""), QString(""));
    QCOMPARE(s.shape(0)->attrValue("hole", ""), QString("0.5"));
    s.doc.undo();
    QCOMPARE(s.shape(0)->attrValue("hole", ""), QString(""));
}

// Edits still open in the editor are recorded before anything the user
// does afterwards: a drag made after setting the hole is undone first.
void TestQPropertyDialog::laterActionIsUndoneFirst_data()
{
    QTest::addColumn<bool>("popup");
    QTest::newRow("embedded") << false;
    QTest::newRow("popup") << true;
}

void TestQPropertyDialog::laterActionIsUndoneFirst()
{
    QFETCH(bool, popup);
    // A 20 x 20 square 30 units left of the centre: 36 pixels are 10 units,
    // so its centre lands near (212, 176) in the 640 x 360 view.
    nuvtest::ShownView v("<presentation size='1280:720:Pixel:72:Pixel/Inch:1' background=\"&lt;node "
                         "type='backgroundnode' backgroundtype='color' backgroundcolor='1,1,1,1'/&gt;\">"
                         "<slide id='1' name='main'><node nodeid='2' type='basenode' width='20' height='20' "
                         "depth='1' pos='-30,0,0'><shapeelement shapetype='rect' fillcolor='1,0,0'/></node>"
                         "</slide></presentation>");
    QVERIFY(v.loaded && v.exposed);
    const auto pos = [&] { return v.node(2)->m_pAttribute->attrValue("pos", ""); };
    const auto hole = [&] { return v.node(2)->m_pShape->m_pAttribute->attrValue("hole", ""); };
    Editor e(popup);
    e.dialog->initial(v.node(2), v.node(2)->m_pShape);
    e.show();
    edit(e, "Hole=0.5");
    QCOMPARE(hole(), QString("0.5"));
    QCOMPARE(v.doc.historySize(), 0);

    // Dragged by its ring (the hole's middle is empty), 10 units right.
    const QPoint from(212 - 28, 176), to = from + QPoint(36, 0);
    for (auto [type, at] : {std::pair{QEvent::MouseButtonPress, from}, {QEvent::MouseMove, (from + to) / 2},
                            {QEvent::MouseMove, to}, {QEvent::MouseButtonRelease, to}}) {
        QMouseEvent event(type, at, type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                          type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&v.view, &event);
    }
    const QString moved = pos();
    QVERIFY2(moved != "-30,0,0", qPrintable(moved));
    QCOMPARE(v.doc.historySize(), 2);

    v.doc.undo();
    QCOMPARE(pos(), QString("-30,0,0"));
    QCOMPARE(hole(), QString("0.5"));
    v.doc.undo();
    QCOMPARE(hole(), QString(""));
    v.doc.redo();
    v.doc.redo();
    QCOMPARE(pos(), moved);
    QCOMPARE(hole(), QString("0.5"));
    // Hiding the editor now adds nothing: its edit is in the history already.
    e.hide();
    QCOMPARE(v.doc.historySize(), 2);
}

// On a German system the boxes show "0,50"; the document still gets the
// number in the C locale, taken from the box's value.
void TestQPropertyDialog::numbersInTheCLocale()
{
    const QLocale saved;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    {
        Scene s({"shapetype='arc'"});
        Editor e(true);
        e.bind(s);
        e.show();
        edit(e, "Sweep Length=120,75");
        edit(e, "Hole=0,5");
        QCOMPARE(qobject_cast<QAbstractSpinBox*>(e.editor("Hole"))->text(), QString("0,50"));
        QCOMPARE(s.shape()->attrValue("hole", ""), QString("0.5"));
        QCOMPARE(s.shape()->attrValue("sweeplength", ""), QString("120.75"));
    }
    QLocale::setDefault(saved);
}

// An edit in the editor shows in the view: the hole opens in the middle of
// the drawn rectangle, and undo closes it again.
void TestQPropertyDialog::editsReachTheView()
{
    Scene s({"shapetype='rect'"});
    auto middle = [&s] {
        const QImage picture = s.view.renderImage(640, 360);
        return picture.pixel(s.view.nodeRect(s.node()).center().toPoint());
    };
    QVERIFY(!nearlyWhite(middle()));
    Editor e(true);
    e.bind(s);
    e.show();
    edit(e, "Hole=0.6");
    QVERIFY(nearlyWhite(middle()));
    e.hide();
    s.doc.undo();
    QVERIFY(!nearlyWhite(middle()));
}

// A bare attribute set gets a 100 x 100 preview beside the placeholder, its
// outline upright and 90 pixels across whatever the shape's size.
void TestQPropertyDialog::bareSetPreview_data()
{
    QTest::addColumn<QString>("size");
    QTest::newRow("default size") << "";
    QTest::newRow("large") << "200";
    QTest::newRow("under one unit") << "0.5";
}

void TestQPropertyDialog::bareSetPreview()
{
    QFETCH(QString, size);
    NuvAttribute set;
    set.setAttrValue("shapetype", "arrow");
    set.setAttrValue("direction", "3");
    if (!size.isEmpty()) {
        set.setAttrValue("width", size);
        set.setAttrValue("height", size);
    }
    Editor e(false);
    e.dialog->initial(&set);
    e.host.resize(300, 300);
    e.show();
    QWidget* placeholder = e.placeholder();
    QVERIFY(placeholder);
    const QImage shot = e.dialog->grab().toImage();
    const QRect area(placeholder->width() + 5, placeholder->y(), 100, 100);
    QRect ink;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (qGray(shot.pixel(x, y)) < 60)
                ink |= QRect(x, y, 1, 1);
    QVERIFY(!ink.isEmpty());
    QVERIFY2(qAbs(ink.width() - 91) <= 1 && qAbs(ink.height() - 91) <= 1, qPrintable(QString("%1 x %2").arg(ink.width()).arg(ink.height())));
    QCOMPARE(ink.topLeft(), area.topLeft() + QPoint(5, 5));
    // The arrow points up: the ink's top row is the narrow tip, in the
    // middle (upside down it would be the shaft's wide end).
    QVector<int> top;
    for (int x = area.left(); x <= area.right(); ++x)
        if (qGray(shot.pixel(x, ink.top())) < 60)
            top << x;
    QVERIFY2(top.size() <= 8, qPrintable(QString::number(top.size())));
    QVERIFY(qAbs(top.first() - ink.center().x()) <= 2);
}

// The shape library's type box starts the set afresh as the new type, with
// that type's defaults, and edits then write the set and redraw the preview
// without any undo record.
void TestQPropertyDialog::shapeTypeChangeStartsAfresh()
{
    NuvAttribute set;
    set.setAttrValue("shapetype", "roundrect");
    set.setAttrValue("roundradius", "0.7");
    set.setAttrValue("hole", "0.3");
    Editor e(false);
    e.dialog->initial(&set);
    e.show();
    e.dialog->on_shapetype_change("arc");
    QCOMPARE(values(&set), (QMap<QString, QString>{{"shapetype", "arc"}}));
    QCOMPARE(e.header(), QString("Arc Properties"));
    QCOMPARE(describe(e.editor("Start Angle")), QString("float 0..360 step 0.1 = 0 (2 decimals)"));
    QCOMPARE(describe(e.editor("Sweep Length")), QString("float 0..360 step 0.1 = 90 (2 decimals)"));
    QCOMPARE(describe(e.editor("Hole")), QString("float 0..1 step 0.02 = 0 (2 decimals)"));
    const QImage quarter = e.dialog->grab().toImage();
    edit(e, "Sweep Length=360");
    QCOMPARE(set.attrValue("sweeplength", ""), QString("360"));
    QVERIFY(e.dialog->grab().toImage() != quarter);
    e.hide();

    // Without a set there is nothing to change.
    Editor unbound(false);
    unbound.dialog->on_shapetype_change("arc");
    QVERIFY(unbound.dialog->findChildren<QObject*>().isEmpty());
}

NUV_TEST_MAIN(TestQPropertyDialog)
#include "tst_qpropertydialog.moc"
