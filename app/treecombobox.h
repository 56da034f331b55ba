#pragma once
#include <QComboBox>

class QTreeWidget;
class QTreeWidgetItem;

// A combo box whose drop-down is a popup window holding a tree (a node
// picker). The owner sets the popup, the tree and the side it opens on; the
// combo's own item list stays empty.
class TreeComboBox : public QComboBox
{
    Q_OBJECT
public:
    explicit TreeComboBox(QWidget* parent = nullptr);
    ~TreeComboBox() override;

    void showPopup() override;

    QWidget* m_pPopup = nullptr;
    QTreeWidget* m_pTree = nullptr;
    bool m_bShowBelow = false;

public slots:
    // Shows the popup sized to the tree's rows, or hides it when it shows.
    void doPopup();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

// Adds one to count for item and for every item below it, collapsed or not.
void getItemCount(QTreeWidgetItem* item, int& count);
