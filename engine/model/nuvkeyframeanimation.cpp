/*
 * Evaluates and edits key frame animation. valuesAt gathers, for every value name, a track of
 * (time, text) stops from the key frames that carry it, folds the time into one run with runTime,
 * and blends the neighbouring stops through easeCurve and between. evaluateNode stores the result
 * on the node, and pose lays it over the node's stored transform together with the node's
 * animation offsets. The remaining functions find, insert, remove and rescale key frames, and
 * putKeyFrame inserts in time order.
 */
#include "nuvkeyframeanimation.h"

#include "nuvattribute.h"
#include "nuvelement.h"
#include "nuvkeyframe.h"
#include "nuvnode.h"
#include "nuvreach.h"
#include "nuvstrutil.h"

#include <QtGlobal>
#include <algorithm>
#include <cmath>

// Maps progress t, clamped to [0,1], through the curve type. Type 1 eases in, 2 eases out and 3
// eases both halves. Type 4 first dips below 0 (t=0.2 gives about -0.047) and then rises. Type 5
// is 1 minus four parabolic pieces of 1-t. Type 0 and any other type are linear. Every type gives
// 0 at t=0 and 1 at t=1.
double easeCurve(int type, double t)
{
    t = qBound(0.0, t, 1.0);
    switch (type) {
    case 1: return t * t;
    case 2: return 1 - (1 - t) * (1 - t);
    case 3: return t < 0.5 ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
    case 4: {
        const double s = 1.70158;
        return t * t * ((s + 1) * t - s);
    }
    case 5: {
        double u = 1 - t;
        double v;
        if (u < 1 / 2.75) v = 7.5625 * u * u;
        else if (u < 2 / 2.75) { u -= 1.5 / 2.75; v = 7.5625 * u * u + 0.75; }
        else if (u < 2.5 / 2.75) { u -= 2.25 / 2.75; v = 7.5625 * u * u + 0.9375; }
        else { u -= 2.625 / 2.75; v = 7.5625 * u * u + 0.984375; }
        return 1 - v;
    }
    default: return t;
    }
}

