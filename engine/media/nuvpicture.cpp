#include "nuvpicture.h"

#include "nuvfilegate.h"
#include "nuvshutdown.h"
#include "nuvxmlgate.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QImageReader>
#include <QtEndian>
#include <climits>
#include <cstring>
#include <csetjmp>
#include <memory>
#include <png.h>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libswscale/swscale.h>
}

namespace {

// Far past any picture file a document uses.
constexpr qint64 kLargestFile = qint64(1) << 30;

// The most pixels a byte of each format can stand for, with room to spare:
// deflate packs at most 1032 bytes into one and a PNG row of one-bit pixels
// holds 8 to a byte; a GIF code of at least 3 bits stands for at most 4096
// pixels; every 8 x 8 block of a JPEG takes at least one bit; a TGA packet
// of two bytes or more repeats at most 128 pixels. A header that claims more
// pixels than this lies about its size.
const QHash<QByteArray, qint64> kMostPixelsPerByte = {
    {"png", qint64(1) << 14}, {"gif", qint64(1) << 13}, {"jpeg", qint64(1) << 12}, {"tga", qint64(1) << 8}};

bool couldHold(const QByteArray& format, const QSize& claimed, qint64 bytes)
{
    const auto most = kMostPixelsPerByte.constFind(format);
    return most == kMostPixelsPerByte.constEnd() || qint64(claimed.width()) * claimed.height() <= bytes * *most;
}

// A PNG is a signature, then chunks of a 4-byte length, a 4-byte kind, the
// data and a 4-byte CRC. The decoder takes a chunk's length at its word and
// sets that much memory aside before it reads the data, so a few hundred
// bytes could claim gigabytes: every length is checked against what is left
// of the file first, up to the closing chunk. A kind is four ASCII letters,
// so a file of zeros ends at its first chunk; and a file of countless empty
// chunks ends after more chunks than any real picture has (an encoder
// writing 8 KB chunks writes some 50,000 for 100 million pixels). An
// animated PNG names its frame count in its acTL chunk.
constexpr int kMostPngChunks = 1 << 18;

bool isChunkKind(const uchar* kind)
{
    for (int i = 0; i < 4; ++i)
        if (!((kind[i] >= 'A' && kind[i] <= 'Z') || (kind[i] >= 'a' && kind[i] <= 'z')))
            return false;
    return true;
}

bool pngChunksFit(QIODevice* device, qint64& frames)
{
    constexpr qint64 kSignature = 8, kHead = 8, kCrc = 4;
    const qint64 size = device->size();
    int chunks = 0;
    for (qint64 at = kSignature; at + kHead <= size; ++chunks) {
        if (chunks == kMostPngChunks || (chunks % 4096 == 0 && NuvShutdown::quitting()))
            return false;
        uchar head[kHead + 4];
        if (!device->seek(at) || device->read(reinterpret_cast<char*>(head), kHead) != kHead)
            return false;
        const qint64 length = qFromBigEndian<quint32>(head);
        if (!isChunkKind(head + 4) || length > size - at - kHead - kCrc)
            return false;
        if (memcmp(head + 4, "IEND", 4) == 0)
            break;
        if (memcmp(head + 4, "acTL", 4) == 0 && length >= 4) {
            if (device->read(reinterpret_cast<char*>(head + kHead), 4) != 4)
                return false;
            frames = qMax<qint64>(1, qFromBigEndian<quint32>(head + kHead));
        }
        at += kHead + length + kCrc;
    }
    return device->seek(0);
}

// Qt's SVG plugin reads the text with an XML parser of its own: it passes
// the gate every XML the program reads passes.
bool svgTextAdmitted(QIODevice* device)
{
    QString text;
    const bool admitted = NuvXmlGate::decode(device->readAll(), text) && NuvXmlGate::admits(text);
    return device->seek(0) && admitted;
}

// A GIF's frames are drawn on a canvas of the size its screen descriptor
// gives, whatever the size of its first frame: the decoder holds that.
QSize gifCanvas(QIODevice* device)
{
    const QByteArray head = device->peek(10);
    if (head.size() < 10)
        return QSize();
    const auto* p = reinterpret_cast<const uchar*>(head.constData());
    return QSize(qFromLittleEndian<quint16>(p + 6), qFromLittleEndian<quint16>(p + 8));
}

// Formats whose pictures may move: every frame counts against the budget.
bool isAnimatedFormat(const QByteArray& format)
{
    return format == "gif" || format == "webp" || format == "png" || format == "mng";
}

enum class Verdict { Plausible, Lying, OverBudget };

// The format of a picture and the size its header claims, checked before
// anything is decoded: its structure fits in its size, it could hold that
// many pixels, and its pixels (over all its frames, when it moves) stay
// within the budget. A picture whose size is not known from its header is
// not decoded.
Verdict checkPicture(QIODevice* device, const QByteArray& formatHint, QByteArray& format, QSize& claimed)
{
    // The format by the content, else (TGA has no signature) by the name.
    format = QImageReader::imageFormat(device);
    if (format.isEmpty())
        format = formatHint.toLower();
    if (format == "svg" && !svgTextAdmitted(device))
        return Verdict::Lying;
    qint64 frames = 1;
    if (!device->seek(0) || (format == "png" && !pngChunksFit(device, frames)))
        return Verdict::Lying;
    QImageReader reader(device, format);
    claimed = format == "gif" ? gifCanvas(device) : reader.size();
    if (!claimed.isValid() || claimed.isEmpty())
        return Verdict::Lying;
    if (format != "png" && isAnimatedFormat(format))
        frames = qMax(1, reader.imageCount());
    if (!device->seek(0))
        return Verdict::Lying;
    // A drawing is drawn at the size it is shown, whatever it claims.
    if (format != "svg" && qint64(claimed.width()) * claimed.height() > NuvPicture::kMostPixels / frames)
        return Verdict::OverBudget;
    return couldHold(format, claimed, device->size()) ? Verdict::Plausible : Verdict::Lying;
}

QSize fitted(const QSize& size, const QSize& bound)
{
    if (size.width() <= bound.width() && size.height() <= bound.height())
        return size;
    return size.scaled(bound, Qt::KeepAspectRatio).expandedTo(QSize(1, 1));
}

// A PNG read row by row into the scaler, which averages them down to the
// target as they come; rows and scaler outlive the decoder's long jumps.
struct PngScaling
{
    QIODevice* device = nullptr;
    png_structp png = nullptr;
    png_infop info = nullptr;
    SwsContext* scaler = nullptr;
    QImage row;
    QImage out;

