/*
 * Qt Test cases that drive the main window's document handling: saving, opening bad or oversized
 * files, the save-changes prompt, failed and overlapping saves, the recent-file list, byte-stable
 * round trips, Save As suffixing and saves past the content budgets. Every dialog goes through
 * NuvPrompt, whose handler answers from g_answers and keeps a log that the tests read with
 * countKind and log().last(). init builds a fresh window for each test and waits for its first
 * document. A test then sets the answers, calls window methods and checks the files under the
 * temporary directory. cleanup clears the modified flag before the window is destroyed.
 */
#include "nuvcontentfixtures.h"
#include "nuvtestenv.h"
#include "nuvtesttools.h"

#include "tovramain.h"
#include "ui_tovramain.h"

#include "nuvattribute.h"
#include "nuvmanipulator.h"
#include "nuvnode.h"
#include "nuvpaths.h"
#include "nuvpresentation.h"
#include "nuvslide.h"
#include "nuvstrutil.h"
#include "nuvsysutil.h"
#include "nuvxmlutil.h"
#include "qogreglwidget.h"

#include <QPointer>
#include <QSettings>
#include <csignal>
#include <sys/resource.h>

namespace {

// Replies the prompt handler gives. init resets them for each test, so a question nobody set up is
// answered Cancel.
struct Answers
{
    QMessageBox::StandardButton question = QMessageBox::Cancel;
    QString saveFile;
    QString openFile;
};

Answers g_answers;

// Exec, Question, SaveFile and OpenFile prompts get the canned replies; every other kind falls to
// nuvtest::defaultAnswer.
std::optional<QVariant> answer(const NuvPromptRequest& r)
{
    switch (r.kind) {
    case NuvPromptRequest::Exec: return int(QDialog::Rejected); // start dialog: default document
    case NuvPromptRequest::Question: return int(g_answers.question);
    case NuvPromptRequest::SaveFile: return g_answers.saveFile;
    case NuvPromptRequest::OpenFile: return g_answers.openFile;
    default: return nuvtest::defaultAnswer(r);
    }
}

// Returns an empty array when the file cannot be opened, so a missing file compares as empty
// instead of aborting the test.
QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Counts only the prompts logged since the last NuvPrompt::clearLog.
int countKind(NuvPromptRequest::Kind kind)
{
    return int(std::count_if(NuvPrompt::log().begin(), NuvPrompt::log().end(),
                             [kind](const NuvPromptRequest& r) { return r.kind == kind; }));
}

// The text is escaped before it goes into the attribute, so quotes and ampersands stay inside the
// XML. A failing QVERIFY here returns from this helper only, not from the calling test.
void addText(NuvPresentation* doc, const QString& text)
{
    QVERIFY(doc->addNode(QString("<node type='basenode' subtype='text'><textelement text='%1'/></node>").arg(escape(text)), ""));
}

} // namespace

class TestDocuments : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void savedFileIsTheFrame();
    void badFilesGiveDefaultDocument_data();
    void badFilesGiveDefaultDocument();
    void unreadableStartFileFallsBack();
    void fileLargerThanAnyDocumentIsRefusedUnread();
    void savePrompt_data();
    void savePrompt();
    void failedSaveKeepsOldFile();
    void saveWhileSavingIsRefused();
    void recentFiles();
    void failedRecentOpenAsksToRemove();
    void saveCloseReopenSaveIsIdentical();
    void saveAsAddsTheSuffix_data();
    void saveAsAddsTheSuffix();
    void saveOverALimitIsWritten_data();
    void saveOverALimitIsWritten();

private:
    // m_dir lives as long as the test object, so files stay across test functions and data rows
    // until the directory is removed on destruction.
    QString path(const QString& name) const { return m_dir.path() + "/" + name; }
    std::unique_ptr<TovraMain> m_window;
    QTemporaryDir m_dir;
};

