#include "nuvpicture.h"

#include "nuvfilegate.h"
#include "nuvpicturereader.h"
#include "nuvrowscaler.h"
#include "nuvshutdown.h"
#include "nuvxmlgate.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QImageReader>
#include <QMap>
#include <QtEndian>
#include <climits>
#include <cstring>
#include <csetjmp>
#include <memory>
#include <png.h>
#include <tiffio.h>

extern "C" {
#include <libavcodec/avcodec.h>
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

// A progressive JPEG is decoded once more for every scan, over the whole
// picture: encoders write about ten, and a few kilobytes of empty scans
// could ask for thousands.
constexpr int kMostJpegScans = 500;

// The file's bytes in turn, read a block at a time.
class ByteWalk
{
public:
    explicit ByteWalk(QIODevice* device) : m_device(device) {}
    // The next byte, or -1 at the end.
    int next()
    {
        if (m_at == m_block.size() && !refill())
            return -1;
        return uchar(m_block[m_at++]);
    }
    bool skip(qint64 count)
    {
        const qint64 held = qMin<qint64>(count, m_block.size() - m_at);
        m_at += int(held);
        if (held == count)
            return true;
        return m_device->seek(m_device->pos() + count - held);
    }
    // Past the next 0xff byte; false at the end.
    bool pastNextFF()
    {
        for (;;) {
            const char* from = m_block.constData() + m_at;
            const void* found = memchr(from, 0xff, size_t(m_block.size() - m_at));
            if (found) {
                m_at += int(static_cast<const char*>(found) - from) + 1;
                return true;
            }
            if (!refill())
                return false;
        }
    }

private:
    bool refill()
    {
        m_block = m_device->read(1 << 16);
        m_at = 0;
        return !m_block.isEmpty() && !NuvShutdown::quitting();
    }
    QIODevice* m_device;
    QByteArray m_block;
    int m_at = 0;
};

// The scans of a JPEG, walking its segments and the coded data of each
// scan up to the next marker; counting stops past most.
int jpegScans(QIODevice* device, int most)
{
    ByteWalk walk(device);
    int scans = 0;
    int marker = -1;
    while (scans <= most) {
        if (marker < 0) {
            if (walk.next() != 0xff)
                break;
            marker = walk.next();
        }
        while (marker == 0xff)
            marker = walk.next();
        if (marker < 0 || marker == 0xd9)
            break;
        const int found = marker;
        marker = -1;
        if (found == 0xd8 || found == 0x01 || (found >= 0xd0 && found <= 0xd7))
            continue;
        const int high = walk.next(), low = walk.next();
        if (low < 0 || (high << 8 | low) < 2 || !walk.skip((high << 8 | low) - 2))
            break;
        if (found != 0xda)
            continue;
        ++scans;
        // Coded data holds 0xff only as 0xff 0x00 or a restart marker.
        while (marker < 0 && walk.pastNextFF()) {
            const int after = walk.next();
            if (after != 0x00 && !(after >= 0xd0 && after <= 0xd7))
                marker = after;
        }
        if (marker < 0)
            break;
    }
    return scans;
}

// The most pixels a byte of a GIF's coded data stands for in any encoder
// that clears its table when it is full: a table of codes growing one
// pixel longer each gives some 1,400. Codes that repeat the longest of a
// table never cleared stand for more than 2,700.
constexpr qint64 kMostGifPixelsPerByte = 2048;

// The coded data of a GIF's blocks, up to their end: its length.
qint64 gifSubBlocks(ByteWalk& walk)
{
    qint64 total = 0;
    int length = walk.next();
    for (; length > 0; length = walk.next()) {
        if (!walk.skip(length))
            return -1;
        total += length;
    }
    return length == 0 ? total : -1;
}

// Whether every frame of a GIF could hold its pixels in its coded data.
bool gifCodesFit(QIODevice* device)
{
    ByteWalk walk(device);
    uchar head[13];
    for (uchar& byte : head)
        byte = uchar(qMax(0, walk.next()));
    if ((head[10] & 0x80) && !walk.skip(3 * (2 << (head[10] & 7))))
        return true;
    for (;;) {
        const int block = walk.next();
        if (block == 0x21) {
            walk.next();
            if (gifSubBlocks(walk) < 0)
                return true;
        } else if (block == 0x2c) {
            uchar frame[9];
            for (uchar& byte : frame)
                byte = uchar(qMax(0, walk.next()));
            if ((frame[8] & 0x80) && !walk.skip(3 * (2 << (frame[8] & 7))))
                return true;
            walk.next();
            const qint64 coded = gifSubBlocks(walk);
            const qint64 pixels = qint64(qFromLittleEndian<quint16>(frame + 4)) * qFromLittleEndian<quint16>(frame + 6);
            if (coded < 0 || pixels > (coded + 1) * kMostGifPixelsPerByte)
                return coded < 0;
        } else {
            return true;
        }
    }
}

// A run of a BMP's run-length coding is two bytes for at most 255 pixels.
constexpr qint64 kMostBmpRunPixelsPerByte = 256;

// Every picture of an icon is as large as its directory says: the decoder
// sets memory aside for the picture's own header.
bool iconEntriesTrue(QIODevice* device)
{
    const QByteArray head = device->peek(6);
    const auto* h = reinterpret_cast<const uchar*>(head.constData());
    if (head.size() < 6)
        return false;
    const int count = qFromLittleEndian<quint16>(h + 4);
    const QByteArray entries = device->peek(6 + 16 * count);
    if (entries.size() < 6 + 16 * count)
        return false;
    for (int i = 0; i < count; ++i) {
        const auto* e = reinterpret_cast<const uchar*>(entries.constData()) + 6 + 16 * i;
        const int width = e[0] ? e[0] : 256, height = e[1] ? e[1] : 256;
        const qint64 bytes = qFromLittleEndian<quint32>(e + 8), offset = qFromLittleEndian<quint32>(e + 12);
        uchar picture[24];
        if (offset + bytes > device->size() || !device->seek(offset)
            || device->read(reinterpret_cast<char*>(picture), sizeof picture) != qint64(sizeof picture))
            return false;
        if (memcmp(picture, "\x89PNG", 4) == 0) {
            if (qFromBigEndian<quint32>(picture + 16) != quint32(width)
                || qFromBigEndian<quint32>(picture + 20) != quint32(height))
                return false;
        } else {
            const qint32 bmpHeight = qFromLittleEndian<qint32>(picture + 8);
            if (qFromLittleEndian<qint32>(picture + 4) != width || (bmpHeight != height && bmpHeight != 2 * height))
                return false;
        }
    }
    return device->seek(0);
}

// A BMP's data against its size: run-length coding stands for at most so
// many pixels a byte, and plain rows are all there.
enum class BmpData { Fits, CutShort, Costly };

BmpData bmpData(QIODevice* device)
{
    const QByteArray head = device->peek(34);
    if (head.size() < 34)
        return BmpData::Fits;
    const auto* h = reinterpret_cast<const uchar*>(head.constData());
    const qint64 offset = qFromLittleEndian<quint32>(h + 10);
    if (qFromLittleEndian<quint32>(h + 14) < 40)
        return BmpData::Fits;
    const qint64 width = qAbs(qint64(qFromLittleEndian<qint32>(h + 18)));
    const qint64 height = qAbs(qint64(qFromLittleEndian<qint32>(h + 22)));
    const int bits = qFromLittleEndian<quint16>(h + 28);
    const quint32 compression = qFromLittleEndian<quint32>(h + 30);
    const qint64 data = device->size() - offset;
    if (compression == 1 || compression == 2)
        return width * height > data * kMostBmpRunPixelsPerByte ? BmpData::Costly : BmpData::Fits;
    if (compression == 0 || compression == 3)
        return (width * bits + 31) / 32 * 4 * height > data ? BmpData::CutShort : BmpData::Fits;
    return BmpData::Fits;
}

enum class Verdict { Plausible, Lying, OverBudget, Costly };

// What decoding the picture costs, as far as its data tells before it is
// decoded.
Verdict decodingCost(QIODevice* device, const QByteArray& format)
{
    Verdict verdict = Verdict::Plausible;
    if (format == "jpeg" && jpegScans(device, kMostJpegScans) > kMostJpegScans)
        verdict = Verdict::Costly;
    else if (format == "gif" && !gifCodesFit(device))
        verdict = Verdict::Costly;
    else if ((format == "ico" || format == "cur") && !iconEntriesTrue(device))
        verdict = Verdict::Costly;
    else if (format == "bmp")
        verdict = QMap<BmpData, Verdict>{{BmpData::Fits, Verdict::Plausible},
                                         {BmpData::CutShort, Verdict::Lying},
                                         {BmpData::Costly, Verdict::Costly}}
                      .value(bmpData(device));
    return device->seek(0) ? verdict : Verdict::Lying;
}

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
    if (!couldHold(format, claimed, device->size()))
        return Verdict::Lying;
    return decodingCost(device, format);
}

