// The handles the manipulator draws on the selection and their drags: a
// press inside the selection's frame moves it, a corner scales it, three
// knobs turn every selected node about its own X, Y or Z axis, one knob
// changes the depth. A drag is one undo step; Escape puts everything back.
#include "nuvmanipulator.h"

#include "nuvattribute.h"
#include "nuvnode.h"
#include "nuvpresentation.h"
#include "nuvstrutil.h"
#include "nuvtextnodeeditor.h"
#include "qogreglwidget.h"

#include <OgreCamera.h>
#include <QCursor>
#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>
#include <cmath>

namespace {

using Handle = NuvManipulator::Handle;

// Knobs stand this far outside the selection's frame, in pixels.
const double kKnobDistance = 24;
// A grip is hit within this many pixels of its centre.
const double kGripReach = 7;
// The frame is never smaller than this, so its grips stay apart.
const double kMinFrame = 24;
// Dragging a depth knob this many pixels up doubles the depth.
const double kDepthDoubling = 100;
// Scales never shrink below this, so a drag through the pivot cannot flip
// or flatten a node for good.
const double kMinScaleRatio = 0.01;
// The attributes a drag changes; all of them are recorded, so undo brings
// back each node's stored texts exactly.
const char* const kTransformKeys[] = {"pos", "rotate", "scale"};

const QColor kAxisColours[3] = {QColor(200, 40, 40), QColor(40, 160, 40), QColor(40, 90, 220)};
const QColor kDepthColour(150, 70, 200);
const QColor kGripColour(255, 255, 255);
const QColor kGripBorder(60, 60, 60);
const QColor kHoverColour(0xFF, 0x80, 0x00);

bool isCorner(Handle h)
{
    return h == Handle::ScaleTopLeft || h == Handle::ScaleTopRight || h == Handle::ScaleBottomRight ||
           h == Handle::ScaleBottomLeft;
}

bool isTurn(Handle h)
{
    return h == Handle::RotateX || h == Handle::RotateY || h == Handle::RotateZ;
}

int axisOf(Handle h)
{
    return h == Handle::RotateX ? 0 : h == Handle::RotateY ? 1 : 2;
}

Ogre::Vector3 unitAxis(int axis)
{
    return axis == 0 ? Ogre::Vector3::UNIT_X : axis == 1 ? Ogre::Vector3::UNIT_Y : Ogre::Vector3::UNIT_Z;
}

// Where each grip stands on a frame.
QPointF gripOf(const QRectF& box, Handle h)
{
    const QPointF c = box.center();
    switch (h) {
    case Handle::ScaleTopLeft:
        return box.topLeft();
    case Handle::ScaleTopRight:
        return box.topRight();
    case Handle::ScaleBottomRight:
        return box.bottomRight();
    case Handle::ScaleBottomLeft:
        return box.bottomLeft();
    case Handle::RotateZ:
        return QPointF(c.x(), box.top() - kKnobDistance);
    case Handle::RotateX:
        return QPointF(box.right() + kKnobDistance, c.y());
    case Handle::RotateY:
        return QPointF(c.x(), box.bottom() + kKnobDistance);
    case Handle::Depth:
        return QPointF(box.left() - kKnobDistance, c.y());
    default:
        return c;
    }
}

const Handle kGrips[] = {Handle::RotateX, Handle::RotateY, Handle::RotateZ, Handle::Depth, Handle::ScaleTopLeft,
                         Handle::ScaleTopRight, Handle::ScaleBottomRight, Handle::ScaleBottomLeft};

// A round arrow with the axis' letter: the pointer over a turn knob.
QCursor turnCursor(int axis)
{
    static QCursor cursors[3];
    static bool made[3] = {false, false, false};
    if (made[axis])
        return cursors[axis];
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath arrow;
    arrow.arcMoveTo(QRectF(5, 5, 22, 22), 120);
    arrow.arcTo(QRectF(5, 5, 22, 22), 120, 270);
    const QPointF end = arrow.currentPosition();
    QPainterPath head;
    head.moveTo(end + QPointF(-6, -3));
    head.lineTo(end + QPointF(3, -4));
    head.lineTo(end + QPointF(0, 5));
    head.closeSubpath();
    for (const auto& [colour, width] : {std::pair{QColor(Qt::white), 5.0}, {QColor(Qt::black), 2.0}}) {
        p.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        p.drawPath(arrow);
        p.setBrush(colour);
        p.drawPath(head);
    }
    QFont font = p.font();
    font.setPixelSize(11);
    font.setBold(true);
    p.setFont(font);
    p.setPen(kAxisColours[axis]);
    p.drawText(QRectF(0, 0, 32, 32), Qt::AlignCenter, QString(QChar('X' + axis)));
    p.end();
    cursors[axis] = QCursor(pixmap, 16, 16);
    made[axis] = true;
    return cursors[axis];
}

QCursor cursorFor(Handle h)
{
    switch (h) {
    case Handle::Move:
        return Qt::SizeAllCursor;
    case Handle::ScaleTopLeft:
    case Handle::ScaleBottomRight:
        return Qt::SizeFDiagCursor;
    case Handle::ScaleTopRight:
    case Handle::ScaleBottomLeft:
        return Qt::SizeBDiagCursor;
    case Handle::Depth:
        return Qt::SizeVerCursor;
    default:
        return turnCursor(axisOf(h));
    }
}

Ogre::Vector3 worldPosition(const NuvNode* node)
{
    return node->getFullTransform().getTrans();
}

void setWorldPosition(NuvNode* node, const Ogre::Vector3& world)
{
    const NuvSceneNode* parent = node->getParent();
    node->setPosition(parent ? parent->getFullTransform().inverse() * world : world);
}

// The angle from a to b about a point, in radians; positive is clockwise
// on screen, where y runs down.
double sweptAngle(const QPointF& a, const QPointF& b)
{
    return std::atan2(a.x() * b.y() - a.y() * b.x(), a.x() * b.x() + a.y() * b.y());
}

// Turns a node from where it started by angle about one of its own axes. A
// node kept in Euler angles keeps counting where that is the same turn
// (always about Z, and about X or Y while the other angles are 0), so a turn
// past 180° reads as such; otherwise the angles come from the orientation.
void turnNode(NuvNode* node, const QString& startRotate, const Ogre::Quaternion& start, int axis, double angle)
{
    const Ogre::Quaternion turned = start * Ogre::Quaternion(Ogre::Radian(Ogre::Real(angle)), unitAxis(axis));
    const Ogre::Vector3 none(NAN, NAN, NAN);
    Ogre::Vector3 euler = Str2Vector3(startRotate, none);
    if (node->m_pAttribute->attrValue("use_euler", 0) != 0 && !std::isnan(euler.x)) {
        euler[axis] += Ogre::Real(qRadiansToDegrees(angle));
        if (eulerGives(euler, turned)) {
            node->m_pAttribute->setVector3Value("rotate", euler);
            return;
        }
    }
    node->setOrientation(turned);
}

} // namespace

