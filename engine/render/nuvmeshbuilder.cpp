#include "nuvmeshbuilder.h"

#include "nuvbevelprofile.h"
#include "nuvbevelsurface.h"
#include "nuvoutlinecrossings.h"
#include "nuvoutlinenotice.h"
#include "nuvsegmentgrid.h"
#include "nuvstraightskeleton.h"
#include "nuvtessellator.h"

#include <QPolygonF>
#include <QTransform>
#include <algorithm>
#include <cmath>
#include <memory>

namespace {

const double kSharpCos = 0.8660254037844387; // corners sharper than 30° split the normals
const int kReverseRule = 5;
// Contours at most this many tolerances across are simplified to it.
const double kSmallContour = 64;

struct Vec3
{
    double x, y, z;
};

Vec3 unit3(const Vec3& v, const Vec3& fallback)
{
    const double l = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
    return l > 0 && std::isfinite(l) ? Vec3{v.x / l, v.y / l, v.z / l} : fallback;
}

Vec3 average(const Vec3& a, const Vec3& b)
{
    return unit3({a.x + b.x, a.y + b.y, a.z + b.z}, a);
}

double length2(const QPointF& a)
{
    return std::sqrt(a.x() * a.x() + a.y() * a.y());
}

// ------------------------------------------------------------ the outline

// b is not needed between a and c: it repeats one of them, or lies on
// their line (straight on, or doubling back in a spike).
bool redundant(const QPointF& a, const QPointF& b, const QPointF& c, double eps)
{
    const QPointF ab = b - a, bc = c - b;
    const double la = length2(ab), lc = length2(bc);
    return la <= eps || lc <= eps || std::abs(crossZ(ab, bc)) <= 1e-12 * la * lc;
}

NuvContour cleaned(const QPolygonF& poly, double eps)
{
    NuvContour c;
    for (const QPointF& p : poly) {
        c.push_back(p);
        while (c.size() >= 3 && redundant(c[c.size() - 3], c[c.size() - 2], c.back(), eps))
            c.erase(c.end() - 2);
    }
    if (c.size() == 2 && length2(c[1] - c[0]) <= eps)
        c.pop_back();
    for (bool again = true; again && c.size() >= 3;) {
        again = false;
        const size_t n = c.size();
        if (redundant(c[n - 2], c[n - 1], c[0], eps)) {
            c.pop_back();
            again = true;
        } else if (redundant(c[n - 1], c[0], c[1], eps)) {
            c.erase(c.begin());
            again = true;
        }
    }
    if (c.size() < 3)
        c.clear();
    return c;
}

double extentOf(const NuvContour& c)
{
    double left = c.front().x(), right = left, top = c.front().y(), bottom = top;
    for (const QPointF& p : c) {
        left = std::min(left, p.x()), right = std::max(right, p.x());
        top = std::min(top, p.y()), bottom = std::max(bottom, p.y());
    }
    return std::max(right - left, bottom - top);
}

// The outline in straight lines within tolerance, without repeated points,
// spikes or contours that are only a line. Small contours keep only the
// points further than detail from the line through the others.
std::vector<NuvContour> flatten(const QPainterPath& path, double tolerance, double detail, double size)
{
    // Qt's flattening keeps curves well within its threshold of half a unit
    // of the mapped path: at a quarter unit per tolerance they stay within
    // about 0.7 of it.
    const double scale = 0.25 / tolerance;
    const double eps = 1e-9 * size;
    std::vector<NuvContour> out;
    for (const QPolygonF& poly : path.toSubpathPolygons(QTransform::fromScale(scale, scale))) {
        // (A contour crossing itself may enclose area with no signed area.)
        NuvContour c = cleaned(QTransform::fromScale(1 / scale, 1 / scale).map(poly), eps);
        // A contour seen only a few pixels across (a letter of a long text)
        // keeps just the points that show.
        if (c.size() > 3 && extentOf(c) <= kSmallContour * tolerance) {
            const NuvContour simple = simplifiedContour(c, detail);
            c = cleaned(QPolygonF(QVector<QPointF>(simple.begin(), simple.end())), eps);
        }
        const bool finite = std::all_of(c.begin(), c.end(), [](const QPointF& p) {
            return std::isfinite(p.x()) && std::isfinite(p.y());
        });
        if (c.size() >= 3 && finite)
            out.push_back(std::move(c));
    }
    return out;
}

bool filledBy(NuvTessellator::Rule rule, int winding)
{
    switch (rule) {
    case NuvTessellator::NonZero:
        return winding != 0;
    case NuvTessellator::Positive:
        return winding > 0;
    case NuvTessellator::Negative:
        return winding < 0;
    case NuvTessellator::AbsGeqTwo:
        return winding >= 2 || winding <= -2;
    case NuvTessellator::Odd:
        break;
    }
    return winding % 2 != 0;
}

bool contoursMeet(const std::vector<NuvContour>& contours, double size)
{
    std::vector<NuvSegment> segments;
    int first = 0;
    for (const NuvContour& c : contours) {
        const int n = int(c.size());
        for (int k = 0; k < n; ++k)
            segments.push_back({c[k], c[(k + 1) % n], 0, first + k, first + (k + 1) % n});
        first += n;
    }
    return NuvSegmentGrid(segments).anyCrossing(1e-12 * size, true);
}

// The boundary of what the rule fills, each contour with the filled side on
// its left. Contours that cross or touch are made simple; apart, each is
// kept, turned or dropped by the windings on its two sides.
std::vector<NuvContour> filledRegion(std::vector<NuvContour> contours, NuvTessellator::Rule rule, double size,
                                     bool crossing)
{
    if (crossing || contoursMeet(contours, size)) {
        // Contours that only touch give no new points: they keep theirs.
        std::vector<NuvContour> boundary, out;
        if (!NuvTessellator::boundary(contours, rule, boundary, !crossing))
            return out;
        for (const NuvContour& c : boundary) {
            NuvContour clean = cleaned(QPolygonF(QVector<QPointF>(c.begin(), c.end())), 1e-9 * size);
            if (clean.size() >= 3 && std::abs(contourArea(clean)) > 1e-12 * size * size)
                out.push_back(std::move(clean));
        }
        return out;
    }
    std::vector<QRectF> bounds;
    for (const NuvContour& c : contours)
        bounds.push_back(QPolygonF(QVector<QPointF>(c.begin(), c.end())).boundingRect());
    // Decide every contour before changing any: each decision counts them all.
    std::vector<int> turn(contours.size(), 0); // 0 drop, 1 keep, -1 reverse
    for (size_t i = 0; i < contours.size(); ++i) {
        const NuvContour& c = contours[i];
        // A point just left of the contour's longest edge.
        size_t longest = 0;
        for (size_t k = 1; k < c.size(); ++k)
            if (length2(c[(k + 1) % c.size()] - c[k]) > length2(c[(longest + 1) % c.size()] - c[longest]))
                longest = k;
        const QPointF a = c[longest], b = c[(longest + 1) % c.size()], d = (b - a) / length2(b - a);
        const QPointF probe = (a + b) / 2 + QPointF(-d.y(), d.x()) * std::min(1e-7 * size, length2(b - a) / 4);
        int left = 0;
        for (size_t o = 0; o < contours.size(); ++o)
            left += bounds[o].contains(probe) ? windingNumber(contours[o], probe) : 0;
        // Crossing the edge from its left to its right lowers the winding by one.
        const bool leftFilled = filledBy(rule, left), rightFilled = filledBy(rule, left - 1);
        turn[i] = leftFilled == rightFilled ? 0 : leftFilled ? 1 : -1;
    }
    std::vector<NuvContour> out;
    for (size_t i = 0; i < contours.size(); ++i) {
        if (turn[i] < 0)
            std::reverse(contours[i].begin(), contours[i].end());
        if (turn[i] != 0)
            out.push_back(std::move(contours[i]));
    }
    return out;
}

// ------------------------------------------------------------ the mesh

struct Row
{
    QPointF p;
    double z;
    Vec3 n;
    double v; // across the surface from the front face's edge, in units
};

// The vertices of the wall at one outline vertex: its top and its bottom.
struct Column
{
    Row rows[2];
    uint32_t indices[2];
};

class Extruder
{
public:
    Extruder(NuvMesh& mesh, const std::vector<NuvContour>& region, const NuvExtrudeParams& params, double bevel,
             const QRectF& box, double tolerance)
        : m_mesh(mesh), m_region(region), m_depth(params.depth), m_bevel(bevel), m_box(box), m_tolerance(tolerance),
          m_coarseness(std::max(1.0, params.coarseness))
    {
        if (bevel > 0)
            m_profile = NuvBevelProfile::shape(params.bevelType, params.bevelRound != 0,
                                               NuvBevelProfile::relativeTolerance(tolerance, bevel, m_coarseness));
        m_profileLength = NuvBevelSurface::profileLength(m_profile, bevel, bevel);
    }

