/*
 * Encodes a picture into an image file band by band: NuvImageRowWriter picks an encoder by the
 * file suffix, then takes begin once, write for successive bands of ARGB32 rows from the top, and
 * finish. PNG, JPEG and TIFF go through libpng, libjpeg and libtiff, whose output callbacks write
 * into the shared NuvSafeFile; BMP, TGA and PPM are written directly. Library errors longjmp back
 * to the setjmp of the encoder method that is running, so every failure ends as a false result.
 * The wrapper checks each band's width, format and the running row count, and refuses all later
 * calls once begin has failed.
 */
#include "nuvimagerowwriter.h"

#include "nuvimagefile.h"
#include "nuvsafefile.h"
#include "nuvsysutil.h"

#include <QtEndian>

#include <cmath>
#include <csetjmp>
#include <cstdio>
#include <limits>
#include <vector>

#include <jpeglib.h>
#include <png.h>
#include <tiffio.h>
#include <zlib.h>

// One file format's encoder over a safe file.
class NuvImageRowWriter::Encoder
{
public:
    // Only a reference is kept, so the file must outlive the encoder.
    explicit Encoder(NuvSafeFile& file) : m_file(file) {}
    virtual ~Encoder() = default;
    // A false result makes NuvImageRowWriter refuse every later write and finish.
    virtual bool begin(const QSize& size, int dotsPerMeter, int quality) = 0;
    // Rows of the picture's width, in order, as ARGB32.
    virtual bool write(const QImage& rows) = 0;
    virtual bool finish() = 0;

    NuvSafeFile& m_file;
    // Set by NuvImageRowWriter::begin before the encoder's own begin; BmpEncoder places its bands
    // with it.
    QSize m_size;
};

namespace {

// The channels of a pixel in the order a format stores them.
enum class Order { Rgb, Rgba, Bgr };

// One row of ARGB32 pixels as a format stores them, into out.
void packRow(const QImage& rows, int y, uchar* out, Order order)
{
    // Reading scanlines as QRgb relies on ARGB32 rows, which NuvImageRowWriter::write checks.
    const QRgb* in = reinterpret_cast<const QRgb*>(rows.constScanLine(y));
    for (int x = 0; x < rows.width(); ++x, ++in) {
        const QRgb p = *in;
        if (order == Order::Bgr) {
            *out++ = uchar(qBlue(p));
            *out++ = uchar(qGreen(p));
            *out++ = uchar(qRed(p));
            // Bgr takes three bytes and drops alpha.
            continue;
        }
        *out++ = uchar(qRed(p));
        *out++ = uchar(qGreen(p));
        *out++ = uchar(qBlue(p));
        if (order == Order::Rgba)
            *out++ = uchar(qAlpha(p));
    }
}

// The toolkit reads a PNG quality as a zlib level; encodeImageFile gives
// 90 and above zlib's default level.
int pngLevel(int quality)
{
    // Example: quality 50 gives (100 - 50) * 9 / 91 = 4, quality 89 gives 1, quality 0 gives 9;
    // negative qualities and 90 and above give the default level.
    return quality < 0 || quality >= 90 ? Z_DEFAULT_COMPRESSION : qBound(0, (100 - quality) * 9 / 91, 9);
}

// ---------------------------------------------------------------- PNG

class PngEncoder : public NuvImageRowWriter::Encoder
{
public:
    using Encoder::Encoder;
    ~PngEncoder() override { png_destroy_write_struct(&m_png, &m_info); }

