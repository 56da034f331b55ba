#include "nuvoutline.h"

#include "nuvattribute.h"
#include "nuvnode.h"
#include "nuvshapeelement.h"
#include "nuvtextelement.h"

#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QTextBoundaryFinder>
#include <cmath>
#include <memory>

namespace {

const char* const kFallbackFamily = "DejaVu Sans";

struct Contour
{
    int first, count; // elements of the path
    double area;      // signed, positive when counter-clockwise (y up)
};

QVector<Contour> contoursOf(const QPainterPath& path)
{
    QVector<Contour> contours;
    const int n = path.elementCount();
    for (int i = 0; i < n;) {
        int j = i + 1;
        while (j < n && !path.elementAt(j).isMoveTo())
            ++j;
        double area = 0;
        for (int k = i; k < j; ++k) {
            const QPointF a = path.elementAt(k), b = path.elementAt(k + 1 < j ? k + 1 : i);
            area += a.x() * b.y() - b.x() * a.y();
        }
        contours.append({i, j - i, area / 2});
        i = j;
    }
    return contours;
}

bool containsPoint(const QPainterPath& path, const Contour& c, const QPointF& p)
{
    bool inside = false;
    for (int k = 0; k < c.count; ++k) {
        const QPointF a = path.elementAt(c.first + k), b = path.elementAt(c.first + (k + 1) % c.count);
        if ((a.y() > p.y()) != (b.y() > p.y()) && p.x() < a.x() + (p.y() - a.y()) * (b.x() - a.x()) / (b.y() - a.y()))
            inside = !inside;
    }
    return inside;
}

QPointF unit(const QPointF& v)
{
    const double len = std::hypot(v.x(), v.y());
    return len > 0 ? v / len : QPointF();
}

struct CacheKey
{
    const void* node;
    int kind;
    quint64 revision;
    bool operator==(const CacheKey& o) const { return node == o.node && kind == o.kind && revision == o.revision; }
};

uint qHash(const CacheKey& k, uint seed = 0)
{
    return ::qHash(quintptr(k.node), seed) ^ ::qHash(k.kind * 31 + k.revision, seed);
}

struct CacheEntry
{
    std::shared_ptr<NuvOutline> outline;
    quint64 lastUsed = 0;
};

QHash<CacheKey, CacheEntry>& cache()
{
    static QHash<CacheKey, CacheEntry> entries;
    return entries;
}

quint64 g_nSweep = 0;

// The node's width x height box (default 10 x 10).
QSizeF nodeBox(const NuvNode* node)
{
    return QSizeF(node->m_pAttribute->attrValue("width", 10.0), node->m_pAttribute->attrValue("height", 10.0));
}

QFont textFont(const NuvAttribute* a)
{
    QStringList families;
    for (const char* key : {"font", "asianfont"}) {
        const QString family = a->attrValue(key, "", true);
        if (!family.isEmpty() && !families.contains(family))
            families << family;
    }
    families << kFallbackFamily;
    QFont font(families.first());
    font.setFamilies(families);
    font.setPixelSize(qBound(4, int(std::lround(a->attrValue("fontsize", 200.0))), 2000));
    font.setBold(a->attrValue("fontbold", 0) != 0);
    font.setItalic(a->attrValue("fontitalic", 0) != 0);
    font.setUnderline(a->attrValue("fontunderline", 0) != 0);
    font.setStrikeOut(a->attrValue("fontstrikeout", 0) != 0);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::ForceOutline);
    return font;
}

} // namespace

const NuvOutline* NuvOutline::of(const NuvNode* node, Kind kind)
{
    const CacheKey key{node, kind, node->geometryRevision()};
    CacheEntry& entry = cache()[key];
    if (!entry.outline) {
        NuvOutline built = kind == Shape ? buildShape(node) : kind == Text ? buildText(node) : buildBox(node);
        entry.outline = std::make_shared<NuvOutline>(std::move(built));
    }
    entry.lastUsed = g_nSweep;
    return entry.outline.get();
}

void NuvOutline::sweep()
{
    // Kept for two sweeps, so views that take turns keep their outlines.
    auto& entries = cache();
    for (auto it = entries.begin(); it != entries.end();)
        it = it->lastUsed + 2 < g_nSweep ? entries.erase(it) : std::next(it);
    ++g_nSweep;
}

