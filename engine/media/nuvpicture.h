#pragma once
#include "nuvengine_global.h"

#include <QByteArray>
#include <QIODevice>
#include <QImage>
#include <QSize>
#include <QString>

#include <functional>

// Pictures read at no more than the size they are shown at. A picture larger
// than its bound is decoded straight to the smaller size where the format
// allows it (PNG and TIFF row by row, JPEG by its own scaling), so a huge
// picture never sits whole in memory. Before anything is decoded its header
// is read (NuvPictureHeader, never a decoder): a picture whose header claims
// more pixels than its data can hold, whose data is cut short, or whose
// parts claim to be longer than the file, is refused, and so is one whose
// header claims more pixels than the budget. So is one whose data asks for
// far more decoding than its size (a JPEG of thousands of scans, an icon
// whose pictures are larger than its directory says, runs standing for more
// pixels than any encoder writes). A PNG is decoded by the program's own
// decoder, which passes over its text and the other chunks that change
// nothing shown. Decodes whose cost the data decides (drawings, formats
// whose headers the program does not read, large pictures the toolkit
// decodes whole, files holding far more than their pixels) run in the
// picture reader (NuvPictureReader) within its limits of time and memory.
// Decodes of an ending program (NuvShutdown) stop early with a null image.
// The checks before a decode are NuvPictureFormats'.
class NUVENGINE_EXPORT NuvPicture
{
public:
    // Pictures and video frames are shown at most this many pixels a side,
    // more than the widest screens show.
    static constexpr int kLargestShown = 4096;

    // The most pixels a picture may have; the frames of an animated picture
    // count together. A picture this large decodes in well under a gigabyte
    // in any format, and no real picture comes close.
    static constexpr qint64 kMostPixels = 100000000;
    // Pictures of more pixels than this may take hundreds of megabytes
    // while they decode: they decode one at a time (NuvLargeDecodes), and
    // in the picture reader where the toolkit decodes them whole.
    static constexpr qint64 kLargePixels = qint64(2048) * 2048;

    // The picture in a file, scaled down (never up, keeping its proportions)
    // to fit within bound; a null image when it cannot be read whole, with
    // the reason in *error when it is over the budget, passed a limit of
    // its decoding or the reader is missing (overBudgetMessage(),
    // costlyDataMessage(), NuvPictureReader::pastLimitMessage(),
    // NuvPictureReader::missingMessage()). A drawing naming pictures in
    // other files is shown without them, and that is told
    // (NuvMediaNotice).
    static QImage read(const QString& path, const QSize& bound, QString* error = nullptr);
    // Told the size a plausible picture's header claims before it is
    // decoded (after, for a size only the picture reader tells); false
    // leaves it undecoded.
    using Admit = std::function<bool(const QSize& claimed)>;
    // The same, with admit asked before the decode.
    static QImage read(const QString& path, const QSize& bound, QString* error, const Admit& admit);
    // The size a picture of size is shown at within bound, as read() gives it.
    static QSize shownSize(const QSize& size, const QSize& bound);
    // The same for a picture file's bytes.
    static QImage fromData(const QByteArray& data, const QSize& bound);
    // The size a picture file's header claims, read without any decoder;
    // invalid when the file is not a plausible picture, is over the budget
    // or asks for far more decoding than its size (then with the message in
    // *error), and when its header does not say (formats only the picture
    // reader reads, a drawing whose root element gives no size).
    static QSize claimedSize(const QString& path, QString* error = nullptr);
    // The frames of a picture file as its header counts them; 1 for a
    // still picture, 0 for a file that is not a plausible picture.
    static qint64 frameCount(const QString& path);
    // The pixels of the picture in a file's bytes, its frames counted
    // together, when its header gives its size and it passes the checks
    // before a decode; 0 otherwise, with the reason in *error when the
    // budget or its data refuse it.
    static qint64 checkedPixels(const QByteArray& data, QString* error);
    // Whether a file holds a picture that reads whole; it is decoded small,
    // so asking costs little memory.
    static bool isReadable(const QString& path, QString* error = nullptr);
    // Why a picture over the budget is refused, naming the budget.
    static QString overBudgetMessage();
    // Why a picture whose data asks for far more decoding than its size is
    // refused.
    static QString costlyDataMessage();
    // A decode's picture, and what was found on the way.
    struct Decoded
    {
        QImage image;
        // The size the picture claims.
        QSize claimed;
        // Why the picture is null, when a limit, the budget or a missing
        // reader says.
        QString error;
        // A drawing named pictures in other files, which were left out.
        bool outsideLeftOut = false;
    };
    // A picture's bytes decoded as read() decodes them, but all in this
    // process whatever the decode costs: for the picture reader program.
    static Decoded decodeHere(QIODevice* device, const QByteArray& formatHint, const QSize& bound);

    // An image of that size the scaler of libswscale may write into: its
    // vector code writes whole blocks of pixels, past the end of a row whose
    // width is not a multiple of the block, so rows are padded to whole
    // blocks and the buffer ends with spare bytes. Null when too large.
    static QImage scalerTarget(const QSize& size, QImage::Format format);
};
