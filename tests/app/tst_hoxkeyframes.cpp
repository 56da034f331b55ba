/*
 * Tests the timeline's key frame panel inside one main window that lasts for the whole run.
 * initTestCase installs a prompt handler and waits for the window's first document. init then
 * hosts a fresh panel before each test, and cleanup disposes of it. Each test opens a document
 * built from the XML helpers and picks a target with the aniType combo: 0 is the first node, 1 the
 * camera, 2 to 4 the lights and 5 the scene. It then drives buttons, menus and property panels,
 * and checks the key lists, the cursor text, the modified flag and the prompt log. The handler
 * answers from two globals that a test sets before a question or loop dialog comes up.
 */
#include "nuvtestenv.h"
#include "nuvtesttimeline.h"
#include "nuvtesttree.h"

#include "hoxanimator.h"
#include "hoxcameraproperty.h"
#include "hoxlightproperty.h"
#include "hoxsceneproperty.h"
#include "hoxtimestr.h"
#include "kvttoolbar.h"
#include "tovramain.h"
#include "ui_hoxanimator.h"
#include "ui_hoxcameraproperty.h"
#include "ui_hoxlightproperty.h"
#include "ui_hoxsceneproperty.h"

#include "nuvattribute.h"
#include "nuvinternaltree.h"
#include "nuvkeyframe.h"
#include "nuvlightnode.h"
#include "nuvmanipulator.h"
#include "nuvnode.h"
#include "nuvpresentation.h"
#include "nuvslide.h"
#include "nuvstrutil.h"
#include "qogreglwidget.h"

#include <OgreCamera.h>
#include <QMenu>

namespace {

// Reply given to every Question prompt, which is the remove-all confirmation here. init puts it
// back to No so that a Yes from one row never reaches the next.
int g_removeAllAnswer = QMessageBox::No;
QVariant g_loopAnswer; // invalid: the loop dialog is cancelled

// Prompt handler for the whole run: each kind of request takes its reply from a fixed value or a
// global, and every other kind gets the shared test default.
std::optional<QVariant> answer(const NuvPromptRequest& r)
{
    if (r.kind == NuvPromptRequest::Exec)
        return int(QDialog::Rejected); // the start dialog: a default document
    if (r.kind == NuvPromptRequest::Question)
        return g_removeAllAnswer;
    if (r.kind == NuvPromptRequest::Int)
        return g_loopAnswer;
    return nuvtest::defaultAnswer(r);
}

// Key frames at the given times under a list element (or none), each with
// the given values.
QString keys(const QStringList& times, const QString& values)
{
    QString xml;
    for (const QString& t : times)
        xml += QString("<keyframe keypos='%1' %2/>").arg(t, values);
    return xml;
}

// A slide-level key list. Its type indexes the slide's key lists, so it is one less than the
// aniType target that shows it: type 0 is shown by target 1 (camera) and type 4 by target 5
// (scene).
QString slideKeys(int type, const QStringList& times, const QString& values)
{
    return QString("<keyframes type='%1'>%2</keyframes>").arg(type).arg(keys(times, values));
}

// A text node (keyed by nodeKeys) beside a plain rectangle, and the slide's
// own key frames.
QString documentXml(const QString& nodeKeys, const QString& slideContent = QString(),
                    const QString& slideAttrs = "anilen='4'")
{
    // %1 fills the slide element's attributes, %2 the Title's children and %3 the slide body after
    // both nodes. Title is the root's child 0 and Box child 1, which the m_children indices in the
    // tests rely on.
    return QString("<presentation size='1280:720:Pixel:72:Pixel/Inch:1'><slide id='1' name='main' %1>"
                   "<node nodeid='2' name='Title' type='basenode' subtype='text' width='60' height='30' "
                   "animatestyle='0'><textelement text='Hi' type='0' fillcolor='1,0,0'/>%2</node>"
                   "<node nodeid='3' name='Box' type='basenode' width='10' height='10' pos='40,0,0' "
                   "animatestyle='0'><shapeelement shapetype='rect'/></node>%3</slide></presentation>")
        .arg(slideAttrs, nodeKeys, slideContent);
}

// Keys at 1, 2.3 and 3 s for every target: 2.3 s is 2.29999995 s in single
// precision, a time the cursor must still land on.
const QStringList kTimes{"1", "2.3", "3"};

// The Title's alpha keys plus the slide lists of types 0, 2 and 4 (camera, light 2, scene), all at
// kTimes; the lists of light 1 and light 3 stay empty.
QString everyTargetKeyed()
{
    return documentXml(keys(kTimes, "alpha='0.5'"), slideKeys(0, kTimes, "pos='0,0,120'") +
                                                        slideKeys(2, kTimes, "angle='10,20'") +
                                                        slideKeys(4, kTimes, "pos='1,0,0'"));
}

// The half millisecond lifts a single-precision time that sits just under its printed value, such
// as 2.29999995 s, so it formats as 00:02.300.
QStringList keyTimes(const QVector<NuvKeyFrame*>& list)
{
    QStringList times;
    for (const NuvKeyFrame* k : list)
        times << Float2TimeStr(k->keyPos() + 0.0005f);
    return times;
}

// Returns the first action whose text matches exactly, or null. contextMenuFollowsTarget uses the
// null to skip a missing entry.
QAction* menuAction(QMenu* menu, const QString& text)
{
    for (QAction* a : menu->actions())
        if (a->text() == text)
            return a;
    return nullptr;
}

// Separators become "-" so a data row can spell out a menu's layout as a plain string list.
QStringList actionTexts(QMenu* menu)
{
    QStringList texts;
    for (QAction* a : menu->actions())
        texts << (a->isSeparator() ? QString("-") : a->text());
    return texts;
}

} // namespace

