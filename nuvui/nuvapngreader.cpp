#include "nuvapngreader.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <type_traits>
#include <vector>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

const unsigned char png_sign[8] = {137, 80, 78, 71, 13, 10, 26, 10};
const unsigned char mask1[8] = {0x80, 0x40, 0x20, 0x10, 0x08, 0x04, 0x02, 0x01};
const unsigned char shift1[8] = {7, 6, 5, 4, 3, 2, 1, 0};
const unsigned char mask2[4] = {0xC0, 0x30, 0x0C, 0x03};
const unsigned char shift2[4] = {6, 4, 2, 0};
const unsigned char mask4[2] = {0xF0, 0x0F};
const unsigned char shift4[2] = {4, 0};

namespace {

inline uint32_t be32(const unsigned char* p)
{
    return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3];
}

inline uint32_t chunkId(const char* s)
{
    return be32(reinterpret_cast<const unsigned char*>(s));
}

// A sample of 1, 2 or 4 bits, first pixel in the highest bits of a byte.
inline int packedSample(const unsigned char* row, int x, int depth)
{
    switch (depth) {
    case 1:
        return (row[x >> 3] & mask1[x & 7]) >> shift1[x & 7];
    case 2:
        return (row[x >> 2] & mask2[x & 3]) >> shift2[x & 3];
    default:
        return (row[x >> 1] & mask4[x & 1]) >> shift4[x & 1];
    }
}

inline int to8bit(int raw, int depth)
{
    switch (depth) {
    case 1:
        return raw * 255;
    case 2:
        return raw * 85;
    case 4:
        return raw * 17;
    case 16:
        return raw >> 8;
    default:
        return raw;
    }
}

int channelsOf(int colorType)
{
    switch (colorType) {
    case 2:
        return 3;
    case 4:
        return 2;
    case 6:
        return 4;
    default:
        return 1;
    }
}

bool validFormat(int colorType, int depth)
{
    switch (colorType) {
    case 0:
        return depth == 1 || depth == 2 || depth == 4 || depth == 8 || depth == 16;
    case 3:
        return depth == 1 || depth == 2 || depth == 4 || depth == 8;
    case 2:
    case 4:
    case 6:
        return depth == 8 || depth == 16;
    default:
        return false;
    }
}

// The Paeth predictor: whichever of left, above and upper left is nearest
// to left + above - upper left, preferring them in that order. Written
// without branches, which the processor cannot guess on picture data.
inline int paeth(int a, int b, int c)
{
    const int pa = std::abs(b - c), pb = std::abs(a - c), pc = std::abs(a + b - 2 * c);
    const int nearer = pb <= pc ? b : c;
    return pa <= std::min(pb, pc) ? a : nearer;
}

// Calls filter(step) with the distance to the left pixel as a constant for
// the pixel sizes PNG has, so that each loop keeps one dependency chain per
// channel and no division of its own.
template <typename Filter>
void withStep(int bytesPerPixel, Filter filter)
{
    switch (bytesPerPixel) {
    case 1:
        return filter(std::integral_constant<size_t, 1>());
    case 2:
        return filter(std::integral_constant<size_t, 2>());
    case 3:
        return filter(std::integral_constant<size_t, 3>());
    case 4:
        return filter(std::integral_constant<size_t, 4>());
    case 6:
        return filter(std::integral_constant<size_t, 6>());
    case 8:
        return filter(std::integral_constant<size_t, 8>());
    default:
        return filter(size_t(bytesPerPixel));
    }
}

// Runs inflate into out until it is full; true when need bytes came out
// without an error. The stream may go on past them.
bool inflateInto(z_stream* zs, unsigned char* out, size_t capacity, size_t need)
{
    zs->next_out = out;
    zs->avail_out = uInt(capacity);
    const int rc = inflate(zs, Z_FINISH);
    const size_t produced = capacity - zs->avail_out;
    return (rc == Z_STREAM_END || rc == Z_OK || rc == Z_BUF_ERROR) && produced >= need;
}

// Undoes the filters of rows lines, each a filter byte and rowBytes bytes,
// in place; above is the unfiltered row before the first, or null.
bool unfilterRows(unsigned char* lines, uint32_t rows, size_t rowBytes, int bytesPerPixel, const unsigned char* above)
{
    for (uint32_t y = 0; y < rows; ++y) {
        unsigned char* line = lines + size_t(y) * (rowBytes + 1);
        unsigned char* row = line + 1;
        switch (line[0]) {
        case 0:
            break;
        case 1:
            read_sub_row(row, rowBytes, bytesPerPixel);
            break;
        case 2:
            read_up_row(row, above, rowBytes, bytesPerPixel);
            break;
        case 3:
            read_average_row(row, above, rowBytes, bytesPerPixel);
            break;
        case 4:
            read_paeth_row(row, above, rowBytes, bytesPerPixel);
            break;
        default:
            return false; // unknown filter
        }
        above = row;
    }
    return true;
}

// Source alpha 0 leaves the canvas pixel; alpha 255, or any source pixel
// over a transparent canvas pixel, replaces it; the rest mix in integer
// arithmetic, truncating.
inline void drawPixelOver(unsigned char* d, const unsigned char* s)
{
    const int a = s[3];
    if (a == 0)
        return;
    const int da = d[3];
    if (a == 255 || da == 0) {
        std::memcpy(d, s, 4);
        return;
    }
    const int u = 65025 - (255 - da) * (255 - a);
    for (int c = 0; c < 3; ++c)
        d[c] = (unsigned char)((255 * a * s[c] + da * (255 - a) * d[c]) / u);
    d[3] = (unsigned char)(u / 255);
}

