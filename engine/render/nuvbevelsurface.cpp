#include "nuvbevelsurface.h"

#include "nuvstraightskeleton.h"

#include <QVector3D>
#include <algorithm>
#include <cmath>
#include <tuple>

namespace {

const double kSharpCos = 0.8660254037844387; // corners sharper than 30° split the normals
const uint32_t kNoVertex = ~0u;

// A ring of the profile: the inset it lies at, and the profile there coming
// from the outline (low) and going on to the face (high), which differ at a
// step.
struct Level
{
    double t;
    double hLow, hHigh;     // height, in shares of the bevel's
    double arcLow, arcHigh; // distance across the surface from the face's edge, in units
    bool crease;            // the shading breaks here
};

// A normal across the bevel: its outward and its z part.
struct Slope
{
    double radial, z;
};

// The surface's state at an inset.
struct Across
{
    double h, arc;
    Slope slope;
};

struct PolyPoint
{
    QPointF p;
    double t;
    uint32_t index;
};

Slope average(const Slope& a, const Slope& b)
{
    const double r = a.radial + b.radial, z = a.z + b.z, len = std::sqrt(r * r + z * z);
    return len > 0 ? Slope{r / len, z / len} : a;
}

double dot(const QPointF& a, const QPointF& b)
{
    return a.x() * b.x() + a.y() * b.y();
}

using Skeleton = NuvStraightSkeleton;

class Builder
{
public:
    Builder(const Skeleton& skeleton, const std::vector<NuvBevelProfile::Point>& profile,
            const NuvBevelSurface::Frame& frame, NuvMeshSection& out);
    bool run();

private:
    void makeTimes();
    bool addPiece(const Skeleton::Piece& piece);
    void addRisers(const Skeleton::Piece& piece);
    bool triangulate();
    double turn(const PolyPoint& a, const PolyPoint& b, const PolyPoint& c) const;
    bool addTriangle(const PolyPoint& a, const PolyPoint& b, const PolyPoint& c) { return addTriangle(a, b, c, turn(a, b, c)); }
    bool addTriangle(const PolyPoint& a, const PolyPoint& b, const PolyPoint& c, double turn);
    void addTriangle(uint32_t a, uint32_t b, uint32_t c)
    {
        m_out.indices.push_back(a);
        m_out.indices.push_back(b);
        m_out.indices.push_back(c);
    }
    void smoothSlightCreases();
    bool meetGently(uint32_t a, uint32_t b) const;
    void shareNormal(const std::vector<uint32_t>& group);
    // Where the corner is born, ends or meets an event on its way.
    bool meetsEvents(int corner, size_t at) const
    {
        const Skeleton::Corner& c = m_skeleton.corners()[corner];
        const double* b = m_skeleton.breaks(c);
        return m_levelOf[at] < 0 || at == m_first[corner] || at + 1 == m_first[corner + 1]
               || std::binary_search(b, b + c.breakCount, m_times[at]);
    }
    void mirror(size_t firstVertex, size_t firstIndex);

    int levelAt(double t) const;
    // within: the slab t lies in, where known.
    Across across(double t, int level, bool above, int within = -1) const;
    double zOf(double h) const { return h >= 1 ? m_frame.top : m_frame.top - m_frame.height + h * m_frame.height; }
    bool sharesRoles(const Skeleton::Corner& c) const;
    QPointF outward(const Skeleton::Corner& c, int role) const;
    QPointF direction(int line) const;
    size_t timeIndex(int corner, double t) const;
    enum Side { Below, Above, RiserLow, RiserHigh }; // which of a path point's vertices
    uint32_t pathVertex(int corner, size_t at, int role, Side side);
    PolyPoint pathPoint(int corner, size_t at, int role, bool above);
    PolyPoint extraPoint(const Skeleton::Piece& piece, const QPointF& p, double t, bool above);
    uint32_t addVertex(const QPointF& p, double z, const QPointF& outward, const Slope& slope, double arcAlong,
                  double arcAcross);

