#include "nuvpicture.h"

#include "nuvfilegate.h"
#include "nuvmedianotice.h"
#include "nuvpictureformats.h"
#include "nuvpictureheader.h"
#include "nuvpicturereader.h"
#include "nuvrowscaler.h"
#include "nuvshutdown.h"
#include "nuvsvgpicture.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QtEndian>
#include <climits>
#include <cstring>
#include <csetjmp>
#include <memory>
#include <vector>
#include <png.h>
#include <tiffio.h>

extern "C" {
#include <libavcodec/avcodec.h>
}

namespace {

// Far past any picture file a document uses.
constexpr qint64 kLargestFile = qint64(1) << 30;

using Verdict = NuvPictureFormats::Verdict;
// The format checks say which formats are drawings.
constexpr auto& isDrawing = NuvPictureFormats::isDrawing;

// Decodes by the toolkit's plugins whose cost the data decides rather than
// the size, run in the picture reader within its limits: drawings, formats
// whose headers are not read here (or whose pictures hold pictures of other
// formats, as an icon does), and pictures the plugins decode whole that are
// large, or whose files hold far more than pixels of that size take (the
// JPEG decoder keeps the text segments before the picture in memory).
constexpr qint64 kMostBytesHere = qint64(32) << 20;
constexpr qint64 kMostHeadBytesHere = qint64(1) << 20;

bool decodesFar(const NuvPictureHeader& header, qint64 fileBytes)
{
    const QByteArray& format = header.format;
    if (!header.size.isValid() || isDrawing(format) || format == "ico" || format == "cur")
        return true;
    return qint64(header.size.width()) * header.size.height() > NuvPicture::kLargePixels || fileBytes > kMostBytesHere
           || header.headBytes > kMostHeadBytesHere;
}

// A decode in the picture reader, of the format found.
using Far = std::function<NuvPicture::Decoded(const QByteArray& format)>;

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

// A PNG read row by row, into the scaler, which averages the rows down to
// the target as they come, or whole when it fits its bound; rows, scaler
// and picture outlive the decoder's long jumps.
struct PngDecode
{
    QIODevice* device = nullptr;
    // What is left of the chunk being read, from the signature on.
    qint64 chunkLeft = 8;
    png_structp png = nullptr;
    png_infop info = nullptr;
    NuvRowScaler scaler;
    std::vector<png_bytep> rows;
    QImage out;

