// A window manager's close of the real program's main window ends the
// program whenever it comes: at any moment of a heavy document's open at
// start, while the start dialog is being made or is shown, after an open
// that was cancelled, and with the window idle. One close ends it, never a
// second.
#include "nuvmediafixtures.h"
#include "nuvtestenv.h"
#include "nuvtestxcb.h"

#include "nuvsysutil.h"
#include "nuvxmlutil.h"

#include <QElapsedTimer>
#include <QProcess>

namespace {

const QString kWindow = "Zelvane 3D Lettrivo";
const QString kOpenedWindow = "Zelvane 3D Lettrivo - [heavy]";
const QString kBar = "Opening Document";
const QString kStartDialog = "Template";
// Message boxes without a title of their own carry the program's name.
const QString kWarning = "Zelvane3DMaker";

// A photo of a phone's size, grainy so that nothing of it compresses away,
// in a hue of its own.
bool writePhoto(const QString& path, int hue)
{
    QImage photo(4032, 3024, QImage::Format_RGB32);
    const QColor base = QColor::fromHsv(hue, 150, 150);
    quint32 grain = quint32(hue) + 1;
    for (int y = 0; y < photo.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(photo.scanLine(y));
        for (int x = 0; x < photo.width(); ++x) {
            grain = grain * 1664525u + 1013904223u;
            const int n = int(grain >> 27) - 16;
            line[x] = qRgb(qBound(0, base.red() + n, 255), qBound(0, base.green() + n, 255),
                           qBound(0, base.blue() + n, 255));
        }
    }
    return photo.save(path, "JPEG", 85);
}

QString place(int i)
{
    return QString("%1,%2,0").arg(i % 10 * 8 - 40).arg(i / 10 % 8 * 6 - 24);
}

// A bevelled text of 6,000 letters, 4,000 small bevelled texts and
// ellipses (the view takes a while to show them all, its bar up
// meanwhile), the photos as pictures and as fills of shapes, the clips,
// the model, and a picture too large to read, which the program tells in
// a message box during the open.
QString heavyDocument(const QStringList& photos, const QStringList& clips, const QString& model, const QString& tooLarge)
{
    QString xml = "<presentation size='1280:720:Pixel:72:Pixel/Inch:1'><slide id='1' name='main'>";
    int id = 2;
    xml += QString("<node nodeid='%1' type='basenode' subtype='text' width='60' height='20' animatestyle='0'>"
                   "<textelement text='%2' type='1' depth='2' fillcolor='1,0,0' bevel='2' bevelheight='0.2'/></node>")
               .arg(id++)
               .arg(QString("ABCDEFGHIJKLMNOPQRSTUVWXY").repeated(240));
    for (int small = 0; small < 4000; ++small) {
        const QString pos = QString("%1,%2,0").arg(small % 100 - 50).arg(small / 100 % 40 - 20);
        xml += small % 2 ? QString("<node nodeid='%1' type='basenode' width='2' height='2' pos='%2'><shapeelement "
                                   "shapetype='ellipse' fillcolor='0,0,1' bevel='2' bevelheight='0.2'/></node>")
                               .arg(id++)
                               .arg(pos)
                         : QString("<node nodeid='%1' type='basenode' subtype='text' width='6' height='2' pos='%2'>"
                                   "<textelement text='Node %1' type='1' depth='0.5' bevel='2' bevelheight='0.2'/></node>")
                               .arg(id++)
                               .arg(pos);
    }
    int i = 0;
    for (const QString& photo : photos)
        xml += QString("<node nodeid='%1' type='imagenode' image='%2' width='4' height='3' depth='0' pos='%3' "
                       "animatestyle='0'/>")
                   .arg(id++)
                   .arg(photo.toHtmlEscaped(), place(i++));
    for (const QString& photo : photos)
        xml += QString("<node nodeid='%1' type='basenode' width='4' height='3' depth='0.5' pos='%2' animatestyle='0'>"
                       "<shapeelement shapetype='rect' filltexture='%3'/></node>")
                   .arg(id++)
                   .arg(place(i++), photo.toHtmlEscaped());
    for (const QString& clip : clips)
        xml += QString("<node nodeid='%1' type='videonode' video='%2' width='4' height='3' depth='0' pos='%3' "
                       "animatestyle='0'/>")
                   .arg(id++)
                   .arg(clip.toHtmlEscaped(), place(i++));
    xml += QString("<node nodeid='%1' type='modelnode' model='%2' model_option='2' width='10' height='10' depth='1' "
                   "animatestyle='0'/>")
               .arg(id++)
               .arg(model.toHtmlEscaped());
    xml += QString("<node nodeid='%1' type='imagenode' image='%2' width='4' height='3' depth='0' animatestyle='0'/>")
               .arg(id++)
               .arg(tooLarge.toHtmlEscaped());
    return xml + "</slide></presentation>";
}

// Where the close comes: a share of the way from the main window's first
// showing to a sign of the program, or as the sign shows.
enum Sign { OpenDone, BarShown, WarningShown, StartDialogShown };

} // namespace

