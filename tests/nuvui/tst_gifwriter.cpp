/*
 * Checks the GIF writer end to end. Synthetic RGBA scenes are reduced to palette indices with
 * ConvertTo8bit, written with SaveAGIF, then checked two ways. parseGif walks the written blocks
 * to read the canvas, colour table size, loop count and each frame's rectangle, disposal, delay
 * and transparency. ImageMagick and ffmpeg decode the same file, and firstMismatch compares their
 * pixels with what expectedRgba derives from the palette. Other tests build NuvGifState palettes
 * by hand to probe table sizes and LZW code widths, and cover printed messages, failed writes,
 * size limits and concurrent exports, all under one temporary directory.
 */
#include "nuvtestenv.h"

#include "nuvcolorreduce.h"
#include "nuvgifwriter.h"
#include "nuvtesttools.h"

#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <sys/resource.h>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <thread>
#include <unistd.h>
#include <vector>

using nuvtest::captureStdout;
using nuvtest::runTool;

namespace {

using Bytes = std::vector<unsigned char>;

// RGBA source frames, one after the other.
struct Movie
{
    // count is the number of frames; rgba holds width*height*4 bytes per frame, frames back to
    // back.
    int width = 0, height = 0, count = 0;
    Bytes rgba;
    // Frame first, then row, then column: frame 1, x 2, y 3 of a 64x48 movie starts at
    // ((1*48+3)*64+2)*4 = 13064. There is no bounds check.
    unsigned char* px(int f, int x, int y) { return &rgba[((size_t(f) * height + y) * width + x) * 4]; }
    void set(int f, int x, int y, int r, int g, int b, int a = 255)
    {
        unsigned char* p = px(f, x, y);
        p[0] = (unsigned char)r;
        p[1] = (unsigned char)g;
        p[2] = (unsigned char)b;
        p[3] = (unsigned char)a;
    }
};

// Every byte starts at zero, so pixels are transparent black until painted.
Movie blankMovie(int w, int h, int n)
{
    Movie m;
    m.width = w;
    m.height = h;
    m.count = n;
    m.rgba.assign(size_t(w) * h * n * 4, 0);
    return m;
}

// Red steps by 8 per column and green by 8 per row, both masked to multiples of 8 so they wrap
// every 32 pixels (x 33 gives 264 & 0xF8 = 8). Blue stays 96, and shift moves the red ramp.
void paintGradient(Movie& m, int f, int shift)
{
    for (int y = 0; y < m.height; ++y)
        for (int x = 0; x < m.width; ++x)
            m.set(f, x, y, (x * 8 + shift) & 0xF8, y * 8 & 0xF8, 96);
}

// Fills side by side pixels from (x0, y0) with one colour; the caller keeps the square inside the
// frame, since px does no checking.
void paintSquare(Movie& m, int f, int x0, int y0, int side, int r, int g, int b, int a = 255)
{
    for (int y = y0; y < y0 + side; ++y)
        for (int x = x0; x < x0 + side; ++x)
            m.set(f, x, y, r, g, b, a);
}

enum Scene { OneFrame, SmallChanges, RepeatedFrame, TransparencyComesAndGoes, OpaquePalette, Noise };

// A value outside the enum gives an empty Movie.
Movie makeScene(Scene scene)
{
    switch (scene) {
    case OneFrame: {
        Movie m = blankMovie(40, 30, 1);
        paintGradient(m, 0, 0);
        return m;
    }
    case SmallChanges: {
        Movie m = blankMovie(64, 48, 6);
        for (int f = 0; f < m.count; ++f) {
            paintGradient(m, f, 0);
            // A 5-pixel yellow square moves 3 right and 1 down per frame over a gradient that
            // stays the same.
            paintSquare(m, f, 4 + f * 3, 10 + f, 5, 250, 250, 0);
        }
        return m;
    }
    case RepeatedFrame: {
        Movie m = blankMovie(32, 32, 3);
        for (int f = 0; f < m.count; ++f)
            paintGradient(m, f, 0);
        // Frames 0 and 1 are identical; only frame 2 gains a 4-pixel white square at (20, 3).
        paintSquare(m, 2, 20, 3, 4, 255, 255, 255);
        return m;
    }
    case TransparencyComesAndGoes: {
        // A hole opens in frame 1, moves in frame 2 and closes in frame 3.
        Movie m = blankMovie(48, 40, 4);
        for (int f = 0; f < m.count; ++f)
            paintGradient(m, f, 0);
        // Frame 0 already has a fully transparent square at (30, 30), which is opaque again in
        // frame 1.
        paintSquare(m, 0, 30, 30, 6, 0, 0, 0, 0);
        paintSquare(m, 1, 10, 10, 8, 0, 0, 0, 0);
        // Alpha 100 lies under the tlevel of 128 that reduce sets.
        paintSquare(m, 2, 14, 12, 8, 0, 0, 0, 100);
        // Frame 3 has no alpha below 255, only a red corner.
        paintSquare(m, 3, 0, 0, 3, 255, 0, 0);
        return m;
    }
    case OpaquePalette: {
        // Exactly 256 opaque colours: no entry is left for transparency.
        Movie m = blankMovie(16, 16, 3);
        for (int f = 0; f < m.count; ++f)
            for (int i = 0; i < 256; ++i)
                m.set(f, i % 16, i / 16, i, 255 - i, (i * 7) & 0xFF);
        m.set(1, 3, 3, 200, 255 - 200, (200 * 7) & 0xFF); // colours already present

        // (0, 255, 0) is colour i = 0, so this frame adds no colour either.
        m.set(2, 9, 4, 0, 255, 0);
        return m;
    }
    case Noise: {
        // Random colours make the LZW table fill up, so codes reach 12 bits
        // and clear codes follow.
        Movie m = blankMovie(160, 120, 3);
        // The fixed seed keeps the noise, and so the written files, the same on every run.
        QRandomGenerator rng(7);
        for (int f = 0; f < m.count; ++f)
            for (int y = 0; y < m.height; ++y)
                for (int x = 0; x < m.width; ++x) {
                    const quint32 v = rng.generate();
                    // The top byte decides transparency: values under 20, about 20 pixels in 256,
                    // get alpha 0.
                    m.set(f, x, y, v & 0xFF, (v >> 8) & 0xFF, (v >> 16) & 0xFF, (v >> 24) < 20 ? 0 : 255);
                }
        return m;
    }
    }
    return Movie();
}

// A palette state together with one index per pixel for every frame of a movie.
struct Reduced
{
    NuvGifState state;
    Bytes indices; // 2 bytes per pixel as the reduction needs; first half used
};

// Works on its own copy of the movie. The index buffer is sized at two bytes per pixel for the
// call, then cut to one byte per pixel. tlevel 128 and bcolor -1 are set before the call, and a
// failed reduction stops the whole test run.
Reduced reduce(Movie m)
{
    Reduced r;
    const size_t n = size_t(m.width) * m.height * m.count;
    r.indices.assign(n * 2, 0);
    r.state.tlevel = 128;
    r.state.bcolor = -1;
    if (ConvertTo8bit(r.state, 6, int64_t(n), r.indices.data(), m.rgba.data()) != 0)
        qFatal("reduction failed");
    r.indices.resize(n);
    return r;
}

// What a decoder must show: the palette colour, or nothing at the transparent index.
Bytes expectedRgba(const Reduced& r)
{
    // Pixels at the transparent index stay all zero, and firstMismatch then checks only their
    // alpha.
    Bytes out(r.indices.size() * 4, 0);
    for (size_t i = 0; i < r.indices.size(); ++i) {
        const int k = r.indices[i];
        if (k == r.state.trns_idx)
            continue;
        out[i * 4] = r.state.pal[k][0];
        out[i * 4 + 1] = r.state.pal[k][1];
        out[i * 4 + 2] = r.state.pal[k][2];
        out[i * 4 + 3] = 255;
    }
    return out;
}

// All frames of a file drawn as the viewer shows them, full canvas each.
QByteArray decodeWithMagick(const QString& file)
{
    // -coalesce makes each frame a full canvas with earlier frames and disposal applied, so the
    // output has width*height*4 bytes per frame, laid out as expectedRgba lays out its bytes.
    return runTool("convert", {file, "-coalesce", "-depth", "8", "rgba:-"});
}

QByteArray decodeWithFfmpeg(const QString& file)
{
    // passthrough keeps one output frame per GIF frame instead of resampling to a frame rate, so
    // the frame count matches expectedRgba.
    return runTool("ffmpeg", {"-v", "error", "-i", file, "-fps_mode", "passthrough", "-f", "rawvideo", "-pix_fmt",
                              "rgba", "-"});
}

// First differing pixel, or -1. Transparent pixels compare by alpha only.
qint64 firstMismatch(const Bytes& expected, const QByteArray& decoded)
{
    // -2 marks a size mismatch, distinct from -1 for a match and from any pixel index.
    if (size_t(decoded.size()) != expected.size())
        return -2;
    const auto* d = reinterpret_cast<const unsigned char*>(decoded.constData());
    for (size_t i = 0; i < expected.size(); i += 4) {
        const bool clear = expected[i + 3] == 0;
        // Expected alpha 0 and decoded (12, 40, 9, 0) count as equal; an expected (8, 0, 96, 255)
        // must match all four bytes.
        if (clear ? d[i + 3] != 0 : std::memcmp(&expected[i], d + i, 4) != 0)
            return qint64(i / 4);
    }
    return -1;
}

// The blocks of a GIF file as written; fails on any malformed structure.
struct GifFrame
{
    // -1 means no graphic control extension came before the image.
    int disposal = -1, delay = -1, transparentFlag = -1, transparentIndex = -1;
    int x = 0, y = 0, w = 0, h = 0, minCodeSize = 0;
};

struct GifLayout
{
    bool valid = false;
    // tableEntries is the global colour table size; loop stays -1 when there is no NETSCAPE block.
    int width = 0, height = 0, tableEntries = 0, loop = -1;
    QVector<GifFrame> frames;
};

int le16(const QByteArray& d, int at)
{
    // GIF stores 16-bit fields little-endian.
    return quint8(d[at]) | quint8(d[at + 1]) << 8;
}

// Skips data sub-blocks; returns the position after the terminator or -1.
int skipSubBlocks(const QByteArray& d, int at)
{
    // Each sub-block is a length byte followed by that many bytes; a zero length ends the chain.
    while (at < d.size()) {
        const int n = quint8(d[at]);
        at += 1 + n;
        if (n == 0)
            return at;
    }
    return -1;
}

GifLayout parseGif(const QByteArray& d)
{
    GifLayout g;
    // Requires the GIF89a signature and the global colour table flag in the packed byte of the
    // logical screen descriptor.
    if (d.size() < 13 || !d.startsWith("GIF89a") || !(quint8(d[10]) & 0x80))
        return g;
    g.width = le16(d, 6);
    g.height = le16(d, 8);
    // The low three bits n give 2^(n+1) entries: 7 gives 256, 4 gives 32.
    g.tableEntries = 2 << (quint8(d[10]) & 7);
    // Blocks start after the 13-byte header and 3 bytes per table entry.
    int at = 13 + 3 * g.tableEntries;
    GifFrame pending;
    // at becomes -1 when sub-blocks run past the end, which leaves valid false.
    while (at >= 0 && at < d.size()) {
        const quint8 id = quint8(d[at]);
        if (id == 0x3B) {
            // The trailer only counts when it is the very last byte.
            g.valid = at + 1 == d.size();
            return g;
        }
        if (id == 0x21 && at + 2 < d.size() && quint8(d[at + 1]) == 0xF9) {
            // at+2 is the block size byte. The packed byte follows, with disposal in bits 2-4 and
            // the transparency flag in bit 0, then the delay and the transparent index.
            const quint8 packed = quint8(d[at + 3]);
            pending.disposal = packed >> 2 & 7;
            pending.transparentFlag = packed & 1;
            pending.delay = le16(d, at + 4);
            pending.transparentIndex = quint8(d[at + 6]);
            // The control block's fields wait in pending until the next image descriptor takes
            // them.
            at = skipSubBlocks(d, at + 2);
        } else if (id == 0x21 && d.mid(at + 2, 12) == QByteArray("\x0bNETSCAPE2.0", 12)) {
            // at+14 is the length of the 3-byte sub-block, at+15 its id and at+16 the repeat
            // count.
            g.loop = le16(d, at + 16);
            at = skipSubBlocks(d, at + 14);
        } else if (id == 0x2C) {
            pending.x = le16(d, at + 1);
            pending.y = le16(d, at + 3);
            pending.w = le16(d, at + 5);
            pending.h = le16(d, at + 7);
            // Byte 10 is read as the LZW minimum code size, the byte right after the packed byte
            // at 9.
            pending.minCodeSize = quint8(d[at + 10]);
            g.frames << pending;
            // Reset so that a frame without its own control block reports -1 instead of the
            // previous frame's values.
            pending = GifFrame();
            at = skipSubBlocks(d, at + 11);
        } else {
            // Any other block ends parsing with valid false.
            return g;
        }
    }
    return g;
}

QByteArray readAll(const QString& path)
{
    QFile f(path);
    // An unreadable file gives empty data, which parseGif reports as invalid.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

class TestGifWriter : public QObject
{
    Q_OBJECT
private slots:
    void roundTrip_data();
    void roundTrip();
    void changedRectangles();
    void identicalFrameWithoutTransparency();
    void loopBlock_data();
    void loopBlock();
    void colourTableSize_data();
    void colourTableSize();
    void lzwCodeWidthAtEveryLength();
    void progressAndErrorLines();
    void failedWriteRemovesFile();
    void refusesSizesGifCannotHold();
    void parallelExportsKeepTheirOwnState();

private:
    // Created once per test object; every output file lives here and goes when it is destroyed.
    QTemporaryDir m_dir;
    QString path(const QString& name) const { return m_dir.filePath(name); }
};

void TestGifWriter::roundTrip_data()
{
    QTest::addColumn<int>("scene");
    // wantTransparentIndex is the trns_idx the reduction must report: 0 for scenes that leave room
    // in the palette, -1 when 256 opaque colours fill it.
    QTest::addColumn<int>("wantTransparentIndex");
    QTest::newRow("one frame") << int(OneFrame) << 0;
    QTest::newRow("small changes") << int(SmallChanges) << 0;
    QTest::newRow("repeated frame") << int(RepeatedFrame) << 0;
    QTest::newRow("transparency comes and goes") << int(TransparencyComesAndGoes) << 0;
    QTest::newRow("256 opaque colours") << int(OpaquePalette) << -1;
    QTest::newRow("noise past 12-bit codes") << int(Noise) << 0;
}

void TestGifWriter::roundTrip()
{
    QFETCH(int, scene);
    QFETCH(int, wantTransparentIndex);
    const Movie movie = makeScene(Scene(scene));
    Reduced r = reduce(movie);
    QCOMPARE(r.state.trns_idx, wantTransparentIndex);
    const Bytes expected = expectedRgba(r);
    const QString file = path(QString("round%1.gif").arg(scene));
    // SaveAGIF takes a non-const pointer, so it is handed a copy of the indices.
    Bytes frames = r.indices;
    // Delay 7 for every frame and loop count 0.
    QCOMPARE(SaveAGIF(r.state, file.toLocal8Bit().constData(), frames.data(), 7, movie.width, movie.height,
                      movie.count, 0),
             0);

    const GifLayout layout = parseGif(readAll(file));
    QVERIFY(layout.valid);
    QCOMPARE(layout.frames.size(), movie.count);
    for (const GifFrame& f : layout.frames) {
        QCOMPARE(f.delay, 7);
        QCOMPARE(f.transparentFlag, wantTransparentIndex >= 0 ? 1 : 0);
        // Disposal 1 is always allowed; disposal 2 (restore to background) only when the palette
        // has a transparent index.
        QVERIFY(f.disposal == 1 || (f.disposal == 2 && wantTransparentIndex >= 0));
    }
    QCOMPARE(firstMismatch(expected, decodeWithMagick(file)), qint64(-1));
    QCOMPARE(firstMismatch(expected, decodeWithFfmpeg(file)), qint64(-1));

    // %T prints each frame's delay and %D its disposal, one line per frame.
    const QStringList shown = QString(runTool("identify", {"-format", "%T %D\n", file})).split('\n', Qt::SkipEmptyParts);
    QCOMPARE(shown.size(), movie.count);
    for (int i = 0; i < shown.size(); ++i)
        QCOMPARE(shown[i], QString("7 ") + (layout.frames[i].disposal == 2 ? "Background" : "None"));
}

void TestGifWriter::changedRectangles()
{
    {
        Reduced r = reduce(makeScene(SmallChanges));
        const QString file = path("rects.gif");
        QCOMPARE(SaveAGIF(r.state, file.toLocal8Bit().constData(), r.indices.data(), 5, 64, 48, 6, 0), 0);
        const GifLayout g = parseGif(readAll(file));
        QVERIFY(g.valid);
        // The first frame covers the full 64x48 canvas.
        QCOMPARE(g.frames[0].w, 64);
        QCOMPARE(g.frames[0].h, 48);
        // The square moves 3 right and 1 down: old and new squares together.
        for (int f = 1; f < 6; ++f) {
            const GifFrame& fr = g.frames[f];
            // Frame f covers the squares of frames f-1 and f. x runs from 4+(f-1)*3 to 4+f*3+4,
            // which is 8 wide, and y spans 5+1 = 6 rows. For f = 1 that is (4, 10, 8, 6).
            QCOMPARE(fr.x, 4 + (f - 1) * 3);
            QCOMPARE(fr.y, 10 + f - 1);
            QCOMPARE(fr.w, 8);
            QCOMPARE(fr.h, 6);
        }
    }
    {
        Reduced r = reduce(makeScene(RepeatedFrame));
        const QString file = path("repeat.gif");
        QCOMPARE(SaveAGIF(r.state, file.toLocal8Bit().constData(), r.indices.data(), 5, 32, 32, 3, 0), 0);
        const GifLayout g = parseGif(readAll(file));
        QVERIFY(g.valid);
        QCOMPARE(g.frames[1].x, 0);
        QCOMPARE(g.frames[1].y, 0);
        // Frame 1 repeats frame 0, yet a 1x1 image at the origin is still written.
        QCOMPARE(g.frames[1].w, 1);
        QCOMPARE(g.frames[1].h, 1);
        // Only the area of frame 2's white square is rewritten.
        QCOMPARE(g.frames[2].x, 20);
        QCOMPARE(g.frames[2].w, 4);
    }
    {
        // Frame 0 disposes of its area (restore to background) because its
        // pixels turn transparent in frame 1; so does frame 1 for frame 2.
        Reduced r = reduce(makeScene(TransparencyComesAndGoes));
        const QString file = path("holes.gif");
        QCOMPARE(SaveAGIF(r.state, file.toLocal8Bit().constData(), r.indices.data(), 5, 48, 40, 4, 0), 0);
        const GifLayout g = parseGif(readAll(file));
        QVERIFY(g.valid);
        QCOMPARE(g.frames[0].disposal, 2);
        QCOMPARE(g.frames[1].disposal, 2);
        // Frame 3 has no transparent pixels, so frame 2 keeps its area, and so does the last
        // frame.
        QCOMPARE(g.frames[2].disposal, 1);
        QCOMPARE(g.frames[3].disposal, 1);
        QCOMPARE(g.frames[0].transparentIndex, 0);
    }
}

void TestGifWriter::identicalFrameWithoutTransparency()
{
    // Two palette entries with entry 1 red, and trns_idx -1 leaves the writer no transparent
    // index.
    NuvGifState st;
    st.palsize = 2;
    st.trns_idx = -1;
    st.pal[1][0] = 255;
    // Two 8x8 frames, every pixel index 1.
    Bytes frames(8 * 8 * 2, 1);
    const Bytes expectedFrames = frames;
    const QString file = path("same.gif");
    // Loop -1, so no NETSCAPE block is written.
    QCOMPARE(SaveAGIF(st, file.toLocal8Bit().constData(), frames.data(), 3, 8, 8, 2, -1), 0);
    QCOMPARE(frames, expectedFrames); // nothing replaced, nothing disposed of
    const GifLayout g = parseGif(readAll(file));
    QVERIFY(g.valid);
    // The unchanged second frame is a 1x1 image without the transparency flag.
    QCOMPARE(g.frames[1].w, 1);
    QCOMPARE(g.frames[1].transparentFlag, 0);
    QCOMPARE(g.frames[0].disposal, 1);
    const QByteArray decoded = decodeWithMagick(file);
    QCOMPARE(decoded.size(), 8 * 8 * 2 * 4);
    for (int i = 0; i < decoded.size(); i += 4)
        QCOMPARE(decoded.mid(i, 4), QByteArray("\xff\x00\x00\xff", 4));
}

void TestGifWriter::loopBlock_data()
{
    // The -1 row writes no loop block, so identify prints no Iterations line and the capture is an
    // empty string.
    QTest::addColumn<int>("loops");
    QTest::addColumn<QString>("iterations");
    // ImageMagick counts plays: the repeats of the loop block plus one.
    QTest::newRow("none") << -1 << QString();
    QTest::newRow("for ever") << 0 << QString("0");
    QTest::newRow("twice more") << 2 << QString("3");
}

void TestGifWriter::loopBlock()
{
    QFETCH(int, loops);
    QFETCH(QString, iterations);
    Reduced r = reduce(makeScene(RepeatedFrame));
    const QString file = path(QString("loop%1.gif").arg(loops));
    QCOMPARE(SaveAGIF(r.state, file.toLocal8Bit().constData(), r.indices.data(), 10, 32, 32, 3, loops), 0);
    // parseGif reads the count back from the NETSCAPE block.
    QCOMPARE(parseGif(readAll(file)).loop, loops);
    const QString verbose = runTool("identify", {"-verbose", file});
    const QRegularExpression re("Iterations: (\\d+)");
    QCOMPARE(re.match(verbose).captured(1), iterations);
}

void TestGifWriter::colourTableSize_data()
{
    QTest::addColumn<int>("entries");
    QTest::addColumn<int>("tableEntries");
    QTest::addColumn<int>("minCodeSize");
    // palsize is rounded up to a power of two, and the minimum code size is its log2 but never
    // below 2. So 2 gives 2 entries and size 2, 3 gives 4 and 2, 17 gives 32 and 5, and 129 gives
    // 256 and 8.
    QTest::newRow("2") << 2 << 2 << 2;
    QTest::newRow("3") << 3 << 4 << 2;
    QTest::newRow("17") << 17 << 32 << 5;
    QTest::newRow("129") << 129 << 256 << 8;
}

void TestGifWriter::colourTableSize()
{
    QFETCH(int, entries);
    QFETCH(int, tableEntries);
    QFETCH(int, minCodeSize);
    NuvGifState st;
    st.palsize = entries;
    st.trns_idx = 0;
    for (int k = 0; k < entries; ++k)
        st.pal[k][1] = (unsigned char)(k * 255 / entries);
    Bytes frame(size_t(entries) * 3);
    for (size_t i = 0; i < frame.size(); ++i)
        frame[i] = (unsigned char)(1 + i % (entries - 1));
    const QString file = path(QString("table%1.gif").arg(entries));
    // One frame, entries pixels wide and 3 high.
    QCOMPARE(SaveAGIF(st, file.toLocal8Bit().constData(), frame.data(), 100, entries, 3, 1, 0), 0);
    // SaveAGIF writes the rounded table size back into the state.
    QCOMPARE(st.palsize, tableEntries);
    const GifLayout g = parseGif(readAll(file));
    QVERIFY(g.valid);
    QCOMPARE(g.tableEntries, tableEntries);
    QCOMPARE(g.frames[0].minCodeSize, minCodeSize);
    QCOMPARE(decodeWithMagick(file).size(), entries * 3 * 4);
}

// Every image length from 1 to 300 pixels, of one repeated index and of
// random indices, so the last string and the end code meet each point where
// the decoder widens its codes; a 256-colour row reaches 12-bit codes.
void TestGifWriter::lzwCodeWidthAtEveryLength()
{
    QRandomGenerator rng(11);
    QStringList files;
    Bytes expected;
    // Writes a single-frame file for a row of indices and appends the RGBA a decoder must give:
    // palette entry k is red k, green 0, blue 255-k.
    auto add = [&](const Bytes& row, int entries) {
        NuvGifState st;
        st.palsize = entries;
        st.trns_idx = -1;
        for (int k = 0; k < entries; ++k) {
            st.pal[k][0] = (unsigned char)k;
            st.pal[k][2] = (unsigned char)(255 - k);
        }
        Bytes copy = row;
        const QString file = path(QString("lzw%1.gif").arg(files.size()));
        // Long rows are folded into 100 columns: ImageMagick refuses very wide images.
        const int width = row.size() > 1000 ? 100 : int(row.size());
        const int height = int(row.size()) / width;
        // Delay 1, loop -1.
        QCOMPARE(SaveAGIF(st, file.toLocal8Bit().constData(), copy.data(), 1, width, height, 1, -1), 0);
        files << file;
        for (unsigned char k : row)
            expected.insert(expected.end(), {k, 0, (unsigned char)(255 - k), 255});
    };
    // 600 short files: each length once with every index 1 over two colours, and once with random
    // indices over four.
    for (int len = 1; len <= 300; ++len) {
        add(Bytes(size_t(len), 1), 2);
        Bytes random(static_cast<size_t>(len));
        for (auto& v : random)
            v = (unsigned char)rng.bounded(4);
        add(random, 4);
    }
    // The three long rows bring the total to 603 files. The single convert run below outputs their
    // pixels in the order the files are listed, which is the order expected was built in.
    for (int len : {5000, 9000, 20000}) {
        Bytes random(static_cast<size_t>(len));
        for (auto& v : random)
            v = (unsigned char)rng.bounded(256);
        add(random, 256);
    }
    // Single-frame files of different sizes: one ImageMagick run, no coalescing.
    QCOMPARE(firstMismatch(expected, runTool("convert", files + QStringList{"-depth", "8", "rgba:-"})), qint64(-1));
}

void TestGifWriter::progressAndErrorLines()
{
    Reduced r = reduce(makeScene(OneFrame));
    const QByteArray good = path("lines.gif").toLocal8Bit();
    // A successful write prints only the Writing line, with the path as given.
    QCOMPARE(captureStdout([&] { SaveAGIF(r.state, good.constData(), r.indices.data(), 100, 40, 30, 1, 0); }),
             QString("Writing '%1'...\n").arg(QString(good)));
    // The folder does not exist, so opening fails and SaveAGIF returns 1 after printing its error
    // line.
    const QByteArray bad = path("missing/folder/x.gif").toLocal8Bit();
    int result = 0;
    QCOMPARE(captureStdout([&] { result = SaveAGIF(r.state, bad.constData(), r.indices.data(), 100, 40, 30, 1, 0); }),
             QString("Error: can't open '%1'\n").arg(QString(bad)));
    QCOMPARE(result, 1);
}

// A file size limit makes the writes fail part way: the result is 1 and no
// truncated file stays behind.
void TestGifWriter::failedWriteRemovesFile()
{
    Reduced r = reduce(makeScene(Noise));
    const QString file = path("full.gif");
    struct rlimit old;
    getrlimit(RLIMIT_FSIZE, &old);
    // Ignoring SIGXFSZ makes writes past the limit fail with an error instead of ending the
    // process.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = old;
    // 20000 bytes; the test relies on three 160x120 noise frames needing more than that.
    small.rlim_cur = 20000;
    setrlimit(RLIMIT_FSIZE, &small);
    const int result = SaveAGIF(r.state, file.toLocal8Bit().constData(), r.indices.data(), 5, 160, 120, 3, 0);
    // The limit and handler are restored before any check, because a failing QCOMPARE returns at
    // once and would leave them in force for later tests.
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);
    QCOMPARE(result, 1);
    QVERIFY(!QFile::exists(file));
}

void TestGifWriter::refusesSizesGifCannotHold()
{
    NuvGifState st;
    st.palsize = 2;
    unsigned char pixel = 0;
    const QString file = path("huge.gif");
    const QByteArray name = file.toLocal8Bit();
    // 70000 is more than the 65535 that the 16-bit width field can hold. A failing QCOMPARE inside
    // the lambda only leaves the lambda.
    QString printed = captureStdout([&] { QCOMPARE(SaveAGIF(st, name.constData(), &pixel, 1, 70000, 1, 1, 0), 1); });
    QCOMPARE(printed, QString("Error: image too large\n"));
    // A frame count of zero is refused as well.
    QCOMPARE(SaveAGIF(st, name.constData(), &pixel, 1, 1, 1, 0, 0), 1);
    // Neither refused call leaves a file behind.
    QVERIFY(!QFile::exists(file));
}

// Two exports at once, each with a state of its own, give the same files as
// one after the other.
void TestGifWriter::parallelExportsKeepTheirOwnState()
{
    const Movie a = makeScene(Noise);
    const Movie b = makeScene(TransparencyComesAndGoes);
    // Each export reduces and writes the same movie four times into one file, so the last round's
    // output is what gets compared. this is captured only for path().
    auto exportMovie = [this](const Movie& m, const QString& name) {
        for (int round = 0; round < 4; ++round) {
            Reduced r = reduce(m);
            SaveAGIF(r.state, path(name).toLocal8Bit().constData(), r.indices.data(), 4, m.width, m.height, m.count, 0);
        }
    };
    exportMovie(a, "serialA.gif");
    exportMovie(b, "serialB.gif");
    // The two threads get separate movies, separate states and separate file names.
    std::thread ta([&] { exportMovie(a, "parallelA.gif"); });
    std::thread tb([&] { exportMovie(b, "parallelB.gif"); });
    ta.join();
    tb.join();
    QCOMPARE(readAll(path("parallelA.gif")), readAll(path("serialA.gif")));
    QCOMPARE(readAll(path("parallelB.gif")), readAll(path("serialB.gif")));
    // Guards against both sides being empty, which is what readAll returns on failure.
    QVERIFY(!readAll(path("serialA.gif")).isEmpty());
}

NUV_TEST_MAIN(TestGifWriter)
#include "tst_gifwriter.moc"
