#include "nuvpictureformats.h"

#include "nuvbytewalk.h"
#include "nuvpicture.h"
#include "nuvpictureheader.h"

#include <QHash>
#include <QMap>
#include <QtEndian>
#include <cstring>

namespace {

using Verdict = NuvPictureFormats::Verdict;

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

// A progressive JPEG is decoded once more for every scan, over the whole
// picture: encoders write about ten, and a few kilobytes of empty scans
// could ask for thousands.
constexpr int kMostJpegScans = 500;
// The segments before a JPEG's first scan are read and kept whole by the
// decoder: real files hold a few megabytes at most (metadata, colour
// profiles, a thumbnail).
constexpr qint64 kMostJpegHeadBytes = qint64(64) << 20;

// The scans of a JPEG, walking its segments and the coded data of each
// scan up to the next marker, from the first scan its header found;
// counting stops past most.
int jpegScans(QIODevice* device, const NuvPictureHeader& header, int most)
{
    if (!device->seek(2 + header.headBytes))
        return 0;
    NuvByteWalk walk(device);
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

// A BMP's data against the size its header gives: run-length coding
// stands for at most so many pixels a byte, and plain rows are all there.
enum class BmpData { Fits, CutShort, Costly };

BmpData bmpData(QIODevice* device, const QSize& size)
{
    const QByteArray head = device->peek(34);
    if (head.size() < 34)
        return BmpData::Fits;
    const auto* h = reinterpret_cast<const uchar*>(head.constData());
    const qint64 offset = qFromLittleEndian<quint32>(h + 10);
    if (qFromLittleEndian<quint32>(h + 14) < 40)
        return BmpData::Fits;
    const qint64 width = size.width(), height = size.height();
    const int bits = qFromLittleEndian<quint16>(h + 28);
    const quint32 compression = qFromLittleEndian<quint32>(h + 30);
    const qint64 data = device->size() - offset;
    if (compression == 1 || compression == 2)
        return width * height > data * kMostBmpRunPixelsPerByte ? BmpData::Costly : BmpData::Fits;
    if (compression == 0 || compression == 3)
        return (width * bits + 31) / 32 * 4 * height > data ? BmpData::CutShort : BmpData::Fits;
    return BmpData::Fits;
}

// What decoding the picture costs, as far as its data tells before it is
// decoded.
Verdict decodingCost(QIODevice* device, const NuvPictureHeader& header)
{
    const QByteArray& format = header.format;
    Verdict verdict = Verdict::Plausible;
    if (format == "jpeg"
        && (header.headBytes > kMostJpegHeadBytes || jpegScans(device, header, kMostJpegScans) > kMostJpegScans))
        verdict = Verdict::Costly;
    else if (format == "gif" && header.costlyCodes)
        verdict = Verdict::Costly;
    else if ((format == "ico" || format == "cur") && !iconEntriesTrue(device))
        verdict = Verdict::Costly;
    else if (format == "bmp")
        verdict = QMap<BmpData, Verdict>{{BmpData::Fits, Verdict::Plausible},
                                         {BmpData::CutShort, Verdict::Lying},
                                         {BmpData::Costly, Verdict::Costly}}
                      .value(bmpData(device, header.size));
    return device->seek(0) ? verdict : Verdict::Lying;
}

} // namespace

NuvPictureFormats::Verdict NuvPictureFormats::check(QIODevice* device, const NuvPictureHeader& header)
{
    if (header.format.isEmpty() || !header.fits)
        return Verdict::Lying;
    if (!header.size.isValid())
        return Verdict::Plausible;
    return checkClaimed(device, header, header.size, header.frames);
}

NuvPictureFormats::Verdict NuvPictureFormats::checkClaimed(QIODevice* device, const NuvPictureHeader& header,
                                                           const QSize& claimed, qint64 frames)
{
    if (!claimed.isValid() || claimed.isEmpty())
        return Verdict::Lying;
    // A drawing is drawn at the size it is shown, whatever it claims.
    if (!isDrawing(header.format) && qint64(claimed.width()) * claimed.height() > NuvPicture::kMostPixels / frames)
        return Verdict::OverBudget;
    if (!couldHold(header.format, claimed, device->size()))
        return Verdict::Lying;
    return decodingCost(device, header);
}

bool NuvPictureFormats::isDrawing(const QByteArray& format)
{
    return format == "svg" || format == "svgz";
}
