// Save As Package from the main window: the window goes on while the
// package copies, and closing it stops the copy instead of waiting for it.
// A package someone sent, packaged again, neither copies the user's files
// through its links nor writes through them.
#include "nuvapptest.h"
#include "nuvpackagefixtures.h"
#include "nuvtesttools.h"
#include "nuvtestwatch.h"

#include "nuvxmlutil.h"

#include <QDirIterator>
#include <QProgressBar>
#include <QPushButton>

#include <sys/stat.h>

namespace {

QString root()
{
    return nuvtest::sandbox().path();
}

// Runs Save As Package of the window's document into folder: act is handed
// the dialog just before Save is pressed; reuse answers whether a package
// folder that exists is used.
void savePackage(TovraMain& window, const QString& folder, const std::function<void(QDialog*)>& act,
                 int reuse = QMessageBox::No)
{
    NuvPrompt::setHandler([&](const NuvPromptRequest& r) -> std::optional<QVariant> {
        if (r.kind == NuvPromptRequest::ExistingDirectory)
            return folder;
        if (r.kind == NuvPromptRequest::Question)
            return reuse;
        if (r.kind == NuvPromptRequest::Exec && r.dialog->objectName() == "NuvSaveasPackage") {
            act(r.dialog);
            r.dialog->findChild<QPushButton*>("btn_Save")->click();
            return int(QDialog::Rejected);
        }
        return nuvtest::defaultAnswer(r);
    });
    window.on_actionSave_As_Package_triggered();
    nuvtest::installDefaultHandler();
}

void writeBytes(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
}

void link(const QString& target, const QString& path)
{
    QDir().mkpath(QFileInfo(path).path());
    QVERIFY2(QFile::link(target, path), qPrintable(path));
}

// A received package: its document, naming the media, as the sender saved it.
void writeReceivedDocument(const QString& file, const QStringList& media)
{
    writeBytes(file, packXmlFrame(nuvtest::documentNaming(media)));
}

// Every entry below a folder and the folder itself, links not followed,
// with its kind, size and modification time to the nanosecond: a file
// written, or made and removed again, changes it.
QStringList listing(const QString& folder)
{
    QStringList entries;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    QStringList paths{folder};
    while (it.hasNext())
        paths << it.next();
    for (const QString& path : paths) {
        struct stat st {};
        ::lstat(QFile::encodeName(path).constData(), &st);
        entries << QString("%1 %2 %3 %4.%5")
                       .arg(QDir(folder).relativeFilePath(path))
                       .arg(st.st_mode, 0, 8)
                       .arg(qint64(st.st_size))
                       .arg(qint64(st.st_mtim.tv_sec))
                       .arg(qint64(st.st_mtim.tv_nsec));
    }
    entries.sort();
    return entries;
}

} // namespace

class TestPackageSave : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void windowAnswersWhileCopying();
    void closingWindowStopsTheCopy();
    void linksLeadingOutAreNotCopied_data();
    void linksLeadingOutAreNotCopied();
    void linkedPackageFoldersAreRefused_data();
    void linkedPackageFoldersAreRefused();

private:
    std::unique_ptr<TovraMain> windowWithPictures(const QString& file);
    QStringList m_pictures;
};

void TestPackageSave::initTestCase()
{
    m_pictures = nuvtest::writeLargePictures(root() + "/pictures", 40, 2 << 20);
    QVERIFY(!m_pictures.isEmpty());
}

std::unique_ptr<TovraMain> TestPackageSave::windowWithPictures(const QString& file)
{
    auto window = nuvtest::startWindowWithDocument();
    if (!window)
        return window;
    nuvtest::openDefine(*window, nuvtest::documentNaming(m_pictures));
    window->m_pPresentation->m_szFile = file;
    window->m_pPresentation->setModified(false);
    return window;
}

