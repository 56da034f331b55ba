/*
 * Drives the main window's Export Animation action from start to finish and checks the files it
 * writes. The prompt handler answer stands in for each dialog: it fills the export dialog from
 * g_choice, answers replace questions with g_choice.question and may schedule
 * g_choice.whileExporting to run 300 ms after the dialog is accepted, so a test can act while the
 * export runs. Each test builds a document from XML strings, opens it in a view of fixed size,
 * exports and reads the files back: frame stamps give each frame's render time, the centre of the
 * red pixels shows motion and ffprobe checks videos and GIFs. The prompt log shows which messages
 * appeared.
 */
#include "nuvtestenv.h"
#include "nuvtestfulldisk.h"
#include "nuvtesttools.h"
#include "nuvtestpictures.h"

#include "hoxanimator.h"
#include "hoxcameraproperty.h"
#include "hoxexportanimation.h"
#include "ui_hoxanimator.h"
#include "ui_hoxcameraproperty.h"
#include "tovramain.h"
#include "ui_hoxexportanimation.h"

#include "nuvattribute.h"
#include "nuvkeyframe.h"
#include "nuvexportvideo.h"
#include "nuvmanipulator.h"
#include "nuvpaths.h"
#include "nuvpresentation.h"
#include "nuvslide.h"
#include "nuvstrutil.h"
#include "nuvsysutil.h"
#include "nuvviewer.h"
#include "qogreglwidget.h"
#include "qvideoencoder.h"

#include <QClipboard>
#include <QPointer>
#include <QRegularExpression>
#include <cmath>
#include <tuple>

using nuvtest::fileBytes;

