/*
 * Checks the animated-PNG reader (LoadAPNG) against files built byte by byte here, with correct
 * CRCs and all five row filters. Each file is loaded, and its composed RGBA frames, index canvas,
 * delays, loop count and reader state are compared against ffmpeg's decoding, ImageMagick's plain
 * PNGs, or a per-pixel composite computed in this file from the same samples. makeAnimation and
 * the composite test draw their samples from seeded generators, so every run builds the same
 * files. Malformed variants of one small animation must fail with one exact error line and report
 * no frames. Every fixture is also copied to the directory named by NUV_APNG_CORPUS when that
 * variable is set.
 */
#include "nuvtestenv.h"

#include "nuvapngreader.h"
#include "nuvtesttools.h"

#include <QProcess>
#include <QRandomGenerator>
#include <QtEndian>

#include <array>
#include <cstdlib>
#include <functional>
#include <vector>
#include <zlib.h>

using nuvtest::captureStdout;
using nuvtest::runTool;

namespace {

using Bytes = std::vector<unsigned char>;

// PNG stores every length and field big-endian; 0x12345678 becomes the bytes 12 34 56 78.
QByteArray be32(quint32 v)
{
    QByteArray b(4, 0);
    qToBigEndian(v, b.data());
    return b;
}

QByteArray be16(quint16 v)
{
    QByteArray b(2, 0);
    qToBigEndian(v, b.data());
    return b;
}

// A PNG file assembled chunk by chunk, with correct CRCs.
struct PngFile
{
    // The eight-byte PNG signature. Every chunk is appended after it.
    QByteArray bytes = QByteArray("\x89PNG\r\n\x1a\n", 8);

    // Each chunk is laid out as data length, four-letter type, data, then a CRC-32 over type and
    // data only. The length counts the data alone. Returning *this lets chunks be chained in one
    // expression.
    PngFile& chunk(const char* type, const QByteArray& data)
    {
        QByteArray body = QByteArray(type, 4) + data;
        bytes += be32(quint32(data.size())) + body
            + be32(quint32(crc32(0, reinterpret_cast<const Bytef*>(body.constData()), uInt(body.size()))));
        return *this;
    }
    PngFile& header(int w, int h, int depth, int type, int interlace = 0)
    {
        // Compression and filter method are always written as 0, followed by the interlace flag.
        return chunk("IHDR", be32(quint32(w)) + be32(quint32(h)) + char(depth) + char(type) + char(0) + char(0)
                                 + char(interlace));
    }
    // acTL: the announced frame count and the number of plays.
    PngFile& animation(int frames, int plays) { return chunk("acTL", be32(quint32(frames)) + be32(quint32(plays))); }
    // fcTL fields in the file's order: sequence number, size, offset, delay as a 16-bit numerator
    // and denominator, dispose and blend. A negative offset wraps when cast to quint32, so -2 is
    // written as 0xFFFFFFFE.
    PngFile& control(int seq, int w, int h, int x, int y, int num, int den, int dispose, int blend)
    {
        return chunk("fcTL", be32(quint32(seq)) + be32(quint32(w)) + be32(quint32(h)) + be32(quint32(x))
                                 + be32(quint32(y)) + be16(quint16(num)) + be16(quint16(den)) + char(dispose)
                                 + char(blend));
    }
    // fdAT carries its own sequence number ahead of the compressed data.
    PngFile& frameData(int seq, const QByteArray& z) { return chunk("fdAT", be32(quint32(seq)) + z); }
    PngFile& end() { return chunk("IEND", QByteArray()); }
};

QByteArray deflate(const QByteArray& raw)
{
    // The buffer starts at zlib's worst-case size for the input, then shrinks to the size
    // compress2 reports.
    uLongf size = compressBound(uLong(raw.size()));
    QByteArray out(int(size), 0);
    compress2(reinterpret_cast<Bytef*>(out.data()), &size, reinterpret_cast<const Bytef*>(raw.constData()),
              uLong(raw.size()), 9);
    out.resize(int(size));
    return out;
}

int paethPredictor(int a, int b, int c)
{
    // The predictor picks the neighbour closest to a + b - c, preferring a, then b, then c on
    // ties. For a=10, b=20, c=15: p=15, pa=5, pb=5, pc=0, so c is returned.
    const int p = a + b - c;
    const int pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
    return pa <= pb && pa <= pc ? a : (pb <= pc ? b : c);
}

// Rows of samples packed at the depth, each row filtered with a rotating
// filter type so that all five are read back.
QByteArray packRows(const std::vector<int>& samples, int w, int h, int channels, int depth)
{
    // A row rounds up to whole bytes: 13 one-bit pixels take (13 + 7) / 8 = 2 bytes.
    const int bits = depth * channels;
    const int rowBytes = (w * bits + 7) / 8;
    // The filter's left neighbour is one whole pixel back, or one byte back when a pixel is
    // smaller than a byte.
    const int bpp = std::max(1, bits / 8);
    QByteArray raw;
    QByteArray prev(rowBytes, 0);
    for (int y = 0; y < h; ++y) {
        QByteArray row(rowBytes, 0);
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < channels; ++c) {
                const int v = samples[size_t((y * w + x) * channels + c)];
                // Sixteen-bit samples are stored high byte first.
                if (depth == 16) {
                    row[(x * channels + c) * 2] = char(v >> 8);
                    row[(x * channels + c) * 2 + 1] = char(v & 0xFF);
                } else if (depth == 8) {
                    row[x * channels + c] = char(v);
                } else {
                    // Below 8 bits, pixels are packed from the most significant bit. Depth 2 at
                    // x=1 gives bit 2 and a shift of 4. Only the pixel position sets the bit, so
                    // these depths assume one channel per pixel.
                    const int bit = x * depth;
                    row[bit / 8] = char(quint8(row[bit / 8]) | v << (8 - depth - bit % 8));
                }
            }
        // Filter types 0 to 4 (none, sub, up, average, Paeth) follow the row number, so a frame of
        // five or more rows uses all five.
        const int filter = y % 5;
        QByteArray out(rowBytes, 0);
        for (int i = 0; i < rowBytes; ++i) {
            const int a = i >= bpp ? quint8(row[i - bpp]) : 0;
            // prev is all zero for the first row, as PNG treats the row above the image.
            const int b = quint8(prev[i]);
            const int c = i >= bpp ? quint8(prev[i - bpp]) : 0;
            const int pred = filter == 0 ? 0 : filter == 1 ? a : filter == 2 ? b : filter == 3 ? (a + b) / 2
                                                                                                 : paethPredictor(a, b, c);
            // The quint8 cast and char truncation make the subtraction wrap modulo 256, which the
            // decoder undoes by adding.
            out[i] = char(quint8(row[i]) - pred);
        }
        // Each filtered row is preceded by its filter type byte.
        raw += char(filter) + out;
        // Prediction uses the unfiltered row, which is what a decoder has rebuilt when it reads
        // the next row.
        prev = row;
    }
    return raw;
}

