#include "nuvdetachedtask.h"

#include "nuvshutdown.h"

#include <QCoreApplication>
#include <QFutureInterface>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <system_error>
#include <thread>

namespace {

// The tasks still running, counted for the program's end. Never freed: a
// thread may still count down after every static is gone.
struct Running
{
    std::mutex mutex;
    std::condition_variable ended;
    int count = 0;
};

Running& running()
{
    static auto* r = new Running;
    return *r;
}

thread_local const QFutureInterface<void>* t_task = nullptr;

void countEnded()
{
    Running& r = running();
    const std::lock_guard<std::mutex> lock(r.mutex);
    if (--r.count == 0)
        r.ended.notify_all();
}

// How long tasks told to stop are given before an ending program leaves
// them behind (ms).
const int kStopMs = 200;

// Called as the application object goes, before it takes down the fonts,
// codecs and plugins a task may be using: ends the tasks' work at their
// next step and waits for them. A program whose window has closed
// (NuvShutdown::endWithin) does not wait for one that will not stop (a
// library inside a file): it ends there.
void waitForTasks()
{
    NuvShutdown::begin();
    Running& r = running();
    std::unique_lock<std::mutex> lock(r.mutex);
    const auto ended = [&r] { return r.count == 0; };
    if (!r.ended.wait_for(lock, std::chrono::milliseconds(kStopMs), ended))
        NuvShutdown::endNowIfEnding();
    r.ended.wait(lock, ended);
}

} // namespace

QFuture<void> NuvDetachedTask::start(std::function<void()> work)
{
    static const bool s_waitedForAtEnd = [] {
        qAddPostRoutine(waitForTasks);
        return true;
    }();
    Q_UNUSED(s_waitedForAtEnd)
    QFutureInterface<void> task;
    task.reportStarted();
    const QFuture<void> future = task.future();
    {
        const std::lock_guard<std::mutex> lock(running().mutex);
        ++running().count;
    }
    try {
        std::thread([task, work = std::move(work)]() mutable {
            t_task = &task;
            work();
            work = nullptr; // what it shares goes before the count says it ended
            t_task = nullptr;
            task.reportFinished();
            countEnded();
        }).detach();
    } catch (const std::system_error&) {
        task.reportFinished();
        countEnded();
    }
    return future;
}

bool NuvDetachedTask::givenUp()
{
    return t_task && t_task->isCanceled();
}
