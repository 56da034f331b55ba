#include "nuvsvgdocument.h"

#include "nuvboundsoverlap.h"
#include "nuvfilegate.h"
#include "nuvfileidentity.h"
#include "nuvoutlinecrossings.h"
#include "nuvoutlineunion.h"
#include "nuvpaths.h"
#include "nuvxmlgate.h"
#include "nuvxmlutil.h"

#include <QDomDocument>
#include <QFile>
#include <QHash>
#include <QTransform>
#include <QVector>
#include <QtMath>
#include <cmath>
#include <memory>
#include <mutex>

namespace {

const QString kSvgNamespace = QStringLiteral("http://www.w3.org/2000/svg");
// Shapes reaching further from the origin, in the drawing's pixels, are
// left out (as are those that reach no number at all): the meshes hold
// single floats, and nothing real is drawn that far out.
const double kMaxCoordinate = 1e7;
// Drawings are read whole into a tree of elements; a file this large is
// far past any outline worth extruding.
const qint64 kMaxSvgBytes = qint64(64) << 20;
// The tree of elements is built before any shape is read: this many take
// about a second on a loaded machine, and are counted in the text first.
const int kMaxElements = 20000;
// Points of the shapes, curves cut into steps as their crossings are
// counted: counting and merging them take about a second at this many (a
// thousand layers of large circles), where their text may be a few
// kilobytes.
const qint64 kMaxDrawnPoints = 250000;
const qint64 kMaxMergedPoints = 1000000;
// Separate parts of the merged outline: like parts bevelled together (a
// path of dense dashes) take seconds per thousand.
const int kMaxParts = 4000;

// Reads the numbers, flags and separators of SVG attribute syntax.
class Scanner
{
public:
    explicit Scanner(const QString& text) : m_text(text) {}

    bool atEnd()
    {
        skipSpace();
        return m_pos >= m_text.size();
    }
    QChar peek()
    {
        skipSpace();
        return m_pos < m_text.size() ? m_text[m_pos] : QChar();
    }
    void advance() { ++m_pos; }
    int position() const { return m_pos; }
    bool nextIsNumber()
    {
        const QChar c = peek();
        return c.isDigit() || c == '-' || c == '+' || c == '.';
    }
    // A number, then one optional comma. False (and nothing read) when the
    // text there is not a finite number.
    bool number(double& out)
    {
        skipSpace();
        int p = m_pos;
        const int start = p;
        auto digits = [&] {
            const int from = p;
            while (p < m_text.size() && m_text[p].isDigit())
                ++p;
            return p > from;
        };
        if (p < m_text.size() && (m_text[p] == '-' || m_text[p] == '+'))
            ++p;
        bool any = digits();
        if (p < m_text.size() && m_text[p] == '.') {
            ++p;
            any = digits() || any;
        }
        if (!any)
            return false;
        if (p < m_text.size() && (m_text[p] == 'e' || m_text[p] == 'E')) {
            int q = p + 1;
            if (q < m_text.size() && (m_text[q] == '-' || m_text[q] == '+'))
                ++q;
            if (q < m_text.size() && m_text[q].isDigit()) {
                p = q;
                digits();
            }
        }
        bool ok = false;
        const double value = m_text.midRef(start, p - start).toDouble(&ok);
        if (!ok || !std::isfinite(value))
            return false;
        out = value;
        m_pos = p;
        skipComma();
        return true;
    }
    // An arc flag: a single 0 or 1, which needs no separator after it.
    bool flag(bool& out)
    {
        const QChar c = peek();
        if (c != '0' && c != '1')
            return false;
        out = c == '1';
        ++m_pos;
        skipComma();
        return true;
    }
    // The rest of the text from here (units after a number).
    QStringRef rest() const { return m_text.midRef(m_pos).trimmed(); }

private:
    void skipSpace()
    {
        while (m_pos < m_text.size() && m_text[m_pos].isSpace())
            ++m_pos;
    }
    void skipComma()
    {
        skipSpace();
        if (m_pos < m_text.size() && m_text[m_pos] == ',')
            ++m_pos;
    }

