#pragma once
#include "nuvengine_global.h"
#include <QString>

#include <OgreQuaternion.h>
#include <OgreVector.h>

// Escapes & < > ' " and line breaks so the text is safe inside a quoted XML
// attribute; a DOM parser reads the result back unchanged.
NUVENGINE_EXPORT QString escape(const QString& text);

// The number text holds, when the program can draw with it: finite, and
// within what a float holds where asFloat. A number it cannot draw with
// (NaN, an infinity, an overflow) is told to NuvNumberNotice and false
// returned, so the caller takes its default, as for text that is no number.
NUVENGINE_EXPORT bool readNumber(const QString& text, double& value, bool asFloat = false);

// Number <-> text in the C locale; a text that is not a number reads as 0.
NUVENGINE_EXPORT int Str2Int(const QString& text);
NUVENGINE_EXPORT float Str2Float(const QString& text);
NUVENGINE_EXPORT QString Int2Str(int value);
NUVENGINE_EXPORT QString Float2Str(float value);
// Shortest text that reads back to the same float ("300", "8.5").
NUVENGINE_EXPORT QString getSimpleStr(float value);

NUVENGINE_EXPORT QString Quaternion2Str(const Ogre::Quaternion& q);
NUVENGINE_EXPORT QString Vector32Str(const Ogre::Vector3& v);
NUVENGINE_EXPORT Ogre::Vector3 Str2Vector3(const QString& text, const Ogre::Vector3& def);
// "w,x,y,z"; a three-part text is read as Euler angles in degrees.
NUVENGINE_EXPORT Ogre::Quaternion Str2Quaternion(const QString& text, const Ogre::Quaternion& def);
// Euler angles in degrees as "x,y,z".
NUVENGINE_EXPORT QString Euler2Str(const Ogre::Quaternion& q);
NUVENGINE_EXPORT void convertQuaternion2Euler(const Ogre::Quaternion& q, float& x, float& y, float& z);
NUVENGINE_EXPORT Ogre::Quaternion convertEuler2Quaternion(float x, float y, float z);
// Whether Euler angles in degrees give an orientation, within a thousandth
// of a degree (many triples give the same one).
NUVENGINE_EXPORT bool eulerGives(const Ogre::Vector3& degrees, const Ogre::Quaternion& q);

NUVENGINE_EXPORT bool IsNumber(const QString& text);
// A value of several selected objects holds their values joined with "|";
// it counts only when exactly one non-empty part remains, which goes to part.
NUVENGINE_EXPORT bool singleValue(const QString& value, QString& part);
// 0 when the two positions are within half a millisecond, else -1 or 1.
NUVENGINE_EXPORT int comparePos(float a, float b);
