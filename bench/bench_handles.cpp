// Handles benchmark: what the selection's handles add to a repaint of the
// view, in a slide of 1,000 texts and shapes, beside the frame render they
// are drawn over (same document, same 1600 x 900 view). Timed: drawing the
// handles with one node selected and with all 1,000 selected (Select All),
// the hit test a hovering mouse runs on every move, and one move of a drag
// that turns all 1,000.
//
// Run under an X server: xvfb-run -a build/bin/bench_handles
// Each figure is the median of 5 runs.
#include "nuvmanipulator.h"
#include "nuvnode.h"
#include "nuvpresentation.h"
#include "nuvrenderer.h"
#include "nuvslide.h"
#include "qogreglwidget.h"

#include <malloc.h>
#include <QApplication>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

const int kNodes = 1000, kRuns = 5, kRepeats = 20;
const QSize kView(1600, 900);

// A grid of 40 x 25 objects, texts and bevelled shapes in turn.
QString document()
{
    QString nodes;
    for (int i = 0; i < kNodes; ++i) {
        const double x = -96 + (i % 40) * 4.9, y = -48 + (i / 40) * 4;
        const QString pos = QString("pos='%1,%2,0' animatestyle='0'").arg(x).arg(y);
        if (i % 2)
            nodes += QString("<node nodeid='%1' name='T%1' type='basenode' subtype='text' width='4' height='2' %2>"
                             "<textelement text='Ab' font='DejaVu Sans' type='1' depth='1'/></node>")
                         .arg(i + 2)
                         .arg(pos);
        else
            nodes += QString("<node nodeid='%1' name='S%1' type='basenode' width='3' height='3' depth='1' %2>"
                             "<shapeelement shapetype='roundrect' bevelheight='0.3'/></node>")
                         .arg(i + 2)
                         .arg(pos);
    }
    return "<presentation size='1600:900:Pixel:72:Pixel/Inch:1'><slide id='1' name='main'>" + nodes +
           "</slide></presentation>";
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// Milliseconds per call, median of the runs.
double timeMs(const std::function<void()>& call)
{
    call();
    std::vector<double> runs;
    for (int r = 0; r < kRuns; ++r) {
        QElapsedTimer timer;
        timer.start();
        for (int i = 0; i < kRepeats; ++i)
            call();
        runs.push_back(timer.nsecsElapsed() / 1e6 / kRepeats);
    }
    return median(runs);
}

} // namespace

int main(int argc, char* argv[])
{
    // Memory as the program holds it: see its main().
    mallopt(M_ARENA_MAX, 4);
    QApplication app(argc, argv);
    QOgreGLWidget view(nullptr, false);
    NuvPresentation doc(&view);
    if (!doc.initialize(document()))
        return 1;
    view.resize(kView);
    view.setNuvPresentation(&doc);
    NuvManipulator* m = view.m_pManipulator;
    QImage frame(kView, QImage::Format_ARGB32_Premultiplied);
    NuvRenderer renderer(&view);
    renderer.setArea(kView);

    const double render = timeMs([&] { renderer.render(frame, frame.rect()); });
    auto paintHandles = [&] {
        QPainter p(&frame);
        m->paintHandles(p);
    };
    m->addNode(doc.findNode(kNodes / 2), false);
    const double one = timeMs(paintHandles);
    const QPoint corner = m->handlePosition(NuvManipulator::Handle::ScaleTopLeft).toPoint();
    int step = 0;
    const double hover = timeMs([&] {
        const QPoint at = corner + QPoint(++step % 3, 1);
        QMouseEvent move(QEvent::MouseMove, at, view.mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(&view, &move);
    }) * 1000;
    for (NuvNode* node : doc.currentSlide()->m_pRoot->m_children)
        m->addNode(node, false);
    const double all = timeMs(paintHandles);
    // One move of a drag that turns all of them about Z.
    const QPoint knob = m->handlePosition(NuvManipulator::Handle::RotateZ).toPoint();
    QMouseEvent press(QEvent::MouseButtonPress, knob, view.mapToGlobal(knob), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(&view, &press);
    const double turn = timeMs([&] {
        const QPoint at = knob + QPoint(10 + ++step % 20, 0);
        QMouseEvent move(QEvent::MouseMove, at, view.mapToGlobal(at), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&view, &move);
    });
    QMouseEvent release(QEvent::MouseButtonRelease, knob, view.mapToGlobal(knob), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(&view, &release);

    std::printf("%d objects, %d x %d view, median of %d runs\n", kNodes, kView.width(), kView.height(), kRuns);
    std::printf("frame render:                    %8.2f ms\n", render);
    std::printf("handles, one node selected:      %8.2f ms\n", one);
    std::printf("handles, all %d selected:      %8.2f ms\n", kNodes, all);
    std::printf("hover hit test:                  %8.2f us\n", hover);
    std::printf("turn drag, one move, all %d:   %8.2f ms\n", kNodes, turn);
    return 0;
}