void TestDocuments::init()
{
    // Removing the stored settings file means each window starts with an empty recent-file list.
    QFile::remove(getAppdataPath());
    g_answers = Answers();
    // The handler is installed before the window exists, because the window's start dialog already
    // goes through it.
    NuvPrompt::setHandler(answer);
    m_window = std::make_unique<TovraMain>(nullptr);
    m_window->resize(800, 600);
    m_window->show();
    // The first document appears only after the window's startup timer runs, so the test waits for
    // it.
    QTRY_VERIFY_WITH_TIMEOUT(m_window->m_pPresentation != nullptr, nuvtest::kPatienceMs);
    // Startup prompts are cleared so that counts in the tests cover only their own actions.
    NuvPrompt::clearLog();
}

void TestDocuments::cleanup()
{
    // The modified flag is cleared so tearing down the window does not run into the save-changes
    // path, whose default answer is Cancel.
    if (m_window && m_window->m_pPresentation)
        m_window->m_pPresentation->setModified(false);
    m_window.reset();
}

void TestDocuments::savedFileIsTheFrame()
{
    TovraMain& w = *m_window;
    // Non-ASCII letters, an ampersand and quotes check that the file keeps the text exact.
    addText(w.m_pPresentation, QString::fromUtf8("Grüße & 'quotes'"));
    g_answers.saveFile = path("frame.kvt");
    QVERIFY(w.savePresentation()); // a new document runs Save As
    QCOMPARE(countKind(NuvPromptRequest::SaveFile), 1);
    QVERIFY(!w.m_pPresentation->m_bModified);
    const QByteArray bytes = readAll(g_answers.saveFile);
    const QByteArray xml = w.m_pPresentation->getPresentationDefine(true, true, true).toUtf8();
    // The first four bytes are the big-endian length of the uncompressed XML, which is the header
    // qUncompress reads. For example, 1000 bytes of XML give 00 00 03 E8.
    const quint32 length = quint32(uchar(bytes[0])) << 24 | quint32(uchar(bytes[1])) << 16 | quint32(uchar(bytes[2])) << 8
                           | quint32(uchar(bytes[3]));
    QCOMPARE(length, quint32(xml.size()));
    QCOMPARE(qUncompress(bytes), xml);
    // Saving also renders an icon for the current slide.
    QVERIFY(!w.m_pPresentation->currentSlide()->m_icon.isNull());
    QCOMPARE(w.windowTitle(), QString("Zelvane 3D Lettrivo - [Untitled]")); // the title follows after the slot
    w.on_action_Save_triggered();
    QCOMPARE(countKind(NuvPromptRequest::SaveFile), 1); // Save after Save As does not ask again
    QCOMPARE(w.windowTitle(), QString("Zelvane 3D Lettrivo - [frame]"));
}

void TestDocuments::badFilesGiveDefaultDocument_data()
{
    QTest::addColumn<QByteArray>("content");
    // Each row writes its bytes to the same file name and opens it, and each must end with a fresh
    // default document.
    QTest::newRow("zero bytes") << QByteArray();
    QTest::newRow("not zlib") << QByteArray("\x00\x00\x00\x10this is not zlib", 20);
    QTest::newRow("not a document") << qCompress(QByteArray("<style/>"));
}

void TestDocuments::badFilesGiveDefaultDocument()
{
    QFETCH(QByteArray, content);
    TovraMain& w = *m_window;
    QFile f(path("bad.kvt"));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(content);
    f.close();
    // The old document is freed; a new one may reuse its address.
    const QPointer<NuvPresentation> before = w.m_pPresentation;
    g_answers.openFile = f.fileName();
    // A failed open still replaces the document with a new default one: one slide and no file
    // name.
    QVERIFY(!w.on_open_triggered());
    QCOMPARE(NuvPrompt::log().last().text, QString("The document was open failed, maybe it is corrupted."));
    QVERIFY(w.m_pPresentation && before.isNull());
    QCOMPARE(w.m_pPresentation->m_slides.size(), 1);
    QCOMPARE(w.m_pPresentation->m_szFile, QString());
}

