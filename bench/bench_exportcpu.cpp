// Export Animation's processor time: a 2 s bevelled text turning, alone
// and beside a playing 1280 x 720 H.264 video, exported by the main window
// at its render size (1280 x 720), 25 frames a second, as an MP4 video and
// as a PNG sequence, the dialog otherwise as it opens. Each run opens the
// document in a program of its own, as a user starts it, waits until the
// view shows all of it, then exports; the figures are the whole program's
// processor time (user and system, every thread: the encoder runs
// in-process) and the clock time from the command until it returned, and
// the frames written, each the median of the runs (five by default).
//
//   xvfb-run -a -s "-screen 0 1920x1080x24" build/bin/bench_exportcpu [--runs=N] [text|video ...] [mp4|png ...]
//
// Needs ffmpeg on the PATH to make the video.
#include "hoxexportanimation.h"
#include "tovramain.h"

#include "nuvpresentation.h"
#include "nuvprompt.h"
#include "nuvxmlutil.h"
#include "qogreglwidget.h"

#include <malloc.h>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QRadioButton>
#include <QDoubleSpinBox>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>

#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

int kRuns = 5;

// A document as the program writes it, of a 2 s turning text and, with a
// video, the clip playing beside it.
QString documentText(const QString& video)
{
    QString nodes = "<node nodeid='2' name='Title' type='basenode' subtype='text' width='80' height='30' "
                    "pos='-20,10,0' animatestyle='1' animatelen='2'><textelement text='Zelvane 3D' "
                    "font='DejaVu Sans' fontbold='1' type='1' charalign='1' depth='8' fillcolor='0.95,0.75,0.2' "
                    "bevelcolor='0.6,0.3,0.1' bevelheight='0.6' bevelround='1'/></node>";
    if (!video.isEmpty())
        nodes += QString("<node nodeid='3' name='Clip' type='videonode' video='%1' width='48' height='27' depth='0' "
                         "pos='30,-15,0' animatestyle='0'/>")
                     .arg(video.toHtmlEscaped());
    return "<presentation size='1280:720:Pixel:72:Pixel/Inch:1' correctaspectratio='0' "
           "background=\"&lt;node type='backgroundnode' backgroundtype='gradient'/&gt;\"><slide id='1' "
           "name='main'>"
           + nodes + "</slide></presentation>";
}

bool writeDocument(const QString& path, const QString& video)
{
    QFile out(path);
    return out.open(QIODevice::WriteOnly) && out.write(packXmlFrame(documentText(video))) > 0;
}

// Four seconds of moving test pictures, so every frame decodes anew.
bool makeVideo(const QString& path)
{
    QProcess ffmpeg;
    ffmpeg.start("ffmpeg", {"-v", "error", "-y", "-f", "lavfi", "-i", "testsrc2=s=1280x720:r=25:d=4", "-c:v",
                            "libx264", "-preset", "ultrafast", "-pix_fmt", "yuv420p", path});
    return ffmpeg.waitForFinished(120000) && ffmpeg.exitCode() == 0 && QFile::exists(path);
}

double processCpuMs()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return (u.ru_utime.tv_sec + u.ru_stime.tv_sec) * 1e3 + (u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e3;
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// Runs the event loop until done holds.
template <class Done>
void runUntil(Done done)
{
    while (!done())
        QApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 20);
}

void runFor(qint64 ms)
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms)
        QApplication::processEvents(QEventLoop::AllEvents, 20);
}

// ---------------------------------------------------------------- one run

// The export dialog as a user fills it in: the type, 25 frames a second,
// the file; the rest as it opens.
int fillExportDialog(QDialog* dialog, const QString& type, const QString& target)
{
    auto* settings = qobject_cast<HoxExportAnimation*>(dialog);
    if (!settings)
        return int(QDialog::Rejected);
    settings->findChild<QRadioButton*>(type == "mp4" ? "radVideo" : "radImages")->click();
    settings->findChild<QDoubleSpinBox*>("edFrameRate")->setValue(25);
    settings->findChild<QLineEdit*>("edFilename")->setText(target);
    settings->accept();
    return settings->result();
}

