#pragma once
#include "nuvengine_global.h"
#include "nuvmaterialbuilder.h"

#include <OgreMatrix4.h>
#include <QRectF>
#include <QSize>
#include <QSizeF>

class NuvProjector;

// How large a render draws a picture, as a texture streamer chooses a
// level: from the size on screen of the surface it covers. Whatever the
// numbers of a node (a scale of 0, not a number, behind the camera), the
// sizes are 0 or more and never not a number.
class NUVENGINE_EXPORT NuvDrawnSize
{
public:
    // The pixels that the sides of a rectangle in a surface's own plane
    // (z = 0) span, placed in camera space by toCamera: the longer of each
    // pair of opposite sides, along its width and its height. Nothing when
    // all of it lies nearer than nearDistance (behind the camera) or a
    // number is not finite; infinite when it reaches nearer, past the
    // camera's plane, where it may cover the whole frame.
    static QSizeF ofRectangle(const QRectF& rect, const Ogre::Affine3& toCamera, const NuvProjector& projector,
                              double nearDistance);
    // How many times the surface's box one repeat of a look's picture
    // spans at a time: its texture placement's scale, turned or not.
    static double magnification(const NuvMaterialBuilder::Look& look, double time);
    // The longest side a picture of size must be held at for each of its
    // pixels to cover at most one pixel when it is stretched over drawn
    // (its width along drawn's width); drawn's longest side while the
    // picture's size is unknown.
    static double pictureLongest(const QSizeF& drawn, const QSize& size);
};