namespace {

// What the export dialog is told by the test.
struct ExportChoice
{
    // Indexes the four radio buttons in answer, so it must be 0 to 3; index 1 selects radFlash.
    int type = 3; // 0 video, 2 GIF, 3 image sequence
    // frameTimesFollowTheTicks keeps this default and expects 10 frames 0.1 s apart.
    double fps = 9;
    // An index into cmb_antialiasing; the exportSizes row with 1 expects rendering at three times
    // the view size.
    int antialias = 0;
    bool gifHighQuality = true;
    QString file;
    // No by default, so an unexpected replace question leaves existing files as they are.
    int question = QMessageBox::No; // the answer to "replace?"
    // Run once from a timer after the export dialog is accepted; empty for most tests.
    std::function<void()> whileExporting;
};

// Global because the handler is a free function; init resets it before each test.
ExportChoice g_choice;

std::optional<QVariant> answer(const NuvPromptRequest& r)
{
    // Replace questions get the test's chosen button.
    if (r.kind == NuvPromptRequest::Question)
        return g_choice.question;
    if (r.kind != NuvPromptRequest::Exec)
        return nuvtest::defaultAnswer(r);
    auto* dialog = qobject_cast<HoxExportAnimation*>(r.dialog);
    // qobject_cast fails for any other exec'd dialog, and Rejected makes the start dialog open the
    // default document.
    if (!dialog)
        return int(QDialog::Rejected); // the start dialog: default document
    QRadioButton* types[4] = {dialog->ui->radVideo, dialog->ui->radFlash, dialog->ui->radGif, dialog->ui->radImages};
    // click selects the type the way a user does, emitting the button's signals.
    types[g_choice.type]->click();
    dialog->ui->edFrameRate->setValue(g_choice.fps);
    dialog->ui->cmb_antialiasing->setCurrentIndex(g_choice.antialias);
    (g_choice.gifHighQuality ? dialog->ui->rad_highgifquality : dialog->ui->rad_lowgifquality)->setChecked(true);
    dialog->ui->ck_realtime->setChecked(false);
    dialog->ui->edFilename->setText(g_choice.file);
    // The dialog is accepted here, so its result is Accepted and the caller proceeds with these
    // settings.
    dialog->accept();
    // Scheduled before the export starts; it fires from the event loop that runs during the
    // export.
    if (g_choice.whileExporting)
        QTimer::singleShot(300, g_choice.whileExporting);
    return dialog->result();
}

// A text node that animates for the given seconds (animatestyle 1) on a white background. The
// background is a node's XML held in an attribute and passed through escape before it is put
// there; size is the presentation's size string.
QString rotatingDocument(const QString& size, double seconds = 1.0)
{
    const QString node = QString("<node nodeid='2' name='T' type='basenode' subtype='text' width='60' height='20' "
                                 "animatestyle='1' animatelen='%1'><textelement text='Hi' type='1' depth='4' "
                                 "fillcolor='1,0,0'/></node>")
                             .arg(seconds);
    return QString("<presentation size='%1' correctaspectratio='0' background=\"%2\"><slide id='1' name='main'>%3"
                   "</slide></presentation>")
        .arg(size, escape("<node type='backgroundnode' backgroundtype='color' backgroundcolor='1,1,1,1'/>"), node);
}

// A red text keyed to cross from the left to the right in one second.
QString keyedDocument()
{
    // The two keyframes put the text at x -40 at time 0 and at x 40 at time 1.
    const QString node = "<node nodeid='2' name='T' type='basenode' subtype='text' width='40' height='20' "
                         "animatestyle='0'><textelement text='Hi' type='0' charalign='1' textalign='1' fillcolor='1,0,0'/>"
                         "<keyframe keypos='0' pos='-40,0,0'/><keyframe keypos='1' pos='40,0,0'/></node>";
    return QString("<presentation size='320:180:Pixel:72:Pixel/Inch:1' correctaspectratio='0' background=\"%1\">"
                   "<slide id='1' name='main'>%2</slide></presentation>")
        .arg(escape("<node type='backgroundnode' backgroundtype='color' backgroundcolor='1,1,1,1'/>"), node);
}

// A 2D text stored green, keyed to stay red until 0.3 s and turn blue by 1 s.
QString colourKeyedDocument()
{
    // The stored fill becomes green, so any green pixel in a frame shows the stored colour rather
    // than the keyed one. The greedy pattern matches from the first keyframe through the closing
    // tag, and three colour keys replace it.
    QString xml = keyedDocument();
    return xml.replace("fillcolor='1,0,0'", "fillcolor='0,1,0'")
        .replace(QRegularExpression("<keyframe .*</node>"),
                 "<keyframe keypos='0' fillcolor_text='1,0,0'/><keyframe keypos='0.3' fillcolor_text='1,0,0'/>"
                 "<keyframe keypos='1' fillcolor_text='0,0,1'/></node>");
}

// A red text standing still at the origin; only the camera will move.
QString stillDocument()
{
    // [^>]* stops at the first '>', so each match is one self-closing keyframe and the node's
    // other markup stays.
    return QString(keyedDocument()).remove(QRegularExpression("<keyframe [^>]*/>"));
}

// Two objects whose animations end at different times: a red text keyed
// across the view in a second and a blue square swinging for half of one.
QString twoLengthsDocument()
{
    // The text node holds the only "</node>" (the background node closes itself), so the square is
    // added right after it as a sibling.
    return QString(keyedDocument())
        .replace("</node>", "</node><node nodeid='3' name='S' type='basenode' width='20' height='20' depth='4' "
                            "pos='0,25,0' animatestyle='2' animatelen='0.5' swingangle='60'>"
                            "<shapeelement shapetype='rect' fillcolor='0,0,1'/></node>");
}

// The middle of the red pixels' columns.
double redCentreX(const QImage& frame)
{
    // Averages the x of pixels that are clearly red; the thresholds leave out antialiased edge
    // mixtures. It returns -1 when there are none, which the callers' checks on xs[0] or xs[2] > 0
    // treat as a failure.
    double sum = 0;
    int count = 0;
    for (int y = 0; y < frame.height(); ++y)
        for (int x = 0; x < frame.width(); ++x) {
            const QRgb p = frame.pixel(x, y);
            if (qRed(p) > 200 && qGreen(p) < 80 && qBlue(p) < 80) {
                sum += x;
                ++count;
            }
        }
    return count ? sum / count : -1;
}

QString ffprobe(const QString& file, const QStringList& entries)
{
    // -count_frames decodes the stream so nb_read_frames is filled in; only the first video stream
    // is read and each entry comes out as a bare key=value line.
    return QString::fromUtf8(nuvtest::runTool("ffprobe", {"-v", "error", "-count_frames", "-select_streams", "v:0",
                                                          "-show_entries", "stream=" + entries.join(','), "-of",
                                                          "default=nw=1", file}));
}

// The slide time the renderer stamped into a frame's top-left corner.
int stampedMilliseconds(const QImage& frame)
{
    // Red is the high byte of a 24-bit number: 1000 ms is stored as red 0, green 3, blue 232,
    // since 3 * 256 + 232 = 1000.
    const QRgb p = frame.pixel(2, 2);
    return qRed(p) << 16 | qGreen(p) << 8 | qBlue(p);
}

} // namespace

class TestAnimationExport : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void frameTimesFollowTheTicks();
    void keyFramesMoveFramesAndTimeline();
    void cameraKeysFromTheTimelineMoveFrames();
    void keyedColoursShowInFrames();
    void exportSizes_data();
    void exportSizes();
    void realVideoAndGif_data();
    void realVideoAndGif();
    void guardMessagesChangeNothing();
    void overLongExportIsRefusedBeforeWriting_data();
    void overLongExportIsRefusedBeforeWriting();
    void replacingTheDocumentDuringExportIsRefused();
    void workerFailureIsReported();
    void existingTargetIsReplacedOnlyAfterYes_data();
    void existingTargetIsReplacedOnlyAfterYes();
    void sequenceAsksOnceAndDeletesNothing();
    void sequenceOnFullDiskFailsCleanly();
    void viewIsAsBeforeAfterExport_data();
    void viewIsAsBeforeAfterExport();

