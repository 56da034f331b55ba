#include "nuvpresetanimation.h"

#include "nuvattribute.h"
#include "nuvnode.h"

#include <QtMath>
#include <cmath>

namespace {

Ogre::Vector3 axis(int dir)
{
    switch (dir) {
    case 0: return Ogre::Vector3::UNIT_X;
    case 2: return Ogre::Vector3::UNIT_Z;
    default: return Ogre::Vector3::UNIT_Y;
    }
}

float sign(const NuvAttribute* a, const char* invertKey)
{
    return a->attrValue(invertKey, 0) ? -1.0f : 1.0f;
}

// The size of a beat at phase p. A beat shrinks to its minimum size
// ("beatsize" %) and back, or grows by as much and back; the styles are
// 0 shrink then grow, 1 shrink, 2 grow then shrink, 3 grow.
float beatSize(const NuvAttribute* node, float p)
{
    const float amount = 1 - qBound(0.0f, node->attrValue("beatsize", 50.0f), 100.0f) / 100;
    const int style = node->attrValue("beatstyle", 0);
    // One beat per pass, or two in turn: each half of the pass a beat.
    const bool twoBeats = style == 0 || style == 2;
    const float beat = twoBeats ? float(std::sin(2 * M_PI * std::fmod(p, 0.5f))) : float(std::sin(M_PI * p));
    const bool shrinking = style == 1 || (style == 0 && p < 0.5f) || (style == 2 && p >= 0.5f);
    return 1 + (shrinking ? -amount : amount) * qMax(0.0f, beat);
}

} // namespace

namespace NuvPresetAnimation {

int style(const NuvAttribute* node, bool noDefaultAnimate)
{
    if (!node->hasAttr("animatestyle"))
        return noDefaultAnimate ? 0 : 1;
    return qBound(0, node->attrValue("animatestyle", 0), 7);
}

float duration(const NuvAttribute* node, bool noDefaultAnimate, bool loop)
{
    if (style(node, noDefaultAnimate) == 0)
        return 0;
    const float len = qMax(0.0f, node->attrValue("animatelen", 3.0f));
    const float delay = qMax(0.0f, node->attrValue("animatedelay", 0.0f));
    const float pause = loop ? qMax(0.0f, node->attrValue("animatepause", 0.0f)) : 0.0f;
    return delay + len + pause;
}

float phase(const NuvAttribute* node, float t)
{
    const float len = node->attrValue("animatelen", 3.0f);
    const float delay = qMax(0.0f, node->attrValue("animatedelay", 0.0f));
    const float pause = qMax(0.0f, node->attrValue("animatepause", 0.0f));
    if (len <= 0 || t < delay)
        return -1;
    const float cycle = len + pause;
    float local = std::fmod(t - delay, cycle);
    // The end of a pass belongs to that pass: an animation shown at its full
    // length stands at its last state, not back at its first.
    if (local == 0 && t > delay)
        local = cycle;
    return qMin(1.0f, local / len);
}

bool byLetter(const NuvAttribute* node, bool noDefaultAnimate)
{
    const int s = style(node, noDefaultAnimate);
    return s != 0 && s != 6 && node->attrValue("animatetextbyletter", 0) != 0;
}

float letterDelay(const NuvAttribute* node)
{
    return qMax(0.0f, node->attrValue("animatetextdelay", 10.0f)) / 100 * qMax(0.0f, node->attrValue("animatelen", 3.0f));
}

void evaluate(const NuvAttribute* node, float t, bool noDefaultAnimate, NuvAnimState& state)
{
    if (byLetter(node, noDefaultAnimate))
        state.letterTime = t;
    else
        evaluateLetter(node, t, noDefaultAnimate, state);
}

void evaluateLetter(const NuvAttribute* node, float t, bool noDefaultAnimate, NuvAnimState& state)
{
    const int s = style(node, noDefaultAnimate);
    const float p = phase(node, t);
    if (s == 0 || p < 0) {
        // Before its delay a node that fades in or types has not appeared yet.
        if (s == 5 && node->attrValue("fadestyle", 0) < 2)
            state.alpha = 0;
        if (s == 6)
            state.textReveal = 0;
        return;
    }
    const double wave = std::sin(2 * M_PI * p);
    switch (s) {
    case 1: {
        // A whole turn is the rest position exactly.
        const float angle = std::fmod(360.0f * p, 360.0f) * sign(node, "rotatedirinvert");
        state.rotation = Ogre::Quaternion(Ogre::Degree(angle), axis(node->attrValue("rotatedir", 1)));
        break;
    }
    case 2: {
        const float angle = float(node->attrValue("swingangle", 90.0) / 2 * wave) * sign(node, "rotatedirinvert");
        state.rotation = Ogre::Quaternion(Ogre::Degree(angle), axis(node->attrValue("rotatedir", 1)));
        break;
    }
    case 3: {
        const float size = beatSize(node, p);
        Ogre::Vector3 scale(size, size, size);
        switch (node->attrValue("beatdir", 0)) {
        case 1: scale = Ogre::Vector3(size, 1, 1); break;
        case 2: scale = Ogre::Vector3(1, size, 1); break;
        case 3: scale = Ogre::Vector3(1, 1, size); break;
        default: break;
        }
        state.scale = scale;
        break;
    }
    case 4: {
        const float height = node->attrValue("height", 10.0f);
        const float range = float(node->attrValue("waverange", 100.0) / 100 * height / 2 * wave);
        state.offset = axis(node->attrValue("wavedir", 1)) * range * sign(node, "wavedirinvert");
        break;
    }
    case 5: {
        const float inOut = float(std::sin(M_PI * p));
        switch (node->attrValue("fadestyle", 0)) {
        case 1: state.alpha = inOut; break;
        case 2: state.alpha = 1 - p; break;
        case 3: state.alpha = 1 - inOut; break;
        default: state.alpha = p; break;
        }
        break;
    }
    case 6:
        state.textReveal = p;
        break;
    case 7: {
        const float amount = float((node->attrValue("pulsesize", 110.0) / 100 - 1) * std::sin(M_PI * p));
        state.scale = Ogre::Vector3(1 + amount, 1 + amount, 1 + amount);
        break;
    }
    default:
        break;
    }
}

Ogre::Quaternion lightTurn(const NuvAttribute* slide, float t)
{
    const float len = slide->attrValue("animatelight", 0) ? slide->attrValue("animatelightlen", 3.0f) : 0.0f;
    if (!(len > 0) || t <= 0)
        return Ogre::Quaternion::IDENTITY;
    // A whole turn per length; the end of a pass is the rest position.
    const float turn = 360.0f * std::fmod(t, len) / len * sign(slide, "animatelightdirinvert");
    const Ogre::Vector3 axis = slide->attrValue("animatelightdir", 0) == 1 ? Ogre::Vector3::UNIT_Y : Ogre::Vector3::UNIT_X;
    return Ogre::Quaternion(Ogre::Degree(turn), axis);
}

} // namespace NuvPresetAnimation