    const QString& m_text;
    int m_pos = 0;
};

QVector<double> numbers(const QString& text)
{
    QVector<double> out;
    Scanner s(text);
    double v;
    while (s.number(v))
        out << v;
    return out;
}

// A length with an optional unit, in pixels; percentages are of reference.
bool parseLength(const QString& text, double reference, double& out)
{
    Scanner s(text);
    double v;
    if (!s.number(v))
        return false;
    const QString unit = s.rest().toString();
    static const QHash<QString, double> perUnit = {
        {"", 1}, {"px", 1}, {"pt", 96.0 / 72}, {"pc", 16}, {"mm", 96 / 25.4}, {"cm", 96 / 2.54},
        {"in", 96}, {"em", 16}, {"ex", 8}};
    if (unit == "%") {
        out = v * reference / 100;
        return std::isfinite(out);
    }
    const auto it = perUnit.find(unit);
    if (it == perUnit.end())
        return false;
    out = v * *it;
    return std::isfinite(out);
}

// Appends one elliptical arc as cubic curves (the centre form of the arc
// computed from its end points, as the SVG rules describe).
void arcTo(QPainterPath& path, double rx, double ry, double angleDeg, bool large, bool sweep, const QPointF& to)
{
    const QPointF from = path.currentPosition();
    if (from == to)
        return;
    rx = std::abs(rx);
    ry = std::abs(ry);
    // Radii that dwarf the chord bend it less than any float can show.
    const double chord = std::hypot(to.x() - from.x(), to.y() - from.y());
    if (rx == 0 || ry == 0 || (!large && qMin(rx, ry) > 1e6 * chord)) {
        path.lineTo(to);
        return;
    }
    const double phi = qDegreesToRadians(angleDeg);
    const double cosPhi = std::cos(phi), sinPhi = std::sin(phi);
    const double dx2 = (from.x() - to.x()) / 2, dy2 = (from.y() - to.y()) / 2;
    const double x1 = cosPhi * dx2 + sinPhi * dy2;
    const double y1 = -sinPhi * dx2 + cosPhi * dy2;
    const double lambda = (x1 / rx) * (x1 / rx) + (y1 / ry) * (y1 / ry);
    if (lambda > 1) {
        // Grown just enough to reach, computed without squaring tiny radii.
        const double grownX = std::hypot(x1, y1 * rx / ry), grownY = std::hypot(x1 * ry / rx, y1);
        rx = grownX;
        ry = grownY;
    }
    const double num = rx * rx * ry * ry - rx * rx * y1 * y1 - ry * ry * x1 * x1;
    const double den = rx * rx * y1 * y1 + ry * ry * x1 * x1;
    const double coef = (large == sweep ? -1 : 1) * std::sqrt(qMax(0.0, num / den));
    const double cxp = coef * rx * y1 / ry, cyp = -coef * ry * x1 / rx;
    const double cx = cosPhi * cxp - sinPhi * cyp + (from.x() + to.x()) / 2;
    const double cy = sinPhi * cxp + cosPhi * cyp + (from.y() + to.y()) / 2;
    const double theta = std::atan2((y1 - cyp) / ry, (x1 - cxp) / rx);
    double delta = std::atan2((-y1 - cyp) / ry, (-x1 - cxp) / rx) - theta;
    if (sweep && delta < 0)
        delta += 2 * M_PI;
    else if (!sweep && delta > 0)
        delta -= 2 * M_PI;
    if (!std::isfinite(cx) || !std::isfinite(cy) || !std::isfinite(theta) || !std::isfinite(delta)
        || !std::isfinite(rx) || !std::isfinite(ry)) {
        path.lineTo(to);
        return;
    }

    auto point = [&](double a) {
        return QPointF(cx + rx * std::cos(a) * cosPhi - ry * std::sin(a) * sinPhi,
                       cy + rx * std::cos(a) * sinPhi + ry * std::sin(a) * cosPhi);
    };
    auto tangent = [&](double a) {
        return QPointF(-rx * std::sin(a) * cosPhi - ry * std::cos(a) * sinPhi,
                       -rx * std::sin(a) * sinPhi + ry * std::cos(a) * cosPhi);
    };
    const int segments = qMax(1, int(std::ceil(std::abs(delta) / (M_PI / 2) - 1e-9)));
    const double step = delta / segments;
    const double k = 4.0 / 3.0 * std::tan(step / 4);
    double a = theta;
    for (int i = 0; i < segments; ++i) {
        const double b = a + step;
        const QPointF end = i + 1 == segments ? to : point(b);
        path.cubicTo(point(a) + k * tangent(a), end - k * tangent(b), end);
        a = b;
    }
}

// Path data; what precedes a syntax error is kept, as SVG viewers do.
// Every round reads at least one character or ends the parse.
QPainterPath parsePathData(const QString& d)
{
    QPainterPath path;
    Scanner s(d);
    QChar command;
    QPointF current, start, lastControl;
    QChar previous;
    while (!s.atEnd()) {
        const int from = s.position();
        if (s.peek().isLetter()) {
            command = s.peek();
            s.advance();
        } else if (command.isNull() || command.toUpper() == 'Z' || !s.nextIsNumber()) {
            // A close path takes no numbers, so none can repeat it.
            break;
        }
        // Path data must begin with a move.
        if (path.elementCount() == 0 && command.toUpper() != 'M')
            break;
        const bool relative = command.isLower();
        const QPointF base = relative ? current : QPointF();
        const QChar upper = command.toUpper();
        double v[7];
        auto read = [&](int n) {
            for (int i = 0; i < n; ++i)
                if (!s.number(v[i]))
                    return false;
            return true;
        };
        bool ok = true;
        switch (upper.toLatin1()) {
        case 'M':
            if ((ok = read(2))) {
                current = start = base + QPointF(v[0], v[1]);
                path.moveTo(current);
                // Further pairs after a move are lines.
                command = relative ? 'l' : 'L';
            }
            break;
        case 'L':
            if ((ok = read(2)))
                path.lineTo(current = base + QPointF(v[0], v[1]));
            break;
        case 'H':
            if ((ok = read(1)))
                path.lineTo(current = QPointF(relative ? current.x() + v[0] : v[0], current.y()));
            break;
        case 'V':
            if ((ok = read(1)))
                path.lineTo(current = QPointF(current.x(), relative ? current.y() + v[0] : v[0]));
            break;
        case 'C':
            if ((ok = read(6))) {
                lastControl = base + QPointF(v[2], v[3]);
                path.cubicTo(base + QPointF(v[0], v[1]), lastControl, current = base + QPointF(v[4], v[5]));
            }
            break;
        case 'S':
            if ((ok = read(4))) {
                const bool follows = previous == 'C' || previous == 'S';
                const QPointF first = follows ? 2 * current - lastControl : current;
                lastControl = base + QPointF(v[0], v[1]);
                path.cubicTo(first, lastControl, current = base + QPointF(v[2], v[3]));
            }
            break;
        case 'Q':
            if ((ok = read(4))) {
                lastControl = base + QPointF(v[0], v[1]);
                path.quadTo(lastControl, current = base + QPointF(v[2], v[3]));
            }
            break;
        case 'T':
            if ((ok = read(2))) {
                const bool follows = previous == 'Q' || previous == 'T';
                lastControl = follows ? 2 * current - lastControl : current;
                path.quadTo(lastControl, current = base + QPointF(v[0], v[1]));
            }
            break;
        case 'A': {
            bool large = false, sweep = false;
            ok = s.number(v[0]) && s.number(v[1]) && s.number(v[2]) && s.flag(large) && s.flag(sweep)
                 && s.number(v[3]) && s.number(v[4]);
            if (ok) {
                arcTo(path, v[0], v[1], v[2], large, sweep, current = base + QPointF(v[3], v[4]));
            }
            break;
        }
        case 'Z':
            path.closeSubpath();
            current = start;
            break;
        default:
            ok = false;
        }
        if (!ok || s.position() == from)
            break;
        previous = upper;
    }
    return path;
}

QPolygonF parsePoints(const QString& text)
{
    const QVector<double> v = numbers(text);
    QPolygonF poly;
    for (int i = 0; i + 1 < v.size(); i += 2)
        poly << QPointF(v[i], v[i + 1]);
    return poly;
}

// A transform list; a list with an error counts as no transform.
QTransform parseTransform(const QString& text)
{
    QTransform total;
    int pos = 0;
    while (pos < text.size()) {
        while (pos < text.size() && (text[pos].isSpace() || text[pos] == ','))
            ++pos;
        if (pos >= text.size())
            break;
        const int open = text.indexOf('(', pos), close = text.indexOf(')', pos);
        if (open < 0 || close < open)
            return QTransform();
        const QString name = text.mid(pos, open - pos).trimmed();
        const QVector<double> v = numbers(text.mid(open + 1, close - open - 1));
        pos = close + 1;
        QTransform t;
        if (name == "matrix" && v.size() == 6) {
            t = QTransform(v[0], v[1], v[2], v[3], v[4], v[5]);
        } else if (name == "translate" && (v.size() == 1 || v.size() == 2)) {
            t.translate(v[0], v.value(1, 0));
        } else if (name == "scale" && (v.size() == 1 || v.size() == 2)) {
            t.scale(v[0], v.value(1, v[0]));
        } else if (name == "rotate" && (v.size() == 1 || v.size() == 3)) {
            const QPointF c = v.size() == 3 ? QPointF(v[1], v[2]) : QPointF();
            t.translate(c.x(), c.y());
            t.rotate(v[0]);
            t.translate(-c.x(), -c.y());
        } else if (name == "skewX" && v.size() == 1) {
            t = QTransform(1, 0, std::tan(qDegreesToRadians(v[0])), 1, 0, 0);
        } else if (name == "skewY" && v.size() == 1) {
            t = QTransform(1, std::tan(qDegreesToRadians(v[0])), 0, 1, 0, 0);
        } else {
            return QTransform();
        }
        // The rightmost transform of a list acts first.
        total = t * total;
    }
    return total;
}

// One property from the attribute or from the "style" attribute.
QString property(const QDomElement& e, const QString& name)
{
    const QString style = e.attribute("style");
    for (const QString& decl : style.split(';')) {
        const int colon = decl.indexOf(':');
        if (colon > 0 && decl.left(colon).trimmed() == name)
            return decl.mid(colon + 1).trimmed();
    }
    return e.attribute(name).trimmed();
}

// Maps a view box onto a viewport of the given size.
QTransform viewBoxTransform(const QRectF& box, const QSizeF& viewport, const QString& aspect)
{
    QTransform t;
    if (box.isEmpty() || viewport.isEmpty())
        return t;
    double sx = viewport.width() / box.width(), sy = viewport.height() / box.height();
    const QStringList words = aspect.simplified().split(' ', Qt::SkipEmptyParts);
    const QString align = words.value(0, "xMidYMid") == "defer" ? words.value(1, "xMidYMid") : words.value(0, "xMidYMid");
    double tx = -box.x() * sx, ty = -box.y() * sy;
    if (align != "none") {
        const bool slice = words.contains("slice");
        sx = sy = slice ? qMax(sx, sy) : qMin(sx, sy);
        const double freeX = viewport.width() - box.width() * sx, freeY = viewport.height() - box.height() * sy;
        const double fx = align.contains("xMid") ? 0.5 : align.contains("xMax") ? 1 : 0;
        const double fy = align.contains("YMid") ? 0.5 : align.contains("YMax") ? 1 : 0;
        tx = -box.x() * sx + freeX * fx;
        ty = -box.y() * sy + freeY * fy;
    }
    t.translate(tx, ty);
    t.scale(sx, sy);
    return t;
}

QRectF parseViewBox(const QString& text)
{
    const QVector<double> v = numbers(text);
    if (v.size() != 4 || !(v[2] > 0) || !(v[3] > 0))
        return QRectF();
    return QRectF(v[0], v[1], v[2], v[3]);
}

bool withinReach(const QRectF& r)
{
    return std::abs(r.left()) <= kMaxCoordinate && std::abs(r.right()) <= kMaxCoordinate
           && std::abs(r.top()) <= kMaxCoordinate && std::abs(r.bottom()) <= kMaxCoordinate;
}

struct Piece
{
    QPainterPath path;
    Qt::FillRule rule;
};

struct Frame
{
    QTransform ctm;
    Qt::FillRule rule = Qt::WindingFill;
    QSizeF viewport; // for percentages
};

class Reader
{
public:
    // False when the root is not an SVG element.
    bool read(const QDomElement& root)
    {
        if (root.localName() != QLatin1String("svg") || !isSvg(root))
            return false;
        readRoot(root);
        return true;
    }