    bool begin(const QSize& size, int dotsPerMeter, int quality) override
    {
        // onError replaces libpng's error handler, jumping to the setjmp of whichever method is
        // running; onWarning silences warnings.
        m_png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, onError, onWarning);
        // The info struct is only created when the write struct exists, so a null m_info covers
        // both failures.
        m_info = m_png ? png_create_info_struct(m_png) : nullptr;
        if (!m_info)
            return false;
        // Each method sets its own jump point, since the target must be a frame that is still
        // active when libpng fails.
        if (setjmp(png_jmpbuf(m_png)))
            return false;
        // Output goes through writeData into m_file, with this encoder as the I/O pointer.
        png_set_write_fn(m_png, this, writeData, flushData);
        png_set_compression_level(m_png, pngLevel(quality));
        // Always 8-bit RGBA, not interlaced.
        png_set_IHDR(m_png, m_info, png_uint_32(size.width()), png_uint_32(size.height()), 8,
                     PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_BASE, PNG_FILTER_TYPE_BASE);
        if (dotsPerMeter > 0)
            png_set_pHYs(m_png, m_info, png_uint_32(dotsPerMeter), png_uint_32(dotsPerMeter), PNG_RESOLUTION_METER);
        png_write_info(m_png, m_info);
        // ARGB32 lies in memory as B, G, R, A (A, R, G, B on big-endian machines).
#if Q_BYTE_ORDER == Q_LITTLE_ENDIAN
        png_set_bgr(m_png);
#else
        png_set_swap_alpha(m_png);
#endif
        return true;
    }

    bool write(const QImage& rows) override
    {
        if (setjmp(png_jmpbuf(m_png)))
            return false;
        // Scanlines go straight to libpng unpacked; the byte-order transforms set in begin make
        // that fit.
        for (int y = 0; y < rows.height(); ++y)
            png_write_row(m_png, rows.constScanLine(y));
        return true;
    }

    bool finish() override
    {
        if (setjmp(png_jmpbuf(m_png)))
            return false;
        png_write_end(m_png, m_info);
        return true;
    }

private:
    static void writeData(png_structp png, png_bytep data, png_size_t size)
    {
        auto* self = static_cast<PngEncoder*>(png_get_io_ptr(png));
        // A failed file write becomes png_error, which reaches onError and jumps back out of the
        // write in progress.
        if (!self->m_file.write(reinterpret_cast<const char*>(data), qint64(size)))
            png_error(png, "write failed");
    }
    static void flushData(png_structp) {}
    static void onError(png_structp png, png_const_charp) { longjmp(png_jmpbuf(png), 1); }
    static void onWarning(png_structp, png_const_charp) {}

    png_structp m_png = nullptr;
    png_infop m_info = nullptr;
};

// ---------------------------------------------------------------- JPEG

class JpegEncoder : public NuvImageRowWriter::Encoder
{
public:
    using Encoder::Encoder;
    ~JpegEncoder() override
    {
        if (m_created)
            jpeg_destroy_compress(&m_cinfo);
    }

    bool begin(const QSize& size, int dotsPerMeter, int quality) override
    {
        // onError casts cinfo->err back to Errors, which works because pub is Errors' first
        // member.
        m_cinfo.err = jpeg_std_error(&m_errors.pub);
        m_errors.pub.error_exit = onError;
        m_errors.pub.output_message = [](j_common_ptr) {};
        // Errors from jpeg_create_compress onward land here while begin runs.
        if (setjmp(m_errors.jump))
            return false;
        jpeg_create_compress(&m_cinfo);
        // The destructor only destroys a struct that jpeg_create_compress set up.
        m_created = true;
        // The owner lets the static destination callbacks reach m_file; casting cinfo->dest back
        // to Destination relies on pub coming first.
        m_dest.owner = this;
        m_dest.pub.init_destination = initDestination;
        m_dest.pub.empty_output_buffer = emptyBuffer;
        m_dest.pub.term_destination = termDestination;
        m_cinfo.dest = &m_dest.pub;
        m_cinfo.image_width = JDIMENSION(size.width());
        m_cinfo.image_height = JDIMENSION(size.height());
        // JPEG has no alpha: three RGB components, packed by packRow with Order::Rgb.
        m_cinfo.input_components = 3;
        m_cinfo.in_color_space = JCS_RGB;
        // jpeg_set_defaults needs in_color_space already set, and resets density and quality, so
        // those are set after it.
        jpeg_set_defaults(&m_cinfo);
        setDensity(dotsPerMeter);
        if (quality >= 0)
            jpeg_set_quality(&m_cinfo, quality, TRUE);
        jpeg_start_compress(&m_cinfo, TRUE);
        // One packed row, reused for every scanline.
        m_row.resize(size_t(size.width()) * 3);
        return true;
    }

