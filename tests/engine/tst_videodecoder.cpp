/*
 * Checks that a decoder maps a time to the right frame and picture, using clips that initTestCase
 * writes into one sandbox folder: a ten-frame mp4 and avi at 10 frames a second, a three-frame gif
 * and a four-frame qtrle mov with alpha. Each test opens its own decoder and judges a frame by the
 * hue at a sample point against nuvtest::frameColour of the frame expected. initTestCase has to
 * run first, because the test functions and unreadableFilesDoNotOpen_data read those files.
 * everyWidthDecodesWhole_data instead writes its own clips as the data is built.
 */
#include "nuvmediafixtures.h"
#include "nuvtestenv.h"

#include "nuvvideo.h"
#include "nuvvideodecoder.h"
#include "nuvvideoloader.h"

namespace {

QString dir()
{
    // Every clip, whether written here, in a data function or in a test, lives in this one folder
    // under the sandbox.
    return nuvtest::sandbox().path() + "/videos";
}

// The colour in the middle of the left half, where frames are never clear.
QColor leftColour(const QImage& frame)
{
    // A quarter across and half down: in a 64 x 48 frame that is (16, 24), inside the left half
    // that stays opaque in the alpha clip.
    return frame.pixelColor(frame.width() / 4, frame.height() / 2);
}

} // namespace

class TestVideoDecoder : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void framesFollowTime_data();
    void framesFollowTime();
    void jumpsBackAndForth();
    void gifFrames();
    void alphaKeptOnlyWhenAsked();
    void everyWidthDecodesWhole_data();
    void everyWidthDecodesWhole();
    void unreadableFilesDoNotOpen_data();
    void unreadableFilesDoNotOpen();
};

void TestVideoDecoder::initTestCase()
{
    // The folder must exist before any clip is written into it.
    QDir().mkpath(dir());
    QVERIFY(nuvtest::writeTestVideo(dir() + "/ten.mp4"));
    QVERIFY(nuvtest::writeTestVideo(dir() + "/ten.avi"));
    QVERIFY(nuvtest::writeTestGif(dir() + "/three.gif"));
    // Four 32 x 24 frames with alpha; the alpha test later samples x = 24 in the clear right half
    // and x = 4 in the opaque left half.
    nuvtest::writeFramePngs(dir() + "/alpha", 4, QSize(32, 24), true);
    QVERIFY(nuvtest::encodeFrames(dir() + "/alpha", dir() + "/alpha.mov", {"-c:v", "qtrle", "-pix_fmt", "argb"}));
}

// A 10-frame clip at 10 frames a second: the frame shown at a time, with
// and without looping, and its colour.
void TestVideoDecoder::framesFollowTime_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<double>("time");
    QTest::addColumn<bool>("loop");
    QTest::addColumn<int>("frame");
    for (const QString file : {"ten.mp4", "ten.avi"}) {
        QTest::addRow("%s start", qPrintable(file)) << file << 0.0 << true << 0;
        QTest::addRow("%s inside first", qPrintable(file)) << file << 0.05 << true << 0;
        QTest::addRow("%s second", qPrintable(file)) << file << 0.1 << true << 1;
        QTest::addRow("%s last", qPrintable(file)) << file << 0.95 << true << 9;
        // At 10 frames a second, time 1.0 is frame 10, which wraps to 0 when looping. Likewise
        // 2.35 gives frame 23 and 23 mod 10 = 3. Without looping, any time past the end holds the
        // last frame, 9.
        QTest::addRow("%s end loops", qPrintable(file)) << file << 1.0 << true << 0;
        QTest::addRow("%s third pass", qPrintable(file)) << file << 2.35 << true << 3;
        QTest::addRow("%s end holds", qPrintable(file)) << file << 1.0 << false << 9;
        QTest::addRow("%s long after holds", qPrintable(file)) << file << 7.5 << false << 9;
        // A negative time clamps to the first frame rather than wrapping backwards.
        QTest::addRow("%s before start", qPrintable(file)) << file << -1.0 << true << 0;
    }
}