    QVector<Piece> pieces;
    QSizeF declaredSize;
    QRectF viewBox;

private:
    static bool isSvg(const QDomElement& e)
    {
        const QString ns = e.namespaceURI();
        return ns.isEmpty() || ns == kSvgNamespace;
    }

    void readRoot(const QDomElement& a)
    {
        viewBox = parseViewBox(a.attribute("viewBox"));
        double w = 0, h = 0;
        // A size of zero would hide the drawing; such a size counts as absent.
        const bool hasW = parseLength(a.attribute("width"), viewBox.width(), w) && w > 0;
        const bool hasH = parseLength(a.attribute("height"), viewBox.height(), h) && h > 0;
        if (hasW && hasH)
            declaredSize = QSizeF(w, h);
        else if (!viewBox.isEmpty() && (hasW || hasH))
            declaredSize = hasW ? QSizeF(w, w * viewBox.height() / viewBox.width())
                                : QSizeF(h * viewBox.width() / viewBox.height(), h);
        Frame root;
        root.viewport = !declaredSize.isEmpty() ? declaredSize : !viewBox.isEmpty() ? viewBox.size() : QSizeF(100, 100);
        if (!viewBox.isEmpty()) {
            root.ctm = viewBoxTransform(viewBox, declaredSize.isEmpty() ? viewBox.size() : declaredSize,
                                        a.attribute("preserveAspectRatio"));
            root.viewport = viewBox.size();
        }
        readChildren(a, inherit(root, a, false));
    }