bool NuvManipulator::handlesShown() const
{
    return m_bInteractive && m_bShowSelection && m_bShowManipulator && !m_bEditLight && !isAddNodeMode() &&
           !m_selNodes.isEmpty() && m_pWidget->m_pPresentation && !m_pWidget->m_bExportRender &&
           !m_pWidget->isRenderToTexture() && !textEditor();
}

// The frame as last painted, or worked out now when asked to or when the
// selection changed since.
const NuvManipulator::HandleFrame& NuvManipulator::handleFrame(bool fresh)
{
    if (!fresh && m_bFrameValid)
        return m_frame;
    m_frame = HandleFrame();
    m_bFrameValid = true;
    if (!handlesShown())
        return m_frame;
    const QRectF drawn = m_pWidget->nodesRect(m_selNodes);
    if (drawn.isNull())
        return m_frame;
    QRectF box = drawn;
    box.setWidth(qMax(box.width(), kMinFrame));
    box.setHeight(qMax(box.height(), kMinFrame));
    box.moveCenter(drawn.center());
    m_frame.box = box;
    m_frame.shown = true;
    return m_frame;
}

NuvManipulator::Handle NuvManipulator::handleAt(const QPointF& pos)
{
    return handleIn(handleFrame(m_drag == Drag::None), pos);
}

