/*
 * Tests KvtShapeToolbar inside the full main window. The Arrange menu's commands change the place,
 * turn, scale or size of the selected nodes, following the current node, as a single undo step.
 * Other tests cover switching the menu's language, hiding the colour buttons on a narrow screen,
 * and placing popups under their buttons through popupPosition. Window opens kDoc through
 * nuvtest::DocumentWindow and reads node state through state(), rounded to three decimals, so
 * results compare as strings with the kStart tables. Tests select nodes with select, trigger an
 * action, compare, then undo and redo.
 */
#include "nuvapptest.h"

#include "kvtlanguage.h"
#include "kvtshapetoolbar.h"
#include "tovramain.h"
#include "tovraproperty.h"
#include "ui_kvtshapetoolbar.h"

#include "nuvcolorpicker.h"
#include "nuveffectsetup.h"
#include "nuvshapepicker.h"
#include "nuvtranslate.h"

#include "nuvattribute.h"
#include "nuvmanipulator.h"
#include "nuvnode.h"
#include "nuvpaths.h"
#include "nuvpresentation.h"
#include "nuvstrutil.h"
#include "qogreglwidget.h"

#include <QCheckBox>
#include <QImageReader>
#include <QScreen>
#include <QSettings>
#include <QTranslator>
#include <QScopeGuard>
#include <QMenu>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

namespace {

// Three boxes, each with its own place, turn, scale and size; C is
// selected last, so it is the current node the others follow. Node 5 is a
// group holding node 6.
const char* kDoc = R"(<presentation size='1280:720:Pixel:72:Pixel/Inch:1'><slide id='1' name='main'>
<node nodeid='2' name='A' type='basenode' width='10' height='10' depth='2' pos='-30,0,0' animatestyle='0'>
  <shapeelement shapetype='rect' fillcolor='1,0,0'/></node>
<node nodeid='3' name='B' type='basenode' width='20' height='8' depth='4' pos='0,-5,4' use_euler='1' rotate='0,0,30'
  scale='2,2,2' animatestyle='0'><shapeelement shapetype='rect' fillcolor='0,1,0'/></node>
<node nodeid='4' name='C' type='basenode' width='16' height='12' depth='6' pos='20,25,-6' use_euler='1'
  rotate='10,20,0' scale='0.5,0.5,0.5' animatestyle='0'><shapeelement shapetype='rect' fillcolor='0,0,1'/></node>
<node nodeid='5' name='Group' type='groupnode' pos='10,10,0'>
  <node nodeid='6' name='Inner' type='basenode' width='4' height='4' pos='5,0,0'><shapeelement/></node></node>
</slide></presentation>)";

// Start values of A, B and C in the order state() returns them; A's unset turn and scale read as
// zero and one, and sizes are width, height, depth.
const QStringList kStartPos{"-30,0,0", "0,-5,4", "20,25,-6"};
const QStringList kStartRot{"0,0,0", "0,0,30", "10,20,0"};
const QStringList kStartScale{"1,1,1", "2,2,2", "0.5,0.5,0.5"};
const QStringList kStartSize{"10,10,2", "20,8,4", "16,12,6"};

