/*
 * Tests the animation timeline panel inside a live main window. The areas covered are time text
 * parsing and formatting, the panel's form, binding to a document's first slide, seeking by
 * slider, text and ruler, tick and key-mark drawing, dragging keys, length edits that may scale
 * keys, play, pause and stop, the auto-key setting, and unbinding when the document closes. One
 * TovraMain lives for the whole run, while init hosts a fresh panel through nuvtest::hostTimeline,
 * which sets m_panel. Each test then loads its document through open(). Every prompt goes to
 * answer, which records and rejects dialogs and answers the scale question from g_scaleAnswer.
 * cleanup stops playback and clears the window's pointer to the panel before the host goes.
 */
#include "nuvtestenv.h"
#include "nuvtesttimeline.h"

#include "hoxanimator.h"
#include "hoxexportanimation.h"
#include "hoxtimestr.h"
#include "tovramain.h"
#include "ui_hoxanimator.h"

#include "nuvattribute.h"
#include "nuvinternaltree.h"
#include "nuvkeyframe.h"
#include "nuvnode.h"
#include "nuvpaths.h"
#include "nuvpresentation.h"
#include "nuvresolutionsetup.h"
#include "nuvslide.h"
#include "nuvstrutil.h"
#include "qogreglwidget.h"

#include <QMouseEvent>
#include <QSettings>

namespace {

// The reply to the scale question: only "Yes" answers Yes, anything else No. init puts it back to
// "No" and lengthEditScalesKeys sets it per row.
QString g_scaleAnswer = "No";
// Filled by answer in the order dialogs are executed; buttonsReachMainWindow clears it before
// clicking and reads its first entry.
QStringList g_dialogs; // classes of the dialogs run

// Prompt handler for the whole run, installed again in init in case a test replaced it. No modal
// dialog ever blocks the test, since each Exec request is answered without running.
std::optional<QVariant> answer(const NuvPromptRequest& r)
{
    if (r.kind == NuvPromptRequest::Exec) {
        // Recording the class name lets a test tell which dialog a button reached even though it
        // was rejected.
        g_dialogs << r.dialog->metaObject()->className();
        return int(QDialog::Rejected); // the start dialog, render size and export dialogs
    }
    if (r.kind == NuvPromptRequest::Question)
        return int(g_scaleAnswer == "Yes" ? QMessageBox::Yes : QMessageBox::No);
    return nuvtest::defaultAnswer(r);
}

// A text node at the origin with key frames, and the slide's own content
// (camera keys and the like).
QString documentXml(const QString& slideAttrs, const QString& nodeKeys = QString(),
                    const QString& slideContent = QString(), const QString& nodeAttrs = QString())
{
    // The node is always id 2 named "Title", which bindingShowsLength finds as the tree's only
    // top-level item. nodeAttrs go into its tag and nodeKeys become its children, so the node keys
    // sit inside the node while slideContent sits beside it.
    const QString node = QString("<node nodeid='2' name='Title' type='basenode' subtype='text' width='60' "
                                 "height='30' animatestyle='0' %1><textelement text='Hi' font='DejaVu Sans' "
                                 "fontsize='200' type='0' fillcolor='1,0,0'/>%2</node>")
                             .arg(nodeAttrs, nodeKeys);
    // Escaped because the background is itself node XML carried inside an attribute value.
    const QString background = escape("<node type='backgroundnode' backgroundtype='color' backgroundcolor='1,1,1,1'/>");
    // slideAttrs lands on the slide tag, so anilen and the speed-curve attributes are slide
    // attributes; the slide content follows the node.
    return QString("<presentation size='1280:720:Pixel:72:Pixel/Inch:1' background=\"%1\">"
                   "<slide id='1' name='main' %2>%3%4</slide></presentation>")
        .arg(background, slideAttrs, node, slideContent);
}

// Builds a type 0 key list, which the tests read as m_keyFrameLists[0] and mark under the camera
// target. Each key's z is 100 plus its time, so a key can be recognised after a drag: {"1","3"}
// gives pos 0,0,101 and 0,0,103.
QString cameraKeys(const QStringList& times)
{
    QString keys;
    for (const QString& t : times)
        keys += QString("<keyframe keypos='%1' pos='0,0,%2'/>").arg(t).arg(100 + t.toDouble());
    return "<keyframes type='0'>" + keys + "</keyframes>";
}

// Times as text in the panel's own format, so lists compare at millisecond precision without float
// tolerance.
QStringList keyTimes(const QVector<NuvKeyFrame*>& keys)
{
    QStringList times;
    for (const NuvKeyFrame* k : keys)
        times << Float2TimeStr(k->keyPos());
    return times;
}

// Sends synchronously, so the panel has handled the event when this returns. The vertical middle
// keeps the point off the ruler's top row.
void sendMouse(QWidget* w, QEvent::Type type, int x)
{
    const QPointF at(x, w->height() / 2);
    // Press and move report the left button held; a release reports no button held, matching what
    // Qt sends after a button comes up.
    QMouseEvent event(type, at, w->mapToGlobal(at.toPoint()), Qt::LeftButton,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &event);
}

bool isTick(QRgb p)
{
    // Grey only: the channels stay within 12 of each other and red stays under 200. White
    // background, red key marks and blue cursor marks are therefore not counted as ticks.
    return qRed(p) < 200 && std::abs(qRed(p) - qGreen(p)) < 12 && std::abs(qGreen(p) - qBlue(p)) < 12;
}

// Lines drawn across a row of the ruler: runs of tick-grey columns.
int ticksInRow(const QImage& ruler, int y)
{
    // Counting runs rather than pixels makes a tick several pixels wide count once; two ticks that
    // touch would count as one.
    int runs = 0;
    bool inRun = false;
    for (int x = 0; x < ruler.width(); ++x) {
        const bool tick = isTick(ruler.pixel(x, y));
        if (tick && !inRun)
            ++runs;
        inRun = tick;
    }
    return runs;
}

// The colour drawn at a time's mark on the ruler (its middle column, top row).
QRgb markColour(HoxAnimator& panel, float t)
{
    // Grabbing renders the ruler afresh, so the colours reflect the panel's current state.
    const QImage ruler = panel.ui->timline->grab().toImage();
    // The ruler maps the timeline over its width less 10 pixels, starting 5 pixels in. At width
    // 810 and length 4, 1 s falls at int(1/4*800+4)+1 = 205, which is where pressAndDragResortKeys
    // presses at 206.
    const int span = panel.ui->timline->width() - 10;
    // A length under one second is drawn as one second, so a zero-length slide still gets a scale
    // and the division never meets zero.
    const float len = qMax(panel.m_pSlide->getAnimateLength(), 1.0f);
    return ruler.pixel(int(t / len * span + 4) + 1, 1);
}

// A key of the selected target.
bool isRedMark(QRgb p)
{
    return qRed(p) > 200 && qGreen(p) < 120 && qBlue(p) < 120;
}

// A key the cursor stands on.
bool isBlueMark(QRgb p)
{
    return qBlue(p) > 200 && qRed(p) < 120 && qGreen(p) < 120;
}

} // namespace

