// The main window: its form, menus, bars and docks, the timers (pacing and
// start-up), help, about and the layout file. Documents, exports and
// library files live in tovramain_documents.cpp, tovramain_export.cpp and
// tovramain_library.cpp.
#include "tovramain.h"

#include "ui_tovramain.h"

#include "kvtlanguage.h"
#include "kvtshapetoolbar.h"
#include "kvtsoftupdate.h"
#include "kvtstatusbar.h"
#include "kvttexttoolbar.h"
#include "kvttoolbar.h"
#include "kvttoolbox.h"
#include "kvtweblinks.h"
#include "kvtwindowmanagerclose.h"
#include "tovraproperty.h"

#include "nuvexportvideo.h"

#include "nuvcloserequest.h"
#include "nuvfilegate.h"
#include "nuvmanipulator.h"
#include "nuvmedianotice.h"
#include "nuvmodelloader.h"
#include "nuvpictureloader.h"
#include "nuvmodelprogress.h"
#include "nuvnumbernotice.h"
#include "nuvresolutionnotice.h"
#include "nuvoutlinenotice.h"
#include "nuvpaths.h"
#include "nuvpresentation.h"
#include "nuvprompt.h"
#include "nuvscenenode.h"
#include "nuvscratchfiles.h"
#include "nuvstrutil.h"
#include "nuvsysutil.h"
#include "nuvvideoloader.h"
#include "nuvviewer.h"
#include "qogreglwidget.h"
#include "qogrethread.h"

#include <QActionGroup>
#include <QCloseEvent>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLocale>
#include <QSettings>
#include <QTimer>
#include <QToolBar>

TovraMain* g_pMain = nullptr;

namespace {

const char* const kStyleSheet =
    " QToolButton{border: none;border-radius: 0px;padding: 0px;min-width: 0px;background-color: none;}"
    "                          QScrollBar {background-color: none;}QToolButton::checked{\tborder: 2px solid "
    "rgb(255,255,255);\t                        border-radius: 0px;\t \tbackground-color: qlineargradient(x1: 0, "
    "y1: 0, x2: 0, y2: 1,stop: 0 #dadbde, stop: 1 #f6f7fa); }                         QLineEdit {padding:1px; "
    "background-color: none;}";

// Problems with a document's files are told once the view has the rest of
// its media, looked for this often, or after this long at most: a file
// that cannot be shown is told in the same message as the others.
const int kMediaSettleStepMs = 100;
const qint64 kMostMediaSettleMs = 5000;
// A message names this many files with their reasons at most.
const int kMostMediaNamed = 10;

} // namespace

TovraMain::TovraMain(QWidget* parent) : QMainWindow(parent), ui(new Ui::TovraMain)
{
    ui->setupUi(this);
    setStyleSheet(kStyleSheet);
    ui->action_Exit->setShortcut(QKeySequence(tr("Alt+F4")));
    setWindowIcon(QIcon(":/res/kvt.ico"));
    // Kept when start-up switched to another file, its own unreadable.
    if (g_szInifile.isEmpty())
        g_szInifile = "skorva.ini";
    setWindowTitle("Zelvane 3D Lettrivo");
    ui->actionSoftware_Update->setVisible(false);
    ui->action_Exit->setText("Exit");
    g_pMain = this;
    m_pPresentation = nullptr;
    NuvCloseRequest::instance().watch(this);
    KvtWindowManagerClose::install();

    readWindowSettings();
    buildRenderWidget();
    QSettings settings = appSettings();
    buildLanguageMenu(settings.value("language", "0").toString().toInt());
    m_pOgreWidget->m_bMenusReady = true;

    m_pProperty = new TovraProperty(ui->centralWidget);
    addDockWidget(Qt::RightDockWidgetArea, m_pProperty);
    m_pProperty->show();
    m_pProperty->toggleViewAction()->setIcon(QIcon(":/res/properties.ico"));
    ui->menu_View->addAction(m_pProperty->toggleViewAction());
    buildSetupMenu();
    buildToolBars();

    m_pStatusbar = new KvtStatusbar(ui->statusBar);
    ui->statusBar->addPermanentWidget(m_pStatusbar, 1);
    m_pStatusbar->setMessage(tr("Welcome to Zelvane 3D Lettrivo!"));

    m_pRecentMenu = new QMenu(this);
    ui->action_RecentFiles->setMenu(m_pRecentMenu);

    m_nPaceTimer = startTimer(5, Qt::CoarseTimer);
    m_paceClock.start();
    m_nextFrameTime = m_paceClock.elapsed();
    m_pExportVideo = new NuvExportVideo(this);
    watchModelReads();
    watchMediaProblems();
    watchOutlineRefusals();
    watchUnusableNumbers();
    watchShownResolution();

    const QString startFile = startFileFrom(QCoreApplication::arguments());
    if (!startFile.isEmpty()) {
        m_nOpenTimer = startTimer(500, Qt::CoarseTimer);
        m_strStartFile = startFile;
    } else {
        m_nNewTimer = startTimer(500, Qt::CoarseTimer);
    }
    readRecentFiles();
    createRecentFilesMenu();
    removeScratchLeftovers();
}