// Decodes whose cost the data decides rather than the size, run in the
// picture reader within its limits: drawings, and large pictures in the
// formats the toolkit's plugins decode whole. PNG is read here row by row.
constexpr qint64 kMostPixelsHere = qint64(2048) * 2048;

bool decodesFar(const QByteArray& format, const QSize& claimed)
{
    return format == "svg" || format == "svgz"
           || (format != "png" && qint64(claimed.width()) * claimed.height() > kMostPixelsHere);
}

// A decode in the picture reader, of the format found.
using Far = std::function<QImage(const QByteArray& format, QString* error)>;

QString verdictMessage(Verdict verdict)
{
    if (verdict == Verdict::OverBudget)
        return NuvPicture::overBudgetMessage();
    if (verdict == Verdict::Costly)
        return NuvPicture::costlyDataMessage();
    return QString();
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
    NuvRowScaler scaler;
    QImage out;

    ~PngScaling() { png_destroy_read_struct(&png, &info, nullptr); }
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

enum class Rows { Read, Failed, Unsupported };

// Everything that changes after setjmp lives in s, outside this frame.
Rows decodeScaledPng(PngScaling& s, const QSize& bound)
{
    s.png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, pngError, pngWarning);
    s.info = s.png ? png_create_info_struct(s.png) : nullptr;
    if (!s.info)
        return Rows::Failed;
    if (setjmp(png_jmpbuf(s.png)))
        return Rows::Failed;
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
        return Rows::Failed;
    const QSize target = fitted(size, bound);
    // An interlaced picture comes in seven passes; the last holds every
    // other row whole, which is all a smaller picture needs. The passes
    // before it are read and passed over.
    QSize source = size;
    int passedOver = 0;
    if (png_get_interlace_type(s.png, s.info) != PNG_INTERLACE_NONE) {
        if (size.height() < 2)
            return Rows::Unsupported;
        for (int pass = 0; pass < 6; ++pass)
            if (PNG_PASS_COLS(png_uint_32(size.width()), pass) > 0)
                passedOver += int(PNG_PASS_ROWS(png_uint_32(size.height()), pass));
        source.setHeight(int(PNG_PASS_ROWS(png_uint_32(size.height()), 6)));
    }
    if (!s.scaler.start(source, target))
        return Rows::Failed;
    // An ending program does not wait for the rest of the rows.
    for (int y = 0; y < passedOver; ++y) {
        if (NuvShutdown::quitting())
            return Rows::Failed;
        png_read_row(s.png, s.scaler.row(), nullptr);
    }
    for (int y = 0; y < source.height(); ++y) {
        if (NuvShutdown::quitting())
            return Rows::Failed;
        png_read_row(s.png, s.scaler.row(), nullptr);
        premultiply(s.scaler.row(), size.width());
        s.scaler.take(y);
    }
    s.out = s.scaler.result(!alpha);
    return Rows::Read;
}

