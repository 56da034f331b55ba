#pragma once
#include "nuvengine_global.h"
#include "nuvmeshbuilder.h"

// Thins out the triangles of an object small on screen. Its bevels, built
// for the full size, are mostly slivers a fraction of a pixel wide where
// they meet in the middle of a stroke; each still costs the rasterizer a
// triangle. Edges collapse wherever that moves the surface by no more than
// the error allowed, so what is left draws the same picture.
class NUVENGINE_EXPORT NuvMeshSimplifier
{
public:
    // error: how far (in units) the surface may move, as the library weighs
    // it over the surface (a point may stray up to about half as far again).
    // The section's open edges, where it meets the other sections, stay as
    // they are, so no gap opens between bevel, wall and face. A vertex kept
    // where several met (a crease, a seam) gives each triangle the one of
    // them that faces most like it, so creases stay sharp.
    static void simplify(NuvMeshSection& section, double error);
};
