#pragma once
// Small media files made by the tests themselves: videos, animated GIFs,
// 3D models and SVG drawings, each with colours a test can recognise.

#include "nuvtesttools.h"

#include "qvideoencoder.h"

#include <QBuffer>
#include <QColor>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QVector>

namespace nuvtest {

// A document on white of a red square on the left and node, a media
// object, on the right.
inline QString documentWithSquareAnd(const QString& node)
{
    const QString square = "<node nodeid='2' type='basenode' width='20' height='20' depth='0' pos='-30,0,0' "
                           "animatestyle='0'><shapeelement shapetype='rect' fillcolor='1,0,0' bevelcolor='1,0,0'/></node>";
    return QString("<presentation size='1280:720:Pixel:72:Pixel/Inch:1' background=\"&lt;node "
                   "type='backgroundnode' backgroundtype='color' backgroundcolor='1,1,1,1'/&gt;\"><slide id='1' "
                   "name='main'>%1</slide></presentation>")
        .arg(square + node);
}

inline bool isReddish(const QColor& c)
{
    return c.red() > c.green() + 60 && c.red() > c.blue() + 60;
}

inline bool isGreenish(const QColor& c)
{
    return c.green() > c.red() + 60 && c.green() > c.blue() + 60;
}

inline bool isBluish(const QColor& c)
{
    return c.blue() > c.red() + 60 && c.blue() > c.green() + 60;
}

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
    return toolSucceeds("ffmpeg", args) && QFileInfo(out).size() > 0;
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

// A 3DS cube of side 2 whose white material names its texture as given
// (3DS files name them in capitals, as DOS did). The front face (z = 1)
// spans the texture once, left to right.
inline bool write3dsCube(const QString& path, const QByteArray& texture)
{
    auto chunk = [](quint16 id, const QByteArray& body) {
        QByteArray out;
        QDataStream s(&out, QIODevice::WriteOnly);
        s.setByteOrder(QDataStream::LittleEndian);
        s << id << quint32(6 + body.size());
        return out + body;
    };
    auto numbers = [](auto fill) {
        QByteArray out;
        QDataStream s(&out, QIODevice::WriteOnly);
        s.setByteOrder(QDataStream::LittleEndian);
        s.setFloatingPointPrecision(QDataStream::SinglePrecision);
        fill(s);
        return out;
    };
    const int corners[8][3] = {{-1, -1, -1}, {1, -1, -1}, {1, 1, -1}, {-1, 1, -1},
                               {-1, -1, 1},  {1, -1, 1},  {1, 1, 1},  {-1, 1, 1}};
    const int quads[6][4] = {{0, 3, 2, 1}, {4, 5, 6, 7}, {0, 1, 5, 4}, {1, 2, 6, 5}, {2, 3, 7, 6}, {3, 0, 4, 7}};
    const QByteArray points = numbers([&](QDataStream& s) {
        s << quint16(8);
        for (const auto& c : corners)
            s << float(c[0]) << float(c[1]) << float(c[2]);
    });
    const QByteArray uvs = numbers([&](QDataStream& s) {
        s << quint16(8);
        for (const auto& c : corners)
            s << float(c[0] + 1) / 2 << float(c[1] + 1) / 2;
    });
    const QByteArray faces = numbers([&](QDataStream& s) {
        s << quint16(12);
        for (const auto& q : quads)
            s << quint16(q[0]) << quint16(q[1]) << quint16(q[2]) << quint16(0) << quint16(q[0]) << quint16(q[2])
              << quint16(q[3]) << quint16(0);
    });
    const QByteArray faceMaterial = QByteArray("paint", 6) + numbers([](QDataStream& s) {
                                        s << quint16(12);
                                        for (quint16 i = 0; i < 12; ++i)
                                            s << i;
                                    });
    const QByteArray mesh =
        chunk(0x4100, chunk(0x4110, points) + chunk(0x4140, uvs) + chunk(0x4120, faces + chunk(0x4130, faceMaterial)));
    const QByteArray material =
        chunk(0xAFFF, chunk(0xA000, QByteArray("paint", 6)) + chunk(0xA020, chunk(0x0011, QByteArray(3, char(255)))) +
                          chunk(0xA200, chunk(0xA300, texture + '\0')));
    const QByteArray version = numbers([](QDataStream& s) { s << quint32(3); });
    const QByteArray editor = chunk(0x3D3D, chunk(0x3D3E, version) + material + chunk(0x4000, QByteArray("cube", 5) + mesh));
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(chunk(0x4D4D, chunk(0x0002, version) + editor)) > 0;
}

// A picture split down the middle: green on the left, blue on the right.
inline bool writeSplitPicture(const QString& path)
{
    QImage image(32, 32, QImage::Format_RGB32);
    image.fill(QColor(0, 200, 0));
    QPainter(&image).fillRect(16, 0, 16, 32, QColor(0, 0, 220));
    return image.save(path);
}

// Model files the model library cannot cope with, as real files have
// been, each with the words the refusal gives for it.
struct HostileModel
{
    const char* name;
    QByteArray bytes;
    const char* reason;
};

inline QVector<HostileModel> hostileModels()
{
    return {
        // A header cut short after 59 bytes: the library never returns.
        {"cut.ply", "ply\nformat ascii 1.0\nelement face 1\nproperty list uchar int", "found no end"},
        // A few bytes whose counts ask for gigabytes.
        {"huge.off", "OFF\n3 1000000000 0\n0 0 0\n1 0 0\n0 1 0\n3 0 1 2\n", "needs more than"},
        // Cut short in its vertices: the library fails its own assertion
        // and aborts; the refusal gives its words.
        {"cut-short.ply",
         "ply\nformat ascii 1.0\nelement vertex 8\nproperty float x\nproperty float y\nproperty float z\n"
         "element face 6\nproperty list uchar int vertex_indices\nend_header\n-1 -1 -1\n1 -1 -1\n1 1 -1\n-1 1 ",
         "ai_assert failure"},
        // Its one triangle has corners at infinite and undefined places.
        {"infinite.obj", "v 0 0 0\nv inf 0 0\nv 0 nan 0\nf 1 2 3\n", "finite"},
    };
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

// The bytes of a PNG of one colour.
inline QByteArray plainPng(const QSize& size, const QColor& colour)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return png;
}

// One PNG chunk; its length field says claimedLength when that is given,
// else the true length of data.
inline QByteArray pngChunk(const char* kind, const QByteArray& data, qint64 claimedLength = -1)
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
    const QByteArray body = kind + data;
    return be32(quint32(claimedLength < 0 ? data.size() : claimedLength)) + body + be32(crc32(body));
}

