/*
 * Starts the main window with a document path as the application's first argument and checks that
 * it opens that document without a start dialog. At show the open timer is set and the
 * new-document timer is not. Once the open timer is back at zero, the presentation's file is that
 * path and the title carries its base name. No dialog has been run modally, and the path is the
 * only recent file. main writes the document before the application exists, so the file is there
 * when the window looks for it.
 */
#include "nuvtestenv.h"

#include "tovramain.h"

#include "nuvpresentation.h"
#include "nuvxmlutil.h"

#include <QFile>

// The window reads the document to open from the command line, so this test
// builds its own application with a document path as the first argument.
namespace {

// Set in main before QTest runs; the test compares the presentation's file and the recent list
// against it.
QString g_startFile;

// True if the prompt log holds any Exec request, that is, if any dialog was run modally since the
// log was last cleared.
bool hasExec()
{
    return std::any_of(NuvPrompt::log().begin(), NuvPrompt::log().end(),
                       [](const NuvPromptRequest& r) { return r.kind == NuvPromptRequest::Exec; });
}

} // namespace

class TestStartFile : public QObject
{
    Q_OBJECT
private slots:
    void opensWithoutStartDialog();
};

void TestStartFile::opensWithoutStartDialog()
{
    TovraMain w(nullptr);
    w.show();
    QVERIFY(w.m_nOpenTimer != 0);
    QCOMPARE(w.m_nNewTimer, 0);
    // The open runs from a timer after show; its id going back to 0 is taken as the open having
    // run.
    QTRY_VERIFY_WITH_TIMEOUT(w.m_nOpenTimer == 0, nuvtest::kPatienceMs);
    QVERIFY(w.m_pPresentation);
    QCOMPARE(w.m_pPresentation->m_szFile, g_startFile);
    // The bracketed part is the base name of start.kvt.
    QCOMPARE(w.windowTitle(), QString("Zelvane 3D Lettrivo - [start]"));
    QVERIFY(!hasExec());
    QCOMPARE(w.m_recentFiles, QStringList{g_startFile});
}

int main(int argc, char* argv[])
{
    nuvtest::prepareEnvironment();
    g_startFile = nuvtest::sandbox().path() + "/start.kvt";
    QFile f(g_startFile);
    if (!f.open(QIODevice::WriteOnly))
        return 1;
    f.write(packXmlFrame("<presentation title='x'><slide name='main'/></presentation>"));
    f.close();
    QByteArray path = g_startFile.toLocal8Bit();
    // Program name, then the document path as argv[1], then the null entry that ends an argv list.
    char* appArgs[] = {argv[0], path.data(), nullptr};
    int appArgc = 2;
    QApplication app(appArgc, appArgs);
    nuvtest::registerFonts();
    nuvtest::installDefaultHandler();
    TestStartFile tc;
    // QTest gets only the program name (argc 1), so it never reads the document path as a test
    // function or an option.
    return QTest::qExec(&tc, argc > 0 ? 1 : 0, argv);
}

#include "tst_startfile.moc"
