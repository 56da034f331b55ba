/*
 * Measures how large a surface and its picture are drawn on screen, so a picture can be held at a
 * fitting size. ofRectangle projects a rectangle's corners into pixels, magnification reads how
 * far a look's texture placement stretches the picture, and pictureLongest combines a drawn size
 * with a picture's pixel size into the side the picture needs. Every result is kept at 0 or above
 * and is never not a number.
 */
#include "nuvdrawnsize.h"

#include "nuvprojector.h"

#include <QLineF>
#include <QPointF>

#include <cmath>
#include <limits>

namespace {

double finiteOrNothing(double v)
{
    // Not a number and negatives become 0, while positive infinity passes through, so an endless
    // drawn size stays endless in pictureLongest.
    return std::isnan(v) || v < 0 ? 0 : v;
}

} // namespace

QSizeF NuvDrawnSize::ofRectangle(const QRectF& rect, const Ogre::Affine3& toCamera, const NuvProjector& projector,
                                 double nearDistance)
{
    const QPointF corners[4] = {rect.topLeft(), rect.topRight(), rect.bottomRight(), rect.bottomLeft()};
    QPointF shown[4];
    int behind = 0;
    for (int i = 0; i < 4; ++i) {
        const Ogre::Vector3 p = toCamera * Ogre::Vector3(Ogre::Real(corners[i].x()), Ogre::Real(corners[i].y()), 0);
        if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(p.z))
            return QSizeF(0, 0);
        // -p.z is the distance in front of the camera's plane; a corner nearer than nearDistance
        // cannot be projected, so it is counted rather than projected.
        if (-p.z < nearDistance) {
            ++behind;
            continue;
        }
        shown[i] = projector.project(p.x, p.y, p.z);
    }
    if (behind == 4)
        return QSizeF(0, 0);
    // Some corners in front and some behind means the surface crosses the camera's plane and may
    // fill the frame, so the size is taken as endless.
    if (behind > 0) {
        const double endless = std::numeric_limits<double>::infinity();
        return QSizeF(endless, endless);
    }
    // Corners run top-left, top-right, bottom-right, bottom-left: across is the longer of the top
    // and bottom sides, down the longer of the left and right. A top of 100 px and a bottom of 80
    // px give across = 100.
    const double across = qMax(QLineF(shown[0], shown[1]).length(), QLineF(shown[3], shown[2]).length());
    const double down = qMax(QLineF(shown[0], shown[3]).length(), QLineF(shown[1], shown[2]).length());
    return QSizeF(finiteOrNothing(across), finiteOrNothing(down));
}

double NuvDrawnSize::magnification(const NuvMaterialBuilder::Look& look, double time)
{
    double map[6];
    NuvMaterialBuilder::textureMap(look, time, map);
    // The map takes surface coordinates to the picture's; the picture is
    // drawn largest along the direction it shrinks most: 1 over the map's
    // smaller singular value.
    const double a = map[0], b = map[1], c = map[3], d = map[4];
    // With a broken map the picture is taken as drawn once over the box.
    if (!std::isfinite(a) || !std::isfinite(b) || !std::isfinite(c) || !std::isfinite(d))
        return 1;
    const double squares = a * a + b * b + c * c + d * d;
    const double det = a * d - b * c;
    // The smaller singular value squared is (squares - root) / 2. For a = 2, d = 0.5 and b = c =
    // 0: squares 4.25, det 1, root 3.75, smaller 0.5, so the result is 2. A map that collapses a
    // direction gives smaller 0 and an infinite result.
    const double root = std::sqrt(qMax(0.0, squares * squares - 4 * det * det));
    const double smaller = std::sqrt(qMax(0.0, (squares - root) / 2));
    const double most = 1 / smaller;
    return std::isfinite(most) ? most : std::numeric_limits<double>::infinity();
}

double NuvDrawnSize::pictureLongest(const QSizeF& drawn, const QSize& size)
{
    const double across = finiteOrNothing(drawn.width()), down = finiteOrNothing(drawn.height());
    if (!size.isValid() || size.isEmpty())
        return qMax(across, down);
    const double longest = qMax(size.width(), size.height());
    // Each drawn side is scaled up to the picture's longest side. For drawn 300×100 and a 200×50
    // picture: longest 200, across gives 300, down gives 100·200/50 = 400, so the result is 400.
    return qMax(across * longest / size.width(), down * longest / size.height());
}