    const Skeleton& m_skeleton;
    const NuvBevelSurface::Frame& m_frame;
    NuvMeshSection& m_out;
    double m_width;
    double m_scale = 1; // the outline's size
    std::vector<Level> m_levels;
    std::vector<Slope> m_slopes; // per slab between two levels, the wall before and the face after
    std::vector<size_t> m_first; // per corner: where its times start
    std::vector<double> m_times; // per corner: the insets its path has a point at, in order
    std::vector<int> m_levelOf;  // per time: its level, or -1
    std::vector<int> m_slabOf;   // per time: the slab it lies in
    std::vector<QPointF> m_points; // per time: where the path is
    std::vector<char> m_shared;  // per corner: one vertex serves both its pieces
    std::vector<uint32_t> m_slots; // per time: vertices for two roles (its two pieces) and two or four sides
    size_t m_slotsPerTime = 4;
    std::vector<PolyPoint> m_left, m_right, m_bottom, m_top, m_chain; // the slab being cut into triangles
    std::vector<uint32_t> m_meeting; // vertices other corners' vertices may share a place with
};

Builder::Builder(const Skeleton& skeleton, const std::vector<NuvBevelProfile::Point>& profile,
                 const NuvBevelSurface::Frame& frame, NuvMeshSection& out)
    : m_skeleton(skeleton), m_frame(frame), m_out(out), m_width(skeleton.maxInset())
{
    const size_t n = profile.size();
    std::vector<double> arc(n, 0.0);
    for (size_t i = n - 1; n > 0 && i-- > 0;)
        arc[i] = arc[i + 1] + std::hypot((profile[i + 1].x - profile[i].x) * m_width,
                                         (profile[i + 1].h - profile[i].h) * frame.height);
    for (size_t i = 0; i < n;) {
        size_t j = i;
        bool crease = profile[i].crease;
        while (j + 1 < n && profile[j + 1].x - profile[i].x <= 1e-12) {
            ++j;
            crease = crease || profile[j].crease;
        }
        m_levels.push_back({profile[i].x >= 1 ? m_width : profile[i].x * m_width, profile[i].h, profile[j].h, arc[i],
                            arc[j], crease || j > i});
        i = j + 1;
    }
    m_slopes.push_back({1, 0});
    for (size_t k = 0; k + 1 < m_levels.size(); ++k) {
        const double across = m_levels[k + 1].t - m_levels[k].t;
        const double up = (m_levels[k + 1].hLow - m_levels[k].hHigh) * frame.height;
        const double len = std::hypot(across, up);
        m_slopes.push_back(len > 0 ? Slope{up / len, across / len} : Slope{0, 1});
    }
    m_slopes.push_back({0, 1});

    double x0 = HUGE_VAL, y0 = HUGE_VAL, x1 = -HUGE_VAL, y1 = -HUGE_VAL;
    for (const Skeleton::Corner& c : skeleton.corners()) {
        x0 = std::min(x0, c.origin.x()), x1 = std::max(x1, c.origin.x());
        y0 = std::min(y0, c.origin.y()), y1 = std::max(y1, c.origin.y());
    }
    m_scale = x1 >= x0 ? std::max({x1 - x0, y1 - y0, 1e-300}) : 1.0;
}

int Builder::levelAt(double t) const
{
    auto it = std::lower_bound(m_levels.begin(), m_levels.end(), t,
                               [](const Level& l, double v) { return l.t < v; });
    return it != m_levels.end() && it->t == t ? int(it - m_levels.begin()) : -1;
}

Across Builder::across(double t, int level, bool above, int within) const
{
    auto slab = [this](int k) { return m_slopes[size_t(k + 1)]; };
    if (level >= 0) {
        const Level& l = m_levels[level];
        if (!l.crease)
            return {l.hLow, l.arcLow, average(slab(level - 1), slab(level))};
        return above ? Across{l.hHigh, l.arcHigh, slab(level)} : Across{l.hLow, l.arcLow, slab(level - 1)};
    }
    if (within < 0) {
        auto it = std::upper_bound(m_levels.begin(), m_levels.end(), t,
                                   [](double v, const Level& l) { return v < l.t; });
        within = std::max(0, std::min(int(m_levels.size()) - 2, int(it - m_levels.begin()) - 1));
    }
    const int k = within;
    const Level &a = m_levels[k], &b = m_levels[k + 1];
    const double f = b.t > a.t ? std::max(0.0, std::min(1.0, (t - a.t) / (b.t - a.t))) : 0.0;
    return {a.hHigh + f * (b.hLow - a.hHigh), a.arcHigh + f * (b.arcLow - a.arcHigh), slab(k)};
}

bool Builder::sharesRoles(const Skeleton::Corner& c) const
{
    const auto& lines = m_skeleton.lines();
    return c.arcIn == c.arcOut && dot(lines[c.inLine].normal, lines[c.outLine].normal) >= kSharpCos;
}

// Outwards from the surface, flat: the piece's own line's, or both lines'
// where the corner between them is smooth.
QPointF Builder::outward(const Skeleton::Corner& c, int role) const
{
    const auto& lines = m_skeleton.lines();
    if (m_shared[&c - m_skeleton.corners().data()]) {
        const QPointF sum = lines[c.inLine].normal + lines[c.outLine].normal;
        const double len = std::sqrt(dot(sum, sum));
        if (len > 0)
            return -sum / len;
    }
    return -lines[role == 0 ? c.outLine : c.inLine].normal;
}

QPointF Builder::direction(int line) const
{
    const QPointF n = m_skeleton.lines()[line].normal;
    return QPointF(n.y(), -n.x());
}

void Builder::makeTimes()
{
    const auto& corners = m_skeleton.corners();
    m_first.resize(corners.size() + 1);
    m_times.reserve(corners.size() * (m_levels.size() / 2 + 4));
    for (size_t c = 0; c < corners.size(); ++c) {
        // Its breaks and the rings it crosses, both in order, merged.
        const Skeleton::Corner& corner = corners[c];
        m_first[c] = m_times.size();
        const double *b = m_skeleton.breaks(corner), *bEnd = b + corner.breakCount;
        auto level = m_levels.begin();
        auto add = [this, &c](double t) {
            if (m_times.size() == m_first[c] || m_times.back() < t)
                m_times.push_back(t);
        };
        add(corner.born);
        while (true) {
            while (b != bEnd && !(*b > corner.born && *b < corner.died))
                ++b;
            while (level != m_levels.end() && !(level->t > corner.born && level->t < corner.died))
                ++level;
            if (b == bEnd && level == m_levels.end())
                break;
            if (level == m_levels.end() || (b != bEnd && *b < level->t))
                add(*b++);
            else
                add((level++)->t);
        }
        add(corner.died);
    }
    m_first[corners.size()] = m_times.size();
    m_levelOf.resize(m_times.size());
    m_slabOf.resize(m_times.size());
    m_points.resize(m_times.size());
    const int lastSlab = int(m_levels.size()) - 2;
    for (size_t c = 0; c < corners.size(); ++c) {
        int level = 0; // the first level not below the time
        for (size_t i = m_first[c]; i < m_first[c + 1]; ++i) {
            const double t = m_times[i];
            while (level < int(m_levels.size()) && m_levels[level].t < t)
                ++level;
            m_levelOf[i] = level < int(m_levels.size()) && m_levels[level].t == t ? level : -1;
            m_slabOf[i] = std::max(0, std::min(lastSlab, level - 1));
            m_points[i] = m_skeleton.pointAt(int(c), t);
        }
    }
    // Four vertices a point at most, eight where the profile has steps.
    m_slotsPerTime = 4;
    for (const Level& l : m_levels)
        if (l.hLow != l.hHigh)
            m_slotsPerTime = 8;
    m_slots.assign(m_slotsPerTime * m_times.size(), kNoVertex);
    m_shared.resize(corners.size());
    for (size_t c = 0; c < corners.size(); ++c)
        m_shared[c] = sharesRoles(corners[c]);
}

size_t Builder::timeIndex(int corner, double t) const
{
    const auto begin = m_times.begin() + long(m_first[corner]), end = m_times.begin() + long(m_first[corner + 1]);
    auto it = std::lower_bound(begin, end, t);
    if (it == end)
        --it;
    return size_t(it - m_times.begin());
}

uint32_t Builder::addVertex(const QPointF& p, double z, const QPointF& outward, const Slope& slope, double arcAlong,
                       double arcAcross)
{
    const QRectF& box = m_frame.textureBox;
    m_out.vertices.push_back({float(p.x()), float(p.y()), float(z), float(outward.x() * slope.radial),
                              float(outward.y() * slope.radial), float(slope.z), float(arcAlong / box.width()),
                              float(arcAcross / box.height())});
    return uint32_t(m_out.vertices.size() - 1);
}

// The vertex where a corner's path stands at one of its times: one for the
// two pieces beside it where it is smooth, one for each side of a crease,
// and two more for a step's upright band.
uint32_t Builder::pathVertex(int corner, size_t at, int role, Side side)
{
    const int level = m_levelOf[at];
    if (side == Above && !(level >= 0 && m_levels[level].crease))
        side = Below;
    uint32_t& slot = m_slots[m_slotsPerTime * at + m_slotsPerTime / 2 * (m_shared[corner] ? 0 : role) + side];
    if (slot == kNoVertex) {
        const Skeleton::Corner& c = m_skeleton.corners()[corner];
        const double t = m_times[at];
        const QPointF p = m_points[at], o = outward(c, role);
        const double arcAlong = role == 0 ? c.arcOut : c.arcIn;
        if (side == RiserLow || side == RiserHigh) {
            const Level& l = m_levels[level];
            const bool high = side == RiserHigh;
            slot = addVertex(p, zOf(high ? l.hHigh : l.hLow), o, {1, 0}, arcAlong, high ? l.arcHigh : l.arcLow);
        } else {
            const Across a = across(t, level, side == Above, m_slabOf[at]);
            slot = addVertex(p, zOf(a.h), o, a.slope, arcAlong, a.arc);
        }
        // Other corners' vertices may share its place where it is born,
        // ends or meets an event on its way (its other piece's always do,
        // where it has one: see smoothSlightCreases).
        if (meetsEvents(corner, at))
            m_meeting.push_back(slot);
    }
    return slot;
}

PolyPoint Builder::pathPoint(int corner, size_t at, int role, bool above)
{
    return {m_points[at], m_times[at], pathVertex(corner, at, role, above ? Above : Below)};
}

PolyPoint Builder::extraPoint(const Skeleton::Piece& piece, const QPointF& p, double t, bool above)
{
    const Across a = across(t, levelAt(t), above);
    const uint32_t index = addVertex(p, zOf(a.h), -m_skeleton.lines()[piece.line].normal, a.slope,
                                     m_skeleton.arcAt(piece, p, t), a.arc);
    m_meeting.push_back(index);
    return {p, t, index};
}

// The piece's trapezoid, cut where the profile's rings cross it, each slab
// a plane: the inset grows evenly across it and the height with the inset.
bool Builder::addPiece(const Skeleton::Piece& piece)
{
    const int a = piece.from, b = piece.to;
    if (a == b)
        return true;
    size_t ia = timeIndex(a, piece.start), ib = timeIndex(b, piece.start);
    const size_t aEnd = m_first[a + 1] - 1, bEnd = m_first[b + 1] - 1;
    double lo = piece.start;
    size_t level = size_t(std::upper_bound(m_levels.begin(), m_levels.end(), lo,
                                           [](double v, const Level& l) { return v < l.t; })
                          - m_levels.begin());
    const QPointF along = direction(piece.line);
    const double tiny = 1e-9 * m_scale;
    while (lo < piece.stop) {
        const double hi = level < m_levels.size() && m_levels[level].t < piece.stop ? m_levels[level].t : piece.stop;
        ++level;
        const bool plain = (ia == aEnd || m_times[ia + 1] >= hi) && (ib == bEnd || m_times[ib + 1] >= hi)
                           && (lo > piece.start || piece.startExtras.empty())
                           && (hi < piece.stop || piece.stopExtras.empty());
        if (plain && ia < aEnd && ib < bEnd) {
            // Most slabs: a trapezoid with no more corners than its four. Its
            // widths along the line say whether it turned over, and which
            // triangle to leave out where one end closes to a point.
            const QPointF &pa0 = m_points[ia], &pb0 = m_points[ib], &pa1 = m_points[ia + 1], &pb1 = m_points[ib + 1];
            const double below = dot(along, pb0 - pa0), above = dot(along, pb1 - pa1);
            // Its corners may lie a rounding error off their lines: it must
            // still not turn over.
            const double reach = std::max(below, above) * (m_times[ia + 1] - m_times[ia] + tiny);
            if (below < -tiny || above < -tiny || crossZ(pb0 - pa0, pb1 - pa0) < -1e-9 * reach
                || crossZ(pb1 - pa0, pa1 - pa0) < -1e-9 * reach)
                return false;
            const uint32_t a0 = pathVertex(a, ia, 0, Above), b0 = pathVertex(b, ib, 1, Above);
            const uint32_t a1 = pathVertex(a, ia + 1, 0, Below), b1 = pathVertex(b, ib + 1, 1, Below);
            if (below > tiny)
                addTriangle(a0, b0, b1);
            if (above > tiny)
                addTriangle(a0, b1, a1);
            ++ia;
            ++ib;
            lo = hi;
            continue;
        }
        m_left.clear();
        m_right.clear();
        m_bottom.clear();
        m_top.clear();
        m_left.push_back(pathPoint(a, ia, 0, true));
        while (ia < aEnd && m_times[ia + 1] < hi)
            m_left.push_back(pathPoint(a, ++ia, 0, false));
        if (ia < aEnd)
            ++ia;
        m_left.push_back(pathPoint(a, ia, 0, false));
        m_right.push_back(pathPoint(b, ib, 1, true));
        while (ib < bEnd && m_times[ib + 1] < hi)
            m_right.push_back(pathPoint(b, ++ib, 1, false));
        if (ib < bEnd)
            ++ib;
        m_right.push_back(pathPoint(b, ib, 1, false));
        if (lo == piece.start)
            for (const QPointF& p : piece.startExtras)
                m_bottom.push_back(extraPoint(piece, p, lo, true));
        if (hi == piece.stop)
            for (const QPointF& p : piece.stopExtras)
                m_top.push_back(extraPoint(piece, p, hi, false));
        if (!triangulate())
            return false;
        lo = hi;
    }
    addRisers(piece);
    return true;
}

// Upright bands where the profile steps, along the piece's width at that inset.
void Builder::addRisers(const Skeleton::Piece& piece)
{
    for (const Level& l : m_levels) {
        if (l.hLow == l.hHigh || l.t < piece.start || l.t >= piece.stop)
            continue;
        if (m_skeleton.pointAt(piece.from, l.t) == m_skeleton.pointAt(piece.to, l.t))
            continue;
        const size_t ta = timeIndex(piece.from, l.t), tb = timeIndex(piece.to, l.t);
        const uint32_t i0 = pathVertex(piece.from, ta, 0, RiserLow), i1 = pathVertex(piece.to, tb, 1, RiserLow);
        const uint32_t i2 = pathVertex(piece.to, tb, 1, RiserHigh), i3 = pathVertex(piece.from, ta, 0, RiserHigh);
        addTriangle(i0, i1, i2);
        addTriangle(i0, i2, i3);
    }
}

// Cross products of a triangle's sides, for whether it turns left.
double Builder::turn(const PolyPoint& a, const PolyPoint& b, const PolyPoint& c) const
{
    const QPointF u = b.p - a.p, v = c.p - a.p, w = c.p - b.p;
    const double uu = dot(u, u), vv = dot(v, v), tiny = 1e-18 * m_scale * m_scale;
    if (uu <= tiny || vv <= tiny || dot(w, w) <= tiny)
        return 0; // two corners in one place
    // Turning by less than a billionth of a radian is lying on a line.
    const double cross = crossZ(u, v);
    return cross * cross <= 1e-18 * uu * vv ? 0 : cross > 0 ? 1 : -1;
}

// Adds a triangle that turns left; one that lies on a line adds nothing,
// one that turns right means the slab folded.
bool Builder::addTriangle(const PolyPoint& a, const PolyPoint& b, const PolyPoint& c, double t)
{
    if (t > 0)
        addTriangle(a.index, b.index, c.index);
    return t >= 0;
}

// A slab is a trapezoid: its two sides the corners' paths, bottom and top
// where it was cut, maybe with more corners along each. Triangles zip the
// two sides together from the bottom up, so none lies along one side; the
// bottom's and the top's extra corners each get a fan.
bool Builder::triangulate()
{
    const std::vector<PolyPoint>&L = m_left, &R = m_right;
    if (L.size() == 2 && R.size() == 2 && m_bottom.empty() && m_top.empty()) {
        // Most slabs: a plain trapezoid, split along the diagonal whose two
        // triangles both turn left, if one has.
        const double a = turn(L[0], R[0], R[1]), b = turn(L[0], R[1], L[1]);
        if (a > 0 && b > 0)
            return addTriangle(L[0], R[0], R[1], a) && addTriangle(L[0], R[1], L[1], b);
        const double c = turn(L[0], R[0], L[1]), d = turn(L[1], R[0], R[1]);
        if ((c > 0 && d > 0) || a < 0 || b < 0)
            return addTriangle(L[0], R[0], L[1], c) && addTriangle(L[1], R[0], R[1], d);
        return addTriangle(L[0], R[0], R[1], a) && addTriangle(L[0], R[1], L[1], b);
    }
    size_t i = 0, j = 0, iEnd = L.size() - 1, jEnd = R.size() - 1;
    bool ok = true;
    auto fan = [&](const PolyPoint& apex, const std::vector<PolyPoint>& chain, bool below) {
        for (size_t k = 0; k + 1 < chain.size(); ++k)
            ok = (below ? addTriangle(apex, chain[k], chain[k + 1]) : addTriangle(chain[k], chain[k + 1], apex)) && ok;
    };
    if (!m_bottom.empty()) {
        m_chain.assign(1, L[0]);
        m_chain.insert(m_chain.end(), m_bottom.begin(), m_bottom.end());
        m_chain.push_back(R[0]);
        const bool right = L.size() < 2 || (R.size() > 1 && R[1].t <= L[1].t);
        fan(right ? R[1] : L[1], m_chain, false);
        (right ? j : i) = 1;
    }
    if (!m_top.empty()) {
        m_chain.assign(1, R[jEnd]);
        m_chain.insert(m_chain.end(), m_top.rbegin(), m_top.rend());
        m_chain.push_back(L[iEnd]);
        const bool right = jEnd > j && (iEnd == i || R[jEnd - 1].t >= L[iEnd - 1].t);
        fan(right ? R[jEnd - 1] : L[iEnd - 1], m_chain, true);
        (right ? jEnd : iEnd) -= 1;
    }
    while (ok && (i < iEnd || j < jEnd)) {
        bool up; // along the right side, else along the left
        double byRight = 0, byLeft = 0;
        if (i == iEnd || j == jEnd) {
            up = i == iEnd;
            (up ? byRight : byLeft) = up ? turn(L[i], R[j], R[j + 1]) : turn(L[i], R[j], L[i + 1]);
        } else {
            byRight = turn(L[i], R[j], R[j + 1]);
            byLeft = turn(L[i], R[j], L[i + 1]);
            up = byRight != byLeft && (byRight > 0 || byLeft > 0) ? byRight > byLeft : R[j + 1].t <= L[i + 1].t;
        }
        ok = up ? addTriangle(L[i], R[j], R[j + 1], byRight) : addTriangle(L[i], R[j], L[i + 1], byLeft);
        (up ? j : i) += 1;
    }
    return ok;
}

// Pieces that meet at a slight angle in 3D, not only in the plane, shade
// as one surface: where a narrow stroke's two sides, facing each other,
// meet in a low ridge, where the outline starts (its texture seam), where
// events join pieces of lines that run alike. The vertices in one place
// fall into groups joined by such gentle meetings (within 30° in 3D), and
// each group takes its mean; steeper creases (a profile's step) stay
// sharp. A corner's hip keeps its mitre line all the way up: its pieces
// turn across the outline, and a long piece would carry a changed end
// along its whole length. The outline's own points keep theirs too: a
// reflex corner's round join starts from one such point, its normals
// turning all the way round it.
void Builder::smoothSlightCreases()
{
    // A corner's two pieces along its path, where each keeps its own.
    std::vector<uint32_t> group;
    const size_t half = m_slotsPerTime / 2;
    for (size_t c = 0; c < m_shared.size(); ++c)
        for (size_t at = m_first[c] + 1; !m_shared[c] && at + 1 < m_first[c + 1]; ++at)
            for (size_t side = 0; side < half && !meetsEvents(int(c), at); ++side) {
                const uint32_t a = m_slots[m_slotsPerTime * at + side], b = m_slots[m_slotsPerTime * at + half + side];
                if (a != kNoVertex && b != kNoVertex && meetGently(a, b))
                    shareNormal(group = {a, b});
            }
    // Where corners are born, end or meet events, any number of vertices.
    const std::vector<NuvMeshVertex>& v = m_out.vertices;
    const float outline = float(zOf(0));
    struct Place
    {
        float x, y, z;
        uint32_t index;
        bool operator<(const Place& o) const { return std::tie(x, y, z, index) < std::tie(o.x, o.y, o.z, o.index); }
        bool sameAs(const Place& o) const { return x == o.x && y == o.y && z == o.z; }
    };
    std::vector<Place> places;
    places.reserve(m_meeting.size());
    for (uint32_t i : m_meeting)
        if (v[i].pz != outline)
            places.push_back({v[i].px, v[i].py, v[i].pz, i});
    std::sort(places.begin(), places.end());
    std::vector<uint32_t> here;
    for (size_t first = 0, last; first < places.size(); first = last) {
        last = first + 1;
        while (last < places.size() && places[last].sameAs(places[first]))
            ++last;
        here.clear();
        for (size_t k = first; k < last; ++k)
            here.push_back(places[k].index);
        while (here.size() > 1) {
            // The vertices reached from the first by gentle steps.
            group.assign(1, here.front());
            here.erase(here.begin());
            for (size_t g = 0; g < group.size(); ++g)
                for (size_t k = 0; k < here.size();)
                    if (meetGently(group[g], here[k])) {
                        group.push_back(here[k]);
                        here.erase(here.begin() + long(k));
                    } else {
                        ++k;
                    }
            if (group.size() > 1)
                shareNormal(group);
        }
    }
}

// Within 30° in 3D, their pieces running alike or facing each other in the
// plane (nearly flat normals face no way there).
bool Builder::meetGently(uint32_t a, uint32_t b) const
{
    const NuvMeshVertex &p = m_out.vertices[a], &q = m_out.vertices[b];
    const float inPlane = p.nx * q.nx + p.ny * q.ny;
    const float across = std::sqrt((p.nx * p.nx + p.ny * p.ny) * (q.nx * q.nx + q.ny * q.ny));
    return inPlane + p.nz * q.nz >= float(kSharpCos)
           && (across < 0.01f || std::abs(inPlane) >= float(kSharpCos) * across);
}

void Builder::shareNormal(const std::vector<uint32_t>& group)
{
    QVector3D sum;
    for (uint32_t i : group)
        sum += QVector3D(m_out.vertices[i].nx, m_out.vertices[i].ny, m_out.vertices[i].nz);
    const QVector3D mean = sum.normalized();
    for (uint32_t i : group) {
        NuvMeshVertex& v = m_out.vertices[i];
        v.nx = mean.x(), v.ny = mean.y(), v.nz = mean.z();
    }
}

// The back bevel: the front one turned over onto the back, v running on from
// the wall.
void Builder::mirror(size_t firstVertex, size_t firstIndex)
{
    const size_t vertices = m_out.vertices.size(), indices = m_out.indices.size();
    const uint32_t shift = uint32_t(vertices - firstVertex);
    const double across = (2 * m_levels.front().arcLow + m_frame.wallLength) / m_frame.textureBox.height();
    m_out.vertices.reserve(vertices + shift);
    m_out.indices.reserve(indices + (indices - firstIndex));
    for (size_t i = firstVertex; i < vertices; ++i) {
        NuvMeshVertex v = m_out.vertices[i];
        v.pz = -v.pz;
        v.nz = -v.nz;
        v.v = float(across - v.v);
        m_out.vertices.push_back(v);
    }
    for (size_t i = firstIndex; i + 2 < indices; i += 3) {
        const uint32_t a = m_out.indices[i] + shift, b = m_out.indices[i + 1] + shift, c = m_out.indices[i + 2] + shift;
        m_out.indices.push_back(a);
        m_out.indices.push_back(c);
        m_out.indices.push_back(b);
    }
}

bool Builder::run()
{
    if (m_levels.size() < 2 || !(m_width > 0))
        return false;
    const size_t firstVertex = m_out.vertices.size(), firstIndex = m_out.indices.size();
    makeTimes();
    // Room for both bevels at once, about what they take, so the arrays
    // grow once and hold little to spare.
    const size_t points = m_times.size() + 2 * m_skeleton.pieces().size();
    m_out.vertices.reserve(firstVertex + (m_slotsPerTime / 2) * points);
    m_out.indices.reserve(firstIndex + 10 * points);
    for (const Skeleton::Piece& piece : m_skeleton.pieces())
        if (!addPiece(piece)) {
            m_out.vertices.resize(firstVertex);
            m_out.indices.resize(firstIndex);
            return false;
        }
    smoothSlightCreases();
    mirror(firstVertex, firstIndex);
    return true;
}

} // namespace

bool NuvBevelSurface::build(const NuvStraightSkeleton& skeleton, const std::vector<NuvBevelProfile::Point>& profile,
                            const Frame& frame, NuvMeshSection& section)
{
    if (!skeleton.isValid())
        return false;
    return Builder(skeleton, profile, frame, section).run();
}

double NuvBevelSurface::profileLength(const std::vector<NuvBevelProfile::Point>& profile, double width, double height)
{
    double length = 0;
    for (size_t i = 1; i < profile.size(); ++i)
        length += std::hypot((profile[i].x - profile[i - 1].x) * width, (profile[i].h - profile[i - 1].h) * height);
    return length;
}
