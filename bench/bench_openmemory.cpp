// Memory benchmark of File > Open: the main window as the program starts
// it, then File > Open of the named file, answered as a user answers, and
// the frames that show the result, until the view has shown the whole
// document (at most a minute) and a second more. Run it under /usr/bin/time -v for the
// peak resident size; the driver script bench/bench_openmemory.sh does that
// 5 times per case and prints the medians.
//
//   bench_openmemory <file>
//
// Prints whether the file opened, the milliseconds Open took and the
// message the window showed.
#include "tovramain.h"

#include "nuvpresentation.h"
#include "nuvprompt.h"

#include "nuvbenchwatch.h"

#include <malloc.h>
#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <cstdio>

int main(int argc, char* argv[])
{
    // Memory as the program holds it: see its main().
    mallopt(M_ARENA_MAX, 4);
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <file>\n", argv[0]);
        return 2;
    }
    // Settings go to a folder of their own, not the user's.
    QTemporaryDir settings;
    qputenv("NUV_APPDATA_DIR", settings.path().toUtf8());
    const QString file = QString::fromLocal8Bit(argv[1]);
    QString told;
    NuvPrompt::setHandler([&](const NuvPromptRequest& r) -> std::optional<QVariant> {
        if (r.kind == NuvPromptRequest::Exec)
            return int(QDialog::Rejected);
        if (r.kind == NuvPromptRequest::OpenFile)
            return file;
        if (r.kind == NuvPromptRequest::Question)
            return int(QMessageBox::No);
        told = r.text;
        return QVariant();
    });
    TovraMain window(nullptr);
    window.resize(1280, 800);
    window.show();
    QElapsedTimer timer;
    timer.start();
    while (!window.m_pPresentation && timer.elapsed() < 60000)
        QApplication::processEvents(QEventLoop::AllEvents, 50);
    if (!window.m_pPresentation) {
        std::fprintf(stderr, "the window made no document\n");
        return 1;
    }
    nuvbench::StallClock stalls;
    nuvbench::FullFrameWatch frames(window.m_pOgreWidget, file, stalls);
    frames.start();
    timer.restart();
    const bool opened = window.on_open_triggered();
    const qint64 took = timer.elapsed();
    if (opened) {
        frames.opened();
        nuvbench::runUntil([&] { return frames.seen() || timer.elapsed() > 60000; });
    }
    nuvbench::runFor(1000);
    std::printf("%s in %lld ms%s%s\n", opened ? "opened" : "refused", took, told.isEmpty() ? "" : ": ",
                qPrintable(QString(told).replace('\n', ' ')));
    window.m_pPresentation->setModified(false);
    return 0;
}
