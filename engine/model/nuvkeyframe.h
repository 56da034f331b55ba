#pragma once
#include "nuvengine_global.h"

#include <QString>

class NuvAttribute;

// One key of a node, the camera, a light or the scene: "keypos" (seconds)
// and the keyed values.
class NUVENGINE_EXPORT NuvKeyFrame
{
public:
    NuvKeyFrame();
    explicit NuvKeyFrame(const NuvAttribute& values);
    ~NuvKeyFrame();
    NuvKeyFrame(const NuvKeyFrame&) = delete;
    NuvKeyFrame& operator=(const NuvKeyFrame&) = delete;

    float keyPos() const;
    NuvAttribute* attribute() const { return m_pAttribute; }

    NuvAttribute* m_pAttribute;
};