    bool write(const QImage& rows) override
    {
        if (setjmp(m_errors.jump))
            return false;
        for (int y = 0; y < rows.height(); ++y) {
            packRow(rows, y, m_row.data(), Order::Rgb);
            JSAMPROW row = m_row.data();
            jpeg_write_scanlines(&m_cinfo, &row, 1);
        }
        return true;
    }

    bool finish() override
    {
        if (setjmp(m_errors.jump))
            return false;
        jpeg_finish_compress(&m_cinfo);
        return true;
    }

private:
    // The density as the toolkit writes it: in dots per inch or per
    // centimetre, whichever holds it more nearly.
    void setDensity(int dotsPerMeter)
    {
        const double inch = dotsPerMeter * 2.54 / 100.;
        const double cm = dotsPerMeter / 100.;
        // Multiplying the centimetre error by 2.54 measures both errors in the same unit. Example:
        // 3780 dots per metre gives 96.012 per inch against 37.8 per cm; 0.012 < 0.2 * 2.54, so 96
        // dpi. 10000 gives 254 and 100, both exact, and the tie goes to centimetres.
        if (std::abs(inch - qRound(inch)) < std::abs(cm - qRound(cm)) * 2.54) {
            m_cinfo.density_unit = 1;
            m_cinfo.X_density = m_cinfo.Y_density = UINT16(qRound(inch));
        } else {
            m_cinfo.density_unit = 2;
            // Rounds to the nearest whole dot per centimetre: 3790 gives 38.
            m_cinfo.X_density = m_cinfo.Y_density = UINT16((dotsPerMeter + 50) / 100);
        }
    }

    struct Errors
    {
        jpeg_error_mgr pub;
        jmp_buf jump;
    };
    struct Destination
    {
        jpeg_destination_mgr pub;
        JpegEncoder* owner;
        // The whole 64 KiB is passed to the file each time it fills.
        JOCTET buffer[1 << 16];
    };

    static void onError(j_common_ptr cinfo) { longjmp(reinterpret_cast<Errors*>(cinfo->err)->jump, 1); }
    static void initDestination(j_compress_ptr cinfo)
    {
        auto* dest = reinterpret_cast<Destination*>(cinfo->dest);
        dest->pub.next_output_byte = dest->buffer;
        dest->pub.free_in_buffer = sizeof dest->buffer;
    }
    static boolean emptyBuffer(j_compress_ptr cinfo)
    {
        auto* dest = reinterpret_cast<Destination*>(cinfo->dest);
        // libjpeg only calls this when the buffer is full, so all of it is written; a failed write
        // jumps out through onError.
        if (!dest->owner->m_file.write(reinterpret_cast<const char*>(dest->buffer), sizeof dest->buffer))
            onError(reinterpret_cast<j_common_ptr>(cinfo));
        initDestination(cinfo);
        return TRUE;
    }
    static void termDestination(j_compress_ptr cinfo)
    {
        auto* dest = reinterpret_cast<Destination*>(cinfo->dest);
        // At the end only the filled part of the buffer is written.
        const qint64 size = qint64(sizeof dest->buffer - dest->pub.free_in_buffer);
        if (!dest->owner->m_file.write(reinterpret_cast<const char*>(dest->buffer), size))
            onError(reinterpret_cast<j_common_ptr>(cinfo));
    }

    jpeg_compress_struct m_cinfo{};
    Errors m_errors{};
    Destination m_dest{};
    bool m_created = false;
    std::vector<JSAMPLE> m_row;
};

// ---------------------------------------------------------------- TIFF

class TiffEncoder : public NuvImageRowWriter::Encoder
{
public:
    using Encoder::Encoder;
    ~TiffEncoder() override
    {
        if (m_tiff)
            TIFFCleanup(m_tiff);
    }

