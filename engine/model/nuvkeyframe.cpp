/*
 * Each key frame owns its own NuvAttribute of values and frees it; keyPos reads "keypos", 0 when
 * absent.
 */
#include "nuvkeyframe.h"

#include "nuvattribute.h"

NuvKeyFrame::NuvKeyFrame() : m_pAttribute(new NuvAttribute) {}

NuvKeyFrame::NuvKeyFrame(const NuvAttribute& values) : m_pAttribute(new NuvAttribute(values)) {}

NuvKeyFrame::~NuvKeyFrame()
{
    delete m_pAttribute;
}

float NuvKeyFrame::keyPos() const
{
    return m_pAttribute->attrValue("keypos", 0.0f);
}
