#include "nuvtessellator.h"

#include <GL/glu.h>
#include <array>
#include <deque>
#include <memory>

namespace {

using Coord = std::array<GLdouble, 3>;

struct Session
{
    std::deque<Coord> coords; // stable addresses for the tessellator
    std::vector<uint32_t> emitted;
    std::vector<std::vector<uint32_t>> loops;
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

void GLAPIENTRY onBegin(GLenum, void* session)
{
    auto* s = static_cast<Session*>(session);
    s->loops.emplace_back();
}

void GLAPIENTRY onEdgeFlag(GLboolean, void*)
{
    // Having this callback makes the tessellator emit plain triangles only.
}

void GLAPIENTRY onTriangleVertex(void* vertex, void* session)
{
    static_cast<Session*>(session)->emitted.push_back(fromData(vertex));
}

void GLAPIENTRY onLoopVertex(void* vertex, void* session)
{
    auto* s = static_cast<Session*>(session);
    if (!s->loops.empty())
        s->loops.back().push_back(fromData(vertex));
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

// Runs the tessellator over the contours; boundaryOnly gives loops instead of
// triangles.
bool run(const std::vector<NuvContour>& contours, NuvTessellator::Rule rule, bool boundaryOnly, Session& s)
{
    std::unique_ptr<GLUtesselator, void (*)(GLUtesselator*)> tess(gluNewTess(), gluDeleteTess);
    if (!tess)
        return false;
    using Fn = _GLUfuncptr;
    GLUtesselator* t = tess.get();
    gluTessCallback(t, GLU_TESS_BEGIN_DATA, reinterpret_cast<Fn>(onBegin));
    gluTessCallback(t, GLU_TESS_VERTEX_DATA,
                    reinterpret_cast<Fn>(boundaryOnly ? onLoopVertex : onTriangleVertex));
    if (!boundaryOnly)
        gluTessCallback(t, GLU_TESS_EDGE_FLAG_DATA, reinterpret_cast<Fn>(onEdgeFlag));
    gluTessCallback(t, GLU_TESS_COMBINE_DATA, reinterpret_cast<Fn>(onCombine));
    gluTessCallback(t, GLU_TESS_ERROR_DATA, reinterpret_cast<Fn>(onError));
    gluTessProperty(t, GLU_TESS_WINDING_RULE, gluRule(rule));
    gluTessProperty(t, GLU_TESS_BOUNDARY_ONLY, boundaryOnly ? GL_TRUE : GL_FALSE);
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

} // namespace

bool NuvTessellator::triangulate(const std::vector<NuvContour>& contours, Rule rule, Triangles& out)
{
    out = Triangles();
    Session s;
    if (!run(contours, rule, false, s))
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

bool NuvTessellator::boundary(const std::vector<NuvContour>& contours, Rule rule, std::vector<NuvContour>& out)
{
    out.clear();
    Session s;
    if (!run(contours, rule, true, s))
        return false;
    for (const std::vector<uint32_t>& loop : s.loops) {
        if (loop.size() < 3)
            continue;
        NuvContour c;
        c.reserve(loop.size());
        for (uint32_t i : loop)
            c.push_back(pointOf(s.coords[i]));
        out.push_back(std::move(c));
    }
    return true;
}
