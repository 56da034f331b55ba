#pragma once
#include "nuvengine_global.h"

#include <QColor>
#include <QImage>
#include <QRect>
#include <QSize>
#include <QString>
#include <memory>

class NuvPresentation;
class NuvVideo;
class QPainter;

// Paints a document's background under the scene: a colour, a gradient, an
// image or a video that covers the area, a sky above a floor, or two dynamic
// textures.
// Pictures are painted pixel by pixel from a fresh mapping, so a tile of a
// larger render gets exactly the pixels the whole render has there.
class NUVENGINE_EXPORT NuvBackgroundPainter
{
public:
    // The opaque colour of a colour background (its stored alpha is kept in
    // the document but not drawn); false for any other kind.
    static bool solidColour(const NuvPresentation* doc, QColor& colour);
    // Paints the tile of an area of the given size; p draws in tile pixels.
    void paint(QPainter& p, const NuvPresentation* doc, const QSize& area, const QRect& tile,
               double time);

    // The largest side its pictures and video frames are held at (0: the
    // largest shown).
    void setPictureSide(int side) { m_nPictureSide = side; }
    // The time of a video background's frame for the next paints; negative:
    // the time painted at.
    void setVideoTime(double seconds) { m_fVideoTime = seconds; }

    // The video of a video background, kept while the document lives; null
    // for other kinds.
    static std::shared_ptr<NuvVideo> backgroundVideo(const NuvPresentation* doc);

private:
    QImage picture(const NuvPresentation* doc, const QSize& area, const QRect& tile, double time);

    QString m_szKey;
    int m_nPictureSide = 0;
    double m_fVideoTime = -1;
    QImage m_picture;
};
