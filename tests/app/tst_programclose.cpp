// A close of the main window is obeyed whatever the program is doing: an
// open, an export or a package copy is cancelled as its Cancel would, the
// save question comes as always, and the window closes. Closes come as a
// window manager sends them (to the real program, and to this test's own
// windows on the X server) or through File > Exit.
#include "nuvapptest.h"
#include "nuvpackagefixtures.h"
#include "nuvtesttools.h"
#include "nuvtestxcb.h"

#include "hoxexportanimation.h"
#include "kvtexportimage.h"
#include "ui_hoxexportanimation.h"
#include "ui_kvtexportimage.h"
#include "ui_tovramain.h"

#include "nuvcloserequest.h"
#include "nuvdocumentprogress.h"
#include "nuvsysutil.h"
#include "nuvxmlutil.h"

#include <QCheckBox>
#include <QClipboard>
#include <QDirIterator>
#include <QLineEdit>
#include <QProcess>
#include <QProgressBar>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>

namespace {

// Ten thousand bevelled texts and ellipses: the program takes a while to
// show them all, with its bar up meanwhile.
QString heavyDocument()
{
    QString xml = "<presentation size='1280:720:Pixel:72:Pixel/Inch:1'><slide id='1' name='main'>";
    for (int i = 0; i < 10000; ++i) {
        const QString pos = QString("%1,%2,0").arg(i % 100 - 50).arg(i / 100 % 60 - 30);
        xml += i % 2 ? QString("<node nodeid='%1' type='basenode' width='2' height='2' pos='%2'><shapeelement "
                               "shapetype='ellipse' fillcolor='0,0,1' bevel='2' bevelheight='0.2'/></node>")
                           .arg(i + 2)
                           .arg(pos)
                     : QString("<node nodeid='%1' type='basenode' subtype='text' width='6' height='2' pos='%2'>"
                               "<textelement text='Node %1' type='1' depth='0.5' bevel='2' bevelheight='0.2'/></node>")
                           .arg(i + 2)
                           .arg(pos);
    }
    return xml + "</slide></presentation>";
}

// A text moving for twenty seconds, at a small size: frames come quickly
// and the export is far from done when the close comes.
const char* const kLongAnimation =
    "<presentation size='160:120:Pixel:72:Pixel/Inch:1'><slide id='1' name='main'>"
    "<node nodeid='2' type='basenode' subtype='text' width='60' height='20' animatestyle='1' animatelen='20'>"
    "<textelement text='Hi' type='1' depth='4' fillcolor='1,0,0'/></node></slide></presentation>";

QByteArray bytesOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Asks the window to close as a window manager does, or through File > Exit.
void closeAs(TovraMain& window, const QString& how)
{
    if (how == "File > Exit") {
        window.ui->action_Exit->trigger();
        return;
    }
    nuvtest::XcbWindows windows;
    windows.askToClose(xcb_window_t(window.winId()));
}

const QString kSaveQuestion = "was modified.\nDo you want to save changes to it?";

// How many files lie in folder and the folders in it.
int filesIn(const QString& folder)
{
    int files = 0;
    for (QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
         it.hasNext(); it.next())
        ++files;
    return files;
}

bool openBarShown()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<NuvDocumentProgress*>(w) && w->isVisible())
            return true;
    return false;
}

// A frame of 6000 x 6000: its render takes a while, tile by tile.
const char* const kLargeFrame =
    "<presentation size='6000:6000:Pixel:72:Pixel/Inch:1'><slide id='1' name='main'>"
    "<node nodeid='2' type='basenode' subtype='text' width='60' height='20'>"
    "<textelement text='Hi' type='1' depth='4' fillcolor='1,0,0'/></node></slide></presentation>";

// The bar of a still export's render, once it shows how far it is.
bool stillExportUnderWay()
{
    for (QWidget* w : QApplication::topLevelWidgets()) {
        auto* bar = qobject_cast<QProgressDialog*>(w);
        const QProgressBar* meter = bar ? bar->findChild<QProgressBar*>() : nullptr;
        if (bar && bar->isVisible() && !bar->labelText().startsWith("Rendering the preview") && meter
            && meter->value() > 0)
            return true;
    }
    return false;
}

} // namespace