    ~PngScaling()
    {
        sws_freeContext(scaler);
        png_destroy_read_struct(&png, &info, nullptr);
    }
};

void pngRead(png_structp png, png_bytep out, size_t count)
{
    auto* device = static_cast<QIODevice*>(png_get_io_ptr(png));
    if (device->read(reinterpret_cast<char*>(out), qint64(count)) != qint64(count))
        png_error(png, "the data ends early");
}

void pngError(png_structp png, png_const_charp)
{
    png_longjmp(png, 1);
}

void pngWarning(png_structp, png_const_charp) {}

void premultiply(uchar* bgra, int width)
{
    for (int x = 0; x < width; ++x, bgra += 4) {
        const uint a = bgra[3];
        if (a == 255)
            continue;
        for (int c = 0; c < 3; ++c)
            bgra[c] = uchar((bgra[c] * a + 127) / 255);
    }
}

enum class PngResult { Read, Failed, Interlaced };

// Everything that changes after setjmp lives in s, outside this frame.
PngResult decodeScaledPng(PngScaling& s, const QSize& bound)
{
    s.png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, pngError, pngWarning);
    s.info = s.png ? png_create_info_struct(s.png) : nullptr;
    if (!s.info)
        return PngResult::Failed;
    if (setjmp(png_jmpbuf(s.png)))
        return PngResult::Failed;
    png_set_read_fn(s.png, s.device, pngRead);
    png_read_info(s.png, s.info);
    const bool alpha = png_get_color_type(s.png, s.info) & PNG_COLOR_MASK_ALPHA
                       || png_get_valid(s.png, s.info, PNG_INFO_tRNS);
    png_set_expand(s.png);
    png_set_strip_16(s.png);
    png_set_gray_to_rgb(s.png);
    png_set_bgr(s.png);
    png_set_filler(s.png, 0xff, PNG_FILLER_AFTER);
    png_read_update_info(s.png, s.info);
    const QSize size(int(png_get_image_width(s.png, s.info)), int(png_get_image_height(s.png, s.info)));
    if (png_get_rowbytes(s.png, s.info) != size_t(size.width()) * 4)
        return PngResult::Failed;
    const QSize target = fitted(size, bound);
    // An interlaced picture comes in seven passes; the last holds every
    // other row whole, which is all a smaller picture needs. The passes
    // before it are read and passed over.
    QSize source = size;
    int passedOver = 0;
    if (png_get_interlace_type(s.png, s.info) != PNG_INTERLACE_NONE) {
        if (size.height() < 2)
            return PngResult::Interlaced;
        for (int pass = 0; pass < 6; ++pass)
            if (PNG_PASS_COLS(png_uint_32(size.width()), pass) > 0)
                passedOver += int(PNG_PASS_ROWS(png_uint_32(size.height()), pass));
        source.setHeight(int(PNG_PASS_ROWS(png_uint_32(size.height()), 6)));
    }
    s.row = NuvPicture::scalerTarget(QSize(size.width(), 1), QImage::Format_ARGB32_Premultiplied);
    s.out = NuvPicture::scalerTarget(target, QImage::Format_ARGB32_Premultiplied);
    s.scaler = sws_getContext(source.width(), source.height(), AV_PIX_FMT_BGRA, target.width(), target.height(),
                              AV_PIX_FMT_BGRA, SWS_AREA, nullptr, nullptr, nullptr);
    if (s.row.isNull() || s.out.isNull() || !s.scaler)
        return PngResult::Failed;
    uint8_t* const from[4] = {s.row.bits(), nullptr, nullptr, nullptr};
    const int fromStride[4] = {int(s.row.bytesPerLine()), 0, 0, 0};
    uint8_t* const to[4] = {s.out.bits(), nullptr, nullptr, nullptr};
    const int toStride[4] = {int(s.out.bytesPerLine()), 0, 0, 0};
    // An ending program does not wait for the rest of the rows.
    for (int y = 0; y < passedOver; ++y) {
        if (NuvShutdown::quitting())
            return PngResult::Failed;
        png_read_row(s.png, s.row.bits(), nullptr);
    }
    for (int y = 0; y < source.height(); ++y) {
        if (NuvShutdown::quitting())
            return PngResult::Failed;
        png_read_row(s.png, s.row.bits(), nullptr);
        premultiply(s.row.bits(), size.width());
        sws_scale(s.scaler, from, fromStride, y, 1, to, toStride);
    }
    if (!alpha)
        s.out.reinterpretAsFormat(QImage::Format_RGB32);
    return PngResult::Read;
}

