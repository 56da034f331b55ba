#pragma once
// Small media files made by the tests themselves: videos, animated GIFs,
// 3D models and SVG drawings, each with colours a test can recognise.

#include "nuvtesttools.h"

#include "qvideoencoder.h"

#include <QColor>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>

namespace nuvtest {

// The colour of frame i of a test video or GIF: hues far apart.
inline QColor frameColour(int index)
{
    return QColor::fromHsv((index * 36) % 360, 255, 255);
}

// Hue of a colour in degrees, or -1 for a grey.
inline int hueOf(const QColor& c)
{
    return c.toHsv().hsvHue();
}

inline int hueDistance(int a, int b)
{
    const int d = qAbs(a - b) % 360;
    return qMin(d, 360 - d);
}

// A video of count frames at fps frames a second, each filled with its
// frame colour, written by our encoder (the container follows the suffix).
inline bool writeTestVideo(const QString& path, int count = 10, unsigned fps = 10, const QSize& size = QSize(64, 48))
{
    QVideoEncoder encoder;
    encoder.setFrameRate(fps);
    if (!encoder.createFile(path, size.width(), size.height(), 2000000, 12, fps, "h264"))
        return false;
    for (int i = 0; i < count; ++i) {
        QImage frame(size, QImage::Format_ARGB32);
        frame.fill(frameColour(i));
        if (!encoder.encodeImage(frame))
            return false;
    }
    return encoder.close();
}

// Frames as numbered PNGs in a folder (frame1.png, …); with a clear half,
// the right half of every frame is transparent.
inline void writeFramePngs(const QString& folder, int count, const QSize& size, bool clearHalf)
{
    QDir().mkpath(folder);
    for (int i = 0; i < count; ++i) {
        QImage frame(size, QImage::Format_ARGB32);
        frame.fill(frameColour(i));
        if (clearHalf) {
            QPainter p(&frame);
            p.setCompositionMode(QPainter::CompositionMode_Source);
            p.fillRect(size.width() / 2, 0, size.width() - size.width() / 2, size.height(), Qt::transparent);
        }
        frame.save(QString("%1/frame%2.png").arg(folder).arg(i + 1));
    }
}

// Numbered PNG frames put together by ffmpeg (a GIF, or a video whose
// codec keeps alpha); true when the file was written.
inline bool encodeFrames(const QString& folder, const QString& out, const QStringList& codecArgs, int fps = 10)
{
    QStringList args{"-v", "error", "-y", "-framerate", QString::number(fps), "-i", folder + "/frame%d.png"};
    args << codecArgs << out;
    runTool("ffmpeg", args);
    return QFileInfo(out).size() > 0;
}

// A 3-frame animated GIF (10 frames a second) in the frame colours.
inline bool writeTestGif(const QString& path, int frames = 3)
{
    const QString folder = path + ".frames";
    writeFramePngs(folder, frames, QSize(32, 24), false);
    return encodeFrames(folder, path, {});
}

// A cube of side 2 about the origin in OBJ form, drawn with a red material
// from its .mtl file beside it.
inline bool writeObjCube(const QString& path, const QColor& colour = QColor(220, 30, 30))
{
    const QString mtl = QFileInfo(path).completeBaseName() + ".mtl";
    QFile m(QFileInfo(path).dir().filePath(mtl));
    if (!m.open(QIODevice::WriteOnly))
        return false;
    m.write(QString("newmtl paint\nKd %1 %2 %3\nd 1\n").arg(colour.redF()).arg(colour.greenF()).arg(colour.blueF()).toUtf8());
    m.close();
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    f.write(("mtllib " + mtl + "\nusemtl paint\n").toUtf8());
    f.write("v -1 -1 -1\nv 1 -1 -1\nv 1 1 -1\nv -1 1 -1\nv -1 -1 1\nv 1 -1 1\nv 1 1 1\nv -1 1 1\n"
            "f 1 4 3 2\nf 5 6 7 8\nf 1 2 6 5\nf 2 3 7 6\nf 3 4 8 7\nf 4 1 5 8\n");
    return true;
}

// An SVG drawing of w x h pixels filled by one rectangle.
inline bool writeSvg(const QString& path, int w = 40, int h = 20)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    f.write(QString("<svg xmlns='http://www.w3.org/2000/svg' width='%1' height='%2'>"
                    "<rect x='0' y='0' width='%1' height='%2'/></svg>")
                .arg(w)
                .arg(h)
                .toUtf8());
    return true;
}

// A PNG file whose header claims size while its data holds a single row
// of one pixel: a few dozen bytes that promise gigabytes.
inline QByteArray lyingPng(const QSize& size)
{
    auto crc32 = [](const QByteArray& bytes) {
        quint32 crc = 0xffffffffu;
        for (const char c : bytes) {
            crc ^= quint8(c);
            for (int k = 0; k < 8; ++k)
                crc = crc & 1 ? 0xedb88320u ^ (crc >> 1) : crc >> 1;
        }
        return ~crc;
    };
    auto be32 = [](quint32 v) {
        const char bytes[4] = {char(v >> 24), char(v >> 16), char(v >> 8), char(v)};
        return QByteArray(bytes, 4);
    };
    auto chunk = [&](const char* kind, const QByteArray& data) {
        const QByteArray body = kind + data;
        return be32(quint32(data.size())) + body + be32(crc32(body));
    };
    // 8-bit RGB, no interlace; the data: one filter byte and one black pixel.
    const QByteArray header = be32(quint32(size.width())) + be32(quint32(size.height())) + QByteArray("\x08\x02\0\0\0", 5);
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + chunk("IHDR", header) + chunk("IDAT", qCompress(QByteArray(4, '\0')).mid(4))
           + chunk("IEND", QByteArray());
}

} // namespace nuvtest
