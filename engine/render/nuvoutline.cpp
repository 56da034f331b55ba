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
        NuvOutline built = kind == Shape ? buildShape(node) : kind == Text ? buildText(node) : NuvOutline();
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
    for (const NuvOutlinePart& glyph : textGlyphs(node))
        outline.addPart(glyph.path);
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
