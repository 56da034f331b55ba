/*
 * Mirrors the scene nodes of a slide into a QTreeWidget and writes tree edits back to the nodes.
 * Each item stores its node's pointer under Qt::UserRole, and a hash maps each node back to its
 * item. Methods that write items set m_bUpdating for their whole scope, so the tree's change
 * signals, which the owners pass on to pickClicked, pickSelectedItems and writeItem, are ignored
 * meanwhile. A model index is found from the node's own row while the items match the node order,
 * and by a search when they do not. Clicks go to the manipulator's selection, checks and renames
 * go to node attributes without an undo step, and drops go to the manipulator's dragNode.
 */
#include "kvtnodetree.h"

#include "treecombobox.h"
#include "treelineedit.h"

#include "nuvinternaltree.h"

#include "nuvattribute.h"
#include "nuvmanipulator.h"
#include "nuvnode.h"
#include "nuvpresentation.h"
#include "nuvslide.h"
#include "nuvstrutil.h"
#include "nuvuiutil.h"
#include "qogreglwidget.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QScopedValueRollback>
#include <QSet>
#include <algorithm>

namespace {

// Size hint given to every item.
const QSize kItemSize(100, 20);
// Every item is checkable (its node's "visible"), editable (its "name") and can be dragged and
// dropped inside the tree.
const Qt::ItemFlags kItemFlags = Qt::ItemIsSelectable | Qt::ItemIsEditable | Qt::ItemIsDragEnabled
                                 | Qt::ItemIsDropEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsEnabled;

} // namespace

KvtNodeTree::KvtNodeTree(QTreeWidget* tree, QOgreGLWidget* view) : m_pTree(tree), m_pView(view) {}

void KvtNodeTree::configureTree(QTreeWidget* tree)
{
    tree->setColumnCount(1);
    tree->setHeaderHidden(true);
    tree->setDragEnabled(true);
    tree->setDropIndicatorShown(true);
    tree->setDragDropMode(QAbstractItemView::InternalMove);
    tree->setSelectionMode(QAbstractItemView::ExtendedSelection);
}

KvtNodeTree::Picker KvtNodeTree::buildPicker(TreeComboBox* combo, QWidget* owner, bool showBelow)
{
    auto* popup = new QWidget(owner, Qt::Popup);
    popup->setObjectName("nodeTreePopup");
    // Created under owner and then reparented to the popup when the layout takes it in.
    auto* tree = new NuvInternalTree(owner);
    tree->setObjectName("nodeTree");
    configureTree(tree);
    // The popup is exactly as tall as the rows: a frame would hide the last one.
    tree->setFrameShape(QFrame::NoFrame);
    popup->hide();
    auto* layout = new QHBoxLayout(popup);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(tree);
    // The combo keeps these members to open the popup and reach the tree.
    combo->m_pPopup = popup;
    combo->m_pTree = tree;
    combo->m_bShowBelow = showBelow;
    auto* edit = new TreeLineEdit(owner);
    edit->setReadOnly(true);
    edit->setStyleSheet("border-radius: 0px; border: 0 inset rgb(180,180,180); padding: 2px;");
    combo->setLineEdit(edit);
    return {popup, tree, edit};
}

NuvNode* KvtNodeTree::nodeOf(const QTreeWidgetItem* item)
{
    // fillItem stores the pointer as a quintptr, and an item without that data converts to 0 and
    // so gives null.
    return item ? reinterpret_cast<NuvNode*>(item->data(0, Qt::UserRole).value<quintptr>()) : nullptr;
}

NuvManipulator* KvtNodeTree::manipulator() const
{
    return m_pView ? m_pView->m_pManipulator : nullptr;
}

void KvtNodeTree::rebuild(NuvPresentation* doc)
{
    // Only slide 0 is ever shown.
    rebuildSlide(doc && !doc->m_slides.isEmpty() ? doc->m_slides[0] : nullptr);
}

void KvtNodeTree::rebuildSlide(NuvSlide* slide)
{
    // The rollback puts back the earlier value on every return, the early one included.
    const QScopedValueRollback<bool> updating(m_bUpdating, true);
    m_pTree->clear();
    m_items.clear();
    if (!slide)
        return;
    // Built apart and put in at once: the tree's model then announces one
    // insertion, not one for each node.
    QList<QTreeWidgetItem*> items;
    // A non-null slide must have a root node.
    items.reserve(slide->m_pRoot->m_children.size());
    for (NuvNode* node : slide->m_pRoot->m_children)
        items.append(makeItems(node));
    m_pTree->addTopLevelItems(items);
    for (QTreeWidgetItem* item : items)
        expandItems(item);
    // clear() dropped the tree's selection, so the view's selected nodes are selected again.
    selectItemsOfSelection(items);
}