    Frame inherit(const Frame& parent, const QDomElement& a, bool withTransform)
    {
        Frame f = parent;
        if (withTransform && a.hasAttribute("transform"))
            f.ctm = parseTransform(a.attribute("transform")) * parent.ctm;
        const QString rule = property(a, "fill-rule");
        if (rule == "evenodd")
            f.rule = Qt::OddEvenFill;
        else if (rule == "nonzero")
            f.rule = Qt::WindingFill;
        return f;
    }

    void readChildren(const QDomElement& parent, const Frame& frame)
    {
        for (QDomElement a = parent.firstChildElement(); !a.isNull(); a = a.nextSiblingElement()) {
            const QString name = a.localName();
            if (!isSvg(a) || property(a, "display") == "none")
                continue;
            if (name == QLatin1String("g") || name == QLatin1String("a") || name == QLatin1String("switch"))
                readChildren(a, inherit(frame, a, true));
            else if (name == QLatin1String("svg"))
                readChildren(a, nestedViewport(inherit(frame, a, true), a));
            else
                addShape(name, inherit(frame, a, true), a);
        }
    }

    Frame nestedViewport(Frame f, const QDomElement& a)
    {
        const QSizeF& vp = f.viewport;
        double x = 0, y = 0, w = vp.width(), h = vp.height();
        parseLength(a.attribute("x"), vp.width(), x);
        parseLength(a.attribute("y"), vp.height(), y);
        parseLength(a.attribute("width"), vp.width(), w);
        parseLength(a.attribute("height"), vp.height(), h);
        QTransform local = QTransform::fromTranslate(x, y);
        const QRectF box = parseViewBox(a.attribute("viewBox"));
        if (!box.isEmpty() && w > 0 && h > 0) {
            local = viewBoxTransform(box, QSizeF(w, h), a.attribute("preserveAspectRatio")) * local;
            f.viewport = box.size();
        } else {
            f.viewport = QSizeF(w, h);
        }
        f.ctm = local * f.ctm;
        return f;
    }

