/*
 * Tests QVideoEncoder by writing short clips into a temporary folder and inspecting them with the
 * external ffprobe and ffmpeg tools. Each clip follows createFile, then encodeImage per frame,
 * then close, and writeClip wraps that order. probe reads stream and format fields from ffprobe,
 * while decodeFrames turns a clip back into images for pixel checks. Failures injected with
 * setTestFailures are reset by cleanup after every test, and one test lowers the process file size
 * limit to make writes fail.
 */
#include "nuvtestenv.h"
#include "nuvtesttools.h"

#include "qvideoencoder.h"

#include <QMap>
#include <QTemporaryDir>
#include <QThread>
#include <csignal>
#include <sys/resource.h>

namespace {

// Frames whose colour changes every frame, so the encoder has real work.
QImage testFrame(int index, int width, int height)
{
    // Hue advances 12 degrees per frame and wraps every 30 frames, so frame 31 has hue 12;
    // neighbouring frames always differ.
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(QColor::fromHsv((index * 12) % 360, 200, 220));
    return image;
}

// Opens path, encodes count test frames and closes it; false at the first
// step that fails.
bool writeClip(QVideoEncoder& encoder, const QString& path, const QSize& size, unsigned fps, const QString& codec,
               int count)
{
    // Returns at the first step that fails without running the later ones.
    if (!encoder.createFile(path, size.width(), size.height(), 2000000, 12, fps, codec))
        return false;
    for (int i = 0; i < count; ++i) {
        if (!encoder.encodeImage(testFrame(i, size.width(), size.height())))
            return false;
    }
    return encoder.close();
}

// Pseudo-random pixels: frames that hardly compress.
QImage noiseFrame(int index, int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    // Seeds from the index so each frame differs; index + 1 keeps frame 0 from starting at state
    // 0.
    quint32 state = 2654435761u * quint32(index + 1);
    for (int y = 0; y < height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            // Linear congruential step; the top 24 bits become the RGB channels and alpha is
            // forced opaque.
            state = state * 1664525u + 1013904223u;
            line[x] = 0xff000000u | (state >> 8);
        }
    }
    return image;
}

// Fields stay -1 or empty when ffprobe does not report them.
struct ProbeResult
{
    QString codec;
    int frames = -1;
    int width = -1;
    int height = -1;
    QString duration;
    QString tag;
};

ProbeResult probe(const QString& file)
{
    // -count_frames makes ffprobe decode the stream, so nb_read_frames counts frames actually
    // present; output is one key=value per line.
    const QByteArray out = nuvtest::runTool(
        "ffprobe", {"-v", "error", "-count_frames", "-select_streams", "v:0", "-show_entries",
                    "stream=codec_name,codec_tag_string,width,height,nb_read_frames:format=duration", "-of",
                    "default=noprint_wrappers=1", file});
    QMap<QString, QString> values;
    for (const QString& line : QString::fromUtf8(out).split('\n')) {
        const int eq = line.indexOf('=');
        // Skips lines with no '=' or with it in first place.
        if (eq > 0)
            values.insert(line.left(eq), line.mid(eq + 1).trimmed());
    }
    ProbeResult r;
    r.codec = values.value("codec_name");
    r.frames = values.value("nb_read_frames", "-1").toInt();
    r.width = values.value("width", "-1").toInt();
    r.height = values.value("height", "-1").toInt();
    r.duration = values.value("duration");
    r.tag = values.value("codec_tag_string");
    return r;
}

// Decodes every frame with ffmpeg into PNG files and reads them back.
QVector<QImage> decodeFrames(const QString& file, const QString& folder)
{
    // Output files are numbered from 1 with three digits, which the loop below follows.
    nuvtest::runTool("ffmpeg", {"-v", "error", "-y", "-i", file, folder + "/f%03d.png"});
    QVector<QImage> frames;
    for (int i = 1;; ++i) {
        const QImage img(QString("%1/f%2.png").arg(folder).arg(i, 3, 10, QChar('0')));
        // The first missing number ends the list.
        if (img.isNull())
            break;
        frames.append(img);
    }
    return frames;
}

// A per-channel tolerance absorbs the colour drift from lossy encoding and conversion.
bool near(const QColor& a, const QColor& b, int tolerance = 24)
{
    return qAbs(a.red() - b.red()) <= tolerance && qAbs(a.green() - b.green()) <= tolerance
        && qAbs(a.blue() - b.blue()) <= tolerance;
}

} // namespace

