#include "nuvtestenv.h"

#include <QProcess>

// The real program, started as a user starts it, on the test's X server.
class TestProgramStart : public QObject
{
    Q_OBJECT
private slots:
    void startsWithoutToolkitWarnings();
};

// Start-up settings the toolkit reads only before the application object
// exists must be made before it: otherwise they do nothing, and the toolkit
// says so at every start.
void TestProgramStart::startsWithoutToolkitWarnings()
{
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        QSKIP("the program needs an X server");
    QProcess program;
    program.setProcessChannelMode(QProcess::SeparateChannels);
    program.start(QCoreApplication::applicationDirPath() + "/../Zelvane3DMaker", QStringList());
    QVERIFY(program.waitForStarted(20000));
    // Long enough to get past start-up to the start dialog.
    QTest::qWait(4000);
    QCOMPARE(program.state(), QProcess::Running);
    program.kill();
    program.waitForFinished(20000);
    const QString said = QString::fromLocal8Bit(program.readAllStandardError());
    QVERIFY2(!said.contains("must be set before QCoreApplication is created"), qPrintable(said));
    QVERIFY2(!said.contains("HighDpi"), qPrintable(said));
    // Slots connected by hand are no reason for a note at every start.
    QVERIFY2(!said.contains("connectSlotsByName"), qPrintable(said));
}

NUV_TEST_MAIN(TestProgramStart)
#include "tst_programstart.moc"