QImage readFrom(QIODevice* device, const QByteArray& formatHint, const QSize& bound, QString* error,
                const NuvPicture::Admit& admit = nullptr)
{
    QByteArray format;
    QSize claimed;
    if (bound.isEmpty() || (!device->isOpen() && !device->open(QIODevice::ReadOnly)))
        return QImage();
    const Verdict verdict = checkPicture(device, formatHint, format, claimed);
    if (verdict == Verdict::OverBudget && error)
        *error = NuvPicture::overBudgetMessage();
    if (verdict != Verdict::Plausible || (admit && !admit(claimed)) || NuvShutdown::quitting())
        return QImage();
    const QSize target = fitted(claimed, bound);
    if (format == "png" && target != claimed) {
        PngScaling s;
        s.device = device;
        const PngResult result = decodeScaledPng(s, bound);
        if (result != PngResult::Interlaced)
            return result == PngResult::Read ? s.out : QImage();
        if (!device->seek(0))
            return QImage();
    }
    QImageReader reader(device, format);
    if (target != claimed)
        reader.setScaledSize(target);
    QImage image = reader.read();
    if (!image.isNull() && fitted(image.size(), bound) != image.size())
        image = image.scaled(fitted(image.size(), bound), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return image;
}

} // namespace

QImage NuvPicture::read(const QString& path, const QSize& bound, QString* error)
{
    return read(path, bound, error, nullptr);
}

QImage NuvPicture::read(const QString& path, const QSize& bound, QString* error, const Admit& admit)
{
    QFile file;
    if (path.isEmpty() || NuvFileGate::open(path, kLargestFile, file) != NuvFileGate::Opened)
        return QImage();
    return readFrom(&file, QFileInfo(path).suffix().toLatin1(), bound, error, admit);
}

QSize NuvPicture::shownSize(const QSize& size, const QSize& bound)
{
    return fitted(size, bound);
}

QImage NuvPicture::fromData(const QByteArray& data, const QSize& bound)
{
    QByteArray copy = data;
    QBuffer buffer(&copy);
    return readFrom(&buffer, QByteArray(), bound, nullptr);
}

QSize NuvPicture::claimedSize(const QString& path, QString* error)
{
    QFile file;
    QByteArray format;
    QSize claimed;
    if (NuvFileGate::open(path, kLargestFile, file) != NuvFileGate::Opened)
        return QSize();
    const Verdict verdict = checkPicture(&file, QFileInfo(path).suffix().toLatin1(), format, claimed);
    if (verdict == Verdict::OverBudget && error)
        *error = overBudgetMessage();
    return verdict == Verdict::Plausible ? claimed : QSize();
}

bool NuvPicture::isReadable(const QString& path, QString* error)
{
    return !read(path, QSize(64, 64), error).isNull();
}

QString NuvPicture::overBudgetMessage()
{
    return QCoreApplication::translate("NuvPicture", "The picture has more than %1 million pixels (the frames of an "
                                                     "animation counted together), the most a picture may have.")
        .arg(kMostPixels / 1000000);
}

QImage NuvPicture::scalerTarget(const QSize& size, QImage::Format format)
{
    const qint64 stride = FFALIGN(qint64(size.width()), 64) * 4;
    const qint64 bytes = stride * size.height() + AV_INPUT_BUFFER_PADDING_SIZE;
    if (size.isEmpty() || stride > INT_MAX || bytes > INT_MAX)
        return QImage();
    auto* buffer = static_cast<uchar*>(av_malloc(size_t(bytes)));
    if (!buffer)
        return QImage();
    return QImage(buffer, size.width(), size.height(), int(stride), format, av_free, buffer);
}