class TestHoxAnimator : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();
    void timeTextReads_data();
    void timeTextReads();
    void timeTextWrites_data();
    void timeTextWrites();
    void form_data();
    void form();
    void bindingShowsLength_data();
    void bindingShowsLength();
    void sliderAndCursorMoveTheSlide();
    void nodeDrawnAtCursorTime();
    void rulerTicks_data();
    void rulerTicks();
    void zeroLengthSlideDrawsAndSeeks();
    void keyMarksFollowTarget_data();
    void keyMarksFollowTarget();
    void pressAndDragResortKeys();
    void draggedKeysSurviveSaveAndReopen();
    void lengthEditScalesKeys_data();
    void lengthEditScalesKeys();
    void playPauseStop();
    void autoKeySetting();
    void buttonsReachMainWindow_data();
    void buttonsReachMainWindow();
    void deletedDocumentUnbinds();

private:
    void open(const QString& xml);
    void setRulerWidth(int width);

    // One main window for every test; its document is replaced by each open().
    std::unique_ptr<TovraMain> m_window;
    // Replaced in every init and dropped in cleanup, taking the hosted panel with it.
    std::unique_ptr<QWidget> m_host;
    // Set by hostTimeline and only meaningful while m_host lives.
    HoxAnimator* m_panel = nullptr;
    // Holds the file saved and reopened by draggedKeysSurviveSaveAndReopen; it is removed with the
    // test object.
    QTemporaryDir m_dir;
};

void TestHoxAnimator::initTestCase()
{
    // Removing the settings file lets settings start from their defaults; autoKeySetting later
    // reads the same file back.
    QFile::remove(getAppdataPath());
    NuvPrompt::setHandler(answer);
    m_window = std::make_unique<TovraMain>(nullptr);
    m_window->show();
    // The window makes its presentation after showing, and tests rely on m_pPresentation being
    // there.
    QTRY_VERIFY_WITH_TIMEOUT(m_window->m_pPresentation != nullptr, nuvtest::kPatienceMs);
}

void TestHoxAnimator::init()
{
    g_scaleAnswer = "No";
    NuvPrompt::setHandler(answer);
    m_host = nuvtest::hostTimeline(m_panel);
    QVERIFY(QTest::qWaitForWindowExposed(m_host.get(), nuvtest::kPatienceMs));
    // Each test starts with an empty prompt log, so counts in the tests only see their own
    // prompts.
    NuvPrompt::clearLog();
}

void TestHoxAnimator::cleanup()
{
    if (m_window->m_pPresentation) {
        // Stops any playback a test left running, so nothing advances after the panel goes.
        m_window->m_pPresentation->currentSlide()->stop(false, false);
        // Clearing the modified flag keeps the next document change from meeting unsaved work.
        m_window->m_pPresentation->setModified(false);
    }
    // The window keeps a pointer to the panel; it is cleared before the panel is destroyed with
    // m_host.
    m_window->m_pAnimator = nullptr;
    m_host.reset();
}

void TestHoxAnimator::cleanupTestCase()
{
    m_window.reset();
}

void TestHoxAnimator::open(const QString& xml)
{
    nuvtest::openInTimeline(*m_window, *m_panel, xml);
}

