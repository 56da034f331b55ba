// Paints the shape-type picker's icons: <out>/<key>.ico for each shape key.
// Flat shapes are their own outlines from the engine, raised a little; the
// solids are shaded drawings; "svg" is an outline of our SVG library and
// "textshape" a symbol glyph.
//
// Usage: makeshapeicons <output folder> <an SVG file of the library>

#include "nuvattribute.h"
#include "nuvshapeelement.h"
#include "nuvsvgdocument.h"

#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>
#include <cstdio>
#include <memory>

namespace {

// Icons are 32 pixels square; every hand-drawn coordinate below is in this space, with its centre
// at (16, 16).
const int kSize = 32;
const QColor kLight(120, 180, 255), kMid(40, 110, 215), kDark(15, 50, 120), kEdge(10, 30, 70);

// The three inserts come after the copy of extra, so shapetype and the 24 by 24 size win over the
// same keys there.
QPainterPath engineOutline(const QString& key, const QMap<QString, QString>& extra)
{
    NuvAttribute attr;
    NuvAttribute::Map m = extra;
    m.insert("shapetype", key);
    m.insert("width", "24");
    m.insert("height", "24");
    attr.assign(m);
    QPainterPath path;
    NuvShapeElement::getElementPath(&attr, path);
    // The engine's box has y up; pictures have y down.
    return QTransform::fromScale(1, -1).map(path);
}

// Fits an outline into a square of the given side around the icon's centre.
QPainterPath fitted(const QPainterPath& path, double side)
{
    // Example: a box 30 wide and 40 high fitted to side 24 gives scale 0.6, an 18 by 24 outline
    // centred on (16, 16); the transforms apply last to first.
    const QRectF r = path.boundingRect();
    const double scale = side / qMax(r.width(), r.height());
    QTransform t;
    t.translate(kSize / 2.0, kSize / 2.0);
    t.scale(scale, scale);
    t.translate(-r.center().x(), -r.center().y());
    return t.map(path);
}

// A flat shape as a thin raised plate: its side below, its face on top.
void paintPlate(QPainter& p, const QPainterPath& face)
{
    // The shadow is the face moved 1.5 right and 2 down and painted first, so the face covers it
    // except along its lower right rim.
    p.fillPath(face.translated(1.5, 2), kDark);
    // The gradient runs over icon rows 4 to 28, not the shape's own box, so every plate is lit
    // alike.
    QLinearGradient fill(0, 4, 0, 28);
    fill.setColorAt(0, kLight);
    fill.setColorAt(1, kMid);
    p.setPen(QPen(kEdge, 1));
    p.setBrush(fill);
    p.drawPath(face);
}

// Three quads share the vertex (16, 15); round is the width of both the outline stroke and the
// face pens, and 0 gives the sharp cube.
void paintCube(QPainter& p, double round)
{
    const QPolygonF top({{6, 10}, {16, 5}, {26, 10}, {16, 15}});
    const QPolygonF left({{6, 10}, {16, 15}, {16, 28}, {6, 23}});
    const QPolygonF right({{16, 15}, {26, 10}, {26, 23}, {16, 28}});
    if (round > 0) {
        // Rounded edges: each face widened by a round pen of its own colour,
        // the whole then edged once.
        QPainterPath whole;
        whole.addPolygon(top.united(left).united(right));
        QPainterPathStroker soften;
        soften.setWidth(round);
        soften.setJoinStyle(Qt::RoundJoin);
        p.setPen(QPen(kEdge, 1));
        p.setBrush(Qt::NoBrush);
        // The stroke reaches round/2 past the faces and the face pens reach as far, so the edge
        // lies on their rim and no line runs between faces.
        p.drawPath(soften.createStroke(whole).united(whole).simplified());
        const QPair<QPolygonF, QColor> faces[] = {{top, kLight}, {left, kMid}, {right, kDark}};
        for (const auto& face : faces) {
            p.setPen(QPen(face.second, round, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            p.setBrush(face.second);
            p.drawPolygon(face.first);
        }
        return;
    }
    // Round joins keep the 1-pixel edges from spiking at the cube's sharp corners.
    p.setPen(QPen(kEdge, 1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(kLight);
    p.drawPolygon(top);
    p.setBrush(kMid);
    p.drawPolygon(left);
    p.setBrush(kDark);
    p.drawPolygon(right);
}

void paintSphere(QPainter& p)
{
    // Highlight up and left of the ball's centre: from (12, 11) the far rim is about 19.4 away,
    // past radius 17, so the lower right edge is padded dark.
    QRadialGradient shade(QPointF(12, 11), 17, QPointF(11, 10));
    shade.setColorAt(0, Qt::white);
    shade.setColorAt(0.25, kLight);
    shade.setColorAt(0.8, kMid);
    shade.setColorAt(1, kDark);
    p.setPen(QPen(kEdge, 1));
    p.setBrush(shade);
    p.drawEllipse(QPointF(16, 16), 13, 13);
}

QLinearGradient sideShade()
{
    // Left to right across x 4 to 28, light peaks at 35 percent, about x 12.4, and the right side
    // is darkest.
    QLinearGradient shade(4, 0, 28, 0);
    shade.setColorAt(0, kMid);
    shade.setColorAt(0.35, kLight);
    shade.setColorAt(1, kDark);
    return shade;
}

void paintCylinder(QPainter& p)
{
    QPainterPath body;
    body.moveTo(6, 8);
    body.lineTo(6, 24);
    // From 180 degrees a positive sweep of 180 is the base ellipse's lower half, from (6, 24) to
    // (26, 24); the top ellipse then covers the flat top.
    body.arcTo(QRectF(6, 20, 20, 8), 180, 180);
    body.lineTo(26, 8);
    body.closeSubpath();
    p.setPen(QPen(kEdge, 1));
    p.setBrush(sideShade());
    p.drawPath(body);
    p.setBrush(kLight);
    p.drawEllipse(QRectF(6, 4, 20, 8));
}

void paintCone(QPainter& p)
{
    QPainterPath body;
    body.moveTo(16, 3);
    body.lineTo(5, 24);
    // Lower half of the base ellipse from (5, 24) to (27, 24); closing the path runs back to the
    // apex.
    body.arcTo(QRectF(5, 20, 22, 8), 180, 180);
    body.closeSubpath();
    p.setPen(QPen(kEdge, 1));
    p.setBrush(sideShade());
    p.drawPath(body);
}

void paintTorus(QPainter& p)
{
    QPainterPath ring;
    // Two ellipses in one path fill odd-even, so the inner one is a hole.
    ring.addEllipse(QRectF(3, 7, 26, 18));
    ring.addEllipse(QRectF(11, 12.5, 10, 6));
    QRadialGradient shade(QPointF(16, 16), 14);
    shade.setColorAt(0.3, kDark);
    shade.setColorAt(0.6, kLight);
    shade.setColorAt(1, kMid);
    p.setPen(QPen(kEdge, 1));
    p.setBrush(shade);
    p.drawPath(ring);
}

QImage paint(const QString& key, const QString& svgFile)
{
    QImage image(kSize, kSize, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    if (key == "cube" || key == "roundcube") {
        paintCube(p, key == "roundcube" ? 3.5 : 0);
    } else if (key == "sphere") {
        paintSphere(p);
    } else if (key == "cylinder") {
        paintCylinder(p);
    } else if (key == "cone") {
        paintCone(p);
    } else if (key == "tour") {
        paintTorus(p);
    } else if (key == "textshape") {
        QPainterPath glyph;
        QFont font("DejaVu Sans");
        font.setPixelSize(40);
        // The glyph's baseline is at y 0; fitted rescales it to 24 whatever the pixel size, so
        // only its shape matters.
        glyph.addText(0, 0, font, QString(QChar(0x2663)));
        paintPlate(p, fitted(glyph, 24));
    } else if (key == "svg") {
        QPainterPath outline;
        std::unique_ptr<NuvSvgDocument> doc(NuvSvgDocument::load(svgFile));
        if (doc)
            doc->appendOutline(outline);
        paintPlate(p, fitted(outline, 26));
    } else {
        // Extra attributes per engine shape; a key not listed gets an empty map from value().
        static const QMap<QString, QMap<QString, QString>> extra = {
            {"roundrect", {{"roundradius", "0.6"}}},
            {"arc", {{"startangle", "30"}, {"sweeplength", "300"}}},
            {"convexpolygon", {{"sidenum", "6"}}},
            {"arrow", {{"headwidth", "0.45"}, {"headheight", "0.15"}}}};
        // Rectangles fill their box, so they get 22 against 26 to look no larger than the rest.
        const double side = key == "rect" || key == "roundrect" ? 22 : 26;
        paintPlate(p, fitted(engineOutline(key, extra.value(key)), side));
    }
    p.end();
    return image;
}

} // namespace

int main(int argc, char* argv[])
{
    QGuiApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: makeshapeicons <output folder> <svg file>\n");
        return 2;
    }
    const QString out = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(out);
    const QStringList keys = {"rect", "roundrect", "ellipse", "arc", "concavepolygon", "convexpolygon", "arrow",
                              "cube", "roundcube", "sphere", "cylinder", "cone", "tour", "textshape", "svg"};
    for (const QString& key : keys) {
        const QString file = out + "/" + key + ".ico";
        // Every key gets the SVG path though only svg reads it; the first failed write ends with
        // 1, leaving earlier icons in place.
        if (!paint(key, QString::fromLocal8Bit(argv[2])).save(file, "ICO")) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
            return 1;
        }
    }
    return 0;
}