struct Format
{
    int type, depth;
    // Colour type 2 (RGB) has 3 channels, 4 (grey with alpha) has 2, 6 (RGBA) has 4. Grey (0) and
    // palette (3) have one.
    int channels() const { return type == 2 ? 3 : type == 4 ? 2 : type == 6 ? 4 : 1; }
    // For example, depth 4 gives 15 and depth 16 gives 65535.
    int maxSample() const { return (1 << depth) - 1; }
};

// Samples for a frame: random, with alpha channels mostly 0 or fully
// opaque and some translucent, and grey/RGB pixels that hit the key.
std::vector<int> frameSamples(const Format& f, int w, int h, QRandomGenerator& rng, int paletteSize)
{
    std::vector<int> s;
    for (int i = 0; i < w * h; ++i) {
        for (int c = 0; c < f.channels(); ++c) {
            // Only grey-alpha and RGBA images have an alpha channel, always their last one.
            const bool alpha = (f.type == 4 && c == 1) || (f.type == 6 && c == 3);
            int v = int(rng.bounded(f.maxSample() + 1));
            // Palette samples are indices, kept below the palette's size.
            if (f.type == 3)
                v = int(rng.bounded(paletteSize));
            if (alpha) {
                // Alpha is 0 one time in four, half the maximum one time in four, and opaque the
                // rest.
                const int pick = int(rng.bounded(4));
                v = pick == 0 ? 0 : pick == 1 ? f.maxSample() / 2 : f.maxSample();
            }
            if (f.depth == 16 && !alpha)
                v = (v >> 8) * 257; // high byte = rounded value, whatever a decoder does
            s.push_back(v);
        }
        // About one grey or RGB pixel in five has all its channels set to the key. Counting back
        // from the end overwrites the pixel just pushed. At depth 1 the key is min(2, 1) = 1.
        if ((f.type == 0 || f.type == 2) && rng.bounded(5) == 0)
            for (int c = 0; c < f.channels(); ++c)
                s[s.size() - 1 - size_t(c)] = f.depth == 16 ? 0x4242 : std::min(2, f.maxSample()) ; // the key
    }
    return s;
}

struct FrameSpec
{
    int x, y, w, h, num, den, dispose, blend;
};

const int CanvasW = 13, CanvasH = 9;
// The frame areas all fit the 13 by 9 canvas; the third ends exactly at its right and bottom
// edges. The delay fractions 1/10, 25/1000, 3/0 and 1/3 are expected back as 10, 2, 3 and 33.
const FrameSpec Frames[] = {
    {0, 0, 13, 9, 1, 10, 1, 0},   // background dispose
    {2, 1, 7, 5, 25, 1000, 2, 1}, // previous dispose, drawn over
    {4, 3, 9, 6, 3, 0, 0, 1},
    {0, 0, 5, 4, 1, 3, 0, 0},
};

// The same sample at 8 bits: what a grey level, colour or alpha shows as.
int eightBit(const Format& f, int v, bool alpha)
{
    // Palette samples are indices and stay as they are.
    if (f.type == 3)
        return v;
    // Sixteen-bit samples keep their high byte.
    if (f.depth == 16)
        return v >> 8;
    // Alpha exists only at 8 and 16 bits, so 8-bit alpha passes unchanged. Grey is scaled by 255 /
    // maxSample: depth 1 by 255, 2 by 85, 4 by 17, so a 2-bit 2 shows as 170.
    return alpha ? v : v * (255 / f.maxSample());
}

// An animation in the format with 4 frames; with defaultImage an extra
// image precedes the first frame control and is not part of it. With
// asEightBit the same pictures are stored at depth 8 instead, for decoders
// that do not handle the other depths.
QByteArray makeAnimation(const Format& f, bool keyed, bool defaultImage, quint32 seed, bool asEightBit)
{
    // The twin calls use the same seed and draw the same numbers in the same order, since
    // asEightBit changes no draw. Both files therefore hold the same pictures.
    QRandomGenerator rng(seed);
    const Format stored{f.type, asEightBit ? 8 : f.depth};
    auto pack = [&](int w, int h) {
        std::vector<int> s = frameSamples(f, w, h, rng, f.type == 3 ? std::min(1 << f.depth, 200) : 0);
        // Each sample is converted to what it shows at 8 bits. Its channel comes from its position
        // in the pixel, so alpha is not scaled like grey.
        if (asEightBit)
            for (size_t i = 0; i < s.size(); ++i) {
                const int c = int(i % size_t(f.channels()));
                s[i] = eightBit(f, s[i], (f.type == 4 && c == 1) || (f.type == 6 && c == 3));
            }
        return deflate(packRows(s, w, h, f.channels(), stored.depth));
    };
    PngFile png;
    png.header(CanvasW, CanvasH, stored.depth, f.type);
    // Palettes hold at most 200 entries, fewer when the depth allows fewer indices.
    const int paletteSize = f.type == 3 ? std::min(1 << f.depth, 200) : 0;
    // Four frames, played three times.
    png.animation(4, 3);
    // key is the key as seen at 8 bits; storedKey is the raw value written to tRNS, in the stored
    // depth.
    const int key = eightBit(f, f.depth == 16 ? 0x4242 : std::min(2, f.maxSample()), false);
    const quint16 storedKey = quint16(asEightBit ? key : (f.depth == 16 ? 0x4242 : std::min(2, f.maxSample())));
    if (f.type == 3) {
        QByteArray plte, trns;
        for (int i = 0; i < paletteSize; ++i) {
            plte += char(rng.bounded(256)) + QByteArray(1, char(rng.bounded(256))) + char(rng.bounded(256));
            // The palette's alpha entries cycle through 0, 255 and 128 by index.
            trns += char(i % 3 == 0 ? 0 : i % 3 == 1 ? 255 : 128);
        }
        png.chunk("PLTE", plte);
        if (keyed)
            png.chunk("tRNS", trns);
    } else if (keyed && f.type == 0) {
        png.chunk("tRNS", be16(storedKey));
    } else if (keyed && f.type == 2) {
        // An RGB key uses one value in all three channels, as frameSamples sets all of a keyed
        // pixel's channels alike.
        png.chunk("tRNS", be16(storedKey) + be16(storedKey) + be16(storedKey));
    }
    int seq = 0;
    // An IDAT before the first fcTL is the default image. It is shown to plain PNG readers but is
    // not a frame, and the reader must skip it.
    if (defaultImage)
        png.chunk("IDAT", pack(CanvasW, CanvasH));
    for (int i = 0; i < 4; ++i) {
        const FrameSpec& fr = Frames[i];
        png.control(seq++, fr.w, fr.h, fr.x, fr.y, fr.num, fr.den, fr.dispose, fr.blend);
        const QByteArray z = pack(fr.w, fr.h);
        // Without a default image, the first frame's data is the IDAT itself. The fcTL before it
        // makes that image frame 0. fcTL and fdAT share one sequence: 0, 2, 4 and 6 are controls,
        // 1, 3 and 5 frame data.
        if (i == 0 && !defaultImage)
            png.chunk("IDAT", z);
        else
            png.frameData(seq++, z);
    }
    return png.end().bytes;
}

