#pragma once
#include "nuvengine_global.h"
#include "nuvcontour.h"

#include <QPointF>
#include <vector>

class NuvSegmentGrid;

// Insets a plane region's outline for bevels without letting it cross
// itself. Every vertex follows its own path inwards, the corner of its two
// edges moved in parallel (a straight skeleton's wavefront: edges that
// shrink to nothing merge their ends); each path stops short of the middle
// of its stroke, so a wide bevel on a thin stroke narrows to fit instead of
// turning inside out. Rings asked for at shares of each vertex's own width
// keep the same vertices, so bevel bands join them one to one.
class NUVENGINE_EXPORT NuvPolygonOffset
{
public:
    // contours: closed, free of crossings, the region on the left of every
    // edge (outer contours counter-clockwise, holes clockwise, y up).
    // With an inset, reflex corners sharper than a right angle get a second
    // vertex, joined by an edge of no length, so the inset cuts them off
    // instead of shooting out.
    NuvPolygonOffset(const std::vector<NuvContour>& contours, double maxInset);

    // Narrows the widths until the outline and the rings at these shares of
    // the width (0 < share <= 1) cross nowhere and the bands between them
    // never fold over.
    void fit(const std::vector<double>& shares);

    // The contours the offset works on (the input plus the split corners).
    const std::vector<NuvContour>& contours() const { return m_contours; }
    // Inward unit normal of the edge from vertex i to vertex i + 1.
    QPointF edgeNormal(int contour, int i) const;
    // How far this vertex's ring moves in at share 1.
    double width(int contour, int i) const;
    // The vertex's place at a given share of its width.
    QPointF ringPoint(int contour, int i, double share) const;

private:
    struct Node
    {
        QPointF origin;  // where it starts
        double born = 0; // at which inset
        QPointF velocity;
        int leftEdge, rightEdge; // the edges it is the corner of
        int prev, next;
        double died = 0; // merged or stopped at this inset (when ended)
        bool ended = false;
        int child = -1;  // the node it merged into
        double medial = -1; // where its path meets the middle of a stroke (-1: not yet known)
    };

    void splitSharpReflexCorners(const std::vector<NuvContour>& input, bool split);
    void runWavefront(int contour);
    void endAll(int from, double at);
    QPointF positionAt(int vertex, double inset) const;
    double medialInset(int node, NuvSegmentGrid& outline);
    double pathLimit(int vertex, NuvSegmentGrid& outline);
    void smoothWidths();
    std::vector<int> faultyVertices(const std::vector<double>& shares) const;

    std::vector<NuvContour> m_contours;
    std::vector<int> m_first;         // per contour: global index of its first vertex
    std::vector<QPointF> m_points;    // global vertices
    std::vector<QPointF> m_normals;   // per global edge (starting at that vertex)
    std::vector<int> m_contourOf;     // per global vertex
    std::vector<Node> m_nodes;        // the first m_points.size() are the vertices themselves
    std::vector<double> m_width;      // per global vertex
    double m_maxInset = 0;
    double m_scale = 1;               // the outline's size, for tolerances
};
