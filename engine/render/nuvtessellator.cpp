#include "nuvtessellator.h"

#include <GL/glu.h>
#include <clipper.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <deque>
#include <exception>
#include <memory>
#include <unordered_map>

namespace {

using Coord = std::array<GLdouble, 3>;

struct Session
{
    std::deque<Coord> coords; // stable addresses for the tessellator
    std::vector<uint32_t> emitted;
    bool failed = false;
};

void* asData(size_t index)
{
    return reinterpret_cast<void*>(static_cast<uintptr_t>(index));
}

uint32_t fromData(void* data)
{
    return static_cast<uint32_t>(reinterpret_cast<uintptr_t>(data));
}

void GLAPIENTRY onEdgeFlag(GLboolean, void*)
{
    // Having this callback makes the tessellator emit plain triangles only.
}

void GLAPIENTRY onTriangleVertex(void* vertex, void* session)
{
    static_cast<Session*>(session)->emitted.push_back(fromData(vertex));
}

void GLAPIENTRY onCombine(GLdouble coords[3], void*[4], GLfloat[4], void** out, void* session)
{
    auto* s = static_cast<Session*>(session);
    s->coords.push_back({coords[0], coords[1], 0});
    *out = asData(s->coords.size() - 1);
}

void GLAPIENTRY onError(GLenum, void* session)
{
    static_cast<Session*>(session)->failed = true;
}

GLdouble gluRule(NuvTessellator::Rule rule)
{
    switch (rule) {
    case NuvTessellator::NonZero:
        return GLU_TESS_WINDING_NONZERO;
    case NuvTessellator::Positive:
        return GLU_TESS_WINDING_POSITIVE;
    case NuvTessellator::Negative:
        return GLU_TESS_WINDING_NEGATIVE;
    case NuvTessellator::AbsGeqTwo:
        return GLU_TESS_WINDING_ABS_GEQ_TWO;
    case NuvTessellator::Odd:
        break;
    }
    return GLU_TESS_WINDING_ODD;
}

// Runs the tessellator over the contours for triangles.
bool run(const std::vector<NuvContour>& contours, NuvTessellator::Rule rule, Session& s)
{
    std::unique_ptr<GLUtesselator, void (*)(GLUtesselator*)> tess(gluNewTess(), gluDeleteTess);
    if (!tess)
        return false;
    using Fn = _GLUfuncptr;
    GLUtesselator* t = tess.get();
    gluTessCallback(t, GLU_TESS_VERTEX_DATA, reinterpret_cast<Fn>(onTriangleVertex));
    gluTessCallback(t, GLU_TESS_EDGE_FLAG_DATA, reinterpret_cast<Fn>(onEdgeFlag));
    gluTessCallback(t, GLU_TESS_COMBINE_DATA, reinterpret_cast<Fn>(onCombine));
    gluTessCallback(t, GLU_TESS_ERROR_DATA, reinterpret_cast<Fn>(onError));
    gluTessProperty(t, GLU_TESS_WINDING_RULE, gluRule(rule));
    gluTessNormal(t, 0, 0, 1);

    for (const NuvContour& c : contours)
        for (const QPointF& p : c)
            s.coords.push_back({p.x(), p.y(), 0});
    gluTessBeginPolygon(t, &s);
    size_t index = 0;
    for (const NuvContour& c : contours) {
        gluTessBeginContour(t);
        for (size_t i = 0; i < c.size(); ++i, ++index)
            gluTessVertex(t, s.coords[index].data(), asData(index));
        gluTessEndContour(t);
    }
    gluTessEndPolygon(t);
    return !s.failed;
}

QPointF pointOf(const Coord& c)
{
    return QPointF(c[0], c[1]);
}

// ------------------------------------------------------------ boundaries

using ClipperLib::Path;
using ClipperLib::Paths;

// Clipper works on integers: the contours, centred, span this many steps
// each way, the most its 64-bit arithmetic takes without wider products.
const double kHalfSteps = 1 << 29;

// Integer coordinates for the contours and back; with keepPoints, the
// contours' own points come back exactly as they were.
class Grid
{
public:
    Grid(const std::vector<NuvContour>& contours, bool keepPoints) : m_keepPoints(keepPoints)
    {
        double left = HUGE_VAL, right = -HUGE_VAL, top = HUGE_VAL, bottom = -HUGE_VAL;
        for (const NuvContour& c : contours)
            for (const QPointF& p : c) {
                left = std::min(left, p.x()), right = std::max(right, p.x());
                top = std::min(top, p.y()), bottom = std::max(bottom, p.y());
            }
        m_centre = QPointF((left + right) / 2, (top + bottom) / 2);
        const double half = std::max(right - left, bottom - top) / 2;
        m_scale = half > 0 ? kHalfSteps / half : 1;
    }
    bool isFinite() const
    {
        return std::isfinite(m_centre.x()) && std::isfinite(m_centre.y()) && std::isfinite(m_scale);
    }
    ClipperLib::IntPoint in(const QPointF& p)
    {
        const QPointF q = (p - m_centre) * m_scale;
        const ClipperLib::IntPoint i(ClipperLib::cInt(std::llround(q.x())), ClipperLib::cInt(std::llround(q.y())));
        if (m_keepPoints)
            m_original.emplace(key(i), p);
        return i;
    }
    QPointF out(const ClipperLib::IntPoint& p) const
    {
        const auto found = m_original.find(key(p));
        return found != m_original.end() ? found->second : QPointF(p.X / m_scale, p.Y / m_scale) + m_centre;
    }

private:
    // Within the grid's range both coordinates fit in 32 bits.
    static quint64 key(const ClipperLib::IntPoint& p) { return quint64(quint32(p.X)) << 32 | quint32(p.Y); }

