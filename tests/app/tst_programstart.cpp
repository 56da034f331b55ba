#include "nuvtestenv.h"
#include "nuvtestxcb.h"

#include "nuvpaths.h"
#include "nuvtheme.h"

#include <QProcess>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// True when a reader has the FIFO open, or waits in open() for a writer:
// only then does a writer's open that must not wait succeed.
bool someoneReads(const QString& fifo)
{
    const int fd = ::open(QFile::encodeName(fifo).constData(), O_WRONLY | O_NONBLOCK);
    if (fd >= 0)
        ::close(fd);
    return fd >= 0;
}

// Starts the program with no arguments, its windows on the test's X
// server, and waits until it is past start-up: its start dialog is shown.
// False when it did not get there.
bool startAsAUserDoes(QProcess& program)
{
    nuvtest::XcbWindows windows;
    if (!windows.isConnected())
        return false;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "xcb");
    program.setProcessEnvironment(env);
    program.setProcessChannelMode(QProcess::SeparateChannels);
    program.start(QCoreApplication::applicationDirPath() + "/../Zelvane3DMaker", QStringList());
    if (!program.waitForStarted(nuvtest::kPatienceMs))
        return false;
    const auto started = [&] {
        return program.state() != QProcess::Running || windows.windowOf(program.processId(), "Template") != 0;
    };
    return QTest::qWaitFor(started, nuvtest::kPatienceMs * 4) && program.state() == QProcess::Running;
}

} // namespace

// The real program, started as a user starts it, on the test's X server.
class TestProgramStart : public QObject
{
    Q_OBJECT
private slots:
    void startsWithoutToolkitWarnings();
    void startsPastUnreadableSettingsAndThemes_data();
    void startsPastUnreadableSettingsAndThemes();
};

// Start-up settings the toolkit reads only before the application object
// exists must be made before it: otherwise they do nothing, and the toolkit
// says so at every start.
void TestProgramStart::startsWithoutToolkitWarnings()
{
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        QSKIP("the program needs an X server");
    QProcess program;
    QVERIFY(startAsAUserDoes(program));
    QCOMPARE(program.state(), QProcess::Running);
    program.kill();
    program.waitForFinished(nuvtest::kPatienceMs);
    const QString said = QString::fromLocal8Bit(program.readAllStandardError());
    QVERIFY2(!said.contains("must be set before QCoreApplication is created"), qPrintable(said));
    QVERIFY2(!said.contains("HighDpi"), qPrintable(said));
    // Slots connected by hand are no reason for a note at every start.
    QVERIFY2(!said.contains("connectSlotsByName"), qPrintable(said));
}

void TestProgramStart::startsPastUnreadableSettingsAndThemes_data()
{
    QTest::addColumn<QString>("settings");
    QTest::addColumn<QString>("themes");
    QTest::newRow("settings a FIFO") << "fifo" << "";
    QTest::newRow("settings of 1.1 GB") << "sparse" << "";
    QTest::newRow("stored themes a FIFO") << "" << "fifo";
}

// A settings file that is a FIFO kept the program waiting before its
// window, one of 1.1 GB ended it for want of memory, at every start; stored
// themes that are a FIFO did the same. The program starts, nothing waits on
// the FIFO, and a bad settings file is moved aside with a word on why.
void TestProgramStart::startsPastUnreadableSettingsAndThemes()
{
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        QSKIP("the program needs an X server");
    QFETCH(QString, settings);
    QFETCH(QString, themes);
    const QString ini = getAppdataPath();
    for (const QString& file : {ini, ini + ".unreadable", NuvTheme::storeFile()})
        QFile::remove(file);
    auto make = [](const QString& kind, const QString& path) {
        if (kind == "fifo")
            return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
        QFile f(path);
        return kind.isEmpty() || (f.open(QIODevice::WriteOnly) && f.resize(qint64(1100) << 20));
    };
    QVERIFY(make(settings, ini));
    QVERIFY(make(themes, NuvTheme::storeFile()));
    QProcess program;
    QVERIFY(startAsAUserDoes(program));
    QCOMPARE(program.state(), QProcess::Running);
    for (const QString& fifo : {ini, ini + ".unreadable", NuvTheme::storeFile()})
        if (QFileInfo(fifo).exists() && !QFileInfo(fifo).isFile())
            QVERIFY2(!someoneReads(fifo), qPrintable(fifo));
    program.kill();
    program.waitForFinished(nuvtest::kPatienceMs);
    const QString said = QString::fromLocal8Bit(program.readAllStandardError());
    if (!settings.isEmpty()) {
        QVERIFY2(said.contains(QString("The settings file %1 could not be read, so it was moved to %1.unreadable.").arg(ini)),
                 qPrintable(said));
        QCOMPARE(QFileInfo(ini + ".unreadable").size(), settings == "sparse" ? qint64(1100) << 20 : qint64(0));
    }
    for (const QString& file : {ini, ini + ".unreadable", NuvTheme::storeFile()})
        QFile::remove(file);
}

NUV_TEST_MAIN(TestProgramStart)
#include "tst_programstart.moc"