struct Window : nuvtest::DocumentWindow
{
    Window() : DocumentWindow(kDoc, 6) {}
    KvtShapeToolbar* bar() { return main->m_pShapeToolbar; }
    Ui_KvtShapeToolbar& ui() { return *bar()->ui; }
    TovraProperty* panel() { return main->m_pProperty; }
    // Returns the first Arrange menu action with exactly this text, or null.
    QAction* action(const QString& text)
    {
        for (QAction* a : bar()->m_pArrangeMenu->actions())
            if (a->text() == text)
                return a;
        return nullptr;
    }
    // Position, turn (Euler degrees), scale and size of A, B and C.
    QStringList state(const char* what)
    {
        QStringList out;
        for (int id : {2, 3, 4}) {
            NuvNode* n = node(id);
            Ogre::Vector3 v;
            if (qstrcmp(what, "pos") == 0) {
                v = n->getPosition();
            } else if (qstrcmp(what, "rot") == 0) {
                convertQuaternion2Euler(n->getOrientation(), v.x, v.y, v.z);
            } else if (qstrcmp(what, "scale") == 0) {
                v = n->getScale();
            } else {
                const NuvAttribute* a = n->m_pAttribute;
                v = Ogre::Vector3(a->attrValue("width", 0.0f), a->attrValue("height", 0.0f), a->attrValue("depth", 0.0f));
            }
            // Rounded, so tiny float noise reads as the value meant.
            for (int i = 0; i < 3; ++i)
                v[i] = std::round(v[i] * 1000) / 1000 + 0.0f;
            out << Vector32Str(v);
        }
        return out;
    }
};

} // namespace

class TestKvtShapeToolbar : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void formMenuAndIcons();
    void arrangeTable_data();
    void arrangeTable();
    void distributeCircle();
    void arrangeMenuFollowsLanguage();
    void arrangeOutermostSelectedOnly();
    void plainClickOpensArrangeMenu();
    void narrowScreenHidesColourButtons();
    void popupsOpenUnderTheirButtons_data();
    void popupsOpenUnderTheirButtons();
    void colourButtonsLoadTheirPart_data();
    void colourButtonsLoadTheirPart();
    void placementRule_data();
    void placementRule();
};

void TestKvtShapeToolbar::init()
{
    // Both run before each test function, so each starts with an empty prompt log.
    NuvPrompt::clearLog();
    nuvtest::installDefaultHandler();
}

void TestKvtShapeToolbar::formMenuAndIcons()
{
    Window w;
    QVERIFY(w.ready);
    // Empty strings stand for separators.
    const QStringList expected{"Align Horizontal", "Align Vertical", "Align Depth", "", "Same Size", "Same Position",
                               "Same Rotation", "Same Scale", "", "Distribute Horizontal", "Distribute Vertical",
                               "Distribute Depth", "Distribute Circle", "", "Reset Position", "Reset Rotation",
                               "Reset Scale"};
    QStringList texts;
    for (QAction* a : w.bar()->m_pArrangeMenu->actions()) {
        texts << (a->isSeparator() ? QString() : a->text());
        // Every non-separator action has no shortcut and an icon that renders at 24 pixels.
        QVERIFY(a->isSeparator() || (a->shortcut().isEmpty() && !a->icon().pixmap(24).isNull()));
    }
    QCOMPARE(texts, expected);
    QCOMPARE(w.ui().btn_arrange->menu(), w.bar()->m_pArrangeMenu);
    const QList<QToolButton*> buttons = w.bar()->findChildren<QToolButton*>();
    // The bar holds exactly twelve tool buttons, each checked for an icon and a rich-text tooltip.
    QCOMPARE(buttons.size(), 12);
    for (QToolButton* b : buttons) {
        QVERIFY2(!b->icon().pixmap(24).isNull(), qPrintable(b->objectName()));
        QVERIFY(b->toolTip().startsWith("<p style='white-space:pre'><b>"));
    }
    for (const char* name : {"2d23dtext", "more", "align hor", "Distribute Horizon", "same rotate", "reflection"}) {
        // Each resource must be read as an icon file, whatever its name.
        QImageReader reader(QString(":/res/%1.ico").arg(name));
        QCOMPARE(reader.format(), QByteArray("ico"));
    }
}

