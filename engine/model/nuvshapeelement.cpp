#include "nuvshapeelement.h"

#include "nuvattribute.h"
#include "nuvnode.h"
#include "nuvoutlinecrossings.h"
#include "nuvoutlinenotice.h"
#include "nuvpaths.h"
#include "nuvstrutil.h"
#include "nuvsvgdocument.h"

#include <QCoreApplication>
#include <QFont>
#include <QStringList>
#include <QtMath>
#include <cmath>
#include <memory>

namespace {

struct Box
{
    double w, h;
    QRectF rect() const { return QRectF(-w / 2, -h / 2, w, h); }
};

// A regular polygon, or a star when innerRatio is given, with its first
// point straight up; the larger of the two radii reaches the box.
QPolygonF regularPolygon(const Box& b, int sides, double innerRatio = -1)
{
    const bool star = innerRatio >= 0;
    const double outer = star ? 1.0 / qMax(1.0, innerRatio) : 1.0;
    const double inner = star ? innerRatio * outer : outer;
    QPolygonF poly;
    const int points = star ? sides * 2 : sides;
    for (int i = 0; i < points; ++i) {
        const double a = M_PI / 2 + 2 * M_PI * i / points;
        const double r = (i % 2) ? inner : outer;
        poly << QPointF(std::cos(a) * b.w / 2 * r, std::sin(a) * b.h / 2 * r);
    }
    return poly;
}

// Splits every edge so that no piece is longer than maxStep, so that a bend
// turns straight edges into curves.
QPolygonF densified(const QPolygonF& poly, double maxStep)
{
    QPolygonF out;
    for (int i = 0; i < poly.size(); ++i) {
        const QPointF p = poly[i], q = poly[(i + 1) % poly.size()];
        const int pieces = qMax(1, int(std::ceil(QLineF(p, q).length() / maxStep)));
        for (int k = 0; k < pieces; ++k)
            out << p + (q - p) * (double(k) / pieces);
    }
    return out;
}

// Bends a shape lying along x into an arc of turn degrees (the sign gives the
// side), keeping its length along the middle line; the result is fitted back
// into the box.
QPolygonF bent(const QPolygonF& straight, const Box& b, double turn)
{
    const double angle = qDegreesToRadians(std::abs(turn));
    if (angle < 1e-6)
        return straight;
    const double radius = b.w / angle;
    QPolygonF out;
    for (const QPointF& p : densified(straight, b.w / 64)) {
        const double t = p.x() / radius;
        // A point further out than the centre of the bend lands on the centre.
        const double r = qMax(0.0, radius + p.y());
        out << QPointF(r * std::sin(t), r * std::cos(t) - radius);
    }
    if (turn < 0)
        out = QTransform::fromScale(1, -1).map(out);
    const QRectF r = out.boundingRect();
    QTransform fit;
    fit.scale(b.w / r.width(), b.h / r.height());
    fit.translate(-r.center().x(), -r.center().y());
    return fit.map(out);
}

QPolygonF arrow(const Box& node, const NuvAttribute* a)
{
    // direction: 0 right, 1 down, 2 left, 3 up. The arrow is drawn pointing
    // right in a box turned with it, so that it fills the node's box.
    const int direction = qBound(0, a->attrValue("direction", 0), 3);
    const Box b = direction % 2 ? Box{node.h, node.w} : node;
    const double headW = qBound(0.01, a->attrValue("headwidth", 0.2), 1.0) * b.w;
    const double shaft = qBound(0.01, 1.0 - 2 * a->attrValue("headheight", 0.2), 1.0) * b.h / 2;
    const double x0 = -b.w / 2, x1 = b.w / 2 - headW;
    QPolygonF p;
    p << QPointF(x0, -shaft) << QPointF(x1, -shaft) << QPointF(x1, -b.h / 2) << QPointF(b.w / 2, 0)
      << QPointF(x1, b.h / 2) << QPointF(x1, shaft) << QPointF(x0, shaft);
    if (a->attrValue("twoside", 0)) {
        p.clear();
        const double l = -b.w / 2 + qMin(headW, b.w / 2);
        const double r = qMax(x1, l);
        p << QPointF(-b.w / 2, 0) << QPointF(l, -b.h / 2) << QPointF(l, -shaft) << QPointF(r, -shaft)
          << QPointF(r, -b.h / 2) << QPointF(b.w / 2, 0) << QPointF(r, b.h / 2) << QPointF(r, shaft)
          << QPointF(l, shaft) << QPointF(l, b.h / 2);
    }
    // A curve of 1 bends the arrow through a quarter turn, 2 through a half.
    p = bent(p, b, 90.0 * qBound(-2.0, a->attrValue("curve", 0.0), 2.0));
    QTransform turn;
    turn.rotate(-90.0 * direction);
    return turn.map(p);
}

// A rectangle whose chosen corners are rounded; ratio 1 rounds a corner by
// half the shorter side.
QPainterPath roundRect(const Box& b, double ratio, const bool corners[4])
{
    const double r = qBound(0.0, ratio, 1.0) * qMin(b.w, b.h) / 2;
    const double rc[4] = {corners[0] ? r : 0, corners[1] ? r : 0, corners[2] ? r : 0, corners[3] ? r : 0};
    const double left = -b.w / 2, right = b.w / 2, bottom = -b.h / 2, top = b.h / 2;
    // y grows upward in the element's box; corners in the order left top,
    // right top, right bottom, left bottom, each a quarter turn from the
    // given start angle about its centre (a sharp corner is its point).
    QPainterPath path;
    auto corner = [&path](double x, double y, double radius, double dx, double dy, double start) {
        const QPointF centre(x + dx * radius, y + dy * radius);
        if (radius > 0)
            path.arcTo(QRectF(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius), start, 90);
        else
            path.lineTo(x, y);
    };
    path.moveTo(left + rc[0], top);
    corner(right, top, rc[1], -1, -1, -90);
    corner(right, bottom, rc[2], -1, 1, 0);
    corner(left, bottom, rc[3], 1, 1, 90);
    corner(left, top, rc[0], 1, -1, 180);
    path.closeSubpath();
    return path;
}

QPainterPath roundRect(const Box& b, const NuvAttribute* a)
{
    const bool corners[4] = {a->attrValue("lefttop", 1) != 0, a->attrValue("righttop", 1) != 0,
                             a->attrValue("rightbottom", 1) != 0, a->attrValue("leftbottom", 1) != 0};
    return roundRect(b, a->attrValue("roundradius", 0.1), corners);
}

// The silhouette of a round cube seen from the front: every corner rounded
// by its bevel.
QPainterPath roundCube(const Box& b, const NuvAttribute* a)
{
    const bool all[4] = {true, true, true, true};
    return roundRect(b, a->attrValue("round", 0.4), all);
}

QPainterPath arc(const Box& b, const NuvAttribute* a)
{
    const double start = a->attrValue("startangle", 0.0);
    const double sweep = qBound(-360.0, a->attrValue("sweeplength", 90.0), 360.0);
    QPainterPath path;
    path.moveTo(0, 0);
    path.arcTo(b.rect(), start, sweep);
    path.closeSubpath();
    return path;
}

// The ring seen from the front: "radius" is the tube's radius against the
// ring's middle radius (1 closes the hole), "angle" how far the ring runs.
QPainterPath ring(const Box& b, const NuvAttribute* a)
{
    const double innerRatio = NuvShapeElement::ringHoleShare(a);
    const double angle = qBound(0.0, a->attrValue("angle", 360.0), 360.0);
    const QRectF outer = b.rect();
    const QRectF inner(-b.w * innerRatio / 2, -b.h * innerRatio / 2, b.w * innerRatio, b.h * innerRatio);
    QPainterPath path;
    path.setFillRule(Qt::OddEvenFill);
    if (angle >= 360.0) {
        path.addEllipse(outer);
        if (innerRatio > 0)
            path.addEllipse(inner);
        return path;
    }
    path.arcMoveTo(outer, 0);
    path.arcTo(outer, 0, angle);
    path.arcTo(inner, angle, -angle);
    path.closeSubpath();
    return path;
}

QPainterPath polygonPoints(const QString& text)
{
    const QPolygonF poly = NuvShapeElement::parsePolygon(text);
    QPainterPath path;
    if (poly.size() >= 3)
        path.addPolygon(poly), path.closeSubpath();
    return path;
}

// Whether a polygon's text is within the limit of one polygon; the user is
// told of one that is not, which is left out.
bool withinPointLimit(const QString& text)
{
    if (NuvShapeElement::polygonPointCount(text) <= NuvShapeElement::kMaxPolygonPoints)
        return true;
    NuvOutlineNotice::instance().tell(NuvShapeElement::tooManyPointsMessage());
    return false;
}

QPainterPath customPolygons(const NuvAttribute* a)
{
    QPainterPath path;
    path.setFillRule(Qt::OddEvenFill);
    for (int i = 0; a->hasAttr(QString("polygon%1").arg(i)); ++i) {
        const QString polygon = a->attrValue(QString("polygon%1").arg(i), "");
        if (!withinPointLimit(polygon))
            return QPainterPath();
        path.addPath(polygonPoints(polygon));
    }
    return path;
}

// A revolving solid seen from the front: its profile beside the axis and
// the profile's mirror image across it. Uniting them works through every
// crossing of the profile, so one crossing itself past the limit is left
// out before.
QPainterPath revolvedProfile(const NuvAttribute* a)
{
    const QString text = a->attrValue("polygon0", "");
    if (!withinPointLimit(text))
        return QPainterPath();
    if (!NuvShapeElement::profileWithinSweep(a)) {
        NuvOutlineNotice::instance().tell(NuvShapeElement::tooManyProfilePointsMessage(a));
        return QPainterPath();
    }
    QPolygonF profile = NuvShapeElement::parsePolygon(text);
    for (QPointF& p : profile)
        p.setX(std::abs(p.x()));
    QPainterPath path;
    if (profile.size() < 3)
        return path;
    path.addPolygon(profile);
    path.closeSubpath();
    if (NuvOutlineCrossings::count(QVector<QPainterPath>{path}) > NuvOutlineCrossings::kLimit) {
        NuvOutlineNotice::instance().tell(NuvOutlineCrossings::refusal());
        return QPainterPath();
    }
    path = path.united(QTransform::fromScale(-1, 1).map(path));
    return path;
}

QPainterPath glyphPath(const NuvAttribute* a)
{
    QPainterPath path;
    QFont font(a->attrValue("font", "DejaVu Sans", true));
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
    QString why;
    const std::shared_ptr<const NuvSvgDocument> doc = NuvSvgDocument::shared(file2LocalPath(file, "/media"), &why);
    if (doc)
        doc->appendOutline(path);
    else if (!why.isEmpty()) // a drawing past a limit: the shape stays unbuilt
        NuvOutlineNotice::instance().tell(why);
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
    t.scale(b.w / r.width(), -b.h / r.height());
    t.translate(-r.center().x(), -r.center().y());
    return t.map(src);
}

// "hole" is the share of the outline cut out of its middle, as the same
// outline shrunk about the centre.
QPainterPath withHole(const QPainterPath& outer, const NuvAttribute* a)
{
    // A hole of the whole size would leave nothing; keep a thin rim.
    const double ratio = qMin(a->attrValue("hole", 0.0), 0.98);
    if (!(ratio > 0.0))
        return outer;
    QPainterPath path = outer;
    path.setFillRule(Qt::OddEvenFill);
    path.addPath(QTransform::fromScale(ratio, ratio).map(outer));
    return path;
}

QPainterPath frame(const QPainterPath& outer, const Box& b)
{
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
            twice += p.x() * q.y() - q.x() * p.y();
        }
        area += std::abs(twice) / 2;
    }
    return std::isfinite(area) && area > 1e-9 * b.w * b.h;
}

} // namespace

