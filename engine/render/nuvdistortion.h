#pragma once
#include "nuvengine_global.h"
#include "nuvmeshbuilder.h"

#include <OgreVector.h>

class NuvAttribute;

// Bends an element's meshes as its distortion says: "distort" (the type),
// "distortaxis", "distortdir" and "distortint" (the intensity in percent).
// The bend spans the box of the whole element, so the letters of a text bend
// together as one word.
//
// Most types act in a plane, axis 0 XY, 1 XZ, 2 YZ: the first axis runs
// along the element, the second across it, and the direction (0 up, 1 down,
// 2 left, 3 right) says which side bulges or which edge changes:
//   Sector      a fan: the edge on the direction's side keeps its length and
//               the rest closes in on a centre below it; 200 % closes the
//               fan into a full ring;
//   Outer Curve the edge on the direction's side bulges outwards;
//   Inner Curve that edge curves inwards;
//   Arch        the element follows a circular arc (100 % a half circle),
//               its middle line keeping its length;
//   Trapezium   the edge on the direction's side narrows.
// Heave and Sunken act in a plane with two directions: direction 1 swells
// (heave) or pinches (sunken) the size across the element towards its
// middle, direction 2 the size along it.
// Banner, Wave, Fish and Add run along one axis and move points across it
// by where they lie along it: X runs along x and moves points up and down,
// Y runs along y and moves them sideways, Z runs along x and moves them in
// depth; direction 2 runs the other way:
//   Banner  one sine period, as a flag waves;
//   Wave    two shorter periods;
//   Fish    the thickness along the axis swells and narrows like a fish;
//   Add     the element rises steadily from one end to the other.
//
// Without a GUI or GL, so meshes can be checked point by point.
class NUVENGINE_EXPORT NuvDistortion
{
public:
    enum Type
    {
        None,
        Sector,
        OuterCurve,
        InnerCurve,
        Arch,
        Heave,
        Sunken,
        Banner,
        Wave,
        Fish,
        Add,
        Trapezium,
        TypeCount
    };

    NuvDistortion() = default;
    NuvDistortion(int type, int axis, int direction, double intensity);
    // The distortion an element's attributes ask for; a keyed intensity
    // (from key frames, when not empty) stands for "distortint".
    static NuvDistortion of(const NuvAttribute* element, const QString& keyedIntensity = QString());

    // The highest intensity a type takes (a sector closes its ring at 200).
    static int maxIntensity(int type);
    // Whether a type acts in a plane (axes XY, XZ, YZ) or along one axis.
    static bool actsInPlane(int type);

    bool isNone() const;
    // The box the bend spans: the whole element's bounds, in its units.
    void setBounds(const Ogre::Vector3& min, const Ogre::Vector3& max);
    // Where a point of the element goes.
    Ogre::Vector3 map(const Ogre::Vector3& p) const;
    // Bends a mesh: long edges are split first so curves stay smooth, then
    // every vertex moves and its normal turns with the surface.
    void apply(NuvMesh& mesh) const;

private:
    // Written once for plain numbers and for numbers that carry their
    // derivatives, so a vertex's place and the turn of its normal come from
    // one evaluation.
    template <typename T>
    void bend(T (&p)[3]) const;
    template <typename T>
    void bendInPlane(T (&p)[3]) const;
    template <typename T>
    void bendAlongAxis(T (&p)[3]) const;
    // Per axis, whether the bend changes along it: along any other axis an
    // edge only moves, so it never needs splitting.
    Ogre::Vector3 bendingAxes() const;

    int m_nType = None;
    int m_nAxis = 0;
    int m_nDirection = 0;
    double m_fAmount = 0; // intensity / 100
    Ogre::Vector3 m_min = Ogre::Vector3::ZERO, m_max = Ogre::Vector3::ZERO;
};
