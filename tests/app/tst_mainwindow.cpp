/*
 * Tests the main window: the language table and translator loading, menu titles in the chosen
 * language and their order, the stored frame rate and frame pacing, start-up with a default
 * document or a start file, light-editing exit on Escape, and the status bar. Before every test,
 * init deletes the settings file and clears the prompt log, so each test sees only the keys it
 * writes through settings(). Windows are built with a null parent or through startWindow, and the
 * tests drive and check members such as ui, m_nFps and m_paceClock directly.
 */
#include "nuvtestenv.h"

#include "kvtlanguage.h"
#include "kvtstatusbar.h"
#include "kvttoolbox.h"
#include "tovramain.h"

#include "nuvexportvideo.h"
#include "tovraproperty.h"
#include "ui_tovramain.h"

#include "nuvmanipulator.h"
#include "nuvresolutionsetup.h"
#include "nuvpaths.h"
#include "nuvpresentation.h"
#include "qogreglwidget.h"

#include <QMenuBar>
#include <QPushButton>
#include <QToolButton>
#include <QSettings>
#include <QTranslator>

namespace {

// Builds a new QSettings over the appdata path in INI format on each call; the tests write the
// keys the window reads when built (language, SaveTemplate, FPS) through it.
QSettings settings()
{
    return QSettings(getAppdataPath(), QSettings::IniFormat);
}

// Collects the menu bar's top-level action texts in bar order, mnemonic '&' included, for
// comparison with an expected list.
QStringList menuTitles(QMainWindow& w)
{
    QStringList titles;
    for (QAction* a : w.menuBar()->actions())
        titles << a->text();
    return titles;
}

// Starts the window and lets its start-up sequence make the default document
// (the start dialog is answered with Close).
std::unique_ptr<TovraMain> startWindow()
{
    nuvtest::closeEveryDialog();
    auto w = std::make_unique<TovraMain>(nullptr);
    w->show();
    return w;
}

} // namespace

// Each private slot is a Qt Test function; a slot ending in _data supplies the rows for the slot
// of the same name.
class TestMainWindow : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void languageTable_data();
    void languageTable();
    void translatorsLoadInOrder();
    void menusInChosenLanguage_data();
    void menusInChosenLanguage();
    void menuOrder_data();
    void menuOrder();
    void fpsSetting_data();
    void fpsSetting();
    void pacing_data();
    void pacing();
    void pacingResynchronises();
    void startsWithDefaultDocument();
    void startFileChoice();
    void noRepaintWhileExporting();
    void languageChoiceStoredOnce();
    void escapeLeavesLightEditing();
    void statusBar();
};

// Runs before every test function: with the settings file gone, an absent key falls back to its
// default (FPS 25 in the "absent" row), and an empty prompt log lets tests count prompts from
// zero.
void TestMainWindow::init()
{
    QFile::remove(getAppdataPath());
    NuvPrompt::clearLog();
    nuvtest::installDefaultHandler();
}

void TestMainWindow::languageTable_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("iconWord");
    // Index 0 follows the system locale: de_CH gives "de", ar_EG "arabic", zh_TW "zh_CN"; nl_BE
    // gets code "nl" yet the English icon word, and pt_BR gets no code. Nonzero indices ignore the
    // locale, and 10 and -1 fall outside the table, giving empty strings for both.
    QTest::newRow("system german") << 0 << "de_CH" << "de" << "German";
    QTest::newRow("system arabic") << 0 << "ar_EG" << "arabic" << "Arabic";
    QTest::newRow("system chinese") << 0 << "zh_TW" << "zh_CN" << "Chinese";
    QTest::newRow("system dutch") << 0 << "nl_BE" << "nl" << "English";
    QTest::newRow("system portuguese") << 0 << "pt_BR" << "" << "English";
    QTest::newRow("japanese") << 3 << "en_US" << "ja_JP" << "Japanese";
    QTest::newRow("german") << 5 << "en_US" << "de" << "German";
    QTest::newRow("dutch") << 9 << "en_US" << "nl" << "Dutch";
    QTest::newRow("too large") << 10 << "de_DE" << "" << "";
    QTest::newRow("negative") << -1 << "de_DE" << "" << "";
}

