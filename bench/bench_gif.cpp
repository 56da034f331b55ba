// Animated GIF export benchmark: a 480 x 270, 48-frame animation (moving
// gradient behind extruded text) reduced to one palette and written
// in-process, against ffmpeg's palettegen + paletteuse on the same frames
// when ffmpeg is installed. Prints bytes, milliseconds and PSNR of both.
#include "nuvcolorreduce.h"
#include "nuvgifwriter.h"
#include "nuvbenchframes.h"

#include <malloc.h>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cmath>
#include <cstdio>
#include <vector>

namespace {

using namespace nuvbench;

// Peak signal-to-noise ratio of two RGBA buffers of the same pixel count, over red, green and blue
// only; the fourth byte of each pixel is skipped.
double psnr(const unsigned char* a, const unsigned char* b, size_t pixels)
{
    double se = 0;
    for (size_t i = 0; i < pixels; ++i)
        for (int c = 0; c < 3; ++c) {
            const double d = double(a[i * 4 + c]) - b[i * 4 + c];
            se += d * d;
        }
    // Mean squared error per sample, with three samples a pixel.
    const double mse = se / double(pixels * 3);
    // Identical buffers give an error of 0, where the logarithm has no value, so they report a
    // fixed 99 dB; an error of 1 gives 10 * log10(65025), about 48.13 dB.
    return mse == 0 ? 99.0 : 10.0 * std::log10(255.0 * 255.0 / mse);
}

struct Figures
{
    qint64 bytes = 0;
    double ms = 0;
    double psnr = 0;
};

Figures ownExport(const std::vector<unsigned char>& source, const QString& path)
{
    // All frames together, since one call reduces the whole animation to one palette.
    const size_t pixels = size_t(Width) * Height * Frames;
    // ConvertTo8bit takes a mutable pointer, so it gets a copy and source stays as rendered for
    // the PSNR.
    std::vector<unsigned char> rgba = source;
    std::vector<unsigned char> idx(pixels * 2);
    NuvGifState st;
    QElapsedTimer timer;
    timer.start();
    ConvertTo8bit(st, 6, int64_t(pixels), idx.data(), rgba.data());
    // What a viewer shows; the writer keeps these colours exactly.
    std::vector<unsigned char> shown(pixels * 4);
    // Read before the palette lookup below, so only the reduction and the writing are counted.
    const qint64 reduceNs = timer.nsecsElapsed();
    for (size_t i = 0; i < pixels; ++i)
        for (int c = 0; c < 3; ++c)
            shown[i * 4 + c] = st.pal[idx[i]][c];
    timer.restart();
    // Integer division: at an Fps of 25 this passes 4.
    SaveAGIF(st, QFile::encodeName(path).constData(), idx.data(), 100 / Fps, Width, Height, Frames, 0);
    Figures fig;
    fig.ms = (reduceNs + timer.nsecsElapsed()) / 1e6;
    fig.bytes = QFile(path).size();
    fig.psnr = psnr(source.data(), shown.data(), pixels);
    return fig;
}

// False when the raw file cannot be written, ffmpeg fails or runs past 5 minutes, or the decoded
// frames differ in size from the source; fig may then be partly filled.
bool ffmpegExport(const std::vector<unsigned char>& source, const QString& dir, Figures* fig)
{
    const QString raw = dir + "/frames.rgba";
    const QString gif = dir + "/ffmpeg.gif";
    QFile f(raw);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    // Raw bytes with no header, so the -s, -pix_fmt and -r options below tell ffmpeg their layout.
    f.write(reinterpret_cast<const char*>(source.data()), qint64(source.size()));
    f.close();

    QProcess encode;
    QElapsedTimer timer;
    timer.start();
    // One pass: split duplicates the frames, palettegen builds one palette from every frame, and
    // paletteuse maps the frames onto it.
    encode.start("ffmpeg", {"-y", "-v", "error", "-f", "rawvideo", "-pix_fmt", "rgba", "-s",
                            QString("%1x%2").arg(Width).arg(Height), "-r", QString::number(Fps), "-i", raw,
                            "-filter_complex", "split[a][b];[a]palettegen[p];[b][p]paletteuse", "-loop", "0", gif});
    if (!encode.waitForFinished(300000) || encode.exitCode() != 0)
        return false;
    fig->ms = timer.nsecsElapsed() / 1e6;
    fig->bytes = QFile(gif).size();

    QProcess decode;
    // Passthrough keeps each decoded frame once, with no frames added or dropped, so the output
    // lines up frame for frame with the source.
    decode.start("ffmpeg", {"-v", "error", "-i", gif, "-fps_mode", "passthrough", "-f", "rawvideo", "-pix_fmt",
                            "rgba", "-"});
    decode.waitForFinished(300000);
    const QByteArray shown = decode.readAllStandardOutput();
    if (size_t(shown.size()) != source.size())
        return false;
    // Four bytes a pixel, so the byte count over 4 is the pixel count.
    fig->psnr = psnr(source.data(), reinterpret_cast<const unsigned char*>(shown.constData()), source.size() / 4);
    return true;
}

} // namespace

int main(int argc, char* argv[])
{
    // Memory as the program holds it: see its main().
    mallopt(M_ARENA_MAX, 4);
    // A platform the caller has set is kept; otherwise it runs with no display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir dir;
    const std::vector<unsigned char> source = renderAnimation();

    // Progress lines of the writer go to stdout; keep the figures apart.
    const Figures own = ownExport(source, dir.filePath("own.gif"));
    std::printf("\nown:    %8lld bytes  %8.1f ms  PSNR %.2f dB\n", (long long)own.bytes, own.ms, own.psnr);
    Figures ff;
    if (QStandardPaths::findExecutable("ffmpeg").isEmpty() || !ffmpegExport(source, dir.path(), &ff)) {
        std::printf("ffmpeg: not available\n");
        return 0;
    }
    std::printf("ffmpeg: %8lld bytes  %8.1f ms  PSNR %.2f dB\n", (long long)ff.bytes, ff.ms, ff.psnr);
    // Ratios above 1 mean the own export is larger or slower; a positive PSNR difference means it
    // is closer to the source.
    std::printf("ratios: bytes %.2fx  time %.2fx  PSNR %+.2f dB\n", double(own.bytes) / ff.bytes, own.ms / ff.ms,
                own.psnr - ff.psnr);
    return 0;
}