// Blend operation "over" for a row of RGBA pixels. Animations mostly hold
// runs of wholly transparent (unchanged) and wholly opaque pixels, which
// are skipped or copied four at a time.
void drawRowOver(unsigned char* d, const unsigned char* s, int w)
{
    int x = 0;
    for (; x + 4 <= w; x += 4) {
        const unsigned char* q = s + size_t(x) * 4;
        unsigned char* p = d + size_t(x) * 4;
        if ((q[3] | q[7] | q[11] | q[15]) == 0)
            continue;
        if ((q[3] & q[7] & q[11] & q[15]) == 255) {
            std::memcpy(p, q, 16);
            continue;
        }
        for (int i = 0; i < 16; i += 4)
            drawPixelOver(p + i, q + i);
    }
    for (; x < w; ++x)
        drawPixelOver(d + size_t(x) * 4, s + size_t(x) * 4);
}

// Draws unfiltered rows of one colour type and depth onto canvas rows.
// Each row is first turned into RGBA (a key or palette entry of alpha 0
// becoming alpha 0), plus the grey level or palette index for the index
// canvas of colour types 0 and 3; the buffers are made once per frame.
class RowDrawer
{
public:
    RowDrawer(NuvGifState& st, int colorType, int depth, int width)
        : m_st(st), m_type(colorType), m_depth(depth), m_rgba(size_t(width) * 4), m_index(size_t(width))
    {
        if (colorType == 3)
            for (int k = 0; k < 256; ++k)
                setEntry(k, st.pal[k][0], st.pal[k][1], st.pal[k][2], st.trns[k]);
        if (colorType == 0 && depth <= 8) {
            const bool keyed = st.trnssize == 2;
            for (int raw = 0; raw < (1 << depth); ++raw) {
                const int g = to8bit(raw, depth);
                setEntry(raw, g, g, g, keyed && raw == st.trns1 ? 0 : 255);
            }
        }
    }

    // index is null for colour types without an index canvas.
    void draw(unsigned char* canvas, unsigned char* index, const unsigned char* row, int w, int blend)
    {
        const unsigned char* src = toRgba(row, w);
        if (index)
            drawIndices(index, canvas, src, w, blend);
        if (blend == 0)
            std::memcpy(canvas, src, size_t(w) * 4);
        else
            drawRowOver(canvas, src, w);
    }

private:
    void setEntry(int k, int r, int g, int b, int a)
    {
        unsigned char* e = m_table[k];
        e[0] = (unsigned char)r;
        e[1] = (unsigned char)g;
        e[2] = (unsigned char)b;
        e[3] = (unsigned char)a;
    }

    // The index canvas follows every pixel the RGBA canvas takes; a
    // translucent palette pixel mixed over a visible one has no index.
    void drawIndices(unsigned char* index, const unsigned char* canvas, const unsigned char* src, int w, int blend)
    {
        if (blend == 0) {
            std::memcpy(index, m_index.data(), size_t(w));
            return;
        }
        for (int x = 0; x < w; ++x) {
            const int a = src[x * 4 + 3];
            if (a == 0)
                continue;
            index[x] = m_index[size_t(x)];
            if (a != 255 && canvas[x * 4 + 3] != 0)
                m_st.keep_original = 0;
        }
    }

    const unsigned char* toRgba(const unsigned char* row, int w)
    {
        if (m_type == 6 && m_depth == 8)
            return row;
        unsigned char* out = m_rgba.data();
        if (m_depth <= 8 && (m_type == 0 || m_type == 3)) {
            for (int x = 0; x < w; ++x) {
                const int k = m_depth == 8 ? row[x] : packedSample(row, x, m_depth);
                std::memcpy(out + size_t(x) * 4, m_table[k], 4);
                m_index[size_t(x)] = m_type == 3 ? (unsigned char)k : m_table[k][0];
            }
            return out;
        }
        if (m_depth == 8)
            samplesToRgba<1>(row, w, out);
        else
            samplesToRgba<2>(row, w, out);
        return out;
    }

    // Grey, truecolour and the alpha forms at 8 (Bytes 1) or 16 bits (Bytes
    // 2, the high byte shown); a colour key compares the whole samples.
    template <int Bytes>
    void samplesToRgba(const unsigned char* row, int w, unsigned char* out)
    {
        const size_t channels = size_t(channelsOf(m_type));
        auto shown = [&](int x, size_t c) { return row[(size_t(x) * channels + c) * Bytes]; };
        auto raw = [&](int x, size_t c) {
            const unsigned char* p = row + (size_t(x) * channels + c) * Bytes;
            return Bytes == 1 ? int(*p) : int(readshort(p));
        };
        auto set = [&](int x, int r, int g, int b, int a) {
            unsigned char* p = out + size_t(x) * 4;
            p[0] = (unsigned char)r;
            p[1] = (unsigned char)g;
            p[2] = (unsigned char)b;
            p[3] = (unsigned char)a;
        };
        const bool keyed = (m_type == 0 && m_st.trnssize == 2) || (m_type == 2 && m_st.trnssize == 6);
        switch (m_type) {
        case 0:
            for (int x = 0; x < w; ++x) {
                const int g = shown(x, 0);
                set(x, g, g, g, keyed && raw(x, 0) == m_st.trns1 ? 0 : 255);
                m_index[size_t(x)] = (unsigned char)g;
            }
            break;
        case 2:
            for (int x = 0; x < w; ++x) {
                const bool clear = keyed && raw(x, 0) == m_st.trns1 && raw(x, 1) == m_st.trns2 && raw(x, 2) == m_st.trns3;
                set(x, shown(x, 0), shown(x, 1), shown(x, 2), clear ? 0 : 255);
            }
            break;
        case 4:
            for (int x = 0; x < w; ++x)
                set(x, shown(x, 0), shown(x, 0), shown(x, 0), shown(x, 1));
            break;
        default:
            for (int x = 0; x < w; ++x)
                set(x, shown(x, 0), shown(x, 1), shown(x, 2), shown(x, 3));
            break;
        }
    }

