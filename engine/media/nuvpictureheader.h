#pragma once
#include "nuvengine_global.h"

#include <QByteArray>
#include <QIODevice>
#include <QSize>

// What a picture file says of itself before its pixels, read without any
// decoder and at a cost its format bounds, so it may be asked on any
// thread: the format by the file's signature (by the name's suffix for
// formats that have none), the size it claims, its frames and how its
// parts fit in the file. PNG, JPEG, GIF, BMP, ICO, CUR, TGA, TIFF and WebP
// are read here; of an SVG drawing the size its root element gives, from
// the first bytes of its text, as Qt's SVG renderer takes it. The other
// formats the toolkit reads (XPM, XBM, the portable bitmaps, MNG, ICNS,
// WBMP) are known by their signature or suffix, with no size: only the
// picture reader reads them, and a drawing whose root does not give its
// size.
class NUVENGINE_EXPORT NuvPictureHeader
{
public:
    // The header of the picture from the start of device, which is left
    // at its start.
    static NuvPictureHeader read(QIODevice* device, const QByteArray& formatHint);

    // The format as the toolkit names it; empty for a file that is no
    // picture the program reads.
    QByteArray format;
    // Invalid when the header does not say.
    QSize size;
    // The frames of a picture that moves (a GIF, an animated PNG or WebP).
    qint64 frames = 1;
    // False when its parts do not fit in the file, or it is not the format
    // its signature says.
    bool fits = true;
    // A GIF whose codes stand for more pixels than any encoder writes.
    bool costlyCodes = false;
    // What a decoder reads and holds before the first pixel: the bytes of
    // a JPEG's segments before its first scan, which starts after them.
    qint64 headBytes = 0;
};
