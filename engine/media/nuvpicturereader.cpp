/*
 * Runs the picture reader program through NuvHelperRun under a memory limit, the shared time limit
 * and a largest answer, and turns what it writes back into a NuvPicture::Decoded. read() builds
 * the arguments, maps each way the run ends to a message, and hands an answered run to
 * decodedFrom(). decodedFrom() checks the mark and the kind byte, and pictureFrom() checks the
 * header of a picture before it copies its rows. The time limit is an atomic, so any thread may
 * set or read it.
 */
#include "nuvpicturereader.h"

#include "nuvhelperprogram.h"
#include "nuvhelperrun.h"
#include "nuvlargedecodes.h"

#include <QtEndian>
#include <atomic>
#include <cstring>

namespace {

const char kProgramName[] = "nuvpicturereader";
// sizeof counts the string's terminating null, so the mark's length is one less.
constexpr int kMarkSize = int(sizeof NuvPictureReader::kAnswerMark) - 1;
// Shared by every read on every thread; setTimeLimit() changes it for the reads that start after.
std::atomic<int> s_seconds{10};

// The picture after the mark and 'I': width, height, format, the width and
// height the picture claims, and notes (1: a drawing's pictures in other
// files left out) as 32-bit little-endian numbers, then the rows packed at
// 4 bytes a pixel.
const int kHeadNumbers = 6;

NuvPicture::Decoded pictureFrom(const QByteArray& answer, const QSize& bound)
{
    NuvPicture::Decoded decoded;
    // The mark, the kind byte and six 4-byte numbers: with the 8-character mark, the rows begin at
    // byte 33.
    const int head = kMarkSize + 1 + 4 * kHeadNumbers;
    if (answer.size() < head)
        return decoded;
    // Steps back from the rows to the first number, just past the kind byte.
    const auto* p = reinterpret_cast<const uchar*>(answer.constData()) + head - 4 * kHeadNumbers;
    const QSize size(qFromLittleEndian<qint32>(p), qFromLittleEndian<qint32>(p + 4));
    const auto format = QImage::Format(qFromLittleEndian<qint32>(p + 8));
    decoded.claimed = QSize(qFromLittleEndian<qint32>(p + 12), qFromLittleEndian<qint32>(p + 16));
    decoded.outsideLeftOut = qFromLittleEndian<qint32>(p + 20) & 1;
    // Refused: a picture larger than bound, an empty claimed size, another format, or rows that
    // are not exactly width × height × 4 bytes (a 100×50 picture needs 20000).
    if (size.isEmpty() || size.width() > bound.width() || size.height() > bound.height() || decoded.claimed.isEmpty()
        || (format != QImage::Format_RGB32 && format != QImage::Format_ARGB32
            && format != QImage::Format_ARGB32_Premultiplied)
        || answer.size() - head != qint64(size.width()) * size.height() * 4)
        return decoded;
    QImage image(size, format);
    if (image.isNull())
        return decoded;
    const char* rows = answer.constData() + head;
    // Rows arrive packed at width × 4 bytes and are copied one by one into the image's own lines.
    for (int y = 0; y < size.height(); ++y)
        memcpy(image.scanLine(y), rows + qint64(y) * size.width() * 4, size_t(size.width()) * 4);
    decoded.image = image;
    return decoded;
}

// The reader's answer, checked: a picture, the reason it is refused, or
// nothing.
NuvPicture::Decoded decodedFrom(const QByteArray& answer, const QSize& bound)
{
    NuvPicture::Decoded decoded;
    if (!answer.startsWith(NuvPictureReader::kAnswerMark))
        return decoded;
    // An answer that is only the mark counts as 'N'.
    const char kind = answer.size() > kMarkSize ? answer.at(kMarkSize) : 'N';
    if (kind == 'E')
        decoded.error = QString::fromUtf8(answer.mid(kMarkSize + 1));
    // 'E', 'N' or any other kind gives a null image; only 'E' carries a reason.
    return kind == 'I' ? pictureFrom(answer, bound) : decoded;
}

} // namespace

void NuvPictureReader::setTimeLimit(int seconds)
{
    s_seconds = seconds;
}

int NuvPictureReader::timeLimit()
{
    return s_seconds;
}

QString NuvPictureReader::program()
{
    return NuvHelperProgram::path(kProgramName);
}

QString NuvPictureReader::pastLimitMessage()
{
    return tr("Decoding the picture takes more than the program allows for one picture (%1 seconds of processing, "
              "%2 MB of memory).")
        .arg(s_seconds.load())
        .arg(kMemoryMb);
}

QString NuvPictureReader::missingMessage()
{
    return tr("The picture reader %1 is not installed beside the program.").arg(kProgramName);
}

NuvPicture::Decoded NuvPictureReader::read(const QString& path, const QByteArray& data, const QByteArray& formatHint,
                                           const QSize& bound)
{
    NuvPicture::Decoded decoded;
    // An empty bound reads nothing; the reason is given only when the reader is not installed.
    if (bound.isEmpty()) {
        decoded.error = program().isEmpty() ? missingMessage() : QString();
        return decoded;
    }
    QStringList arguments{"--bound", QString("%1x%2").arg(bound.width()).arg(bound.height())};
    if (!formatHint.isEmpty())
        arguments << "--format" << QString::fromLatin1(formatHint);
    // "-" stands for the data, which the run is given as input only when path is empty.
    arguments << (path.isEmpty() ? QString("-") : path);
    // Past this the answer is more than a picture within bound.
    const qint64 largest = qint64(bound.width()) * bound.height() * 4 + 64;
    // Waits for the turn of large decodes, so that only one reader runs at a time.
    NuvHelperRun run(NuvLargeDecodes::turns(), {kMemoryMb, s_seconds, largest});
    switch (run.run(program(), arguments, path.isEmpty() ? data : QByteArray())) {
    case NuvHelperRun::End::NotInstalled:
        decoded.error = missingMessage();
        return decoded;
    case NuvHelperRun::End::PastTime:
    case NuvHelperRun::End::OutOfMemory:
    case NuvHelperRun::End::TooLarge:
        decoded.error = pastLimitMessage();
        return decoded;
    case NuvHelperRun::End::Answered:
        return decodedFrom(run.answer(), bound);
    // Any other end gives a null image with no reason.
    default:
        return decoded;
    }
}
