#include "nuvshownresolution.h"

#include "nuvpicture.h"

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

int NuvShownResolution::fitted(int side, const QVector<QSize>& pictures, qint64 budget)
{
    while (side > kSmallestSide && bytesAt(pictures, side) > budget)
        side /= 2;
    return side;
}
