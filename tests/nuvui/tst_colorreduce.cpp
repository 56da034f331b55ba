/*
 * Tests ConvertTo8bit, which turns RGBA pixels into one palette index per pixel and fills the
 * palette, palette size and transparent index of a NuvGifState. The inputs are picked to reach the
 * exact-colour path, the path that groups colours into 7-bit cells, and the Wu quantizer. Other
 * tests cover the alpha threshold, blending onto a background, other colour types and very large
 * pixel counts. reduce is the common entry point, and paletteMatches and psnr judge the output
 * through the palette entry of each pixel's index. The last test also calls the Wu histogram,
 * moment and box-sum operations directly.
 */
#include "nuvtestenv.h"

#include "nuvcolorreduce.h"
#include "nuvwutables.h"

#include <QRandomGenerator>

#include <cmath>
#include <set>
#include <vector>

namespace {

using Bytes = std::vector<unsigned char>;

struct Rgba
{
    // Channel values are meant to be 0..255; pixelsOf casts each one to a byte.
    int r, g, b, a;
};

// Flattens the list into R, G, B, A bytes, four per pixel.
Bytes pixelsOf(const std::vector<Rgba>& list)
{
    Bytes px;
    for (const Rgba& p : list)
        px.insert(px.end(), {(unsigned char)p.r, (unsigned char)p.g, (unsigned char)p.b, (unsigned char)p.a});
    return px;
}

// code stays -1 until ConvertTo8bit has run.
struct Result
{
    NuvGifState st;
    Bytes idx;
    int code = -1;
};

// Takes the pixels by value, because ConvertTo8bit can rewrite them (see blendingOntoBackground).
// The index buffer gets two bytes per pixel, as in every call in this file, and is prefilled with
// 0xEE so unwritten entries show. It is trimmed to one byte per pixel afterwards.
Result reduce(Bytes px, int tlevel = 128, int bcolor = -1)
{
    Result r;
    r.st.tlevel = tlevel;
    r.st.bcolor = bcolor;
    const int64_t n = int64_t(px.size() / 4);
    r.idx.assign(size_t(n) * 2, 0xEE);
    r.code = ConvertTo8bit(r.st, 6, n, r.idx.data(), px.data());
    r.idx.resize(size_t(n));
    return r;
}

// n distinct opaque colours, spread so that they share few cube cells.
std::vector<Rgba> distinctColours(int n, int step = 37)
{
    // For example, i = 7 with step 37 gives v = 259, so the colour is (3, 40, 77).
    std::vector<Rgba> list;
    for (int i = 0; i < n; ++i) {
        const int v = i * step;
        list.push_back({v & 0xFF, (v >> 8) * 40 & 0xFF, (i * 11) & 0xFF, 255});
    }
    return list;
}

bool paletteMatches(const Result& r, size_t i, int red, int green, int blue)
{
    // Compares only the RGB channels of the palette entry that pixel i was mapped to.
    const unsigned char* e = r.st.pal[r.idx[i]];
    return e[0] == red && e[1] == green && e[2] == blue;
}

// Peak signal-to-noise ratio over the RGB channels, with the mean squared error taken over pixels
// × 3. For example, an mse of 65.025 gives 10 × log10(65025 / 65.025) = 30 dB.
double psnr(const Result& r, const Bytes& px)
{
    double se = 0;
    for (size_t i = 0; i < r.idx.size(); ++i)
        for (int c = 0; c < 3; ++c) {
            const double d = double(r.st.pal[r.idx[i]][c]) - px[i * 4 + c];
            se += d * d;
        }
    const double mse = se / double(r.idx.size() * 3);
    return 10.0 * std::log10(255.0 * 255.0 / mse);
}

// Red follows x, green follows y and blue follows x + y, each scaled to 0..255; w and h must both
// exceed 1.
Bytes gradient(int w, int h)
{
    Bytes px;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            px.insert(px.end(), {(unsigned char)(x * 255 / (w - 1)), (unsigned char)(y * 255 / (h - 1)),
                                 (unsigned char)((x + y) * 255 / (w + h - 2)), 255});
    return px;
}

} // namespace