TovraMain::~TovraMain()
{
    // The worker has no parent; its destructor waits for its thread.
    delete m_pExportVideo;
    m_pExportVideo = nullptr;
    if (m_pOgreWidget)
        m_pOgreWidget->setNuvPresentation(nullptr);
    delete m_pPresentation;
    m_pPresentation = nullptr;
    delete ui;
    if (g_pMain == this)
        g_pMain = nullptr;
}

// Models read in the background (those of a document just opened) show a
// bar with Cancel when they take long; those that fail are told with the
// document's other files (watchMediaProblems).
void TovraMain::watchModelReads()
{
    new NuvModelProgress(this);
}

// Files of the document that cannot be shown are told once a document, all
// that came meanwhile in one message.
void TovraMain::watchMediaProblems()
{
    connect(&NuvMediaNotice::instance(), &NuvMediaNotice::told, this, &TovraMain::settleMediaProblems,
            Qt::QueuedConnection);
    // Those told while the window was being made.
    QTimer::singleShot(0, this, &TovraMain::settleMediaProblems);
}

void TovraMain::settleMediaProblems()
{
    // Unless problems told before already wait for the rest.
    if (m_mediaSettling.isValid())
        return;
    m_mediaSettling.start();
    tellMediaProblems();
}

// Whether the view is still bringing in the document's media, whose
// problems would come after the others.
bool TovraMain::mediaStillComing() const
{
    return NuvPictureLoader::instance().isDecodingAny() || !NuvModelLoader::instance().backgroundReads().isEmpty()
           || NuvVideoLoader::instance().isOpeningAny() || (m_pOgreWidget && !m_pOgreWidget->frameComplete());
}

void TovraMain::tellMediaProblems()
{
    // Told together once the view has all it asked for, or has waited long.
    if (mediaStillComing() && !m_mediaSettling.hasExpired(kMostMediaSettleMs)) {
        QTimer::singleShot(kMediaSettleStepMs, this, &TovraMain::tellMediaProblems);
        return;
    }
    m_mediaSettling.invalidate();
    const QVector<NuvMediaNotice::Problem> problems = NuvMediaNotice::instance().take();
    if (problems.isEmpty())
        return;
    // A "%1" in a name or a reason is no place holder: both go in one arg(), the list is joined.
    if (problems.size() == 1) {
        const NuvMediaNotice::Problem& problem = problems.first();
        nuvWarning(this, QString(), tr("The file %1 cannot be shown:\n%2").arg(QDir::toNativeSeparators(problem.path), problem.why));
        return;
    }
    // A document may name hundreds: the message stays within the screen.
    QString list;
    for (int i = 0; i < problems.size() && i < kMostMediaNamed; ++i)
        list += "\n\n" + QDir::toNativeSeparators(problems[i].path) + "\n" + problems[i].why;
    if (problems.size() > kMostMediaNamed)
        list += "\n\n" + tr("And %n more files.", nullptr, problems.size() - kMostMediaNamed);
    nuvWarning(this, QString(), tr("These files of the document cannot be shown:") + list);
}

// Shapes are built while the view paints: a shape left out is told once the
// paint is over, once for each reason while the document stays open.
void TovraMain::watchOutlineRefusals()
{
    connect(
        &NuvOutlineNotice::instance(), &NuvOutlineNotice::refused, this,
        [this](const QString& why) {
            if (m_toldOutlineRefusals.contains(why))
                return;
            m_toldOutlineRefusals << why;
            nuvWarning(this, QString(), tr("A shape of the document was left out.") + "\n" + why);
        },
        Qt::QueuedConnection);
}

