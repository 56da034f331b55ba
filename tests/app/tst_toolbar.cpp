/*
 * Drives the main window's tool bar against a small document. It covers the node picker, whose
 * combo opens a tree popup instead of its own list, and the style brush with its once, several and
 * off states. It also covers Play against the slide's playback, the in-view text edit button and
 * the export menu. Each test builds its own Window, which waits for the default document and
 * replaces it with documentXml, so no test sees another's edits. Selections are made through the
 * manipulator or by clicks on the view or tree, and Edit menu actions are found by their text.
 */
#include "nuvtestenv.h"
#include "nuvtestpictures.h"

#include "kvttoolbar.h"
#include "tovramain.h"
#include "treecombobox.h"
#include "treelineedit.h"
#include "ui_kvttoolbar.h"

#include "nuvinternaltree.h"

#include "nuvattribute.h"
#include "nuvmanipulator.h"
#include "nuvnode.h"
#include "nuvpresentation.h"
#include "nuvshapeelement.h"
#include "nuvslide.h"
#include "nuvtextelement.h"
#include "qogreglwidget.h"

#include <QAction>
#include <QMenu>
#include <QPlainTextEdit>
#include <QToolButton>

// Lets QVector<int> serve as a data column of the brush tests.
Q_DECLARE_METATYPE(QVector<int>)

namespace {

// A red, a blue and a green square, a text and an image; the blue square
// holds two small shapes. The red and blue squares play a short rotation.
QString documentXml(int extraNodes = 0)
{
    // Ids are fixed so tests find nodes by number; Red's fill 1,0,0 is the style the brush tests
    // copy onto Blue and Green.
    QString nodes =
        "<node nodeid='2' name='Red' type='basenode' width='20' height='20' depth='2' pos='-40,10,0' animatestyle='1' "
        "animatelen='0.3'><shapeelement shapetype='rect' fillcolor='1,0,0' bevelcolor='0.5,0,0'/></node>"
        "<node nodeid='3' name='Blue' type='basenode' width='20' height='20' depth='2' pos='0,10,0' animatestyle='1' "
        "animatelen='0.3'><shapeelement shapetype='rect' fillcolor='0,0,1' bevelcolor='0,0,0.5'/>"
        "<node nodeid='6' name='Dot' type='basenode' width='4' height='4' depth='1' pos='0,0,5'>"
        "<shapeelement shapetype='ellipse' fillcolor='1,1,1'/></node>"
        "<node nodeid='7' name='Ring' type='basenode' width='4' height='4' depth='1' pos='5,0,5'>"
        "<shapeelement shapetype='ellipse' fillcolor='1,1,0'/></node></node>"
        "<node nodeid='4' name='Hello' type='basenode' subtype='text' width='40' height='12' depth='1' pos='0,-20,0'>"
        "<textelement text='Hello' font='DejaVu Sans' fontsize='200' type='1' depth='2' fillcolor='0,0.6,0'/></node>"
        "<node nodeid='5' name='Photo' type='imagenode' image='' width='16' height='16' pos='40,10,0'/>"
        "<node nodeid='8' name='Green' type='basenode' width='16' height='16' depth='2' pos='-40,-22,0'>"
        "<shapeelement shapetype='rect' fillcolor='0,1,0'/></node>";
    // Extra nodes have no id and only lengthen the picker's tree: 23 of them on top of the seven
    // rows make 30.
    for (int i = 0; i < extraNodes; ++i)
        nodes += QString("<node name='Extra %1' type='basenode' width='2' height='2' pos='0,-40,0'>"
                         "<shapeelement shapetype='rect'/></node>").arg(i);
    return "<presentation size='1280:720:Pixel:72:Pixel/Inch:1' background=\"&lt;node type='backgroundnode' "
           "backgroundtype='color' backgroundcolor='1,1,1,1'/&gt;\"><slide id='1' name='main'>" + nodes +
           "</slide></presentation>";
}

// The main window with the document above, the start dialog answered with
// Close so the start-up makes its default document first.
struct Window
{
    std::unique_ptr<TovraMain> main;
    bool ready = false;