void TestDocuments::unreadableStartFileFallsBack()
{
    // A start file that vanished before the window opened it.
    m_window.reset();
    // The window is built by hand. Its new-document timer is stopped and an open timer is started,
    // so startup takes the open-file path with a path that does not exist.
    auto w = std::make_unique<TovraMain>(nullptr);
    w->killTimer(w->m_nNewTimer);
    w->m_nNewTimer = 0;
    w->m_strStartFile = path("gone.kvt");
    w->m_nOpenTimer = w->startTimer(10);
    w->show();
    // The open timer's handler sets m_nOpenTimer back to 0 when it is done.
    QTRY_VERIFY_WITH_TIMEOUT(w->m_nOpenTimer == 0, nuvtest::kPatienceMs);
    QVERIFY(w->m_pPresentation);
    QCOMPARE(NuvPrompt::log().last().text, QString("The document was open failed, maybe it is corrupted."));
    QCOMPARE(w->windowTitle(), QString("Zelvane 3D Lettrivo - [Untitled]"));
}

// A file larger than any document can be is refused before it is read:
// the message names the limit, the document on screen stays as it was, and
// the file's size never comes into memory.
void TestDocuments::fileLargerThanAnyDocumentIsRefusedUnread()
{
    TovraMain& w = *m_window;
    addText(w.m_pPresentation, "still here");
    QFile junk(path("junk.kvt"));
    QVERIFY(junk.open(QIODevice::WriteOnly));
    // 300 << 20 bytes is 300 MB, over the 64 MB limit the message names.
    QVERIFY(junk.resize(qint64(300) << 20)); // sparse: no room taken on the disk
    junk.close();
    const QPointer<NuvPresentation> before = w.m_pPresentation;
    // Reading the file would raise peak memory by about 300 MB, so growth under 150 MB shows it
    // was not read.
    const qint64 peakBefore = nuvtest::peakMegabytes();
    g_answers.openFile = junk.fileName();
    // The document is modified by addText, so the open first asks whether to save it.
    g_answers.question = QMessageBox::No; // not saved first
    QVERIFY(!w.on_open_triggered());
    QCOMPARE(NuvPrompt::log().last().text,
             QString("The file is too large to be a document: a document file is at most 64 MB."));
    // The same object stays on screen and keeps its unsaved change.
    QCOMPARE(w.m_pPresentation, before.data());
    QVERIFY(w.m_pPresentation->m_bModified);
    const qint64 grown = nuvtest::peakMegabytes() - peakBefore;
    QVERIFY2(grown < 150, qPrintable(QString("%1 MB").arg(grown)));
}

void TestDocuments::savePrompt_data()
{
    // Yes and No both let the caller go on; only Cancel stops it.
    QTest::addColumn<int>("button");
    QTest::addColumn<bool>("mayProceed");
    QTest::newRow("yes") << int(QMessageBox::Yes) << true;
    QTest::newRow("no") << int(QMessageBox::No) << true;
    QTest::newRow("cancel") << int(QMessageBox::Cancel) << false;
}

void TestDocuments::savePrompt()
{
    QFETCH(int, button);
    QFETCH(bool, mayProceed);
    TovraMain& w = *m_window;
    g_answers.saveFile = path("prompt.kvt");
    // Saving first gives the document a name, which the prompt shows as [prompt], and lets Yes
    // save without asking for a file.
    QVERIFY(w.savePresentation());
    const QByteArray saved = readAll(g_answers.saveFile);
    addText(w.m_pPresentation, "changed");
    QVERIFY(w.m_pPresentation->m_bModified);
    g_answers.question = QMessageBox::StandardButton(button);
    // The log is cleared so first() is the save-changes prompt.
    NuvPrompt::clearLog();
    QCOMPARE(w.saveModifiedPresentation(), mayProceed);
    QCOMPARE(NuvPrompt::log().first().text,
             QString("The document [prompt] was modified.\nDo you want to save changes to it?"));
    if (button == QMessageBox::Yes) {
        // Yes rewrites the file; No and Cancel leave the saved bytes as they were.
        QVERIFY(readAll(g_answers.saveFile) != saved);
        QVERIFY(!w.m_pPresentation->m_bModified);
    } else {
        QCOMPARE(readAll(g_answers.saveFile), saved);
        QVERIFY(w.m_pPresentation->m_bModified);
    }
    // Closing the window follows the same answer.
    if (button == QMessageBox::Cancel) {
        // Cancel also makes the window refuse to close and keep its document.
        QVERIFY(!w.close());
        QVERIFY(w.m_pPresentation);
    }
}