class TestVideo : public QObject
{
    Q_OBJECT
private slots:
    void cleanup();
    void writesThirtyFrames_data();
    void writesThirtyFrames();
    void writesFiftyFrames_data();
    void writesFiftyFrames();
    void frameRateOverride();
    void coloursAndScaling();
    void refusesBadArguments_data();
    void refusesBadArguments();
    void testFailures();
    void closeIsIdempotent();
    void writeErrorsAreReported();
    void encodesOnWorkerThread();

private:
    // One temporary folder for the whole test object; tests use distinct file names, except where
    // one test overwrites its own file.
    QTemporaryDir m_dir;
};

void TestVideo::cleanup()
{
    // Resets injected failures so one test's counts cannot carry into the next.
    QVideoEncoder::setTestFailures(0, 0);
}

void TestVideo::writesThirtyFrames_data()
{
    QTest::addColumn<QString>("codec");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("probedCodec");
    QTest::addColumn<QString>("tag");
    // Tags are compared only when given; the Matroska rows pass none.
    QTest::newRow("h264 mp4") << "h264" << "a.mp4" << "h264" << "avc1";
    QTest::newRow("h264 mkv") << "h264" << "b.mkv" << "h264" << "";
    QTest::newRow("h265 mp4") << "h265" << "c.mp4" << "hevc" << "hvc1";
    QTest::newRow("hevc mov") << "hevc" << "d.mov" << "hevc" << "hvc1";
    QTest::newRow("h265 mkv") << "h265" << "e.mkv" << "hevc" << "";
    // A suffix the encoder does not recognise still yields the MP4 avc1 tag.
    QTest::newRow("unknown suffix is mp4") << "h264" << "f.video" << "h264" << "avc1";
}

void TestVideo::writesThirtyFrames()
{
    QFETCH(QString, codec);
    QFETCH(QString, file);
    QFETCH(QString, probedCodec);
    QFETCH(QString, tag);
    const QString path = m_dir.filePath(file);
    QVideoEncoder encoder;
    // 30 frames at 30 fps gives 1.000 seconds, checked on the first five characters of the
    // duration.
    QVERIFY(writeClip(encoder, path, QSize(160, 120), 30, codec, 30));

    const ProbeResult r = probe(path);
    QCOMPARE(r.codec, probedCodec);
    QCOMPARE(r.frames, 30);
    QCOMPARE(r.width, 160);
    QCOMPARE(r.height, 120);
    QCOMPARE(r.duration.left(5), QString("1.000"));
    if (!tag.isEmpty())
        QCOMPARE(r.tag, tag);
}

void TestVideo::writesFiftyFrames_data()
{
    QTest::addColumn<QString>("codec");
    QTest::addColumn<QString>("probedCodec");
    QTest::newRow("h264") << "h264" << "h264";
    QTest::newRow("h265") << "h265" << "hevc";
}

void TestVideo::writesFiftyFrames()
{
    QFETCH(QString, codec);
    QFETCH(QString, probedCodec);
    const QString path = m_dir.filePath("fifty_" + codec + ".mp4");
    QVideoEncoder encoder;
    // 50 frames at 25 fps gives 2.000 seconds.
    QVERIFY(writeClip(encoder, path, QSize(320, 240), 25, codec, 50));
    const ProbeResult r = probe(path);
    QCOMPARE(r.codec, probedCodec);
    QCOMPARE(r.frames, 50);
    QCOMPARE(QSize(r.width, r.height), QSize(320, 240));
    QCOMPARE(r.duration.left(5), QString("2.000"));
}

// The export worker always passes 25 fps; the override decides the rate.
void TestVideo::frameRateOverride()
{
    const QString path = m_dir.filePath("rate.mp4");
    QVideoEncoder encoder;
    // With the override at 10, the 30 frames last 3.000 seconds although 25 is passed.
    encoder.setFrameRate(10);
    QVERIFY(writeClip(encoder, path, QSize(64, 48), 25, "h264", 30));
    QCOMPARE(probe(path).duration.left(5), QString("3.000"));

    // 0 clears the override, so 25 frames at the passed 25 fps give 1.000 seconds; the same
    // encoder writes over the first file.
    encoder.setFrameRate(0);
    QVERIFY(writeClip(encoder, path, QSize(64, 48), 25, "h264", 25));
    QCOMPARE(probe(path).duration.left(5), QString("1.000"));
}

