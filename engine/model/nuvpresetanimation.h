#pragma once
#include "nuvengine_global.h"

#include <OgreQuaternion.h>

class NuvAttribute;
struct NuvAnimState;

// The preset animation styles 0-7 (none, rotate, swing, beat, wave, fade,
// typewriter, pulse) as pure functions of a node's attributes and time.
namespace NuvPresetAnimation {

NUVENGINE_EXPORT int style(const NuvAttribute* node, bool noDefaultAnimate);
// Seconds one pass takes: delay + length (+ pause when looping); 0 without a style.
NUVENGINE_EXPORT float duration(const NuvAttribute* node, bool noDefaultAnimate, bool loop);
// Phase 0..1 of the pass at time t, or -1 before the delay has passed.
NUVENGINE_EXPORT float phase(const NuvAttribute* node, float t);
// Lays the style's offsets for time t over state (which starts at rest).
// A node animated letter by letter only gets the time (letterTime).
NUVENGINE_EXPORT void evaluate(const NuvAttribute* node, float t, bool noDefaultAnimate, NuvAnimState& state);
// The style's offsets for one letter (or a whole node) at time t.
NUVENGINE_EXPORT void evaluateLetter(const NuvAttribute* node, float t, bool noDefaultAnimate, NuvAnimState& state);
// Whether the node plays its style letter by letter (never the typewriter,
// which is made of letters already).
NUVENGINE_EXPORT bool byLetter(const NuvAttribute* node, bool noDefaultAnimate);
// Seconds between two letters' starts: "animatetextdelay" % of the length.
NUVENGINE_EXPORT float letterDelay(const NuvAttribute* node);

// The slide's light animation at time t: the turn laid over every light's
// direction. "animatelight" on, the lights go round once per
// "animatelightlen" seconds about the x axis ("animatelightdir" 0) or the
// y axis (1), the other way with "animatelightdirinvert".
NUVENGINE_EXPORT Ogre::Quaternion lightTurn(const NuvAttribute* slide, float t);

} // namespace NuvPresetAnimation
