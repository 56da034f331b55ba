#pragma once
#include <QWidget>

class NuvNode;
class QToolButton;

// The add-object tool box.
class KvtToolbox : public QWidget
{
    Q_OBJECT
public:
    explicit KvtToolbox(QWidget* parent = nullptr);

    void cancelEdit();
    // Registers and selects a node that code created: the selection is
    // emptied, the node enters the node tree, then it alone is selected.
    void addNode(NuvNode* node);

    QToolButton* m_pSelect;

public slots:
    void on_btn_importsvg_clicked();
    void on_btn_addimage_clicked();
    void on_btn_add3dmodel_clicked();
};
