#include "nuvmediaprobe.h"

#include "nuvfilegate.h"

#include "nuvshutdown.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QImageReader>

extern "C" {
#include <libavformat/avformat.h>
}

namespace {

// A header read by the container library takes milliseconds; a crafted
// one (streams by the thousand, tables of millions of entries) is given
// up past this.
const int kProbeMs = 2000;

int probeOver(void* deadline)
{
    return static_cast<const QDeadlineTimer*>(deadline)->hasExpired() || NuvShutdown::quitting() ? 1 : 0;
}

// The brands of an ISO base media file (its "ftyp" box): the major brand
// and the compatible ones, as far as the head holds them.
QList<QByteArray> isoBrands(const QByteArray& head)
{
    QList<QByteArray> brands;
    if (head.size() < 12 || head.mid(4, 4) != "ftyp")
        return brands;
    const int boxSize = int(quint8(head[0])) << 24 | int(quint8(head[1])) << 16 | int(quint8(head[2])) << 8 |
                        int(quint8(head[3]));
    brands << head.mid(8, 4);
    for (int at = 16; at + 4 <= qMin(boxSize, head.size()); at += 4)
        brands << head.mid(at, 4);
    return brands;
}

struct PictureFormat
{
    const char* name;  // as the user knows it
    const char* key;   // as the toolkit's plugins name it
};

PictureFormat formatOf(const QByteArray& head)
{
    const QList<QByteArray> brands = isoBrands(head);
    for (const QByteArray& brand : brands)
        if (brand == "avif" || brand == "avis")
            return {"AVIF", "avif"};
    for (const QByteArray& brand : brands)
        if (brand == "heic" || brand == "heix" || brand == "heim" || brand == "heis" || brand == "hevc" ||
            brand == "hevx" || brand == "hevm" || brand == "hevs")
            return {"HEIC", "heic"};
    for (const QByteArray& brand : brands)
        if (brand == "mif1" || brand == "msf1")
            return {"HEIF", "heif"};
    if (head.startsWith("\xff\x0a") || head.startsWith(QByteArray("\0\0\0\x0cJXL \r\n\x87\n", 12)))
        return {"JPEG XL", "jxl"};
    if (head.startsWith(QByteArray("\0\0\0\x0cjP  \r\n\x87\n", 12)) || head.startsWith("\xff\x4f\xff\x51"))
        return {"JPEG 2000", "jp2"};
    return {nullptr, nullptr};
}

} // namespace

QString NuvMediaProbe::undecodedPictureFormat(const QByteArray& head)
{
    const PictureFormat format = formatOf(head);
    if (!format.name || QImageReader::supportedImageFormats().contains(format.key))
        return QString();
    return QString::fromLatin1(format.name);
}

QSize NuvMediaProbe::videoSize(const QString& path)
{
    // The container library opens the path itself, and would wait on a
    // FIFO or read a device for ever.
    if (path.isEmpty() || !NuvFileGate::isRegularFile(path))
        return QSize();
    AVFormatContext* format = avformat_alloc_context();
    if (!format)
        return QSize();
    QDeadlineTimer deadline(kProbeMs);
    format->interrupt_callback.callback = &probeOver;
    format->interrupt_callback.opaque = &deadline;
    if (avformat_open_input(&format, QFile::encodeName(path).constData(), nullptr, nullptr) < 0)
        return QSize();
    QSize size;
    const int stream = av_find_best_stream(format, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
    if (stream >= 0) {
        const AVCodecParameters* parameters = format->streams[stream]->codecpar;
        if (parameters->width > 0 && parameters->height > 0)
            size = QSize(parameters->width, parameters->height);
    }
    avformat_close_input(&format);
    return size;
}