    double length(const QDomElement& a, const char* name, double reference)
    {
        double v = 0;
        parseLength(a.attribute(QLatin1String(name)), reference, v);
        return v;
    }

    void addShape(const QString& name, const Frame& f, const QDomElement& a)
    {
        const double vw = f.viewport.width(), vh = f.viewport.height();
        const double diagonal = std::sqrt((vw * vw + vh * vh) / 2);
        QPainterPath path;
        if (name == "path") {
            path = parsePathData(a.attribute("d"));
        } else if (name == "rect") {
            const QRectF r(length(a, "x", vw), length(a, "y", vh), length(a, "width", vw), length(a, "height", vh));
            if (!(r.width() > 0) || !(r.height() > 0))
                return;
            double rx = -1, ry = -1;
            if (!parseLength(a.attribute("rx"), vw, rx) || rx < 0)
                rx = -1;
            if (!parseLength(a.attribute("ry"), vh, ry) || ry < 0)
                ry = -1;
            rx = rx < 0 ? qMax(0.0, ry) : rx;
            ry = ry < 0 ? rx : ry;
            rx = qMin(rx, r.width() / 2);
            ry = qMin(ry, r.height() / 2);
            if (rx > 0 && ry > 0)
                path.addRoundedRect(r, rx, ry);
            else
                path.addRect(r);
        } else if (name == "circle") {
            const double r = length(a, "r", diagonal);
            if (r > 0)
                path.addEllipse(QPointF(length(a, "cx", vw), length(a, "cy", vh)), r, r);
        } else if (name == "ellipse") {
            const double rx = length(a, "rx", vw), ry = length(a, "ry", vh);
            if (rx > 0 && ry > 0)
                path.addEllipse(QPointF(length(a, "cx", vw), length(a, "cy", vh)), rx, ry);
        } else if (name == "line") {
            path.moveTo(length(a, "x1", vw), length(a, "y1", vh));
            path.lineTo(length(a, "x2", vw), length(a, "y2", vh));
        } else if (name == "polyline" || name == "polygon") {
            const QPolygonF poly = parsePoints(a.attribute("points"));
            if (poly.size() < 2)
                return;
            path.addPolygon(poly);
            if (name == "polygon")
                path.closeSubpath();
        }
        if (path.isEmpty())
            return;
        path.setFillRule(f.rule);
        path = f.ctm.map(path);
        if (!withinReach(path.boundingRect()))
            return;
        pieces.append({path, f.rule});
    }
};

// Boolean operations flatten curves at a fixed tolerance in path units, so
// they run on a copy moved to the origin and scaled to a fixed extent, which
// keeps small drawings smooth and far or tiny ones finite.
template <typename Op>
QPainterPath atFineScale(const QRectF& bounds, Op op)
{
    const double extent = qMax(bounds.width(), bounds.height());
    double scale = extent > 0 ? 4096 / extent : 1;
    if (!std::isfinite(scale))
        scale = 1;
    QTransform up = QTransform::fromScale(scale, scale);
    up.translate(-bounds.left(), -bounds.top());
    QTransform down = QTransform::fromTranslate(bounds.left(), bounds.top());
    down.scale(1 / scale, 1 / scale);
    return op(up) * down;
}

// The filled area of all elements together. Each element fills under its
// own rule and paints over the others, so overlapping elements are united;
// elements apart from each other are simply put side by side. False when
// the overlapping outlines are too many points to merge.
bool combine(const QVector<Piece>& pieces, QPainterPath& out)
{
    out = QPainterPath();
    if (pieces.isEmpty())
        return true;
    if (pieces.size() == 1) {
        out = pieces.first().path;
        return true;
    }

    QVector<QRectF> bounds(pieces.size());
    QRectF extent;
    bool mixedRules = false;
    for (int i = 0; i < pieces.size(); ++i) {
        bounds[i] = pieces[i].path.boundingRect();
        extent |= bounds[i];
        mixedRules = mixedRules || pieces[i].rule != pieces[0].rule;
    }
    const QVector<bool> overlapping = findOverlappingBounds(bounds);
    if (!overlapping.contains(true) && !mixedRules) {
        out.setFillRule(pieces[0].rule);
        for (const Piece& p : pieces)
            out.addPath(p.path);
        return true;
    }

    bool merged = true;
    out = atFineScale(extent, [&](const QTransform& up) {
        // A lone element under the other rule is made rule-free too.
        QVector<QPainterPath> toUnite;
        QPainterPath all;
        all.setFillRule(Qt::OddEvenFill);
        for (int i = 0; i < pieces.size(); ++i) {
            if (overlapping[i] || pieces[i].rule != Qt::OddEvenFill)
                toUnite << up.map(pieces[i].path);
            else
                all.addPath(up.map(pieces[i].path));
        }
        QPainterPath united;
        merged = uniteOutlines(toUnite, kMaxMergedPoints, united);
        all.addPath(united);
        return all;
    });
    out.setFillRule(Qt::OddEvenFill);
    return merged;
}

// Start tags in an XML text: what the tree built from it holds at least.
int startTags(const QString& text)
{
    int count = 0;
    for (int i = text.indexOf('<'); i >= 0 && i + 1 < text.size(); i = text.indexOf('<', i + 1)) {
        const QChar next = text[i + 1];
        count += next.isLetter() || next == '_' || next == ':';
    }
    return count;
}

qint64 pointCount(const std::vector<NuvContour>& contours)
{
    qint64 count = 0;
    for (const NuvContour& c : contours)
        count += qint64(c.size());
    return count;
}

int partCount(const QPainterPath& path)
{
    int count = 0;
    for (int i = 0; i < path.elementCount(); ++i)
        count += path.elementAt(i).isMoveTo();
    return count;
}

bool isFinite(const QRectF& r)
{
    return std::isfinite(r.x()) && std::isfinite(r.y()) && std::isfinite(r.width()) && std::isfinite(r.height());
}

} // namespace

