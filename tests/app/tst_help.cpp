/*
 * Tests the Help menu, the About prompt, the software-update dialog and the saving and loading of
 * the window layout. Each test builds a main window whose start timer is stopped, triggers an
 * action or calls a method, and then checks what reached NuvPrompt's log. Before every test, init
 * clears that log and restores the default handler, so tests that install their own handler do not
 * affect the tests after them. The layout tests record their folder in m_layoutFolder, and
 * cleanupTestCase removes that folder once at the end.
 */
#include "nuvtestenv.h"

#include "kvtsoftupdate.h"
#include "kvtweblinks.h"
#include "tovramain.h"
#include "tovraproperty.h"
#include "ui_kvtsoftupdate.h"
#include "ui_tovramain.h"

#include "nuvpresentation.h"

#include <QDockWidget>
#include <QTextDocument>

namespace {

// A window whose start-up sequence is stopped, so no start dialog interferes.
std::unique_ptr<TovraMain> quietWindow()
{
    auto w = std::make_unique<TovraMain>(nullptr);
    // The timer is killed and its id set to zero, so the window holds no stale timer id after the
    // start sequence is cancelled.
    w->killTimer(w->m_nNewTimer);
    w->m_nNewTimer = 0;
    return w;
}

QVector<NuvPromptRequest> requestsOf(NuvPromptRequest::Kind kind)
{
    // Keeps the log's order, so first() is the earliest request of that kind.
    QVector<NuvPromptRequest> found;
    for (const NuvPromptRequest& r : NuvPrompt::log())
        if (r.kind == kind)
            found << r;
    return found;
}

QString userGuidePath()
{
    // Built from the test program's own folder, which is where the window's guide action is
    // expected to point; userGuideIsStaged looks one folder up for the real file.
    return QCoreApplication::applicationDirPath() + "/" + KvtWebLinks::kUserGuideFile;
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    // A failing QVERIFY here returns from this helper only, but QtTest still records the failure
    // for the running test.
    QVERIFY(f.open(QIODevice::WriteOnly));
    QCOMPARE(f.write(bytes), qint64(bytes.size()));
}

} // namespace

class TestHelp : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();
    void webActions_data();
    void webActions();
    void f1OpensUserGuide();
    void f1WithoutLauncherTellsWhereTheGuideIs();
    void userGuideIsStaged();
    void aboutShowsVersion();
    void updateDialogEndsRejected_data();
    void updateDialogEndsRejected();
    void updateDialogNeverStartsDownloads();
    void updateActionAsksToSave_data();
    void updateActionAsksToSave();
    void layoutRoundTrip();
    void layoutWriteError();
    void layoutReadErrors_data();
    void layoutReadErrors();

private:
    QString layoutFolder(const TovraMain& w);
    QString m_layoutFolder;
};

// The layout file lives next to the test program; the folder goes at the end.
QString TestHelp::layoutFolder(const TovraMain& w)
{
    // Stored so that cleanupTestCase can delete the folder even if a test fails partway through.
    m_layoutFolder = QFileInfo(w.layoutFilePath()).absolutePath();
    return m_layoutFolder;
}

void TestHelp::initTestCase()
{
    // Fixed so that aboutShowsVersion can match the exact text "Version :2.1.08".
    QCoreApplication::setApplicationVersion("2.1.08");
}

void TestHelp::init()
{
    NuvPrompt::clearLog();
    nuvtest::installDefaultHandler();
}

void TestHelp::cleanupTestCase()
{
    if (!m_layoutFolder.isEmpty())
        QDir(m_layoutFolder).removeRecursively();
}

void TestHelp::webActions_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("url");
    // The guide is expected as a file URL of the local copy; the two web rows expect the link
    // constants unchanged.
    QTest::newRow("user guide") << "actionUser_Guide" << QUrl::fromLocalFile(userGuidePath()).toString();
    QTest::newRow("support") << "actionOn_line_UserGuide" << QString(KvtWebLinks::kSupportPage);
    QTest::newRow("web site") << "actionWeb_Site" << QString(KvtWebLinks::kHomePage);
}

void TestHelp::webActions()
{
    QFETCH(QString, action);
    auto w = quietWindow();
    w->findChild<QAction*>(action)->trigger();
    const QVector<NuvPromptRequest> opened = requestsOf(NuvPromptRequest::OpenUrl);
    QCOMPARE(opened.size(), 1);
    // The folder field of an OpenUrl request holds the URL that was passed on. No StartDetached
    // request may appear, so nothing is launched directly.
    QTEST(opened.first().folder, "url");
    QVERIFY(requestsOf(NuvPromptRequest::StartDetached).isEmpty());
}

