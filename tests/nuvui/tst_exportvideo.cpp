/*
 * Exercises the threaded frame exporter end to end: each test fills an Export description, and
 * runExport starts the worker with startEncode, hands over copies of generated frames with
 * addFrame (flagging the last), finishes single-palette GIFs with saveLowGif, then stops the
 * worker and waits for it. Results are read back with outside tools (nuvtest::probeVideo,
 * ImageMagick's convert and identify, ffmpeg) and compared with the colours the frame generators
 * used, with wider tolerances for lossy formats. A few tests set the worker's fields directly and
 * call convertFrame or saveLowGif on the test thread, with no worker thread. init gives each test
 * its own temporary folder and an empty prompt log, and cleanup turns encoder failure injection
 * off again so it cannot carry into the next test.
 */
#include "nuvtestenv.h"
#include "nuvtestfulldisk.h"
#include "nuvtesttools.h"

#include "nuvexportvideo.h"
#include "nuvimagefile.h"
#include "nuvsysutil.h"
#include "nuvpresentation.h"
#include "qogreglwidget.h"
#include "qvideoencoder.h"

#include <QMap>
#include <QPainter>
#include <QTemporaryDir>
#include <linux/capability.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

// Alpha 128 makes this colour half transparent. Checks against it show whether the alpha survived
// and whether the colour was darkened by premultiplying.
const QColor kTranslucent(200, 100, 50, 128);

// A frame in a colour of its own, with a translucent block in the top-left
// quarter.
QImage testFrame(int index, const QSize& size)
{
    // Straight, not premultiplied, ARGB32, so the translucent pixels keep their full colour
    // values.
    QImage image(size, QImage::Format_ARGB32);
    // The hue steps 47 degrees per frame, so neighbouring frames differ clearly. Frames 0, 1 and 2
    // get hues 0, 47 and 94. frameColour repeats this formula, and the two must stay in step.
    image.fill(QColor::fromHsv((index * 47) % 360, 220, 230));
    // The block covers x < width/2 and y < height/2. At 64x48, sample points such as (48,36) fall
    // outside it and (10,10) falls inside it.
    for (int y = 0; y < size.height() / 2; ++y)
        for (int x = 0; x < size.width() / 2; ++x)
            image.setPixelColor(x, y, kTranslucent);
    return image;
}

// A frame as exports hold them: a soft gradient, an antialiased text moving
// over it, and a translucent band along the bottom.
QImage pictureFrame(int index, const QSize& size)
{
    // Same straight ARGB32 format as testFrame, so the exact comparison after a PNG round trip
    // needs no premultiply step.
    QImage image(size, QImage::Format_ARGB32);
    QPainter p(&image);
    QLinearGradient sky(0, 0, size.width(), size.height());
    // The hue moves 7 degrees per frame, giving a gradient that changes slowly over the sequence,
    // as real exports do.
    sky.setColorAt(0, QColor::fromHsv((index * 7) % 360, 160, 90));
    sky.setColorAt(1, QColor::fromHsv((index * 7 + 120) % 360, 120, 230));
    p.fillRect(image.rect(), sky);
    p.setRenderHint(QPainter::Antialiasing);
    p.setFont(QFont("DejaVu Sans", size.height() / 5, QFont::Bold));
    p.setPen(QColor(255, 220, 120));
    // The text shifts 3 pixels right per frame, so no two frames are equal.
    p.drawText(image.rect().translated(index * 3, 0), Qt::AlignCenter, "Zelvane 3D");
    // Source mode replaces the pixels, alpha included, instead of blending. The bottom band
    // therefore ends with alpha exactly 100, not blended with the gradient under it.
    p.setCompositionMode(QPainter::CompositionMode_Source);
    // The band covers the bottom fifth. At 320x180 it starts at y = 144 and is 36 pixels high.
    p.fillRect(QRect(0, size.height() * 4 / 5, size.width(), size.height() / 5), QColor(20, 40, 200, 100));
    return image;
}

// count frames of testFrame at one size, indexed from 0 so that frameColour(i) matches frame i.
QVector<QImage> testFrames(int count, const QSize& size)
{
    QVector<QImage> frames;
    for (int i = 0; i < count; ++i)
        frames.append(testFrame(i, size));
    return frames;
}

// The opaque fill of testFrame(index): it must use the same hue, saturation and value formula.
QColor frameColour(int index)
{
    return QColor::fromHsv((index * 47) % 360, 220, 230);
}

// A uniform frame. The GIF tests use it so that equal letters give pixel-identical frames.
QImage solidFrame(const QColor& colour, const QSize& size)
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(colour);
    return image;
}

// True when each channel, alpha included, differs by at most tolerance. A pixel that is right in
// colour but wrong in transparency therefore fails.
bool near(const QColor& a, const QColor& b, int tolerance)
{
    return qAbs(a.red() - b.red()) <= tolerance && qAbs(a.green() - b.green()) <= tolerance
        && qAbs(a.blue() - b.blue()) <= tolerance && qAbs(a.alpha() - b.alpha()) <= tolerance;
}

// Prints a colour with its alpha, for the failure messages of QVERIFY2.
QString describe(const QColor& c)
{
    return QString("rgba(%1,%2,%3,%4)").arg(c.red()).arg(c.green()).arg(c.blue()).arg(c.alpha());
}

// One export as the main window drives it.
struct Export
{
    // True for image files (sequences and GIFs); false for a video through the encoder.
    bool imageMode = true;
    QString target;
    QSize size{64, 48};
    // Frames per second passed to startEncode. GIF delays and video durations follow from it.
    int fps = 25;
    // Codec index passed to startEncode. videoOnThread expects 0 and 2 to give H.264 and 1 to give
    // H.265.
    int codec = 0;
    // Only matters for GIF targets: true writes each frame with its own palette as it arrives,
    // false collects the frames for one palette written by saveLowGif.
    bool gifPerFrame = true;
    // Copied to m_nLoopTimes. gifLoopBlock expects 0 to loop for ever and n to play n times.
    int loops = 0;
    bool paced = true;     // wait for the worker before each frame
    // -1 hands over every frame and flags the last. A count from 0 up stops after that many frames
    // and flags none, simulating a stop pressed midway.
    int stopAfter = -1;    // stop after this many frames, without a last frame
};

