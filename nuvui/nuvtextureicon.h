#pragma once
#include "nuvui_global.h"

#include <QColor>
#include <QIcon>
#include <QImage>

// A size x size texture thumbnail on a grey ground, the whole image scaled
// into it. With blend on, every channel is multiplied by the colour, unless
// the colour is opaque white.
NUVUI_EXPORT QIcon makeTextureIcon(const QImage& image, int size, const QColor& color, bool blend);
// A texture file read for its thumbnails: no larger than any thumbnail needs.
NUVUI_EXPORT QImage readTextureIconPicture(const QString& file);