void TestHoxAnimator::setRulerWidth(int width)
{
    // Widens or narrows the host by the gap between the wanted and actual ruler widths, up to
    // three times, because the layout may not hand the whole change to the ruler in one pass. The
    // final compare fails the test if the width was never reached.
    for (int i = 0; i < 3 && m_panel->ui->timline->width() != width; ++i) {
        m_host->resize(m_host->width() + width - m_panel->ui->timline->width(), m_host->height());
        QTRY_VERIFY(m_host->layout()->geometry().width() == m_host->width());
        QApplication::processEvents();
    }
    QCOMPARE(m_panel->ui->timline->width(), width);
}

void TestHoxAnimator::timeTextReads_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<float>("seconds");
    QTest::addColumn<QString>("writtenBack");

    // Text with a fractional part reads 0.00001 s above its value, while whole seconds read
    // exactly. The write-back column shows that the truncating writer still returns the typed
    // milliseconds.
    QTest::newRow("milliseconds kept") << "00:00.700" << 0.70001f << "00:00.700";
    QTest::newRow("seconds only") << "12" << 12.0f << "00:12.000";
    QTest::newRow("no minutes") << "05.250" << 5.25001f << "00:05.250";
    QTest::newRow("leading colon") << ":05.500" << 5.50001f << "00:05.500";
    QTest::newRow("minutes") << "01:15.500" << 75.50001f << "01:15.500";
    // These rows are forms the parser rejects; each reads as -1 and has no write-back.
    QTest::newRow("colon without dot") << "1:30" << -1.0f << "";
    QTest::newRow("letters") << "ab:10.000" << -1.0f << "";
    QTest::newRow("empty") << "" << -1.0f << "";
    QTest::newRow("sign") << "-00:01.000" << -1.0f << "";
    QTest::newRow("empty fraction") << "00:01." << -1.0f << "";
}

void TestHoxAnimator::timeTextReads()
{
    QFETCH(QString, text);
    QFETCH(float, seconds);
    QFETCH(QString, writtenBack);
    const float read = TimeStr2Float(text);
    // The failure message prints the value read to nine digits, so an off-by-rounding result is
    // visible.
    QVERIFY2(std::abs(read - seconds) < 1e-6f, qPrintable(QString::number(double(read), 'g', 9)));
    // Only rows that parsed are written back.
    if (!writtenBack.isEmpty())
        QCOMPARE(Float2TimeStr(read), writtenBack);
}

void TestHoxAnimator::timeTextWrites_data()
{
    QTest::addColumn<float>("seconds");
    QTest::addColumn<QString>("text");
    QTest::newRow("zero") << 0.0f << "00:00.000";
    QTest::newRow("ten seconds") << 10.0f << "00:10.000";
    QTest::newRow("over a minute") << 75.5f << "01:15.500";
    // Minutes are not capped at two digits.
    QTest::newRow("hundred minutes") << 6000.0f << "100:00.000";
    // Milliseconds are cut, not rounded: 1.2349 gives .234.
    QTest::newRow("milliseconds truncated") << 1.2349f << "00:01.234";
}

void TestHoxAnimator::timeTextWrites()
{
    QFETCH(float, seconds);
    QTEST(Float2TimeStr(seconds), "text");
}

void TestHoxAnimator::form_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("icon");
    QTest::addColumn<QString>("toolTip");
    QTest::addColumn<int>("iconSize");

    // The test screen is narrower than 1280 pixels: ten buttons use small icons.
    QTest::newRow("loop") << "btn_nodeloop" << ":/res/loop.ico" << "Node Animation Loop" << 16;
    QTest::newRow("auto key") << "btn_AutoKey" << ":/res/autokey.ico" << "Auto Add Keyframe" << 16;
    // The set-key button has no tooltip here and a 20-pixel icon; keyMarksFollowTarget shows its
    // tooltip comes from the selected target.
    QTest::newRow("set key") << "btn_SetKey" << ":/res/add_camera.ico" << "" << 20;
    QTest::newRow("add key") << "btn_AddKey" << ":/res/add_keyframe.ico" << "Add Keyframe" << 16;
    QTest::newRow("remove key") << "btn_DelKey" << ":/res/remove_keyframe.ico" << "Remove Keyframe" << 16;
    QTest::newRow("remove attribute") << "btn_DelAttr" << ":/res/remove_properties.ico"
                                      << "Remove Attribute of Keyframe" << 20;
    QTest::newRow("remove all") << "btn_DelAllKey" << ":/res/remove_allkey.ico" << "Remove All Keyframes" << 20;
    QTest::newRow("previous") << "btn_BeforeKey" << ":/res/prev_keyframe.ico" << "Prev Keyframe" << 16;
    QTest::newRow("play") << "btn_Play" << ":/res/play.ico" << "Play" << 16;
    QTest::newRow("stop") << "btn_Stop" << ":/res/stop.ico" << "Stop" << 16;
    QTest::newRow("next") << "btn_NextKey" << ":/res/next_keyframe.ico" << "Next Keyframe" << 16;
    QTest::newRow("render size") << "btn_RenderSize" << ":/res/sizedesign.ico" << "Rendering Size" << 16;
    QTest::newRow("export") << "btn_ExportAnimation" << ":/res/export.ico" << "Export Animation" << 16;
}

