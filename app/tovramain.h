#pragma once
#include "nuvexportplaceholders.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QMainWindow>
#include <QRect>
#include <QStringList>

class HoxAnimator;
class HoxExportAnimation;
class KvtShapeToolbar;
class KvtStatusbar;
class KvtTemplate;
class KvtTextToolbar;
class KvtToolbar;
class KvtToolbox;
class NuvAttribute;
class NuvExportVideo;
class NuvPresentation;
class NuvSlide;
class NuvViewer;
class QAction;
class QDialog;
class QIODevice;
class QMenu;
class QOgreGLWidget;
class TovraProperty;

namespace Ui {
class TovraMain;
}

// The main window: the hub every other component reaches through g_pMain.
class TovraMain : public QMainWindow
{
    Q_OBJECT
public:
    explicit TovraMain(QWidget* parent = nullptr);
    ~TovraMain() override;

    // Documents
    bool saveModifiedPresentation();
    void closePresentation();
    void newPrePresentation(QMap<QString, QString>& attrs, QString& xml);
    bool on_open_triggered();
    bool openPresentationFile(QString path);
    bool savePresentation();
    bool saveAsPresentation();
    bool savePresentationFile(QString path);
    void updateWindowTitle();
    void recoverRenderSize();
    void createTemplate();

    // Recent files
    void readRecentFiles();
    void createRecentFilesMenu();
    void writeRecentFiles();
    bool on_recentFiles_triggered(QAction* action);
    void addRecentFile(const QString& path);

    // Window layout
    void saveLayout();
    void loadLayout();
    QString layoutFilePath() const;
    void removeScratchLeftovers();

    // The document named on the command line, when it is an existing file.
    static QString startFileFrom(const QStringList& arguments);
    // Frame pacing: one tick of the 5 ms timer at now, milliseconds on
    // m_paceClock (public for tests).
    void paceTick(qint64 now);
    // Refuses commands that would replace or delete the document while a
    // save waits or an export runs; shows why.
    bool documentBusy(bool tell = true);

    QOgreGLWidget* m_pOgreWidget = nullptr;
    NuvPresentation* m_pPresentation = nullptr;
    NuvViewer* m_pViewer = nullptr;
    TovraProperty* m_pProperty = nullptr;
    KvtToolbar* m_pToolbar = nullptr;
    KvtTextToolbar* m_pTextToolbar = nullptr;
    KvtShapeToolbar* m_pShapeToolbar = nullptr;
    KvtToolbox* m_pToolbox = nullptr;
    KvtTemplate* m_pTemplate = nullptr;
    KvtStatusbar* m_pStatusbar = nullptr;
    HoxAnimator* m_pAnimator = nullptr;
    QStringList m_languageNames;
    QStringList m_engineNames;
    NuvExportVideo* m_pExportVideo = nullptr;
    QString m_strStartFile;
    // Why the last open was refused when the document passed a content
    // limit; "" after any other outcome.
    QString m_strOpenRefusal;
    // The user cancelled the last open while it was read: nothing to tell.
    bool m_bOpenCancelled = false;

    int m_nFps = 25;
    float m_fFrameCarry = 0;
    // A monotonic clock: reading it asks the system nothing (the wall
    // clock looks up the time zone each time), and it never jumps.
    QElapsedTimer m_paceClock;
    qint64 m_nextFrameTime = 0; // on m_paceClock
    int m_nPaceTimer = 0;
    int m_nNewTimer = 0;
    int m_nOpenTimer = 0;

    bool m_bExporting = false;
    int m_nExportTimer = 0;
    int m_nExportType = 0;
    bool m_bRealTime = false;
    QString m_strExportFile;
    int m_nFrameCount = 0;
    NuvSlide* m_pExportSlide = nullptr;
    QRect m_renderRect;
    QRect m_frameRect;
    bool m_bTickBusy = false;
    // Cancel was pressed while a frame waited for what it shows.
    bool m_bExportCancelled = false;
    // What the animation's frames showed as the missing-media placeholder.
    NuvExportPlaceholders m_exportPlaceholders;
    int m_nFrame = -1;
    float m_fAnimLength = 0;
    float m_fFrameStep = 0;

    bool m_bSaveTemplate = false;
    QStringList m_recentFiles;
    QMenu* m_pRecentMenu = nullptr;
    bool m_bSaving = false;
    // The reasons given for shapes left unbuilt, each told once a document.
    QStringList m_toldOutlineRefusals;
    // Since problems with the document's files wait for the rest of its
    // media; invalid while none wait.
    QElapsedTimer m_mediaSettling;

    Ui::TovraMain* ui;

public slots:
    void on_action_New_triggered();
    void on_actionSaveShapeStyle_triggered();
    void on_actionSaveTextStyle_triggered();
    void on_actionSaveObjectTemplate_triggered();
    void on_actionSaveObjectTemplateFullSize_triggered();
    void on_actionChangeWIREFRAME_triggered();
    void on_action_Exit_triggered();
    void on_action_Save_triggered();
    void on_action_Open_triggered();
    void on_action_RecentFiles_triggered();
    void on_action_SaveAs_triggered();
    void ifUpdate();
    void on_actionExport_triggered();
    void on_actionUser_Guide_triggered();
    void on_actionOn_line_UserGuide_triggered();
    void on_actionSoftware_Update_triggered();
    void on_actionWeb_Site_triggered();
    void on_actionAbout_triggered();
    void on_actionExport_Clipboard_triggered();
    void on_actionExport_Animation_triggered();
    void on_select_language();
    void on_select_engine();
    void on_actionSave_As_Package_triggered();
    void on_renderSize_setup();

protected:
    bool event(QEvent* event) override;
    void timerEvent(QTimerEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void readWindowSettings();
    void watchModelReads();
    void watchMediaProblems();
    bool mediaStillComing() const;
    void settleMediaProblems();
    void tellMediaProblems();
    void watchOutlineRefusals();
    void watchUnusableNumbers();
    void watchShownResolution();
    void showReadyMessage();
    void buildSaveTemplateMenu();
    void buildRenderWidget();
    void buildLanguageMenu(int index);
    void buildSetupMenu();
    void buildToolBars();
    void runStartUp(int timerId);
    void killStartUpTimers();
    void warmUpView();
    void openStartFile();
    void exportTick();
    bool waitForFrameMedia();
    bool runExportDialog(QDialog& dialog);
    // A close of the window was asked under the running operation.
    bool closing() const;
    void runAnimationExport(HoxExportAnimation& dialog);
    void finishAnimationExport(HoxExportAnimation& dialog);
    void roundVideoFrame();
    QImage* grabExportFrame();
    int convertedFrameCount();
    int runRenderSizeDialog(NuvAttribute* attribute);
    // True, having warned, when the saved text will not open again as it is.
    bool warnIfItWillNotOpen(const QString& path, const QString& xml);
    void attachPresentation(NuvPresentation* doc, bool drawLater = false);
    QToolBar* addBar(QWidget* bar, Qt::ToolBarArea area, const QString& title, const QString& icon);
    void saveLibraryFile(const QString& rootName, bool fullSize);
    QImage grabLibraryView(bool redraw);
    void runPackageDialog();
    bool restoreLayout(QIODevice& file);
    // What a failed open of path tells the user: the content limit the
    // document passed, when one did.
    QString openFailureText(const QString& path) const;
    void copyViewToClipboard();
};

extern TovraMain* g_pMain;
