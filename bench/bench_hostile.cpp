// Crafted files through the real main window, one case a process: how long
// the window takes to open a file or refuse it, when the view first shows
// the whole document, how long its event loop stands still from the
// command until 5 s after it, and (with the driver bench/bench_hostile.sh,
// which runs each case under /usr/bin/time -v and a hard timeout) the whole
// program's peak memory and how long it takes to end once its window is
// closed.
//
//   bench_hostile open <file>     File > Open of the file, answered as a user
//   bench_hostile start           the program starting on the library and
//                                 settings of its sandbox (NUV_SANDBOX)
//   bench_hostile export <file>   the file opened, then Export Animation of
//                                 its slide as an image sequence at 25 frames
//                                 per second into an empty folder
//   bench_hostile image <file>    the file opened, then Export Image of its
//                                 slide as a PNG into an empty folder
//   bench_hostile package <file>  the file opened, then File > Save As
//                                 Package into an empty folder
//   bench_hostile repackage <file>  the file opened, then Save As Package
//                                 in its place, as a received package is
//                                 packaged again: into the folder that
//                                 holds its folder, Yes to using that
//                                 folder; the outcome counts the entries
//                                 beside the package's folder it changed
//   bench_hostile play <file>     the file opened, then its slide played
//                                 from the start with the toolbar's Play
//   bench_hostile add <file>      the picture or video file added to the
//                                 start's document with the tool box's Image
//                                 button, answered as a user, who presses
//                                 Cancel once its bar has been up for 10 s
//
// Prints the outcome, the milliseconds it took, the longest stall and the
// message the window showed on one line; for an open that opened, the
// milliseconds to the first frame with the whole document ("full frame in
// N ms", or "no full frame") and to the first with every picture decoded
// too ("pictures shown in N ms", waited for as long); then closes the
// window as a user does, answering "No" to saving, after the line "closing
// the window at <ms since the epoch>", and ends as the program does once
// its last window is closed.
#include "hoxexportanimation.h"
#include "kvtlanguage.h"
#include "kvttoolbar.h"
#include "kvttoolbox.h"
#include "tovramain.h"

#include "nuvbenchwatch.h"

#include "nuvnode.h"
#include "nuvpaths.h"
#include "nuvpresentation.h"
#include "nuvprompt.h"
#include "nuvshutdown.h"
#include "nuvslide.h"

#include <malloc.h>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QDoubleSpinBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>

#include <cstdio>
#include <functional>
#include <memory>

using nuvbench::FullFrameWatch;
using nuvbench::runFor;
using nuvbench::runUntil;
using nuvbench::StallClock;

namespace {

// How long an open may take to show its whole document before the bench
// says it did not and goes on.
const qint64 kFullFrameWait = 30000;
// How long a user waits behind the bar of a picture being added before
// pressing its Cancel.
const qint64 kGiveUpMs = 10000;

template <class T>
T* child(QObject* form, const char* name)
{
    T* w = form->findChild<T*>(name);
    if (!w)
        qFatal("%s missing", name);
    return w;
}

int filesUnder(const QString& folder)
{
    int files = 0;
    for (QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories); it.hasNext(); it.next())
        ++files;
    return files;
}

QWidget* shownProgress()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && qobject_cast<QProgressDialog*>(w))
            return w;
    return nullptr;
}


struct Bench
{
    QString mode, file, told;
    // Where exports and packages go: in the sandbox, which the driver
    // removes, so that the program's end does not include removing them.
    QTemporaryDir scratch;
    QString outputs;
    std::unique_ptr<TovraMain> window;
    // Save As Package: the folder the package goes in, and when the bench
    // saw it end (ms on the command's clock).
    QString packageParent;
    QElapsedTimer commandClock;
    qint64 packageEnd = -1;
    bool saveReturned = false;

