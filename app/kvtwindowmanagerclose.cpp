/*
 * Catches the window manager's X close request for the window NuvCloseRequest watches and hands it
 * to NuvCloseRequest::ask. install creates one filter, parented to the application, and only on
 * the xcb platform. The constructor interns the two protocol atoms on Qt's own connection, and
 * nativeEventFilter checks each client message against those atoms and the window's id.
 */
#include "kvtwindowmanagerclose.h"

#include "nuvcloserequest.h"

#include <QGuiApplication>
#include <QPointer>
#include <QWidget>
#include <qpa/qplatformnativeinterface.h>

#include <cstdlib>
#include <cstring>
#include <xcb/xcb.h>

namespace {

xcb_atom_t internAtom(xcb_connection_t* connection, const char* name)
{
    // This is a blocking round trip; the reply comes from malloc and is freed here, and a failed
    // request yields XCB_ATOM_NONE.
    xcb_intern_atom_reply_t* reply =
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, uint16_t(strlen(name)), name), nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    free(reply);
    return atom;
}

xcb_connection_t* qtConnection()
{
    QPlatformNativeInterface* native = QGuiApplication::platformNativeInterface();
    return native ? static_cast<xcb_connection_t*>(native->nativeResourceForIntegration("connection")) : nullptr;
}

} // namespace

void KvtWindowManagerClose::install()
{
    // Gone with the application, and its filter with it.
    static QPointer<KvtWindowManagerClose> filter;
    // The QPointer empties when the filter dies with the application, so repeated calls install
    // nothing while it lives.
    if (filter || QGuiApplication::platformName() != QLatin1String("xcb"))
        return;
    filter = new KvtWindowManagerClose(QCoreApplication::instance());
    QCoreApplication::instance()->installNativeEventFilter(filter);
}

KvtWindowManagerClose::KvtWindowManagerClose(QObject* parent) : QObject(parent)
{
    if (xcb_connection_t* connection = qtConnection()) {
        m_protocolsAtom = internAtom(connection, "WM_PROTOCOLS");
        m_deleteWindowAtom = internAtom(connection, "WM_DELETE_WINDOW");
    }
}

bool KvtWindowManagerClose::nativeEventFilter(const QByteArray& eventType, void* message, long*)
{
    NuvCloseRequest& request = NuvCloseRequest::instance();
    const QWidget* window = request.window();
    // An atom left at XCB_ATOM_NONE (no connection, or interning failed) turns the filter off
    // instead of matching a zero type.
    if (!window || m_deleteWindowAtom == XCB_ATOM_NONE || eventType != "xcb_generic_event_t")
        return false;
    // The top bit marks an event another client sent, as window managers do.
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    if ((event->response_type & 0x7f) != XCB_CLIENT_MESSAGE)
        return false;
    const auto* client = static_cast<const xcb_client_message_event_t*>(message);
    // Returning true keeps Qt from also handling a message that matched.
    if (client->format != 32 || client->type != m_protocolsAtom || client->data.data32[0] != m_deleteWindowAtom
        || client->window != window->internalWinId())
        return false;
    request.ask();
    return true;
}