class TestWindowManagerClose : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void closeDuringStartUpOpen_data();
    void closeDuringStartUpOpen();
    void closeAfterNew_data();
    void closeAfterNew();
    void closeAfterCancelledOpen_data();
    void closeAfterCancelledOpen();
    void closeWithWindowIdle();

private:
    void start(const QString& file);
    xcb_window_t waitForShown(const QString& title);
    bool signShown(Sign sign);
    bool waitForSign(Sign sign);
    qint64 timeToSign(const QString& file, Sign sign);
    void closeAt(double share, Sign sign, qint64 took);
    void closeWindowAndExpectEnd();

    std::unique_ptr<nuvtest::XcbWindows> m_windows;
    std::unique_ptr<QProcess> m_program;
    QString m_heavy;
    xcb_window_t m_barSeen = 0; // as the sign BarShown came
    qint64 m_openTook = 0;
    qint64 m_startTook = 0;
};

void TestWindowManagerClose::initTestCase()
{
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        QSKIP("closes come from the X server");
    m_windows = std::make_unique<nuvtest::XcbWindows>();
    QVERIFY(m_windows->isConnected());
    const QString folder = nuvtest::sandbox().path() + "/heavy media";
    QVERIFY(QDir().mkpath(folder));
    QStringList photos, clips;
    for (int i = 0; i < 12; ++i) {
        photos << QString("%1/photo %2.jpg").arg(folder).arg(i);
        QVERIFY(writePhoto(photos.last(), i * 30));
    }
    for (int i = 0; i < 7; ++i) {
        clips << QString("%1/clip %2.mp4").arg(folder).arg(i);
        QVERIFY(nuvtest::writeTestVideo(clips.last(), 50, 25, QSize(640, 480)));
    }
    const QString model = folder + "/cube.obj";
    QVERIFY(nuvtest::writeObjCube(model));
    const QString tooLarge = folder + "/too large.png";
    QVERIFY(writeFileSafely(tooLarge, nuvtest::lyingPng(QSize(60000, 60000))));
    m_heavy = nuvtest::sandbox().path() + "/heavy.kvt";
    QVERIFY(writeFileSafely(m_heavy, packXmlFrame(heavyDocument(photos, clips, model, tooLarge))));
    // How long the open and the start dialog take here, unclosed: the
    // closes come at shares of that.
    m_openTook = timeToSign(m_heavy, OpenDone);
    m_startTook = timeToSign(QString(), StartDialogShown);
    QVERIFY2(m_openTook > 0 && m_startTook > 0, "the program did not get there on its own");
}

void TestWindowManagerClose::cleanup()
{
    if (m_program && m_program->state() != QProcess::NotRunning) {
        m_program->kill();
        m_program->waitForFinished(nuvtest::kPatienceMs);
    }
    m_program.reset();
}

// The program with file to open at start (none: the start dialog comes),
// its windows on the test's X server, to be closed there.
void TestWindowManagerClose::start(const QString& file)
{
    m_program = std::make_unique<QProcess>();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "xcb");
    m_program->setProcessEnvironment(env);
    m_program->start(QCoreApplication::applicationDirPath() + "/../Zelvane3DMaker",
                     file.isEmpty() ? QStringList() : QStringList{file});
    QVERIFY2(m_program->waitForStarted(nuvtest::kPatienceMs), qPrintable(m_program->errorString()));
}

// The program's window of that title once it is on the screen; 0 when it
// never came.
xcb_window_t TestWindowManagerClose::waitForShown(const QString& title)
{
    xcb_window_t window = 0;
    (void)QTest::qWaitFor([&] { return (window = m_windows->shownWindowOf(m_program->processId(), title)) != 0; },
                    nuvtest::kPatienceMs * 2);
    return window;
}

bool TestWindowManagerClose::signShown(Sign sign)
{
    const qint64 pid = m_program->processId();
    switch (sign) {
    case OpenDone:
        return m_windows->shownWindowOf(pid, kOpenedWindow) != 0 && m_windows->shownWindowOf(pid, kBar) == 0;
    case BarShown:
        return (m_barSeen = m_windows->shownWindowOf(pid, kBar)) != 0;
    case WarningShown:
        return m_windows->shownWindowOf(pid, kWarning) != 0;
    case StartDialogShown:
        return m_windows->shownWindowOf(pid, kStartDialog) != 0;
    }
    return false;
}

// Waits for the sign, answering the message boxes on the way as a user
// does (unless the sign is one); false when it did not come.
bool TestWindowManagerClose::waitForSign(Sign sign)
{
    return QTest::qWaitFor(
        [&] {
            const xcb_window_t warning = m_windows->shownWindowOf(m_program->processId(), kWarning);
            if (warning && sign != WarningShown)
                m_windows->askToClose(warning);
            return signShown(sign);
        },
        nuvtest::kPatienceMs * 2);
}

