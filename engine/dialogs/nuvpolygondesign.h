#pragma once
#include "nuvengine_global.h"

#include <QDialog>
#include <QPolygonF>
#include <QStringList>
#include <QVector>

class NuvAttribute;
class QCheckBox;
class QDoubleSpinBox;
class QLabel;
class QPainter;

// Draws polygons on a grid. A click adds a point to the polygon being
// drawn (or starts one), dragging a point moves it, a right click removes
// it, and a double click closes the polygon. In solid mode (m_bSolid, set
// before exec()) it edits one profile beside the vertical axis, which the
// revolving solid sweeps round it. Width and height show the design's
// bounds and scale it when edited.
//
// After OK: m_polygons holds one "x,y;x,y;…" point list per polygon of at
// least three points (canvas pixels from the centre, y up) and m_dWidth,
// m_dHeight the bounds of them all.
class NUVENGINE_EXPORT NuvPolygonDesign : public QDialog
{
    Q_OBJECT
public:
    explicit NuvPolygonDesign(QWidget* parent = nullptr);

    // Starts from the polygons of a shape element ("polygon0", …).
    void setElement(NuvAttribute* element);

    QStringList m_polygons;
    double m_dWidth = 0;
    double m_dHeight = 0;
    bool m_bSolid = false;

    // The canvas's grid step in pixels; points snap to it while the box is on.
    static const int kGrid = 10;

    // The point list text of a polygon.
    static QString pointList(const QPolygonF& polygon);

    void accept() override;
    int exec() override;

    // Editing the design, as the canvas does it for the mouse (canvas
    // pixels, y down from the top-left).
    void pressAt(const QPointF& pos);
    void dragTo(const QPointF& pos);
    void release();
    void closePolygon();
    void removeAt(const QPointF& pos);
    const QVector<QPolygonF>& shapes() const { return m_shapes; }
    bool isDrawing() const { return m_bOpen; }
    void paintDesign(QPainter& p, const QSize& size) const;

private slots:
    void on_btn_clear_clicked();
    void onSizeEdited();

private:
    QPointF toDesign(const QPointF& canvas) const;
    QPointF toCanvas(const QPointF& design) const;
    QPointF snapped(const QPointF& design) const;
    int pointAt(const QPointF& canvas, int& shape) const;
    QRectF bounds() const;
    void showSize();

    QWidget* m_pCanvas;
    QLabel* m_pTitle;
    QCheckBox* m_pSnap;
    QDoubleSpinBox* m_pWidth;
    QDoubleSpinBox* m_pHeight;
    QVector<QPolygonF> m_shapes; // design units: pixels from the centre, y up
    bool m_bOpen = false;        // the last shape is still being drawn
    int m_nDragShape = -1, m_nDragPoint = -1;
    bool m_bShowingSize = false;
};