QTreeWidgetItem* KvtNodeTree::itemAt(QTreeWidgetItem* parentItem, int row) const
{
    if (row < 0)
        return nullptr;
    return parentItem ? parentItem->child(row) : m_pTree->topLevelItem(row);
}

int KvtNodeTree::itemRow(NuvNode* node, QTreeWidgetItem* parentItem) const
{
    const QVector<NuvNode*>& siblings = node->m_pParentNode->m_children;
    // Walks the earlier siblings backwards. For example, for a node at row 3 whose sibling 2 has
    // no item and whose sibling 1 sits at item row 1, the result is 2. Siblings whose item lies
    // under another parent are skipped, and 0 means the node goes first.
    for (int i = node->row() - 1; i >= 0; --i) {
        QTreeWidgetItem* before = itemOf(siblings[i]);
        if (!before || before->parent() != parentItem)
            continue;
        // Items follow their nodes' order, so while every earlier sibling
        // has an item the sibling's row is its item's row.
        if (itemAt(parentItem, i) == before)
            return i + 1;
        // Linear search, used only when the items no longer match the node order.
        return (parentItem ? parentItem->indexOfChild(before) : m_pTree->indexOfTopLevelItem(before)) + 1;
    }
    return 0;
}

QModelIndex KvtNodeTree::indexOf(NuvNode* node) const
{
    QTreeWidgetItem* item = itemOf(node);
    if (!item)
        return QModelIndex();
    QTreeWidgetItem* parentItem = item->parent();
    // The node's row is tried first so that the linear indexOfChild is needed only when the items
    // and nodes differ.
    int row = node->row();
    if (itemAt(parentItem, row) != item)
        row = parentItem ? parentItem->indexOfChild(item) : m_pTree->indexOfTopLevelItem(item);
    // Recurses up to the top level to build the parent's index.
    const QModelIndex parent = parentItem ? indexOf(nodeOf(parentItem)) : QModelIndex();
    return m_pTree->model()->index(row, 0, parent);
}

void KvtNodeTree::fillItem(QTreeWidgetItem* item, NuvNode* node)
{
    item->setFlags(kItemFlags);
    item->setCheckState(0, node->m_pAttribute->attrValue("visible", 1) ? Qt::Checked : Qt::Unchecked);
    item->setData(0, Qt::UserRole, QVariant::fromValue(reinterpret_cast<quintptr>(node)));
    item->setText(0, node->m_pAttribute->attrValue("name", ""));
    item->setSizeHint(0, kItemSize);
}

QTreeWidgetItem* KvtNodeTree::makeItems(NuvNode* node)
{
    auto* item = new QTreeWidgetItem;
    fillItem(item, node);
    // Registered before the children, and a child that already has an item is skipped, so no node
    // ever gets two items.
    m_items.insert(node, item);
    QList<QTreeWidgetItem*> children;
    children.reserve(node->m_children.size());
    for (NuvNode* child : node->m_children)
        if (!m_items.contains(child))
            children.append(makeItems(child));
    // The children are added in one call, as in rebuildSlide.
    item->addChildren(children);
    return item;
}

void KvtNodeTree::expandItems(QTreeWidgetItem* item)
{
    // Leaves are not expanded, only items that have children.
    if (item->childCount() == 0)
        return;
    item->setExpanded(true);
    for (int i = 0; i < item->childCount(); ++i)
        expandItems(item->child(i));
}

void KvtNodeTree::forgetItems(QTreeWidgetItem* item)
{
    // Must run before the item is deleted, since a deleted item's node can no longer be read.
    // Deleting an item also deletes its children, so their entries go too.
    m_items.remove(nodeOf(item));
    for (int i = 0; i < item->childCount(); ++i)
        forgetItems(item->child(i));
}

void KvtNodeTree::selectIndexes(const QVector<QModelIndex>& indexes, bool clear)
{
    // Neighbouring rows make one range, so a whole selected level is one.
    QItemSelection selection;
    // Merges runs of consecutive rows under one parent, so rows 2, 3, 4 and 7 under one parent
    // give the ranges 2–4 and 7–7. Indexes that are not sorted still get selected, only as more
    // ranges.
    for (int i = 0; i < indexes.size();) {
        int last = i;
        while (last + 1 < indexes.size() && indexes[last + 1].parent() == indexes[i].parent()
               && indexes[last + 1].row() == indexes[last].row() + 1)
            ++last;
        selection.append(QItemSelectionRange(indexes[i], indexes[last]));
        i = last + 1;
    }
    QItemSelectionModel* model = m_pTree->selectionModel();
    // With clear set, even an empty list clears the selection.
    if (clear)
        model->select(selection, QItemSelectionModel::ClearAndSelect);
    else if (!selection.isEmpty())
        model->select(selection, QItemSelectionModel::Select);
}