private:
    void open(const QString& xml, const QSize& view);
    int runExport();
    QString path(const QString& name) const { return m_dir.path() + "/" + name; }

    // A new window per test, destroyed in cleanup.
    std::unique_ptr<TovraMain> m_window;
    // One directory for the whole test case, so each test uses its own file names or removes what
    // it wrote.
    QTemporaryDir m_dir;
};

void TestAnimationExport::initTestCase()
{
    // Set before any window exists, so every rendered frame carries its time stamp.
    qputenv("NUV_RENDER_STAMP", "1");
}

void TestAnimationExport::init()
{
    // Removes the file at getAppdataPath, so each window starts from the same stored state.
    QFile::remove(getAppdataPath());
    g_choice = ExportChoice();
    // Installed before the window is made, so the window's start dialog also goes through answer.
    NuvPrompt::setHandler(answer);
    m_window = std::make_unique<TovraMain>(nullptr);
    m_window->show();
    // The window gets its presentation after it is shown, so this waits for it up to the shared
    // patience.
    QTRY_VERIFY_WITH_TIMEOUT(m_window->m_pPresentation != nullptr, nuvtest::kPatienceMs);
    // Prompts made while starting are dropped, so each test sees only its own.
    NuvPrompt::clearLog();
}

void TestAnimationExport::cleanup()
{
    // Marks the document unchanged, so destroying the window has no unsaved changes to ask about.
    if (m_window && m_window->m_pPresentation)
        m_window->m_pPresentation->setModified(false);
    m_window.reset();
}

void TestAnimationExport::open(const QString& xml, const QSize& view)
{
    QMap<QString, QString> none;
    QString text = xml;
    m_window->newPrePresentation(none, text);
    // Leaves room around the render widget so its fixed size can take effect; QTRY_COMPARE waits
    // until it has.
    m_window->m_pViewer->setMinimumSize(view + QSize(40, 40));
    m_window->m_pOgreWidget->setFixedSize(view);
    QTRY_COMPARE(m_window->m_pOgreWidget->size(), view);
}

int TestAnimationExport::runExport()
{
    // Clearing first makes the returned count cover this export's prompts only.
    NuvPrompt::clearLog();
    m_window->on_actionExport_Animation_triggered();
    // Callers read files and state right after this returns, so the action returns only once the
    // export has finished or been refused.
    return int(NuvPrompt::log().size());
}

void TestAnimationExport::frameTimesFollowTheTicks()
{
    open(rotatingDocument("320:180:Pixel:72:Pixel/Inch:1"), QSize(320, 180));
    g_choice.file = path("frames.png");
    runExport();
    // A one-second rotation gives 10 frames 0.1 s apart.
    QCOMPARE(m_window->m_nFrameCount, 10);
    QVERIFY(qAbs(m_window->m_fFrameStep - 0.1f) < 1e-6f);
    QCOMPARE(NuvPrompt::log().last().text, QString("Export complete!"));
    QList<int> times;
    for (int i = 1; i <= 10; ++i) {
        // Frame files take a six-digit, zero-padded index starting at 1 before the extension:
        // frames000001.png.
        const QImage frame(path(QString("frames%1.png").arg(i, 6, 10, QChar('0'))));
        QVERIFY2(!frame.isNull(), qPrintable(QString::number(i)));
        QCOMPARE(frame.size(), QSize(320, 180));
        times << stampedMilliseconds(frame);
    }
    // There is no eleventh frame.
    QVERIFY(!QFile::exists(path("frames000011.png")));
    // The stamps start at 300 ms and stop at the animation's end, 1000 ms, which the last three
    // frames repeat; 1 ms of rounding is allowed.
    const QList<int> expected{300, 400, 500, 600, 700, 800, 900, 1000, 1000, 1000};
    for (int i = 0; i < 10; ++i)
        QVERIFY2(qAbs(times[i] - expected[i]) <= 1, qPrintable(QString("frame %1: %2 ms").arg(i + 1).arg(times[i])));
    // The view is back on screen and usable.
    QVERIFY(!m_window->m_bExporting);
    // Rendering is back on screen and the manipulator takes input again.
    QVERIFY(!m_window->m_pOgreWidget->isRenderToTexture());
    QVERIFY(m_window->m_pOgreWidget->m_pManipulator->m_bInteractive);
}

