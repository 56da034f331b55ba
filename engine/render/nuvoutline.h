#pragma once
#include "nuvengine_global.h"

#include <QMap>
#include <QPainterPath>
#include <QRectF>
#include <QVector>

class NuvNode;

// One closed piece of an outline: a glyph of a text, or a whole shape.
struct NUVENGINE_EXPORT NuvOutlinePart
{
    QPainterPath path;
    QRectF bounds;
};

// The 2D outline of a node's element in the node's own units (centred on
// the origin, y up), cached per node and geometry revision.
class NUVENGINE_EXPORT NuvOutline
{
public:
    enum Kind { Shape, Text, Box };

    // The same outline in straight lines, fine enough for a given scale.
    struct Flat
    {
        QVector<QPainterPath> parts; // lines only
        QVector<int> partFirst;      // index of each part's first element in the parts taken together
        // Per element of the parts taken together: the step that moves its
        // point one unit into the filled area along the corner's bisector
        // (bevel insets).
        QVector<QPointF> insetStep;
        // Per part: the deepest inset that keeps its strokes from turning
        // inside out.
        QVector<double> insetLimit;
        double perimeter = 0; // total outline length, in units
    };

    // The outline of the node's shape or text element, or of its box (image,
    // video and model nodes). Never null; an element that draws nothing gives
    // an empty outline.
    static const NuvOutline* of(const NuvNode* node, Kind kind);
    // Forgets outlines nothing asked for during the last few sweeps.
    static void sweep();

    bool isEmpty() const { return m_parts.isEmpty(); }
    const QVector<NuvOutlinePart>& parts() const { return m_parts; }
    const QRectF& bounds() const { return m_bounds; }
    Qt::FillRule fillRule() const { return m_rule; }
    // Flattened so that curves stay within a quarter pixel at pixelsPerUnit.
    const Flat& flat(double pixelsPerUnit) const;

private:
    static NuvOutline buildShape(const NuvNode* node);
    static NuvOutline buildText(const NuvNode* node);
    static NuvOutline buildBox(const NuvNode* node);
    static QVector<NuvOutlinePart> textGlyphs(const NuvNode* node);
    void addPart(const QPainterPath& path);
    // Appends the part's inset steps; returns its deepest sensible inset.
    static double addInsetSteps(const QPainterPath& part, Qt::FillRule rule, QVector<QPointF>& steps,
                                double& perimeter);

    QVector<NuvOutlinePart> m_parts;
    QRectF m_bounds;
    Qt::FillRule m_rule = Qt::OddEvenFill;
    mutable QMap<int, Flat> m_flat;
};