// Drives one HoxAnimator panel per test against the presentation of one TovraMain window kept for
// the whole run.
class TestHoxKeyFrames : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();
    void keyOperationsAtCursor_data();
    void keyOperationsAtCursor();
    void removeOneValue_data();
    void removeOneValue();
    void copyPasteMerges();
    void contextMenuFollowsTarget_data();
    void contextMenuFollowsTarget();
    void easingAndLoops_data();
    void easingAndLoops();
    void setKeyOpensPanelThatKeysEachEdit_data();
    void setKeyOpensPanelThatKeysEachEdit();
    void treeFollowsViewAndPicksNodes();
    void treesFollowManyNodes();
    void panelsLetGoOfClosedDocument();

private:
    void open(const QString& xml);
    void pickNode(int row);
    QVector<NuvKeyFrame*>& targetKeys(int target);
    QMenu* openContextMenu();
    NuvPresentation* doc() const { return m_window->m_pPresentation; }

    // Built in initTestCase and destroyed in cleanupTestCase; open replaces its presentation for
    // each test.
    std::unique_ptr<TovraMain> m_window;
    // Widget hosting the timeline panel, rebuilt by init and destroyed by cleanup. m_panel is
    // handed to nuvtest::hostTimeline there and is used only while this host lives.
    std::unique_ptr<QWidget> m_host;
    HoxAnimator* m_panel = nullptr;
};

void TestHoxKeyFrames::initTestCase()
{
    // The handler must be in place before the window is built, so that the start dialog is
    // answered and the window falls back to a default document.
    NuvPrompt::setHandler(answer);
    m_window = std::make_unique<TovraMain>(nullptr);
    m_window->show();
    QTRY_VERIFY_WITH_TIMEOUT(m_window->m_pPresentation != nullptr, nuvtest::kPatienceMs);
}

void TestHoxKeyFrames::init()
{
    // Resets both replies, so a test starts with remove-all declined and the loop dialog
    // cancelled.
    g_removeAllAnswer = QMessageBox::No;
    g_loopAnswer = QVariant();
    NuvPrompt::setHandler(answer);
    m_host = nuvtest::hostTimeline(m_panel);
    m_host->move(100, 500); // room above for the key panels
    QVERIFY(QTest::qWaitForWindowExposed(m_host.get(), nuvtest::kPatienceMs));
}

void TestHoxKeyFrames::cleanup()
{
    // The document outlives the test, so its modified flag is cleared before the host goes.
    if (doc())
        doc()->setModified(false);
    m_host.reset();
}

void TestHoxKeyFrames::cleanupTestCase()
{
    m_window.reset();
}

void TestHoxKeyFrames::open(const QString& xml)
{
    nuvtest::openInTimeline(*m_window, *m_panel, xml);
    // Clearing the flag and the log after loading means the checks see only the test's own edits
    // and prompts.
    doc()->setModified(false);
    NuvPrompt::clearLog();
}

