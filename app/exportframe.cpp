/*
 * Cuts the frame out of the area render; any part of the frame outside the area stays transparent,
 * and an empty or unallocatable frame gives a null image.
 */
#include "exportframe.h"

#include <QPainter>

QImage cutFrame(const QImage& area, const QRect& frame)
{
    if (frame == area.rect())
        return area;
    QImage out(frame.size(), QImage::Format_ARGB32);
    if (out.isNull())
        return out;
    // Cleared to transparent, because drawImage leaves untouched whatever part of the frame the
    // area does not cover.
    out.fill(0);
    QPainter p(&out);
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    p.drawImage(out.rect(), area, frame);
    return out;
}
