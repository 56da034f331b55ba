// Memory benchmark: one document with a single object, rendered once by the
// view's frame pipeline at 1280 x 720, as opening it and showing it does.
// Run it under /usr/bin/time -v for the peak resident size; the driver
// script bench/bench_mediamemory.sh does that 5 times per case and prints
// the medians.
//
//   bench_mediamemory text <characters>   an extruded text of that length
//   bench_mediamemory image <file>        an image object showing the file
//
// Prints the milliseconds loading, the frame and closing took, and how many
// pixels the object drew.
#include "nuvpresentation.h"
#include "nuvstrutil.h"
#include "qogreglwidget.h"

#include <malloc.h>
#include <QApplication>
#include <QElapsedTimer>
#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <cstdio>

namespace {

QString document(const QString& node)
{
    return QString("<presentation size='1280:720:Pixel:72:Pixel/Inch:1' background=\"%1\">"
                   "<slide id='1' name='main'>%2</slide></presentation>")
        .arg(escape("<node type='backgroundnode' backgroundtype='color' backgroundcolor='1,1,1,1'/>"), node);
}

// Letters and spaces in lines of 80 characters, like pasted prose.
QString prose(int characters)
{
    const QString words = "Zelvane makes letters of light and depth; ";
    QString text;
    text.reserve(characters);
    for (int i = 0; i < characters; ++i)
        text += (i + 1) % 80 == 0 ? QChar('\n') : words[i % words.size()];
    return text;
}

// Pixels that are not the white background.
int inked(const QImage& frame)
{
    int n = 0;
    for (int y = 0; y < frame.height(); ++y)
        for (int x = 0; x < frame.width(); ++x)
            n += (frame.pixel(x, y) & 0xffffff) != 0xffffff;
    return n;
}

} // namespace

int main(int argc, char* argv[])
{
    // Memory as the program holds it: see its main().
    mallopt(M_ARENA_MAX, 4);
    QApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s text <characters> | image <file>\n", argv[0]);
        return 2;
    }
    const QDir fonts("/usr/share/fonts/truetype/dejavu");
    for (const QString& f : fonts.entryList({"*.ttf"}))
        QFontDatabase::addApplicationFont(fonts.filePath(f));
    const QString kind = argv[1];
    QString node;
    if (kind == "text")
        node = QString("<node nodeid='2' type='basenode' subtype='text' width='160' height='90' depth='1' "
                       "animatestyle='0'><textelement text='%1' font='DejaVu Sans' fontsize='200' type='1' "
                       "depth='4' fillcolor='0.9,0.2,0.1'/></node>")
                   .arg(escape(prose(QString(argv[2]).toInt())));
    else
        node = QString("<node nodeid='2' type='imagenode' image='%1' width='160' height='90' depth='0.0' "
                       "animatestyle='0'/>")
                   .arg(escape(QFileInfo(argv[2]).absoluteFilePath()));

    QElapsedTimer timer;
    timer.start();
    qint64 loaded = 0, rendered = 0;
    {
        QOgreGLWidget view(nullptr, false);
        view.resize(1280, 720);
        NuvPresentation doc(&view);
        if (!doc.initialize(document(node))) {
            std::fprintf(stderr, "the document did not load\n");
            return 1;
        }
        view.setNuvPresentation(&doc);
        loaded = timer.restart();
        const QImage frame = view.renderImage(1280, 720);
        rendered = timer.restart();
        std::printf("%s %s: loaded in %lld ms, frame in %lld ms, %d pixels drawn", argv[1], argv[2], loaded, rendered,
                    inked(frame));
    }
    std::printf(", closed in %lld ms\n", timer.elapsed());
    return 0;
}