    ~PngDecode() { png_destroy_read_struct(&png, &info, nullptr); }
};

// The decoder is given the picture's own chunks only: the ancillary ones
// but transparency (text, compressed text, colour profiles, suggested
// palettes and the like, which change nothing this program shows) are
// passed over by a seek, so their length costs nothing. Their lengths were
// checked against the file by its header's walk.
bool isPassedOver(const uchar* kind)
{
    return (kind[0] & 0x20) && memcmp(kind, "tRNS", 4) != 0;
}

void pngRead(png_structp png, png_bytep out, size_t count)
{
    auto* s = static_cast<PngDecode*>(png_get_io_ptr(png));
    while (count > 0) {
        if (s->chunkLeft == 0) {
            uchar head[8];
            if (s->device->peek(reinterpret_cast<char*>(head), 8) != 8)
                png_error(png, "the data ends early");
            const qint64 length = qFromBigEndian<quint32>(head);
            if (isPassedOver(head + 4)) {
                if (!s->device->seek(s->device->pos() + 8 + length + 4))
                    png_error(png, "the data ends early");
                continue;
            }
            s->chunkLeft = 8 + length + 4;
        }
        const qint64 part = qMin<qint64>(qint64(count), s->chunkLeft);
        if (s->device->read(reinterpret_cast<char*>(out), part) != part)
            png_error(png, "the data ends early");
        out += part;
        count -= size_t(part);
        s->chunkLeft -= part;
    }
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

// The decoder reads the picture's header, palette, transparency and data,
// and passes over any other chunk unread should one reach it (compressed
// text would be inflated, a megabyte from each kilobyte). No side is
// longer than libpng's own default of a million pixels, few chunks are
// kept, and none takes more than a megabyte.
void limitPng(png_structp png)
{
    png_set_keep_unknown_chunks(png, PNG_HANDLE_CHUNK_NEVER, nullptr, -1);
    png_set_user_limits(png, 1000000, 1000000);
    png_set_chunk_cache_max(png, 32);
    png_set_chunk_malloc_max(png, 1 << 20);
}

// The whole picture, as the toolkit reads it: opaque ones as RGB32, others
// with straight alpha; interlaced ones through all their passes.
void readWholePng(PngDecode& s, const QSize& size, bool alpha)
{
    s.out = QImage(size, alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    if (s.out.isNull())
        png_error(s.png, "no memory for the picture");
    s.rows.resize(size_t(size.height()));
    for (int y = 0; y < size.height(); ++y)
        s.rows[size_t(y)] = s.out.scanLine(y);
    png_read_image(s.png, s.rows.data());
}

// Everything that changes after setjmp lives in s, outside this frame.
Rows decodePng(PngDecode& s, const QSize& bound)
{
    s.png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, pngError, pngWarning);
    s.info = s.png ? png_create_info_struct(s.png) : nullptr;
    if (!s.info)
        return Rows::Failed;
    if (setjmp(png_jmpbuf(s.png)))
        return Rows::Failed;
    png_set_read_fn(s.png, &s, pngRead);
    limitPng(s.png);
    png_read_info(s.png, s.info);
    const bool alpha = png_get_color_type(s.png, s.info) & PNG_COLOR_MASK_ALPHA
                       || png_get_valid(s.png, s.info, PNG_INFO_tRNS);
    const QSize size(int(png_get_image_width(s.png, s.info)), int(png_get_image_height(s.png, s.info)));
    const bool interlaced = png_get_interlace_type(s.png, s.info) != PNG_INTERLACE_NONE;
    const QSize target = fitted(size, bound);
    // A picture of one row has none in the last pass of an interlaced one.
    const bool whole = target == size || (interlaced && size.height() < 2);
    png_set_expand(s.png);
    png_set_scale_16(s.png);
    png_set_gray_to_rgb(s.png);
    png_set_bgr(s.png);
    png_set_filler(s.png, 0xff, PNG_FILLER_AFTER);
    if (whole)
        png_set_interlace_handling(s.png);
    png_read_update_info(s.png, s.info);
    if (png_get_rowbytes(s.png, s.info) != size_t(size.width()) * 4)
        return Rows::Failed;
    if (whole) {
        readWholePng(s, size, alpha);
        if (target != size)
            s.out = s.out.scaled(target, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        return Rows::Read;
    }
    // An interlaced picture comes in seven passes; the last holds every
    // other row whole, which is all a smaller picture needs. The passes
    // before it are read and passed over.
    QSize source = size;
    int passedOver = 0;
    if (interlaced) {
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

// In the picture reader, what a header does not tell, the format's
// decoder does: the size, and the frames of a moving picture.
Verdict checkByDecoder(QIODevice* device, const NuvPictureHeader& header, QSize& claimed)
{
    QImageReader reader(device, header.format);
    claimed = reader.size();
    const qint64 frames = header.format == "mng" ? qMax(1, reader.imageCount()) : 1;
    return device->seek(0) ? NuvPictureFormats::checkClaimed(device, header, claimed, frames) : Verdict::Lying;
}

// A PNG by the program's own decoder, a TIFF row by row where it can, read
// here; Unsupported leaves it to the toolkit's plugins.
Rows decodeOwn(QIODevice* device, const QByteArray& format, const QSize& claimed, const QSize& bound, QImage& out)
{
    const QSize target = fitted(claimed, bound);
    if (format == "png") {
        PngDecode s;
        s.device = device;
        const Rows result = decodePng(s, bound);
        // A decode that failed part way leaves rows never read.
        out = result == Rows::Read ? s.out : QImage();
        return result;
    }
    if (format != "tiff" || target == claimed)
        return Rows::Unsupported;
    const Rows result = decodeScaledTiff(device, claimed, target, out);
    return result != Rows::Unsupported || device->seek(0) ? result : Rows::Failed;
}

// A decode by the toolkit's plugin for the format, given the device opened.
QImage decodeByToolkit(QIODevice* device, const QByteArray& format, const QSize& claimed, const QSize& bound)
{
    const QSize target = fitted(claimed, bound);
    QImageReader reader(device, format);
    if (target != claimed)
        reader.setScaledSize(target);
    QImage image = reader.read();
    if (!image.isNull() && fitted(image.size(), bound) != image.size())
        image = image.scaled(fitted(image.size(), bound), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return image;
}

NuvPicture::Decoded readFrom(QIODevice* device, const QByteArray& formatHint, const QSize& bound,
                             const NuvPicture::Admit& admit, const Far& far)
{
    NuvPicture::Decoded decoded;
    if (bound.isEmpty() || (!device->isOpen() && !device->open(QIODevice::ReadOnly)))
        return decoded;
    const NuvPictureHeader header = NuvPictureHeader::read(device, formatHint);
    QSize claimed = header.size;
    Verdict verdict = NuvPictureFormats::check(device, header);
    if (!far && verdict == Verdict::Plausible && isDrawing(header.format))
        return NuvSvgPicture::draw(device, header.format, bound);
    if (!far && verdict == Verdict::Plausible && !claimed.isValid())
        verdict = checkByDecoder(device, header, claimed);
    decoded.error = verdictMessage(verdict);
    if (verdict != Verdict::Plausible || (claimed.isValid() && admit && !admit(claimed)) || NuvShutdown::quitting())
        return decoded;
    decoded.claimed = claimed;
    if (claimed.isValid() && decodeOwn(device, header.format, claimed, bound, decoded.image) != Rows::Unsupported)
        return decoded;
    if (far && decodesFar(header, device->size())) {
        decoded = far(header.format);
        // A size only the reader could tell is admitted once it is told.
        if (!claimed.isValid() && admit && !decoded.image.isNull() && !admit(decoded.claimed))
            decoded.image = QImage();
        return decoded;
    }
    decoded.image = decodeByToolkit(device, header.format, claimed, bound);
    return decoded;
}

// A picture file's header, checked; a file that does not open is no
// picture.
Verdict checkFile(const QString& path, NuvPictureHeader& header)
{
    QFile file;
    if (NuvFileGate::open(path, kLargestFile, file) != NuvFileGate::Opened)
        return Verdict::Lying;
    header = NuvPictureHeader::read(&file, QFileInfo(path).suffix().toLatin1());
    return NuvPictureFormats::check(&file, header);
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
    const Decoded decoded = readFrom(&file, QFileInfo(path).suffix().toLatin1(), bound, admit,
                                     [&](const QByteArray& format) {
                                         return NuvPictureReader::read(path, QByteArray(), format, bound);
                                     });
    if (error && !decoded.error.isEmpty())
        *error = decoded.error;
    if (decoded.outsideLeftOut)
        NuvMediaNotice::tell(path, NuvSvgPicture::outsideMessage());
    return decoded.image;
}

NuvPicture::Decoded NuvPicture::decodeHere(QIODevice* device, const QByteArray& formatHint, const QSize& bound)
{
    return readFrom(device, formatHint, bound, nullptr, nullptr);
}

QSize NuvPicture::shownSize(const QSize& size, const QSize& bound)
{
    return fitted(size, bound);
}

QImage NuvPicture::fromData(const QByteArray& data, const QSize& bound)
{
    QByteArray copy = data;
    QBuffer buffer(&copy);
    return readFrom(&buffer, QByteArray(), bound, nullptr, [&](const QByteArray& format) {
               return NuvPictureReader::read(QString(), data, format, bound);
           }).image;
}

QSize NuvPicture::claimedSize(const QString& path, QString* error)
{
    NuvPictureHeader header;
    const Verdict verdict = checkFile(path, header);
    if (error && verdict != Verdict::Plausible)
        *error = verdictMessage(verdict);
    return verdict == Verdict::Plausible ? header.size : QSize();
}

qint64 NuvPicture::frameCount(const QString& path)
{
    NuvPictureHeader header;
    return checkFile(path, header) == Verdict::Plausible ? header.frames : 0;
}

qint64 NuvPicture::checkedPixels(const QByteArray& data, QString* error)
{
    QByteArray copy = data;
    QBuffer buffer(&copy);
    if (!buffer.open(QIODevice::ReadOnly))
        return 0;
    const NuvPictureHeader header = NuvPictureHeader::read(&buffer, QByteArray());
    if (!header.size.isValid() || isDrawing(header.format))
        return 0;
    const Verdict verdict = NuvPictureFormats::check(&buffer, header);
    if (error && !verdictMessage(verdict).isEmpty())
        *error = verdictMessage(verdict);
    return verdict == Verdict::Plausible ? qint64(header.size.width()) * header.size.height() * header.frames : 0;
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
                                                     "pictures inside it than its header says, or far more data "
                                                     "before its pixels.");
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
