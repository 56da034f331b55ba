// Animated GIF export benchmark: a 480 x 270, 48-frame animation (moving
// gradient behind extruded text) reduced to one palette and written
// in-process, against ffmpeg's palettegen + paletteuse on the same frames
// when ffmpeg is installed. Prints bytes, milliseconds and PSNR of both.
#include "nuvcolorreduce.h"
#include "nuvgifwriter.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cmath>
#include <cstdio>
#include <vector>

namespace {

const int Width = 480;
const int Height = 270;
const int Frames = 48;
const int Fps = 25;

QImage renderFrame(int f)
{
    QImage img(Width, Height, QImage::Format_RGBA8888);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const double phase = double(f) / Frames;
    QLinearGradient sky(0, 0, Width, Height);
    sky.setColorAt(0, QColor::fromHsvF(std::fmod(0.55 + phase * 0.2, 1.0), 0.7, 0.35));
    sky.setColorAt(1, QColor::fromHsvF(std::fmod(0.85 + phase * 0.2, 1.0), 0.6, 0.9));
    p.fillRect(img.rect(), sky);

    QFont font("DejaVu Sans", 64, QFont::Bold);
    QPainterPath text;
    text.addText(0, 0, font, "Zelvane 3D");
    const QRectF box = text.boundingRect();
    p.translate(Width / 2.0 - box.center().x() + 30 * std::sin(phase * 2 * M_PI), Height / 2.0 - box.center().y());
    // Extrusion: the outline stepped back towards the lower right, darker each step.
    for (int depth = 14; depth > 0; --depth) {
        p.save();
        p.translate(depth * 0.9, depth * 0.9);
        p.fillPath(text, QColor::fromHsvF(0.08, 0.8, 0.25 + 0.02 * (14 - depth)));
        p.restore();
    }
    QLinearGradient face(0, box.top(), 0, box.bottom());
    face.setColorAt(0, QColor(255, 236, 140));
    face.setColorAt(1, QColor(230, 140, 30));
    p.fillPath(text, face);
    p.end();
    return img;
}

double psnr(const unsigned char* a, const unsigned char* b, size_t pixels)
{
    double se = 0;
    for (size_t i = 0; i < pixels; ++i)
        for (int c = 0; c < 3; ++c) {
            const double d = double(a[i * 4 + c]) - b[i * 4 + c];
            se += d * d;
        }
    const double mse = se / double(pixels * 3);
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
    const size_t pixels = size_t(Width) * Height * Frames;
    std::vector<unsigned char> rgba = source;
    std::vector<unsigned char> idx(pixels * 2);
    NuvGifState st;
    QElapsedTimer timer;
    timer.start();
    ConvertTo8bit(st, 6, int64_t(pixels), idx.data(), rgba.data());
    // What a viewer shows; the writer keeps these colours exactly.
    std::vector<unsigned char> shown(pixels * 4);
    const qint64 reduceNs = timer.nsecsElapsed();
    for (size_t i = 0; i < pixels; ++i)
        for (int c = 0; c < 3; ++c)
            shown[i * 4 + c] = st.pal[idx[i]][c];
    timer.restart();
    SaveAGIF(st, QFile::encodeName(path).constData(), idx.data(), 100 / Fps, Width, Height, Frames, 0);
    Figures fig;
    fig.ms = (reduceNs + timer.nsecsElapsed()) / 1e6;
    fig.bytes = QFile(path).size();
    fig.psnr = psnr(source.data(), shown.data(), pixels);
    return fig;
}

bool ffmpegExport(const std::vector<unsigned char>& source, const QString& dir, Figures* fig)
{
    const QString raw = dir + "/frames.rgba";
    const QString gif = dir + "/ffmpeg.gif";
    QFile f(raw);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    f.write(reinterpret_cast<const char*>(source.data()), qint64(source.size()));
    f.close();

    QProcess encode;
    QElapsedTimer timer;
    timer.start();
    encode.start("ffmpeg", {"-y", "-v", "error", "-f", "rawvideo", "-pix_fmt", "rgba", "-s",
                            QString("%1x%2").arg(Width).arg(Height), "-r", QString::number(Fps), "-i", raw,
                            "-filter_complex", "split[a][b];[a]palettegen[p];[b][p]paletteuse", "-loop", "0", gif});
    if (!encode.waitForFinished(300000) || encode.exitCode() != 0)
        return false;
    fig->ms = timer.nsecsElapsed() / 1e6;
    fig->bytes = QFile(gif).size();

    QProcess decode;
    decode.start("ffmpeg", {"-v", "error", "-i", gif, "-fps_mode", "passthrough", "-f", "rawvideo", "-pix_fmt",
                            "rgba", "-"});
    decode.waitForFinished(300000);
    const QByteArray shown = decode.readAllStandardOutput();
    if (size_t(shown.size()) != source.size())
        return false;
    fig->psnr = psnr(source.data(), reinterpret_cast<const unsigned char*>(shown.constData()), source.size() / 4);
    return true;
}

} // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir dir;
    std::vector<unsigned char> source;
    source.reserve(size_t(Width) * Height * Frames * 4);
    for (int f = 0; f < Frames; ++f) {
        const QImage img = renderFrame(f);
        source.insert(source.end(), img.constBits(), img.constBits() + img.sizeInBytes());
    }

    // Progress lines of the writer go to stdout; keep the figures apart.
    const Figures own = ownExport(source, dir.filePath("own.gif"));
    std::printf("\nown:    %8lld bytes  %8.1f ms  PSNR %.2f dB\n", (long long)own.bytes, own.ms, own.psnr);
    Figures ff;
    if (QStandardPaths::findExecutable("ffmpeg").isEmpty() || !ffmpegExport(source, dir.path(), &ff)) {
        std::printf("ffmpeg: not available\n");
        return 0;
    }
    std::printf("ffmpeg: %8lld bytes  %8.1f ms  PSNR %.2f dB\n", (long long)ff.bytes, ff.ms, ff.psnr);
    std::printf("ratios: bytes %.2fx  time %.2fx  PSNR %+.2f dB\n", double(own.bytes) / ff.bytes, own.ms / ff.ms,
                own.psnr - ff.psnr);
    return 0;
}