namespace {

const char* const kKeyPos = "keypos";

bool parseNumbers(const QString& text, QVector<double>& out)
{
    // Every comma-separated part must read as a number or the whole text fails; on success, out
    // holds one value per part.
    const QStringList parts = text.split(',');
    out.clear();
    for (const QString& part : parts) {
        double v = 0;
        if (!readNumber(part, v))
            return false;
        out.append(v);
    }
    return !out.isEmpty();
}

bool isColourKey(const QString& key)
{
    return key.startsWith(QLatin1String("fillcolor")) || key.startsWith(QLatin1String("bevelcolor"));
}

// An element value's attribute and element: "fillcolor_shape" is "fillcolor"
// of the shape element.
bool splitElementKey(const QString& key, QString& attr, QString& element)
{
    const int cut = key.lastIndexOf('_');
    // A key with no underscore, or with one only at the front, is not an element key. With several
    // underscores the last one splits, so "a_b_text" gives "a_b" of element "text".
    if (cut <= 0)
        return false;
    attr = key.left(cut);
    element = key.mid(cut + 1);
    return true;
}

QString storedNodeValue(const NuvNode* node, const QString& key)
{
    // Transform and alpha keys come from the node's current state, and rotate prefers the stored
    // text with the orientation as fallback. Element keys give "" unless the element exists and
    // holds the attribute.
    if (key == QLatin1String("pos"))
        return Vector32Str(node->getPosition());
    if (key == QLatin1String("rotate"))
        return node->m_pAttribute->attrValue("rotate", Quaternion2Str(node->getOrientation()), true);
    if (key == QLatin1String("scale"))
        return Vector32Str(node->getScale());
    if (key == QLatin1String("alpha"))
        return Float2Str(node->getAlpha());
    QString attr, kind;
    if (!splitElementKey(key, attr, kind))
        return QString();
    const NuvElement* element = node->getNuvElement(kind);
    return element && element->m_pAttribute->hasAttr(attr) ? element->m_pAttribute->attrValue(attr, "") : QString();
}

struct Stop
{
    float pos;
    QString value;
};

QString valueOfTrack(const QString& key, const QVector<Stop>& track, float t, int curve)
{
    // The track is never empty here. Times outside it hold the end values; inside, the segment
    // with a.pos <= t < b.pos is eased, and stops that share a time are skipped. For example,
    // stops 0:"0" and 2:"10" at t=0.5 with curve 0 give s=0.25 and the value 2.5.
    if (t <= track.first().pos)
        return track.first().value;
    if (t >= track.last().pos)
        return track.last().value;
    for (int i = 0; i + 1 < track.size(); ++i) {
        const Stop& a = track[i];
        const Stop& b = track[i + 1];
        if (t < a.pos || t >= b.pos || b.pos <= a.pos)
            continue;
        return NuvKeyFrameAnimation::between(key, a.value, b.value, easeCurve(curve, (t - a.pos) / (b.pos - a.pos)));
    }
    return track.last().value;
}

// The nearest key on one side of t (side -1 before, 1 after; a key at t is
// on neither) among those carrying `key`; with wrap, the farthest key on the
// other side when there is none.
NuvKeyFrame* nearestKeyFrame(const QVector<NuvKeyFrame*>& keys, float t, const QString& key, int side, bool wrap)
{
    NuvKeyFrame* nearest = nullptr;
    NuvKeyFrame* farthest = nullptr;
    // Among keys at the same time, the last one before and the first one after.
    auto closer = [side](const NuvKeyFrame* a, const NuvKeyFrame* b) {
        return side < 0 ? a->keyPos() >= b->keyPos() : a->keyPos() < b->keyPos();
    };
    // An empty key accepts every key frame. farthest is ranked with the same order over all
    // matching key frames, so it is the latest overall for side -1 and the earliest overall for
    // side 1.
    for (NuvKeyFrame* k : keys) {
        if (!key.isEmpty() && !k->m_pAttribute->hasAttr(key))
            continue;
        if (comparePos(k->keyPos(), t) == side && (!nearest || closer(k, nearest)))
            nearest = k;
        if (!farthest || closer(k, farthest))
            farthest = k;
    }
    return nearest ? nearest : wrap ? farthest : nullptr;
}

} // namespace

