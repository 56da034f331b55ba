/*
 * Writes animated GIF89a files from count frames of width x height palette indices stored back to
 * back, using the palette and transparent index of a NuvGifState. SaveAGIF checks the sizes, then
 * writes the screen descriptor, the global palette and, for a loop count of 0 or more, a looping
 * extension. writeFrames follows with a control extension, an image descriptor and LZW data per
 * frame, and then the trailer byte goes out. Frames after the first cover only the rectangle that
 * changed, and the frame buffer is overwritten in place along the way. SaveAGIF and EncodeLZW
 * return 0 on success and 1 on failure.
 */
#include "nuvgifwriter.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

// Probes wrap with a mask of HashSlots - 1, which needs a power of two.
const int HashSlots = 65536;
const unsigned LastCode = 4093; // a clear code follows it, so codes stay within 12 bits


struct Rect
{
    // An empty Bounds yields this 1x1 rectangle at the origin, so a frame identical to the one
    // before still gets a one-pixel image.
    int x = 0, y = 0, w = 1, h = 1;
};

// Bounding box collector; empty until the first point.
struct Bounds
{
    int x0 = INT32_MAX, y0 = INT32_MAX, x1 = -1, y1 = -1;
    void add(int x, int y)
    {
        x0 = std::min(x0, x);
        y0 = std::min(y0, y);
        x1 = std::max(x1, x);
        y1 = std::max(y1, y);
    }
    bool empty() const { return x1 < 0; }
    Rect rect() const
    {
        Rect r;
        if (!empty())
            r = Rect{x0, y0, x1 - x0 + 1, y1 - y0 + 1};
        return r;
    }
};

bool put(FILE* f, const void* data, size_t n)
{
    // True only when every byte was written.
    return std::fwrite(data, 1, n, f) == n;
}

void put16(unsigned char* p, int v)
{
    // Little-endian, like every GIF number.
    p[0] = (unsigned char)(v & 0xFF);
    p[1] = (unsigned char)((v >> 8) & 0xFF);
}

int clamp16(int v)
{
    return std::max(0, std::min(v, 65535));
}

int tableSizeField(int entries)
{
    // Each limit is one more than a power of two, so field c stands for 2^(c+1) entries: 20
    // colours give 4, a 32-entry table; 129 to 256 colours give 7.
    const int limits[] = {3, 5, 9, 17, 33, 65, 129};
    for (int c = 0; c < 7; ++c)
        if (entries < limits[c])
            return c;
    return 7;
}

bool writeHead(NuvGifState& st, FILE* f, int c, int width, int height, int loops)
{
    // The palette is written padded to the table size, and palsize is left at that padded count.
    st.palsize = 1 << (c + 1);
    unsigned char head[13] = {'G', 'I', 'F', '8', '9', 'a'};
    put16(head + 6, width);
    put16(head + 8, height);
    // Bit 7 announces the global table, and c fills both the colour-resolution and the size bits;
    // c = 4 gives 0xC4.
    head[10] = (unsigned char)(0x80 | c << 4 | c);
    if (!put(f, head, sizeof head) || !put(f, st.pal, size_t(st.palsize) * 3))
        return false;
    if (loops < 0)
        return true;
    unsigned char loop[19] = {0x21, 0xFF, 0x0B, 'N', 'E', 'T', 'S', 'C', 'A', 'P', 'E', '2', '.', '0', 0x03, 0x01};
    // The loop count is stored as 16 bits, clamped to 0..65535.
    put16(loop + 16, clamp16(loops));
    return put(f, loop, sizeof loop);
}

bool writeFrameHead(FILE* f, const Rect& r, int disposal, int transparent, int delay)
{
    unsigned char gce[8] = {0x21, 0xF9, 0x04};
    // Disposal sits in bits 2 to 4, and bit 0 says a transparent index is given.
    gce[3] = (unsigned char)(disposal << 2 | (transparent >= 0 ? 1 : 0));
    put16(gce + 4, clamp16(delay));
    gce[6] = (unsigned char)(transparent >= 0 ? transparent : 0);
    // The descriptor's last byte stays 0: no local colour table and no interlacing.
    unsigned char desc[10] = {0x2C};
    put16(desc + 1, r.x);
    put16(desc + 3, r.y);
    put16(desc + 5, r.w);
    put16(desc + 7, r.h);
    return put(f, gce, sizeof gce) && put(f, desc, sizeof desc);
}

