#include "nuvimagefile.h"

#include "nuvcolorreduce.h"
#include "nuvgifwriter.h"
#include "nuvprompt.h"
#include "nuvsysutil.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryDir>

#include <memory>
#include <new>

namespace {

// The toolkit reads a PNG quality as a zlib level ((100 - q) * 9 / 91): 90 and
// above would store the pixels uncompressed.
const int kPngQuality = 75;

// The GIF and TGA writers write to a path of their own: write into a scratch
// folder and copy the bytes into the save file.
bool writeThroughScratch(const QImage& image, const QString& suffix, QSaveFile& file)
{
    QTemporaryDir scratch;
    const QString part = scratch.filePath("still." + suffix);
    const QImage pixels = image.convertToFormat(QImage::Format_ARGB32);
    const bool written =
        scratch.isValid()
        && (suffix == "gif" ? saveGif(pixels, part)
                            : tga_write_rle(part, pixels.width(), pixels.height(), pixels.constBits(), 4) == 0);
    QFile in(part);
    return written && in.open(QIODevice::ReadOnly) && file.write(in.readAll()) == in.size();
}

} // namespace

bool writeImageFile(const QImage& image, const QString& path, int quality)
{
    if (image.isNull())
        return false;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    const QString suffix = QFileInfo(path).suffix().toLower();
    const bool written = suffix == "gif" || suffix == "tga"
                             ? writeThroughScratch(image, suffix, file)
                             : image.save(&file, suffix.toLatin1().constData(), suffix == "png" ? kPngQuality : quality);
    return written && file.commit();
}

bool saveGif(const QImage& image, const QString& path)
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
    const QByteArray file = QFile::encodeName(path);
    return SaveAGIF(state, file.constData(), indices.get(), 100, pixels.width(), pixels.height(), 1, 0) == 0;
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