// The reference for the composition test: every frame drawn pixel by pixel
// onto a plain canvas, exactly as the animated-PNG rules say, with none of
// the reader's shortcuts.
struct RefFrame
{
    // Offset, size, dispose (0 none, 1 background, 2 previous) and blend (0 source, 1 over), with
    // the frame's raw samples.
    int x, y, w, h, dispose, blend;
    std::vector<int> samples;
};

struct RefPixels
{
    // rgba holds four bytes per canvas pixel, index one byte per pixel.
    Bytes rgba, index;
};

// What a sample shows: RGBA at 8 bits and, for grey and palette images,
// the value of the index canvas.
struct Shown
{
    int r, g, b, a, index;
};

struct RefImage
{
    Format format;
    bool keyed;
    // The key is compared as a raw sample, before any conversion to 8 bits.
    int key;                           // the colour key's raw sample
    std::vector<std::array<int, 4>> palette; // RGBA of each entry

    Shown shown(const std::vector<int>& s, size_t pixel) const
    {
        // at is the pixel's first sample. Pixels hold format.channels() samples each.
        const size_t at = pixel * size_t(format.channels());
        auto eight = [&](int c, bool alpha) { return eightBit(format, s[at + size_t(c)], alpha); };
        switch (format.type) {
        case 0: {
            const int g = eight(0, false);
            // A grey pixel is clear only when its raw sample equals the key. Its index value is
            // its grey level at 8 bits.
            return {g, g, g, keyed && s[at] == key ? 0 : 255, g};
        }
        case 2: {
            // An RGB pixel is clear only when all three channels equal the key. Its index value is
            // 0, since RGB images have no index canvas.
            const bool clear = keyed && s[at] == key && s[at + 1] == key && s[at + 2] == key;
            return {eight(0, false), eight(1, false), eight(2, false), clear ? 0 : 255, 0};
        }
        case 3: {
            const auto& e = palette[size_t(s[at])];
            // A palette entry's alpha counts only when a tRNS chunk was written; otherwise every
            // entry is opaque.
            return {e[0], e[1], e[2], keyed ? e[3] : 255, s[at]};
        }
        case 4:
            return {eight(0, false), eight(0, false), eight(0, false), eight(1, true), 0};
        default:
            return {eight(0, false), eight(1, false), eight(2, false), eight(3, true), 0};
        }
    }

    // The index value a disposed area takes, or -1 when there is none.
    int clearIndex() const
    {
        // For keyed palettes, the first entry with alpha 0 names a cleared pixel.
        if (format.type == 3 && keyed)
            for (size_t i = 0; i < palette.size(); ++i)
                if (palette[i][3] == 0)
                    return int(i);
        // For keyed grey, the key's 8-bit level names a cleared pixel. All other formats return
        // -1.
        return format.type == 0 && keyed ? eightBit(format, key, false) : -1;
    }
};

// Frames composed one after another; sets keepOriginal as the reader's
// index canvas should.
std::vector<RefPixels> referenceComposite(const RefImage& img, std::vector<RefFrame> frames, int cw, int ch,
                                          bool* keepOriginal)
{
    // Only grey and palette images keep an index canvas that can name a pixel's colour.
    const bool hasIndex = img.format.type == 0 || img.format.type == 3;
    const bool hasAlpha = img.format.type == 4 || img.format.type == 6 || img.keyed;
    // The canvas starts as transparent black everywhere, with every index at 0.
    RefPixels canvas {Bytes(size_t(cw) * ch * 4, 0), Bytes(size_t(cw) * ch, 0)};
    std::vector<RefPixels> out;
    *keepOriginal = true;
    for (size_t k = 0; k < frames.size(); ++k) {
        RefFrame& f = frames[k];
        // The first frame has no canvas to blend over or restore to, so it is drawn as a source
        // frame. A previous-dispose is taken as background-dispose. The frames are taken by value,
        // so these changes stay local.
        if (k == 0) {
            f.blend = 0;
            f.dispose = f.dispose == 2 ? 1 : f.dispose;
        }
        // Without alpha, over and source give the same result, so over is treated as source.
        if (!hasAlpha)
            f.blend = 0;
        // This snapshot is what a previous-dispose restores after the frame is shown.
        const RefPixels before = canvas;
        for (int y = 0; y < f.h; ++y)
            for (int x = 0; x < f.w; ++x) {
                const Shown s = img.shown(f.samples, size_t(y * f.w + x));
                const size_t at = size_t(f.y + y) * cw + f.x + x;
                unsigned char* d = canvas.rgba.data() + at * 4;
                // Over with an invisible source leaves both the colour and the index unchanged.
                if (f.blend == 1 && s.a == 0)
                    continue;
                // A plain copy is used when blending is source, the source is opaque, or the
                // destination is transparent.
                if (f.blend == 0 || s.a == 255 || d[3] == 0) {
                    d[0] = quint8(s.r), d[1] = quint8(s.g), d[2] = quint8(s.b), d[3] = quint8(s.a);
                } else {
                    // u is 255 times the combined alpha: 255² - (255 - da)(255 - sa). For sa=128,
                    // da=255: u=65025 and alpha 255. Each colour then becomes (128·src + 127·dst)
                    // / 255, with the fraction truncated.
                    const int da = d[3], u = 65025 - (255 - da) * (255 - s.a);
                    const int src[3] = {s.r, s.g, s.b};
                    for (int c = 0; c < 3; ++c)
                        d[c] = quint8((255 * s.a * src[c] + da * (255 - s.a) * d[c]) / u);
                    d[3] = quint8(u / 255);
                    // A blended palette pixel matches no palette entry, so the index canvas can no
                    // longer name every colour shown.
                    if (img.format.type == 3)
                        *keepOriginal = false;
                }
                // The index is written even for blended pixels; only the keepOriginal flag records
                // that it may not match.
                canvas.index[at] = quint8(s.index);
            }
        // Each frame is recorded before its disposal. The last frame's disposal is skipped because
        // nothing follows it.
        out.push_back(canvas);
        if (k + 1 == frames.size())
            break;
        if (f.dispose == 2)
            canvas = before;
        // Only background disposal clears the area; dispose 0 keeps the canvas as drawn.
        if (f.dispose != 1)
            continue;
        const int clearIndex = img.clearIndex();
        // If no index value shows as clear, the cleared area cannot be named on the index canvas.
        if (hasIndex && clearIndex < 0)
            *keepOriginal = false;
        for (int y = f.y; y < f.y + f.h; ++y)
            for (int x = f.x; x < f.x + f.w; ++x) {
                const size_t at = size_t(y) * cw + x;
                // Cleared pixels become transparent black, all four bytes zero.
                std::fill_n(canvas.rgba.begin() + std::ptrdiff_t(at * 4), 4, 0);
                if (hasIndex && clearIndex >= 0)
                    canvas.index[at] = quint8(clearIndex);
            }
    }
    return out;
}