    explicit Window(int extraNodes = 0)
    {
        // Set before the window exists and left in place: every Exec is rejected, not only the
        // start dialog's, until a test or init installs another handler.
        NuvPrompt::setHandler([](const NuvPromptRequest& r) -> std::optional<QVariant> {
            if (r.kind == NuvPromptRequest::Exec)
                return int(QDialog::Rejected);
            return nuvtest::defaultAnswer(r);
        });
        main = std::make_unique<TovraMain>(nullptr);
        main->resize(1200, 800);
        main->show();
        // Gives up with ready false if no document appears in time; every test checks ready before
        // going on.
        if (!QTest::qWaitFor([this] { return main->m_pPresentation != nullptr; }, nuvtest::kPatienceMs))
            return;
        QMap<QString, QString> attrs;
        QString xml = documentXml(extraNodes);
        // Replaces the default document with the test one; ready also needs node 2 to be found,
        // which shows the new document took.
        main->newPrePresentation(attrs, xml);
        main->activateWindow();
        ready = QTest::qWaitForWindowActive(main.get(), nuvtest::kPatienceMs) && main->m_pPresentation->findNode(2);
    }

    KvtToolbar* bar() { return main->m_pToolbar; }
    QOgreGLWidget* view() { return main->m_pOgreWidget; }
    NuvManipulator* m() { return view()->m_pManipulator; }
    NuvPresentation* doc() { return main->m_pPresentation; }
    NuvNode* node(int id) { return doc()->findNode(id); }
    QString pickerText() { return bar()->ui->cmbNode->lineEdit()->text(); }
    QTreeWidgetItem* item(const QString& name)
    {
        // Searches the whole tree by exact name and takes the first match; null when absent, which
        // tests use to see a node gone.
        const auto found = bar()->m_pNodeTree->findItems(name, Qt::MatchExactly | Qt::MatchRecursive);
        return found.isEmpty() ? nullptr : found.first();
    }
    // The node's on-screen rectangle in the view; clicks go to its centre.
    QPoint centreOf(int id) { return view()->nodeRect(node(id)).center().toPoint(); }
    void clickView(int id, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::mouseClick(view(), Qt::LeftButton, modifiers, centreOf(id));
    }
    void select(const QVector<int>& ids)
    {
        // Selection is rebuilt in the order given; an empty list leaves nothing selected.
        m()->clearNode(true);
        for (int id : ids)
            m()->addNode(node(id), true);
    }
    void clickItem(const QString& name, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        NuvInternalTree* tree = bar()->m_pNodeTree;
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, modifiers, tree->visualItemRect(item(name)).center());
    }
    void trigger(const QString& text)
    {
        for (QAction* a : m()->m_pEditMenu->actions())
            if (a->text() == text)
                a->trigger();
    }
};

QString fillOf(NuvNode* node)
{
    // The fill of the node's shape element, so only nodes with a shape can be passed.
    return node->m_pShape->m_pAttribute->attrValue("fillcolor", "");
}

} // namespace

class TestToolbar : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void pickerPopupSize_data();
    void pickerPopupSize();
    void pickerTextTogglesPopup();
    void treeClickPicksNodes();
    void followsViewAndEditMenu();
    void brushStates_data();
    void brushStates();
    void brushStroke_data();
    void brushStroke();
    void playFollowsPlayback();
    void editTextButtonEditsInView();
    void exportMenu_data();
    void exportMenu();
};

// Window and exportMenu install their own prompt handlers, which outlive the test, so each test
// starts from the default one and an empty log.
void TestToolbar::init()
{
    NuvPrompt::clearLog();
    nuvtest::installDefaultHandler();
}

