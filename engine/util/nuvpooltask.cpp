#include "nuvpooltask.h"

#include "nuvthreadsanitizer.h"

#include <QThreadPool>
#include <malloc.h>

namespace {

// Work runs on a dozen pool threads. glibc gives each thread that allocates
// an arena of its own, up to eight per core, and what a mesh build freed
// in one stays resident there: a large document's peak grew by the
// builders' leftovers. Four arenas share that memory, set as the library
// loads, before any thread starts.
const bool g_fewArenas = mallopt(M_ARENA_MAX, 4) == 1;

} // namespace

NuvPoolTask::NuvPoolTask(std::function<void()> work) : m_work(std::move(work)) {}

QFuture<void> NuvPoolTask::start(QThreadPool* pool, std::function<void()> work)
{
    auto* task = new NuvPoolTask(std::move(work));
    task->setThreadPool(pool);
    task->setRunnable(task);
    task->reportStarted();
    const QFuture<void> future = task->future();
    NuvThreadSanitizer::release(task);
    pool->start(task);
    return future;
}

bool NuvPoolTask::tryStart(QThreadPool* pool, std::function<void()> work)
{
    auto* task = new NuvPoolTask(std::move(work));
    NuvThreadSanitizer::release(task);
    if (pool->tryStart(task))
        return true;
    delete task;
    return false;
}

void NuvPoolTask::run()
{
    NuvThreadSanitizer::acquire(this);
    if (!isCanceled())
        m_work();
    reportFinished();
}