// Compares two frames: the box of all differing pixels, and the box of the
// pixels that turn transparent (not t in a, t in b).
void compareFrames(const unsigned char* a, const unsigned char* b, int width, int height, int t, Bounds* differ,
                   Bounds* turnTransparent)
{
    for (int y = 0; y < height; ++y) {
        const unsigned char* ra = a + size_t(y) * width;
        const unsigned char* rb = b + size_t(y) * width;
        for (int x = 0; x < width; ++x) {
            if (ra[x] == rb[x])
                continue;
            differ->add(x, y);
            // With t negative, this box stays empty.
            if (t >= 0 && rb[x] == t)
                turnTransparent->add(x, y);
        }
    }
}

Rect unite(const Rect& r, const Bounds& b)
{
    // The result covers both the rectangle and the box; an empty box leaves the rectangle
    // unchanged.
    Bounds u = b;
    u.add(r.x, r.y);
    u.add(r.x + r.w - 1, r.y + r.h - 1);
    return u.rect();
}

// Copies the rectangle of a frame; with a transparent index, pixels equal to
// the frame shown before become transparent so that runs compress well.
void gatherRect(unsigned char* work, const unsigned char* frame, const unsigned char* before, int width,
                const Rect& r, int t)
{
    for (int y = 0; y < r.h; ++y) {
        // before is a whole frame and shares frame's offsets, while work is packed at r.w bytes
        // per row.
        const size_t at = size_t(r.y + y) * width + r.x;
        unsigned char* out = work + size_t(y) * r.w;
        std::memcpy(out, frame + at, size_t(r.w));
        if (before && t >= 0)
            for (int x = 0; x < r.w; ++x)
                if (out[x] == before[at + x])
                    out[x] = (unsigned char)t;
    }
}

void fillRect(unsigned char* frame, int width, const Rect& r, int t)
{
    for (int y = 0; y < r.h; ++y)
        std::memset(frame + size_t(r.y + y) * width + r.x, t, size_t(r.w));
}

bool writeFrames(NuvGifState& st, FILE* f, int c, unsigned char* frames, unsigned char* work, int delay, int width,
                 int height, int count)
{
    const size_t area = size_t(width) * size_t(height);
    const int t = st.trns_idx;
    const unsigned char minCodeSize = (unsigned char)(c + 1);
    Rect cur{0, 0, width, height};
    for (int i = 0; i < count; ++i) {
        unsigned char* frame = frames + area * size_t(i);
        // The last frame has no follower, so it keeps disposal 1 and no next rectangle is
        // measured.
        unsigned char* following = i + 1 < count ? frame + area : nullptr;
        int disposal = 1;
        Rect next;
        if (following) {
            Bounds differ, vanish;
            compareFrames(frame, following, width, height, t, &differ, &vanish);
            // next is the area that frame i + 1 must redraw.
            next = differ.rect();
            if (!vanish.empty()) {
                // Restoring this frame's area to the background clears the
                // pixels that the next frame leaves transparent.
                cur = unite(cur, vanish);
                disposal = 2;
            }
        }
        // The first frame has no predecessor, so its pixels are copied without transparent
        // substitution.
        gatherRect(work, frame, i > 0 ? frame - area : nullptr, width, cur, t);
        if (!writeFrameHead(f, cur, disposal, t, delay)
            || EncodeLZW(st, work, int64_t(cur.w) * cur.h, f, minCodeSize) != 0)
            return false;
        // A decoder clears cur after this frame, so the buffer is cleared to t as well; the next
        // rectangle, and the next gatherRect, then compare against what will really be on screen.
        if (disposal == 2) {
            fillRect(frame, width, cur, t);
            Bounds differ, unused;
            compareFrames(frame, following, width, height, -1, &differ, &unused);
            next = differ.rect();
        }
        cur = next;
    }
    return true;
}

