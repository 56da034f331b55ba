#pragma once
#include "nuvengine_global.h"

#include <QObject>
#include <QPointer>
#include <QTimer>

class QWidget;

// A close of the main window that the window cannot take at once. Under an
// operation on the document (an open, an export, a save, a package copy)
// it would delete the document under the operation; over a modal dialog
// Qt drops a window manager's close. So the close is noted instead: the
// operation cancels itself as its Cancel would, a dialog over the window
// ends as its Escape ends it, and then the window closes through its
// usual close. A noted close is always carried out.
class NUVENGINE_EXPORT NuvCloseRequest : public QObject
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

    // The window's own close under way, for as long as one of these lives:
    // what the user answers to its save question decides. A close asked
    // meanwhile is that same close.
    class Closing
    {
    public:
        Closing();
        ~Closing();
        Closing(const Closing&) = delete;
        Closing& operator=(const Closing&) = delete;
    };

    static NuvCloseRequest& instance();

    // The window whose closes are noted.
    void watch(QWidget* window);
    QWidget* window() const;
    bool operationRunning() const { return m_depth > 0; }
    // Notes a close of the window and carries it out as soon as the window
    // can take it. The waits and dialogs of an operation cancel on
    // closeAsked(), or at once when they start later.
    void ask();
    // A close was asked and is still to be carried out.
    bool isAsked() const { return m_asked; }

signals:
    void closeAsked();

private:
    explicit NuvCloseRequest(QObject* parent);
    void leave();
    void carryOut();

    QPointer<QWidget> m_window;
    // The dialog over the window last told to end, until it has.
    QPointer<QWidget> m_dismissed;
    QTimer m_carryOut;
    int m_depth = 0;
    bool m_asked = false;
    bool m_closing = false;
};
