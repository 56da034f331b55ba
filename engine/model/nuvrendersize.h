#pragma once
#include "nuvengine_global.h"

#include <QSize>
#include <QString>

// The document's "size" text: w:h:unit:res:resUnit:pixelAspect.
struct NUVENGINE_EXPORT NuvRenderSize
{
    double width = 1024;
    double height = 576;
    QString unit = "Pixel";          // Pixel, Inch, CM, MM
    double resolution = 72;
    QString resUnit = "Pixel/Inch";  // Pixel/Inch, Pixel/CM
    double pixelAspect = 1;
    bool shortForm = false;          // "16:9" or "4:3"

    static NuvRenderSize parse(const QString& text);
    QString toString() const;
    // Pixel size, clamped to 1..16384 per side.
    QSize pixels() const;
    // Dots per inch: Pixel/CM is converted; short forms give 72.
    float dpi() const;
};
