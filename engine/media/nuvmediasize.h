#pragma once
#include "nuvengine_global.h"

#include <QSize>
#include <QSizeF>
#include <QString>

// The size a new image, video or model node takes when its template gives
// none: a picture or video at its own pixel size in the document's frame
// (100 units span the frame's height), shrunk to fit half the frame; a
// model in its own units when kept at its size, else fitted to 30 units.
// Any other template, or one whose media cannot be read, comes back
// unchanged.
NUVENGINE_EXPORT QString withMediaSize(const QString& nodeXml, const QSize& renderSize,
                                       const QString& documentFile = QString());
// The same for an image or video node whose media's pixel size is known
// (read off the window's thread): no file is read.
NUVENGINE_EXPORT QString withPixelSize(const QString& nodeXml, const QSize& pixels, const QSize& renderSize);
// An imported picture or drawing of this size in units, shrunk where need
// be to half the frame of a document of that render size: it arrives
// whole in the view, beside what is there, instead of filling it.
NUVENGINE_EXPORT QSizeF fittedImportSize(const QSizeF& size, const QSize& renderSize);