    NuvGifState& m_st;
    int m_type, m_depth;
    unsigned char m_table[256][4] = {}; // RGBA of each palette index or grey sample
    std::vector<unsigned char> m_rgba, m_index;
};

// Maps the pages of canvas rows about to be written in one call: a full-HD
// animation writes hundreds of megabytes of fresh memory, and taking its
// pages one fault at a time costs more than drawing into them.
void prefault(unsigned char* p, size_t bytes)
{
#ifdef MADV_POPULATE_WRITE
    static const uintptr_t page = uintptr_t(sysconf(_SC_PAGESIZE));
    const uintptr_t begin = (uintptr_t(p) + page - 1) & ~(page - 1);
    const uintptr_t end = (uintptr_t(p) + bytes) & ~(page - 1);
    if (end > begin)
        madvise(reinterpret_cast<void*>(begin), end - begin, MADV_POPULATE_WRITE); // a hint: failure is harmless
#else
    (void)p;
    (void)bytes;
#endif
}

// Asks for huge pages under a large zeroed allocation: the canvases of a
// full-HD animation are hundreds of megabytes of fresh memory, and mapping
// them 2 MB at a time costs far less than 4 kB at a time. Allocations this
// large have a mapping of their own (the allocator's limit is 32 MB).
void* callocHuge(size_t bytes)
{
    void* p = std::calloc(bytes, 1);
#ifdef MADV_HUGEPAGE
    const uintptr_t huge = uintptr_t(2) << 20;
    const uintptr_t begin = (uintptr_t(p) + huge - 1) & ~(huge - 1);
    const uintptr_t end = (uintptr_t(p) + bytes) & ~(huge - 1);
    if (p && bytes >= (size_t(32) << 20) && end > begin)
        madvise(reinterpret_cast<void*>(begin), end - begin, MADV_HUGEPAGE); // a hint: failure is harmless
#endif
    return p;
}

using Buffer = NuvMallocPtr<unsigned char>;

struct FrameControl
{
    uint32_t x = 0, y = 0, w = 0, h = 0;
    int dispose = 0, blend = 0;
};

// What a slot starts from before its frame is drawn: a finished slot, with
// the previous frame's area cleared when it was disposed to the background.
// It is copied row by row as the frame is drawn, and only where the frame
// does not cover it, instead of copying whole canvases ahead.
struct SlotBase
{
    bool pending = false; // false: the slot itself already holds its start
    bool blank = false;   // the slot is still as allocated: transparent black
    uint32_t from = 0;
    bool clear = false;
    FrameControl area;
    int clearIndex = -1;  // index canvas value of the cleared area; -1 leaves it
};

SlotBase blankBase()
{
    SlotBase base;
    base.pending = true;
    base.blank = true;
    return base;
}

SlotBase copyOf(uint32_t slot)
{
    SlotBase base;
    base.pending = true;
    base.from = slot;
    return base;
}

// A frame is inflated a band of rows at a time into a buffer that stays in
// the processor's cache, and drawn from there.
const size_t BandBytes = size_t(256) << 10;

// One pass over the chunks of a file; the canvases are handed to the caller.
class ApngReader
{
public:
    ApngReader(NuvGifState& st, FILE* f, int64_t fileSize) : m_st(st), m_file(f), m_left(fileSize) {}
    ~ApngReader()
    {
        if (m_inflating)
            inflateEnd(&m_zs);
    }

    bool readHeader();
    bool readChunks();
    void handOver(int* width, int* height, int* colorType, int* frameCount, int* loopCount,
                  unsigned char** indexFrames, unsigned char** rgbaFrames, unsigned short** delays);

private:
    bool fail(const char* why);
    bool readBytes(void* to, size_t n);
    bool skip(uint64_t n);
    bool allocateCanvases(uint32_t frames);
    bool handleChunk(uint32_t type, uint32_t length);
    bool readAnimationControl(uint32_t length);
    bool readPalette(uint32_t length);
    bool readTransparency(uint32_t length);
    bool collectData(uint32_t length);
    bool readFrameControl(uint32_t length);
    bool finishFrame(bool last);
    template <typename Sink> bool decodeRows(Sink&& sink);
    bool composeFrame();
    SlotBase baseAfterDispose();
    void restoreRow(const SlotBase& base, uint32_t slot, uint32_t y, uint32_t x0, uint32_t x1);
    void restoreSlot(const SlotBase& base, uint32_t slot);
    void blankRows(uint32_t slot, uint32_t y0, uint32_t y1);
    bool hasIndexCanvas() const { return m_colorType == 0 || m_colorType == 3; }
    size_t rowBytesFor(uint32_t width) const;

    NuvGifState& m_st;
    FILE* m_file;
    int64_t m_left; // bytes of the file not read yet

    uint32_t m_width = 0, m_height = 0;
    int m_depth = 0, m_colorType = 0, m_bitsPerPixel = 0;
    uint32_t m_frames = 1, m_plays = 0;
    bool m_hasTrns = false;

    Buffer m_rgba, m_index;
    NuvMallocPtr<unsigned short> m_delays;
    uint32_t m_slots = 0;
    Buffer m_band, m_data;
    size_t m_bandSize = 0, m_dataCap = 0, m_dataLen = 0;
    z_stream m_zs {};
    bool m_inflating = false;

    FrameControl m_frame;
    uint32_t m_controls = 0;   // fcTL chunks read
    uint32_t m_finished = 0;   // frames composed into their slot
    uint32_t m_slot = 0;       // slot the next frame is drawn on
    SlotBase m_base = blankBase(); // what that slot starts from
    bool m_sawImageData = false;
    bool m_sawAnimation = false;
};

bool ApngReader::fail(const char* why)
{
    std::printf("Error: %s\n", why);
    return false;
}

