#pragma once
#include "nuvengine_global.h"

#include <OgreMatrix4.h>
#include <OgreVector.h>
#include <QPointF>
#include <QRect>
#include <QSize>

// Maps camera space to render pixels. The frame (the document's render
// size) sits centred in the area at the document's aspect; the camera's
// vertical field of view spans the frame's height:
//   x = cx + (f/p)·X/−Z,  y = cy − f·Y/−Z,  f = (frame height / 2) / tan(FOVy / 2)
// with (cx, cy) the frame's centre and p the width of a pixel against its
// height (1 on screen; the document's pixel aspect for render pixels).
// Pixels are those of the whole (virtual) area; a tile is the same mapping
// shifted by a whole-pixel offset.
class NuvPresentation;

class NUVENGINE_EXPORT NuvProjector
{
public:
    // The document's display aspect (width x pixel aspect / height), or 0
    // without a document.
    static double documentAspect(const NuvPresentation* doc);
    // The width of one of the document's render pixels against its height
    // (1 without a document or a sensible value).
    static double pixelAspect(const NuvPresentation* doc);
    // The frame inside an area: the largest centred rectangle of the given
    // aspect (width / height), or the whole area when the aspect is not positive.
    static QRect frameInArea(const QSize& area, double aspect);

    // aspect: the frame's display aspect; pixelAspect: see above.
    void setup(const QSize& area, double aspect, double fovyRadians, double pixelAspect = 1);

    const QRect& frame() const { return m_frame; }
    const QSize& area() const { return m_area; }
    double focal() const { return m_f; }
    QPointF centre() const { return QPointF(m_cx, m_cy); }

    // Camera-space point (Z < 0) to pixels.
    QPointF project(double x, double y, double z) const
    {
        const double s = m_f / -z;
        return QPointF(m_cx + s / m_pixelAspect * x, m_cy - s * y);
    }
    // Scene units covered by one pixel at the given distance from the camera.
    double unitsPerPixel(double distance) const { return m_f > 0 ? distance / m_f : 0; }
    // The direction in camera space of the ray through a pixel position.
    Ogre::Vector3 rayThrough(const QPointF& pixel) const;
    // The projection matrix (OpenGL's conventions) that renders a tile of
    // the area, a rectangle of its pixels, with this mapping: an off-axis
    // frustum, so tiles side by side make up the whole picture.
    Ogre::Matrix4 projection(const QRect& tile, double nearDistance, double farDistance) const;

private:
    QSize m_area;
    QRect m_frame;
    double m_f = 1;
    double m_pixelAspect = 1;
    double m_cx = 0;
    double m_cy = 0;
};
