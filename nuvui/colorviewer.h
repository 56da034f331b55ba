#pragma once
#include "nuvui_global.h"

#include <QColor>
#include <QPen>
#include <QWidget>

// The swatch of the custom-colour panel: one rectangle in the current colour.
class NUVUI_EXPORT ColorViewer : public QWidget
{
    Q_OBJECT
public:
    explicit ColorViewer(QWidget* parent = nullptr);

    // Stores the colour without repainting.
    void setColor(const QColor& color);
    QColor color() const;
    void setPen(const QPen& pen);
    QPen pen() const;

public slots:
    void changeColor(const QColor& color);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPen m_pen;
    QColor m_color;
};
