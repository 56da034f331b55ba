#pragma once
#include "nuvengine_global.h"
#include "nuvbevelprofile.h"
#include "nuvmeshbuilder.h"

#include <QRectF>
#include <vector>

class NuvStraightSkeleton;

// A bevel's surface over the straight skeleton of an outline: at inset t it
// stands at the profile's height for t / width, so every ring of the profile
// is the outline's inward offset, the face's edge included, and where a
// stroke is narrower than twice the width its sides meet in a ridge.
class NUVENGINE_EXPORT NuvBevelSurface
{
public:
    struct Frame
    {
        double top;         // z of the front face
        double height;      // the bevel's depth along z (its width is the skeleton's largest inset)
        double wallLength;  // the wall's height between the two bevels
        QRectF textureBox;  // one texture repeat (u along the outline, v across from the front face)
    };

    // Adds the front bevel and, mirrored, the back one to section. False, with
    // nothing added, where a piece of it would fold over.
    static bool build(const NuvStraightSkeleton& skeleton, const std::vector<NuvBevelProfile::Point>& profile,
                      const Frame& frame, NuvMeshSection& section);
    // The profile's length across the bevel, in units.
    static double profileLength(const std::vector<NuvBevelProfile::Point>& profile, double width, double height);
};