// libtiff reads through the device; it never writes, maps the file or
// says anything.
tmsize_t tiffRead(thandle_t device, void* out, tmsize_t size)
{
    return tmsize_t(static_cast<QIODevice*>(device)->read(static_cast<char*>(out), qint64(size)));
}

tmsize_t tiffWrite(thandle_t, void*, tmsize_t)
{
    return 0;
}

toff_t tiffSeek(thandle_t handle, toff_t offset, int whence)
{
    auto* device = static_cast<QIODevice*>(handle);
    const qint64 from = whence == SEEK_CUR ? device->pos() : whence == SEEK_END ? device->size() : 0;
    const qint64 to = from + qint64(offset);
    return device->seek(to) ? toff_t(to) : toff_t(-1);
}

int tiffClose(thandle_t)
{
    return 0;
}

toff_t tiffSize(thandle_t handle)
{
    return toff_t(static_cast<QIODevice*>(handle)->size());
}

int tiffMap(thandle_t, void**, toff_t*)
{
    return 0;
}

void tiffUnmap(thandle_t, void*, toff_t) {}

int tiffQuiet(TIFF*, void*, const char*, const char*, va_list)
{
    return 1;
}

struct TiffFile
{
    TIFF* tiff = nullptr;
    ~TiffFile()
    {
        if (tiff)
            TIFFClose(tiff);
    }
};

