#pragma once
#include "nuvengine_global.h"

#include <QFuture>
#include <functional>

// Work on a thread of its own that nobody is bound to wait for: a read of
// a file someone else wrote, which a slow disk or a costly file may hold
// for long. A wait for it may be given up (a Cancel, a close of the
// window) by cancelling its future: the work is told (givenUp()) and ends
// on its own, and what it made goes with the hand-off it put it in
// (NuvHandOff, shared with the thread). Unlike a task of a pool, one that
// blocks holds up no other work. The toolkit is not taken down under one
// still running: as the application object goes they are told to stop and
// waited for, and a program whose window has closed
// (NuvShutdown::endWithin) leaves one that does not stop at once behind.
class NUVENGINE_EXPORT NuvDetachedTask
{
public:
    // Starts work now on a new thread. The future tells when it has ended;
    // a future that ends at once with nothing done when no thread can be
    // made. Work must own, or share, all it touches.
    static QFuture<void> start(std::function<void()> work);
    // On a task's thread: its future was cancelled, nobody waits for it.
    // False on any other thread.
    static bool givenUp();
};