// Polls the finished flag with the event loop running, then joins the thread. Both must succeed
// within the patience time. The && skips the join when the flag never comes.
bool waitFinished(NuvExportVideo& worker)
{
    return QTest::qWaitFor([&] { return bool(worker.m_bFinished); }, nuvtest::kPatienceMs)
           && worker.wait(nuvtest::kPatienceMs);
}

// The worker thread changes the converted list, so it is read under the worker's own mutex.
int convertedCount(NuvExportVideo& worker)
{
    const std::lock_guard<std::mutex> lock(worker.m_mutex);
    return worker.m_convertedFrames.size();
}

// Starts the export, hands every frame over (the last one flagged), finishes
// a single-palette GIF, stops the worker and waits for its end. False when
// the export did not start or did not end.
bool runExport(NuvExportVideo& worker, const Export& e, const QVector<QImage>& frames)
{
    // The sixth argument is always true here. Every test exports through this call, so a false
    // start returns at once without handing over frames.
    if (!worker.startEncode(e.imageMode, e.target, e.size.width(), e.size.height(), e.fps, true, e.codec))
        return false;
    // Set after a successful start, before the first frame, so the worker sees the GIF mode and
    // loop count before it writes anything.
    worker.m_bGifPerFrame = e.gifPerFrame;
    worker.m_nLoopTimes = e.loops;
    // A single-palette GIF keeps its converted frames for saveLowGif, so its converted list does
    // not empty between frames and must not be waited on.
    const bool lowGif = e.imageMode && e.target.endsWith(".gif") && !e.gifPerFrame;
    // With stopAfter set, only the first stopAfter frames are handed over. The frames vector must
    // hold at least that many.
    const int count = e.stopAfter >= 0 ? e.stopAfter : frames.size();
    for (int i = 0; i < count; ++i) {
        // Pacing: the next frame waits until the worker has taken every converted frame. This
        // keeps the queue short and the order deterministic. Turning paced off simulates a
        // producer faster than the worker.
        while (e.paced && !lowGif && convertedCount(worker) > 0)
            QTest::qWait(2);
        // The worker receives a heap copy, which this code never deletes. The last flag is set
        // only for the final frame of a full run, never when stopping early.
        worker.addFrame(new QImage(frames[i]), e.stopAfter < 0 && i == frames.size() - 1);
    }
    // Only a complete single-palette GIF is finished here. After an early stop, stopEncode alone
    // ends the export.
    if (lowGif && e.stopAfter < 0)
        worker.saveLowGif();
    worker.stopEncode();
    return waitFinished(worker);
}

// Returns the tool's output as UTF-8 text; the exit status is not looked at.
QString run(const QString& program, const QStringList& args)
{
    return QString::fromUtf8(nuvtest::runTool(program, args));
}

// Any image file ImageMagick reads, as ImageMagick decodes it.
QImage readWithImageMagick(const QString& file, const QString& folder)
{
    // A fixed scratch name in the test folder. Each read overwrites it.
    const QString png = folder + "/magick.png";
    // Removed first so a failed convert cannot leave the previous result to be read. A missing
    // file gives a null QImage, and size checks then fail.
    QFile::remove(png);
    run("convert", {file, png});
    return QImage(png);
}

struct GifFrame
{
    // identify's %T value, the frame delay in hundredths of a second. At 25 fps one frame is 4.
    int delay;
    QSize size;
    QImage image;
};

// The frames of an animated GIF as ImageMagick reads them: delays and sizes
// from identify, pixels from the coalesced frames.
QVector<GifFrame> readGif(const QString& file, const QString& folder)
{
    QVector<GifFrame> frames;
    // One line per GIF frame, giving delay, width and height separated by spaces.
    const QString info = run("identify", {"-format", "%T %W %H\n", file});
    // Coalescing turns each frame into a full picture, so pixels can be read even where the writer
    // stored only changed areas. Files come out as g0.png, g1.png and so on.
    run("convert", {file, "-coalesce", folder + "/g%d.png"});
    for (const QString& line : info.split('\n', Qt::SkipEmptyParts)) {
        const QStringList f = line.split(' ');
        // The frame index is the count read so far, so the identify lines and the coalesced files
        // pair up in order.
        const QImage image(QString("%1/g%2.png").arg(folder).arg(frames.size()));
        frames.append({f.value(0).toInt(), QSize(f.value(1).toInt(), f.value(2).toInt()), image});
    }
    return frames;
}

// The repeat count of the GIF's loop block, or -1 when it has none.
int loopBlockOf(const QString& file)
{
    // Any failure to open gives -2, which no test row expects, so a missing file shows up as a
    // mismatch.
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return -2;
    const QByteArray data = f.readAll();
    // The NETSCAPE2.0 application extension of the GIF format: the 11-byte name, then a sub-block
    // size byte, a sub-block id byte, and the repeat count as two little-endian bytes at offsets
    // 13 and 14.
    const int at = data.indexOf("NETSCAPE2.0");
    // Returns -1 when there is no block, or when the file ends before both count bytes, which
    // would make the reads below run past the end.
    if (at < 0 || at + 15 > data.size())
        return -1;
    // Low byte first. For example, bytes 0x02 0x00 give 2, the count gifLoopBlock expects for
    // three plays.
    return quint8(data[at + 13]) | quint8(data[at + 14]) << 8;
}

// Write protection of a folder. Root passes over file permissions, so
// while this lives the calling thread (and threads it starts) gives up
// that privilege.
class ReadOnlyFolder
{
public:
    // The folder is created first, because chmod needs it to exist. Mode 0555 leaves read and
    // search but no write for anyone.
    explicit ReadOnlyFolder(const QString& path) : m_path(path)
    {
        QDir().mkpath(path);
        ::chmod(QFile::encodeName(path).constData(), 0555);
        // Dropped after the chmod, while the folder still belongs to the caller. From here on,
        // even root gets permission errors inside it.
        setOverride(false);
    }
    // The override comes back before the folder is made writable again, so QTemporaryDir can
    // remove it afterwards.
    ~ReadOnlyFolder()
    {
        setOverride(true);
        ::chmod(QFile::encodeName(m_path).constData(), 0755);
    }

private:
    // Does nothing for non-root users, who have no override to drop. The capabilities of the
    // calling thread change: pid 0 in the header means the caller.
    static void setOverride(bool on)
    {
        if (geteuid() != 0)
            return;
        // Version 3 capabilities come as two 32-bit data words, which is why data holds two
        // entries.
        __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
        __user_cap_data_struct data[2];
        if (syscall(SYS_capget, &header, data) != 0)
            return;
        // CAP_DAC_OVERRIDE is below 32, so its bit is in the first word. Only the effective set
        // changes, so the permitted set still allows turning it back on.
        const quint32 bit = 1u << CAP_DAC_OVERRIDE;
        data[0].effective = on ? data[0].effective | bit : data[0].effective & ~bit;
        // The result is not checked. If capset fails, root keeps the override and the read-only
        // tests would see successful writes.
        syscall(SYS_capset, &header, data);
    }
    QString m_path;
};

} // namespace

