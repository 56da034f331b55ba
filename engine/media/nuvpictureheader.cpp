#include "nuvpictureheader.h"

#include "nuvbytewalk.h"
#include "nuvshutdown.h"

#include <QHash>
#include <QRectF>
#include <QRegularExpression>
#include <QString>
#include <QTextCodec>
#include <QtEndian>
#include <climits>
#include <cstring>
#include <zlib.h>

namespace {

// Up to count bytes from offset at; fewer at the end of the file.
QByteArray bytesAt(QIODevice* device, qint64 at, int count)
{
    return device->seek(at) ? device->read(count) : QByteArray();
}

const uchar* bytesOf(const QByteArray& data)
{
    return reinterpret_cast<const uchar*>(data.constData());
}

// A size of the sides a header gives; invalid when either is 0 or past
// what a picture may have.
QSize sides(quint64 width, quint64 height)
{
    if (width == 0 || height == 0 || width > INT_MAX || height > INT_MAX)
        return QSize();
    return QSize(int(width), int(height));
}

// ---------------------------------------------------------------- PNG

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
    return true;
}

// The size is in the header chunk, which comes first.
void readPng(QIODevice* device, NuvPictureHeader& h)
{
    const QByteArray head = bytesAt(device, 8, 16);
    const uchar* p = bytesOf(head);
    if (head.size() < 16 || qFromBigEndian<quint32>(p) != 13 || memcmp(p + 4, "IHDR", 4) != 0) {
        h.fits = false;
        return;
    }
    h.size = sides(qFromBigEndian<quint32>(p + 8), qFromBigEndian<quint32>(p + 12));
    h.fits = h.size.isValid() && pngChunksFit(device, h.frames);
}

// ---------------------------------------------------------------- JPEG

// A JPEG is segments, each a marker and its length, up to its first scan;
// the frame header among them gives the size. The walk goes by the
// lengths, from one segment's head to the next; real files have a few
// dozen segments, and this many of the longest make a gigabyte.
constexpr int kMostJpegSegments = 1 << 14;

bool isFrameHeader(int marker)
{
    return marker >= 0xc0 && marker <= 0xcf && marker != 0xc4 && marker != 0xc8 && marker != 0xcc;
}

void readJpeg(QIODevice* device, NuvPictureHeader& h)
{
    const qint64 size = device->size();
    qint64 at = 2;
    h.fits = false;
    for (int segments = 0; segments < kMostJpegSegments; ++segments) {
        uchar m[9];
        if (!device->seek(at) || device->read(reinterpret_cast<char*>(m), 4) != 4 || m[0] != 0xff)
            return;
        const int marker = m[1];
        // Fill bytes before a marker, and markers that stand alone.
        if (marker == 0xff) {
            ++at;
            continue;
        }
        if (marker == 0x01 || (marker >= 0xd0 && marker <= 0xd7)) {
            at += 2;
            continue;
        }
        if (marker == 0xda) {
            h.headBytes = at - 2;
            h.fits = h.size.isValid();
            return;
        }
        const int length = qFromBigEndian<quint16>(m + 2);
        if (marker == 0xd8 || marker == 0xd9 || length < 2 || at + 2 + length > size)
            return;
        if (isFrameHeader(marker) && !h.size.isValid()) {
            if (length < 7 || device->read(reinterpret_cast<char*>(m + 4), 5) != 5)
                return;
            h.size = sides(qFromBigEndian<quint16>(m + 7), qFromBigEndian<quint16>(m + 5));
            if (!h.size.isValid())
                return;
        }
        at += 2 + length;
    }
    // More segments than any real file: whatever follows, the decoder
    // reads them all first.
    h.headBytes = at - 2;
    h.fits = h.size.isValid();
}

// ---------------------------------------------------------------- GIF

