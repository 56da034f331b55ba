// Text layout benchmark: the outlines of a 20-letter text, laid out as a
// style edit rebuilds them, plain and with the formats that merge letters
// with bars or an outline band. Prints, per format set, the median over 5
// runs of the milliseconds one layout takes (each run times 20 layouts).
#include "nuvattribute.h"
#include "nuvtextlayout.h"

#include <malloc.h>
#include <QDir>
#include <QElapsedTimer>
#include <QFontDatabase>
#include <QGuiApplication>
#include <algorithm>
#include <cstdio>

namespace {

const int kRuns = 5, kLayoutsPerRun = 20;

double medianMs(const NuvAttribute& text)
{
    QVector<double> runs;
    for (int r = 0; r < kRuns; ++r) {
        QElapsedTimer timer;
        timer.start();
        for (int i = 0; i < kLayoutsPerRun; ++i)
            NuvTextLayout::letters(&text, QSizeF(110, 30));
        runs << timer.nsecsElapsed() / 1e6 / kLayoutsPerRun;
    }
    std::sort(runs.begin(), runs.end());
    return runs[kRuns / 2];
}

} // namespace

int main(int argc, char* argv[])
{
    // Memory as the program holds it: see its main().
    mallopt(M_ARENA_MAX, 4);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QDir fonts("/usr/share/fonts/truetype/dejavu");
    for (const QString& f : fonts.entryList({"*.ttf"}))
        QFontDatabase::addApplicationFont(fonts.filePath(f));

    const QList<QPair<const char*, QStringList>> sets = {
        {"plain", {}},
        {"underline", {"fontunderline=1"}},
        {"underline + strikeout", {"fontunderline=1", "fontstrikeout=1"}},
        {"outline band 5", {"outlinewidth=5"}},
        {"all three", {"fontunderline=1", "fontstrikeout=1", "outlinewidth=5"}},
        {"vertical, spaced, subscript", {"direction=1", "charspace=30", "script=sub"}},
    };
    std::printf("20 letters (\"Zelvane Maker 3D Text\"), DejaVu Sans, 2D, median of %d runs:\n", kRuns);
    for (const auto& set : sets) {
        NuvAttribute text;
        text.setAttrValue("text", "Zelvane Maker 3D Text");
        text.setAttrValue("font", "DejaVu Sans");
        text.setAttrValue("type", "0");
        for (const QString& pair : set.second)
            text.setAttrValue(pair.section('=', 0, 0), pair.section('=', 1));
        std::printf("  %-28s %7.2f ms per layout\n", set.first, medianMs(text));
    }
    return 0;
}