void NuvOutline::addPart(const QPainterPath& path)
{
    if (path.isEmpty())
        return;
    NuvOutlinePart part{path, path.boundingRect()};
    m_bounds = m_parts.isEmpty() ? part.bounds : m_bounds.united(part.bounds);
    m_parts.append(part);
}

NuvOutline NuvOutline::buildShape(const NuvNode* node)
{
    NuvOutline outline;
    if (!node->m_pShape)
        return outline;
    NuvAttribute attr = *node->m_pShape->m_pAttribute;
    const QSizeF box = nodeBox(node);
    attr.assign([&] {
        NuvAttribute::Map m = attr.pairs();
        m.insert("width", QString::number(box.width(), 'g', 17));
        m.insert("height", QString::number(box.height(), 'g', 17));
        return m;
    }());
    QPainterPath path;
    if (!NuvShapeElement::getElementPath(&attr, path))
        return outline;
    outline.m_rule = attr.attrValue("withtext", 0) ? Qt::OddEvenFill : path.fillRule();
    if (node->m_pAttribute->attrValue("s_tesswinding", 0) == 1)
        outline.m_rule = Qt::WindingFill;
    // A shape "with text" has the text cut out of it.
    if (attr.attrValue("withtext", 0) && node->m_pText)
        for (const NuvOutlinePart& glyph : textGlyphs(node))
            path.addPath(glyph.path);
    outline.addPart(path);
    return outline;
}

NuvOutline NuvOutline::buildText(const NuvNode* node)
{
    NuvOutline outline;
    outline.m_rule = node->m_pAttribute->attrValue("t_tesswinding", 1) ? Qt::WindingFill : Qt::OddEvenFill;
    for (const NuvOutlinePart& glyph : textGlyphs(node))
        outline.addPart(glyph.path);
    return outline;
}

NuvOutline NuvOutline::buildBox(const NuvNode* node)
{
    NuvOutline outline;
    const QSizeF box = nodeBox(node);
    if (box.width() > 0 && box.height() > 0) {
        QPainterPath path;
        path.addRect(QRectF(-box.width() / 2, -box.height() / 2, box.width(), box.height()));
        outline.addPart(path);
    }
    return outline;
}

// Glyph outlines of the text, line by line, aligned by "charalign", fitted
// into the node's box keeping their proportions and then stretched in x by
// "fontrate".
QVector<NuvOutlinePart> NuvOutline::textGlyphs(const NuvNode* node)
{
    QVector<NuvOutlinePart> glyphs;
    const NuvAttribute* a = node->m_pText ? node->m_pText->m_pAttribute : nullptr;
    if (!a)
        return glyphs;
    QString text = a->attrValue("text", "");
    text.replace("\r\n", "\n").replace('\r', '\n');
    const QStringList lines = text.split('\n');
    const QFont font = textFont(a);
    const QFontMetricsF metrics(font);
    const int align = a->attrValue("charalign", 0);

    double widest = 0;
    for (const QString& line : lines)
        widest = qMax(widest, metrics.horizontalAdvance(line));
    const double height = metrics.ascent() + metrics.descent() + (lines.size() - 1) * metrics.lineSpacing();
    const QSizeF box = nodeBox(node);
    if (!(widest > 0) || !(height > 0) || !(box.width() > 0) || !(box.height() > 0))
        return glyphs;

    const double scale = qMin(box.width() / widest, box.height() / height);
    const double rate = qBound(0.05, a->attrValue("fontrate", 1.0), 20.0);
    QTransform fit;
    fit.scale(scale * rate, -scale);
    fit.translate(-widest / 2, -height / 2);

    for (int row = 0; row < lines.size(); ++row) {
        const QString& line = lines[row];
        const double lineWidth = metrics.horizontalAdvance(line);
        const double x0 = align == 1 ? (widest - lineWidth) / 2 : align == 2 ? widest - lineWidth : 0;
        const double baseline = metrics.ascent() + row * metrics.lineSpacing();
        QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, line);
        int start = 0;
        for (int end = finder.toNextBoundary(); end > 0; start = end, end = finder.toNextBoundary()) {
            QPainterPath glyph;
            glyph.addText(x0 + metrics.horizontalAdvance(line.left(start)), baseline, font, line.mid(start, end - start));
            if (glyph.isEmpty())
                continue;
            const QPainterPath placed = fit.map(glyph);
            glyphs.append(NuvOutlinePart{placed, placed.boundingRect()});
        }
    }
    return glyphs;
}

