#pragma once
#include "kvtexportimage.h"

#include <QImage>
#include <QRect>
#include <QVector>

class QOgreGLWidget;

// A still export's render of the document frame, tile by tile as its plan
// has it, handed on in bands: a row of tiles cut to the frame and, when
// supersampled, scaled back to the output's size, from the top. No more
// than a band and a tile are held here, and each step renders one tile,
// so the window answers between steps. While it lives the view renders to
// a texture without its overlays (so the document counts as busy).
class ExportBands
{
public:
    ExportBands(QOgreGLWidget* gl, const KvtExportImage::Geometry& geometry);
    ~ExportBands();
    ExportBands(const ExportBands&) = delete;
    ExportBands& operator=(const ExportBands&) = delete;

    // Waits, with the window answering, for what the render shows (behind
    // the bar when it takes long). False when cancelled or the window is to
    // close.
    bool waitForMedia(QWidget* parent);
    // Renders the next tile the frame meets. When that tile ends a band,
    // band gets it (ARGB32, the output's width), else a null image. False,
    // with nothing rendered, once every tile was.
    bool renderTile(QImage& band);
    int percentDone() const;

private:
    struct Tile
    {
        int col, row;
    };
    QRect placeOf(const Tile& tile) const;
    QRect bandRect(int row) const;
    QImage finishBand();

    QOgreGLWidget* m_pGL;
    KvtExportImage::Geometry m_geometry;
    bool m_bOverlaysHidden;
    QVector<Tile> m_tiles; // those the frame meets, row by row
    int m_nNext = 0;
    QImage m_band;   // the band being rendered, supersampled
    QImage m_carry;  // rows not yet scaled back: fewer than the factor
};