// Prints "export <cpu ms> <wall ms> <files written>", or what went wrong.
int exportOnce(const QString& document, const QString& type)
{
    QTemporaryDir out;
    const QString target = out.filePath(type == "mp4" ? "export.mp4" : "frame.png");
    QString told;
    NuvPrompt::setHandler([&](const NuvPromptRequest& r) -> std::optional<QVariant> {
        switch (r.kind) {
        case NuvPromptRequest::Exec:
            return fillExportDialog(r.dialog, type, target);
        case NuvPromptRequest::Question:
            return int(QMessageBox::No);
        case NuvPromptRequest::Information:
        case NuvPromptRequest::Warning:
            told = r.text;
            return int(QMessageBox::Ok);
        default:
            return QVariant();
        }
    });
    auto window = std::make_unique<TovraMain>(nullptr);
    window->showMaximized();
    QElapsedTimer wait;
    wait.start();
    runUntil([&] { return window->m_pPresentation || wait.elapsed() > 120000; });
    if (!window->m_pPresentation || !window->openPresentationFile(document)) {
        std::printf("the document did not open\n");
        return 1;
    }
    // Start-up's and the open's own work over first: the view draws, the
    // video's first frame comes.
    runFor(3000);
    told.clear();
    QAction* action = window->findChild<QAction*>("actionExport_Animation");
    const double cpu = processCpuMs();
    QElapsedTimer clock;
    clock.start();
    action->trigger();
    const double wall = clock.nsecsElapsed() / 1e6;
    const double used = processCpuMs() - cpu;
    const int files = QDir(out.path()).entryList(QDir::Files).size();
    if (!told.contains("complete")) {
        std::printf("the export did not complete: %s\n", qPrintable(told));
        return 1;
    }
    std::printf("export %.1f %.1f %d\n", used, wall, files);
    window->m_pPresentation->setModified(false);
    return 0;
}

// ---------------------------------------------------------------- driver

int benchAll(const QStringList& documents, const QStringList& types)
{
    QTemporaryDir dir;
    const QString video = dir.filePath("clip.mp4");
    if (documents.contains("video") && !makeVideo(video)) {
        std::printf("ffmpeg could not make the video\n");
        return 1;
    }
    for (const QString& doc : documents) {
        const QString path = dir.filePath(doc + ".kvt");
        if (!writeDocument(path, doc == "video" ? video : QString()))
            return 1;
        for (const QString& type : types) {
            std::vector<double> cpu, wall, files;
            for (int i = 0; i < kRuns; ++i) {
                QProcess run;
                run.setProcessChannelMode(QProcess::ForwardedErrorChannel);
                run.start(QCoreApplication::applicationFilePath(), {"--export-once", path, type});
                run.waitForFinished(-1);
                const QStringList words =
                    QString::fromLocal8Bit(run.readAllStandardOutput()).split(QRegularExpression("\\s+"));
                const int at = words.indexOf("export");
                if (run.exitCode() != 0 || at < 0 || at + 3 >= words.size()) {
                    std::printf("%s to %s failed: %s\n", qPrintable(doc), qPrintable(type), qPrintable(words.join(' ')));
                    return 1;
                }
                cpu.push_back(words[at + 1].toDouble());
                wall.push_back(words[at + 2].toDouble());
                files.push_back(words[at + 3].toDouble());
                std::printf("  %s to %s run %d: cpu %.0f ms, %.0f ms, %.0f files\n", qPrintable(doc), qPrintable(type),
                            i + 1, cpu.back(), wall.back(), files.back());
                std::fflush(stdout);
            }
            std::printf("export of %s to %s: median of %d: cpu %.0f ms, clock %.0f ms, %.0f files\n", qPrintable(doc),
                        qPrintable(type), kRuns, median(cpu), median(wall), median(files));
            std::fflush(stdout);
        }
    }
    return 0;
}

} // namespace

int main(int argc, char* argv[])
{
    // Memory as the program holds it: see its main().
    mallopt(M_ARENA_MAX, 4);
    QApplication app(argc, argv);
    // Settings go to a folder of their own, not the user's.
    QTemporaryDir settings;
    qputenv("NUV_APPDATA_DIR", settings.path().toUtf8());
    const QStringList args = app.arguments();
    const int once = args.indexOf("--export-once");
    if (once > 0 && once + 2 < args.size())
        return exportOnce(args[once + 1], args[once + 2]);
    for (const QString& a : args.filter("--runs="))
        kRuns = qMax(1, a.mid(7).toInt());
    QStringList documents = args.filter(QRegularExpression("^(text|video)$"));
    QStringList types = args.filter(QRegularExpression("^(mp4|png)$"));
    return benchAll(documents.isEmpty() ? QStringList{"text", "video"} : documents,
                    types.isEmpty() ? QStringList{"mp4", "png"} : types);
}
