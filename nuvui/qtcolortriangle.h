#pragma once
#include "nuvui_global.h"

#include <QColor>
#include <QImage>
#include <QWidget>

// A hue ring around a saturation/value triangle. The triangle's corners are
// the pure hue (turned to the hue's angle on the ring), white and black.
class NUVUI_EXPORT QtColorTriangle : public QWidget
{
    Q_OBJECT
public:
    explicit QtColorTriangle(QWidget* parent = nullptr);

    QColor color() const;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // Where the hue marker and the saturation/value marker of a colour lie,
    // in widget coordinates.
    QPointF huePoint(double hue) const;
    QPointF colorPoint(double saturation, double value) const;

public slots:
    // Does nothing for the colour already shown (QColor equality); otherwise
    // shows it and emits colorChanged with it.
    void setColor(const QColor& color);

signals:
    void colorChanged(const QColor& color);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    enum class Drag { None, Ring, Triangle };

    QPointF center() const;
    double outerRadius() const;
    double innerRadius() const;
    // 0: pure hue, 1: white, 2: black.
    QPointF corner(int index, double hue) const;
    void barycentric(const QPointF& p, double hue, double w[3]) const;
    QPointF clampToTriangle(const QPointF& p, double hue) const;
    void pickHue(const QPointF& p);
    void pickSaturationValue(const QPointF& p);
    void changeByUser(double hue, double saturation, double value);
    void renderRing();
    void renderTriangle();

    QColor m_color;
    double m_hue = 0;        // degrees 0..360, kept for greys that have no hue
    double m_saturation = 1; // 0..1
    double m_value = 1;      // 0..1
    Drag m_drag = Drag::None;
    QImage m_ring;
    QImage m_triangle;
    double m_triangleHue = -1;
};