void TestHoxAnimator::form()
{
    QFETCH(QString, name);
    QFETCH(QString, icon);
    auto* button = m_panel->findChild<QToolButton*>(name);
    QVERIFY(button);
    QTEST(button->toolTip(), "toolTip");
    QTEST(button->iconSize().width(), "iconSize");
    QVERIFY(button->autoRaise());
    // The loop button shows "0" as its text; every other button shows "...".
    QCOMPARE(button->text(), QString(name == "btn_nodeloop" ? "0" : "..."));
    // Icons compare as 16-pixel images of the resource, so a wrong resource fails even when the
    // sizes match.
    const QImage expected = QIcon(icon).pixmap(16).toImage();
    QVERIFY2(!expected.isNull(), qPrintable(icon));
    QCOMPARE(button->icon().pixmap(16).toImage(), expected);

    Ui_HoxAnimator* ui = m_panel->ui;
    QCOMPARE(m_panel->objectName(), QString("HoxAnimator"));
    // Six animation targets; index 5 is the scene, and keyMarksFollowTarget uses indices 0, 1, 3
    // and 5.
    QCOMPARE(ui->cmb_aniType->count(), 6);
    QCOMPARE(ui->cmb_aniType->itemText(5), QString("Scene Ani"));
    QCOMPARE(ui->cmbEasing->count(), 6);
    QCOMPARE(ui->edCurPos->toolTip(), QString("Current Position"));
    QCOMPARE(ui->edAniLen->toolTip(), QString("Timeline Length"));
    QVERIFY(ui->btn_AutoKey->isCheckable());
    QVERIFY(ui->cmbNode->m_pTree == m_panel->m_pNodeTree && !ui->cmbNode->m_bShowBelow);
}

void TestHoxAnimator::bindingShowsLength_data()
{
    QTest::addColumn<QString>("slideAttrs");
    QTest::addColumn<QString>("length");
    QTest::addColumn<int>("sliderMaximum");
    // The slider steps 0.05 s, so 10 s gives 200 steps. A length under a second or no anilen shows
    // and uses one second, giving 20 steps.
    QTest::newRow("ten seconds") << "anilen='10'" << "00:10.000" << 200;
    QTest::newRow("below a second") << "anilen='0.4'" << "00:01.000" << 20;
    QTest::newRow("no animation") << "" << "00:01.000" << 20;
}

void TestHoxAnimator::bindingShowsLength()
{
    QFETCH(QString, slideAttrs);
    // Set before opening, so the check below shows that binding puts the cursor back to the start.
    m_panel->ui->edCurPos->setText("00:07.000");
    open(documentXml(slideAttrs));
    QTEST(m_panel->ui->edAniLen->text(), "length");
    QTEST(m_panel->ui->horizontalSlider->maximum(), "sliderMaximum");
    QCOMPARE(m_panel->ui->edCurPos->text(), QString("00:00.000"));
    QCOMPARE(m_panel->m_pSlide, m_window->m_pPresentation->m_slides.first());
    QCOMPARE(m_panel->m_pNodeTree->topLevelItemCount(), 1);
    QCOMPARE(m_panel->m_pNodeTree->topLevelItem(0)->text(0), QString("Title"));
}

void TestHoxAnimator::sliderAndCursorMoveTheSlide()
{
    open(documentXml("anilen='10'"));
    Ui_HoxAnimator* ui = m_panel->ui;
    NuvSlide* slide = m_panel->m_pSlide;

    // 100 steps of 0.05 s put the cursor at 5 s.
    ui->horizontalSlider->setValue(100);
    QCOMPARE(ui->edCurPos->text(), QString("00:05.000"));
    QCOMPARE(slide->m_fCurPos, 5.0f);

    // 2.5 s divided by 0.05 is slider value 50.
    ui->edCurPos->setText("00:02.500");
    QCOMPARE(ui->horizontalSlider->value(), 50);
    QVERIFY(std::abs(slide->m_fCurPos - 2.5f) < 1e-4f);
    // Text that is no time leaves the slide where it is.
    ui->edCurPos->setText("2:");
    QVERIFY(std::abs(slide->m_fCurPos - 2.5f) < 1e-4f);

    // Playback and the export pump move the cursor, never the slide.
    ui->edCurPos->setText("00:02.500");
    // Only the 8 s of the second call remain on screen: 8 / 0.05 is 160.
    m_panel->refreshCurpos(7.25f);
    m_panel->setSlideUIPos(8);
    QCOMPARE(ui->edCurPos->text(), QString("00:08.000"));
    QCOMPARE(ui->horizontalSlider->value(), 160);
    QVERIFY(std::abs(slide->m_fCurPos - 2.5f) < 1e-4f);

    // A shorter length than the cursor puts the cursor back to the start.
    m_panel->setTimelineLen(4);
    // The new length of 4 s gives 4 / 0.05 = 80 steps.
    QCOMPARE(ui->horizontalSlider->maximum(), 80);
    QCOMPARE(ui->edCurPos->text(), QString("00:00.000"));
    QCOMPARE(ui->horizontalSlider->value(), 0);
}

