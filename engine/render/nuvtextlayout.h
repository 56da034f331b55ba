#pragma once
#include "nuvengine_global.h"

#include <QPainterPath>
#include <QSizeF>
#include <QVector>

class NuvAttribute;

// Lays out a text element's text as outlines in the node's units (centred on
// the node's box, y up): one outline per visible character, in reading order,
// so a letter can be drawn or animated on its own.
//
// The plain text (no spacing, script or decoration) is fitted into the box
// keeping its proportions. The formats then act at that size, so letters keep
// their size whatever the spacing, and the alignments place the text in the
// box. Underline and strikeout bars are cut into pieces, each joined to the
// letter it runs under (up to the next letter), so a letter carries its share
// of the bar and the pieces meet into one bar along the line.
class NUVENGINE_EXPORT NuvTextLayout
{
public:
    static QVector<QPainterPath> glyphs(const NuvAttribute* text, const QSizeF& box);
};