    bool begin(const QSize& size, int dotsPerMeter, int) override
    {
        // Errors and warnings both go to quiet, which prints nothing.
        TIFFOpenOptions* options = TIFFOpenOptionsAlloc();
        TIFFOpenOptionsSetErrorHandlerExtR(options, quiet, nullptr);
        TIFFOpenOptionsSetWarningHandlerExtR(options, quiet, nullptr);
        // libtiff reads, writes and seeks m_file through the static procs, with this encoder as
        // the handle.
        m_tiff = TIFFClientOpenExt("export", "w", this, readProc, writeProc, seekProc, closeProc, sizeProc, mapProc,
                                   unmapProc, options);
        TIFFOpenOptionsFree(options);
        if (!m_tiff)
            return false;
        // As the toolkit writes a picture with alpha: uncompressed RGBA
        // strips of straight alpha.
        const uint16_t extra = EXTRASAMPLE_UNASSALPHA;
        m_row.resize(size_t(size.width()) * 4);
        // The chain stops at the first field libtiff rejects, and begin then fails.
        return TIFFSetField(m_tiff, TIFFTAG_IMAGEWIDTH, uint32_t(size.width()))
            && TIFFSetField(m_tiff, TIFFTAG_IMAGELENGTH, uint32_t(size.height()))
            && TIFFSetField(m_tiff, TIFFTAG_ORIENTATION, ORIENTATION_TOPLEFT)
            && TIFFSetField(m_tiff, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG)
            && TIFFSetField(m_tiff, TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_RGB)
            && TIFFSetField(m_tiff, TIFFTAG_COMPRESSION, COMPRESSION_NONE)
            && TIFFSetField(m_tiff, TIFFTAG_SAMPLESPERPIXEL, 4) && TIFFSetField(m_tiff, TIFFTAG_BITSPERSAMPLE, 8)
            && TIFFSetField(m_tiff, TIFFTAG_EXTRASAMPLES, 1, &extra)
            && TIFFSetField(m_tiff, TIFFTAG_ROWSPERSTRIP, TIFFDefaultStripSize(m_tiff, 0)) && setResolution(dotsPerMeter);
    }

    bool write(const QImage& rows) override
    {
        for (int y = 0; y < rows.height(); ++y) {
            packRow(rows, y, m_row.data(), Order::Rgba);
            // m_nextRow counts across bands, so each scanline gets its index in the whole picture.
            if (TIFFWriteScanline(m_tiff, m_row.data(), uint32_t(m_nextRow++), 0) != 1)
                return false;
        }
        return true;
    }

    bool finish() override
    {
        // The flush writes the directory; TIFFCleanup frees the handle without closing m_file, and
        // the null keeps the destructor from cleaning up twice.
        const bool ok = TIFFFlush(m_tiff) == 1;
        TIFFCleanup(m_tiff);
        m_tiff = nullptr;
        return ok;
    }

private:
    // In dots per centimetre when that is whole, else in dots per inch.
    bool setResolution(int dotsPerMeter)
    {
        // Example: 10000 dots per metre is written as 100 per cm; 3780 becomes 3780 * 0.0254 =
        // 96.012, rounded to 96 dpi.
        if (dotsPerMeter % 100 == 0)
            return TIFFSetField(m_tiff, TIFFTAG_RESOLUTIONUNIT, RESUNIT_CENTIMETER)
                && TIFFSetField(m_tiff, TIFFTAG_XRESOLUTION, dotsPerMeter / 100.0)
                && TIFFSetField(m_tiff, TIFFTAG_YRESOLUTION, dotsPerMeter / 100.0);
        const float dpi = float(qRound(dotsPerMeter * 0.0254));
        return TIFFSetField(m_tiff, TIFFTAG_RESOLUTIONUNIT, RESUNIT_INCH)
            && TIFFSetField(m_tiff, TIFFTAG_XRESOLUTION, dpi) && TIFFSetField(m_tiff, TIFFTAG_YRESOLUTION, dpi);
    }

