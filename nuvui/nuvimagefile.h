#pragma once
// Writing single image files the way every export dialog does: encoded in
// memory, in the format the file name's suffix names, then written through
// the safe writer, and only over an existing file the user agreed to replace.
#include "nuvui_global.h"

#include <QByteArray>
#include <QImage>
#include <QString>

class QWidget;

// The bytes of an image file in the format a suffix names (png, jpg, bmp,
// tga, gif and whatever else the toolkit writes), with the toolkit's
// quality. PNG is always compressed: a quality that would leave it
// uncompressed (90 and above) gives zlib's default level. Empty when the
// image cannot be written in that format; errorText then says so.
NUVUI_EXPORT QByteArray encodeImageFile(const QImage& image, const QString& suffix, int quality = 90,
                                        QString* errorText = nullptr);
// Whether encodeImageFile writes the format a suffix names.
NUVUI_EXPORT bool canEncodeImage(const QString& suffix);
// Why a picture cannot be written in the format a suffix names.
NUVUI_EXPORT QString imageFormatRefusal(const QString& suffix);
// Writes the image in the format of the path's suffix through
// writeFileSafely: a failed write leaves an earlier file untouched, and
// errorText says why it failed.
NUVUI_EXPORT bool writeImageFile(const QImage& image, const QString& path, int quality = 90,
                                 QString* errorText = nullptr);
// Writes one image as a single-frame GIF; pixels with alpha below 128 stay
// transparent. False when the file could not be written.
NUVUI_EXPORT bool saveGif(const QImage& image, const QString& path);
// True when nothing is at path yet or the user agreed to replace it.
NUVUI_EXPORT bool confirmReplace(QWidget* parent, const QString& path);
// The suffix a file-dialog filter names, such as ".png" for "PNG (*.png)".
NUVUI_EXPORT QString filterSuffix(const QString& filter);
