// Render benchmark: a two-line extruded, bevelled text, turned a little so
// its sides show, rendered by the view's frame pipeline (OGRE over GL with
// 4x multisampling, read back, background and overlays) at 2560 x 1440 and
// 1920 x 1080, as a repaint does. Also times how long a style edit of a 20-letter text takes
// to rebuild its meshes, and saves a few frames (front, turned 30°, deep
// with a round bevel, textured, solids) of the reference pictures' scenes
// as PNG files beside the build's programs, in "render_frames".
//
// With --grid it only times repaints of 1,000 objects in a grid (text and
// shapes, extruded and bevelled) at 1920 x 1080: drawn anew, and in a shown
// view after a selection change, while one object is dragged (ten frames each) and after the
// camera turned, and beside them the floor: as many flat quads in plain GL
// (nuvbenchfloor.h). With --longtext it only times one text of 1,000 bold
// letters in 20 lines, each letter about 30 pixels tall at 1920 x 1080: the
// triangles it draws, the pixels it covers against the same text seen five
// times larger (drawn in tiles), its full redraw against the same floor, and
// its first frame. With --frames it only saves the frames. With --luminance it
// prints how lit objects read against their own colour: texts of several
// colours, fonts and angles, a sphere and a turned white cube's face tones.
//
// Run under an X server: xvfb-run -a build/bin/bench_render [--grid|--longtext|--frames|--luminance]
// Each figure is the median of 5 runs.
#include "nuvbenchfloor.h"

#include "nuvattribute.h"
#include "nuvmanipulator.h"
#include "nuvnode.h"
#include "nuvnodemeshes.h"
#include "nuvogrecontext.h"
#include "nuvpresentation.h"
#include "nuvrenderer.h"
#include "nuvslide.h"
#include "nuvtestpictures.h"
#include "nuvtextelement.h"
#include "qogreglwidget.h"

#include <malloc.h>
#include <OgreCamera.h>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <algorithm>
#include <functional>
#include <map>
#include <cstdio>
#include <ctime>
#include <memory>
#include <vector>