// The translation code and the Language menu's icon word of each entry.
void TestMainWindow::languageTable()
{
    QFETCH(int, index);
    QFETCH(QString, locale);
    QTEST(KvtLanguage::code(index, locale), "code");
    QTEST(KvtLanguage::iconWord(index, locale), "iconWord");
}

void TestMainWindow::translatorsLoadInOrder()
{
    // One translator per prefix comes back, in this order, so installed[1] is the ":/skorva_" one
    // checked below.
    QCOMPARE(KvtLanguage::prefixes(), QStringList({":/qt_", ":/skorva_", ":/nuvui_", ":/nuvengine_"}));
    // Index 5 is German, as in the language table rows.
    settings().setValue("language", 5);
    const QList<QTranslator*> installed = KvtLanguage::installTranslators();
    QCOMPARE(installed.size(), 4);
    // The application's German file is embedded and really translates.
    QVERIFY(!installed[1]->isEmpty());
    QVERIFY(QCoreApplication::translate("TovraMain", "&File") != "&File");
    // The test removes and deletes each returned translator itself; left installed, they would
    // translate the English texts later tests compare.
    for (QTranslator* t : installed) {
        QCoreApplication::removeTranslator(t);
        delete t;
    }
    settings().setValue("language", "abc"); // not a number: system locale
    // Only shows that a non-numeric stored language still installs without failing; the
    // translators are dropped at once.
    for (QTranslator* t : KvtLanguage::installTranslators())
        QCoreApplication::removeTranslator(t), delete t;
}

void TestMainWindow::menusInChosenLanguage_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("about");
    QTest::addColumn<QString>("undo");
    QTest::addColumn<QString>("renderSize");
    QTest::newRow("german") << 5 << "&Datei" << "Über" << "Rückgängig" << "Rendergröße einrichten";
    QTest::newRow("french") << 2 << "&Fichier" << "À propos" << "Annuler" << "Réglage de la taille du rendu";
    QTest::newRow("japanese") << 3 << "ファイル(&F)" << "バージョン情報" << "元に戻す" << "レンダリングサイズの設定";
    QTest::newRow("arabic") << 8 << "&ملف" << "حول" << "تراجع" << "إعداد حجم العرض";
    QTest::newRow("english") << 1 << "&File" << "About" << "Undo" << "Render Size Setup";
}

// The stored choice reaches a freshly built window: the application's,
// the library's and the engine's texts all come out in that language.
void TestMainWindow::menusInChosenLanguage()
{
    QFETCH(int, language);
    settings().setValue("language", language);
    const QList<QTranslator*> installed = KvtLanguage::installTranslators();
    {
        TovraMain w(nullptr);
        QTEST(w.ui->menu_File->title(), "file");
        QTEST(w.ui->actionAbout->text(), "about");
        // The manipulator's edit menu comes from the engine side, so its first action, Undo, shows
        // the engine's translation is loaded too.
        QTEST(w.m_pOgreWidget->m_pManipulator->m_pEditMenu->actions().first()->text(), "undo");
        NuvResolutionSetup renderSize(nullptr, false, nullptr);
        QTEST(renderSize.windowTitle(), "renderSize");
    }
    for (QTranslator* t : installed) {
        QCoreApplication::removeTranslator(t);
        delete t;
    }
}

void TestMainWindow::menuOrder_data()
{
    QTest::addColumn<int>("saveTemplate");
    QTest::addColumn<QStringList>("titles");
    // SaveTemplate 0 gives six menus; 1 inserts "&SaveTemplate" between Tools and Help.
    QTest::newRow("plain") << 0 << QStringList{"&File", "&Edit", "&View", "&Setup", "&Tools", "&Help"};
    QTest::newRow("save template") << 1
                                   << QStringList{"&File", "&Edit", "&View", "&Setup", "&Tools", "&SaveTemplate", "&Help"};
}

void TestMainWindow::menuOrder()
{
    QFETCH(int, saveTemplate);
    settings().setValue("SaveTemplate", saveTemplate);
    TovraMain w(nullptr);
    QTEST(menuTitles(w), "titles");
    QCOMPARE(w.ui->action_Exit->text(), QString("Exit"));
    QVERIFY(!w.ui->actionSoftware_Update->isVisible());
}