class TestColorReduce : public QObject
{
    Q_OBJECT
private slots:
    void paletteShapes_data();
    void paletteShapes();
    void exactColoursComeBack_data();
    void exactColoursComeBack();
    void sevenBitPath();
    void wuPathOnGradient();
    void transparencyKeepsEntryZero_data();
    void transparencyKeepsEntryZero();
    void alphaThreshold();
    void blendingOntoBackground();
    void otherColourTypesAreLeftAlone();
    void wuSumsDoNotWrapOnLargeInputs();
};

// Sizes of the palette and the transparent index for the typical inputs.
void TestColorReduce::paletteShapes_data()
{
    QTest::addColumn<int>("opaque");
    QTest::addColumn<int>("transparent");
    QTest::addColumn<int>("palsize");
    QTest::addColumn<int>("trnsIdx");
    // Opaque colours take entries after the reserved transparent entry 0, so 3 colours give 4
    // entries. 256 colours fill the palette, which leaves no transparent index (-1).
    QTest::newRow("all transparent") << 0 << 10 << 1 << 0;
    QTest::newRow("3 colours and holes") << 3 << 2 << 4 << 0;
    QTest::newRow("3 opaque colours") << 3 << 0 << 4 << 0;
    QTest::newRow("256 opaque colours") << 256 << 0 << 256 << -1;
}

void TestColorReduce::paletteShapes()
{
    QFETCH(int, opaque);
    QFETCH(int, transparent);
    QFETCH(int, palsize);
    QFETCH(int, trnsIdx);
    std::vector<Rgba> list = distinctColours(opaque);
    // Alpha 0 is below the threshold of 128, so these pixels must map to index 0.
    for (int i = 0; i < transparent; ++i)
        list.push_back({9, 9, 9, 0});
    const Result r = reduce(pixelsOf(list));
    QCOMPARE(r.code, 0);
    QCOMPARE(r.st.palsize, palsize);
    QCOMPARE(r.st.trns_idx, trnsIdx);
    for (int i = 0; i < opaque + transparent; ++i) {
        if (i >= opaque)
            QCOMPARE(int(r.idx[size_t(i)]), 0);
        else
            QVERIFY(paletteMatches(r, size_t(i), list[size_t(i)].r, list[size_t(i)].g, list[size_t(i)].b));
    }
}

void TestColorReduce::exactColoursComeBack_data()
{
    QTest::addColumn<int>("colours");
    QTest::newRow("1") << 1;
    QTest::newRow("200") << 200;
    QTest::newRow("255") << 255;
    QTest::newRow("256") << 256;
}

// At most 256 colours: every pixel maps to its own colour, entries appear in
// cube-cell order (red outermost), and the background stays at entry 0.
void TestColorReduce::exactColoursComeBack()
{
    QFETCH(int, colours);
    // Seeding with the colour count makes each row reproducible. The set rejects repeats, so the
    // list holds exactly that many distinct 24-bit colours.
    QRandomGenerator rng(colours);
    std::set<quint32> seen;
    std::vector<Rgba> list;
    while (int(seen.size()) < colours) {
        const quint32 v = rng.generate() & 0xFFFFFF;
        if (seen.insert(v).second)
            list.push_back({int(v >> 16), int(v >> 8 & 0xFF), int(v & 0xFF), 255});
    }
    std::vector<Rgba> image;
    // The image is 2000 pixels drawn at random from the list, so some colours repeat.
    for (int k = 0; k < 2000; ++k)
        image.push_back(list[rng.bounded(colours)]);
    const Result r = reduce(pixelsOf(image));
    // Entry 0 is reserved except when 256 colours leave no room for it.
    QCOMPARE(r.st.palsize, colours == 256 ? 256 : colours + 1);
    for (size_t i = 0; i < image.size(); ++i)
        QVERIFY(paletteMatches(r, i, image[i].r, image[i].g, image[i].b));
    const int first = colours == 256 ? 0 : 1;
    for (int k = first + 1; k < r.st.palsize; ++k) {
        const unsigned char* a = r.st.pal[k - 1];
        const unsigned char* b = r.st.pal[k];
        // The cell key keeps the top 7 bits of each channel, with red outermost; for example (255,
        // 0, 0) gives 127 << 14. Consecutive entries must not decrease.
        const int cellA = (a[0] >> 1) << 14 | (a[1] >> 1) << 7 | (a[2] >> 1);
        const int cellB = (b[0] >> 1) << 14 | (b[1] >> 1) << 7 | (b[2] >> 1);
        QVERIFY(cellA <= cellB);
    }
}

