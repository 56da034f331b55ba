#pragma once
#include "nuvengine_global.h"

#include <QPainterPath>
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
};

struct NuvExtrudeParams
{
    double depth = 1;          // extrusion along z; 0 (or less) gives a flat face only (2D text)
    int bevelType = 0;         // "bevel": profile 0..15 (values outside are clamped)
    double bevelHeight = 0;    // "bevelheight"
    double bevelRound = 0;     // "bevelround"
    int winding = 0;           // "s_tesswinding"/"t_tesswinding" 0..5
    double tolerance = 0.01;   // curve flattening tolerance, in units
    bool frontCap = true;
    bool backCap = true;
    // The box one texture repeat spans (the whole element's, when one letter of it is
    // extruded on its own); empty: the outline's own bounds.
    QRectF textureBox;
};

class NUVENGINE_EXPORT NuvMeshBuilder
{
public:
    // Extrudes a 2D outline (units, y up, as NuvOutline / NuvShapeElement::getElementPath give
    // it). Never throws; a degenerate outline gives an empty mesh.
    static NuvMesh extrude(const QPainterPath& outline, const NuvExtrudeParams& params);
    // Solids filling a w x h x d box centred on the origin. tess: segments around (>= 3,
    // clamped); the "tess" attribute (default 40).
    static NuvMesh box(double w, double h, double d);
    static NuvMesh roundBox(double w, double h, double d, double radius, int tess);
    static NuvMesh sphere(double w, double h, double d, int tess);
    static NuvMesh cylinder(double w, double h, double d, int tess);
    static NuvMesh cone(double w, double h, double d, int tess);
    static NuvMesh torus(double w, double h, double d, double innerRatio, int tess);
    // A w x h quad in the plane z = 0 facing +z, u,v over 0..1 (images, videos).
    static NuvMesh quad(double w, double h);
};