// A tiled TIFF is read a row of tiles at a time, so a band of the
// picture as high as a tile sits in memory: up to this many bytes. Larger
// tiles are Qt's to read.
constexpr qint64 kMostTileBandBytes = qint64(256) << 20;
constexpr uint32_t kLargestTileSide = 4096;

// The rows of a TIFF's picture in turn: scanline by scanline from strips,
// or out of a band read a row of tiles at a time.
class TiffRows
{
public:
    TiffRows(TIFF* tiff, const QSize& size, int samples) : m_tiff(tiff), m_size(size), m_samples(samples) {}

    bool start()
    {
        const qint64 rowBytes = qint64(m_size.width()) * m_samples;
        if (!TIFFIsTiled(m_tiff)) {
            m_line.resize(int(qMin<tmsize_t>(TIFFScanlineSize(m_tiff), INT_MAX)));
            return m_line.size() >= rowBytes;
        }
        if (!TIFFGetField(m_tiff, TIFFTAG_TILEWIDTH, &m_tileWidth) || !TIFFGetField(m_tiff, TIFFTAG_TILELENGTH, &m_tileHeight)
            || m_tileWidth == 0 || m_tileHeight == 0 || m_tileWidth > kLargestTileSide || m_tileHeight > kLargestTileSide
            || rowBytes * m_tileHeight > kMostTileBandBytes)
            return false;
        m_tile.resize(int(qMin<tmsize_t>(TIFFTileSize(m_tiff), INT_MAX)));
        m_band.resize(int(rowBytes * m_tileHeight));
        return m_tile.size() >= qint64(m_tileWidth) * m_tileHeight * m_samples;
    }
    bool isTiled() const { return m_tileHeight > 0; }