    bool m_keepPoints;
    QPointF m_centre;
    double m_scale = 1;
    std::unordered_map<quint64, QPointF> m_original;
};

ClipperLib::PolyFillType fillOf(NuvTessellator::Rule rule)
{
    switch (rule) {
    case NuvTessellator::NonZero:
        return ClipperLib::pftNonZero;
    case NuvTessellator::Positive:
        return ClipperLib::pftPositive;
    case NuvTessellator::Negative:
        return ClipperLib::pftNegative;
    default:
        return ClipperLib::pftEvenOdd;
    }
}

// The region filled under fill, its outer contours counter-clockwise: one
// more winding inside it, none outside.
Paths filled(const Paths& paths, ClipperLib::PolyFillType fill)
{
    ClipperLib::Clipper clipper;
    clipper.AddPaths(paths, ClipperLib::ptSubject, true);
    Paths out;
    clipper.Execute(ClipperLib::ctUnion, out, fill, fill);
    return out;
}

Paths joined(Paths a, const Paths& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Where the winding is at least two either way. The boundary of where it is
// positive, run backwards, lowers the winding there by one: what stays
// positive wound twice or more. Likewise for the negative side.
Paths woundTwice(const Paths& paths)
{
    Paths positive = filled(paths, ClipperLib::pftPositive);
    for (Path& p : positive)
        std::reverse(p.begin(), p.end());
    const Paths negative = filled(paths, ClipperLib::pftNegative);
    return joined(filled(joined(paths, positive), ClipperLib::pftPositive),
                  filled(joined(paths, negative), ClipperLib::pftNegative));
}

} // namespace

bool NuvTessellator::triangulate(const std::vector<NuvContour>& contours, Rule rule, Triangles& out)
{
    out = Triangles();
    Session s;
    if (!run(contours, rule, s))
        return false;
    out.points.reserve(s.coords.size());
    for (const Coord& c : s.coords)
        out.points.push_back(pointOf(c));
    out.indices.reserve(s.emitted.size());
    for (size_t i = 0; i + 2 < s.emitted.size(); i += 3) {
        uint32_t a = s.emitted[i], b = s.emitted[i + 1], c = s.emitted[i + 2];
        const QPointF pa = out.points[a], ab = out.points[b] - pa, ac = out.points[c] - pa;
        // Slivers stay: they join the edges of the triangles around them.
        if (ab.x() * ac.y() - ab.y() * ac.x() < 0)
            std::swap(b, c);
        out.indices.insert(out.indices.end(), {a, b, c});
    }
    return true;
}

bool NuvTessellator::boundary(const std::vector<NuvContour>& contours, Rule rule, std::vector<NuvContour>& out,
                              bool keepPoints)
{
    out.clear();
    Grid grid(contours, keepPoints);
    if (!grid.isFinite())
        return false;
    Paths paths;
    paths.reserve(contours.size());
    for (const NuvContour& c : contours) {
        paths.emplace_back();
        paths.back().reserve(c.size());
        for (const QPointF& p : c)
            paths.back().push_back(grid.in(p));
    }
    Paths region;
    try {
        region = rule == AbsGeqTwo ? woundTwice(paths) : filled(paths, fillOf(rule));
    } catch (const std::exception&) {
        return false; // beyond Clipper's range: only points that are not finite get there
    }
    for (const Path& p : region) {
        if (p.size() < 3)
            continue;
        NuvContour c;
        c.reserve(p.size());
        for (const ClipperLib::IntPoint& q : p)
            c.push_back(grid.out(q));
        out.push_back(std::move(c));
    }
    return true;
}
