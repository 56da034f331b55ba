// The longest time the event loop stands still while a model file that the
// model library never finishes is read: a PLY of 164 bytes cut short in its
// header, which keeps the reader busy up to its processor-time limit. Three
// ways of reading it, each run on a file of its own (models are read once
// per file), in the same run:
//   gui-thread   NuvModel::load on the GUI thread, as every read was made
//                before: the loop stands still for the whole read.
//   background   NuvModelLoader::model, as a view asks while a document
//                opens, the loop running until the read has ended.
//   waited       NuvModelProgress::waitFor, as an import or an export waits,
//                its bar shown after half a second.
// Each figure is the median of the runs, in milliseconds, with the read's
// own time beside it. Run under an X server:
//   xvfb-run -a -s "-screen 0 1280x1024x24" build/bin/bench_modelstall [--runs=5] [--time-limit=30]
#include "nuvmodel.h"
#include "nuvmodelloader.h"
#include "nuvmodelprogress.h"
#include "nuvmodelreader.h"

#include <malloc.h>
#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

const QByteArray kCutPly = "ply\nformat ascii 1.0\ncomment made by hand\nelement vertex 3\nproperty float x\n"
                           "property float y\nproperty float z\nelement face 1\nproperty list uchar int vertex_indices\n";

struct Figure
{
    qint64 stall = 0; // longest time between two ticks of a 10 ms timer
    qint64 read = 0;  // the whole read
};

// Ticks a 10 ms timer while read() runs and the loop after it until done().
Figure measure(const std::function<void()>& read, const std::function<bool()>& done)
{
    QElapsedTimer clock;
    qint64 last = 0, longest = 0;
    QTimer ticker;
    ticker.setInterval(10);
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        longest = std::max(longest, clock.elapsed() - last);
        last = clock.elapsed();
    });
    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (done())
            loop.quit();
    });
    clock.start();
    ticker.start();
    QTimer::singleShot(0, [&] {
        read();
        poll.start(10);
    });
    loop.exec();
    longest = std::max(longest, clock.elapsed() - last);
    return {longest, clock.elapsed()};
}

qint64 median(std::vector<qint64> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

} // namespace

int main(int argc, char** argv)
{
    // Memory as the program holds it: see its main().
    mallopt(M_ARENA_MAX, 4);
    QApplication app(argc, argv);
    int runs = 5, seconds = 30;
    for (const QString& a : app.arguments().mid(1)) {
        if (a.startsWith("--runs="))
            runs = std::max(1, a.mid(7).toInt());
        else if (a.startsWith("--time-limit="))
            seconds = std::max(1, a.mid(13).toInt());
    }
    NuvModelReader::setTimeLimit(seconds);
    QTemporaryDir dir;
    int made = 0;
    auto freshFile = [&] {
        const QString path = dir.filePath(QString("cut%1.ply").arg(++made));
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write(kCutPly);
        return path;
    };
    NuvModelLoader& loader = NuvModelLoader::instance();
    struct Way
    {
        const char* name;
        std::function<Figure(const QString&)> run;
    };
    const std::vector<Way> ways = {
        {"gui-thread", [](const QString& p) { return measure([p] { NuvModel::load(p); }, [] { return true; }); }},
        {"background",
         [&](const QString& p) { return measure([&, p] { loader.model(p); }, [&, p] { return !loader.isReading(p); }); }},
        {"waited", [](const QString& p) {
             return measure([p] { NuvModelProgress::waitFor({p}, nullptr); }, [] { return true; });
         }}};
    std::printf("%d runs, reader limited to %d s of processor time, file of %d bytes\n", runs, seconds,
                int(kCutPly.size()));
    std::vector<std::vector<qint64>> stalls(ways.size()), reads(ways.size());
    for (int r = 0; r < runs; ++r)
        for (size_t w = 0; w < ways.size(); ++w) {
            const Figure f = ways[w].run(freshFile());
            stalls[w].push_back(f.stall);
            reads[w].push_back(f.read);
            std::printf("run %d %-11s longest stall %6lld ms, read %6lld ms\n", r + 1, ways[w].name,
                        static_cast<long long>(f.stall), static_cast<long long>(f.read));
            std::fflush(stdout);
        }
    for (size_t w = 0; w < ways.size(); ++w)
        std::printf("median %-11s longest stall %6lld ms, read %6lld ms\n", ways[w].name,
                    static_cast<long long>(median(stalls[w])), static_cast<long long>(median(reads[w])));
    return 0;
}