bool isRegularFile(FILE* f)
{
    struct stat info;
    // Only an ordinary file is removed after a failure; a device or pipe stays.
    return fstat(fileno(f), &info) == 0 && S_ISREG(info.st_mode);
}

// A file that failed is closed and, when it is an ordinary file, removed so
// that no truncated GIF is left behind.
int discardFile(FILE* f, const char* path, bool removable)
{
    if (f)
        std::fclose(f);
    if (removable)
        std::remove(path);
    // Always 1, so callers can return it as their failure code.
    return 1;
}

void resetCoder(NuvGifState& st, int width)
{
    st.accum = 0;
    st.bits = 0;
    // codesize is the current code width in bits, one more than the minimum code size.
    st.codesize = width;
    st.buf[0] = 0;
}

bool flushCoder(NuvGifState& st, FILE* f)
{
    if (st.bits > 0) {
        // A partial byte still in the accumulator goes out padded with zero bits.
        st.buf[++st.buf[0]] = (unsigned char)(st.accum & 0xFF);
        st.accum = 0;
        st.bits = 0;
    }
    if (st.buf[0] > 0 && !put(f, st.buf, size_t(st.buf[0]) + 1))
        return false;
    st.buf[0] = 0;
    // The zero-length block ends the image data.
    return std::fputc(0, f) != EOF;
}

} // namespace

int outcode(NuvGifState& st, unsigned int code, FILE* file)
{
    // Codes are packed least significant bit first; a code of at most 12 bits plus fewer than 8
    // pending bits fits in 32 bits.
    st.accum |= uint32_t(code) << st.bits;
    st.bits += st.codesize;
    while (st.bits >= 8) {
        st.buf[++st.buf[0]] = (unsigned char)(st.accum & 0xFF);
        st.accum >>= 8;
        st.bits -= 8;
        // buf[0] counts the data bytes; at 255 the full sub-block goes out as 256 bytes, count
        // byte included.
        if (st.buf[0] == 255) {
            if (!put(file, st.buf, 256))
                return 1;
            st.buf[0] = 0;
        }
    }
    return 0;
}

int outcode(unsigned int code, FILE* file)
{
    return outcode(g_gifState, code, file);
}

int EncodeLZW(NuvGifState& st, const unsigned char* pixels, int64_t count, FILE* file, unsigned char minCodeSize)
{
    // Minimum code size 1 is raised to 2; a size above 8 fails before anything is written.
    const unsigned size = std::max<unsigned>(minCodeSize, 2);
    if (size > 8 || std::fputc(int(size), file) == EOF)
        return 1;
    // One zeroed allocation holds both halves: codes in the first 65536 entries, keys in the
    // second.
    NuvMallocPtr<uint32_t> table(static_cast<uint32_t*>(std::calloc(2 * HashSlots, 4)));
    if (!table) {
        std::printf("Error: not enough memory\n");
        return 1;
    }
    uint32_t* codes = table.get(); // 0 marks a free slot
    uint32_t* keys = codes + HashSlots;
    // With size 8: clear code 256, end code 257, first string code 258, and codes start 9 bits
    // wide.
    const unsigned clearCode = 1u << size;
    const unsigned endCode = clearCode + 1;
    const unsigned firstFree = clearCode + 2;
    unsigned nextCode = firstFree;
    resetCoder(st, int(size) + 1);
    if (outcode(st, clearCode, file))
        return 1;

    // An empty input writes only the clear and end codes.
    unsigned current = count > 0 ? pixels[0] : 0;
    for (int64_t i = 1; i < count; ++i) {
        const unsigned c = pixels[i];
        // The key is prefix code plus next pixel; the slot hashes the same pair and probes
        // linearly. Since current stays below 4096, (current << 4) | c stays below 65536.
        const uint32_t key = (c << 16) + current;
        unsigned slot = (current << 4) | c;
        while (codes[slot] && keys[slot] != key)
            slot = (slot + 1) & (HashSlots - 1);
        // The longer string is already known, so it becomes the prefix and nothing is written yet.
        if (codes[slot]) {
            current = codes[slot];
            continue;
        }
        // nextCode starts at firstFree, so a stored code is never 0 and 0 stays the free marker.
        codes[slot] = nextCode;
        keys[slot] = key;
        // The decoder widens its codes one entry behind the coder.
        if (nextCode - 1 == 1u << st.codesize)
            ++st.codesize;
        // Example with size 8: on adding entry 513, 512 equals 1 << 9, so this prefix already goes
        // out 10 bits wide.
        if (outcode(st, current, file))
            return 1;
        // After entry 4093 a clear code goes out at the current width, and the table, the width
        // and the next code start over.
        if (nextCode++ == LastCode) {
            if (outcode(st, clearCode, file))
                return 1;
            std::memset(codes, 0, HashSlots * sizeof(uint32_t));
            st.codesize = int(size) + 1;
            nextCode = firstFree;
        }
        current = c;
    }
    // The decoder still widens its codes for the entries it adds on reading
    // the last string and the end code, though no new string follows.
    if (count > 0) {
        if (nextCode - 1 == 1u << st.codesize)
            ++st.codesize;
        if (outcode(st, current, file))
            return 1;
        // Example: finishing with nextCode 1024 at width 10 means the end code goes out 11 bits
        // wide.
        if (nextCode == 1u << st.codesize)
            ++st.codesize;
    }
    if (outcode(st, endCode, file))
        return 1;
    return flushCoder(st, file) ? 0 : 1;
}

