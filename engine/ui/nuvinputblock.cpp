/*
 * Installs itself as an event filter on the application object while it lives, so it sees the
 * events for every object in every window. Mouse, key, shortcut, input method, wheel, context
 * menu, touch and tablet events are dropped, and all other events pass through.
 */
#include "nuvinputblock.h"

#include <QCoreApplication>
#include <QEvent>

namespace {

bool isUserInput(QEvent::Type type)
{
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::NonClientAreaMouseButtonPress:
    case QEvent::NonClientAreaMouseButtonRelease:
    case QEvent::NonClientAreaMouseButtonDblClick:
    case QEvent::NonClientAreaMouseMove:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::InputMethod:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
    case QEvent::TabletPress:
    case QEvent::TabletMove:
    case QEvent::TabletRelease:
        return true;
    default:
        return false;
    }
}

} // namespace

NuvInputBlock::NuvInputBlock()
{
    QCoreApplication::instance()->installEventFilter(this);
}

NuvInputBlock::~NuvInputBlock()
{
    QCoreApplication::instance()->removeEventFilter(this);
}

bool NuvInputBlock::eventFilter(QObject*, QEvent* event)
{
    // Returning true drops the event. Any type not listed in isUserInput, such as timers, paints
    // and closes, returns false and goes on as usual.
    return isUserInput(event->type());
}
