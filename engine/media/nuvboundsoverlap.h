#pragma once
#include "nuvengine_global.h"

#include <QRectF>
#include <QVector>

// For each rectangle, whether it overlaps any other one with some area (as
// QRectF::intersects tells; rectangles that only touch, and empty ones, do
// not overlap). A sweep over x with the rectangles met so far ordered by
// their tops takes n log n, however the rectangles pile up.
NUVENGINE_EXPORT QVector<bool> findOverlappingBounds(const QVector<QRectF>& bounds);
