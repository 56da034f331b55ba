/*
 * Draws a hue ring around a saturation/value triangle and turns mouse drags and arrow or page keys
 * into an HSV colour. The colour is kept twice, as a QColor and as hue, saturation and value, so a
 * grey keeps the hue it had. User input goes through changeByUser, which clamps, repaints and
 * emits colorChanged only when the 8-bit RGB result differs, while setColor takes a colour from
 * outside. The geometry (centre, radii, corners) is derived from the widget size on each call. The
 * ring and triangle pixels are cached images that paintEvent renders again when the size or, for
 * the triangle, the hue has changed.
 */
#include "qtcolortriangle.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>

#include <algorithm>
#include <cmath>

namespace {

// Gap between the widget edge and the ring and between the ring's inner edge and the triangle's
// corners; a press up to this far outside the ring still counts as on it.
const double kMargin = 2.0;
const double kRingShare = 0.17; // ring width as a share of the outer radius

// std::fmod keeps the sign of its argument, so negative results are moved up by one turn: -30
// gives 330, 370 gives 10.
double normalizedHue(double hue)
{
    hue = std::fmod(hue, 360.0);
    return hue < 0 ? hue + 360.0 : hue;
}

// Projects p onto the line through a and b and clamps the parameter t to 0..1 so the result stays
// on the segment; for a=(0,0), b=(10,0), p=(15,3), t=1.5 is clamped to 1 and gives (10,0). A
// segment of zero length returns a.
QPointF closestOnSegment(const QPointF& p, const QPointF& a, const QPointF& b)
{
    const QPointF ab = b - a;
    const double len2 = QPointF::dotProduct(ab, ab);
    const double t = len2 > 0 ? std::clamp(QPointF::dotProduct(p - a, ab) / len2, 0.0, 1.0) : 0.0;
    return a + ab * t;
}

// Squared distance, which is enough for comparing distances and needs no square root.
double distance2(const QPointF& a, const QPointF& b)
{
    const QPointF d = a - b;
    return QPointF::dotProduct(d, d);
}

} // namespace