// The most pixels a byte of a GIF's coded data stands for in any encoder
// that clears its table when it is full: a table of codes growing one
// pixel longer each gives some 1,400. Codes that repeat the longest of a
// table never cleared stand for more than 2,700.
constexpr qint64 kMostGifPixelsPerByte = 2048;

// The coded data of a GIF's blocks, up to their end: its length.
qint64 gifSubBlocks(NuvByteWalk& walk)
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

// The frames are drawn on a canvas of the size the screen descriptor
// gives, whatever the size of the first: the decoder holds that. The
// blocks are walked for the frames, each checked for whether its coded
// data could hold its pixels.
void readGif(QIODevice* device, NuvPictureHeader& h)
{
    NuvByteWalk walk(device);
    uchar head[13];
    for (uchar& byte : head)
        byte = uchar(qMax(0, walk.next()));
    h.size = sides(qFromLittleEndian<quint16>(head + 6), qFromLittleEndian<quint16>(head + 8));
    h.fits = h.size.isValid();
    if (!h.fits || ((head[10] & 0x80) && !walk.skip(3 * (2 << (head[10] & 7)))))
        return;
    qint64 frames = 0;
    for (int block = walk.next(); block == 0x21 || block == 0x2c; block = walk.next()) {
        if (block == 0x21) {
            walk.next();
            if (gifSubBlocks(walk) < 0)
                break;
            continue;
        }
        ++frames;
        uchar frame[9];
        for (uchar& byte : frame)
            byte = uchar(qMax(0, walk.next()));
        if ((frame[8] & 0x80) && !walk.skip(3 * (2 << (frame[8] & 7))))
            break;
        walk.next();
        const qint64 coded = gifSubBlocks(walk);
        if (coded < 0)
            break;
        const qint64 pixels = qint64(qFromLittleEndian<quint16>(frame + 4)) * qFromLittleEndian<quint16>(frame + 6);
        h.costlyCodes = h.costlyCodes || pixels > (coded + 1) * kMostGifPixelsPerByte;
    }
    h.frames = qMax<qint64>(1, frames);
}

// ---------------------------------------------------------------- BMP, ICO, TGA

// After the file header, an OS/2 header of 16-bit sides or a later one of
// 32-bit sides, the height negative for rows from the top.
void readBmp(QIODevice* device, NuvPictureHeader& h)
{
    const QByteArray head = bytesAt(device, 0, 26);
    const uchar* p = bytesOf(head);
    if (head.size() < 26) {
        h.fits = false;
        return;
    }
    if (qFromLittleEndian<quint32>(p + 14) == 12) {
        h.size = sides(qFromLittleEndian<quint16>(p + 18), qFromLittleEndian<quint16>(p + 20));
    } else {
        const qint32 width = qFromLittleEndian<qint32>(p + 18), height = qFromLittleEndian<qint32>(p + 22);
        h.size = width > 0 ? sides(quint64(width), quint64(qAbs(qint64(height)))) : QSize();
    }
    h.fits = h.size.isValid();
}

// An icon has no signature; its directory is checked as the toolkit checks
// it. The toolkit reads the first picture, of the size its entry gives (0
// for 256).
bool isIcon(const QByteArray& head)
{
    const uchar* p = bytesOf(head);
    if (head.size() < 22 || qFromLittleEndian<quint16>(p) != 0 || qFromLittleEndian<quint16>(p + 4) == 0)
        return false;
    const int type = qFromLittleEndian<quint16>(p + 2);
    const uchar* entry = p + 6;
    return (type == 1 || type == 2) && entry[3] == 0
           && (type == 2 || (qFromLittleEndian<quint16>(entry + 4) <= 1 && qFromLittleEndian<quint16>(entry + 6) <= 32))
           && qFromLittleEndian<quint32>(entry + 8) >= 40;
}

void readIcon(const QByteArray& head, NuvPictureHeader& h)
{
    const uchar* entry = bytesOf(head) + 6;
    h.size = QSize(entry[0] ? entry[0] : 256, entry[1] ? entry[1] : 256);
}

