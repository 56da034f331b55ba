#pragma once
#include "nuvengine_global.h"

#include <QImage>
#include <QRect>

// A soft drop shadow made from a silhouette: its coverage (alpha) blurred
// and turned into a translucent black. Sizes follow the frame, so a shadow
// looks the same in the view and in an export of any size.
class NUVENGINE_EXPORT NuvDropShadow
{
public:
    // How far the shadow falls down and to the right, and the blur radius,
    // in pixels of a frame of the given height.
    static int offset(int frameHeight);
    static int blurRadius(int frameHeight);
    // How far the blur spreads a silhouette, in pixels.
    static int spread(int frameHeight) { return 3 * blurRadius(frameHeight) + 1; }
    // The shadow of a rendered silhouette (ARGB32 premultiplied), of its
    // size: black at the shadow's opacity times the blurred alpha, worked
    // out only inside region (pixels of the silhouette) and clear elsewhere.
    static QImage fromSilhouette(const QImage& silhouette, const QRect& region, int frameHeight);
};
