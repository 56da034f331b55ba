// SVG import benchmark: drawings written to a temporary folder and read as
// an import reads them (NuvSvgDocument::load, outlines merged).
//
//   dots1000      1,000 small circles scattered over 600 x 600, most in
//                 clumps with their neighbours
//   dots3000      3,000 of them (about 114 KB), nearly all in one clump
//   rects200000   200,000 equal rectangles, one on top of the other
//   star401       a star polygon of 401 points, each joined to the 20th
//                 next, crossing itself 7,619 times
//   star2003      a star polygon of 2,003 points, each joined to the 5th
//                 next, even-odd: 8,012 crossings, near the most a shape may
//                 have, its region rings of many points
//   star3001      a star polygon of 3,001 points (about 46 KB), each joined
//                 to the 700th next, crossing itself about 2.1 million times
//   stars3001     two of those, overlapping
//
// The star cases also build the mesh of what was imported, as the view does
// for a shape (NuvMeshBuilder::extrude, depth and bevel of a new SVG shape):
// a freeze there is an import's too.
// Further arguments pick the cases; --runs=N sets the runs per figure (five
// by default). Each figure is the median of the runs in milliseconds, of
// the wall clock and of the process's processor time (which a busy machine
// inflates less), with what the import gave: the outline's element count,
// or the refusal.
//   build/bin/bench_svgimport
//   build/bin/bench_svgimport dots1000 --runs=1
#include "nuvmeshbuilder.h"
#include "nuvsvgdocument.h"

#include <malloc.h>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

#include <QTransform>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <random>
#include <vector>

#include <sys/resource.h>

namespace {

int kRuns = 5;

qint64 processorMs()
{
    rusage use{};
    getrusage(RUSAGE_SELF, &use);
    return (qint64(use.ru_utime.tv_sec) + use.ru_stime.tv_sec) * 1000
           + (use.ru_utime.tv_usec + use.ru_stime.tv_usec) / 1000;
}

qint64 median(std::vector<qint64> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

QByteArray svgOf(const QByteArray& body)
{
    return "<svg xmlns='http://www.w3.org/2000/svg' width='600' height='600' viewBox='0 0 600 600'>\n" + body
           + "</svg>\n";
}

// The same scatter every run: radii of 4 to 12 pixels, so that dots clump.
QByteArray dots(int count)
{
    std::mt19937 random(50);
    std::uniform_real_distribution<double> place(0, 600);
    std::uniform_int_distribution<int> radius(4, 12);
    QByteArray body;
    for (int i = 0; i < count; ++i)
        body += QString("<circle cx=\"%1\" cy=\"%2\" r=\"%3\"/>\n")
                    .arg(place(random), 0, 'f', 1)
                    .arg(place(random), 0, 'f', 1)
                    .arg(radius(random))
                    .toUtf8();
    return svgOf(body);
}

QByteArray equalRects(int count)
{
    return svgOf(QByteArray("<rect x='100' y='100' width='50' height='30'/>\n").repeated(count));
}

// The star polygon {points/step} round the drawing's middle, under rule.
QByteArray star(int points, int step, double cx = 300, const char* rule = "nonzero")
{
    QByteArray list;
    for (int i = 0; i < points; ++i) {
        const double a = 2 * M_PI * double(i) * step / points;
        list += QString("%1,%2 ")
                    .arg(cx + 250 * std::sin(a), 0, 'f', 2)
                    .arg(300 - 250 * std::cos(a), 0, 'f', 2)
                    .toUtf8();
    }
    return "<polygon fill-rule='" + QByteArray(rule) + "' points='" + list.trimmed() + "'/>\n";
}

struct Case
{
    QString name;
    QByteArray text;
};

QByteArray caseText(const QString& name)
{
    if (name == "dots1000")
        return dots(1000);
    if (name == "dots3000")
        return dots(3000);
    if (name == "rects200000")
        return equalRects(200000);
    if (name == "star401")
        return svgOf(star(401, 20));
    if (name == "star2003")
        return svgOf(star(2003, 5, 300, "evenodd"));
    if (name == "star3001")
        return svgOf(star(3001, 700));
    if (name == "stars3001")
        return svgOf(star(3001, 700, 280) + star(3001, 700, 320, "evenodd"));
    return QByteArray();
}

void runCase(const QString& dir, const QString& name)
{
    const QByteArray text = caseText(name);
    if (text.isEmpty()) {
        std::printf("%-12s unknown case\n", qPrintable(name));
        return;
    }
    const QString path = dir + "/" + name + ".svg";
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size())
        return;
    file.close();
    std::vector<qint64> wall, processor;
    QString result;
    for (int r = 0; r < kRuns; ++r) {
        QElapsedTimer timer;
        timer.start();
        const qint64 startMs = processorMs();
        QString why;
        std::unique_ptr<NuvSvgDocument> doc(NuvSvgDocument::load(path, &why));
        int triangles = -1;
        if (doc && name.startsWith("star")) {
            NuvExtrudeParams params;
            params.depth = 10;
            params.bevelHeight = 0.5;
            params.winding = 1;
            const QPainterPath up = QTransform::fromScale(0.1, -0.1).map(doc->outline());
            triangles = NuvMeshBuilder::extrude(up, params).triangleCount();
        }
        wall.push_back(timer.elapsed());
        processor.push_back(processorMs() - startMs);
        result = doc ? QString("%1 outline elements").arg(doc->outline().elementCount()) : "refused: " + why;
        if (triangles >= 0)
            result += QString(", %1 triangles").arg(triangles);
    }
    std::printf("%-12s %7.1f KB  median %7lld ms wall, %7lld ms processor (%d runs)  %s\n", qPrintable(name),
                text.size() / 1024.0, static_cast<long long>(median(wall)), static_cast<long long>(median(processor)),
                kRuns, qPrintable(result));
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv)
{
    // Memory as the program holds it: see its main().
    mallopt(M_ARENA_MAX, 4);
    QCoreApplication app(argc, argv);
    QStringList cases;
    for (const QString& arg : app.arguments().mid(1)) {
        if (arg.startsWith("--runs="))
            kRuns = qMax(1, arg.mid(7).toInt());
        else
            cases << arg;
    }
    if (cases.isEmpty())
        cases = QStringList{"dots1000", "dots3000", "rects200000", "star401", "star2003", "star3001", "stars3001"};
    QTemporaryDir dir;
    if (!dir.isValid())
        return 1;
    for (const QString& name : cases)
        runCase(dir.path(), name);
    return 0;
}
