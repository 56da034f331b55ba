/*
 * Shows a bar for 3D model reads done by the NuvModelLoader singleton, in one of two modes. The
 * public constructor watches every background read without holding up the window: the loader's
 * started signal arms a half-second timer, and each timeout or arrival calls refresh(), which
 * relabels the bar or hides it once nothing is pending. waitFor() requests its files, spins events
 * with input blocked until that timer shows the bar, then runs a modal loop until every file has
 * arrived, Cancel is pressed or a close of the window is asked. Either Cancel asks the loader to
 * cancel only the reads still pending.
 */
#include "nuvmodelprogress.h"

#include "nuvcloserequest.h"
#include "nuvinputblock.h"
#include "nuvmodel.h"
#include "nuvmodelloader.h"
#include "nuvnode.h"
#include "nuvslide.h"

#include <QEventLoop>
#include <QFileInfo>

namespace {

// Reads quicker than this show no bar (ms).
const int kShowAfter = 500;

// Gathers each distinct model file under node, depth first with a parent before its children; a
// node with no file adds nothing, and a file named twice is listed once.
void collectModels(const NuvNode* node, QStringList& paths)
{
    const QString path = NuvModel::fileOf(node);
    if (!path.isEmpty() && !paths.contains(path))
        paths.append(path);
    for (const NuvNode* child : node->m_children)
        collectModels(child, paths);
}

} // namespace

// The empty list makes pending() cover every background read, and non-modal keeps the window
// usable while the bar watches.
NuvModelProgress::NuvModelProgress(QWidget* parent) : NuvModelProgress(parent, QStringList())
{
    setWindowModality(Qt::NonModal);
    NuvModelLoader& loader = NuvModelLoader::instance();
    connect(&loader, &NuvModelLoader::started, this, [this] {
        // The timer starts only when the bar is hidden and not already counting, so a burst of
        // starts shows the bar half a second after the first one.
        if (!isVisible() && !m_delay.isActive())
            m_delay.start();
    });
    connect(this, &QProgressDialog::canceled, this, &NuvModelProgress::cancelReads);
}

NuvModelProgress::NuvModelProgress(QWidget* parent, const QStringList& paths)
    : QProgressDialog(parent), m_paths(paths)
{
    setObjectName("NuvModelProgress");
    setWindowTitle(tr("Reading 3D Models"));
    setRange(0, 0); // how far a reader is, nobody knows
    setAutoReset(false);
    setAutoClose(false);
    // QProgressDialog would show itself on its own clock; this one shows on ours.
    reset();
    // Escape ends the reads as Cancel does.
    connect(this, &QDialog::rejected, this, &QProgressDialog::canceled);
    m_delay.setSingleShot(true);
    m_delay.setInterval(kShowAfter);
    connect(&m_delay, &QTimer::timeout, this, &NuvModelProgress::refresh);
    connect(&NuvModelLoader::instance(), &NuvModelLoader::arrived, this, &NuvModelProgress::refresh);
}

QStringList NuvModelProgress::pending() const
{
    const NuvModelLoader& loader = NuvModelLoader::instance();
    if (m_paths.isEmpty())
        return loader.backgroundReads();
    QStringList left;
    for (const QString& path : m_paths)
        if (loader.isReading(path))
            left.append(path);
    return left;
}

void NuvModelProgress::refresh()
{
    const QStringList left = pending();
    if (left.isEmpty()) {
        hide();
        return;
    }
    // One file left is named, more are counted; the bar is shown only once the delay has run out,
    // so an arrival in the first half second never shows it early.
    setLabelText(left.size() == 1 ? tr("Reading the 3D model %1…").arg(QFileInfo(left.first()).fileName())
                                  : tr("Reading %1 3D models…").arg(left.size()));
    if (!isVisible() && !m_delay.isActive())
        show();
}

void NuvModelProgress::cancelReads()
{
    NuvModelLoader::instance().cancel(pending());
    hide();
}

bool NuvModelProgress::waitFor(const QStringList& paths, QWidget* parent)
{
    NuvModelLoader& loader = NuvModelLoader::instance();
    loader.request(paths);
    NuvModelProgress bar(parent, paths);
    // Files already read, or an empty list, return at once with no bar and no loop.
    if (bar.pending().isEmpty())
        return true;
    bar.setWindowModality(Qt::ApplicationModal);
    QEventLoop loop;
    bool cancelled = false;
    connect(&loader, &NuvModelLoader::arrived, &loop, [&] {
        if (bar.pending().isEmpty())
            loop.quit();
    });
    const auto cancel = [&] {
        cancelled = true;
        bar.cancelReads();
        loop.quit();
    };
    connect(&bar, &QProgressDialog::canceled, &loop, cancel);
    // A close of the window asked meanwhile gives up as Cancel does.
    NuvCloseRequest& close = NuvCloseRequest::instance();
    connect(&close, &NuvCloseRequest::closeAsked, &loop, cancel);
    if (close.isAsked())
        cancel();
    // Until the bar shows, input is set aside, so nothing is started
    // meanwhile; timers, painting and a close of the window go on.
    bar.m_delay.start();
    {
        const NuvInputBlock blocked;
        // Spins until the timer shows the bar, every file has arrived or the wait was cancelled;
        // exec() below runs only if reads are still pending.
        while (!bar.isVisible() && !bar.pending().isEmpty() && !cancelled)
            loop.processEvents(QEventLoop::WaitForMoreEvents);
    }
    if (!bar.pending().isEmpty() && !cancelled)
        loop.exec();
    bar.hide();
    if (cancelled)
        return false;
    // A file whose read the loader reports cancelled fails the wait even when this bar's Cancel
    // was never pressed.
    for (const QString& path : paths)
        if (loader.wasCancelled(path))
            return false;
    return true;
}

bool NuvModelProgress::waitForSlide(const NuvSlide* slide, QWidget* parent)
{
    QStringList paths;
    if (slide && slide->m_pRoot)
        collectModels(slide->m_pRoot, paths);
    return waitFor(paths, parent);
}
