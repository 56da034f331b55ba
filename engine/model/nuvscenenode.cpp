/*
 * Keeps a node's local position, orientation and scale, and derives its world values by walking up
 * the parent chain on each call. Every change to the local transform passes through a NuvReach
 * check and then the transformChanged hook. setTransformSilently applies the same checks but skips
 * the hook. pitch, yaw and roll are built on rotate, and translate on setPosition.
 */
#include "nuvscenenode.h"

#include "nuvreach.h"

// A transform that is not finite (a handle dragged through a parent scaled
// to nothing, say) leaves the node as it was: written into the document it
// would be lost at the next open.

void NuvSceneNode::setPosition(const Ogre::Vector3& pos)
{
    if (!NuvReach::isFinite(pos))
        return;
    m_position = pos;
    transformChanged();
}

void NuvSceneNode::setOrientation(const Ogre::Quaternion& q)
{
    m_orientation = NuvReach::unitTurn(q, m_orientation);
    transformChanged();
}

void NuvSceneNode::setScale(const Ogre::Vector3& scale)
{
    if (!NuvReach::isFinite(scale))
        return;
    m_scale = scale;
    transformChanged();
}

void NuvSceneNode::setTransformSilently(const Ogre::Vector3& pos, const Ogre::Quaternion& q, const Ogre::Vector3& scale)
{
    if (NuvReach::isFinite(pos))
        m_position = pos;
    m_orientation = NuvReach::unitTurn(q, m_orientation);
    if (NuvReach::isFinite(scale))
        m_scale = scale;
}

void NuvSceneNode::rotate(const Ogre::Quaternion& q, Ogre::Node::TransformSpace space)
{
    const Ogre::Quaternion qn = NuvReach::unitTurn(q);
    switch (space) {
    case Ogre::Node::TS_PARENT:
        // Parent space turns about the parent's axes, so the turn goes on the left. Local space,
        // the default, puts it on the right.
        m_orientation = qn * m_orientation;
        break;
    case Ogre::Node::TS_WORLD: {
        const Ogre::Quaternion derived = getDerivedOrientation();
        // Conjugating by the world orientation turns world axes into local ones. Without a parent,
        // derived is m_orientation itself, and this reduces to qn * m_orientation, the same as
        // parent space.
        m_orientation = m_orientation * derived.Inverse() * qn * derived;
        break;
    }
    default:
        m_orientation = m_orientation * qn;
    }
    m_orientation = NuvReach::unitTurn(m_orientation);
    transformChanged();
}

void NuvSceneNode::pitch(const Ogre::Radian& angle, Ogre::Node::TransformSpace space)
{
    rotate(Ogre::Quaternion(angle, Ogre::Vector3::UNIT_X), space);
}

void NuvSceneNode::yaw(const Ogre::Radian& angle, Ogre::Node::TransformSpace space)
{
    rotate(Ogre::Quaternion(angle, Ogre::Vector3::UNIT_Y), space);
}

void NuvSceneNode::roll(const Ogre::Radian& angle, Ogre::Node::TransformSpace space)
{
    rotate(Ogre::Quaternion(angle, Ogre::Vector3::UNIT_Z), space);
}

void NuvSceneNode::translate(const Ogre::Vector3& d, Ogre::Node::TransformSpace space)
{
    // In parent space d is added as it is. In local space it is first turned by the node's own
    // orientation.
    Ogre::Vector3 moved = m_position + d;
    if (space == Ogre::Node::TS_LOCAL) {
        moved = m_position + m_orientation * d;
    } else if (space == Ogre::Node::TS_WORLD && m_pParentScene) {
        const Ogre::Matrix4 inverse = m_pParentScene->getFullTransform().inverse();
        // Subtracting the image of the origin drops the inverse's translation, leaving d turned
        // and scaled into parent space as a direction. Without a parent, world space falls back to
        // parent space.
        moved = m_position + (inverse * d) - (inverse * Ogre::Vector3::ZERO);
    }
    // Going through setPosition drops a non-finite result and fires transformChanged.
    setPosition(moved);
}

void NuvSceneNode::setVisible(bool visible, bool cascade)
{
    m_bVisible = visible;
    // The base hook does nothing, so cascade only matters to overrides.
    visibilityChanged(cascade);
}

Ogre::Quaternion NuvSceneNode::getDerivedOrientation() const
{
    // Scale takes no part in this; only orientations are multiplied up the chain.
    return m_pParentScene ? m_pParentScene->getDerivedOrientation() * m_orientation : m_orientation;
}

Ogre::Matrix4 NuvSceneNode::getLocalTransform() const
{
    Ogre::Matrix4 m;
    m.makeTransform(m_position, m_scale, m_orientation);
    return m;
}

Ogre::Matrix4 NuvSceneNode::getFullTransform() const
{
    const Ogre::Matrix4 local = getLocalTransform();
    // Each call rebuilds the chain from the root, one matrix product per ancestor.
    return m_pParentScene ? m_pParentScene->getFullTransform() * local : local;
}
