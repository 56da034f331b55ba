/*
 * Helpers for waiting, byte copying, path encoding, TGA writing, folder deletion, atomic file
 * writes and parallel loops. Waits on the GUI thread run a local event loop rather than block it;
 * on other threads they sleep. The TGA functions build on one another: tgaRleBytes writes the
 * header, then one tgaRleRow per row, and tga_write_rle hands the result to writeFileSafely.
 * forEachInParallel runs pieces on the global thread pool through forEachOnHelpers, whose calling
 * thread works too and then waits under a mutex for every helper.
 */
#include "nuvsysutil.h"

#include "nuvcloserequest.h"
#include "nuvpooltask.h"
#include "nuvsafefile.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QThread>
#include <QThreadPool>
#include <QTimer>
#include <atomic>
#include <climits>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <ctime>
#include <vector>

// Read and written atomically, so any thread may call getOgreGL while another sets it.
static std::atomic<QOgreGLWidget*> s_mainWidget{nullptr};

static int scaledWait(int ms)
{
    bool ok = false;
    // E.g. NUV_WAIT_SCALE=0.5 halves every wait and 0 removes them; an unset, unparsable or
    // negative value leaves ms as given.
    const double scale = qEnvironmentVariable("NUV_WAIT_SCALE").toDouble(&ok);
    if (!ok || scale < 0)
        return ms;
    return int(ms * scale);
}

void myWait(int ms)
{
    const int wait = qMax(0, scaledWait(ms));
    QCoreApplication* app = QCoreApplication::instance();
    // Without an application, or off its thread, there is no event loop to keep serving, so the
    // thread just sleeps.
    if (!app || QThread::currentThread() != app->thread()) {
        QThread::msleep(wait);
        return;
    }
    // The nested loop handles events, and so any calls they make back into this code, until the
    // timer quits it.
    QEventLoop loop;
    QTimer::singleShot(wait, &loop, &QEventLoop::quit);
    loop.exec();
}

void waitUnlessClosing(int ms)
{
    QCoreApplication* app = QCoreApplication::instance();
    if (!app || QThread::currentThread() != app->thread()) {
        myWait(ms);
        return;
    }
    NuvCloseRequest& close = NuvCloseRequest::instance();
    // A close asked earlier returns at once, because its signal has already fired and would never
    // end the loop.
    if (close.isAsked())
        return;
    QEventLoop loop;
    QTimer::singleShot(qMax(0, scaledWait(ms)), &loop, &QEventLoop::quit);
    QObject::connect(&close, &NuvCloseRequest::closeAsked, &loop, &QEventLoop::quit);
    loop.exec();
}

void FastDwMemCpy(void* dst, const void* src, int dwords)
{
    if (!dst || !src || dwords <= 0)
        return;
    // dwords counts 4-byte words; the two regions must not overlap, as memcpy requires.
    std::memcpy(dst, src, size_t(dwords) * 4);
}

bool convertUTF8toAnsi(const QString& text, char* buffer)
{
    if (!buffer)
        return false;
    const QByteArray bytes = QFile::encodeName(text);
    // The 256 bytes include the terminating NUL, so a path may have 255 bytes at most; the +1
    // below copies the NUL a QByteArray keeps after its data.
    if (bytes.size() >= 256) {
        buffer[0] = '\0';
        return false;
    }
    std::memcpy(buffer, bytes.constData(), size_t(bytes.size()) + 1);
    return true;
}

