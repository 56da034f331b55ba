/*
 * Turns RGBA pixels into one-byte palette indices for a GIF, using the cheapest of three methods
 * that fits. A bit cube of 2 MiB records which 24-bit colours occur. If those colours fit the
 * palette, each is kept exactly. Otherwise, if the 7-bit cells (pairs of values per channel) fit,
 * each cell becomes one entry. Otherwise the cube is freed and Wu's box-splitting quantiser takes
 * over. Entry 0 holds the background colour and is the transparent entry unless all 256 entries
 * hold colours.
 */
#include "nuvcolorreduce.h"

#include "nuvwutables.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>

namespace {

// One bit per 24-bit colour; each byte is a cell of 2 x 2 x 2 colours.
const int CubeBytes = 1 << 21;

using Bytes = NuvMallocPtr<unsigned char>;

Bytes zeroedBytes(size_t n)
{
    return Bytes(static_cast<unsigned char*>(std::calloc(n, 1)));
}

// The top seven bits of red, green and blue give a 21-bit cell number; for example, (5, 200, 255)
// lands in cell 2<<14 | 100<<7 | 127.
inline int cubeCell(const unsigned char* p)
{
    return (p[0] >> 1) << 14 | (p[1] >> 1) << 7 | (p[2] >> 1);
}

// The low bits pick one of the cell's eight colours; for (5, 200, 255) that is 1<<2 | 0<<1 | 1,
// which is bit 5.
inline int cubeBit(const unsigned char* p)
{
    return (p[0] & 1) << 2 | (p[1] & 1) << 1 | (p[2] & 1);
}

struct Census
{
    int colors = 0;
    int cells = 0;
    bool anyTransparent = false;
};

// A pixel takes the transparent entry when its alpha is below the threshold;
// in blending mode pixels of alpha 0 are left out whatever the threshold.
inline int alphaThreshold(const NuvGifState& st)
{
    // For example, blending with tlevel 0 gives a threshold of 1, so alpha-0 pixels still count as
    // transparent; otherwise tlevel is used as it stands.
    return st.bcolor != -1 && st.tlevel < 1 ? 1 : st.tlevel;
}

inline bool isTransparent(const NuvGifState& st, const unsigned char* p)
{
    return p[3] < alphaThreshold(st);
}

// Composites a partly transparent pixel over the background and makes it opaque; for example, red
// 200 at alpha 128 over black becomes 200*128/255 = 100. This runs before the transparency test,
// so in blending mode only pixels with alpha 0 can end up transparent.
void blendOntoBackground(const NuvGifState& st, unsigned char* p)
{
    const int a = p[3];
    if (a == 0 || a == 255)
        return;
    p[0] = (unsigned char)((p[0] * a + (255 - a) * st.back_r) / 255);
    p[1] = (unsigned char)((p[1] * a + (255 - a) * st.back_g) / 255);
    p[2] = (unsigned char)((p[2] * a + (255 - a) * st.back_b) / 255);
    p[3] = 255;
}

// Pixels are blended in place here, so the later mapping passes and the Wu quantiser all read the
// blended values.
Census countColors(const NuvGifState& st, int64_t count, unsigned char* pixels, unsigned char* cube)
{
    Census c;
    for (int64_t i = 0; i < count; ++i) {
        unsigned char* p = pixels + i * 4;
        if (st.bcolor != -1)
            blendOntoBackground(st, p);
        if (isTransparent(st, p)) {
            c.anyTransparent = true;
            continue;
        }
        cube[cubeCell(p)] |= (unsigned char)(1 << cubeBit(p));
    }
    for (int i = 0; i < CubeBytes; ++i) {
        if (cube[i]) {
            ++c.cells;
            c.colors += __builtin_popcount(cube[i]);
        }
    }
    return c;
}

// With 256 entries in use none is left for transparency; with any
// transparent pixel only 255 may be colours.
bool fits(int entries, bool anyTransparent)
{
    return anyTransparent ? entries <= 255 : entries <= 256;
}

int firstColorEntry(NuvGifState& st, int entries)
{
    // A full 256-entry palette leaves no transparent entry (trns_idx -1) and starts the colours at
    // 0, overwriting the background in entry 0; fits() ensures that no pixel is transparent in
    // that case.
    st.trns_idx = entries == 256 ? -1 : 0;
    return entries == 256 ? 0 : 1;
}

void setEntry(NuvGifState& st, int k, int r, int g, int b)
{
    st.pal[k][0] = (unsigned char)r;
    st.pal[k][1] = (unsigned char)g;
    st.pal[k][2] = (unsigned char)b;
}

// Every colour of the cube, cells in red-green-blue order, the bits of a cell
// in ascending order. base[cell] receives the entry of the cell's first colour.
void exactPalette(NuvGifState& st, const Census& c, const unsigned char* cube, unsigned char* base)
{
    int k = firstColorEntry(st, c.colors);
    for (int cell = 0; cell < CubeBytes; ++cell) {
        const int set = cube[cell];
        if (!set)
            continue;
        base[cell] = (unsigned char)k;
        const int r = cell >> 14, g = (cell >> 7) & 127, b = cell & 127;
        for (int bit = 0; bit < 8; ++bit)
            if (set & (1 << bit))
                setEntry(st, k++, 2 * r + (bit >> 2), 2 * g + ((bit >> 1) & 1), 2 * b + (bit & 1));
    }
    st.palsize = k;
}

// One entry per cell: the cell's corner colour (lowest bits cleared).
void sevenBitPalette(NuvGifState& st, const Census& c, const unsigned char* cube, unsigned char* base)
{
    int k = firstColorEntry(st, c.cells);
    for (int cell = 0; cell < CubeBytes; ++cell) {
        if (!cube[cell])
            continue;
        base[cell] = (unsigned char)k;
        setEntry(st, k++, 2 * (cell >> 14), 2 * ((cell >> 7) & 127), 2 * (cell & 127));
    }
    st.palsize = k;
}

void mapExact(const NuvGifState& st, int64_t count, const unsigned char* pixels, const unsigned char* cube,
              const unsigned char* base, unsigned char* idx)
{
    for (int64_t i = 0; i < count; ++i) {
        const unsigned char* p = pixels + i * 4;
        if (isTransparent(st, p)) {
            idx[i] = 0;
            continue;
        }
        const int cell = cubeCell(p);
        // The index is the cell's first entry plus the number of present colours with a lower bit;
        // for example, cube byte 0b10110 and pixel bit 4 give below = 0b0110, so the result is
        // base+2.
        const int below = cube[cell] & ((1 << cubeBit(p)) - 1);
        idx[i] = (unsigned char)(base[cell] + __builtin_popcount(below));
    }
}

void mapSevenBit(const NuvGifState& st, int64_t count, const unsigned char* pixels, const unsigned char* base,
                 unsigned char* idx)
{
    for (int64_t i = 0; i < count; ++i) {
        const unsigned char* p = pixels + i * 4;
        idx[i] = isTransparent(st, p) ? 0 : base[cubeCell(p)];
    }
}

// Splits the colour cube into at most 255 boxes, worst box first; entry 0
// stays reserved for transparent pixels.
int splitBoxes(const NuvWuTables& t, box* cubes)
{
    double score[256] = {};
    // The first box covers the whole histogram of 32 per side; the bounds are exclusive at the low
    // end, as the r0+1..r1 loops in boxPalette show.
    cubes[1] = box{0, 32, 0, 32, 0, 32, 32 * 32 * 32};
    int next = 1;
    int entries = 2;
    for (int i = 2; i <= 255; ++i) {
        if (WuCut(t, cubes[next], cubes[i])) {
            score[next] = cubes[next].vol > 1 ? WuVariance(t, cubes[next]) : 0.0;
            score[i] = cubes[i].vol > 1 ? WuVariance(t, cubes[i]) : 0.0;
        } else {
            score[next] = 0.0;
            // The box that failed to split gets score 0 so it is not picked again, and slot i is
            // retried with the next best box.
            --i; // this number is used again
        }
        // This counts entry 0 plus boxes 1..i, so a full run ending at i = 255 gives 256.
        entries = i + 1;
        next = 1;
        double best = score[1];
        for (int k = 2; k <= i; ++k) {
            if (score[k] > best) {
                best = score[k];
                next = k;
            }
        }
        // Splitting stops early once no box with positive variance remains.
        if (best <= 0.0)
            break;
    }
    return entries;
}

void boxPalette(NuvGifState& st, NuvWuTables& t, const box* cubes)
{
    // Cells that lie outside every box keep tag 0 after this clear.
    std::memset(t.tag, 0, sizeof t.tag);
    for (int k = 1; k < st.palsize; ++k) {
        const box& c = cubes[k];
        for (int r = c.r0 + 1; r <= c.r1; ++r)
            for (int g = c.g0 + 1; g <= c.g1; ++g)
                for (int b = c.b0 + 1; b <= c.b1; ++b)
                    t.tag[NuvWuTables::cell(r, g, b)] = (unsigned char)k;
        // Each entry is the mean colour of the pixels counted in its box, and an empty box gets
        // black; entry 0 is never touched here, so it keeps the background set by ConvertTo8bit.
        const int64_t weight = WuCubeStat(c, t.wt);
        if (weight > 0)
            setEntry(st, k, int(WuCubeStat(c, t.mr) / weight), int(WuCubeStat(c, t.mg) / weight),
                     int(WuCubeStat(c, t.mb) / weight));
        else
            setEntry(st, k, 0, 0, 0);
    }
}

int quantizeWu(NuvGifState& st, int64_t count, unsigned char* idx, const unsigned char* pixels)
{
    std::printf("Wu quantization...\n");
    std::unique_ptr<NuvWuTables> t(new (std::nothrow) NuvWuTables);
    if (!t) {
        std::printf("Error: not enough memory\n");
        return 1;
    }
    WuHistogram(*t, count, idx, pixels, alphaThreshold(st));
    WuMoments(*t);
    // Wu always reserves entry 0 for transparency, even when no pixel is transparent.
    st.trns_idx = 0;
    box cubes[256];
    st.palsize = splitBoxes(*t, cubes);
    boxPalette(st, *t, cubes);
    // Index i is written over byte i after the cell number at bytes 2i, 2i+1
    // has been read, so the in-place pass never clobbers unread cells.
    const uint16_t* cells = reinterpret_cast<const uint16_t*>(idx);
    for (int64_t i = 0; i < count; ++i)
        idx[i] = t->tag[cells[i]];
    return 0;
}

bool reducesType(const NuvGifState& st, int type)
{
    // With keep_original set, only types 2, 4 and 6 are reduced; without it, every type is.
    return !st.keep_original || type == 2 || type == 4 || type == 6;
}

} // namespace

