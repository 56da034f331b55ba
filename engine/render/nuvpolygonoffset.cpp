#include "nuvpolygonoffset.h"

#include "nuvsegmentgrid.h"

#include <QRectF>

#include <algorithm>
#include <cmath>
#include <limits>
#include <queue>
#include <tuple>

namespace {

const double kInf = std::numeric_limits<double>::infinity();
// Stop each path this share of the way to the middle of its stroke, so the
// innermost ring keeps some width.
const double kMedialMargin = 0.9;

double length(const QPointF& a)
{
    return std::sqrt(a.x() * a.x() + a.y() * a.y());
}

QPointF unit(const QPointF& a)
{
    const double l = length(a);
    return l > 0 ? a / l : QPointF();
}

// The corner of two edges with inward normals a and b moves this much per unit
// of inset (it stays that far from both edges' lines); invalid when the edges
// face each other head on.
bool miter(const QPointF& a, const QPointF& b, QPointF& out)
{
    const double d = 1 + QPointF::dotProduct(a, b);
    if (d < 1e-9)
        return false;
    out = (a + b) / d;
    return true;
}

} // namespace

NuvPolygonOffset::NuvPolygonOffset(const std::vector<NuvContour>& contours, double maxInset)
{
    m_maxInset = std::isfinite(maxInset) ? std::max(0.0, maxInset) : 0.0;
    splitSharpReflexCorners(contours, m_maxInset > 0);
    double x0 = kInf, y0 = kInf, x1 = -kInf, y1 = -kInf;
    for (const QPointF& p : m_points) {
        x0 = std::min(x0, p.x()), x1 = std::max(x1, p.x());
        y0 = std::min(y0, p.y()), y1 = std::max(y1, p.y());
    }
    m_scale = m_points.empty() ? 1.0 : std::max({x1 - x0, y1 - y0, 1e-300});

    // One node per vertex, the corner of its incoming and outgoing edges.
    m_nodes.resize(m_points.size());
    for (size_t c = 0; c < m_contours.size(); ++c) {
        const int first = m_first[c], n = int(m_contours[c].size());
        for (int k = 0; k < n; ++k) {
            Node& node = m_nodes[first + k];
            node.origin = m_points[first + k];
            node.leftEdge = first + (k + n - 1) % n;
            node.rightEdge = first + k;
            node.prev = first + (k + n - 1) % n;
            node.next = first + (k + 1) % n;
        }
    }
    m_width.assign(m_points.size(), 0.0);
    if (m_maxInset <= 0 || m_points.empty())
        return;
    for (size_t c = 0; c < m_contours.size(); ++c)
        runWavefront(int(c));

    std::vector<NuvSegment> edges;
    edges.reserve(m_points.size());
    for (size_t v = 0; v < m_points.size(); ++v) {
        const int c = m_contourOf[v], k = int(v) - m_first[c], n = int(m_contours[c].size());
        edges.push_back({m_points[v], m_points[m_first[c] + (k + 1) % n], -1, int(v), m_first[c] + (k + 1) % n});
    }
    NuvSegmentGrid outline(edges);
    for (size_t v = 0; v < m_points.size(); ++v)
        m_width[v] = std::min(m_maxInset, kMedialMargin * pathLimit(int(v), outline));
    smoothWidths();
}

void NuvPolygonOffset::splitSharpReflexCorners(const std::vector<NuvContour>& input, bool split)
{
    for (const NuvContour& in : input) {
        const int n = int(in.size());
        if (n < 3)
            continue;
        NuvContour out;
        std::vector<QPointF> normals;
        auto inwardNormal = [&](int k) {
            const QPointF d = unit(in[(k + 1) % n] - in[k]);
            return QPointF(-d.y(), d.x());
        };
        for (int k = 0; k < n; ++k) {
            const QPointF before = inwardNormal((k + n - 1) % n), after = inwardNormal(k);
            const QPointF dirBefore(before.y(), -before.x()), dirAfter(after.y(), -after.x());
            if (split && crossZ(dirBefore, dirAfter) < 0 && QPointF::dotProduct(before, after) < 0) {
                // A second vertex at the same place, joined by an edge that
                // faces along the corner's bisector.
                QPointF bisector = unit(before + after);
                if (bisector.isNull())
                    bisector = dirBefore;
                out.push_back(in[k]);
                normals.push_back(bisector);
            }
            out.push_back(in[k]);
            normals.push_back(after);
        }
        m_first.push_back(int(m_points.size()));
        for (size_t k = 0; k < out.size(); ++k) {
            m_points.push_back(out[k]);
            m_normals.push_back(normals[k]);
            m_contourOf.push_back(int(m_contours.size()));
        }
        m_contours.push_back(std::move(out));
    }
}