bool ApngReader::readBytes(void* to, size_t n)
{
    if (int64_t(n) > m_left || std::fread(to, 1, n, m_file) != n)
        return false;
    m_left -= int64_t(n);
    return true;
}

bool ApngReader::skip(uint64_t n)
{
    if (n > uint64_t(m_left) || std::fseek(m_file, long(n), SEEK_CUR) != 0)
        return false;
    m_left -= int64_t(n);
    return true;
}

size_t ApngReader::rowBytesFor(uint32_t width) const
{
    return (size_t(width) * size_t(m_bitsPerPixel) + 7) / 8;
}

bool ApngReader::readHeader()
{
    unsigned char sig[8];
    if (!readBytes(sig, 8) || std::memcmp(sig, png_sign, 8) != 0)
        return fail("wrong PNG sig");
    unsigned char head[8 + 13 + 4];
    if (!readBytes(head, sizeof head) || be32(head) != 13 || be32(head + 4) != chunkId("IHDR"))
        return fail("missing IHDR");
    const unsigned char* h = head + 8;
    m_width = be32(h);
    m_height = be32(h + 4);
    m_depth = h[8];
    m_colorType = h[9];
    if (m_width == 0 || m_height == 0 || m_width > 0x7FFFFFFF || m_height > 0x7FFFFFFF)
        return fail("bad image size");
    if (!validFormat(m_colorType, m_depth) || h[10] != 0 || h[11] != 0)
        return fail("unsupported pixel format");
    // Adam7 rows are not stored one after the other; decoding them as
    // plain rows would scramble the picture.
    if (h[12] != 0)
        return fail("interlaced PNG is not supported");
    m_bitsPerPixel = m_depth * channelsOf(m_colorType);

    size_t unused = 0;
    if (!nuvFrameBytes(int(m_width), int(m_height), 2, 4, NuvApngMaxCanvasBytes, &unused))
        return fail("image too large");
    const size_t line = rowBytesFor(m_width) + 1;
    const size_t decodedSize = line * m_height;
    m_dataCap = decodedSize + decodedSize / 64 + decodedSize / 8 + 11;
    m_bandSize = std::max(BandBytes, 2 * line); // a band and the row above it
    m_band.reset(static_cast<unsigned char*>(std::malloc(m_bandSize)));
    m_data.reset(static_cast<unsigned char*>(std::malloc(m_dataCap)));
    if (!m_band || !m_data || !allocateCanvases(1))
        return fail("not enough memory");
    m_delays[0] = 10;
    if (inflateInit(&m_zs) != Z_OK)
        return fail("not enough memory");
    m_inflating = true;
    m_frame.w = m_width;
    m_frame.h = m_height;
    return true;
}

bool ApngReader::allocateCanvases(uint32_t frames)
{
    size_t bytes = 0;
    if (frames > 0x7FFFFFFE
        || !nuvFrameBytes(int(m_width), int(m_height), int(frames + 1), 4, NuvApngMaxCanvasBytes, &bytes))
        return false;
    const size_t pixels = bytes / 4;
    m_rgba.reset(static_cast<unsigned char*>(callocHuge(bytes)));
    m_index.reset(static_cast<unsigned char*>(callocHuge(pixels)));
    m_delays.reset(static_cast<unsigned short*>(std::calloc(frames + 1, sizeof(unsigned short))));
    m_slots = frames + 1;
    return m_rgba && m_index && m_delays;
}

bool ApngReader::readChunks()
{
    for (;;) {
        unsigned char head[8];
        if (!readBytes(head, 8))
            return fail("file ends before IEND");
        const uint32_t length = be32(head);
        const uint32_t type = be32(head + 4);
        if (length > 0x7FFFFFFF || int64_t(length) + 4 > m_left)
            return fail("chunk runs past the end of the file");
        if (type == chunkId("IEND")) {
            if (m_dataLen > 0 && !finishFrame(true))
                return false;
            // A plain PNG: its image is the one frame.
            if (!m_sawAnimation && m_controls == 0 && m_sawImageData)
                m_finished = 1;
            if (m_finished != m_frames)
                return fail("frame count differs from acTL");
            return true;
        }
        if (!handleChunk(type, length) || !skip(4)) // the CRC is not checked
            return false;
    }
}

bool ApngReader::handleChunk(uint32_t type, uint32_t length)
{
    if (type == chunkId("IHDR"))
        return fail("second IHDR");
    if (type == chunkId("acTL"))
        return readAnimationControl(length);
    if (type == chunkId("PLTE"))
        return readPalette(length);
    if (type == chunkId("tRNS"))
        return readTransparency(length);
    if (type == chunkId("IDAT")) {
        m_sawImageData = true;
        return collectData(length);
    }
    if (type == chunkId("fdAT")) {
        unsigned char seq[4];
        if (length < 4 || !readBytes(seq, 4))
            return fail("short fdAT");
        if (m_controls == 0)
            return fail("fdAT before fcTL");
        return collectData(length - 4);
    }
    if (type == chunkId("fcTL"))
        return readFrameControl(length);
    for (int shift = 24; shift >= 0; shift -= 8) {
        const int c = int(type >> shift) & 0xFF;
        if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')))
            return fail("bad chunk type");
    }
    return skip(length) || fail("chunk runs past the end of the file");
}

bool ApngReader::readAnimationControl(uint32_t length)
{
    unsigned char d[8];
    if (length != 8 || !readBytes(d, 8))
        return fail("bad acTL");
    if (m_sawAnimation || m_sawImageData || m_controls > 0)
        return fail("acTL after image data or repeated");
    m_sawAnimation = true;
    m_frames = be32(d);
    m_plays = be32(d + 4);
    if (m_frames == 0)
        return fail("acTL announces no frame");
    if (!allocateCanvases(m_frames))
        return fail("image too large");
    m_delays[0] = 10;
    return true;
}

