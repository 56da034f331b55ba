/*
 * Files each segment in the cells of a uniform grid that it passes through, so that box queries
 * and pairwise crossing tests only look at nearby segments. The constructor sizes the grid from
 * the segments' bounds and total length. It then walks each segment through the cells to fill a
 * per-segment cell list, and regroups that list by counting sort into a per-cell segment list.
 * Both lists use offset arrays with one extra entry at the end. meet decides whether two segments
 * cross, touch or overlap within a tolerance, and anyCrossing stops at the first pair that does.
 */
#include "nuvsegmentgrid.h"

#include "nuvcontour.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

const double kInf = std::numeric_limits<double>::infinity();
const int kMaxCells = 1024; // per side

// How many cells of that size span the extent, within bounds; an outline
// whose numbers overflowed (infinite or not a number) gets one.
int cellsSpanning(double extent, double cell)
{
    const double n = extent / cell;
    // This test is written as !(n >= 0) so that a NaN quotient, from infinite or NaN coordinates,
    // also takes this branch, which a plain n < 0 test would miss.
    if (!(n >= 0))
        return 1;
    return n < kMaxCells ? int(n) + 1 : kMaxCells;
}

// The cell an offset falls in, within [0, count); not a number falls in the first.
int cellAt(double offset, double cell, int count)
{
    // A NaN offset makes c NaN, so c >= 0 is false and it lands in cell 0; offsets past the far
    // edge clamp to count - 1.
    const double c = std::floor(offset / cell);
    return c >= 0 ? int(std::min(count - 1.0, c)) : 0;
}

} // namespace

NuvSegmentGrid::NuvSegmentGrid(const std::vector<NuvSegment>& segments)
    : m_segments(segments), m_stamp(segments.size(), 0)
{
    // The offsets get n + 1 entries even for no segments, so the crossings loops find empty ranges
    // without special cases.
    m_segmentStart.assign(segments.size() + 1, 0);
    if (segments.empty())
        return;
    double x0 = kInf, y0 = kInf, x1 = -kInf, y1 = -kInf, total = 0;
    for (const NuvSegment& s : segments) {
        x0 = std::min({x0, s.a.x(), s.b.x()});
        y0 = std::min({y0, s.a.y(), s.b.y()});
        x1 = std::max({x1, s.a.x(), s.b.x()});
        y1 = std::max({y1, s.a.y(), s.b.y()});
        const QPointF d = s.b - s.a;
        total += std::sqrt(d.x() * d.x() + d.y() * d.y());
    }
    // The width and height are floored at 1e-300 so that collinear or single-point input still
    // gives a nonzero cell size.
    const double w = std::max(x1 - x0, 1e-300), h = std::max(y1 - y0, 1e-300);
    // Cells about twice as large as an average segment, within bounds.
    m_cell = std::max({2 * total / double(segments.size()), std::sqrt(w * h / (4.0 * segments.size())),
                       w / kMaxCells, h / kMaxCells});
    m_origin = QPointF(x0, y0);
    m_cols = cellsSpanning(w, m_cell);
    m_rows = cellsSpanning(h, m_cell);

    // The cells each segment passes through, then the same grouped by cell.
    for (size_t i = 0; i < segments.size(); ++i) {
        const NuvSegment& s = segments[i];
        const QPointF d = s.b - s.a;
        const double len = std::sqrt(d.x() * d.x() + d.y() * d.y());
        // A zero-length segment gets an arbitrary direction; with length 0 the walk visits only
        // the cell it starts in.
        const QPointF u = len > 0 ? d / len : QPointF(1, 0);
        walk(s.a, u, len, [&](int cell, double) {
            m_segmentCells.push_back(cell);
            return true;
        });
        m_segmentStart[i + 1] = m_segmentCells.size();
    }
    const size_t cells = size_t(m_cols) * m_rows;
    m_cellStart.assign(cells + 1, 0);
    // This is a counting sort: it counts segments per cell shifted by one, and the prefix sum at
    // the next line turns the counts into start offsets.
    for (int cell : m_segmentCells)
        ++m_cellStart[size_t(cell) + 1];
    for (size_t c = 0; c < cells; ++c)
        m_cellStart[c + 1] += m_cellStart[c];
    m_cellSegments.resize(m_segmentCells.size());
    std::vector<size_t> fill(m_cellStart.begin(), m_cellStart.end() - 1);
    for (size_t i = 0; i < segments.size(); ++i)
        for (size_t c = m_segmentStart[i]; c < m_segmentStart[i + 1]; ++c)
            m_cellSegments[fill[m_segmentCells[c]]++] = int(i);
}

