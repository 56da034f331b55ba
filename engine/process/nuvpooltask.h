#pragma once
#include "nuvengine_global.h"

#include <QFuture>
#include <QFutureInterface>
#include <QRunnable>
#include <functional>

class QThreadPool;

// Work handed to a thread pool as QtConcurrent::run hands it: the future
// tells when it has ended, and waiting for it runs the work on the waiting
// thread when no thread of the pool has taken it yet. The hand-off is
// marked for the thread sanitizer (NuvThreadSanitizer), so that what the
// work was given counts as written before it runs.
class NUVENGINE_EXPORT NuvPoolTask : public QFutureInterface<void>, public QRunnable
{
public:
    static QFuture<void> start(QThreadPool* pool, std::function<void()> work);
    // Starts work only on a thread of the pool that is free now; false,
    // with nothing started, when none is.
    static bool tryStart(QThreadPool* pool, std::function<void()> work);
    void run() override;

private:
    explicit NuvPoolTask(std::function<void()> work);

    std::function<void()> m_work;
};
