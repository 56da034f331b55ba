/*
 * Writes one picture to a file on a single pool thread as bands of rows arrive. add converts each
 * band and queues it under the mutex. The worker's run loop takes the front band, writes it row by
 * row or copies it into the whole picture, and pops it only afterwards, so queued still counts it
 * until it is written. finish or cancel wakes the worker, which then ends the file or drops it. It
 * sets error and failed before storing done with release order, which isDone's acquire pairs with,
 * so both are read only once the worker has ended.
 */
#include "nuvimagestream.h"

#include "nuvimagefile.h"
#include "nuvimagerowwriter.h"
#include "nuvpooltask.h"
#include "nuvsafefile.h"

#include <QFileInfo>

#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>

namespace {

// Rows written between two looks at whether the stream was cancelled.
const int kRowsAtOnce = 64;
// What the encoders of formats that do not take rows hold beside the
// picture, in bytes a pixel (GIF's colour reduction, the toolkit's copies).
const qint64 kEncoderBytesPerPixel = 8;

// The rows of an image from top, count of them, sharing its pixels.
QImage rowsOf(const QImage& image, int top, int count)
{
    // The image built on a scanline pointer owns no pixels: it is valid only while the band it
    // reads from lives, which run keeps in its local copy.
    return QImage(image.constScanLine(top), image.width(), count, image.bytesPerLine(), image.format());
}

} // namespace

struct NuvImageStream::Shared
{
    // Handed over under the lock.
    std::mutex mutex;
    std::condition_variable arrived;
    std::deque<QImage> bands;
    bool finishing = false;
    // Atomic so write can check it between chunks without the lock; it is set under the lock so
    // the wait in waitForBand cannot miss it.
    std::atomic<bool> cancelled{false};
    // The worker's own from the start on.
    NuvSafeFile file;
    std::unique_ptr<NuvImageRowWriter> rows; // null: the whole picture is gathered
    QImage whole;
    int gathered = 0;
    QString suffix;
    int quality = 90;
    // Put before done is set.
    QString error;
    std::atomic<bool> failed{false};
    std::atomic<bool> done{false};

    void run();
    bool waitForBand(QImage& band);
    bool write(const QImage& band);
    bool end();
};

void NuvImageStream::Shared::run()
{
    QImage band;
    bool ok = true;
    // A band is popped only after it was written, so queued counts the one under way.
    while (ok && waitForBand(band)) {
        ok = write(band);
        const std::lock_guard<std::mutex> lock(mutex);
        bands.pop_front();
    }
    // Reached when the queue runs dry after finish, on cancel, or on a failed write; the file is
    // ended only if every write worked and no cancel came.
    ok = ok && !cancelled && end();
    if (!ok) {
        // A cancelled stream keeps an empty error, and an error encodeImageFile already put stays.
        if (!cancelled && error.isEmpty())
            error = rows ? rows->errorString() : file.errorString();
        file.drop();
        failed = true;
    }
    done.store(true, std::memory_order_release);
}

// The next band, left in the queue until it is written; false once there
// are no more, or the stream was cancelled.
bool NuvImageStream::Shared::waitForBand(QImage& band)
{
    std::unique_lock<std::mutex> lock(mutex);
    arrived.wait(lock, [this] { return cancelled || finishing || !bands.empty(); });
    // Bands still queued when finish comes are still handed out; only an empty queue ends the
    // loop.
    if (cancelled || bands.empty())
        return false;
    band = bands.front();
    return true;
}

bool NuvImageStream::Shared::write(const QImage& band)
{
    for (int top = 0; top < band.height(); top += kRowsAtOnce) {
        if (cancelled)
            return false;
        const QImage part = rowsOf(band, top, qMin(kRowsAtOnce, band.height() - top));
        if (rows) {
            if (!rows->write(part))
                return false;
            continue;
        }
        // Rows past the picture's height fail the stream instead of running past whole: with a
        // height of 100, 96 gathered and a part of 8, 104 > 100 fails.
        if (gathered + part.height() > whole.height())
            return false;
        for (int y = 0; y < part.height(); ++y)
            memcpy(whole.scanLine(gathered + y), part.constScanLine(y), size_t(part.width()) * 4);
        gathered += part.height();
    }
    return true;
}

