// SVG import benchmark: drawings written to a temporary folder and read as
// an import reads them (NuvSvgDocument::load, outlines merged).
//
//   dots1000      1,000 small circles scattered over 600 x 600, most in
//                 clumps with their neighbours
//   dots3000      3,000 of them (about 114 KB), nearly all in one clump
//   rects200000   200,000 equal rectangles, one on top of the other
//
// Further arguments pick the cases; --runs=N sets the runs per figure (five
// by default). Each figure is the median of the runs in milliseconds, of
// the wall clock and of the process's processor time (which a busy machine
// inflates less), with what the import gave: the outline's element count,
// or the refusal.
//   build/bin/bench_svgimport
//   build/bin/bench_svgimport dots1000 --runs=1
#include "nuvsvgdocument.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

#include <algorithm>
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
        wall.push_back(timer.elapsed());
        processor.push_back(processorMs() - startMs);
        result = doc ? QString("%1 outline elements").arg(doc->outline().elementCount()) : "refused: " + why;
    }
    std::printf("%-12s %7.1f KB  median %7lld ms wall, %7lld ms processor (%d runs)  %s\n", qPrintable(name),
                text.size() / 1024.0, static_cast<long long>(median(wall)), static_cast<long long>(median(processor)),
                kRuns, qPrintable(result));
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QStringList cases;
    for (const QString& arg : app.arguments().mid(1)) {
        if (arg.startsWith("--runs="))
            kRuns = qMax(1, arg.mid(7).toInt());
        else
            cases << arg;
    }
    if (cases.isEmpty())
        cases = QStringList{"dots1000", "dots3000", "rects200000"};
    QTemporaryDir dir;
    if (!dir.isValid())
        return 1;
    for (const QString& name : cases)
        runCase(dir.path(), name);
    return 0;
}
