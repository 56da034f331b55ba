/*
 * Turns a document's render size and pixel aspect into a centred frame and a pinhole mapping onto
 * it; setup stores the frame, focal length and centre that rayThrough and projection then read, so
 * it must run before them.
 */
#include "nuvprojector.h"

#include "nuvattribute.h"
#include "nuvpresentation.h"
#include "nuvrendersize.h"

#include <cmath>

double NuvProjector::documentAspect(const NuvPresentation* doc)
{
    if (!doc)
        return 0;
    const QSize px = doc->getRenderSize();
    // A zero height gives 0, which frameInArea takes as the whole area.
    return px.height() > 0 ? px.width() * pixelAspect(doc) / px.height() : 0;
}

double NuvProjector::pixelAspect(const NuvPresentation* doc)
{
    const double aspect = doc ? NuvRenderSize::parse(doc->m_attribute->attrValue("size", "")).pixelAspect : 1;
    return aspect > 0 && std::isfinite(aspect) ? aspect : 1;
}

QRect NuvProjector::frameInArea(const QSize& area, double aspect)
{
    if (area.isEmpty() || !(aspect > 0) || !std::isfinite(aspect))
        return QRect(QPoint(0, 0), area);
    const double areaAspect = double(area.width()) / area.height();
    // Area wider than the frame: bars left and right. Area 1000×500 at aspect 1.5 gives w = 750 at
    // x = 125.
    if (areaAspect > aspect) {
        const int w = qBound(1, int(std::lround(area.height() * aspect)), area.width());
        return QRect((area.width() - w) / 2, 0, w, area.height());
    }
    const int h = qBound(1, int(std::lround(area.width() / aspect)), area.height());
    return QRect(0, (area.height() - h) / 2, area.width(), h);
}

void NuvProjector::setup(const QSize& area, double aspect, double fovyRadians, double pixelAspect)
{
    m_area = area;
    m_pixelAspect = pixelAspect > 0 && std::isfinite(pixelAspect) ? pixelAspect : 1;
    // Dividing by the pixel aspect gives the frame's shape in area pixels: display aspect 16/9
    // with pixel aspect 2 gives 8/9.
    m_frame = frameInArea(area, aspect / m_pixelAspect);
    const double half = std::tan(fovyRadians / 2);
    // A non-positive or NaN tangent falls back to a focal length of 1.
    m_f = half > 0 ? (m_frame.height() / 2.0) / half : 1;
    // The frame's own centre, so that the frame shows the same picture
    // whatever the parity of the margin around it.
    m_cx = m_frame.x() + m_frame.width() / 2.0;
    m_cy = m_frame.y() + m_frame.height() / 2.0;
}

Ogre::Vector3 NuvProjector::rayThrough(const QPointF& pixel) const
{
    // Inverse of project at Z = −1.
    return Ogre::Vector3(Ogre::Real((pixel.x() - m_cx) * m_pixelAspect / m_f), Ogre::Real(-(pixel.y() - m_cy) / m_f), -1);
}

Ogre::Matrix4 NuvProjector::projection(const QRect& tile, double nearDistance, double farDistance) const
{
    // x_ndc = (2 / w)(cx + f·X/-Z - x0) - 1, likewise for y (downwards in
    // pixels, upwards in clip space); depth as OpenGL's perspective.
    const double w = tile.width(), h = tile.height();
    // a and b place the frame's centre in the tile's clip coordinates; the third column shifts x
    // and y by them after the divide by −Z, giving the off-axis frustum.
    const double a = 2 * (m_cx - tile.x()) / w - 1;
    const double b = 1 - 2 * (m_cy - tile.y()) / h;
    const double n = nearDistance, f = farDistance;
    return Ogre::Matrix4(Ogre::Real(2 * m_f / m_pixelAspect / w), 0, Ogre::Real(-a), 0, //
                         0, Ogre::Real(2 * m_f / h), Ogre::Real(-b), 0,         //
                         0, 0, Ogre::Real(-(f + n) / (f - n)), Ogre::Real(-2 * f * n / (f - n)), //
                         0, 0, -1, 0);
}
