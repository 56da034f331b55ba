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
    const double pixelAspect = NuvRenderSize::parse(doc->m_attribute->attrValue("size", "")).pixelAspect;
    return px.height() > 0 ? px.width() * (pixelAspect > 0 ? pixelAspect : 1.0) / px.height() : 0;
}

QRect NuvProjector::frameInArea(const QSize& area, double aspect)
{
    if (area.isEmpty() || !(aspect > 0) || !std::isfinite(aspect))
        return QRect(QPoint(0, 0), area);
    const double areaAspect = double(area.width()) / area.height();
    if (areaAspect > aspect) {
        const int w = qBound(1, int(std::lround(area.height() * aspect)), area.width());
        return QRect((area.width() - w) / 2, 0, w, area.height());
    }
    const int h = qBound(1, int(std::lround(area.width() / aspect)), area.height());
    return QRect(0, (area.height() - h) / 2, area.width(), h);
}

void NuvProjector::setup(const QSize& area, double aspect, double fovyRadians)
{
    m_area = area;
    m_frame = frameInArea(area, aspect);
    const double half = std::tan(fovyRadians / 2);
    m_f = half > 0 ? (m_frame.height() / 2.0) / half : 1;
    // The frame's own centre, so that the frame shows the same picture
    // whatever the parity of the margin around it.
    m_cx = m_frame.x() + m_frame.width() / 2.0;
    m_cy = m_frame.y() + m_frame.height() / 2.0;
}