void TestToolbar::pickerPopupSize_data()
{
    QTest::addColumn<int>("extraNodes");
    QTest::addColumn<int>("height");
    // Five top-level nodes, one of them holding two: seven rows of 20.
    QTest::newRow("seven rows") << 0 << 140;
    // Thirty rows of 20 would need 600, so the popup stops at 500.
    QTest::newRow("thirty rows are cut at 500") << 23 << 500;
}

void TestToolbar::pickerPopupSize()
{
    QFETCH(int, extraNodes);
    QFETCH(int, height);
    Window w(extraNodes);
    QVERIFY(w.ready);
    TreeComboBox* combo = w.bar()->ui->cmbNode;
    QVERIFY(w.bar()->m_pTreePopup->isHidden());
    combo->showPopup();
    QWidget* popup = w.bar()->m_pTreePopup;
    QVERIFY(popup->isVisible());
    // The popup is 65 pixels wider than the combo and 20 pixels a row, as the data's heights show.
    QCOMPARE(popup->geometry().size(), QSize(combo->width() + 65, height));
    // Its first row of pixels covers the combo's last one.
    QCOMPARE(popup->geometry().topLeft(), combo->mapToGlobal(QPoint(0, combo->height() - 1)));
    QVERIFY(w.bar()->m_pNodeTree->hasFocus());
    // The combo's own list never shows.
    QVERIFY(!combo->view()->isVisible());
}

void TestToolbar::pickerTextTogglesPopup()
{
    Window w;
    QVERIFY(w.ready);
    auto* edit = qobject_cast<TreeLineEdit*>(w.bar()->ui->cmbNode->lineEdit());
    // A click on the read-only text opens the popup and the next one closes it.
    QVERIFY(edit && edit->isReadOnly());
    QTest::mouseClick(edit, Qt::LeftButton);
    QVERIFY(w.bar()->m_pTreePopup->isVisible());
    QTest::mouseClick(edit, Qt::LeftButton);
    QVERIFY(w.bar()->m_pTreePopup->isHidden());
    // An empty tree opens nothing.
    w.main->closePresentation();
    QTest::mouseClick(edit, Qt::LeftButton);
    QVERIFY(w.bar()->m_pTreePopup->isHidden());
}

void TestToolbar::treeClickPicksNodes()
{
    Window w;
    QVERIFY(w.ready);
    QWidget* popup = w.bar()->m_pTreePopup;
    // Opens the tree popup without a click on the combo.
    w.bar()->ui->cmbNode->doPopup();
    // Control keeps the popup open to pick several, one click at a time.
    w.clickItem("Red", Qt::ControlModifier);
    w.clickItem("Dot", Qt::ControlModifier);
    QVERIFY(popup->isVisible());
    // Selection follows click order, and the picker names the last node picked.
    QCOMPARE(w.m()->m_selNodes, (QVector<NuvNode*>{w.node(2), w.node(6)}));
    QCOMPARE(w.pickerText(), QString("Dot"));
    // A plain click closes it, leaves that node alone selected and hands the
    // keys to the view.
    w.clickItem("Hello");
    QVERIFY(popup->isHidden());
    QCOMPARE(w.m()->m_selNodes, QVector<NuvNode*>{w.node(4)});
    QCOMPARE(w.pickerText(), QString("Hello"));
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(w.view()));
}

