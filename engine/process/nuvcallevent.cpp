/*
 * Carries a std::function in a custom event. post marks the release before posting and run marks
 * the acquire before reading the event, so the sanitizer sees the hand-off between threads.
 */
#include "nuvcallevent.h"

#include "nuvthreadsanitizer.h"

#include <QCoreApplication>

NuvCallEvent::NuvCallEvent(std::function<void()> call) : QEvent(callType()), m_call(std::move(call)) {}

QEvent::Type NuvCallEvent::callType()
{
    // A function-local static registers the type once, on first use, even when several threads
    // call this.
    static const QEvent::Type type = QEvent::Type(QEvent::registerEventType());
    return type;
}

void NuvCallEvent::post(QObject* receiver, std::function<void()> call)
{
    auto* event = new NuvCallEvent(std::move(call));
    NuvThreadSanitizer::release(event);
    QCoreApplication::postEvent(receiver, event);
}

bool NuvCallEvent::run(QEvent* event)
{
    // Before anything of it is read.
    NuvThreadSanitizer::acquire(event);
    if (event->type() != callType())
        return false;
    static_cast<NuvCallEvent*>(event)->m_call();
    return true;
}
