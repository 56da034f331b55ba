#include "nuvmeshbuilds.h"

#include "nuvcallevent.h"
#include "nuvnode.h"
#include "nuvnodemeshes.h"
#include "nuvpooltask.h"
#include "nuvshutdown.h"

#include <QCoreApplication>
#include <QPointer>
#include <QThread>
#include <QTimer>
#include <memory>

namespace {

QPointer<NuvMeshBuilds>& theBuilds()
{
    static QPointer<NuvMeshBuilds> builds;
    return builds;
}

// Builds read fonts, which go when the application does: the builds end
// first, as the application starts to go.
void endBuilds()
{
    if (NuvMeshBuilds* builds = theBuilds().data())
        delete builds;
}

} // namespace

NuvMeshBuilds& NuvMeshBuilds::instance()
{
    QPointer<NuvMeshBuilds>& builds = theBuilds();
    if (!builds) {
        builds = new NuvMeshBuilds(QCoreApplication::instance());
        qAddPostRoutine(endBuilds);
    }
    return *builds;
}

NuvMeshBuilds::NuvMeshBuilds(QObject* parent) : QObject(parent)
{
    // A core is left to the window; the builds of a text use all cores
    // for its letters besides.
    m_pool.setMaxThreadCount(qMax(1, QThread::idealThreadCount() - 1));
    connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, this, &NuvMeshBuilds::stop);
}

NuvMeshBuilds::~NuvMeshBuilds()
{
    stop();
    m_pool.waitForDone();
}

// Ended builds come as posted calls.
void NuvMeshBuilds::customEvent(QEvent* event)
{
    NuvCallEvent::run(event);
}

void NuvMeshBuilds::request(const NuvNode* node, const Waiter& waiter, const QString& shared)
{
    // An ending program starts no build, nor waits for one that never starts.
    if (NuvShutdown::quitting())
        return;
    ++m_waiting[qMakePair(waiter.node, int(waiter.kind))];
    auto job = m_jobs.find(shared);
    if (job != m_jobs.end()) {
        job->waiters.append(waiter);
        return;
    }
    m_jobs.insert(shared, Job{{waiter}, false});
    // Held by the job: a job cleared from the queue unrun frees it too.
    const std::shared_ptr<NuvNode> copy(node->detachedCopy());
    const NuvOutline::Kind kind = waiter.kind;
    const double tolerance = waiter.tolerance, coarseness = waiter.coarseness;
    QPointer<NuvMeshBuilds> self(this);
    NuvPoolTask::start(&m_pool, [self, copy, kind, tolerance, coarseness, shared] {
        std::shared_ptr<const NuvNodeMeshes> meshes;
        if (!NuvShutdown::quitting())
            meshes = NuvNodeMeshes::build(copy.get(), kind, tolerance, coarseness);
        // The copy's outlines are of no use to anyone else.
        NuvOutline::forget(copy.get(), NuvOutline::Shape);
        NuvOutline::forget(copy.get(), NuvOutline::Text);
        if (!self)
            return;
        NuvCallEvent::post(self.data(), [self, shared, meshes] {
            if (self)
                self->finish(shared, meshes);
        });
    });
}

bool NuvMeshBuilds::isBuilding(const NuvNode* node, NuvOutline::Kind kind) const
{
    return m_waiting.value(qMakePair(node, int(kind))) > 0;
}

void NuvMeshBuilds::finish(const QString& shared, std::shared_ptr<const NuvNodeMeshes> meshes)
{
    const Job job = m_jobs.take(shared);
    for (const Waiter& w : job.waiters) {
        auto it = m_waiting.find(qMakePair(w.node, int(w.kind)));
        if (it != m_waiting.end() && --*it <= 0)
            m_waiting.erase(it);
    }
    if (meshes)
        NuvNodeMeshes::adopt(shared, meshes, job.waiters);
    tellBuilt();
}

// Many builds end close together: the views hear of them once per turn of
// the event loop, not once per build.
void NuvMeshBuilds::tellBuilt()
{
    if (m_bTelling)
        return;
    m_bTelling = true;
    QTimer::singleShot(0, this, [this] {
        m_bTelling = false;
        emit built();
    });
}

void NuvMeshBuilds::stop()
{
    m_pool.clear();
    m_jobs.clear();
    m_waiting.clear();
}

void NuvMeshBuilds::waitForAll()
{
    while (!m_jobs.isEmpty()) {
        m_pool.waitForDone();
        QCoreApplication::sendPostedEvents(this, NuvCallEvent::callType());
        QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
        if (NuvShutdown::quitting())
            break;
    }
}
