#pragma once
#include <QWidget>

class QToolButton;

// The add-object tool box.
class KvtToolbox : public QWidget
{
    Q_OBJECT
public:
    explicit KvtToolbox(QWidget* parent = nullptr);

    void cancelEdit();

    QToolButton* m_pSelect;

public slots:
    void on_btn_importsvg_clicked();
    void on_btn_addimage_clicked();
    void on_btn_add3dmodel_clicked();
};
