/*
 * Handles the newsletter dialog's buttons: each closes it through closeWith, which stores the
 * choice and then accepts. The subscribe button first checks the address's form.
 */
#include "nuvusersubscribe.h"
#include "ui_nuvusersubscribe.h"

#include "nuvprompt.h"

NuvUserSubscribe::NuvUserSubscribe(QWidget* parent) : QDialog(parent), m_pUi(new Ui_NuvUserSubscribe)
{
    m_pUi->setupUi(this);
}

NuvUserSubscribe::~NuvUserSubscribe()
{
    // The form is created in the constructor and owned here.
    delete m_pUi;
}

QString NuvUserSubscribe::email() const
{
    return m_pUi->ed_subemail->text().trimmed();
}

void NuvUserSubscribe::on_btn_subscribe_clicked()
{
    // Only the form is checked: some "@" and some "." anywhere.
    const QString text = m_pUi->ed_subemail->text();
    if (!text.contains('.') || !text.contains('@')) {
        nuvWarning(this, QString(), tr("Please input a valid email!"));
        return;
    }
    closeWith(Subscribed);
}

void NuvUserSubscribe::on_btn_later_clicked()
{
    closeWith(Later);
}

void NuvUserSubscribe::on_btn_nothanks_clicked()
{
    closeWith(NoThanks);
}

void NuvUserSubscribe::closeWith(Choice choice)
{
    m_choice = choice;
    // The result is Accepted for every button, so the host tells them apart only by choice().
    accept();
}
