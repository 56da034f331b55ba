/*
 * Makes a soft drop shadow from a rendered silhouette, with sizes given as shares of the frame's
 * height. fromSilhouette copies the alpha of a region into integers, blurs it with three box
 * passes along the rows and then the columns, and writes it back as translucent black. offset and
 * blurRadius give the pixel sizes the caller uses to place and pad the shadow.
 */
#include "nuvdropshadow.h"

#include <QVector>
#include <cmath>

namespace {

// Shares of the frame's height, and the shadow's opacity.
const double kOffset = 0.01;
// For a 1080 px frame the offset is lround(10.8) = 11 and the blur radius lround(4.32) = 4. For a
// 100 px frame the minimums hold, giving 2 and 1.
const double kBlur = 0.004;
const double kOpacity = 0.55;

// One box pass of the given radius along the rows or the columns of a map
// of coverage values; values beyond the edges count as 0.
void boxPass(QVector<int>& values, int width, int height, int radius, bool rows)
{
    const int lines = rows ? height : width;
    const int length = rows ? width : height;
    const int stride = rows ? 1 : width;
    // Dividing by the full window, even near an edge where fewer values are summed, is what makes
    // missing values count as 0 and fades coverage towards the region's border.
    const int window = 2 * radius + 1;
    // The line is copied first, so the in-place writes never feed later sums of the same pass.
    QVector<int> line(length);
    for (int l = 0; l < lines; ++l) {
        int* start = values.data() + (rows ? l * width : l);
        for (int i = 0; i < length; ++i)
            line[i] = start[i * stride];
        int sum = 0;
        // The window starts holding values 0 up to radius - 1; each step adds the value radius
        // ahead and drops the one radius + 1 behind, so it covers i - radius to i + radius,
        // clipped to the line.
        for (int i = 0; i < qMin(radius, length); ++i)
            sum += line[i];
        for (int i = 0; i < length; ++i) {
            if (i + radius < length)
                sum += line[i + radius];
            if (i - radius - 1 >= 0)
                sum -= line[i - radius - 1];
            // Integer division rounds down, so faint coverage can drop to 0 after the passes.
            start[i * stride] = sum / window;
        }
    }
}

} // namespace

int NuvDropShadow::offset(int frameHeight)
{
    return qMax(2, int(std::lround(frameHeight * kOffset)));
}

int NuvDropShadow::blurRadius(int frameHeight)
{
    return qMax(1, int(std::lround(frameHeight * kBlur)));
}

QImage NuvDropShadow::fromSilhouette(const QImage& silhouette, const QRect& region, int frameHeight)
{
    QImage shadow(silhouette.size(), QImage::Format_ARGB32_Premultiplied);
    shadow.fill(Qt::transparent);
    const QRect r = region.intersected(silhouette.rect());
    // An empty region, or another pixel format, leaves the shadow fully clear.
    if (r.isEmpty() || silhouette.format() != QImage::Format_ARGB32_Premultiplied)
        return shadow;
    QVector<int> alpha(r.width() * r.height());
    for (int y = 0; y < r.height(); ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(silhouette.constScanLine(r.y() + y)) + r.x();
        for (int x = 0; x < r.width(); ++x)
            alpha[y * r.width() + x] = qAlpha(line[x]);
    }
    // Three box passes each way come close to a Gaussian blur.
    const int radius = blurRadius(frameHeight);
    for (int pass = 0; pass < 3; ++pass) {
        boxPass(alpha, r.width(), r.height(), radius, true);
        boxPass(alpha, r.width(), r.height(), radius, false);
    }
    for (int y = 0; y < r.height(); ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(shadow.scanLine(r.y() + y)) + r.x();
        for (int x = 0; x < r.width(); ++x)
            line[x] = qRgba(0, 0, 0, int(alpha[y * r.width() + x] * kOpacity));
    }
    return shadow;
}
