// Animated PNG reading benchmark. The 48-frame test animation is encoded as
// APNG by ffmpeg (its default settings: no row filters) at 480 x 270 and
// scaled to 1920 x 1080, and once more at 1920 x 1080 with the Paeth filter
// on every row, as other encoders write. Each file is read by LoadAPNG and
// decoded by ffmpeg's own APNG decoder, both in-process and warm (one
// untimed pass first, the file in the page cache):
//   own        LoadAPNG, one thread, every frame composed and handed over
//   ff 1       libavcodec on one thread; each frame dropped once decoded
//   ff 1 kept  the same, every frame held to the end as LoadAPNG hands them
//   ff auto    libavcodec on its default thread count, frames dropped
// and then as programs, process start included, wall and CPU (user + system)
// time:
//   own cli    this program reading the file with LoadAPNG (--read FILE)
//   cli 1      ffmpeg -threads 1 -i FILE -f null -
//   cli auto   ffmpeg -i FILE -f null -
// The contenders take turns, run after run, so that the machine's load
// weighs on all alike; the in-process ones first, as starting a process
// forks this one, which makes the next writes to memory it already had fault
// page by page. Each timed program run follows an untimed run of the same
// command: fresh memory costs what the memory freed just before lets it
// cost (much more on a virtual machine whose host takes freed memory back),
// and so every program finds the memory as a run of its own left it. Each
// figure is the median of the runs (5 unless given). The ratios own / ff 1
// and own cli / cli 1 at 1920 x 1080 are printed last.
//
// Usage: bench_apng [runs]; NUV_BENCH_KEEP=1 keeps the clips.
//        bench_apng --read FILE reads one file and exits (0 when it read).
#include "nuvapngreader.h"
#include "nuvbenchframes.h"

extern "C" {
#include <malloc.h>
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/log.h>
}

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStringList>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/resource.h>
#include <functional>
#include <unistd.h>
#include <vector>

using namespace nuvbench;

