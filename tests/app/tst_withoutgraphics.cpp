#include "nuvtestenv.h"

#include <QProcess>

// The program renders through OGRE's GL, which needs an X server: without
// one, or with one that does not answer, it must say so once and end,
// never hang or crash.
class TestWithoutGraphics : public QObject
{
    Q_OBJECT
private slots:
    void programSaysWhyAndEnds_data();
    void programSaysWhyAndEnds();
};

void TestWithoutGraphics::programSaysWhyAndEnds_data()
{
    QTest::addColumn<QString>("platform"); // empty: the toolkit's own choice
    QTest::addColumn<QString>("display");  // empty: none set
    QTest::addColumn<QString>("reason");

    QTest::newRow("no display at all") << QString() << QString() << "no display is set";
    QTest::newRow("drawing off screen") << "offscreen" << QString() << "Couldn`t open X display";
    // Nothing listens there: the toolkit would abort.
    const QString unreachable = "the X server of display :999 (DISPLAY) could not be reached";
    QTest::newRow("an X server that cannot be reached") << QString() << ":999" << unreachable;
    QTest::newRow("the same, X asked for") << "xcb" << ":999" << unreachable;
}

void TestWithoutGraphics::programSaysWhyAndEnds()
{
    QFETCH(QString, platform);
    QFETCH(QString, display);
    QFETCH(QString, reason);

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove("DISPLAY");
    env.remove("WAYLAND_DISPLAY");
    if (!display.isEmpty())
        env.insert("DISPLAY", display);
    if (platform.isEmpty())
        env.remove("QT_QPA_PLATFORM");
    else
        env.insert("QT_QPA_PLATFORM", platform);
    QProcess program;
    program.setProcessEnvironment(env);
    program.start(QCoreApplication::applicationDirPath() + "/../Zelvane3DMaker", QStringList());
    QVERIFY(program.waitForFinished(nuvtest::kPatienceMs));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 1);
    const QString said = QString::fromLocal8Bit(program.readAllStandardError());
    QCOMPARE(said.count("3D graphics could not be started, so the program cannot run."), 1);
    QVERIFY2(said.contains("It needs an X server (or XWayland) with OpenGL.") && said.contains(reason),
             qPrintable(said));
}

NUV_TEST_MAIN(TestWithoutGraphics)
#include "tst_withoutgraphics.moc"