// Channel order, transparency over black and frames of another size.
void TestVideo::coloursAndScaling()
{
    const QString path = m_dir.filePath("colours.mkv");
    QVideoEncoder encoder;
    // A higher bitrate here keeps the flat colours close enough for near.
    QVERIFY(encoder.createFile(path, 64, 48, 4000000, 12, 25, "h264"));

    QImage red(64, 48, QImage::Format_ARGB32);
    red.fill(QColor(230, 20, 20));
    QImage transparentWhite(64, 48, QImage::Format_ARGB32);
    // Fully transparent white must come out black, as if drawn over black.
    transparentWhite.fill(QColor(255, 255, 255, 0));
    // Other sizes and pixel formats must all be converted and scaled to the 64 by 48 the file was
    // created with.
    QImage bigBlue(128, 96, QImage::Format_RGB888);
    bigBlue.fill(QColor(20, 20, 230));
    QImage smallGreen(32, 24, QImage::Format_ARGB32_Premultiplied);
    smallGreen.fill(QColor(20, 200, 20));
    const QVector<QImage> inputs{red, transparentWhite, bigBlue, smallGreen};
    const QVector<QColor> expected{QColor(230, 20, 20), Qt::black, QColor(20, 20, 230), QColor(20, 200, 20)};
    for (const QImage& img : inputs)
        QVERIFY(encoder.encodeImage(img));
    QVERIFY(encoder.close());

    QTemporaryDir out;
    const QVector<QImage> frames = decodeFrames(path, out.path());
    QCOMPARE(frames.size(), inputs.size());
    for (int i = 0; i < frames.size(); ++i) {
        QCOMPARE(frames[i].size(), QSize(64, 48));
        // Samples the centre, away from edges where scaling blurs colours.
        const QColor centre = frames[i].pixelColor(32, 24);
        QVERIFY2(near(centre, expected[i]), qPrintable(QString("frame %1: %2").arg(i).arg(centre.name())));
    }
}

void TestVideo::refusesBadArguments_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<uint>("width");
    QTest::addColumn<uint>("height");
    QTest::addColumn<uint>("fps");
    QTest::addColumn<QString>("codec");
    // Odd sizes are refused for both codecs.
    QTest::newRow("odd width") << "odd.mp4" << 161u << 120u << 25u << "h264";
    QTest::newRow("odd height h265") << "odd.mp4" << 160u << 121u << 25u << "h265";
    QTest::newRow("zero width") << "zero.mp4" << 0u << 120u << 25u << "h264";
    QTest::newRow("zero height") << "zero.mp4" << 160u << 0u << 25u << "h264";
    // 4000000000 still fits a uint but must be refused.
    QTest::newRow("huge") << "huge.mp4" << 4000000000u << 120u << 25u << "h264";
    QTest::newRow("zero fps") << "fps.mp4" << 160u << 120u << 0u << "h264";
    QTest::newRow("unknown codec") << "codec.mp4" << 160u << 120u << 25u << "vp9";
    // A folder that does not exist cannot be written to.
    QTest::newRow("missing folder") << "no/such/folder/x.mp4" << 160u << 120u << 25u << "h264";
}

void TestVideo::refusesBadArguments()
{
    QFETCH(QString, file);
    QFETCH(uint, width);
    QFETCH(uint, height);
    QFETCH(uint, fps);
    QFETCH(QString, codec);
    const QString path = m_dir.filePath(file);
    QVideoEncoder encoder;
    // After a refused create, no frame is accepted, no file is left at the path, and close reports
    // success because nothing is open.
    QVERIFY(!encoder.createFile(path, width, height, 2000000, 12, fps, codec));
    QVERIFY(!encoder.encodeImage(testFrame(0, 160, 120)));
    QVERIFY(!QFile::exists(path));
    QVERIFY(encoder.close());
}

void TestVideo::testFailures()
{
    const QString path = m_dir.filePath("seam.mp4");
    QVideoEncoder encoder;
    // Injects two createFile failures, then three encodeImage failures.
    QVideoEncoder::setTestFailures(2, 3);
    QVERIFY(!encoder.createFile(path, 64, 48, 2000000, 12, 25, "h264"));
    QVERIFY(!encoder.createFile(path, 64, 48, 2000000, 12, 25, "h264"));
    QVERIFY(encoder.createFile(path, 64, 48, 2000000, 12, 25, "h264"));

    // Refused frames are not consumed: offering each again until it goes in
    // still gives exactly one video frame per image.
    int refusals = 0;
    for (int i = 0; i < 5; ++i) {
        // Retries the same frame index, so a refusal never skips a frame; the check bounds the
        // loop should refusals not stop.
        while (!encoder.encodeImage(testFrame(i, 64, 48)))
            QVERIFY(++refusals <= 3);
    }
    // All three injected refusals happened, and the clip still holds exactly five frames.
    QCOMPARE(refusals, 3);
    QVERIFY(encoder.close());
    QCOMPARE(probe(path).frames, 5);
}

