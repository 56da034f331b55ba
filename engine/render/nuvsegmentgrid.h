#pragma once
#include "nuvengine_global.h"

#include <QPointF>
#include <QRectF>
#include <algorithm>
#include <cstdint>
#include <type_traits>
#include <vector>

// A line segment of an outline or of a ring inside it.
struct NuvSegment
{
    QPointF a, b;
    int ring;   // which closed line it belongs to (for the caller)
    int v0, v1; // the vertices at its ends; segments that share one are never tested together
};

// A uniform grid over segments, each filed in the cells it passes through:
// the segments near a box are found without looking at the others, and every
// pair of crossing segments is found once.
class NUVENGINE_EXPORT NuvSegmentGrid
{
public:
    explicit NuvSegmentGrid(const std::vector<NuvSegment>& segments);

    // Calls visit(i) once for each segment filed in a cell the box touches.
    template <typename F>
    void inBox(const QRectF& box, F visit)
    {
        if (m_cellSegments.empty())
            return;
        if (m_seen.size() != m_segments.size() || ++m_query == 0) {
            m_seen.assign(m_segments.size(), 0u);
            m_query = 1;
        }
        const int c0 = col(box.left()), c1 = col(box.right()), r0 = row(box.top()), r1 = row(box.bottom());
        for (int r = r0; r <= r1; ++r)
            for (int c = c0; c <= c1; ++c) {
                const size_t cell = size_t(r) * m_cols + c;
                for (size_t e = m_cellStart[cell]; e < m_cellStart[cell + 1]; ++e) {
                    const int i = m_cellSegments[e];
                    if (m_seen[i] != m_query) {
                        m_seen[i] = m_query;
                        visit(i);
                    }
                }
            }
    }

    // Calls found(i, j) for every pair of segments that cross by more than
    // tolerance, each pair once; neighbours never count, segments that touch
    // or overlap only when touching counts. A found that returns a bool ends
    // the search by returning false. False when the search gave up after
    // maxTests pairs were tested.
    template <typename F>
    bool crossings(double tolerance, F found, bool touching = false, size_t maxTests = SIZE_MAX)
    {
        std::fill(m_stamp.begin(), m_stamp.end(), ~0u);
        size_t tests = 0;
        for (size_t i = 0; i < m_segments.size(); ++i)
            for (size_t c = m_segmentStart[i]; c < m_segmentStart[i + 1]; ++c) {
                const int cell = m_segmentCells[c];
                for (size_t e = m_cellStart[cell]; e < m_cellStart[cell + 1]; ++e) {
                    const int j = m_cellSegments[e];
                    if (j <= int(i) || m_stamp[j] == unsigned(i))
                        continue;
                    m_stamp[j] = unsigned(i);
                    if (++tests > maxTests)
                        return false;
                    if (!meet(m_segments[i], m_segments[j], tolerance, touching))
                        continue;
                    if constexpr (std::is_same_v<decltype(found(0, 0)), bool>) {
                        if (!found(int(i), j))
                            return true;
                    } else {
                        found(int(i), j);
                    }
                }
            }
        return true;
    }

    // Whether any two segments cross (or touch).
    bool anyCrossing(double tolerance, bool touching = false);

private:
    static bool meet(const NuvSegment& s, const NuvSegment& t, double tolerance, bool touching);
    int col(double x) const;
    int row(double y) const;
    // Calls visit(cell index, distance where the line enters it) for the
    // cells the line from p along u passes through, nearest first, until
    // visit returns false or the line is longer than length.
    template <typename F>
    void walk(const QPointF& p, const QPointF& u, double length, F visit) const;

    const std::vector<NuvSegment>& m_segments;
    std::vector<size_t> m_cellStart;    // per cell, where its segments start in m_cellSegments (+1 at the end)
    std::vector<int> m_cellSegments;
    std::vector<size_t> m_segmentStart; // per segment, where its cells start in m_segmentCells (+1 at the end)
    std::vector<int> m_segmentCells;
    std::vector<unsigned> m_stamp;
    std::vector<unsigned> m_seen; // per segment: the last box query that visited it
    unsigned m_query = 0;
    QPointF m_origin;
    double m_cell = 1;
    int m_cols = 0, m_rows = 0;
};