void TestAnimationExport::keyFramesMoveFramesAndTimeline()
{
    open(keyedDocument(), QSize(320, 180));
    // A host's timeline follows the frames the export renders.
    HoxAnimator timeline(nullptr);
    timeline.setPresentation(m_window->m_pPresentation);
    // The window drives this timeline during the export; the pointer is cleared afterwards because
    // the timeline is a local destroyed at the end of the test, while the window lives until
    // cleanup.
    m_window->m_pAnimator = &timeline;
    g_choice.file = path("keyed.png");
    runExport();
    m_window->m_pAnimator = nullptr;
    QCOMPARE(NuvPrompt::log().last().text, QString("Export complete!"));
    // The timeline was left at the last frame's time, 1 s.
    QCOMPARE(timeline.ui->edCurPos->text(), QString("00:01.000"));

    // Frames at 0.3, 0.7 and 1 s: the text moves right, to the key's place at the end.
    QList<double> xs;
    for (int i : {1, 5, 10})
        xs << redCentreX(QImage(path(QString("keyed%1.png").arg(i, 6, 10, QChar('0')))));
    // xs[0] > 0 shows red was found, and each later frame is at least 20 px further right.
    QVERIFY2(xs[0] > 0 && xs[0] < xs[1] - 20 && xs[1] < xs[2] - 20, qPrintable(QString("%1 %2 %3").arg(xs[0]).arg(xs[1]).arg(xs[2])));
    // By the last frame the text lies in the right third of the 320-pixel view.
    QVERIFY(xs[2] > 220);
}

void TestAnimationExport::cameraKeysFromTheTimelineMoveFrames()
{
    open(stillDocument(), QSize(320, 180));
    // Two camera keys made as a user makes them: Set Key at 0 s and at 1 s,
    // the camera moved in its panel each time.
    HoxAnimator timeline(nullptr);
    timeline.setPresentation(m_window->m_pPresentation);
    // Set Key below then keys the camera, whose keys are read from list 0 of the slide.
    timeline.ui->cmb_aniType->setCurrentIndex(1);
    // At each time, Set Key makes a key and the camera panel's X field sets its position; hiding
    // the panel ends that edit.
    for (const auto& [time, x] : {std::pair<const char*, double>{"00:00.000", -30}, {"00:01.000", 30}}) {
        timeline.ui->edCurPos->setText(time);
        timeline.ui->btn_SetKey->click();
        timeline.m_pCameraProperty->ui->ed_PosX->setValue(x);
        timeline.m_pCameraProperty->hide();
    }
    const QVector<NuvKeyFrame*>& keys = m_window->m_pPresentation->currentSlide()->m_keyFrameLists[0];
    // Keys at two different times make two separate keys.
    QCOMPARE(keys.size(), 2);

    g_choice.file = path("camera.png");
    runExport();
    QCOMPARE(NuvPrompt::log().last().text, QString("Export complete!"));
    QCOMPARE(m_window->m_nFrameCount, 10);
    // Frames at 0.3, 0.7 and 1 s by their stamps: the camera moves right, so
    // the still text moves left, to the second key's view at the end.
    QList<double> xs;
    for (int i : {1, 5, 10}) {
        const QImage frame(path(QString("camera%1.png").arg(i, 6, 10, QChar('0'))));
        QVERIFY(!frame.isNull());
        // Frames 1, 5 and 10 are the frames at 300, 700 and 1000 ms, as in
        // frameTimesFollowTheTicks.
        const int expected = i == 1 ? 300 : i == 5 ? 700 : 1000;
        QVERIFY2(qAbs(stampedMilliseconds(frame) - expected) <= 1, qPrintable(QString::number(stampedMilliseconds(frame))));
        xs << redCentreX(frame);
    }
    // Each frame's text is at least 20 px further left, opposite to the camera's move.
    QVERIFY2(xs[0] > xs[1] + 20 && xs[1] > xs[2] + 20 && xs[2] > 0,
             qPrintable(QString("%1 %2 %3").arg(xs[0]).arg(xs[1]).arg(xs[2])));
    QVERIFY(xs[2] < 160); // left of the middle: the camera stands right of the text
}

// The frames of an exported sequence, read back from their files, show the
// text's keyed colours: red at the start, blue at the end, both between.
void TestAnimationExport::keyedColoursShowInFrames()
{
    open(colourKeyedDocument(), QSize(320, 180));
    g_choice.file = path("colour.png");
    runExport();
    QCOMPARE(NuvPrompt::log().last().text, QString("Export complete!"));
    // Frames at 0.3, 0.7 and 1 s (the stamp in the corner is left out).
    const QRect text(40, 30, 240, 120);
    // At 0.3 s the key there still holds red; from 0.3 s to 1 s the colour turns blue, and 0.7 s
    // is 4/7 of the way, so the middle frame must be partly red, within 0.3 to 0.7.
    for (const auto& [frame, ms, low, high] : {std::tuple{1, 300, 0.95, 1.0}, {5, 700, 0.3, 0.7}, {10, 1000, 0.0, 0.05}}) {
        const QImage image(path(QString("colour%1.png").arg(frame, 6, 10, QChar('0'))));
        QVERIFY(!image.isNull());
        QVERIFY2(qAbs(stampedMilliseconds(image) - ms) <= 1, qPrintable(QString::number(stampedMilliseconds(image))));
        const nuvtest::ColourMix mix = nuvtest::colourMix(image, text);
        // More than 200 keyed pixels show the text was found; no green shows the stored fill never
        // appears.
        QVERIFY2(mix.reddish > 200 && mix.green == 0, qPrintable(QString("%1 keyed, %2 green").arg(mix.reddish).arg(mix.green)));
        QVERIFY2(mix.redShare >= low && mix.redShare <= high,
                 qPrintable(QString("frame %1: red share %2").arg(frame).arg(mix.redShare)));
    }
}