void KvtNodeTree::selectItemsOfSelection(const QList<QTreeWidgetItem*>& items)
{
    NuvManipulator* m = manipulator();
    if (!m || m->m_selNodes.isEmpty())
        return;
    QVector<QModelIndex> indexes;
    QList<QTreeWidgetItem*> pending = items;
    // Popping from the end visits siblings from last to first; reversing the list afterwards puts
    // siblings in ascending row order, so for example selected rows 1 then 0 become 0 and 1 and
    // merge into one range.
    while (!pending.isEmpty()) {
        QTreeWidgetItem* item = pending.takeLast();
        if (m->isSelected(nodeOf(item)))
            indexes.append(indexOf(nodeOf(item)));
        for (int i = 0; i < item->childCount(); ++i)
            pending.append(item->child(i));
    }
    std::reverse(indexes.begin(), indexes.end());
    selectIndexes(indexes, false);
}

void KvtNodeTree::addNode(NuvNode* node)
{
    NuvNode* parent = node ? node->m_pParentNode : nullptr;
    // A node without a parent is a slide root or null, and a node that already has an item is
    // already shown.
    if (!parent || itemOf(node))
        return;
    // A slide's root has no parent; its children are the top level.
    QTreeWidgetItem* parentItem = parent->m_pParentNode ? itemOf(parent) : nullptr;
    // The parent is not shown yet, and its item will bring this node's item along when it is made.
    if (parent->m_pParentNode && !parentItem)
        return;
    const QScopedValueRollback<bool> updating(m_bUpdating, true);
    // At the node's own place, so an undone delete or move shows where the
    // node stands again.
    const int row = itemRow(node, parentItem);
    QTreeWidgetItem* item = makeItems(node);
    if (parentItem) {
        parentItem->insertChild(row, item);
        // Expanded so that the new item can be seen.
        parentItem->setExpanded(true);
    } else {
        m_pTree->insertTopLevelItem(row, item);
    }
    expandItems(item);
    // Reselects any selected nodes within the new subtree.
    selectItemsOfSelection({item});
}

void KvtNodeTree::delNode(NuvNode* node)
{
    QTreeWidgetItem* item = itemOf(node);
    if (!item)
        return;
    const QScopedValueRollback<bool> updating(m_bUpdating, true);
    // Forgotten first, because nodeOf cannot be read once the item is deleted.
    forgetItems(item);
    delete item;
}

void KvtNodeTree::updNode(NuvNode* node)
{
    QTreeWidgetItem* item = itemOf(node);
    if (!item)
        return;
    const QScopedValueRollback<bool> updating(m_bUpdating, true);
    item->setText(0, node->m_pAttribute->attrValue("name", ""));
    item->setCheckState(0, node->m_pAttribute->attrValue("visible", 1) ? Qt::Checked : Qt::Unchecked);
}

bool KvtNodeTree::selNode(NuvNode* node, QItemSelectionModel::SelectionFlags flags)
{
    const QModelIndex index = indexOf(node);
    // A null node gives an invalid index, which is still passed on and leaves no current item.
    if (node && !index.isValid())
        return false;
    const QScopedValueRollback<bool> updating(m_bUpdating, true);
    m_pTree->selectionModel()->setCurrentIndex(index, flags);
    return true;
}

void KvtNodeTree::selNodes(const QVector<NuvNode*>& nodes)
{
    const QScopedValueRollback<bool> updating(m_bUpdating, true);
    QVector<QModelIndex> indexes;
    indexes.reserve(nodes.size());
    for (NuvNode* node : nodes) {
        const QModelIndex index = indexOf(node);
        if (index.isValid())
            indexes.append(index);
    }
    selectIndexes(indexes, true);
    // NoUpdate moves the current item without changing the selection that selectIndexes just made.
    m_pTree->selectionModel()->setCurrentIndex(indexes.isEmpty() ? QModelIndex() : indexes.last(),
                                               QItemSelectionModel::NoUpdate);
}

QString KvtNodeTree::currentName() const
{
    NuvManipulator* m = manipulator();
    NuvNode* node = m ? m->currentNode() : nullptr;
    return node ? node->m_pAttribute->attrValue("name", "") : QString();
}

void KvtNodeTree::pickSelectedItems()
{
    NuvManipulator* m = manipulator();
    // Ignored while items are being written here, or the tree's own selection changes would be
    // picked back into the view.
    if (m_bUpdating || !m)
        return;
    // The manipulator's selection is replaced by the nodes of the tree's selected items, and the
    // manipulator is shown once all of them are added.
    m->clearNode(false);
    for (QTreeWidgetItem* item : m_pTree->selectedItems())
        m->addNode(nodeOf(item), false);
    m->showManipulator(true);
}