// Runs of equal pixels become RLE packets, the rest raw packets, each at
// most 128 pixels.
void tgaRleRow(const unsigned char* row, int w, int bpp, QByteArray& out)
{
    auto same = [&](int a, int b) { return std::memcmp(row + a * bpp, row + b * bpp, size_t(bpp)) == 0; };
    auto pixels = [&](int x, int count) { out.append(reinterpret_cast<const char*>(row + x * bpp), count * bpp); };
    int x = 0;
    while (x < w) {
        int run = 1;
        // A run counts pixels equal to the first, up to 128, because a packet's count byte stores
        // count - 1 in seven bits.
        while (x + run < w && run < 128 && same(x, x + run))
            ++run;
        if (run > 1) {
            // Bit 7 marks a run packet; e.g. 5 equal pixels give the byte 0x84 followed by one
            // pixel.
            out.append(char(0x80 | (run - 1)));
            pixels(x, 1);
            x += run;
            continue;
        }
        int raw = 1;
        // A raw packet stops before a pixel that starts a pair of equal pixels, so the pair goes
        // into a run on the next turn; e.g. A B C C gives a raw packet of A B with count byte 1,
        // then a run of two C.
        while (x + raw < w && raw < 128 && !(x + raw + 1 < w && same(x + raw, x + raw + 1)))
            ++raw;
        out.append(char(raw - 1));
        pixels(x, raw);
        x += raw;
    }
}

QByteArray tgaRleHeader(int w, int h, int bpp)
{
    if (w < 1 || h < 1 || w > 65535 || h > 65535 || (bpp != 3 && bpp != 4))
        return QByteArray();
    unsigned char header[18] = {};
    // Fields left zero mean no ID field, no colour map and an origin of 0,0.
    header[2] = 10; // run-length true colour
    // Width and height are little-endian 16-bit fields, hence the limit of 65535 checked above.
    header[12] = static_cast<unsigned char>(w & 0xff);
    header[13] = static_cast<unsigned char>(w >> 8);
    header[14] = static_cast<unsigned char>(h & 0xff);
    header[15] = static_cast<unsigned char>(h >> 8);
    header[16] = static_cast<unsigned char>(bpp * 8);
    // 0x20 is the origin bit, and the low four bits give the alpha depth: 8 for bpp 4.
    header[17] = bpp == 4 ? 0x28 : 0x20; // top-left origin, alpha bits
    return QByteArray(reinterpret_cast<const char*>(header), int(sizeof header));
}

QByteArray tgaRleBytes(int w, int h, const unsigned char* pixels, int bpp)
{
    QByteArray out = tgaRleHeader(w, h, bpp);
    if (!pixels || out.isEmpty())
        return QByteArray();
    // The most a row can take is a raw packet's count byte per 128 pixels.
    const quint64 rowMost = quint64(w) * quint64(bpp) + quint64(w + 127) / 128;
    // E.g. w = 1000 and bpp 4 take at most 4000 + 8 bytes a row; if the worst-case total exceeds a
    // QByteArray's int size, the result is empty.
    if (18 + rowMost * quint64(h) > quint64(INT_MAX))
        return QByteArray();
    // The reservation guesses half the raw size, and the array still grows past it when needed.
    out.reserve(int(qMin<quint64>(quint64(w) * quint64(h) * quint64(bpp) / 2 + 64, quint64(INT_MAX))));
    const size_t stride = size_t(w) * size_t(bpp);
    for (int y = 0; y < h; ++y)
        tgaRleRow(pixels + stride * size_t(y), w, bpp, out);
    return out;
}

int tga_write_rle(const char* path, int w, int h, const unsigned char* pixels, int bpp)
{
    if (!path)
        return -1;
    const QByteArray bytes = tgaRleBytes(w, h, pixels, bpp);
    // Returns -1 both when the image cannot be encoded and when the write fails.
    return !bytes.isEmpty() && writeFileSafely(QFile::decodeName(path), bytes) ? 0 : -1;
}

int tga_write_rle(const QString& path, int w, int h, const unsigned char* pixels, int bpp)
{
    const QByteArray name = QFile::encodeName(path);
    return tga_write_rle(name.constData(), w, h, pixels, bpp);
}

