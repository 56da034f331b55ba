#pragma once
#include <QString>

// Times of the timeline as "minutes:seconds.milliseconds" ("01:15.500").
// Float2TimeStr writes at least two digits of minutes; TimeStr2Float reads
// "m:s.ms", "s.ms", ":s.ms" or "s" and gives -1 for anything else. A parsed
// time carries 0.01 ms more, so that writing it gives back the typed text.
QString Float2TimeStr(float seconds);
float TimeStr2Float(const QString& text);