int ConvertTo8bit(NuvGifState& st, int type, int64_t count, unsigned char* idx, unsigned char* pixels)
{
    // A type that is not reduced returns success without touching st or either buffer.
    if (!reducesType(st, type))
        return 0;
    if (count < 0 || (count > 0 && (!idx || !pixels)))
        return 1;
    Bytes cube = zeroedBytes(CubeBytes);
    if (!cube) {
        std::printf("Error: not enough memory\n");
        return 1;
    }
    // Entry 0 gets the background before any palette is built; the exact and seven-bit paths
    // overwrite it only when they need all 256 entries.
    setEntry(st, 0, st.back_r, st.back_g, st.back_b);
    const Census census = countColors(st, count, pixels, cube.get());
    std::printf("%d colors.\n", census.colors);

    const bool exact = fits(census.colors, census.anyTransparent);
    if (!exact && !fits(census.cells, census.anyTransparent)) {
        // The cube is freed before Wu allocates its tables, so the two are never held at the same
        // time.
        cube.reset();
        return quantizeWu(st, count, idx, pixels);
    }
    // base maps each occupied cell to the palette entry of its first colour.
    Bytes base = zeroedBytes(CubeBytes);
    if (!base) {
        std::printf("Error: not enough memory\n");
        return 1;
    }
    if (exact) {
        exactPalette(st, census, cube.get(), base.get());
        mapExact(st, count, pixels, cube.get(), base.get(), idx);
    } else {
        sevenBitPalette(st, census, cube.get(), base.get());
        mapSevenBit(st, count, pixels, base.get(), idx);
    }
    return 0;
}

int ConvertTo8bit(int type, int64_t count, unsigned char* idx, unsigned char* pixels)
{
    return ConvertTo8bit(g_gifState, type, count, idx, pixels);
}
