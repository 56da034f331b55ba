#pragma once
// The bevel size the media generators give a text, from its box.

#include <QRegularExpression>
#include <QString>
#include <algorithm>
#include <cmath>

// Bevels are cut into the letters, so a bevel sized for large letters eats
// the whole face of small ones. A text's bevel is sized for twelve bold
// letters typed into its box, the smallest they get there (a box wider than
// six times its height fits them by its height instead): its face still
// covers about a third of the letters seen from the front.
inline double letterBevel(double boxWidth, double boxHeight)
{
    return std::round(0.5 * std::min(boxWidth, 6 * boxHeight)) / 100;
}

// A look's style with its bevel sized for a text in that box.
inline QString withLetterBevel(QString style, double boxWidth, double boxHeight)
{
    style.remove(QRegularExpression("\\s*bevelheight='[^']*'"));
    return style + QString(" bevelheight='%1'").arg(letterBevel(boxWidth, boxHeight));
}
