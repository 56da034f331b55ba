#include "nuvpaneltest.h"

#include "nuvcolorpicker.h"
#include "nuveffecteditor.h"
#include "nuveffectsetup.h"
#include "nuvpresentation.h"
#include "nuvshapepicker.h"
#include "nuvspinbox.h"
#include "nuvtranslate.h"
#include "qpropertydialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QTabWidget>
#include <QToolButton>

using nuvtest::PanelFixture;

namespace {

// What a bevel editor shows: the checked profile (-1 for none), the height
// and the round flag.
struct BevelShown
{
    int profile = -1;
    double height = 0;
    bool round = false;
};

BevelShown bevelShown(NuvEffectEditor* editor)
{
    BevelShown shown;
    const QList<QToolButton*> profiles = editor->findChildren<QToolButton*>();
    for (int i = 0; i < profiles.size(); ++i)
        if (profiles[i]->isChecked())
            shown.profile = i;
    shown.height = editor->findChild<NuvSpinBox*>()->value();
    shown.round = editor->findChild<QCheckBox*>()->isChecked();
    return shown;
}

QString checkedShapeType(NuvShapePicker* picker)
{
    for (int i = 0; i < picker->m_buttons.size(); ++i)
        if (picker->m_buttons[i]->isChecked())
            return picker->m_shapeKeys[i];
    return QString();
}

// The title of the shape property editor's rows, empty while it is unbound.
QString shapePropertyTitle(QPropertyDialog* editor)
{
    const QGroupBox* rows = editor->findChild<QGroupBox*>();
    return rows ? rows->title() : QString();
}

} // namespace

class TestPropertySync : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void refreshWritesNothing_data();
    void refreshWritesNothing();
    void colourPartsShowMapValues_data();
    void colourPartsShowMapValues();
    void pagesFollowSelection_data();
    void pagesFollowSelection();
    void bevelAndShapeTypeBySingleValue_data();
    void bevelAndShapeTypeBySingleValue();
    void currentNodeValues();
    void distortionShown_data();
    void distortionShown();
    void alphaSliderWritesCurrentNode();
    void transformPanelsShowEachOthersEdits_data();
    void transformPanelsShowEachOthersEdits();

private:
    PanelFixture f;
};

void TestPropertySync::initTestCase()
{
    QVERIFY(f.start());
}

void TestPropertySync::init()
{
    f.reopen();
    QVERIFY(f.node(2) && f.node(9));
}

void TestPropertySync::cleanupTestCase()
{
    f.stop();
}

void TestPropertySync::refreshWritesNothing_data()
{
    QTest::addColumn<QString>("define");
    QTest::addColumn<QList<int>>("selection");
    const QString scene = nuvtest::panelScene();
    // Values the editors cannot show, one light, elements missing.
    QString odd = scene;
    odd.replace("bevel='4'", "bevel='99'").replace("bevel='9'", "bevel='-3'").replace("bevel='3'", "bevel='x'");
    odd.replace("distort='1'", "distort='40'").replace("texteffect='1'", "texteffect='17'");
    odd.replace("<presentation ", "<presentation light1=\"&lt;light name='light1' anglex='10' angley='20'/&gt;\" ");
    QTest::newRow("nothing") << scene << QList<int>();
    QTest::newRow("text on plate") << scene << QList<int>{2};
    QTest::newRow("three shapes") << scene << QList<int>{3, 8, 2};
    QTest::newRow("group current") << scene << QList<int>{2, 4};
    QTest::newRow("no type") << scene << QList<int>{6};
    QTest::newRow("no elements") << scene << QList<int>{9};
    QTest::newRow("odd values") << odd << QList<int>{3, 2, 9};
}