NuvManipulator::Handle NuvManipulator::handleIn(const HandleFrame& frame, const QPointF& pos)
{
    if (!frame.shown)
        return Handle::None;
    for (Handle h : kGrips)
        if (QLineF(gripOf(frame.box, h), pos).length() <= kGripReach)
            return h;
    return frame.box.contains(pos) ? Handle::Move : Handle::None;
}

QPointF NuvManipulator::handlePosition(Handle handle)
{
    const HandleFrame& frame = handleFrame(m_drag == Drag::None);
    return frame.shown && handle != Handle::None ? gripOf(frame.box, handle) : QPointF();
}

void NuvManipulator::paintHandles(QPainter& p)
{
    const HandleFrame& frame = handleFrame(true);
    if (!frame.shown)
        return;
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    const QRectF& box = frame.box;
    if (m_selNodes.size() > 1) {
        p.setPen(QPen(kGripBorder, 1, Qt::DotLine));
        p.setBrush(Qt::NoBrush);
        p.drawRect(box);
    }
    // Stems from the frame's edges to the knobs.
    p.setPen(QPen(kGripBorder, 1));
    for (Handle h : {Handle::RotateX, Handle::RotateY, Handle::RotateZ, Handle::Depth}) {
        const QPointF knob = gripOf(box, h);
        const QPointF towards = box.center() - knob;
        p.drawLine(knob, knob + towards * (kKnobDistance / QLineF(knob, box.center()).length()));
    }
    for (Handle h : kGrips) {
        const bool hot = h == (m_drag == Drag::Handle ? m_handle : m_hover);
        const QPointF c = gripOf(box, h);
        p.setPen(QPen(hot ? kHoverColour : kGripBorder, hot ? 2 : 1));
        if (isCorner(h)) {
            p.setBrush(hot ? kHoverColour : kGripColour);
            p.drawRect(QRectF(c - QPointF(4, 4), QSizeF(8, 8)));
        } else if (h == Handle::Depth) {
            p.setBrush(kDepthColour);
            const double r = hot ? 8 : 6;
            p.drawPolygon(QPolygonF({c + QPointF(0, -r), c + QPointF(r, 0), c + QPointF(0, r), c + QPointF(-r, 0)}));
        } else {
            const double r = hot ? 7 : 5.5;
            p.setBrush(kAxisColours[axisOf(h)]);
            p.drawEllipse(c, r + 1.5, r + 1.5);
            p.setPen(QPen(kGripColour, 1.5));
            p.setBrush(Qt::NoBrush);
            p.drawEllipse(c, r - 1, r - 1);
        }
    }
    // What a turn or a scale goes about.
    if (m_drag == Drag::Handle && m_handle != Handle::Depth) {
        for (const auto& [colour, width] : {std::pair{kGripColour, 3.0}, {kGripBorder, 1.0}}) {
            p.setPen(QPen(colour, width));
            p.drawLine(m_pivotView - QPointF(6, 0), m_pivotView + QPointF(6, 0));
            p.drawLine(m_pivotView - QPointF(0, 6), m_pivotView + QPointF(0, 6));
        }
    }
    p.restore();
}

// A hovering mouse is tested against the handles as last painted, so a move
// costs no measuring of the selection.
void NuvManipulator::hoverHandle(const QPoint& pos)
{
    // A view that takes no input (an export runs) keeps the cursor it was given.
    if (!m_bInteractive)
        return;
    const Handle h = handlesShown() ? handleIn(handleFrame(false), pos) : Handle::None;
    if (h == Handle::None)
        m_pWidget->unsetCursor();
    else
        m_pWidget->setCursor(cursorFor(h));
    if (h != m_hover) {
        m_hover = h;
        m_pWidget->update();
    }
}