void TestHoxKeyFrames::pickNode(int row)
{
    // Picks by tree row (row 0 is Title, row 1 Box), then calls the combo handler by hand with its
    // unchanged index to refresh the panel for that node.
    m_panel->m_pNodeTree->setCurrentItem(m_panel->m_pNodeTree->topLevelItem(row));
    m_panel->on_cmb_aniType_currentIndexChanged(m_panel->ui->cmb_aniType->currentIndex());
}

QVector<NuvKeyFrame*>& TestHoxKeyFrames::targetKeys(int target)
{
    NuvSlide* slide = m_panel->m_pSlide;
    // Target 0 means the Title's own key frames; any other target means the slide list at target -
    // 1. A reference is returned so a test can read the list after the panel has changed it.
    return target == 0 ? slide->m_pRoot->m_children[0]->m_keyFrames : slide->m_keyFrameLists[target - 1];
}

QMenu* TestHoxKeyFrames::openContextMenu()
{
    // Aims at the middle of the timeline widget and delivers the event straight to the panel; the
    // menu it opens is read back from m_pContextMenu.
    const QPoint at = m_panel->ui->timline->geometry().center();
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, m_panel->mapToGlobal(at));
    QApplication::sendEvent(m_panel, &event);
    return m_panel->m_pContextMenu;
}

void TestHoxKeyFrames::keyOperationsAtCursor_data()
{
    QTest::addColumn<int>("target");
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QString>("cursor");
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QString>("cursorAfter");
    QTest::addColumn<bool>("modified");

    // The three keys of everyTargetKeyed as the cursor prints them.
    const QStringList all{"00:01.000", "00:02.300", "00:03.000"};
    const std::pair<int, const char*> targets[] = {{0, "node"}, {1, "camera"}, {3, "light 2"}, {5, "scene"}};
    for (const auto& [target, name] : targets) {
        // Copies the structured bindings into init-captures, because a lambda can't capture
        // structured bindings directly before C++20.
        auto row = [&, target = target, name = name](const char* what, const QString& op, const QString& cursor,
                                                      const QStringList& keys, const QString& after, bool modified) {
            QTest::addRow("%s: %s", name, what) << target << op << cursor << keys << after << modified;
        };
        row("add between keys", "add", "00:01.500", {"00:01.000", "00:01.500", "00:02.300", "00:03.000"},
            "00:01.500", true);
        // Adding where a key already stands keeps three keys, yet the document is still marked
        // modified.
        row("add onto a key renews it", "add", "00:02.300", all, "00:02.300", true);
        // "2:" is no time, so nothing is added and the cursor keeps the typed text.
        row("add where the cursor is no time", "add", "2:", all, "2:", false);
        row("remove the key at the cursor", "remove", "00:02.300", {"00:01.000", "00:03.000"}, "00:02.300", true);
        row("remove where no key stands", "remove", "00:01.500", all, "00:01.500", false);
        row("previous from a key", "previous", "00:03.000", all, "00:02.300", false);
        row("previous between keys", "previous", "00:02.500", all, "00:02.300", false);
        // Stepping past either end leaves the cursor where it was.
        row("previous before the first", "previous", "00:00.500", all, "00:00.500", false);
        row("next from a key", "next", "00:01.000", all, "00:02.300", false);
        row("next after the last", "next", "00:03.000", all, "00:03.000", false);
        // With the question answered Yes every key goes; with No the list and the flag stay as
        // they were.
        row("remove all, yes", "remove all yes", "00:01.500", {}, "00:01.500", true);
        row("remove all, no", "remove all no", "00:01.500", all, "00:01.500", false);
    }
}

