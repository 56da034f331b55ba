#include "nuvsegmentgrid.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

const double kInf = std::numeric_limits<double>::infinity();
const int kMaxCells = 1024; // per side

double cross(const QPointF& a, const QPointF& b)
{
    return a.x() * b.y() - a.y() * b.x();
}

bool rayHits(const QPointF& p, const QPointF& u, const NuvSegment& s, double& r)
{
    const QPointF e = s.b - s.a;
    const double denom = cross(u, e);
    if (denom == 0)
        return false;
    const QPointF w = s.a - p;
    r = cross(w, e) / denom;
    const double along = cross(w, u) / denom;
    return r > 0 && along >= 0 && along <= 1;
}

} // namespace

NuvSegmentGrid::NuvSegmentGrid(const std::vector<NuvSegment>& segments)
    : m_segments(segments), m_stamp(segments.size(), 0)
{
    if (segments.empty())
        return;
    double x0 = kInf, y0 = kInf, x1 = -kInf, y1 = -kInf;
    for (const NuvSegment& s : segments) {
        x0 = std::min({x0, s.a.x(), s.b.x()});
        y0 = std::min({y0, s.a.y(), s.b.y()});
        x1 = std::max({x1, s.a.x(), s.b.x()});
        y1 = std::max({y1, s.a.y(), s.b.y()});
    }
    const double w = std::max(x1 - x0, 1e-300), h = std::max(y1 - y0, 1e-300);
    // About one segment per cell.
    m_cell = std::max({std::sqrt(w * h / double(segments.size())), w / kMaxCells, h / kMaxCells});
    m_origin = QPointF(x0, y0);
    m_cols = std::max(1, std::min(kMaxCells, int(w / m_cell) + 1));
    m_rows = std::max(1, std::min(kMaxCells, int(h / m_cell) + 1));
    // Cells as one array: count, then place (a counting sort by cell).
    const size_t cells = size_t(m_cols) * m_rows;
    m_start.assign(cells + 1, 0);
    m_range.resize(segments.size());
    for (size_t i = 0; i < segments.size(); ++i) {
        const NuvSegment& s = segments[i];
        const int cx0 = col(std::min(s.a.x(), s.b.x())), cx1 = col(std::max(s.a.x(), s.b.x()));
        const int cy0 = row(std::min(s.a.y(), s.b.y())), cy1 = row(std::max(s.a.y(), s.b.y()));
        m_range[i] = {cx0, cy0, cx1, cy1};
        for (int y = cy0; y <= cy1; ++y)
            for (int x = cx0; x <= cx1; ++x)
                ++m_start[size_t(y) * m_cols + x + 1];
    }
    for (size_t c = 0; c < cells; ++c)
        m_start[c + 1] += m_start[c];
    m_entries.resize(m_start[cells]);
    std::vector<size_t> fill(m_start.begin(), m_start.end() - 1);
    for (size_t i = 0; i < segments.size(); ++i)
        for (int y = m_range[i][1]; y <= m_range[i][3]; ++y)
            for (int x = m_range[i][0]; x <= m_range[i][2]; ++x)
                m_entries[fill[size_t(y) * m_cols + x]++] = int(i);
}

int NuvSegmentGrid::col(double x) const
{
    return std::max(0, std::min(m_cols - 1, int((x - m_origin.x()) / m_cell)));
}

int NuvSegmentGrid::row(double y) const
{
    return std::max(0, std::min(m_rows - 1, int((y - m_origin.y()) / m_cell)));
}

