#pragma once
#include <QDialog>
#include <QStringList>

class QButtonGroup;

namespace Ui {
class HoxExportAnimation;
}

// Settings of an animation export: type, frame rate, antialiasing, real
// time, background, codec, GIF quality and loops, and the target file.
class HoxExportAnimation : public QDialog
{
    Q_OBJECT
public:
    explicit HoxExportAnimation(QWidget* parent = nullptr);
    ~HoxExportAnimation() override;

    void accept() override;

    bool m_bRateGuard = false;
    float m_fFps = 30;
    int m_nExportType = 0;
    bool m_bBackground = true;
    QString m_strFile;
    bool m_bGifHighQuality = true;
    bool m_bCompress = true;
    int m_nAntialias = 0;
    QStringList m_rateValues;
    int m_nLoopTimes = 0;
    float m_fGifFps = 10;
    float m_fVideoFps = 30;
    bool m_bRealTime = true;
    int m_nCodec = 0;
    Ui::HoxExportAnimation* ui;

    static QString extensionOf(int type);
    // Frames of an export of length seconds at fps frames per second, in 64
    // bits: a long slide at a high rate passes any int.
    static qint64 frameCount(float fps, float length);
    // The most frames an export makes: the numbered files of a sequence
    // have six digits.
    static const qint64 kMaxFrames = 999999;
    // False, after telling the user, when frames is over kMaxFrames.
    static bool frameCountAllowed(QWidget* parent, qint64 frames);

private slots:
    void on_lab_codechere_linkActivated(QString link);
    void on_cmb_rate_currentIndexChanged(int index);
    void on_edFrameRate_valueChanged(double value);
    void on_export_type_click();
    void on_btnFile_clicked();
    void on_btn_compressFormat_clicked();
    void on_video_compression();
    void on_cmb_antialiasing_currentIndexChanged(int index);
    void on_btn_changeSize_clicked();

private:
    void showExportSize();
    void readSettings();
    void writeSettings();
    bool checkFlashLimits();
    bool confirmReplace();
    // The current slide's animation length in seconds; negative without one.
    float animationLength() const;

    // The name the file dialog returned (it asked before it returned a name
    // that exists).
    QString m_strConfirmed;

    QButtonGroup* m_pTypeGroup;
    QButtonGroup* m_pCodecGroup;
};
