/*
 * Reads and writes the colon-separated render size text and turns it into a pixel size. parse
 * fills each field from its part in order, keeping the struct's default for a part that is missing
 * or unreadable. toString writes the six parts back, or the short form, and pixels() converts
 * width and height through the unit and dpi().
 */
#include "nuvrendersize.h"

#include "nuvstrutil.h"

#include <QStringList>
#include <cmath>

namespace {

// Pixels at most this many times narrower or wider than square are drawn.
const double kLeastPixelAspect = 0.25;

// Gives def when the text has too few parts or readNumber rejects the part, so "800:x" gives
// height 576.
double number(const QStringList& parts, int i, double def)
{
    if (i >= parts.size())
        return def;
    double v = 0;
    return readNumber(parts[i], v) ? v : def;
}

// The match is case-sensitive, so "cm" and a missing unit both give the first entry, "Pixel".
QString oneOf(const QStringList& parts, int i, const QStringList& allowed)
{
    if (i < parts.size() && allowed.contains(parts[i].trimmed()))
        return parts[i].trimmed();
    return allowed.first();
}

} // namespace

NuvRenderSize NuvRenderSize::parse(const QString& text)
{
    NuvRenderSize s;
    const QString t = text.trimmed();
    if (t == "16:9" || t == "4:3") {
        s.width = 640;
        s.height = t == "16:9" ? 360 : 480;
        s.shortForm = true;
        return s;
    }
    // Empty text keeps every default: 1024 by 576 pixels at 72 per inch.
    if (t.isEmpty())
        return s;
    const QStringList parts = t.split(':');
    s.width = number(parts, 0, 1024);
    s.height = number(parts, 1, 576);
    s.unit = oneOf(parts, 2, {"Pixel", "Inch", "CM", "MM"});
    s.resolution = number(parts, 3, 72);
    s.resUnit = oneOf(parts, 4, {"Pixel/Inch", "Pixel/CM"});
    // The setup offers 0.9 to 2; a file's value far past that would lay
    // the view out with no pixels across.
    const double aspect = number(parts, 5, 1);
    // A zero, negative or unreadable aspect becomes 1, 10 becomes 4 and 0.1 becomes 0.25.
    s.pixelAspect = aspect > 0 ? qBound(kLeastPixelAspect, aspect, 1 / kLeastPixelAspect) : 1;
    return s;
}

QString NuvRenderSize::toString() const
{
    if (shortForm)
        return height == 360 ? "16:9" : "4:3";
    return QStringList{getSimpleStr(float(width)), getSimpleStr(float(height)), unit,
                       getSimpleStr(float(resolution)), resUnit, getSimpleStr(float(pixelAspect))}
        .join(':');
}

float NuvRenderSize::dpi() const
{
    if (shortForm)
        return 72;
    return float(resUnit == "Pixel/CM" ? resolution * 2.54 : resolution);
}

QSize NuvRenderSize::pixels() const
{
    auto toPixels = [this](double v) {
        // For 10 CM at 72 dpi: 10 / 2.54 * 72 = 283.46, rounded to 283. pixelAspect plays no part
        // here.
        const double perInch = dpi();
        double px = v;
        if (unit == "Inch")
            px = v * perInch;
        else if (unit == "CM")
            px = v / 2.54 * perInch;
        else if (unit == "MM")
            px = v / 25.4 * perInch;
        // An overflowed or NaN size becomes a single pixel, not the clamp's bound.
        if (!std::isfinite(px))
            return 1;
        return int(qBound(1.0, std::round(px), 16384.0));
    };
    return QSize(toPixels(width), toPixels(height));
}