void NuvShapeElement::updateElement(bool)
{
    if (m_pNode)
        m_pNode->geometryChanged();
}

bool NuvShapeElement::getElementPath(NuvAttribute* attr, QPainterPath& out)
{
    out = QPainterPath();
    if (!attr)
        return false;
    const Box b{attr->attrValue("width", 40.0), attr->attrValue("height", 40.0)};
    if (!(b.w > 0) || !(b.h > 0) || !std::isfinite(b.w) || !std::isfinite(b.h))
        return false;
    const QString type = attr->attrValue("shapetype", "rect", true);
    QPainterPath path;
    if (type == "rect" || type == "cube" || type == "cylinder") {
        path.addRect(b.rect());
    } else if (type == "roundrect") {
        path = roundRect(b, attr);
    } else if (type == "roundcube") {
        path = roundCube(b, attr);
    } else if (type == "ellipse" || type == "sphere") {
        path.addEllipse(b.rect());
    } else if (type == "arc") {
        path = arc(b, attr);
    } else if (type == "convexpolygon" || type == "cone") {
        const int sides = type == "cone" ? 3 : qBound(3, attr->attrValue("sidenum", 5), 100);
        path.addPolygon(regularPolygon(b, sides));
        path.closeSubpath();
    } else if (type == "concavepolygon") {
        const double inner = qBound(0.01, attr->attrValue("innerdiameter", 0.5), 2.0);
        path.addPolygon(regularPolygon(b, qBound(3, attr->attrValue("sidenum", 5), 100), inner));
        path.closeSubpath();
    } else if (type == "arrow") {
        path.addPolygon(arrow(b, attr));
        path.closeSubpath();
    } else if (type == "tour") {
        path = ring(b, attr);
    } else if (type == "textshape") {
        path = fitToBox(glyphPath(attr), b);
    } else if (type == "svg") {
        path = fitToBox(svgPath(attr), b);
    } else if (type == "custom") {
        // Designed points have y up; fitting turns y-down drawings over.
        path = fitToBox(QTransform::fromScale(1, -1).map(customPolygons(attr)), b);
        path.setFillRule(Qt::OddEvenFill);
    } else if (type == "custom1") {
        path = fitToBox(QTransform::fromScale(1, -1).map(revolvedProfile(attr)), b);
    } else {
        path.addRect(b.rect());
    }
    // The ring's own middle is its hole.
    if (type != "tour")
        path = withHole(path, attr);
    if (attr->attrValue("border", 0))
        path = frame(path, b);
    if (!hasArea(path, b))
        return false;
    out = path;
    return true;
}