void TestHoxAnimator::nodeDrawnAtCursorTime()
{
    // The node moves from x -30 at 0 s to x 30 at 2 s, so at 1 s it should stand midway.
    open(documentXml("", "<keyframe keypos='0' pos='-30,0,0'/><keyframe keypos='2' pos='30,0,0'/>"));
    QOgreGLWidget* view = m_window->m_pOgreWidget;
    NuvNode* node = m_panel->m_pSlide->m_pRoot->m_children.first();
    const QPointF start = view->nodeRect(node).center();
    m_panel->ui->edCurPos->setText("00:01.000");
    const QPointF middle = view->nodeRect(node).center();
    m_panel->ui->edCurPos->setText("00:02.000");
    const QPointF end = view->nodeRect(node).center();
    QVERIFY(start.x() < middle.x() - 10 && middle.x() < end.x() - 10);
    QVERIFY2(std::abs(middle.x() - (start.x() + end.x()) / 2) < 1.0, "half way between the keys");
    // Seeking sets the drawn place only; no pos attribute is written to the node.
    QVERIFY(!node->m_pAttribute->hasAttr("pos")); // the stored place is untouched
}

void TestHoxAnimator::rulerTicks_data()
{
    QTest::addColumn<int>("span");
    QTest::addColumn<int>("seconds");
    QTest::addColumn<int>("labels");
    QTest::addColumn<int>("halves");
    QTest::addColumn<int>("quarters");
    // At 600 pixels and 10 s, every second is labelled, 0 to 10, with a half tick between each
    // pair. At 30 s only every third second is labelled, still 11. At 11 s the seconds come about
    // 55 pixels apart, so only even seconds are labelled: 6 labels and 5 halves. At 1300 pixels
    // the 130 pixels a second add 20 quarter ticks.
    QTest::newRow("every second on 600 pixels") << 600 << 10 << 11 << 10 << 0;
    QTest::newRow("every third second on 600 pixels") << 600 << 30 << 11 << 10 << 0;
    QTest::newRow("seconds 55 pixels apart: every other one") << 600 << 11 << 6 << 5 << 0;
    QTest::newRow("quarters on 1300 pixels") << 1300 << 10 << 11 << 10 << 20;
}

void TestHoxAnimator::rulerTicks()
{
    QFETCH(int, span);
    QFETCH(int, seconds);
    QFETCH(int, labels);
    QFETCH(int, halves);
    QFETCH(int, quarters);
    open(documentXml(QString("anilen='%1'").arg(seconds)));
    // The ruler is 10 pixels wider than its time span.
    setRulerWidth(span + 10);
    m_panel->ui->edCurPos->setText("00:00.600"); // the cursor stands clear of every tick

    const QImage ruler = m_panel->ui->timline->grab().toImage();
    const int h = ruler.height();
    // Ticks get shorter by kind. The mid-height row crosses labelled ticks only, the row at 11/16
    // of the height adds the halves, and the bottom row adds the quarters.
    QCOMPARE(ticksInRow(ruler, h / 2 + 1), labels);
    QCOMPARE(ticksInRow(ruler, (5 * h / 8 + 3 * h / 4) / 2), labels + halves);
    QCOMPARE(ticksInRow(ruler, h - 2), labels + halves + quarters);
}

void TestHoxAnimator::zeroLengthSlideDrawsAndSeeks()
{
    open(documentXml(""));
    // A slide without anilen has zero length; the ruler still draws it as one second.
    QCOMPARE(m_panel->m_pSlide->getAnimateLength(), 0.0f);
    const QImage ruler = m_panel->ui->timline->grab().toImage();
    QVERIFY(isRedMark(ruler.pixel(5, ruler.height() - 2))); // the cursor at the start
    QCOMPARE(ticksInRow(ruler, ruler.height() / 2 + 1), 1); // second 1 at the right end; 0 under the cursor
    // A press at half the width seeks (x - 5) / (width - 10) of the one-second scale; at width 810
    // that is 400/800 = 0.5 s.
    sendMouse(m_panel->ui->timline, QEvent::MouseButtonPress, m_panel->ui->timline->width() / 2);
    QCOMPARE(m_panel->ui->edCurPos->text(), Float2TimeStr(float(m_panel->ui->timline->width() / 2 - 5) /
                                                           float(m_panel->ui->timline->width() - 10)));
}

void TestHoxAnimator::keyMarksFollowTarget_data()
{
    QTest::addColumn<int>("target");
    QTest::addColumn<bool>("setKeyShown");
    QTest::addColumn<QString>("setKeyIcon");
    QTest::addColumn<QString>("setKeyTip");
    QTest::addColumn<bool>("easingEnabled");
    QTest::addColumn<int>("easing");

    // Rows give the target index, whether set-key shows, its icon and tooltip, and the easing read
    // for that target. The node reads speedcurvetype 2, the camera speedcurvetype_cam 4, light 2
    // at index 3 speedcurvetype_lgt1 1, and the scene has none, giving 0.
    QTest::newRow("node") << 0 << false << ":/res/add_camera.ico" << "" << true << 2;
    QTest::newRow("camera") << 1 << true << ":/res/add_camera.ico" << "Set camera keyframe value" << true << 4;
    QTest::newRow("light 2") << 3 << true << ":/res/add_light.ico" << "Set light keyframe value" << true << 1;
    QTest::newRow("scene") << 5 << true << ":/res/add_scene.ico" << "Set scene keyframe value" << true << 0;
}

