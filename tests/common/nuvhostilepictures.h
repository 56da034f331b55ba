#pragma once
// Small picture files whose decoding costs far more than their size says:
// each header is plausible and each is a few kilobytes to a megabyte, but
// the data asks the decoder for minutes or gigabytes.

#include "nuvmediafixtures.h"

#include <QByteArray>
#include <QColor>
#include <QFile>
#include <QSize>
#include <QString>
#include <QtEndian>
#include <zlib.h>

namespace nuvtest {

namespace hostile {

inline QByteArray be16(int v)
{
    QByteArray out(2, '\0');
    qToBigEndian<quint16>(quint16(v), out.data());
    return out;
}

inline QByteArray le16(int v)
{
    QByteArray out(2, '\0');
    qToLittleEndian<quint16>(quint16(v), out.data());
    return out;
}

inline QByteArray le32(qint64 v)
{
    QByteArray out(4, '\0');
    qToLittleEndian<quint32>(quint32(v), out.data());
    return out;
}

inline QByteArray be32(qint64 v)
{
    QByteArray out(4, '\0');
    qToBigEndian<quint32>(quint32(v), out.data());
    return out;
}

// A PNG chunk whose data is head followed by zeros bytes of zeros, as one
// piece to write: the zeros are left to a seek.
struct ChunkOfZeros
{
    QByteArray head;
    qint64 zeros = 0;
    QByteArray tail;
};

inline ChunkOfZeros pngChunkOfZeros(const char* kind, const QByteArray& data, qint64 zeros)
{
    const QByteArray body = QByteArray(kind) + data;
    uLong crc = crc32(0, reinterpret_cast<const Bytef*>(body.constData()), uInt(body.size()));
    const QByteArray block(1 << 20, '\0');
    for (qint64 left = zeros; left > 0; left -= block.size())
        crc = crc32(crc, reinterpret_cast<const Bytef*>(block.constData()), uInt(qMin<qint64>(left, block.size())));
    return {be32(data.size() + zeros) + body, zeros, be32(qint64(crc))};
}

inline QByteArray jpegSegment(int marker, const QByteArray& body)
{
    return QByteArray(1, char(0xff)) + char(marker) + be16(body.size() + 2) + body;
}

// Bits written first to last, most significant first, as JPEG packs them;
// a 0xff byte is followed by a stuffed zero.
struct JpegBits
{
    QByteArray out;
    quint32 value = 0;
    int count = 0;