namespace {

const int kWidth = 2560, kHeight = 1440;
const int kRuns = 5, kFramesPerRun = 10, kWarmup = 3;

QString document(const QString& text, const QString& rotate, const QString& textAttrs, const QString& extraNodes = {})
{
    return QString(R"(<presentation size='2560:1440:Pixel:72:Pixel/Inch:1' correctaspectratio='1'
  background="&lt;node type='backgroundnode' backgroundtype='color' backgroundcolor='0.1,0.1,0.15,1'/&gt;">
  <slide id='1' name='main'>
    <node nodeid='2' name='Title' type='basenode' subtype='text' width='110' height='55' depth='1'
          use_euler='1' rotate='%1' animatestyle='0'>
      <textelement text='%2' font='DejaVu Sans' fontsize='200' fontbold='1' type='1' charalign='1' %3/>
    </node>%4
  </slide>
</presentation>)")
        .arg(rotate, text, textAttrs, extraNodes);
}

const QString kTwoLines = "Zelvane&#10;3D Maker";
const QString kGold = "depth='8' fillcolor='0.95,0.75,0.2' bevelcolor='0.6,0.3,0.1' bevelheight='0.6' bevelround='1'";

// Objects in a 40 x 25 grid filling a 1920 x 1080 frame: every other one a
// two-letter text, the rest solids and flat shapes, each turned a little so
// its sides show, in a handful of colours. With plainBoxes, each is a lit
// box without bevel instead: what the renderer costs per object at least.
QString gridDocument(int count, bool plainBoxes = false)
{
    const int cols = 40, rows = (count + cols - 1) / cols;
    const char* shapes[] = {"roundrect", "ellipse", "cube", "sphere", "cylinder", "convexpolygon"};
    const char* colours[] = {"0.95,0.75,0.2", "0.2,0.5,0.9", "0.85,0.2,0.25", "0.3,0.8,0.4", "0.9,0.9,0.9"};
    QString nodes;
    for (int i = 0; i < count; ++i) {
        const double x = (i % cols - (cols - 1) / 2.0) * 4.4, y = ((rows - 1) / 2.0 - i / cols) * 4.0;
        const QString place = QString("nodeid='%1' width='3.6' height='3.2' depth='1' pos='%2,%3,0' use_euler='1' "
                                      "rotate='%4,%5,0' animatestyle='0'")
                                  .arg(i + 2)
                                  .arg(x)
                                  .arg(y)
                                  .arg(10 + i % 7 * 3)
                                  .arg(-20 + i % 11 * 4);
        const QString colour = QString("fillcolor='%1' bevelcolor='0.35,0.3,0.3' bevelheight='0.4' bevelround='1'")
                                   .arg(colours[i % 5]);
        if (plainBoxes)
            nodes += QString("<node type='basenode' %1><shapeelement shapetype='rect' fillcolor='%2'/></node>")
                         .arg(place, colours[i % 5]);
        else if (i % 2 == 0)
            nodes += QString("<node type='basenode' subtype='text' %1><textelement text='%2%3' font='DejaVu Sans' "
                             "fontsize='200' fontbold='1' type='1' depth='3' charalign='1' %4/></node>")
                         .arg(place)
                         .arg(QChar('A' + i / 2 % 26))
                         .arg(i / 2 % 10)
                         .arg(colour);
        else
            nodes += QString("<node type='basenode' %1><shapeelement shapetype='%2' depth='2' %3/></node>")
                         .arg(place, shapes[i / 2 % 6], colour);
    }
    return QString(R"(<presentation size='1920:1080:Pixel:72:Pixel/Inch:1' correctaspectratio='1'
  background="&lt;node type='backgroundnode' backgroundtype='color' backgroundcolor='0.1,0.1,0.15,1'/&gt;">
  <slide id='1' name='main'>%1</slide></presentation>)")
        .arg(nodes);
}

// One extruded, bevelled text of 1,000 bold letters in 20 lines of 50,
// filling most of a 1920 x 1080 frame, seen from the front.
QString longTextDocument()
{
    const QString letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QString text;
    for (int i = 0; i < 1000; ++i)
        text += (i && i % 50 == 0 ? QString("&#10;") : QString()) + letters[i * 7 % letters.size()];
    return QString(R"(<presentation size='1920:1080:Pixel:72:Pixel/Inch:1' correctaspectratio='1'
  background="&lt;node type='backgroundnode' backgroundtype='color' backgroundcolor='0.1,0.1,0.15,1'/&gt;">
  <slide id='1' name='main'>
    <node nodeid='2' type='basenode' subtype='text' width='170' height='92' depth='1' animatestyle='0'>
      <textelement text='%1' font='DejaVu Sans' fontsize='200' fontbold='1' type='1' depth='3' charalign='1'
                   fillcolor='0.95,0.75,0.2' bevelcolor='0.35,0.3,0.3' bevelheight='0.2' bevelround='1'/>
    </node>
  </slide></presentation>)")
        .arg(text);
}

// The machine's load over the last minute, as the system counts it.
QString loadAverage()
{
    QFile file("/proc/loadavg");
    return file.open(QIODevice::ReadOnly) ? QString::fromLatin1(file.readAll()).section(' ', 0, 0) : QString("?");
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

struct View
{
    explicit View(const QString& xml) : doc(&widget)
    {
        widget.m_bExportRender = true;
        ok = doc.initialize(xml);
        widget.setNuvPresentation(&doc);
    }
    ~View() { widget.setNuvPresentation(nullptr); }
    QOgreGLWidget widget{nullptr, false};
    NuvPresentation doc;
    bool ok = false;
};

double cpuMs(clockid_t clock)
{
    timespec t{};
    clock_gettime(clock, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

// CPU time per frame of the frames frameMs timed last: on the thread that
// renders (GL's vertex work and OGRE's), and on all threads (with GL's
// rasterising threads). On a busy machine they change less than the time.
double g_mainCpuMs = 0, g_allCpuMs = 0;

double frameMs(View& view, const QSize& size, qint64* triangles = nullptr)
{
    NuvRenderer renderer(&view.widget);
    renderer.setArea(size);
    QImage frame(size, QImage::Format_ARGB32_Premultiplied);
    for (int i = 0; i < kWarmup; ++i)
        renderer.render(frame, frame.rect());
    std::vector<double> runs, mainCpu, allCpu;
    for (int r = 0; r < kRuns; ++r) {
        const double main0 = cpuMs(CLOCK_THREAD_CPUTIME_ID), all0 = cpuMs(CLOCK_PROCESS_CPUTIME_ID);
        QElapsedTimer timer;
        timer.start();
        for (int i = 0; i < kFramesPerRun; ++i)
            renderer.render(frame, frame.rect());
        runs.push_back(timer.nsecsElapsed() / 1e6 / kFramesPerRun);
        mainCpu.push_back((cpuMs(CLOCK_THREAD_CPUTIME_ID) - main0) / kFramesPerRun);
        allCpu.push_back((cpuMs(CLOCK_PROCESS_CPUTIME_ID) - all0) / kFramesPerRun);
    }
    g_mainCpuMs = median(mainCpu);
    g_allCpuMs = median(allCpu);
    if (triangles)
        *triangles = renderer.trianglesDrawn();
    return median(runs);
}

// A style edit that changes the geometry (the bevel height), then the
// meshes the next frame needs; and the whole next frame.
void rebuildMs(double& meshes, double& frameAfterEdit)
{
    View view(document("Zelvane Maker&#10;Studio 3D", "12,-18,0", kGold));
    NuvNode* node = view.doc.currentSlide()->m_pRoot->m_children.first();
    NuvRenderer renderer(&view.widget);
    renderer.setArea(QSize(kWidth, kHeight));
    QImage frame(kWidth, kHeight, QImage::Format_ARGB32_Premultiplied);
    renderer.render(frame, frame.rect());
    std::vector<double> build, whole;
    for (int r = 0; r < kRuns; ++r) {
        node->m_pText->m_pAttribute->setFloatValue("bevelheight", 0.5f + 0.01f * r);
        QElapsedTimer timer;
        timer.start();
        const auto built = NuvNodeMeshes::of(node, NuvOutline::Text, NuvNodeMeshes::tolerance(kHeight));
        build.push_back(timer.nsecsElapsed() / 1e6);
        if (built->parts().size() != 20)
            std::fprintf(stderr, "expected 20 letters, got %d\n", int(built->parts().size()));
        node->m_pText->m_pAttribute->setFloatValue("bevelheight", 0.7f + 0.01f * r);
        timer.restart();
        renderer.render(frame, frame.rect());
        whole.push_back(timer.nsecsElapsed() / 1e6);
    }
    meshes = median(build);
    frameAfterEdit = median(whole);
}

// The scenes of the reference pictures (design/reference): "Zelvane" 106
// units wide in orange on a light grey gradient, and three solids.
QString referenceDocument(const QString& nodes)
{
    return QString(R"(<presentation size='1280:720:Pixel:72:Pixel/Inch:1' correctaspectratio='1'
  background="&lt;node type='backgroundnode' backgroundtype='gradient'/&gt;">
  <slide id='1' name='main'>%1</slide>
</presentation>)")
        .arg(nodes);
}

// The reference's face and side colours, 249,106,27 and 187,80,20.
const QString kFace = "0.976,0.416,0.106", kSide = "0.733,0.314,0.078";

// A text of the reference's size and bevel, its face and its bevel and
// sides in the given colours.
QString bevelledText(const QString& rotate, const QString& depth, const QString& font, const QString& bold,
                     const QString& face, const QString& edge, const QString& extra = QString())
{
    return QString("<node nodeid='2' type='basenode' subtype='text' width='106' height='40' depth='1' pos='0,-8.3,0' "
                   "use_euler='1' rotate='%1' animatestyle='0'><textelement text='Zelvane' font='%2' fontsize='200' "
                   "fontbold='%3' type='1' charalign='1' depth='%4' bevel='0' bevelheight='1.5' bevelround='1' "
                   "fillcolor='%5' bevelcolor='%6' %7/></node>")
        .arg(rotate, font, bold, depth, face, edge, extra);
}

QString referenceText(const QString& rotate, const QString& depth, const QString& extra = QString())
{
    return bevelledText(rotate, depth, "DejaVu Sans", "1", kFace, kSide, extra);
}

QString referenceSolids()
{
    const QString solid = "<node nodeid='%1' type='basenode' width='30' height='30' depth='30' pos='%2,0,0' "
                          "use_euler='1' rotate='%3' animatestyle='0'><shapeelement shapetype='%4' tess='64' %5/></node>";
    // One colour all over, as in the reference.
    const QString orange = QString("fillcolor='%1' bevelcolor='%1'").arg(kFace);
    return solid.arg("10", "-44", "0,0,0", "sphere", orange) +
           solid.arg("11", "0", "25,35,0", "cube", orange + " bevelheight='1' bevelround='1'") +
           solid.arg("12", "44", "25,0,0", "cylinder", orange);
}

void saveFrames(const QString& folder)
{
    QDir().mkpath(folder);
    const struct
    {
        const char* name;
        QString xml;
    } frames[] = {
        {"front", referenceDocument(referenceText("0,0,0", "6"))},
        {"turned30", referenceDocument(referenceText("0,30,0", "6"))},
        {"deep_round_bevel", referenceDocument(referenceText("0,30,0", "25"))},
        {"textured", referenceDocument(referenceText("12,-18,0", "8",
                                                     "filltexture='textures/effect5.jpg' "
                                                     "beveltexture='textures/effect9.jpg'"))},
        {"solids", referenceDocument(referenceSolids())},
        {"grid", gridDocument(1000)},
    };
    for (const auto& f : frames) {
        View view(f.xml);
        const QString path = folder + '/' + f.name + ".png";
        if (!view.ok || !view.widget.renderImage(1280, 720).save(path))
            std::fprintf(stderr, "could not write %s\n", qPrintable(path));
        else
            std::printf("saved %s\n", qPrintable(path));
    }
}

QImage transparentRender(const QString& nodes)
{
    View view(referenceDocument(nodes));
    view.doc.SetUseBackGround(false);
    return view.ok ? view.widget.renderImage(1280, 720) : QImage();
}

// The grey levels that cover most of a picture's opaque pixels, each with
// its neighbours within two levels: a flat-shaded solid's faces.
std::vector<int> commonLevels(const QImage& image, int count)
{
    std::map<int, int> histogram;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) == 255)
                ++histogram[qRound(nuvtest::luma(image.pixel(x, y)))];
    std::vector<int> levels;
    while (int(levels.size()) < count) {
        int best = -1, most = 0;
        for (const auto& [level, n] : histogram) {
            const bool near = std::any_of(levels.begin(), levels.end(), [&](int l) { return std::abs(l - level) <= 2; });
            if (!near && n > most)
                best = level, most = n;
        }
        if (best < 0)
            break;
        levels.push_back(best);
    }
    std::sort(levels.begin(), levels.end());
    return levels;
}

QString colourText(const QColor& c)
{
    return QString("%1,%2,%3").arg(c.redF()).arg(c.greenF()).arg(c.blueF());
}

void printLuminance()
{
    const QColor orange(249, 106, 27), side(187, 80, 20);
    const struct
    {
        const char* name;
        QString rotate, font, bold;
        QColor face, edge;
    } texts[] = {
        {"reference, front", "0,0,0", "DejaVu Sans", "1", orange, side},
        {"reference, turned 30", "0,30,0", "DejaVu Sans", "1", orange, side},
        {"reference in one colour, front", "0,0,0", "DejaVu Sans", "1", orange, orange},
        {"orange, turned -40", "0,-40,0", "DejaVu Sans", "1", orange, orange},
        {"blue serif, front", "0,0,0", "DejaVu Serif", "1", QColor(40, 90, 200), QColor(40, 90, 200)},
        {"green sans, tipped 20,25", "20,25,0", "DejaVu Sans", "0", QColor(51, 179, 77), QColor(51, 179, 77)},
        {"grey sans, turned 40", "0,40,0", "DejaVu Sans", "1", QColor(153, 153, 153), QColor(153, 153, 153)},
        {"red mono, tipped -30", "-30,10,0", "DejaVu Sans Mono", "1", QColor(217, 26, 38), QColor(217, 26, 38)},
    };
    // Two colours are judged against the face's (as one colour) and each
    // section against its own.
    std::printf("%-34s %22s %22s\n", "scene", "vs fill: median dark", "vs own: median dark");
    std::printf("%-34s %22s %22s\n", "", "clipped", "clipped");
    for (const auto& t : texts) {
        const QImage image =
            transparentRender(bevelledText(t.rotate, "6", t.font, t.bold, colourText(t.face), colourText(t.edge)));
        const QImage parts = transparentRender(bevelledText(t.rotate, "6", t.font, t.bold, "1,0,0", "0,0,1"));
        const nuvtest::LitTone fill = nuvtest::litTone(image, t.face), own = nuvtest::litTone(image, t.face, parts, t.edge);
        std::printf("%-34s %7.3f %5.1f%% %5.2f%%  %7.3f %5.1f%% %5.2f%%\n", t.name, fill.medianRatio,
                    100 * fill.darkShare, 100 * fill.clippedShare, own.medianRatio, 100 * own.darkShare,
                    100 * own.clippedShare);
    }
    const QString solid = "<node nodeid='10' type='basenode' width='30' height='30' depth='30' use_euler='1' "
                          "rotate='%1' animatestyle='0'><shapeelement shapetype='%2' tess='64' fillcolor='%3' "
                          "bevelcolor='%3'/></node>";
    const nuvtest::LitTone sphere =
        nuvtest::litTone(transparentRender(solid.arg("0,0,0", "sphere", "0.976,0.416,0.106")), QColor(249, 106, 27));
    std::printf("%-34s %7.3f %5.1f%% %5.2f%%\n", "orange sphere", sphere.medianRatio, 100 * sphere.darkShare,
                100 * sphere.clippedShare);
    for (const char* turn : {"-25,35,0", "25,35,0"}) {
        std::printf("white cube turned %s: face grey levels", turn);
        for (int level : commonLevels(transparentRender(solid.arg(turn, "cube", "1,1,1")), 3))
            std::printf(" %d", level);
        std::printf("\n");
    }
}

// The share of a frame's pixels something covers.
double coveredShare(const QImage& frame)
{
    qint64 covered = 0;
    for (int y = 0; y < frame.height(); ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(frame.constScanLine(y));
        for (int x = 0; x < frame.width(); ++x)
            covered += qAlpha(line[x]) > 0;
    }
    return double(covered) / (qint64(frame.width()) * frame.height());
}

// The repaint of the grid in ms, the triangles it draws and the share of
// the frame its objects cover.
double gridMs(qint64& triangles, double& covered)
{
    View view(gridDocument(1000));
    if (!view.ok || view.doc.currentSlide()->m_pRoot->m_children.size() != 1000) {
        std::fprintf(stderr, "the grid did not load\n");
        return -1;
    }
    const double ms = frameMs(view, QSize(1920, 1080), &triangles);
    view.doc.SetUseBackGround(false);
    covered = coveredShare(view.widget.renderImage(1920, 1080));
    return ms;
}

// Repaints of the grid in a shown 1920 x 1080 view, each after a change as
// a user makes it: the median ms of kRuns runs of kFramesPerRun repaints.
double repaintMs(View& view, const std::function<void(int)>& change)
{
    std::vector<double> runs;
    for (int r = 0; r < kRuns; ++r) {
        QElapsedTimer timer;
        timer.start();
        for (int i = 0; i < kFramesPerRun; ++i) {
            change(r * kFramesPerRun + i);
            view.widget.repaint();
        }
        runs.push_back(timer.nsecsElapsed() / 1e6 / kFramesPerRun);
    }
    return median(runs);
}

// Drags of one object (a different one each run) over kFramesPerRun
// repaints: the median ms per repaint of the runs, and the medians of the
// drags' first repaints and of their other repaints.
double dragMs(View& view, const QVector<NuvNode*>& nodes, double& first, double& others)
{
    std::vector<double> runs, firsts, rest;
    for (int r = 0; r < kRuns; ++r) {
        NuvNode* node = nodes[r * 37 % nodes.size()];
        double total = 0;
        for (int i = 0; i < kFramesPerRun; ++i) {
            QElapsedTimer timer;
            timer.start();
            node->setPosition(node->getPosition() + Ogre::Vector3(0.1f, i % 2 ? 0.5f : -0.4f, 0));
            view.widget.repaint();
            const double ms = timer.nsecsElapsed() / 1e6;
            total += ms;
            (i == 0 ? firsts : rest).push_back(ms);
        }
        runs.push_back(total / kFramesPerRun);
    }
    first = median(firsts);
    others = median(rest);
    return median(runs);
}

// The pixels a view's scene covers on a frame of the given size rendered
// zoom times larger in tiles of that size, scaled back: what it covers
// drawn at the detail of letters that large.
double zoomedCoveredPixels(View& view, const QSize& size, int zoom)
{
    NuvRenderer renderer(&view.widget);
    renderer.setArea(size * zoom);
    QImage tile(size, QImage::Format_ARGB32_Premultiplied);
    double covered = 0;
    for (int y = 0; y < zoom; ++y)
        for (int x = 0; x < zoom; ++x) {
            renderer.render(tile, QRect(QPoint(x * size.width(), y * size.height()), size));
            covered += nuvtest::coveredPixels(tile);
        }
    return covered / (zoom * zoom);
}

// Forgets every mesh and outline made, so the next frame makes them anew.
void forgetMeshes()
{
    for (int i = 0; i < 4; ++i) {
        NuvNodeMeshes::sweep();
        NuvOutline::sweep();
    }
}

void printLongText(const QString& frameFolder)
{
    const QSize size(1920, 1080);
    std::vector<double> firsts;
    for (int r = 0; r < kRuns; ++r) {
        forgetMeshes();
        View view(longTextDocument());
        NuvRenderer renderer(&view.widget);
        renderer.setArea(size);
        QImage frame(size, QImage::Format_ARGB32_Premultiplied);
        QElapsedTimer timer;
        timer.start();
        renderer.render(frame, frame.rect());
        firsts.push_back(timer.nsecsElapsed() / 1e6);
    }
    View view(longTextDocument());
    NuvNode* node = view.doc.currentSlide()->m_pRoot->m_children.first();
    const auto frameMeshes = NuvNodeMeshes::of(node, NuvOutline::Text, NuvNodeMeshes::tolerance(size.height()));
    double tallest = 0;
    for (const NuvNodeMeshes::Part& part : frameMeshes->parts())
        tallest = std::max(tallest, part.box.height());
    qint64 triangles = 0;
    const double ms = frameMs(view, size, &triangles);
    const double mainCpu = g_mainCpuMs, allCpu = g_allCpuMs;
    view.doc.SetUseBackGround(false);
    const QImage frame = view.widget.renderImage(size.width(), size.height());
    const double covered = nuvtest::coveredPixels(frame);
    const double large = zoomedCoveredPixels(view, size, 5);
    QDir().mkpath(frameFolder);
    frame.save(frameFolder + "/longtext.png");
    std::printf("one text of %d bold letters in 20 lines at 1920x1080, letters up to %.0f px tall: %lld triangles; "
                "full redraw %.2f ms/frame (median of %d runs of %d frames)\n",
                int(frameMeshes->parts().size()), tallest * size.height() / 100, static_cast<long long>(triangles), ms,
                kRuns, kFramesPerRun);
    std::printf("  CPU per frame: %.2f ms on the rendering thread, %.2f ms on all threads; load %s\n", mainCpu, allCpu,
                qPrintable(loadAverage()));
    std::printf("  pixels covered: %.0f, seen 5 times larger %.0f (%+.2f %%); frame saved as longtext.png\n", covered,
                large, 100 * (covered / large - 1));
    std::printf("  first frame of the document just opened: %.1f ms (median of %d)\n", median(firsts), kRuns);
    double floor = 0, floorCovered = 0;
    if (nuvbench::floorMs(kRuns, kFramesPerRun, kWarmup, floor, floorCovered))
        std::printf("the floor, plain GL (as with --grid): %.2f ms/frame; the text's full redraw is %.2fx it; load %s\n",
                    floor, ms / floor, qPrintable(loadAverage()));
    else
        std::fprintf(stderr, "plain GL did not start: no floor\n");
}

void printGrid()
{
    qint64 triangles = 0;
    double gridCovered = 0;
    const double ms = gridMs(triangles, gridCovered);
    std::printf("repaint of 1,000 objects in a grid at 1920x1080 (%lld triangles), all drawn anew: %.2f ms/frame (median "
                "of %d runs of %d frames)\n",
                static_cast<long long>(triangles), ms, kRuns, kFramesPerRun);
    std::printf("  CPU per frame: %.2f ms on the rendering thread, %.2f ms on all threads; load %s\n", g_mainCpuMs,
                g_allCpuMs, qPrintable(loadAverage()));
    double floor = 0, floorCovered = 0;
    if (nuvbench::floorMs(kRuns, kFramesPerRun, kWarmup, floor, floorCovered))
        std::printf("the floor, plain GL: %d flat quads where the objects lie, one draw each, 4x multisampled, resolved "
                    "and read back: %.2f ms/frame (median of %d runs of %d frames); the grid's repaint is %.2fx it\n"
                    "  pixels covered: the grid's objects %.1f %%, the quads %.1f %%; load %s\n",
                    nuvbench::FloorQuads, floor, kRuns, kFramesPerRun, ms / floor, 100 * gridCovered,
                    100 * floorCovered, qPrintable(loadAverage()));
    else
        std::fprintf(stderr, "plain GL did not start: no floor\n");
    qint64 boxTriangles = 0;
    View boxes(gridDocument(1000, true));
    const double boxMs = frameMs(boxes, QSize(1920, 1080), &boxTriangles);
    std::printf("the renderer's own floor: 1000 plain lit boxes where the objects lie (%lld triangles): %.2f ms/frame "
                "(median of %d runs of %d frames), %.2fx the plain GL floor\n",
                static_cast<long long>(boxTriangles), boxMs, kRuns, kFramesPerRun, floor > 0 ? boxMs / floor : 0.0);

    View view(gridDocument(1000));
    view.widget.m_bExportRender = false;
    view.widget.resize(1920, 1080);
    view.widget.show();
    // Once the window is up, a repaint renders.
    QElapsedTimer up;
    up.start();
    while (view.widget.framesRendered() == 0 && up.elapsed() < 10000) {
        QCoreApplication::processEvents();
        view.widget.repaint();
    }
    QVector<NuvNode*> nodes = view.doc.currentSlide()->m_pRoot->m_children;
    NuvManipulator* manipulator = view.widget.m_pManipulator;
    const double selecting = repaintMs(view, [&](int i) { manipulator->clearNode(false);
        manipulator->addNode(nodes[i * 37 % nodes.size()], false); });
    manipulator->clearNode(false);
    // A drag: each run moves one object on every frame, as the mouse does.
    double dragStart = 0, dragOn = 0;
    const double moving = dragMs(view, nodes, dragStart, dragOn);
    const double turning = repaintMs(view, [&](int i) {
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
        view.widget.getCamera()->setPosition(Ogre::Real(i % 2 ? 2 : -2), 0, 120.71f);
#pragma GCC diagnostic pop
    });
    if (view.widget.framesRendered() == 0)
        std::fprintf(stderr, "the view never painted\n");
    std::printf("the grid's repaint in a shown view after a selection change: %.2f ms; after moving one object: %.2f ms; "
                "after turning the camera: %.2f ms (medians of %d runs of %d)\n",
                selecting, moving, turning, kRuns, kFramesPerRun);
    std::printf("  moving one object is a drag of %d frames: its first %.2f ms, the others %.2f ms (medians); load %s\n",
                kFramesPerRun, dragStart, dragOn, qPrintable(loadAverage()));
}

} // namespace

int main(int argc, char* argv[])
{
    // Memory as the program holds it: see its main().
    mallopt(M_ARENA_MAX, 4);
    QTemporaryDir sandbox;
    qputenv("NUV_SANDBOX", sandbox.path().toUtf8());
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // The build's own media (textures) and fonts.
    qputenv("NUV_DATA_DIR", (QCoreApplication::applicationDirPath() + "/../SharedSupport").toUtf8());
    const QString frameFolder = QCoreApplication::applicationDirPath() + "/../render_frames";
    if (QCoreApplication::arguments().contains("--frames")) {
        saveFrames(frameFolder);
        return 0;
    }

    if (app.arguments().contains("--luminance")) {
        printLuminance();
        return 0;
    }

    if (app.arguments().contains("--longtext")) {
        printLongText(frameFolder);
        return 0;
    }

    if (app.arguments().contains("--grid")) {
        printGrid();
        return 0;
    }

    View view(document(kTwoLines, "12,-18,0", kGold));
    if (!view.ok) {
        std::fprintf(stderr, "the benchmark scene did not load\n");
        return 1;
    }
    int triangles = 0;
    for (const NuvNodeMeshes::Part& part :
         NuvNodeMeshes::of(view.doc.currentSlide()->m_pRoot->m_children.first(), NuvOutline::Text,
                           NuvNodeMeshes::tolerance(kHeight))
             ->parts())
        triangles += part.mesh.triangleCount();
    const double ms = frameMs(view, QSize(kWidth, kHeight));
    const double fullHd = frameMs(view, QSize(1920, 1080));
    double meshes = 0, afterEdit = 0;
    rebuildMs(meshes, afterEdit);
    std::printf("cores: %d; %s\n", QThread::idealThreadCount(),
                qPrintable(NuvOgreContext::instance().renderSystemName()));
    std::printf("render %dx%d, 4x multisampling, two-line extruded text (%d triangles): %.2f ms/frame (median of %d "
                "runs of %d frames)\n",
                kWidth, kHeight, triangles, ms, kRuns, kFramesPerRun);
    std::printf("the same at 1920x1080: %.2f ms/frame\n", fullHd);
    std::printf("style edit of a 20-letter text: meshes rebuilt in %.2f ms; next frame %.2f ms (medians of %d)\n",
                meshes, afterEdit, kRuns);
    printGrid();
    saveFrames(frameFolder);
    return 0;
}