// Filling every page from the selection changes no attribute, records no
// undo step and asks the user nothing, whatever the nodes hold.
void TestPropertySync::refreshWritesNothing()
{
    QFETCH(QString, define);
    QFETCH(QList<int>, selection);
    f.reopen(define);
    QVERIFY(f.node(9));
    // Each colour part and each bevel part in turn, as the user leaves them.
    const char* const parts[][2] = {{"radFace", "rad_shapebevel"}, {"radSide", "rad_textbevel"},
                                    {"radText", "rad_shapebevel"}, {"radOutline", "rad_textbevel"}};
    const quint64 writes = NuvAttribute::writeCount();
    const int history = f.doc()->historySize();
    for (const auto& part : parts) {
        f.widget<QRadioButton>(part[0])->setChecked(true);
        f.widget<QRadioButton>(part[1])->setChecked(true);
        f.select(selection);
        f.widget<QRadioButton>(part[0])->click();
        f.widget<QRadioButton>(part[1])->click();
    }
    emit f.manipulator()->statusNodechanged("1,2,3");
    QCOMPARE(NuvAttribute::writeCount(), writes);
    QCOMPARE(f.doc()->historySize(), history);
    QVERIFY(!f.doc()->m_bModified);
    QCOMPARE(NuvPrompt::log().size(), 0);
    f.widget<QRadioButton>("radFace")->setChecked(true);
    f.widget<QRadioButton>("rad_shapebevel")->setChecked(true);
}

void TestPropertySync::colourPartsShowMapValues_data()
{
    QTest::addColumn<QString>("radio");
    QTest::addColumn<QList<int>>("selection");
    QTest::addColumn<QString>("colour");
    QTest::addColumn<QString>("copyText");
    QTest::newRow("face of two") << "radFace" << QList<int>{2, 3} << "1,0,0|0,1,0" << "Copy to side";
    QTest::newRow("face of one") << "radFace" << QList<int>{3} << "0,1,0" << "Copy to side";
    QTest::newRow("side of three") << "radSide" << QList<int>{8, 2, 3} << "0.5,0.5,0|0,0,1|0,0.5,0"
                                   << "Copy to shape";
    // Only node 2 has a text: the other shapes add nothing to the text map.
    QTest::newRow("text face") << "radText" << QList<int>{3, 2} << "1,1,1" << "Copy to outline";
    QTest::newRow("text outline") << "radOutline" << QList<int>{2} << "0.2,0.2,0.2" << "Copy to text";
    QTest::newRow("no text") << "radText" << QList<int>{3, 8} << "" << "Copy to outline";
}

// The colour picker gets the part's values as the maps hold them: differing
// values of several nodes joined with "|".
void TestPropertySync::colourPartsShowMapValues()
{
    QFETCH(QString, radio);
    QFETCH(QList<int>, selection);
    auto* picker = f.widget<NuvColorPicker>("colorpicker");
    f.select(selection);
    f.widget<QRadioButton>(qPrintable(radio))->click();
    QMap<QString, QString> shown;
    picker->getCurSel(shown);
    QTEST(shown.value("color"), "colour");
    QTEST(nuvtest::formWidget<QAbstractButton>(*picker, "copyOther")->text(), "copyText");
    const bool shapePart = radio == "radFace" || radio == "radSide";
    const QString key = radio == "radFace" || radio == "radText" ? "fillcolor" : "bevelcolor";
    QTEST((shapePart ? f.panel().m_shapeAttrs : f.panel().m_textAttrs).value(key), "colour");

    // A new selection refreshes the part that stays chosen.
    f.select({8});
    picker->getCurSel(shown);
    QCOMPARE(shown.value("color"), QString(shapePart ? f.value(8, "shape", key) : ""));
    f.widget<QRadioButton>("radFace")->setChecked(true);
}

void TestPropertySync::pagesFollowSelection_data()
{
    QTest::addColumn<QList<int>>("selection");
    QTest::addColumn<bool>("styled");   // Color and Bevel pages
    QTest::addColumn<bool>("one");      // reflection panels
    QTest::addColumn<bool>("text");     // text position, rotation, effect, by letter
    QTest::addColumn<bool>("winding");  // a base node is current
    QTest::addColumn<QString>("shapeRows");
    QTest::addColumn<bool>("distortion"); // a selected node has a shape
    QTest::newRow("nothing") << QList<int>() << false << false << false << false << "" << false;
    QTest::newRow("text on plate") << QList<int>{2} << true << true << true << true << "Rect Properties" << true;
    // The plate stores no distortion (none), the ellipse a bend: they differ.
    QTest::newRow("two, ellipse current") << QList<int>{2, 3} << true << false << false << true
                                          << "Ellipse Properties" << false;
    QTest::newRow("group current") << QList<int>{2, 4} << false << false << false << false << "" << true;
    QTest::newRow("group before a shape") << QList<int>{4, 8} << true << false << false << true << "Rect Properties"
                                          << true;
    QTest::newRow("no type") << QList<int>{6} << true << true << false << false << "" << true;
    QTest::newRow("no elements") << QList<int>{9} << true << true << false << false << "" << false;
}