namespace NuvKeyFrameAnimation {

const QStringList& nodeKeys()
{
    // These are the values shownNodeValues reports, in this order: transform and alpha, then
    // element values named attribute_element.
    static const QStringList keys = {"pos",
                                     "rotate",
                                     "scale",
                                     "alpha",
                                     "fillcolor_shape",
                                     "bevelcolor_shape",
                                     "distortint_shape",
                                     "fillcolor_text",
                                     "bevelcolor_text",
                                     "distortint_text",
                                     "texteffectvalue_text",
                                     "pos_text",
                                     "angle_text",
                                     "letterrotate_text"};
    return keys;
}

float runTime(float t, float period, int loops)
{
    // Non-positive or NaN times and periods pass through unchanged, and loops of 0 or below never
    // stop. For example, with period 2 and loops 3, t=5 gives 1, t=4 gives 2, and any t from 6 on
    // holds at 2.
    if (!(t > 0) || !(period > 0))
        return t;
    if (loops > 0 && t >= period * loops)
        return period;
    const float inRun = std::fmod(t, period);
    // The end of a run belongs to that run: the last key shows, not the first.
    return inRun == 0 ? period : inRun;
}

float lastKeyPos(const QVector<NuvKeyFrame*>& keys)
{
    // Starts at 0, so an empty list, or one with only negative times, gives 0.
    float last = 0;
    for (const NuvKeyFrame* key : keys)
        last = qMax(last, key->keyPos());
    return last;
}

float length(const QVector<NuvKeyFrame*>& keys, int loops)
{
    // Loop counts below 1 count as one run, so an endless animation reports a single run's length.
    return lastKeyPos(keys) * float(qMax(1, loops));
}

QString between(const QString& key, const QString& a, const QString& b, double s)
{
    QVector<double> from, to;
    // a is returned unchanged whenever the two cannot be blended: either text fails to parse, a
    // colour has fewer than three parts, or non-rotation values differ in count.
    if (!parseNumbers(a, from) || !parseNumbers(b, to))
        return a;
    // A colour given as a theme index has no colours in between.
    if (isColourKey(key) && (from.size() < 3 || to.size() < 3))
        return a;
    // If either side has four numbers, both sides are read as quaternions (identity as fallback)
    // and slerped along the shorter arc. Other values blend part by part, so "0,0,0" to "10,20,30"
    // at 0.5 gives 5, 10 and 15.
    if (key == QLatin1String("rotate") && (from.size() == 4 || to.size() == 4)) {
        const Ogre::Quaternion qa = Str2Quaternion(a, Ogre::Quaternion::IDENTITY);
        const Ogre::Quaternion qb = Str2Quaternion(b, Ogre::Quaternion::IDENTITY);
        return Quaternion2Str(NuvReach::unitTurn(Ogre::Quaternion::Slerp(Ogre::Real(s), qa, qb, true)));
    }
    if (from.size() != to.size())
        return a;
    QStringList parts;
    for (int i = 0; i < from.size(); ++i)
        parts << Float2Str(float(from[i] + (to[i] - from[i]) * s));
    return parts.join(',');
}

QMap<QString, QString> valuesAt(const QVector<NuvKeyFrame*>& keys, float t, int curve, int loops)
{
    QMap<QString, QString> values;
    if (keys.isEmpty())
        return values;
    // All tracks share one run length, the latest key time of any value.
    const float inRun = runTime(t, lastKeyPos(keys), loops);
    QMap<QString, QVector<Stop>> tracks;
    for (const NuvKeyFrame* key : keys) {
        const float pos = key->keyPos();
        // A value absent from a key frame gets no stop there, so it blends straight across that
        // key frame between the key frames that carry it.
        for (auto it = key->m_pAttribute->begin(); it != key->m_pAttribute->end(); ++it)
            if (it.key() != QLatin1String(kKeyPos))
                tracks[it.key()].append({pos, it.value()});
    }
    for (auto it = tracks.begin(); it != tracks.end(); ++it) {
        // Callers may have moved keys out of order.
        std::stable_sort(it->begin(), it->end(), [](const Stop& a, const Stop& b) { return a.pos < b.pos; });
        values.insert(it.key(), valueOfTrack(it.key(), *it, inRun, curve));
    }
    return values;
}

void evaluateNode(const NuvNode* node, float t, NuvAnimState& state)
{
    const NuvAttribute* a = node->m_pAttribute;
    // The curve comes from speedcurvetype (default 0, linear) and the loop count from looptime
    // (default 1). A negative loop count becomes 0, which runs endlessly.
    state.keyed = valuesAt(node->m_keyFrames, t, a->attrValue("speedcurvetype", 0), qMax(0, a->attrValue("looptime", 1)));
}

NuvNodePose pose(const NuvNode* node)
{
    return pose(node, node->m_anim.keyed);
}

NuvNodePose pose(const NuvNode* node, const QMap<QString, QString>& keyed)
{
    const NuvAnimState& anim = node->m_anim;
    // The stored position, rotation, scale and alpha are the starting values and are passed as
    // fallbacks when keyed text is read.
    Ogre::Vector3 pos = node->getPosition();
    Ogre::Quaternion rotation = node->getOrientation();
    Ogre::Vector3 scale = node->getScale();
    double alpha = node->getAlpha();
    if (!keyed.isEmpty()) {
        pos = Str2Vector3(keyed.value("pos"), pos);
        if (keyed.contains("rotate")) {
            rotation = NuvReach::unitTurn(Str2Quaternion(keyed.value("rotate"), rotation), rotation);
        }
        scale = Str2Vector3(keyed.value("scale"), scale);
        if (keyed.contains("alpha"))
            alpha = Str2Float(keyed.value("alpha"));
    }
    NuvNodePose result;
    // The animation offsets then apply on top: positions add, the keyed rotation is multiplied by
    // the offset rotation, scales multiply per axis, and alpha, clamped to [0,1], is multiplied.
    result.local = Ogre::Affine3(pos + anim.offset, rotation * anim.rotation, scale * anim.scale);
    result.alpha = qBound(0.0, alpha, 1.0) * anim.alpha;
    return result;
}

QMap<QString, QString> shownNodeValues(const NuvNode* node, const QString& key)
{
    QMap<QString, QString> values;
    for (const QString& k : nodeKeys()) {
        if (!key.isEmpty() && k != key)
            continue;
        // An animated value wins over the stored one. Empty values are left out, and a key not in
        // nodeKeys gives an empty map.
        const QString value = node->m_anim.keyed.contains(k) ? node->m_anim.keyed.value(k) : storedNodeValue(node, k);
        if (!value.isEmpty())
            values.insert(k, value);
    }
    return values;
}

NuvKeyFrame* keyFrameAt(const QVector<NuvKeyFrame*>& keys, float t)
{
    // The first key frame at t by comparePos is returned; later ones at the same time are never
    // found here.
    for (NuvKeyFrame* key : keys)
        if (comparePos(key->keyPos(), t) == 0)
            return key;
    return nullptr;
}

NuvKeyFrame* putKeyFrame(QVector<NuvKeyFrame*>& keys, float t, const QMap<QString, QString>& values, bool replaceAll)
{
    NuvKeyFrame* key = keyFrameAt(keys, t);
    // replaceAll empties an existing key frame but keeps its keypos text unchanged.
    if (key && replaceAll) {
        const QString pos = key->m_pAttribute->attrValue(kKeyPos, "");
        key->m_pAttribute->clear();
        key->m_pAttribute->setAttrValue(kKeyPos, pos);
    }
    if (!key) {
        key = new NuvKeyFrame;
        key->m_pAttribute->setFloatValue(kKeyPos, t);
        int row = 0;
        // A new key frame goes after every key frame at or before t, so an ordered list stays
        // ordered. With key frames at 0, 1 and 2, both t=1.5 and t=1 insert at row 2.
        while (row < keys.size() && comparePos(t, keys[row]->keyPos()) >= 0)
            ++row;
        keys.insert(row, key);
    }
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        if (it.key() != QLatin1String(kKeyPos))
            key->m_pAttribute->setAttrValue(it.key(), it.value());
    return key;
}

NuvKeyFrame* keyFrameBefore(const QVector<NuvKeyFrame*>& keys, float t, const QString& key, bool wrap)
{
    return nearestKeyFrame(keys, t, key, -1, wrap);
}

NuvKeyFrame* keyFrameAfter(const QVector<NuvKeyFrame*>& keys, float t, const QString& key, bool wrap)
{
    return nearestKeyFrame(keys, t, key, 1, wrap);
}

bool removeKeyFrameAt(QVector<NuvKeyFrame*>& keys, float t)
{
    NuvKeyFrame* key = keyFrameAt(keys, t);
    if (!key)
        return false;
    // Only the first key frame at t is taken out and freed.
    keys.removeOne(key);
    delete key;
    return true;
}

bool removeValue(QVector<NuvKeyFrame*>& keys, const QString& key)
{
    if (key.isEmpty() || key == QLatin1String(kKeyPos))
        return false;
    bool changed = false;
    // Walking backward keeps the indices valid when takeAt removes a key frame.
    for (int i = keys.size() - 1; i >= 0; --i) {
        NuvAttribute* values = keys[i]->m_pAttribute;
        if (!values->hasAttr(key))
            continue;
        values->removeAttr(key);
        changed = true;
        // A key frame that keys nothing would only leave a mark on the ruler.
        if (values->count() == 0 || (values->count() == 1 && values->hasAttr(kKeyPos)))
            delete keys.takeAt(i);
    }
    return changed;
}

void scaleTimes(QVector<NuvKeyFrame*>& keys, float factor)
{
    // Every keypos is multiplied in place, and the list order is left as it was.
    for (NuvKeyFrame* key : keys)
        key->m_pAttribute->setFloatValue(kKeyPos, key->keyPos() * factor);
}

} // namespace NuvKeyFrameAnimation
