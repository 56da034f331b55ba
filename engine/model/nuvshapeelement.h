#pragma once
#include "nuvelement.h"

#include <QPainterPath>
#include <QPolygonF>

class NUVENGINE_EXPORT NuvShapeElement : public NuvElement
{
public:
    explicit NuvShapeElement(NuvNode* node) : NuvElement(node, "shape") {}

    virtual void updateElement(bool rebuild);
    // Outline of the element's "shapetype" in a width x height box centred on
    // the origin (y up). False, with an empty path, for degenerate input.
    // Shape types drawn as real solids rather than extruded outlines.
    static bool isSolidType(const QString& type);
    // The shape's opacity where it sets none: a text node's shape is the box
    // its text is fitted into, shown only when given an opacity.
    static double defaultAlpha(const NuvNode* node);
    // Whether the node's shape shows as a plate behind its text: some of it
    // is opaque, and it is neither cut by the text nor a frame round it.
    static bool isPlateBehindText(const NuvNode* node);
    // The ring's hole as a share of its width: "radius" is the tube's radius
    // against the ring's middle radius (1 closes the hole).
    static double ringHoleShare(const NuvAttribute* a);
    static bool getElementPath(NuvAttribute* attr, QPainterPath& out);
    // The points of a designed polygon ("x,y;x,y;…"); pairs that do not
    // read as two numbers are left out.
    static QPolygonF parsePolygon(const QString& text);
};