void TestVideo::closeIsIdempotent()
{
    const QString path = m_dir.filePath("twice.mp4");
    {
        QVideoEncoder encoder;
        // Closing an encoder that never opened a file succeeds.
        QVERIFY(encoder.close());
        QVERIFY(encoder.createFile(path, 64, 48, 2000000, 12, 25, "h264"));
        for (int i = 0; i < 3; ++i)
            QVERIFY(encoder.encodeImage(testFrame(i, 64, 48)));
        QVERIFY(encoder.close());
        // A second close also succeeds, and frames are refused after close.
        QVERIFY(encoder.close());
        QVERIFY(!encoder.encodeImage(testFrame(3, 64, 48)));
    }
    QCOMPARE(probe(path).frames, 3);

    // Deleting an open encoder finishes its file.
    const QString unclosed = m_dir.filePath("unclosed.mkv");
    {
        QVideoEncoder encoder;
        QVERIFY(encoder.createFile(unclosed, 64, 48, 2000000, 12, 25, "h265"));
        for (int i = 0; i < 4; ++i)
            QVERIFY(encoder.encodeImage(testFrame(i, 64, 48)));
    }
    // Leaving the scope with the file open still produced a readable clip of all four frames.
    QCOMPARE(probe(unclosed).frames, 4);
}

// A full disk must never look like a finished video, and a file the encoder
// did not create is never removed.
void TestVideo::writeErrorsAreReported()
{
    QVideoEncoder encoder;
    // Where /dev/full is writable, creating there must fail and the device must be left in place.
    if (QFileInfo("/dev/full").isWritable()) {
        QVERIFY(!encoder.createFile("/dev/full", 160, 120, 2000000, 12, 25, "h264"));
        QVERIFY(QFileInfo::exists("/dev/full"));
    }

    // A file size limit makes writes fail once the file has grown past it.
    struct rlimit saved;
    QCOMPARE(getrlimit(RLIMIT_FSIZE, &saved), 0);
    // Ignoring SIGXFSZ makes an over-limit write return an error instead of ending the process.
    signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = saved;
    // 20000 bytes; the high bitrate and noise frames, which hardly compress, pass that within the
    // 100-frame cap.
    small.rlim_cur = 20000;
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
    const QString path = m_dir.filePath("limited.mp4");
    // Results are only recorded here; the checks come after setrlimit restores the old limit,
    // because a failing QVERIFY returns and would leave the limit lowered.
    bool allReported = encoder.createFile(path, 160, 120, 8000000, 12, 25, "h264");
    const bool created = allReported;
    int frames = 0;
    // Stops at the first refused frame, so frames counts attempts including the refused one.
    for (; frames < 100 && allReported; ++frames)
        allReported = encoder.encodeImage(noiseFrame(frames, 160, 120));
    const bool refusedAfterFailure = !encoder.encodeImage(testFrame(0, 160, 120));
    const bool closed = encoder.close();
    setrlimit(RLIMIT_FSIZE, &saved);

    QVERIFY(created);
    QVERIFY2(frames < 100, "a write past the size limit was reported as success");
    QVERIFY(refusedAfterFailure);
    // After a write error close reports failure, and a further close returns true.
    QVERIFY(!closed);
    QVERIFY(encoder.close());
}

void TestVideo::encodesOnWorkerThread()
{
    const QString path = m_dir.filePath("worker.mp4");
    QVideoEncoder encoder;
    // The file is opened on the test thread, then written and closed on the worker.
    QVERIFY(encoder.createFile(path, 160, 120, 2000000, 12, 30, "h265"));
    bool allEncoded = true;
    bool closed = false;
    QThread* worker = QThread::create([&] {
        for (int i = 0; i < 30; ++i)
            allEncoded = encoder.encodeImage(testFrame(i, 160, 120)) && allEncoded;
        closed = encoder.close();
    });
    worker->start();
    // Waits up to 120 seconds; the flags are read only after the thread has finished.
    QVERIFY(worker->wait(120000));
    delete worker;
    QVERIFY(allEncoded);
    QVERIFY(closed);

    const ProbeResult r = probe(path);
    QCOMPARE(r.codec, QString("hevc"));
    QCOMPARE(r.frames, 30);
    QCOMPARE(r.duration.left(5), QString("1.000"));
}

NUV_TEST_MAIN(TestVideo)
#include "tst_video.moc"
