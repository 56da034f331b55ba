/*
 * Moves vectors between three spin boxes and Ogre vectors, and picks the Euler angles a rotation
 * panel shows by turning the stored angles into a quaternion and comparing it with the orientation
 * shown.
 */
#include "hoxkeyfields.h"

#include "nuvstrutil.h"

namespace {

// Float rounding in the comparison stays far below a field's 0.01 degree.
const Ogre::Degree kSameTurn(0.05f);

} // namespace

void showVector(const HoxVectorFields& fields, const Ogre::Vector3& v)
{
    // setValue emits valueChanged, which is why the panels fill their fields with m_bUpdating set.
    for (int i = 0; i < 3; ++i)
        fields[i]->setValue(double(v[i]));
}

Ogre::Vector3 fieldVector(const HoxVectorFields& fields)
{
    return Ogre::Vector3(float(fields[0]->value()), float(fields[1]->value()), float(fields[2]->value()));
}

Ogre::Vector3 shownEulerAngles(const Ogre::Vector3& stored, const Ogre::Quaternion& shown)
{
    if (convertEuler2Quaternion(stored.x, stored.y, stored.z).equals(shown, kSameTurn))
        return stored;
    Ogre::Vector3 angles;
    convertQuaternion2Euler(shown, angles.x, angles.y, angles.z);
    return angles;
}