NuvSvgDocument* NuvSvgDocument::load(const QString& path, QString* why)
{
    if (why)
        why->clear();
    const auto refuse = [why](const QString& reason) {
        if (why)
            *why = reason;
        return nullptr;
    };
    QByteArray bytes;
    QString text;
    if (NuvFileGate::read(path, kMaxSvgBytes, bytes) != NuvFileGate::Opened || !NuvXmlGate::decode(bytes, text))
        return nullptr;
    bytes.clear();
    const int elements = startTags(text);
    if (elements > kMaxElements)
        return refuse(tr("The drawing has %L1 elements, more than the %L2 an import reads: join its shapes or remove "
                         "some of its layers.")
                          .arg(elements)
                          .arg(kMaxElements));
    QDomDocument dom;
    Reader reader;
    if (!parseXml(text, dom, true) || !reader.read(dom.documentElement()))
        return nullptr;
    text.clear();
    dom.clear();
    // Merging and filling work through every crossing: an outline that
    // crosses itself millions of times would hold the window for minutes.
    QVector<QPainterPath> paths;
    paths.reserve(reader.pieces.size());
    for (const Piece& piece : reader.pieces)
        paths << piece.path;
    const std::vector<NuvContour> contours = NuvOutlineCrossings::contours(paths);
    const qint64 points = pointCount(contours);
    if (points > kMaxDrawnPoints)
        return refuse(tr("The shapes of the drawing have %L1 points once their curves are cut into steps, more than "
                         "the %L2 an import takes: simplify its curves or remove some of its layers.")
                          .arg(points)
                          .arg(kMaxDrawnPoints));
    const qint64 crossings = NuvOutlineCrossings::count(contours);
    if (crossings > NuvOutlineCrossings::kLimit)
        return refuse(NuvOutlineCrossings::refusal());
    std::unique_ptr<NuvSvgDocument> doc(new NuvSvgDocument);
    doc->m_nCrossings = crossings;
    doc->m_declaredSize = reader.declaredSize;
    doc->m_viewBox = reader.viewBox;
    if (!combine(reader.pieces, doc->m_outline))
        return refuse(tr("The overlapping shapes of the drawing have more than %L1 points, the most an import merges.")
                          .arg(kMaxMergedPoints));
    const int parts = partCount(doc->m_outline);
    if (parts > kMaxParts)
        return refuse(tr("The outline of the drawing has %L1 separate parts, more than the %L2 a shape takes: join "
                         "its small parts or remove some of them.")
                          .arg(parts)
                          .arg(kMaxParts));
    if (!isFinite(doc->m_outline.boundingRect()))
        doc->m_outline = QPainterPath();
    return doc.release();
}

