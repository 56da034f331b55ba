#pragma once
#include "nuvengine_global.h"

#include <QPointF>
#include <array>
#include <vector>

// A line segment of an outline or of a ring inside it.
struct NuvSegment
{
    QPointF a, b;
    int ring;   // which closed line it belongs to
    int v0, v1; // the vertices at its ends; segments of one ring that share one are neighbours
};

// A uniform grid over segments: a ray finds the first segment it meets, and
// every pair of properly crossing segments is found once.
class NUVENGINE_EXPORT NuvSegmentGrid
{
public:
    explicit NuvSegmentGrid(const std::vector<NuvSegment>& segments);

    // The nearest segment the ray from p along unit direction u meets within
    // maxDistance, skipping the segments skipA and skipB; -1 when none.
    int firstHit(const QPointF& p, const QPointF& u, double maxDistance, int skipA, int skipB, double& distance);

    // Calls found(i, j) for every pair of segments that cross by more than
    // tolerance, each pair once; neighbours never count, segments that touch
    // or overlap only when touching counts.
    template <typename F>
    void crossings(double tolerance, F found, bool touching = false) const
    {
        for (int y = 0; y < m_rows; ++y)
            for (int x = 0; x < m_cols; ++x) {
                const size_t cell = size_t(y) * m_cols + x, end = m_start[cell + 1];
                for (size_t m = m_start[cell]; m < end; ++m)
                    for (size_t n = m + 1; n < end; ++n) {
                        const int i = m_entries[m], j = m_entries[n];
                        // Each pair is tested in the first cell the two share.
                        if (std::max(m_range[i][0], m_range[j][0]) != x || std::max(m_range[i][1], m_range[j][1]) != y)
                            continue;
                        if (meet(m_segments[i], m_segments[j], tolerance, touching))
                            found(i, j);
                    }
            }
    }

    // Whether any two segments cross (or touch).
    bool anyCrossing(double tolerance, bool touching = false) const;

private:
    static bool meet(const NuvSegment& s, const NuvSegment& t, double tolerance, bool touching);
    int col(double x) const;
    int row(double y) const;

    const std::vector<NuvSegment>& m_segments;
    std::vector<size_t> m_start; // per cell, where its segments start in m_entries (one more at the end)
    std::vector<int> m_entries;
    std::vector<std::array<int, 4>> m_range; // cells each segment covers: x0, y0, x1, y1
    std::vector<unsigned> m_stamp;
    unsigned m_query = 0;
    QPointF m_origin;
    double m_cell = 1;
    int m_cols = 0, m_rows = 0;
};