int NuvSegmentGrid::col(double x) const
{
    return cellAt(x - m_origin.x(), m_cell, m_cols);
}

int NuvSegmentGrid::row(double y) const
{
    return cellAt(y - m_origin.y(), m_cell, m_rows);
}

template <typename F>
void NuvSegmentGrid::walk(const QPointF& p, const QPointF& u, double length, F visit) const
{
    int cx = col(p.x()), cy = row(p.y());
    const int stepX = u.x() > 0 ? 1 : -1, stepY = u.y() > 0 ? 1 : -1;
    auto firstBoundary = [&](double start, double dir, int c, int step, double origin) {
        if (dir == 0)
            return kInf;
        // The next grid line the ray reaches is the cell's far edge when stepping forward and its
        // near edge when stepping back.
        const double edge = origin + (step > 0 ? c + 1 : c) * m_cell;
        return std::max(0.0, (edge - start) / dir);
    };
    double tX = firstBoundary(p.x(), u.x(), cx, stepX, m_origin.x());
    double tY = firstBoundary(p.y(), u.y(), cy, stepY, m_origin.y());
    const double dX = u.x() != 0 ? m_cell / std::abs(u.x()) : kInf;
    const double dY = u.y() != 0 ? m_cell / std::abs(u.y()) : kInf;
    double entered = 0;
    // The walk stops after the cell containing the distance length, or once clamping or rounding
    // carries it outside the grid.
    while (cx >= 0 && cy >= 0 && cx < m_cols && cy < m_rows && entered <= length) {
        if (!visit(cy * m_cols + cx, entered))
            return;
        entered = std::min(tX, tY);
        if (tX < tY)
            cx += stepX, tX += dX;
        else
            cy += stepY, tY += dY;
    }
}

bool NuvSegmentGrid::meet(const NuvSegment& s, const NuvSegment& t, double tolerance, bool touching)
{
    // Segments that share an end vertex are never reported, even if they overlap.
    if (s.v0 == t.v0 || s.v0 == t.v1 || s.v1 == t.v0 || s.v1 == t.v1)
        return false;
    // This is a cheap rejection: boxes that are apart by more than the tolerance on either axis
    // cannot meet.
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
    const double ta = crossZ(d1, t.a - s.a) / l1, tb = crossZ(d1, t.b - s.a) / l1;
    const double sa = crossZ(d2, s.a - t.a) / l2, sb = crossZ(d2, s.b - t.a) / l2;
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
    // At this point neither segment lies wholly on one side of the other's line; if any end is off
    // the line, the segments cross or touch.
    if (std::abs(ta) > tolerance || std::abs(tb) > tolerance || std::abs(sa) > tolerance || std::abs(sb) > tolerance)
        return true;
    // On one line: they meet when their spans along it overlap.
    const QPointF u = d1 / l1;
    const double p0 = (t.a.x() - s.a.x()) * u.x() + (t.a.y() - s.a.y()) * u.y();
    const double p1 = (t.b.x() - s.a.x()) * u.x() + (t.b.y() - s.a.y()) * u.y();
    return std::max(p0, p1) >= -tolerance && std::min(p0, p1) <= l1 + tolerance;
}

bool NuvSegmentGrid::anyCrossing(double tolerance, bool touching)
{
    bool any = false;
    crossings(
        tolerance,
        [&](int, int) {
            any = true;
            return false; // one is enough
        },
        touching);
    return any;
}
