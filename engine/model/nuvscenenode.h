/*
 * Declares a scene-graph node that holds its own transform values and a parent pointer. Virtual
 * hooks let subclasses react to transform and visibility changes. World orientation and transform
 * are computed on demand from the chain of parents.
 */
#pragma once
#include "nuvengine_global.h"

#include <OgreMatrix4.h>
#include <OgreNode.h>
#include <OgreQuaternion.h>
#include <OgreVector.h>

// A transform node on OGRE's value types: local position, orientation and
// scale, a parent, and visibility. Turns and moves give the same results as
// OGRE's own scene nodes.
class NUVENGINE_EXPORT NuvSceneNode
{
public:
    NuvSceneNode() = default;
    virtual ~NuvSceneNode() = default;
    // Children refer to a node by its address, so it can be neither copied nor assigned.
    NuvSceneNode(const NuvSceneNode&) = delete;
    NuvSceneNode& operator=(const NuvSceneNode&) = delete;

    const Ogre::Vector3& getPosition() const { return m_position; }
    void setPosition(const Ogre::Vector3& pos);
    const Ogre::Quaternion& getOrientation() const { return m_orientation; }
    void setOrientation(const Ogre::Quaternion& q);
    const Ogre::Vector3& getScale() const { return m_scale; }
    void setScale(const Ogre::Vector3& scale);

    void pitch(const Ogre::Radian& angle, Ogre::Node::TransformSpace space = Ogre::Node::TS_LOCAL);
    void yaw(const Ogre::Radian& angle, Ogre::Node::TransformSpace space = Ogre::Node::TS_LOCAL);
    void roll(const Ogre::Radian& angle, Ogre::Node::TransformSpace space = Ogre::Node::TS_LOCAL);
    // rotate defaults to local space and translate to parent space, the same defaults as OGRE's
    // Node.
    void rotate(const Ogre::Quaternion& q, Ogre::Node::TransformSpace space = Ogre::Node::TS_LOCAL);
    void translate(const Ogre::Vector3& d, Ogre::Node::TransformSpace space = Ogre::Node::TS_PARENT);

    NuvSceneNode* getParent() const { return m_pParentScene; }
    // Only stores the pointer: the parent is neither told nor owned, and it must outlive this node
    // for as long as world values are read.
    void setParentScene(NuvSceneNode* parent) { m_pParentScene = parent; }
    void setVisible(bool visible, bool cascade = true);
    bool isVisible() const { return m_bVisible; }

    Ogre::Quaternion getDerivedOrientation() const;
    Ogre::Matrix4 getLocalTransform() const;
    Ogre::Matrix4 getFullTransform() const;

protected:
    // Called after any change of the local transform.
    virtual void transformChanged() {}
    virtual void visibilityChanged(bool /*cascade*/) {}
    // Applies the setters' checks to position, orientation and scale, but does not call
    // transformChanged.
    void setTransformSilently(const Ogre::Vector3& pos, const Ogre::Quaternion& q, const Ogre::Vector3& scale);

private:
    Ogre::Vector3 m_position = Ogre::Vector3::ZERO;
    Ogre::Quaternion m_orientation = Ogre::Quaternion::IDENTITY;
    Ogre::Vector3 m_scale = Ogre::Vector3::UNIT_SCALE;
    NuvSceneNode* m_pParentScene = nullptr;
    bool m_bVisible = true;
};
