/*
 * A dialog for drawing polygons on a fixed 400 by 400 canvas. The Canvas widget hands each mouse
 * event to pressAt, dragTo, release, removeAt or closePolygon, which edit m_shapes in design units
 * (pixels from the canvas centre, y up) and call showSize() so the spin boxes show the bounds.
 * Editing a spin box scales every shape, and m_bShowingSize keeps showSize()'s own updates from
 * scaling again. accept() turns each shape of three or more points into a point list and records
 * the bounds. In solid mode points stay right of the axis and only one profile can be started.
 */
#include "nuvpolygondesign.h"

#include "nuvattribute.h"
#include "nuvshapeelement.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>
#include <cmath>

namespace {

// The canvas is fixed at this size, and toDesign and toCanvas put the design origin at its centre,
// canvas (200, 200).
const QSize kCanvasSize(400, 400);
// How near (pixels) a press must come to a point to take it.
const double kPickRadius = 6;
// The largest width or height the spin boxes accept.
const double kMaxSide = 100000;

// The drawing area: hands the mouse to the dialog and paints its design.
class Canvas : public QWidget
{
public:
    explicit Canvas(NuvPolygonDesign* design) : QWidget(design), m_pDesign(design)
    {
        setObjectName("canvas");
        setFixedSize(kCanvasSize);
        setCursor(Qt::CrossCursor);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        m_pDesign->paintDesign(p, size());
    }
    // A left press grabs or adds a point, a right press removes one, and any press repaints.
    void mousePressEvent(QMouseEvent* e) override
    {
        if (e->button() == Qt::LeftButton)
            m_pDesign->pressAt(e->localPos());
        else if (e->button() == Qt::RightButton)
            m_pDesign->removeAt(e->localPos());
        update();
    }
    void mouseMoveEvent(QMouseEvent* e) override
    {
        // Only moves with the left button held count; dragTo ignores them when the press grabbed
        // no point.
        if (e->buttons() & Qt::LeftButton) {
            m_pDesign->dragTo(e->localPos());
            update();
        }
    }
    void mouseReleaseEvent(QMouseEvent*) override { m_pDesign->release(); }
    // A left double click closes the open polygon; any double click repaints.
    void mouseDoubleClickEvent(QMouseEvent* e) override
    {
        if (e->button() == Qt::LeftButton)
            m_pDesign->closePolygon();
        update();
    }

private:
    NuvPolygonDesign* m_pDesign;
};

// Ten significant digits, no fixed decimals: 12.5 gives "12.5" and 100 gives "100".
QString number(double v)
{
    return QString::number(v, 'g', 10);
}

} // namespace

NuvPolygonDesign::NuvPolygonDesign(QWidget* parent) : QDialog(parent)
{
    setObjectName("NuvPolygonDesign");
    setWindowTitle(tr("Polygon Design"));
    auto* layout = new QVBoxLayout(this);
    // Shown frameless: the dialog says itself what it is for.
    m_pTitle = new QLabel(this);
    m_pTitle->setObjectName("lblTitle");
    QFont bold = m_pTitle->font();
    bold.setBold(true);
    m_pTitle->setFont(bold);
    layout->addWidget(m_pTitle);
    auto* hint = new QLabel(tr("Click to add points, drag a point to move it, right-click to remove it; "
                               "double-click closes the polygon."),
                            this);
    hint->setWordWrap(true);
    layout->addWidget(hint);
    m_pCanvas = new Canvas(this);
    layout->addWidget(m_pCanvas, 0, Qt::AlignHCenter);

    auto* size = new QHBoxLayout;
    m_pWidth = new QDoubleSpinBox(this);
    m_pWidth->setObjectName("spinWidth");
    m_pHeight = new QDoubleSpinBox(this);
    m_pHeight->setObjectName("spinHeight");
    for (QDoubleSpinBox* box : {m_pWidth, m_pHeight}) {
        box->setRange(0, kMaxSide);
        box->setDecimals(1);
        // With tracking off, valueChanged fires once the entry is finished, so the design scales
        // once per entry, not on every digit typed.
        box->setKeyboardTracking(false);
        connect(box, QOverload<double>::of(&QDoubleSpinBox::valueChanged), this, &NuvPolygonDesign::onSizeEdited);
    }
    size->addWidget(new QLabel(tr("Width:"), this));
    size->addWidget(m_pWidth);
    size->addWidget(new QLabel(tr("Height:"), this));
    size->addWidget(m_pHeight);
    m_pSnap = new QCheckBox(tr("Snap to grid"), this);
    m_pSnap->setObjectName("chkSnap");
    m_pSnap->setChecked(true);
    size->addWidget(m_pSnap);
    layout->addLayout(size);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->setObjectName("buttonBox");
    auto* clear = buttons->addButton(tr("Clear"), QDialogButtonBox::ResetRole);
    clear->setObjectName("btn_clear");
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // This ties on_btn_clear_clicked to the Clear button by its object name "btn_clear".
    QMetaObject::connectSlotsByName(this);
    showSize();
}