class TestExportVideo : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void videoOnThread_data();
    void videoOnThread();
    void imageSequence_data();
    void imageSequence();
    void pngSequenceIsCompressedAndExact();
    void sequenceOnFullDiskTakesItsFramesBack();
    void fullOrReadOnlyDiskNamesTheCause_data();
    void fullOrReadOnlyDiskNamesTheCause();
    void conversion_data();
    void conversion();
    void documentDpi_data();
    void documentDpi();
    void gifFrames_data();
    void gifFrames();
    void gifLoopBlock_data();
    void gifLoopBlock();
    void readOnlyFolder_data();
    void readOnlyFolder();
    void refusedStarts_data();
    void refusedStarts();
    void refusingEncoder_data();
    void refusingEncoder();
    void stopMidwayAndRestart_data();
    void stopMidwayAndRestart();
    void framesFromGuiThreadWhileRunning();
    void singlePaletteTooLarge();
    void olderFileKeptUntilComplete_data();
    void olderFileKeptUntilComplete();
    void longPathsNeedNoBuffer_data();
    void longPathsNeedNoBuffer();

private:
    // Paths inside this test's own temporary folder, which init replaces before every test.
    QString path(const QString& name) const { return m_dir->filePath(name); }
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestExportVideo::init()
{
    // A new folder per test, so files from one test never meet the checks of another. The previous
    // folder is removed when the pointer lets go of it.
    m_dir.reset(new QTemporaryDir);
    // Tests that check the prompt log count its entries from zero.
    NuvPrompt::clearLog();
}

void TestExportVideo::cleanup()
{
    // Injected encoder failures from a test row would otherwise stay in force for later tests.
    QVideoEncoder::setTestFailures(0, 0);
}

void TestExportVideo::videoOnThread_data()
{
    QTest::addColumn<int>("codec");
    QTest::addColumn<QString>("probed");
    // The probed names are ffprobe's codec names. Index 2 is expected to produce H.264 like index
    // 0.
    QTest::newRow("0 is H.264") << 0 << "h264";
    QTest::newRow("1 is H.265") << 1 << "hevc";
    QTest::newRow("2 is H.264") << 2 << "h264";
}

// 30 frames at 30 fps, handed over at twice the size, play one second.
void TestExportVideo::videoOnThread()
{
    // Frames are handed over at 320x240 and must come out at 160x120, so scaling is checked too.
    // 30 frames at 30 fps must last 1.000 second.
    QFETCH(int, codec);
    QFETCH(QString, probed);
    NuvExportVideo worker;
    Export e;
    e.imageMode = false;
    e.target = path("clip.mp4");
    e.size = QSize(160, 120);
    e.fps = 30;
    e.codec = codec;
    QVERIFY(runExport(worker, e, testFrames(30, QSize(320, 240))));
    QCOMPARE(worker.m_strError, QString());
    // After the end the worker has released its encoder.
    QVERIFY(!worker.m_pEncoder);

    const QMap<QString, QString> info = nuvtest::probeVideo(e.target);
    QCOMPARE(info.value("codec_name"), probed);
    QCOMPARE(info.value("width"), QString("160"));
    QCOMPARE(info.value("height"), QString("120"));
    QCOMPARE(info.value("nb_read_frames"), QString("30"));
    // Only the first five characters are compared, so 1.000 matches ffprobe durations such as
    // 1.000000.
    QCOMPARE(info.value("duration").left(5), QString("1.000"));
}

void TestExportVideo::imageSequence_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("firstFile");
    QTest::addColumn<bool>("hasAlpha");
    QTest::addColumn<int>("tolerance");
    // The names show the sequence rules: six-digit numbers from 1 before the ending, the ending
    // lowercased, an unknown ending kept in the name with PNG written, and a % in the folder
    // treated as plain text. JPEG and BMP keep no alpha, and JPEG needs a wider tolerance.
    QTest::newRow("png") << "anim.png" << "anim000001.png" << true << 2;
    QTest::newRow("PNG in capitals") << "ANIM.PNG" << "ANIM000001.png" << true << 2;
    QTest::newRow("tga") << "anim.tga" << "anim000001.tga" << true << 2;
    QTest::newRow("jpg") << "anim.jpg" << "anim000001.jpg" << false << 12;
    QTest::newRow("bmp") << "anim.bmp" << "anim000001.bmp" << false << 2;
    QTest::newRow("other ending gives png") << "clip.jpeg" << "clip.jpeg000001.png" << true << 2;
    QTest::newRow("percent in folder name") << "50%1 off/a.png" << "50%1 off/a000001.png" << true << 2;
}

// Numbered files in order, read back by ImageMagick: each frame's colour,
// and the translucent block neither darkened nor lost.
void TestExportVideo::imageSequence()
{
    QFETCH(QString, target);
    QFETCH(QString, firstFile);
    QFETCH(bool, hasAlpha);
    QFETCH(int, tolerance);
    // The percent row puts the target in a subfolder, which has to exist first.
    QDir().mkpath(QFileInfo(path(target)).path());
    NuvExportVideo worker;
    Export e;
    e.target = path(target);
    QVERIFY(runExport(worker, e, testFrames(3, QSize(128, 96))));
    QCOMPARE(worker.m_strError, QString());

    const QString first = path(firstFile);
    for (int i = 0; i < 3; ++i) {
        // Swapping the digits this way works for frame numbers up to 9.
        const QString name = QString(first).replace("000001", QString("00000%1").arg(i + 1));
        QVERIFY2(QFile::exists(name), qPrintable(name));
        const QImage image = readWithImageMagick(name, m_dir->path());
        // The Export default of 64x48 wins over the 128x96 frames handed over.
        QCOMPARE(image.size(), QSize(64, 48));
        // (48,36) is in the bottom-right quarter, outside the translucent block.
        const QColor opaque = image.pixelColor(48, 36);
        QVERIFY2(near(opaque, frameColour(i), tolerance), qPrintable(describe(opaque)));
        if (hasAlpha) {
            // (10,10) is inside the block. Its colour must keep alpha 128 and its full RGB,
            // proving the frame was not premultiplied and left that way.
            const QColor clear = image.pixelColor(10, 10);
            QVERIFY2(near(clear, kTranslucent, tolerance), qPrintable(describe(clear)));
        }
    }
    // Three frames give exactly three files; no fourth is written.
    QVERIFY(!QFile::exists(QString(first).replace("000001", "000004")));
}