    void bevels();
    void walls();
    void caps(bool front, bool back, double z);

private:
    void column(const QPointF& point, const QPointF& outward, double u, Column& out);
    void band(const Column& a, const Column& b);

    NuvMesh& m_mesh;
    const std::vector<NuvContour>& m_region;
    double m_depth, m_bevel;
    QRectF m_box;
    double m_tolerance;
    double m_coarseness;
    std::vector<NuvBevelProfile::Point> m_profile;
    double m_profileLength; // across the bevel, in units
    std::vector<NuvContour> m_faceEdge; // the caps' outline: the bevels' innermost ring
};

// The bevels over the outline's straight skeleton, their innermost ring kept
// for the caps. Where the skeleton cannot be made (an outline too broken for
// it) the bevel is dropped: walls and caps then run to the outline's edge.
void Extruder::bevels()
{
    // Round corners in as many pieces as keep the ring within the tolerance
    // of the true offset, as the outline's curves are, and within a tenth of
    // the width (more where the object is small on screen): small text gets
    // fewer pieces, thin strokes keep their face.
    // No ring lies farther in than half the outline's box, however wide
    // the bevel: its corners need no finer pieces than there.
    const double reach = std::min(m_bevel, 0.5 * std::min(m_box.width(), m_box.height()));
    const double slack = std::min(std::min(0.5, 0.1 * m_coarseness), m_tolerance / std::max(reach, 1e-9));
    const double fanStep = 2 * std::acos(1 / (1 + slack));
    const NuvBevelSurface::Frame frame{m_depth / 2, m_bevel, std::max(0.0, m_depth - 2 * m_bevel), m_box};
    // Events that coincide to within rounding errors can leave the skeleton
    // astray; one a hair narrower, with its fans a little finer, misses them.
    std::unique_ptr<NuvStraightSkeleton> skeleton;
    for (int attempt = 0; attempt < 2 && !skeleton; ++attempt) {
        skeleton = std::make_unique<NuvStraightSkeleton>(m_region, m_bevel * (1 - 1e-4 * attempt),
                                                         fanStep * (1 - 0.1 * attempt));
        if (!NuvBevelSurface::build(*skeleton, m_profile, frame, m_mesh.bevel))
            skeleton.reset();
    }
    if (!skeleton) {
        m_bevel = 0;
        m_profile.clear();
        m_profileLength = 0;
        return;
    }
    for (const std::vector<int>& loop : skeleton->finalFront()) {
        NuvContour ring;
        for (int c : loop)
            if (ring.empty() || ring.back() != skeleton->corners()[c].end)
                ring.push_back(skeleton->corners()[c].end);
        while (ring.size() > 1 && ring.back() == ring.front())
            ring.pop_back();
        if (ring.size() >= 3)
            m_faceEdge.push_back(std::move(ring));
    }
}

// The wall's top and bottom at one outline vertex, with v running on from
// the front bevel.
void Extruder::column(const QPointF& point, const QPointF& outward, double u, Column& out)
{
    const double half = m_depth / 2, s = m_bevel;
    const Vec3 wall{outward.x(), outward.y(), 0};
    Vec3 top = wall, bottom = wall;
    if (m_profile.size() >= 2 && !m_profile.front().crease) {
        // Smooth into the bevels' first pieces.
        const double dx = m_profile[1].x - m_profile[0].x, dh = m_profile[1].h - m_profile[0].h;
        const Vec3 piece = unit3({outward.x() * dh * s, outward.y() * dh * s, dx * s}, wall);
        top = average(wall, piece);
        bottom = average(wall, {piece.x, piece.y, -piece.z});
    }
    const double across = m_profileLength;
    out.rows[0] = {point, half - s, top, across};
    out.rows[1] = {point, s - half, bottom, across + (m_depth - 2 * s)};
    for (int r = 0; r < 2; ++r) {
        const Row& row = out.rows[r];
        out.indices[r] = uint32_t(m_mesh.side.vertices.size());
        m_mesh.side.vertices.push_back({float(row.p.x()), float(row.p.y()), float(row.z), float(row.n.x),
                                        float(row.n.y), float(row.n.z), float(u), float(row.v / m_box.height())});
    }
}

// The wall's quad between two neighbouring columns, facing out.
void Extruder::band(const Column& a, const Column& b)
{
    if (a.rows[0].p == b.rows[0].p)
        return;
    std::vector<uint32_t>& indices = m_mesh.side.indices;
    indices.insert(indices.end(), {a.indices[0], a.indices[1], b.indices[1], a.indices[0], b.indices[1], b.indices[0]});
}

void Extruder::walls()
{
    if (!(m_depth / 2 - m_bevel > 1e-9 * m_depth / 2))
        return;
    size_t vertices = 0;
    for (const NuvContour& c : m_region)
        vertices += c.size();
    m_mesh.side.vertices.reserve(m_mesh.side.vertices.size() + 4 * vertices);
    m_mesh.side.indices.reserve(m_mesh.side.indices.size() + 6 * vertices);
    Column start, end;
    for (const NuvContour& p : m_region) {
        const int n = int(p.size());
        std::vector<QPointF> outward(n);
        std::vector<double> lengths(n);
        for (int k = 0; k < n; ++k) {
            const QPointF d = p[(k + 1) % n] - p[k];
            lengths[k] = length2(d);
            outward[k] = lengths[k] > 0 ? QPointF(d.y(), -d.x()) / lengths[k] : QPointF();
        }
        // The in-plane normal at vertex v for the edge before it (in) or after
        // it; one for both where the outline bends gently.
        auto smooth = [&](int v) {
            const int before = (v + n - 1) % n;
            return lengths[before] > 0 && lengths[v] > 0
                   && QPointF::dotProduct(outward[before], outward[v]) >= kSharpCos;
        };
        auto normalAt = [&](int v, bool in) {
            const int before = (v + n - 1) % n;
            const QPointF m = smooth(v) ? outward[before] + outward[v] : in ? outward[before] : outward[v];
            return m / length2(m);
        };
        column(p[0], normalAt(0, false), 0, start);
        double arc = 0;
        for (int v = 1; v <= n; ++v) {
            const int at = v % n;
            arc += lengths[v - 1];
            const double u = arc / m_box.width();
            // Vertex 0 again: a column of its own, so u runs on over the seam.
            column(p[at], normalAt(at, true), u, end);
            band(start, end);
            if (v == n)
                break;
            if (smooth(at))
                std::swap(start, end);
            else
                column(p[at], normalAt(at, false), u, start);
        }
    }
}

// Caps on the bevels' innermost ring (the outline itself without a bevel).
void Extruder::caps(bool front, bool back, double z)
{
    NuvTessellator::Triangles t;
    if (!NuvTessellator::triangulate(m_bevel > 0 ? m_faceEdge : m_region, NuvTessellator::Odd, t))
        return;
    NuvMeshSection& s = m_mesh.face;
    for (int side = 0; side < 2; ++side) {
        if (!(side == 0 ? front : back))
            continue;
        const float nz = side == 0 ? 1.f : -1.f, pz = float(side == 0 ? z : -z);
        const uint32_t base = uint32_t(s.vertices.size());
        for (const QPointF& p : t.points)
            s.vertices.push_back({float(p.x()), float(p.y()), pz, 0, 0, nz, float((p.x() - m_box.left()) / m_box.width()),
                                  float((m_box.bottom() - p.y()) / m_box.height())});
        for (size_t i = 0; i + 2 < t.indices.size(); i += 3) {
            const uint32_t a = base + t.indices[i], b = base + t.indices[i + 1], c = base + t.indices[i + 2];
            if (side == 0)
                s.indices.insert(s.indices.end(), {a, b, c});
            else
                s.indices.insert(s.indices.end(), {a, c, b});
        }
    }
}

void turnInsideOut(NuvMeshSection& s)
{
    for (NuvMeshVertex& v : s.vertices)
        v.nx = -v.nx, v.ny = -v.ny, v.nz = -v.nz;
    for (size_t i = 0; i + 2 < s.indices.size(); i += 3)
        std::swap(s.indices[i + 1], s.indices[i + 2]);
}

void setBounds(NuvMesh& mesh)
{
    bool first = true;
    for (const NuvMeshSection* s : {&mesh.face, &mesh.bevel, &mesh.side})
        for (const NuvMeshVertex& v : s->vertices) {
            if (first) {
                mesh.minX = mesh.maxX = v.px;
                mesh.minY = mesh.maxY = v.py;
                mesh.minZ = mesh.maxZ = v.pz;
                first = false;
            }
            mesh.minX = std::min(mesh.minX, v.px), mesh.maxX = std::max(mesh.maxX, v.px);
            mesh.minY = std::min(mesh.minY, v.py), mesh.maxY = std::max(mesh.maxY, v.py);
            mesh.minZ = std::min(mesh.minZ, v.pz), mesh.maxZ = std::max(mesh.maxZ, v.pz);
        }
}

} // namespace