// A TGA has no signature: its header is checked for a kind of picture.
bool isTga(const QByteArray& head)
{
    const uchar* p = bytesOf(head);
    return head.size() >= 18 && p[1] <= 1 && (p[2] == 1 || p[2] == 2 || p[2] == 3 || p[2] == 9 || p[2] == 10 || p[2] == 11);
}

void readTga(const QByteArray& head, NuvPictureHeader& h)
{
    const uchar* p = bytesOf(head);
    h.size = sides(qFromLittleEndian<quint16>(p + 12), qFromLittleEndian<quint16>(p + 14));
    h.fits = h.size.isValid();
}

// ---------------------------------------------------------------- TIFF

// The first directory's entries, classic or big, give the sides. A
// directory has at most 65,535 entries: under a megabyte.
void readTiff(QIODevice* device, NuvPictureHeader& h)
{
    const QByteArray head = bytesAt(device, 0, 16);
    const bool little = head.startsWith("II");
    const bool big = head.size() >= 16 && bytesOf(head)[little ? 2 : 3] == 43;
    const auto read = [little](const uchar* p, int bytes) -> quint64 {
        quint64 value = 0;
        for (int i = 0; i < bytes; ++i)
            value = (value << 8) | p[little ? bytes - 1 - i : i];
        return value;
    };
    h.fits = false;
    if (head.size() < (big ? 16 : 8))
        return;
    const int countBytes = big ? 8 : 2, entryBytes = big ? 20 : 12, fieldBytes = big ? 8 : 4;
    const quint64 directory = big ? read(bytesOf(head) + 8, 8) : read(bytesOf(head) + 4, 4);
    const QByteArray countField = bytesAt(device, qint64(qMin<quint64>(directory, LLONG_MAX)), countBytes);
    if (countField.size() < countBytes)
        return;
    const quint64 count = read(bytesOf(countField), countBytes);
    if (count == 0 || count > 65535)
        return;
    const QByteArray entries = device->read(qint64(count) * entryBytes);
    if (entries.size() < qint64(count) * entryBytes)
        return;
    quint64 width = 0, height = 0;
    for (quint64 i = 0; i < count; ++i) {
        const uchar* e = bytesOf(entries) + i * entryBytes;
        const int tag = int(read(e, 2)), type = int(read(e + 2, 2));
        const uchar* value = e + 4 + fieldBytes;
        const quint64 v = type == 3 ? read(value, 2) : type == 4 ? read(value, 4) : type == 16 ? read(value, 8) : 0;
        if (tag == 256)
            width = v;
        else if (tag == 257)
            height = v;
    }
    h.size = sides(width, height);
    h.fits = h.size.isValid();
}

// ---------------------------------------------------------------- WebP

// A RIFF file of chunks; an animated picture's frames are its ANMF chunks,
// counted by walking the chunks' lengths, up to as many chunks as a PNG may
// have.
bool webpFramesFit(QIODevice* device, qint64& frames)
{
    const qint64 size = device->size();
    qint64 counted = 0;
    int chunks = 0;
    for (qint64 at = 12; at + 8 <= size; ++chunks) {
        const QByteArray head = bytesAt(device, at, 8);
        if (head.size() < 8 || chunks == kMostPngChunks)
            return false;
        const qint64 length = qFromLittleEndian<quint32>(bytesOf(head) + 4);
        counted += head.startsWith("ANMF");
        at += 8 + length + (length & 1);
    }
    frames = qMax<qint64>(1, counted);
    return true;
}