void TestHoxKeyFrames::keyOperationsAtCursor()
{
    QFETCH(int, target);
    QFETCH(QString, operation);
    QFETCH(QString, cursor);
    open(everyTargetKeyed());
    Ui_HoxAnimator* ui = m_panel->ui;
    ui->cmb_aniType->setCurrentIndex(target);
    pickNode(0);
    ui->edCurPos->setText(cursor);
    g_removeAllAnswer = operation.endsWith("yes") ? QMessageBox::Yes : QMessageBox::No;

    // Node keys come from the Add button, while the other targets key through Set.
    if (operation == "add")
        (target == 0 ? ui->btn_AddKey : ui->btn_SetKey)->click();
    else if (operation == "remove")
        ui->btn_DelKey->click();
    else if (operation == "previous")
        ui->btn_BeforeKey->click();
    else if (operation == "next")
        ui->btn_NextKey->click();
    else
        ui->btn_DelAllKey->click();

    QTEST(keyTimes(targetKeys(target)), "keys");
    QTEST(ui->edCurPos->text(), "cursorAfter");
    QTEST(doc()->m_bModified, "modified");
    // The slide stands where the cursor went.
    const float t = TimeStr2Float(ui->edCurPos->text());
    // Only a non-negative parsed cursor is compared with the slide's position.
    if (t >= 0)
        QVERIFY(std::abs(m_panel->m_pSlide->m_fCurPos - t) < 1e-3f);
    if (operation.startsWith("remove all")) {
        // Only remove-all asks: exactly one question, with No as its default button.
        QCOMPARE(NuvPrompt::log().size(), 1);
        QCOMPARE(NuvPrompt::log().first().text, QString("Are you sure delete all keyframes?"));
        QCOMPARE(NuvPrompt::log().first().defaultButton, int(QMessageBox::No));
    } else {
        QVERIFY(NuvPrompt::log().isEmpty());
    }
    // Set may have opened one of these popups, so they are hidden before the next row.
    m_panel->m_pCameraProperty->hide();
    m_panel->m_pLightProperty->hide();
    m_panel->m_pSceneProperty->hide();
}

void TestHoxKeyFrames::removeOneValue_data()
{
    QTest::addColumn<int>("target");
    QTest::addColumn<QString>("keyXml");
    QTest::addColumn<QStringList>("menu");
    QTest::addColumn<QString>("choice");
    QTest::addColumn<QString>("removed");
    QTest::addColumn<QStringList>("keysLeft");

    const QStringList light{"Angle", "Color", "Specular color"};
    // The key at 2 s holds only the value removed: it goes with it.
    const QString lightKeys = "<keyframe keypos='1' angle='10,20' clr='255,0,0'/><keyframe keypos='2' clr='0,0,255'/>";
    // Light 1 is target 2 and shows slide list type 1. Its key at 2 s holds only clr, so removing
    // Color leaves one key at 1 s.
    QTest::newRow("light 1: colour") << 2 << "<keyframes type='1'>" + lightKeys + "</keyframes>" << light << "Color"
                                     << "clr" << QStringList{"00:01.000"};
    // Light 3 (target 4) has nothing keyed, so removing Color there must leave light 1's single
    // key in list 1, which is checked at the end.
    QTest::newRow("light 3 keeps light 1's") << 4 << slideKeys(1, {"1"}, "clr='255,0,0'") << light << "Color"
                                             << "clr" << QStringList{};
    QTest::newRow("camera: rotation") << 1 << slideKeys(0, {"1", "2"}, "pos='0,0,100' rotate='0,10,0'")
                                      << QStringList{"Position", "Rotation"} << "Rotation"
                                      << "rotate" << QStringList{"00:01.000", "00:02.000"};
    // The scene's key holds only pos, so removing Scale changes nothing and the document stays
    // unmodified.
    QTest::newRow("scene: nothing keyed with it") << 5 << slideKeys(4, {"1"}, "pos='1,0,0'")
                                                  << QStringList{"Position", "Rotation", "Scale"} << "Scale"
                                                  << "scale" << QStringList{"00:01.000"};
    // The node's menu is checked only by its size, so no entry list is given.
    QTest::newRow("node: alpha") << 0 << QString() << QStringList() << "Alpha"
                                 << "alpha" << QStringList{"00:01.000"};
}

void TestHoxKeyFrames::removeOneValue()
{
    QFETCH(int, target);
    QFETCH(QString, keyXml);
    QFETCH(QStringList, menu);
    QFETCH(QString, choice);
    QFETCH(QString, removed);
    QFETCH(QStringList, keysLeft);
    // Every row shares the Title's keys (alpha and scale at 1 s, alpha at 2 s); the row adds its
    // own slide keys.
    open(documentXml("<keyframe keypos='1' alpha='0.5' scale='2,2,2'/><keyframe keypos='2' alpha='1'/>", keyXml));
    m_panel->ui->cmb_aniType->setCurrentIndex(target);
    pickNode(0);
    QVector<NuvKeyFrame*>& list = targetKeys(target);
    // Worked out before removing: the document should become modified exactly when some key held
    // the value.
    bool hadValue = false;
    for (const NuvKeyFrame* k : list)
        hadValue = hadValue || k->m_pAttribute->hasAttr(removed);

    m_panel->ui->btn_DelAttr->click();
    QMenu* attrMenu = m_panel->m_pAttrMenu;
    QVERIFY(attrMenu && attrMenu->isVisible());
    if (target == 0)
        QCOMPARE(actionTexts(attrMenu).size(), 14);
    else
        QCOMPARE(actionTexts(attrMenu), menu);
    // It opens above the button.
    QVERIFY(attrMenu->geometry().bottom() <= m_panel->ui->btn_DelAttr->mapToGlobal(QPoint(0, 0)).y());
    // Triggered directly, then hidden so the popup doesn't linger into the next row.
    menuAction(attrMenu, choice)->trigger();
    attrMenu->hide();

    QTEST(keyTimes(list), "keysLeft");
    for (const NuvKeyFrame* k : list)
        QVERIFY(!k->m_pAttribute->hasAttr(removed));
    // Removing a value marks the document modified; removing nothing does not.
    QCOMPARE(doc()->m_bModified, hadValue);
    if (target == 4) // light 1's keys are not light 3's
        QCOMPARE(m_panel->m_pSlide->m_keyFrameLists[1].size(), 1);
}