// Every PNG frame reads back as the very pixels handed over, alpha and all,
// in at most twice the bytes ffmpeg's PNG encoder takes for the same frame.
void TestExportVideo::pngSequenceIsCompressedAndExact()
{
    // The output size equals the frame size, so no scaling blurs the exact comparison.
    const QSize size(320, 180);
    QVector<QImage> frames;
    for (int i = 0; i < 3; ++i)
        frames << pictureFrame(i, size);
    NuvExportVideo worker;
    Export e;
    e.target = path("seq.png");
    e.size = size;
    QVERIFY(runExport(worker, e, frames));
    QCOMPARE(worker.m_strError, QString());
    for (int i = 0; i < frames.size(); ++i) {
        const QString name = path(QString("seq%1.png").arg(i + 1, 6, 10, QChar('0')));
        // The exact comparison needs straight ARGB32 on both sides. pictureFrame makes that
        // format, and the file is converted to it on reading.
        QCOMPARE(QImage(name).convertToFormat(QImage::Format_ARGB32), frames[i]);
        const QString again = path(QString("ffmpeg%1.png").arg(i + 1));
        // ffmpeg re-encodes the written frame as its own PNG, giving a size reference for the same
        // pixels.
        QVERIFY(nuvtest::toolSucceeds("ffmpeg", {"-v", "error", "-i", name, "-c:v", "png", again}));
        QVERIFY2(QFileInfo(name).size() <= 2 * QFileInfo(again).size(),
                 qPrintable(QString("%1 bytes, ffmpeg %2").arg(QFileInfo(name).size()).arg(QFileInfo(again).size())));
    }
}

// The disk runs full in the middle of a sequence: the export stops at that
// frame, says why, and takes back every frame it wrote; files it did not
// write stay.
void TestExportVideo::sequenceOnFullDiskTakesItsFramesBack()
{
    const QSize size(320, 180);
    QVector<QImage> frames;
    for (int i = 0; i < 6; ++i)
        frames << pictureFrame(i, size);
    nuvtest::FullDisk disk;
    QVERIFY(writeFileSafely(disk.filePath("notes.txt"), "the user's"));
    QVERIFY(writeFileSafely(disk.filePath("seq000006.png"), "an older frame"));
    // One frame's encoded size, used to size the free space.
    const qint64 frameBytes = encodeImageFile(frames[0], "png").size();
    // Room for two frames on a device; without one, for no frame at all.
    disk.fill(disk.isDevice() ? frameBytes * 5 / 2 : frameBytes / 2);
    NuvExportVideo worker;
    Export e;
    e.target = disk.filePath("seq.png");
    e.size = size;
    // The export still ends and runExport returns true. The write failure shows in the worker's
    // fields, not in the return value.
    QVERIFY(runExport(worker, e, frames));
    disk.unfill();

    // Exactly one write error: the worker stops at the failing frame instead of trying every
    // remaining one.
    QCOMPARE(worker.m_nWriteErrors, 1);
    QVERIFY(worker.hasFailed());
    const QString failed = disk.filePath(disk.isDevice() ? "seq000003.png" : "seq000001.png");
    // The message names the native path of the frame that failed, followed by the system's reason.
    QCOMPARE(worker.m_strError, QString("Could not write \"%1\": %2").arg(failed, disk.reason()));
    QStringList left = disk.entries();
    left.sort();
    // The frames written before the failure are deleted again. seq000006.png comes after the
    // failing frame, so it was never reached and keeps its older contents.
    QCOMPARE(left, (QStringList{"notes.txt", "seq000006.png"}));
    QCOMPARE(QFile(disk.filePath("seq000006.png")).size(), qint64(strlen("an older frame")));
}

void TestExportVideo::fullOrReadOnlyDiskNamesTheCause_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("imageMode");
    QTest::addColumn<bool>("gifPerFrame");
    QTest::addColumn<bool>("readOnly");
    // Its name is the file the export would overwrite first: the target itself, or the first frame
    // of a sequence.
    QTest::addColumn<QString>("older"); // a file of the user's the export would replace
    for (const bool readOnly : {false, true}) {
        const QString disk = readOnly ? "read-only disk: " : "full disk: ";
        QTest::newRow(qPrintable(disk + "mp4")) << "clip.mp4" << false << true << readOnly << "clip.mp4";
        QTest::newRow(qPrintable(disk + "gif per frame")) << "anim.gif" << true << true << readOnly << "anim.gif";
        QTest::newRow(qPrintable(disk + "gif, one palette")) << "anim.gif" << true << false << readOnly << "anim.gif";
    }
    // The PNG sequence appears only as a read-only row.
    QTest::newRow("read-only disk: png sequence") << "seq.png" << true << true << true << "seq000001.png";
}

