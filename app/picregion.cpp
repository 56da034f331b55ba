/*
 * Scales 32-bit pixels bilinearly in 16.16 fixed point. Interior samples blend four pixels read
 * straight from rows. Border samples go through edgePixel, which clamps the coordinates and clears
 * alpha.
 */
#include "picregion.h"

namespace {

inline const quint32* rowOf(const PicRegion& r, intptr_t y)
{
    // byteWidth may exceed width*4, so rows are stepped in bytes.
    return reinterpret_cast<const quint32*>(reinterpret_cast<const uchar*>(r.pixels) + y * r.byteWidth);
}

// The source pixel at (x, y); outside the source, the nearest edge pixel
// made fully transparent.
inline quint32 edgePixel(const PicRegion& src, intptr_t x, intptr_t y)
{
    const bool inside = x >= 0 && y >= 0 && x < src.width && y < src.height;
    const quint32 p = rowOf(src, qBound<intptr_t>(0, y, src.height - 1))[qBound<intptr_t>(0, x, src.width - 1)];
    return inside ? p : (p & 0x00FFFFFFu);
}

// Weighted sum of four pixels, the weights (u, v in 0..255) adding up to 256.
// Red/blue and alpha/green are blended in pairs without overflowing.
inline quint32 blend(quint32 p00, quint32 p10, quint32 p01, quint32 p11, quint32 u, quint32 v)
{
    // For example, u=64 and v=128 give w11=32, w10=32, w01=96 and w00=96, which add up to 256.
    const quint32 w11 = (u * v) >> 8;
    const quint32 w10 = u - w11;
    const quint32 w01 = v - w11;
    const quint32 w00 = 256 - w10 - w01 - w11;
    // Each lane's sum is at most 255*256=65280, which fits in 16 bits, so two channels share one
    // multiply; the shift by 8 then divides by 256.
    const quint32 rb = (p00 & 0x00FF00FFu) * w00 + (p10 & 0x00FF00FFu) * w10 + (p01 & 0x00FF00FFu) * w01
                       + (p11 & 0x00FF00FFu) * w11;
    const quint32 ag = ((p00 >> 8) & 0x00FF00FFu) * w00 + ((p10 >> 8) & 0x00FF00FFu) * w10
                       + ((p01 >> 8) & 0x00FF00FFu) * w01 + ((p11 >> 8) & 0x00FF00FFu) * w11;
    return ((rb >> 8) & 0x00FF00FFu) | (ag & 0xFF00FF00u);
}

} // namespace

void PicZoom_Bilinear_Common(const PicRegion& dst, const PicRegion& src)
{
    if (dst.width <= 0 || dst.height <= 0 || src.width <= 0 || src.height <= 0)
        return;
    // Step is the number of source pixels per destination pixel: scaling 100 pixels to 200 gives
    // 32768+1=32769.
    const int64_t xStep = (int64_t(src.width) << 16) / dst.width + 1;
    const int64_t yStep = (int64_t(src.height) << 16) / dst.height + 1;
    for (intptr_t y = 0; y < dst.height; ++y) {
        // Maps the pixel centre minus half a source pixel. With a step of 32769, y=0 gives -16384,
        // so sy=-1 and v=192: the result is three quarters row 0 and one quarter the transparent
        // row above it.
        const int64_t srcY = y * yStep + yStep / 2 - 32768;
        const intptr_t sy = intptr_t(srcY >> 16);
        const quint32 v = quint32(srcY & 0xFFFF) >> 8;
        auto* out = const_cast<quint32*>(rowOf(dst, y));
        for (intptr_t x = 0; x < dst.width; ++x) {
            const int64_t srcX = x * xStep + xStep / 2 - 32768;
            const intptr_t sx = intptr_t(srcX >> 16);
            const quint32 u = quint32(srcX & 0xFFFF) >> 8;
            if (sx >= 0 && sy >= 0 && sx + 1 < src.width && sy + 1 < src.height) {
                const quint32* top = rowOf(src, sy) + sx;
                const quint32* bottom = rowOf(src, sy + 1) + sx;
                out[x] = blend(top[0], top[1], bottom[0], bottom[1], u, v);
            } else {
                out[x] = blend(edgePixel(src, sx, sy), edgePixel(src, sx + 1, sy), edgePixel(src, sx, sy + 1),
                               edgePixel(src, sx + 1, sy + 1), u, v);
            }
        }
    }
}