void NuvManipulator::startHandleDrag(Handle handle)
{
    m_dragNodes = topLevelSelection();
    NuvNode* current = currentNode();
    if (m_dragNodes.isEmpty() || !current)
        return;
    m_drag = Drag::Handle;
    m_handle = handle;
    m_fTurn = 0;
    m_turnDirection = QPointF();
    // Scales spread the nodes from their middle; a single node stays put.
    m_pivot = Ogre::Vector3::ZERO;
    for (NuvNode* node : m_dragNodes)
        m_pivot += worldPosition(node);
    m_pivot /= Ogre::Real(m_dragNodes.size());
    if (!m_pWidget->viewPoint(m_pivot, m_pivotView))
        m_pivotView = handleFrame(true).box.center();
    if (!isTurn(handle))
        return;
    // A knob whose axis runs across the view turns like a wheel under the
    // pointer: the node's near side follows the drag, one radian for every
    // radius' length. An axis that faces the view turns with the angle
    // swept round the pivot.
    const Ogre::Vector3 axis = (current->getDerivedOrientation() * unitAxis(axisOf(handle))).normalisedCopy();
    const Ogre::Vector3 eye = m_pWidget->getCamera()->getViewMatrix().inverse().getTrans();
    const Ogre::Vector3 toEye = (eye - worldPosition(current)).normalisedCopy();
    const Ogre::Vector3 along = axis.crossProduct(toEye);
    const double radius = qMax(kMinFrame, QLineF(m_pivotView, handlePosition(handle)).length());
    QPointF from, to;
    const double step = (eye - worldPosition(current)).length() * 0.01;
    if (std::abs(axis.dotProduct(toEye)) < 0.7 && m_pWidget->viewPoint(worldPosition(current), from) &&
        m_pWidget->viewPoint(worldPosition(current) + along.normalisedCopy() * Ogre::Real(step), to)) {
        const QPointF d = to - from;
        const double length = std::hypot(d.x(), d.y());
        if (length > 1e-6)
            m_turnDirection = d / length * radius;
    }
}

// Notes where the dragged nodes stand, for undo and for Escape.
void NuvManipulator::beginNodeDrag()
{
    m_bMoved = true;
    m_pBusyObject = this;
    m_pWidget->m_bBusy = true;
    QMap<QString, QString> keys;
    for (const char* key : kTransformKeys)
        keys.insert(key, QString());
    m_dragStart.clear();
    for (NuvNode* node : m_dragNodes) {
        node->beginHistory(keys);
        m_dragStart.append({worldPosition(node), node->getOrientation(), node->getScale()});
    }
}

void NuvManipulator::dragHandle(const QPoint& pos, Qt::KeyboardModifiers modifiers)
{
    if (!m_bMoved)
        beginNodeDrag();
    if (isTurn(m_handle))
        turnSelection(pos);
    else if (isCorner(m_handle))
        scaleSelection(pos, modifiers & Qt::ShiftModifier);
    else if (m_handle == Handle::Depth)
        deepenSelection(pos);
    selectionMoved();
    if (NuvNode* node = currentNode())
        emit statusNodechanged(Vector32Str(node->getPosition()));
}

