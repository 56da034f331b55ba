#pragma once
// Helpers that judge rendered pictures by the colours they show.

#include <QImage>
#include <QRect>
#include <QColor>
#include <algorithm>
#include <cstdlib>
#include <vector>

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

// The share of pixels that differ (by more than the threshold) between two
// pictures; 1 when their sizes differ. Pictures of the same scene are the
// same within a small share.
inline double differingShare(const QImage& a, const QImage& b, int threshold = 0)
{
    if (a.size() != b.size() || a.isNull())
        return 1;
    return double(changedPixels(a, b, threshold)) / (qint64(a.width()) * a.height());
}

// The pixels a picture covers, each by its share (its alpha), so
// antialiased edges count in part.
inline double coveredPixels(const QImage& image)
{
    double covered = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            covered += qAlpha(image.pixel(x, y)) / 255.0;
    return covered;
}

// Luminance as the eye weighs the channels, 0..255.
inline double luma(QRgb p)
{
    return 0.299 * qRed(p) + 0.587 * qGreen(p) + 0.114 * qBlue(p);
}

// How a lit object reads against the colours it was given, over its opaque
// pixels on a transparent background: the median luminance as a share of
// its own colour's, the share of pixels darker than 0.55 of it, and the
// share washed out to white. With parts (the same view with a red face and
// blue bevel and sides) each pixel is judged against its own section's
// colour; otherwise all against the fill.
struct LitTone
{
    int pixels = 0;
    double medianRatio = 0;
    double darkShare = 0;
    double clippedShare = 0;
};

inline LitTone litTone(const QImage& image, const QColor& fill, const QImage& parts = QImage(),
                       const QColor& edge = QColor())
{
    LitTone tone;
    const double ownFill = luma(fill.rgb()), ownEdge = edge.isValid() ? luma(edge.rgb()) : ownFill;
    std::vector<double> ratios;
    int clipped = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            if (qAlpha(p) < 255)
                continue;
            const bool isEdge = !parts.isNull() && qBlue(parts.pixel(x, y)) > qRed(parts.pixel(x, y));
            const double own = isEdge ? ownEdge : ownFill;
            ratios.push_back(own > 0 ? luma(p) / own : 0);
            clipped += std::min({qRed(p), qGreen(p), qBlue(p)}) >= 250;
        }
    tone.pixels = int(ratios.size());
    if (ratios.empty())
        return tone;
    std::nth_element(ratios.begin(), ratios.begin() + long(ratios.size() / 2), ratios.end());
    tone.medianRatio = ratios[ratios.size() / 2];
    const auto dark = std::count_if(ratios.begin(), ratios.end(), [](double r) { return r < 0.55; });
    tone.darkShare = double(dark) / double(ratios.size());
    tone.clippedShare = double(clipped) / double(ratios.size());
    return tone;
}

} // namespace nuvtest
