#pragma once
#include "nuvelement.h"

class NUVENGINE_EXPORT NuvTextElement : public NuvElement
{
public:
    explicit NuvTextElement(NuvNode* node) : NuvElement(node, "text") {}

    // True when the fragment's text element changes nothing but the text.
    static bool isOnlyChangeText(const QString& style);
    // Styles always apply to the whole text: there is no range editing.
    bool isEditSelStr() const { return false; }
};
