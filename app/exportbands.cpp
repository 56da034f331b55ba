#include "exportbands.h"

#include "nuvdocumentprogress.h"
#include "qogreglwidget.h"

#include <QPainter>

ExportBands::ExportBands(QOgreGLWidget* gl, const KvtExportImage::Geometry& geometry)
    : m_pGL(gl), m_geometry(geometry), m_bOverlaysHidden(gl->m_bExportRender)
{
    const KvtExportImage::RenderPlan& plan = geometry.plan;
    for (int r = 0; r < plan.rows; ++r)
        for (int c = 0; c < plan.cols; ++c)
            if (placeOf({c, r}).intersects(geometry.keep))
                m_tiles.append({c, r});
    // Overlays (gizmos, light handles) belong to the view, not to the picture.
    gl->m_bExportRender = true;
    gl->renderToTexture(true, plan.tileW, plan.tileH, 0, 0, plan.cols, plan.rows);
}

ExportBands::~ExportBands()
{
    m_pGL->renderToTexture(false, 0, 0, 0, 0, 1, 1);
    m_pGL->m_bExportRender = m_bOverlaysHidden;
}

bool ExportBands::waitForMedia(QWidget* parent)
{
    return NuvDocumentProgress::waitForExportMedia(m_pGL, parent);
}

// Where a tile lies in the area: the widening that evens out the tiles is
// cut off on both sides.
QRect ExportBands::placeOf(const Tile& tile) const
{
    const KvtExportImage::RenderPlan& plan = m_geometry.plan;
    return QRect(tile.col * plan.tileW - plan.padX / 2, tile.row * plan.tileH - plan.padY / 2, plan.tileW, plan.tileH);
}

// The part of the frame a row of tiles covers, in area pixels.
QRect ExportBands::bandRect(int row) const
{
    const QRect& keep = m_geometry.keep;
    const QRect rows = placeOf({0, row});
    return QRect(keep.x(), rows.y(), keep.width(), rows.height()).intersected(keep);
}

bool ExportBands::renderTile(QImage& band)
{
    band = QImage();
    if (m_nNext >= m_tiles.size())
        return false;
    const KvtExportImage::RenderPlan& plan = m_geometry.plan;
    const Tile tile = m_tiles[m_nNext++];
    const QRect rows = bandRect(tile.row);
    m_pGL->renderToTexture(true, plan.tileW, plan.tileH, -tile.col, -tile.row, plan.cols, plan.rows);
    m_pGL->repaint();
    QImage rendered(plan.tileW, plan.tileH, QImage::Format_ARGB32);
    m_pGL->grabThumbnail(rendered, true);
    const QRect place = placeOf(tile);
    if (place == rows) {
        // A tile that is the whole band is taken as it is.
        m_band = rendered;
    } else {
        // The tiles cover the band: each writes its own pixels, so the band
        // is not cleared first (touching a band's memory at once takes long).
        if (m_band.isNull())
            m_band = QImage(rows.size(), QImage::Format_ARGB32);
        QPainter p(&m_band);
        p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
        p.setCompositionMode(QPainter::CompositionMode_Source);
        p.drawImage(place.topLeft() - rows.topLeft(), rendered);
    }
    const bool bandEnds = m_nNext >= m_tiles.size() || m_tiles[m_nNext].row != tile.row;
    if (bandEnds)
        band = finishBand();
    return true;
}

// A supersampled band is scaled back in whole steps of the factor; the
// rows left over go with the next band. Scaled so, the bands make the
// picture a scaling of the whole frame makes.
QImage ExportBands::finishBand()
{
    QImage band = std::move(m_band);
    m_band = QImage();
    const int f = m_geometry.plan.factor;
    if (f < 2)
        return band;
    if (!m_carry.isNull()) {
        QImage joined(band.width(), m_carry.height() + band.height(), QImage::Format_ARGB32);
        for (int y = 0; y < m_carry.height(); ++y)
            memcpy(joined.scanLine(y), m_carry.constScanLine(y), size_t(joined.bytesPerLine()));
        for (int y = 0; y < band.height(); ++y)
            memcpy(joined.scanLine(m_carry.height() + y), band.constScanLine(y), size_t(joined.bytesPerLine()));
        band = joined;
    }
    const int whole = band.height() / f * f;
    m_carry = whole < band.height() ? band.copy(0, whole, band.width(), band.height() - whole) : QImage();
    if (whole == 0)
        return QImage();
    if (whole < band.height())
        band = band.copy(0, 0, band.width(), whole);
    return band
        .scaled(band.width() / f, whole / f, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
        .convertToFormat(QImage::Format_ARGB32);
}

int ExportBands::percentDone() const
{
    return m_tiles.isEmpty() ? 100 : m_nNext * 100 / m_tiles.size();
}