class TestProgramClose : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void closeDuringOpenEndsTheProgram();
    void closeAsAnOpenStartsIsNotedAtOnce();
    void closeDuringPackageCopy();
    void closeDuringAnimationExport_data();
    void closeDuringAnimationExport();
    void closeDuringStillExport_data();
    void closeDuringStillExport();

private:
    std::unique_ptr<TovraMain> m_window;
    QTemporaryDir m_dir;
    QStringList m_questions;
};

void TestProgramClose::init()
{
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        QSKIP("closes come from the X server");
    m_questions.clear();
}

void TestProgramClose::cleanup()
{
    if (m_window && m_window->m_pPresentation)
        m_window->m_pPresentation->setModified(false);
    m_window.reset();
    nuvtest::installDefaultHandler();
}

// The real program opens a document given on its command line; the window
// manager's close comes while the open's bar is up, and the program ends.
void TestProgramClose::closeDuringOpenEndsTheProgram()
{
    nuvtest::XcbWindows windows;
    QVERIFY(windows.isConnected());
    const QString file = m_dir.path() + "/heavy.kvt";
    QVERIFY(writeFileSafely(file, packXmlFrame(heavyDocument())));

    QProcess program;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "xcb");
    program.setProcessEnvironment(env);
    program.start(QCoreApplication::applicationDirPath() + "/../Zelvane3DMaker", {file});
    QVERIFY2(program.waitForStarted(nuvtest::kPatienceMs), qPrintable(program.errorString()));
    // The program's own sign that the open is under way: its bar.
    QTRY_VERIFY_WITH_TIMEOUT(windows.windowOf(program.processId(), "Opening Document") != 0,
                             nuvtest::kPatienceMs * 2);
    const xcb_window_t window = windows.windowOf(program.processId(), "Zelvane 3D Lettrivo");
    QVERIFY(window != 0);
    windows.askToClose(window);
    const bool ended = program.waitForFinished(nuvtest::kPatienceMs);
    if (!ended)
        program.kill();
    QVERIFY2(ended, "the program went on after its window was closed");
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 0);
}

// A window manager's close that comes as an open starts is noted at once:
// the open gives up before its bar shows, and the window closes. (Input
// held back until the bar showed held the close with it, and could lose
// it.) The close waits in X before the open begins.
void TestProgramClose::closeAsAnOpenStartsIsNotedAtOnce()
{
    m_window = nuvtest::startWindowWithDocument();
    QVERIFY(m_window);
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get(), nuvtest::kPatienceMs));
    const QString file = m_dir.path() + "/heavy.kvt";
    QVERIFY(writeFileSafely(file, packXmlFrame(heavyDocument())));
    bool noted = false;
    bool barShownWhenNoted = false;
    QObject scope;
    connect(&NuvCloseRequest::instance(), &NuvCloseRequest::closeAsked, &scope, [&] {
        noted = true;
        barShownWhenNoted = openBarShown();
    });
    closeAs(*m_window, "window manager");
    QVERIFY(!m_window->openPresentationFile(file));
    QVERIFY(noted);
    QVERIFY(!barShownWhenNoted);
    QTRY_VERIFY(!m_window->isVisible());
}