void TestDocuments::failedSaveKeepsOldFile()
{
    TovraMain& w = *m_window;
    g_answers.saveFile = path("limited.kvt");
    QVERIFY(w.savePresentation());
    const QByteArray saved = readAll(g_answers.saveFile);
    addText(w.m_pPresentation, "more");
    rlimit old{};
    getrlimit(RLIMIT_FSIZE, &old);
    rlimit tiny = old;
    // The process may write at most 16 bytes to any file, so the save's write fails.
    tiny.rlim_cur = 16; // the device is full after 16 bytes
    // With SIGXFSZ ignored, a write past the limit fails with EFBIG instead of killing the
    // process.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tiny);
    NuvPrompt::clearLog();
    const bool ok = w.savePresentation();
    // The limit is restored before any check, since a failed QVERIFY returns at once and would
    // leave it in force for later tests.
    setrlimit(RLIMIT_FSIZE, &old);
    QVERIFY(!ok);
    QCOMPARE(countKind(NuvPromptRequest::Warning), 1);
    // The single warning must name the file and carry the system message for EFBIG.
    QVERIFY(NuvPrompt::log().last().text.contains(g_answers.saveFile));
    // The real cause, not the clean-up that followed it.
    QVERIFY2(NuvPrompt::log().last().text.contains("File too large"), qPrintable(NuvPrompt::log().last().text));
    // The earlier file is untouched and the document still counts as unsaved.
    QCOMPARE(readAll(g_answers.saveFile), saved);
    QVERIFY(w.m_pPresentation->m_bModified);
    // A folder that does not exist fails the same way.
    NuvPrompt::clearLog();
    // No folders are created, so this path cannot be written.
    QVERIFY(!w.savePresentationFile(path("missing/dir/x.kvt")));
    QCOMPARE(countKind(NuvPromptRequest::Warning), 1);
}

void TestDocuments::saveWhileSavingIsRefused()
{
    TovraMain& w = *m_window;
    qputenv("NUV_WAIT_SCALE", "1");
    g_answers.saveFile = path("busy.kvt");
    bool innerResult = true;
    bool closed = true;
    NuvPresentation* doc = w.m_pPresentation;
    // The checks below need this timer to fire while the outer save is still running. It then
    // tries a second save, a close and New.
    QTimer::singleShot(50, [&] {
        innerResult = w.savePresentationFile(path("other.kvt"));
        closed = w.close();
        w.on_action_New_triggered();
    });
    QVERIFY(w.savePresentationFile(g_answers.saveFile));
    qputenv("NUV_WAIT_SCALE", "0.05");
    // All three inner calls are refused: no second file, the window stays open and the document is
    // the same object.
    QVERIFY(!innerResult);
    QVERIFY(!closed);
    QCOMPARE(w.m_pPresentation, doc);
    QVERIFY(!QFile::exists(path("other.kvt")));
}

void TestDocuments::recentFiles()
{
    TovraMain& w = *m_window;
    QStringList files;
    // Twelve saves fill a list capped at ten, so r0 and r1 drop out and the list runs from r2 to
    // r11, oldest first.
    for (int i = 0; i < 12; ++i) {
        files << path(QString("r%1.kvt").arg(i));
        g_answers.saveFile = files.last();
        QVERIFY(w.saveAsPresentation());
    }
    QCOMPARE(w.m_recentFiles, files.mid(2));
    // Opening r5 moves it to the end without growing the list: r2, r3, r4, r6 … r11, r5.
    QVERIFY(w.openPresentationFile(files[5]));
    QCOMPARE(w.m_recentFiles.last(), files[5]);
    QCOMPARE(w.m_recentFiles.size(), 10);
    // The menu lists newest first, so it opens with r5 and ends with r2.
    QCOMPARE(w.m_pRecentMenu->actions().first()->text(), files[5]);
    QCOMPARE(w.m_pRecentMenu->actions().last()->text(), files[2]);
    QSettings settings(getAppdataPath(), QSettings::IniFormat);
    // The settings file keeps the list as one string joined by '|'.
    QCOMPARE(settings.value("recent files").toString(), w.m_recentFiles.join('|'));

    // Empty parts in the stored text are dropped; a longer list is kept as read.
    settings.setValue("recent files", "|a||b|");
    w.readRecentFiles();
    QCOMPARE(w.m_recentFiles, QStringList({"a", "b"}));
}