void TestHelp::f1OpensUserGuide()
{
    auto w = quietWindow();
    w->show();
    // Window shortcuts fire only in the active window, so the test waits for activation before it
    // presses F1.
    QApplication::setActiveWindow(w.get());
    QVERIFY(QTest::qWaitForWindowActive(w.get(), nuvtest::kPatienceMs));
    QTest::keyClick(w->ui->centralWidget, Qt::Key_F1);
    const QVector<NuvPromptRequest> opened = requestsOf(NuvPromptRequest::OpenUrl);
    QCOMPARE(opened.size(), 1);
    QCOMPARE(QUrl(opened.first().folder).toLocalFile(), userGuidePath());
}

// Where nothing opens web pages, F1 says where the guide is.
void TestHelp::f1WithoutLauncherTellsWhereTheGuideIs()
{
    // Answering false to OpenUrl acts as a platform that cannot open the URL; every other request
    // gets the default answer.
    NuvPrompt::setHandler([](const NuvPromptRequest& r) -> std::optional<QVariant> {
        if (r.kind == NuvPromptRequest::OpenUrl)
            return false;
        return nuvtest::defaultAnswer(r);
    });
    auto w = quietWindow();
    w->findChild<QAction*>("actionUser_Guide")->trigger();
    const QVector<NuvPromptRequest> told = requestsOf(NuvPromptRequest::Information);
    QCOMPARE(told.size(), 1);
    // The message must show the path in native separators, for example with backslashes on
    // Windows.
    QVERIFY2(told.first().text.contains(QDir::toNativeSeparators(userGuidePath())), qPrintable(told.first().text));
}

// The build puts the guide next to the program (the tests run one folder below it).
void TestHelp::userGuideIsStaged()
{
    QFile guide(QCoreApplication::applicationDirPath() + "/../" + KvtWebLinks::kUserGuideFile);
    QVERIFY2(guide.open(QIODevice::ReadOnly), qPrintable(guide.fileName()));
    QTextDocument page;
    page.setHtml(QString::fromUtf8(guide.readAll()));
    QCOMPARE(page.metaInformation(QTextDocument::DocumentTitle), QString("Zelvane 3D Maker – User Guide"));
    QVERIFY(page.toPlainText().contains("Export Animation"));
}

void TestHelp::aboutShowsVersion()
{
    auto w = quietWindow();
    w->ui->actionAbout->trigger();
    // About yields exactly one prompt, and the count is checked again after ifUpdate to show that
    // the slot adds nothing.
    QCOMPARE(NuvPrompt::log().size(), 1);
    const NuvPromptRequest& about = NuvPrompt::log().first();
    QCOMPARE(about.title, QString("About Zelvane 3D Maker"));
    QVERIFY(about.text.startsWith("<p>Zelvane 3D Maker<br><br>"));
    QVERIFY(about.text.contains(QString("<a href=\"%1\">").arg(KvtWebLinks::kHomePage)));
    QVERIFY(about.text.endsWith("Version :2.1.08</p>"));
    // The never-connected update slot exists and does nothing.
    QVERIFY(QMetaObject::invokeMethod(w.get(), "ifUpdate"));
    QCOMPARE(NuvPrompt::log().size(), 1);
}

void TestHelp::updateDialogEndsRejected_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("accept") << "accept";
    QTest::newRow("close button") << "close";
    QTest::newRow("escape") << "escape";
}

void TestHelp::updateDialogEndsRejected()
{
    QFETCH(QString, how);
    KvtSoftUpdate dialog;
    QCOMPARE(dialog.windowTitle(), QString("Software Update"));
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog, nuvtest::kPatienceMs));
    // Setting Accepted first means that a Rejected result afterwards comes from the close path
    // itself, even when accept() is called.
    dialog.setResult(QDialog::Accepted);
    if (how == "accept")
        dialog.accept();
    else if (how == "close")
        QTest::mouseClick(dialog.ui->btnClose, Qt::LeftButton);
    else
        QTest::keyClick(&dialog, Qt::Key_Escape);
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
}

