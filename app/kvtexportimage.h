#pragma once
#include "nuvexportplaceholders.h"

#include <QDialog>
#include <QImage>
#include <QRectF>

class QOgreGLWidget;

namespace Ui {
class KvtExportImage;
}

// The still-image export: renders the document frame off screen (optionally
// supersampled, optionally without background), previews it with the save
// region, and writes that region in one of ten image formats.
class KvtExportImage : public QDialog
{
    Q_OBJECT
public:
    explicit KvtExportImage(QWidget* parent = nullptr);
    ~KvtExportImage() override;

    // How an area is rendered: the supersampling factor and the tile grid
    // that keeps every off-screen render within 2000 pixels a side.
    struct RenderPlan
    {
        int factor = 1;
        int cols = 1, rows = 1;
        int padX = 0, padY = 0; // widening that makes the tiles even
        int tileW = 0, tileH = 0;
    };
    static RenderPlan renderPlan(const QSize& area, bool softwareAA);
    // Renders the area W x H (the plan's factor applied) off screen, tile by
    // tile as the plan has it, and keeps the part `keep` covers in target (of
    // keep's size): tiles outside it are not rendered. A single render waits
    // settleMs before and after it. What it shows is waited for first, behind
    // a bar with Cancel; false when cancelled or the window is to close.
    static bool renderArea(QOgreGLWidget* gl, QImage& target, const RenderPlan& plan, int W, int H,
                           const QRect& keep, int settleMs = 260);

    // Renders the document frame at output size into m_image.
    void grabImage();
    // The last render was cancelled while it waited for what it shows.
    bool wasCancelled() const { return m_bCancelled; }

    QImage m_image;      // ARGB32, one pixel per output pixel
    QRectF m_saveRect;   // left, top, width, height in percent of m_image
    bool m_bUpdating = true;
    bool m_bCancelled = false;
    // What the last render showed as the missing-media placeholder.
    NuvExportPlaceholders m_placeholders;
    Ui::KvtExportImage* ui;

public slots:
    void accept() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private slots:
    void on_edSaveRectX_valueChanged(double);
    void on_ck_withbackground_clicked();
    void on_cmb_antialiasing_currentIndexChanged(int index);
    void on_btn_changeSize_clicked();

private:
    void readSettings();
    void writeSettings();
    void regrab();
    void paintPreview();
    QImage regionImage();
    QString chooseFileName();
};
