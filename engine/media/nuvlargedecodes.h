#pragma once
#include "nuvengine_global.h"

#include <QSize>

class NuvTurns;

// The decodes that may take hundreds of megabytes while they run: pictures
// of more pixels than NuvPicture::kLargePixels, decoded here, and every
// decode in the picture reader (NuvPictureReader). They take one turn
// between them, so their memory together stays within one limit; a decode
// holding the turn that goes on in the reader keeps it.
class NUVENGINE_EXPORT NuvLargeDecodes
{
public:
    static bool isLarge(const QSize& claimed);
    static NuvTurns& turns();
};