void TestAnimationExport::exportSizes_data()
{
    QTest::addColumn<QSize>("view");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("antialias");
    QTest::addColumn<QSize>("render");
    QTest::addColumn<QSize>("output");
    // Antialias index 1 renders at three times the view, 2400x1800, and the output is brought back
    // to 800x600.
    QTest::newRow("software AA 800x600") << QSize(800, 600) << 3 << 1 << QSize(2400, 1800) << QSize(800, 600);
    // A video's odd sides are rounded down to even, 721x405 to 720x404, both for rendering and
    // output.
    QTest::newRow("video rounds 721x405") << QSize(721, 405) << 0 << 0 << QSize(720, 404) << QSize(720, 404);
    // A GIF keeps the odd size.
    QTest::newRow("gif keeps 721x405") << QSize(721, 405) << 2 << 0 << QSize(721, 405) << QSize(721, 405);
}

void TestAnimationExport::exportSizes()
{
    QFETCH(QSize, view);
    QFETCH(int, type);
    QFETCH(int, antialias);
    // A 0.2 s animation keeps each row short.
    open(rotatingDocument(QString("%1:%2:Pixel:72:Pixel/Inch:1").arg(view.width()).arg(view.height()), 0.2),
         view);
    g_choice.type = type;
    g_choice.antialias = antialias;
    g_choice.fps = 10;
    g_choice.file = path(type == 0 ? "size.mp4" : type == 2 ? "size.gif" : "size.png");
    runExport();
    QCOMPARE(NuvPrompt::log().last().text, QString("Export complete!"));
    // QTEST compares against the data row's column of that name.
    QTEST(m_window->m_renderRect.size(), "render");
    QTEST(QSize(m_window->m_pExportVideo->m_nWidth, m_window->m_pExportVideo->m_nHeight), "output");
}

void TestAnimationExport::realVideoAndGif_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("highQuality");
    QTest::addColumn<QString>("name");
    QTest::newRow("h264") << 0 << true << "clip.mp4";
    QTest::newRow("gif one palette") << 2 << false << "clip_low.gif";
    QTest::newRow("gif per frame") << 2 << true << "clip_high.gif";
}

void TestAnimationExport::realVideoAndGif()
{
    QFETCH(int, type);
    QFETCH(bool, highQuality);
    QFETCH(QString, name);
    open(rotatingDocument("320:180:Pixel:72:Pixel/Inch:1"), QSize(320, 180));
    g_choice.type = type;
    g_choice.fps = 10;
    g_choice.gifHighQuality = highQuality;
    g_choice.file = path(name);
    runExport();
    QCOMPARE(NuvPrompt::log().last().text, QString("Export complete!"));
    const QString info = ffprobe(g_choice.file, {"codec_name", "width", "height", "nb_read_frames"});
    QVERIFY2(info.contains("width=320") && info.contains("height=180"), qPrintable(info));
    QVERIFY2(info.contains(type == 0 ? "codec_name=h264" : "codec_name=gif"), qPrintable(info));
    if (type == 0) {
        // Frames at 10 fps over 1 s, counting both ends.
        QVERIFY2(info.contains("nb_read_frames=11"), qPrintable(info)); // 10 fps x 1 s + 1
        const QString duration = ffprobe(g_choice.file, {"duration"});
        // Eleven frames of 0.1 s each last 1.1 s.
        QVERIFY2(duration.contains("duration=1.1"), qPrintable(duration));
    } else {
        // Equal frames (the rotation's end twice) may merge into a longer one.
        const int frames = QRegularExpression("nb_read_frames=(\\d+)").match(info).captured(1).toInt();
        // A GIF may merge equal frames, so between 9 and 11 frames are accepted.
        QVERIFY2(frames >= 9 && frames <= 11, qPrintable(info));
    }
}