// Nothing fits, or nothing may be written: the export says so with the
// system's words for why, and the user's older file stays as it was.
void TestExportVideo::fullOrReadOnlyDiskNamesTheCause()
{
    QFETCH(QString, file);
    QFETCH(bool, imageMode);
    QFETCH(bool, gifPerFrame);
    QFETCH(bool, readOnly);
    QFETCH(QString, older);
    nuvtest::FullDisk disk;
    QVERIFY(writeFileSafely(disk.filePath(older), "older"));
    // Rows needing a read-only file system are skipped where FullDisk cannot provide one.
    if (readOnly && !disk.makeReadOnly())
        QSKIP("a read-only file system needs a device of its own");
    // fill(0) leaves no free space at all.
    if (!readOnly)
        disk.fill(0);
    NuvExportVideo worker;
    Export e;
    e.imageMode = imageMode;
    e.target = disk.filePath(file);
    e.gifPerFrame = gifPerFrame;
    e.size = QSize(320, 240);
    // The start may fail here, when the target cannot be opened at once. The checks below cover
    // both outcomes.
    const bool started = runExport(worker, e, testFrames(3, e.size));
    disk.unfill();

    // A read-only disk must be reported with the system's EROFS text; a full disk with the reason
    // FullDisk gives.
    const QString cause = readOnly ? qt_error_string(EROFS) : disk.reason();
    QVERIFY2(worker.m_strError.endsWith(cause), qPrintable(worker.m_strError));
    if (!started)
        QCOMPARE(NuvPrompt::log().last().text, "Start export video failed, please retry.\n" + cause);
    // Nothing new is left on the disk, not even a partial or scratch file, and the older file
    // keeps its bytes.
    QCOMPARE(disk.entries(), QStringList{older});
    QCOMPARE(nuvtest::fileBytes(disk.filePath(older)), QByteArray("older"));
}

void TestExportVideo::conversion_data()
{
    QTest::addColumn<QSize>("input");
    QTest::addColumn<int>("format");
    QTest::addColumn<QSize>("output");
    QTest::newRow("full HD to half, translucent") << QSize(1920, 1080) << int(QImage::Format_ARGB32) << QSize(960, 540);
    // 100x100 into 50x20: the frame is stretched to the output size, not fitted with bars.
    QTest::newRow("aspect is not kept") << QSize(100, 100) << int(QImage::Format_ARGB32) << QSize(50, 20);
    QTest::newRow("enlarged") << QSize(8, 8) << int(QImage::Format_ARGB32) << QSize(40, 40);
    // Same size but premultiplied: only a format change is needed, and it must give back straight
    // alpha.
    QTest::newRow("premultiplied of the right size")
        << QSize(32, 32) << int(QImage::Format_ARGB32_Premultiplied) << QSize(32, 32);
}

// Frames arrive at the output size as straight ARGB32, so a half transparent
// pixel keeps its colour.
void TestExportVideo::conversion()
{
    QFETCH(QSize, input);
    QFETCH(int, format);
    QFETCH(QSize, output);
    NuvExportVideo worker;
    // No startEncode: the output size is set directly, and convertFrame runs on the test thread.
    worker.m_nWidth = output.width();
    worker.m_nHeight = output.height();
    QImage frame(input, QImage::Format(format));
    frame.fill(kTranslucent);
    QVERIFY(worker.addFrame(new QImage(frame), true));
    worker.convertFrame();
    // The input frame is taken off the input list and its converted form appended to the converted
    // list.
    QVERIFY(worker.m_inputFrames.isEmpty());
    QCOMPARE(worker.m_convertedFrames.size(), 1);
    const QImage* converted = worker.m_convertedFrames.first();
    QCOMPARE(converted->size(), output);
    QCOMPARE(converted->format(), QImage::Format_ARGB32);
    // The corner and the centre check both the edges and the middle of the scaled picture.
    for (const QPoint& p : {QPoint(0, 0), QPoint(output.width() / 2, output.height() / 2)}) {
        const QColor c = converted->pixelColor(p);
        QVERIFY2(near(c, kTranslucent, 2), qPrintable(describe(c)));
    }
}

void TestExportVideo::documentDpi_data()
{
    QTest::addColumn<QString>("size");
    QTest::addColumn<int>("dotsPerMeter");
    // 72 dpi is 72 / 0.0254 = 2834.6 dots per metre, stored as 2834. 300 dpi gives 11811.02,
    // stored as 11811.
    QTest::newRow("72 dpi") << "640:480:Pixel:72:Pixel/Inch:1" << 2834;
    QTest::newRow("300 dpi") << "210:297:MM:300:Pixel/Inch:1" << 11811;
}

// The document's resolution, taken when the export starts, is stamped on
// every written image.
void TestExportVideo::documentDpi()
{
    QFETCH(QString, size);
    QFETCH(int, dotsPerMeter);
    QOgreGLWidget view(nullptr);
    NuvPresentation doc(&view);
    // The size attribute holds the document's size, unit and resolution, separated by colons.
    QVERIFY(doc.initialize(QString("<presentation size='%1'/>").arg(size)));
    // The document is attached before the export starts, since the resolution is taken at that
    // moment.
    view.setNuvPresentation(&doc);
    NuvExportVideo worker;
    Export e;
    e.target = path("dpi.png");
    // Two frames of different sizes check that the stamp does not depend on the input frame.
    QVERIFY(runExport(worker, e, {testFrame(0, QSize(32, 24)), testFrame(1, QSize(64, 48))}));
    view.setNuvPresentation(nullptr);
    for (const char* name : {"dpi000001.png", "dpi000002.png"}) {
        const QImage image(path(name));
        QCOMPARE(image.dotsPerMeterX(), dotsPerMeter);
        QCOMPARE(image.dotsPerMeterY(), dotsPerMeter);
    }
}

void TestExportVideo::gifFrames_data()
{
    QTest::addColumn<bool>("perFrame");
    QTest::addColumn<int>("fps");
    // Letters map to colours below. Runs of equal letters test merging; the per-frame mode merges
    // equal neighbours into one longer frame.
    QTest::addColumn<QString>("input");   // one letter per frame
    QTest::addColumn<QString>("output");  // one letter per GIF frame
    QTest::addColumn<QList<int>>("delays");
    // At 25 fps a frame lasts 100 / 25 = 4 hundredths, so three merged A frames give 12 and B
    // gives 4. At 30 fps, 100 / 30 is stored as 3; at 20 fps each frame is 5.
    QTest::newRow("equal frames merge") << true << 25 << "AAAB" << "AB" << QList<int>{12, 4};
    QTest::newRow("one frame") << true << 30 << "A" << "A" << QList<int>{3};
    QTest::newRow("merge after a change") << true << 20 << "ABBA" << "ABA" << QList<int>{5, 10, 5};
    QTest::newRow("transparency is a difference") << true << 25 << "TKK" << "TK" << QList<int>{4, 8};
    // The single-palette writer keeps every frame, equal or not, each with the plain frame delay.
    QTest::newRow("single palette") << false << 20 << "ABCAB" << "ABCAB" << QList<int>{5, 5, 5, 5, 5};
    QTest::newRow("single palette, one frame") << false << 30 << "C" << "C" << QList<int>{3};
    // 30 x 100 / 24 is 125 exactly; single precision came out at 124.
    QTest::newRow("24 fps, thirty equal frames") << true << 24 << QString(30, 'A') + "B" << "AB" << QList<int>{125, 4};
}