// Save As Package copies large pictures, its dialog modal over the window;
// the window manager's close of the window comes while the copy is under
// way (not all its files are written yet), stops the copy, which takes
// back what it wrote, and the window closes. No part of the package is
// left, not even a scratch file.
void TestProgramClose::closeDuringPackageCopy()
{
    const QStringList pictures = nuvtest::writeLargePictures(m_dir.path() + "/pictures", 100, 2 << 20);
    QVERIFY(!pictures.isEmpty());
    m_window = nuvtest::startWindowWithDocument();
    QVERIFY(m_window);
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get(), nuvtest::kPatienceMs));
    nuvtest::openDefine(*m_window, nuvtest::documentNaming(pictures));
    m_window->m_pPresentation->m_szFile = m_dir.path() + "/packaged.kvt";
    const QString folder = m_dir.path() + "/package";
    QVERIFY(QDir().mkpath(folder));

    // What the copy had written when the close came, seen before the
    // dialog hears of it.
    int writtenAtClose = -1;
    QObject scope;
    connect(&NuvCloseRequest::instance(), &NuvCloseRequest::closeAsked, &scope, [&] {
        if (writtenAtClose < 0)
            writtenAtClose = filesIn(folder);
    });
    bool closeSent = false;
    NuvPrompt::setHandler([&](const NuvPromptRequest& r) -> std::optional<QVariant> {
        if (r.kind != NuvPromptRequest::Exec || r.dialog->objectName() != "NuvSaveasPackage")
            return nuvtest::defaultAnswer(r);
        // Shown modal, as a user sees it; Save once it shows.
        QDialog* dialog = r.dialog;
        QTimer::singleShot(0, dialog, [&, dialog] {
            auto* bar = nuvtest::formWidget<QProgressBar>(*dialog, "progressBar_Save");
            connect(bar, &QProgressBar::valueChanged, dialog, [&](int value) {
                if (value > 0 && !closeSent) {
                    closeSent = true;
                    closeAs(*m_window, "window manager");
                }
            });
            // A close that is lost would leave the dialog open for ever.
            QTimer::singleShot(nuvtest::kPatienceMs, dialog, &QDialog::reject);
            nuvtest::formWidget<QLineEdit>(*dialog, "ed_SavePath")->setText(folder);
            nuvtest::formWidget<QPushButton>(*dialog, "btn_Save")->click();
        });
        return std::nullopt;
    });
    m_window->on_actionSave_As_Package_triggered();
    QVERIFY(closeSent);
    QTRY_VERIFY(!m_window->isVisible());
    QVERIFY2(writtenAtClose >= 0 && writtenAtClose < pictures.size(),
             qPrintable(QString("%1 files written when the close came").arg(writtenAtClose)));
    // The copy stopped and took back every file it wrote.
    QTRY_COMPARE_WITH_TIMEOUT(nuvtest::folderContents(folder), QStringList(), nuvtest::kPatienceMs);
}

void TestProgramClose::closeDuringAnimationExport_data()
{
    QTest::addColumn<int>("type"); // 0 video, 2 GIF, 3 image sequence
    QTest::addColumn<bool>("highQuality");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("older"); // a file of the target's name was there before
    QTest::addColumn<QString>("how");
    QTest::addColumn<int>("answer"); // to the save question
    QTest::newRow("video, window manager") << 0 << true << "clip.mp4" << true << "window manager" << int(QMessageBox::No);
    QTest::newRow("GIF, File > Exit") << 2 << true << "high.gif" << true << "File > Exit" << int(QMessageBox::No);
    QTest::newRow("one-palette GIF, window manager") << 2 << false << "low.gif" << false << "window manager"
                                                     << int(QMessageBox::No);
    QTest::newRow("images, window manager") << 3 << true << "frames.png" << false << "window manager"
                                            << int(QMessageBox::No);
    QTest::newRow("images, Cancel at the save question") << 3 << true << "frames.png" << false << "File > Exit"
                                                         << int(QMessageBox::Cancel);
}