// A PNG of size whose data holds a single row of one black pixel, with
// extra chunks after its header.
inline QByteArray pngOf(const QSize& size, const QByteArray& extraChunks = QByteArray())
{
    QByteArray header(13, '\0');
    for (int i = 0; i < 4; ++i) {
        header[i] = char(size.width() >> (24 - 8 * i));
        header[4 + i] = char(size.height() >> (24 - 8 * i));
    }
    header[8] = 8; // 8-bit RGB, no interlace
    header[9] = 2;
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + pngChunk("IHDR", header) + extraChunks
           + pngChunk("IDAT", qCompress(QByteArray(4, '\0')).mid(4)) + pngChunk("IEND", QByteArray());
}

// A PNG file whose header claims size while its data holds a single row
// of one pixel: a few dozen bytes that promise gigabytes.
inline QByteArray lyingPng(const QSize& size)
{
    return pngOf(size);
}

// A one-pixel PNG of a few hundred bytes with a text chunk of that kind
// whose length claims about 1.4 GB.
inline QByteArray pngWithLyingText(const char* kind)
{
    return pngOf(QSize(1, 1), pngChunk(kind, QByteArray("Comment\0", 8) + QByteArray(200, 'x'), 1400000000));
}

// An animated GIF of a canvas of size and frames frames, each one black
// pixel in its corner: a few bytes a frame, however large the canvas.
inline QByteArray gifFrames(const QSize& size, int frames)
{
    auto le16 = [](int v) {
        const char b[2] = {char(v), char(v >> 8)};
        return QByteArray(b, 2);
    };
    QByteArray gif = "GIF89a" + le16(size.width()) + le16(size.height()) + QByteArray("\x80\x00\x00", 3) +
                     QByteArray("\x00\x00\x00\xff\xff\xff", 6);
    // Loop for ever, then each frame a tenth of a second.
    gif += QByteArray("\x21\xff\x0bNETSCAPE2.0\x03\x01\x00\x00\x00", 19);
    for (int i = 0; i < frames; ++i) {
        gif += QByteArray("\x21\xf9\x04\x00\x0a\x00\x00\x00", 8);
        // One pixel of colour 0: clear (4), 0, end (5) in 3-bit codes.
        gif += QByteArray("\x2c\x00\x00\x00\x00\x01\x00\x01\x00\x00\x02\x02\x44\x01\x00", 15);
    }
    return gif + ";";
}

} // namespace nuvtest
