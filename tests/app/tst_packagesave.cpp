// Save As Package from the main window: the window goes on while the
// package copies, and closing it stops the copy instead of waiting for it.
#include "nuvapptest.h"
#include "nuvpackagefixtures.h"
#include "nuvtesttools.h"
#include "nuvtestwatch.h"

#include <QDirIterator>
#include <QProgressBar>
#include <QPushButton>

namespace {

QString root()
{
    return nuvtest::sandbox().path();
}

// Runs Save As Package of the window's document into folder: act is handed
// the dialog just before Save is pressed.
void savePackage(TovraMain& window, const QString& folder, const std::function<void(QDialog*)>& act)
{
    NuvPrompt::setHandler([&](const NuvPromptRequest& r) -> std::optional<QVariant> {
        if (r.kind == NuvPromptRequest::ExistingDirectory)
            return folder;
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

} // namespace

class TestPackageSave : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void windowAnswersWhileCopying();
    void closingWindowStopsTheCopy();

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

NUV_TEST_MAIN(TestPackageSave)
#include "tst_packagesave.moc"
