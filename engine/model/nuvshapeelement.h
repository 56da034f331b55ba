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
    // read as two numbers are left out. None for a polygon of more than
    // kMaxPolygonPoints.
    static QPolygonF parsePolygon(const QString& text);
    // How many points a polygon's text holds at most, counted without
    // reading them: a polygon of a million points costs no more than its
    // text.
    static qint64 polygonPointCount(const QString& text);
    // One designed polygon or profile has at most this many points: more
    // would hold the window for seconds before any budget of the document
    // could tell.
    static constexpr int kMaxPolygonPoints = 20000;
    // Why a polygon of more points is left out, naming the limit.
    static QString tooManyPointsMessage();
    // A revolving profile is swept round in "tess" steps, each point making
    // a quad of the solid in each: its points times its steps stay within
    // this (5,000 points at the usual 40 steps), so one solid draws and
    // uploads in a moment.
    static constexpr int kMaxProfileSweep = 200000;
    // The profile's points within kMaxProfileSweep at its steps.
    static bool profileWithinSweep(const NuvAttribute* a);
    // Why a profile of more points is left out, naming the limit at its steps.
    static QString tooManyProfilePointsMessage(const NuvAttribute* a);
};
