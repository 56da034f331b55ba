// Crafted files through the real main window, one case a process: how long
// the window takes to open a file or refuse it, how long its event loop
// stands still from the command until 5 s after it, and (with the driver
// bench/bench_hostile.sh, which runs each case under /usr/bin/time -v and a
// hard timeout) the whole program's peak memory.
//
//   bench_hostile open <file>    File > Open of the file, answered as a user
//   bench_hostile start          the program starting on the library and
//                                settings of its sandbox (NUV_SANDBOX)
//   bench_hostile export <file>  the file opened, then Export Animation of
//                                its slide as an image sequence at 25 frames
//                                per second into an empty folder
//
// Prints one line: the outcome, the milliseconds it took, the longest stall
// and the message the window showed.
#include "hoxexportanimation.h"
#include "kvtlanguage.h"
#include "tovramain.h"

#include "nuvpaths.h"
#include "nuvpresentation.h"
#include "nuvprompt.h"

#include <QApplication>
#include <QDir>
#include <QDoubleSpinBox>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLineEdit>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>
#include <functional>
#include <memory>

namespace {

// The longest time between two ticks of a 10 ms timer; time before the loop
// first runs counts as standing still too.
struct StallClock
{
    QTimer timer;
    QElapsedTimer clock;
    qint64 last = 0, longest = 0;
    StallClock()
    {
        timer.setInterval(10);
        QObject::connect(&timer, &QTimer::timeout, [this] { tick(); });
        clock.start();
        timer.start();
    }
    void tick()
    {
        const qint64 now = clock.elapsed();
        longest = qMax(longest, now - last);
        last = now;
    }
};

// Runs the event loop until done() holds, checking every 20 ms.
void runUntil(const std::function<bool()>& done)
{
    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (done())
            loop.quit();
    });
    poll.start(20);
    if (!done())
        loop.exec();
}

void runFor(int ms)
{
    QElapsedTimer t;
    t.start();
    runUntil([&] { return t.elapsed() >= ms; });
}

template <class T>
T* child(QObject* form, const char* name)
{
    T* w = form->findChild<T*>(name);
    if (!w)
        qFatal("%s missing", name);
    return w;
}

struct Bench
{
    QString mode, file, told;
    QTemporaryDir exportDir;
    std::unique_ptr<TovraMain> window;

    void answerPrompts()
    {
        NuvPrompt::setHandler([this](const NuvPromptRequest& r) -> std::optional<QVariant> {
            switch (r.kind) {
            case NuvPromptRequest::Exec:
                return exportSettings(r.dialog);
            case NuvPromptRequest::OpenFile:
                return file;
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
    }

    // The export dialog set as a user sets it; every other dialog closed.
    int exportSettings(QDialog* dialog)
    {
        auto* settings = qobject_cast<HoxExportAnimation*>(dialog);
        if (!settings)
            return int(QDialog::Rejected);
        child<QRadioButton>(settings, "radImages")->click();
        child<QDoubleSpinBox>(settings, "edFrameRate")->setValue(25);
        child<QLineEdit>(settings, "edFilename")->setText(exportDir.path() + "/frame.png");
        settings->accept();
        return settings->result();
    }

    bool startWindow(qint64 limitMs)
    {
        window = std::make_unique<TovraMain>(nullptr);
        window->resize(1280, 800);
        window->show();
        QElapsedTimer t;
        t.start();
        runUntil([&] { return window->m_pPresentation != nullptr || t.elapsed() > limitMs; });
        return window->m_pPresentation != nullptr;
    }

    // Runs command from the event loop, so a command that holds the loop
    // shows as a stall; then 5 s more of the window going on.
    void measure(const std::function<QString()>& command)
    {
        StallClock stalls;
        QString outcome;
        qint64 took = -1;
        QTimer::singleShot(0, [&] {
            QElapsedTimer t;
            t.start();
            outcome = command();
            took = t.elapsed();
        });
        runUntil([&] { return took >= 0; });
        runFor(5000);
        stalls.tick();
        report(outcome, took, stalls.longest);
    }

    void report(const QString& outcome, qint64 took, qint64 stall)
    {
        std::printf("%s in %lld ms, longest stall %lld ms%s%s\n", qPrintable(outcome), took, stall,
                    told.isEmpty() ? "" : ": ", qPrintable(QString(told).replace('\n', ' ').left(160)));
        std::fflush(stdout);
    }

    int start()
    {
        // As the program starts: the settings are read before the window.
        QElapsedTimer sinceStart;
        sinceStart.start();
        StallClock stalls;
        const QString settingsNotice = setAsideUnreadableSettings();
        if (!settingsNotice.isEmpty())
            told = settingsNotice;
        setLocalization(0);
        KvtLanguage::installTranslators();
        const bool started = startWindow(120000);
        const qint64 took = sinceStart.elapsed();
        runFor(5000);
        stalls.tick();
        report(started ? "started" : "no document", took, stalls.longest);
        return started ? 0 : 1;
    }

    int open()
    {
        if (!startWindow(60000))
            return 1;
        runFor(1000);
        told.clear();
        measure([this] { return window->on_open_triggered() ? QString("opened") : QString("refused"); });
        return 0;
    }

    int exportAnimation()
    {
        if (!startWindow(60000) || !window->openPresentationFile(file))
            return 1;
        runFor(1000);
        told.clear();
        measure([this] {
            window->on_actionExport_Animation_triggered();
            const int written = QDir(exportDir.path()).entryList(QDir::Files).size();
            return written ? QString("exported %1 files").arg(written) : QString("nothing written");
        });
        return 0;
    }
};

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    Bench bench;
    bench.mode = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    bench.file = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString();
    bench.answerPrompts();
    int rc = 2;
    if (bench.mode == "start")
        rc = bench.start();
    else if (bench.mode == "open" && !bench.file.isEmpty())
        rc = bench.open();
    else if (bench.mode == "export" && !bench.file.isEmpty())
        rc = bench.exportAnimation();
    else
        std::fprintf(stderr, "usage: %s start | open <file> | export <file>\n", argv[0]);
    if (bench.window && bench.window->m_pPresentation)
        bench.window->m_pPresentation->setModified(false);
    if (rc == 1)
        std::printf("the window made no document\n");
    return rc;
}