double NuvShapeElement::ringHoleShare(const NuvAttribute* a)
{
    const double tube = qBound(0.01, a->attrValue("radius", 0.2), 1.0);
    return (1 - tube) / (1 + tube);
}

qint64 NuvShapeElement::polygonPointCount(const QString& text)
{
    qint64 points = 0;
    bool inPoint = false;
    for (const QChar c : text) {
        if (c == ';')
            inPoint = false;
        else if (!inPoint)
            inPoint = true, ++points;
    }
    return points;
}

QString NuvShapeElement::tooManyPointsMessage()
{
    return QCoreApplication::translate("NuvShapeElement", "The outline has more than %L1 points, the most a shape may "
                                                          "have.")
        .arg(kMaxPolygonPoints);
}

namespace {
// The steps a revolving solid is swept in, as its mesh bounds them.
int sweepSteps(const NuvAttribute* a)
{
    return qBound(3, a->attrValue("tess", 40), 300);
}
} // namespace

bool NuvShapeElement::profileWithinSweep(const NuvAttribute* a)
{
    return polygonPointCount(a->attrValue("polygon0", "")) * sweepSteps(a) <= kMaxProfileSweep;
}

QString NuvShapeElement::tooManyProfilePointsMessage(const NuvAttribute* a)
{
    return QCoreApplication::translate("NuvShapeElement", "The profile has more than %L1 points, the most a profile "
                                                          "turned in %L2 steps may have.")
        .arg(kMaxProfileSweep / sweepSteps(a))
        .arg(sweepSteps(a));
}