bool ApngReader::readPalette(uint32_t length)
{
    const uint32_t kept = std::min<uint32_t>(length / 3, 256);
    if (!readBytes(m_st.pal, kept * 3) || !skip(length - kept * 3))
        return fail("short PLTE");
    m_st.palsize = int(kept);
    return true;
}

bool ApngReader::readTransparency(uint32_t length)
{
    const uint32_t kept = std::min<uint32_t>(length, 256);
    unsigned char d[256];
    if (!readBytes(d, kept) || !skip(length - kept))
        return fail("short tRNS");
    m_hasTrns = true;
    if (m_colorType == 3) {
        std::memcpy(m_st.trns, d, kept);
        m_st.trnssize = int(kept);
        for (uint32_t i = 0; i < kept; ++i)
            if (d[i] == 0) {
                m_st.trns_idx = int(i);
                break;
            }
    } else if (m_colorType == 0 && kept == 2) {
        m_st.trns1 = readshort(d);
        const int grey = to8bit(m_st.trns1, m_depth) & 0xFF;
        m_st.trns[1] = (unsigned char)grey;
        m_st.trns_idx = grey;
        m_st.trnssize = 2;
    } else if (m_colorType == 2 && kept == 6) {
        m_st.trns1 = readshort(d);
        m_st.trns2 = readshort(d + 2);
        m_st.trns3 = readshort(d + 4);
        m_st.trnssize = 6;
    } else {
        m_st.trnssize = 0;
        m_hasTrns = false;
    }
    return true;
}

bool ApngReader::collectData(uint32_t length)
{
    if (length > m_dataCap - m_dataLen)
        return fail("compressed frame data larger than its buffer");
    if (!readBytes(m_data.get() + m_dataLen, length))
        return fail("short image data");
    m_dataLen += length;
    return true;
}

bool ApngReader::readFrameControl(uint32_t length)
{
    unsigned char d[26];
    if (length != 26 || !readBytes(d, 26))
        return fail("bad fcTL");
    if (m_dataLen > 0 && !finishFrame(false))
        return false;
    if (m_controls >= m_frames)
        return fail("more frames than acTL announced");
    FrameControl fc;
    fc.w = be32(d + 4);
    fc.h = be32(d + 8);
    fc.x = be32(d + 12);
    fc.y = be32(d + 16);
    const unsigned num = readshort(d + 20);
    const unsigned den = readshort(d + 22);
    fc.dispose = d[24];
    fc.blend = d[25];
    if (fc.w == 0 || fc.h == 0)
        return fail("empty frame");
    if (uint64_t(fc.x) + fc.w > m_width || uint64_t(fc.y) + fc.h > m_height)
        return fail("frame outside the canvas");
    if (fc.dispose > 2 || fc.blend > 1)
        return fail("unknown dispose or blend operation");
    if (m_controls == 0) {
        fc.blend = 0;
        if (fc.dispose == 2)
            fc.dispose = 1;
    }
    if ((m_colorType == 0 || m_colorType == 2 || m_colorType == 3) && !m_hasTrns)
        fc.blend = 0;
    unsigned delay;
    if (den == 0 || den == 100)
        delay = num;
    else if (den == 10)
        delay = num * 10;
    else if (den == 1000)
        delay = num / 10;
    else
        delay = num * 100 / den;
    m_delays[m_controls] = (unsigned short)delay;
    m_frame = fc;
    ++m_controls;
    return true;
}

// Copies columns x0 to x1 of row y from the base's slot, with the disposed
// area transparent black and, where the image has one, at its transparent
// index or key grey in the index canvas.
void ApngReader::restoreRow(const SlotBase& base, uint32_t slot, uint32_t y, uint32_t x0, uint32_t x1)
{
    if (x0 >= x1)
        return;
    if (base.blank)
        return;
    const size_t pixels = size_t(m_width) * m_height;
    const size_t to = pixels * slot + size_t(y) * m_width;
    const size_t from = pixels * base.from + size_t(y) * m_width;
    std::memcpy(m_rgba.get() + (to + x0) * 4, m_rgba.get() + (from + x0) * 4, size_t(x1 - x0) * 4);
    if (hasIndexCanvas())
        std::memcpy(m_index.get() + to + x0, m_index.get() + from + x0, x1 - x0);
    const FrameControl& a = base.area;
    if (!base.clear || y < a.y || y >= a.y + a.h)
        return;
    const uint32_t c0 = std::max(x0, a.x), c1 = std::min(x1, a.x + a.w);
    if (c0 >= c1)
        return;
    std::memset(m_rgba.get() + (to + c0) * 4, 0, size_t(c1 - c0) * 4);
    if (hasIndexCanvas() && base.clearIndex >= 0)
        std::memset(m_index.get() + to + c0, base.clearIndex, c1 - c0);
}

void ApngReader::restoreSlot(const SlotBase& base, uint32_t slot)
{
    for (uint32_t y = 0; y < m_height; ++y)
        restoreRow(base, slot, y, 0, m_width);
}

// Clears rows of a slot back to the state of a new canvas.
void ApngReader::blankRows(uint32_t slot, uint32_t y0, uint32_t y1)
{
    const size_t pixels = size_t(m_width) * m_height;
    const size_t at = pixels * slot + size_t(y0) * m_width, count = size_t(y1 - y0) * m_width;
    std::memset(m_rgba.get() + at * 4, 0, count * 4);
    if (hasIndexCanvas())
        std::memset(m_index.get() + at, 0, count);
}

// Dispose "none" keeps the canvas as this frame leaves it, "background"
// clears its area as well. Where the index canvas has no value for a
// cleared pixel it can no longer stand for the picture.
SlotBase ApngReader::baseAfterDispose()
{
    SlotBase next = copyOf(m_slot);
    next.clear = m_frame.dispose == 1;
    next.area = m_frame;
    if (next.clear && hasIndexCanvas()) {
        if (m_st.trns_idx >= 0)
            next.clearIndex = m_st.trns_idx;
        else
            m_st.keep_original = 0;
    }
    return next;
}

