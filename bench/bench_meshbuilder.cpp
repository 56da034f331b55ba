// Mesh rebuild benchmark: the meshes of a 20-letter, two-line text in
// DejaVu Sans Bold, fitted into a 110 x 55 unit box (the render benchmark's
// text node) and extruded letter by letter as the view does after a style
// edit, with the default flattening tolerance. Prints, per bevel (and per
// distortion bending the whole text), the median over 5 runs of the
// milliseconds one rebuild of all letters takes.
#include "nuvdistortion.h"
#include "nuvmeshbuilder.h"

#include <malloc.h>
#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QElapsedTimer>
#include <QPainterPath>
#include <QTransform>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

const char* const kText = "Zelvane Studio\n3D Maker";
const double kBoxWidth = 110, kBoxHeight = 55;
const int kRuns = 5, kRebuildsPerRun = 20;

// Each letter's outline in units, y up, the whole text centred in the box.
std::vector<QPainterPath> letters()
{
    QFont font("DejaVu Sans");
    font.setBold(true);
    font.setPixelSize(200);
    font.setHintingPreference(QFont::PreferNoHinting);
    const QFontMetricsF metrics(font);
    const QStringList lines = QString(kText).split('\n');
    double widest = 0;
    for (const QString& line : lines)
        widest = std::max(widest, metrics.horizontalAdvance(line));
    const double height = metrics.ascent() + metrics.descent() + (lines.size() - 1) * metrics.lineSpacing();
    const double scale = std::min(kBoxWidth / widest, kBoxHeight / height);
    QTransform fit;
    fit.scale(scale, -scale);
    fit.translate(-widest / 2, -height / 2);
    std::vector<QPainterPath> out;
    for (int row = 0; row < lines.size(); ++row) {
        const QString& line = lines[row];
        const double x0 = (widest - metrics.horizontalAdvance(line)) / 2;
        for (int i = 0; i < line.size(); ++i) {
            if (line[i].isSpace())
                continue;
            QPainterPath glyph;
            glyph.addText(x0 + metrics.horizontalAdvance(line.left(i)), metrics.ascent() + row * metrics.lineSpacing(),
                          font, line.mid(i, 1));
            out.push_back(fit.map(glyph));
        }
    }
    return out;
}

struct Case
{
    const char* name;
    int bevelType;
    double bevelHeight;
    bool round;
    int distortion = NuvDistortion::None; // on the whole text, axis XY (X for one-axis types)
};

// The letters' meshes, bent together as the view bends a text.
std::vector<NuvMesh> build(const std::vector<QPainterPath>& parts, const NuvExtrudeParams& params, int distortion)
{
    std::vector<NuvMesh> meshes;
    for (const QPainterPath& part : parts)
        meshes.push_back(NuvMeshBuilder::extrude(part, params));
    NuvDistortion d(distortion, 0, 0, 50);
    if (d.isNone())
        return meshes;
    Ogre::Vector3 min(1e30f, 1e30f, 1e30f), max(-1e30f, -1e30f, -1e30f);
    for (const NuvMesh& m : meshes) {
        min.makeFloor(Ogre::Vector3(m.minX, m.minY, m.minZ));
        max.makeCeil(Ogre::Vector3(m.maxX, m.maxY, m.maxZ));
    }
    d.setBounds(min, max);
    for (NuvMesh& m : meshes)
        d.apply(m);
    return meshes;
}

} // namespace

int main(int argc, char* argv[])
{
    // Memory as the program holds it: see its main().
    mallopt(M_ARENA_MAX, 4);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const std::vector<QPainterPath> parts = letters();
    QRectF box;
    for (const QPainterPath& p : parts)
        box = box.united(p.boundingRect());

    const Case cases[] = {{"no bevel", 0, 0, false},
                          {"round bevel 0.6 (the render bench's style)", 0, 0.6, true},
                          {"round profile 0.6", 1, 0.6, false},
                          {"two steps 0.6", 4, 0.6, false},
                          {"wide round bevel 3", 1, 3, false},
                          {"round bevel 0.6, arch 50 %", 0, 0.6, true, NuvDistortion::Arch},
                          {"round bevel 0.6, wave 50 %", 0, 0.6, true, NuvDistortion::Wave},
                          {"round bevel 0.6, sector 50 %", 0, 0.6, true, NuvDistortion::Sector}};
    std::printf("%zu letters, depth 8, tolerance 0.01, median of %d runs of %d rebuilds\n", parts.size(), kRuns,
                kRebuildsPerRun);
    for (const Case& c : cases) {
        NuvExtrudeParams params;
        params.depth = 8;
        params.bevelType = c.bevelType;
        params.bevelHeight = c.bevelHeight;
        params.bevelRound = c.round ? 1 : 0;
        params.winding = 1;
        params.textureBox = box;
        std::vector<double> runs;
        size_t vertices = 0, triangles = 0;
        for (int run = 0; run < kRuns; ++run) {
            QElapsedTimer timer;
            timer.start();
            for (int i = 0; i < kRebuildsPerRun; ++i) {
                vertices = triangles = 0;
                for (const NuvMesh& mesh : build(parts, params, c.distortion)) {
                    vertices += mesh.face.vertices.size() + mesh.bevel.vertices.size() + mesh.side.vertices.size();
                    triangles += size_t(mesh.triangleCount());
                }
            }
            runs.push_back(timer.nsecsElapsed() / 1e6 / kRebuildsPerRun);
        }
        std::sort(runs.begin(), runs.end());
        std::printf("%-44s %7zu vertices %7zu triangles  %6.2f ms (runs %.2f .. %.2f)\n", c.name, vertices, triangles,
                    runs[kRuns / 2], runs.front(), runs.back());
    }
    return 0;
}