// The status bar says when the shown slide's pictures or videos are reduced.
void TovraMain::watchShownResolution()
{
    connect(&NuvResolutionNotice::instance(), &NuvResolutionNotice::reduced, this, &TovraMain::showReadyMessage);
}

// What the status bar says once a document is there: that its pictures
// are shown smaller or its videos still, when they are, stays until a new
// document.
void TovraMain::showReadyMessage()
{
    const NuvResolutionNotice& notice = NuvResolutionNotice::instance();
    QStringList reductions;
    if (notice.wasTold(NuvResolutionNotice::LowerResolution))
        reductions << tr("The slide's pictures are shown at a lower resolution, so that they fit in memory.");
    if (notice.wasTold(NuvResolutionNotice::StillVideos))
        reductions << tr("The slide's videos are shown as still frames, so that they fit in memory.");
    m_pStatusbar->setMessage(reductions.isEmpty() ? tr("Select object begin edit!") : reductions.join(' '));
}

// A number of the document that is not finite reads as its default
// wherever it is read; that is said once a document.
void TovraMain::watchUnusableNumbers()
{
    connect(
        &NuvNumberNotice::instance(), &NuvNumberNotice::unusable, this,
        [this] {
            nuvWarning(this, QString(),
                       tr("The document holds numbers the program cannot draw with: not finite, or too large. "
                          "Their default values are used instead."));
        },
        Qt::QueuedConnection);
}

QString TovraMain::startFileFrom(const QStringList& arguments)
{
    if (arguments.size() > 1 && !arguments[1].isEmpty() && QFileInfo(arguments[1]).isFile())
        return arguments[1];
    return QString();
}

void TovraMain::readWindowSettings()
{
    QSettings settings = appSettings();
    const float fps = qBound(1.0f, Str2Float(settings.value("FPS", "25").toString()), 30.0f);
    m_nFps = int(fps);
    settings.setValue("FPS", m_nFps);
    m_bSaveTemplate = settings.value("SaveTemplate", 0).toInt() != 0;
    if (m_bSaveTemplate)
        buildSaveTemplateMenu();
}

void TovraMain::buildSaveTemplateMenu()
{
    auto* menu = new QMenu("&SaveTemplate", this);
    menu->setObjectName("menuSaveTemplate");
    menu->addAction("SaveShapeStyle", this, &TovraMain::on_actionSaveShapeStyle_triggered);
    menu->addAction("SaveTextStyle", this, &TovraMain::on_actionSaveTextStyle_triggered);
    menu->addAction("SaveObjectTemplate", this, &TovraMain::on_actionSaveObjectTemplate_triggered);
    menu->addAction("SaveObjectTemplateFullSize", this, &TovraMain::on_actionSaveObjectTemplateFullSize_triggered);
    menu->addAction("ChangeMode", this, &TovraMain::on_actionChangeWIREFRAME_triggered);
    ui->menuBar->insertMenu(ui->menuHelp->menuAction(), menu);
}

void TovraMain::buildRenderWidget()
{
    m_pViewer = ui->mainWidget;
    m_pOgreWidget = new QOgreGLWidget(m_pViewer, true, {});
    m_pOgreWidget->m_bNoSampleMedia = true;
    m_pOgreWidget->setAttribute(Qt::WA_OpaquePaintEvent, false);
    m_pOgreWidget->hide();
    m_pOgreWidget->m_pThread->init3D();
    m_pOgreWidget->initialise();
    m_pOgreWidget->m_bInitDone = true;
    m_pViewer->m_pRenderWidget = m_pOgreWidget;
    if (NuvManipulator* manipulator = m_pOgreWidget->m_pManipulator) {
        manipulator->showNavigation(false);
        connect(m_pViewer, &NuvViewer::resizeWidget, manipulator, &NuvManipulator::redrawCorrectAspectRatio);
        manipulator->m_pEditMenu->setTitle(tr("&Edit"));
        manipulator->m_pEditMenu->setObjectName("menuEdit");
        ui->menuBar->insertMenu(ui->menu_View->menuAction(), manipulator->m_pEditMenu);
    }
}

