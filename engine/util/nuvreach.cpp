/*
 * Keeps scene values within limits the 3D engine can handle. It clamps places, scales and sizes
 * read from documents and normalizes quaternions in double precision. It also splits world
 * matrices into place, turn and scale, squaring the axes in order and tolerating one collapsed
 * axis.
 */
#include "nuvreach.h"

#include "nuvstrutil.h"

#include <cmath>

namespace {

Ogre::Vector3 bounded(const Ogre::Vector3& v, double limit)
{
    const Ogre::Real l = Ogre::Real(limit);
    // Clamps each axis on its own, so a vector with only some parts out of range also changes
    // direction.
    return Ogre::Vector3(qBound(-l, v.x, l), qBound(-l, v.y, l), qBound(-l, v.z, l));
}

void holdVector(QString& text, double limit)
{
    const Ogre::Vector3 v = Str2Vector3(text, Ogre::Vector3::ZERO);
    // The text is rewritten only when a part is out of range, so values within reach keep their
    // written form.
    if (std::fabs(v.x) > limit || std::fabs(v.y) > limit || std::fabs(v.z) > limit)
        text = Vector32Str(bounded(v, limit));
}

void holdNumber(QString& text, double limit)
{
    bool ok = false;
    // Text that does not parse as a number is left as written.
    const double v = text.trimmed().toDouble(&ok);
    // An infinity is no size at all: it reads as the default where it is read.
    if (ok && std::isfinite(v) && std::fabs(v) > limit)
        text = Float2Str(float(qBound(-limit, v, limit)));
}

// In double: a quaternion of huge numbers has a length float cannot hold.
double lengthOf(const Ogre::Quaternion& q)
{
    return std::sqrt(double(q.w) * q.w + double(q.x) * q.x + double(q.y) * q.y + double(q.z) * q.z);
}

// The part of v square to the unit axes before it.
Ogre::Vector3 squareTo(Ogre::Vector3 v, const Ogre::Vector3* units, int count)
{
    for (int i = 0; i < count; ++i)
        v -= units[i] * units[i].dotProduct(v);
    return v;
}

} // namespace

bool NuvReach::splitPlacement(const Ogre::Affine3& world, Ogre::Vector3& position, Ogre::Quaternion& orientation,
                    Ogre::Vector3& scale)
{
    position = world.getTrans();
    // A place past what is drawn fails before the axes are looked at.
    if (!isDrawnWithin(position))
        return false;
    // Gram-Schmidt over the axes in order, as the engine's own split does;
    // an axis with (next to) nothing of its own is made square to the
    // others afterwards.
    const Ogre::Matrix3 linear = world.linear();
    Ogre::Vector3 units[3];
    float lengths[3];
    int collapsed = -1, found = 0;
    for (int i = 0; i < 3; ++i) {
        const Ogre::Vector3 axis = linear.GetColumn(size_t(i));
        if (!isDrawnWithin(axis))
            return false;
        const Ogre::Vector3 own = squareTo(axis, units, found);
        lengths[i] = own.length();
        // Written as a negated >= so that a NaN length also counts as collapsed.
        if (!(lengths[i] >= kNuvThinnestScale)) {
            // A second collapsed axis leaves too little to rebuild a turn from.
            if (collapsed >= 0)
                return false;
            collapsed = i;
            continue;
        }
        units[found++] = own / lengths[i];
    }
    Ogre::Vector3 axes[3];
    // Puts the found units back in their axis slots, with zero at the collapsed one.
    for (int i = 0, next = 0; i < 3; ++i)
        axes[i] = i == collapsed ? Ogre::Vector3::ZERO : units[next++];
    if (collapsed >= 0) {
        // The collapsed axis becomes the cross product of the next two in cyclic order, which
        // keeps the frame right-handed: a collapsed y takes z cross x.
        axes[collapsed] = axes[(collapsed + 1) % 3].crossProduct(axes[(collapsed + 2) % 3]);
        lengths[collapsed] = float(kNuvThinnestScale);
    }
    Ogre::Matrix3 turn;
    turn.FromAxes(axes[0], axes[1], axes[2]);
    // A mirror image: the turn of the image with every axis reversed.
    float sign = 1;
    // Only a full frame can be mirrored, since a rebuilt axis always gives a right-handed one.
    if (collapsed < 0 && turn.Determinant() < 0) {
        // Negating flips the determinant's sign, giving a rotation, and the scale carries the sign
        // instead: an x mirror becomes a half turn about x with scale (-1,-1,-1).
        turn = turn * -1.0f;
        sign = -1;
    }
    orientation = Ogre::Quaternion(turn);
    scale = Ogre::Vector3(lengths[0], lengths[1], lengths[2]) * sign;
    // The turn built from the axes must come out finite.
    return std::isfinite(orientation.Norm());
}

bool NuvReach::isDrawnWithin(const Ogre::Vector3& v)
{
    return std::fabs(v.x) <= kNuvFarthestDrawn && std::fabs(v.y) <= kNuvFarthestDrawn &&
           std::fabs(v.z) <= kNuvFarthestDrawn;
}

bool NuvReach::isFinite(const Ogre::Vector3& v)
{
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

bool NuvReach::isFinite(const Ogre::Matrix4& m)
{
    for (size_t row = 0; row < 4; ++row)
        for (size_t column = 0; column < 4; ++column)
            if (!std::isfinite(m[row][column]))
                return false;
    return true;
}

bool NuvReach::isTurn(const Ogre::Quaternion& q)
{
    const double length = lengthOf(q);
    // Lengths below 1e-12, measured in double, count as no turn.
    return std::isfinite(length) && length >= 1e-12;
}

Ogre::Quaternion NuvReach::unitTurn(const Ogre::Quaternion& q, const Ogre::Quaternion& otherwise)
{
    if (!isTurn(q))
        return otherwise;
    // Divides in double and narrows each part to float afterwards.
    const double length = lengthOf(q);
    return Ogre::Quaternion(float(q.w / length), float(q.x / length), float(q.y / length), float(q.z / length));
}

Ogre::Vector3 NuvReach::placeWithinReach(const Ogre::Vector3& p)
{
    return bounded(p, kNuvFarthestPlace);
}

void NuvReach::holdWithinReach(QMap<QString, QString>& values)
{
    for (auto it = values.begin(); it != values.end(); ++it) {
        const QString& key = it.key();
        // pos and scale are three-part vectors clamped per axis; width, height and depth are
        // single numbers.
        if (key == QLatin1String("pos"))
            holdVector(*it, kNuvFarthestPlace);
        else if (key == QLatin1String("scale"))
            holdVector(*it, kNuvLargestScale);
        else if (key == QLatin1String("width") || key == QLatin1String("height") || key == QLatin1String("depth"))
            holdNumber(*it, kNuvLargestSize);
    }
}