void TestAnimationExport::guardMessagesChangeNothing()
{
    TovraMain& w = *m_window;
    // No animated object.
    open("<presentation><slide id='1'/></presentation>", QSize(320, 180));
    NuvPresentation* doc = w.m_pPresentation;
    // Exactly one prompt: the warning, with nothing asked before it.
    QCOMPARE(runExport(), 1);
    QCOMPARE(NuvPrompt::log().last().text, QString("No Animation to export!"));
    // Too short for two frames at the slowest rate.
    open(rotatingDocument("320:180:Pixel:72:Pixel/Inch:1", 0.1), QSize(320, 180));
    // Opening replaced the presentation, so the one to compare with is taken again.
    doc = w.m_pPresentation;
    g_choice.fps = 5;
    g_choice.file = path("short.mp4");
    g_choice.type = 0;
    // Yes would allow replacing the old video; its bytes staying the same show the length check
    // came before any writing.
    g_choice.question = QMessageBox::Yes;
    QVERIFY(writeFileSafely(g_choice.file, "an older video"));
    runExport();
    QCOMPARE(NuvPrompt::log().last().text, QString("Animation length is too short!"));
    QVERIFY(!QFile::exists(path("short000001.png")));
    QCOMPARE(fileBytes(g_choice.file), QByteArray("an older video"));
    // A worker still busy.
    w.m_pExportVideo->m_bRunning = true;
    QCOMPARE(runExport(), 1);
    QCOMPARE(NuvPrompt::log().last().text, QString("Now is in exporting,please wait!"));
    w.m_pExportVideo->m_bRunning = false;
    // None of the three refusals replaced the document, started an export or left rendering off
    // screen.
    QCOMPARE(w.m_pPresentation, doc);
    QVERIFY(!w.m_bExporting);
    QVERIFY(!w.m_pOgreWidget->isRenderToTexture());
}

void TestAnimationExport::overLongExportIsRefusedBeforeWriting_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<double>("fps");
    QTest::addColumn<QString>("length"); // the slide's anilen in seconds
    QTest::addColumn<QString>("needs");  // the frames the message names
    // 80000000 s at 30 fps is 2400000000 frames, more than a signed 32-bit int holds (2147483647),
    // so the message must show the full count.
    QTest::newRow("video past 32 bits") << 0 << 30.0 << "80000000" << "2400000000";
    QTest::newRow("sequence past 32 bits") << 3 << 30.0 << "80000000" << "2400000000";
    // 100000 s at 10 fps needs 1000001 frames, one more than length times rate, as the 11 frames
    // of a 1-second video at 10 fps show; that is two over the 999999 limit.
    QTest::newRow("sequence one over") << 3 << 10.0 << "100000" << "1000001";
    QTest::newRow("gif one over") << 2 << 10.0 << "100000" << "1000001";
}

// An export of more frames than the limit is refused in the dialog: no file
// is asked for, nothing is written, the view stays as it was.
void TestAnimationExport::overLongExportIsRefusedBeforeWriting()
{
    QFETCH(int, type);
    QFETCH(double, fps);
    QFETCH(QString, length);
    QFETCH(QString, needs);
    // Adds the slide's length as anilen on the slide element.
    open(rotatingDocument("320:180:Pixel:72:Pixel/Inch:1").replace("name='main'", "name='main' anilen='" + length + "'"),
         QSize(320, 180));
    // An empty directory, so any file an export writes shows up in the check below.
    QDir().mkpath(path("long"));
    g_choice.type = type;
    g_choice.fps = fps;
    g_choice.file = path(type == 0 ? "long/clip.mp4" : type == 2 ? "long/clip.gif" : "long/clip.png");
    // Should an export start all the same, it is cut short.
    g_choice.whileExporting = [window = QPointer<TovraMain>(m_window.get())] {
        if (window)
            window->m_nFrame = window->m_nFrameCount + 4;
    };
    runExport();
    const NuvPromptRequest& told = NuvPrompt::log().last();
    QCOMPARE(told.kind, NuvPromptRequest::Warning);
    QCOMPARE(told.text, QString("Can't export more than 999999 frames; this animation needs %1 at this frame rate. "
                                "Please shorten it or lower the frame rate.")
                            .arg(needs));
    // Nothing, not even a hidden file, was written.
    QCOMPARE(QDir(path("long")).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
    QVERIFY(!m_window->m_bExporting);
    QVERIFY(!m_window->m_pOgreWidget->isRenderToTexture());
}

// A second export, Open, New and a render size change are refused while an
// export runs; a close of the window cancels the export instead
// (tst_programclose).
void TestAnimationExport::replacingTheDocumentDuringExportIsRefused()
{
    TovraMain& w = *m_window;
    open(rotatingDocument("320:180:Pixel:72:Pixel/Inch:1"), QSize(320, 180));
    NuvPresentation* doc = w.m_pPresentation;
    bool opened = true;
    g_choice.file = path("guarded.png");
    // Runs while the export is under way.
    g_choice.whileExporting = [&] {
        // Export Animation again: the warning of a running export, no other box.
        const int asked = NuvPrompt::log().size();
        w.on_actionExport_Animation_triggered();
        QCOMPARE(NuvPrompt::log().size(), asked + 1);
        const NuvPromptRequest again = NuvPrompt::log().last();
        QCOMPARE(again.kind, NuvPromptRequest::Warning);
        QCOMPARE(again.title, QString());
        QCOMPARE(again.text, QString("Now is in exporting,please wait!"));
        // Opening a frame file would replace the document; it is refused and returns false.
        opened = w.openPresentationFile(path("guarded000001.png"));
        w.on_action_New_triggered();
        w.on_renderSize_setup();
    };
    runExport();
    // Open was refused, New and the render size change left the document in place, and the export
    // still finished all 10 frames.
    QVERIFY(!opened);
    QCOMPARE(w.m_pPresentation, doc);
    QCOMPARE(NuvPrompt::log().last().text, QString("Export complete!"));
    QVERIFY(QFile::exists(path("guarded000010.png")));
}

void TestAnimationExport::workerFailureIsReported()
{
    open(rotatingDocument("320:180:Pixel:72:Pixel/Inch:1", 0.3), QSize(320, 180));
    g_choice.type = 0;
    g_choice.fps = 10;
    g_choice.file = path("refused.mp4");
    // Set just for this export and reset right after, so later exports encode normally.
    QVideoEncoder::setTestFailures(0, 100000); // the encoder refuses every frame
    runExport();
    QVideoEncoder::setTestFailures(0, 0);
    const NuvPromptRequest& last = NuvPrompt::log().last();
    QCOMPARE(last.kind, NuvPromptRequest::Warning);
    QVERIFY2(last.text.startsWith("The export failed: "), qPrintable(last.text));
    QVERIFY(!m_window->m_bExporting);
    QVERIFY(!m_window->m_pOgreWidget->isRenderToTexture());
}

void TestAnimationExport::existingTargetIsReplacedOnlyAfterYes_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("typed");  // the name in the dialog
    QTest::addColumn<QString>("target"); // the name the export writes
    QTest::addColumn<int>("answer");
    QTest::newRow("video, no") << 0 << "old.mp4" << "old.mp4" << int(QMessageBox::No);
    QTest::newRow("video, yes") << 0 << "old.mp4" << "old.mp4" << int(QMessageBox::Yes);
    // A name with no extension gets .gif added.
    QTest::newRow("extension added, no") << 2 << "anim" << "anim.gif" << int(QMessageBox::No);
    // A video named with another extension gets .mp4 appended rather than replaced.
    QTest::newRow(".mp4 appended, yes") << 0 << "anim.png" << "anim.png.mp4" << int(QMessageBox::Yes);
}

