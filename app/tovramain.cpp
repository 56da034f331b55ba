#include "tovramain.h"

#include "ui_tovramain.h"

#include "hoxanimator.h"
#include "hoxexportanimation.h"
#include "kvtexportimage.h"
#include "kvtlanguage.h"
#include "kvtpresetfile.h"
#include "kvtshapetoolbar.h"
#include "kvtsoftupdate.h"
#include "kvtstatusbar.h"
#include "kvttemplate.h"
#include "kvttexttoolbar.h"
#include "kvttoolbar.h"
#include "kvttoolbox.h"
#include "kvtweblinks.h"
#include "tovraproperty.h"

#include "nuvexportvideo.h"
#include "nuvresolutionsetup.h"
#include "nuvsaveaspackage.h"

#include "nuvattribute.h"
#include "nuvelement.h"
#include "nuvmanipulator.h"
#include "nuvnode.h"
#include "nuvpaths.h"
#include "nuvpresentation.h"
#include "nuvprompt.h"
#include "nuvscenenode.h"
#include "nuvslide.h"
#include "nuvsysutil.h"
#include "nuvviewer.h"
#include "nuvxmlutil.h"
#include "qogreglwidget.h"
#include "qogrethread.h"

#include <QActionGroup>
#include <QClipboard>
#include <QCloseEvent>
#include <QDomDocument>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLocale>
#include <QMutexLocker>
#include <QTimer>
#include <QPainter>
#include <QSettings>
#include <QToolBar>

TovraMain* g_pMain = nullptr;

namespace {

const char* const kStyleSheet =
    " QToolButton{border: none;border-radius: 0px;padding: 0px;min-width: 0px;background-color: none;}"
    "                          QScrollBar {background-color: none;}QToolButton::checked{\tborder: 2px solid "
    "rgb(255,255,255);\t                        border-radius: 0px;\t \tbackground-color: qlineargradient(x1: 0, "
    "y1: 0, x2: 0, y2: 1,stop: 0 #dadbde, stop: 1 #f6f7fa); }                         QLineEdit {padding:1px; "
    "background-color: none;}";

} // namespace

TovraMain::TovraMain(QWidget* parent) : QMainWindow(parent), ui(new Ui::TovraMain)
{
    ui->setupUi(this);
    setStyleSheet(kStyleSheet);
    ui->action_Exit->setShortcut(QKeySequence(tr("Alt+F4")));
    setWindowIcon(QIcon(":/res/kvt.ico"));
    g_szInifile = "skorva.ini";
    setWindowTitle("Zelvane 3D Lettrivo");
    ui->actionSoftware_Update->setVisible(false);
    ui->action_Exit->setText("Exit");
    g_pMain = this;
    m_pPresentation = nullptr;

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
    m_nextFrameTime = QDateTime::currentDateTime();
    m_pExportVideo = new NuvExportVideo(this);

    const QString startFile = startFileFrom(QCoreApplication::arguments());
    if (!startFile.isEmpty()) {
        m_nOpenTimer = startTimer(500, Qt::CoarseTimer);
        m_strStartFile = startFile;
    } else {
        m_nNewTimer = startTimer(500, Qt::CoarseTimer);
    }
    readRecentFiles();
    createRecentFilesMenu();
}

TovraMain::~TovraMain()
{
    if (m_pOgreWidget)
        m_pOgreWidget->setNuvPresentation(nullptr);
    delete m_pPresentation;
    m_pPresentation = nullptr;
    delete ui;
    if (g_pMain == this)
        g_pMain = nullptr;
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
    const float fps = qBound(1.0f, settings.value("FPS", "25").toString().toFloat(), 30.0f);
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
    const QStringList kinds{"Color", "Gradient", "Image", "SkyBox", "Dynamic"};
    const QStringList icons{"background color", "background gradient", "background image", "background skybox",
                            "background dynamic"};
    for (int i = 0; i < kinds.size(); ++i) {
        QAction* a = background->addAction(QIcon(":/res/" + icons[i] + ".ico"), tr(kinds[i].toUtf8().constData()));
        connect(a, &QAction::triggered, m_pProperty, &TovraProperty::on_btn_BackGround);
    }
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
        paceTick(QDateTime::currentDateTime());
}