// The event loop keeps turning while the pictures are copied, and the
// package is whole at the end.
void TestPackageSave::windowAnswersWhileCopying()
{
    auto window = windowWithPictures(root() + "/docs/turning.kvt");
    QVERIFY(window);
    const QString folder = root() + "/turning";
    QDir().mkpath(folder);
    // Save stays disabled while the copy runs: the progress reports may all
    // come at its end on a busy machine.
    QPushButton* save = nullptr;
    int turnsWhileCopying = 0;
    QTimer turn;
    turn.setInterval(0);
    connect(&turn, &QTimer::timeout, [&] {
        if (save && !save->isEnabled())
            ++turnsWhileCopying;
    });
    turn.start();
    savePackage(*window, folder, [&](QDialog* dialog) { save = dialog->findChild<QPushButton*>("btn_Save"); });
    turn.stop();

    QVERIFY(turnsWhileCopying > 0);
    QVERIFY(nuvtest::warnings().isEmpty());
    QCOMPARE(QDir(folder + "/turning/media/images").entryList(QDir::Files).size(), m_pictures.size());
    QVERIFY(QFileInfo(folder + "/turning/turning.kvt").isFile());
    window->m_pPresentation->setModified(false);
}

// Closing the window while the package copies returns at once, with the
// copy still running; the copy then stops and takes back all it wrote, and
// the window closes.
void TestPackageSave::closingWindowStopsTheCopy()
{
    auto window = windowWithPictures(root() + "/docs/closing.kvt");
    QVERIFY(window);
    const QString folder = root() + "/closing";
    QDir().mkpath(folder);
    bool closed = false;
    bool copyingAfterClose = false;
    savePackage(*window, folder, [&](QDialog* dialog) {
        auto* bar = dialog->findChild<QProgressBar*>("progressBar_Save");
        auto* save = dialog->findChild<QPushButton*>("btn_Save");
        connect(bar, &QProgressBar::valueChanged, dialog, [&, save](int value) {
            if (value <= 0 || closed)
                return;
            closed = true;
            QTimer::singleShot(0, window.get(), [&, save] {
                window->close();
                copyingAfterClose = !save->isEnabled();
            });
        });
    });

    QVERIFY(closed);
    QTRY_VERIFY(!window->isVisible());
    QVERIFY(copyingAfterClose);
    QCOMPARE(nuvtest::folderContents(folder), QStringList());
}

// A received package whose picture is a link: no byte of what the link
// leads to enters the new package, and the user is told which file was left
// out and why. The same package's plain picture, its link to a picture of
// its own, and a picture the document names through the user's own link
// are copied.
void TestPackageSave::linksLeadingOutAreNotCopied_data()
{
    QTest::addColumn<QString>("linkTo"); // from the package's media/images folder; ROOT: the received folder
    QTest::addColumn<QString>("reason");
    QTest::newRow("private file outside") << "../../../private/id_key" << "leads out of the document's folder";
    QTest::newRow("private picture outside") << "../../../private/passport.png"
                                             << "leads out of the document's folder";
    QTest::newRow("absolute link to a private file") << "ROOT/private/id_key" << "leads out of the document's folder";
    QTest::newRow("file inside that is not a picture") << "../../notes.txt" << "a link to a file that is not a picture";
    QTest::newRow("the document itself") << "../../logo.kvt" << "a link to a file that is not a picture";
}