QPointF NuvPolygonOffset::edgeNormal(int contour, int i) const
{
    return m_normals[m_first[contour] + i];
}

double NuvPolygonOffset::width(int contour, int i) const
{
    return m_width[m_first[contour] + i];
}

QPointF NuvPolygonOffset::ringPoint(int contour, int i, double share) const
{
    const int v = m_first[contour] + i;
    return positionAt(v, std::max(0.0, std::min(1.0, share)) * m_width[v]);
}

QPointF NuvPolygonOffset::positionAt(int vertex, double inset) const
{
    const Node* node = &m_nodes[vertex];
    while (node->ended && inset > node->died) {
        if (node->child < 0) {
            inset = node->died;
            break;
        }
        node = &m_nodes[node->child];
    }
    return node->origin + node->velocity * (inset - node->born);
}

// Moves the contour's corners inwards up to the largest inset, merging the
// two ends of every edge that shrinks to nothing into one corner of the
// edges beside it. A contour down to three corners vanishes into a point.
void NuvPolygonOffset::runWavefront(int contour)
{
    const int first = m_first[contour], n = int(m_contours[contour].size());
    for (int k = 0; k < n; ++k) {
        Node& node = m_nodes[first + k];
        if (!miter(m_normals[node.leftEdge], m_normals[node.rightEdge], node.velocity)) {
            endAll(first, 0); // a hairpin corner cannot move in
            return;
        }
    }
    using Event = std::tuple<double, int, int>; // inset, left node, right node
    std::priority_queue<Event, std::vector<Event>, std::greater<Event>> events;
    auto collapseAt = [&](int a, int b) {
        const Node &na = m_nodes[a], &nb = m_nodes[b];
        const QPointF normal = m_normals[na.rightEdge];
        const QPointF dir(normal.y(), -normal.x());
        const double now = std::max(na.born, nb.born);
        const QPointF pa = na.origin + na.velocity * (now - na.born);
        const QPointF pb = nb.origin + nb.velocity * (now - nb.born);
        const double len = QPointF::dotProduct(pb - pa, dir), rate = QPointF::dotProduct(nb.velocity - na.velocity, dir);
        if (rate >= 0)
            return;
        const double at = now + std::max(0.0, len) / -rate;
        if (at <= m_maxInset)
            events.emplace(at, a, b);
    };
    for (int k = 0; k < n; ++k)
        collapseAt(first + k, m_nodes[first + k].next);

    int alive = n;
    while (!events.empty()) {
        const auto [at, a, b] = events.top();
        events.pop();
        if (m_nodes[a].ended || m_nodes[b].ended || m_nodes[a].next != b)
            continue;
        if (alive <= 3) {
            endAll(a, at);
            return;
        }
        Node merged;
        const Node &na = m_nodes[a], &nb = m_nodes[b];
        merged.origin = (na.origin + na.velocity * (at - na.born) + nb.origin + nb.velocity * (at - nb.born)) / 2;
        merged.born = at;
        merged.leftEdge = na.leftEdge;
        merged.rightEdge = nb.rightEdge;
        merged.prev = na.prev;
        merged.next = nb.next;
        const bool moves = miter(m_normals[merged.leftEdge], m_normals[merged.rightEdge], merged.velocity);
        const int id = int(m_nodes.size());
        m_nodes.push_back(merged);
        for (int old : {a, b}) {
            m_nodes[old].ended = true;
            m_nodes[old].died = at;
            m_nodes[old].child = id;
        }
        m_nodes[merged.prev].next = id;
        m_nodes[merged.next].prev = id;
        --alive;
        if (!moves) {
            // Two edges left facing each other: the stroke between them is gone.
            endAll(id, at);
            return;
        }
        collapseAt(merged.prev, id);
        collapseAt(id, merged.next);
    }
}