void TovraMain::paceTick(const QDateTime& now)
{
    if (qAbs(now.secsTo(m_nextFrameTime)) >= 2)
        m_nextFrameTime = now;
    if (now < m_nextFrameTime)
        return;
    const float period = float(1000.0 / m_nFps);
    const int micros = int(period * 1000.0f);
    m_fFrameCarry += micros % 1000;
    m_nextFrameTime = m_nextFrameTime.addMSecs(1000 / m_nFps);
    if (m_fFrameCarry > 1000.0f) {
        m_nextFrameTime = m_nextFrameTime.addMSecs(1);
        m_fFrameCarry -= 1000.0f;
    }
    if (m_pOgreWidget)
        m_pOgreWidget->repaint();
}

void TovraMain::runStartUp(int timerId)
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
    const bool fromNew = timerId == m_nNewTimer;
    killTimer(fromNew ? m_nNewTimer : m_nOpenTimer);
    if (fromNew)
        m_nNewTimer = 0;
    else
        m_nOpenTimer = 0;
    m_pProperty->loadObjectLibrary();
    m_pProperty->loadShapeStyle();
    m_pProperty->loadTextStyle();
    if (fromNew) {
        on_action_New_triggered();
        return;
    }
    if (!m_strStartFile.isEmpty() && !openPresentationFile(m_strStartFile)) {
        // A start-up file that cannot be used still leaves a document to work on.
        nuvInformation(this, QString(), tr("The document was open failed, maybe it is corrupted."));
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
    if (documentBusy() || !saveModifiedPresentation()) {
        e->ignore();
        return;
    }
    closePresentation();
    e->accept();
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

// ---------------------------------------------------------------- documents

bool TovraMain::documentBusy(bool tell)
{
    if (!m_bSaving && !m_bExporting)
        return false;
    if (tell)
        nuvInformation(this, QString(),
                       m_bSaving ? tr("The document is being saved. Please try again when the save has finished.")
                                 : tr("An animation is being exported. Please wait until the export has finished."));
    return true;
}

bool TovraMain::saveModifiedPresentation()
{
    if (!m_pPresentation || !m_pPresentation->m_bModified)
        return true;
    const QMessageBox::StandardButton answer =
        nuvQuestion(ui->centralWidget, QString(),
                    tr("The document [%1] was modified.\nDo you want to save changes to it?").arg(m_pPresentation->getTitle()),
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    if (answer == QMessageBox::Yes)
        return savePresentation();
    return answer == QMessageBox::No;
}

void TovraMain::closePresentation()
{
    if (!m_pPresentation)
        return;
    m_pOgreWidget->m_pManipulator->clearNode(true);
    m_pProperty->cancelEditLight();
    m_pOgreWidget->setNuvPresentation(nullptr);
    m_pProperty->setPresentation(nullptr);
    m_pToolbar->setPresentation(nullptr);
    m_pToolbar->stopPlay();
    delete m_pPresentation;
    m_pPresentation = nullptr;
}

void TovraMain::createTemplate()
{
    if (m_pTemplate)
        return;
    m_pTemplate = new KvtTemplate(this);
    m_pTemplate->setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint | Qt::CustomizeWindowHint);
}

void TovraMain::on_action_New_triggered()
{
    if (documentBusy() || !saveModifiedPresentation())
        return;
    createTemplate();
    m_pTemplate->m_bTemplate = false;
    QString xml;
    if (nuvExec(m_pTemplate) == QDialog::Accepted)
        xml = m_pTemplate->m_szDefine;
    else if (m_pPresentation)
        return;
    QMap<QString, QString> attrs;
    if (!xml.isEmpty()) {
        NuvAttribute size;
        if (!m_pTemplate->m_bTemplate)
            runRenderSizeDialog(&size);
        for (auto it = size.begin(); it != size.end(); ++it)
            attrs.insert(it.key(), it.value());
    }
    setCursor(Qt::WaitCursor);
    newPrePresentation(attrs, xml);
    setCursor(Qt::ArrowCursor);
    m_pStatusbar->setMessage(tr("Select object begin edit!"));
}

void TovraMain::attachPresentation(NuvPresentation* doc)
{
    m_pOgreWidget->setNuvPresentation(doc);
    doc->setCurSlide(0, false, false);
    m_pProperty->setPresentation(doc);
    m_pToolbar->setPresentation(doc);
}

void TovraMain::newPrePresentation(QMap<QString, QString>& attrs, QString& xml)
{
    if (xml.isEmpty()) {
        createTemplate();
        xml = m_pTemplate->getDefault();
    }
    if (!attrs.isEmpty())
        setXmlAttribute(xml, attrs);
    closePresentation();
    m_pPresentation = new NuvPresentation(m_pOgreWidget);
    m_pPresentation->initialize(xml);
    attachPresentation(m_pPresentation);
    m_pStatusbar->updateStatus();
    recoverRenderSize();
    updateWindowTitle();
}

void TovraMain::on_action_Open_triggered()
{
    on_open_triggered();
}

bool TovraMain::on_open_triggered()
{
    if (documentBusy() || !saveModifiedPresentation())
        return false;
    const QString file = nuvGetOpenFileName(ui->centralWidget, tr("Open Lettrivo File"), getLastOpenPath(0, "", 1),
                                            tr("Lettrivo File(*.kvt)"));
    if (file.isEmpty())
        return false;
    setLastOpenPath(0, file, 0);
    setCursor(Qt::WaitCursor);
    if (openPresentationFile(file)) {
        updateWindowTitle();
        setCursor(Qt::ArrowCursor);
        return true;
    }
    nuvInformation(this, QString(), tr("The document was open failed, maybe it is corrupted."), QMessageBox::Ok);
    setCursor(Qt::ArrowCursor);
    return false;
}

bool TovraMain::openPresentationFile(QString path)
{
    if (documentBusy())
        return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QString text = unpackXmlFrame(file.readAll());
    file.close();
    closePresentation();
    m_pPresentation = new NuvPresentation(m_pOgreWidget);
    m_pPresentation->m_szFile = path;
    if (!m_pPresentation->initialize(text)) {
        QMap<QString, QString> none;
        QString empty;
        newPrePresentation(none, empty);
        return false;
    }
    attachPresentation(m_pPresentation);
    m_pOgreWidget->setCursor(Qt::ArrowCursor);
    m_pStatusbar->updateStatus();
    recoverRenderSize();
    addRecentFile(path);
    m_pStatusbar->setMessage(tr("Select object begin edit!"));
    return true;
}

void TovraMain::on_action_Save_triggered()
{
    if (!m_pPresentation)
        return;
    savePresentation();
    updateWindowTitle();
}

void TovraMain::on_action_SaveAs_triggered()
{
    saveAsPresentation();
    updateWindowTitle();
}

bool TovraMain::savePresentation()
{
    if (!m_pPresentation)
        return true;
    if (m_pPresentation->m_szFile.isEmpty())
        return saveAsPresentation();
    return savePresentationFile(m_pPresentation->m_szFile);
}

bool TovraMain::saveAsPresentation()
{
    if (!m_pPresentation)
        return false;
    const QString file = nuvGetSaveFileName(ui->centralWidget, tr("Save Lettrivo File"),
                                            getLastOpenPath(0, m_pPresentation->m_szFile, 1), tr("Lettrivo File(*.kvt)"));
    if (file.isEmpty())
        return false;
    setLastOpenPath(0, file, 0);
    if (!savePresentationFile(file))
        return false;
    addRecentFile(file);
    m_pPresentation->m_szFile = file;
    m_pPresentation->m_szSourceFile.clear();
    return true;
}

// Draws the view into the 220 x 140 slide thumbnail, centred and framed.
static QPixmap makeThumbnail(const QImage& view)
{
    QPixmap thumb(220, 140);
    thumb.fill(Qt::white);
    QPainter p(&thumb);
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    if (view.height() > 0) {
        const int w = int(float(view.width()) * 140.0f / float(view.height()));
        const int x = (220 - w) / 2;
        p.drawImage(QRect(x, 0, w, 140), view);
    }
    p.setPen(QPen(Qt::white, 2, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    p.drawRect(0, 0, 220, 140);
    return thumb;
}

bool TovraMain::savePresentationFile(QString path)
{
    if (!m_pPresentation)
        return true;
    if (path.isEmpty())
        return false;
    // A save asked for while another waits has not saved anything.
    if (m_bSaving)
        return false;
    m_bSaving = true;
    NuvManipulator* manipulator = m_pOgreWidget->m_pManipulator;
    manipulator->showSelection(false);
    myWait(150);
    m_pOgreWidget->repaint();
    myWait(150);
    QImage view(m_pOgreWidget->contentsRect().size(), QImage::Format_ARGB32);
    m_pOgreWidget->grabThumbnail(&view, true);
    manipulator->showSelection(true);
    if (NuvSlide* slide = m_pPresentation->currentSlide())
        slide->m_icon = QIcon(makeThumbnail(view));

    const QByteArray data = packXmlFrame(m_pPresentation->getPresentationDefine(true, true, true));
    QString error;
    const bool ok = writeFileSafely(path, data, &error);
    if (ok)
        m_pPresentation->setModified(false);
    else
        nuvWarning(this, QString(), tr("The document could not be saved to %1.\n%2").arg(path, error));
    m_bSaving = false;
    return ok;
}

void TovraMain::updateWindowTitle()
{
    const QString title = QString("Zelvane 3D Lettrivo - [%1]").arg(m_pPresentation ? m_pPresentation->getTitle() : QString());
    if (windowTitle() != title)
        setWindowTitle(title);
}

void TovraMain::recoverRenderSize()
{
    const QSize size = m_pViewer->contentsRect().size();
    QResizeEvent event(size, size);
    m_pViewer->resizeEvent(&event);
}

int TovraMain::runRenderSizeDialog(NuvAttribute* attribute)
{
    NuvResolutionSetup dialog(attribute, false, this);
    return nuvExec(&dialog);
}

void TovraMain::on_renderSize_setup()
{
    if (!m_pPresentation || documentBusy())
        return;
    if (runRenderSizeDialog(m_pPresentation->m_attribute) == QDialog::Accepted) {
        m_pStatusbar->updateStatus();
        recoverRenderSize();
    }
}

// ---------------------------------------------------------------- recent files

void TovraMain::readRecentFiles()
{
    QSettings settings = appSettings();
    m_recentFiles = settings.value("recent files", "").toString().split('|', Qt::SkipEmptyParts);
}

void TovraMain::writeRecentFiles()
{
    QStringList entries = m_recentFiles;
    entries.removeAll(QString());
    QSettings settings = appSettings();
    settings.setValue("recent files", entries.join('|'));
}

void TovraMain::createRecentFilesMenu()
{
    m_pRecentMenu->clear();
    for (int i = m_recentFiles.size() - 1; i >= 0; --i) {
        QAction* a = m_pRecentMenu->addAction(m_recentFiles[i]);
        connect(a, &QAction::triggered, this, &TovraMain::on_action_RecentFiles_triggered);
    }
}

void TovraMain::addRecentFile(const QString& path)
{
    const int existing = m_recentFiles.indexOf(path);
    if (existing >= 0)
        m_recentFiles.removeAt(existing);
    m_recentFiles.append(path);
    if (m_recentFiles.size() > 10)
        m_recentFiles.removeFirst();
    writeRecentFiles();
    createRecentFilesMenu();
}

void TovraMain::on_action_RecentFiles_triggered()
{
    if (auto* action = qobject_cast<QAction*>(sender()))
        on_recentFiles_triggered(action);
}

bool TovraMain::on_recentFiles_triggered(QAction* action)
{
    const QString path = action ? action->text() : QString();
    if (path.isEmpty() || documentBusy() || !saveModifiedPresentation())
        return false;
    if (openPresentationFile(path)) {
        updateWindowTitle();
        return true;
    }
    updateWindowTitle();
    if (nuvQuestion(ui->centralWidget, QString(),
                    tr("The document was open failed.\nDo you want to remove it from the recent file list?"),
                    QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes) {
        const int index = m_recentFiles.indexOf(path);
        if (index >= 0)
            m_recentFiles.removeAt(index);
        writeRecentFiles();
        createRecentFilesMenu();
    }
    return false;
}

// ---------------------------------------------------------------- animation export

// Supersampling factor for software antialiasing by the render area's size.
static int supersampling(const QRect& area)
{
    const int w = area.width(), h = area.height();
    if (w <= 768 && h <= 768)
        return 4;
    if (w <= 1024 && h <= 1024)
        return 3;
    if (w <= 1536 && h <= 1536)
        return 2;
    return 1;
}

static QRect scaled(const QRect& r, int f)
{
    return QRect(r.left() * f, r.top() * f, r.width() * f, r.height() * f);
}

void TovraMain::on_actionExport_Animation_triggered()
{
    if (!m_pPresentation || documentBusy())
        return;
    m_pExportSlide = m_pPresentation->getSlideByIdx(m_pPresentation->m_nCurSlide);
    if (!m_pExportSlide)
        return;
    m_pExportSlide->calcFixedAniLen(false);
    m_fAnimLength = m_pExportSlide->getAnimateLength();
    if (m_fAnimLength < 0.1f) {
        nuvWarning(this, QString(), tr("No Animation to export!"));
        return;
    }
    if (m_pExportVideo->m_bRunning || m_pExportVideo->isRunning()) {
        nuvWarning(this, QString(), tr("Now is in exporting,please wait!"));
        return;
    }
    NuvManipulator* manipulator = m_pOgreWidget->m_pManipulator;
    if (!manipulator->m_selNodes.isEmpty()) {
        manipulator->clearNode(true);
        QTimer::singleShot(200, this, &TovraMain::on_actionExport_Animation_triggered);
        return;
    }
    HoxExportAnimation dialog(this);
    if (nuvExec(&dialog) != QDialog::Accepted || dialog.m_strFile.isEmpty())
        return;
    runAnimationExport(dialog);
}

void TovraMain::runAnimationExport(HoxExportAnimation& dialog)
{
    QFile::remove(dialog.m_strFile);
    m_strExportFile = dialog.m_strFile;
    m_nExportType = dialog.m_nExportType;
    m_nFrame = 0;
    m_nFrameCount = int(dialog.m_fFps * m_fAnimLength + 1.0f);
    m_fFrameStep = m_fAnimLength / m_nFrameCount;
    if (m_nFrameCount <= 1) {
        nuvWarning(this, QString(), tr("Animation length is too short!"));
        return;
    }
    m_pOgreWidget->getExportSize(m_renderRect, true);
    const int factor = dialog.m_nAntialias != 0 ? supersampling(m_renderRect) : 1;
    m_pOgreWidget->getExportSize(m_frameRect, false);
    if (m_nExportType == 0)
        roundVideoFrame();
    m_renderRect = scaled(m_renderRect, factor);
    m_pOgreWidget->renderToTexture(true, m_renderRect.width(), m_renderRect.height(), 0, 0, 1, 1);
    myWait(500);
    if (factor >= 2)
        m_frameRect = scaled(m_frameRect, factor);
    if (!m_pExportVideo->startEncode(m_nExportType != 0, m_strExportFile, m_frameRect.width() / factor,
                                     m_frameRect.height() / factor, int(dialog.m_fFps), dialog.m_bCompress,
                                     dialog.m_nCodec)) {
        m_pOgreWidget->renderToTexture(false, 0, 0, 0, 0, 1, 1);
        return;
    }
    myWait(500);
    NuvSlide* slide = m_pExportSlide;
    slide->stop(false, false);
    slide->resetFixedAnimate(true);
    if (!dialog.m_bBackground)
        m_pPresentation->SetUseBackGround(false);
    m_pOgreWidget->m_bExportRender = true;
    m_pExportVideo->m_bGifPerFrame = dialog.m_bGifHighQuality;
    m_pExportVideo->m_nLoopTimes = dialog.m_nLoopTimes;
    m_bExporting = true;
    m_bRealTime = dialog.m_bRealTime;
    m_pOgreWidget->m_pManipulator->m_bInteractive = false;
    m_pOgreWidget->setCursor(Qt::WaitCursor);
    setCursor(Qt::WaitCursor);
    slide->m_pRoot->processVideo(true, true);
    m_nExportTimer = startTimer(int(m_fFrameStep * 1000.0f), Qt::CoarseTimer);
    while (m_nFrame < m_nFrameCount + 4)
        myWait(20);
    finishAnimationExport(dialog);
}

void TovraMain::roundVideoFrame()
{
    const bool same = m_frameRect == m_renderRect;
    const int dx = m_frameRect.width() % 4, dy = m_frameRect.height() % 2;
    m_frameRect.setRight(m_frameRect.right() - dx);
    m_frameRect.setBottom(m_frameRect.bottom() - dy);
    if (same)
        m_renderRect = m_frameRect;
}

void TovraMain::finishAnimationExport(HoxExportAnimation& dialog)
{
    if (m_nExportType == 2 && !m_pExportVideo->m_bGifPerFrame)
        m_pExportVideo->saveLowGif();
    m_pExportSlide->m_pRoot->processVideo(false, true);
    m_pExportVideo->stopEncode();
    while (!m_pExportVideo->m_bFinished)
        myWait(20);
    myWait(1000);
    if (!dialog.m_bBackground)
        m_pPresentation->SetUseBackGround(true);
    m_pExportSlide = nullptr;
    setCursor(Qt::ArrowCursor);
    m_pOgreWidget->setCursor(Qt::ArrowCursor);
    m_pOgreWidget->m_pManipulator->m_bInteractive = true;
    m_bExporting = false;
    m_pOgreWidget->m_bExportRender = false;
    m_pOgreWidget->renderToTexture(false, 0, 0, 0, 0, 1, 1);
    const QString failure = m_pExportVideo->m_strError;
    if (failure.isEmpty())
        nuvInformation(this, tr("Export info"), tr("Export complete!"));
    else
        nuvWarning(this, tr("Export info"), tr("The export failed: %1").arg(failure));
}

QImage* TovraMain::grabExportFrame()
{
    auto* frame = new QImage(m_frameRect.size(), QImage::Format_ARGB32);
    frame->fill(0);
    if (m_renderRect == m_frameRect) {
        m_pOgreWidget->grabThumbnail(frame, true);
        return frame;
    }
    QImage whole(m_renderRect.size(), QImage::Format_ARGB32);
    m_pOgreWidget->grabThumbnail(&whole, true);
    QPainter p(frame);
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    p.drawImage(frame->rect(), whole, m_frameRect);
    return frame;
}

void TovraMain::exportTick()
{
    if (!m_pExportSlide)
        return;
    if (m_nFrame >= m_nFrameCount + 4) {
        killTimer(m_nExportTimer);
        m_nExportTimer = 0;
        return;
    }
    if (m_bTickBusy)
        return;
    m_bTickBusy = true;
    float t = float(m_nFrame - 1) * m_fFrameStep;
    if (t < 0)
        t = 0;
    if (m_fAnimLength <= t)
        t = m_fAnimLength;
    m_pExportSlide->animate(t);
    m_pExportSlide->fixedAnimate(t);
    if (m_nFrame < 4) {
        if (m_nFrame == 0)
            myWait(1000);
        m_pOgreWidget->repaint();
        ++m_nFrame;
        m_bTickBusy = false;
        return;
    }
    m_pOgreWidget->repaint();
    const bool lowGif = m_nExportType == 2 && !m_pExportVideo->m_bGifPerFrame;
    if (!m_bRealTime && !lowGif)
        while (convertedFrameCount() > 0 && m_pExportVideo->isRunning())
            myWait(20);
    QImage* frame = grabExportFrame();
    const bool last = m_nFrame == m_nFrameCount + 3;
    ++m_nFrame;
    m_pExportVideo->addFrame(frame, last);
    if (m_pAnimator)
        m_pAnimator->setSlideUIPos(t);
    m_bTickBusy = false;
}

int TovraMain::convertedFrameCount()
{
    QMutexLocker lock(&m_pExportVideo->m_mutex);
    return m_pExportVideo->m_convertedFrames.size();
}

// ---------------------------------------------------------------- library files, package, images, help

void TovraMain::on_actionSave_As_Package_triggered()
{
    if (!m_pPresentation || documentBusy() || !saveModifiedPresentation())
        return;
    runPackageDialog();
}

void TovraMain::on_actionSaveShapeStyle_triggered()
{
    saveLibraryFile("shapestyle", false);
}

void TovraMain::on_actionSaveTextStyle_triggered()
{
    saveLibraryFile("textstyle", false);
}

void TovraMain::on_actionSaveObjectTemplate_triggered()
{
    saveLibraryFile("nodetemplate", false);
}

void TovraMain::on_actionSaveObjectTemplateFullSize_triggered()
{
    saveLibraryFile("nodetemplate", true);
}

// Nothing checks for updates: the update dialog is inert.
void TovraMain::ifUpdate() {}

void TovraMain::on_actionExport_triggered()
{
    if (documentBusy() || !m_pPresentation || !m_pOgreWidget)
        return;
    NuvManipulator* manipulator = m_pOgreWidget->m_pManipulator;
    if (!manipulator->m_selNodes.isEmpty()) {
        // The selection marks must be gone from the view before it renders.
        manipulator->clearNode(true);
        QTimer::singleShot(200, this, &TovraMain::on_actionExport_triggered);
        return;
    }
    KvtExportImage dialog(ui->centralWidget);
    nuvExec(&dialog);
}

void TovraMain::on_actionExport_Clipboard_triggered()
{
    if (documentBusy() || !m_pPresentation || !m_pOgreWidget)
        return;
    NuvManipulator* manipulator = m_pOgreWidget->m_pManipulator;
    manipulator->showSelection(false);
    copyViewToClipboard();
    manipulator->showSelection(true);
}

void TovraMain::on_actionUser_Guide_triggered()
{
    const QString guide = QCoreApplication::applicationDirPath() + "/" + KvtWebLinks::kUserGuideFile;
    nuvOpenUrl(QUrl::fromLocalFile(guide));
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
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return;
    if (!restoreLayout(file))
        nuvWarning(this, tr("Error"), tr("Error reading %1").arg(path));
}

QString TovraMain::layoutFilePath() const
{
    return QCoreApplication::applicationDirPath() + "/system/tovra.layout";
}

// ---------------------------------------------------------------- style and template files, package

namespace {

struct LibraryFileKind
{
    const char* root;
    const char* payload; // the root attribute holding the payload
    const char* element; // the element a style is taken from; null for a template
    QSize iconSize;
    const char* caption;
    const char* folder;
    const char* filter;
};

const LibraryFileKind kLibraryFiles[] = {
    {"shapestyle", "style", "shape", QSize(84, 84), QT_TRANSLATE_NOOP("TovraMain", "Save Shape Style"), "/media/styles",
     QT_TRANSLATE_NOOP("TovraMain", "Shape Style(*.shapestyle)")},
    {"textstyle", "style", "text", QSize(84, 84), QT_TRANSLATE_NOOP("TovraMain", "Save Text Style"), "/media/styles",
     QT_TRANSLATE_NOOP("TovraMain", "Text Style(*.textstyle)")},
    {"nodetemplate", "node", nullptr, QSize(170, 108), QT_TRANSLATE_NOOP("TovraMain", "Save Node Template"),
     "/media/nodes", QT_TRANSLATE_NOOP("TovraMain", "Node Template(*.nodetemplate)")},
};

// The size belongs to the object a style is applied to, and a text style
// never carries the text itself.
bool keptInStyle(const QString& element, const QString& key)
{
    static const QStringList shapeSkips = {"width", "height", "depth"};
    static const QStringList textSkips = {"text", "fontsize", "width", "height", "depth"};
    return !(element == "shape" ? shapeSkips : textSkips).contains(key);
}

QString stylePayload(const NuvElement* element, const QString& tag)
{
    QMap<QString, QString> values;
    element->mirroredAttributes(values);
    QDomDocument doc;
    QDomElement style = doc.createElement("style");
    doc.appendChild(style);
    QDomElement child = doc.createElement(tag);
    style.appendChild(child);
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        if (keptInStyle(tag, it.key()))
            child.setAttribute(it.key(), it.value());
    return doc.toString(1);
}

QString templatePayload(NuvNode* node)
{
    QDomDocument doc;
    QDomNode define = doc.createElement("node");
    node->getNodeDefine(define, true);
    return GetNodeXml(define);
}

} // namespace

// Writes the first object of the current slide as a library file.
void TovraMain::saveLibraryFile(const QString& rootName, bool fullSize)
{
    const LibraryFileKind* kind = std::find_if(std::begin(kLibraryFiles), std::end(kLibraryFiles),
                                               [&](const LibraryFileKind& k) { return rootName == k.root; });
    NuvSlide* slide = m_pPresentation ? m_pPresentation->currentSlide() : nullptr;
    if (kind == std::end(kLibraryFiles) || !slide || slide->m_pRoot->m_children.isEmpty() || documentBusy())
        return;
    NuvNode* node = slide->m_pRoot->m_children.first();
    KvtPresetFile file;
    file.rootName = rootName;
    if (kind->element) {
        const NuvElement* element = node->getNuvElement(kind->element);
        if (!element)
            return;
        file.attributes.insert(kind->payload, stylePayload(element, kind->element));
    } else {
        file.attributes.insert(kind->payload, templatePayload(node));
    }
    // A template shows the middle of the view unless the whole view is asked for.
    file.icon = grabLibraryIcon(kind->iconSize, !kind->element && !fullSize, fullSize);

    const QString path = nuvGetSaveFileName(ui->centralWidget, tr(kind->caption), file2LocalPath("", kind->folder),
                                            tr(kind->filter));
    if (path.isEmpty())
        return;
    if (!file.write(path)) {
        nuvWarning(this, QString(), tr("The file %1 could not be saved.").arg(QDir::toNativeSeparators(path)));
        return;
    }
    if (!kind->element)
        m_pProperty->loadObjectLibrary();
}

QImage TovraMain::grabLibraryIcon(const QSize& size, bool centreHalf, bool redraw)
{
    if (redraw) {
        myWait(100);
        m_pOgreWidget->repaint();
        myWait(100);
    }
    QImage view(m_pOgreWidget->contentsRect().size(), QImage::Format_ARGB32);
    view.fill(Qt::white);
    m_pOgreWidget->grabThumbnail(&view, true);
    const QRect source = centreHalf ? QRect(int(float(view.width()) * 0.25f), int(float(view.height()) * 0.25f),
                                            int(float(view.width()) * 0.5f), int(float(view.height()) * 0.5f))
                                    : view.rect();
    return KvtPresetFile::iconFromView(view, size, source);
}

void TovraMain::runPackageDialog()
{
    NuvSaveasPackage dialog(0, true, this);
    dialog.m_nProduct = 1;
    nuvExec(&dialog);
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

// ---------------------------------------------------------------- still-image export helpers

void TovraMain::copyViewToClipboard()
{
    myWait(150);
    m_pOgreWidget->repaint();
    myWait(150);
    // The document may have closed while the waits ran the event loop.
    if (!m_pPresentation)
        return;
    QImage image(m_pOgreWidget->contentsRect().size(), QImage::Format_ARGB32);
    if (image.isNull())
        return;
    m_pOgreWidget->grabThumbnail(image, true);
    const int dotsPerMeter = int(m_pPresentation->getDPI() / 0.0254);
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
    QGuiApplication::clipboard()->setImage(image, QClipboard::Clipboard);
}