// The member defaults (hue 0, saturation 1, value 1) describe this same red, so the first paint
// matches color() without a call to setColor.
QtColorTriangle::QtColorTriangle(QWidget* parent)
    : QWidget(parent)
    , m_color(255, 0, 0)
{
    // StrongFocus lets the widget take focus by tab or click, which keyPressEvent needs.
    setFocusPolicy(Qt::StrongFocus);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

QColor QtColorTriangle::color() const
{
    return m_color;
}

QSize QtColorTriangle::sizeHint() const
{
    return QSize(150, 150);
}

QSize QtColorTriangle::minimumSizeHint() const
{
    return QSize(60, 60);
}

void QtColorTriangle::setColor(const QColor& color)
{
    // The early return keeps a host that echoes the reported colour back from causing another
    // emit.
    if (color == m_color)
        return;
    m_color = color;
    // getHsvF reports a hue of -1 for achromatic colours; m_hue then keeps its earlier value, so
    // setting a grey does not turn the triangle to the red hue.
    double h = -1, s = 0, v = 0;
    color.getHsvF(&h, &s, &v);
    if (h >= 0)
        m_hue = h * 360.0;
    m_saturation = s;
    m_value = v;
    update();
    emit colorChanged(color);
}

QPointF QtColorTriangle::center() const
{
    return QPointF(width() / 2.0, height() / 2.0);
}

double QtColorTriangle::outerRadius() const
{
    // Half the smaller side less the margin, but never below 1. For a 150x150 widget: 75 - 2 = 73
    // outer, and 73 * 0.83 = 60.59 inner.
    return std::max(1.0, std::min(width(), height()) / 2.0 - kMargin);
}

double QtColorTriangle::innerRadius() const
{
    return outerRadius() * (1.0 - kRingShare);
}

QPointF QtColorTriangle::huePoint(double hue) const
{
    // The marker sits halfway across the ring's width.
    const double r = (outerRadius() + innerRadius()) / 2.0;
    const double a = qDegreesToRadians(hue);
    // The y offset is negated because widget y grows downward, so hue angles run counter-clockwise
    // on screen; pickHue and the renderers use the same convention.
    return center() + QPointF(r * std::cos(a), -r * std::sin(a));
}

QPointF QtColorTriangle::corner(int index, double hue) const
{
    // The corners lie kMargin inside the ring's inner edge, at the hue's angle and 120 and 240
    // degrees further on.
    const double r = innerRadius() - kMargin;
    const double a = qDegreesToRadians(hue + 120.0 * index);
    return center() + QPointF(r * std::cos(a), -r * std::sin(a));
}

QPointF QtColorTriangle::colorPoint(double saturation, double value) const
{
    // Weights of the hue, white and black corners.
    const double wHue = value * saturation;
    // The three weights always sum to 1: vs + v(1 - s) + (1 - v). At v=0 only black has weight,
    // whatever s is; at s=1, v=1 only the hue corner has.
    const double wWhite = value * (1.0 - saturation);
    const double wBlack = 1.0 - value;
    return corner(0, m_hue) * wHue + corner(1, m_hue) * wWhite + corner(2, m_hue) * wBlack;
}

void QtColorTriangle::barycentric(const QPointF& p, double hue, double w[3]) const
{
    const QPointF a = corner(0, hue), b = corner(1, hue), c = corner(2, hue);
    // Solves for barycentric weights relative to corner c: w[0] and w[1] come from the two-by-two
    // system with det as its determinant, and w[2] is the remainder, so all three sum to 1 and a
    // point lies inside when none is negative.
    const double det = (b.y() - c.y()) * (a.x() - c.x()) + (c.x() - b.x()) * (a.y() - c.y());
    w[0] = ((b.y() - c.y()) * (p.x() - c.x()) + (c.x() - b.x()) * (p.y() - c.y())) / det;
    w[1] = ((c.y() - a.y()) * (p.x() - c.x()) + (a.x() - c.x()) * (p.y() - c.y())) / det;
    w[2] = 1.0 - w[0] - w[1];
}

QPointF QtColorTriangle::clampToTriangle(const QPointF& p, double hue) const
{
    double w[3];
    barycentric(p, hue, w);
    // A point inside the triangle is kept as it is.
    if (w[0] >= 0 && w[1] >= 0 && w[2] >= 0)
        return p;
    const QPointF a = corner(0, hue), b = corner(1, hue), c = corner(2, hue);
    // Outside, the nearest of the three edge projections is taken, so a drag past the triangle
    // slides along its border.
    const QPointF candidates[3] = {closestOnSegment(p, a, b), closestOnSegment(p, b, c), closestOnSegment(p, c, a)};
    return *std::min_element(std::begin(candidates), std::end(candidates),
                             [&](const QPointF& x, const QPointF& y) { return distance2(p, x) < distance2(p, y); });
}

void QtColorTriangle::changeByUser(double hue, double saturation, double value)
{
    // Keys can step beyond the ranges, so hue is wrapped and saturation and value clamped before
    // use.
    m_hue = normalizedHue(hue);
    m_saturation = std::clamp(saturation, 0.0, 1.0);
    m_value = std::clamp(value, 0.0, 1.0);
    update();
    // Reported colours are plain 8-bit RGB, so a host that shows them back
    // with setColor does not start a second report.
    const QColor rgb = QColor::fromHsvF(m_hue / 360.0, m_saturation, m_value).toRgb();
    // Alpha comes from the current colour, since the HSV route carries none.
    const QColor next(rgb.red(), rgb.green(), rgb.blue(), m_color.alpha());
    // Rounding can leave the RGB unchanged; for example, with saturation 0 a hue change moves the
    // marker and redraws the triangle but gives the same grey, so nothing is emitted.
    if (next == m_color)
        return;
    m_color = next;
    emit colorChanged(next);
}

void QtColorTriangle::pickHue(const QPointF& p)
{
    const QPointF d = p - center();
    // At the exact centre there is no direction, so the hue stays.
    if (d.isNull())
        return;
    changeByUser(qRadiansToDegrees(std::atan2(-d.y(), d.x())), m_saturation, m_value);
}

void QtColorTriangle::pickSaturationValue(const QPointF& p)
{
    double w[3];
    // The point is clamped first so the weights are non-negative. Value is the hue plus white
    // weights and saturation is the hue weight's share of it: weights (0.3, 0.3, 0.4) give value
    // 0.6 and saturation 0.5, which colorPoint maps back to the same point.
    barycentric(clampToTriangle(p, m_hue), m_hue, w);
    const double value = std::clamp(w[0] + w[1], 0.0, 1.0);
    // Near the black corner the value is about 0 and saturation has no meaning, so the old
    // saturation is kept.
    const double saturation = value > 1e-9 ? std::clamp(w[0] / value, 0.0, 1.0) : m_saturation;
    changeByUser(m_hue, saturation, value);
}

void QtColorTriangle::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return QWidget::mousePressEvent(event);
    const QPointF p = event->localPos();
    const double r = std::sqrt(distance2(p, center()));
    double w[3];
    barycentric(p, m_hue, w);
    // The drag kind is chosen once at press; a press in neither region leaves m_drag at None, so
    // the following moves change nothing.
    if (r >= innerRadius() && r <= outerRadius() + kMargin) {
        m_drag = Drag::Ring;
        pickHue(p);
    } else if (w[0] >= 0 && w[1] >= 0 && w[2] >= 0) {
        m_drag = Drag::Triangle;
        pickSaturationValue(p);
    }
}

void QtColorTriangle::mouseMoveEvent(QMouseEvent* event)
{
    // Mouse tracking is not turned on here, so move events arrive only while a button is held.
    if (m_drag == Drag::Ring)
        pickHue(event->localPos());
    else if (m_drag == Drag::Triangle)
        pickSaturationValue(event->localPos());
}

