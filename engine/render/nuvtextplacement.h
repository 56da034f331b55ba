#pragma once
#include "nuvengine_global.h"

#include <OgreMatrix4.h>
#include <QTransform>

class NuvNode;

// Where a text's letters stand beyond its layout, as its text element says:
//   "pos"          the text's offset within the node ("x,y,z" units);
//   "angle"        the text's turn about the node's z axis, in degrees;
//   "letterrotate" each letter's turn about its own centre ("w,x,y,z");
//   "texteffect"   1 typewriter: only the leading share "texteffectvalue"
//                  of the letters shows; 2 pulse: the letter at that share
//                  of the text swells to half as big again, its neighbours
//                  less, so moving the value sends a pulse along the text.
// Values the node's key frames give at the slide's time ("pos_text" …)
// stand for the stored ones while they play. Text on a plate (the node's
// shape showing behind it) stands on the plate's front face: 3D text with
// its back there, flat text on it.
namespace NuvTextPlacement {

enum Effect { NoEffect, Typewriter, Pulse };

// The text's offset and turn within the node.
NUVENGINE_EXPORT Ogre::Affine3 textTransform(const NuvNode* node);
// How deep 3D text is extruded: its own "depth", or where it has none a
// share of the node's smaller side, so it never lies flat by accident. 0 for
// flat text.
NUVENGINE_EXPORT double textDepth(const NuvNode* node);
// The stored offset and turn in the node's plane, for letters cut out of
// its shape.
NUVENGINE_EXPORT QTransform planeTransform(const NuvNode* node);
// Each letter's own turn.
NUVENGINE_EXPORT Ogre::Quaternion letterTurn(const NuvNode* node);
// How many of a text's count letters the effect shows.
NUVENGINE_EXPORT int shownLetters(const NuvNode* node, int count);
// The size the effect gives a letter (1 at rest).
NUVENGINE_EXPORT double letterScale(const NuvNode* node, int letter, int count);
// A text whose "animatebyletter" is on plays its node's key frames letter
// by letter: each letter "animatebyletterdelay" % of the key frames' run
// after the one before. The seconds between two letters (0 otherwise), and
// how far a letter's pose at the slide time lags behind the node's, as a
// transform within the node (its share of the keyed opacity in alpha).
NUVENGINE_EXPORT float keyedLetterDelay(const NuvNode* node);
NUVENGINE_EXPORT Ogre::Affine3 keyedLetterLag(const NuvNode* node, int letter, float time, double& alpha);
// A turn and size about a centre, moved by offset.
NUVENGINE_EXPORT Ogre::Affine3 aboutCentre(const Ogre::Vector3& centre, const Ogre::Vector3& offset,
                                           const Ogre::Quaternion& turn, const Ogre::Vector3& scale);

} // namespace NuvTextPlacement