void TestHoxKeyFrames::copyPasteMerges()
{
    // Title keys: pos and alpha at 1 s, pos at 2 s, scale at 3 s.
    open(documentXml("<keyframe keypos='1' pos='5,0,0' alpha='0.2'/><keyframe keypos='2' pos='9,0,0'/>"
                     "<keyframe keypos='3' scale='2,2,2'/>"));
    pickNode(0);
    NuvNode* node = m_panel->m_pSlide->m_pRoot->m_children[0];
    // Types the cursor time, opens the context menu over the timeline and runs the named entry.
    auto run = [this](const QString& cursor, const QString& action) {
        m_panel->ui->edCurPos->setText(cursor);
        QMenu* menu = openContextMenu();
        QAction* a = menuAction(menu, action);
        QVERIFY(a);
        a->trigger();
        menu->hide();
    };
    run("00:01.000", "Copy Keyframe");
    run("00:02.000", "Copy Keyframe");
    // The second key's place and time replace the first's; its alpha stays.
    QCOMPARE(m_panel->m_keyClipboard, (QMap<QString, QString>{{"keypos", "2"}, {"pos", "9,0,0"}, {"alpha", "0.2"}}));
    QVERIFY(!doc()->m_bModified);

    // Where no key frame stands, paste does nothing at all.
    run("00:02.500", "Paste Keyframe");
    QCOMPARE(keyTimes(node->m_keyFrames), QStringList({"00:01.000", "00:02.000", "00:03.000"}));
    QVERIFY(!doc()->m_bModified);

    // Pasting merges into the key at 3 s: scale stays, pos and alpha come from the clipboard, and
    // keypos stays 3 even though the clipboard holds 2.
    run("00:03.000", "Paste Keyframe");
    const NuvAttribute* third = node->m_keyFrames[2]->m_pAttribute;
    QCOMPARE(third->pairs(),
             (QMap<QString, QString>{{"keypos", "3"}, {"pos", "9,0,0"}, {"alpha", "0.2"}, {"scale", "2,2,2"}}));
    QVERIFY(doc()->m_bModified);
    // The view shows the pasted place at the cursor at once.
    QCOMPARE(node->m_anim.keyed.value("pos"), QString("9,0,0"));
}

void TestHoxKeyFrames::contextMenuFollowsTarget_data()
{
    QTest::addColumn<int>("target");
    QTest::addColumn<bool>("nodePicked");
    QTest::addColumn<QStringList>("entries");
    const QStringList removes{"Remove Keyframe", "Remove All Keyframes"};
    // Copy and Paste, with a separator after them, appear only for the node target with a node
    // picked.
    QTest::newRow("node picked") << 0 << true
                                 << QStringList{"Copy Keyframe", "Paste Keyframe", "-", "Add Keyframe"} + removes;
    QTest::newRow("no node picked") << 0 << false << QStringList{"Add Keyframe"} + removes;
    QTest::newRow("camera") << 1 << false << QStringList{"Set Keyframe Value"} + removes;
    // The scene shows Set Keyframe Value even with a node picked.
    QTest::newRow("scene") << 5 << true << QStringList{"Set Keyframe Value"} + removes;
}