void NuvMesh::updateBounds()
{
    setBounds(*this);
}

int NuvMesh::triangleCount() const
{
    return int((face.indices.size() + bevel.indices.size() + side.indices.size()) / 3);
}

bool NuvMesh::isEmpty() const
{
    return face.isEmpty() && bevel.isEmpty() && side.isEmpty();
}

NuvMesh NuvMeshBuilder::extrude(const QPainterPath& outline, const NuvExtrudeParams& params)
{
    NuvMesh mesh;
    const QRectF bounds = outline.boundingRect();
    const double size = std::max(bounds.width(), bounds.height());
    if (!std::isfinite(bounds.left()) || !std::isfinite(bounds.top()) || !std::isfinite(size) || !(size > 0))
        return mesh;
    double tolerance = std::isfinite(params.tolerance) && params.tolerance > 0 ? params.tolerance : 1e-3 * size;
    // What is smaller than the tolerance is not seen: an outline only a few
    // tolerances across (a letter of a long text) keeps just its rough shape.
    tolerance = std::max(1e-5 * size, std::min(size, tolerance));

    // "Winding Reverse" fills like the odd rule and turns the surface inside out.
    const int winding = qBound(0, params.winding, kReverseRule);
    const auto rule = winding == kReverseRule ? NuvTessellator::Odd : NuvTessellator::Rule(winding);
    // A bevel narrower than the detail left out would eat the whole front.
    const double asked = std::isfinite(params.bevelHeight) && params.bevelHeight > 0 ? params.bevelHeight : 0.0;
    const double detail = asked > 0 ? std::min(tolerance / 2, asked) : tolerance / 2;
    std::vector<NuvContour> contours = flatten(outline, tolerance, detail, size);
    // The work and the points of making an outline simple grow with its
    // crossings: past the limit the shape is left out, and the user told.
    const qint64 crossings = NuvOutlineCrossings::count(contours);
    if (crossings > NuvOutlineCrossings::kLimit) {
        NuvOutlineNotice::instance().tell(NuvOutlineCrossings::refusal());
        return mesh;
    }
    const std::vector<NuvContour> region = filledRegion(std::move(contours), rule, size, crossings > 0);
    if (region.empty())
        return mesh;

    QRectF box = params.textureBox;
    if (!(box.width() > 0) || !(box.height() > 0) || !std::isfinite(box.width()) || !std::isfinite(box.height())
        || !std::isfinite(box.left()) || !std::isfinite(box.top()))
        box = bounds;
    if (!(box.width() > 0))
        box.setWidth(1);
    if (!(box.height() > 0))
        box.setHeight(1);

    const double depth = std::isfinite(params.depth) ? params.depth : 0.0;
    if (depth <= 0) {
        NuvExtrudeParams flatParams = params;
        flatParams.depth = 0;
        Extruder(mesh, region, flatParams, 0, box, tolerance).caps(params.frontCap, false, 0);
    } else {
        double bevel = std::isfinite(params.bevelHeight) ? std::min(params.bevelHeight, depth / 2) : 0.0;
        if (!(bevel > 1e-9 * size))
            bevel = 0;
        Extruder extruder(mesh, region, params, bevel, box, tolerance);
        if (bevel > 0)
            extruder.bevels();
        extruder.walls();
        extruder.caps(params.frontCap, params.backCap, depth / 2);
    }
    if (winding == kReverseRule)
        for (NuvMeshSection* s : {&mesh.face, &mesh.bevel, &mesh.side})
            turnInsideOut(*s);
    setBounds(mesh);
    return mesh;
}
