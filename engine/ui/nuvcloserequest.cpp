#include "nuvcloserequest.h"

#include <QApplication>
#include <QDialog>
#include <QWidget>

namespace {

// How often a noted close looks again whether the dialog it ended is gone (ms).
const int kDialogGoneEvery = 10;

// As Escape ends a modal dialog: a message box answers with its escape
// button, and one without any is rejected.
void dismiss(QWidget* modal)
{
    if (modal->close())
        return;
    if (auto* dialog = qobject_cast<QDialog*>(modal))
        dialog->reject();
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

NuvCloseRequest::Closing::Closing()
{
    NuvCloseRequest& request = instance();
    request.m_asked = false;
    request.m_closing = true;
}

NuvCloseRequest::Closing::~Closing()
{
    instance().m_closing = false;
}

NuvCloseRequest& NuvCloseRequest::instance()
{
    // Gone with the application.
    static QPointer<NuvCloseRequest> request;
    if (!request)
        request = new NuvCloseRequest(QCoreApplication::instance());
    return *request;
}

NuvCloseRequest::NuvCloseRequest(QObject* parent) : QObject(parent)
{
    m_carryOut.setSingleShot(true);
    connect(&m_carryOut, &QTimer::timeout, this, &NuvCloseRequest::carryOut);
}

void NuvCloseRequest::watch(QWidget* window)
{
    m_window = window;
    m_asked = false;
}

QWidget* NuvCloseRequest::window() const
{
    return m_window;
}

void NuvCloseRequest::ask()
{
    if (m_closing)
        return;
    m_asked = true;
    m_dismissed = nullptr;
    emit closeAsked();
    // Once the caller has returned to the event loop.
    m_carryOut.start(0);
}

void NuvCloseRequest::leave()
{
    if (--m_depth == 0 && m_asked)
        m_carryOut.start(0);
}

void NuvCloseRequest::carryOut()
{
    if (!m_asked || !m_window)
        return;
    if (QWidget* modal = QApplication::activeModalWidget()) {
        if (modal != m_dismissed) {
            m_dismissed = modal;
            dismiss(modal);
        }
        // The dialog's own event loop ends first, and its caller goes on.
        m_carryOut.start(kDialogGoneEvery);
        return;
    }
    m_dismissed = nullptr;
    // Carried out by leave() once the operation has unwound.
    if (m_depth > 0)
        return;
    m_window->close();
}
