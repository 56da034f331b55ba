#pragma once
#include "nuvengine_global.h"

#include <QEvent>
#include <functional>

class QObject;

// A call posted from a worker to an object's thread, as a queued
// invokeMethod posts one, with the hand-off marked for the thread sanitizer
// (NuvThreadSanitizer). The receiver runs it from its customEvent(), which
// passes its events to run(); a receiver gone first drops it.
class NUVENGINE_EXPORT NuvCallEvent : public QEvent
{
public:
    static void post(QObject* receiver, std::function<void()> call);
    // Runs the event's call if it is one; false for another event.
    static bool run(QEvent* event);
    // The type of these events, to send those posted at once.
    static QEvent::Type callType();

private:
    explicit NuvCallEvent(std::function<void()> call);

    std::function<void()> m_call;
};