int NuvPolygonDesign::exec()
{
    // The title is set here, not in the constructor, because callers set m_bSolid after
    // construction.
    m_pTitle->setText(m_bSolid ? tr("Draw the profile of the solid to the right of the axis")
                               : tr("Draw the outline of the shape"));
    return QDialog::exec();
}

void NuvPolygonDesign::setElement(NuvAttribute* element)
{
    m_shapes.clear();
    m_bOpen = false;
    // Reads polygon0, polygon1 and so on up to the first missing index; a list of fewer than three
    // points is skipped without ending the loop, and any open drawing is discarded.
    for (int i = 0; element && element->hasAttr(QString("polygon%1").arg(i)); ++i) {
        const QPolygonF polygon = NuvShapeElement::parsePolygon(element->attrValue(QString("polygon%1").arg(i), ""));
        if (polygon.size() >= 3)
            m_shapes.append(polygon);
    }
    showSize();
    m_pCanvas->update();
}

QString NuvPolygonDesign::pointList(const QPolygonF& polygon)
{
    // A triangle (0,0), (20,0), (10,15) gives "0,0;20,0;10,15".
    QStringList points;
    for (const QPointF& p : polygon)
        points << number(p.x()) + ',' + number(p.y());
    return points.join(';');
}

void NuvPolygonDesign::accept()
{
    m_polygons.clear();
    // A polygon still being drawn counts once it has an area.
    for (const QPolygonF& polygon : qAsConst(m_shapes))
        if (polygon.size() >= 3)
            m_polygons << pointList(polygon);
    const QRectF b = bounds();
    m_dWidth = b.width();
    m_dHeight = b.height();
    QDialog::accept();
}

// Canvas (0, 0), the top left, gives design (-200, 200); canvas (250, 150) gives (50, 50).
QPointF NuvPolygonDesign::toDesign(const QPointF& canvas) const
{
    return QPointF(canvas.x() - kCanvasSize.width() / 2.0, kCanvasSize.height() / 2.0 - canvas.y());
}

QPointF NuvPolygonDesign::toCanvas(const QPointF& design) const
{
    return QPointF(design.x() + kCanvasSize.width() / 2.0, kCanvasSize.height() / 2.0 - design.y());
}

// Rounds each coordinate to the nearest multiple of kGrid, halves away from zero: x 14 gives 10
// and x 15 gives 20; in solid mode a negative x, snapped or not, becomes 0.
QPointF NuvPolygonDesign::snapped(const QPointF& design) const
{
    QPointF p = design;
    if (m_pSnap->isChecked())
        p = QPointF(std::round(p.x() / kGrid) * kGrid, std::round(p.y() / kGrid) * kGrid);
    // A profile stays on its side of the axis.
    if (m_bSolid)
        p.setX(qMax(0.0, p.x()));
    return p;
}

int NuvPolygonDesign::pointAt(const QPointF& canvas, int& shape) const
{
    // Searches the last shape first, so where points overlap the latest drawn is taken; with
    // nothing within kPickRadius both the result and shape end as -1.
    for (shape = m_shapes.size() - 1; shape >= 0; --shape)
        for (int i = 0; i < m_shapes[shape].size(); ++i)
            if (QLineF(toCanvas(m_shapes[shape][i]), canvas).length() <= kPickRadius)
                return i;
    return -1;
}

// A press on an existing point grabs it for dragging instead of adding one. Otherwise the snapped
// point extends the open polygon or starts a new one; in solid mode a press adds nothing once a
// shape exists and none is open, which keeps the profile single.
void NuvPolygonDesign::pressAt(const QPointF& pos)
{
    int shape = -1;
    const int point = pointAt(pos, shape);
    if (point >= 0) {
        m_nDragShape = shape;
        m_nDragPoint = point;
        return;
    }
    const QPointF p = snapped(toDesign(pos));
    if (m_bOpen) {
        m_shapes.last() << p;
    } else if (!m_bSolid || m_shapes.isEmpty()) {
        m_shapes.append(QPolygonF(QVector<QPointF>{p}));
        m_bOpen = true;
    }
    showSize();
}

void NuvPolygonDesign::dragTo(const QPointF& pos)
{
    if (m_nDragShape < 0)
        return;
    // The dragged point snaps as a new one does.
    m_shapes[m_nDragShape][m_nDragPoint] = snapped(toDesign(pos));
    showSize();
}

void NuvPolygonDesign::release()
{
    m_nDragShape = m_nDragPoint = -1;
}

// Trailing repeats of the same point are dropped first; with fewer than three points left the
// polygon stays open, so more can be added.
void NuvPolygonDesign::closePolygon()
{
    if (!m_bOpen || m_shapes.isEmpty())
        return;
    QPolygonF& polygon = m_shapes.last();
    // The double click's own press added its point a second time.
    while (polygon.size() > 1 && polygon.last() == polygon[polygon.size() - 2])
        polygon.removeLast();
    if (polygon.size() < 3)
        return;
    m_bOpen = false;
    showSize();
}

