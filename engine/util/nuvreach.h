#pragma once
#include "nuvengine_global.h"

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

// A place held within reach.
NUVENGINE_EXPORT Ogre::Vector3 placeWithinReach(const Ogre::Vector3& p);
// Holds a node's "pos", "scale", "width", "height" and "depth" within
// reach; values within it, and every other key, stay as written.
NUVENGINE_EXPORT void holdWithinReach(QMap<QString, QString>& values);