bool KvtNodeTree::pickClicked(QWidget* popup)
{
    if (m_bUpdating)
        return false;
    // Holding Control keeps the popup open for picking more nodes.
    if (!(QApplication::keyboardModifiers() & Qt::ControlModifier)) {
        popup->hide();
        if (m_pView)
            m_pView->setFocus(Qt::OtherFocusReason);
    }
    pickSelectedItems();
    return true;
}

void KvtNodeTree::showCurrentName(QLineEdit* edit) const
{
    edit->setText(currentName());
    // The cursor goes to 0 so that a long name shows its start.
    edit->setCursorPosition(0);
}

void KvtNodeTree::writeItem(QTreeWidgetItem* item, int column)
{
    // Only column 0 holds node data.
    if (m_bUpdating || !item || column != 0)
        return;
    NuvPresentation* doc = m_pView ? m_pView->m_pPresentation : nullptr;
    if (NuvNode* node = nodeOf(item)) {
        // Both keys are written on every edit, whichever of them changed.
        const QMap<QString, QString> values{{"visible", Int2Str(item->checkState(0) == Qt::Checked ? 1 : 0)},
                                            {"name", item->text(0)}};
        const NuvAttribute::Map before = node->m_pAttribute->pairs();
        for (auto it = values.cbegin(); it != values.cend(); ++it)
            node->m_pAttribute->setAttrValue(it.key(), it.value());
        // Puts each written key back to its earlier value, or removes it when the node did not
        // have it before.
        const auto takeBack = [node, &before, &values] {
            for (auto it = values.cbegin(); it != values.cend(); ++it)
                before.contains(it.key()) ? node->m_pAttribute->setAttrValue(it.key(), before.value(it.key()))
                                          : node->m_pAttribute->removeAttr(it.key());
        };
        // When the document refuses the commit, the item is rewritten from the node and the slide
        // is not marked modified.
        if (doc && !doc->commitUnrecorded(takeBack)) {
            updNode(node); // the item shows the node as it stays
            return;
        }
    }
    if (NuvSlide* slide = doc ? doc->getSlideByIdx(doc->m_nCurSlide) : nullptr)
        slide->setModified();
}

void KvtNodeTree::moveDropped(const QVector<QTreeWidgetItem*>& items)
{
    NuvPresentation* doc = m_pView ? m_pView->m_pPresentation : nullptr;
    NuvSlide* slide = doc ? doc->getSlideByIdx(doc->m_nCurSlide) : nullptr;
    // Read before the move, while the items stand where they were dropped.
    const QHash<const QTreeWidgetItem*, int> rows = droppedRows(items);
    QVector<NuvNode*> nodes, parents;
    QVector<int> places;
    // Walks the items from last to first, so the three lists hold the items in reverse order.
    // Top-level items need the slide's root as their parent, so they are skipped when there is no
    // slide, and a row that was not found is passed as -1.
    for (int i = items.size() - 1; i >= 0; --i) {
        QTreeWidgetItem* item = items[i];
        QTreeWidgetItem* parentItem = item->parent();
        if (!parentItem && !slide)
            continue;
        nodes.append(nodeOf(item));
        parents.append(parentItem ? nodeOf(parentItem) : slide->m_pRoot);
        places.append(rows.value(item, -1));
    }
    NuvManipulator* m = manipulator();
    if (nodes.isEmpty() || !m)
        return;
    m->dragNode(nodes, parents, places);
    // The toolkit's move leaves the moved items unselected; the view still
    // holds their nodes.
    selNodes(m->m_selNodes);
}

QHash<const QTreeWidgetItem*, int> KvtNodeTree::droppedRows(const QVector<QTreeWidgetItem*>& items) const
{
    // One pass over the items under each parent, not a search for each item.
    const QSet<const QTreeWidgetItem*> dropped(items.begin(), items.end());
    QSet<const QTreeWidgetItem*> parentsDone;
    QHash<const QTreeWidgetItem*, int> rows;
    for (const QTreeWidgetItem* item : items) {
        QTreeWidgetItem* parentItem = item->parent();
        // Top-level items share the null parent as one key.
        if (parentsDone.contains(parentItem))
            continue;
        parentsDone.insert(parentItem);
        const int count = parentItem ? parentItem->childCount() : m_pTree->topLevelItemCount();
        for (int row = 0; row < count; ++row)
            if (const QTreeWidgetItem* child = itemAt(parentItem, row); dropped.contains(child))
                rows.insert(child, row);
    }
    return rows;
}
