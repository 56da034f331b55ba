#include "kvtsoftupdate.h"

#include "ui_kvtsoftupdate.h"

KvtSoftUpdate::KvtSoftUpdate(QWidget* parent) : QDialog(parent), ui(new Ui::KvtSoftUpdate)
{
    ui->setupUi(this);
    m_bHasUpdate = true;
}

KvtSoftUpdate::~KvtSoftUpdate()
{
    // First, so a late download signal finds the dialog closing.
    m_bClosing = true;
    delete ui;
}

// There is never anything to accept: the dialog always ends rejected.
void KvtSoftUpdate::accept()
{
    reject();
}

void KvtSoftUpdate::reject()
{
    QDialog::reject();
}

void KvtSoftUpdate::on_btnClose_clicked()
{
    reject();
}

void KvtSoftUpdate::getVersion()
{
    if (!m_bHasUpdate)
        ui->labelStatus->setText(tr("Don't need update"));
}

void KvtSoftUpdate::startDownload(int)
{
}

void KvtSoftUpdate::progress(int received, int total)
{
    if (!m_file.isOpen() || total <= 0)
        return;
    ui->labelStatus->setText(tr("Download Status: %1%").arg(qint64(received) * 100 / total));
}

// A finished download is only reported: a downloaded file is never started.
void KvtSoftUpdate::stopDownload(int, bool failed)
{
    if (m_bClosing || !m_file.isOpen())
        return;
    m_file.close();
    if (failed)
        ui->labelStatus->setText(tr("Download Status: error"));
    else
        ui->labelStatus->setText(tr("Download Status: %1%").arg(100));
}