void TestDocuments::failedRecentOpenAsksToRemove()
{
    TovraMain& w = *m_window;
    // The file is never created, so opening it from the menu fails.
    w.addRecentFile(path("vanished.kvt"));
    QAction action(path("vanished.kvt"));
    // No keeps the entry in the list; Yes then removes it.
    g_answers.question = QMessageBox::No;
    QVERIFY(!w.on_recentFiles_triggered(&action));
    QCOMPARE(NuvPrompt::log().last().text,
             QString("The document was open failed.\nDo you want to remove it from the recent file list?"));
    QVERIFY(w.m_recentFiles.contains(path("vanished.kvt")));
    g_answers.question = QMessageBox::Yes;
    QVERIFY(!w.on_recentFiles_triggered(&action));
    QVERIFY(!w.m_recentFiles.contains(path("vanished.kvt")));
}

void TestDocuments::saveCloseReopenSaveIsIdentical()
{
    TovraMain& w = *m_window;
    // CJK letters, an ampersand, angle brackets and a page-size attribute must come back byte for
    // byte after close, reopen and save.
    addText(w.m_pPresentation, QString::fromUtf8("三维 & <b>"));
    w.m_pPresentation->m_attribute->setAttrValue("size", "210:297:MM:300:Pixel/Inch:1");
    g_answers.saveFile = path("stable.kvt");
    QVERIFY(w.savePresentation());
    const QByteArray first = readAll(g_answers.saveFile);
    // After closePresentation the window holds no document until one is opened.
    w.closePresentation();
    QVERIFY(!w.m_pPresentation);
    QVERIFY(w.openPresentationFile(g_answers.saveFile));
    QVERIFY(w.savePresentation());
    QCOMPARE(readAll(g_answers.saveFile), first);
}

void TestDocuments::saveAsAddsTheSuffix_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("saved");
    QTest::addColumn<bool>("existing"); // a file of the final name is there
    QTest::addColumn<int>("answer");
    QTest::newRow("no suffix") << "logo" << "logo.kvt" << false << int(QMessageBox::No);
    QTest::newRow("another suffix") << "my.logo" << "my.logo.kvt" << false << int(QMessageBox::No);
    // The suffix check ignores case, so an upper-case .KVT is kept as typed.
    QTest::newRow("suffix in capitals") << "LOGO.KVT" << "LOGO.KVT" << false << int(QMessageBox::No);
    QTest::newRow("added name exists, kept") << "kept" << "kept.kvt" << true << int(QMessageBox::No);
    QTest::newRow("added name exists, replaced") << "gone" << "gone.kvt" << true << int(QMessageBox::Yes);
}

// Open lists *.kvt only, so Save As writes that suffix; a name the suffix
// makes is replaced only after a yes.
void TestDocuments::saveAsAddsTheSuffix()
{
    QFETCH(QString, typed);
    QFETCH(QString, saved);
    QFETCH(bool, existing);
    QFETCH(int, answer);
    TovraMain& w = *m_window;
    const QByteArray older = "older file";
    // The older file sits at the final name, so any overwrite question must come from the name
    // with the suffix added.
    if (existing)
        QVERIFY(writeFileSafely(path(saved), older));
    g_answers.saveFile = path(typed);
    g_answers.question = QMessageBox::StandardButton(answer);
    const bool ok = w.saveAsPresentation();
    // The question is asked only when a file of the final name already exists.
    QCOMPARE(countKind(NuvPromptRequest::Question), existing ? 1 : 0);
    const bool refused = existing && answer == QMessageBox::No;
    QCOMPARE(ok, !refused);
    if (refused) {
        QCOMPARE(readAll(path(saved)), older);
        return;
    }
    QCOMPARE(w.m_pPresentation->m_szFile, path(saved));
    // When the suffix was added, nothing is written under the name as typed.
    QVERIFY(!QFile::exists(path(typed)) || typed == saved);
    NuvPresentation reopened(nullptr);
    // The written file must unpack and initialize as a document.
    QVERIFY(reopened.initialize(unpackXmlFrame(readAll(path(saved)))));
}