// Stops every live corner of a contour, going round from one of them.
void NuvPolygonOffset::endAll(int from, double at)
{
    int node = from;
    do {
        Node& live = m_nodes[node];
        live.ended = true;
        live.died = at;
        live.child = -1;
        node = live.next;
    } while (node != from);
}

// The inset at which the node's path reaches the middle between its own
// edges and the first other edge ahead of it: there it stands as far from
// that edge as from its own.
double NuvPolygonOffset::medialInset(int node, NuvSegmentGrid& outline)
{
    Node& n = m_nodes[node];
    if (n.medial >= 0)
        return n.medial;
    const double speed = length(n.velocity);
    if (!(speed > 0))
        return n.medial = kInf;
    const QPointF u = n.velocity / speed;
    const double end = n.ended ? std::min(n.died, m_maxInset) : m_maxInset;
    const double reach = (end - n.born) * speed + 4 * end + 1e-9 * m_scale;
    double r = 0;
    const int hit = outline.firstHit(n.origin, u, reach, n.leftEdge, n.rightEdge, r);
    if (hit < 0)
        return n.medial = kInf;
    // At ray distance s the node is at inset born + s / speed and (r - s) * sine
    // from the line of the edge met.
    const double sine = std::abs(QPointF::dotProduct(u, m_normals[hit]));
    const double s = std::max(0.0, (r * sine - n.born) / (1 / speed + sine));
    return n.medial = n.born + s / speed;
}

// How far a vertex can move in before its path crosses the middle of its
// stroke or its contour vanishes.
double NuvPolygonOffset::pathLimit(int vertex, NuvSegmentGrid& outline)
{
    int node = vertex;
    while (true) {
        const Node& n = m_nodes[node];
        const double end = n.ended ? std::min(n.died, m_maxInset) : m_maxInset;
        const double medial = medialInset(node, outline);
        if (medial < end)
            return medial;
        if (!n.ended || n.died >= m_maxInset)
            return kInf;
        if (n.child < 0)
            return n.died;
        node = n.child;
    }
}

// Neighbouring widths differ by at most the distance between the vertices,
// so a narrowed bevel tapers instead of stepping.
void NuvPolygonOffset::smoothWidths()
{
    for (size_t c = 0; c < m_contours.size(); ++c) {
        const int first = m_first[c], n = int(m_contours[c].size());
        for (int pass = 0; pass < 2; ++pass)
            for (int step = 0; step < 2 * n; ++step) {
                const int k = pass == 0 ? step % n : (2 * n - 1 - step) % n;
                const int from = pass == 0 ? (k + n - 1) % n : (k + 1) % n;
                const double gap = length(m_points[first + k] - m_points[first + from]);
                m_width[first + k] = std::min(m_width[first + k], m_width[first + from] + gap);
            }
    }
}

namespace {

QRectF boundsOf(const std::vector<QPointF>& loop)
{
    double x0 = kInf, y0 = kInf, x1 = -kInf, y1 = -kInf;
    for (const QPointF& p : loop) {
        x0 = std::min(x0, p.x()), x1 = std::max(x1, p.x());
        y0 = std::min(y0, p.y()), y1 = std::max(y1, p.y());
    }
    return QRectF(QPointF(x0, y0), QPointF(x1, y1));
}

} // namespace

