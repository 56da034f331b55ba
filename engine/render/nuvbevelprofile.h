#pragma once
#include "nuvengine_global.h"

#include <vector>

// The cross-section of a bevel: how high (0 at the wall, 1 at the face) the
// surface stands at each share of the bevel's width (0 at the outline, 1 at
// the face's edge). The 16 shapes are the ones the bevel editor's pictures
// show, in the same order.
class NUVENGINE_EXPORT NuvBevelProfile
{
public:
    enum { Count = 16 };

    struct Point
    {
        double x, h;
        // Shading breaks here: the profile turns by more than 30° (at the ends:
        // from the wall, which runs straight up, or to the flat face).
        bool crease;
    };

    // From (0, 0) to (1, 1), x never decreasing, h never decreasing; steps
    // appear as two points at one x. A round bevel bends the width through a
    // quarter circle first, so the straight chamfer becomes a round edge and
    // every other shape its rounded variant. tolerance: the largest gap between
    // the curve and its straight pieces, in shares of the bevel. Above 3 %
    // (an object small on screen) the shading breaks only where the profile
    // itself bends sharply, not where its few pieces meet.
    static std::vector<Point> shape(int type, bool round, double tolerance);
    // The tolerance for shape() of a bevel width units wide whose surface
    // may stray absolute units: never finer than 0.3 % of the width, nor
    // coarser than 3 % (so highlights keep their shape); an object seen
    // coarseness times smaller than usual allows that many times 3 %, up to
    // half the width: its pieces are few, its shading stays smooth.
    static double relativeTolerance(double absolute, double width, double coarseness);
    // The height at x (the right-hand value at a step).
    static double height(int type, bool round, double x);
};