void NuvManipulator::turnSelection(const QPoint& pos)
{
    const int axis = axisOf(m_handle);
    if (!m_turnDirection.isNull()) {
        const QPointF d = pos - m_pressPos;
        m_fTurn = (d.x() * m_turnDirection.x() + d.y() * m_turnDirection.y()) /
                  (m_turnDirection.x() * m_turnDirection.x() + m_turnDirection.y() * m_turnDirection.y());
    } else {
        const QPointF a = m_lastPos - m_pivotView, b = pos - m_pivotView;
        if (std::hypot(a.x(), a.y()) < 2 || std::hypot(b.x(), b.y()) < 2)
            return;
        // Anticlockwise on screen turns positively about an axis towards the eye.
        const Ogre::Vector3 eye = m_pWidget->getCamera()->getViewMatrix().inverse().getTrans();
        const Ogre::Vector3 own = currentNode()->getDerivedOrientation() * unitAxis(axis);
        const double facing = own.dotProduct(eye - m_pivot) >= 0 ? -1 : 1;
        m_fTurn += facing * sweptAngle(a, b);
    }
    for (int i = 0; i < m_dragNodes.size(); ++i) {
        NuvNode* node = m_dragNodes[i];
        turnNode(node, node->historySnapshot().value("rotate"), m_dragStart[i].orientation, axis, m_fTurn);
    }
    emit changeStatus(tr("Rotate %1: %2°").arg(QChar('X' + axis)).arg(qRadiansToDegrees(m_fTurn), 0, 'f', 1));
}

void NuvManipulator::scaleSelection(const QPoint& pos, bool keepProportions)
{
    const QPointF from = QPointF(m_pressPos) - m_pivotView, to = QPointF(pos) - m_pivotView;
    auto ratio = [](double to, double from) { return std::abs(from) < 4 ? 1.0 : qMax(kMinScaleRatio, to / from); };
    Ogre::Vector3 factor(Ogre::Real(ratio(to.x(), from.x())), Ogre::Real(ratio(to.y(), from.y())), 1);
    if (keepProportions) {
        const Ogre::Real r = Ogre::Real(ratio(std::hypot(to.x(), to.y()), std::hypot(from.x(), from.y())));
        factor = Ogre::Vector3(r, r, r);
    }
    for (int i = 0; i < m_dragNodes.size(); ++i) {
        NuvNode* node = m_dragNodes[i];
        node->setScale(m_dragStart[i].scale * factor);
        if (m_dragNodes.size() > 1)
            setWorldPosition(node, m_pivot + (m_dragStart[i].world - m_pivot) * factor);
    }
    emit changeStatus(tr("Scale %1% × %2% × %3%")
                          .arg(factor.x * 100, 0, 'f', 0)
                          .arg(factor.y * 100, 0, 'f', 0)
                          .arg(factor.z * 100, 0, 'f', 0));
}

void NuvManipulator::deepenSelection(const QPoint& pos)
{
    const Ogre::Real factor = Ogre::Real(std::pow(2.0, (m_pressPos.y() - pos.y()) / kDepthDoubling));
    for (int i = 0; i < m_dragNodes.size(); ++i) {
        Ogre::Vector3 scale = m_dragStart[i].scale;
        scale.z *= factor;
        m_dragNodes[i]->setScale(scale);
    }
    emit changeStatus(tr("Depth %1%").arg(factor * 100, 0, 'f', 0));
}

bool NuvManipulator::viewKeyPress(QKeyEvent* event)
{
    if (event->key() != Qt::Key_Escape || (m_drag != Drag::Nodes && m_drag != Drag::Handle))
        return false;
    cancelDrag();
    return true;
}

// Puts every dragged node's stored transform back as it was before the drag.
void NuvManipulator::cancelDrag()
{
    const bool moved = m_bMoved;
    m_drag = Drag::None;
    m_handle = Handle::None;
    m_pBusyObject = nullptr;
    m_pWidget->m_bBusy = false;
    if (moved) {
        for (NuvNode* node : m_dragNodes) {
            const QMap<QString, QString> start = node->historySnapshot();
            for (auto it = start.cbegin(); it != start.cend(); ++it) {
                if (node->m_pAttribute->attrValue(it.key(), "") == it.value())
                    continue;
                if (it.value().isEmpty())
                    node->m_pAttribute->removeAttr(it.key());
                else
                    node->m_pAttribute->setAttrValue(it.key(), it.value());
            }
        }
        selectionMoved();
        if (NuvNode* node = currentNode())
            emit statusNodechanged(Vector32Str(node->getPosition()));
        emit changeStatus(QString());
    }
    m_bMoved = false;
    m_dragNodes.clear();
    redraw();
}