void TestHoxKeyFrames::contextMenuFollowsTarget()
{
    QFETCH(int, target);
    QFETCH(bool, nodePicked);
    // No keys at all, so only Add can change anything.
    open(documentXml(QString()));
    m_panel->ui->cmb_aniType->setCurrentIndex(target);
    // Row 1 is Box, so an Add keys child 1.
    if (nodePicked)
        pickNode(1);
    QMenu* menu = openContextMenu();
    QVERIFY(menu->isVisible());
    QTEST(actionTexts(menu), "entries");
    // The entries run the panel's own commands: Add keys the picked node.
    if (QAction* add = menuAction(menu, "Add Keyframe"))
        add->trigger();
    menu->hide();
    const int boxKeys = m_panel->m_pSlide->m_pRoot->m_children[1]->m_keyFrames.size();
    // Only the node row with Box picked should leave Box with one key.
    QCOMPARE(boxKeys, target == 0 && nodePicked ? 1 : 0);
}

void TestHoxKeyFrames::easingAndLoops_data()
{
    QTest::addColumn<int>("target");
    QTest::addColumn<QString>("suffix");
    // Suffix added to the attribute names for each target's easing and loops; light 2 uses
    // "_lgt1".
    QTest::newRow("node") << 0 << "";
    QTest::newRow("camera") << 1 << "_cam";
    QTest::newRow("light 2") << 3 << "_lgt1";
    QTest::newRow("scene") << 5 << "_sce";
}

void TestHoxKeyFrames::easingAndLoops()
{
    QFETCH(int, target);
    QFETCH(QString, suffix);
    open(everyTargetKeyed());
    Ui_HoxAnimator* ui = m_panel->ui;
    ui->cmb_aniType->setCurrentIndex(target);
    pickNode(0);
    // A node stores these on its own attribute; the other targets store them on the slide's
    // attribute.
    NuvAttribute* owner = target == 0 ? m_panel->m_pSlide->m_pRoot->m_children[0]->m_pAttribute
                                      : m_panel->m_pSlide->m_pAttribute;
    QVERIFY(ui->cmbEasing->isEnabled());
    // A fresh document has nothing to undo, so any undo step seen later comes from these edits.
    QVERIFY(!doc()->canUndo());

    ui->cmbEasing->setCurrentIndex(3);
    // The chosen index is written as text under speedcurvetype plus the suffix.
    QCOMPARE(owner->attrValue("speedcurvetype" + suffix, ""), QString("3"));

    // The loop dialog offers 0 to 999 from 1 for a target without loops; a
    // cancel changes nothing.
    ui->btn_nodeloop->click();
    QCOMPARE(NuvPrompt::log().last().kind, NuvPromptRequest::Int);
    QCOMPARE(NuvPrompt::log().last().title, QString("Loop Time Setup"));
    QCOMPARE(NuvPrompt::log().last().text, QString("Loop Time(0 is always):"));
    QCOMPARE(NuvPrompt::log().last().folder, QString("1"));
    QVERIFY(!owner->hasAttr("looptime" + suffix));
    // A reply of 4 is taken as four loops.
    g_loopAnswer = 4;
    ui->btn_nodeloop->click();
    QCOMPARE(owner->attrValue("looptime" + suffix, ""), QString("4"));
    // Four runs of keys ending at 3 s: the timeline is 12 s long now.
    QCOMPARE(ui->edAniLen->text(), QString("00:12.000"));

    // A node's easing and loops are undo steps; the other targets' only
    // mark the document modified.
    if (target == 0) {
        // Two steps, undone in reverse order: loops first (back to the default 1), then easing
        // (back to 0).
        QVERIFY(doc()->canUndo());
        doc()->undo();
        QCOMPARE(owner->attrValue("looptime", 1), 1);
        QCOMPARE(owner->attrValue("speedcurvetype", 0), 3);
        doc()->undo();
        QCOMPARE(owner->attrValue("speedcurvetype", 0), 0);
    } else {
        QVERIFY(!doc()->canUndo());
        QVERIFY(doc()->m_bModified);
    }
    // Filling the easing list from the target writes nothing back.
    const quint64 writes = NuvAttribute::writeCount();
    // Switching away and back refills the easing list from the target.
    ui->cmb_aniType->setCurrentIndex(target == 0 ? 1 : 0);
    ui->cmb_aniType->setCurrentIndex(target);
    QCOMPARE(NuvAttribute::writeCount(), writes);
}

void TestHoxKeyFrames::setKeyOpensPanelThatKeysEachEdit_data()
{
    QTest::addColumn<int>("target");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    QTest::newRow("camera") << 1 << "pos" << "0,0,90";
    QTest::newRow("light 1") << 2 << "angle" << "100,45";
    QTest::newRow("scene") << 5 << "scale" << "3,1,1";
}

