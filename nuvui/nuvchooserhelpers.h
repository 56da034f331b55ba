#pragma once
// Pieces the shape choosers share: outline pictures (black on a grey
// square) and the set-up of their icon lists.

#include <QColor>
#include <QPainterPath>
#include <QPixmap>
#include <QSizeF>

class QListWidget;

// Per-axis factors that stretch extent onto target. An axis without extent
// (a straight line) takes the other axis' factor, or 1, so nothing divides
// by zero.
QSizeF stretchFactors(const QSizeF& extent, const QSizeF& target);

// A size x size picture: the background colour, then the outline placed by
// the transform and filled black. Null for a size below one pixel.
QPixmap outlinePicture(const QPainterPath& outline, const QTransform& place, int size, const QColor& background);

// The list's icon and grid sizes: 60 in a 61 grid when small, else the
// chooser's own big sizes.
void setChooserIconSize(QListWidget* list, bool big, const QSize& bigIcon, const QSize& bigGrid);
// Lets the list's icons be dragged out of an embedded page, never dropped on.
void makeDragSource(QListWidget* list);