void NuvPolygonDesign::removeAt(const QPointF& pos)
{
    int shape = -1;
    const int point = pointAt(pos, shape);
    if (point < 0)
        return;
    // A shape left with no points is removed; when it was the last shape, which is the one being
    // drawn while m_bOpen holds, drawing ends.
    m_shapes[shape].remove(point);
    if (m_shapes[shape].isEmpty()) {
        m_shapes.remove(shape);
        if (shape == m_shapes.size())
            m_bOpen = false;
    }
    showSize();
}

void NuvPolygonDesign::on_btn_clear_clicked()
{
    m_shapes.clear();
    m_bOpen = false;
    showSize();
    m_pCanvas->update();
}

QRectF NuvPolygonDesign::bounds() const
{
    // The union of each non-empty shape's bounding rectangle; with no shapes it stays null, so
    // width and height show 0.
    QRectF b;
    for (const QPolygonF& polygon : m_shapes)
        if (!polygon.isEmpty())
            b = b.isNull() ? polygon.boundingRect() : b.united(polygon.boundingRect());
    return b;
}

void NuvPolygonDesign::showSize()
{
    const QRectF b = bounds();
    // The flag makes onSizeEdited ignore the valueChanged these calls emit; the boxes hold one
    // decimal within 0 to kMaxSide.
    m_bShowingSize = true;
    m_pWidth->setValue(b.width());
    m_pHeight->setValue(b.height());
    m_bShowingSize = false;
}

// A new width or height scales the design about its centre.
void NuvPolygonDesign::onSizeEdited()
{
    const QRectF b = bounds();
    // A design with no width or no height is not scaled: dividing by its zero side would give an
    // infinite factor.
    if (m_bShowingSize || !(b.width() > 0) || !(b.height() > 0))
        return;
    // Bounds 40 wide centred at x 20 with 80 typed give sx 2, so a point at x 30 moves to 20 + 10
    // × 2 = 40.
    const double sx = m_pWidth->value() / b.width(), sy = m_pHeight->value() / b.height();
    // A profile keeps its place at the axis.
    const QPointF origin = m_bSolid ? QPointF(0, b.center().y()) : b.center();
    for (QPolygonF& polygon : m_shapes)
        for (QPointF& p : polygon)
            p = origin + QPointF((p.x() - origin.x()) * sx, (p.y() - origin.y()) * sy);
    showSize();
    m_pCanvas->update();
}

void NuvPolygonDesign::paintDesign(QPainter& p, const QSize& size) const
{
    p.fillRect(QRect(QPoint(0, 0), size), Qt::white);
    p.setPen(QColor(225, 225, 225));
    // Lines start at (size / 2) % kGrid so one falls on the centre: for 400 that is 0, giving
    // lines at 0, 10, 20 and so on.
    for (int x = (size.width() / 2) % kGrid; x < size.width(); x += kGrid)
        p.drawLine(x, 0, x, size.height());
    for (int y = (size.height() / 2) % kGrid; y < size.height(); y += kGrid)
        p.drawLine(0, y, size.width(), y);
    // Solid mode shows only the vertical axis, thicker and red; otherwise both axes are thin grey.
    p.setPen(QPen(m_bSolid ? QColor(200, 60, 60) : QColor(170, 170, 170), m_bSolid ? 2 : 1, Qt::DashLine));
    p.drawLine(size.width() / 2, 0, size.width() / 2, size.height());
    if (!m_bSolid)
        p.drawLine(0, size.height() / 2, size.width(), size.height() / 2);
    p.setRenderHint(QPainter::Antialiasing, true);
    for (int s = 0; s < m_shapes.size(); ++s) {
        QPolygonF onCanvas;
        for (const QPointF& pt : m_shapes[s])
            onCanvas << toCanvas(pt);
        // Only the last shape, while it is still being drawn, shows as an unfilled polyline.
        const bool open = m_bOpen && s == m_shapes.size() - 1;
        p.setPen(QPen(QColor(30, 90, 200), 2));
        p.setBrush(open ? Qt::NoBrush : QBrush(QColor(30, 90, 200, 60)));
        if (open)
            p.drawPolyline(onCanvas);
        else
            p.drawPolygon(onCanvas);
        if (m_bSolid && !open) {
            // The other half of what the solid looks like from the front.
            QPolygonF mirrored;
            for (const QPointF& pt : m_shapes[s])
                mirrored << toCanvas(QPointF(-pt.x(), pt.y()));
            p.setPen(QPen(QColor(30, 90, 200, 90), 1, Qt::DotLine));
            p.setBrush(Qt::NoBrush);
            p.drawPolygon(mirrored);
        }
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(200, 60, 30));
        for (const QPointF& pt : onCanvas)
            p.drawEllipse(pt, 3.5, 3.5);
    }
}