void TestHoxKeyFrames::setKeyOpensPanelThatKeysEachEdit()
{
    QFETCH(int, target);
    QFETCH(QString, key);
    QFETCH(QString, value);
    // The camera starts at z = 100; the camera row moves it to 90, nearer the scene.
    open(documentXml(QString(), QString(), "anilen='4' camera_pos='0,0,100'"));
    Ui_HoxAnimator* ui = m_panel->ui;
    ui->cmb_aniType->setCurrentIndex(target);
    ui->edCurPos->setText("00:01.500");
    NuvNode* title = m_panel->m_pSlide->m_pRoot->m_children[0];
    QOgreGLWidget* view = m_window->m_pOgreWidget;
    // The Title's on-screen size before the edit, for the later check that it is drawn larger.
    const QRectF before = view->nodeRect(title);

    // Set on an empty list makes one key at the 1.5 s cursor and opens the target's property
    // popup.
    ui->btn_SetKey->click();
    QVector<NuvKeyFrame*>& list = targetKeys(target);
    QCOMPARE(keyTimes(list), QStringList{"00:01.500"});
    // All three light targets share one light property panel.
    QWidget* panel = target == 1 ? static_cast<QWidget*>(m_panel->m_pCameraProperty)
                     : target == 5 ? static_cast<QWidget*>(m_panel->m_pSceneProperty)
                                   : static_cast<QWidget*>(m_panel->m_pLightProperty);
    QVERIFY(panel->isVisible());
    QVERIFY(panel->windowFlags() & Qt::Popup);
    // Above the button, its left edge on the button's.
    const QPoint button = ui->btn_SetKey->mapToGlobal(ui->btn_SetKey->contentsRect().topLeft());
    QCOMPARE(panel->geometry().left(), button.x());
    QCOMPARE(panel->geometry().bottom() + 1, button.y());

    // Each row edits one field of its panel, and that edit must land in the key at the cursor.
    if (target == 1)
        m_panel->m_pCameraProperty->ui->ed_PosZ->setValue(90);
    else if (target == 2)
        m_panel->m_pLightProperty->ui->edLightX->setValue(100);
    else
        m_panel->m_pSceneProperty->ui->ed_ScaleX->setValue(3);
    // The edit is keyed at the cursor, into the same key frame.
    QCOMPARE(keyTimes(list), QStringList{"00:01.500"});
    QTEST(list[0]->m_pAttribute->attrValue(key, ""), "value");
    QVERIFY(doc()->m_bModified);
    // A light edit is checked through the light's editor instead of the Title's drawn size.
    if (target == 2)
        QVERIFY(doc()->m_lights[0]->isEditorShown());
    else // the view shows the edit: nearer camera or wider scene
        QVERIFY2(view->nodeRect(title).width() > before.width() + 5, "the title is drawn larger");
    panel->hide();
}

void TestHoxKeyFrames::treeFollowsViewAndPicksNodes()
{
    // Only Box gets easing 4; Title has none and shows index 0.
    open(documentXml(QString(), QString(), "anilen='4'").replace("name='Box'", "name='Box' speedcurvetype='4'"));
    Ui_HoxAnimator* ui = m_panel->ui;
    NuvManipulator* m = m_window->m_pOgreWidget->m_pManipulator;
    NuvNode* box = m_panel->m_pSlide->m_pRoot->m_children[1];
    QVERIFY(!ui->cmbEasing->isEnabled()); // no node picked yet

    // A selection made in the view picks the node's item and shows its easing.
    m->clearNode(true);
    m->addNode(box, true);
    QCOMPARE(m_panel->m_pNodeTree->currentItem()->text(0), QString("Box"));
    QCOMPARE(ui->cmbNode->lineEdit()->text(), QString("Box"));
    QVERIFY(ui->cmbEasing->isEnabled());
    QCOMPARE(ui->cmbEasing->currentIndex(), 4);

    // A click with Control keeps the picker open for more nodes; one without
    // closes it and hands the view the focus.
    QTreeWidget* tree = m_panel->m_pNodeTree;
    // The first pass clicks Title with Control and the popup stays open, so the second pass finds
    // it already open and clicks without a modifier, which closes it.
    for (Qt::KeyboardModifiers modifiers : {Qt::KeyboardModifiers(Qt::ControlModifier), Qt::KeyboardModifiers()}) {
        if (!m_panel->m_pTreePopup->isVisible())
            ui->cmbNode->doPopup();
        QVERIFY(m_panel->m_pTreePopup->isVisible());
        const QRect title = tree->visualItemRect(tree->topLevelItem(0));
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, modifiers, title.center());
        QCOMPARE(m_panel->m_pTreePopup->isVisible(), modifiers != Qt::NoModifier);
    }
    // After both clicks only Title is selected in the view.
    QCOMPARE(m->m_selNodes, QVector<NuvNode*>{m_panel->m_pSlide->m_pRoot->m_children[0]});
    QCOMPARE(ui->cmbNode->lineEdit()->text(), QString("Title"));
    QCOMPARE(ui->cmbEasing->currentIndex(), 0);

    // A node deleted in the view leaves this tree as it leaves the tool bar's.
    m->clearNode(true);
    m->addNode(box, true);
    // Box is selected, then deleted through the manipulator, so both trees fall to one item.
    m->delNode();
    QCOMPARE(tree->topLevelItemCount(), 1);
    QCOMPARE(m_window->m_pToolbar->m_pNodeTree->topLevelItemCount(), 1);
}