int NuvSegmentGrid::firstHit(const QPointF& p, const QPointF& u, double maxDistance, int skipA, int skipB,
                             double& distance)
{
    distance = kInf;
    if (m_entries.empty() || !std::isfinite(p.x()) || !std::isfinite(p.y()))
        return -1;
    ++m_query;
    int best = -1;
    // Walk the cells the ray passes through, nearest first.
    int cx = col(p.x()), cy = row(p.y());
    const int stepX = u.x() > 0 ? 1 : -1, stepY = u.y() > 0 ? 1 : -1;
    auto firstBoundary = [&](double start, double dir, int c, int step, double origin) {
        if (dir == 0)
            return kInf;
        const double edge = origin + (step > 0 ? c + 1 : c) * m_cell;
        return std::max(0.0, (edge - start) / dir);
    };
    double tX = firstBoundary(p.x(), u.x(), cx, stepX, m_origin.x());
    double tY = firstBoundary(p.y(), u.y(), cy, stepY, m_origin.y());
    const double dX = u.x() != 0 ? m_cell / std::abs(u.x()) : kInf;
    const double dY = u.y() != 0 ? m_cell / std::abs(u.y()) : kInf;
    double entered = 0;
    while (cx >= 0 && cy >= 0 && cx < m_cols && cy < m_rows && entered <= maxDistance) {
        const size_t cell = size_t(cy) * m_cols + cx;
        for (size_t e = m_start[cell]; e < m_start[cell + 1]; ++e) {
            const int i = m_entries[e];
            if (m_stamp[i] == m_query || i == skipA || i == skipB)
                continue;
            m_stamp[i] = m_query;
            double r;
            if (rayHits(p, u, m_segments[i], r) && r < distance && r <= maxDistance)
                distance = r, best = i;
        }
        const double exit = std::min(tX, tY);
        if (distance <= exit)
            break;
        entered = exit;
        if (tX < tY)
            cx += stepX, tX += dX;
        else
            cy += stepY, tY += dY;
    }
    return best;
}

bool NuvSegmentGrid::meet(const NuvSegment& s, const NuvSegment& t, double tolerance, bool touching)
{
    if (s.ring == t.ring && (s.v0 == t.v0 || s.v0 == t.v1 || s.v1 == t.v0 || s.v1 == t.v1))
        return false;
    if (std::max(s.a.x(), s.b.x()) + tolerance < std::min(t.a.x(), t.b.x())
        || std::max(t.a.x(), t.b.x()) + tolerance < std::min(s.a.x(), s.b.x())
        || std::max(s.a.y(), s.b.y()) + tolerance < std::min(t.a.y(), t.b.y())
        || std::max(t.a.y(), t.b.y()) + tolerance < std::min(s.a.y(), s.b.y()))
        return false;
    const QPointF d1 = s.b - s.a, d2 = t.b - t.a;
    const double l1 = std::sqrt(d1.x() * d1.x() + d1.y() * d1.y()), l2 = std::sqrt(d2.x() * d2.x() + d2.y() * d2.y());
    if (!(l1 > 0) || !(l2 > 0))
        return false;
    // Signed distances of each segment's ends from the other's line.
    const double ta = cross(d1, t.a - s.a) / l1, tb = cross(d1, t.b - s.a) / l1;
    const double sa = cross(d2, s.a - t.a) / l2, sb = cross(d2, s.b - t.a) / l2;
    if (!touching) {
        auto apart = [tolerance](double p, double q) {
            return (p > tolerance && q < -tolerance) || (p < -tolerance && q > tolerance);
        };
        return apart(ta, tb) && apart(sa, sb);
    }
    auto oneSide = [tolerance](double p, double q) {
        return (p > tolerance && q > tolerance) || (p < -tolerance && q < -tolerance);
    };
    if (oneSide(ta, tb) || oneSide(sa, sb))
        return false;
    if (std::abs(ta) > tolerance || std::abs(tb) > tolerance || std::abs(sa) > tolerance || std::abs(sb) > tolerance)
        return true;
    // On one line: they meet when their spans along it overlap.
    const QPointF u = d1 / l1;
    const double p0 = (t.a.x() - s.a.x()) * u.x() + (t.a.y() - s.a.y()) * u.y();
    const double p1 = (t.b.x() - s.a.x()) * u.x() + (t.b.y() - s.a.y()) * u.y();
    return std::max(p0, p1) >= -tolerance && std::min(p0, p1) <= l1 + tolerance;
}

bool NuvSegmentGrid::anyCrossing(double tolerance, bool touching) const
{
    bool any = false;
    crossings(tolerance, [&](int, int) { any = true; }, touching);
    return any;
}
