// Document opening benchmark: two slides of 10,000 text and shape nodes
// each (20,000 nodes), written as a *.kvt file and opened as the program
// opens a document: read, inflate, parse and build. Prints the median of
// five opens in milliseconds.
#include "nuvnode.h"
#include "nuvpresentation.h"
#include "nuvslide.h"
#include "nuvxmlutil.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int kSlides = 2;
constexpr int kNodesPerSlide = 10000;

QString documentText()
{
    QString xml = "<presentation size='1280:720:Pixel:72:Pixel/Inch:1'>";
    int id = 1;
    for (int s = 0; s < kSlides; ++s) {
        xml += QString("<slide id='%1' name='slide%1'>").arg(s + 1);
        for (int n = 0; n < kNodesPerSlide; ++n, ++id)
            xml += n % 2 ? QString("<node nodeid='%1' type='basenode' width='20' height='20' pos='%2,0,0'>"
                                   "<shapeelement shapetype='ellipse' fillcolor='0,0.5,1'/></node>")
                               .arg(id)
                               .arg(n % 100)
                         : QString("<node nodeid='%1' type='basenode' subtype='text' width='60' height='20'>"
                                   "<textelement text='Node %1' fillcolor='1,0,0'/></node>")
                               .arg(id);
        xml += "</slide>";
    }
    return xml + "</presentation>";
}

double openOnce(const QString& path)
{
    QElapsedTimer timer;
    timer.start();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    NuvPresentation doc(nullptr);
    const bool ok = doc.initialize(unpackXmlFrame(file.readAll()));
    const double ms = timer.nsecsElapsed() / 1e6;
    int nodes = 0;
    for (NuvSlide* slide : doc.m_slides)
        nodes += slide->m_pRoot->m_children.size();
    return ok && nodes == kSlides * kNodesPerSlide ? ms : -1;
}

} // namespace

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir dir;
    const QString path = dir.filePath("nodes.kvt");
    QFile out(path);
    if (!out.open(QIODevice::WriteOnly) || out.write(packXmlFrame(documentText())) <= 0)
        return 1;
    out.close();
    std::vector<double> runs;
    for (int i = 0; i < 5; ++i) {
        const double ms = openOnce(path);
        if (ms < 0) {
            std::printf("open failed\n");
            return 1;
        }
        runs.push_back(ms);
        std::printf("run %d: %.1f ms\n", i + 1, ms);
    }
    std::sort(runs.begin(), runs.end());
    std::printf("open %d slides x %d nodes: median of 5 %.1f ms (file %lld bytes)\n", kSlides, kNodesPerSlide, runs[2],
                qint64(QFile(path).size()));
    return 0;
}