// GIF frames as ImageMagick decodes them: count, size, delay and colour.
// T is a fully transparent frame, K opaque black: same colour, not the same.
void TestExportVideo::gifFrames()
{
    QFETCH(bool, perFrame);
    QFETCH(int, fps);
    QFETCH(QString, input);
    QFETCH(QString, output);
    QFETCH(QList<int>, delays);
    const QMap<QChar, QColor> colours{{'A', QColor(220, 30, 30)}, {'B', QColor(30, 200, 40)},
                                      {'C', QColor(40, 60, 210)}, {'T', QColor(0, 0, 0, 0)},
                                      {'K', QColor(0, 0, 0)}};
    QVector<QImage> frames;
    for (QChar c : input)
        frames.append(solidFrame(colours[c], QSize(48, 32)));
    NuvExportVideo worker;
    Export e;
    e.target = path("anim.gif");
    e.size = QSize(24, 16);
    e.fps = fps;
    e.gifPerFrame = perFrame;
    bool exported = false;
    // Output printed during the export is captured so the single-palette writer's message can be
    // checked.
    const QString printed = nuvtest::captureStdout([&] { exported = runExport(worker, e, frames); });
    QVERIFY(exported);
    QCOMPARE(worker.m_strError, QString());
    // Every converted frame was used up, in both GIF modes.
    QVERIFY(worker.m_convertedFrames.isEmpty());
    // The single-palette writer tells which file it writes: the chosen one.
    if (!perFrame) {
        QVERIFY2(printed.contains(QString("Writing '%1'...\n").arg(e.target)), qPrintable(printed));
        // The message appears exactly once, so no second file, such as a scratch file, is
        // reported.
        QCOMPARE(printed.count("Writing "), 1);
    }

    const QVector<GifFrame> gif = readGif(e.target, m_dir->path());
    QCOMPARE(gif.size(), output.size());
    // ffprobe must count the same frames as ImageMagick, so both readers agree on the file.
    QCOMPARE(nuvtest::probeVideo(e.target).value("nb_read_frames").toInt(), output.size());
    for (int i = 0; i < gif.size(); ++i) {
        QCOMPARE(gif[i].delay, delays[i]);
        QCOMPARE(gif[i].size, QSize(24, 16));
        // (12,8) is the centre of the 24x16 output.
        const QColor c = gif[i].image.pixelColor(12, 8);
        // A fully transparent pixel may decode with any colour, so for T only alpha 0 counts.
        QVERIFY2(near(c, colours[output[i]], 4) || (output[i] == 'T' && c.alpha() == 0),
                 qPrintable(QString("frame %1: %2").arg(i).arg(describe(c))));
    }
}

void TestExportVideo::gifLoopBlock_data()
{
    QTest::addColumn<bool>("perFrame");
    QTest::addColumn<int>("loops");
    QTest::addColumn<int>("block");
    for (bool perFrame : {true, false}) {
        const char* mode = perFrame ? "per frame" : "single palette";
        QTest::addRow("%s: 0 loops for ever", mode) << perFrame << 0 << 0;
        // The block stores repeats after the first play: 0 means for ever, 3 plays give 2, and a
        // single play needs no block, so loopBlockOf returns -1.
        QTest::addRow("%s: 1 plays once", mode) << perFrame << 1 << -1;
        QTest::addRow("%s: 3 plays three times", mode) << perFrame << 3 << 2;
    }
}

void TestExportVideo::gifLoopBlock()
{
    QFETCH(bool, perFrame);
    QFETCH(int, loops);
    QFETCH(int, block);
    NuvExportVideo worker;
    Export e;
    e.target = path("loop.gif");
    e.size = QSize(16, 16);
    e.gifPerFrame = perFrame;
    e.loops = loops;
    QVERIFY(runExport(worker, e, {solidFrame(Qt::red, e.size), solidFrame(Qt::blue, e.size)}));
    QCOMPARE(loopBlockOf(e.target), block);
    // Both frames are still there, whatever the loop setting.
    QCOMPARE(readGif(e.target, m_dir->path()).size(), 2);
}

void TestExportVideo::readOnlyFolder_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("gifPerFrame");
    QTest::newRow("png") << "a.png" << true;
    QTest::newRow("tga") << "a.tga" << true;
    QTest::newRow("jpg") << "a.jpg" << true;
    QTest::newRow("gif per frame") << "a.gif" << true;
    QTest::newRow("gif single palette") << "a.gif" << false;
}

// Nothing can be written: the worker gives up at the first file and says so.
void TestExportVideo::readOnlyFolder()
{
    QFETCH(QString, file);
    QFETCH(bool, gifPerFrame);
    const QString folder = path("locked");
    NuvExportVideo worker;
    Export e;
    e.target = folder + "/" + file;
    e.gifPerFrame = gifPerFrame;
    // Set inside the scope below; the lock must be lifted before the checks read the folder.
    bool ended;
    {
        // The worker thread is started inside this scope, so it runs with the override already
        // dropped.
        ReadOnlyFolder locked(folder);
        ended = runExport(worker, e, testFrames(3, e.size));
    }
    QVERIFY(ended);
    // One error only: the worker gives up at the first file instead of failing once per frame.
    QCOMPARE(worker.m_nWriteErrors, 1);
    QVERIFY(worker.m_strError.contains(QDir::toNativeSeparators(folder)));
    // Frames still queued after the failure are discarded, not left behind.
    QVERIFY(worker.m_inputFrames.isEmpty() && worker.m_convertedFrames.isEmpty());
    QCOMPARE(QDir(folder).entryList(QDir::Files), QStringList());
}