    // Row y, asked in order from the top; null when it does not read.
    const uchar* row(int y)
    {
        if (!isTiled())
            return TIFFReadScanline(m_tiff, m_line.data(), uint32_t(y), 0) < 0
                       ? nullptr
                       : reinterpret_cast<const uchar*>(m_line.constData());
        const int inBand = y % int(m_tileHeight);
        if (inBand == 0 && !readBand(y))
            return nullptr;
        return reinterpret_cast<const uchar*>(m_band.constData()) + qint64(inBand) * m_size.width() * m_samples;
    }

private:
    bool readBand(int top)
    {
        const int rows = qMin(int(m_tileHeight), m_size.height() - top);
        for (int left = 0; left < m_size.width(); left += int(m_tileWidth)) {
            if (NuvShutdown::quitting() || TIFFReadTile(m_tiff, m_tile.data(), uint32_t(left), uint32_t(top), 0, 0) < 0)
                return false;
            const int bytes = qMin(int(m_tileWidth), m_size.width() - left) * m_samples;
            for (int r = 0; r < rows; ++r)
                memcpy(m_band.data() + (qint64(r) * m_size.width() + left) * m_samples,
                       m_tile.constData() + qint64(r) * m_tileWidth * m_samples, size_t(bytes));
        }
        return true;
    }

    TIFF* m_tiff;
    QSize m_size;
    int m_samples;
    uint32_t m_tileWidth = 0, m_tileHeight = 0;
    QByteArray m_line, m_tile, m_band;
};

// A TIFF of 8-bit grey or RGB samples (with or without alpha) in strips or
// tiles, read row by row into the scaler: neither the picture nor a strip
// of it (one strip may hold all of it) sits whole in memory, and an ending
// program does not wait for the rest. Other kinds are Qt's to read.
Rows decodeScaledTiff(QIODevice* device, const QSize& size, const QSize& target, QImage& out)
{
    TIFFOpenOptions* options = TIFFOpenOptionsAlloc();
    TIFFOpenOptionsSetErrorHandlerExtR(options, tiffQuiet, nullptr);
    TIFFOpenOptionsSetWarningHandlerExtR(options, tiffQuiet, nullptr);
    TiffFile f;
    f.tiff = TIFFClientOpenExt("picture", "rm", device, tiffRead, tiffWrite, tiffSeek, tiffClose, tiffSize, tiffMap,
                               tiffUnmap, options);
    TIFFOpenOptionsFree(options);
    if (!f.tiff)
        return Rows::Failed;
    uint32_t width = 0, height = 0;
    uint16_t samples = 1, bits = 1, photometric = 0, planar = 0, orientation = 0, sampleFormat = 0, extras = 0;
    uint16_t* extra = nullptr;
    TIFFGetField(f.tiff, TIFFTAG_IMAGEWIDTH, &width);
    TIFFGetField(f.tiff, TIFFTAG_IMAGELENGTH, &height);
    TIFFGetFieldDefaulted(f.tiff, TIFFTAG_SAMPLESPERPIXEL, &samples);
    TIFFGetFieldDefaulted(f.tiff, TIFFTAG_BITSPERSAMPLE, &bits);
    TIFFGetFieldDefaulted(f.tiff, TIFFTAG_PLANARCONFIG, &planar);
    TIFFGetFieldDefaulted(f.tiff, TIFFTAG_ORIENTATION, &orientation);
    TIFFGetFieldDefaulted(f.tiff, TIFFTAG_SAMPLEFORMAT, &sampleFormat);
    TIFFGetFieldDefaulted(f.tiff, TIFFTAG_EXTRASAMPLES, &extras, &extra);
    if (!TIFFGetField(f.tiff, TIFFTAG_PHOTOMETRIC, &photometric))
        return Rows::Unsupported;
    const int colours = photometric == PHOTOMETRIC_RGB ? 3 : photometric == PHOTOMETRIC_MINISBLACK ? 1 : 0;
    const bool alpha = extras == 1 && samples == colours + 1;
    if (QSize(int(width), int(height)) != size || bits != 8 || planar != PLANARCONFIG_CONTIG ||
        orientation != ORIENTATION_TOPLEFT || sampleFormat != SAMPLEFORMAT_UINT || colours == 0 ||
        (samples != colours && !alpha))
        return Rows::Unsupported;
    const bool associated = alpha && extra[0] == EXTRASAMPLE_ASSOCALPHA;
    TiffRows rows(f.tiff, size, samples);
    if (!rows.start())
        return TIFFIsTiled(f.tiff) ? Rows::Unsupported : Rows::Failed;
    NuvRowScaler scaler;
    if (!scaler.start(size, target))
        return Rows::Failed;
    bool opaque = true;
    for (int y = 0; y < size.height(); ++y) {
        const uchar* in = NuvShutdown::quitting() ? nullptr : rows.row(y);
        if (!in)
            return Rows::Failed;
        uchar* bgra = scaler.row();
        for (int x = 0; x < size.width(); ++x, in += samples, bgra += 4) {
            const uint a = alpha ? in[colours] : 255;
            opaque = opaque && a == 255;
            for (int c = 0; c < 3; ++c) {
                const uint v = in[colours == 3 ? 2 - c : 0];
                bgra[c] = uchar(associated ? qMin(v, a) : (v * a + 127) / 255);
            }
            bgra[3] = uchar(a);
        }
        scaler.take(y);
    }
    out = scaler.result(opaque);
    return Rows::Read;
}