int EncodeLZW(const unsigned char* pixels, int64_t count, FILE* file, unsigned char minCodeSize)
{
    return EncodeLZW(g_gifState, pixels, count, file, minCodeSize);
}

namespace {

bool checkFrames(const unsigned char* frames, int width, int height, int count)
{
    size_t total = 0;
    if (!frames || count < 1 || width < 1 || height < 1) {
        std::printf("Error: no image to write\n");
        return false;
    }
    // GIF stores sizes in 16 bits, and the whole buffer must fit in size_t.
    if (width > 65535 || height > 65535 || !nuvFrameBytes(width, height, count, 1, UINT64_MAX, &total)) {
        std::printf("Error: image too large\n");
        return false;
    }
    return true;
}

} // namespace

int SaveAGIF(NuvGifState& st, FILE* file, unsigned char* frames, int delay, int width, int height, int count,
             int loops)
{
    if (!file || !checkFrames(frames, width, height, count))
        return 1;
    // work holds one packed rectangle, which is at most a whole frame.
    NuvMallocPtr<unsigned char> work(
        static_cast<unsigned char*>(std::malloc(size_t(width) * size_t(height))));
    if (!work) {
        std::printf("Error: not enough memory\n");
        return 1;
    }
    // palsize picks the table size field, and writeHead then rounds palsize up to it.
    const int c = tableSizeField(st.palsize);
    const bool written = writeHead(st, file, c, width, height, loops)
        && writeFrames(st, file, c, frames, work.get(), delay, width, height, count) && std::fputc(0x3B, file) != EOF;
    return written ? 0 : 1;
}

int SaveAGIF(NuvGifState& st, const char* path, unsigned char* frames, int delay, int width, int height, int count,
             int loops)
{
    if (!path || !checkFrames(frames, width, height, count))
        return 1;
    FILE* f = std::fopen(path, "wb");
    if (!f) {
        std::printf("Error: can't open '%s'\n", path);
        return 1;
    }
    // Checked before writing, so that only an ordinary file is removed on failure.
    const bool removable = isRegularFile(f);
    std::printf("Writing '%s'...\n", path);
    const bool written = SaveAGIF(st, f, frames, delay, width, height, count, loops) == 0;
    // Closing flushes the last buffered bytes, so its failure is a failed write too.
    if (!written || std::fclose(f) != 0) {
        std::printf("Error: can't write '%s'\n", path);
        // After a failed write, fclose was skipped and discardFile closes f; after a failed
        // fclose, the stream is already closed and only the removal remains.
        return discardFile(written ? nullptr : f, path, removable);
    }
    return 0;
}

int SaveAGIF(const char* path, unsigned char* frames, int delay, int width, int height, int count, int loops)
{
    return SaveAGIF(g_gifState, path, frames, delay, width, height, count, loops);
}
