#include "nuvdocumentprogress.h"

#include "nuvcloserequest.h"
#include "nuvcontentlimits.h"
#include "nuvdetachedtask.h"
#include "nuvfilegate.h"
#include "nuvhandoff.h"
#include "nuvinputblock.h"
#include "nuvsysutil.h"
#include "nuvxmlutil.h"
#include "qogreglwidget.h"

#include <QEventLoop>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QProgressBar>
#include <QTimer>
#include <QWindow>
#include <memory>

namespace {

// Reads quicker than this show no bar (ms).
const int kShowAfter = 500;
// A document's first frames are waited for this long before a bar is made
// for the rest (ms).
const int kQuickFrame = 200;
// An export asks this often whether what it shows has come (ms).
const int kAskEvery = 100;
// A step that waits for a worker is called again this much later (ms).
const int kStepLater = 10;

struct Reading
{
    NuvDocumentProgress::Outcome outcome = NuvDocumentProgress::Unreadable;
    QDomDocument doc;
    QString refusal;
};

// A read given up stops between its steps: its memory goes, and the
// processor is free for the next.
Reading readDocument(const QString& path, qint64 limit)
{
    Reading r;
    QByteArray bytes;
    if (NuvFileGate::read(path, limit, bytes) != NuvFileGate::Opened || NuvDetachedTask::givenUp())
        return r;
    bool tooLarge = false;
    const QString text = unpackXmlFrame(bytes, &tooLarge);
    bytes.clear();
    if (NuvDetachedTask::givenUp())
        return r;
    r.refusal = tooLarge ? NuvContentLimits::textMessage() : NuvContentLimits::parse(text, r.doc, path);
    if (!r.refusal.isEmpty())
        r.outcome = NuvDocumentProgress::Refused;
    else if (r.doc.documentElement().tagName() == "presentation")
        r.outcome = NuvDocumentProgress::Read;
    else
        r.outcome = NuvDocumentProgress::NotADocument;
    return r;
}

} // namespace

NuvDocumentProgress::NuvDocumentProgress(QWidget* parent, const QString& path) : QProgressDialog(parent)
{
    setObjectName("NuvDocumentProgress");
    setWindowTitle(tr("Opening Document"));
    setLabelText(tr("Reading the document %1…").arg(QFileInfo(path).fileName()));
    setRange(0, 0); // how far the parser is, nobody knows
    setAutoReset(false);
    setAutoClose(false);
    setWindowModality(Qt::ApplicationModal);
    // QProgressDialog would show itself on its own clock; this one shows on ours.
    reset();
    connect(this, &QDialog::rejected, this, &QProgressDialog::canceled);
}

NuvDocumentProgress::Outcome NuvDocumentProgress::read(const QString& path, qint64 limit, QDomDocument& doc,
                                                       QString& refusal, QWidget* parent)
{
    const auto reading = std::make_shared<NuvHandOff<Reading>>();
    // A Cancel holds even when the read ended meanwhile. The read given up
    // stops at its next step, and what it built is dropped with its
    // hand-off.
    if (!runInBackground([reading, path, limit] { reading->put(readDocument(path, limit)); },
                         tr("Opening Document"), tr("Reading the document %1…").arg(QFileInfo(path).fileName()),
                         parent))
        return Cancelled;
    const Reading& r = reading->value();
    doc = r.doc;
    refusal = r.refusal;
    return r.outcome;
}

bool NuvDocumentProgress::runInBackground(const std::function<void()>& work, const QString& title,
                                          const QString& label, QWidget* parent)
{
    QFutureWatcher<void> watcher;
    QEventLoop loop;
    QObject::connect(&watcher, &QFutureWatcherBase::finished, &loop, &QEventLoop::quit);
    watcher.setFuture(NuvDetachedTask::start(work));
    NuvDocumentProgress bar(parent, QString());
    bar.setWindowTitle(title);
    bar.setLabelText(label);
    if (!bar.waitUntil(loop, [&] { return watcher.isFinished(); }))
        return true;
    watcher.future().cancel();
    return false;
}