void TestPackageSave::linksLeadingOutAreNotCopied()
{
    QFETCH(QString, linkTo);
    QFETCH(QString, reason);
    const QString received = root() + "/received/" + QTest::currentDataTag();
    const QString package = received + "/logo";
    writeBytes(received + "/private/id_key", "-----BEGIN PRIVATE KEY----- " + QByteArray(QTest::currentDataTag()));
    QVERIFY(nuvtest::writeLargePicture(received + "/private/passport.png", Qt::darkMagenta, 4096));
    QFile::setPermissions(received + "/private/id_key", QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    QVERIFY(nuvtest::writeLargePicture(package + "/media/images/plain.png", Qt::red, 4096));
    QVERIFY(nuvtest::writeLargePicture(package + "/art/inside.png", Qt::green, 4096));
    writeBytes(package + "/notes.txt", "the sender's notes");
    link("../../art/inside.png", package + "/media/images/alias.png");
    link(QString(linkTo).replace("ROOT", received), package + "/media/images/logo.png");
    // The user's own link to a private picture, which the document names as it is.
    QVERIFY(nuvtest::writeLargePicture(received + "/mine/v2.png", Qt::blue, 4096));
    QFile::setPermissions(received + "/mine/v2.png", QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    link(received + "/mine/v2.png", received + "/mine/current.png");
    writeReceivedDocument(package + "/logo.kvt", {"images/plain.png", "images/alias.png", "images/logo.png",
                                                  received + "/mine/current.png"});
    const QByteArray linked = nuvtest::fileBytes(package + "/media/images/logo.png");
    QVERIFY(!linked.isEmpty());
    auto window = nuvtest::startWindowWithDocument();
    QVERIFY(window);
    QVERIFY(window->openPresentationFile(package + "/logo.kvt"));
    const QString folder = root() + "/resent/" + QTest::currentDataTag();
    QDir().mkpath(folder);
    NuvPrompt::clearLog();

    savePackage(*window, folder, [](QDialog*) {});

    const QString copy = folder + "/logo";
    QVERIFY(QFileInfo(copy + "/logo.kvt").isFile());
    QCOMPARE(nuvtest::folderContents(copy + "/media/images"), QStringList({"alias.png", "current.png", "plain.png"}));
    QCOMPARE(nuvtest::fileBytes(copy + "/media/images/plain.png"),
             nuvtest::fileBytes(package + "/media/images/plain.png"));
    QCOMPARE(nuvtest::fileBytes(copy + "/media/images/alias.png"), nuvtest::fileBytes(package + "/art/inside.png"));
    QCOMPARE(nuvtest::fileBytes(copy + "/media/images/current.png"), nuvtest::fileBytes(received + "/mine/v2.png"));
    QCOMPARE(QFileInfo(copy + "/media/images/current.png").permissions(),
             QFileInfo(received + "/mine/v2.png").permissions());
    for (QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories); it.hasNext();) {
        const QString file = it.next();
        QVERIFY2(!nuvtest::fileBytes(file).contains(linked), qPrintable(file));
    }
    const QStringList warnings = nuvtest::warnings().filter("The package");
    QCOMPARE(warnings.size(), 1);
    QVERIFY2(warnings[0].contains("images/logo.png: ") && warnings[0].contains(reason), qPrintable(warnings[0]));
    for (const char* copied : {"plain.png", "alias.png", "current.png"})
        QVERIFY2(!warnings[0].contains(copied), qPrintable(warnings[0]));
    window->m_pPresentation->setModified(false);
}

// A received package in which a folder is a link to another place,
// packaged again into its own folder as the user agrees to: the save is
// refused and says so, and nothing outside changes, not even for a moment.
void TestPackageSave::linkedPackageFoldersAreRefused_data()
{
    QTest::addColumn<QString>("linked"); // below the received folder
    QTest::addColumn<QString>("linkTo");
    QTest::newRow("package folder") << "logo" << "outside";
    QTest::newRow("media folder") << "logo/media" << "../outside";
    QTest::newRow("pictures folder") << "logo/media/images" << "../../outside";
}

void TestPackageSave::linkedPackageFoldersAreRefused()
{
    QFETCH(QString, linked);
    QFETCH(QString, linkTo);
    const QString received = root() + "/relinked/" + QTest::currentDataTag();
    const QString outside = received + "/outside";
    QVERIFY(nuvtest::writeLargePicture(outside + "/kept.png", Qt::yellow, 4096));
    link(linkTo, received + "/" + linked);
    QDir().mkpath(received + "/logo/media/images");
    const QString picture = root() + "/new pictures/new.png";
    QVERIFY(nuvtest::writeLargePicture(picture, Qt::cyan, 4096));
    writeReceivedDocument(received + "/logo/logo.kvt", {picture});
    auto window = nuvtest::startWindowWithDocument();
    QVERIFY(window);
    QVERIFY(window->openPresentationFile(received + "/logo/logo.kvt"));
    const QStringList before = listing(outside);
    const QStringList receivedBefore = listing(received);
    NuvPrompt::clearLog();

    savePackage(*window, received, [](QDialog*) {}, QMessageBox::Yes);

    QCOMPARE(listing(outside), before);
    QCOMPARE(listing(received), receivedBefore);
    const QStringList warnings = nuvtest::warnings().filter("The package");
    QCOMPARE(warnings.size(), 1);
    QVERIFY2(warnings[0].contains(QDir::toNativeSeparators(received + "/" + linked) + " is a link"),
             qPrintable(warnings[0]));
    window->m_pPresentation->setModified(false);
}

NUV_TEST_MAIN(TestPackageSave)
#include "tst_packagesave.moc"