void TestHoxAnimator::keyMarksFollowTarget()
{
    QFETCH(int, target);
    QFETCH(QString, setKeyIcon);
    // Keys of three owners at distinct times: the node's at 0.5 s, the type 0 list at 1.5 s and
    // the type 2 list at 2.5 s.
    open(documentXml("anilen='4' speedcurvetype_cam='4' speedcurvetype_lgt1='1'",
                     "<keyframe keypos='0.5' alpha='1'/>", cameraKeys({"1.5"}) +
                         "<keyframes type='2'><keyframe keypos='2.5' angle='10,10'/></keyframes>",
                     "speedcurvetype='2'"));
    Ui_HoxAnimator* ui = m_panel->ui;
    m_panel->m_pNodeTree->setCurrentItem(m_panel->m_pNodeTree->topLevelItem(0));
    ui->cmb_aniType->setCurrentIndex(target);
    if (target == 0)
        m_panel->on_cmb_aniType_currentIndexChanged(0); // the tree's pick applies the target

    QTEST(!ui->btn_SetKey->isHidden(), "setKeyShown");
    QCOMPARE(ui->btn_AddKey->isHidden(), target != 0);
    QCOMPARE(ui->btn_AutoKey->isHidden(), target != 0);
    QCOMPARE(ui->btn_SetKey->icon().pixmap(16).toImage(), QIcon(setKeyIcon).pixmap(16).toImage());
    if (target != 0)
        QTEST(ui->btn_SetKey->toolTip(), "setKeyTip");
    QTEST(ui->cmbEasing->isEnabled(), "easingEnabled");
    QTEST(ui->cmbEasing->currentIndex(), "easing");

    // Only the target's keys are marked: the node's at 0.5 s, the camera's
    // at 1.5 s, light 2's at 2.5 s; a key at the cursor is blue.
    const float own = target == 0 ? 0.5f : target == 1 ? 1.5f : target == 3 ? 2.5f : -1;
    for (float t : {0.5f, 1.5f, 2.5f})
        QCOMPARE(isRedMark(markColour(*m_panel, t)), t == own);
    if (own > 0) {
        ui->edCurPos->setText(Float2TimeStr(own));
        QVERIFY(isBlueMark(markColour(*m_panel, own)));
    }
}

void TestHoxAnimator::pressAndDragResortKeys()
{
    // Three keys at 1, 2 and 3 s on a 4 s timeline; target 1 makes them the marked and draggable
    // ones.
    open(documentXml("anilen='4'", QString(), cameraKeys({"1", "2", "3"})));
    Ui_HoxAnimator* ui = m_panel->ui;
    ui->cmb_aniType->setCurrentIndex(1);
    // The 800-pixel span over 4 s puts time t at x = 5 + 200t.
    setRulerWidth(810); // 200 pixels a second
    QVector<NuvKeyFrame*>& keys = m_panel->m_pSlide->m_keyFrameLists[0];
    NuvKeyFrame* first = keys[0];
    // Cleared so the assertions can tell whether the grab alone marks the document modified.
    m_window->m_pPresentation->setModified(false);

    // A press on a key mark grabs the key and puts the cursor on it.
    sendMouse(ui->timline, QEvent::MouseButtonPress, 206);
    QCOMPARE(m_panel->m_pDragKey, first);
    QCOMPARE(ui->edCurPos->text(), QString("00:01.000"));
    QVERIFY(!m_window->m_pPresentation->m_bModified);

    // Dragging it past the others keeps the list in time order and marks the
    // document modified; the cursor and the slide follow the mouse.
    sendMouse(ui->timline, QEvent::MouseMove, 505);
    QCOMPARE(keyTimes(keys), QStringList({"00:02.000", "00:02.500", "00:03.000"}));
    QCOMPARE(keys[1], first);
    QCOMPARE(ui->edCurPos->text(), QString("00:02.500"));
    QVERIFY(std::abs(m_panel->m_pSlide->m_fCurPos - 2.5f) < 1e-3f);
    QVERIFY(m_window->m_pPresentation->m_bModified);
    // Onto another key's time it goes after that key.
    sendMouse(ui->timline, QEvent::MouseMove, 605);
    QCOMPARE(keyTimes(keys), QStringList({"00:02.000", "00:03.000", "00:03.000"}));
    QCOMPARE(keys[2], first);
    sendMouse(ui->timline, QEvent::MouseButtonRelease, 605);

    // A press between marks seeks; the ends clamp to 0 and the full length.
    sendMouse(ui->timline, QEvent::MouseButtonPress, 305);
    QCOMPARE(m_panel->m_pDragKey, nullptr);
    QCOMPARE(ui->edCurPos->text(), QString("00:01.500"));
    // x 3 works out below zero and x 809 past 4 s, so both clamp.
    sendMouse(ui->timline, QEvent::MouseButtonPress, 3);
    QCOMPARE(ui->edCurPos->text(), QString("00:00.000"));
    sendMouse(ui->timline, QEvent::MouseButtonPress, 809);
    QCOMPARE(ui->edCurPos->text(), QString("00:04.000"));
    // A move without a grabbed key only moves the cursor.
    sendMouse(ui->timline, QEvent::MouseMove, 105);
    QCOMPARE(keyTimes(keys), QStringList({"00:02.000", "00:03.000", "00:03.000"}));
    QCOMPARE(ui->edCurPos->text(), QString("00:00.500"));
}

