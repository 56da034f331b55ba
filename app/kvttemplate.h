#pragma once
#include <QDialog>

class QListWidget;
class QMenu;

namespace Ui {
class KvtTemplate;
}

// The start dialog: template documents on three tabs, a blank document,
// and opening an existing or recent file.
class KvtTemplate : public QDialog
{
    Q_OBJECT
public:
    explicit KvtTemplate(QWidget* parent = nullptr);
    ~KvtTemplate() override;

    QString getDefault();
    // Fills one of the three lists from its template folder; the entries
    // come in the background, in name order.
    void loadTemplate(QListWidget* list);

    QString m_szDefine;
    QMenu* m_pRecentMenu = nullptr;
    bool m_bTemplate = false;
    Ui::KvtTemplate* ui;

private slots:
    void on_ck_blackbk_clicked();
    void on_label_Tutorial_linkActivated(QString link);
    void on_btn_OK_clicked();
    void on_btn_Cancel_clicked();
    void on_btn_Close_clicked();
    void on_btn_Open_clicked();
    void on_btn_OpenRecent_clicked();
    void on_OpenRecent_clicked();
};