void TestVideoDecoder::framesFollowTime()
{
    QFETCH(QString, file);
    QFETCH(double, time);
    QFETCH(bool, loop);
    QFETCH(int, frame);
    NuvVideoDecoder decoder;
    QVERIFY(decoder.open(dir() + "/" + file));
    QCOMPARE(decoder.frameCount(), 10);
    QVERIFY(qAbs(decoder.duration() - 1.0) < 1e-3);
    QCOMPARE(decoder.size(), QSize(64, 48));
    // The index is checked on its own, so a wrong frame shows up before any colour comparison.
    QCOMPARE(decoder.frameIndexAt(time, loop), frame);
    const QImage image = decoder.frameAt(time, loop, true);
    QCOMPARE(image.size(), QSize(64, 48));
    // A hue distance below 12 allows for codec colour drift; on failure the message names the
    // colour seen.
    QVERIFY2(nuvtest::hueDistance(nuvtest::hueOf(leftColour(image)), nuvtest::hueOf(nuvtest::frameColour(frame))) < 12,
             qPrintable(leftColour(image).name()));
    // Neither clip has alpha, so asking to keep it must still give a fully opaque pixel.
    QVERIFY(!decoder.hasAlpha());
    QCOMPARE(image.pixelColor(10, 10).alpha(), 255);
}

// Random access: backwards (a seek), then forwards again, then a loop.
void TestVideoDecoder::jumpsBackAndForth()
{
    NuvVideoDecoder decoder;
    QVERIFY(decoder.open(dir() + "/ten.mp4"));
    // 9 then 2 steps backwards, 2 then 3 steps forwards, and the repeated 5 asks for the same
    // frame twice. The extra 0.01 puts each time inside its frame, not on a boundary.
    for (int frame : {9, 2, 3, 8, 0, 5, 5, 1}) {
        const QImage image = decoder.frameAt(frame / 10.0 + 0.01, true, false);
        QVERIFY2(nuvtest::hueDistance(nuvtest::hueOf(leftColour(image)), nuvtest::hueOf(nuvtest::frameColour(frame))) <
                     12,
                 qPrintable(QString("frame %1 shows %2").arg(frame).arg(leftColour(image).name())));
    }
}

void TestVideoDecoder::gifFrames()
{
    NuvVideoDecoder decoder;
    QVERIFY(decoder.open(dir() + "/three.gif"));
    QCOMPARE(decoder.frameCount(), 3);
    QVERIFY(qAbs(decoder.duration() - 0.3) < 0.02);
    // Six steps over a three-frame gif with looping: step 4 is time 0.41, frame 4, and 4 mod 3
    // gives gif frame 1.
    for (int frame = 0; frame < 6; ++frame) {
        const QImage image = decoder.frameAt(frame * 0.1 + 0.01, true, false);
        QVERIFY(nuvtest::hueDistance(nuvtest::hueOf(leftColour(image)), nuvtest::hueOf(nuvtest::frameColour(frame % 3))) <
                12);
    }
}

// A clip whose right half is clear keeps that alpha only when asked to.
void TestVideoDecoder::alphaKeptOnlyWhenAsked()
{
    NuvVideoDecoder decoder;
    QVERIFY(decoder.open(dir() + "/alpha.mov"));
    QVERIFY(decoder.hasAlpha());
    // Time 0.15 falls inside frame 1.
    const QImage kept = decoder.frameAt(0.15, true, true);
    QCOMPARE(kept.pixelColor(24, 12).alpha(), 0);
    QCOMPARE(kept.pixelColor(4, 12).alpha(), 255);
    QVERIFY(nuvtest::hueDistance(nuvtest::hueOf(leftColour(kept)), nuvtest::hueOf(nuvtest::frameColour(1))) < 12);
    const QImage opaque = decoder.frameAt(0.15, true, false);
    QCOMPARE(opaque.pixelColor(24, 12).alpha(), 255);
    // When alpha is not kept, the image format itself carries no alpha channel.
    QVERIFY(!opaque.hasAlphaChannel());
}