void TestAnimationExport::existingTargetIsReplacedOnlyAfterYes()
{
    QFETCH(int, type);
    QFETCH(QString, typed);
    QFETCH(QString, target);
    QFETCH(int, answer);
    open(rotatingDocument("320:180:Pixel:72:Pixel/Inch:1", 0.3), QSize(400, 160));
    const QByteArray old = "the user's own file";
    // The user's file sits at the name the export will write, so the question must come.
    QVERIFY(writeFileSafely(path(target), old));
    g_choice.type = type;
    g_choice.fps = 10;
    g_choice.file = path(typed);
    g_choice.question = answer;
    runExport();
    // The first question in the log, which must name the target.
    const auto asked = std::find_if(NuvPrompt::log().begin(), NuvPrompt::log().end(),
                                    [](const NuvPromptRequest& r) { return r.kind == NuvPromptRequest::Question; });
    QVERIFY(asked != NuvPrompt::log().end());
    QCOMPARE(asked->text, QString("%1 already exists.\nDo you want to replace it?").arg(path(target)));
    if (answer == QMessageBox::No) {
        // After No the old file is untouched and no export is running.
        QCOMPARE(fileBytes(path(target)), old);
        QVERIFY(!m_window->m_bExporting);
    } else {
        QCOMPARE(NuvPrompt::log().last().text, QString("Export complete!"));
        const QString info = ffprobe(path(target), {"width", "height"});
        QVERIFY2(info.contains("width=320") && info.contains("height=180"), qPrintable(info));
    }
    // No scratch file is left beside it.
    QCOMPARE(QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden).filter(QRegularExpression("^\\.")), QStringList());
    // Removed so the next data row starts without it.
    QFile::remove(path(target));
}

