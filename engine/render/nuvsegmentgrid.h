#pragma once
#include "nuvengine_global.h"

#include <QPointF>
#include <vector>

// A line segment of an outline or of a ring inside it.
struct NuvSegment
{
    QPointF a, b;
    int ring;   // which closed line it belongs to (for the caller)
    int v0, v1; // the vertices at its ends; segments that share one are never tested together
};

// A uniform grid over segments, each filed in the cells it passes through: a
// ray finds the first segment it meets, and every pair of crossing segments
// is found once.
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
    void crossings(double tolerance, F found, bool touching = false)
    {
        std::fill(m_stamp.begin(), m_stamp.end(), ~0u);
        for (size_t i = 0; i < m_segments.size(); ++i)
            for (size_t c = m_segmentStart[i]; c < m_segmentStart[i + 1]; ++c) {
                const int cell = m_segmentCells[c];
                for (size_t e = m_cellStart[cell]; e < m_cellStart[cell + 1]; ++e) {
                    const int j = m_cellSegments[e];
                    if (j <= int(i) || m_stamp[j] == unsigned(i))
                        continue;
                    m_stamp[j] = unsigned(i);
                    if (meet(m_segments[i], m_segments[j], tolerance, touching))
                        found(int(i), j);
                }
            }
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
    unsigned m_query = 0;
    QPointF m_origin;
    double m_cell = 1;
    int m_cols = 0, m_rows = 0;
};
