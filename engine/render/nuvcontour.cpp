#include "nuvcontour.h"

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
        if (a.y() <= q.y()) {
            if (b.y() > q.y() && crossZ(b - a, q - a) > 0)
                ++wn;
        } else if (b.y() <= q.y() && crossZ(b - a, q - a) < 0) {
            --wn;
        }
    }
    return wn;
}