// Pages and groups are enabled for what the selection has: a group has no
// colours or bevel, only a node with a text has the text groups, and the
// reflection is one node's.
void TestPropertySync::pagesFollowSelection()
{
    QFETCH(QList<int>, selection);
    QFETCH(bool, styled);
    QFETCH(bool, one);
    QFETCH(bool, text);
    // The user looks at the Color page and stays on it.
    auto* pages = f.widget<QTabWidget>("toolBox");
    pages->setCurrentWidget(f.widget<QWidget>("tabColor"));
    f.select(selection);
    QCOMPARE(pages->currentWidget(), f.widget<QWidget>("tabColor"));
    QCOMPARE(f.widget<QWidget>("tabColor")->isEnabled(), styled);
    QCOMPARE(f.widget<QWidget>("tabBevel")->isEnabled(), styled);
    QCOMPARE(f.widget<NuvEffectSetup>("widget_effect2")->isEnabled(), one);
    QCOMPARE(f.panel().m_pReflectionPopup->isEnabled(), one);
    for (const char* group : {"groupBox_2", "groupBox_3", "groupBox_4", "group_animateitem"})
        QVERIFY2(f.widget<QGroupBox>(group)->isEnabled() == text, group);
    QTEST(f.widget<QGroupBox>("group_winding")->isEnabled(), "winding");
    QTEST(shapePropertyTitle(f.widget<QPropertyDialog>("wnd_shapeproperty")), "shapeRows");
    QTEST(f.widget<QGroupBox>("groupBox")->isEnabled(), "distortion");
    // The Color page is usable again for a shape after a group.
    f.select({8});
    QVERIFY(f.widget<QWidget>("tabColor")->isEnabled());
    pages->setCurrentIndex(0);
}

void TestPropertySync::bevelAndShapeTypeBySingleValue_data()
{
    QTest::addColumn<QList<int>>("selection");
    QTest::addColumn<bool>("textPart");
    QTest::addColumn<int>("profile");
    QTest::addColumn<double>("height");
    QTest::addColumn<bool>("round");
    QTest::addColumn<QString>("shapeType");
    QTest::newRow("one shape") << QList<int>{2} << false << 4 << 0.25 << true << "rect";
    QTest::newRow("one text") << QList<int>{2} << true << 3 << 0.5 << false << "rect";
    QTest::newRow("ellipse") << QList<int>{3} << false << 9 << 1.0 << false << "ellipse";
    // Differing values show the defaults; node 8 stores no bevel values, so
    // it counts as the defaults (no bevel), which differ from the ellipse's.
    QTest::newRow("two differing") << QList<int>{2, 3} << false << 0 << 0.0 << false << "rect";
    QTest::newRow("with a node without values") << QList<int>{3, 8} << false << 0 << 0.0 << false << "rect";
    QTest::newRow("a node without values alone") << QList<int>{8} << false << 0 << 0.0 << false << "rect";
    QTest::newRow("no text selected") << QList<int>{3} << true << 0 << 0.0 << false << "ellipse";
    QTest::newRow("nothing") << QList<int>() << false << 0 << 0.0 << false << "rect";
}

// The Bevel page and the shape-type picker show a value only when the
// selected nodes agree on it; otherwise the defaults.
void TestPropertySync::bevelAndShapeTypeBySingleValue()
{
    QFETCH(QList<int>, selection);
    QFETCH(bool, textPart);
    f.select(selection);
    f.widget<QRadioButton>(textPart ? "rad_textbevel" : "rad_shapebevel")->click();
    const BevelShown shown = bevelShown(f.widget<NuvEffectEditor>("wnd_bevel"));
    QTEST(shown.profile, "profile");
    QTEST(shown.height, "height");
    QTEST(shown.round, "round");
    QTEST(checkedShapeType(f.widget<NuvShapePicker>("wnd_shapetype")), "shapeType");
    f.widget<QRadioButton>("rad_shapebevel")->setChecked(true);
}