void TestExportVideo::refusedStarts_data()
{
    QTest::addColumn<bool>("imageMode");
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("fps");
    QTest::addColumn<int>("failCreates");
    QTest::addColumn<QString>("message");
    // Failure injection makes the first encoder creation fail with no system cause, so the message
    // has no second line.
    QTest::newRow("encoder cannot create") << false << "v.mp4" << 64 << 25 << 1
                                           << "Start export video failed, please retry.";
    // Only this row writes into the locked folder; the others create it but do not use it.
    QTest::newRow("video in a read-only folder") << false << "locked/v.mp4" << 64 << 25 << 0
                                                 << "Start export video failed, please retry.\n" + qt_error_string(EACCES);
    // A video width of 63 is refused before any file is made.
    QTest::newRow("odd video width") << false << "v.mp4" << 63 << 25 << 0 << "Start export video failed, please retry.";
    QTest::newRow("flash") << true << "f.swf" << 64 << 25 << 0
                           << "Flash export is not supported. Please choose another export type.";
    QTest::newRow("no frame rate") << true << "i.png" << 64 << 0 << 0 << "The export size or frame rate is not valid.";
    QTest::newRow("no width") << true << "i.png" << 0 << 25 << 0 << "The export size or frame rate is not valid.";
}

// A start that cannot work warns (title "error"), starts no thread and
// leaves no encoder.
void TestExportVideo::refusedStarts()
{
    QFETCH(bool, imageMode);
    QFETCH(QString, file);
    QFETCH(int, width);
    QFETCH(int, fps);
    QFETCH(int, failCreates);
    QFETCH(QString, message);
    // The creation failure count comes from the row; zero refusals.
    QVideoEncoder::setTestFailures(failCreates, 0);
    NuvExportVideo worker;
    // Made for every row so all rows run under the same privileges.
    ReadOnlyFolder locked(path("locked"));
    QVERIFY(!worker.startEncode(imageMode, path(file), width, 48, fps, true, 0));
    QVERIFY(!worker.isRunning());
    QVERIFY(!worker.m_bRunning);
    QVERIFY(!worker.m_pEncoder);
    QCOMPARE(worker.m_strError, message);
    // Exactly one prompt: a refused start warns once.
    QCOMPARE(NuvPrompt::log().size(), 1);
    QCOMPARE(NuvPrompt::log().first().kind, NuvPromptRequest::Warning);
    QCOMPARE(NuvPrompt::log().first().title, QString("error"));
    QCOMPARE(NuvPrompt::log().first().text, message);
    // A refused start leaves no file at the target.
    QVERIFY(!QFile::exists(path(file)));
}

void TestExportVideo::refusingEncoder_data()
{
    QTest::addColumn<int>("refusals");
    QTest::addColumn<int>("frames");
    QTest::addColumn<bool>("fails");
    // Five refusals are absorbed by retrying, and all 20 frames reach the file. A million refusals
    // must end in an error with no frame written.
    QTest::newRow("a few refusals are retried") << 5 << 20 << false;
    QTest::newRow("an encoder that keeps refusing") << 1000000 << 0 << true;
}

// Refused frames are offered again; an encoder that never takes one ends the
// export in the error state instead of holding it for ever.
void TestExportVideo::refusingEncoder()
{
    QFETCH(int, refusals);
    QFETCH(int, frames);
    QFETCH(bool, fails);
    NuvExportVideo worker;
    Export e;
    e.imageMode = false;
    e.target = path("refused.mkv");
    QVideoEncoder::setTestFailures(0, refusals);
    // Even an encoder that never takes a frame lets the export end, so runExport returns true.
    QVERIFY(runExport(worker, e, testFrames(20, e.size)));
    QCOMPARE(worker.m_strError.isEmpty(), !fails);
    QVERIFY(worker.m_inputFrames.isEmpty() && worker.m_convertedFrames.isEmpty());
    // probeVideo's value defaults to 0 when there is no frame count, for example when no readable
    // video was written.
    QCOMPARE(nuvtest::probeVideo(e.target).value("nb_read_frames", "0").toInt(), frames);
}

void TestExportVideo::stopMidwayAndRestart_data()
{
    QTest::addColumn<bool>("imageMode");
    QTest::addColumn<QString>("file");
    QTest::newRow("video") << false << "first.mp4";
    QTest::newRow("gif per frame") << true << "first.gif";
    QTest::newRow("png") << true << "first.png";
}

// A stop before the last frame still writes every frame handed over; the
// same worker then runs another export.
void TestExportVideo::stopMidwayAndRestart()
{
    QFETCH(bool, imageMode);
    QFETCH(QString, file);
    NuvExportVideo worker;
    const QVector<QImage> frames = testFrames(12, QSize(64, 48));
    Export first;
    first.imageMode = imageMode;
    first.target = path(file);
    // Five of the twelve frames, with no last-frame flag.
    first.stopAfter = 5;
    QVERIFY(runExport(worker, first, frames));
    QCOMPARE(worker.m_strError, QString());
    if (!imageMode)
        QCOMPARE(nuvtest::probeVideo(first.target).value("nb_read_frames"), QString("5"));
    else if (file.endsWith(".gif"))
        QCOMPARE(readGif(first.target, m_dir->path()).size(), 5);
    else
        QVERIFY(QFile::exists(path("first000005.png")) && !QFile::exists(path("first000006.png")));

    Export second;
    second.imageMode = false;
    second.target = path("second.mkv");
    // 12 frames at 12 fps must again last 1.000 second, on the worker that was stopped before.
    second.fps = 12;
    QVERIFY(runExport(worker, second, frames));
    QCOMPARE(worker.m_strError, QString());
    const QMap<QString, QString> info = nuvtest::probeVideo(second.target);
    QCOMPARE(info.value("nb_read_frames"), QString("12"));
    QCOMPARE(info.value("duration").left(5), QString("1.000"));
}