void TovraMain::buildLanguageMenu(int index)
{
    QAction* actions[10] = {ui->actionSystemLanguage, ui->actionEnglish, ui->actionFrench, ui->actionJapanese,
                            ui->actionChinese,        ui->actionGerman,  ui->actionSpanish, ui->actionRussian,
                            ui->actionArabic,         ui->actionDutch};
    if (index < 0 || index >= 10)
        index = 0;
    auto* group = new QActionGroup(this);
    group->setExclusive(true);
    const QString locale = QLocale::system().name();
    for (int i = 0; i < 10; ++i) {
        QAction* a = actions[i];
        group->addAction(a);
        m_languageNames << a->text();
        a->setIcon(QIcon(QString(":/res/language/%1.ico").arg(KvtLanguage::iconWord(i, locale))));
        a->setCheckable(true);
        connect(a, &QAction::triggered, this, &TovraMain::on_select_language);
    }
    actions[index]->setChecked(true);
    ui->menuLanguage->setIcon(QIcon(":/res/language/language.ico"));
}

void TovraMain::buildSetupMenu()
{
    auto* setup = new QMenu(tr("&Setup"), this);
    setup->setObjectName("menuSetup");
    QAction* size = setup->addAction(QIcon(":/res/sizedesign.ico"), tr("Rendering Size"));
    size->setObjectName("actionRendering_Size");
    connect(size, &QAction::triggered, this, &TovraMain::on_renderSize_setup);
    QMenu* background = setup->addMenu(QIcon(":/res/background.ico"), tr("Background"));
    background->setObjectName("menuBackground");
    m_pProperty->addBackgroundActions(background);
    ui->menuBar->insertMenu(ui->menuTools->menuAction(), setup);
}

QToolBar* TovraMain::addBar(QWidget* bar, Qt::ToolBarArea area, const QString& title, const QString& icon)
{
    auto* toolBar = new QToolBar(title, this);
    toolBar->setObjectName(bar->objectName() + "Bar");
    toolBar->addWidget(bar);
    addToolBar(area, toolBar);
    toolBar->toggleViewAction()->setIcon(QIcon(icon));
    ui->menu_View->addAction(toolBar->toggleViewAction());
    return toolBar;
}

void TovraMain::buildToolBars()
{
    m_pToolbar = new KvtToolbar(ui->centralWidget);
    ui->mainToolBar->addWidget(m_pToolbar);
    ui->mainToolBar->setWindowTitle(tr("Toolbar"));
    ui->mainToolBar->toggleViewAction()->setText(tr("Toolbar"));
    ui->mainToolBar->toggleViewAction()->setIcon(QIcon(":/res/toolbar.ico"));
    ui->menu_View->addAction(ui->mainToolBar->toggleViewAction());
    m_pTextToolbar = new KvtTextToolbar(ui->centralWidget);
    addBar(m_pTextToolbar, Qt::TopToolBarArea, tr("Text Toolbar"), ":/res/text_toolbar.ico");
    m_pShapeToolbar = new KvtShapeToolbar(ui->centralWidget);
    addBar(m_pShapeToolbar, Qt::TopToolBarArea, tr("Shape Toolbar"), ":/res/shape_toolbar.ico");
    m_pToolbox = new KvtToolbox(ui->centralWidget);
    addBar(m_pToolbox, Qt::LeftToolBarArea, tr("Toolbox"), ":/res/toolbox.ico");
    connect(ui->actionImport_SVG, &QAction::triggered, m_pToolbox, &KvtToolbox::on_btn_importsvg_clicked);
    connect(ui->actionImport_Image, &QAction::triggered, m_pToolbox, &KvtToolbox::on_btn_addimage_clicked);
    connect(ui->actionImport_3D_Model, &QAction::triggered, m_pToolbox, &KvtToolbox::on_btn_add3dmodel_clicked);
}

// ---------------------------------------------------------------- events

bool TovraMain::event(QEvent* e)
{
    if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Escape) {
        m_pProperty->cancelEditLight();
        m_pToolbox->cancelEdit();
        return true;
    }
    return QMainWindow::event(e);
}

void TovraMain::timerEvent(QTimerEvent* e)
{
    const int id = e->timerId();
    if (id == 0)
        return;
    if (m_bExporting) {
        if (id == m_nExportTimer)
            exportTick();
        return;
    }
    if (id == m_nNewTimer || id == m_nOpenTimer)
        runStartUp(id);
    else if (id == m_nPaceTimer)
        paceTick(m_paceClock.elapsed());
}