// Samples in runs of 1 to 9 pixels of one kind, so that rows hold stretches
// of invisible, opaque and translucent pixels (or of the key colour) as
// well as single ones; translucent alphas take any value.
std::vector<int> runSamples(const RefImage& img, int w, int h, QRandomGenerator& rng)
{
    const Format& f = img.format;
    std::vector<int> s;
    int kind = 0, left = 0;
    for (int i = 0; i < w * h; ++i) {
        // left starts at 0, so the first pixel picks a kind. Each run lasts left + 1 pixels, 1 to
        // 9.
        if (left-- == 0) {
            kind = int(rng.bounded(3));
            left = int(rng.bounded(9));
        }
        if (f.type == 3) {
            // Entry i has alpha 0, 255 or a translucent one by i % 3.
            const int entries = int(img.palette.size()) / 3;
            // Indices are random multiples of 3 plus the kind, so when keyed the kind picks alpha
            // 0, 255 or translucent. Unkeyed images use only the multiples of 3.
            s.push_back(int(rng.bounded(entries)) * 3 + (img.keyed ? kind : 0));
            continue;
        }
        for (int c = 0; c < f.channels(); ++c) {
            const bool alpha = (f.type == 4 && c == 1) || (f.type == 6 && c == 3);
            int v = int(rng.bounded(f.maxSample() + 1));
            if (alpha)
                v = kind == 0 ? 0 : kind == 1 ? f.maxSample() : 1 + int(rng.bounded(f.maxSample() - 1));
            else if (img.keyed && kind == 0)
                v = img.key;
            s.push_back(v);
        }
    }
    return s;
}

// A small valid animation, the base of the malformed variants.
PngFile validStart(int frames = 2)
{
    // A 4 by 3 RGBA canvas at 8 bits, looping forever (plays 0), with no frames yet.
    PngFile png;
    png.header(4, 3, 8, 6).animation(frames, 0);
    return png;
}

QByteArray rgbaFrame(int w, int h, int filter = 0)
{
    QByteArray raw;
    for (int y = 0; y < h; ++y)
        raw += char(filter) + QByteArray(w * 4, char(0x80));
    return deflate(raw);
}

struct Loaded
{
    // result is -1 until load has run. The other fields are filled by LoadAPNG.
    int result = -1, width = 0, height = 0, type = -1, frames = 0, loops = -1;
    unsigned char* index = nullptr;
    unsigned char* rgba = nullptr;
    unsigned short* delays = nullptr;
    NuvGifState st;
    ~Loaded()
    {
        // The reader's buffers are released with std::free when the struct goes out of scope.
        std::free(index);
        std::free(rgba);
        std::free(delays);
    }
};

void load(Loaded& l, const QString& path)
{
    // encodeName gives the path in the local file name encoding.
    l.result = LoadAPNG(l.st, QFile::encodeName(path).constData(), &l.width, &l.height, &l.type, &l.frames, &l.loops,
                        &l.index, &l.rgba, &l.delays);
}

QByteArray ffmpegFrames(const QString& file, bool animated)
{
    QStringList args{"-v", "error"};
    // -f apng makes ffmpeg read every frame. Otherwise a file is read as one PNG picture.
    if (animated)
        args << "-f" << "apng";
    // passthrough keeps one output frame per decoded frame, neither dropped nor repeated. The
    // frames come back as raw RGBA bytes, one after another.
    return runTool("ffmpeg", args << "-i" << file << "-fps_mode" << "passthrough" << "-f" << "rawvideo" << "-pix_fmt"
                                  << "rgba" << "-");
}

// First pixel that differs by more than the rounding of a translucent blend
// (1 per channel), or -1; pixels invisible in both compare by alpha only.
// Decoders that give formats without alpha opaque pixels show cleared
// areas as opaque black (clearIsBlack).
qint64 firstMismatch(const unsigned char* ours, const QByteArray& theirs, size_t pixels, bool clearIsBlack = false)
{
    // -2 means ffmpeg returned a different amount of data, such as a different frame count.
    if (size_t(theirs.size()) != pixels * 4)
        return -2;
    const auto* t = reinterpret_cast<const unsigned char*>(theirs.constData());
    for (size_t i = 0; i < pixels * 4; i += 4) {
        // Our transparent black matching their opaque black is accepted only when clearIsBlack is
        // set.
        if (clearIsBlack && ours[i + 3] == 0 && !(ours[i] | ours[i + 1] | ours[i + 2])
            && QByteArray(reinterpret_cast<const char*>(t + i), 4) == QByteArray("\0\0\0\xff", 4))
            continue;
        const bool invisible = ours[i + 3] == 0 && t[i + 3] == 0;
        // Starting at c = 3 compares only alpha when both pixels are invisible, since their colour
        // cannot show.
        for (size_t c = invisible ? 3 : 0; c < 4; ++c)
            if (std::abs(int(ours[i + c]) - int(t[i + c])) > 1)
                return qint64(i / 4);
    }
    return -1;
}

void saveFile(const QString& path, const QByteArray& data)
{
    QFile f(path);
    // QVERIFY returns from this function when the file can't be opened, so nothing is written.
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(data);
}

} // namespace

class TestApngReader : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void composedFramesMatchFfmpeg_data();
    void composedFramesMatchFfmpeg();
    void framesMatchReferenceComposite_data();
    void framesMatchReferenceComposite();
    void ffmpegAnimation_data();
    void ffmpegAnimation();
    void plainPngIsOneFrame_data();
    void plainPngIsOneFrame();
    void transparencyGlobals_data();
    void transparencyGlobals();
    void overLongPaletteAndTransparencyAreSkipped();
    void rejectsMalformedFiles_data();
    void rejectsMalformedFiles();
    void progressAndErrorLines();

