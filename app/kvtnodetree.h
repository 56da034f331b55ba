#pragma once
#include <QHash>
#include <QItemSelectionModel>
#include <QList>
#include <QString>
#include <QVector>

class NuvInternalTree;
class NuvManipulator;
class NuvNode;
class NuvPresentation;
class NuvSlide;
class QLineEdit;
class QOgreGLWidget;
class QTreeWidget;
class QTreeWidgetItem;
class QWidget;
class TreeComboBox;
class TreeLineEdit;

// Keeps a node tree widget in step with the scene nodes of slide 0 and the
// view's selection, and drives them back: a click picks nodes, a check or a
// rename writes the node, a drop moves the nodes. The main tool bar and the
// timeline each own one, for their own tree, and call it from their slots.
class KvtNodeTree
{
public:
    KvtNodeTree(QTreeWidget* tree, QOgreGLWidget* view);

    // The parts of a node picker built into a combo.
    struct Picker
    {
        QWidget* popup;
        NuvInternalTree* tree;
        TreeLineEdit* edit;
    };
    // One column without header, items dragged and dropped inside it,
    // several selectable.
    static void configureTree(QTreeWidget* tree);
    // A popup window owned by owner that holds a node tree and opens below
    // (or above) the combo, and the combo's read-only text.
    static Picker buildPicker(TreeComboBox* combo, QWidget* owner, bool showBelow);

    // The node an item stands for, or null.
    static NuvNode* nodeOf(const QTreeWidgetItem* item);

    // Rebuilds every item from slide 0 of doc (null empties the tree).
    void rebuild(NuvPresentation* doc);
    // Rebuilds every item from the nodes of slide (null empties the tree).
    void rebuildSlide(NuvSlide* slide);
    // Adds the node's item, with its subtree, at the node's place among
    // the items of its siblings; nothing when it has one already, or when
    // its parent has none yet (the parent's item brings the node's along).
    void addNode(NuvNode* node);
    void delNode(NuvNode* node);
    void updNode(NuvNode* node);
    // Makes the node's item (none for a null node) current with flags; false
    // when the node has no item.
    bool selNode(NuvNode* node, QItemSelectionModel::SelectionFlags flags);
    // The items of nodes become the whole selection, the last one current.
    void selNodes(const QVector<NuvNode*>& nodes);
    // The node's item, or null.
    QTreeWidgetItem* itemOf(NuvNode* node) const { return m_items.value(node); }

    // The view's selection becomes the tree's selected items.
    void pickSelectedItems();
    // A click on the tree: unless Control is held (to pick several nodes one
    // by one) the picker's popup closes and the view takes the focus; then
    // the selected items are picked. False while the tree is being written.
    bool pickClicked(QWidget* popup);
    // Writes an item's check state and text to its node's "visible" and
    // "name" (no undo step) and marks the slide modified.
    void writeItem(QTreeWidgetItem* item, int column);
    // Moves the nodes of dropped items to where the items now stand.
    void moveDropped(const QVector<QTreeWidgetItem*>& items);

    // The name of the view's current node, or empty.
    QString currentName() const;
    // Shows that name in a picker's text, a long one from its start.
    void showCurrentName(QLineEdit* edit) const;
    bool isUpdating() const { return m_bUpdating; }

private:
    NuvManipulator* manipulator() const;
    // Where the node's item goes among the items under parentItem: after the
    // item of its nearest earlier sibling that has one.
    int itemRow(NuvNode* node, QTreeWidgetItem* parentItem) const;
    // The item at row under parentItem (the top level for null), or null.
    QTreeWidgetItem* itemAt(QTreeWidgetItem* parentItem, int row) const;
    // The model index of the node's item (invalid without one).
    QModelIndex indexOf(NuvNode* node) const;
    // A new item for the node and items for its subtree, not yet in the tree.
    QTreeWidgetItem* makeItems(NuvNode* node);
    void fillItem(QTreeWidgetItem* item, NuvNode* node);
    // Drops the map entries of an item and its subtree.
    void forgetItems(QTreeWidgetItem* item);
    // Where the dropped items stand among their parents' items.
    QHash<const QTreeWidgetItem*, int> droppedRows(const QVector<QTreeWidgetItem*>& items) const;
    // Opens an item in the tree and the items under it that have children.
    void expandItems(QTreeWidgetItem* item);
    // Adds the items of the view's selected nodes among the subtrees of
    // items to the tree's selection.
    void selectItemsOfSelection(const QList<QTreeWidgetItem*>& items);
    // Selects (or with clear, selects only) the nodes' items in one step.
    void selectIndexes(const QVector<QModelIndex>& indexes, bool clear);

    QTreeWidget* m_pTree;
    QOgreGLWidget* m_pView;
    // Set while items are written here, so the tree's change signals are
    // not written back to the nodes.
    bool m_bUpdating = false;
    QHash<NuvNode*, QTreeWidgetItem*> m_items;
};
