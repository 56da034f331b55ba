/*
 * Builds and reads the tree item of one node. The node is stored as a raw quintptr in Qt::UserRole
 * and cast back, so the item does not own it and the pointer holds only while the node lives.
 */
#include "nodetreeitem.h"

#include "nuvattribute.h"
#include "nuvnode.h"
#include "nuvuiutil.h"

#include <QTreeWidget>

QTreeWidgetItem* createNodeTreeItem(QTreeWidget* tree, NuvNode* node)
{
    QTreeWidgetItem* parent = getTreeNodeItem(tree, node->m_pParentNode);
    auto* item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(tree);
    // Expands the parent so the new item shows at once.
    if (parent)
        parent->setExpanded(true);
    item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEditable | Qt::ItemIsDragEnabled | Qt::ItemIsDropEnabled |
                   Qt::ItemIsUserCheckable | Qt::ItemIsEnabled);
    item->setCheckState(0, node->m_pAttribute->attrValue("visible", 1) ? Qt::Checked : Qt::Unchecked);
    item->setData(0, Qt::UserRole, QVariant::fromValue(reinterpret_cast<quintptr>(node)));
    item->setText(0, node->m_pAttribute->attrValue("name", ""));
    item->setSizeHint(0, QSize(100, 20));
    return item;
}

NuvNode* nodeOfTreeItem(const QTreeWidgetItem* item)
{
    return item ? reinterpret_cast<NuvNode*>(item->data(0, Qt::UserRole).value<quintptr>()) : nullptr;
}