void TestMainWindow::fpsSetting_data()
{
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<int>("fps");
    // "abc" reads as 1, "60" is held to 30, "12.9" is cut to 12, and an absent key gives 25; the
    // test body also checks the window stores the resulting value back.
    QTest::newRow("text") << QVariant("abc") << 1;
    QTest::newRow("too fast") << QVariant("60") << 30;
    QTest::newRow("fraction") << QVariant("12.9") << 12;
    QTest::newRow("absent") << QVariant() << 25;
}

void TestMainWindow::fpsSetting()
{
    QFETCH(QVariant, stored);
    if (stored.isValid())
        settings().setValue("FPS", stored);
    TovraMain w(nullptr);
    QTEST(w.m_nFps, "fps");
    QCOMPARE(settings().value("FPS").toInt(), w.m_nFps);
}

void TestMainWindow::pacing_data()
{
    QTest::addColumn<int>("fps");
    QTest::addColumn<QList<int>>("steps");
    // Each entry is how far one due tick moves m_nextFrameTime, in ms. At 25 fps, 1000/25 is
    // exactly 40. At 30 fps, 33.33 ms per frame is paid as 33s with an occasional 34 as the
    // carried fraction builds up.
    QTest::newRow("25") << 25 << QList<int>{40, 40, 40, 40};
    QTest::newRow("30") << 30 << QList<int>{33, 33, 33, 34, 33, 33, 34};
    QTest::newRow("7") << 7 << QList<int>{142, 143, 143, 143, 143, 143, 142, 143};
}

void TestMainWindow::pacing()
{
    QFETCH(int, fps);
    QFETCH(QList<int>, steps);
    TovraMain w(nullptr);
    w.m_nFps = fps;
    // Zeroing the carry makes the first step start from a whole millisecond.
    w.m_fFrameCarry = 0;
    const qint64 start = w.m_paceClock.elapsed();
    w.m_nextFrameTime = start;
    qint64 now = start;
    for (int step : steps) {
        const qint64 before = w.m_nextFrameTime;
        w.paceTick(now);
        QCOMPARE(int(w.m_nextFrameTime - before), step);
        // A tick before the due time does nothing.
        w.paceTick(now);
        QCOMPARE(int(w.m_nextFrameTime - before), step);
        // The next tick lands exactly on the due time, so every step is a due tick.
        now = w.m_nextFrameTime;
    }
}

void TestMainWindow::pacingResynchronises()
{
    TovraMain w(nullptr);
    w.m_nFps = 25;
    const qint64 start = w.m_paceClock.elapsed() + 10000;
    // A tick 5 s late and one 5 s early both restart the schedule from now: the next frame is now
    // + 40 at 25 fps, with no burst of catch-up frames and no 5 s wait. A tick only slightly
    // early, as in pacing, does nothing.
    for (int jump : {5000, -5000}) {
        w.m_nextFrameTime = start;
        const qint64 now = start + jump;
        w.paceTick(now);
        QCOMPARE(w.m_nextFrameTime, now + 40);
    }
}

void TestMainWindow::startsWithDefaultDocument()
{
    auto w = startWindow();
    // The presentation appears only after the start-up sequence has run, so this polls for it; a
    // zero m_nNewTimer then shows that no New is still pending.
    QTRY_VERIFY_WITH_TIMEOUT(w->m_pPresentation != nullptr, nuvtest::kPatienceMs);
    QCOMPARE(w->m_nNewTimer, 0);
    QVERIFY(w->m_pOgreWidget->isVisible());
    QCOMPARE(w->windowTitle(), QString("Zelvane 3D Lettrivo - [Untitled]"));
    // At least one Exec prompt is logged, the start dialog answered by startWindow.
    QVERIFY(std::any_of(NuvPrompt::log().begin(), NuvPrompt::log().end(),
                        [](const NuvPromptRequest& r) { return r.kind == NuvPromptRequest::Exec; }));
    // The window really shows: its menu bar and view are on screen.
    const QImage shot = w->grab().toImage();
    QVERIFY(!shot.isNull());
    QVERIFY(w->menuBar()->isVisible());
    // The export worker has no parent: the window deletes it.
    QPointer<NuvExportVideo> worker = w->m_pExportVideo;
    QVERIFY(worker);
    w.reset();
    QVERIFY(worker.isNull());
}