void TovraMain::paceTick(qint64 now)
{
    // After a stall (the event loop held up a long while) pacing starts over from now.
    if (qAbs(m_nextFrameTime - now) >= 2000)
        m_nextFrameTime = now;
    if (now < m_nextFrameTime)
        return;
    const float period = float(1000.0 / m_nFps);
    const int micros = int(period * 1000.0f);
    m_fFrameCarry += micros % 1000;
    m_nextFrameTime += 1000 / m_nFps;
    if (m_fFrameCarry > 1000.0f) {
        m_nextFrameTime += 1;
        m_fFrameCarry -= 1000.0f;
    }
    // A frame that would show what is already shown is not rendered.
    if (m_pOgreWidget && m_pOgreWidget->frameDue())
        m_pOgreWidget->repaint();
}

void TovraMain::runStartUp(int timerId)
{
    const bool fromNew = timerId == m_nNewTimer;
    killTimer(fromNew ? m_nNewTimer : m_nOpenTimer);
    if (fromNew)
        m_nNewTimer = 0;
    else
        m_nOpenTimer = 0;
    {
        // A close asked meanwhile waits for start-up, which gives up the
        // start file's open, and then ends the program.
        const NuvCloseRequest::Operation starting;
        warmUpView();
        m_pProperty->loadObjectLibrary();
        m_pProperty->loadShapeStyle();
        m_pProperty->loadTextStyle();
        if (!fromNew)
            openStartFile();
    }
    if (fromNew && !NuvCloseRequest::instance().isAsked())
        on_action_New_triggered();
}

// Start-up draws a few frames of the view at a tiny size before its first
// real one.
void TovraMain::warmUpView()
{
    const QRect remembered = m_pOgreWidget->contentsRect();
    m_pOgreWidget->resize(5, 5);
    NuvManipulator* manipulator = m_pOgreWidget->m_pManipulator;
    if (manipulator)
        manipulator->m_pSceneNode->setVisible(true, true);
    m_pOgreWidget->show();
    for (int i = 0; i < 5; ++i) {
        m_pOgreWidget->repaint();
        myWait(10);
    }
    myWait(100);
    if (manipulator)
        manipulator->m_pSceneNode->setVisible(false, true);
    m_pOgreWidget->resize(remembered.width(), remembered.height());
}

void TovraMain::openStartFile()
{
    if (!m_strStartFile.isEmpty() && !openPresentationFile(m_strStartFile)) {
        // A start-up file that cannot be used still leaves a document to work on.
        if (!m_bOpenCancelled)
            nuvInformation(this, QString(), openFailureText(m_strStartFile));
        if (!m_pPresentation) {
            QMap<QString, QString> none;
            QString empty;
            newPrePresentation(none, empty);
        }
    }
    m_strStartFile.clear();
    updateWindowTitle();
}

void TovraMain::closeEvent(QCloseEvent* e)
{
    // Under an open, an export, a save or a package copy the close is
    // noted: the operation cancels itself, and once it has unwound the
    // window closes through here again.
    NuvCloseRequest& request = NuvCloseRequest::instance();
    if (request.operationRunning()) {
        request.ask();
        e->ignore();
        return;
    }
    const NuvCloseRequest::Closing closing;
    if (!saveModifiedPresentation()) {
        e->ignore();
        return;
    }
    closePresentation();
    // A start-up still to come would open its file behind the closed window.
    killStartUpTimers();
    e->accept();
}

void TovraMain::killStartUpTimers()
{
    for (int* timer : {&m_nNewTimer, &m_nOpenTimer}) {
        if (*timer != 0)
            killTimer(*timer);
        *timer = 0;
    }
}

// ---------------------------------------------------------------- simple slots

void TovraMain::on_actionChangeWIREFRAME_triggered()
{
    if (m_pOgreWidget)
        m_pOgreWidget->changeCameraPolygonMode();
}

void TovraMain::on_action_Exit_triggered()
{
    close();
}

void TovraMain::on_select_language()
{
    auto* action = qobject_cast<QAction*>(sender());
    if (!action)
        return;
    const int index = m_languageNames.indexOf(action->text());
    if (index < 0)
        return;
    QSettings settings = appSettings();
    const int stored = settings.value("language", "0").toString().toInt();
    if (index == stored)
        return;
    nuvInformation(this, QString(), tr("The language change will take effect after a restart of Zelvane 3D Lettrivo."));
    settings.setValue("language", index);
}

