#pragma once
#include "nuvengine_global.h"

#include <OgreMatrix4.h>
#include <OgreQuaternion.h>
#include <OgreVector.h>
#include <QMap>
#include <QString>

// How far a scene reaches. A document's values beyond these are faults of
// the file, not designs (the editors stop far short of them): where a
// document is read they are held at the limit, so that nothing handed to
// the 3D engine can overflow its bounds.
const double kNuvFarthestPlace = 1e5; // scene units from the origin, on each axis
const double kNuvLargestSize = 1e5;   // width, height and depth
const double kNuvLargestScale = 1e3;
// No corner of what the 3D engine draws lies farther from the origin, so
// no bound or distance it works out overflows.
const double kNuvFarthestDrawn = 1e15;
// An axis scaled thinner than this (scene units per unit) is drawn this
// thin: a scale of 0, which the editors allow, shows its object flat.
const double kNuvThinnestScale = 1e-4;

// Checks and holds of what a scene reaches.
namespace NuvReach {

// Whether a point lies within what the 3D engine draws (never so for a
// number that is not finite).
NUVENGINE_EXPORT bool isDrawnWithin(const Ogre::Vector3& v);
// Whether every number of v is finite.
NUVENGINE_EXPORT bool isFinite(const Ogre::Vector3& v);
NUVENGINE_EXPORT bool isFinite(const Ogre::Matrix4& m);
// Whether q is a turn that can be made a unit one: not zero, all finite.
NUVENGINE_EXPORT bool isTurn(const Ogre::Quaternion& q);
// q as a unit turn; otherwise when q turns nowhere: zero, or not finite.
NUVENGINE_EXPORT Ogre::Quaternion unitTurn(const Ogre::Quaternion& q,
                                           const Ogre::Quaternion& otherwise = Ogre::Quaternion::IDENTITY);
// A place held within reach.
NUVENGINE_EXPORT Ogre::Vector3 placeWithinReach(const Ogre::Vector3& p);
// Holds a node's "pos", "scale", "width", "height" and "depth" within
// reach; values within it, and every other key, stay as written.
NUVENGINE_EXPORT void holdWithinReach(QMap<QString, QString>& values);
// Splits a world matrix into the place, turn and scale a scene node of the
// 3D engine takes, as the matrix's rotation and the lengths of its axes
// (negative for a mirror image). An axis collapsed to nothing or all but
// nothing is drawn at the thinnest scale, across the two others. False
// when nothing can be drawn: numbers that are not finite, a matrix
// collapsed on more than one axis, or a place or scale past what is drawn.
NUVENGINE_EXPORT bool splitPlacement(const Ogre::Affine3& world, Ogre::Vector3& position, Ogre::Quaternion& orientation,
                                     Ogre::Vector3& scale);

} // namespace NuvReach
