#pragma once
#include "nuvengine_global.h"
#include "nuvcontour.h"
#include "nuvsegmentgrid.h"

#include <QPointF>
#include <memory>
#include <vector>

// The straight skeleton of a plane region up to a given inset. Every edge of
// the outline moves inwards at unit speed and the corners follow; an edge
// that shrinks to nothing merges its two corners, a reflex corner that runs
// into an edge splits it, and where a stroke's two sides meet they close in a
// ridge along its middle. The moving front is so, at every inset, the points
// at that inset from the outline, one non-crossing outline again.
//
// Reflex corners turning by more than a given step are first fanned into
// corners joined by edges of no length: their offsets come out round rather
// than mitred, so the front stays at the inset from the outline there too.
//
// What the front sweeps is kept: each corner's straight path and each edge
// piece's trapezoid between two events. Together the trapezoids cover the
// region up to the inset once, which is what a bevel is built from.
class NUVENGINE_EXPORT NuvStraightSkeleton
{
public:
    // An edge's line as it moves: normal . p == offset + t at inset t.
    struct Line
    {
        QPointF normal; // unit, into the region
        double offset;
    };

    // A corner of the front, from the inset where it appeared to the one
    // where it merged, split or stopped.
    struct Corner
    {
        QPointF origin;
        double born = 0;
        QPointF velocity;
        double died = 0;
        QPointF end;             // where it stopped
        int inLine = -1, outLine = -1;
        int prev = -1, next = -1; // along the front while it lives
        // The distance along the outline its two edges carry on from (for
        // texture coordinates): where its incoming edge ends, its outgoing
        // one starts.
        double arcIn = 0, arcOut = 0;
        bool alive = true;
        // Where its insets start in breaks(): between born and died, where a
        // piece beside it began or ended, so the trapezoids on both sides
        // have a corner there.
        int firstBreak = 0, breakCount = 0;
        std::vector<std::pair<double, QPointF>> pins; // points on its path taken from events there
    };

    // An edge piece between two corners over an inset span. Its trapezoid
    // runs counter-clockwise from(start) -> to(start) -> to(stop) ->
    // from(stop), the corners' paths as its sides.
    struct Piece
    {
        int line, from, to;
        double start, stop;
        // Points of other corners that lie on the piece's bottom or top
        // edge (where another piece starts or ends part of the way along),
        // in order from `from` to `to`.
        std::vector<QPointF> startExtras, stopExtras;
    };

    // contours: closed, free of crossings, the region on the left of every
    // edge (outer contours counter-clockwise, holes clockwise, y up).
    // fanStep: the largest turn of a reflex corner left mitred, in radians.
    NuvStraightSkeleton(const std::vector<NuvContour>& contours, double maxInset, double fanStep);

    // False when the front could not be followed to the end (it is then
    // to be left alone).
    bool isValid() const { return m_valid; }
    double maxInset() const { return m_maxInset; }
    const std::vector<Line>& lines() const { return m_lines; }
    const std::vector<Corner>& corners() const { return m_corners; }
    const std::vector<Piece>& pieces() const { return m_pieces; }
    // The front at the largest inset: closed loops of corners.
    const std::vector<std::vector<int>>& finalFront() const { return m_front; }
    // The insets where a corner's path has a corner of a trapezoid, in order.
    const double* breaks(const Corner& c) const { return m_breakTimes.data() + c.firstBreak; }
    // Where a corner is at an inset within its life.
    QPointF pointAt(int corner, double t) const;
    // Along-outline position of a point on the piece at an inset.
    double arcAt(const Piece& piece, const QPointF& p, double t) const;

private:
    struct Event
    {
        double t;
        int kind; // 0: a piece shrinks to nothing, 1: a corner meets a line
        int a, b; // the piece's corners, or the corner and the line
        bool operator>(const Event& o) const;
    };

    void addContour(const NuvContour& contour);
    int addCorner(const QPointF& at, double born, int inLine, int outLine, double arcIn, double arcOut);
    void run();
    void fileLines();
    void push(const Event& e);
    double snap(double t, QPointF& p, double earliest);
    QPointF snapped(double t, const QPointF& p);
    bool edgeEvent(int a, int b, double t);
    bool splitEvent(int corner, int line, double t);
    void settle(int corner, double t);
    void splitFront(int before, int v1, int next1, int prev2, int v2, int after, double t);
    void link(int prev, int corner, int next);
    void retire(int corner, double t, const QPointF& at);
    void endPiece(int from, double t);
    void startPiece(int from, double t);
    void schedulePiece(int from);
    void scheduleSplits(int first, int count);
    void scheduleNextSplit(int corner);
    void collapseLoop(int corner, double t);
    void sortBreaks();
    void weld();
    void addExtras();
    QPointF direction(int line) const;

    std::vector<Line> m_lines;
    std::vector<QPointF> m_lineA, m_lineB; // each line's piece of the outline (a point for fanned corners)
    std::vector<Corner> m_corners;
    std::vector<double> m_pieceStart; // per corner: when its outgoing piece began (NaN: none open)
    std::vector<std::pair<int, double>> m_breaks; // corners' breaks as they come
    std::vector<double> m_breakTimes;             // the same, in order by corner and inset
    std::vector<int> m_lineFirst, m_nextOnLine; // per line, per corner: the corners whose outgoing piece lies on it
    std::vector<std::pair<double, int>> m_candidates; // lines reflex corners may meet, and when
    std::vector<size_t> m_firstCandidate, m_lastCandidate; // per corner: its range of them
    std::vector<std::vector<std::pair<double, int>>> m_found; // the same, while a run of corners looks
    std::vector<Piece> m_pieces;
    std::vector<std::vector<int>> m_front;
    double m_maxInset = 0, m_fanStep = 1, m_scale = 1;
    bool m_valid = true;

    // Lines filed in a grid, for the edges a reflex corner may meet.
    std::vector<NuvSegment> m_lineSegments;
    std::unique_ptr<NuvSegmentGrid> m_lineGrid;

    std::vector<Event> m_events; // a heap, soonest first
    std::vector<std::pair<double, QPointF>> m_recent; // event points, in order of time
    struct EventPoint
    {
        double t;
        QPointF p;
        int line; // for a stroke closed onto this line, which the point may lie a little off
        bool operator<(const EventPoint& o) const { return t < o.t; }
    };
    std::vector<EventPoint> m_eventPoints; // where corners began and ended, in order of time
    std::vector<std::pair<int, int>> m_closings; // a corner that ended on a closed stroke, and the line it closed onto
};
