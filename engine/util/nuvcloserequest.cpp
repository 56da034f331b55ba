#include "nuvcloserequest.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QTimer>
#include <QWidget>

#include <cstdlib>
#include <cstring>
#include <xcb/xcb.h>

namespace {

xcb_atom_t internAtom(xcb_connection_t* connection, const char* name)
{
    xcb_intern_atom_reply_t* reply =
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, uint16_t(strlen(name)), name), nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    free(reply);
    return atom;
}

} // namespace

NuvCloseRequest::Operation::Operation()
{
    ++instance().m_depth;
}

NuvCloseRequest::Operation::~Operation()
{
    instance().leave();
}

NuvCloseRequest& NuvCloseRequest::instance()
{
    // Gone with the application, and its filter with it.
    static QPointer<NuvCloseRequest> request;
    if (!request)
        request = new NuvCloseRequest(QCoreApplication::instance());
    return *request;
}

NuvCloseRequest::NuvCloseRequest(QObject* parent) : QObject(parent) {}

void NuvCloseRequest::watch(QWidget* window)
{
    m_window = window;
    m_asked = false;
    if (m_filtering || QGuiApplication::platformName() != QLatin1String("xcb"))
        return;
    readAtoms();
    QCoreApplication::instance()->installNativeEventFilter(this);
    m_filtering = true;
}

// Atoms are the X server's, the same on every connection to it: a short
// one of our own asks for them, as Qt keeps its connection to itself.
void NuvCloseRequest::readAtoms()
{
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    if (!xcb_connection_has_error(connection)) {
        m_protocolsAtom = internAtom(connection, "WM_PROTOCOLS");
        m_deleteWindowAtom = internAtom(connection, "WM_DELETE_WINDOW");
    }
    xcb_disconnect(connection);
}

void NuvCloseRequest::ask()
{
    m_asked = true;
    emit closeAsked();
}

void NuvCloseRequest::leave()
{
    if (--m_depth > 0 || !m_asked || !m_window)
        return;
    // Once the operation's caller has returned to the event loop.
    QTimer::singleShot(0, m_window, [window = m_window] {
        if (window)
            window->close();
    });
}

bool NuvCloseRequest::nativeEventFilter(const QByteArray& eventType, void* message, long*)
{
    if (m_depth == 0 || !m_window || m_deleteWindowAtom == XCB_ATOM_NONE || eventType != "xcb_generic_event_t")
        return false;
    // The top bit marks an event another client sent, as window managers do.
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    if ((event->response_type & 0x7f) != XCB_CLIENT_MESSAGE)
        return false;
    const auto* client = static_cast<const xcb_client_message_event_t*>(message);
    if (client->format != 32 || client->type != m_protocolsAtom || client->data.data32[0] != m_deleteWindowAtom
        || client->window != m_window->internalWinId())
        return false;
    ask();
    return true;
}