// With no download file open the download slots change nothing; even a
// finished download only reports itself and starts no program.
void TestHelp::updateDialogNeverStartsDownloads()
{
    KvtSoftUpdate dialog;
    QLabel* status = dialog.ui->labelStatus;
    // No file is open yet, so getVersion, progress and stopDownload must all leave the status at
    // 0%.
    dialog.getVersion();
    dialog.progress(5, 10);
    dialog.stopDownload(0, false);
    QCOMPARE(status->text(), QString("Download Status: 0%"));

    dialog.m_file.setFileName(nuvtest::sandbox().path() + "/setup.bin");
    QVERIFY(dialog.m_file.open(QIODevice::WriteOnly));
    // 50 of 200 bytes gives 25%.
    dialog.progress(50, 200);
    QCOMPARE(status->text(), QString("Download Status: 25%"));
    // A total of zero leaves the previous 25% in place instead of dividing by zero.
    dialog.progress(3, 0);
    QCOMPARE(status->text(), QString("Download Status: 25%"));
    // 30000000 × 100 is 3e9, which is past the 32-bit int range, yet the status must read 50%.
    dialog.progress(30000000, 60000000);
    QCOMPARE(status->text(), QString("Download Status: 50%"));
    // A finished download without error closes the file, shows 100% and raises no prompt.
    dialog.stopDownload(0, false);
    QVERIFY(!dialog.m_file.isOpen());
    QCOMPARE(status->text(), QString("Download Status: 100%"));
    QVERIFY(NuvPrompt::log().isEmpty());

    QVERIFY(dialog.m_file.open(QIODevice::WriteOnly));
    // With the error flag set, the status shows "error" instead of a percentage.
    dialog.stopDownload(0, true);
    QCOMPARE(status->text(), QString("Download Status: error"));
}

void TestHelp::updateActionAsksToSave_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("shown");
    // Cancel at the save question stops the update; No goes on and shows the dialog.
    QTest::newRow("cancel") << int(QMessageBox::Cancel) << false;
    QTest::newRow("no") << int(QMessageBox::No) << true;
}

void TestHelp::updateActionAsksToSave()
{
    QFETCH(int, answer);
    auto w = quietWindow();
    QMap<QString, QString> none;
    QString xml;
    // A new presentation marked as modified makes the update action ask whether to save first.
    w->newPrePresentation(none, xml);
    w->m_pPresentation->setModified(true);
    QString shownDialog;
    QWidget* shownParent = nullptr;
    NuvPrompt::setHandler([&](const NuvPromptRequest& r) -> std::optional<QVariant> {
        if (r.kind == NuvPromptRequest::Question)
            return answer;
        if (r.kind == NuvPromptRequest::Exec) {
            // An Exec request carries the dialog itself, so its name and parent are read before
            // the default answer closes it.
            shownDialog = r.dialog->objectName();
            shownParent = r.dialog->parentWidget();
        }
        return nuvtest::defaultAnswer(r);
    });
    w->ui->actionSoftware_Update->trigger();
    QCOMPARE(requestsOf(NuvPromptRequest::Question).size(), 1);
    QTEST(!shownDialog.isEmpty(), "shown");
    if (!shownDialog.isEmpty()) {
        QCOMPARE(shownDialog, QString("KvtSoftUpdate"));
        QCOMPARE(shownParent, w.get());
    }
}

void TestHelp::layoutRoundTrip()
{
    auto w = quietWindow();
    const QString path = w->layoutFilePath();
    QDir(layoutFolder(*w)).removeRecursively();
    w->saveLayout(); // no folder for the file: nothing written, nothing said
    QVERIFY(!QFile::exists(path));
    // layoutFolder is called again to recreate the folder that was just removed, so the next save
    // can write the file.
    QVERIFY(QDir().mkpath(layoutFolder(*w)));

    w->show();
    w->setGeometry(40, 60, 900, 700);
    w->addDockWidget(Qt::LeftDockWidgetArea, w->m_pProperty);
    QVERIFY(QTest::qWaitForWindowExposed(w.get(), nuvtest::kPatienceMs));
    const QRect saved = w->geometry();
    w->saveLayout();
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // The file is one length byte n, then n bytes of saveGeometry(), then saveState(0). A single
    // byte limits the geometry to 255 bytes.
    QCOMPARE(int(quint8(bytes[0])), w->saveGeometry().size());
    QCOMPARE(bytes.mid(1, quint8(bytes[0])), w->saveGeometry());
    QCOMPARE(bytes.mid(1 + quint8(bytes[0])), w->saveState(0));

    // The window is resized and the dock moved to the right before loading, so only a successful
    // load can restore the saved size and the left dock.
    w->setGeometry(10, 20, 640, 480);
    w->addDockWidget(Qt::RightDockWidgetArea, w->m_pProperty);
    w->loadLayout();
    // The size is polled because a shown window may need events before its new geometry takes
    // effect.
    QTRY_COMPARE(w->geometry().size(), saved.size());
    QCOMPARE(w->dockWidgetArea(w->m_pProperty), Qt::LeftDockWidgetArea);
    QVERIFY(NuvPrompt::log().isEmpty());
}

