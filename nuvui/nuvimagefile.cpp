#include "nuvimagefile.h"

#include "nuvcolorreduce.h"
#include "nuvgifwriter.h"
#include "nuvprompt.h"
#include "nuvsysutil.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QImageWriter>

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <new>

namespace {

// The toolkit reads a PNG quality as a zlib level ((100 - q) * 9 / 91): 90 and
// above would store the pixels uncompressed, so they get zlib's default
// level instead, which keeps rendered frames near the size other encoders
// reach.
int pngQuality(int quality)
{
    return quality >= 90 ? -1 : quality;
}

// One image as a single-frame GIF on an open stream.
bool writeGif(const QImage& image, FILE* stream)
{
    const QImage pixels = image.convertToFormat(QImage::Format_ARGB32);
    const int64_t count = int64_t(pixels.width()) * pixels.height();
    if (count <= 0)
        return false;
    // A state of its own: a GIF export may run on the worker thread meanwhile.
    NuvGifState state;
    // ARGB32 lies in memory as B, G, R, A; the colour reduction takes R, G, B, A.
    // Large frames may not fit in memory: that is a failed write, not a crash.
    std::unique_ptr<unsigned char[]> rgba(new (std::nothrow) unsigned char[size_t(count) * 4]);
    std::unique_ptr<unsigned char[]> indices(new (std::nothrow) unsigned char[size_t(count) * 2]);
    if (!rgba || !indices)
        return false;
    for (int y = 0; y < pixels.height(); ++y) {
        const unsigned char* row = pixels.constScanLine(y);
        unsigned char* out = rgba.get() + size_t(y) * pixels.width() * 4;
        for (int x = 0; x < pixels.width(); ++x, row += 4, out += 4) {
            out[0] = row[2];
            out[1] = row[1];
            out[2] = row[0];
            out[3] = row[3];
        }
    }
    if (ConvertTo8bit(state, 6, count, indices.get(), rgba.get()) != 0)
        return false;
    return SaveAGIF(state, stream, indices.get(), 100, pixels.width(), pixels.height(), 1, 0) == 0;
}

// The GIF writer writes to a C stream: one in memory.
QByteArray gifBytes(const QImage& image)
{
    char* data = nullptr;
    size_t size = 0;
    FILE* stream = open_memstream(&data, &size);
    if (!stream)
        return QByteArray();
    const bool written = writeGif(image, stream);
    const bool closed = std::fclose(stream) == 0;
    QByteArray bytes;
    if (written && closed && size <= size_t(INT_MAX))
        bytes = QByteArray(data, int(size));
    std::free(data);
    return bytes;
}

} // namespace

bool canEncodeImage(const QString& suffix)
{
    const QByteArray format = suffix.toLower().toLatin1();
    return format == "gif" || format == "tga" || QImageWriter::supportedImageFormats().contains(format);
}

QString imageFormatRefusal(const QString& suffix)
{
    return QCoreApplication::translate("NuvImageFile", "The image cannot be written as %1.").arg(suffix.toUpper());
}

QByteArray encodeImageFile(const QImage& image, const QString& suffix, int quality, QString* errorText)
{
    const QString format = suffix.toLower();
    QByteArray bytes;
    if (!image.isNull()) {
        if (format == "gif") {
            bytes = gifBytes(image);
        } else if (format == "tga") {
            const QImage pixels = image.convertToFormat(QImage::Format_ARGB32);
            bytes = tgaRleBytes(pixels.width(), pixels.height(), pixels.constBits(), 4);
        } else {
            QBuffer buffer(&bytes);
            buffer.open(QIODevice::WriteOnly);
            if (!image.save(&buffer, format.toLatin1().constData(), format == "png" ? pngQuality(quality) : quality))
                bytes.clear();
        }
    }
    if (bytes.isEmpty() && errorText)
        *errorText = imageFormatRefusal(format);
    return bytes;
}

bool writeImageFile(const QImage& image, const QString& path, int quality, QString* errorText)
{
    const QByteArray bytes = encodeImageFile(image, QFileInfo(path).suffix(), quality, errorText);
    return !bytes.isEmpty() && writeFileSafely(path, bytes, errorText);
}

bool saveGif(const QImage& image, const QString& path)
{
    const QByteArray bytes = gifBytes(image);
    return !bytes.isEmpty() && writeFileSafely(path, bytes);
}

bool confirmReplace(QWidget* parent, const QString& path)
{
    if (!QFileInfo::exists(path))
        return true;
    const QString question = QCoreApplication::translate("NuvImageFile", "%1 already exists.\nDo you want to replace it?")
                                 .arg(QDir::toNativeSeparators(path));
    return nuvQuestion(parent, QString(), question, QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
           == QMessageBox::Yes;
}

QString filterSuffix(const QString& filter)
{
    const int start = filter.indexOf("(*");
    const int end = start < 0 ? -1 : filter.indexOf(')', start);
    return end < 0 ? QString() : filter.mid(start + 2, end - start - 2);
}