bool deleteDirectory(const QFileInfo& dir)
{
    if (dir.filePath().isEmpty())
        return false;
    // A link, even one to a folder, or a plain file is removed itself, so the deletion never
    // leaves the tree.
    if (dir.isSymLink() || !dir.isDir())
        return QFile::remove(dir.filePath());
    const QString path = QDir::cleanPath(dir.absoluteFilePath());
    // Both paths are compared after cleanPath, so trailing slashes or "." parts cannot slip past
    // this guard.
    if (QDir(path).isRoot() || path == QDir::cleanPath(QDir::homePath()))
        return false;
    bool ok = true;
    const QFileInfoList entries = QDir(path).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QFileInfo& entry : entries)
        ok = deleteDirectory(entry) && ok;
    // rmdir fails while any entry remains, so one undeleted entry also fails every folder above
    // it.
    return QDir().rmdir(path) && ok;
}

QOgreGLWidget* getOgreGL()
{
    return s_mainWidget.load();
}

void setOgreGL(QOgreGLWidget* widget)
{
    s_mainWidget.store(widget);
}

bool writeFileSafely(const QString& path, const QByteArray& data, QString* errorText)
{
    NuvSafeFile file;
    // Each step runs only when the step before it succeeded.
    const bool ok = file.open(path) && file.write(data) && file.commit();
    if (!ok && errorText)
        *errorText = file.errorString();
    return ok;
}

void forEachInParallel(int count, const std::function<void(int)>& work)
{
    // Work that itself runs in parallel stays on its core: the pool's
    // threads would otherwise all wait for threads none of them frees.
    static thread_local bool t_inParallelWork = false;
    // A single piece, or a call from inside a piece of parallel work, runs inline on this thread.
    if (count < 2 || t_inParallelWork) {
        for (int i = 0; i < count; ++i)
            work(i);
        return;
    }
    forEachOnHelpers(
        count,
        [&work](int i) {
            // The flag is per thread and set only while a piece runs, so a nested call on a pool
            // thread runs inline.
            t_inParallelWork = true;
            work(i);
            t_inParallelWork = false;
        },
        [](const std::function<void()>& helper) {
            // When tryStart returns false, no more helpers are started, and the remaining pieces
            // fall to the threads already running.
            return NuvPoolTask::tryStart(QThreadPool::globalInstance(), helper);
        });
}

void forEachOnHelpers(int count, const std::function<void(int)>& work,
                      const std::function<bool(const std::function<void()>&)>& startHelper)
{
    std::atomic<int> next{0};
    // Each thread takes the next index from the shared counter until it reaches count, so every
    // index runs exactly once, whichever thread takes it.
    const auto run = [&] {
        for (int i = next++; i < count; i = next++)
            work(i);
    };
    // Counted under a lock the thread sanitizer sees, so that what the
    // helpers wrote counts as written before this returns.
    std::mutex mutex;
    std::condition_variable ended;
    int helping = 0;
    const auto help = [&] {
        run();
        const std::lock_guard<std::mutex> lock(mutex);
        if (--helping == 0)
            ended.notify_all();
    };
    // At most count - 1 helpers are started because this thread takes part too; e.g. count 4
    // starts up to three.
    for (int started = 0; started < count - 1; ++started) {
        {
            const std::lock_guard<std::mutex> lock(mutex);
            // Counted before the helper starts, so a helper that ends at once never takes the
            // count below zero.
            ++helping;
        }
        if (!startHelper(help)) {
            const std::lock_guard<std::mutex> lock(mutex);
            --helping;
            break;
        }
    }
    // The calling thread works too, so all pieces finish even when no helper starts.
    run();
    std::unique_lock<std::mutex> lock(mutex);
    // help captures locals of this frame, so the return must wait until every helper has left it.
    ended.wait(lock, [&] { return helping == 0; });
}

qint64 threadTimeNs()
{
    timespec now{};
    // CLOCK_THREAD_CPUTIME_ID counts only this thread's CPU time, not wall time or time spent
    // sleeping.
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    // Seconds become nanoseconds in 64 bits; e.g. 2 s and 5 ns give 2000000005.
    return qint64(now.tv_sec) * 1000000000 + now.tv_nsec;
}