namespace {

// Drawings read, by file identity. A shape asks on the thread that builds
// its mesh; the first to ask reads the file while the others wait for it,
// and different files are read side by side.
class SharedDrawings
{
public:
    struct Entry
    {
        std::once_flag read;
        std::shared_ptr<const NuvSvgDocument> doc;
        QString why;
        quint64 lastUse = 0;
    };

    std::shared_ptr<Entry> entry(const QString& key)
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        std::shared_ptr<Entry>& slot = m_entries[key];
        if (!slot) {
            dropLeastUsed();
            slot = std::make_shared<Entry>();
        }
        slot->lastUse = ++m_nUses;
        return slot;
    }

private:
    // Far more drawings than a document shows at once; a file changed on
    // disk leaves its old entry behind, dropped here in time.
    static constexpr int kMostEntries = 64;

    void dropLeastUsed()
    {
        if (m_entries.size() < kMostEntries)
            return;
        auto oldest = m_entries.begin();
        for (auto it = m_entries.begin(); it != m_entries.end(); ++it)
            if (it.value() && (!oldest.value() || it.value()->lastUse < oldest.value()->lastUse))
                oldest = it;
        m_entries.erase(oldest);
    }

    std::mutex m_mutex;
    QHash<QString, std::shared_ptr<Entry>> m_entries;
    quint64 m_nUses = 0;
};