// Values of the current node: transparency, reflection, text offsets, text
// effect, winding and the transform panels; both reflection panels alike.
void TestPropertySync::currentNodeValues()
{
    f.select({2, 3});
    QCOMPARE(f.widget<QSpinBox>("ed_nodealpha")->value(), 127);
    QCOMPARE(f.widget<QSlider>("slider_nodealpha")->value(), 127);
    f.select({3});
    bool on = false;
    float fade = 0, distance = 0;
    for (NuvEffectSetup* panel : {f.widget<NuvEffectSetup>("widget_effect2"), f.panel().m_pReflectionPopup}) {
        panel->getSel(on, fade, distance);
        QVERIFY(on);
        QCOMPARE(fade, 0.7f);
        QCOMPARE(distance, 2.0f);
    }

    f.node(2)->m_pText->m_pAttribute->setAttrValue("letterrotate", "30,0,0");
    f.select({3, 2});
    QCOMPARE(f.widget<QSpinBox>("ed_nodealpha")->value(), 255);
    QCOMPARE(f.widget<QDoubleSpinBox>("ed_textposy")->value(), 2.0);
    QCOMPARE(f.widget<QDoubleSpinBox>("ed_textposz")->value(), 3.0);
    QCOMPARE(f.widget<QDoubleSpinBox>("ed_textangle")->value(), 15.0);
    QCOMPARE(f.widget<QDoubleSpinBox>("ed_letterrotatex")->value(), 30.0);
    QCOMPARE(f.widget<QDoubleSpinBox>("ed_letterrotatey")->value(), 0.0);
    QCOMPARE(f.widget<QComboBox>("cmb_texteffect")->currentIndex(), 1);
    QCOMPARE(f.widget<QDoubleSpinBox>("ed_texteffect_value")->text(), QString("0.50"));
    QVERIFY(f.widget<QGroupBox>("group_animateitem")->isChecked());
    QCOMPARE(f.widget<QSpinBox>("ed_animateitemdelay")->value(), 25);
    QCOMPARE(f.widget<QComboBox>("cmb_shapeWinding")->currentIndex(), 1);
    QCOMPARE(f.widget<QComboBox>("cmb_textWinding")->currentIndex(), 0);
    for (NuvTranslate* transform : {f.widget<NuvTranslate>("wndTranslate"), f.panel().m_pTranslatePopup})
        QCOMPARE(transform->findChild<QDoubleSpinBox*>("ed_PosX")->value(), -38.0);

    // A text without rotation shows none; a node without a text keeps the
    // boxes as they were but disables them.
    f.node(2)->m_pText->m_pAttribute->removeAttr("letterrotate");
    f.select({2});
    QCOMPARE(f.widget<QDoubleSpinBox>("ed_letterrotatex")->value(), 0.0);
}

void TestPropertySync::distortionShown_data()
{
    QTest::addColumn<QString>("distort");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<int>("intensity");
    QTest::newRow("sector") << "1" << true << 1 << 200 << 150;
    QTest::newRow("banner") << "7" << true << 7 << 100 << 100;
    QTest::newRow("past the list") << "40" << true << 11 << 100 << 100;
    QTest::newRow("negative") << "-2" << true << 0 << 100 << 100;
    QTest::newRow("never distorted") << "<none>" << true << 0 << 100 << 100;
    QTest::newRow("differing") << "" << false << 1 << 200 << 150;
}

// The distortion group shows the shared type, none where no node stores one;
// the sector's intensity may reach 200; a type past the list shows its last
// entry.
void TestPropertySync::distortionShown()
{
    QFETCH(QString, distort);
    f.select({3});
    QCOMPARE(f.widget<QSpinBox>("ed_distort_intensity")->maximum(), 200);
    // Empty: node 2 joins with another type, so no single type remains.
    QList<int> selection{3};
    if (distort.isEmpty()) {
        f.node(2)->m_pShape->m_pAttribute->setAttrValue("distort", "5");
        selection << 2;
    } else if (distort == "<none>") {
        f.node(3)->m_pShape->m_pAttribute->removeAttr("distort");
    } else {
        f.node(3)->m_pShape->m_pAttribute->setAttrValue("distort", distort);
    }
    f.select(selection);
    QTEST(f.widget<QGroupBox>("groupBox")->isEnabled(), "enabled");
    QTEST(f.widget<QComboBox>("cmb_distort")->currentIndex(), "type");
    QTEST(f.widget<QSpinBox>("ed_distort_intensity")->maximum(), "maximum");
    QTEST(f.widget<QSpinBox>("ed_distort_intensity")->value(), "intensity");
}