bool NuvImageStream::Shared::end()
{
    if (rows)
        return rows->finish() && file.commit();
    const QByteArray bytes = encodeImageFile(whole, suffix, quality, &error);
    // Freed before the write, so the picture and its encoded bytes are not both held during it.
    whole = QImage();
    return !bytes.isEmpty() && file.write(bytes) && file.commit();
}

NuvImageStream::NuvImageStream()
{
    m_pool.setMaxThreadCount(1);
}

NuvImageStream::~NuvImageStream()
{
    cancel();
    // The worker must let go of the pool before it is destroyed.
    m_pool.waitForDone();
}

qint64 NuvImageStream::memoryCost(const QSize& size, const QString& suffix)
{
    if (NuvImageRowWriter::takesRows(suffix))
        return 0;
    // For 1000 by 500 this gives 500000 × 12 = 6000000 bytes.
    return qint64(size.width()) * size.height() * (4 + kEncoderBytesPerPixel);
}

bool NuvImageStream::start(const QString& path, const QSize& size, int dotsPerMeter, int quality)
{
    m_shared = std::make_shared<Shared>();
    Shared& s = *m_shared;
    s.suffix = QFileInfo(path).suffix();
    s.quality = quality;
    // Marks the stream done and failed with no worker, so isDone, failed and errorString report
    // the refusal.
    const auto refuse = [&s](const QString& why) {
        s.error = why;
        s.file.drop();
        s.failed = true;
        s.done = true;
        return false;
    };
    if (!NuvImageRowWriter::takesRows(s.suffix) && !canEncodeImage(s.suffix))
        return refuse(imageFormatRefusal(s.suffix));
    if (!s.file.open(path))
        return refuse(s.file.errorString());
    if (NuvImageRowWriter::takesRows(s.suffix)) {
        s.rows = std::make_unique<NuvImageRowWriter>(s.file, s.suffix);
        if (!s.rows->begin(size, dotsPerMeter, quality))
            return refuse(s.rows->errorString());
    } else {
        s.whole = QImage(size, QImage::Format_ARGB32);
        if (s.whole.isNull())
            return refuse(imageFormatRefusal(s.suffix));
        s.whole.setDotsPerMeterX(dotsPerMeter);
        s.whole.setDotsPerMeterY(dotsPerMeter);
    }
    // The worker holds its own reference, so its Shared outlives a later start that replaces
    // m_shared.
    const std::shared_ptr<Shared> shared = m_shared;
    NuvPoolTask::start(&m_pool, [shared] { shared->run(); });
    return true;
}

void NuvImageStream::add(QImage band)
{
    if (!m_shared)
        return;
    // Converted here: the worker takes ARGB32 rows.
    band = band.convertToFormat(QImage::Format_ARGB32);
    const std::lock_guard<std::mutex> lock(m_shared->mutex);
    m_shared->bands.push_back(std::move(band));
    m_shared->arrived.notify_one();
}

int NuvImageStream::queued() const
{
    if (!m_shared)
        return 0;
    const std::lock_guard<std::mutex> lock(m_shared->mutex);
    return int(m_shared->bands.size());
}

void NuvImageStream::finish()
{
    if (!m_shared)
        return;
    const std::lock_guard<std::mutex> lock(m_shared->mutex);
    m_shared->finishing = true;
    m_shared->arrived.notify_one();
}

bool NuvImageStream::isDone() const
{
    return !m_shared || m_shared->done.load(std::memory_order_acquire);
}

bool NuvImageStream::failed() const
{
    return isDone() && m_shared && m_shared->failed;
}

QString NuvImageStream::errorString() const
{
    return isDone() && m_shared ? m_shared->error : QString();
}

void NuvImageStream::cancel()
{
    // An ended stream keeps its result.
    if (!m_shared || isDone())
        return;
    const std::lock_guard<std::mutex> lock(m_shared->mutex);
    m_shared->cancelled = true;
    m_shared->arrived.notify_one();
}
