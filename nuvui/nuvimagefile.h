#pragma once
// Writing single image files the way every export dialog does: through a
// temporary file, in the format the file name's suffix names, and only over
// an existing file the user agreed to replace.
#include "nuvui_global.h"

#include <QImage>
#include <QString>

class QWidget;

// Writes the image in the format of the path's suffix (png, jpg, bmp, tga,
// gif and whatever else the toolkit writes) through a temporary file that
// replaces the target only once it is complete, so a failed write leaves an
// earlier file untouched. The quality is that of JPEG and the like; PNG is
// always compressed. False when nothing was written.
NUVUI_EXPORT bool writeImageFile(const QImage& image, const QString& path, int quality = 90);
// Writes one image as a single-frame GIF; pixels with alpha below 128 stay
// transparent. False when the file could not be written.
NUVUI_EXPORT bool saveGif(const QImage& image, const QString& path);
// True when nothing is at path yet or the user agreed to replace it.
NUVUI_EXPORT bool confirmReplace(QWidget* parent, const QString& path);
// The suffix a file-dialog filter names, such as ".png" for "PNG (*.png)".
NUVUI_EXPORT QString filterSuffix(const QString& filter);
