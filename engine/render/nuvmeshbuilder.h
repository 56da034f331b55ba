#pragma once
#include "nuvengine_global.h"

#include <QPainterPath>
#include <QPolygonF>
#include <QRectF>
#include <cstdint>
#include <vector>

// One vertex: position, unit normal, texture coordinate (u to the right, v DOWN, one repeat
// of a texture spans 0..1 over the element's width x height box).
struct NuvMeshVertex
{
    float px, py, pz;
    float nx, ny, nz;
    float u, v;
};

// A triangle list; triangles are counter-clockwise seen from outside (the side the normals
// point to), so back-face culling works.
struct NuvMeshSection
{
    std::vector<NuvMeshVertex> vertices;
    std::vector<uint32_t> indices;
    bool isEmpty() const { return indices.empty(); }
};

// An element's geometry in the node's own units: centred on the origin, y up, the front cap at
// z = +depth/2 facing +z, the back cap at z = -depth/2. Each section gets its own material
// (face: the "fill…" attributes; bevel and side: the "bevel…" attributes) and its own fixed
// draw priority.
struct NuvMesh
{
    NuvMeshSection face;  // front and back caps
    NuvMeshSection bevel; // bevel rings, front and back
    NuvMeshSection side;  // walls
    float minX = 0, maxX = 0, minY = 0, maxY = 0, minZ = 0, maxZ = 0;
    int triangleCount() const;
    bool isEmpty() const;
    // Sets the bounds from the vertices of all sections.
    void updateBounds();
};

// Bevels: the front and the back edge each get one, bevelHeight units deep along z (at most
// half the depth) and as wide as it is deep, narrower only where a stroke is too thin for it
// (it then stops short of the stroke's middle, like a roof). The cross-section follows profile
// bevelType, the shapes of the bevel editor's pictures (NuvBevelProfile): 0 chamfer, 1 round,
// 2 cove, 3 one step, 4 two steps, 5 ogee, 6 steep chamfer, 7 shallow chamfer, 8 round then
// flat, 9 bulge, 10 groove, 11 wave, 12 ridge and shelf, 13 pillow, 14 round step, 15 soft
// shoulder. bevelRound (non-zero) bends the profile through a quarter circle: the chamfer
// becomes a round edge, every other profile its rounded variant.
//
// Winding rules: 0 odd, 1 nonzero, 2 positive, 3 negative, 4 absolute value >= 2, as the GLU
// tessellator has them; 5 "Winding Reverse" fills like the odd rule and turns the whole
// surface inside out (triangles and normals face inwards), so the object shows its inside
// like a mould.
struct NuvExtrudeParams
{
    double depth = 1;          // extrusion along z; 0 (or less) gives a flat face only (2D text)
    int bevelType = 0;         // "bevel": profile 0..15 (values outside are clamped)
    double bevelHeight = 0;    // "bevelheight", in units
    double bevelRound = 0;     // "bevelround"
    int winding = 0;           // "s_tesswinding"/"t_tesswinding" 0..5 (values outside are clamped)
    double tolerance = 0.01;   // curve flattening tolerance, in units
    // How many times the tolerance exceeds the frame's (an object small on screen): bevel
    // profiles and their corners may then stray that much further, relative to their width.
    double coarseness = 1;
    bool frontCap = true;      // the flat face without depth counts as the front cap
    bool backCap = true;
    // The box one texture repeat spans (the whole element's, when one letter of it is
    // extruded on its own); empty: the outline's own bounds. Caps map it flat; bevels and
    // walls wrap it round the outline (u along the outline, v across from the front face).
    QRectF textureBox;
};

class NUVENGINE_EXPORT NuvMeshBuilder
{
public:
    // Extrudes a 2D outline (units, y up, as NuvOutline / NuvShapeElement::getElementPath give
    // it). Never throws; a degenerate outline gives an empty mesh.
    static NuvMesh extrude(const QPainterPath& outline, const NuvExtrudeParams& params);
    // Solids filling a w x h x d box centred on the origin (w, h, d > 0, else empty). tess:
    // segments around (clamped to 3..300); the "tess" attribute (default 40). Where a
    // tolerance (units) is given, rounded surfaces other than the cylinder's and cone's
    // sides (whose count the user sets) get more segments when their size needs them to
    // keep within it.
    // Sections: box and round box put their front and back in face, their other sides in
    // side and the round box's rounded edges in bevel; sphere and torus are all face;
    // cylinder and cone (axis y, the cone's tip up) have their round wall in face, their
    // flat ends in side and the cylinder's rounded rims in bevel.
    static NuvMesh box(double w, double h, double d);
    // A box whose twelve edges follow the bevel of bevel (profile, height as the width
    // of the cut, round, tolerance; at most half the box's smallest side): the front and
    // back in face, the bevels round them in bevel, the other sides and the edges along z
    // in side. Without a bevel height, the plain box.
    static NuvMesh bevelledBox(double w, double h, double d, const NuvExtrudeParams& bevel);
    // radius in units, clamped to 0..min(w, h, d) / 2.
    static NuvMesh roundBox(double w, double h, double d, double radius, int tess, double tolerance = 0);
    static NuvMesh sphere(double w, double h, double d, int tess, double tolerance = 0);
    // rimRadius: the rims' rounding in units, clamped to 0..min(w, h, d) / 2.
    static NuvMesh cylinder(double w, double h, double d, int tess, double rimRadius = 0, double tolerance = 0);
    static NuvMesh cone(double w, double h, double d, int tess);
    // The segments round a turn of the radius for the "tess" of a solid seen
    // at the tolerance: tess, or fewer where fewer keep within it (never
    // under a dozen), so a solid small on screen costs fewer triangles.
    static int detailSegments(int tess, double radius, double tolerance);
    // A ring around z; innerRatio: the hole's share of the width (clamped to 0.05..0.95), as
    // the ring shape's outline has it. A sweep under 360 degrees runs clockwise from the
    // right, like the outline's arc, and closes the cut tube with flat ends (in side).
    static NuvMesh torus(double w, double h, double d, double innerRatio, int tess, double sweepDegrees = 360,
                         double tolerance = 0);
    // A w x h quad in the plane z = 0 facing +z, u,v over 0..1 (images, videos).
    static NuvMesh quad(double w, double h);
    // The solid a profile sweeps turning about the y axis: the profile's
    // points are (distance from the axis, height), its size fitted to the
    // w x h x d box (the sweep is an ellipse w wide and d deep). All face.
    static NuvMesh revolve(const QPolygonF& profile, double w, double h, double d, int tess);
};