// 300 colours in 200 cells: one entry per cell, the cell's corner colour.
void TestColorReduce::sevenBitPath()
{
    std::vector<Rgba> list;
    for (int c = 0; c < 200; ++c) {
        // All channels are even. The first 100 colours get a +1 twin in the same 7-bit cell, which
        // makes 300 colours in 200 cells and a palette of 200 + 1. Each pixel must map to its
        // colour with the low bit cleared, so (13, 25, 65) maps to (12, 24, 64).
        const int r = (c % 20) * 12, g = (c / 20) * 24, b = 64;
        list.push_back({r, g, b, 255});
        if (c < 100)
            list.push_back({r + 1, g + 1, b + 1, 255});
    }
    const Result r = reduce(pixelsOf(list));
    QCOMPARE(r.st.palsize, 201);
    QCOMPARE(r.st.trns_idx, 0);
    for (size_t i = 0; i < list.size(); ++i)
        QVERIFY(paletteMatches(r, i, list[i].r & 0xFE, list[i].g & 0xFE, list[i].b & 0xFE));
}

void TestColorReduce::wuPathOnGradient()
{
    // The gradient has 256 × 128 = 32768 pixels. A copy goes into the call so that psnr compares
    // against the untouched pixels.
    const Bytes px = gradient(256, 128);
    Bytes copy = px;
    Result r;
    r.idx.assign(px.size() / 2, 0);
    r.code = ConvertTo8bit(r.st, 6, int64_t(px.size() / 4), r.idx.data(), copy.data());
    r.idx.resize(px.size() / 4);
    QCOMPARE(r.code, 0);
    QCOMPARE(r.st.palsize, 256);
    QCOMPARE(r.st.trns_idx, 0);
    std::set<int> used(r.idx.begin(), r.idx.end());
    // Entry 0 stays reserved even though no pixel here is transparent.
    QVERIFY(!used.count(0)); // entry 0 is for transparent pixels only
    QVERIFY(used.size() > 200);
    const double quality = psnr(r, px);
    QVERIFY2(quality > 30.0, qPrintable(QString::number(quality)));
}

// With any pixel below the threshold, a full palette of 256 colours (or
// cells) no longer fits: the next path takes over and entry 0 stays free.
void TestColorReduce::transparencyKeepsEntryZero_data()
{
    QTest::addColumn<bool>("cellsShared");
    QTest::addColumn<int>("palsize");
    // In the first row each pair differs only in the lowest bit of blue, so 256 colours share 128
    // cells and the palette has 128 + 1 entries. A palsize of -1 skips the size check.
    QTest::newRow("256 colours in 128 cells: 7 bits") << true << 129;
    QTest::newRow("256 colours in 256 cells: Wu") << false << -1;
}

void TestColorReduce::transparencyKeepsEntryZero()
{
    QFETCH(bool, cellsShared);
    QFETCH(int, palsize);
    std::vector<Rgba> list;
    for (int i = 0; i < 256; ++i)
        list.push_back(cellsShared ? Rgba{(i / 2) * 2, 40, 80 + (i & 1), 255} : Rgba{i, 255 - i, i / 2 * 2, 255});
    // One fully transparent pixel is enough to claim entry 0.
    list.push_back({1, 2, 3, 0});
    const Result r = reduce(pixelsOf(list));
    QCOMPARE(r.st.trns_idx, 0);
    if (palsize > 0)
        QCOMPARE(r.st.palsize, palsize);
    QVERIFY(r.st.palsize <= 256);
    QCOMPARE(int(r.idx.back()), 0);
    for (int i = 0; i < 256; ++i)
        QVERIFY(r.idx[size_t(i)] != 0);
}

void TestColorReduce::alphaThreshold()
{
    // Alpha 128 meets the threshold and counts as opaque, while 127 falls below it. That gives
    // entry 0 plus two colours, with the darker colour at index 1.
    const Result r = reduce(pixelsOf({{10, 20, 30, 128}, {10, 20, 30, 127}, {40, 50, 60, 255}}));
    QCOMPARE(r.st.palsize, 3);
    QVERIFY(paletteMatches(r, 0, 10, 20, 30));
    QCOMPARE(int(r.idx[0]), 1);
    QCOMPARE(int(r.idx[1]), 0);
    QCOMPARE(int(r.idx[2]), 2);
}

