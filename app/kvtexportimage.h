#pragma once
#include "nuvexportplaceholders.h"

#include <QDialog>
#include <QImage>
#include <QRectF>

class NuvImageStream;
class QOgreGLWidget;

namespace Ui {
class KvtExportImage;
}

// The still-image export: renders the document frame off screen (optionally
// supersampled, optionally without background), previews it with the save
// region from a render no larger than the preview shows, and writes that
// region in one of ten image formats, rendered at full size only then and
// written a band of rows at a time where the format takes rows.
class KvtExportImage : public QDialog
{
    Q_OBJECT
public:
    explicit KvtExportImage(QWidget* parent = nullptr);
    ~KvtExportImage() override;

    // How an area is rendered: the supersampling factor and the tile grid:
    // one render up to 2000 pixels a side, else tiles of at most 1024.
    struct RenderPlan
    {
        int factor = 1;
        int cols = 1, rows = 1;
        int padX = 0, padY = 0; // widening that makes the tiles even
        int tileW = 0, tileH = 0;
    };
    static RenderPlan renderPlan(const QSize& area, bool softwareAA);
    // What a render of the view's document frame covers: the area the
    // plan's tiles render (its factor applied) and the frame in it. A scale
    // below 1 renders the frame that much smaller.
    struct Geometry
    {
        RenderPlan plan;
        QSize area;
        QRect keep;
        QSize output() const { return keep.size() / plan.factor; }
    };
    static Geometry geometry(QOgreGLWidget* gl, bool softwareAA, double scale = 1);
    // Renders the frame whole into target (ARGB32 of the output's size),
    // tile by tile behind a bar with Cancel, the window answering: tiles
    // outside the frame are not rendered. What it shows is waited for first;
    // placeholders (may be null) gets what showed as the placeholder. False
    // when cancelled or the window is to close.
    static bool renderWhole(QOgreGLWidget* gl, const Geometry& geometry, QImage& target, const QString& label,
                            QWidget* parent, NuvExportPlaceholders* placeholders);

    // Renders the preview of the document frame into m_image.
    void grabImage();
    // The last render was cancelled while it waited for what it shows.
    bool wasCancelled() const { return m_bCancelled; }

    // ARGB32: the frame as the preview shows it, at the output's size or
    // as much smaller as the preview's pixels allow.
    QImage m_image;
    QSize m_outputSize;  // of the whole frame, in pixels
    QRectF m_saveRect;   // left, top, width, height in percent of the frame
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
    QRect regionRect() const;
    QString chooseFileName();
    bool memoryAllowed(const QString& name, const QSize& size);
    bool exportTo(const QString& name);
    bool renderInto(NuvImageStream& stream, const Geometry& geometry, const QRect& region);
};
