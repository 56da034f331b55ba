#pragma once
#include "nuvui_global.h"

#include <QDialog>
#include <QImage>
#include <QPointer>
#include <QString>

class NuvExportVideo;
class QAbstractButton;
class QButtonGroup;
class QOgreGLWidget;
class Ui_NuvExportImgSetup;

// Exports what a render view shows: its current picture as one image file,
// or a recording over time as a video or a numbered image sequence through
// an export worker of its own. The output size is a percentage of the view.
//
// Host contract: connect change_framerate(int) to whatever paces the view's
// repaints, show the dialog with onStartExport(type, current fps), and while
// a recording runs call onOgrePaint(false) after every repaint of the view.
class NUVUI_EXPORT NuvExportImgSetup : public QDialog
{
    Q_OBJECT
public:
    // The index of a type button; Flash has none and is not offered.
    enum EXPORT_TYPE { EXPORT_IMAGE = 0, EXPORT_VIDEO = 1, EXPORT_IMAGES = 2, EXPORT_FLASH = 3 };

    NuvExportImgSetup(QWidget* parent, QOgreGLWidget* view);
    // Stops a running recording and waits for the worker before it goes.
    ~NuvExportImgSetup() override;

    // Shows the dialog with a type chosen; only warns while an export runs.
    void onStartExport(EXPORT_TYPE type, int fps);
    // One frame of a running recording: grabs the view as it was last painted.
    void onOgrePaint(bool last);
    // Width and height from the view's size and the scale.
    void calcCurSize();

    // Choosing a type puts its extension on the file name.
    void on_rad_type_clicked(QAbstractButton* button);
    // The steps that run once the view renders off screen at the output size.
    void on_startSaveImage();
    void on_startSaveVideo();

    // True while a video or sequence is being recorded.
    bool isRecording() const;

    QOgreGLWidget* m_pOgreWidget;  // not owned
    NuvExportVideo* m_pExportVideo;
    QButtonGroup* m_pTypeGroup;
    int m_nType = EXPORT_IMAGE;
    int m_nWidth = -1;
    int m_nHeight = -1;
    int m_nHostFps = 30;
    int m_nExportFps = 30;
    QString m_szFile;
    QString m_szImageFormat;
    QString m_szSeqFormat;

signals:
    void change_framerate(int fps);

private slots:
    void on_ed_ExportRate_valueChanged(double rate);
    void on_btn_start_clicked();
    void on_btn_selFile_clicked();
    void on_btn_close_clicked();
    void on_btn_compressFormat_clicked();
    void on_lab_codechere_linkActivated(const QString& link);

private:
    bool prepareOutput();
    QString existingSequenceFile() const;
    void writeExportSettings(bool withFps);
    void startOffscreen(void (NuvExportImgSetup::*next)());
    QImage* grabFrame();
    void returnOnScreen();
    bool isInsideView() const;
    void setInputsEnabled(bool enabled);
    void stopRecording();
    void waitForWorker();
    int queuedFrames();
    void reportRecording();
    void openOutputFolder();

    // The view while it exists, else null.
    QOgreGLWidget* view() const;

    Ui_NuvExportImgSetup* ui;
    QPointer<QObject> m_pViewAlive;  // cleared once the view is gone
    bool m_bStarting = false;        // the view renders off screen, the export starts soon
    bool m_bOverlaysHidden = false;  // the view's own setting, given back afterwards
    int m_nRecordedFrames = 0;
};