// Milliseconds from the main window's showing to the sign, or 0 when it did
// not come.
qint64 TestWindowManagerClose::timeToSign(const QString& file, Sign sign)
{
    start(file);
    if (!waitForShown(kWindow))
        return 0;
    QElapsedTimer clock;
    clock.start();
    const bool shown = waitForSign(sign);
    const qint64 took = clock.elapsed();
    cleanup();
    return shown ? qMax<qint64>(1, took) : 0;
}

// Sends the main window one close as a window manager does; the program
// ends, by itself, with success.
void TestWindowManagerClose::closeWindowAndExpectEnd()
{
    const xcb_window_t window = m_windows->windowOf(m_program->processId(), kWindow);
    QVERIFY(window != 0);
    m_windows->askToClose(window);
    const bool ended = m_program->waitForFinished(nuvtest::kPatienceMs);
    QVERIFY2(ended, "the program went on after its window was closed");
    // What the program said last tells why it did not end well.
    const QString said = QString::fromLocal8Bit(m_program->readAllStandardError().right(3000));
    QVERIFY2(m_program->exitStatus() == QProcess::NormalExit && m_program->exitCode() == 0,
             qPrintable(QString("exit code %1: %2").arg(m_program->exitCode()).arg(said)));
}

// The close comes share of took after the main window first shows, or
// (share below 0) as the sign shows.
void TestWindowManagerClose::closeAt(double share, Sign sign, qint64 took)
{
    QVERIFY(waitForShown(kWindow) != 0);
    if (share < 0)
        QVERIFY(waitForSign(sign));
    else
        QTest::qWait(int(share * double(took))); // the moment of the close, not a wait for anything
    closeWindowAndExpectEnd();
}

void TestWindowManagerClose::closeDuringStartUpOpen_data()
{
    QTest::addColumn<double>("share"); // below 0: as the sign shows
    QTest::addColumn<int>("sign");
    for (int tenth = 0; tenth < 10; ++tenth)
        QTest::addRow("%d %% into the open", tenth * 10) << tenth / 10.0 << int(OpenDone);
    QTest::newRow("as the open's bar shows") << -1.0 << int(BarShown);
    QTest::newRow("over the open's message box") << -1.0 << int(WarningShown);
    QTest::newRow("once the document shows") << -1.0 << int(OpenDone);
}

// A heavy document opens at start: a bevelled text of 6,000 letters,
// photos as pictures and fills, clips and a model; a message box comes
// during the open, and is left for the close to end.
void TestWindowManagerClose::closeDuringStartUpOpen()
{
    QFETCH(double, share);
    QFETCH(int, sign);
    start(m_heavy);
    closeAt(share, Sign(sign), m_openTook);
}

void TestWindowManagerClose::closeAfterNew_data()
{
    QTest::addColumn<double>("share"); // below 0: as the start dialog shows
    for (int quarter = 0; quarter < 4; ++quarter)
        QTest::addRow("%d %% of the way to the start dialog", quarter * 25) << quarter / 4.0;
    QTest::newRow("over the start dialog") << -1.0;
}

// Started without a document, the program makes its start dialog, modal
// over the window; the close ends the dialog and then the program.
void TestWindowManagerClose::closeAfterNew()
{
    QFETCH(double, share);
    start(QString());
    closeAt(share, StartDialogShown, m_startTook);
}

void TestWindowManagerClose::closeAfterCancelledOpen_data()
{
    QTest::addColumn<bool>("barGone"); // the close waits until the bar has gone
    QTest::newRow("at once") << false;
    QTest::newRow("once the bar has gone") << true;
}

// The open's bar is closed, as its Cancel does; then the window.
void TestWindowManagerClose::closeAfterCancelledOpen()
{
    QFETCH(bool, barGone);
    start(m_heavy);
    QVERIFY(waitForShown(kWindow) != 0);
    QVERIFY(waitForSign(BarShown));
    // The bar as it showed: on a busy machine the open may end before the
    // window is looked up again.
    m_windows->askToClose(m_barSeen);
    if (barGone)
        QTRY_VERIFY(m_windows->shownWindowOf(m_program->processId(), kBar) == 0);
    closeWindowAndExpectEnd();
}

// The start dialog is closed, which leaves an empty document; then the
// window, standing idle.
void TestWindowManagerClose::closeWithWindowIdle()
{
    start(QString());
    const xcb_window_t dialog = waitForShown(kStartDialog);
    QVERIFY(dialog != 0);
    m_windows->askToClose(dialog);
    QTRY_VERIFY(m_windows->shownWindowOf(m_program->processId(), kStartDialog) == 0);
    closeWindowAndExpectEnd();
}

NUV_TEST_MAIN(TestWindowManagerClose)
#include "tst_windowmanagerclose.moc"
