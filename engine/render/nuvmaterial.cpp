/*
 * Paints a background material in software: a picture or repeated texture, a gradient table, and a
 * multi-texture laid over them. The setters fill the texture, gradient, multi image and placement
 * map, and clear the cached halvings whenever the texture changes. paint maps each pixel centre
 * through the caller's projective map and then the placement map into texture space, and samples a
 * texture level chosen once at a reference pixel. Pixels are packed 32-bit premultiplied ARGB
 * throughout.
 */
#include "nuvmaterial.h"

#include "nuvcolorutil.h"
#include "nuvgradient.h"
#include "nuvmaterialbuilder.h"
#include "nuvpaths.h"
#include "nuvpicture.h"
#include "nuvpictureloader.h"

#include <QStringList>
#include <QtMath>
#include <cmath>

namespace {

// The gradient is read from a table of this many premultiplied colours instead of being evaluated
// at each pixel.
const int kGradientSteps = 1024;
const QSize kMultiSize(512, 512);

inline uint lerpPixel(uint a, uint b, uint t) // t in 0..256
{
    // Two channels are blended at once in the 0x00ff00ff lanes; each lane stays below 255·256, so
    // nothing spills into the next one. For a channel going 0 to 255 at t = 128 the result is 127.
    const uint rb = ((a & 0x00ff00ff) * (256 - t) + (b & 0x00ff00ff) * t) >> 8;
    const uint ag = (((a >> 8) & 0x00ff00ff) * (256 - t) + ((b >> 8) & 0x00ff00ff) * t) >> 8;
    return (rb & 0x00ff00ff) | ((ag & 0x00ff00ff) << 8);
}

inline uint scalePixel(uint p, uint alpha) // alpha 0..256
{
    const uint rb = ((p & 0x00ff00ff) * alpha) >> 8;
    const uint ag = (((p >> 8) & 0x00ff00ff) * alpha) >> 8;
    return (rb & 0x00ff00ff) | ((ag & 0x00ff00ff) << 8);
}

inline uint overPixel(uint src, uint dst)
{
    // The source alpha 0..255 is widened to 0..256 by adding its top bit, so an alpha of 255 hides
    // the destination completely and 0 leaves it whole.
    return src + scalePixel(dst, 256 - ((src >> 24) + ((src >> 24) >> 7)));
}

inline int wrapIndex(int i, int n)
{
    // C++ % keeps the dividend's sign: -1 % 4 is -1, which is turned into 3.
    const int m = i % n;
    return m < 0 ? m + n : m;
}

// Bilinear lookup of a premultiplied image that repeats, or else stretches
// its edge pixels outwards.
uint sample(const QImage& image, double s, double t, bool repeat)
{
    const int w = image.width(), h = image.height();
    // The bound keeps the later int conversions in range, and the -0.5 puts texel centres on whole
    // coordinates.
    const double fx = qBound(-1e6, s, 1e6) * w - 0.5;
    const double fy = qBound(-1e6, t, 1e6) * h - 0.5;
    const double x0f = std::floor(fx), y0f = std::floor(fy);
    // The fractional part becomes a weight out of 256 for lerpPixel.
    const uint ax = uint((fx - x0f) * 256), ay = uint((fy - y0f) * 256);
    int x0, y0, x1, y1;
    if (repeat) {
        x0 = wrapIndex(int(x0f), w), y0 = wrapIndex(int(y0f), h);
        // When repeating, the right and lower neighbours of the last column and row wrap to 0.
        x1 = x0 + 1 == w ? 0 : x0 + 1, y1 = y0 + 1 == h ? 0 : y0 + 1;
    } else {
        x0 = qBound(0, int(x0f), w - 1), y0 = qBound(0, int(y0f), h - 1);
        x1 = qBound(0, int(x0f) + 1, w - 1), y1 = qBound(0, int(y0f) + 1, h - 1);
    }
    const uint* r0 = reinterpret_cast<const uint*>(image.constScanLine(y0));
    const uint* r1 = reinterpret_cast<const uint*>(image.constScanLine(y1));
    return lerpPixel(lerpPixel(r0[x0], r0[x1], ax), lerpPixel(r1[x0], r1[x1], ax), ay);
}

// Opaque pixels are their own premultiplied form.
QImage premultiplied(const QImage& image)
{
    if (image.format() == QImage::Format_RGB32)
        return image;
    return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

} // namespace

QImage NuvMaterial::loadTexture(const QString& absolutePath, int side)
{
    // A side of 0 or less asks for the largest shown size; larger requests are cut down to it.
    side = side > 0 ? qMin(side, NuvPicture::kLargestShown) : NuvPicture::kLargestShown;
    const QSize bound(side, side);
    return premultiplied(NuvPictureLoader::instance().picture(absolutePath, bound));
}

void NuvMaterial::setPicture(const QString& path, const QString& documentFile)
{
    m_bRepeat = false;
    m_texture = path.isEmpty() ? QImage() : loadTexture(resolveMediaPath(path, documentFile), m_nPictureSide);
    // The halvings belong to the old texture, so they are dropped.
    m_mips.clear();
}

void NuvMaterial::setImage(const QImage& image)
{
    m_bRepeat = false;
    m_texture = premultiplied(image);
    m_mips.clear();
}

void NuvMaterial::setTexture(const QString& value, const QString& documentFile)
{
    QString texture, multi;
    parseMultiTexture(value, texture, multi);
    m_bRepeat = true;
    m_texture = QImage();
    m_mips.clear();
    m_gradient.clear();
    // A gradient define is recognised by its prefix; any other text starting with '<' or holding
    // '|' is not loaded as a file.
    if (texture.startsWith(QLatin1String("<custome")))
        buildGradient(texture);
    else if (!texture.isEmpty() && !texture.startsWith('<') && !texture.contains('|'))
        m_texture = loadTexture(resolveMediaPath(texture, documentFile), m_nPictureSide);
    // The multi-texture is replaced every time and becomes null when the define gives nothing.
    m_multi = premultiplied(NuvPictureLoader::instance().composition(multi, kMultiSize));
}

void NuvMaterial::setTransform(const QString& transform, const QString& animation, double time)
{
    // An animation without a transform moves the plain placement.
    double values[5] = {0, 0, 0, 1, 1}, moves[5];
    const bool placed = NuvMaterialBuilder::parseTextureValues(transform, values);
    const bool moving = NuvMaterialBuilder::parseTextureValues(animation, moves);
    m_bTransform = placed || moving;
    // Each placement value advances by its animation value times time, before the values are
    // turned into the six-entry map.
    for (int i = 0; moving && i < 5; ++i)
        values[i] += moves[i] * time;
    NuvMaterialBuilder::textureMap(values, m_map);
}

void NuvMaterial::buildGradient(const QString& define)
{
    const QRectF box(QPointF(0, 0), m_box);
    const QBrush brush = NuvGradient::toBrush(define, box);
    const QGradient* g = brush.gradient();
    // With no gradient or no stops the table stays empty, as setTexture left it, and paint draws
    // white.
    if (!g || g->stops().isEmpty())
        return;
    const QGradientStops stops = g->stops();
    m_gradient.resize(kGradientSteps);
    int s = 0;
    for (int i = 0; i < kGradientSteps; ++i) {
        const double pos = double(i) / (kGradientSteps - 1);
        // s moves to the last stop at or before pos; a single stop or equal positions give a zero
        // span, and then the nearer side's colour is used.
        while (s + 1 < stops.size() && stops[s + 1].first < pos)
            ++s;
        const QGradientStop& a = stops[s];
        const QGradientStop& b = stops[qMin(s + 1, stops.size() - 1)];
        const double span = b.first - a.first;
        const double k = span > 0 ? qBound(0.0, (pos - a.first) / span, 1.0) : (pos < a.first ? 0.0 : 1.0);
        auto mix = [k](double x, double y) { return x + (y - x) * k; };
        const QColor c = QColor::fromRgbF(mix(a.second.redF(), b.second.redF()), mix(a.second.greenF(), b.second.greenF()),
                                          mix(a.second.blueF(), b.second.blueF()), mix(a.second.alphaF(), b.second.alphaF()));
        // Premultiplied here, so blending the table with pixels needs no conversion.
        m_gradient[i] = qPremultiply(c.rgba());
    }
    if (g->type() == QGradient::RadialGradient) {
        const auto* radial = static_cast<const QRadialGradient*>(g);
        m_bRadial = true;
        m_gradientOrigin = radial->center();
        // t = distance / radius, so 0 at the centre and 1 on the rim; a zero radius gives t = 0
        // everywhere.
        m_gradientScale = radial->radius() > 0 ? 1.0 / radial->radius() : 0;
    } else if (g->type() == QGradient::LinearGradient) {
        const auto* linear = static_cast<const QLinearGradient*>(g);
        m_bRadial = false;
        m_gradientOrigin = linear->start();
        const QPointF d = linear->finalStop() - linear->start();
        const double len2 = QPointF::dotProduct(d, d);
        // Dividing by the squared length makes the dot product 0 at start and 1 at finalStop: with
        // start (0, 0) and end (2, 0) the axis is (0.5, 0), and the point (1, 0) gives 0.5.
        m_gradientAxis = len2 > 0 ? d / len2 : QPointF();
    }
}

QImage NuvMaterial::paint(const QRect& rect, const QTransform& m, const QPointF& reference) const
{
    QImage out(rect.size(), QImage::Format_ARGB32_Premultiplied);
    if (out.isNull())
        return out;
    const uint white = 0xffffffff;

    // Level of detail: halve the texture while a pixel spans two texels or more.
    const QImage* texture = nullptr;
    if (!m_texture.isNull()) {
        // The reference pixel and its right and lower neighbours are mapped to texture space;
        // their differences show how many texels one pixel spans.
        const QPointF c = texturePoint(m.map(reference)), dx = texturePoint(m.map(reference + QPointF(1, 0))) - c,
                      dy = texturePoint(m.map(reference + QPointF(0, 1))) - c;
        const double span = qMax(std::hypot(dx.x() * m_texture.width(), dx.y() * m_texture.height()),
                                 std::hypot(dy.x() * m_texture.width(), dy.y() * m_texture.height()));
        // A span of 5.3 texels gives floor(log2 5.3) = 2, a quarter-size level. Because the
        // reference is fixed, every tile uses the same level.
        texture = &textureLevel(std::isfinite(span) && span >= 2 ? int(std::floor(std::log2(span))) : 0);
    }

    for (int j = 0; j < rect.height(); ++j) {
        uint* line = reinterpret_cast<uint*>(out.scanLine(j));
        const double Y = rect.y() + j + 0.5;
        // QTransform maps (X, Y) to ((m11·X + m21·Y + m31) / w, (m12·X + m22·Y + m32) / w) with w
        // = m13·X + m23·Y + m33; the Y terms are taken once per row.
        const double rowU = m.m21() * Y + m.m31(), rowV = m.m22() * Y + m.m32(), rowW = m.m23() * Y + m.m33();
        for (int i = 0; i < rect.width(); ++i) {
            const double X = rect.x() + i + 0.5;
            const double w = m.m13() * X + rowW;
            const QPointF st = texturePoint(QPointF((m.m11() * X + rowU) / w, (m.m12() * X + rowV) / w));
            const double u = st.x(), v = st.y();
            uint p = white;
            if (texture) {
                p = sample(*texture, u, v, m_bRepeat);
            } else if (!m_gradient.isEmpty()) {
                // Gradient positions are in box units: repeated through the fractional part, or
                // clamped to the box when not repeating.
                const double bx = (m_bRepeat ? u - std::floor(u) : qBound(0.0, u, 1.0)) * m_box.width();
                const double by = (m_bRepeat ? v - std::floor(v) : qBound(0.0, v, 1.0)) * m_box.height();
                const QPointF d(bx - m_gradientOrigin.x(), by - m_gradientOrigin.y());
                const double t = m_bRadial ? std::hypot(d.x(), d.y()) * m_gradientScale
                                           : d.x() * m_gradientAxis.x() + d.y() * m_gradientAxis.y();
                // Adding 0.5 rounds t to the nearest of the table's entries.
                p = m_gradient[int(qBound(0.0, t, 1.0) * (kGradientSteps - 1) + 0.5)];
            }
            if (!m_multi.isNull())
                p = overPixel(sample(m_multi, u, v, true), p);
            line[i] = p;
        }
    }
    return out;
}

QPointF NuvMaterial::texturePoint(const QPointF& uv) const
{
    // Without a placement, texture space is the mapped coordinate itself.
    if (!m_bTransform)
        return uv;
    return QPointF(m_map[0] * uv.x() + m_map[1] * uv.y() + m_map[2], m_map[3] * uv.x() + m_map[4] * uv.y() + m_map[5]);
}

const QImage& NuvMaterial::textureLevel(int level) const
{
    // Halvings are made lazily under const through the mutable list, stopping once a side would
    // fall below 1.
    while (m_mips.size() < level) {
        const QImage& from = m_mips.isEmpty() ? m_texture : m_mips.constLast();
        if (from.width() < 2 || from.height() < 2)
            break;
        m_mips.append(from.scaled(from.width() / 2, from.height() / 2, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    }
    level = qMin(level, m_mips.size());
    // The level is clamped to the halvings that exist: a 100×60 texture at level 3 gives 50×30,
    // 25×15, then 12×7.
    return level == 0 ? m_texture : m_mips[level - 1];
}