    void put(quint32 bits, int n)
    {
        value = (value << n) | (bits & ((1u << n) - 1));
        count += n;
        while (count >= 8) {
            const char byte = char((value >> (count - 8)) & 0xff);
            out.append(byte);
            if (byte == char(0xff))
                out.append('\0');
            count -= 8;
        }
    }
    QByteArray finished()
    {
        if (count > 0)
            put(0xff, 8 - count);
        return out;
    }
};

inline QByteArray jpegHuffmanTable(int kindAndIndex, int symbol)
{
    // One symbol, coded in one bit.
    QByteArray counts(16, '\0');
    counts[0] = 1;
    return QByteArray(1, char(kindAndIndex)) + counts + char(symbol);
}

} // namespace hostile

// A progressive JPEG of size and components (1 grey, 3 colour, 4 CMYK)
// after its first scan of every DC coefficient of scans scans, each a run
// of empty blocks over one component: about a hundred bytes a scan that
// the decoder walks over every block of the picture for.
inline QByteArray progressiveJpeg(const QSize& size, int components, int scans)
{
    using namespace hostile;
    QByteArray jpeg("\xff\xd8", 2);
    jpeg += jpegSegment(0xdb, QByteArray(1, '\0') + QByteArray(64, '\x01'));
    QByteArray frame = QByteArray(1, '\x08') + be16(size.height()) + be16(size.width()) + char(components);
    for (int c = 1; c <= components; ++c)
        frame += QByteArray(1, char(c)) + char(0x11) + char(0);
    jpeg += jpegSegment(0xc2, frame);
    jpeg += jpegSegment(0xc4, jpegHuffmanTable(0x00, 0x00) + jpegHuffmanTable(0x10, 0xe0));
    const qint64 blocks = qint64((size.width() + 7) / 8) * ((size.height() + 7) / 8);
    QByteArray dc = QByteArray(1, char(components));
    for (int c = 1; c <= components; ++c)
        dc += QByteArray(1, char(c)) + char(0x00);
    jpeg += jpegSegment(0xda, dc + QByteArray("\x00\x00\x00", 3));
    JpegBits zeros;
    for (qint64 b = 0; b < blocks * components; ++b)
        zeros.put(0, 1);
    jpeg += zeros.finished();
    // A run of 2^14 + 15855 empty blocks is one bit and 14 more, which
    // never make a 0xff byte.
    JpegBits runs;
    for (qint64 left = blocks; left > 0; left -= 32239) {
        runs.put(0, 1);
        runs.put(0x3def, 14);
    }
    const QByteArray run = runs.finished();
    for (int s = 0; s < scans; ++s) {
        const int component = 1 + s % components;
        const int band = 1 + (s / components) % 63;
        jpeg += jpegSegment(0xda, QByteArray(1, '\x01') + char(component) + char(0x00) + char(band) + char(band)
                                      + char(0x00));
        jpeg += run;
    }
    return jpeg + QByteArray("\xff\xd9", 2);
}

// A one-frame GIF of size and four colours whose LZW codes grow one pixel
// longer each up to the full table, and then repeat the longest, never
// clearing it: over 2,700 pixels a byte, a few tens of kilobytes for a
// hundred million pixels.
inline QByteArray slowGif(const QSize& size)
{
    using namespace hostile;
    QByteArray gif = "GIF89a" + le16(size.width()) + le16(size.height()) + char(0x81) + char(0) + char(0);
    gif += QByteArray("\x00\x00\x00\xff\xff\xff\xff\x00\x00\x00\x00\xff", 12);
    gif += char(0x2c) + le16(0) + le16(0) + le16(size.width()) + le16(size.height()) + char(0);
    gif += char(2);
    // The decoder's view of the table: its next entry and the code width.
    QByteArray data;
    quint32 value = 0;
    int count = 0, width = 3, next = 6;
    const auto put = [&](int code) {
        value |= quint32(code) << count;
        count += width;
        while (count >= 8) {
            data.append(char(value & 0xff));
            value >>= 8;
            count -= 8;
        }
    };
    const qint64 pixels = qint64(size.width()) * size.height();
    put(4); // clear
    put(0);
    qint64 drawn = 1;
    while (drawn < pixels) {
        const int code = next < 4096 ? next : 4095;
        put(code);
        drawn += code - 4;
        if (next < 4096 && ++next >= (1 << width) && width < 12)
            ++width;
    }
    put(5); // end
    if (count > 0)
        data.append(char(value & 0xff));
    for (int at = 0; at < data.size(); at += 255) {
        const QByteArray block = data.mid(at, 255);
        gif += char(block.size()) + block;
    }
    return gif + char(0) + char(0x3b);
}

// A one-bit grey PNG of size, every pixel black.
inline QByteArray oneBitBlackPng(const QSize& size)
{
    using namespace hostile;
    const auto chunk = [](const char* kind, const QByteArray& data) {
        QByteArray body = QByteArray(kind) + data;
        QByteArray out(4, '\0');
        qToBigEndian<quint32>(quint32(data.size()), out.data());
        QByteArray crc(4, '\0');
        qToBigEndian<quint32>(quint32(crc32(0, reinterpret_cast<const Bytef*>(body.constData()), uInt(body.size()))),
                              crc.data());
        return out + body + crc;
    };
    QByteArray header(13, '\0');
    qToBigEndian<quint32>(quint32(size.width()), header.data());
    qToBigEndian<quint32>(quint32(size.height()), header.data() + 4);
    header[8] = 1;
    const QByteArray rows(qint64(size.height()) * (1 + (size.width() + 7) / 8), '\0');
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + chunk("IHDR", header) + chunk("IDAT", qCompress(rows, 9).mid(4))
           + chunk("IEND", QByteArray());
}

// An icon whose one entry says 256 x 256 while the PNG it holds is
// pngSide a side.
inline QByteArray lyingIco(int pngSide)
{
    using namespace hostile;
    const QByteArray png = oneBitBlackPng(QSize(pngSide, pngSide));
    return le16(0) + le16(1) + le16(1) + QByteArray(4, '\0') + le16(1) + le16(32) + le32(png.size()) + le32(22) + png;
}

// An 8-bit run-length BMP of size whose data is only its end: a kilobyte
// that stands for every pixel.
inline QByteArray rleBmp(const QSize& size)
{
    using namespace hostile;
    const QByteArray palette = QByteArray(256 * 4, '\0');
    const QByteArray data("\x00\x01", 2);
    const int offset = 14 + 40 + palette.size();
    QByteArray bmp = "BM" + le32(offset + data.size()) + le32(0) + le32(offset);
    bmp += le32(40) + le32(size.width()) + le32(size.height()) + le16(1) + le16(8) + le32(1) + le32(data.size())
           + le32(2835) + le32(2835) + le32(256) + le32(0);
    return bmp + palette + data;
}

// An SVG drawing of side pixels of layers translucent rectangles, each
// over the whole drawing.
inline QByteArray layeredSvg(int side, int layers)
{
    const QByteArray sides = "width='" + QByteArray::number(side) + "' height='" + QByteArray::number(side) + "'";
    QByteArray svg = "<svg xmlns='http://www.w3.org/2000/svg' " + sides + ">";
    const QByteArray layer = "<rect " + sides + " fill='#c03' fill-opacity='0.01'/>";
    for (int i = 0; i < layers; ++i)
        svg += layer;
    return svg + "</svg>";
}

// The rows of a picture of one colour, deflated as they are made: firstRow
// (its filter byte first), then rows the same as the one above, height in
// all. Hundreds of megabytes of pixels deflate to a few hundred kilobytes
// in a fraction of a second.
inline QByteArray deflatedFlatRows(const QByteArray& firstRow, int height)
{
    z_stream z{};
    if (deflateInit(&z, 1) != Z_OK)
        return QByteArray();
    QByteArray row = firstRow;
    QByteArray out(1 << 16, '\0');
    QByteArray data;
    for (int y = 0; y <= height; ++y) {
        const bool last = y == height;
        if (y == 1) {
            row.fill('\0');
            row[0] = 2; // each row from the one above it
        }
        z.next_in = reinterpret_cast<Bytef*>(row.data());
        z.avail_in = last ? 0 : uInt(row.size());
        do {
            z.next_out = reinterpret_cast<Bytef*>(out.data());
            z.avail_out = uInt(out.size());
            deflate(&z, last ? Z_FINISH : Z_NO_FLUSH);
            data.append(out.constData(), out.size() - int(z.avail_out));
        } while (z.avail_out == 0);
    }
    deflateEnd(&z);
    return data;
}

// A PNG of size in one colour, 16 bits a channel with alpha: eight bytes a
// pixel decoded, in a file of a few hundred kilobytes for 64 million
// pixels.
inline QByteArray deepPng(const QSize& size, const QColor& colour)
{
    using namespace hostile;
    QByteArray header = be32(size.width()) + be32(size.height());
    header += QByteArray("\x10\x06\x00\x00\x00", 5);
    QByteArray row(1 + 8 * size.width(), '\0');
    row[0] = 1; // each pixel from the one before it
    const int channels[4] = {colour.red(), colour.green(), colour.blue(), 255};
    for (int c = 0; c < 4; ++c)
        row[1 + 2 * c] = char(channels[c]);
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + pngChunk("IHDR", header)
           + pngChunk("IDAT", deflatedFlatRows(row, size.height())) + pngChunk("IEND", QByteArray());
}

// An SVG drawing of count pictures side by side, each held in it as a
// data: URI of the picture file's bytes.
inline QByteArray svgHolding(const QByteArray& picture, int count)
{
    QByteArray svg = "<svg xmlns='http://www.w3.org/2000/svg' xmlns:xlink='http://www.w3.org/1999/xlink' width='"
                     + QByteArray::number(100 * count) + "' height='100'>";
    for (int i = 0; i < count; ++i)
        svg += "<image x='" + QByteArray::number(100 * i) + "' y='0' width='100' height='100' "
               "xlink:href='data:image/png;base64," + picture.toBase64() + "'/>";
    return svg + "</svg>";
}

// A 64 x 64 PNG of one colour whose header is followed by count compressed
// text chunks, each a kilobyte that inflates to a megabyte of text.
inline QByteArray pngOfCompressedText(const QColor& colour, int count)
{
    const QByteArray text =
        pngChunk("zTXt", QByteArray("Comment\0\0", 9) + qCompress(QByteArray(1 << 20, 'a'), 9).mid(4));
    QByteArray png = deepPng(QSize(64, 64), colour);
    return png.insert(33, text.repeated(count));
}

// A 64 x 64 PNG of one colour whose header is followed by a plain text
// chunk of bytes zeros, written sparse: the zeros take no room.
inline bool writePngOfText(const QString& path, const QColor& colour, qint64 bytes)
{
    using namespace hostile;
    const QByteArray png = deepPng(QSize(64, 64), colour);
    const ChunkOfZeros text = pngChunkOfZeros("tEXt", QByteArray("Comment\0", 8), bytes);
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(png.left(33) + text.head) > 0 && f.seek(f.pos() + text.zeros)
           && f.write(text.tail + png.mid(33)) > 0;
}

// A JPEG's bytes (of a picture of one colour, say) after bytes of comment
// segments of zeros before its frame header, written sparse.
inline bool writeJpegAfterComments(const QString& path, const QByteArray& jpeg, qint64 bytes)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(jpeg.left(2)) != 2)
        return false;
    for (qint64 left = bytes; left > 0; left -= 65533) {
        const int body = int(qMin<qint64>(left, 65533));
        if (f.write(QByteArray("\xff\xfe", 2) + hostile::be16(body + 2)) != 4 || !f.seek(f.pos() + body))
            return false;
    }
    return f.write(jpeg.mid(2)) == jpeg.size() - 2;
}

} // namespace nuvtest