const NuvOutline::Flat& NuvOutline::flat(double pixelsPerUnit) const
{
    // One flattening per power of two of the scale, at twice the scale so
    // that Qt's half-pixel tolerance becomes a quarter pixel.
    const int bucket = int(std::ceil(std::log2(qBound(1e-3, pixelsPerUnit * 2, 1e6))));
    auto it = m_flat.find(bucket);
    if (it != m_flat.end())
        return *it;
    const double scale = std::ldexp(1.0, bucket);
    const QTransform up = QTransform::fromScale(scale, scale);
    Flat result;
    int elements = 0;
    for (int i = 0; i < m_parts.size(); ++i) {
        QPainterPath part;
        part.setFillRule(m_rule);
        for (const QPolygonF& poly : m_parts[i].path.toSubpathPolygons(up)) {
            if (poly.size() < 3)
                continue;
            part.moveTo(poly[0] / scale);
            for (int p = 1; p < poly.size(); ++p)
                part.lineTo(poly[p] / scale);
            part.closeSubpath();
        }
        result.partFirst.append(elements);
        elements += part.elementCount();
        result.parts.append(part);
        result.insetLimit.append(addInsetSteps(part, m_rule, result.insetStep, result.perimeter));
    }
    return *m_flat.insert(bucket, result);
}

// A contour is filled on its inner side unless it is a hole. Holes are told
// by orientation against the part's largest contour for winding fills, and
// by how many contours enclose them for odd-even fills.
double NuvOutline::addInsetSteps(const QPainterPath& part, Qt::FillRule rule, QVector<QPointF>& steps,
                                 double& totalPerimeter)
{
    double filled = 0, perimeter = 0;
    const QVector<Contour> contours = contoursOf(part);
    int largest = 0;
    for (int c = 1; c < contours.size(); ++c)
        if (std::abs(contours[c].area) > std::abs(contours[largest].area))
            largest = c;
    for (int c = 0; c < contours.size(); ++c) {
        const Contour& contour = contours[c];
        bool hole;
        if (rule == Qt::WindingFill) {
            hole = (contour.area > 0) != (contours[largest].area > 0);
        } else {
            int enclosing = 0;
            for (int o = 0; o < contours.size(); ++o)
                enclosing += o != c && containsPoint(part, contours[o], part.elementAt(contour.first));
            hole = enclosing % 2 == 1;
        }
        filled += hole ? -std::abs(contour.area) : std::abs(contour.area);
        // The left normal points inwards on a counter-clockwise contour.
        const double side = ((contour.area > 0) != hole) ? 1.0 : -1.0;
        auto at = [&](int k) { return QPointF(part.elementAt(contour.first + (k + contour.count) % contour.count)); };
        for (int k = 0; k < contour.count; ++k) {
            const QPointF p = at(k);
            QPointF prev = p, next = p;
            for (int back = 1; back < contour.count && prev == p; ++back)
                prev = at(k - back);
            for (int ahead = 1; ahead < contour.count && next == p; ++ahead)
                next = at(k + ahead);
            perimeter += std::hypot(next.x() - p.x(), next.y() - p.y());
            const QPointF e1 = unit(p - prev), e2 = unit(next - p);
            const QPointF n1(-e1.y(), e1.x()), n2(-e2.y(), e2.x());
            QPointF bisector = unit(n1 + n2);
            if (bisector.isNull())
                bisector = n1;
            // Corners move further so the edges beside them move by one unit.
            const double cosHalf = QPointF::dotProduct(bisector, n1);
            steps.append(bisector * (side / qMax(0.5, cosHalf)));
        }
    }
    totalPerimeter += perimeter;
    // Strokes are about 2·area/perimeter wide; insets stop well short of
    // meeting in the middle.
    return perimeter > 0 ? 0.35 * 2 * qMax(0.0, filled) / perimeter : 0.0;
}
