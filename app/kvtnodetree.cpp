#include "kvtnodetree.h"

#include "treecombobox.h"
#include "treelineedit.h"

#include "nuvinternaltree.h"

#include "nuvattribute.h"
#include "nuvmanipulator.h"
#include "nuvnode.h"
#include "nuvpresentation.h"
#include "nuvslide.h"
#include "nuvuiutil.h"
#include "qogreglwidget.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QScopedValueRollback>

namespace {

const QSize kItemSize(100, 20);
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
    auto* tree = new NuvInternalTree(owner);
    tree->setObjectName("nodeTree");
    configureTree(tree);
    // The popup is exactly as tall as the rows: a frame would hide the last one.
    tree->setFrameShape(QFrame::NoFrame);
    popup->hide();
    auto* layout = new QHBoxLayout(popup);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(tree);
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
    return item ? reinterpret_cast<NuvNode*>(item->data(0, Qt::UserRole).value<quintptr>()) : nullptr;
}

NuvManipulator* KvtNodeTree::manipulator() const
{
    return m_pView ? m_pView->m_pManipulator : nullptr;
}

QTreeWidgetItem* KvtNodeTree::itemOf(NuvNode* node) const
{
    return node ? getTreeNodeItem(m_pTree, node, nullptr) : nullptr;
}

void KvtNodeTree::rebuild(NuvPresentation* doc)
{
    m_pTree->clear();
    if (!doc || doc->m_slides.isEmpty())
        return;
    for (NuvNode* node : doc->m_slides[0]->m_pRoot->m_children)
        addNode(node);
}

int KvtNodeTree::itemRow(NuvNode* node, QTreeWidgetItem* parentItem) const
{
    int row = 0;
    if (NuvNode* parent = node->m_pParentNode)
        for (NuvNode* sibling : parent->m_children) {
            if (sibling == node)
                break;
            const QTreeWidgetItem* item = itemOf(sibling);
            row += item && item->parent() == parentItem ? 1 : 0;
        }
    return row;
}

void KvtNodeTree::fillItem(QTreeWidgetItem* item, NuvNode* node)
{
    item->setFlags(kItemFlags);
    item->setCheckState(0, node->m_pAttribute->attrValue("visible", 1) ? Qt::Checked : Qt::Unchecked);
    item->setData(0, Qt::UserRole, QVariant::fromValue(reinterpret_cast<quintptr>(node)));
    item->setText(0, node->m_pAttribute->attrValue("name", ""));
    item->setSizeHint(0, kItemSize);
}

void KvtNodeTree::addNode(NuvNode* node)
{
    if (!node || itemOf(node))
        return;
    const QScopedValueRollback<bool> updating(m_bUpdating, true);
    QTreeWidgetItem* parentItem = itemOf(node->m_pParentNode);
    auto* item = new QTreeWidgetItem;
    // At the node's own place, so an undone delete or move shows where the
    // node stands again.
    if (parentItem) {
        parentItem->insertChild(qMin(itemRow(node, parentItem), parentItem->childCount()), item);
        parentItem->setExpanded(true);
    } else {
        m_pTree->insertTopLevelItem(qMin(itemRow(node, nullptr), m_pTree->topLevelItemCount()), item);
    }
    fillItem(item, node);
    NuvManipulator* m = manipulator();
    item->setSelected(m && m->m_selNodes.contains(node));
    for (NuvNode* child : node->m_children)
        addNode(child);
}

void KvtNodeTree::delNode(NuvNode* node)
{
    QTreeWidgetItem* item = itemOf(node);
    if (!item)
        return;
    const QScopedValueRollback<bool> updating(m_bUpdating, true);
    m_pTree->removeItemWidget(item, 0);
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
    QTreeWidgetItem* item = itemOf(node);
    if (node && !item)
        return false;
    const QScopedValueRollback<bool> updating(m_bUpdating, true);
    m_pTree->setCurrentItem(item, 0, flags);
    return true;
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
    if (m_bUpdating || !m)
        return;
    m->clearNode(false);
    for (QTreeWidgetItem* item : m_pTree->selectedItems())
        m->addNode(nodeOf(item), false);
    m->showManipulator(true);
}

bool KvtNodeTree::pickClicked(QWidget* popup)
{
    if (m_bUpdating)
        return false;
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
    edit->setCursorPosition(0);
}

void KvtNodeTree::writeItem(QTreeWidgetItem* item, int column)
{
    if (m_bUpdating || !item || column != 0)
        return;
    if (NuvNode* node = nodeOf(item)) {
        node->m_pAttribute->setIntValue("visible", item->checkState(0) == Qt::Checked ? 1 : 0);
        node->m_pAttribute->setAttrValue("name", item->text(0));
    }
    NuvPresentation* doc = m_pView ? m_pView->m_pPresentation : nullptr;
    if (NuvSlide* slide = doc ? doc->getSlideByIdx(doc->m_nCurSlide) : nullptr)
        slide->setModified();
}

void KvtNodeTree::moveDropped(const QVector<QTreeWidgetItem*>& items)
{
    NuvPresentation* doc = m_pView ? m_pView->m_pPresentation : nullptr;
    NuvSlide* slide = doc ? doc->getSlideByIdx(doc->m_nCurSlide) : nullptr;
    QVector<NuvNode*> nodes, parents;
    QVector<int> rows;
    for (int i = items.size() - 1; i >= 0; --i) {
        QTreeWidgetItem* item = items[i];
        QTreeWidgetItem* parentItem = item->parent();
        if (!parentItem && !slide)
            continue;
        nodes.append(nodeOf(item));
        parents.append(parentItem ? nodeOf(parentItem) : slide->m_pRoot);
        rows.append(parentItem ? parentItem->indexOfChild(item) : m_pTree->indexOfTopLevelItem(item));
    }
    if (!nodes.isEmpty() && manipulator())
        manipulator()->dragNode(nodes, parents, rows);
}
