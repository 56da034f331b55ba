#include "nuvshownresolution.h"

#include "nuvpicture.h"
#include "nuvvideodecoder.h"

#include <QtMath>

int NuvShownResolution::sideFor(const QSize& renderSize)
{
    const int longest = qBound(1, qMax(renderSize.width(), renderSize.height()), NuvPicture::kLargestShown);
    return qMax(kSmallestSide, int(qNextPowerOfTwo(quint32(longest - 1))));
}

qint64 NuvShownResolution::bytesAt(const QVector<QSize>& pictures, int side)
{
    qint64 bytes = 0;
    for (const QSize& size : pictures) {
        const QSize shown = NuvPicture::shownSize(size, QSize(side, side));
        // Four bytes a pixel, and a third more for the smaller copies.
        bytes += qint64(shown.width()) * shown.height() * 16 / 3;
    }
    return bytes;
}

qint64 NuvShownResolution::videoBytesAt(const QVector<QSize>& videos, int side, int frames)
{
    qint64 bytes = 0;
    for (const QSize& size : videos) {
        const QSize shown = NuvVideoDecoder::frameSize(size, side);
        bytes += qint64(shown.width()) * shown.height() * 4 * frames;
    }
    return bytes;
}

int NuvShownResolution::fitted(int side, const QVector<QSize>& pictures, const QVector<QSize>& videos,
                               qint64 budget)
{
    while (side > kSmallestSide && bytesAt(pictures, side) + videoBytesAt(videos, side, kStillFrames) > budget)
        side /= 2;
    return side;
}

bool NuvShownResolution::playsWithin(int side, const QVector<QSize>& pictures, const QVector<QSize>& videos,
                                     qint64 budget)
{
    return bytesAt(pictures, side) + videoBytesAt(videos, side, kPlayingFrames) <= budget;
}
