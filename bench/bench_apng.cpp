// Animated PNG reading benchmark: the 480 x 270, 48-frame test animation
// encoded as APNG by ffmpeg, read in-process, against ffmpeg's own decode of
// the same file (process start included). Needs ffmpeg to make the file.
#include "nuvapngreader.h"
#include "nuvbenchframes.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

using namespace nuvbench;

namespace {

bool runFfmpeg(const QStringList& args, double* ms)
{
    QProcess p;
    QElapsedTimer timer;
    timer.start();
    p.start("ffmpeg", args);
    const bool ok = p.waitForFinished(300000) && p.exitCode() == 0;
    if (ms)
        *ms = timer.nsecsElapsed() / 1e6;
    return ok;
}

// Best of three in-process reads, in milliseconds; negative on failure.
double timeOwnRead(const QByteArray& path)
{
    double best = -1;
    for (int run = 0; run < 3; ++run) {
        NuvGifState st;
        int w, h, type, frames, loops;
        unsigned char* index = nullptr;
        unsigned char* rgba = nullptr;
        unsigned short* delays = nullptr;
        QElapsedTimer timer;
        timer.start();
        const int result = LoadAPNG(st, path.constData(), &w, &h, &type, &frames, &loops, &index, &rgba, &delays);
        const double ms = timer.nsecsElapsed() / 1e6;
        std::free(index);
        std::free(rgba);
        std::free(delays);
        if (result != 0 || frames != Frames)
            return -1;
        best = best < 0 ? ms : std::min(best, ms);
    }
    return best;
}

} // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (QStandardPaths::findExecutable("ffmpeg").isEmpty()) {
        std::printf("ffmpeg: not available, no APNG to read\n");
        return 0;
    }
    QTemporaryDir dir;
    const QString raw = dir.filePath("frames.rgba");
    const QString apng = dir.filePath("anim.png");
    const std::vector<unsigned char> source = renderAnimation();
    QFile f(raw);
    if (!f.open(QIODevice::WriteOnly))
        return 1;
    f.write(reinterpret_cast<const char*>(source.data()), qint64(source.size()));
    f.close();
    if (!runFfmpeg({"-y", "-v", "error", "-f", "rawvideo", "-pix_fmt", "rgba", "-s",
                    QString("%1x%2").arg(Width).arg(Height), "-r", QString::number(Fps), "-i", raw, "-plays", "0",
                    "-f", "apng", apng},
                   nullptr)) {
        std::printf("ffmpeg: could not encode the APNG\n");
        return 1;
    }

    const double own = timeOwnRead(QFile::encodeName(apng));
    if (own < 0) {
        std::printf("own reader failed\n");
        return 1;
    }
    double ff = 0;
    if (!runFfmpeg({"-v", "error", "-f", "apng", "-i", apng, "-f", "null", "-"}, &ff)) {
        std::printf("ffmpeg: could not decode the APNG\n");
        return 1;
    }
    std::printf("\nAPNG %lld bytes, %d frames of %dx%d\n", (long long)QFile(apng).size(), Frames, Width, Height);
    std::printf("own:    %8.1f ms\nffmpeg: %8.1f ms\nratio:  %.2fx\n", own, ff, own / ff);
    return 0;
}
