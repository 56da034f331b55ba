#include "nuvoutline.h"

#include "nuvattribute.h"
#include "nuvnode.h"
#include "nuvpaths.h"
#include "nuvpresentation.h"
#include "nuvshapeelement.h"
#include "nuvslide.h"
#include "nuvtextelement.h"
#include "nuvtextplacement.h"

#include <QHash>
#include <cmath>
#include <memory>
#include <mutex>

namespace {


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
    std::shared_ptr<const NuvOutline> outline;
    quint64 lastUsed = 0;
};

QHash<CacheKey, CacheEntry>& cache()
{
    static QHash<CacheKey, CacheEntry> entries;
    return entries;
}

// Meshes of many nodes are built on all cores, and each asks for its outline.
std::mutex& cacheMutex()
{
    static std::mutex mutex;
    return mutex;
}

quint64 g_nSweep = 0;

// The node's width x height box (default 10 x 10).
QSizeF nodeBox(const NuvNode* node)
{
    return QSizeF(node->m_pAttribute->attrValue("width", 10.0), node->m_pAttribute->attrValue("height", 10.0));
}

} // namespace

// Handed out as shared: a build on a worker reads its outline for as long
// as it extrudes it, while the view sweeps after each frame.
std::shared_ptr<const NuvOutline> NuvOutline::of(const NuvNode* node, Kind kind)
{
    const CacheKey key{node, kind, node->geometryRevision()};
    {
        const std::lock_guard<std::mutex> lock(cacheMutex());
        const auto known = cache().find(key);
        if (known != cache().end() && known->outline) {
            known->lastUsed = g_nSweep;
            return known->outline;
        }
    }
    auto built = std::make_shared<const NuvOutline>(kind == Shape ? buildShape(node)
                                                    : kind == Text ? buildText(node)
                                                                   : NuvOutline());
    const std::lock_guard<std::mutex> lock(cacheMutex());
    CacheEntry& entry = cache()[key];
    if (!entry.outline)
        entry.outline = std::move(built);
    entry.lastUsed = g_nSweep;
    return entry.outline;
}

void NuvOutline::sweep()
{
    // Kept for two sweeps, so views that take turns keep their outlines.
    const std::lock_guard<std::mutex> lock(cacheMutex());
    auto& entries = cache();
    for (auto it = entries.begin(); it != entries.end();)
        it = it->lastUsed + 2 < g_nSweep ? entries.erase(it) : std::next(it);
    ++g_nSweep;
}

void NuvOutline::forget(const NuvNode* node, Kind kind)
{
    const std::lock_guard<std::mutex> lock(cacheMutex());
    cache().remove(CacheKey{node, kind, node->geometryRevision()});
}

void NuvOutline::addPart(const QPainterPath& path, const QPainterPath& band)
{
    if (path.isEmpty())
        return;
    NuvOutlinePart part{path, path.boundingRect() | band.boundingRect(), band};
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
        // A moved package keeps its SVG files beside the document.
        if (!m.value("svgfile").isEmpty())
            m.insert("svgfile", resolveMediaPath(m.value("svgfile"), node->documentFile()));
        return m;
    }());
    QPainterPath path;
    if (!NuvShapeElement::getElementPath(&attr, path))
        return outline;
    // A shape "with text" has the text cut out of it, where the text stands
    // (letters and bands wind once each, as one outline would).
    if (attr.attrValue("withtext", 0) && node->m_pText) {
        const QTransform placement = NuvTextPlacement::planeTransform(node);
        for (const NuvTextLayout::Letter& letter : textLetters(node)) {
            path.addPath(placement.map(letter.face));
            path.addPath(placement.map(letter.band));
        }
    }
    outline.addPart(path);
    return outline;
}

NuvOutline NuvOutline::buildText(const NuvNode* node)
{
    NuvOutline outline;
    for (const NuvTextLayout::Letter& letter : textLetters(node))
        outline.addPart(letter.face, letter.band);
    return outline;
}

QVector<NuvTextLayout::Letter> NuvOutline::textLetters(const NuvNode* node)
{
    if (!node->m_pText)
        return {};
    return NuvTextLayout::letters(node->m_pText->m_pAttribute, nodeBox(node));
}