// The vertices where the bevel would overlap itself. Each contour's bevel is
// a strip between its outline and its innermost ring, made of bands between
// neighbouring rings. The strips tile the region between the curves once
// when every band turns left all round (no fold), no outline or innermost
// ring crosses another, and no contour's outline or innermost ring lies
// inside another contour's strip; then every ring in between is clean too.
std::vector<int> NuvPolygonOffset::faultyVertices(const std::vector<double>& shares) const
{
    const size_t count = m_points.size();
    std::vector<int> found;
    std::vector<QPointF> before(m_points), at(count);
    const double foldTolerance = 1e-12 * m_scale * m_scale;
    for (double share : shares) {
        for (size_t v = 0; v < count; ++v)
            at[v] = positionAt(int(v), share * m_width[v]);
        for (size_t c = 0; c < m_contours.size(); ++c) {
            const int first = m_first[c], n = int(m_contours[c].size());
            for (int k = 0; k < n; ++k) {
                const int a = first + k, b = first + (k + 1) % n;
                // The band turns left all round, whichever diagonal splits it.
                const QPointF &a0 = before[a], &b0 = before[b], &a1 = at[a], &b1 = at[b];
                if (crossZ(b0 - a0, b1 - a0) < -foldTolerance || crossZ(b1 - a0, a1 - a0) < -foldTolerance
                    || crossZ(b0 - a0, a1 - a0) < -foldTolerance || crossZ(b1 - b0, a1 - b0) < -foldTolerance)
                    found.insert(found.end(), {a, b});
            }
        }
        before.swap(at);
    }
    const std::vector<QPointF>& inner = before; // the last ring

    std::vector<NuvSegment> segments;
    segments.reserve(2 * count);
    for (int ring = 0; ring < 2; ++ring)
        for (size_t c = 0; c < m_contours.size(); ++c) {
            const int first = m_first[c], n = int(m_contours[c].size());
            for (int k = 0; k < n; ++k) {
                const int a = first + k, b = first + (k + 1) % n;
                const QPointF &pa = ring == 0 ? m_points[a] : inner[a], &pb = ring == 0 ? m_points[b] : inner[b];
                if (pa != pb)
                    segments.push_back({pa, pb, ring, a, b});
            }
        }
    NuvSegmentGrid grid(segments);
    grid.crossings(1e-9 * m_scale, [&](int i, int j) {
        for (int s : {i, j})
            if (segments[s].ring > 0)
                found.insert(found.end(), {segments[s].v0, segments[s].v1});
    });

    // Strips holding another contour's outline or innermost ring narrow as a
    // whole.
    std::vector<std::vector<QPointF>> outlines(m_contours.size()), rings(m_contours.size());
    std::vector<QRectF> bounds(m_contours.size());
    for (size_t c = 0; c < m_contours.size(); ++c) {
        const int first = m_first[c], n = int(m_contours[c].size());
        outlines[c].assign(m_points.begin() + first, m_points.begin() + first + n);
        rings[c].assign(inner.begin() + first, inner.begin() + first + n);
        bounds[c] = boundsOf(outlines[c]).united(boundsOf(rings[c]));
    }
    for (size_t c = 0; c < m_contours.size(); ++c)
        for (const QPointF& probe : {outlines[c][0], rings[c][0]})
            for (size_t d = 0; d < m_contours.size(); ++d)
                if (d != c && bounds[d].contains(probe)
                    && windingNumber(outlines[d], probe) != windingNumber(rings[d], probe))
                    for (int k = 0; k < int(m_contours[d].size()); ++k)
                        found.push_back(m_first[d] + k);
    std::sort(found.begin(), found.end());
    found.erase(std::unique(found.begin(), found.end()), found.end());
    return found;
}

void NuvPolygonOffset::fit(const std::vector<double>& shares)
{
    std::vector<double> rings;
    for (double s : shares)
        if (s > 0 && s <= 1)
            rings.push_back(s);
    std::sort(rings.begin(), rings.end());
    rings.erase(std::unique(rings.begin(), rings.end()), rings.end());
    if (rings.empty() || m_maxInset <= 0)
        return;
    // First narrow only where rings cross or fold, then everywhere, and at
    // last give up the bevel: no width is always safe.
    for (int round = 0; round < 16; ++round) {
        const std::vector<int> faulty = faultyVertices(rings);
        if (faulty.empty())
            return;
        if (round < 8) {
            for (int v : faulty)
                m_width[v] *= 0.5;
            smoothWidths();
        } else {
            for (double& w : m_width)
                w *= 0.5;
        }
    }
    if (!faultyVertices(rings).empty())
        std::fill(m_width.begin(), m_width.end(), 0.0);
}