void QtColorTriangle::mouseReleaseEvent(QMouseEvent* event)
{
    // The release position is applied as a last move before the drag ends.
    mouseMoveEvent(event);
    m_drag = Drag::None;
}

void QtColorTriangle::keyPressEvent(QKeyEvent* event)
{
    // One 8-bit step for saturation and value; the hue moves one degree per press,
    // counter-clockwise for Left.
    const double step = 1.0 / 255.0;
    switch (event->key()) {
    case Qt::Key_Left: changeByUser(m_hue + 1.0, m_saturation, m_value); break;
    case Qt::Key_Right: changeByUser(m_hue - 1.0, m_saturation, m_value); break;
    case Qt::Key_Up: changeByUser(m_hue, m_saturation, m_value + step); break;
    case Qt::Key_Down: changeByUser(m_hue, m_saturation, m_value - step); break;
    case Qt::Key_PageUp: changeByUser(m_hue, m_saturation + step, m_value); break;
    case Qt::Key_PageDown: changeByUser(m_hue, m_saturation - step, m_value); break;
    default: QWidget::keyPressEvent(event);
    }
}

void QtColorTriangle::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // Releases the images of the old size; paintEvent's size check renders them again at the new
    // one.
    m_ring = QImage();
    m_triangle = QImage();
}

void QtColorTriangle::renderRing()
{
    // The image covers the whole widget with each pixel's hue taken from its angle; the ring path
    // in paintEvent limits what shows to the annulus.
    m_ring = QImage(size(), QImage::Format_ARGB32);
    const QPointF c = center();
    for (int y = 0; y < m_ring.height(); ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(m_ring.scanLine(y));
        for (int x = 0; x < m_ring.width(); ++x) {
            // Angles are taken at pixel centres (+0.5), with y flipped as in huePoint.
            const double hue = normalizedHue(qRadiansToDegrees(std::atan2(c.y() - (y + 0.5), (x + 0.5) - c.x())));
            line[x] = QColor::fromHsvF(hue / 360.0, 1.0, 1.0).rgb();
        }
    }
}

void QtColorTriangle::renderTriangle()
{
    m_triangle = QImage(size(), QImage::Format_ARGB32);
    // Remembers the hue drawn, so paintEvent knows when the triangle is out of date.
    m_triangleHue = m_hue;
    for (int y = 0; y < m_triangle.height(); ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(m_triangle.scanLine(y));
        for (int x = 0; x < m_triangle.width(); ++x) {
            double w[3];
            barycentric(QPointF(x + 0.5, y + 0.5), m_hue, w);
            // Pixels just outside the edges take the edge colour, so the
            // antialiased outline has no dark fringe.
            const double a = std::max(0.0, w[0]), b = std::max(0.0, w[1]), k = std::max(0.0, w[2]);
            const double sum = a + b + k;
            // Turns the clamped weights into value and saturation as pickSaturationValue does,
            // after dividing by their sum.
            const double value = sum > 0 ? (a + b) / sum : 0.0;
            const double saturation = a + b > 0 ? a / (a + b) : 0.0;
            line[x] = QColor::fromHsvF(m_hue / 360.0, saturation, value).rgb();
        }
    }
}

void QtColorTriangle::paintEvent(QPaintEvent*)
{
    // Rendering happens lazily here, not on resize or hue change.
    if (m_ring.size() != size())
        renderRing();
    if (m_triangle.size() != size() || m_triangleHue != m_hue)
        renderTriangle();

    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPointF c = center();

    QPainterPath ring;
    // Two ellipses in one path under QPainterPath's default odd-even fill leave the inner disc
    // unfilled, so only the annulus takes the ring image.
    ring.addEllipse(c, outerRadius(), outerRadius());
    ring.addEllipse(c, innerRadius(), innerRadius());
    painter.setPen(QPen(palette().color(QPalette::Mid), 1));
    // The cached images cover the whole widget from its origin, so the image brushes line up with
    // the shapes drawn on them.
    painter.setBrush(QBrush(m_ring));
    painter.drawPath(ring);

    const QPointF triangle[3] = {corner(0, m_hue), corner(1, m_hue), corner(2, m_hue)};
    painter.setPen(Qt::NoPen);
    painter.setBrush(QBrush(m_triangle));
    painter.drawPolygon(triangle, 3);

    // Hue marker across the ring, and a ring around the current colour.
    const double a = qDegreesToRadians(m_hue);
    const QPointF dir(std::cos(a), -std::sin(a));
    painter.setPen(QPen(Qt::black, 2));
    painter.drawLine(c + dir * innerRadius(), c + dir * outerRadius());
    painter.setBrush(Qt::NoBrush);
    // Black is used over light, weakly saturated colours and white elsewhere, so the marker stays
    // visible.
    painter.setPen(QPen(m_value > 0.6 && m_saturation < 0.5 ? Qt::black : Qt::white, 1.5));
    painter.drawEllipse(colorPoint(m_saturation, m_value), 4.0, 4.0);
}