SharedDrawings& sharedDrawings()
{
    static SharedDrawings drawings;
    return drawings;
}

} // namespace

std::shared_ptr<const NuvSvgDocument> NuvSvgDocument::shared(const QString& path, QString* why)
{
    if (why)
        why->clear();
    const QString key = NuvFileIdentity::of(path).key();
    if (key.isEmpty())
        return nullptr;
    const std::shared_ptr<SharedDrawings::Entry> entry = sharedDrawings().entry(key);
    std::call_once(entry->read, [&] { entry->doc.reset(load(path, &entry->why)); });
    if (why)
        *why = entry->why;
    return entry->doc;
}

void NuvSvgDocument::appendOutline(QPainterPath& out) const
{
    if (out.isEmpty())
        out.setFillRule(m_outline.fillRule());
    out.addPath(m_outline);
}

QSizeF NuvSvgDocument::size() const
{
    if (!m_declaredSize.isEmpty())
        return m_declaredSize;
    if (!m_viewBox.isEmpty())
        return m_viewBox.size();
    return m_outline.boundingRect().size();
}

QSizeF getSVGBound(const QString& file, QString* why)
{
    if (why)
        why->clear();
    if (file.isEmpty())
        return QSizeF();
    const std::shared_ptr<const NuvSvgDocument> doc = NuvSvgDocument::shared(file2LocalPath(file, "/media"), why);
    if (!doc || doc->outline().isEmpty())
        return QSizeF();
    return doc->outline().boundingRect().size();
}