void TestColorReduce::blendingOntoBackground()
{
    Result r;
    // A bcolor of 1 makes transparency blend onto the background, with red at 255. The pixels are
    // rewritten in place: the blue at alpha 51 becomes red 204 and blue 51, alpha 255. The fully
    // transparent pixel still maps to entry 0, which holds the background colour.
    r.st.bcolor = 1;
    r.st.back_r = 255;
    Bytes px = pixelsOf({{0, 0, 255, 51}, {0, 0, 0, 0}, {9, 9, 9, 255}});
    r.idx.assign(6, 0);
    QCOMPARE(ConvertTo8bit(r.st, 6, 3, r.idx.data(), px.data()), 0);
    QCOMPARE(px[0], (unsigned char)204); // (0 x 51 + 204 x 255) / 255
    QCOMPARE(px[2], (unsigned char)51);
    QCOMPARE(px[3], (unsigned char)255);
    QCOMPARE(int(r.idx[1]), 0);
    QCOMPARE(r.st.pal[0][0], (unsigned char)255); // entry 0 is the background
}

void TestColorReduce::otherColourTypesAreLeftAlone()
{
    Result r;
    Bytes px = pixelsOf({{1, 2, 3, 255}});
    r.idx.assign(2, 0xEE);
    // The value 77 and the 0xEE fill show whether the call wrote anything.
    r.st.palsize = 77;
    QCOMPARE(ConvertTo8bit(r.st, 3, 1, r.idx.data(), px.data()), 0);
    QCOMPARE(r.st.palsize, 77);
    QCOMPARE(int(r.idx[0]), 0xEE);
    // With keep_original cleared, the same colour type does produce a palette, here of 2 entries.
    r.st.keep_original = 0;
    QCOMPARE(ConvertTo8bit(r.st, 3, 1, r.idx.data(), px.data()), 0);
    QCOMPARE(r.st.palsize, 2);
}

// 9 million white pixels sum to more than 2^31 in red alone: the box of the
// white cell must still average to white.
void TestColorReduce::wuSumsDoNotWrapOnLargeInputs()
{
    // 9,000,000 × 255 = 2,295,000,000, which is above 2^31 = 2,147,483,648.
    const size_t whites = 9000000;
    Bytes px = gradient(40, 40);
    for (auto& v : px)
        v = (unsigned char)(v * 15 / 16); // keep clear of the white cell
    const size_t varied = px.size() / 4;
    // Every appended byte is 255, making pure white opaque pixels.
    px.resize((varied + whites) * 4, 255);
    Result r;
    r.idx.assign((varied + whites) * 2, 0);
    QCOMPARE(ConvertTo8bit(r.st, 6, int64_t(varied + whites), r.idx.data(), px.data()), 0);
    QVERIFY(paletteMatches(r, varied + whites - 1, 255, 255, 255));

    // The same moments in one cell through the Wu operations directly.
    std::unique_ptr<NuvWuTables> t(new NuvWuTables);
    Bytes one = pixelsOf({{255, 255, 255, 255}});
    Bytes cells(2);
    // A one-pixel histogram is built first. The weight and red moment of cell (32, 32, 32) are
    // then overwritten with totals for 9 million whites, beyond 32-bit range.
    WuHistogram(*t, 1, cells.data(), one.data(), 128);
    const int c = NuvWuTables::cell(32, 32, 32);
    t->wt[c] = int64_t(whites);
    t->mr[c] = int64_t(whites) * 255;
    WuMoments(*t);
    // The box spans 0..32 on each axis with volume 32³. After WuMoments has accumulated the
    // tables, its red sum must equal the whole 64-bit moment.
    const box all{0, 32, 0, 32, 0, 32, 32 * 32 * 32};
    QCOMPARE(WuCubeStat(all, t->mr), int64_t(whites) * 255);
}

NUV_TEST_MAIN(TestColorReduce)
#include "tst_colorreduce.moc"
