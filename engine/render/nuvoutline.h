#pragma once
#include "nuvengine_global.h"
#include "nuvtextlayout.h"

#include <QPainterPath>
#include <QRectF>
#include <QVector>
#include <memory>

class NuvNode;

// One closed piece of an outline: a glyph of a text, or a whole shape.
struct NUVENGINE_EXPORT NuvOutlinePart
{
    QPainterPath path;
    QRectF bounds; // of the path and the band
    QPainterPath band; // a 2D letter's outline band around the path, or empty
};

// The 2D outline of a node's element in the node's own units (centred on
// the origin, y up), cached per node and geometry revision.
class NUVENGINE_EXPORT NuvOutline
{
public:
    enum Kind { Shape, Text, Box };

    // The outline of the node's shape or text element (media nodes have
    // none). Never null; an element that draws nothing gives an empty outline.
    // Safe to call from several threads for different nodes. The outline
    // stays whole while it is held, whatever is swept or forgotten meanwhile.
    static std::shared_ptr<const NuvOutline> of(const NuvNode* node, Kind kind);
    // Forgets outlines nothing asked for during the last few sweeps.
    static void sweep();
    // Forgets the node's outline of that kind now.
    static void forget(const NuvNode* node, Kind kind);

    bool isEmpty() const { return m_parts.isEmpty(); }
    const QVector<NuvOutlinePart>& parts() const { return m_parts; }
    const QRectF& bounds() const { return m_bounds; }

private:
    static NuvOutline buildShape(const NuvNode* node);
    static NuvOutline buildText(const NuvNode* node);
    static QVector<NuvTextLayout::Letter> textLetters(const NuvNode* node);
    void addPart(const QPainterPath& path, const QPainterPath& band = QPainterPath());

    QVector<NuvOutlinePart> m_parts;
    QRectF m_bounds;
};