private:
    // The fixture files are removed together with this directory when the test object is
    // destroyed.
    QTemporaryDir m_dir;
    QString m_corpus; // where fixtures are copied for the fuzzer's seed corpus
    QString fixture(const QString& name, const QByteArray& data);
};

void TestApngReader::initTestCase()
{
    m_corpus = qEnvironmentVariable("NUV_APNG_CORPUS");
}

QString TestApngReader::fixture(const QString& name, const QByteArray& data)
{
    // Each fixture is written under its name in the temporary directory, and its path is returned
    // for loading.
    const QString path = m_dir.filePath(name);
    saveFile(path, data);
    if (!m_corpus.isEmpty())
        QFile::copy(path, m_corpus + "/" + name);
    return path;
}

void TestApngReader::composedFramesMatchFfmpeg_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("depth");
    QTest::addColumn<bool>("keyed");
    QTest::addColumn<bool>("defaultImage");
    // Every type and depth pair that PNG allows. Types 0, 2 and 3 also get a row with a tRNS
    // chunk.
    const int formats[][2] = {{0, 1}, {0, 2}, {0, 4}, {0, 8}, {0, 16}, {2, 8}, {2, 16}, {3, 1},
                              {3, 2}, {3, 4}, {3, 8}, {4, 8}, {4, 16}, {6, 8}, {6, 16}};
    for (const auto& f : formats) {
        const bool hasKey = f[0] == 0 || f[0] == 2 || f[0] == 3;
        QTest::addRow("type %d depth %d", f[0], f[1]) << f[0] << f[1] << false << false;
        if (hasKey)
            QTest::addRow("type %d depth %d tRNS", f[0], f[1]) << f[0] << f[1] << true << false;
    }
    QTest::newRow("default image before the first frame") << 6 << 8 << false << true;
    QTest::newRow("palette default image") << 3 << 8 << true << true;
}

void TestApngReader::composedFramesMatchFfmpeg()
{
    QFETCH(int, type);
    QFETCH(int, depth);
    QFETCH(bool, keyed);
    QFETCH(bool, defaultImage);
    const Format format{type, depth};
    // The seed depends only on the format, so the main file and its 8-bit twin are built from the
    // same draws.
    const quint32 seed = quint32(type * 100 + depth);
    const QString name = QString("anim_%1_%2_%3_%4").arg(type).arg(depth).arg(keyed).arg(defaultImage);
    const QString path = fixture(name + ".png", makeAnimation(format, keyed, defaultImage, seed, false));
    // At depth 8 the file is its own twin. Other depths are compared through an 8-bit file with
    // the same pictures.
    const QString twin = depth == 8 ? path : fixture(name + "_8bit.png", makeAnimation(format, keyed, defaultImage, seed, true));
    Loaded l;
    load(l, path);
    QCOMPARE(l.result, 0);
    QCOMPARE(l.width, CanvasW);
    QCOMPARE(l.height, CanvasH);
    QCOMPARE(l.type, type);
    QCOMPARE(l.frames, 4);
    QCOMPARE(l.loops, 3);
    const std::vector<int> delays(l.delays, l.delays + 4);
    // Delays are reported in hundredths of a second, truncated. A zero denominator counts as 100,
    // so 3/0 gives 3.
    QCOMPARE(delays, (std::vector<int>{10, 2, 3, 33}));
    const size_t pixels = size_t(CanvasW) * CanvasH;
    const bool opaqueFormat = (type == 0 || type == 2) && !keyed;
    // pixels * 4 covers all four frames. Opaque formats let ffmpeg's opaque black stand for our
    // cleared pixels.
    QCOMPARE(firstMismatch(l.rgba, ffmpegFrames(twin, true), pixels * 4, opaqueFormat), qint64(-1));

    // The index canvas names the colour shown wherever it can.
    if ((type == 0 || type == 3) && l.st.keep_original) {
        // Every visible pixel of the four frames is checked. For palettes, the entry's red and
        // blue must equal the shown pixel's; for grey, the index must equal its grey level.
        for (size_t i = 0; i < pixels * 4; ++i) {
            const unsigned char* p = l.rgba + i * 4;
            if (p[3] == 0)
                continue;
            const unsigned char* e = type == 3 ? l.st.pal[l.index[i]] : nullptr;
            QCOMPARE(int(type == 3 ? e[0] : l.index[i]), int(p[0]));
            QCOMPARE(int(type == 3 ? e[2] : l.index[i]), int(p[2]));
        }
    }
}

void TestApngReader::framesMatchReferenceComposite_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("depth");
    QTest::addColumn<bool>("keyed");
    QTest::addColumn<bool>("defaultImage");
    QTest::addColumn<int>("widen"); // the canvas and the frames widened this many times
    QTest::newRow("rgba 8") << 6 << 8 << false << false << 1;
    QTest::newRow("rgba 16") << 6 << 16 << false << false << 1;
    QTest::newRow("grey alpha 8") << 4 << 8 << false << false << 1;
    QTest::newRow("grey alpha 16") << 4 << 16 << false << false << 1;
    QTest::newRow("palette 8 tRNS") << 3 << 8 << true << false << 1;
    QTest::newRow("palette 2 tRNS") << 3 << 2 << true << false << 1;
    QTest::newRow("palette 8 opaque") << 3 << 8 << false << false << 1;
    QTest::newRow("grey 8 key") << 0 << 8 << true << false << 1;
    QTest::newRow("grey 1 key") << 0 << 1 << true << false << 1;
    QTest::newRow("grey 16 opaque") << 0 << 16 << false << false << 1;
    QTest::newRow("rgb 8 key") << 2 << 8 << true << false << 1;
    QTest::newRow("rgb 16 key") << 2 << 16 << true << false << 1;
    QTest::newRow("rgb 8 opaque") << 2 << 8 << false << false << 1;
    QTest::newRow("rgba 8 after a default image") << 6 << 8 << false << true << 1;
    QTest::newRow("palette after a default image") << 3 << 8 << true << true << 1;
    // Rows of over 30 kB: the reader inflates each frame in several parts,
    // and the row filters reach across from one part to the next.
    QTest::newRow("rgba 8 wide rows") << 6 << 8 << false << false << 300;
    QTest::newRow("rgb 16 key wide rows") << 2 << 16 << true << false << 150;
}