void TestToolbar::followsViewAndEditMenu()
{
    Window w;
    QVERIFY(w.ready);
    // A click in the view selects the matching tree row and names it in the picker; with Control
    // it adds to the selection and the picker shows the newest.
    w.clickView(2);
    QVERIFY(w.item("Red")->isSelected());
    QCOMPARE(w.pickerText(), QString("Red"));
    w.clickView(4, Qt::ControlModifier);
    QVERIFY(w.item("Red")->isSelected() && w.item("Hello")->isSelected());
    QCOMPARE(w.pickerText(), QString("Hello"));
    // The Edit menu's cut, copy and paste run through the tool bar.
    QSignalSpy cut(w.m(), &NuvManipulator::cutAction);
    w.select({3});
    w.trigger("Cut");
    QCOMPARE(cut.count(), 1);
    // Cutting Blue takes its row and its two child rows with it, and with nothing selected the
    // picker is blank.
    QVERIFY(!w.node(3) && !w.item("Blue") && !w.item("Dot"));
    QCOMPARE(w.pickerText(), QString());
    w.trigger("Paste");
    QTreeWidgetItem* pasted = w.item("Blue");
    QVERIFY(pasted && pasted->isSelected() && pasted->childCount() == 2);
    // The pasted Blue comes back last of the five top-level rows, at index 4, with both children.
    QCOMPARE(w.bar()->m_pNodeTree->indexOfTopLevelItem(pasted), 4);
    QCOMPARE(w.pickerText(), QString("Blue"));
    w.select({2});
    w.trigger("Copy");
    w.trigger("Paste");
    // Pasting the copy of Red adds a sixth top-level row.
    QCOMPARE(w.bar()->m_pNodeTree->topLevelItemCount(), 6);
    // Three undos take back the paste of Red, the paste of Blue and the cut, so Blue is at row 1
    // again.
    w.trigger("Undo");
    w.trigger("Undo");
    w.trigger("Undo");
    QCOMPARE(w.item("Blue"), w.bar()->m_pNodeTree->topLevelItem(1));
}

void TestToolbar::brushStates_data()
{
    QTest::addColumn<QVector<int>>("selection");
    // Milliseconds before each click on Style Brush.
    QTest::addColumn<QVector<int>>("clicks");
    QTest::addColumn<bool>("checked");
    // m_nFormatState as the rows expect it: 0 for once, 1 for several, -1 for off.
    QTest::addColumn<int>("engineState");
    QTest::newRow("one shape: once") << QVector<int>{2} << QVector<int>{0} << true << 0;
    QTest::newRow("one text: once") << QVector<int>{4} << QVector<int>{0} << true << 0;
    QTest::newRow("two nodes refused") << QVector<int>{2, 3} << QVector<int>{0} << false << -1;
    QTest::newRow("an image refused") << QVector<int>{5} << QVector<int>{0} << false << -1;
    QTest::newRow("nothing refused") << QVector<int>{} << QVector<int>{0} << false << -1;
    // Two clicks with no wait count as a double click; a 450 ms gap makes the second a plain click
    // that turns the brush off.
    QTest::newRow("double click: several") << QVector<int>{2} << QVector<int>{0, 0} << true << 1;
    QTest::newRow("second click late: off") << QVector<int>{2} << QVector<int>{0, 450} << false << -1;
    // A third click while several is on turns it off; after a 450 ms wait, a click on an off brush
    // starts once again.
    QTest::newRow("several, then a click: off") << QVector<int>{2} << QVector<int>{0, 0, 0} << false << -1;
    QTest::newRow("off, then on again") << QVector<int>{2} << QVector<int>{0, 450, 0} << true << 0;
}

void TestToolbar::brushStates()
{
    QFETCH(QVector<int>, selection);
    QFETCH(QVector<int>, clicks);
    QFETCH(bool, checked);
    QFETCH(int, engineState);
    Window w;
    QVERIFY(w.ready);
    w.select(selection);
    QToolButton* brush = w.bar()->ui->btn_formatbrush;
    for (int wait : clicks) {
        if (wait > 0)
            QTest::qWait(wait);
        QTest::mouseClick(brush, Qt::LeftButton);
    }
    QCOMPARE(brush->isChecked(), checked);
    QCOMPARE(w.m()->m_nFormatState, engineState);
    // The copied style is Red's fill, or the text's green when Hello is the selection.
    if (checked)
        QVERIFY(w.m()->m_szFormatStyle.contains("fillcolor='1,0,0'")
                || w.m()->m_szFormatStyle.contains("fillcolor='0,0.6,0'"));
}

