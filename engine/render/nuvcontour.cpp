/*
 * Measures closed contours. The area is the signed shoelace sum. The winding number counts signed
 * crossings of the ray running right from q. Simplification splits the ring at the point farthest
 * from the first, then keeps, span by span, each point lying beyond the tolerance from its span's
 * chord.
 */
#include "nuvcontour.h"

#include <QLineF>
#include <cmath>
#include <utility>

double contourArea(const NuvContour& c)
{
    double a = 0;
    for (size_t i = 0, n = c.size(); i < n; ++i)
        a += crossZ(c[i], c[(i + 1) % n]);
    return a / 2;
}

int windingNumber(const NuvContour& c, const QPointF& q)
{
    int wn = 0;
    for (size_t i = 0, n = c.size(); i < n; ++i) {
        const QPointF &a = c[i], &b = c[(i + 1) % n];
        // An edge counts only when it crosses q's height half-open (low end inclusive), so a
        // vertex exactly at q.y is counted once, not twice.
        if (a.y() <= q.y()) {
            if (b.y() > q.y() && crossZ(b - a, q - a) > 0)
                ++wn;
        } else if (b.y() <= q.y() && crossZ(b - a, q - a) < 0) {
            --wn;
        }
    }
    return wn;
}

namespace {

// Distance of p from the segment a-b.
double segmentDistance(const QPointF& p, const QPointF& a, const QPointF& b)
{
    const QPointF ab = b - a, ap = p - a;
    const double length2 = QPointF::dotProduct(ab, ab);
    const double t = length2 > 0 ? qBound(0.0, QPointF::dotProduct(ap, ab) / length2, 1.0) : 0.0;
    const QPointF d = ap - t * ab;
    return std::hypot(d.x(), d.y());
}

} // namespace

NuvContour simplifiedContour(const NuvContour& c, double tolerance)
{
    const size_t n = c.size();
    // Three or fewer points, or a tolerance that is zero, negative or NaN, return the contour
    // unchanged.
    if (n <= 3 || !(tolerance > 0))
        return c;
    // A closed line is cut in two at the point farthest from the first.
    size_t far = 0;
    double farthest = -1;
    for (size_t i = 1; i < n; ++i) {
        const QPointF d = c[i] - c[0];
        if (QPointF::dotProduct(d, d) > farthest) {
            farthest = QPointF::dotProduct(d, d);
            far = i;
        }
    }
    std::vector<bool> keep(n, false);
    keep[0] = keep[far] = true;
    std::vector<std::pair<size_t, size_t>> spans{{0, far}, {far, n}}; // n stands for 0 again
    while (!spans.empty()) {
        const auto [from, to] = spans.back();
        spans.pop_back();
        const QPointF& b = c[to % n];
        // Starting at the tolerance leaves `at` as 0 when every point lies within it. 0 can never
        // be an interior index, since the scan starts at from + 1, so that span ends unsplit.
        double worst = tolerance;
        size_t at = 0;
        for (size_t i = from + 1; i < to; ++i) {
            const double d = segmentDistance(c[i], c[from], b);
            if (d > worst) {
                worst = d;
                at = i;
            }
        }
        if (at) {
            keep[at] = true;
            spans.push_back({from, at});
            spans.push_back({at, to});
        }
    }
    NuvContour out;
    for (size_t i = 0; i < n; ++i)
        if (keep[i])
            out.push_back(c[i]);
    return out;
}
