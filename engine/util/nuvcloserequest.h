#pragma once
#include "nuvengine_global.h"

#include <QAbstractNativeEventFilter>
#include <QObject>
#include <QPointer>

class QWidget;

// A close of the main window asked while an operation works on the document
// (an open, an export, a save, a package copy). Carried out there and then,
// it would delete the document under the operation; and a window manager's
// close of a window that a modal bar blocks, Qt drops. So the close is
// noted instead, the operation cancels itself as its Cancel would, and the
// window closes once the operation has unwound, through its usual close.
class NUVENGINE_EXPORT NuvCloseRequest : public QObject, public QAbstractNativeEventFilter
{
    Q_OBJECT
public:
    // An operation runs for as long as one of these lives; they nest.
    class Operation
    {
    public:
        Operation();
        ~Operation();
        Operation(const Operation&) = delete;
        Operation& operator=(const Operation&) = delete;
    };

    static NuvCloseRequest& instance();

    // The window whose closes are noted: the window manager's too, which
    // come as X client messages, read here before Qt could drop them.
    void watch(QWidget* window);
    bool operationRunning() const { return m_depth > 0; }
    // Notes a close of the window asked while an operation runs: its waits
    // and dialogs cancel on closeAsked(), or at once when they start later.
    void ask();
    // A close was asked and is still to be carried out.
    bool isAsked() const { return m_asked; }
    // The window's close is being carried out, whatever the user answers.
    void settle() { m_asked = false; }

    bool nativeEventFilter(const QByteArray& eventType, void* message, long* result) override;

signals:
    void closeAsked();

private:
    explicit NuvCloseRequest(QObject* parent);
    void leave();
    void readAtoms();

    QPointer<QWidget> m_window;
    int m_depth = 0;
    bool m_asked = false;
    bool m_filtering = false;
    quint32 m_protocolsAtom = 0;
    quint32 m_deleteWindowAtom = 0;
};