void TestToolbar::brushStroke_data()
{
    QTest::addColumn<int>("brushClicks");
    QTest::addColumn<QVector<int>>("targets");
    QTest::addColumn<QVector<int>>("restyled");
    QTest::addColumn<bool>("stillOn");
    // Once: Blue takes Red's fill and the brush turns off, so the click on Green only selects it.
    // Several: both take it and the brush stays on.
    QTest::newRow("once: one target") << 1 << QVector<int>{3, 8} << QVector<int>{3} << false;
    QTest::newRow("several: each target") << 2 << QVector<int>{3, 8} << QVector<int>{3, 8} << true;
    // Clicking the image restyles nothing, yet the brush still turns off.
    QTest::newRow("an image takes nothing") << 1 << QVector<int>{5} << QVector<int>{} << false;
}

void TestToolbar::brushStroke()
{
    QFETCH(int, brushClicks);
    QFETCH(QVector<int>, targets);
    QFETCH(QVector<int>, restyled);
    QFETCH(bool, stillOn);
    Window w;
    QVERIFY(w.ready);
    // Blue's and Green's fills before any stroke, both to compare against and to check the undo.
    const QMap<int, QString> fills{{3, fillOf(w.node(3))}, {8, fillOf(w.node(8))}};
    // Red is the source, picked by a view click before the brush.
    w.clickView(2);
    QToolButton* brush = w.bar()->ui->btn_formatbrush;
    for (int i = 0; i < brushClicks; ++i)
        QTest::mouseClick(brush, Qt::LeftButton);
    // Taken after the brush clicks so only the strokes are counted.
    const int history = w.doc()->historySize();
    for (int id : targets)
        w.clickView(id);
    for (int id : fills.keys())
        QCOMPARE(fillOf(w.node(id)), restyled.contains(id) ? QString("1,0,0") : fills[id]);
    // Each stroke is one undo step, applied once.
    QCOMPARE(w.doc()->historySize(), history + restyled.size());
    QCOMPARE(brush->isChecked(), stillOn);
    // 1 while several stay on, -1 once the brush is off.
    QCOMPARE(w.m()->m_nFormatState, stillOn ? 1 : -1);
    if (restyled.isEmpty())
        return;
    // Undo takes back only the last stroke.
    w.trigger("Undo");
    QCOMPARE(fillOf(w.node(restyled.last())), fills[restyled.last()]);
}

void TestToolbar::playFollowsPlayback()
{
    Window w;
    QVERIFY(w.ready);
    QToolButton* play = w.bar()->ui->btn_play;
    NuvSlide* slide = w.doc()->getSlideByIdx(0);
    // A thumbnail of the view after a forced repaint, so frames can be compared.
    auto shown = [&w] {
        w.view()->repaint();
        QImage image(w.view()->size(), QImage::Format_ARGB32);
        w.view()->grabThumbnail(image);
        return image;
    };
    const QImage atRest = shown();
    // Playing shows on the button: its checked face is the stop sign.
    QVERIFY(play->icon().pixmap(24, QIcon::Normal, QIcon::On).toImage() !=
            play->icon().pixmap(24, QIcon::Normal, QIcon::Off).toImage());
    slide->m_bPlayFlag = true;
    // m_bPlayFlag is set just before Play so the click can be seen to clear it.
    QTest::mouseClick(play, Qt::LeftButton);
    QVERIFY(play->isChecked());
    QVERIFY(slide->m_bPlaying);
    QVERIFY(!slide->m_bPlayFlag); // plays once
    // The animation ends by itself (0.3 s): Play follows, the slide is at its start.
    QTRY_VERIFY_WITH_TIMEOUT(!play->isChecked(), nuvtest::kPatienceMs);
    QVERIFY(!slide->m_bPlaying);
    // Under 0.2% of pixels differ from the frame at rest.
    QVERIFY(nuvtest::differingShare(shown(), atRest) < 0.002);

    // The user stops it halfway: back at the start too.
    w.node(2)->m_pAttribute->setAttrValue("animatelen", "5");
    QTest::mouseClick(play, Qt::LeftButton);
    QVERIFY(slide->m_bPlaying);
    QTRY_VERIFY_WITH_TIMEOUT(slide->m_fCurPos > 0.2f, nuvtest::kPatienceMs);
    QVERIFY(nuvtest::differingShare(shown(), atRest) > 0.005);
    QTest::mouseClick(play, Qt::LeftButton);
    QVERIFY(!play->isChecked());
    QVERIFY(!slide->m_bPlaying);
    // Stopping puts the position back to exactly 0.
    QCOMPARE(slide->m_fCurPos, 0.0f);
    QVERIFY(nuvtest::differingShare(shown(), atRest) < 0.002);

    // Nothing to play: the button only toggles.
    w.main->closePresentation();
    QTest::mouseClick(play, Qt::LeftButton);
    QVERIFY(play->isChecked());
    QTest::mouseClick(play, Qt::LeftButton);
    QVERIFY(!play->isChecked());
}

