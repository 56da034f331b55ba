#include "nuvsysutil.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QSaveFile>
#include <QThread>
#include <QTimer>
#include <QtConcurrent/QtConcurrentMap>
#include <atomic>
#include <cstdio>
#include <cstring>
#include <numeric>
#include <vector>

static std::atomic<QOgreGLWidget*> s_mainWidget{nullptr};

static int scaledWait(int ms)
{
    bool ok = false;
    const double scale = qEnvironmentVariable("NUV_WAIT_SCALE").toDouble(&ok);
    if (!ok || scale < 0)
        return ms;
    return int(ms * scale);
}

void myWait(int ms)
{
    const int wait = qMax(0, scaledWait(ms));
    QCoreApplication* app = QCoreApplication::instance();
    if (!app || QThread::currentThread() != app->thread()) {
        QThread::msleep(wait);
        return;
    }
    QEventLoop loop;
    QTimer::singleShot(wait, &loop, &QEventLoop::quit);
    loop.exec();
}

void FastDwMemCpy(void* dst, const void* src, int dwords)
{
    if (!dst || !src || dwords <= 0)
        return;
    std::memcpy(dst, src, size_t(dwords) * 4);
}

bool convertUTF8toAnsi(const QString& text, char* buffer)
{
    if (!buffer)
        return false;
    const QByteArray bytes = QFile::encodeName(text);
    if (bytes.size() >= 256) {
        buffer[0] = '\0';
        return false;
    }
    std::memcpy(buffer, bytes.constData(), size_t(bytes.size()) + 1);
    return true;
}

namespace {

// Appends the TGA packets of one row: runs of equal pixels become RLE
// packets, the rest raw packets, each at most 128 pixels.
void encodeRow(const unsigned char* row, int w, int bpp, std::vector<unsigned char>& out)
{
    auto same = [&](int a, int b) { return std::memcmp(row + a * bpp, row + b * bpp, size_t(bpp)) == 0; };
    int x = 0;
    while (x < w) {
        int run = 1;
        while (x + run < w && run < 128 && same(x, x + run))
            ++run;
        if (run > 1) {
            out.push_back(static_cast<unsigned char>(0x80 | (run - 1)));
            out.insert(out.end(), row + x * bpp, row + (x + 1) * bpp);
            x += run;
            continue;
        }
        int raw = 1;
        while (x + raw < w && raw < 128 && !(x + raw + 1 < w && same(x + raw, x + raw + 1)))
            ++raw;
        out.push_back(static_cast<unsigned char>(raw - 1));
        out.insert(out.end(), row + x * bpp, row + (x + raw) * bpp);
        x += raw;
    }
}

} // namespace

int tga_write_rle(const char* path, int w, int h, const unsigned char* pixels, int bpp)
{
    if (!path || !pixels || w < 1 || h < 1 || w > 65535 || h > 65535 || (bpp != 3 && bpp != 4))
        return -1;
    unsigned char header[18] = {};
    header[2] = 10; // run-length true colour
    header[12] = static_cast<unsigned char>(w & 0xff);
    header[13] = static_cast<unsigned char>(w >> 8);
    header[14] = static_cast<unsigned char>(h & 0xff);
    header[15] = static_cast<unsigned char>(h >> 8);
    header[16] = static_cast<unsigned char>(bpp * 8);
    header[17] = bpp == 4 ? 0x28 : 0x20; // top-left origin, alpha bits
    std::vector<unsigned char> body;
    body.reserve(size_t(w) * size_t(h) * size_t(bpp) / 2 + 64);
    const size_t stride = size_t(w) * size_t(bpp);
    for (int y = 0; y < h; ++y)
        encodeRow(pixels + stride * size_t(y), w, bpp, body);
    FILE* f = std::fopen(path, "wb");
    if (!f)
        return -1;
    const bool ok = std::fwrite(header, 1, sizeof header, f) == sizeof header
                    && std::fwrite(body.data(), 1, body.size(), f) == body.size();
    const bool closed = std::fclose(f) == 0;
    return ok && closed ? 0 : -1;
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
    if (dir.isSymLink() || !dir.isDir())
        return QFile::remove(dir.filePath());
    const QString path = QDir::cleanPath(dir.absoluteFilePath());
    if (QDir(path).isRoot() || path == QDir::cleanPath(QDir::homePath()))
        return false;
    bool ok = true;
    const QFileInfoList entries = QDir(path).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QFileInfo& entry : entries)
        ok = deleteDirectory(entry) && ok;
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
    // Buffered QSaveFile writes can lose a failed flush (a full device) and
    // still commit a truncated file, so write unbuffered and check the size.
    QSaveFile file(path);
    bool ok = file.open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    // A short write sets no error; writing the rest again makes the system
    // say why (a full device, a file size limit).
    qint64 written = 0;
    while (ok && written < data.size()) {
        const qint64 n = file.write(data.constData() + written, data.size() - written);
        ok = n > 0;
        written += qMax<qint64>(0, n);
    }
    ok = ok && file.size() == data.size();
    // The cause is read before cancelWriting, which replaces it with its own.
    QString cause = file.errorString();
    if (ok) {
        ok = file.commit();
        cause = file.errorString();
    } else {
        file.cancelWriting();
    }
    if (!ok && errorText)
        *errorText = cause;
    return ok;
}

void forEachInParallel(int count, const std::function<void(int)>& work)
{
    // Work that itself runs in parallel stays on its core: the pool's
    // threads would otherwise all wait for threads none of them frees.
    static thread_local bool t_inParallelWork = false;
    if (count < 2 || t_inParallelWork) {
        for (int i = 0; i < count; ++i)
            work(i);
        return;
    }
    std::vector<int> indices(size_t(count), 0);
    std::iota(indices.begin(), indices.end(), 0);
    QtConcurrent::blockingMap(indices, [&work](int i) {
        t_inParallelWork = true;
        work(i);
        t_inParallelWork = false;
    });
}
