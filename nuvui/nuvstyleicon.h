#pragma once
#include "nuvui_global.h"

#include <QColor>
#include <QPainterPath>
#include <QPointF>
#include <QSize>
#include <QString>
#include <QVector>
#include <functional>

class NuvTheme;
class QPushButton;

// How a style picker draws its presets: the element of the style fragment
// it shows and the outline painted in that element's colours.
struct NuvStyleIconShape
{
    QString tag;        // "shape" or "text"
    QSize size;         // of the icon's picture
    QPainterPath path;  // stroked in the side colour, then filled
    qreal penWidth = 1;
    QPointF offset;     // where the path's origin sits in the picture
};

// Gives each preset button an icon painted in the named theme's colours from
// the fragment of its preset number; a fragment that does not parse leaves
// that button's icon as it was.
NUVUI_EXPORT void paintStyleIcons(NuvTheme* theme, const QString& themeName, const QVector<QPushButton*>& buttons,
                     const NuvStyleIconShape& shape, const std::function<QString(int)>& fragmentOf);

// The base colours a theme name stands for right now: icons painted from
// them are out of date once these change, even under the same name.
NUVUI_EXPORT QVector<QColor> themeColours(NuvTheme* theme, const QString& themeName);