// Inflates the collected data band by band, undoes the row filters and
// hands the rows to sink(row number, row) in order. False when the data is
// corrupt, too short for the frame or uses an unknown filter; a stream that
// goes on past the frame's rows is read no further.
template <typename Sink>
bool ApngReader::decodeRows(Sink&& sink)
{
    const size_t rowBytes = rowBytesFor(m_frame.w);
    const size_t line = rowBytes + 1;
    const int bytesPerPixel = std::max(1, m_bitsPerPixel / 8);
    const uint32_t bandRows = uint32_t(std::min<size_t>(m_bandSize / line - 1, m_frame.h));
    unsigned char* band = m_band.get() + line; // the line before it keeps the row above the band
    const unsigned char* above = nullptr;
    bool ok = m_dataLen <= UINT_MAX;
    m_zs.next_in = m_data.get();
    m_zs.avail_in = uInt(m_dataLen);
    for (uint32_t r = 0; ok && r < m_frame.h; r += bandRows) {
        const uint32_t rows = std::min(bandRows, m_frame.h - r);
        ok = inflateInto(&m_zs, band, rows * line, rows * line) && unfilterRows(band, rows, rowBytes, bytesPerPixel, above);
        for (uint32_t i = 0; ok && i < rows; ++i)
            sink(r + i, band + i * line + 1);
        std::memcpy(m_band.get(), band + (rows - 1) * line, line);
        above = m_band.get() + 1;
    }
    inflateReset(&m_zs);
    return ok;
}

// Draws the frame on the current slot. Rows, and the parts of rows, that
// the frame replaces whole (blend "source") are not copied from the base.
// Canvas rows are mapped a band ahead of being written, once the frame's
// data has been read, so a short file cannot make the reader hold memory
// for frames it does not have.
bool ApngReader::composeFrame()
{
    const size_t pixels = size_t(m_width) * m_height;
    const size_t stride = size_t(m_width) * 4;
    unsigned char* rgba = m_rgba.get() + pixels * 4 * m_slot;
    unsigned char* idx = hasIndexCanvas() ? m_index.get() + pixels * m_slot : nullptr;
    const FrameControl& f = m_frame;
    const SlotBase& base = m_base;
    const uint32_t mapStep = uint32_t(std::max<size_t>(1, BandBytes / stride));
    uint32_t mapped = 0, drawn = 0;
    auto restore = [&](uint32_t y, uint32_t x0, uint32_t x1) {
        if (y >= mapped) {
            mapped = std::min(m_height, y + mapStep);
            prefault(rgba + y * stride, (mapped - y) * stride);
        }
        if (base.pending)
            restoreRow(base, m_slot, y, x0, x1);
    };
    RowDrawer drawer(m_st, m_colorType, m_depth, int(f.w));
    for (uint32_t y = 0; y < f.y; ++y)
        restore(y, 0, m_width);
    const bool decoded = decodeRows([&](uint32_t r, const unsigned char* row) {
        const uint32_t y = f.y + r;
        if (f.blend == 0) {
            restore(y, 0, f.x);
            restore(y, f.x + f.w, m_width);
        } else {
            restore(y, 0, m_width);
        }
        const size_t at = size_t(y) * m_width + f.x;
        drawer.draw(rgba + at * 4, idx ? idx + at : nullptr, row, int(f.w), f.blend);
        drawn = r + 1;
    });
    if (!decoded) {
        // A slot on another slot's base is restored when handed over.
        if (base.blank)
            blankRows(m_slot, f.y, f.y + drawn);
        return false;
    }
    for (uint32_t y = f.y + f.h; y < m_height; ++y)
        restore(y, 0, m_width);
    m_base.pending = false;
    return true;
}

bool ApngReader::finishFrame(bool last)
{
    const bool counted = m_controls > 0; // data before the first fcTL is a default image only
    if (!last && m_slot + 1 >= m_slots) {
        // Corrupt data is the first fault met in reading order.
        const bool intact = decodeRows([](uint32_t, const unsigned char*) {});
        return fail(intact ? "more frames than acTL announced" : "corrupt or short image data");
    }
    const SlotBase start = m_base;
    if (!composeFrame())
        return fail("corrupt or short image data");
    m_dataLen = 0;
    // Dispose "previous": the next frame starts where this one did.
    SlotBase next = last || m_frame.dispose == 2 ? start : baseAfterDispose();
    if (!counted) {
        // The first frame is drawn on this slot again, over the default
        // image; it starts from a copy of it in the next slot.
        if (!last) {
            restoreSlot(next, m_slot + 1);
            m_base = copyOf(m_slot + 1);
        }
        return true;
    }
    ++m_slot;
    ++m_finished;
    m_base = last ? SlotBase {} : next;
    return true;
}

void ApngReader::handOver(int* width, int* height, int* colorType, int* frameCount, int* loopCount,
                          unsigned char** indexFrames, unsigned char** rgbaFrames, unsigned short** delays)
{
    // A file that stops between frames, or in a frame whose data is corrupt,
    // hands over that frame's slot as the dispose step left it.
    if (m_base.pending && !m_base.blank && m_rgba && m_slot < m_slots)
        restoreSlot(m_base, m_slot);
    *width = int(m_width);
    *height = int(m_height);
    *colorType = m_colorType;
    *frameCount = int(m_frames);
    *loopCount = int(std::min<uint32_t>(m_plays, 0x7FFFFFFF));
    *indexFrames = m_index.release();
    *rgbaFrames = m_rgba.release();
    *delays = m_delays.release();
}