// A folder where the file belongs cannot be replaced: the user is told.
void TestHelp::layoutWriteError()
{
    auto w = quietWindow();
    const QString path = w->layoutFilePath();
    QDir(layoutFolder(*w)).removeRecursively();
    // A folder with a child at the file's path cannot be replaced by a file, which forces the
    // write to fail.
    QVERIFY(QDir().mkpath(path + "/occupied"));
    w->saveLayout();
    QCOMPARE(NuvPrompt::log().size(), 1);
    const NuvPromptRequest& warning = NuvPrompt::log().first();
    QCOMPARE(warning.kind, NuvPromptRequest::Warning);
    QCOMPARE(warning.title, QString("Error"));
    QVERIFY(warning.text.startsWith(QString("Error writing to %1\n").arg(path)));
    // The text must run past the "Error writing" line, so the reason for the failure follows it.
    QVERIFY(warning.text.size() > QString("Error writing to %1\n").arg(path).size());
    QVERIFY(QFileInfo(path + "/occupied").isDir());
    QDir(layoutFolder(*w)).removeRecursively();
}

void TestHelp::layoutReadErrors_data()
{
    QTest::addColumn<QString>("content");
    QTest::addColumn<bool>("warned");
    // A missing layout file is normal on a first run and must raise no warning; every broken file
    // must raise one.
    QTest::newRow("missing file") << "missing" << false;
    QTest::newRow("empty file") << "empty" << true;
    QTest::newRow("geometry cut short") << "short" << true;
    QTest::newRow("no state block") << "geometry only" << true;
    QTest::newRow("refused geometry") << "bad geometry" << true;
}

// Every file here fails or is absent, so the docks keep their places even
// though the state block would move the property panel to the left.
void TestHelp::layoutReadErrors()
{
    QFETCH(QString, content);
    auto w = quietWindow();
    const QString path = w->layoutFilePath();
    QVERIFY(QDir().mkpath(layoutFolder(*w)));
    QFile::remove(path);
    w->addDockWidget(Qt::LeftDockWidgetArea, w->m_pProperty);
    // The state is captured with the dock on the left and the dock is then moved right. If any
    // state block were applied, the dock would return to the left.
    const QByteArray leftState = w->saveState(0);
    w->addDockWidget(Qt::RightDockWidgetArea, w->m_pProperty);
    const QByteArray geometry = w->saveGeometry();
    // The length byte matches the real geometry size. "short" supplies only 10 bytes of geometry,
    // "geometry only" has no state block, and "bad geometry" has the right length but 'x' bytes in
    // place of the geometry.
    const QByteArray length(1, char(geometry.size()));
    if (content == "empty")
        writeFile(path, QByteArray());
    else if (content == "short")
        writeFile(path, length + geometry.left(10));
    else if (content == "geometry only")
        writeFile(path, length + geometry);
    else if (content == "bad geometry")
        writeFile(path, length + QByteArray(geometry.size(), 'x') + leftState);
    w->loadLayout();
    QCOMPARE(w->dockWidgetArea(w->m_pProperty), Qt::RightDockWidgetArea);
    const QVector<NuvPromptRequest> warnings = requestsOf(NuvPromptRequest::Warning);
    // Every prompt must be a warning, so a read failure raises nothing else.
    QCOMPARE(NuvPrompt::log().size(), warnings.size());
    QTEST(!warnings.isEmpty(), "warned");
    if (!warnings.isEmpty()) {
        QCOMPARE(warnings.first().title, QString("Error"));
        QCOMPARE(warnings.first().text, QString("Error reading %1").arg(path));
    }
}

NUV_TEST_MAIN(TestHelp)
#include "tst_help.moc"
