/*
 * Builds the 2D outline of a shape element as a QPainterPath centred on the origin of a
 * width-by-height box. getElementPath reads the element's attributes and picks an outline builder
 * by shape type. It then may cut a centred hole and a border frame into the outline, and rejects
 * any result that encloses no area. Outlines from text, an SVG file or custom point lists arrive
 * in their own coordinates and are scaled into the box with y flipped.
 */
#include "nuvshapeelement.h"

#include "nuvattribute.h"
#include "nuvnode.h"
#include "nuvpaths.h"
#include "nuvsvgdocument.h"

#include <QFont>
#include <QStringList>
#include <QtMath>
#include <cmath>
#include <memory>

namespace {

struct Box
{
    double w, h;
    // The box is centred on the origin, so every builder below produces an outline symmetric about
    // (0, 0).
    QRectF rect() const { return QRectF(-w / 2, -h / 2, w, h); }
};

QPolygonF regularPolygon(const Box& b, int sides, double innerRatio, bool star)
{
    QPolygonF poly;
    // A star needs twice as many vertices, alternating outer and inner. For example, 5 sides gives
    // 10 points spaced 36 degrees apart.
    const int points = star ? sides * 2 : sides;
    for (int i = 0; i < points; ++i) {
        // Starting at 90 degrees puts the first vertex at (0, h/2), on the y axis.
        const double a = M_PI / 2 + 2 * M_PI * i / points;
        // Odd vertices of a star sit at innerRatio of the full radius; a plain polygon keeps every
        // vertex on the ellipse.
        const double r = (star && (i % 2)) ? innerRatio : 1.0;
        poly << QPointF(std::cos(a) * b.w / 2 * r, std::sin(a) * b.h / 2 * r);
    }
    return poly;
}

QPolygonF arrow(const Box& b, const NuvAttribute* a)
{
    // For a 40 by 40 box with defaults, headW is 8 and shaft is 0.6 * 20 = 12, so x1 is 12. The
    // shaft runs from x -20 to 12 at y ±12, and the tip is at (20, 0).
    const double headW = qBound(0.01, a->attrValue("headwidth", 0.2), 1.0) * b.w;
    const double shaft = qBound(0.01, 1.0 - 2 * a->attrValue("headheight", 0.2), 1.0) * b.h / 2;
    const double x0 = -b.w / 2, x1 = b.w / 2 - headW;
    QPolygonF p;
    p << QPointF(x0, -shaft) << QPointF(x1, -shaft) << QPointF(x1, -b.h / 2) << QPointF(b.w / 2, 0)
      << QPointF(x1, b.h / 2) << QPointF(x1, shaft) << QPointF(x0, shaft);
    if (a->attrValue("twoside", 0)) {
        p.clear();
        // With twoside set, a second head of the same width is mirrored at the left end, and the
        // shaft runs between l and x1.
        const double l = -b.w / 2 + headW;
        p << QPointF(-b.w / 2, 0) << QPointF(l, -b.h / 2) << QPointF(l, -shaft) << QPointF(x1, -shaft)
          << QPointF(x1, -b.h / 2) << QPointF(b.w / 2, 0) << QPointF(x1, b.h / 2) << QPointF(x1, shaft)
          << QPointF(l, shaft) << QPointF(l, b.h / 2);
    }
    // direction: 0 right, 1 down, 2 left, 3 up
    QTransform turn;
    turn.rotate(-90.0 * qBound(0, a->attrValue("direction", 0), 3));
    return turn.map(p);
}

QPainterPath roundRect(const Box& b, const NuvAttribute* a)
{
    // Clamping to half the shorter side keeps two corner curves on one edge from crossing. For
    // example, 0.1 on a 40 by 60 box gives r = 4.
    const double r = qBound(0.0, a->attrValue("roundradius", 0.1), 0.5) * qMin(b.w, b.h);
    const bool corners[4] = {a->attrValue("lefttop", 1) != 0, a->attrValue("righttop", 1) != 0,
                             a->attrValue("rightbottom", 1) != 0, a->attrValue("leftbottom", 1) != 0};
    const QRectF rc = b.rect();
    QPainterPath path;
    // y grows upward in the element's box, so "top" is the larger y.
    path.moveTo(rc.left() + (corners[0] ? r : 0), rc.bottom());
    path.lineTo(rc.right() - (corners[1] ? r : 0), rc.bottom());
    // Each corner is a quadratic curve with the box corner as its control point. A disabled corner
    // stays square.
    if (corners[1]) path.quadTo(rc.right(), rc.bottom(), rc.right(), rc.bottom() - r);
    path.lineTo(rc.right(), rc.top() + (corners[2] ? r : 0));
    if (corners[2]) path.quadTo(rc.right(), rc.top(), rc.right() - r, rc.top());
    path.lineTo(rc.left() + (corners[3] ? r : 0), rc.top());
    if (corners[3]) path.quadTo(rc.left(), rc.top(), rc.left(), rc.top() + r);
    path.lineTo(rc.left(), rc.bottom() - (corners[0] ? r : 0));
    if (corners[0]) path.quadTo(rc.left(), rc.bottom(), rc.left() + r, rc.bottom());
    path.closeSubpath();
    return path;
}

QPainterPath arc(const Box& b, const NuvAttribute* a)
{
    const double start = a->attrValue("startangle", 0.0);
    const double sweep = qBound(-360.0, a->attrValue("sweeplength", 90.0), 360.0);
    QPainterPath path;
    // Starting at the centre makes arcTo draw a line to the arc's start, and closeSubpath returns
    // to the centre, giving a pie slice. Angles are in degrees.
    path.moveTo(0, 0);
    path.arcTo(b.rect(), start, sweep);
    path.closeSubpath();
    return path;
}

QPainterPath polygonPoints(const QString& text)
{
    QPolygonF poly;
    // Text such as "0,0;10,0;10,10" gives a triangle. Entries without exactly one comma are
    // skipped, and non-numeric parts read as 0.
    for (const QString& pt : text.split(';', Qt::SkipEmptyParts)) {
        const QStringList xy = pt.split(',');
        if (xy.size() == 2)
            poly << QPointF(xy[0].toDouble(), xy[1].toDouble());
    }
    QPainterPath path;
    // Fewer than three usable points would enclose nothing, so an empty path is returned.
    if (poly.size() >= 3)
        path.addPolygon(poly), path.closeSubpath();
    return path;
}

QPainterPath customPolygons(const NuvAttribute* a)
{
    QPainterPath path;
    // Odd-even filling makes overlapping polygons cancel, so an inner polygon cuts a hole.
    path.setFillRule(Qt::OddEvenFill);
    // Reads polygon0, polygon1 and so on, stopping at the first missing index. A gap ends the
    // scan, and later polygons are ignored.
    for (int i = 0; a->hasAttr(QString("polygon%1").arg(i)); ++i)
        path.addPath(polygonPoints(a->attrValue(QString("polygon%1").arg(i), "")));
    return path;
}

QPainterPath glyphPath(const NuvAttribute* a)
{
    QPainterPath path;
    QFont font(a->attrValue("font", "DejaVu Sans", true));
    // The pixel size only sets the detail of the glyph outline; fitToBox later scales it to the
    // box.
    font.setPixelSize(100);
    path.addText(0, 0, font, a->attrValue("text", "A", true));
    return path;
}

// The drawing of "svgfile"; a relative name lies in the media tree.
QPainterPath svgPath(const NuvAttribute* a)
{
    QPainterPath path;
    const QString file = a->attrValue("svgfile", "", true);
    if (file.isEmpty())
        return path;
    // The unique_ptr frees the loaded document when the function returns. A null result leaves the
    // path empty.
    std::unique_ptr<NuvSvgDocument> doc(NuvSvgDocument::load(file2LocalPath(file, "/media")));
    if (doc)
        doc->appendOutline(path);
    return path;
}

// Fits a path into the box, flipping y so that up is positive.
QPainterPath fitToBox(const QPainterPath& src, const Box& b)
{
    const QRectF r = src.boundingRect();
    // A flat or empty drawing (a straight line) has no area to fit.
    if (!(r.width() > 0) || !(r.height() > 0) || !std::isfinite(r.width()) || !std::isfinite(r.height()))
        return QPainterPath();
    QTransform t;
    // QTransform applies the later translate to points first, so the drawing is centred on the
    // origin and then scaled. The negative y factor flips it.
    t.scale(b.w / r.width(), -b.h / r.height());
    t.translate(-r.center().x(), -r.center().y());
    return t.map(src);
}

QPainterPath withHole(const QPainterPath& outer, const NuvAttribute* a)
{
    if (!a->attrValue("hole", 0))
        return outer;
    // The hole is the outline itself scaled about the origin. For a 40 by 40 outline with the
    // default 0.5, the hole is 20 by 20, centred.
    const double ratio = qBound(0.05, a->attrValue("innerdiameter", 0.5), 0.95);
    QTransform shrink;
    shrink.scale(ratio, ratio);
    QPainterPath path = outer;
    // Odd-even filling makes the shrunk copy subtract from the outer shape instead of merging with
    // it.
    path.setFillRule(Qt::OddEvenFill);
    path.addPath(shrink.map(outer));
    return path;
}

QPainterPath frame(const QPainterPath& outer, const Box& b)
{
    // The border is 8% of the shorter side. For a 40 by 60 box that is 3.2, so sx = 33.6 / 40 =
    // 0.84 and sy = 53.6 / 60 ≈ 0.893, leaving an even 3.2 inset on a rectangle.
    const double border = 0.08 * qMin(b.w, b.h);
    const double sx = (b.w - 2 * border) / b.w, sy = (b.h - 2 * border) / b.h;
    QTransform shrink;
    shrink.scale(sx, sy);
    QPainterPath path = outer;
    path.setFillRule(Qt::OddEvenFill);
    path.addPath(shrink.map(outer));
    return path;
}

// Whether the outline encloses any area: a drawing of lines alone, or an arc
// of no sweep, fills nothing.
bool hasArea(const QPainterPath& path, const Box& b)
{
    double area = 0;
    for (const QPolygonF& poly : path.toSubpathPolygons()) {
        double twice = 0;
        for (int i = 0; i < poly.size(); ++i) {
            const QPointF& p = poly[i];
            const QPointF& q = poly[(i + 1) % poly.size()];
            // Shoelace formula: this sum is twice the signed area of the polygon. A 40 by 40
            // square gives an area of 1600.
            twice += p.x() * q.y() - q.x() * p.y();
        }
        // Absolute areas of all subpaths are summed, so the winding direction does not matter.
        area += std::abs(twice) / 2;
    }
    // The threshold scales with the box, so tiny boxes are judged relative to their own size.
    return std::isfinite(area) && area > 1e-9 * b.w * b.h;
}

} // namespace

