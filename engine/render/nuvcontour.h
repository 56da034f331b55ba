#pragma once
#include "nuvengine_global.h"

#include <QPointF>
#include <vector>

// A closed line of an outline, its last point joined to its first (y up).
using NuvContour = std::vector<QPointF>;

// The z of the cross product of two plane vectors: positive when b turns
// left from a.
inline double crossZ(const QPointF& a, const QPointF& b)
{
    return a.x() * b.y() - a.y() * b.x();
}

// Positive for a counter-clockwise contour.
NUVENGINE_EXPORT double contourArea(const NuvContour& c);
// How often the contour winds round q, counter-clockwise counting up.
NUVENGINE_EXPORT int windingNumber(const NuvContour& c, const QPointF& q);
// The contour without the points that lie within tolerance of the line
// through the points kept around them (Douglas and Peucker's way), so
// detail smaller than the tolerance costs nothing.
NUVENGINE_EXPORT NuvContour simplifiedContour(const NuvContour& c, double tolerance);