// Real-time export: frames of changing sizes arrive while the worker
// converts and writes, and all come out in order.
void TestExportVideo::framesFromGuiThreadWhileRunning()
{
    NuvExportVideo worker;
    // Started directly, without runExport, so frames are handed over with no pacing at all.
    QVERIFY(worker.startEncode(true, path("rt.png"), 40, 30, 30, true, 0));
    const int count = 60;
    for (int i = 0; i < count; ++i) {
        // Sizes cycle through 40x30, 60x45 and 80x60, and all must be scaled to 40x30.
        QVERIFY(worker.addFrame(new QImage(testFrame(i, QSize(40 + i % 3 * 20, 30 + i % 3 * 15))), i == count - 1));
        // The worker never holds more converted frames than have been handed over.
        QVERIFY(convertedCount(worker) <= i + 1);
        // Every tenth frame the event loop runs briefly, letting the worker catch up now and then.
        if (i % 10 == 0)
            QTest::qWait(1);
    }
    worker.stopEncode();
    QVERIFY(waitFinished(worker));
    QCOMPARE(worker.m_strError, QString());
    for (int i = 0; i < count; ++i) {
        const QImage image(path(QString("rt%1.png").arg(i + 1, 6, 10, QChar('0'))));
        QCOMPARE(image.size(), QSize(40, 30));
        // (30,22) lies outside the block, which covers x < 20 and y < 15 at 40x30.
        QVERIFY2(near(image.pixelColor(30, 22), frameColour(i), 2), qPrintable(QString("frame %1").arg(i)));
    }
    // The last-frame flag ends the sequence: no 61st file.
    QVERIFY(!QFile::exists(path(QString("rt%1.png").arg(count + 1, 6, 10, QChar('0')))));
}

// Buffers for all frames at once are sized in 64 bits: too many pixels are
// an error, not an overflow.
void TestExportVideo::singlePaletteTooLarge()
{
    NuvExportVideo worker;
    // 46341 x 46341 = 2,147,488,281, above 2,147,483,647, the largest signed 32-bit value.
    worker.m_nWidth = 46341;  // width x height exceeds 32 bits
    worker.m_nHeight = 46341;
    worker.m_nFps = 25;
    worker.m_strPath = path("huge.gif");
    // Two tiny frames stand in the list; only the declared size is huge. saveLowGif runs on the
    // test thread.
    worker.m_convertedFrames = {new QImage(solidFrame(Qt::red, QSize(4, 4))),
                                new QImage(solidFrame(Qt::blue, QSize(4, 4)))};
    worker.saveLowGif();
    QVERIFY(!worker.m_strError.isEmpty());
    QCOMPARE(worker.m_nWriteErrors, 1);
    // The frames are released even when the write is refused.
    QVERIFY(worker.m_convertedFrames.isEmpty());
    QVERIFY(!QFile::exists(worker.m_strPath));
}

void TestExportVideo::olderFileKeptUntilComplete_data()
{
    QTest::addColumn<bool>("imageMode");
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("perFrame");
    QTest::addColumn<int>("failCreates");
    QTest::addColumn<int>("refusals");
    QTest::addColumn<bool>("replaced");
    QTest::newRow("video") << false << "old.mp4" << true << 0 << 0 << true;
    // A start that fails keeps the older file; so does an encoder that refuses every frame.
    QTest::newRow("video that cannot start") << false << "old.mp4" << true << 1 << 0 << false;
    QTest::newRow("video the encoder refuses") << false << "old.mp4" << true << 0 << 1000000 << false;
    QTest::newRow("gif per frame") << true << "old.gif" << true << 0 << 0 << true;
    QTest::newRow("gif single palette") << true << "old.gif" << false << 0 << 0 << true;
}

// An older file at the target stays as it was until the new one is complete;
// a failed export leaves it, and no scratch file stays behind.
void TestExportVideo::olderFileKeptUntilComplete()
{
    QFETCH(bool, imageMode);
    QFETCH(QString, file);
    QFETCH(bool, perFrame);
    QFETCH(int, failCreates);
    QFETCH(int, refusals);
    QFETCH(bool, replaced);
    const QByteArray older = "an older file the user keeps";
    QVERIFY(writeFileSafely(path(file), older));
    NuvExportVideo worker;
    Export e;
    e.imageMode = imageMode;
    e.target = path(file);
    e.gifPerFrame = perFrame;
    // Creation failures and refusals come from the row.
    QVideoEncoder::setTestFailures(failCreates, refusals);
    const bool ran = runExport(worker, e, testFrames(4, e.size));
    // Only a creation failure stops runExport at the start.
    QCOMPARE(ran, failCreates == 0);
    QFile f(path(file));
    // The file is opened now, so its bytes can be compared with the older contents below.
    QVERIFY(f.open(QIODevice::ReadOnly));
    if (replaced) {
        QCOMPARE(worker.m_strError, QString());
        // A GIF is probed the same way as a video; four frames in either case.
        QCOMPARE(nuvtest::probeVideo(path(file)).value("nb_read_frames"), QString("4"));
        // Readable by others like any file the user makes, not private.
        QFile plain(path("plain"));
        QVERIFY(plain.open(QIODevice::WriteOnly));
        // The new file gets the permissions of a file made normally in the same folder.
        QCOMPARE(QFileInfo(path(file)).permissions(), plain.permissions());
        plain.remove();
    } else {
        QVERIFY(!worker.m_strError.isEmpty());
        QCOMPARE(f.readAll(), older);
    }
    // Hidden files count too: only the target is left, with no scratch copy beside it.
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files | QDir::Hidden), QStringList{file});
}

void TestExportVideo::longPathsNeedNoBuffer_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("perFrame");
    QTest::addColumn<QString>("written");
    QTest::newRow("tga sequence") << "a.tga" << true << "a000001.tga";
    // The [0] suffix makes ImageMagick read only the first frame of the GIF.
    QTest::newRow("gif per frame") << "a.gif" << true << "a.gif[0]";
    QTest::newRow("gif single palette") << "a.gif" << false << "a.gif[0]";
}

// Paths longer than 255 bytes are written like short ones.
void TestExportVideo::longPathsNeedNoBuffer()
{
    QFETCH(QString, file);
    QFETCH(bool, perFrame);
    QFETCH(QString, written);
    // 120 + 120 + 60 letters plus separators and the temporary folder's own path make the target
    // longer than 300 bytes.
    const QString folder = path(QString(120, 'd') + "/" + QString(120, 'e') + "/" + QString(60, 'f'));
    QVERIFY(QDir().mkpath(folder));
    QVERIFY(QFile::encodeName(folder + "/" + file).size() > 300);
    NuvExportVideo worker;
    Export e;
    e.target = folder + "/" + file;
    e.gifPerFrame = perFrame;
    QVERIFY(runExport(worker, e, testFrames(3, e.size)));
    QCOMPARE(worker.m_strError, QString());
    // The written file, read back by ImageMagick, has the export size of 64x48.
    QCOMPARE(readWithImageMagick(folder + "/" + written, m_dir->path()).size(), e.size);
}

NUV_TEST_MAIN(TestExportVideo)
#include "tst_exportvideo.moc"