void NuvShapeElement::updateElement(bool)
{
    // The bool argument is ignored; the node, if present, is only told that its geometry changed.
    if (m_pNode)
        m_pNode->geometryChanged();
}

bool NuvShapeElement::getElementPath(NuvAttribute* attr, QPainterPath& out)
{
    // Clearing first means that every failure returns an empty path.
    out = QPainterPath();
    if (!attr)
        return false;
    const Box b{attr->attrValue("width", 40.0), attr->attrValue("height", 40.0)};
    // Zero, negative, NaN or infinite sizes are rejected. Both size attributes default to 40.
    if (!(b.w > 0) || !(b.h > 0) || !std::isfinite(b.w) || !std::isfinite(b.h))
        return false;
    const QString type = attr->attrValue("shapetype", "rect", true);
    QPainterPath path;
    // Solid types share the 2D outline of their base shape: cube and cylinder use the rectangle.
    if (type == "rect" || type == "cube" || type == "cylinder") {
        path.addRect(b.rect());
    } else if (type == "roundrect" || type == "roundcube") {
        path = roundRect(b, attr);
    } else if (type == "ellipse" || type == "sphere") {
        path.addEllipse(b.rect());
    } else if (type == "arc") {
        path = arc(b, attr);
    } else if (type == "convexpolygon" || type == "cone") {
        // A cone always uses a triangle; other polygons clamp sidenum to between 3 and 64.
        const int sides = type == "cone" ? 3 : qBound(3, attr->attrValue("sidenum", 5), 64);
        path.addPolygon(regularPolygon(b, sides, 1.0, false));
        path.closeSubpath();
    } else if (type == "concavepolygon") {
        const double inner = qBound(0.05, attr->attrValue("innerdiameter", 0.5), 1.0);
        path.addPolygon(regularPolygon(b, qBound(3, attr->attrValue("sidenum", 5), 64), inner, true));
        path.closeSubpath();
    } else if (type == "arrow") {
        path.addPolygon(arrow(b, attr));
        path.closeSubpath();
    } else if (type == "tour") {
        path.addEllipse(b.rect());
        const double r = qBound(0.05, attr->attrValue("innerdiameter", 0.5), 0.95);
        // The torus is already a ring of two ellipses under odd-even fill, which is why it skips
        // withHole below.
        path.addEllipse(QRectF(-b.w * r / 2, -b.h * r / 2, b.w * r, b.h * r));
        path.setFillRule(Qt::OddEvenFill);
    } else if (type == "textshape") {
        path = fitToBox(glyphPath(attr), b);
    } else if (type == "svg") {
        path = fitToBox(svgPath(attr), b);
    } else if (type == "custom" || type == "custom1") {
        path = fitToBox(customPolygons(attr), b);
        path.setFillRule(Qt::OddEvenFill);
    } else {
        // Unknown shape types fall back to a plain rectangle.
        path.addRect(b.rect());
    }
    if (type != "tour")
        path = withHole(path, attr);
    // The frame is applied after the hole, so it shrinks the holed outline as well.
    if (attr->attrValue("border", 0))
        path = frame(path, b);
    // Catches flat results, such as a zero-sweep arc or a custom drawing of lines alone.
    if (!hasArea(path, b))
        return false;
    out = path;
    return true;
}
