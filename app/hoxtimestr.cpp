/*
 * Converts between seconds and the timeline's time text. Parsing splits at the first colon and the
 * first dot after it, and returns -1 as soon as any part is not a number.
 */
#include "hoxtimestr.h"

#include "nuvstrutil.h"

QString Float2TimeStr(float seconds)
{
    const int whole = int(seconds);
    const int minutes = int(seconds / 60.0f);
    // Truncates: 75.5 gives whole 75, minutes 1, millis 500, so "01:15.500".
    const int millis = int((seconds - float(whole)) * 1000.0f);
    return QString("%1:%2.%3")
        .arg(minutes, 2, 10, QChar('0'))
        .arg(whole % 60, 2, 10, QChar('0'))
        .arg(millis, 3, 10, QChar('0'));
}

float TimeStr2Float(const QString& text)
{
    const int colon = text.indexOf(':');
    int minutes = 0;
    // A colon at index 0 leaves minutes at 0, so ":05.2" reads as 5.2 seconds.
    if (colon >= 1) {
        const QString m = text.left(colon);
        if (!IsNumber(m))
            return -1.0f;
        minutes = m.toInt() * 60;
    }
    const int dot = text.indexOf('.', qMax(colon, 0));
    // A colon with no dot after it is rejected: "1:15" gives -1, while "15" reads as 15.
    if (dot < colon)
        return -1.0f;
    // From after the colon (or the start) to the dot (or the end).
    const QString secondsText = dot < 0 ? text : text.mid(colon + 1, dot - colon - 1);
    if (!IsNumber(secondsText))
        return -1.0f;
    const float whole = float(minutes + secondsText.toInt());
    if (dot < 0)
        return whole;
    const QString fractionText = text.mid(dot + 1);
    if (!IsNumber(fractionText))
        return -1.0f;
    const float fraction = QString("0." + fractionText).toFloat();
    return whole + (fraction + 0.00001f);
}
