#pragma once
#include <QComboBox>

class QTreeWidget;
class QTreeWidgetItem;

// A combo box whose drop-down is a popup window holding a tree (a node
// picker). The owner sets the popup and its tree; the picker never owns them.
class TreeComboBox : public QComboBox
{
    Q_OBJECT
public:
    explicit TreeComboBox(QWidget* parent = nullptr);
    ~TreeComboBox() override;

    void showPopup() override;

    QWidget* m_pPopup = nullptr;
    QTreeWidget* m_pTree = nullptr;
    // Opens the popup below the combo; above it when false.
    bool m_bShowBelow = false;

public slots:
    // Shows the popup sized to the tree's rows (at most 500 pixels high), or
    // hides it when it is showing.
    void doPopup();
};

// Counts an item and every item under it, collapsed or not.
void getItemCount(QTreeWidgetItem* item, int& count);
