#pragma once
#include "nuvui_global.h"

#include <QDialog>

class Ui_NuvUserSubscribe;

// Invites the user to give an e-mail address for a newsletter. It only
// checks the address's form; it sends nothing and stores nothing. Each of
// the three buttons closes it accepted; the host reads which one with
// choice() and the address with email().
class NUVUI_EXPORT NuvUserSubscribe : public QDialog
{
    Q_OBJECT
public:
    // The button that closed the dialog; closed without one gives Closed.
    enum Choice { Closed, Subscribed, Later, NoThanks };

    explicit NuvUserSubscribe(QWidget* parent = nullptr);
    ~NuvUserSubscribe() override;

    // The address as typed, without surrounding spaces.
    QString email() const;
    Choice choice() const { return m_choice; }

private slots:
    void on_btn_subscribe_clicked();
    void on_btn_later_clicked();
    void on_btn_nothanks_clicked();

private:
    void closeWith(Choice choice);

    Ui_NuvUserSubscribe* m_pUi;
    Choice m_choice = Closed;
};