// With a few hundred nodes the timeline's tree, like the tool bar's, holds
// the document's nodes in order and shows the view's selection through
// selections, a delete, its undo and a paste.
void TestHoxKeyFrames::treesFollowManyNodes()
{
    open(nuvtest::manyNodesDocument());
    NuvManipulator* m = m_window->m_pOgreWidget->m_pManipulator;
    NuvNode* root = m_panel->m_pSlide->m_pRoot;
    // Runs every edit-menu action with exactly this text.
    auto trigger = [m](const QString& text) {
        for (QAction* a : m->m_pEditMenu->actions())
            if (a->text() == text)
                a->trigger();
    };
    QVector<NuvNode*> scattered;
    // Every third node from index 2, so the selection is not one contiguous run.
    for (int i = 2; i < root->m_children.size(); i += 3)
        scattered << root->m_children[i];
    // The empty first step compares the trees as loaded. Each later step is followed by the same
    // comparison against the view's outline.
    const std::function<void()> steps[] = {
        [] {},
        [&] { m->selectNodes(scattered, true); },
        [&] { trigger("Delete"); },
        [&] { trigger("Undo"); },
        [&] { trigger("Select All"); },
        [&] {
            trigger("Copy");
            trigger("Paste");
        },
        [&] { trigger("Undo"); },
    };
    for (const auto& step : steps) {
        step();
        const QString shown = nuvtest::documentOutline(root, m);
        QCOMPARE(nuvtest::treeOutline(m_panel->m_pNodeTree), shown);
        QCOMPARE(nuvtest::treeOutline(m_window->m_pToolbar->m_pNodeTree), shown);
    }
    // After the paste is undone the document holds 300 nodes.
    QCOMPARE(root->m_children.size(), 300);
}

void TestHoxKeyFrames::panelsLetGoOfClosedDocument()
{
    open(documentXml(QString()));
    // Target 2 is light 1: Set opens the light panel on it; target 5 then opens the scene panel.
    m_panel->ui->cmb_aniType->setCurrentIndex(2);
    m_panel->ui->btn_SetKey->click();
    QVERIFY(m_panel->m_pLightProperty->isVisible());
    m_panel->ui->cmb_aniType->setCurrentIndex(5);
    m_panel->ui->btn_SetKey->click();

    // Closing must hide both panels and null their document pointers.
    m_window->closePresentation();
    QVERIFY(!m_panel->m_pLightProperty->isVisible() && !m_panel->m_pSceneProperty->isVisible());
    QCOMPARE(m_panel->m_pLightProperty->m_pLight, nullptr);
    QCOMPARE(m_panel->m_pSceneProperty->m_pRoot, nullptr);
    // Their buttons now change nothing, and nothing crashes.
    m_panel->m_pSceneProperty->ui->btn_ResetScale->click();
    m_panel->m_pLightProperty->ui->edLightX->setValue(12);
    m_panel->ui->btn_SetKey->click();
    QVERIFY(!m_panel->m_pSceneProperty->isVisible());
    // Leaves the window with an open presentation again.
    open(documentXml(QString()));
}

NUV_TEST_MAIN(TestHoxKeyFrames)
#include "tst_hoxkeyframes.moc"