    static NuvSafeFile& file(thandle_t h) { return static_cast<TiffEncoder*>(h)->m_file; }
    static int quiet(TIFF*, void*, const char*, const char*, va_list) { return 1; }
    static tmsize_t readProc(thandle_t h, void* data, tmsize_t size)
    {
        return tmsize_t(file(h).read(static_cast<char*>(data), qint64(size)));
    }
    static tmsize_t writeProc(thandle_t h, void* data, tmsize_t size)
    {
        // libtiff expects a byte count back: all of it, or -1 when the write fails.
        return file(h).write(static_cast<const char*>(data), qint64(size)) ? size : -1;
    }
    static toff_t seekProc(thandle_t h, toff_t offset, int whence)
    {
        NuvSafeFile& f = file(h);
        // Any other whence counts from 0.
        const qint64 base = whence == SEEK_CUR ? f.pos() : whence == SEEK_END ? f.size() : 0;
        const qint64 to = base + qint64(offset);
        // A negative target gives libtiff its error value instead of seeking.
        return to >= 0 && f.seek(to) ? toff_t(to) : toff_t(-1);
    }
    // The file belongs to the caller, so nothing is closed here.
    static int closeProc(thandle_t) { return 0; }
    static toff_t sizeProc(thandle_t h) { return toff_t(qMax<qint64>(0, file(h).size())); }
    // Returning 0 gives libtiff no mapping, so it uses read and seek.
    static int mapProc(thandle_t, void**, toff_t*) { return 0; }
    static void unmapProc(thandle_t, void*, toff_t) {}

    TIFF* m_tiff = nullptr;
    int m_nextRow = 0;
    std::vector<uint8_t> m_row;
};

// ---------------------------------------------------------------- BMP

// 24 bits a pixel, rows from the bottom up as the toolkit writes them: the
// rows of each band are written backwards, from where the lowest of them
// goes in the file.
class BmpEncoder : public NuvImageRowWriter::Encoder
{
public:
    using Encoder::Encoder;

    bool begin(const QSize& size, int dotsPerMeter, int) override
    {
        // Each row is padded to four bytes: a width of 5 gives 15 bytes of pixels and (120 + 31) /
        // 32 * 4 = 16.
        m_rowBytes = (qint64(size.width()) * 24 + 31) / 32 * 4;
        const qint64 pixels = m_rowBytes * size.height();
        // The header stores sizes in 32 bits, so larger pictures are refused.
        if (kHeader + pixels > qint64(std::numeric_limits<qint32>::max()))
            return false;
        uchar header[kHeader] = {};
        header[0] = 'B';
        header[1] = 'M';
        qToLittleEndian<quint32>(quint32(kHeader + pixels), header + 2);
        qToLittleEndian<quint32>(kHeader, header + 10);
        qToLittleEndian<quint32>(40, header + 14);
        qToLittleEndian<qint32>(size.width(), header + 18);
        // A positive height marks rows stored bottom up; the compression field at byte 30 stays 0.
        qToLittleEndian<qint32>(size.height(), header + 22);
        qToLittleEndian<quint16>(1, header + 26);
        qToLittleEndian<quint16>(24, header + 28);
        qToLittleEndian<quint32>(quint32(pixels), header + 34);
        qToLittleEndian<qint32>(dotsPerMeter, header + 38);
        qToLittleEndian<qint32>(dotsPerMeter, header + 42);
        // Zero-filled so the padding bytes after width * 3 stay zero; packRow never writes them.
        m_row = QByteArray(int(m_rowBytes), '\0');
        return m_file.write(reinterpret_cast<const char*>(header), kHeader);
    }

    bool write(const QImage& rows) override
    {
        const int last = m_nextRow + rows.height() - 1;
        // Example: in a picture 100 rows high, a first band of 10 rows has last = 9 and starts at
        // file row 99 - 9 = 90; image rows 9 down to 0 then fill file rows 90 to 99.
        if (!m_file.seek(kHeader + qint64(m_size.height() - 1 - last) * m_rowBytes))
            return false;
        for (int y = rows.height() - 1; y >= 0; --y) {
            packRow(rows, y, reinterpret_cast<uchar*>(m_row.data()), Order::Bgr);
            if (!m_file.write(m_row))
                return false;
        }
        m_nextRow += rows.height();
        return true;
    }

    // The header was written whole in begin, so nothing remains.
    bool finish() override { return true; }

private:
    static constexpr int kHeader = 54;
    qint64 m_rowBytes = 0;
    int m_nextRow = 0;
    QByteArray m_row;
};

// ---------------------------------------------------------------- TGA

// Run-length coded as tgaRleBytes codes the whole picture.
class TgaEncoder : public NuvImageRowWriter::Encoder
{
public:
    using Encoder::Encoder;