void TestKvtShapeToolbar::arrangeTable_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QStringList>("pos");
    QTest::addColumn<QStringList>("rot");
    QTest::addColumn<QStringList>("scale");
    QTest::addColumn<QStringList>("size");
    // Short aliases for the start tables, used by every row.
    const QStringList p = kStartPos, r = kStartRot, s = kStartScale, z = kStartSize;
    // Align: A and B take C's x, y or z.
    QTest::newRow("Align Horizontal") << "Align Horizontal" << QStringList{"20,0,0", "20,-5,4", p[2]} << r << s << z;
    QTest::newRow("Align Vertical") << "Align Vertical" << QStringList{"-30,25,0", "0,25,4", p[2]} << r << s << z;
    QTest::newRow("Align Depth") << "Align Depth" << QStringList{"-30,0,-6", "0,-5,-6", p[2]} << r << s << z;
    // Same: A and B take C's size, place, turn or scale.
    QTest::newRow("Same Size") << "Same Size" << p << r << s << QStringList{z[2], z[2], z[2]};
    QTest::newRow("Same Position") << "Same Position" << QStringList{p[2], p[2], p[2]} << r << s << z;
    QTest::newRow("Same Rotation") << "Same Rotation" << p << QStringList{r[2], r[2], r[2]} << s << z;
    QTest::newRow("Same Scale") << "Same Scale" << p << r << QStringList{s[2], s[2], s[2]} << z;
    // Distribute: the outermost two stay, the middle one goes half way.
    QTest::newRow("Distribute Horizontal")
        << "Distribute Horizontal" << QStringList{p[0], "-5,-5,4", p[2]} << r << s << z;
    // y values are 0, -5, 25: B and C stay, A goes to (-5 + 25) / 2 = 10.
    QTest::newRow("Distribute Vertical") << "Distribute Vertical" << QStringList{"-30,10,0", p[1], p[2]} << r << s << z;
    // z values are 0, 4, -6: B and C stay, A goes to (4 - 6) / 2 = -1.
    QTest::newRow("Distribute Depth") << "Distribute Depth" << QStringList{"-30,0,-1", p[1], p[2]} << r << s << z;
    // Reset: every selected node, the current one too.
    QTest::newRow("Reset Position") << "Reset Position" << QStringList{"0,0,0", "0,0,0", "0,0,0"} << r << s << z;
    QTest::newRow("Reset Rotation") << "Reset Rotation" << p << QStringList{"0,0,0", "0,0,0", "0,0,0"} << s << z;
    QTest::newRow("Reset Scale") << "Reset Scale" << p << r << QStringList{"1,1,1", "1,1,1", "1,1,1"} << z;
}

void TestKvtShapeToolbar::arrangeTable()
{
    QFETCH(QString, command);
    QFETCH(QStringList, pos);
    QFETCH(QStringList, rot);
    QFETCH(QStringList, scale);
    QFETCH(QStringList, size);
    Window w;
    QVERIFY(w.ready);
    // C is selected last, which makes it the current node the others follow.
    w.select({2, 3, 4});
    QCOMPARE(w.state("pos"), kStartPos);
    QCOMPARE(w.state("rot"), kStartRot);
    const int history = w.doc()->historySize();
    QAction* action = w.action(command);
    QVERIFY(action);
    action->trigger();

    QCOMPARE(w.state("pos"), pos);
    QCOMPARE(w.state("rot"), rot);
    QCOMPARE(w.state("scale"), scale);
    QCOMPARE(w.state("size"), size);
    // The document stores what is shown.
    QCOMPARE(Str2Vector3(w.node(2)->m_pAttribute->attrValue("pos", ""), Ogre::Vector3(99)),
             w.node(2)->getPosition());
    QCOMPARE(w.doc()->historySize(), history + 1);

    // One undo restores every quantity at once.
    w.doc()->undo();
    QCOMPARE(w.state("pos"), kStartPos);
    QCOMPARE(w.state("rot"), kStartRot);
    QCOMPARE(w.state("scale"), kStartScale);
    QCOMPARE(w.state("size"), kStartSize);
    w.doc()->redo();
    QCOMPARE(w.state("pos"), pos);
    QCOMPARE(w.state("size"), size);
}

