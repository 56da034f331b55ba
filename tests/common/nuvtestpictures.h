#pragma once
// Helpers that judge rendered pictures by the colours they show.

#include <QImage>
#include <QRect>
#include <algorithm>
#include <cstdlib>

namespace nuvtest {

// The red, green and blue of a region's pixels. A pixel counts by the
// channels that stand above its weakest one, since light (a highlight, the
// grey of a shaded white) lifts all three alike.
struct ColourMix
{
    int reddish = 0; // red or blue well above green: red, purple or blue
    int green = 0;   // green well above red and blue
    double redShare = -1; // of the reddish pixels' red and blue together; -1 without any
};

inline ColourMix colourMix(const QImage& image, const QRect& region, int margin = 60)
{
    ColourMix mix;
    double red = 0, blue = 0;
    const QRect r = region & image.rect();
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) {
            const QRgb p = image.pixel(x, y);
            const int g = qGreen(p);
            if (std::max(qRed(p), qBlue(p)) > g + margin) {
                ++mix.reddish;
                red += std::max(0, qRed(p) - g);
                blue += std::max(0, qBlue(p) - g);
            } else if (g > std::max(qRed(p), qBlue(p)) + margin) {
                ++mix.green;
            }
        }
    if (red + blue > 0)
        mix.redShare = red / (red + blue);
    return mix;
}

// Pixels of two pictures of one size whose channels differ by more than
// the threshold.
inline int changedPixels(const QImage& a, const QImage& b, int threshold = 0)
{
    int changed = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            changed += std::abs(qRed(p) - qRed(q)) > threshold || std::abs(qGreen(p) - qGreen(q)) > threshold ||
                       std::abs(qBlue(p) - qBlue(q)) > threshold || std::abs(qAlpha(p) - qAlpha(q)) > threshold;
        }
    return changed;
}

// The share of pixels that differ between two pictures; 1 when their sizes
// differ. Pictures of the same scene are the same within a small share.
inline double differingShare(const QImage& a, const QImage& b)
{
    if (a.size() != b.size() || a.isNull())
        return 1;
    return double(changedPixels(a, b)) / (qint64(a.width()) * a.height());
}

} // namespace nuvtest