bool NuvDocumentProgress::showWhole(QOgreGLWidget* view, const QString& path, QWidget* parent)
{
    // A view that is not shown draws no frames; renders of it (exports)
    // build everything they show.
    const QWindow* window = view->window()->windowHandle();
    if (!view->isVisible() || !window || !window->isExposed() || view->frameComplete())
        return true;
    QEventLoop loop;
    connect(view, &QOgreGLWidget::frameCompleted, &loop, &QEventLoop::quit);
    // Most documents are whole with their first frame, drawn as soon as the
    // event loop turns: they need no bar.
    QTimer quick;
    quick.setSingleShot(true);
    quick.start(kQuickFrame);
    const NuvCloseRequest& close = NuvCloseRequest::instance();
    {
        const NuvInputBlock blocked;
        while (quick.isActive() && !view->frameComplete() && !close.isAsked())
            loop.processEvents(QEventLoop::WaitForMoreEvents);
    }
    if (view->frameComplete())
        return true;
    NuvDocumentProgress bar(parent, path);
    bar.setLabelText(tr("Showing the document %1…").arg(QFileInfo(path).fileName()));
    return !bar.waitUntil(loop, [view] { return view->frameComplete(); });
}

bool NuvDocumentProgress::waitForExportMedia(QOgreGLWidget* view, QWidget* parent)
{
    if (NuvCloseRequest::instance().isAsked())
        return false;
    if (!view->exportMediaPending())
        return true;
    // The view draws no export frame meanwhile: one would wait for them.
    const QOgreGLWidget::FramesHeld held(view);
    QEventLoop loop;
    bool pending = true;
    QTimer ask;
    ask.setInterval(kAskEvery);
    QObject::connect(&ask, &QTimer::timeout, &loop, [&] {
        pending = view->exportMediaPending();
        if (!pending)
            loop.quit();
    });
    ask.start();
    NuvDocumentProgress bar(parent, QString());
    bar.setWindowTitle(tr("Export"));
    bar.setLabelText(tr("Waiting for the pictures and models the export shows…"));
    return !bar.waitUntil(loop, [&] { return !pending; });
}

bool NuvDocumentProgress::runSteps(QWidget* parent, const QString& label,
                                   const std::function<Step(int& percent)>& step)
{
    NuvDocumentProgress bar(parent, QString());
    bar.setWindowTitle(tr("Export"));
    bar.setLabelText(label);
    // A bar of our own: the dialog's setValue would run the event loop
    // inside a step.
    auto* meter = new QProgressBar(&bar);
    meter->setRange(0, 100);
    bar.setBar(meter);
    QEventLoop loop;
    bool done = false;
    QTimer next;
    next.setSingleShot(true);
    QObject::connect(&next, &QTimer::timeout, &loop, [&] {
        int percent = meter->value();
        const Step wanted = step(percent);
        meter->setValue(qBound(0, percent, 100));
        done = wanted == Done;
        if (done)
            loop.quit();
        else
            next.start(wanted == Later ? kStepLater : 0);
    });
    next.start(0);
    return !bar.waitUntil(loop, [&] { return done; });
}

bool NuvDocumentProgress::waitUntil(QEventLoop& loop, const std::function<bool()>& done)
{
    // A close of the window asked meanwhile gives up as Cancel does.
    NuvCloseRequest& close = NuvCloseRequest::instance();
    if (close.isAsked())
        return true;
    bool cancelled = false;
    QObject scope; // the connections end with this wait
    const auto cancel = [&] {
        cancelled = true;
        loop.quit();
    };
    connect(this, &QProgressDialog::canceled, &scope, cancel);
    connect(&close, &NuvCloseRequest::closeAsked, &scope, cancel);
    QTimer delay;
    delay.setSingleShot(true);
    connect(&delay, &QTimer::timeout, this, [&] {
        if (!done())
            show();
    });
    delay.start(kShowAfter);
    // Until the bar shows, input is set aside, so nothing is started
    // meanwhile; timers, painting and a close of the window go on.
    {
        const NuvInputBlock blocked;
        while (!isVisible() && !done() && !cancelled)
            loop.processEvents(QEventLoop::WaitForMoreEvents);
    }
    if (!done() && !cancelled)
        loop.exec();
    cancelled = cancelled || wasCanceled();
    hide();
    return cancelled;
}