// The current node keeps its place and sets the circle's radius about the
// selection's centre; the others follow it at equal angles, each at its
// own depth.
void TestKvtShapeToolbar::distributeCircle()
{
    Window w;
    QVERIFY(w.ready);
    w.select({2, 3, 4});
    const int history = w.doc()->historySize();
    // Mean of the start positions: (-30 + 0 + 20) / 3 = -3.333, (0 - 5 + 25) / 3 = 6.667, (0 + 4 -
    // 6) / 3 = -0.667.
    Ogre::Vector3 centre = Ogre::Vector3::ZERO;
    for (int id : {2, 3, 4})
        centre += w.node(id)->getPosition() / 3;
    w.action("Distribute Circle")->trigger();
    QCOMPARE(w.doc()->historySize(), history + 1);
    // C, the current node, keeps its place.
    QCOMPARE(w.state("pos")[2], kStartPos[2]);
    double angles[3], radii[3];
    for (int i = 0; i < 3; ++i) {
        const Ogre::Vector3 d = w.node(2 + i)->getPosition() - centre;
        // Radius and angle are measured in the x-y plane only; depth is checked apart.
        radii[i] = std::hypot(d.x, d.y);
        angles[i] = qRadiansToDegrees(std::atan2(d.y, d.x));
    }
    QVERIFY(std::abs(radii[0] - radii[2]) < 1e-3 && std::abs(radii[1] - radii[2]) < 1e-3);
    // Counter-clockwise from C: A first, then B.
    QVERIFY(std::abs(std::remainder(angles[0] - angles[2] - 120, 360.0)) < 1e-2);
    QVERIFY(std::abs(std::remainder(angles[1] - angles[2] - 240, 360.0)) < 1e-2);
    // Each node keeps its own depth: A stays at 0, B at 4.
    QCOMPARE(w.node(2)->getPosition().z, 0.0f);
    QCOMPARE(w.node(3)->getPosition().z, 4.0f);
    w.doc()->undo();
    QCOMPARE(w.state("pos"), kStartPos);
}

// The command is found from the action's translated text: after a change
// of language the menu and the comparison still agree.
void TestKvtShapeToolbar::arrangeMenuFollowsLanguage()
{
    Window w;
    QVERIFY(w.ready);
    // The language setting is written before installing translators.
    QSettings(getAppdataPath(), QSettings::IniFormat).setValue("language", 7);
    const QList<QTranslator*> installed = KvtLanguage::installTranslators();
    // English again whatever happens, for the tests that follow.
    const auto english = qScopeGuard([&] {
        for (QTranslator* t : installed) {
            QCoreApplication::removeTranslator(t);
            delete t;
        }
        QSettings(getAppdataPath(), QSettings::IniFormat).remove("language");
    });
    // QTRY waits until the menu has been retranslated.
    QTRY_VERIFY(w.action(QString::fromUtf8("Распределить по горизонтали")));
    QCOMPARE(w.ui().btn_arrange->text(), QString::fromUtf8("Упорядочить"));
    w.select({2, 3, 4});
    w.action(QString::fromUtf8("Распределить по горизонтали"))->trigger();
    // The result matches the English Distribute Horizontal row.
    QCOMPARE(w.state("pos"), (QStringList{kStartPos[0], "-5,-5,4", kStartPos[2]}));
}

// A node inside a selected group moves with it, not again by itself; with
// nothing to change no step is recorded.
void TestKvtShapeToolbar::arrangeOutermostSelectedOnly()
{
    Window w;
    QVERIFY(w.ready);
    // Inner (6) sits in Group (5); C is selected last, so it is current.
    w.select({6, 5, 4});
    const int history = w.doc()->historySize();
    w.action("Same Position")->trigger();
    QCOMPARE(Vector32Str(w.node(5)->getPosition()), kStartPos[2]);
    // Inner keeps its local position and is not moved a second time.
    QCOMPARE(Vector32Str(w.node(6)->getPosition()), QString("5,0,0"));
    QCOMPARE(w.doc()->historySize(), history + 1);
    // A repeat changes nothing, and a reset with an empty selection changes nothing; neither adds
    // a step.
    w.action("Same Position")->trigger();
    w.select({});
    w.action("Reset Position")->trigger();
    QCOMPARE(w.doc()->historySize(), history + 1);
}