QImage readFrom(QIODevice* device, const QByteArray& formatHint, const QSize& bound, QString* error,
                const NuvPicture::Admit& admit, const Far& far)
{
    QByteArray format;
    QSize claimed;
    if (bound.isEmpty() || (!device->isOpen() && !device->open(QIODevice::ReadOnly)))
        return QImage();
    const Verdict verdict = checkPicture(device, formatHint, format, claimed);
    if (error && verdict != Verdict::Plausible)
        *error = verdictMessage(verdict);
    if (verdict != Verdict::Plausible || (admit && !admit(claimed)) || NuvShutdown::quitting())
        return QImage();
    const QSize target = fitted(claimed, bound);
    if (format == "png" && target != claimed) {
        PngScaling s;
        s.device = device;
        const Rows result = decodeScaledPng(s, bound);
        if (result != Rows::Unsupported)
            return result == Rows::Read ? s.out : QImage();
        if (!device->seek(0))
            return QImage();
    }
    if (format == "tiff" && target != claimed) {
        QImage scaled;
        const Rows result = decodeScaledTiff(device, claimed, target, scaled);
        if (result != Rows::Unsupported)
            return scaled;
        if (!device->seek(0))
            return QImage();
    }
    if (far && decodesFar(format, claimed))
        return far(format, error);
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
    return readFrom(&file, QFileInfo(path).suffix().toLatin1(), bound, error, admit,
                    [&](const QByteArray& format, QString* farError) {
                        return NuvPictureReader::read(path, QByteArray(), format, bound, farError);
                    });
}

QImage NuvPicture::decodeHere(QIODevice* device, const QByteArray& formatHint, const QSize& bound, QString* error)
{
    return readFrom(device, formatHint, bound, error, nullptr, nullptr);
}

QSize NuvPicture::shownSize(const QSize& size, const QSize& bound)
{
    return fitted(size, bound);
}

QImage NuvPicture::fromData(const QByteArray& data, const QSize& bound)
{
    QByteArray copy = data;
    QBuffer buffer(&copy);
    return readFrom(&buffer, QByteArray(), bound, nullptr, nullptr, [&](const QByteArray& format, QString*) {
        return NuvPictureReader::read(QString(), data, format, bound, nullptr);
    });
}

QSize NuvPicture::claimedSize(const QString& path, QString* error)
{
    QFile file;
    QByteArray format;
    QSize claimed;
    if (NuvFileGate::open(path, kLargestFile, file) != NuvFileGate::Opened)
        return QSize();
    const Verdict verdict = checkPicture(&file, QFileInfo(path).suffix().toLatin1(), format, claimed);
    if (error && verdict != Verdict::Plausible)
        *error = verdictMessage(verdict);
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

QString NuvPicture::costlyDataMessage()
{
    return QCoreApplication::translate("NuvPicture", "The picture's data asks for far more decoding than any real "
                                                     "picture of its size: more scans, longer runs or larger "
                                                     "pictures inside it than its header says.");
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
