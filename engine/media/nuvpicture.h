#pragma once
#include "nuvengine_global.h"

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

// Pictures read at no more than the size they are shown at. A picture larger
// than its bound is decoded straight to the smaller size where the format
// allows it (PNG row by row, JPEG by its own scaling), so a huge picture
// never sits whole in memory. A picture whose header claims more pixels
// than its data can hold, whose data is cut short, or whose parts claim to be
// longer than the file, is refused.
class NUVENGINE_EXPORT NuvPicture
{
public:
    // Pictures and video frames are shown at most this many pixels a side,
    // more than the widest screens show.
    static constexpr int kLargestShown = 4096;

    // The picture in a file, scaled down (never up, keeping its proportions)
    // to fit within bound; a null image when it cannot be read whole.
    static QImage read(const QString& path, const QSize& bound);
    // The same for a picture file's bytes.
    static QImage fromData(const QByteArray& data, const QSize& bound);
    // The size a picture file's header claims, read without decoding the
    // picture; invalid when the file is not a plausible picture.
    static QSize claimedSize(const QString& path);
    // Whether a file holds a picture that reads whole; it is decoded small,
    // so asking costs little memory.
    static bool isReadable(const QString& path);

    // An image of that size the scaler of libswscale may write into: its
    // vector code writes whole blocks of pixels, past the end of a row whose
    // width is not a multiple of the block, so rows are padded to whole
    // blocks and the buffer ends with spare bytes. Null when too large.
    static QImage scalerTarget(const QSize& size, QImage::Format format);
};