void TestHoxAnimator::draggedKeysSurviveSaveAndReopen()
{
    open(documentXml("anilen='4'", "<keyframe keypos='0' pos='-30,0,0'/><keyframe keypos='2' pos='30,0,0'/>",
                     cameraKeys({"1", "3"})));
    Ui_HoxAnimator* ui = m_panel->ui;
    ui->cmb_aniType->setCurrentIndex(1);
    setRulerWidth(810);
    // The press grabs the 3 s key at x 605 and the move drags it to 0.5 s, ahead of the 1 s key.
    // Its pos 0,0,103 travels with it, as the checks after reopening show.
    sendMouse(ui->timline, QEvent::MouseButtonPress, 606);
    sendMouse(ui->timline, QEvent::MouseMove, 105);
    const QString path = m_dir.filePath("dragged.kvt");
    QVERIFY(m_window->savePresentationFile(path));

    QVERIFY(m_window->openPresentationFile(path));
    QCOMPARE(m_panel->m_pSlide, nullptr); // the old document went, and the panel let go of it
    // The panel is bound by hand to the reopened document.
    m_panel->setPresentation(m_window->m_pPresentation);
    NuvSlide* slide = m_panel->m_pSlide;
    QCOMPARE(keyTimes(slide->m_keyFrameLists[0]), QStringList({"00:00.500", "00:01.000"}));
    QCOMPARE(slide->m_keyFrameLists[0][0]->m_pAttribute->attrValue("pos", ""), QString("0,0,103"));
    NuvNode* node = slide->m_pRoot->m_children.first();
    QCOMPARE(keyTimes(node->m_keyFrames), QStringList({"00:00.000", "00:02.000"}));
    ui->edCurPos->setText("00:01.000");
    // The 99 default makes a missing keyed value fail instead of passing as zero.
    const Ogre::Vector3 shown = Str2Vector3(node->m_anim.keyed.value("pos"), Ogre::Vector3(99, 99, 99));
    QVERIFY(shown.positionEquals(Ogre::Vector3::ZERO, 1e-3f)); // half way between the node's keys
}

void TestHoxAnimator::lengthEditScalesKeys_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("asked");
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QString>("shown");

    // Keys at 2 and 8 seconds in a 10-second timeline.
    const QStringList kept{"00:02.000", "00:08.000"};
    // The 2 s and 8 s keys. Lengthening asks, and Yes doubles the keys to 4 and 16. Shortening
    // below the last key does not ask and halves them to 1 and 4 even with No. The same length
    // asks nothing. Half a second and "ten" are refused, keeping 10 s.
    QTest::newRow("longer, keep the keys") << "00:20.000" << "No" << true << kept << "00:20.000";
    QTest::newRow("longer, stretch the keys") << "00:20.000" << "Yes" << true
                                              << QStringList({"00:04.000", "00:16.000"}) << "00:20.000";
    QTest::newRow("shorter than the keys") << "00:05.000" << "No" << false
                                           << QStringList({"00:01.000", "00:04.000"}) << "00:05.000";
    QTest::newRow("same length") << "00:10.000" << "Yes" << false << kept << "00:10.000";
    QTest::newRow("below a second") << "00:00.500" << "Yes" << false << kept << "00:10.000";
    QTest::newRow("no time") << "ten" << "Yes" << false << kept << "00:10.000";
}

void TestHoxAnimator::lengthEditScalesKeys()
{
    QFETCH(QString, typed);
    QFETCH(QString, answer);
    QFETCH(bool, asked);
    QFETCH(QString, shown);
    // The camera key at 2 s and the node key at 8 s; the keys column lists the camera's first.
    open(documentXml("anilen='10'", "<keyframe keypos='8' alpha='1'/>", cameraKeys({"2"})));
    g_scaleAnswer = answer;
    m_window->m_pPresentation->setModified(false);
    NuvPrompt::clearLog();

    m_panel->ui->edAniLen->setText(typed);
    // Sent by hand because setText alone does not emit editingFinished.
    emit m_panel->ui->edAniLen->editingFinished();

    QCOMPARE(NuvPrompt::log().size(), asked ? 1 : 0);
    if (asked)
        QCOMPARE(NuvPrompt::log().first().text, QString("Do you want scale the animation?"));
    NuvSlide* slide = m_panel->m_pSlide;
    QStringList keys = keyTimes(slide->m_keyFrameLists[0]) + keyTimes(slide->m_pRoot->m_children[0]->m_keyFrames);
    QTEST(keys, "keys");
    QCOMPARE(m_panel->ui->edAniLen->text(), shown);
    // Retyping the current length counts as written, so anilen is set again and the document
    // marked modified. A refused entry leaves both untouched.
    const bool written = shown != "00:10.000" || typed == "00:10.000";
    QCOMPARE(slide->m_pAttribute->attrValue("anilen", ""), written ? QString::number(TimeStr2Float(shown), 'g', 6)
                                                                   : QString("10"));
    QCOMPARE(m_window->m_pPresentation->m_bModified, written);
    // The slider's range follows the shown length at 0.05 s a step.
    QCOMPARE(m_panel->ui->horizontalSlider->maximum(), int(TimeStr2Float(shown) / 0.05f));
}

