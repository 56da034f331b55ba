#pragma once
#include <QAbstractNativeEventFilter>
#include <QObject>

// A window manager asks the main window to close with an X client message,
// which Qt drops while a modal dialog blocks the window. Every such close
// of the window NuvCloseRequest watches is read here, from Qt's own X
// connection, and handed to NuvCloseRequest, which carries it out as soon
// as the window can take it.
class KvtWindowManagerClose : public QObject, public QAbstractNativeEventFilter
{
public:
    // Reads the closes from now on, on X; once for the application.
    static void install();
    bool nativeEventFilter(const QByteArray& eventType, void* message, long* result) override;

private:
    explicit KvtWindowManagerClose(QObject* parent);

    quint32 m_protocolsAtom = 0;
    quint32 m_deleteWindowAtom = 0;
};