void TovraMain::on_select_engine()
{
    // Nothing fills the engine list: the choice has no effect.
    if (auto* action = qobject_cast<QAction*>(sender()))
        m_engineNames.indexOf(action->text());
}

// Nothing checks for updates: the update dialog is inert.
void TovraMain::ifUpdate() {}

// ---------------------------------------------------------------- help, about and layout

void TovraMain::on_actionUser_Guide_triggered()
{
    const QString guide = QCoreApplication::applicationDirPath() + "/" + KvtWebLinks::kUserGuideFile;
    // Without a desktop that opens web pages the user still learns where
    // the guide is, to open it in a browser of their own.
    nuvOpenUrlOrTell(this, QUrl::fromLocalFile(guide), tr("User Guide"),
                     tr("The User Guide could not be opened here. Open this file in a web browser:\n%1")
                         .arg(QDir::toNativeSeparators(guide)));
}

void TovraMain::on_actionOn_line_UserGuide_triggered()
{
    nuvOpenUrl(QUrl(KvtWebLinks::kSupportPage));
}

void TovraMain::on_actionSoftware_Update_triggered()
{
    if (documentBusy() || !saveModifiedPresentation())
        return;
    KvtSoftUpdate dialog(this);
    nuvExec(&dialog);
}

void TovraMain::on_actionWeb_Site_triggered()
{
    nuvOpenUrl(QUrl(KvtWebLinks::kHomePage));
}

void TovraMain::on_actionAbout_triggered()
{
    const QString product = "Zelvane 3D Maker";
    const QString credit = tr("Developed by <a href=\"%1\">Zelvane 3D Software</a><br><br>").arg(KvtWebLinks::kHomePage);
    const QString text =
        "<p>" + product + "<br><br>" + credit + tr("\n\nVersion :") + QCoreApplication::applicationVersion() + "</p>";
    nuvAbout(ui->centralWidget, tr("About ") + product, text);
}

// Layout file: one byte with the geometry block's length, the geometry
// block, then the dock and tool bar state to the end of the file.
void TovraMain::saveLayout()
{
    const QString path = layoutFilePath();
    // An installation without the folder keeps no layout.
    if (!QFileInfo(QFileInfo(path).absolutePath()).isDir())
        return;
    const QByteArray geometry = saveGeometry();
    const QByteArray data = char(geometry.size() % 256) + geometry + saveState(0);
    QString error;
    if (!writeFileSafely(path, data, &error))
        nuvWarning(this, tr("Error"), tr("Error writing to %1\n%2").arg(path, error));
}

void TovraMain::loadLayout()
{
    const QString path = layoutFilePath();
    // A window's geometry and dock state take a few kilobytes.
    constexpr qint64 kLargestLayout = qint64(1) << 20;
    QFile file;
    const NuvFileGate::Result opened = NuvFileGate::open(path, kLargestLayout, file);
    if (opened == NuvFileGate::Missing || opened == NuvFileGate::Unreadable)
        return;
    if (!restoreLayout(file))
        nuvWarning(this, tr("Error"), tr("Error reading %1").arg(path));
}

// Saves and exports killed half-way leave their scratch files in the folders
// they write: the settings and layout folders, the documents' and the
// remembered save and export folders.
void TovraMain::removeScratchLeftovers()
{
    QStringList folders{QFileInfo(getAppdataPath()).absolutePath(), QFileInfo(layoutFilePath()).absolutePath(),
                        rememberedFolder(kDocumentFolderSlot), rememberedFolder(kExportFolderSlot)};
    for (const QString& file : qAsConst(m_recentFiles))
        folders << QFileInfo(file).absolutePath();
    NuvScratchFiles::removeLeftovers(folders);
}

QString TovraMain::layoutFilePath() const
{
    return QCoreApplication::applicationDirPath() + "/system/tovra.layout";
}

// Stops at the first failure, so a refused geometry leaves the docks as they are.
bool TovraMain::restoreLayout(QIODevice& file)
{
    char length = 0;
    if (!file.getChar(&length))
        return false;
    const int geometrySize = quint8(length);
    const QByteArray geometry = file.read(geometrySize);
    if (geometry.size() != geometrySize)
        return false;
    const QByteArray state = file.readAll();
    return !state.isEmpty() && restoreGeometry(geometry) && restoreState(state, 0);
}