// The first chunk tells the kind: a lossy frame, a lossless one, or an
// extended file whose canvas holds them.
void readWebp(QIODevice* device, NuvPictureHeader& h)
{
    const QByteArray head = bytesAt(device, 0, 30);
    h.fits = false;
    if (head.size() < 30)
        return;
    const QByteArray kind = head.mid(12, 4);
    const uchar* d = bytesOf(head) + 20;
    if (kind == "VP8 " && d[3] == 0x9d && d[4] == 0x01 && d[5] == 0x2a) {
        h.size = sides(qFromLittleEndian<quint16>(d + 6) & 0x3fff, qFromLittleEndian<quint16>(d + 8) & 0x3fff);
    } else if (kind == "VP8L" && d[0] == 0x2f) {
        const quint32 bits = qFromLittleEndian<quint32>(d + 1);
        h.size = sides((bits & 0x3fff) + 1, ((bits >> 14) & 0x3fff) + 1);
    } else if (kind == "VP8X") {
        const auto side = [](const uchar* p) { return quint64(p[0] | p[1] << 8 | p[2] << 16) + 1; };
        h.size = sides(side(d + 4), side(d + 7));
        if ((d[0] & 0x02) && !webpFramesFit(device, h.frames))
            return;
    }
    h.fits = h.size.isValid();
}

// ---------------------------------------------------------------- SVG

// How much of a drawing's text is looked at for its root element, and how
// much of a compressed drawing is inflated for it.
constexpr int kSvgHead = 1 << 16;
constexpr int kMostSvgzIn = 1 << 20;

QByteArray inflatedHead(QIODevice* device)
{
    z_stream z{};
    if (inflateInit2(&z, 16 + MAX_WBITS) != Z_OK)
        return QByteArray();
    QByteArray out(kSvgHead, '\0');
    z.next_out = reinterpret_cast<Bytef*>(out.data());
    z.avail_out = uInt(out.size());
    int result = Z_OK;
    for (qint64 taken = 0; result == Z_OK && z.avail_out > 0 && taken < kMostSvgzIn;) {
        QByteArray in = device->read(1 << 14);
        if (in.isEmpty())
            break;
        taken += in.size();
        z.next_in = reinterpret_cast<Bytef*>(in.data());
        z.avail_in = uInt(in.size());
        while (result == Z_OK && z.avail_in > 0 && z.avail_out > 0)
            result = inflate(&z, Z_NO_FLUSH);
    }
    out.resize(out.size() - int(z.avail_out));
    inflateEnd(&z);
    return out;
}

// The first characters of the text, as Qt's SVG reader decides whether a
// file is a drawing: its XML declaration, a comment, a document type of svg
// or its root.
QString textOf(const QByteArray& head)
{
    return QTextCodec::codecForUtfText(head, QTextCodec::codecForName("UTF-8"))->toUnicode(head);
}

bool looksLikeSvg(const QByteArray& head)
{
    const QString start = textOf(head.left(64)).left(16).trimmed();
    return start.startsWith("<?xml") || start.startsWith("<svg") || start.startsWith("<!--")
           || start.startsWith("<!DOCTYPE svg");
}

// The attributes of the root element, after the declaration, comments,
// instructions and the document type; false when the root is not there
// whole.
bool rootElement(const QString& text, QString& name, QHash<QString, QString>& attributes)
{
    int at = 0;
    const auto skipSpace = [&] {
        while (at < text.size() && (text[at].isSpace() || text[at] == QChar(0xfeff)))
            ++at;
    };
    const auto past = [&](const QString& end) {
        const int found = text.indexOf(end, at);
        at = found < 0 ? text.size() : found + end.size();
        return found >= 0;
    };
    for (;;) {
        skipSpace();
        if (text.midRef(at).startsWith("<?")) {
            if (!past("?>"))
                return false;
        } else if (text.midRef(at).startsWith("<!--")) {
            if (!past("-->"))
                return false;
        } else if (text.midRef(at).startsWith("<!")) {
            const int subset = text.indexOf('[', at), end = text.indexOf('>', at);
            if (subset >= 0 && (end < 0 || subset < end) && !past("]"))
                return false;
            if (!past(">"))
                return false;
        } else {
            break;
        }
    }
    if (!text.midRef(at).startsWith('<'))
        return false;
    const int nameStart = ++at;
    while (at < text.size() && !text[at].isSpace() && text[at] != '>' && text[at] != '/')
        ++at;
    name = text.mid(nameStart, at - nameStart);
    for (;;) {
        skipSpace();
        if (at >= text.size())
            return false;
        if (text[at] == '>' || text[at] == '/')
            return true;
        const int key = at;
        while (at < text.size() && text[at] != '=' && !text[at].isSpace())
            ++at;
        const QString attribute = text.mid(key, at - key);
        skipSpace();
        if (at >= text.size() || text[at] != '=')
            return false;
        ++at;
        skipSpace();
        if (at >= text.size() || (text[at] != '"' && text[at] != '\''))
            return false;
        const QChar quote = text[at];
        const int value = ++at;
        if (!past(quote))
            return false;
        attributes.insert(attribute, text.mid(value, at - 1 - value));
    }
}

