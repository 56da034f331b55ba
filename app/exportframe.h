#pragma once
#include <QImage>
#include <QRect>

// The part of a render of the whole area that the document frame covers,
// drawn onto an ARGB32 image of the frame's size with smooth scaling hints.
// A frame that is the whole area gives the render itself.
QImage cutFrame(const QImage& area, const QRect& frame);
