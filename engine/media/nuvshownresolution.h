#pragma once
#include "nuvengine_global.h"

#include <QSize>
#include <QVector>

// How large pictures and video frames are held for a render: never larger
// than the render can show them, and smaller still when what one slide
// shows at that size would pass the media memory budget. A slide of many
// photos is then shown at a lower resolution instead of being refused; an
// export of a larger size holds them as large as its own size needs. Videos
// that would not fit playing beside them are shown as still frames.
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
    // Frames a video holds at once: a still frame its decoded frame and its
    // texture; a playing one the next frame besides, decoding.
    static constexpr int kStillFrames = 2;
    static constexpr int kPlayingFrames = 3;
    // The bytes videos of these stream sizes take as frames held within
    // side, that many frames each.
    static qint64 videoBytesAt(const QVector<QSize>& videos, int side, int frames);
    // side, halved until the pictures and the videos' still frames fit
    // within budget bytes, or down to kSmallestSide.
    static int fitted(int side, const QVector<QSize>& pictures, const QVector<QSize>& videos, qint64 budget);
    // Whether the videos fit playing beside the pictures within budget.
    static bool playsWithin(int side, const QVector<QSize>& pictures, const QVector<QSize>& videos, qint64 budget);
};