enum class Unit { Pixels, Points, Picas, Millimetres, Centimetres, Inches, Percent };

// A length as Qt's SVG reader takes it: a number, then a unit or none for
// pixels.
double svgLength(const QString& text, Unit& unit)
{
    static const QRegularExpression number(R"(^\s*[+-]?(\d+\.?\d*|\.\d+)([eE][+-]?\d+)?)");
    QString s = text.trimmed();
    const QVector<QPair<QString, Unit>> units{{"%", Unit::Percent},     {"px", Unit::Pixels},
                                              {"pc", Unit::Picas},      {"pt", Unit::Points},
                                              {"mm", Unit::Millimetres}, {"cm", Unit::Centimetres},
                                              {"in", Unit::Inches}};
    unit = Unit::Pixels;
    for (const auto& u : units)
        if (s.endsWith(u.first)) {
            s.chop(u.first.size());
            unit = u.second;
            break;
        }
    const QRegularExpressionMatch match = number.match(s);
    return match.hasMatch() ? match.captured(0).toDouble() : 0;
}

// Lengths in pixels at 90 a inch, as the reader converts them; points are
// converted only where it does.
double inPixels(double length, Unit unit)
{
    switch (unit) {
    case Unit::Points: return length * 1.25;
    case Unit::Millimetres: return length * 3.543307;
    case Unit::Centimetres: return length * 35.43307;
    case Unit::Inches: return length * 90;
    default: return length;
    }
}

// The size Qt's SVG renderer gives a drawing by default, from its root's
// width, height and view box: whole pixels of the width and height (a
// percentage of the view box's), else the view box's size, else that of
// the width and height. Without any of them it is the bounds of what the
// drawing draws, which only the whole drawing tells: invalid.
QSize svgDefaultSize(const QHash<QString, QString>& a)
{
    // A reference the header cannot resolve.
    for (const char* key : {"width", "height", "viewBox"})
        if (a.value(key).contains('&'))
            return QSize();
    Unit unit = Unit::Pixels;
    double width = 0, height = 0;
    bool widthShare = false, heightShare = false;
    QSize own(-1, -1);
    if (!a.value("width").isEmpty()) {
        width = svgLength(a.value("width"), unit);
        if (unit != Unit::Points)
            width = inPixels(width, unit);
        widthShare = unit == Unit::Percent;
        own.setWidth(int(width));
    }
    if (!a.value("height").isEmpty()) {
        height = svgLength(a.value("height"), unit);
        if (unit != Unit::Points)
            height = inPixels(height, unit);
        heightShare = unit == Unit::Percent;
        own.setHeight(int(height));
    }
    QRectF box;
    const QStringList values = a.value("viewBox").split(QRegularExpression("[ ,\r\n\t]"), Qt::SkipEmptyParts);
    if (values.size() == 4) {
        Unit ignored;
        box = QRectF(svgLength(values[0], ignored), svgLength(values[1], ignored), svgLength(values[2], ignored),
                     svgLength(values[3], ignored));
    } else if (width != 0 && height != 0) {
        box = unit == Unit::Points ? QRectF(0, 0, inPixels(width, unit), inPixels(height, unit))
                                   : QRectF(0, 0, width, height);
    }
    if (box.isNull())
        return QSize();
    if (own.isEmpty())
        return box.size().toSize();
    if (widthShare || heightShare)
        return QSize(widthShare ? qRound(0.01 * own.width() * box.width()) : own.width(),
                     heightShare ? qRound(0.01 * own.height() * box.height()) : own.height());
    return own;
}

