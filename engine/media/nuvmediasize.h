#pragma once
#include "nuvengine_global.h"

#include <QSize>
#include <QString>

// The size a new image, video or model node takes when its template gives
// none: a picture or video at its own pixel size in the document's frame
// (100 units span the frame's height), shrunk to fit the frame; a model in
// its own units when kept at its size, else fitted to 30 units. Any other
// template, or one whose media cannot be read, comes back unchanged.
NUVENGINE_EXPORT QString withMediaSize(const QString& nodeXml, const QSize& renderSize,
                                       const QString& documentFile = QString());