    Bench()
    {
        const QString sandbox = qEnvironmentVariable("NUV_SANDBOX");
        outputs = sandbox.isEmpty() ? scratch.path() : sandbox + "/home/bench";
        QDir().mkpath(outputs);
    }

    void answerPrompts()
    {
        NuvPrompt::setHandler([this](const NuvPromptRequest& r) -> std::optional<QVariant> {
            switch (r.kind) {
            case NuvPromptRequest::Exec:
                return mode.endsWith("package") ? drivePackage(r.dialog) : exportSettings(r.dialog);
            case NuvPromptRequest::OpenFile:
                return file;
            case NuvPromptRequest::SaveFile:
                return QStringList{outputs + "/image.png", "PNG(Has Alpha Channel)(*.png)"};
            case NuvPromptRequest::ExistingDirectory:
                return packageParent;
            case NuvPromptRequest::OpenUrl:
                return true;
            case NuvPromptRequest::Question:
                return int(mode == "repackage" ? QMessageBox::Yes : QMessageBox::No);
            case NuvPromptRequest::Information:
            case NuvPromptRequest::Warning:
                told = r.text;
                return int(QMessageBox::Ok);
            default:
                return QVariant();
            }
        });
    }

    // The export dialogs set as a user sets them; every other dialog closed.
    int exportSettings(QDialog* dialog)
    {
        if (mode == "image" && dialog && dialog->objectName() == "KvtExportImage") {
            child<QCheckBox>(dialog, "ck_openfolder")->setChecked(false);
            dialog->accept();
            return dialog->result();
        }
        auto* settings = qobject_cast<HoxExportAnimation*>(dialog);
        if (!settings)
            return int(QDialog::Rejected);
        child<QRadioButton>(settings, "radImages")->click();
        child<QDoubleSpinBox>(settings, "edFrameRate")->setValue(25);
        child<QLineEdit>(settings, "edFilename")->setText(outputs + "/frame.png");
        settings->accept();
        return settings->result();
    }

    // The package dialog shows as it does for a user, who picks the folder,
    // presses Save and, once the package stands complete in the folder,
    // Close. A progress window shows as it is; every other dialog is closed.
    std::optional<QVariant> drivePackage(QDialog* dialog)
    {
        if (qobject_cast<QProgressDialog*>(dialog))
            return std::nullopt;
        auto* save = dialog ? dialog->findChild<QPushButton*>("btn_Save") : nullptr;
        if (!save)
            return int(QDialog::Rejected);
        QTimer::singleShot(0, dialog, [this, dialog, save] {
            child<QPushButton>(dialog, "btn_SavePath")->click();
            save->click();
            saveReturned = true;
        });
        auto* poll = new QTimer(dialog);
        QObject::connect(poll, &QTimer::timeout, dialog, [this, dialog, save, poll] {
            if (!packageEnded(dialog, save))
                return;
            packageEnd = commandClock.elapsed();
            poll->stop();
            auto* close = dialog->findChild<QPushButton*>("btn_Close");
            if (dialog->isVisible())
                close && close->isEnabled() ? close->click() : dialog->reject();
        });
        poll->start(20);
        return std::nullopt;
    }

