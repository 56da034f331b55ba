#include "nuvoutlinecrossings.h"

#include "nuvsegmentgrid.h"

#include <QTransform>
#include <algorithm>
#include <cmath>
#include <tuple>

namespace {

// Pairs of edges near each other that are tested for a crossing: the grid
// makes them few for edges spread over the plane, but edges packed closely
// along each other (thousands of copies of one contour) would take minutes.
qint64 testBudget(size_t edges)
{
    return 64 * qint64(edges) + (qint64(1) << 24);
}

bool sameEdge(const NuvSegment& s, const NuvSegment& t)
{
    return (s.a == t.a && s.b == t.b) || (s.a == t.b && s.b == t.a);
}

} // namespace

qint64 NuvOutlineCrossings::count(const std::vector<NuvContour>& contours, qint64 limit)
{
    std::vector<NuvSegment> segments;
    double left = HUGE_VAL, right = -HUGE_VAL, top = HUGE_VAL, bottom = -HUGE_VAL;
    int first = 0;
    for (const NuvContour& c : contours) {
        const int n = int(c.size());
        for (int k = 0; k < n; ++k) {
            segments.push_back({c[k], c[(k + 1) % n], 0, first + k, first + (k + 1) % n});
            left = std::min(left, c[k].x()), right = std::max(right, c[k].x());
            top = std::min(top, c[k].y()), bottom = std::max(bottom, c[k].y());
        }
        first += n;
    }
    const double size = std::max(right - left, bottom - top);
    if (segments.size() < 2 || !std::isfinite(size))
        return 0;
    // Edges drawn twice over cross nothing the first does not: copies of a
    // contour stacked on each other are tested once.
    auto ends = [](const NuvSegment& s) {
        const bool turned = std::make_pair(s.b.x(), s.b.y()) < std::make_pair(s.a.x(), s.a.y());
        const QPointF& p = turned ? s.b : s.a;
        const QPointF& q = turned ? s.a : s.b;
        return std::make_tuple(p.x(), p.y(), q.x(), q.y());
    };
    std::sort(segments.begin(), segments.end(),
              [&](const NuvSegment& s, const NuvSegment& t) { return ends(s) < ends(t); });
    segments.erase(std::unique(segments.begin(), segments.end(), sameEdge), segments.end());

    qint64 found = 0;
    const bool finished = NuvSegmentGrid(segments).crossings(
        1e-12 * size, [&](int, int) { return ++found <= limit; }, false, size_t(testBudget(segments.size())));
    // Too closely packed to count in time: as good as too many.
    return finished ? found : limit + 1;
}

qint64 NuvOutlineCrossings::count(const QVector<QPainterPath>& paths, qint64 limit)
{
    return count(contours(paths), limit);
}

std::vector<NuvContour> NuvOutlineCrossings::contours(const QVector<QPainterPath>& paths)
{
    QRectF extent;
    for (const QPainterPath& p : paths)
        extent |= p.controlPointRect();
    // Qt cuts curves finer the larger they are: scaled to a fixed extent,
    // small and large drawings get the same steps.
    const double size = std::max(extent.width(), extent.height());
    QTransform up;
    if (size > 0 && std::isfinite(4096 / size)) {
        up.scale(4096 / size, 4096 / size);
        up.translate(-extent.left(), -extent.top());
    }
    std::vector<NuvContour> contours;
    for (const QPainterPath& p : paths)
        for (const QPolygonF& poly : p.toSubpathPolygons(up)) {
            NuvContour c(poly.begin(), poly.end());
            // A closed subpath repeats its first point: the closing edge is implied.
            if (c.size() > 1 && c.front() == c.back())
                c.pop_back();
            if (c.size() >= 3)
                contours.push_back(std::move(c));
        }
    return contours;
}

QString NuvOutlineCrossings::refusal()
{
    return tr("The outline crosses itself more than %L1 times, the most a shape may.").arg(kLimit);
}
