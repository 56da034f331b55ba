// The Arrange commands of the manipulator: line the selection up with the
// current node, give it the current node's size or transform, spread it
// evenly, or reset transforms. Each command is one undo step.
#include "nuvmanipulator.h"

#include "nuvattribute.h"
#include "nuvnode.h"
#include "nuvpresentation.h"
#include "nuvstrutil.h"
#include "qogreglwidget.h"

#include <QMap>
#include <algorithm>
#include <cmath>

namespace {

enum ArrangeCode {
    AlignHorizontal,
    AlignVertical,
    AlignDepth,
    SameSize,
    SamePosition,
    SameRotation,
    SameScale,
    DistributeCircle,
    DistributeHorizontal,
    DistributeVertical,
    DistributeDepth,
    ResetPosition,
    ResetRotation,
    ResetScale
};

const char* const kSizeKeys[] = {"width", "height", "depth"};

// The node keys a command may change: what its undo record compares.
QMap<QString, QString> changedKeys(int code)
{
    switch (code) {
    case SameSize:
        return {{"width", ""}, {"height", ""}, {"depth", ""}};
    case SameRotation:
    case ResetRotation:
        return {{"rotate", ""}};
    case SameScale:
    case ResetScale:
        return {{"scale", ""}};
    default:
        return {{"pos", ""}};
    }
}

// The axis (0 x, 1 y, 2 z) an align or distribute command works along.
int axisOf(int code)
{
    switch (code) {
    case AlignVertical:
    case DistributeVertical:
        return 1;
    case AlignDepth:
    case DistributeDepth:
        return 2;
    default:
        return 0;
    }
}

// Positions and turns are compared in the world, so nodes inside groups
// line up with top-level ones.
Ogre::Vector3 worldPosition(const NuvNode* node)
{
    return node->getFullTransform().getTrans();
}

void setWorldPosition(NuvNode* node, const Ogre::Vector3& world)
{
    const NuvSceneNode* parent = node->getParent();
    node->setPosition(parent ? parent->getFullTransform().inverse() * world : world);
}

void setWorldOrientation(NuvNode* node, const Ogre::Quaternion& world)
{
    const NuvSceneNode* parent = node->getParent();
    node->setOrientation(parent ? parent->getDerivedOrientation().Inverse() * world : world);
}

void setWorldCoordinate(NuvNode* node, int axis, Ogre::Real value)
{
    Ogre::Vector3 p = worldPosition(node);
    if (std::abs(p[axis] - value) < 1e-6f)
        return;
    p[axis] = value;
    setWorldPosition(node, p);
}

void copySize(NuvNode* node, const NuvNode* model)
{
    for (const char* key : kSizeKeys) {
        const QString value = model->m_pAttribute->attrValue(key, "", true);
        if (!value.isEmpty() && node->m_pAttribute->attrValue(key, "") != value)
            node->m_pAttribute->setAttrValue(key, value);
    }
}

// Spreads the nodes along an axis: the two outermost keep their places and
// the others get even steps between them, in the order they lie.
void distributeAlong(QVector<NuvNode*> nodes, int axis)
{
    if (nodes.size() < 3)
        return;
    std::stable_sort(nodes.begin(), nodes.end(),
                     [axis](NuvNode* a, NuvNode* b) { return worldPosition(a)[axis] < worldPosition(b)[axis]; });
    const Ogre::Real first = worldPosition(nodes.first())[axis];
    const Ogre::Real step = (worldPosition(nodes.last())[axis] - first) / Ogre::Real(nodes.size() - 1);
    for (int i = 1; i < nodes.size() - 1; ++i)
        setWorldCoordinate(nodes[i], axis, first + step * Ogre::Real(i));
}

// Puts the nodes at even angles on a circle in the view's plane around
// their common centre. The current node (the last) keeps its place and
// sets the radius; the others follow it counter-clockwise in selection
// order, each at its own depth. Nodes that all stand on one point get a
// circle about as long as their widths together.
void distributeOnCircle(const QVector<NuvNode*>& nodes)
{
    const int n = nodes.size();
    if (n < 2)
        return;
    Ogre::Vector3 centre = Ogre::Vector3::ZERO;
    for (const NuvNode* node : nodes)
        centre += worldPosition(node);
    centre /= Ogre::Real(n);
    NuvNode* current = nodes.last();
    const Ogre::Vector3 from = worldPosition(current) - centre;
    double radius = std::hypot(from.x, from.y);
    double start = std::atan2(from.y, from.x);
    if (radius < 1e-4) {
        double widths = 0;
        for (const NuvNode* node : nodes)
            widths += qMax(node->m_pAttribute->attrValue("width", 10.0), node->m_pAttribute->attrValue("height", 10.0));
        radius = qMax(1.0, widths / (2 * M_PI));
        start = M_PI / 2;
    }
    QVector<NuvNode*> order{current};
    order += nodes.mid(0, n - 1);
    for (int i = 0; i < n; ++i) {
        const double angle = start + 2 * M_PI * i / n;
        Ogre::Vector3 p = worldPosition(order[i]);
        p.x = Ogre::Real(centre.x + radius * std::cos(angle));
        p.y = Ogre::Real(centre.y + radius * std::sin(angle));
        if (!p.positionEquals(worldPosition(order[i]), 1e-5f))
            setWorldPosition(order[i], p);
    }
}

void arrangeNodes(int code, const QVector<NuvNode*>& nodes)
{
    NuvNode* current = nodes.last();
    const Ogre::Vector3 target = worldPosition(current);
    for (NuvNode* node : nodes) {
        switch (code) {
        case AlignHorizontal:
        case AlignVertical:
        case AlignDepth:
            setWorldCoordinate(node, axisOf(code), target[axisOf(code)]);
            break;
        case SameSize:
            copySize(node, current);
            break;
        case SamePosition:
            if (!worldPosition(node).positionEquals(target, 1e-6f))
                setWorldPosition(node, target);
            break;
        case SameRotation:
            if (!node->getDerivedOrientation().equals(current->getDerivedOrientation(), Ogre::Radian(1e-6f)))
                setWorldOrientation(node, current->getDerivedOrientation());
            break;
        case SameScale:
            if (node->getScale() != current->getScale())
                node->setScale(current->getScale());
            break;
        case ResetPosition:
            if (node->getPosition() != Ogre::Vector3::ZERO)
                node->setPosition(Ogre::Vector3::ZERO);
            break;
        case ResetRotation:
            if (node->getOrientation() != Ogre::Quaternion::IDENTITY)
                node->setOrientation(Ogre::Quaternion::IDENTITY);
            break;
        case ResetScale:
            if (node->getScale() != Ogre::Vector3::UNIT_SCALE)
                node->setScale(Ogre::Vector3::UNIT_SCALE);
            break;
        default:
            break;
        }
    }
    if (code == DistributeCircle)
        distributeOnCircle(nodes);
    else if (code >= DistributeHorizontal && code <= DistributeDepth)
        distributeAlong(nodes, axisOf(code));
}

} // namespace

void NuvManipulator::on_arrange(int code)
{
    NuvPresentation* doc = m_pWidget->m_pPresentation;
    if (!doc || code < AlignHorizontal || code > ResetScale)
        return;
    endTextEdit();
    // A node moves with a selected group it is in, so only the outermost
    // selected nodes are arranged, in selection order: the last of them
    // leads.
    QVector<NuvNode*> nodes;
    for (NuvNode* node : m_selNodes)
        if (node->m_pParentNode && !hasSelectedAncestor(node))
            nodes.append(node);
    if (nodes.isEmpty())
        return;

    QMap<QString, QString> keys = changedKeys(code);
    for (NuvNode* node : nodes)
        node->beginHistory(keys);
    arrangeNodes(code, nodes);
    doc->endHistoryNodes(nodes, keys);

    selectionMoved();
    for (NuvNode* node : nodes)
        emit updNodeTree(node);
    if (NuvNode* node = currentNode())
        emit statusNodechanged(Vector32Str(node->getPosition()));
    redraw();
}
