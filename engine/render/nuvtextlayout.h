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
// of the bar and the pieces meet into one bar along the line. The outline
// width of 2D text draws a band around each letter and its bar pieces; the
// band is handed over apart, since it takes the outline colour.
class NUVENGINE_EXPORT NuvTextLayout
{
public:
    struct Letter
    {
        QPainterPath face; // the letter with its pieces of the bars
        QPainterPath band; // the ring around the face, sharing its edge; empty without an outline
    };
    static QVector<Letter> letters(const NuvAttribute* text, const QSizeF& box);
    // The side of a letter's box as those letters are placed, in the node's
    // units: the line's height (the font's ascent and descent) at the size
    // the text is fitted to, or its em stretched by the font rate where that
    // is wider. 0 for a text that shows nothing. Costs no outline.
    static double letterSize(const NuvAttribute* text, const QSizeF& box);
    // The points of the outlines of a text's letters in the font the layout
    // takes for those families (a curve counts its control points): what
    // the text's mesh is built through, where a letter of one font may have
    // a few points and one of another over a thousand. Each letter's
    // outline is made once per font and kept.
    static qint64 outlinePoints(const QString& text, const QStringList& families, bool bold, bool italic);
};