void TestToolbar::editTextButtonEditsInView()
{
    Window w;
    QVERIFY(w.ready);
    // Hello is picked through the tree so the button edits that node.
    w.bar()->ui->cmbNode->doPopup();
    w.clickItem("Hello");
    const int history = w.doc()->historySize();
    QTest::mouseClick(w.bar()->ui->btn_editnode, Qt::LeftButton);
    auto* editor = w.view()->findChild<QPlainTextEdit*>("nodeTextEditor");
    QVERIFY(editor && editor->isVisible());
    // The editor opens over the node in the view.
    QVERIFY(editor->geometry().contains(w.centreOf(4)));
    QTest::keyClicks(editor, "Good");
    // Shift+Return adds a line break; plain Return commits the edit as one undo step.
    QTest::keyClick(editor, Qt::Key_Return, Qt::ShiftModifier);
    QTest::keyClicks(editor, "Day");
    QTest::keyClick(editor, Qt::Key_Return);
    QCOMPARE(w.node(4)->m_pText->m_pAttribute->attrValue("text", ""), QString("Good\nDay"));
    QCOMPARE(w.doc()->historySize(), history + 1);
    // The tree and the picker show the new name.
    QVERIFY(w.item("Good Day"));
    QCOMPARE(w.pickerText(), QString("Good Day"));
    // Undo restores both the text and the name in the tree and picker.
    w.trigger("Undo");
    QVERIFY(w.item("Hello"));
    QCOMPARE(w.pickerText(), QString("Hello"));
}

void TestToolbar::exportMenu_data()
{
    QTest::addColumn<int>("action");
    QTest::addColumn<QString>("dialog");
    QTest::newRow("image") << 0 << "KvtExportImage";
    QTest::newRow("animation") << 1 << "HoxExportAnimation";
}

void TestToolbar::exportMenu()
{
    QFETCH(int, action);
    QFETCH(QString, dialog);
    Window w;
    QVERIFY(w.ready);
    QToolButton* button = w.bar()->ui->btn_export;
    // InstantPopup: a click on the button opens its menu instead of running an action.
    QCOMPARE(button->popupMode(), QToolButton::InstantPopup);
    const QList<QAction*> actions = button->menu()->actions();
    QCOMPARE(actions.size(), 2);
    QCOMPARE(actions[0]->text(), QString("Export Image"));
    QCOMPARE(actions[1]->text(), QString("Export Animation"));
    QStringList opened;
    // Each dialog run modally is recorded by class name and then given the default answer.
    NuvPrompt::setHandler([&](const NuvPromptRequest& r) -> std::optional<QVariant> {
        if (r.kind == NuvPromptRequest::Exec && r.dialog)
            opened << r.dialog->metaObject()->className();
        return nuvtest::defaultAnswer(r);
    });
    actions[action]->trigger();
    // The action runs exactly one dialog, and it is the one named in the row.
    QCOMPARE(opened, QStringList{dialog});
}

NUV_TEST_MAIN(TestToolbar)
#include "tst_toolbar.moc"
