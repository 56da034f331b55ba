#pragma once
#include <QItemSelectionModel>
#include <QVector>
#include <QWidget>

class KvtNodeTree;
class NuvInternalTree;
class NuvManipulator;
class NuvNode;
class NuvPresentation;
class QElapsedTimer;
class QMenu;
class QTreeWidgetItem;

namespace Ui {
class KvtToolbar;
}

// The main tool bar: the object tree picker of slide 0, Edit Text, the
// format brush, Play and the Export menu. It also carries out the Edit
// menu's cut, copy and paste for the view.
class KvtToolbar : public QWidget
{
    Q_OBJECT
public:
    explicit KvtToolbar(QWidget* parent = nullptr);
    ~KvtToolbar() override;

    void setPresentation(NuvPresentation* doc);
    // Unchecks Play.
    void stopPlay();

    Ui::KvtToolbar* ui;
    QWidget* m_pTreePopup;
    NuvInternalTree* m_pNodeTree;
    // Started by the click that turns the brush on; a second click within
    // kBrushDoubleClickMs keeps it on for several targets.
    QElapsedTimer* m_pBrushTime = nullptr;
    KvtNodeTree* m_pNodes;
    QMenu* m_pExportMenu;

    static const int kBrushDoubleClickMs = 399;

public slots:
    void addNode(NuvNode* node);
    void delNode(NuvNode* node);
    void updNode(NuvNode* node);
    void selNode(NuvNode* node, QItemSelectionModel::SelectionFlags flags);
    void selNodes(QVector<NuvNode*> nodes);
    void on_nodeTree_itemSelectionChanged();
    void on_treeNode_itemChanged(QTreeWidgetItem* item, int column);
    void on_btn_copy_clicked();
    void on_btn_paste_clicked();
    void on_btn_delete_clicked();
    void on_btn_formatbrush_clicked();
    void on_formatbrush_finish();
    void on_formatingStyle();
    void on_btn_cut_clicked();
    void on_btn_editnode_clicked();
    void on_btn_play_clicked();
    void on_dropNodes(QVector<QTreeWidgetItem*> items);

protected:
    void changeEvent(QEvent* event) override;

private:
    static NuvManipulator* manipulator();
    // Runs an edit command of the view's manipulator, when there is one.
    static void runCommand(void (NuvManipulator::*command)());
    void setToolTips();
    void buildExportMenu();
    void connectManipulator(NuvManipulator* m);
    void showCurrentName();
    bool brushSourceOk(NuvManipulator* m) const;
};
