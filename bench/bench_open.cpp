// Document opening benchmark. Documents of text and shape nodes, written as
// *.kvt files:
//
//   bench_open            the engine alone: two slides of 1,000 nodes read,
//                         inflated, parsed and built.
//   bench_open --window   the main window: File > Open of 1,000 and 2,000
//                         nodes and of two slides of 1,000, run from the
//                         event loop: the time until it returned, until the
//                         view first drew a frame with every object of the
//                         document, the main thread's processor time until
//                         then, and the longest stall of the event loop
//                         until then and until 5 s after it; each run in a
//                         program of its own, started as a user starts it.
//                         A *.kvt file named instead of a case is opened as
//                         it is (a shipped template, say).
//   bench_open --edits    the main window's per-object commands on 1,000
//                         nodes: select all, copy, paste, delete, undo, redo,
//                         a move by the tree and New, each with the events it
//                         posts (the tree, panels and bars), the view's
//                         frames left out.
//
// A document over what the program opens is refused: the window case
// says so, with the message the window showed.
// Further arguments pick the cases (1000, 2x1000 ...) and --runs=N the runs
// per figure. Each figure is the median of the runs (five by default), in
// milliseconds. Run under an X server:
//   xvfb-run -a -s "-screen 0 1920x1080x24" build/bin/bench_open --window
#include "kvtnodetree.h"
#include "kvttoolbar.h"
#include "tovramain.h"

#include "nuvinternaltree.h"

#include "nuvmanipulator.h"
#include "nuvnode.h"
#include "nuvpresentation.h"
#include "nuvprompt.h"
#include "nuvslide.h"
#include "nuvxmlutil.h"
#include "qogreglwidget.h"

#include "nuvbenchwatch.h"

#include <malloc.h>
#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeWidgetItem>

#include <algorithm>
#include <ctime>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

