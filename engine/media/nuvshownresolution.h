#pragma once
#include "nuvengine_global.h"

#include <QSize>
#include <QVector>

// How large pictures are held for a render: never larger than the render
// can show them, and smaller still when what one slide shows at that size
// would pass the media memory budget. A slide of many photos is then shown
// at a lower resolution instead of being refused; an export of a larger
// size holds them as large as its own size needs.
class NUVENGINE_EXPORT NuvShownResolution
{
public:
    // The smallest side a reduction goes down to: past it a picture shows
    // nothing a user could recognise.
    static constexpr int kSmallestSide = 64;

    // The side for a render of that size: its longest side rounded up to a
    // power of two, at most the largest side shown.
    static int sideFor(const QSize& renderSize);
    // The bytes a slide's pictures of these (header) sizes take as textures
    // held within side, their smaller copies for distant surfaces included.
    static qint64 bytesAt(const QVector<QSize>& pictures, int side);
    // side, halved until the pictures fit within budget bytes, or down to
    // kSmallestSide.
    static int fitted(int side, const QVector<QSize>& pictures, qint64 budget);
};
