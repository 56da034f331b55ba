/*
 * Picks the side each picture or video is held within and counts the bytes that side costs.
 * sideFor() and sideToShow() round sides up to powers of two; bytesOf() prices pictures and
 * videos; fit() halves sides until the budget holds.
 */
#include "nuvshownresolution.h"

#include "nuvpicture.h"
#include "nuvvideodecoder.h"

#include <QtMath>

#include <cmath>
#include <functional>
#include <queue>
#include <utility>
#include <vector>

int NuvShownResolution::sideFor(const QSize& renderSize)
{
    const int longest = qBound(1, qMax(renderSize.width(), renderSize.height()), NuvPicture::kLargestShown);
    // A render of 1920×1080 gives qNextPowerOfTwo(1919) = 2048, while 1024 stays 1024; anything
    // under 64 becomes 64.
    return qMax(kSmallestSide, int(qNextPowerOfTwo(quint32(longest - 1))));
}

int NuvShownResolution::sideToShow(const QSize& size, double drawn, int largest)
{
    // Not a number would come out of qMin as the picture's side.
    if (std::isnan(drawn))
        return kSmallestSide;
    if (size.isValid() && !size.isEmpty())
        drawn = qMin(drawn, double(qMax(size.width(), size.height())));
    largest = qBound(kSmallestSide, largest, NuvPicture::kLargestShown);
    // Also catches zero and negative sizes.
    if (!(drawn > kSmallestSide))
        return kSmallestSide;
    if (drawn >= largest)
        return largest;
    // A drawn side of 300.2 rounds up to 301, and qNextPowerOfTwo(300) is 512.
    return qMin(largest, int(qNextPowerOfTwo(quint32(std::ceil(drawn)) - 1)));
}

qint64 NuvShownResolution::bytesOf(const Held& held, int videoFrames)
{
    if (!held.size.isValid() || held.size.isEmpty())
        return 0;
    if (held.video) {
        const QSize shown = NuvVideoDecoder::frameSize(held.size, held.side);
        return qint64(shown.width()) * shown.height() * 4 * videoFrames;
    }
    const QSize shown = NuvPicture::shownSize(held.size, QSize(held.side, held.side));
    // Four bytes a pixel, and a third more for the smaller copies.
    return qint64(shown.width()) * shown.height() * 16 / 3;
}

qint64 NuvShownResolution::bytesOf(const QVector<Held>& held, int videoFrames)
{
    qint64 bytes = 0;
    for (const Held& h : held)
        bytes += bytesOf(h, videoFrames);
    return bytes;
}

int NuvShownResolution::heldLongest(const Held& held)
{
    const QSize shown = held.video ? NuvVideoDecoder::frameSize(held.size, held.side)
                                   : NuvPicture::shownSize(held.size, QSize(held.side, held.side));
    return qMax(1, qMax(shown.width(), shown.height()));
}

void NuvShownResolution::fit(QVector<Held>& held, qint64 budget)
{
    qint64 bytes = bytesOf(held, kStillFrames);
    // By how large each is drawn against the size it is held at, smallest
    // first; a tie goes to the one listed first.
    using Share = std::pair<double, int>;
    // A min-heap of drawn ÷ held longest side, then index, so the smallest share and then the
    // first listed come out first.
    std::priority_queue<Share, std::vector<Share>, std::greater<Share>> smallest;
    const auto offer = [&](int i) {
        if (held[i].side > kSmallestSide && bytesOf(held[i], kStillFrames) > 0)
            smallest.push({held[i].drawn / heldLongest(held[i]), i});
    };
    for (int i = 0; i < held.size(); ++i)
        offer(i);
    // Ends within budget, or over it once every side is at kSmallestSide.
    while (bytes > budget && !smallest.empty()) {
        const int i = smallest.top().second;
        smallest.pop();
        bytes -= bytesOf(held[i], kStillFrames);
        held[i].side /= 2;
        bytes += bytesOf(held[i], kStillFrames);
        offer(i);
    }
}

bool NuvShownResolution::playsWithin(const QVector<Held>& held, qint64 budget)
{
    return bytesOf(held, kPlayingFrames) <= budget;
}