void readSvg(QIODevice* device, NuvPictureHeader& h)
{
    const QByteArray head = h.format == "svgz" ? inflatedHead(device) : device->read(kSvgHead);
    QString name;
    QHash<QString, QString> attributes;
    if (!rootElement(textOf(head), name, attributes))
        return;
    if (name.section(':', -1) != "svg") {
        h.fits = false;
        return;
    }
    const QSize size = svgDefaultSize(attributes);
    if (!size.isEmpty())
        h.size = size;
}

// ---------------------------------------------------------------- formats

// The format by its signature; else the toolkit's formats that have none,
// by the name's suffix.
QByteArray formatOf(const QByteArray& head, const QByteArray& hint)
{
    const QVector<QPair<QByteArray, QByteArray>> signatures{
        {"\x89PNG\r\n\x1a\n", "png"}, {"\xff\xd8\xff", "jpeg"},  {"GIF87a", "gif"},     {"GIF89a", "gif"},
        {"BM", "bmp"},                {QByteArray("II*\0", 4), "tiff"}, {QByteArray("MM\0*", 4), "tiff"},
        {QByteArray("II+\0", 4), "tiff"}, {QByteArray("MM\0+", 4), "tiff"}, {"\x8aMNG\r\n\x1a\n", "mng"},
        {"icns", "icns"},             {"/* XPM */", "xpm"},      {"\x1f\x8b", "svgz"}};
    for (const auto& s : signatures)
        if (head.startsWith(s.first))
            return s.second;
    if (head.startsWith("RIFF") && head.mid(8, 4) == "WEBP")
        return "webp";
    if (head.size() >= 3 && head[0] == 'P' && head[1] >= '1' && head[1] <= '6' && QChar(head[2]).isSpace())
        return QByteArray(head[1] == '1' || head[1] == '4' ? "pbm" : head[1] == '2' || head[1] == '5' ? "pgm" : "ppm");
    if (looksLikeSvg(head))
        return "svg";
    const QByteArray suffix = hint.toLower();
    if (suffix == "tga" && isTga(head))
        return suffix;
    if (suffix == "xbm" || suffix == "wbmp")
        return suffix;
    if (isIcon(head))
        return bytesOf(head)[2] == 1 ? "ico" : "cur";
    return QByteArray();
}

} // namespace

NuvPictureHeader NuvPictureHeader::read(QIODevice* device, const QByteArray& formatHint)
{
    NuvPictureHeader h;
    if (!device->seek(0))
        return h;
    const QByteArray head = device->peek(64);
    h.format = formatOf(head, formatHint);
    if (h.format == "png")
        readPng(device, h);
    else if (h.format == "jpeg")
        readJpeg(device, h);
    else if (h.format == "gif")
        readGif(device, h);
    else if (h.format == "bmp")
        readBmp(device, h);
    else if (h.format == "ico" || h.format == "cur")
        readIcon(head, h);
    else if (h.format == "tga")
        readTga(head, h);
    else if (h.format == "tiff")
        readTiff(device, h);
    else if (h.format == "webp")
        readWebp(device, h);
    else if (h.format == "svg" || h.format == "svgz")
        readSvg(device, h);
    if (!device->seek(0))
        h.fits = false;
    return h;
}
