#pragma once
#include "nuvengine_global.h"

#include <OgreMatrix4.h>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QVector>

class NuvAttribute;
class NuvKeyFrame;
class NuvNode;
struct NuvAnimState;

// Easing of a phase 0..1 by curve type, in the order of the easing list:
// 0 linear, 1 ease in, 2 ease out, 3 ease in-out, 4 back (dips below 0
// first), 5 bounce.
NUVENGINE_EXPORT double easeCurve(int type, double t);

// Key frames as pure functions of time. Each keyed value runs between the
// key frames that carry it, along the owner's easing curve; before the first
// of them it holds the first value, after the last the last one. The whole
// run, from 0 to the last key, repeats as often as the owner's loop count
// says (0 repeats for ever).
namespace NuvKeyFrameAnimation {

// The node keys: transform and opacity, then element values named
// "<element key>_<element>".
NUVENGINE_EXPORT const QStringList& nodeKeys();

// The time within a run of `period` seconds, for `loops` runs (0: for ever);
// after the last run the end of the run.
NUVENGINE_EXPORT float runTime(float t, float period, int loops);
// The last key's time, or 0 without keys.
NUVENGINE_EXPORT float lastKeyPos(const QVector<NuvKeyFrame*>& keys);
// Seconds the keys play: the last key's time times the runs (one run when
// they repeat for ever).
NUVENGINE_EXPORT float length(const QVector<NuvKeyFrame*>& keys, int loops);

// A value between two keyed texts at an eased share s: numbers and number
// lists component by component (rotations in "w,x,y,z" by the shorter arc),
// anything else, such as a theme colour index, held until the next key.
NUVENGINE_EXPORT QString between(const QString& key, const QString& a, const QString& b, double s);
// Every keyed value at time t.
NUVENGINE_EXPORT QMap<QString, QString> valuesAt(const QVector<NuvKeyFrame*>& keys, float t, int curve, int loops);

// Lays a node's key-frame values at time t over state (its easing curve is
// "speedcurvetype", its loop count "looptime").
NUVENGINE_EXPORT void evaluateNode(const NuvNode* node, float t, NuvAnimState& state);

// A node's local transform and opacity as drawn: its stored values, replaced
// where its key frames give others, with the preset animation laid over
// them. For a slide's root node, the scene's transform.
struct NuvNodePose
{
    Ogre::Affine3 local;
    double alpha = 1;
};
NUVENGINE_EXPORT NuvNodePose pose(const NuvNode* node);
// The same with other key-frame values (those of another time).
NUVENGINE_EXPORT NuvNodePose pose(const NuvNode* node, const QMap<QString, QString>& keyed);

// The values a new key frame of the node takes: what is shown now of every
// node key (only `key` when it is not empty); element values only where the
// element has them.
NUVENGINE_EXPORT QMap<QString, QString> shownNodeValues(const NuvNode* node, const QString& key = QString());

// Inserts or updates the key frame at time t of a list kept in ascending
// time: a key within half a millisecond of t takes the values (all of them
// replaced when `replaceAll`); otherwise a new key goes before the first
// later one. Returns that key frame.
NUVENGINE_EXPORT NuvKeyFrame* putKeyFrame(QVector<NuvKeyFrame*>& keys, float t, const QMap<QString, QString>& values,
                                          bool replaceAll);
// The key frame at time t (within half a millisecond), or null.
NUVENGINE_EXPORT NuvKeyFrame* keyFrameAt(const QVector<NuvKeyFrame*>& keys, float t);
// The last key before t or the first after it (a key at t is neither) among
// those carrying `key` (all when empty); with `wrap`, the list's other end
// when there is none.
NUVENGINE_EXPORT NuvKeyFrame* keyFrameBefore(const QVector<NuvKeyFrame*>& keys, float t, const QString& key, bool wrap);
NUVENGINE_EXPORT NuvKeyFrame* keyFrameAfter(const QVector<NuvKeyFrame*>& keys, float t, const QString& key, bool wrap);
// Removes and deletes the key frame at time t; false when there is none.
NUVENGINE_EXPORT bool removeKeyFrameAt(QVector<NuvKeyFrame*>& keys, float t);
// Removes a value from every key frame; key frames left without values go.
NUVENGINE_EXPORT bool removeValue(QVector<NuvKeyFrame*>& keys, const QString& key);
// Multiplies every key's time by factor.
NUVENGINE_EXPORT void scaleTimes(QVector<NuvKeyFrame*>& keys, float factor);

} // namespace NuvKeyFrameAnimation