void TestKvtShapeToolbar::plainClickOpensArrangeMenu()
{
    Window w;
    QVERIFY(w.ready);
    QMenu* menu = w.bar()->m_pArrangeMenu;
    bool shown = false;
    connect(menu, &QMenu::aboutToShow, menu, [&] {
        shown = true;
        // The queued close shuts the menu once its event loop runs, so the click returns.
        QTimer::singleShot(0, menu, &QMenu::close);
    });
    QTest::mouseClick(w.ui().btn_arrange, Qt::LeftButton);
    QVERIFY(shown);
}

// The test screen is narrower than 1280 pixels.
void TestKvtShapeToolbar::narrowScreenHidesColourButtons()
{
    Window w;
    QVERIFY(w.ready);
    // Precondition for the hidden-button expectations below.
    QVERIFY(QGuiApplication::primaryScreen()->geometry().width() <= 1279);
    QVERIFY(KvtShapeToolbar::isMinSize());
    Ui_KvtShapeToolbar& ui = w.ui();
    for (QToolButton* hidden : {ui.btn_ShapeFill, ui.btn_ShapeBevel, ui.btn_ShapeEffect, ui.btn_TextFill,
                                ui.btn_TextOutline, ui.btn_TextEffect})
        QVERIFY2(hidden->isHidden(), qPrintable(hidden->objectName()));
    for (QToolButton* shown :
         {ui.btn_Translate, ui.btn_ShapeType, ui.btn_ShapeProperty, ui.btn_arrange, ui.btn_TextEffect2, ui.btn_background})
        QVERIFY2(!shown->isHidden(), qPrintable(shown->objectName()));
}

void TestKvtShapeToolbar::popupsOpenUnderTheirButtons_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("rightAligned");
    // On this narrow screen the placement rule right-aligns; the reflection
    // popup is right-aligned on every screen; the background menu never.
    QTest::newRow("transform") << "btn_Translate" << true;
    QTest::newRow("shape type") << "btn_ShapeType" << true;
    QTest::newRow("reflection") << "btn_TextEffect2" << true;
    QTest::newRow("background") << "btn_background" << false;
}

void TestKvtShapeToolbar::popupsOpenUnderTheirButtons()
{
    QFETCH(QString, button);
    QFETCH(bool, rightAligned);
    Window w;
    QVERIFY(w.ready);
    // The shape bar alone at the top left, so no popup meets the screen's edge.
    for (QToolBar* other : w.main->findChildren<QToolBar*>())
        other->setVisible(other->isAncestorOf(w.bar()));
    // Waits for the relayout that moves the bar to the left.
    QVERIFY(QTest::qWaitFor([&] { return w.ui().btn_background->mapToGlobal(QPoint(0, 0)).x() < 500; },
                            nuvtest::kPatienceMs));
    // Selecting A gives the panel a node to show popups for.
    w.select({2});
    TovraProperty* panel = w.panel();
    QWidget* popup = button == "btn_Translate"     ? static_cast<QWidget*>(panel->m_pTranslatePopup)
                     : button == "btn_ShapeType"   ? panel->m_pShapeTypePopup
                     : button == "btn_TextEffect2" ? static_cast<QWidget*>(panel->m_pReflectionPopup)
                                                   : panel->m_pBackgroundMenu;
    QToolButton* b = nuvtest::formWidget<QToolButton>(*w.bar(), qPrintable(button));
    QTest::mouseClick(b, Qt::LeftButton);
    const QRect a = b->contentsRect();
    const QPoint bottomLeft = b->mapToGlobal(QPoint(a.left(), a.bottom()));
    const QPoint bottomRight = b->mapToGlobal(QPoint(a.right(), a.bottom()));
    // Every popup's top edge meets the bottom of the button's contents.
    QCOMPARE(popup->y(), bottomLeft.y());
    if (!rightAligned)
        QCOMPARE(popup->x(), bottomLeft.x());
    else if (button == "btn_TextEffect2")
        QCOMPARE(popup->x() + popup->width(), bottomRight.x()); // last column one left of A's right edge
    else
        QCOMPARE(popup->x() + popup->width(), bottomRight.x() + 1);
    if (button != "btn_ShapeType") // the panel shows the shape picker itself
        QVERIFY(popup->isVisible());
    // Hidden so no popup stays open after the test.
    popup->hide();
}