// Every dispose and blend operation, on the whole canvas and on areas that
// touch its edges or lie inside it, with runs of invisible, opaque and
// translucent pixels: the frames must equal a plain per-pixel composite
// byte for byte, index canvas included.
void TestApngReader::framesMatchReferenceComposite()
{
    QFETCH(int, type);
    QFETCH(int, depth);
    QFETCH(bool, keyed);
    QFETCH(bool, defaultImage);
    QFETCH(int, widen);
    // Thirty-seven pixels per row, so row lengths are no multiple of four pixels.
    const int cw = 37, ch = 23; // rows that are no multiple of four pixels
    RefFrame areas[] = {
        {0, 0, cw, ch, 0, 0, {}},        // the first frame: drawn whole
        {3, 2, 20, 11, 0, 1, {}},        // over, kept
        {0, 0, cw, ch, 0, 1, {}},        // over the whole canvas
        {10, 5, 27, 18, 1, 1, {}},       // over, reaching the right and bottom edges, then cleared
        {5, 4, 9, 7, 2, 0, {}},          // replaces an area, then undone
        {1, 1, 30, 20, 2, 1, {}},        // over, undone to the same canvas as the frame before
        {0, 0, cw, ch, 1, 0, {}},        // replaces the whole canvas, then all cleared
        {20, 10, 17, 13, 0, 1, {}},      // over a cleared canvas
        {0, 12, cw, 11, 2, 1, {}},       // the lower half, undone
        {0, 0, 1, 1, 0, 1, {}},          // a single pixel
        {0, 0, cw, ch, 0, 0, {}},
    };
    // Only offsets and widths grow, so wide rows keep the same areas and heights.
    for (RefFrame& a : areas) {
        a.x *= widen;
        a.w *= widen;
    }
    const Format format{type, depth};
    QRandomGenerator rng(quint32(type * 1000 + depth * 10 + keyed));
    RefImage img{format, keyed, std::min(2, format.maxSample()), {}};
    if (type == 3) {
        // The palette is a multiple of 3 entries long, at most 240. Depth 2 gives 4 / 3 * 3 = 3
        // entries. Entry i's alpha follows i % 3, as runSamples expects.
        for (int i = 0; i < std::min(1 << depth, 240) / 3 * 3; ++i) {
            const int alpha = i % 3 == 0 ? 0 : i % 3 == 1 ? 255 : 1 + int(rng.bounded(254));
            img.palette.push_back({int(rng.bounded(256)), int(rng.bounded(256)), int(rng.bounded(256)), alpha});
        }
    }

    PngFile png;
    png.header(cw * widen, ch, depth, type).animation(int(std::size(areas)), 0);
    if (type == 3) {
        QByteArray plte, trns;
        for (const auto& e : img.palette) {
            plte += char(e[0]) + QByteArray(1, char(e[1])) + char(e[2]);
            trns += char(e[3]);
        }
        png.chunk("PLTE", plte);
        if (keyed)
            png.chunk("tRNS", trns);
    } else if (keyed) {
        // A grey key is one 16-bit value; an RGB key is that value repeated for all three
        // channels.
        png.chunk("tRNS", type == 0 ? be16(quint16(img.key)) : be16(quint16(img.key)).repeated(3));
    }
    if (defaultImage)
        png.chunk("IDAT", deflate(packRows(runSamples(img, cw * widen, ch, rng), cw * widen, ch, format.channels(), depth)));
    std::vector<RefFrame> frames;
    int seq = 0;
    for (const RefFrame& a : areas) {
        RefFrame f = a;
        f.samples = runSamples(img, f.w, f.h, rng);
        // Every frame gets a delay of 1/10 s. The sequence numbering is the same as in
        // makeAnimation.
        png.control(seq++, f.w, f.h, f.x, f.y, 1, 10, f.dispose, f.blend);
        const QByteArray z = deflate(packRows(f.samples, f.w, f.h, format.channels(), depth));
        if (frames.empty() && !defaultImage)
            png.chunk("IDAT", z);
        else
            png.frameData(seq++, z);
        frames.push_back(f);
    }
    Loaded l;
    load(l, fixture(QString("composite_%1.png").arg(QTest::currentDataTag()).replace(' ', '_'), png.end().bytes));
    QCOMPARE(l.result, 0);
    QCOMPARE(l.frames, int(frames.size()));

    bool keepOriginal = true;
    const std::vector<RefPixels> expected = referenceComposite(img, frames, cw * widen, ch, &keepOriginal);
    // With widen 300, a row is 11100 pixels, 44400 bytes. With widen 150 at RGB 16 bits, it is
    // 33300 bytes. Both are over the 30 kB the wide-row cases need.
    const size_t pixels = size_t(cw) * widen * ch;
    const bool hasIndex = type == 0 || type == 3;
    for (size_t k = 0; k < expected.size(); ++k) {
        const unsigned char* rgba = l.rgba + k * pixels * 4;
        const unsigned char* index = l.index + k * pixels;
        for (size_t i = 0; i < pixels; ++i) {
            const QByteArray got(reinterpret_cast<const char*>(rgba + i * 4), 4);
            const QByteArray want(reinterpret_cast<const char*>(expected[k].rgba.data() + i * 4), 4);
            // Colour must match byte for byte, without the rounding margin firstMismatch allows.
            // The index is compared only for formats that have one.
            if (got != want || (hasIndex && index[i] != expected[k].index[i]))
                QFAIL(qPrintable(QString("frame %1, pixel %2,%3: RGBA %4 index %5, expected %6 index %7")
                                     .arg(k)
                                     .arg(i % size_t(cw * widen))
                                     .arg(i / size_t(cw * widen))
                                     .arg(QString(got.toHex()))
                                     .arg(index[i])
                                     .arg(QString(want.toHex()))
                                     .arg(expected[k].index[i])));
        }
    }
    // The reader's keep_original flag must agree with the composite: true only while the index
    // canvas names every pixel shown.
    if (hasIndex)
        QCOMPARE(bool(l.st.keep_original), keepOriginal);
}

// Files from an independent APNG encoder (ffmpeg picks its own dispose and
// blend operations per frame).
void TestApngReader::ffmpegAnimation_data()
{
    QTest::addColumn<QString>("pixFmt");
    for (const char* f : {"rgba", "rgb24", "gray", "pal8", "ya8", "rgb48be", "gray16be"})
        QTest::newRow(f) << QString(f);
}