namespace {

struct Clip
{
    const char* name;
    int width, height;
    const char* prediction; // ffmpeg's row filter choice, null for its default
    QString path;
};

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

struct Contender
{
    const char* name;
    std::function<bool()> call;
    std::vector<double> ms;
};

// Times every contender runs times, taking turns so that a change in the
// machine's load weighs on all alike, after one untimed call each. False
// when a call fails.
bool timeInTurns(std::vector<Contender>& contenders, int runs)
{
    for (Contender& c : contenders)
        if (!c.call())
            return false;
    for (int i = 0; i < runs; ++i)
        for (Contender& c : contenders) {
            QElapsedTimer timer;
            timer.start();
            if (!c.call())
                return false;
            c.ms.push_back(timer.nsecsElapsed() / 1e6);
        }
    return true;
}

bool runProgram(const QString& program, const QStringList& args)
{
    QProcess p;
    p.start(program, args);
    return p.waitForFinished(600000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

bool runFfmpeg(const QStringList& args)
{
    return runProgram("ffmpeg", args);
}

double childCpuMs()
{
    rusage usage {};
    getrusage(RUSAGE_CHILDREN, &usage);
    auto ms = [](const timeval& t) { return t.tv_sec * 1e3 + t.tv_usec / 1e3; };
    return ms(usage.ru_utime) + ms(usage.ru_stime);
}

struct Program
{
    const char* name;
    QString program;
    QStringList args;
    std::vector<double> wallMs, cpuMs;
};

// Times every program runs times, taking turns; each timed run follows an
// untimed run of the same command. False when a run fails.
bool timeProgramsInTurns(std::vector<Program>& programs, int runs)
{
    for (int i = 0; i < runs; ++i)
        for (Program& p : programs) {
            if (!runProgram(p.program, p.args))
                return false;
            const double cpu = childCpuMs();
            QElapsedTimer timer;
            timer.start();
            if (!runProgram(p.program, p.args))
                return false;
            p.wallMs.push_back(timer.nsecsElapsed() / 1e6);
            p.cpuMs.push_back(childCpuMs() - cpu);
        }
    return true;
}

bool encodeClip(const QString& raw, const Clip& clip)
{
    QStringList args {"-y", "-v", "error", "-f", "rawvideo", "-pix_fmt", "rgba", "-s",
                      QString("%1x%2").arg(Width).arg(Height), "-r", QString::number(Fps), "-i", raw};
    if (clip.width != Width || clip.height != Height)
        args << "-vf" << QString("scale=%1:%2:flags=bicubic").arg(clip.width).arg(clip.height);
    if (clip.prediction)
        args << "-pred" << clip.prediction;
    return runFfmpeg(args << "-pix_fmt" << "rgba" << "-plays" << "0" << "-f" << "apng" << clip.path);
}

bool ownRead(const QByteArray& path)
{
    NuvGifState st;
    int w, h, type, frames, loops;
    unsigned char* index = nullptr;
    unsigned char* rgba = nullptr;
    unsigned short* delays = nullptr;
    const int result = LoadAPNG(st, path.constData(), &w, &h, &type, &frames, &loops, &index, &rgba, &delays);
    std::free(index);
    std::free(rgba);
    std::free(delays);
    return result == 0 && frames == Frames;
}

// Every frame through libavcodec's APNG decoder; threads 0 lets ffmpeg
// choose, as its command line does. With keep, every decoded frame is held
// until the end, as LoadAPNG hands all of them over; otherwise each frame's
// memory goes back to the decoder for the next one.
bool ffmpegDecode(const QByteArray& path, int threads, bool keep)
{
    std::vector<AVFrame*> kept;
    AVFormatContext* format = nullptr;
    if (avformat_open_input(&format, path.constData(), nullptr, nullptr) < 0)
        return false;
    const AVCodec* codec = nullptr;
    const int stream = av_find_best_stream(format, AVMEDIA_TYPE_VIDEO, -1, -1, &codec, 0);
    AVCodecContext* ctx = stream >= 0 ? avcodec_alloc_context3(codec) : nullptr;
    AVPacket* packet = av_packet_alloc();
    AVFrame* frame = av_frame_alloc();
    int frames = 0;
    bool ok = ctx && packet && frame && avcodec_parameters_to_context(ctx, format->streams[stream]->codecpar) >= 0;
    if (ok) {
        ctx->thread_count = threads;
        ok = avcodec_open2(ctx, codec, nullptr) >= 0;
    }
    auto drain = [&] {
        while (avcodec_receive_frame(ctx, frame) == 0) {
            ++frames;
            if (keep)
                kept.push_back(av_frame_clone(frame));
            av_frame_unref(frame);
        }
    };
    while (ok && av_read_frame(format, packet) >= 0) {
        if (packet->stream_index == stream) {
            ok = avcodec_send_packet(ctx, packet) >= 0;
            drain();
        }
        av_packet_unref(packet);
    }
    if (ok) {
        avcodec_send_packet(ctx, nullptr);
        drain();
    }
    for (AVFrame* k : kept)
        av_frame_free(&k);
    av_frame_free(&frame);
    av_packet_free(&packet);
    avcodec_free_context(&ctx);
    avformat_close_input(&format);
    return ok && frames == Frames;
}

// Sends standard output to /dev/null while it lives.
class QuietStdout
{
public:
    QuietStdout()
    {
        std::fflush(stdout);
        m_saved = dup(1);
        const int null = ::open("/dev/null", O_WRONLY);
        dup2(null, 1);
        ::close(null);
    }
    ~QuietStdout()
    {
        std::fflush(stdout);
        dup2(m_saved, 1);
        ::close(m_saved);
    }

private:
    int m_saved;
};

// The reader as a program of its own, for timing it beside ffmpeg's.
int readOnly(const char* path)
{
    QuietStdout quiet; // the reader prints a line per file
    NuvGifState st;
    int w, h, type, frames, loops;
    unsigned char* index = nullptr;
    unsigned char* rgba = nullptr;
    unsigned short* delays = nullptr;
    const int result = LoadAPNG(st, path, &w, &h, &type, &frames, &loops, &index, &rgba, &delays);
    std::free(index);
    std::free(rgba);
    std::free(delays);
    return result;
}

} // namespace

int main(int argc, char* argv[])
{
    // Memory as the program holds it: see its main().
    mallopt(M_ARENA_MAX, 4);
    if (argc == 3 && std::strcmp(argv[1], "--read") == 0)
        return readOnly(argv[2]);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    if (QStandardPaths::findExecutable("ffmpeg").isEmpty()) {
        std::printf("ffmpeg: not available, no APNG to read\n");
        return 0;
    }
    av_log_set_level(AV_LOG_ERROR);
    QTemporaryDir dir;
    // Keep the clips for profiling the reader on them.
    if (qEnvironmentVariableIsSet("NUV_BENCH_KEEP")) {
        dir.setAutoRemove(false);
        std::printf("clips kept in %s\n", qPrintable(dir.path()));
    }
    const QString raw = dir.filePath("frames.rgba");
    const std::vector<unsigned char> source = renderAnimation();
    QFile f(raw);
    if (!f.open(QIODevice::WriteOnly))
        return 1;
    f.write(reinterpret_cast<const char*>(source.data()), qint64(source.size()));
    f.close();

    std::vector<Clip> clips {{"480x270", Width, Height, nullptr, dir.filePath("small.png")},
                             {"1920x1080", 1920, 1080, nullptr, dir.filePath("fullhd.png")},
                             {"1080 paeth", 1920, 1080, "paeth", dir.filePath("fullhd_paeth.png")}};
    std::printf("%ld cores; median of %d warm runs, ms\n", sysconf(_SC_NPROCESSORS_ONLN), runs);
    std::printf("%-10s %9s %9s %9s %9s %9s %15s %15s %9s\n", "clip", "bytes", "own", "ff 1", "ff 1 kept", "ff auto",
                "own cli (cpu)", "cli 1 (cpu)", "cli auto");
    double fullHdRatio = 0, fullHdCliRatio = 0, fullHdCpuRatio = 0;
    QStringList ratios;
    const QString self = QCoreApplication::applicationFilePath();
    for (Clip& clip : clips) {
        if (!encodeClip(raw, clip)) {
            std::printf("ffmpeg: could not encode the %s APNG\n", clip.name);
            return 1;
        }
        const QByteArray path = QFile::encodeName(clip.path);
        const QStringList input {"-v", "error", "-i", clip.path, "-f", "null", "-"};
        std::vector<Contender> inProcess {
            {"own", [&] { return ownRead(path); }, {}},
            {"ff 1", [&] { return ffmpegDecode(path, 1, false); }, {}},
            {"ff 1 kept", [&] { return ffmpegDecode(path, 1, true); }, {}},
            {"ff auto", [&] { return ffmpegDecode(path, 0, false); }, {}},
        };
        std::vector<Program> programs {
            {"own cli", self, {"--read", clip.path}, {}, {}},
            {"cli 1", "ffmpeg", QStringList {"-threads", "1"} + input, {}, {}},
            {"cli auto", "ffmpeg", input, {}, {}},
        };
        bool timed;
        {
            QuietStdout quiet; // the reader prints a line per file
            timed = timeInTurns(inProcess, runs) && timeProgramsInTurns(programs, runs);
        }
        if (!timed) {
            std::printf("%s: a reader failed\n", clip.name);
            return 1;
        }
        std::vector<double> ms;
        for (const Contender& c : inProcess)
            ms.push_back(median(c.ms));
        const double ownWall = median(programs[0].wallMs), ownCpu = median(programs[0].cpuMs);
        const double cliWall = median(programs[1].wallMs), cliCpu = median(programs[1].cpuMs);
        std::printf("%-10s %9lld", clip.name, (long long)QFile(clip.path).size());
        for (double m : ms)
            std::printf(" %9.1f", m);
        std::printf(" %7.1f (%5.0f) %7.1f (%5.0f) %9.1f\n", ownWall, ownCpu, cliWall, cliCpu,
                    median(programs[2].wallMs));
        ratios << QString("%1: %2x, kept %3x, cli %4x (cpu %5x)")
                      .arg(clip.name)
                      .arg(ms[0] / ms[1], 0, 'f', 2)
                      .arg(ms[0] / ms[2], 0, 'f', 2)
                      .arg(ownWall / cliWall, 0, 'f', 2)
                      .arg(ownCpu / cliCpu, 0, 'f', 2);
        if (clip.width == 1920 && !clip.prediction) {
            fullHdRatio = ms[0] / ms[1];
            fullHdCliRatio = ownWall / cliWall;
            fullHdCpuRatio = ownCpu / cliCpu;
        }
    }
    std::printf("own / ffmpeg 1 thread: %s\n", qPrintable(ratios.join("; ")));
    std::printf("ratio own / ff 1 at 1920x1080: %.2fx; own cli / cli 1 (ffmpeg -threads 1): wall %.2fx, cpu %.2fx\n",
                fullHdRatio, fullHdCliRatio, fullHdCpuRatio);
    return 0;
}