// The transparency slider writes the current node's alpha, one undo step a
// change, and the view shows it at once; the box follows the slider.
void TestPropertySync::alphaSliderWritesCurrentNode()
{
    f.select({3, 8});
    const int yellowBefore = nuvtest::colourPixels(f.picture(), 3);
    QVERIFY(yellowBefore > 300);
    const int history = f.doc()->historySize();
    f.widget<QSpinBox>("ed_nodealpha")->setValue(128);
    QCOMPARE(f.value(8, "node", "alpha"), QString("0.501961"));
    QCOMPARE(f.value(3, "node", "alpha"), QString("0.5"));
    QCOMPARE(f.widget<QSlider>("slider_nodealpha")->value(), 128);
    QCOMPARE(f.doc()->historySize(), history + 1);
    f.widget<QSlider>("slider_nodealpha")->setValue(0);
    QCOMPARE(f.widget<QSpinBox>("ed_nodealpha")->value(), 0);
    QCOMPARE(f.doc()->historySize(), history + 2);
    QCOMPARE(nuvtest::colourPixels(f.picture(), 3), 0);
    f.doc()->undo();
    f.doc()->undo();
    QCOMPARE(f.value(8, "node", "alpha"), QString());
    QVERIFY(nuvtest::colourPixels(f.picture(), 3) >= yellowBefore * 0.9);
}

void TestPropertySync::transformPanelsShowEachOthersEdits_data()
{
    QTest::addColumn<bool>("inPopup");
    QTest::newRow("typed in the popup") << true;
    QTest::newRow("typed in the panel") << false;
}

// What is typed in one transform panel shows in the other at once; Euler
// angles read back as typed; undo and redo show in both.
void TestPropertySync::transformPanelsShowEachOthersEdits()
{
    QFETCH(bool, inPopup);
    NuvTranslate* popup = f.panel().m_pTranslatePopup;
    NuvTranslate* embedded = f.widget<NuvTranslate>("wndTranslate");
    NuvTranslate* typed = inPopup ? popup : embedded;
    f.panel().show();
    f.select({8});
    if (inPopup)
        popup->show();
    auto type = [typed](const char* name, const char* text) {
        auto* box = typed->findChild<NuvSpinBox*>(name);
        box->setFocus();
        box->selectAll();
        QTest::keyClicks(box, text);
        QTest::keyClick(box, Qt::Key_Tab);
    };
    auto rotation = [](NuvTranslate* panel) {
        QVector<double> v;
        for (const char* name : {"ed_RotateX", "ed_RotateY", "ed_RotateZ"})
            v << panel->findChild<QDoubleSpinBox*>(name)->value();
        return v;
    };
    type("ed_PosX", "12");
    QCOMPARE(embedded->findChild<QDoubleSpinBox*>("ed_PosX")->value(), 12.0);
    QCOMPARE(popup->findChild<QDoubleSpinBox*>("ed_PosX")->value(), 12.0);
    typed->findChild<QCheckBox*>("ck_RotateDegree")->click();
    QVERIFY(embedded->findChild<QCheckBox*>("ck_RotateDegree")->isChecked());
    QVERIFY(popup->findChild<QCheckBox*>("ck_RotateDegree")->isChecked());
    type("ed_RotateX", "25");
    type("ed_RotateY", "35");
    QCOMPARE(f.value(8, "node", "rotate"), QString("25,35,0"));
    for (NuvTranslate* panel : {embedded, popup})
        QCOMPARE(rotation(panel), (QVector<double>{25, 35, 0}));

    f.doc()->undo();
    for (NuvTranslate* panel : {embedded, popup})
        QCOMPARE(rotation(panel), (QVector<double>{25, 0, 0}));
    f.doc()->redo();
    for (NuvTranslate* panel : {embedded, popup})
        QCOMPARE(rotation(panel), (QVector<double>{25, 35, 0}));
    popup->hide();
}

NUV_TEST_MAIN(TestPropertySync)
#include "tst_propertysync.moc"