// Widths 8 and 12 past a multiple of 16, where the scaler's whole-block
// writes run past the end of each row: portrait and square videos in the
// common pixel formats decode to frames that are right up to the last
// column and row. (The writes past the buffer itself show under valgrind.)
void TestVideoDecoder::everyWidthDecodesWhole_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QSize>("size");
    struct Made
    {
        const char* name;
        QSize size;
        QStringList codec; // empty: our own h264 encoder
    };
    // Every width is 8 or 12 past a multiple of 16; for example 360 = 22 * 16 + 8 and 44 = 2 * 16
    // + 12.
    const Made made[] = {
        {"portrait.mp4", QSize(360, 640), {}},
        {"square.mp4", QSize(1080, 1080), {}},
        {"narrow.mp4", QSize(44, 80), {}},
        {"squarish.mp4", QSize(76, 76), {}},
        {"palette.gif", QSize(40, 72), {"-filter_complex", "split[a][b];[a]palettegen[p];[b][p]paletteuse"}},
        {"argb.mov", QSize(28, 48), {"-c:v", "qtrle", "-pix_fmt", "argb"}},
        {"yuv444.mkv", QSize(24, 56), {"-c:v", "ffv1", "-pix_fmt", "yuv444p"}},
        {"rgb24.avi", QSize(60, 92), {"-c:v", "rawvideo", "-pix_fmt", "bgr24"}},
    };
    for (const Made& m : made) {
        const QString path = dir() + "/" + m.name;
        // With no codec arguments the clip comes from writeTestVideo, 3 frames at 10 a second.
        // Otherwise opaque PNG frames are encoded with the arguments given.
        if (m.codec.isEmpty()) {
            QVERIFY(nuvtest::writeTestVideo(path, 3, 10, m.size));
        } else {
            const QString frames = path + ".frames";
            nuvtest::writeFramePngs(frames, 3, m.size, false);
            QVERIFY(nuvtest::encodeFrames(frames, path, m.codec));
        }
        QTest::addRow("%s %dx%d", m.name, m.size.width(), m.size.height()) << path << m.size;
    }
}

void TestVideoDecoder::everyWidthDecodesWhole()
{
    QFETCH(QString, file);
    QFETCH(QSize, size);
    NuvVideoDecoder decoder;
    QVERIFY(decoder.open(file));
    QCOMPARE(decoder.size(), size);
    // Going 0, 2, 1 forces one backward step, with no looping.
    for (int frame : {0, 2, 1}) {
        const QImage image = decoder.frameAt(frame / 10.0 + 0.01, false, false);
        QCOMPARE(image.size(), size);
        const int w = size.width(), h = size.height();
        // The test frames are one colour each, so the last column, the last row, the far corner
        // and the origin must all match the frame.
        for (const QPoint& at : {QPoint(w - 1, h / 2), QPoint(w / 2, h - 1), QPoint(w - 1, h - 1), QPoint(0, 0)}) {
            const QColor seen = image.pixelColor(at);
            QVERIFY2(nuvtest::hueDistance(nuvtest::hueOf(seen), nuvtest::hueOf(nuvtest::frameColour(frame))) < 12,
                     qPrintable(QString("frame %1 at %2,%3 shows %4").arg(frame).arg(at.x()).arg(at.y()).arg(seen.name())));
        }
    }
}

void TestVideoDecoder::unreadableFilesDoNotOpen_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("content");
    QTest::newRow("text named avi") << "notes.avi" << QByteArray("not a video at all\n");
    QTest::newRow("empty") << "empty.mp4" << QByteArray();
    // The first 300 bytes of a valid mp4 make a truncated file.
    QFile f(dir() + "/ten.mp4");
    QVERIFY(f.open(QIODevice::ReadOnly));
    QTest::newRow("cut short") << "short.mp4" << f.read(300);
    QFile gif(dir() + "/three.gif");
    QVERIFY(gif.open(QIODevice::ReadOnly));
    QByteArray huge = gif.readAll();
    // The GIF logical screen width and height are little-endian 16-bit values at bytes 6 to 9;
    // 0x3e80 is 16000.
    huge[6] = huge[8] = char(0x80); // a screen of 16000 x 16000
    huge[7] = huge[9] = char(0x3e);
    QTest::newRow("gif claiming 16000 x 16000") << "huge.gif" << huge;
    // "-" marks a row for which no file is written at all.
    QTest::newRow("missing") << "missing.avi" << QByteArray("-");
}

void TestVideoDecoder::unreadableFilesDoNotOpen()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, content);
    const QString path = dir() + "/" + name;
    // The "empty" row still writes an empty file; only "-" leaves the path missing.
    if (content != "-") {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(content);
    }
    NuvVideoDecoder decoder;
    QVERIFY(!decoder.open(path));
    // A decoder that failed to open gives a null image rather than a frame.
    QVERIFY(decoder.frameAt(0, true, true).isNull());
    const std::shared_ptr<NuvVideo> shared = NuvVideoLoader::instance().video(path);
    // The loader may hand back nothing, or a video whose open then fails; either one passes.
    QVERIFY(!shared || !shared->waitForOpen());
}

NUV_TEST_MAIN(TestVideoDecoder)
#include "tst_videodecoder.moc"
