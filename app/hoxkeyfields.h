#pragma once
#include <OgreQuaternion.h>
#include <OgreVector.h>
#include <QDoubleSpinBox>
#include <array>

// Three number fields that edit one vector (X, Y, Z) in the timeline's key
// panels.
using HoxVectorFields = std::array<QDoubleSpinBox*, 3>;

void showVector(const HoxVectorFields& fields, const Ogre::Vector3& v);
Ogre::Vector3 fieldVector(const HoxVectorFields& fields);

template <class Panel>
void connectFields(const HoxVectorFields& fields, Panel* panel, void (Panel::*slot)())
{
    for (QDoubleSpinBox* field : fields)
        QObject::connect(field, QOverload<double>::of(&QDoubleSpinBox::valueChanged), panel, slot);
}

// The Euler angles (degrees) a rotation panel shows: the stored ones while
// they still give the orientation shown in the view, so typed angles keep
// their form; otherwise (key frames turned it) the orientation's own.
Ogre::Vector3 shownEulerAngles(const Ogre::Vector3& stored, const Ogre::Quaternion& shown);
