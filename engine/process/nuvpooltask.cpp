/*
 * Builds each task on the heap; the pool deletes it after run, and tryStart deletes one the pool
 * refused. Only start reports the task started and returns its future.
 */
#include "nuvpooltask.h"

#include "nuvthreadsanitizer.h"

#include <QThreadPool>

NuvPoolTask::NuvPoolTask(std::function<void()> work) : m_work(std::move(work)) {}

QFuture<void> NuvPoolTask::start(QThreadPool* pool, std::function<void()> work)
{
    auto* task = new NuvPoolTask(std::move(work));
    task->setThreadPool(pool);
    task->setRunnable(task);
    task->reportStarted();
    const QFuture<void> future = task->future();
    // Marked before the pool can see the task, so the acquire in run orders all of this setup
    // before the work.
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