void TestApngReader::ffmpegAnimation()
{
    QFETCH(QString, pixFmt);
    const QString path = m_dir.filePath("ff_" + pixFmt + ".png");
    // ffmpeg's generated test picture at 40 by 24: six frames in the given pixel format, played
    // twice.
    QVERIFY(nuvtest::toolSucceeds("ffmpeg", {"-v", "error", "-y", "-f", "lavfi", "-i", "testsrc2=s=40x24:r=10",
                                             "-frames:v", "6", "-vf", "format=" + pixFmt, "-pix_fmt", pixFmt, "-plays",
                                             "2", "-f", "apng", path}));
    // ffmpeg's files are copied to the corpus directly, since they are not made by fixture().
    if (!m_corpus.isEmpty())
        QFile::copy(path, m_corpus + "/ff_" + pixFmt + ".png");
    Loaded l;
    load(l, path);
    QCOMPARE(l.result, 0);
    QCOMPARE(l.frames, 6);
    QCOMPARE(l.loops, 2);
    QCOMPARE(firstMismatch(l.rgba, ffmpegFrames(path, true), size_t(40) * 24 * 6), qint64(-1));
}

void TestApngReader::plainPngIsOneFrame_data()
{
    QTest::addColumn<QString>("magickFormat");
    QTest::newRow("rgb") << "png24";
    QTest::newRow("rgba") << "png32";
    QTest::newRow("rgba 16") << "png64";
    QTest::newRow("grey") << "png8";
}

// Plain PNG files written by ImageMagick: one frame, no loop, delay 10.
void TestApngReader::plainPngIsOneFrame()
{
    QFETCH(QString, magickFormat);
    const QString path = m_dir.filePath("plain_" + magickFormat + ".png");
    // A red-to-blue gradient whose alpha rises from left to right (i/w), written in the given PNG
    // flavour.
    QVERIFY(nuvtest::toolSucceeds("convert", {"-size", "23x17", "gradient:red-blue", "-alpha", "set", "-channel", "A",
                                              "-fx", "i/w", magickFormat + ":" + path}));
    Loaded l;
    load(l, path);
    QCOMPARE(l.result, 0);
    QCOMPARE(l.frames, 1);
    // A plain PNG loads as one frame, with loops 0 and a delay of 10.
    QCOMPARE(l.loops, 0);
    QCOMPARE(int(l.delays[0]), 10);
    QCOMPARE(firstMismatch(l.rgba, ffmpegFrames(path, false), size_t(23) * 17), qint64(-1));
}

void TestApngReader::transparencyGlobals_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("depth");
    QTest::addColumn<QByteArray>("trns");
    QTest::addColumn<int>("trnsIdx");
    // The palette case expects index 5, the first tRNS entry of 0. A 2-bit key of 3 is expected as
    // 3 × 85 = 255, and a 16-bit key as its high byte, 0x12. A three-byte grey tRNS is dropped,
    // leaving -1.
    QTest::newRow("palette, first alpha 0 at 5") << 3 << 8 << QByteArray("\xff\xff\x80\xff\xff\x00\x00", 7) << 5;
    QTest::newRow("2-bit grey key 3") << 0 << 2 << QByteArray("\x00\x03", 2) << 255;
    QTest::newRow("16-bit grey key") << 0 << 16 << QByteArray("\x12\x34", 2) << 0x12;
    QTest::newRow("grey key of wrong size dropped") << 0 << 8 << QByteArray("\x00\x03\x00", 3) << -1;
}

void TestApngReader::transparencyGlobals()
{
    QFETCH(int, type);
    QFETCH(int, depth);
    QFETCH(QByteArray, trns);
    QFETCH(int, trnsIdx);
    PngFile png;
    png.header(4, 2, depth, type);
    // Eight palette entries, every byte 7, so an eight-entry palette is expected back.
    if (type == 3)
        png.chunk("PLTE", QByteArray(8 * 3, char(7)));
    png.chunk("tRNS", trns);
    // A 4 by 2 image of single-channel samples, all 1.
    png.chunk("IDAT", deflate(packRows(std::vector<int>(8, 1), 4, 2, 1, depth))).end();
    Loaded l;
    load(l, fixture(QString("trns_%1_%2_%3.png").arg(type).arg(depth).arg(trns.size()), png.bytes));
    QCOMPARE(l.result, 0);
    QCOMPARE(l.st.trns_idx, trnsIdx);
    if (type == 3)
        QCOMPARE(l.st.palsize, 8);
}

void TestApngReader::overLongPaletteAndTransparencyAreSkipped()
{
    PngFile png;
    png.header(2, 2, 8, 3);
    QByteArray plte;
    // Entry i is (i, i / 2, 3). Entries beyond 255 wrap when cast to char, but only the first 256
    // are kept.
    for (int i = 0; i < 300; ++i)
        plte += QByteArray(1, char(i)) + char(i / 2) + char(3);
    png.chunk("PLTE", plte).chunk("tRNS", QByteArray(300, char(200)));
    // The fourth pixel uses index 255, which must keep its colour and its alpha after the long
    // chunks are cut to 256 entries.
    png.chunk("IDAT", deflate(packRows({0, 1, 254, 255}, 2, 2, 1, 8))).end();
    Loaded l;
    load(l, fixture("long_plte.png", png.bytes));
    QCOMPARE(l.result, 0);
    QCOMPARE(l.st.palsize, 256);
    QCOMPARE(l.st.trnssize, 256);
    QCOMPARE(int(l.rgba[3 * 4]), 255); // entry 255 = (255, 127, 3) at alpha 200
    QCOMPARE(int(l.rgba[3 * 4 + 1]), 127);
    QCOMPARE(int(l.rgba[3 * 4 + 3]), 200);
}