void TestHoxAnimator::playPauseStop()
{
    open(documentXml("anilen='3'"));
    Ui_HoxAnimator* ui = m_panel->ui;
    NuvSlide* slide = m_panel->m_pSlide;
    const QImage play = QIcon(":/res/play.ico").pixmap(16).toImage();
    const QImage pause = QIcon(":/res/pause.ico").pixmap(16).toImage();

    // The cursor starts at the very end of the 3 s slide, so the rewind on play can be seen.
    ui->edCurPos->setText("00:03.000");
    ui->btn_Play->click();
    QVERIFY(slide->m_bPlaying);
    QVERIFY(slide->m_fCurPos < 1); // rewound from the end before playing
    QCOMPARE(ui->btn_Play->icon().pixmap(16).toImage(), pause);
    QTRY_VERIFY(TimeStr2Float(ui->edCurPos->text()) > 0.05f); // the cursor follows playback

    // A second click while playing pauses without moving the cursor back.
    ui->btn_Play->click();
    QVERIFY(!slide->m_bPlaying);
    QCOMPARE(ui->btn_Play->icon().pixmap(16).toImage(), play);
    const float paused = slide->m_fCurPos;
    QVERIFY(paused > 0);

    ui->btn_Play->click();
    QVERIFY(slide->m_bPlaying);
    QVERIFY(slide->m_fCurPos >= paused); // resumes where it paused
    // Stop, unlike pause, puts both the cursor and the slide back to zero and restores the play
    // icon.
    ui->btn_Stop->click();
    QVERIFY(!slide->m_bPlaying);
    QCOMPARE(ui->edCurPos->text(), QString("00:00.000"));
    QCOMPARE(slide->m_fCurPos, 0.0f);
    QCOMPARE(ui->btn_Play->icon().pixmap(16).toImage(), play);
}

void TestHoxAnimator::autoKeySetting()
{
    QOgreGLWidget* view = m_window->m_pOgreWidget;
    // Set before the second panel is built, which reads the view's flag once at construction.
    view->m_bAutoKey = true;
    HoxAnimator second(nullptr);
    QVERIFY(second.ui->btn_AutoKey->isChecked()); // taken from the view at construction

    for (bool on : {false, true}) {
        // Checking the opposite state first makes each click land on the wanted one: !on, then
        // clicked to on.
        m_panel->ui->btn_AutoKey->setChecked(!on);
        m_panel->ui->btn_AutoKey->click();
        QCOMPARE(view->m_bAutoKey, on);
        // The setting is read from the same file initTestCase removed, so a value there was
        // written by this click.
        QSettings settings(getAppdataPath(), QSettings::IniFormat);
        QCOMPARE(settings.value("Animation/AutoKey").toBool(), on);
        QVERIFY(settings.contains("Animation/AutoKey"));
    }
    // Put back so later tests run without auto key.
    view->m_bAutoKey = false;
}

void TestHoxAnimator::buttonsReachMainWindow_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("slideAttrs");
    QTest::addColumn<QString>("expected");
    // expected holds either the class of the dialog the button executed or the text of the message
    // it showed instead.
    QTest::newRow("render size") << "btn_RenderSize" << "" << "NuvResolutionSetup";
    QTest::newRow("export") << "btn_ExportAnimation" << "anilen='2'" << "HoxExportAnimation";
    QTest::newRow("export without animation") << "btn_ExportAnimation" << "" << "No Animation to export!";
}

void TestHoxAnimator::buttonsReachMainWindow()
{
    QFETCH(QString, button);
    QFETCH(QString, slideAttrs);
    QFETCH(QString, expected);
    open(documentXml(slideAttrs));
    NuvPrompt::clearLog();
    g_dialogs.clear();
    m_panel->findChild<QToolButton*>(button)->click();
    QCOMPARE(NuvPrompt::log().size(), 1);
    // With no dialog recorded, the single logged prompt is the message, here the one refusing an
    // export without animation.
    QCOMPARE(g_dialogs.isEmpty() ? NuvPrompt::log().first().text : g_dialogs.first(), expected);
}

void TestHoxAnimator::deletedDocumentUnbinds()
{
    open(documentXml("anilen='2'"));
    // Closing the document must unbind the panel from its slide and empty the node tree.
    m_window->closePresentation();
    QCOMPARE(m_panel->m_pSlide, nullptr);
    QCOMPARE(m_panel->m_pNodeTree->topLevelItemCount(), 0);
    // Every handler does nothing now, and the ruler passes its events on.
    m_panel->ui->edCurPos->setText("00:01.000");
    m_panel->ui->btn_Play->click();
    m_panel->ui->btn_Stop->click();
    // The ruler still handles a press with no slide bound, and it can still be drawn afterwards.
    sendMouse(m_panel->ui->timline, QEvent::MouseButtonPress, 50);
    QVERIFY(!m_panel->ui->timline->grab().isNull());
}

NUV_TEST_MAIN(TestHoxAnimator)
#include "tst_hoxanimator.moc"