QPolygonF NuvShapeElement::parsePolygon(const QString& text)
{
    QPolygonF poly;
    if (polygonPointCount(text) > kMaxPolygonPoints)
        return poly;
    for (const QString& pt : text.split(';', Qt::SkipEmptyParts)) {
        const QStringList xy = pt.split(',');
        double x = 0, y = 0;
        if (xy.size() == 2 && readNumber(xy[0], x) && readNumber(xy[1], y))
            poly << QPointF(x, y);
    }
    return poly;
}

bool NuvShapeElement::isSolidType(const QString& type)
{
    static const QStringList types = {"cube", "roundcube", "sphere", "cylinder", "cone", "tour"};
    return types.contains(type);
}

double NuvShapeElement::defaultAlpha(const NuvNode* node)
{
    const bool textBox = node->m_pText && node->m_pAttribute->attrValue("subtype", "") == QLatin1String("text");
    return textBox ? 0.0 : 1.0;
}

bool NuvShapeElement::isPlateBehindText(const NuvNode* node)
{
    if (!node->m_pShape || !node->m_pText)
        return false;
    const NuvAttribute* a = node->m_pShape->m_pAttribute;
    if (a->attrValue("withtext", 0) || a->attrValue("border", 0))
        return false;
    const double alpha = defaultAlpha(node);
    return a->attrValue("fillalpha", alpha, true) > 0 || a->attrValue("bevelalpha", alpha, true) > 0;
}
