// What the XML gate adds to a parse. On the same texts, in one run: the
// gate alone (NuvXmlGate::admits), Qt's DOM parse alone
// (QDomDocument::setContent) and parseXml, which is both:
//
//   document   a document of 20,000 nodes, as a *.kvt holds it
//   file       the same as the bytes of a UTF-8 file (parseXmlData)
//   fragments  10,000 style fragments, parsed one by one as the
//              property panel and the history do
//
// Each figure is the median of five runs, in milliseconds:
//   build/bin/bench_xmlgate
#include "nuvxmlgate.h"
#include "nuvxmlutil.h"

#include <malloc.h>
#include <QCoreApplication>
#include <QDomDocument>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

QString nodeText(int id)
{
    return QString("<node nodeid='%1' name='Object %1' type='basenode' width='4' height='3' pos='%2,%3,0'>"
                   "<shapeelement shapetype='roundrect' fillcolor='0.2,0.4,%4' bevel='2'/>"
                   "<textelement text='Words &amp; more %1' fontsize='120'/>"
                   "<keyframe keypos='0.5' pos='0,%3,0'/></node>")
        .arg(id)
        .arg(id % 90 - 45)
        .arg(id % 50 - 25)
        .arg((id % 10) / 10.0);
}

QString documentOf(int nodes)
{
    QString xml = "<presentation size='1280:720:Pixel:72:Pixel/Inch:1'><slide id='1' name='main'>";
    for (int id = 2; id < nodes + 2; ++id)
        xml += nodeText(id);
    return xml + "</slide></presentation>";
}

double medianMs(const std::function<void()>& work)
{
    std::vector<double> runs;
    for (int i = 0; i < 5; ++i) {
        QElapsedTimer t;
        t.start();
        work();
        runs.push_back(t.nsecsElapsed() / 1e6);
    }
    std::sort(runs.begin(), runs.end());
    return runs[2];
}

void report(const char* name, const std::function<void()>& gate, const std::function<void()>& dom,
            const std::function<void()>& both)
{
    const double g = medianMs(gate);
    const double d = medianMs(dom);
    const double b = medianMs(both);
    std::printf("%-10s gate %8.1f ms   DOM %8.1f ms   gate+DOM %8.1f ms   gate/DOM %5.1f %%\n", name, g, d, b,
                100.0 * g / d);
}

} // namespace

int main(int argc, char** argv)
{
    // Memory as the program holds it: see its main().
    mallopt(M_ARENA_MAX, 4);
    QCoreApplication app(argc, argv);
    const QString document = documentOf(20000);
    const QByteArray file = document.toUtf8();
    QStringList fragments;
    for (int i = 0; i < 10000; ++i)
        fragments << QString("<style><shape fillcolor='0,%1,1' bevel='%2'/><text fontsize='%3'/></style>")
                         .arg(i % 10 / 10.0)
                         .arg(i % 5)
                         .arg(100 + i % 50);
    std::printf("document: %d characters, %d bytes of UTF-8\n", int(document.size()), int(file.size()));

    report(
        "document", [&] { NuvXmlGate::admits(document); },
        [&] {
            QDomDocument doc;
            doc.setContent(document);
        },
        [&] {
            QDomDocument doc;
            parseXml(document, doc);
        });
    report(
        "file",
        [&] {
            QString text;
            NuvXmlGate::decode(file, text);
            NuvXmlGate::admits(text);
        },
        [&] {
            QDomDocument doc;
            doc.setContent(file);
        },
        [&] {
            QDomDocument doc;
            parseXmlData(file, doc);
        });
    report(
        "fragments",
        [&] {
            for (const QString& f : fragments)
                NuvXmlGate::admits(f);
        },
        [&] {
            for (const QString& f : fragments) {
                QDomDocument doc;
                doc.setContent(f);
            }
        },
        [&] {
            for (const QString& f : fragments) {
                QDomDocument doc;
                parseXml(f, doc);
            }
        });
    return 0;
}
