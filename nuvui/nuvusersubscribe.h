#pragma once
#include "nuvui_global.h"

#include <QDialog>

class Ui_NuvUserSubscribe;

// Invites the user to give an e-mail address for a newsletter. It only
// checks the address's form; it sends nothing and stores nothing. The host
// tells the three buttons apart by the result of exec() and reads the
// address with email().
class NUVUI_EXPORT NuvUserSubscribe : public QDialog
{
    Q_OBJECT
public:
    // exec() results; closing the window without a button gives Closed.
    enum Result { Closed = QDialog::Rejected, Subscribed = QDialog::Accepted, Later, NoThanks };

    explicit NuvUserSubscribe(QWidget* parent = nullptr);
    ~NuvUserSubscribe() override;

    // The address as typed, without surrounding spaces.
    QString email() const;

private slots:
    void on_btn_subscribe_clicked();
    void on_btn_later_clicked();
    void on_btn_nothanks_clicked();

private:
    Ui_NuvUserSubscribe* m_pUi;
};