void TestAnimationExport::sequenceAsksOnceAndDeletesNothing()
{
    open(rotatingDocument("320:180:Pixel:72:Pixel/Inch:1", 0.3), QSize(400, 160));
    // The target name itself is not written by a sequence: it stays.
    QVERIFY(writeFileSafely(path("seq.png"), "not a frame"));
    QVERIFY(writeFileSafely(path("seq000002.png"), "older frame"));
    QVERIFY(writeFileSafely(path("seq000003.png"), "older frame"));
    // Not frames of these four: past the last, other digits, another name.
    for (const char* other : {"seq000005.png", "seq0000001.png", "seq00004.png", "seq+00004.png", "sequel000001.png"})
        QVERIFY(writeFileSafely(path(other), "other file"));
    g_choice.fps = 10;
    g_choice.file = path("seq.png");
    g_choice.question = QMessageBox::No;
    runExport();
    QStringList questions;
    for (const NuvPromptRequest& r : NuvPrompt::log())
        if (r.kind == NuvPromptRequest::Question)
            questions << r.text;
    // One question covers both existing frames.
    QCOMPARE(questions.size(), 1);
    QCOMPARE(questions.first(),
             QString("2 images of this sequence already exist, such as %1.\nDo you want to replace them?")
                 .arg(path("seq000002.png")));
    // After No, no frame was written and the old ones stay.
    QVERIFY(!QFile::exists(path("seq000001.png")));
    QCOMPARE(fileBytes(path("seq000002.png")), QByteArray("older frame"));

    g_choice.question = QMessageBox::Yes;
    runExport();
    QCOMPARE(NuvPrompt::log().last().text, QString("Export complete!"));
    QCOMPARE(QImage(path("seq000002.png")).size(), QSize(320, 180));
    QCOMPARE(QImage(path("seq000004.png")).size(), QSize(320, 180));
    // The base name itself is never written by a sequence.
    QCOMPARE(fileBytes(path("seq.png")), QByteArray("not a frame"));
}

// The disk runs full during a sequence: the export stops, says why, and
// leaves neither frames nor scratch files; the view is back to normal.
void TestAnimationExport::sequenceOnFullDiskFailsCleanly()
{
    open(rotatingDocument("320:180:Pixel:72:Pixel/Inch:1", 1.0), QSize(320, 180));
    nuvtest::FullDisk disk;
    // Room for a frame or two (a few kB each).
    disk.fill(disk.isDevice() ? 8192 : 1024);
    g_choice.fps = 10;
    g_choice.file = disk.filePath("full.png");
    runExport();
    disk.unfill();
    const NuvPromptRequest& last = NuvPrompt::log().last();
    QCOMPARE(last.kind, NuvPromptRequest::Warning);
    // The message names a frame file under the full0000 prefix and ends with the disk's own
    // reason.
    QVERIFY2(last.text.startsWith("The export failed: Could not write \"" + disk.filePath("full0000"))
                 && last.text.endsWith("\": " + disk.reason()),
             qPrintable(last.text));
    // The frames written before the failure were removed with any scratch files.
    QCOMPARE(disk.entries(), QStringList());
    QVERIFY(!m_window->m_bExporting);
    QVERIFY(!m_window->m_pOgreWidget->isRenderToTexture());
    QVERIFY(m_window->m_pOgreWidget->m_pManipulator->m_bInteractive);
}

void TestAnimationExport::viewIsAsBeforeAfterExport_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("name");
    QTest::newRow("image sequence") << 3 << "after.png";
    QTest::newRow("gif") << 2 << "after.gif";
    QTest::newRow("video") << 0 << "after.mp4";
}

// After an export the slide is back at its start: the view shows what it
// showed before (its time stamp 0) and the next still is the same as one
// taken before the export.
void TestAnimationExport::viewIsAsBeforeAfterExport()
{
    QFETCH(int, type);
    QFETCH(QString, name);
    // The two objects end at different times, so the slide's end differs from each object's.
    open(twoLengthsDocument(), QSize(320, 180));
    QOgreGLWidget* view = m_window->m_pOgreWidget;
    view->repaint();
    QImage before(view->size(), QImage::Format_ARGB32);
    view->grabThumbnail(before);
    // A still is taken through the clipboard before the export to compare with one taken after.
    m_window->on_actionExport_Clipboard_triggered();
    const QImage stillBefore = QGuiApplication::clipboard()->image();
    QVERIFY(!stillBefore.isNull());

    g_choice.type = type;
    g_choice.file = path(name);
    runExport();
    QCOMPARE(NuvPrompt::log().last().text, QString("Export complete!"));
    // The slide's position is back at 0.
    QCOMPARE(m_window->m_pPresentation->currentSlide()->m_fCurPos, 0.0f);
    view->repaint();
    QImage after(view->size(), QImage::Format_ARGB32);
    view->grabThumbnail(after);
    // The top-left 8x8 block holds the stamp; it reads 0 ms after the export.
    QCOMPARE(stampedMilliseconds(after.copy(QRect(0, 0, 8, 8))), 0);
    const double changed = nuvtest::differingShare(before, after);
    // Fewer than 0.1% of pixels may differ from the view before the export.
    QVERIFY2(changed < 0.001, qPrintable(QString::number(changed)));
    m_window->on_actionExport_Clipboard_triggered();
    const QImage stillAfter = QGuiApplication::clipboard()->image();
    const double stillChanged = nuvtest::differingShare(stillBefore, stillAfter);
    QVERIFY2(stillChanged < 0.001, qPrintable(QString::number(stillChanged)));
}

NUV_TEST_MAIN(TestAnimationExport)
#include "tst_animationexport.moc"
