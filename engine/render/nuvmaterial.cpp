#include "nuvmaterial.h"

#include "nuvattribute.h"
#include "nuvcolorutil.h"
#include "nuvgradient.h"
#include "nuvmultitexture.h"
#include "nuvpaths.h"

#include <QHash>
#include <QStringList>
#include <QtMath>
#include <cmath>

namespace {

const int kGradientSteps = 1024;
const QSize kMultiSize(512, 512);

inline uint lerpPixel(uint a, uint b, uint t) // t in 0..256
{
    const uint rb = ((a & 0x00ff00ff) * (256 - t) + (b & 0x00ff00ff) * t) >> 8;
    const uint ag = (((a >> 8) & 0x00ff00ff) * (256 - t) + ((b >> 8) & 0x00ff00ff) * t) >> 8;
    return (rb & 0x00ff00ff) | ((ag & 0x00ff00ff) << 8);
}

// Multiplies a premultiplied pixel by a premultiplied colour.
inline uint multiplyPixel(uint p, uint c)
{
    auto ch = [](uint a, uint b, int shift) { return ((((a >> shift) & 0xff) * ((b >> shift) & 0xff) + 127) / 255) << shift; };
    return ch(p, c, 24) | ch(p, c, 16) | ch(p, c, 8) | ch(p, c, 0);
}

inline uint scalePixel(uint p, uint alpha) // alpha 0..256
{
    const uint rb = ((p & 0x00ff00ff) * alpha) >> 8;
    const uint ag = (((p >> 8) & 0x00ff00ff) * alpha) >> 8;
    return (rb & 0x00ff00ff) | ((ag & 0x00ff00ff) << 8);
}

inline uint overPixel(uint src, uint dst)
{
    return src + scalePixel(dst, 256 - ((src >> 24) + ((src >> 24) >> 7)));
}

// Multiplies the colour channels of a premultiplied pixel (factors x256),
// keeping each within the pixel's alpha.
inline uint tintPixel(uint p, const uint f[3])
{
    const uint a = p >> 24;
    auto ch = [&](int shift, uint k) { return qMin(a, (((p >> shift) & 0xff) * k) >> 8) << shift; };
    return (a << 24) | ch(16, f[0]) | ch(8, f[1]) | ch(0, f[2]);
}

inline int wrapIndex(int i, int n)
{
    const int m = i % n;
    return m < 0 ? m + n : m;
}

// Bilinear lookup of a premultiplied image that repeats, or else stretches
// its edge pixels outwards.
uint sample(const QImage& image, double s, double t, bool repeat)
{
    const int w = image.width(), h = image.height();
    const double fx = qBound(-1e6, s, 1e6) * w - 0.5;
    const double fy = qBound(-1e6, t, 1e6) * h - 0.5;
    const double x0f = std::floor(fx), y0f = std::floor(fy);
    const uint ax = uint((fx - x0f) * 256), ay = uint((fy - y0f) * 256);
    int x0, y0, x1, y1;
    if (repeat) {
        x0 = wrapIndex(int(x0f), w), y0 = wrapIndex(int(y0f), h);
        x1 = x0 + 1 == w ? 0 : x0 + 1, y1 = y0 + 1 == h ? 0 : y0 + 1;
    } else {
        x0 = qBound(0, int(x0f), w - 1), y0 = qBound(0, int(y0f), h - 1);
        x1 = qBound(0, int(x0f) + 1, w - 1), y1 = qBound(0, int(y0f) + 1, h - 1);
    }
    const uint* r0 = reinterpret_cast<const uint*>(image.constScanLine(y0));
    const uint* r1 = reinterpret_cast<const uint*>(image.constScanLine(y1));
    return lerpPixel(lerpPixel(r0[x0], r0[x1], ax), lerpPixel(r1[x0], r1[x1], ax), ay);
}

QImage premultiplied(const QImage& image)
{
    return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

bool parseFive(const QString& text, double out[5])
{
    const QStringList parts = text.split(',');
    if (parts.size() < 5)
        return false;
    for (int i = 0; i < 5; ++i) {
        bool ok = false;
        out[i] = parts[i].trimmed().toDouble(&ok);
        if (!ok || !std::isfinite(out[i]))
            return false;
    }
    return true;
}

} // namespace

QImage NuvMaterial::loadTexture(const QString& absolutePath)
{
    static QHash<QString, QImage> textures;
    auto it = textures.constFind(absolutePath);
    if (it != textures.constEnd())
        return *it;
    const QImage image = premultiplied(QImage(absolutePath));
    textures.insert(absolutePath, image);
    return image;
}

QColor NuvMaterial::colour() const
{
    QColor c = m_colour;
    c.setAlphaF(qBound(0.0, c.alphaF() * m_alpha, 1.0));
    return c;
}

void NuvMaterial::load(const NuvAttribute* a, const QString& prefix, const Source& source, double defaultAlpha)
{
    m_colour = OgreColourValue2QColor(ParseThemeColor(source.theme, source.themeName, a->attrValue(prefix + "color", "")));
    m_alpha = qBound(0.0, a->attrValue(prefix + "alpha", defaultAlpha, true), 1.0);
    m_bColourBlend = a->attrValue(prefix + "texturecolorblend", 0) != 0;
    setTexture(a->attrValue(prefix + "texture", ""), source);
    setTransform(a->attrValue(prefix + "texturetransform", ""), a->attrValue(prefix + "textureanimation", ""),
                 source.time);
}

void NuvMaterial::setPicture(const QString& path, const Source& source)
{
    m_bRepeat = false;
    m_texture = path.isEmpty() ? QImage() : loadTexture(resolveMediaPath(path, source.documentFile));
    m_mips.clear();
}

void NuvMaterial::setTexture(const QString& value, const Source& source)
{
    QString texture, multi;
    parseMultiTexture(value, texture, multi);
    m_bRepeat = true;
    m_texture = QImage();
    m_mips.clear();
    m_gradient.clear();
    if (texture.startsWith(QLatin1String("<custome")))
        buildGradient(texture);
    else if (!texture.isEmpty() && !texture.startsWith('<') && !texture.contains('|'))
        m_texture = loadTexture(resolveMediaPath(texture, source.documentFile));
    m_multi = multi.isEmpty() ? QImage() : premultiplied(NuvMultiTexture::compose(multi, kMultiSize));
}

void NuvMaterial::setTransform(const QString& transform, const QString& animation, double time)
{
    double t[5], a[5] = {0, 0, 0, 0, 0};
    m_bTransform = parseFive(transform, t);
    if (!m_bTransform)
        return;
    if (parseFive(animation, a))
        for (double& v : a)
            v *= time;
    m_scroll[0] = t[0] + a[0];
    m_scroll[1] = t[1] + a[1];
    const double rotation = qDegreesToRadians(t[2] + a[2]);
    m_cos = std::cos(rotation);
    m_sin = std::sin(rotation);
    for (int i = 0; i < 2; ++i) {
        const double s = t[3 + i] + a[3 + i];
        m_scale[i] = std::abs(s) < 0.01 ? (s < 0 ? -0.01 : 0.01) : s;
    }
}

void NuvMaterial::buildGradient(const QString& define)
{
    const QRectF box(QPointF(0, 0), m_box);
    const QBrush brush = NuvGradient::toBrush(define, box);
    const QGradient* g = brush.gradient();
    if (!g || g->stops().isEmpty())
        return;
    const QGradientStops stops = g->stops();
    m_gradient.resize(kGradientSteps);
    int s = 0;
    for (int i = 0; i < kGradientSteps; ++i) {
        const double pos = double(i) / (kGradientSteps - 1);
        while (s + 1 < stops.size() && stops[s + 1].first < pos)
            ++s;
        const QGradientStop& a = stops[s];
        const QGradientStop& b = stops[qMin(s + 1, stops.size() - 1)];
        const double span = b.first - a.first;
        const double k = span > 0 ? qBound(0.0, (pos - a.first) / span, 1.0) : (pos < a.first ? 0.0 : 1.0);
        auto mix = [k](double x, double y) { return x + (y - x) * k; };
        const QColor c = QColor::fromRgbF(mix(a.second.redF(), b.second.redF()), mix(a.second.greenF(), b.second.greenF()),
                                          mix(a.second.blueF(), b.second.blueF()), mix(a.second.alphaF(), b.second.alphaF()));
        m_gradient[i] = qPremultiply(c.rgba());
    }
    if (g->type() == QGradient::RadialGradient) {
        const auto* radial = static_cast<const QRadialGradient*>(g);
        m_bRadial = true;
        m_gradientOrigin = radial->center();
        m_gradientScale = radial->radius() > 0 ? 1.0 / radial->radius() : 0;
    } else if (g->type() == QGradient::LinearGradient) {
        const auto* linear = static_cast<const QLinearGradient*>(g);
        m_bRadial = false;
        m_gradientOrigin = linear->start();
        const QPointF d = linear->finalStop() - linear->start();
        const double len2 = QPointF::dotProduct(d, d);
        m_gradientAxis = len2 > 0 ? d / len2 : QPointF();
    }
}

QImage NuvMaterial::paint(const QRect& rect, const QTransform& m, const QPointF& reference, const double* tint) const
{
    QImage out(rect.size(), QImage::Format_ARGB32_Premultiplied);
    if (out.isNull())
        return out;
    const uint colour = qPremultiply(QColor(m_colour.red(), m_colour.green(), m_colour.blue()).rgba());
    const uint alpha = uint(std::lround(qBound(0.0, m_colour.alphaF() * m_alpha, 1.0) * 256));

    // Level of detail: halve the texture while a pixel spans two texels or more.
    const QImage* texture = nullptr;
    if (!m_texture.isNull()) {
        const QPointF c = texturePoint(m.map(reference)), dx = texturePoint(m.map(reference + QPointF(1, 0))) - c,
                      dy = texturePoint(m.map(reference + QPointF(0, 1))) - c;
        const double span = qMax(std::hypot(dx.x() * m_texture.width(), dx.y() * m_texture.height()),
                                 std::hypot(dy.x() * m_texture.width(), dy.y() * m_texture.height()));
        texture = &textureLevel(std::isfinite(span) && span >= 2 ? int(std::floor(std::log2(span))) : 0);
    }

    uint tintFixed[3] = {256, 256, 256};
    for (int c = 0; tint && c < 3; ++c)
        tintFixed[c] = uint(std::lround(qBound(0.0, tint[c], 16.0) * 256));
    for (int j = 0; j < rect.height(); ++j) {
        uint* line = reinterpret_cast<uint*>(out.scanLine(j));
        const double Y = rect.y() + j + 0.5;
        const double rowU = m.m21() * Y + m.m31(), rowV = m.m22() * Y + m.m32(), rowW = m.m23() * Y + m.m33();
        for (int i = 0; i < rect.width(); ++i) {
            const double X = rect.x() + i + 0.5;
            const double w = m.m13() * X + rowW;
            const QPointF st = texturePoint(QPointF((m.m11() * X + rowU) / w, (m.m12() * X + rowV) / w));
            const double u = st.x(), v = st.y();
            uint p = colour;
            if (texture) {
                p = sample(*texture, u, v, m_bRepeat);
                if (m_bColourBlend)
                    p = multiplyPixel(p, colour);
            } else if (!m_gradient.isEmpty()) {
                const double bx = (m_bRepeat ? u - std::floor(u) : qBound(0.0, u, 1.0)) * m_box.width();
                const double by = (m_bRepeat ? v - std::floor(v) : qBound(0.0, v, 1.0)) * m_box.height();
                const QPointF d(bx - m_gradientOrigin.x(), by - m_gradientOrigin.y());
                const double t = m_bRadial ? std::hypot(d.x(), d.y()) * m_gradientScale
                                           : d.x() * m_gradientAxis.x() + d.y() * m_gradientAxis.y();
                p = m_gradient[int(qBound(0.0, t, 1.0) * (kGradientSteps - 1) + 0.5)];
            }
            if (!m_multi.isNull())
                p = overPixel(sample(m_multi, u, v, true), p);
            if (tint)
                p = tintPixel(p, tintFixed);
            line[i] = alpha >= 256 ? p : scalePixel(p, alpha);
        }
    }
    return out;
}

QPointF NuvMaterial::texturePoint(const QPointF& uv) const
{
    if (!m_bTransform)
        return uv;
    const double cu = uv.x() - 0.5, cv = uv.y() - 0.5;
    return QPointF((cu * m_cos - cv * m_sin) / m_scale[0] + 0.5 - m_scroll[0],
                   (cu * m_sin + cv * m_cos) / m_scale[1] + 0.5 - m_scroll[1]);
}

const QImage& NuvMaterial::textureLevel(int level) const
{
    while (m_mips.size() < level) {
        const QImage& from = m_mips.isEmpty() ? m_texture : m_mips.constLast();
        if (from.width() < 2 || from.height() < 2)
            break;
        m_mips.append(from.scaled(from.width() / 2, from.height() / 2, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    }
    level = qMin(level, m_mips.size());
    return level == 0 ? m_texture : m_mips[level - 1];
}
