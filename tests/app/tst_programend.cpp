// The real program, started with a document as a user starts it, ends soon
// after its window is closed, whatever it is still decoding or building.
#include "nuvtestenv.h"
#include "nuvtestxcb.h"

#include "nuvsysutil.h"
#include "nuvxmlutil.h"

#include <QProcess>

class TestProgramEnd : public QObject
{
    Q_OBJECT
private slots:
    void endsWhileDecodesRun();
};

namespace {

// A picture of 9999 x 9999 one-bit pixels: a few kilobytes on disk, a
// hundred million pixels to decode.
bool writeLargePicture(const QString& path)
{
    QImage picture(9999, 9999, QImage::Format_Mono);
    picture.fill(1);
    for (int y = 0; y < picture.height(); y += 64)
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, 0);
    return picture.save(path, "PNG");
}

// The picture's path spelled two hundred ways: through the link, with extra
// separators, and through its folder's parent.
QStringList spellingsOf(const QString& folder, const QString& name, const QString& link)
{
    QStringList spellings;
    for (int i = 0; i < 200; ++i) {
        const QString detour = QString("/.").repeated(i / 4) + QString("/../pictures").repeated(i % 4 / 2);
        spellings << folder + detour + "/" + (i % 2 ? link : name);
    }
    return spellings;
}

// A picture for each spelling.
QString documentNaming(const QStringList& spellings)
{
    QString xml = "<presentation size='1280:720:Pixel:72:Pixel/Inch:1'><slide id='1' name='main'>";
    for (int i = 0; i < 200; ++i)
        xml += QString("<node nodeid='%1' type='imagenode' width='8' height='8' pos='%2,%3,0' image='%4'/>")
                   .arg(i + 2)
                   .arg(i % 20 * 5 - 50)
                   .arg(i / 20 * 5 - 25)
                   .arg(spellings[i % spellings.size()].toHtmlEscaped());
    return xml + "</slide></presentation>";
}

} // namespace

// The document opens while its pictures decode in the background; the
// window is closed as a window manager closes it, and the program ends
// without waiting for the decodes.
void TestProgramEnd::endsWhileDecodesRun()
{
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        QSKIP("the program needs an X server");
    nuvtest::XcbWindows windows;
    QVERIFY(windows.isConnected());
    QTemporaryDir dir;
    const QString folder = dir.path() + "/pictures";
    QVERIFY(QDir().mkpath(folder));
    QVERIFY(writeLargePicture(folder + "/large.png"));
    QVERIFY(QFile::link(folder + "/large.png", folder + "/linked.png"));
    const QString file = dir.path() + "/big 'pictures'.kvt";
    const QString xml = documentNaming(spellingsOf(folder, "large.png", "linked.png"));
    QVERIFY(writeFileSafely(file, packXmlFrame(xml)));

    QProcess program;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "xcb"); // a window on the X server, to be closed there
    program.setProcessEnvironment(env);
    program.start(QCoreApplication::applicationDirPath() + "/../Zelvane3DMaker", {file});
    QVERIFY2(program.waitForStarted(nuvtest::kPatienceMs), qPrintable(program.errorString()));
    xcb_window_t window = 0;
    QTRY_VERIFY_WITH_TIMEOUT((window = windows.windowOf(program.processId(), "big 'pictures'")) != 0,
                             nuvtest::kPatienceMs * 2);
    windows.askToClose(window);
    const bool ended = program.waitForFinished(nuvtest::kPatienceMs);
    if (!ended)
        program.kill();
    QVERIFY2(ended, "the program went on after its window closed");
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 0);
}

NUV_TEST_MAIN(TestProgramEnd)
#include "tst_programend.moc"
