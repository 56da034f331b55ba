#pragma once
#include "nuvengine_global.h"

#include <QByteArray>
#include <QIODevice>
#include <QSize>

class NuvPictureHeader;

// A picture file checked format by format before anything decodes it, from
// what its header (NuvPictureHeader) says and, where that is not enough,
// from the parts the header points at: whether its data could hold the
// pixels it claims, whether those pixels (its frames counted together)
// stay within NuvPicture::kMostPixels, and whether its data asks for far
// more decoding than its size (a JPEG of thousands of scans or megabytes
// before its first, an icon whose pictures are larger than its directory
// says, a GIF or BMP whose runs stand for more pixels than any encoder
// writes). Each check costs what the format bounds, and leaves the device
// at its start.
class NUVENGINE_EXPORT NuvPictureFormats
{
public:
    enum class Verdict { Plausible, Lying, OverBudget, Costly };

    // A picture by its header: its format is one the program reads, its
    // structure fits in its size, and the size it claims passes
    // checkClaimed(). A header that does not give the size is plausible:
    // the size is then for the decoder to tell.
    static Verdict check(QIODevice* device, const NuvPictureHeader& header);
    // A picture of the size claimed and that many frames, checked before
    // anything is decoded: it could hold that many pixels, they stay within
    // the budget, and its data asks for no more decoding than its size.
    static Verdict checkClaimed(QIODevice* device, const NuvPictureHeader& header, const QSize& claimed,
                                qint64 frames);
    // Whether the format is a drawing, drawn at the size it is shown
    // whatever it claims.
    static bool isDrawing(const QByteArray& format);
};