void TestKvtShapeToolbar::colourButtonsLoadTheirPart_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("wording");
    QTest::newRow("text colour") << "btn_TextFill" << "Update to outline";
    QTest::newRow("stroke colour") << "btn_TextOutline" << "Update to text";
    QTest::newRow("fill colour") << "btn_ShapeFill" << "Update to side";
    QTest::newRow("bevel colour") << "btn_ShapeBevel" << "Update to shape";
}

void TestKvtShapeToolbar::colourButtonsLoadTheirPart()
{
    QFETCH(QString, button);
    QFETCH(QString, wording);
    Window w;
    QVERIFY(w.ready);
    TovraProperty* panel = w.panel();
    NuvColorPicker* picker = panel->m_pColorPopup;
    // Two nodes of different colours: the maps hold both values.
    panel->m_textAttrs["fillcolor"] = "1,0,0|0,0,1";
    panel->m_shapeAttrs["fillcolor"] = "1,0,0|0,0,1";
    // The colour buttons are hidden on this narrow screen; their slots run
    // as a click would. A second press unchecks what the user checked.
    const QByteArray slot = "on_" + button.toLatin1() + "_clicked";
    QVERIFY(QMetaObject::invokeMethod(w.bar(), slot));
    QCheckBox* update = nullptr;
    // Keeps the last check box whose text starts with "Update to".
    for (QCheckBox* box : picker->findChildren<QCheckBox*>())
        if (box->text().startsWith("Update to"))
            update = box;
    QVERIFY(update);
    update->setChecked(true);
    picker->hide();
    // The second press reopens the picker, relabels the box and clears its check.
    QVERIFY(QMetaObject::invokeMethod(w.bar(), slot));
    QVERIFY(picker->isVisible());
    QCOMPARE(update->text(), wording);
    QVERIFY(!update->isChecked());
    QToolButton* b = nuvtest::formWidget<QToolButton>(*w.bar(), qPrintable(button));
    // The picker opened where the narrow placement rule puts it.
    QCOMPARE(picker->pos(), KvtShapeToolbar::popupPosition(b, picker->width(), true));
    picker->hide();
}

void TestKvtShapeToolbar::placementRule_data()
{
    QTest::addColumn<bool>("narrow");
    QTest::newRow("screen up to 1280 wide: right edges line up") << true;
    QTest::newRow("wider screen: left edges line up") << false;
}

void TestKvtShapeToolbar::placementRule()
{
    QFETCH(bool, narrow);
    Window w;
    QVERIFY(w.ready);
    QToolButton* b = w.ui().btn_Translate;
    const QRect a = b->contentsRect();
    // The narrow flag is passed directly, so both rules are checked on any screen.
    const QPoint p = KvtShapeToolbar::popupPosition(b, 300, narrow);
    QCOMPARE(p.y(), b->mapToGlobal(a.bottomLeft()).y());
    if (narrow)
        QCOMPARE(p.x() + 300, b->mapToGlobal(a.bottomRight()).x() + 1);
    else
        QCOMPARE(p.x(), b->mapToGlobal(a.bottomLeft()).x());
}

NUV_TEST_MAIN(TestKvtShapeToolbar)
#include "tst_kvtshapetoolbar.moc"