void TestDocuments::saveOverALimitIsWritten_data()
{
    QTest::addColumn<int>("letters");
    QTest::addColumn<QString>("reason");
    QTest::newRow("a text past its letters")
        << NuvContentLimits::kMaxLettersPerText + 1
        << QString("The document was not opened: one of its texts has 20,001 letters, more than 20,000: split the "
                   "text into several.");
    QTest::newRow("within every limit") << 20 << QString();
}

// Edits stop at the budgets, but a document can still pass one by a way no
// edit checks (here a text put into the model directly). Its save still
// writes every object and says it will not open again while the document
// is there to take some out, and the document stays modified, so New asks
// about it first. Within the budgets the save says nothing and counts.
void TestDocuments::saveOverALimitIsWritten()
{
    QFETCH(int, letters);
    QFETCH(QString, reason);
    TovraMain& w = *m_window;
    // 1500 objects come from the start file; the added text makes 1501 children on the slide.
    const int objects = 1500;
    const QString start = path("start.kvt");
    QVERIFY(writeFileSafely(start, packXmlFrame(nuvtest::documentHolding(nuvtest::Content::Objects, objects))));
    QVERIFY(w.openPresentationFile(start));
    QVERIFY(w.m_pPresentation->currentSlide()->addNode(
        QString("<node type='basenode' subtype='text'><textelement text='%1'/></node>").arg(QString(letters, 'A')),
        nullptr, QString(), false));
    const int count = w.m_pPresentation->currentSlide()->m_pRoot->m_children.size();
    QCOMPARE(count, objects + 1);
    // The apostrophe in the name checks that names with quotes are saved and reported.
    const QString saved = path("it's over.kvt");
    NuvPrompt::clearLog();
    QVERIFY(w.savePresentationFile(saved));
    // The document stays modified only when the save went past a limit.
    QCOMPARE(w.m_pPresentation->m_bModified, !reason.isEmpty());
    QCOMPARE(countKind(NuvPromptRequest::Warning), reason.isEmpty() ? 0 : 1);
    if (!reason.isEmpty()) {
        const QString told = NuvPrompt::log().last().text;
        // The save's warning words the start differently, so only the part after the first ": " is
        // compared, e.g. "one of its texts has 20,001 letters, …".
        QVERIFY2(told.contains(saved) && told.contains(reason.mid(reason.indexOf(": ") + 2)), qPrintable(told));
    }
    // Everything is in the file, and opening it says what the save said.
    NuvPresentation reread(nullptr);
    // initialize fails exactly in the over-limit row, and refusal() gives the same reason, or an
    // empty one within limits.
    QCOMPARE(reread.initialize(unpackXmlFrame(readAll(saved))), reason.isEmpty());
    QCOMPARE(reread.refusal(), reason);
    // The file holds everything in the model, including the text past the limit.
    QCOMPARE(unpackXmlFrame(readAll(saved)), w.m_pPresentation->getPresentationDefine(true, true, true));
    // New asks before a document that will not open again is gone.
    NuvPrompt::clearLog();
    // If New asks about the document, Cancel keeps it on screen.
    g_answers.question = QMessageBox::Cancel;
    w.on_action_New_triggered();
    QCOMPARE(countKind(NuvPromptRequest::Question), reason.isEmpty() ? 0 : 1);
    QCOMPARE(w.m_pPresentation->currentSlide()->m_pRoot->m_children.size(), count);
}

NUV_TEST_MAIN(TestDocuments)
#include "tst_documents.moc"
