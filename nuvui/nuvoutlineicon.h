#pragma once
// Pictures of outlines for the shape choosers: black on a grey square.

#include <QColor>
#include <QPainterPath>
#include <QPixmap>
#include <QSizeF>

// Per-axis factors that stretch extent onto target. An axis without extent
// (a straight line) takes the other axis' factor, or 1, so nothing divides
// by zero.
QSizeF stretchFactors(const QSizeF& extent, const QSizeF& target);

// A size x size picture: the background colour, then the outline placed by
// the transform and filled black. Null for a size below one pixel.
QPixmap outlinePicture(const QPainterPath& outline, const QTransform& place, int size, const QColor& background);