void TestMainWindow::startFileChoice()
{
    const QString existing = nuvtest::sandbox().path() + "/exists.kvt";
    QFile f(existing);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.close();
    // Only an existing regular file given as the second argument is taken; a missing path, an
    // empty string, a folder or no argument gives an empty string.
    QCOMPARE(TovraMain::startFileFrom({"prog", existing}), existing);
    QCOMPARE(TovraMain::startFileFrom({"prog", existing + ".missing"}), QString());
    QCOMPARE(TovraMain::startFileFrom({"prog", ""}), QString());
    QCOMPARE(TovraMain::startFileFrom({"prog", nuvtest::sandbox().path()}), QString()); // a folder
    QCOMPARE(TovraMain::startFileFrom({"prog"}), QString());
    // Without a usable file the window starts New.
    TovraMain w(nullptr);
    // A nonzero New timer and a zero Open timer show that the constructor schedules New.
    QVERIFY(w.m_nNewTimer != 0);
    QCOMPARE(w.m_nOpenTimer, 0);
}

void TestMainWindow::noRepaintWhileExporting()
{
    auto w = startWindow();
    QTRY_VERIFY_WITH_TIMEOUT(w->m_pPresentation != nullptr, nuvtest::kPatienceMs);
    // A due frame is neither paced nor painted while an export runs.
    const qint64 due = w->m_paceClock.elapsed() - 100;
    w->m_nextFrameTime = due;
    w->m_bExporting = true;
    QTest::qWait(200);
    QCOMPARE(w->m_nextFrameTime, due);
    w->m_bExporting = false;
    // Once the flag clears, pacing resumes and moves the due time on.
    QTRY_VERIFY(w->m_nextFrameTime > due);
}

void TestMainWindow::languageChoiceStoredOnce()
{
    settings().setValue("language", 7);
    TovraMain w(nullptr);
    QVERIFY(w.ui->actionRussian->isChecked());
    // Language 7 checks the Russian action; the menu holds ten language names.
    QCOMPARE(w.m_languageNames.size(), 10);
    // Choosing the language already stored prompts nothing; switching to German prompts the
    // restart notice once and stores 5.
    w.ui->actionRussian->trigger();
    QVERIFY(NuvPrompt::log().isEmpty());
    w.ui->actionGerman->trigger();
    QCOMPARE(NuvPrompt::log().size(), 1);
    QCOMPARE(NuvPrompt::log().first().text,
             QString("The language change will take effect after a restart of Zelvane 3D Lettrivo."));
    QCOMPARE(settings().value("language").toInt(), 5);
    // 12 lies outside the table, so the system-language action is checked.
    settings().setValue("language", 12);
    TovraMain other(nullptr);
    QVERIFY(other.ui->actionSystemLanguage->isChecked());
}

void TestMainWindow::escapeLeavesLightEditing()
{
    TovraMain w(nullptr);
    w.show();
    NuvManipulator* m = w.m_pOgreWidget->m_pManipulator;
    auto* editLight = nuvtest::formWidget<QPushButton>(*w.m_pProperty, "btn_EditLight");
    editLight->click();
    QVERIFY(m->m_bEditLight);
    // Add-node mode is entered as well, so one Escape is shown to leave both modes.
    m->setAddNodeMode("<node/>", "");
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    // QWidget::event is protected but QObject::event is public, so calling it through a QObject&
    // reaches the window's override; true means it handled the key.
    QVERIFY(static_cast<QObject&>(w).event(&esc));
    QVERIFY(!m->m_bEditLight);
    QVERIFY(!editLight->isChecked());
    QVERIFY(!m->isAddNodeMode());
    // Escape also returns the toolbox to its Select tool.
    QVERIFY(w.m_pToolbox->m_pSelect->isChecked());
}

void TestMainWindow::statusBar()
{
    TovraMain w(nullptr);
    QCOMPARE(w.m_pStatusbar->message(), QString("Welcome to Zelvane 3D Lettrivo!"));
    w.m_pStatusbar->setMessage("x");
    // Setting an empty message brings back the welcome text rather than a blank bar.
    w.m_pStatusbar->setMessage("");
    QCOMPARE(w.m_pStatusbar->message(), QString("Welcome to Zelvane 3D Lettrivo!"));
    // The manipulator's changeStatus signal is wired to the status bar, which shows the engine's
    // text as is.
    emit w.m_pOgreWidget->m_pManipulator->changeStatus("from the engine");
    QCOMPARE(w.m_pStatusbar->message(), QString("from the engine"));
}

NUV_TEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