    // The dialog closed, or it is idle again with the document and every
    // media file it lists in the package folder, or it told a failure.
    bool packageEnded(QDialog* dialog, QPushButton* save) const
    {
        if (!dialog->isVisible() || (mode == "repackage" && saveReturned))
            return true;
        if (shownProgress() || !save->isEnabled())
            return false;
        if (!told.isEmpty())
            return true;
        const QFileInfo document(file);
        const QString folder = packageParent + "/" + document.baseName();
        auto* media = dialog->findChild<QTableWidget*>("tableMedia");
        return QFileInfo::exists(folder + "/" + document.fileName())
               && filesUnder(folder + "/media") >= (media ? media->rowCount() : 0);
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

    // An open that leaves the window with the document, and the first
    // frame that shows all of it; false when the open failed.
    bool openAndShow()
    {
        StallClock stalls;
        FullFrameWatch frames(window->m_pOgreWidget, file, stalls);
        frames.start();
        if (!window->openPresentationFile(file))
            return false;
        frames.opened();
        QElapsedTimer t;
        t.start();
        runUntil([&] { return frames.seen() || t.elapsed() > kFullFrameWait; });
        return true;
    }

    // Runs command from the event loop, so a command that holds the loop
    // shows as a stall; then, for an open, waits for the whole document to
    // show; then 5 s more of the window going on. The command's time is the
    // package's end when the bench saw one, else until it returned.
    void measure(const std::function<QString()>& command, FullFrameWatch* frames = nullptr)
    {
        StallClock stalls;
        QString outcome;
        qint64 took = -1;
        QTimer::singleShot(0, [&] {
            if (frames)
                frames->start();
            commandClock.start();
            outcome = command();
            took = packageEnd >= 0 ? packageEnd : commandClock.elapsed();
        });
        runUntil([&] { return took >= 0; });
        if (frames && outcome == "opened") {
            runUntil([&] { return frames->seen() || commandClock.elapsed() > took + kFullFrameWait; });
            // Pictures decoded in the background may come later still.
            runUntil([&] {
                return !frames->seen() || frames->picturesSeen() || commandClock.elapsed() > took + kFullFrameWait;
            });
        }
        runFor(5000);
        report(outcome, took, stalls.longest());
        if (frames && frames->seen())
            std::printf("full frame in %lld ms\n", frames->fullAt());
        else if (frames && outcome == "opened")
            std::printf("no full frame\n");
        if (frames && frames->picturesSeen())
            std::printf("pictures shown in %lld ms\n", frames->picturesAt());
        std::fflush(stdout);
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
        report(started ? "started" : "no document", took, stalls.longest());
        return started ? 0 : 1;
    }

    int open()
    {
        if (!startWindow(60000))
            return 1;
        runFor(1000);
        told.clear();
        StallClock frameStalls;
        FullFrameWatch frames(window->m_pOgreWidget, file, frameStalls);
        measure(
            [&] {
                if (!window->on_open_triggered())
                    return QString("refused");
                frames.opened();
                return QString("opened");
            },
            &frames);
        return 0;
    }

    int exportAnimation()
    {
        if (!startWindow(60000) || !openAndShow())
            return 1;
        runFor(1000);
        told.clear();
        measure([this] {
            child<QAction>(window.get(), "actionExport_Animation")->trigger();
            const int written = QDir(outputs).entryList(QDir::Files).size();
            return written ? QString("exported %1 files").arg(written) : QString("nothing written");
        });
        return 0;
    }

    int exportImage()
    {
        if (!startWindow(60000) || !openAndShow())
            return 1;
        runFor(1000);
        told.clear();
        measure([this] {
            child<QAction>(window.get(), "actionExport")->trigger();
            return QFileInfo::exists(outputs + "/image.png") ? QString("exported the image")
                                                               : QString("nothing written");
        });
        return 0;
    }

    int savePackage()
    {
        const bool inPlace = mode == "repackage";
        packageParent = inPlace ? QFileInfo(QFileInfo(file).path()).path() : outputs + "/package";
        if (!QDir().mkpath(packageParent) || !startWindow(60000) || !openAndShow())
            return 1;
        runFor(1000);
        told.clear();
        const QSet<QString> beside = besidePackage();
        measure([&] {
            child<QAction>(window.get(), "actionSave_As_Package")->trigger();
            if (inPlace)
                return QString("%1 entries beside the package folder changed")
                    .arg((besidePackage() - beside).size() + (beside - besidePackage()).size());
            const int written = filesUnder(packageParent);
            return written ? QString("packaged %1 files").arg(written) : QString("nothing packaged");
        });
        return 0;
    }

    // Every entry in the package's parent folder but the package's own
    // folder, with its size and time of change; links are not followed.
    QSet<QString> besidePackage() const
    {
        const QString own = QFileInfo(file).path();
        QSet<QString> entries;
        QDirIterator it(packageParent, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            if (path != own && !path.startsWith(own + "/"))
                entries << QString("%1 %2 %3")
                               .arg(path)
                               .arg(it.fileInfo().size())
                               .arg(it.fileInfo().lastModified().toMSecsSinceEpoch());
        }
        return entries;
    }

    int play()
    {
        if (!startWindow(60000) || !openAndShow())
            return 1;
        runFor(1000);
        told.clear();
        measure([this] {
            child<QToolButton>(window->m_pToolbar, "btn_play")->click();
            return QString("playing");
        });
        return 0;
    }

    // The picture added as a user adds it, who gives up on a bar that has
    // been up for kGiveUpMs.
    int addPicture()
    {
        if (!startWindow(60000))
            return 1;
        runFor(1000);
        told.clear();
        bool cancelled = false;
        QElapsedTimer barShown;
        QTimer giveUp;
        QObject::connect(&giveUp, &QTimer::timeout, [&] {
            QWidget* bar = shownProgress();
            if (!bar || cancelled)
                return;
            if (!barShown.isValid())
                barShown.start();
            else if (barShown.elapsed() > kGiveUpMs)
                if (auto* button = bar->findChild<QPushButton*>()) {
                    cancelled = true;
                    button->click();
                }
        });
        giveUp.start(50);
        measure([&] {
            const NuvPresentation* document = window->m_pPresentation;
            const int before = document->currentSlide()->m_pRoot->m_children.size();
            child<QToolButton>(window->m_pToolbox, "btn_addimage")->click();
            if (cancelled)
                return QString("cancelled after %1 s of the bar").arg(kGiveUpMs / 1000);
            const bool added = window->m_pPresentation == document
                               && document->currentSlide()->m_pRoot->m_children.size() > before;
            return added ? QString("added") : QString("not added");
        });
        return 0;
    }

    int run()
    {
        if (mode == "start")
            return start();
        if (mode == "open" && !file.isEmpty())
            return open();
        if (mode == "export" && !file.isEmpty())
            return exportAnimation();
        if (mode == "image" && !file.isEmpty())
            return exportImage();
        if (mode.endsWith("package") && !file.isEmpty())
            return savePackage();
        if (mode == "play" && !file.isEmpty())
            return play();
        if (mode == "add" && !file.isEmpty())
            return addPicture();
        std::fprintf(stderr, "usage: bench_hostile start | open <file> | export <file> | image <file> | package <file> | "
                             "repackage <file> | play <file> | add <file>\n");
        return 2;
    }

    // As a user closes the main window; false when there is none to close.
    bool closeWindow()
    {
        if (!window || !window->isVisible())
            return false;
        std::printf("closing the window at %lld\n", QDateTime::currentMSecsSinceEpoch());
        std::fflush(stdout);
        window->close();
        return true;
    }
};

} // namespace

int main(int argc, char* argv[])
{
    // Memory as the program holds it: see its main().
    mallopt(M_ARENA_MAX, 4);
    QApplication app(argc, argv);
    Bench bench;
    bench.mode = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    bench.file = argc > 2 ? QFileInfo(QString::fromLocal8Bit(argv[2])).absoluteFilePath() : QString();
    bench.answerPrompts();
    int rc = 2;
    // Everything runs inside the application's loop, so that closing the
    // window ends the program as it ends the real one.
    QTimer::singleShot(0, [&] {
        rc = bench.run();
        if (rc == 1)
            std::printf("the window made no document\n");
        if (!bench.closeWindow())
            QCoreApplication::exit(rc);
    });
    const int quit = app.exec();
    // As the program ends: nothing keeps it past this, what is still
    // working included.
    NuvShutdown::endWithin(NuvShutdown::kEndingMs, rc != 0 ? rc : quit);
    return rc != 0 ? rc : quit;
}