    bool begin(const QSize& size, int, int) override
    {
        const QByteArray header = tgaRleHeader(size.width(), size.height(), 4);
        // An empty header means tgaRleHeader refused the size.
        return !header.isEmpty() && m_file.write(header);
    }

    bool write(const QImage& rows) override
    {
        for (int y = 0; y < rows.height(); ++y) {
            m_packets.clear();
            // Each row is coded on its own, so no packet crosses a row.
            tgaRleRow(rows.constScanLine(y), rows.width(), 4, m_packets);
            if (!m_file.write(m_packets))
                return false;
        }
        return true;
    }

    bool finish() override { return true; }

private:
    QByteArray m_packets;
};

// ---------------------------------------------------------------- PPM

class PpmEncoder : public NuvImageRowWriter::Encoder
{
public:
    using Encoder::Encoder;

    bool begin(const QSize& size, int, int) override
    {
        m_row = QByteArray(size.width() * 3, '\0');
        // Binary P6 with a maximum value of 255; alpha is dropped.
        return m_file.write(QByteArray("P6\n") + QByteArray::number(size.width()) + ' '
                            + QByteArray::number(size.height()) + "\n255\n");
    }

    bool write(const QImage& rows) override
    {
        for (int y = 0; y < rows.height(); ++y) {
            packRow(rows, y, reinterpret_cast<uchar*>(m_row.data()), Order::Rgb);
            if (!m_file.write(m_row))
                return false;
        }
        return true;
    }

    bool finish() override { return true; }

private:
    QByteArray m_row;
};

// Matched case-insensitively; a null result makes begin refuse.
std::unique_ptr<NuvImageRowWriter::Encoder> encoderFor(const QString& suffix, NuvSafeFile& file)
{
    const QString format = suffix.toLower();
    if (format == "png")
        return std::make_unique<PngEncoder>(file);
    if (format == "jpg" || format == "jpeg")
        return std::make_unique<JpegEncoder>(file);
    if (format == "tif" || format == "tiff")
        return std::make_unique<TiffEncoder>(file);
    if (format == "bmp")
        return std::make_unique<BmpEncoder>(file);
    if (format == "tga")
        return std::make_unique<TgaEncoder>(file);
    if (format == "ppm")
        return std::make_unique<PpmEncoder>(file);
    return nullptr;
}

} // namespace

bool NuvImageRowWriter::takesRows(const QString& suffix)
{
    // The encoder constructors only store the file reference, so an unopened file is enough to
    // ask.
    NuvSafeFile none;
    return encoderFor(suffix, none) != nullptr;
}

NuvImageRowWriter::NuvImageRowWriter(NuvSafeFile& file, const QString& suffix)
    : m_encoder(encoderFor(suffix, file)), m_suffix(suffix)
{
}

NuvImageRowWriter::~NuvImageRowWriter() = default;

bool NuvImageRowWriter::begin(const QSize& size, int dotsPerMeter, int quality)
{
    m_size = size;
    m_nRows = 0;
    // An unknown suffix or an empty size is refused before any byte is written.
    if (!m_encoder || size.isEmpty()) {
        m_bRefused = true;
        return false;
    }
    // Set first, because BmpEncoder's write places bands by it.
    m_encoder->m_size = size;
    m_bRefused = !m_encoder->begin(size, dotsPerMeter, quality);
    return !m_bRefused;
}

bool NuvImageRowWriter::write(const QImage& rows)
{
    if (!m_encoder || m_bRefused || rows.width() != m_size.width() || rows.format() != QImage::Format_ARGB32
        || m_nRows + rows.height() > m_size.height())
        return false;
    // Rows count before the encoder writes them, so a failed band still counts.
    m_nRows += rows.height();
    return m_encoder->write(rows);
}

bool NuvImageRowWriter::finish()
{
    // The encoder only finishes once exactly the picture's height was accepted.
    return m_encoder && !m_bRefused && m_nRows == m_size.height() && m_encoder->finish();
}

QString NuvImageRowWriter::errorString() const
{
    const QString fileError = m_encoder ? m_encoder->m_file.errorString() : QString();
    // The file's own error text when it has one; otherwise, or when begin refused, the format
    // refusal.
    return m_bRefused || fileError.isEmpty() ? imageFormatRefusal(m_suffix) : fileError;
}