void resetPalette(NuvGifState& st)
{
    for (int i = 0; i < 256; ++i)
        st.pal[i][0] = st.pal[i][1] = st.pal[i][2] = (unsigned char)i;
    st.palsize = 256;
    std::memset(st.trns, 255, sizeof st.trns);
    st.trnssize = 0;
    st.trns1 = st.trns2 = st.trns3 = 0;
    st.trns_idx = -1;
    st.keep_original = 1;
}

} // namespace

int read32(unsigned int* value, FILE* f)
{
    unsigned char b[4];
    if (std::fread(b, 1, 4, f) != 4)
        return 1;
    *value = be32(b);
    return 0;
}

int read16(unsigned short* value, FILE* f)
{
    unsigned char b[2];
    if (std::fread(b, 1, 2, f) != 2)
        return 1;
    *value = readshort(b);
    return 0;
}

unsigned short readshort(const unsigned char* p)
{
    return (unsigned short)(p[0] << 8 | p[1]);
}

namespace {

#ifdef __SSE2__
// Pixels of 3 to 8 bytes are unfiltered one pixel at a time, every channel
// in a 16-bit lane of one register; only the chain from each pixel to the
// next one stays serial.
template <size_t Bpp>
inline __m128i loadPixel(const unsigned char* p)
{
    unsigned char bytes[8] = {};
    std::memcpy(bytes, p, Bpp);
    return _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(bytes)), _mm_setzero_si128());
}

template <size_t Bpp>
inline void storePixel(unsigned char* p, __m128i v)
{
    unsigned char bytes[8];
    _mm_storel_epi64(reinterpret_cast<__m128i*>(bytes), _mm_packus_epi16(v, v));
    std::memcpy(p, bytes, Bpp);
}

inline __m128i select16(__m128i mask, __m128i ifSet, __m128i ifClear)
{
    return _mm_or_si128(_mm_and_si128(mask, ifSet), _mm_andnot_si128(mask, ifClear));
}

inline __m128i abs16(__m128i v)
{
    return _mm_max_epi16(v, _mm_sub_epi16(_mm_setzero_si128(), v));
}

// predict(left, above, upper left) for each pixel; prev may be null (a row
// of zeros).
template <size_t Bpp, typename Predict>
void unfilterPixels(unsigned char* row, const unsigned char* prev, size_t rowBytes, Predict predict)
{
    const __m128i low = _mm_set1_epi16(0xFF);
    __m128i left = _mm_setzero_si128(), upLeft = _mm_setzero_si128();
    for (size_t x = 0; x + Bpp <= rowBytes; x += Bpp) {
        const __m128i up = prev ? loadPixel<Bpp>(prev + x) : _mm_setzero_si128();
        left = _mm_and_si128(_mm_add_epi16(loadPixel<Bpp>(row + x), predict(left, up, upLeft)), low);
        storePixel<Bpp>(row + x, left);
        upLeft = up;
    }
}

inline __m128i paethPixel(__m128i a, __m128i b, __m128i c)
{
    const __m128i bc = _mm_sub_epi16(b, c), ac = _mm_sub_epi16(a, c);
    const __m128i pa = abs16(bc), pb = abs16(ac), pc = abs16(_mm_add_epi16(bc, ac));
    const __m128i nearer = select16(_mm_cmpgt_epi16(pb, pc), c, b);
    return select16(_mm_cmpgt_epi16(pa, _mm_min_epi16(pb, pc)), nearer, a);
}

// Runs the vector form for pixels of 3 bytes or more; false leaves the row
// to the byte-wise loops.
template <typename Predict>
bool unfilterWide(unsigned char* row, const unsigned char* prev, size_t rowBytes, int bpp, Predict predict)
{
    switch (bpp) {
    case 3:
        unfilterPixels<3>(row, prev, rowBytes, predict);
        return true;
    case 4:
        unfilterPixels<4>(row, prev, rowBytes, predict);
        return true;
    case 6:
        unfilterPixels<6>(row, prev, rowBytes, predict);
        return true;
    case 8:
        unfilterPixels<8>(row, prev, rowBytes, predict);
        return true;
    default:
        return false;
    }
}
#endif

} // namespace

void read_sub_row(unsigned char* row, size_t rowBytes, int bpp)
{
#ifdef __SSE2__
    if (unfilterWide(row, nullptr, rowBytes, bpp, [](__m128i a, __m128i, __m128i) { return a; }))
        return;
#endif
    withStep(bpp, [&](auto step) {
        for (size_t i = step; i < rowBytes; ++i)
            row[i] = (unsigned char)(row[i] + row[i - step]);
    });
}

void read_up_row(unsigned char* row, const unsigned char* prev, size_t rowBytes, int)
{
    if (!prev)
        return;
    size_t i = 0;
#ifdef __SSE2__
    for (; i + 16 <= rowBytes; i += 16) {
        const __m128i r = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + i));
        const __m128i p = _mm_loadu_si128(reinterpret_cast<const __m128i*>(prev + i));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(row + i), _mm_add_epi8(r, p));
    }
#endif
    for (; i < rowBytes; ++i)
        row[i] = (unsigned char)(row[i] + prev[i]);
}

void read_average_row(unsigned char* row, const unsigned char* prev, size_t rowBytes, int bpp)
{
#ifdef __SSE2__
    if (unfilterWide(row, prev, rowBytes, bpp,
                     [](__m128i a, __m128i b, __m128i) { return _mm_srli_epi16(_mm_add_epi16(a, b), 1); }))
        return;
#endif
    withStep(bpp, [&](auto step) {
        if (!prev) {
            for (size_t i = step; i < rowBytes; ++i)
                row[i] = (unsigned char)(row[i] + (row[i - step] >> 1));
            return;
        }
        for (size_t i = 0; i < std::min<size_t>(step, rowBytes); ++i)
            row[i] = (unsigned char)(row[i] + (prev[i] >> 1));
        for (size_t i = step; i < rowBytes; ++i)
            row[i] = (unsigned char)(row[i] + ((row[i - step] + prev[i]) >> 1));
    });
}

