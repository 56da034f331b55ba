// Solids: real surfaces for the box, round box, sphere, cylinder, cone and
// torus shapes, and the flat quad of images and videos.
#include "nuvmeshbuilder.h"

#include "nuvbevelprofile.h"

#include <QtGlobal>
#include <algorithm>
#include <cmath>

namespace {

const int kMaxTess = 300; // the shape editor's largest side count

struct V3
{
    double x, y, z;
};

V3 operator+(const V3& a, const V3& b)
{
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}

V3 operator-(const V3& a, const V3& b)
{
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}

V3 operator*(const V3& a, double s)
{
    return {a.x * s, a.y * s, a.z * s};
}

double dot(const V3& a, const V3& b)
{
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

V3 crossV(const V3& a, const V3& b)
{
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

V3 unitOr(const V3& v, const V3& fallback)
{
    const double l = std::sqrt(dot(v, v));
    return l > 0 && std::isfinite(l) ? v * (1 / l) : fallback;
}

// A surface given on a grid of vertices; normals come from the surface's own
// formula (scaled shapes: the unit shape's normal divided by the scale).
struct Grid
{
    int cols, rows; // cells
    std::vector<NuvMeshVertex> vertices;
    std::vector<NuvMeshSection*> cellSection; // per cell; null: no triangles
};

NuvMeshVertex vertex(const V3& p, const V3& n, double u, double v)
{
    return {float(p.x), float(p.y), float(p.z), float(n.x), float(n.y), float(n.z), float(u), float(v)};
}

// A point of a unit shape stretched by scale; its normal follows the
// stretch inversely.
NuvMeshVertex scaledVertex(const V3& p, const V3& n, const V3& scale, double u, double v)
{
    return vertex({p.x * scale.x, p.y * scale.y, p.z * scale.z}, unitOr({n.x / scale.x, n.y / scale.y, n.z / scale.z}, n),
                  u, v);
}

bool samePlace(const NuvMeshVertex& a, const NuvMeshVertex& b)
{
    return a.px == b.px && a.py == b.py && a.pz == b.pz;
}

V3 positionOf(const NuvMeshVertex& v)
{
    return {v.px, v.py, v.pz};
}

V3 normalOf(const NuvMeshVertex& v)
{
    return {v.nx, v.ny, v.nz};
}

// How much the triangle a, b, c (counter-clockwise) faces where its corners'
// normals point; negative when it faces away.
double facing(const NuvMeshVertex& a, const NuvMeshVertex& b, const NuvMeshVertex& c)
{
    const V3 pa = positionOf(a);
    return dot(crossV(positionOf(b) - pa, positionOf(c) - pa), normalOf(a) + normalOf(b) + normalOf(c));
}

// A triangle, unless two corners coincide (a pole, an apex).
void addTriangle(NuvMeshSection& s, uint32_t a, uint32_t b, uint32_t c)
{
    const NuvMeshVertex &A = s.vertices[a], &B = s.vertices[b], &C = s.vertices[c];
    if (!samePlace(A, B) && !samePlace(B, C) && !samePlace(A, C))
        s.indices.insert(s.indices.end(), {a, b, c});
}

// The grid's cells as triangles, all turned one way: the way most of them
// face their normals (on a coarse grid a corner's normal may lean more than a
// right angle from a cell's own face).
void addGrid(const Grid& g)
{
    const int stride = g.cols + 1;
    double vote = 0;
    for (int j = 0; j < g.rows; ++j)
        for (int i = 0; i < g.cols; ++i) {
            const int v00 = j * stride + i, v10 = v00 + 1, v01 = v00 + stride, v11 = v01 + 1;
            vote += facing(g.vertices[v00], g.vertices[v10], g.vertices[v11])
                    + facing(g.vertices[v00], g.vertices[v11], g.vertices[v01]);
        }
    const bool flip = vote < 0;
    // Each section gets its own copy of the vertices its cells use.
    std::vector<std::pair<NuvMeshSection*, std::vector<int64_t>>> copies;
    auto indexIn = [&](NuvMeshSection* s, int v) {
        auto it = std::find_if(copies.begin(), copies.end(), [&](const auto& c) { return c.first == s; });
        if (it == copies.end()) {
            copies.push_back({s, std::vector<int64_t>(g.vertices.size(), -1)});
            it = copies.end() - 1;
        }
        int64_t& index = it->second[v];
        if (index < 0) {
            index = int64_t(s->vertices.size());
            s->vertices.push_back(g.vertices[v]);
        }
        return uint32_t(index);
    };
    for (int j = 0; j < g.rows; ++j)
        for (int i = 0; i < g.cols; ++i) {
            NuvMeshSection* s = g.cellSection[size_t(j) * g.cols + i];
            if (!s)
                continue;
            const int v00 = j * stride + i, v10 = v00 + 1, v01 = v00 + stride, v11 = v01 + 1;
            uint32_t a = indexIn(s, v00), b = indexIn(s, v10), c = indexIn(s, v11), d = indexIn(s, v01);
            if (flip)
                std::swap(b, d);
            addTriangle(*s, a, b, c);
            addTriangle(*s, a, c, d);
        }
}

bool validBox(double w, double h, double d)
{
    return std::isfinite(w) && std::isfinite(h) && std::isfinite(d) && w > 0 && h > 0 && d > 0;
}

int segments(int tess)
{
    return qBound(3, tess, kMaxTess);
}

// Steps that keep an arc of the radius and angle (radians) within the
// tolerance of its chords, and of a grid cell's diagonal, which bulges from
// the surface up to twice as far as its sides; one without a tolerance.
int arcSteps(double radius, double angle, double tolerance)
{
    if (!(tolerance > 0) || !std::isfinite(radius) || !(radius > tolerance))
        return 1;
    const double step = 2 * std::acos(1 - tolerance / 2 / radius);
    return int(std::min(double(kMaxTess), std::ceil(angle / step - 1e-9)));
}

// Steps round a full turn: tess, or more where the size needs them.
int segmentsFor(int tess, double radius, double tolerance)
{
    return segments(std::max(tess, arcSteps(radius, 2 * M_PI, tolerance)));
}

// Step i of n around the y axis, starting at the back, so u = 0.5 faces the
// viewer and u grows to the right seen from the front. Step n is step 0
// exactly, so the seam closes.
V3 around(int i, int n)
{
    const double a = 2 * M_PI * (i % n) / n;
    return {-std::sin(a), 0, -std::cos(a)};
}

// Cosine and sine of step i of n around a full turn, the last step exactly
// the first.
std::pair<double, double> turn(int i, int n)
{
    const double a = 2 * M_PI * (i % n) / n;
    return {std::cos(a), std::sin(a)};
}

void setBounds(NuvMesh& mesh, double w, double h, double d)
{
    mesh.minX = float(-w / 2), mesh.maxX = float(w / 2);
    mesh.minY = float(-h / 2), mesh.maxY = float(h / 2);
    mesh.minZ = float(-d / 2), mesh.maxZ = float(d / 2);
}

// One face of a box with rounded edges: the outer face's points pushed onto
// the rounded surface (the nearest point of the inner box plus the radius
// towards them). Cells in the flat middle go to the face's section; the
// rounded bands to the bevel.
void addRoundBoxFace(NuvMesh& mesh, const V3& half, double radius, int bandSteps, const V3& n, const V3& uAxis,
                     const V3& vAxis)
{
    const V3 inner{half.x - radius, half.y - radius, half.z - radius};
    auto along = [](const V3& v, const V3& axis) { return std::abs(dot(v, axis)); };
    const double eu = along(inner, uAxis), ev = along(inner, vAxis), en = along(half, n);
    const double hu = along(half, uAxis), hv = along(half, vAxis);
    // Samples across the face: the band (angles 45° down to 0), the flat middle, the band again.
    // The face's edge is exact, so neighbouring faces meet without a gap.
    auto band = [&](double e, int k) { return k == bandSteps ? e + radius : e + radius * std::tan(M_PI / 4 * k / bandSteps); };
    auto samples = [&](double e) {
        if (bandSteps == 0)
            return std::vector<double>{-e - radius, e + radius};
        std::vector<double> s;
        for (int k = bandSteps; k >= 0; --k)
            s.push_back(-band(e, k));
        for (int k = 0; k <= bandSteps; ++k)
            s.push_back(band(e, k));
        return s;
    };
    const std::vector<double> us = samples(eu), vs = samples(ev);
    Grid g;
    g.cols = int(us.size()) - 1;
    g.rows = int(vs.size()) - 1;
    for (double sv : vs)
        for (double su : us) {
            const V3 p = n * en + uAxis * su + vAxis * sv;
            const V3 c{qBound(-inner.x, p.x, inner.x), qBound(-inner.y, p.y, inner.y), qBound(-inner.z, p.z, inner.z)};
            const V3 dir = unitOr(p - c, n);
            g.vertices.push_back(vertex(c + dir * radius, dir, (su + hu) / (2 * hu), (hv - sv) / (2 * hv)));
        }
    const bool front = std::abs(n.z) > 0.5;
    for (int j = 0; j < g.rows; ++j)
        for (int i = 0; i < g.cols; ++i) {
            const bool middle = bandSteps == 0 || (i == bandSteps && j == bandSteps);
            g.cellSection.push_back(middle ? (front ? &mesh.face : &mesh.side) : &mesh.bevel);
        }
    addGrid(g);
}

// The wall of a cone around the y axis, tip up; each column keeps its own
// normal at the tip.
void addConeWall(NuvMesh& mesh, double w, double h, double d, int n)
{
    const double a = w / 2, b = h / 2, c = d / 2;
    Grid wall;
    wall.cols = n;
    wall.rows = 1;
    for (int j = 0; j <= 1; ++j)
        for (int i = 0; i <= n; ++i) {
            const V3 ring = around(i, n);
            const V3 normal = unitOr({ring.x / a, 1 / h, ring.z / c}, {0, 1, 0});
            const V3 p = j == 0 ? V3{0, b, 0} : V3{ring.x * a, -b, ring.z * c};
            wall.vertices.push_back(vertex(p, normal, double(i) / n, j));
        }
    wall.cellSection.assign(size_t(n), &mesh.face);
    addGrid(wall);
}

// A flat end at height y, facing away from the middle: a fan round its centre.
void addEnd(NuvMeshSection& s, double w, double d, double y, int n)
{
    const V3 normal{0, y > 0 ? 1.0 : -1.0, 0};
    const uint32_t centre = uint32_t(s.vertices.size());
    s.vertices.push_back(vertex({0, y, 0}, normal, 0.5, 0.5));
    for (int i = 0; i < n; ++i) {
        const V3 ring = around(i, n);
        s.vertices.push_back(vertex({ring.x * w / 2, y, ring.z * d / 2}, normal, (ring.x + 1) / 2,
                                    y > 0 ? (ring.z + 1) / 2 : (1 - ring.z) / 2));
    }
    const bool flip = facing(s.vertices[centre], s.vertices[centre + 1], s.vertices[centre + 2]) < 0;
    for (int i = 0; i < n; ++i) {
        const uint32_t b = centre + 1 + uint32_t(i), c = centre + 1 + uint32_t((i + 1) % n);
        addTriangle(s, centre, flip ? c : b, flip ? b : c);
    }
}

// The cosine and sine of step k of a quarter turn down from straight up
// (none: straight out), exact at both ends, so rows that meet there share
// their points.
std::pair<double, double> quarterDown(int k, int steps)
{
    if (k == steps)
        return {1.0, 0.0};
    if (k == 0)
        return {0.0, 1.0};
    const double a = M_PI / 2 * (steps - k) / steps;
    return {std::cos(a), std::sin(a)};
}

// A cylinder around the y axis whose rims turn through a quarter circle of
// the given radius. Its flat ends are ellipses that much narrower than the
// box, and every point of a rim lies the radius away from an end's edge, so
// a rim keeps its radius all round an oval cylinder too. The samples around
// follow the wall's normal in even steps.
class RoundedCylinder
{
public:
    RoundedCylinder(double w, double h, double d, int tess, double rim, double tolerance)
        : m_n(segments(tess)), m_b(h / 2), m_h(h), m_tolerance(tolerance),
          m_rim(std::isfinite(rim) ? qBound(0.0, rim, std::min({w, h, d}) / 2) : 0.0), m_ea(w / 2 - m_rim),
          m_ec(d / 2 - m_rim)
    {
        // The point of the end's edge (an ellipse, or a line or a point when
        // the rim takes a whole side) whose outward normal is each step's.
        for (int i = 0; i <= m_n; ++i) {
            // Straight along an axis exactly, so both long sides of a line
            // get their middle point.
            V3 normal = around(i, m_n);
            for (double* x : {&normal.x, &normal.z})
                if (std::abs(*x) < 1e-9)
                    *x = 0;
            const double s = std::sqrt(m_ea * m_ea * normal.x * normal.x + m_ec * m_ec * normal.z * normal.z);
            m_normals.push_back(normal);
            m_edge.push_back(s > 0 ? V3{m_ea * m_ea * normal.x / s, 0, m_ec * m_ec * normal.z / s} : V3{0, 0, 0});
        }
    }

    NuvMesh build()
    {
        NuvMesh mesh;
        const int steps =
            m_rim > 0 ? std::max({2, int(std::lround(m_n / 4.0)), arcSteps(m_rim, M_PI / 2, m_tolerance)}) : 0;
        // Top rim, wall and bottom rim as one grid from top to bottom.
        Grid g;
        g.cols = m_n;
        g.rows = 2 * steps + 1;
        for (int side : {1, -1})
            for (int k = 0; k <= steps; ++k) {
                const auto [cs, sn] = quarterDown(side > 0 ? k : steps - k, steps);
                for (int i = 0; i <= m_n; ++i)
                    g.vertices.push_back(rimVertex(i, cs, sn * side, side));
            }
        for (int j = 0; j < g.rows; ++j)
            g.cellSection.insert(g.cellSection.end(), size_t(m_n), j == steps ? &mesh.face : &mesh.bevel);
        addGrid(g);
        addFlatEnd(mesh.side, 1);
        addFlatEnd(mesh.side, -1);
        return mesh;
    }

private:
    // The point of step i round, turned cs, sn (the normal's share outward
    // and upward) about the top (side 1) or bottom (-1) end's edge.
    NuvMeshVertex rimVertex(int i, double cs, double sn, int side) const
    {
        const V3& e = m_edge[size_t(i)];
        const V3& n = m_normals[size_t(i)];
        const V3 p{e.x + n.x * cs * m_rim, side * (m_b - m_rim) + sn * m_rim, e.z + n.z * cs * m_rim};
        return vertex(p, unitOr({n.x * cs, sn, n.z * cs}, {0, double(side), 0}), double(i) / m_n, (m_b - p.y) / m_h);
    }

    // A flat end: a fan from its centre to the points where its rim starts.
    void addFlatEnd(NuvMeshSection& s, int side) const
    {
        const uint32_t centre = uint32_t(s.vertices.size());
        s.vertices.push_back(vertex({0, side * m_b, 0}, {0, double(side), 0}, 0.5, 0.5));
        for (int i = 0; i < m_n; ++i) {
            NuvMeshVertex v = rimVertex(i, 0, side, side);
            // One texture repeat spans the end.
            v.u = float(m_ea > 0 ? (v.px / m_ea + 1) / 2 : 0.5);
            v.v = float(m_ec > 0 ? (side * v.pz / m_ec + 1) / 2 : 0.5);
            s.vertices.push_back(v);
        }
        for (int i = 0; i < m_n; ++i) {
            uint32_t b = centre + 1 + uint32_t(i), c = centre + 1 + uint32_t((i + 1) % m_n);
            if (side < 0)
                std::swap(b, c);
            const V3 pa = positionOf(s.vertices[centre]);
            // Ends narrowed to a line by the rim cover nothing.
            if (dot(crossV(positionOf(s.vertices[b]) - pa, positionOf(s.vertices[c]) - pa), {0, double(side), 0}) > 0)
                s.indices.insert(s.indices.end(), {centre, b, c});
        }
    }

    int m_n;
    double m_b, m_h, m_tolerance, m_rim;
    double m_ea, m_ec; // the ends' half width and half depth
    std::vector<V3> m_normals, m_edge;
};

} // namespace

NuvMesh NuvMeshBuilder::box(double w, double h, double d)
{
    return roundBox(w, h, d, 0, 4);
}

NuvMesh NuvMeshBuilder::bevelledBox(double w, double h, double d, const NuvExtrudeParams& bevel)
{
    const double width = std::isfinite(bevel.bevelHeight) ? std::min({bevel.bevelHeight, w / 2, h / 2, d / 2}) : 0;
    if (!validBox(w, h, d) || !(width > 0))
        return box(w, h, d);
    // The edges along z: each corner of the rectangle cut by the profile,
    // from the side before it (counter-clockwise) to the side after it. The
    // extrusion then bevels the front and back edges, corners included.
    const double a = w / 2, b = h / 2;
    const struct
    {
        QPointF at, before, after; // the corner and its sides' outward normals
    } corners[] = {{{a, -b}, {0, -1}, {1, 0}}, {{a, b}, {1, 0}, {0, 1}}, {{-a, b}, {0, 1}, {-1, 0}}, {{-a, -b}, {-1, 0}, {0, -1}}};
    const auto profile = NuvBevelProfile::shape(bevel.bevelType, bevel.bevelRound != 0,
                                                NuvBevelProfile::relativeTolerance(bevel.tolerance, width,
                                                                                   bevel.coarseness));
    QPolygonF outline;
    for (const auto& c : corners)
        for (const NuvBevelProfile::Point& p : profile)
            outline << c.at - c.before * (p.x * width) - c.after * ((1 - p.h) * width);
    QPainterPath path;
    path.addPolygon(outline);
    path.closeSubpath();
    NuvExtrudeParams params = bevel;
    params.depth = d;
    params.bevelHeight = width;
    params.winding = 0;
    params.frontCap = params.backCap = true;
    params.textureBox = QRectF(-a, -b, w, h);
    NuvMesh mesh = extrude(path, params);
    setBounds(mesh, w, h, d);
    return mesh;
}

NuvMesh NuvMeshBuilder::roundBox(double w, double h, double d, double radius, int tess, double tolerance)
{
    NuvMesh mesh;
    if (!validBox(w, h, d))
        return mesh;
    radius = std::isfinite(radius) ? qBound(0.0, radius, std::min({w, h, d}) / 2) : 0.0;
    // The corners' cells reach a little further across than the bands' do.
    const int bandSteps =
        radius > 0 ? std::max({1, int(std::lround(segments(tess) / 8.0)), arcSteps(radius, M_PI / 4, tolerance * 0.8)})
                   : 0;
    const V3 half{w / 2, h / 2, d / 2};
    const V3 x{1, 0, 0}, y{0, 1, 0}, z{0, 0, 1};
    // Each face seen from outside: u to the right, v up.
    addRoundBoxFace(mesh, half, radius, bandSteps, z, x, y);
    addRoundBoxFace(mesh, half, radius, bandSteps, z * -1, x * -1, y);
    addRoundBoxFace(mesh, half, radius, bandSteps, x, z * -1, y);
    addRoundBoxFace(mesh, half, radius, bandSteps, x * -1, z, y);
    addRoundBoxFace(mesh, half, radius, bandSteps, y, x, z * -1);
    addRoundBoxFace(mesh, half, radius, bandSteps, y * -1, x, z);
    setBounds(mesh, w, h, d);
    return mesh;
}

int NuvMeshBuilder::detailSegments(int tess, double radius, double tolerance)
{
    const int kFewest = 12;
    const int all = segments(tess);
    if (!(tolerance > 0))
        return all;
    return std::min(all, std::max(kFewest, arcSteps(radius, 2 * M_PI, tolerance)));
}

NuvMesh NuvMeshBuilder::sphere(double w, double h, double d, int tess, double tolerance)
{
    NuvMesh mesh;
    if (!validBox(w, h, d))
        return mesh;
    const int around = segmentsFor(tess, std::max({w, h, d}) / 2, tolerance), down = std::max(2, around / 2);
    const V3 r{w / 2, h / 2, d / 2};
    Grid g;
    g.cols = around;
    g.rows = down;
    for (int j = 0; j <= down; ++j) {
        // The poles exactly on the axis.
        const double polar = M_PI * j / down;
        const double sine = j == 0 || j == down ? 0.0 : std::sin(polar), cosine = j == down ? -1.0 : std::cos(polar);
        for (int i = 0; i <= around; ++i) {
            const V3 ring = ::around(i, around);
            const V3 unit{ring.x * sine, cosine, ring.z * sine};
            g.vertices.push_back(scaledVertex(unit, unit, r, double(i) / around, double(j) / down));
        }
    }
    g.cellSection.assign(size_t(around) * down, &mesh.face);
    addGrid(g);
    setBounds(mesh, w, h, d);
    return mesh;
}

NuvMesh NuvMeshBuilder::cylinder(double w, double h, double d, int tess, double rimRadius, double tolerance)
{
    if (!validBox(w, h, d))
        return NuvMesh();
    NuvMesh mesh = RoundedCylinder(w, h, d, tess, rimRadius, tolerance).build();
    setBounds(mesh, w, h, d);
    return mesh;
}

NuvMesh NuvMeshBuilder::cone(double w, double h, double d, int tess)
{
    NuvMesh mesh;
    if (!validBox(w, h, d))
        return mesh;
    addConeWall(mesh, w, h, d, segments(tess));
    addEnd(mesh.side, w, d, -h / 2, segments(tess));
    setBounds(mesh, w, h, d);
    return mesh;
}

NuvMesh NuvMeshBuilder::torus(double w, double h, double d, double innerRatio, int tess, double sweepDegrees,
                              double tolerance)
{
    NuvMesh mesh;
    const double sweep = std::isfinite(sweepDegrees) ? qBound(0.0, sweepDegrees, 360.0) : 360.0;
    if (!validBox(w, h, d) || sweep <= 0)
        return mesh;
    // The hole's share of the width, as the ring shape's outline has it.
    const double inner = std::isfinite(innerRatio) ? qBound(0.05, innerRatio, 0.95) : 0.5;
    const bool whole = sweep >= 360;
    const double centre = (1 + inner) / 2, radius = (1 - inner) / 2; // of the unit ring
    const int full = segmentsFor(tess, std::max(w, h) / 2, tolerance);
    const int around = whole ? full : std::max(1, int(std::ceil(full * sweep / 360)));
    const int tube = std::max({3, segments(tess) / 2, arcSteps(std::max(radius * std::max(w, h) / 2, d / 2), 2 * M_PI, tolerance)});
    // The unit ring scaled to the box: x by w / 2, y by h / 2, the tube's
    // thickness to the depth.
    const V3 scale{w / 2, h / 2, d / 2 / radius};
    // A part ring runs from the right clockwise, as the ring outline's arc does.
    auto ringTurn = [&](int i) {
        if (whole)
            return turn(i, around);
        const double a = sweep * M_PI / 180 * i / around;
        return std::pair<double, double>(std::cos(a), -std::sin(a));
    };
    Grid g;
    g.cols = around;
    g.rows = tube;
    for (int j = 0; j <= tube; ++j) {
        const auto [ct, st] = turn(j, tube);
        for (int i = 0; i <= around; ++i) {
            const auto [ca, sa] = ringTurn(i);
            const double r = centre + radius * ct;
            g.vertices.push_back(
                scaledVertex({r * ca, r * sa, radius * st}, {ct * ca, ct * sa, st}, scale, double(i) / around, double(j) / tube));
        }
    }
    g.cellSection.assign(size_t(around) * tube, &mesh.face);
    addGrid(g);
    if (!whole) {
        // Flat ends close the cut tube, facing away from the ring's run.
        for (int end = 0; end < 2; ++end) {
            const auto [ca, sa] = ringTurn(end ? around : 0);
            const V3 along{sa, -ca, 0}; // the clockwise run's direction at this end
            const V3 out = end ? along : along * -1.0;
            const uint32_t base = uint32_t(mesh.side.vertices.size());
            mesh.side.vertices.push_back(scaledVertex({centre * ca, centre * sa, 0}, out, scale, 0.5, 0.5));
            for (int j = 0; j < tube; ++j) {
                const auto [ct, st] = turn(j, tube);
                const double r = centre + radius * ct;
                mesh.side.vertices.push_back(
                    scaledVertex({r * ca, r * sa, radius * st}, out, scale, 0.5 + ct / 2, 0.5 - st / 2));
            }
            for (int j = 0; j < tube; ++j) {
                uint32_t b = base + 1 + uint32_t(j), c = base + 1 + uint32_t((j + 1) % tube);
                if (facing(mesh.side.vertices[base], mesh.side.vertices[b], mesh.side.vertices[c]) < 0)
                    std::swap(b, c);
                addTriangle(mesh.side, base, b, c);
            }
        }
    }
    setBounds(mesh, w, h, d);
    return mesh;
}

NuvMesh NuvMeshBuilder::quad(double w, double h)
{
    NuvMesh mesh;
    if (!(std::isfinite(w) && std::isfinite(h) && w > 0 && h > 0))
        return mesh;
    const double a = w / 2, b = h / 2;
    const V3 n{0, 0, 1};
    mesh.face.vertices = {vertex({-a, b, 0}, n, 0, 0), vertex({-a, -b, 0}, n, 0, 1), vertex({a, -b, 0}, n, 1, 1),
                          vertex({a, b, 0}, n, 1, 0)};
    mesh.face.indices = {0, 1, 2, 0, 2, 3};
    setBounds(mesh, w, h, 0);
    return mesh;
}
