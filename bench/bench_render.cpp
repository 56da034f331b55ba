// Render benchmark: a two-line extruded, bevelled text, turned a little so
// its sides show, rendered by the software view's frame pipeline at
// 2560 x 1440 (what a repaint does). Prints the milliseconds per frame (mean
// over the timed frames, after a warm-up that builds the outline caches).
#include "nuvpresentation.h"
#include "nuvrenderer.h"
#include "qogreglwidget.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <cstdio>

namespace {

const char* const kScene = R"(<presentation size='2560:1440:Pixel:72:Pixel/Inch:1' correctaspectratio='1'
  background="&lt;node type='backgroundnode' backgroundtype='color' backgroundcolor='0.1,0.1,0.15,1'/&gt;">
  <slide id='1' name='main'>
    <node nodeid='2' name='Title' type='basenode' subtype='text' width='110' height='55' depth='1'
          use_euler='1' rotate='12,-18,0' animatestyle='0'>
      <textelement text='Zelvane&#10;3D Maker' font='DejaVu Sans' fontsize='200' fontbold='1' depth='8' type='1'
                   charalign='1' fillcolor='0.95,0.75,0.2' bevelcolor='0.6,0.3,0.1' bevelheight='0.6' bevelround='1'/>
    </node>
  </slide>
</presentation>)";

const int kWidth = 2560, kHeight = 1440;
const int kWarmup = 3, kFrames = 30;

} // namespace

int main(int argc, char* argv[])
{
    QTemporaryDir sandbox;
    qputenv("NUV_SANDBOX", sandbox.path().toUtf8());
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);

    QOgreGLWidget view(nullptr, false);
    NuvPresentation doc(&view);
    if (!doc.initialize(kScene)) {
        std::fprintf(stderr, "the benchmark scene did not load\n");
        return 1;
    }
    view.setNuvPresentation(&doc);
    view.m_bExportRender = true;

    NuvRenderer renderer(&view);
    renderer.setArea(QSize(kWidth, kHeight));
    QImage frame(kWidth, kHeight, QImage::Format_ARGB32_Premultiplied);
    auto renderFrame = [&] {
        frame.fill(0);
        renderer.render(frame, frame.rect());
    };
    for (int i = 0; i < kWarmup; ++i)
        renderFrame();
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < kFrames; ++i)
        renderFrame();
    const double ms = timer.nsecsElapsed() / 1e6 / kFrames;
    // An optional argument names a PNG file to keep the last frame in.
    if (argc > 1)
        frame.save(QString::fromLocal8Bit(argv[1]));
    std::printf("render %dx%d two-line extruded text: %.2f ms/frame (%d frames)\n", kWidth, kHeight, ms, kFrames);
    view.setNuvPresentation(nullptr);
    return 0;
}
