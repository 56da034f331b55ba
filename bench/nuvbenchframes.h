#pragma once
// The benchmarks' test animation: 480 x 270, 48 frames of a moving gradient
// behind extruded text, as RGBA.
#include <QFont>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <vector>

namespace nuvbench {

const int Width = 480;
const int Height = 270;
const int Frames = 48;
const int Fps = 25;

inline QImage renderFrame(int f)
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

// All frames one after the other, 4 bytes per pixel.
inline std::vector<unsigned char> renderAnimation()
{
    std::vector<unsigned char> rgba;
    rgba.reserve(size_t(Width) * Height * Frames * 4);
    for (int f = 0; f < Frames; ++f) {
        const QImage img = renderFrame(f);
        rgba.insert(rgba.end(), img.constBits(), img.constBits() + img.sizeInBytes());
    }
    return rgba;
}

} // namespace nuvbench
