#include "nuvoutlineunion.h"

#include <clipper.hpp>

#include <algorithm>
#include <cmath>
#include <exception>
#include <numeric>
#include <vector>

using ClipperLib::IntPoint;
using ClipperLib::Path;
using ClipperLib::Paths;

namespace {

// Integer steps per unit: paths of a few thousand units stay inside the
// range where the clipper computes in 64 bits without wider products.
const double kSteps = 65536;

IntPoint toInt(const QPointF& p)
{
    return IntPoint(ClipperLib::cInt(std::llround(p.x() * kSteps)), ClipperLib::cInt(std::llround(p.y() * kSteps)));
}

// Points along a cubic curve, its start left out: the step count grows with
// the curve's size up to 64, the rule QPainterPath::united follows.
void addCurve(Path& out, const QPointF& p0, const QPointF& p1, const QPointF& p2, const QPointF& p3)
{
    QPainterPath curve(p0);
    curve.cubicTo(p1, p2, p3);
    const QRectF bounds = curve.boundingRect();
    const int steps = std::max(3, int(std::min<double>(64, std::max(bounds.width(), bounds.height()) * (2 * 3.14 / 6))));
    for (int i = 1; i < steps - 1; ++i) {
        const double t = double(i) / (steps - 1), u = 1 - t;
        out.push_back(toInt(u * u * u * p0 + 3 * u * u * t * p1 + 3 * u * t * t * p2 + t * t * t * p3));
    }
    out.push_back(toInt(p3));
}

// Every subpath as a closed polygon.
Paths flatten(const QPainterPath& path)
{
    Paths out;
    QPointF last;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        if (e.isMoveTo() || out.empty())
            out.emplace_back();
        if (e.isMoveTo() || e.isLineTo()) {
            out.back().push_back(toInt(e));
        } else if (e.isCurveTo() && i + 2 < path.elementCount()) {
            addCurve(out.back(), last, e, path.elementAt(i + 1), path.elementAt(i + 2));
            i += 2;
        }
        last = path.elementAt(i);
    }
    return out;
}

qint64 pointCount(const Paths& paths)
{
    qint64 count = 0;
    for (const Path& p : paths)
        count += qint64(p.size());
    return count;
}

// A place on a Z-shaped curve through the drawing, so that paths near each
// other on the page are near each other in the order.
quint32 zOrder(const QPointF& centre, const QRectF& extent)
{
    auto cell = [](double from, double length) {
        return quint32(length > 0 ? std::clamp(from / length, 0.0, 1.0) * 65535 : 0);
    };
    const quint32 x = cell(centre.x() - extent.left(), extent.width());
    const quint32 y = cell(centre.y() - extent.top(), extent.height());
    quint32 z = 0;
    for (int bit = 0; bit < 16; ++bit)
        z |= ((x >> bit) & 1u) << (2 * bit) | ((y >> bit) & 1u) << (2 * bit + 1);
    return z;
}

ClipperLib::PolyFillType fillType(Qt::FillRule rule)
{
    return rule == Qt::OddEvenFill ? ClipperLib::pftEvenOdd : ClipperLib::pftNonZero;
}

struct Part
{
    Paths polygons;
    ClipperLib::PolyFillType fill;
};

// One round of merges, each part with the next; a merged part fills under
// the non-zero rule.
bool mergePairs(std::vector<Part>& parts, qint64 maxPoints)
{
    ClipperLib::Clipper clipper;
    std::vector<Part> merged;
    merged.reserve(parts.size() / 2 + 1);
    for (size_t i = 0; i < parts.size(); i += 2) {
        const bool paired = i + 1 < parts.size();
        clipper.Clear();
        clipper.AddPaths(parts[i].polygons, ClipperLib::ptSubject, true);
        if (paired)
            clipper.AddPaths(parts[i + 1].polygons, ClipperLib::ptClip, true);
        Part result{{}, ClipperLib::pftNonZero};
        clipper.Execute(ClipperLib::ctUnion, result.polygons, parts[i].fill,
                        paired ? parts[i + 1].fill : ClipperLib::pftNonZero);
        if (pointCount(result.polygons) > maxPoints)
            return false;
        merged.push_back(std::move(result));
    }
    parts.swap(merged);
    return true;
}

} // namespace

bool uniteOutlines(const QVector<QPainterPath>& paths, qint64 maxPoints, QPainterPath& out)
{
    QRectF extent;
    std::vector<QPointF> centres;
    for (const QPainterPath& p : paths) {
        const QRectF r = p.controlPointRect();
        extent |= r;
        centres.push_back(r.center());
    }
    std::vector<int> order(paths.size());
    std::iota(order.begin(), order.end(), 0);
    std::vector<quint32> z(paths.size());
    for (int i = 0; i < paths.size(); ++i)
        z[i] = zOrder(centres[i], extent);
    std::stable_sort(order.begin(), order.end(), [&z](int a, int b) { return z[a] < z[b]; });

    std::vector<Part> parts;
    qint64 points = 0;
    for (int i : order) {
        parts.push_back({flatten(paths[i]), fillType(paths[i].fillRule())});
        points += pointCount(parts.back().polygons);
        if (points > maxPoints)
            return false;
    }
    // The first round fills every path under its own rule, even a lone one.
    try {
        do {
            if (!mergePairs(parts, maxPoints))
                return false;
        } while (parts.size() > 1);
    } catch (const std::exception&) {
        // Coordinates beyond the clipper's range.
        return false;
    }

    QPainterPath united;
    united.setFillRule(Qt::OddEvenFill);
    for (const Path& polygon : parts.empty() ? Paths() : parts.front().polygons) {
        united.moveTo(polygon.front().X / kSteps, polygon.front().Y / kSteps);
        for (size_t i = 1; i < polygon.size(); ++i)
            united.lineTo(polygon[i].X / kSteps, polygon[i].Y / kSteps);
        united.closeSubpath();
    }
    out = united;
    return true;
}
