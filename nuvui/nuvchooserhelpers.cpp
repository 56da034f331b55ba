/*
 * Helpers for the shape choosers: per-axis stretch factors that never divide by zero, a square
 * pixmap with an outline filled black over a background colour, and list widgets set to small or
 * big icon sizes and made drag sources.
 */
#include "nuvchooserhelpers.h"

#include <QListWidget>
#include <QPainter>
#include <cmath>

QSizeF stretchFactors(const QSizeF& extent, const QSizeF& target)
{
    auto factor = [](double from, double to) {
        const double f = to / from;
        // A factor of 0 marks an unusable axis: zero or negative extent, or a quotient that is
        // infinite or NaN.
        return from > 0 && std::isfinite(f) ? f : 0.0;
    };
    double fx = factor(extent.width(), target.width());
    double fy = factor(extent.height(), target.height());
    // Example: extent 0 x 10 onto 50 x 20 gives fx 0 and fy 2, so fx takes 2; with both axes
    // unusable, both end at 1.
    if (fx == 0)
        fx = fy != 0 ? fy : 1;
    if (fy == 0)
        fy = fx;
    return QSizeF(fx, fy);
}

QPixmap outlinePicture(const QPainterPath& outline, const QTransform& place, int size, const QColor& background)
{
    if (size < 1)
        return QPixmap();
    QPixmap picture(size, size);
    picture.fill(background);
    QPainter painter(&picture);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    painter.fillPath(place.map(outline), Qt::black);
    return picture;
}

void setChooserIconSize(QListWidget* list, bool big, const QSize& bigIcon, const QSize& bigGrid)
{
    list->setIconSize(big ? bigIcon : QSize(60, 60));
    list->setGridSize(big ? bigGrid : QSize(61, 61));
}

void makeDragSource(QListWidget* list)
{
    list->setDragEnabled(true);
    list->setDropIndicatorShown(true);
    list->setAcceptDrops(false);
}