// A close while the frames are written cancels the export: no more frames,
// what it wrote goes and an older file of that name stays. Then the save
// question comes as always; No ends, Cancel keeps the window.
void TestProgramClose::closeDuringAnimationExport()
{
    QFETCH(int, type);
    QFETCH(bool, highQuality);
    QFETCH(QString, name);
    QFETCH(bool, older);
    QFETCH(QString, how);
    QFETCH(int, answer);
    const QString folder = m_dir.path() + "/" + QTest::currentDataTag();
    QVERIFY(QDir().mkpath(folder));
    const QString target = folder + "/" + name;
    const QByteArray olderBytes = "an older file of the target's name";
    if (older)
        QVERIFY(writeFileSafely(target, olderBytes));
    m_window = nuvtest::startWindowWithDocument();
    QVERIFY(m_window);
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get(), nuvtest::kPatienceMs));
    nuvtest::openDefine(*m_window, kLongAnimation);
    m_window->m_pPresentation->setModified(true);

    NuvPrompt::setHandler([&](const NuvPromptRequest& r) -> std::optional<QVariant> {
        if (r.kind == NuvPromptRequest::Question && r.text.contains(kSaveQuestion)) {
            m_questions << r.text;
            return answer;
        }
        if (r.kind == NuvPromptRequest::Question)
            return int(QMessageBox::Yes); // replace the older file
        auto* dialog = qobject_cast<HoxExportAnimation*>(r.dialog);
        if (r.kind != NuvPromptRequest::Exec || !dialog)
            return nuvtest::defaultAnswer(r);
        QRadioButton* types[4] = {dialog->ui->radVideo, dialog->ui->radFlash, dialog->ui->radGif, dialog->ui->radImages};
        types[type]->click();
        dialog->ui->edFrameRate->setValue(10);
        (highQuality ? dialog->ui->rad_highgifquality : dialog->ui->rad_lowgifquality)->setChecked(true);
        dialog->ui->ck_realtime->setChecked(false);
        dialog->ui->edFilename->setText(target);
        dialog->accept();
        return dialog->result();
    });
    // The close comes once frames are being written: the video's and the
    // GIF's file (under a scratch name) or the first images are there.
    bool closeSent = false;
    QTimer watch;
    connect(&watch, &QTimer::timeout, [&] {
        const bool writing = type == 2 && !highQuality ? m_window->m_nFrame > 6 : nuvtest::folderContents(folder).size() > int(older);
        if (m_window->m_bExporting && writing && !closeSent) {
            closeSent = true;
            closeAs(*m_window, how);
        }
    });
    watch.start(0);
    m_window->on_actionExport_Animation_triggered();
    watch.stop();
    QVERIFY(closeSent);
    QVERIFY(!m_window->m_bExporting);
    QCOMPARE(nuvtest::folderContents(folder), older ? QStringList{name} : QStringList());
    if (older)
        QCOMPARE(bytesOf(target), olderBytes);

    QTRY_COMPARE(m_questions.size(), 1);
    if (answer == QMessageBox::Cancel) {
        QVERIFY(m_window->isVisible());
        QVERIFY(m_window->m_pPresentation);
    } else {
        QTRY_VERIFY(!m_window->isVisible());
    }
}

void TestProgramClose::closeDuringStillExport_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("how");
    QTest::newRow("Export Image, window manager") << "actionExport" << "window manager";
    QTest::newRow("Export Image, File > Exit") << "actionExport" << "File > Exit";
    QTest::newRow("clipboard, window manager") << "actionExport_Clipboard" << "window manager";
}

// A close while Export Image or the clipboard's copy renders its tiles
// cancels it: no file (nor scratch file) is left, the clipboard keeps what
// it had; then the save question comes and the window closes.
void TestProgramClose::closeDuringStillExport()
{
    QFETCH(QString, command);
    QFETCH(QString, how);
    const QString folder = m_dir.path() + "/" + QTest::currentDataTag();
    QVERIFY(QDir().mkpath(folder));
    m_window = nuvtest::startWindowWithDocument();
    QVERIFY(m_window);
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get(), nuvtest::kPatienceMs));
    nuvtest::openDefine(*m_window, kLargeFrame);
    m_window->m_pPresentation->setModified(true);
    QGuiApplication::clipboard()->setText("before");

    NuvPrompt::setHandler([&](const NuvPromptRequest& r) -> std::optional<QVariant> {
        if (r.kind == NuvPromptRequest::Question && r.text.contains(kSaveQuestion)) {
            m_questions << r.text;
            return int(QMessageBox::No);
        }
        if (r.kind == NuvPromptRequest::SaveFile)
            return QStringList{folder + "/still.png", "PNG(Has Alpha Channel)(*.png)"};
        auto* dialog = qobject_cast<KvtExportImage*>(r.dialog);
        if (r.kind != NuvPromptRequest::Exec || !dialog)
            return nuvtest::defaultAnswer(r);
        dialog->ui->ck_openfolder->setChecked(false);
        dialog->accept();
        return dialog->result();
    });
    bool closeSent = false;
    QTimer watch;
    connect(&watch, &QTimer::timeout, [&] {
        if (!closeSent && stillExportUnderWay()) {
            closeSent = true;
            closeAs(*m_window, how);
        }
    });
    watch.start(20);
    m_window->findChild<QAction*>(command)->trigger();
    watch.stop();
    QVERIFY(closeSent);
    QCOMPARE(nuvtest::folderContents(folder), QStringList());
    QCOMPARE(QGuiApplication::clipboard()->text(), QString("before"));
    QVERIFY(!m_window->m_pOgreWidget->isRenderToTexture());
    QTRY_COMPARE(m_questions.size(), 1);
    QTRY_VERIFY(!m_window->isVisible());
}

NUV_TEST_MAIN_ON_X(TestProgramClose)
#include "tst_programclose.moc"
