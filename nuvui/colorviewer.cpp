/*
 * Keeps one colour and one pen and paints them as a filled rectangle inset from the widget's
 * edges; setColor only stores, while changeColor, the slot the triangle drives, also schedules a
 * repaint.
 */
#include "colorviewer.h"

#include <QPainter>

ColorViewer::ColorViewer(QWidget* parent)
    : QWidget(parent)
{
    setMinimumSize(10, 10);
}

void ColorViewer::setColor(const QColor& color)
{
    m_color = color;
}

QColor ColorViewer::color() const
{
    return m_color;
}

void ColorViewer::setPen(const QPen& pen)
{
    m_pen = pen;
}

QPen ColorViewer::pen() const
{
    return m_pen;
}

void ColorViewer::changeColor(const QColor& color)
{
    m_color = color;
    update();
}

void ColorViewer::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setPen(m_pen);
    painter.setBrush(QBrush(m_color, Qt::SolidPattern));
    // Inset by 2 on every side: from (2, 2) to (width - 3, height - 3).
    painter.drawRect(rect().adjusted(2, 2, -3, -3));
}
