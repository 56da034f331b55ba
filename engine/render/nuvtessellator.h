#pragma once
#include "nuvcontour.h"

#include <cstdint>

// Plane regions: which parts of a set of closed contours are filled under a
// winding rule, as triangles (through the GLU tessellator) or as the
// region's own boundary (through Clipper's sweep, whose time grows with the
// points and crossings times their logarithm, where the GLU tessellator's
// grows with their product).
class NUVENGINE_EXPORT NuvTessellator
{
public:
    enum Rule { Odd, NonZero, Positive, Negative, AbsGeqTwo };

    struct Triangles
    {
        // The contours' points in order, then the points made where edges cross.
        std::vector<QPointF> points;
        // Counter-clockwise (y up) triples into points.
        std::vector<uint32_t> indices;
    };

    // Fails (false, nothing out) only when the tessellator reports an error.
    // Contours that cross many times take long: make them simple first.
    static bool triangulate(const std::vector<NuvContour>& contours, Rule rule, Triangles& out);
    // The filled region's boundary without crossings or overlaps: outer
    // contours counter-clockwise, holes clockwise, so the region is always on
    // the left. Points lie on a grid a billionth of the contours' extent
    // apart, which keeps the region simple; with keepPoints the contours' own
    // points come back exactly as given instead, so that a region made
    // against another's edge shares that edge exactly (the region may then
    // cross itself by that billionth next to crossings). Fails only for
    // points that are not finite.
    static bool boundary(const std::vector<NuvContour>& contours, Rule rule, std::vector<NuvContour>& out,
                         bool keepPoints = false);
};