void TestApngReader::rejectsMalformedFiles_data()
{
    QTest::addColumn<QString>("error");
    QTest::addColumn<QByteArray>("file");
    // frame is compressed data for a 4 by 3 RGBA frame. tail is a second frame control (sequence
    // 2), its data (sequence 3) and IEND, with the signature cut off so it can be appended to
    // another file.
    const QByteArray frame = rgbaFrame(4, 3);
    const QByteArray tail = PngFile().control(2, 4, 3, 0, 0, 1, 10, 0, 0).frameData(3, frame).end().bytes.mid(8);
    // first adds frame 0's control and its IDAT to an opening.
    auto first = [&](PngFile p) { return p.control(0, 4, 3, 0, 0, 1, 10, 0, 0).chunk("IDAT", frame); };

    // The empty file row stands for a well-made file, built in the test itself.
    QTest::newRow("valid base (control)") << QString("") << QByteArray();
    // Only the signature's last byte differs, 0x0b instead of 0x0a.
    QTest::newRow("wrong signature") << QString("wrong PNG sig") << QByteArray("\x89PNG\r\n\x1a\x0b", 8) + validStart().bytes.mid(8);
    QTest::newRow("missing IHDR") << QString("missing IHDR") << PngFile().animation(1, 0).end().bytes;
    // Offset 1 plus width 4 passes the 4-pixel canvas by one column.
    QTest::newRow("frame outside the canvas") << QString("frame outside the canvas")
        << first(validStart()).control(1, 4, 3, 1, 0, 1, 10, 0, 0).frameData(2, frame).end().bytes;
    // An x of -2 is written as 0xFFFFFFFE, so x plus the width passes 32 bits. It must still be
    // caught as outside the canvas.
    QTest::newRow("frame offset wraps") << QString("frame outside the canvas") << first(validStart())
                                                .control(1, 4, 3, -2, 0, 1, 10, 0, 0)
                                                .frameData(2, frame)
                                                .end()
                                                .bytes;
    QTest::newRow("zero-sized frame") << QString("empty frame")
        << first(validStart()).control(1, 0, 3, 0, 0, 1, 10, 0, 0).frameData(2, frame).end().bytes;
    // One frame announced, two present.
    QTest::newRow("more frames than announced") << QString("more frames than acTL announced") << first(validStart(1)).bytes + tail;
    // Three frames announced, two present.
    QTest::newRow("fewer frames than announced") << QString("frame count differs from acTL") << first(validStart(3)).bytes + tail;
    // The frame data is 200 bytes of 'x', not a zlib stream, for a 4 by 3 frame.
    QTest::newRow("compressed data larger than its buffer") << QString("compressed frame data larger than its buffer")
        << first(validStart()).control(1, 4, 3, 0, 0, 1, 10, 0, 0).frameData(2, QByteArray(200, 'x')).end().bytes;
    // 40000 by 40000 RGBA is 6.4 GB for one canvas. The next row asks for 100000 frames of 400 by
    // 400.
    QTest::newRow("canvas over the memory cap") << QString("image too large") << PngFile().header(40000, 40000, 8, 6).end().bytes;
    QTest::newRow("frames over the memory cap") << QString("image too large")
        << PngFile().header(400, 400, 8, 6).animation(100000, 0).end().bytes;
    // The chunk claims 5000 bytes, far more than the file still holds.
    QTest::newRow("chunk length past the end of the file") << QString("chunk runs past the end of the file")
        << validStart().bytes + be32(5000) + QByteArray("IDAT", 4) + frame;
    QTest::newRow("file ends before IEND") << QString("file ends before IEND") << first(validStart(1)).bytes;
    QTest::newRow("acTL after image data") << QString("acTL after image data or repeated")
        << PngFile().header(4, 3, 8, 6).chunk("IDAT", frame).animation(1, 0).end().bytes;
    QTest::newRow("acTL twice") << QString("acTL after image data or repeated") << first(validStart(1).animation(1, 0)).end().bytes;
    // Depth 4 is not allowed with colour type 2, and colour type 5 does not exist.
    QTest::newRow("bit depth not allowed for truecolour") << QString("unsupported pixel format")
        << PngFile().header(4, 3, 4, 2).chunk("IDAT", deflate(QByteArray(3 * 7, 0))).end().bytes;
    QTest::newRow("unknown colour type") << QString("unsupported pixel format")
        << PngFile().header(4, 3, 8, 5).chunk("IDAT", deflate(QByteArray(3 * 13, 0))).end().bytes;
    QTest::newRow("filter byte above 4") << QString("corrupt or short image data") << first(validStart(2)).bytes.replace(frame, rgbaFrame(4, 3, 5)) + tail;
    // Rows of 17 bytes (a filter byte and 4 RGBA pixels). Two rows are given where the image needs
    // three.
    QTest::newRow("inflate output shorter than the image") << QString("corrupt or short image data")
        << PngFile().header(4, 3, 8, 6).chunk("IDAT", deflate(QByteArray(2 * 17, 0))).end().bytes;
    QTest::newRow("interlaced") << QString("interlaced PNG is not supported") << PngFile().header(4, 3, 8, 6, 1).chunk("IDAT", frame).end().bytes;
    // The type mixes digits with letters.
    QTest::newRow("chunk type not letters") << QString("bad chunk type") << validStart().chunk("a1b2", "xyz").bytes + tail;
    // Dispose operations go up to 2, so 3 must be refused.
    QTest::newRow("unknown dispose operation") << QString("unknown dispose or blend operation")
        << first(validStart()).control(1, 4, 3, 0, 0, 1, 10, 3, 0).frameData(2, frame).end().bytes;
}

void TestApngReader::rejectsMalformedFiles()
{
    QFETCH(QString, error);
    QFETCH(QByteArray, file);
    QByteArray data = file;
    if (data.isEmpty()) {
        // The same chunks made well: the reader accepts them.
        data = validStart().control(0, 4, 3, 0, 0, 1, 10, 0, 0).chunk("IDAT", rgbaFrame(4, 3)).bytes
            + PngFile().control(1, 2, 2, 1, 1, 1, 10, 1, 1).frameData(2, rgbaFrame(2, 2, 4)).end().bytes.mid(8);
    }
    const QString path = fixture(QString("bad_%1.png").arg(QTest::currentDataTag()).replace(' ', '_'), data);
    Loaded l;
    // The reader prints a "Reading" line first, so the second printed line holds the error, if
    // any.
    const QString printed = captureStdout([&] { load(l, path); });
    QCOMPARE(l.result, error.isEmpty() ? 0 : 1);
    QCOMPARE(printed.section('\n', 1, 1), error.isEmpty() ? QString() : "Error: " + error);
    // A rejected file reports no frames, so nobody reads frames by a count
    // its buffers may not hold (100000 announced, two slots allocated).
    QCOMPARE(l.frames, error.isEmpty() ? 2 : 0);
}

void TestApngReader::progressAndErrorLines()
{
    Loaded l;
    const QString missing = m_dir.filePath("missing.png");
    // A file that can't be opened prints only the error line, with no "Reading" line before it.
    QCOMPARE(captureStdout([&] { load(l, missing); }), QString("Error: can't open '%1'\n").arg(missing));
    QCOMPARE(l.result, 1);
    QCOMPARE(l.frames, 0);
    // After a failed open, no buffer is allocated and nothing is left to free.
    QVERIFY(!l.rgba && !l.index && !l.delays);
    const QString notPng = fixture("text.png", "just some text, not an image");
    // Text that is not a PNG is opened, announced and then refused at the signature.
    QCOMPARE(captureStdout([&] { load(l, notPng); }),
             QString("Reading '%1'...\nError: wrong PNG sig\n").arg(notPng));
}

NUV_TEST_MAIN(TestApngReader)
#include "tst_apngreader.moc"
