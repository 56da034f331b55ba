#pragma once
#include <QDialog>
#include <QFile>

namespace Ui {
class KvtSoftUpdate;
}

// The software update dialog. It shows the updater's form but never
// downloads anything: nothing opens the download file and nothing connects
// the download slots, so the dialog only ever closes as rejected.
class KvtSoftUpdate : public QDialog
{
    Q_OBJECT
public:
    explicit KvtSoftUpdate(QWidget* parent = nullptr);
    ~KvtSoftUpdate() override;

    QFile m_file;
    bool m_bHasUpdate = false;
    bool m_bClosing = false;
    Ui::KvtSoftUpdate* ui;

public slots:
    void accept() override;
    void reject() override;
    void on_btnClose_clicked();
    void getVersion();
    void startDownload(int id);
    void stopDownload(int id, bool failed);
    void progress(int received, int total);
};