namespace {

// Runs per figure (--runs=N, for profiling).
int kRuns = 5;

struct Case
{
    int slides;
    int nodes;    // per slide
    QString file = {}; // a document of its own instead, opened as it is
    QString name() const
    {
        if (!file.isEmpty())
            return QFileInfo(file).completeBaseName();
        return slides == 1 ? QString::number(nodes) : QString("%1x%2").arg(slides).arg(nodes);
    }
    // As the figures name it.
    QString label() const { return file.isEmpty() ? name() + " nodes" : name(); }
};

// Every other node a text with its own words, the rest ellipses spread
// over the frame.
QString documentText(const Case& c)
{
    QString xml = "<presentation size='1280:720:Pixel:72:Pixel/Inch:1'>";
    int id = 1;
    for (int s = 0; s < c.slides; ++s) {
        xml += QString("<slide id='%1' name='slide%1'>").arg(s + 1);
        for (int n = 0; n < c.nodes; ++n, ++id) {
            const QString pos = QString("%1,%2,0").arg(n % 100 - 50).arg((n / 100) % 60 - 30);
            xml += n % 2 ? QString("<node nodeid='%1' name='Shape %1' type='basenode' width='2' height='2' pos='%2'>"
                                   "<shapeelement shapetype='ellipse' fillcolor='0,0.5,1'/></node>")
                               .arg(id)
                               .arg(pos)
                         : QString("<node nodeid='%1' name='Text %1' type='basenode' subtype='text' width='6' "
                                   "height='2' pos='%2'><textelement text='Node %1' fillcolor='1,0,0'/></node>")
                               .arg(id)
                               .arg(pos);
        }
        xml += "</slide>";
    }
    return xml + "</presentation>";
}

bool writeDocument(const QString& path, const Case& c)
{
    QFile out(path);
    return out.open(QIODevice::WriteOnly) && out.write(packXmlFrame(documentText(c))) > 0;
}

int nodeCount(const NuvPresentation& doc)
{
    int nodes = 0;
    for (NuvSlide* slide : doc.m_slides)
        nodes += slide->m_pRoot->m_children.size();
    return nodes;
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

double msSince(const QElapsedTimer& timer)
{
    return timer.nsecsElapsed() / 1e6;
}

QList<Case> casesFrom(const QStringList& args, const QList<Case>& defaults)
{
    QList<Case> cases;
    for (const QString& a : args) {
        if (a.endsWith(".kvt", Qt::CaseInsensitive)) {
            cases.append({1, 0, QFileInfo(a).absoluteFilePath()});
            continue;
        }
        const QStringList parts = a.split('x');
        const int slides = parts.size() == 2 ? parts[0].toInt() : 1;
        const int nodes = parts.last().toInt();
        if (slides > 0 && nodes > 0)
            cases.append({slides, nodes});
    }
    return cases.isEmpty() ? defaults : cases;
}

// ---------------------------------------------------------------- engine

int benchEngine()
{
    const Case c{2, 1000};
    QTemporaryDir dir;
    const QString path = dir.filePath("nodes.kvt");
    if (!writeDocument(path, c))
        return 1;
    std::vector<double> runs;
    for (int i = 0; i < kRuns; ++i) {
        QElapsedTimer timer;
        timer.start();
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return 1;
        NuvPresentation doc(nullptr);
        const bool ok = doc.initialize(unpackXmlFrame(file.readAll()));
        const double ms = msSince(timer);
        if (!ok || nodeCount(doc) != c.slides * c.nodes) {
            std::printf("open failed\n");
            return 1;
        }
        runs.push_back(ms);
        std::printf("run %d: %.1f ms\n", i + 1, ms);
    }
    std::printf("open %d slides x %d nodes: median of %d %.1f ms (file %lld bytes)\n", c.slides, c.nodes, kRuns, median(runs),
                qint64(QFile(path).size()));
    return 0;
}

// ---------------------------------------------------------------- main window

// What the window told the user last (a refusal, say).
QString g_told;

// The main window as the program starts it, its start-up document made.
// File > Open is answered with openFile.
std::unique_ptr<TovraMain> startWindow(const QString& openFile = QString())
{
    NuvPrompt::setHandler([openFile](const NuvPromptRequest& r) -> std::optional<QVariant> {
        switch (r.kind) {
        case NuvPromptRequest::Exec:
            return int(QDialog::Rejected);
        case NuvPromptRequest::Question:
            return int(QMessageBox::No);
        case NuvPromptRequest::OpenFile:
            return openFile;
        case NuvPromptRequest::Information:
        case NuvPromptRequest::Warning:
            g_told = r.text;
            return int(QMessageBox::Ok);
        default:
            return QVariant();
        }
    });
    auto window = std::make_unique<TovraMain>(nullptr);
    window->showMaximized();
    QElapsedTimer wait;
    wait.start();
    while (!window->m_pPresentation && wait.elapsed() < 60000)
        QApplication::processEvents(QEventLoop::AllEvents, 50);
    if (!window->m_pPresentation)
        window.reset();
    return window;
}

// The small start-up document, as New makes it without the template dialog.
void newDocument(TovraMain& window)
{
    window.m_pPresentation->setModified(false);
    QMap<QString, QString> none;
    QString xml;
    window.newPrePresentation(none, xml);
    QApplication::processEvents();
}

// Back to the small document, so every timed open replaces the same; a few
// frames more let the view free what showed the document before.
void openSmallDocument(TovraMain& window)
{
    newDocument(window);
    for (int i = 0; i < 4; ++i)
        window.m_pOgreWidget->repaint();
}

double threadCpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

// How long the view may take to show the whole document before the run
// says it did not.
const qint64 kFullFrameWait = 60000;

struct OpenTimes
{
    bool opened = false;
    double open = -1;       // File > Open, until it returned
    double full = -1;       // until the view first showed the whole document
    double cpu = 0;         // the main thread's processor time until then
    double stallFull = -1;  // the longest stall of the event loop until then
    double stallAfter = -1; // ... and until 5 s after it
};

// File > Open run from the event loop as a user starts it, then the window
// going on until its view has shown the whole document and 5 s more.
OpenTimes openOnce(TovraMain& window, const QString& path)
{
    OpenTimes t;
    nuvbench::StallClock stalls;
    nuvbench::FullFrameWatch frames(window.m_pOgreWidget, path, stalls);
    QElapsedTimer timer;
    double cpu = 0;
    QTimer::singleShot(0, [&] {
        frames.start();
        timer.start();
        cpu = threadCpuMs();
        t.opened = window.on_open_triggered();
        if (t.opened)
            frames.opened();
        t.open = msSince(timer);
    });
    nuvbench::runUntil([&] { return t.open >= 0; });
    if (t.opened) {
        nuvbench::runUntil([&] { return frames.seen() || timer.elapsed() > kFullFrameWait; });
        t.cpu = threadCpuMs() - cpu;
        if (frames.seen()) {
            t.full = frames.fullAt();
            t.stallFull = frames.stallUntilFull();
        }
    }
    nuvbench::runFor(5000);
    t.stallAfter = stalls.longest();
    return t;
}

// One run in this process, freshly started as the program is: the start-up
// document, then the open. Prints "times <open> <full> <cpu> <stall until
// full> <stall until 5 s after>", or "refused <open> <stall> told <message>".
int openInWindow(const QString& path, const Case& c)
{
    std::unique_ptr<TovraMain> window = startWindow(path);
    if (!window) {
        std::printf("the main window made no document\n");
        return 1;
    }
    // The start-up document's own frames first.
    nuvbench::runFor(1000);
    g_told.clear();
    const OpenTimes t = openOnce(*window, path);
    if (!t.opened) {
        std::printf("refused %.3f %.3f told %s\n", t.open, t.stallAfter, qPrintable(g_told.replace('\n', ' ')));
        return 0;
    }
    // A document of its own is checked by the full frame it showed.
    if (c.file.isEmpty()
        && (nodeCount(*window->m_pPresentation) != c.slides * c.nodes
            || window->m_pToolbar->m_pNodeTree->topLevelItemCount() != c.nodes)) {
        std::printf("open of %s failed\n", qPrintable(c.name()));
        return 1;
    }
    std::printf("times %.3f %.3f %.3f %.3f %.3f\n", t.open, t.full, t.cpu, t.stallFull, t.stallAfter);
    window->m_pPresentation->setModified(false);
    return 0;
}

// A figure's median, or "-" when a run had none.
QString medianText(const std::vector<double>& v)
{
    for (double x : v)
        if (x < 0)
            return "-";
    return QString::number(median(v), 'f', 1);
}

// Each run opens the document in a program of its own, as a user opens a
// file after starting it: no caches warm from the run before.
int benchWindow(const QList<Case>& cases)
{
    QTemporaryDir dir;
    for (const Case& c : cases) {
        const QString path = c.file.isEmpty() ? dir.filePath(c.name() + ".kvt") : c.file;
        if (c.file.isEmpty() && !writeDocument(path, c))
            return 1;
        std::vector<double> open, full, cpu, stallFull, stallAfter;
        QString refusal;
        for (int i = 0; i < kRuns; ++i) {
            QProcess run;
            run.setProcessChannelMode(QProcess::ForwardedErrorChannel);
            run.start(QCoreApplication::applicationFilePath(), {"--open-once", path, c.file.isEmpty() ? c.name() : path});
            run.waitForFinished(-1);
            const QString said = QString::fromLocal8Bit(run.readAllStandardOutput());
            const QStringList words = said.split(QRegularExpression("\\s+"));
            int at = words.indexOf("times");
            const int refused = words.indexOf("refused");
            if (run.exitCode() == 0 && refused >= 0 && refused + 2 < words.size()) {
                open.push_back(words[refused + 1].toDouble());
                stallAfter.push_back(words[refused + 2].toDouble());
                refusal = said.mid(said.indexOf(" told ") + 6).trimmed();
                std::printf("  %s run %d: refused in %.1f ms, longest stall %.1f ms\n", qPrintable(c.name()), i + 1,
                            open.back(), stallAfter.back());
                std::fflush(stdout);
                continue;
            }
            if (run.exitCode() != 0 || at < 0 || at + 5 >= words.size()) {
                std::printf("open of %s failed: %s\n", qPrintable(c.name()), qPrintable(words.join(' ')));
                return 1;
            }
            open.push_back(words[++at].toDouble());
            full.push_back(words[++at].toDouble());
            cpu.push_back(words[++at].toDouble());
            stallFull.push_back(words[++at].toDouble());
            stallAfter.push_back(words[++at].toDouble());
            std::printf("  %s run %d: open %.1f ms, full frame %.1f ms (main thread cpu %.1f), longest stall %.1f ms "
                        "until it, %.1f ms until 5 s after\n",
                        qPrintable(c.name()), i + 1, open.back(), full.back(), cpu.back(), stallFull.back(),
                        stallAfter.back());
            std::fflush(stdout);
        }
        if (!refusal.isEmpty() && full.empty())
            std::printf("window open %s: refused, median of %d %.1f ms, longest stall %.1f ms: %s\n",
                        qPrintable(c.label()), kRuns, median(open), median(stallAfter), qPrintable(refusal));
        else if (!refusal.isEmpty())
            std::printf("window open %s: refused in some runs only: %s\n", qPrintable(c.label()),
                        qPrintable(refusal));
        else
            std::printf("window open %s: median of %d: open %.1f ms, full frame %s ms (main thread cpu %.1f), "
                        "longest stall %s ms until it, %.1f ms until 5 s after\n",
                        qPrintable(c.label()), kRuns, median(open), qPrintable(medianText(full)), median(cpu),
                        qPrintable(medianText(stallFull)), median(stallAfter));
        std::fflush(stdout);
    }
    return 0;
}

// ---------------------------------------------------------------- edits

void trigger(NuvManipulator* m, const QString& text)
{
    for (QAction* a : m->m_pEditMenu->actions())
        if (a->text() == text)
            a->trigger();
}

// One command timed to the end of the events it posted, by the clock and
// by the main thread's processor time (less swayed by other work on the
// machine).
struct StepTime
{
    double wall, cpu;
};

StepTime timed(const std::function<void()>& command)
{
    const double cpu = threadCpuMs();
    QElapsedTimer timer;
    timer.start();
    command();
    QApplication::processEvents();
    return {msSince(timer), threadCpuMs() - cpu};
}

int benchEdits(const QList<Case>& cases)
{
    std::unique_ptr<TovraMain> window = startWindow();
    if (!window) {
        std::printf("the main window made no document\n");
        return 1;
    }
    QTemporaryDir dir;
    NuvManipulator* m = window->m_pOgreWidget->m_pManipulator;
    for (const Case& c : cases) {
        const QString path = dir.filePath(c.name() + ".kvt");
        if (!writeDocument(path, c))
            return 1;
        const QStringList steps{"select all", "copy", "paste", "delete", "undo", "redo", "tree move", "undo move", "new"};
        QMap<QString, std::vector<StepTime>> times;
        for (int i = 0; i < kRuns; ++i) {
            openSmallDocument(*window);
            if (!window->openPresentationFile(path))
                return 1;
            QApplication::processEvents();
            // The view draws no frames while the commands are timed: what a
            // frame of many objects costs is the open's figure.
            window->m_pOgreWidget->setUpdatesEnabled(false);
            NuvNode* root = window->m_pPresentation->currentSlide()->m_pRoot;
            times["select all"].push_back(timed([&] { trigger(m, "Select All"); }));
            times["copy"].push_back(timed([&] { trigger(m, "Copy"); }));
            times["paste"].push_back(timed([&] { trigger(m, "Paste"); }));
            const int pasted = root->m_children.size();
            times["delete"].push_back(timed([&] { trigger(m, "Delete"); }));
            const int deleted = root->m_children.size();
            times["undo"].push_back(timed([&] { trigger(m, "Undo"); }));
            const int undone = root->m_children.size();
            times["redo"].push_back(timed([&] { trigger(m, "Redo"); }));
            // Every other item dropped below the last one: moved as the tree's
            // drop moves them (not timed), then the nodes follow.
            QTreeWidget* tree = window->m_pToolbar->m_pNodeTree;
            const int count = root->m_children.size();
            QVector<QTreeWidgetItem*> dropped;
            for (int n = count - 1 - (count - 1) % 2; n >= 0; n -= 2)
                dropped.prepend(tree->takeTopLevelItem(n));
            tree->addTopLevelItems(QList<QTreeWidgetItem*>(dropped.begin(), dropped.end()));
            times["tree move"].push_back(timed([&] { window->m_pToolbar->on_dropNodes(dropped); }));
            const bool moved = KvtNodeTree::nodeOf(tree->topLevelItem(count - 1)) == root->m_children.last()
                               && root->m_children.last() == KvtNodeTree::nodeOf(dropped.last());
            times["undo move"].push_back(timed([&] { trigger(m, "Undo"); }));
            const bool inStep = tree->topLevelItemCount() == root->m_children.size()
                                && KvtNodeTree::nodeOf(tree->topLevelItem(count - 1)) == root->m_children.last();
            times["new"].push_back(timed([&] { newDocument(*window); }));
            window->m_pOgreWidget->setUpdatesEnabled(true);
            if (pasted != 2 * c.nodes || deleted != c.nodes || undone != 2 * c.nodes || !moved || !inStep) {
                std::printf("%s: the edits went wrong (%d %d %d %d %d)\n", qPrintable(c.name()), pasted, deleted,
                            undone, int(moved), int(inStep));
                return 1;
            }
            std::printf("  %s run %d:", qPrintable(c.name()), i + 1);
            for (const QString& s : steps)
                std::printf(" %s %.1f (cpu %.1f)", qPrintable(s), times[s].back().wall, times[s].back().cpu);
            std::printf("\n");
            std::fflush(stdout);
        }
        std::printf("edits on %s nodes, median of %d (ms):", qPrintable(c.name()), kRuns);
        for (const QString& s : steps) {
            std::vector<double> wall, cpu;
            for (const StepTime& t : times[s]) {
                wall.push_back(t.wall);
                cpu.push_back(t.cpu);
            }
            std::printf(" %s %.1f (cpu %.1f);", qPrintable(s), median(wall), median(cpu));
        }
        std::printf("\n");
    }
    return 0;
}

} // namespace

int main(int argc, char* argv[])
{
    // Memory as the program holds it: see its main().
    mallopt(M_ARENA_MAX, 4);
    QStringList args;
    for (int i = 1; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);
    const bool window = args.removeAll("--window") > 0;
    const bool edits = args.removeAll("--edits") > 0;
    const bool child = args.contains("--open-once");
    for (const QString& a : args.filter("--runs="))
        kRuns = qMax(1, a.mid(7).toInt());
    args = args.filter(QRegularExpression("^[0-9x]+$|\\.kvt$", QRegularExpression::CaseInsensitiveOption));
    // The engine alone needs no display; the window shows on the X server.
    if (!window && !edits && !child)
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Settings go to a folder of their own, not the user's.
    QTemporaryDir settings;
    qputenv("NUV_APPDATA_DIR", settings.path().toUtf8());
    const int once = app.arguments().indexOf("--open-once");
    if (once > 0 && once + 2 < app.arguments().size())
        return openInWindow(app.arguments()[once + 1], casesFrom({app.arguments()[once + 2]}, {}).value(0));
    if (window)
        return benchWindow(casesFrom(args, {{1, 1000}, {1, 2000}, {2, 1000}}));
    if (edits)
        return benchEdits(casesFrom(args, {{1, 1000}}));
    return benchEngine();
}
