#pragma once
// Speaks to the real program's windows on the test's X server the way a
// window manager does: finds them by the program's process and asks them
// to close, as the close button of a window's frame does.

#include <QByteArray>
#include <QString>
#include <QVector>

#include <cstdlib>
#include <xcb/xcb.h>

namespace nuvtest {

class XcbWindows
{
public:
    XcbWindows() : m_connection(xcb_connect(nullptr, nullptr)) {}
    ~XcbWindows() { xcb_disconnect(m_connection); }
    XcbWindows(const XcbWindows&) = delete;
    XcbWindows& operator=(const XcbWindows&) = delete;

    bool isConnected() const { return !xcb_connection_has_error(m_connection); }

    // A top-level window of the process whose title holds part; 0 when
    // there is none.
    xcb_window_t windowOf(qint64 pid, const QString& part) { return firstOf(pid, part, false); }

    // The same, only among those on the screen (windows that were hidden,
    // not destroyed, are still there).
    xcb_window_t shownWindowOf(qint64 pid, const QString& part) { return firstOf(pid, part, true); }

    // Sends the window the request to close that a window manager sends.
    void askToClose(xcb_window_t window)
    {
        xcb_client_message_event_t event{};
        event.response_type = XCB_CLIENT_MESSAGE;
        event.format = 32;
        event.window = window;
        event.type = atom("WM_PROTOCOLS");
        event.data.data32[0] = atom("WM_DELETE_WINDOW");
        event.data.data32[1] = XCB_CURRENT_TIME;
        xcb_send_event(m_connection, 0, window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&event));
        // A round trip: the server has sent the event on before this
        // connection may end.
        free(xcb_get_input_focus_reply(m_connection, xcb_get_input_focus(m_connection), nullptr));
    }

private:
    xcb_window_t firstOf(qint64 pid, const QString& part, bool shownOnly)
    {
        const xcb_atom_t pidAtom = atom("_NET_WM_PID");
        const xcb_atom_t nameAtom = atom("_NET_WM_NAME");
        for (xcb_window_t w : topLevels()) {
            const QByteArray owner = property(w, pidAtom, XCB_ATOM_CARDINAL);
            if (owner.size() < 4 || *reinterpret_cast<const quint32*>(owner.constData()) != quint32(pid))
                continue;
            if (QString::fromUtf8(property(w, nameAtom, atom("UTF8_STRING"))).contains(part) && (!shownOnly || isShown(w)))
                return w;
        }
        return 0;
    }

    bool isShown(xcb_window_t window)
    {
        xcb_get_window_attributes_reply_t* attributes =
            xcb_get_window_attributes_reply(m_connection, xcb_get_window_attributes(m_connection, window), nullptr);
        const bool shown = attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE;
        free(attributes);
        return shown;
    }

    xcb_atom_t atom(const char* name)
    {
        xcb_intern_atom_reply_t* reply =
            xcb_intern_atom_reply(m_connection, xcb_intern_atom(m_connection, 0, uint16_t(strlen(name)), name), nullptr);
        const xcb_atom_t value = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
        free(reply);
        return value;
    }

    QVector<xcb_window_t> topLevels()
    {
        QVector<xcb_window_t> windows;
        const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data;
        xcb_query_tree_reply_t* tree = xcb_query_tree_reply(m_connection, xcb_query_tree(m_connection, screen->root), nullptr);
        if (!tree)
            return windows;
        const xcb_window_t* children = xcb_query_tree_children(tree);
        for (int i = 0; i < xcb_query_tree_children_length(tree); ++i)
            windows.append(children[i]);
        free(tree);
        return windows;
    }

    QByteArray property(xcb_window_t window, xcb_atom_t name, xcb_atom_t type)
    {
        xcb_get_property_reply_t* reply = xcb_get_property_reply(
            m_connection, xcb_get_property(m_connection, 0, window, name, type, 0, 1024), nullptr);
        QByteArray value;
        if (reply)
            value = QByteArray(static_cast<const char*>(xcb_get_property_value(reply)),
                               xcb_get_property_value_length(reply));
        free(reply);
        return value;
    }

    xcb_connection_t* m_connection;
};

} // namespace nuvtest