void read_paeth_row(unsigned char* row, const unsigned char* prev, size_t rowBytes, int bpp)
{
#ifdef __SSE2__
    if (unfilterWide(row, prev, rowBytes, bpp, paethPixel))
        return;
#endif
    // Above an all-zero row Paeth always picks the left byte.
    if (!prev)
        return read_sub_row(row, rowBytes, bpp);
    withStep(bpp, [&](auto step) {
        for (size_t i = 0; i < std::min<size_t>(step, rowBytes); ++i)
            row[i] = (unsigned char)(row[i] + prev[i]); // no left pixel: the byte above
        for (size_t i = step; i < rowBytes; ++i)
            row[i] = (unsigned char)(row[i] + paeth(row[i - step], prev[i], prev[i - step]));
    });
}

int unpack(z_stream* zs, unsigned char* out, size_t outSize, unsigned char* data, size_t dataSize, int rows,
           size_t rowBytes, int bytesPerPixel)
{
    const size_t needed = size_t(rows) * (rowBytes + 1);
    if (outSize < needed || dataSize > UINT_MAX || outSize > UINT_MAX)
        return 1;
    zs->next_in = data;
    zs->avail_in = uInt(dataSize);
    const bool inflated = inflateInto(zs, out, outSize, needed);
    inflateReset(zs);
    return inflated && unfilterRows(out, uint32_t(rows), rowBytes, bytesPerPixel, nullptr) ? 0 : 1;
}

namespace {

void composeRows(NuvGifState& st, int colorType, unsigned char* rgba, size_t rgbaStride, unsigned char* idx,
                 size_t idxStride, const unsigned char* rows, size_t rowStride, int w, int h, int blend, int depth)
{
    RowDrawer drawer(st, colorType, depth, w);
    const bool hasIndex = colorType == 0 || colorType == 3;
    for (int y = 0; y < h; ++y)
        drawer.draw(rgba + size_t(y) * rgbaStride, hasIndex ? idx + size_t(y) * idxStride : nullptr,
                    rows + size_t(y) * rowStride, w, blend);
}

} // namespace

void compose0(NuvGifState& st, unsigned char* rgba, size_t rgbaStride, unsigned char* idx, size_t idxStride,
              const unsigned char* rows, size_t rowStride, int w, int h, int blend, int depth)
{
    composeRows(st, 0, rgba, rgbaStride, idx, idxStride, rows, rowStride, w, h, blend, depth);
}

void compose2(NuvGifState& st, unsigned char* rgba, size_t rgbaStride, unsigned char* idx, size_t idxStride,
              const unsigned char* rows, size_t rowStride, int w, int h, int blend, int depth)
{
    composeRows(st, 2, rgba, rgbaStride, idx, idxStride, rows, rowStride, w, h, blend, depth);
}

void compose3(NuvGifState& st, unsigned char* rgba, size_t rgbaStride, unsigned char* idx, size_t idxStride,
              const unsigned char* rows, size_t rowStride, int w, int h, int blend, int depth)
{
    composeRows(st, 3, rgba, rgbaStride, idx, idxStride, rows, rowStride, w, h, blend, depth);
}

void compose4(NuvGifState& st, unsigned char* rgba, size_t rgbaStride, unsigned char* idx, size_t idxStride,
              const unsigned char* rows, size_t rowStride, int w, int h, int blend, int depth)
{
    composeRows(st, 4, rgba, rgbaStride, idx, idxStride, rows, rowStride, w, h, blend, depth);
}

void compose6(NuvGifState& st, unsigned char* rgba, size_t rgbaStride, unsigned char* idx, size_t idxStride,
              const unsigned char* rows, size_t rowStride, int w, int h, int blend, int depth)
{
    composeRows(st, 6, rgba, rgbaStride, idx, idxStride, rows, rowStride, w, h, blend, depth);
}

int LoadAPNG(NuvGifState& st, const char* path, int* width, int* height, int* colorType, int* frameCount,
             int* loopCount, unsigned char** indexFrames, unsigned char** rgbaFrames, unsigned short** delays)
{
    *indexFrames = nullptr;
    *rgbaFrames = nullptr;
    *delays = nullptr;
    *frameCount = 1;
    *loopCount = 0;
    // Opened without waiting: a FIFO would block an ordinary open, and
    // anything but a regular file is refused below.
    const int fd = ::open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    FILE* f = fd < 0 ? nullptr : fdopen(fd, "rb");
    if (fd >= 0 && !f)
        ::close(fd);
    if (!f) {
        std::printf("Error: can't open '%s'\n", path);
        *frameCount = 0;
        return 1;
    }
    struct stat info;
    if (fstat(fileno(f), &info) != 0 || !S_ISREG(info.st_mode)) {
        std::printf("Error: '%s' is not a file\n", path);
        std::fclose(f);
        *frameCount = 0;
        return 1;
    }
    std::printf("Reading '%s'...\n", path);
    const int64_t size = int64_t(info.st_size);
    resetPalette(st);
    int result = 1;
    {
        ApngReader reader(st, f, size);
        if (reader.readHeader()) {
            result = reader.readChunks() ? 0 : 1;
            reader.handOver(width, height, colorType, frameCount, loopCount, indexFrames, rgbaFrames, delays);
        }
    }
    std::fclose(f);
    // A count announced by a file that then failed may exceed the buffers
    // handed over; whoever reads frames by the count finds none.
    if (result != 0)
        *frameCount = 0;
    return result;
}

int LoadAPNG(const char* path, int* width, int* height, int* colorType, int* frameCount, int* loopCount,
             unsigned char** indexFrames, unsigned char** rgbaFrames, unsigned short** delays)
{
    return LoadAPNG(g_gifState, path, width, height, colorType, frameCount, loopCount, indexFrames, rgbaFrames,
                    delays);
}
