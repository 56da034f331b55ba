/*
 * Builds node tree items depth first, so each subtree keeps its children's order. Items are found
 * again by node through getTreeNodeItem.
 */
#include "nodetreeitems.h"

#include "nuvattribute.h"
#include "nuvnode.h"
#include "nuvuiutil.h"

#include <QTreeWidget>

namespace {

void addItems(QTreeWidget* tree, QTreeWidgetItem* parent, NuvNode* node)
{
    auto* item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(tree);
    item->setText(0, node->m_pAttribute->attrValue("name", ""));
    item->setCheckState(0, node->m_pAttribute->attrValue("visible", 1) != 0 ? Qt::Checked : Qt::Unchecked);
    item->setData(0, Qt::UserRole, QVariant::fromValue(reinterpret_cast<quintptr>(node)));
    for (NuvNode* child : node->m_children)
        addItems(tree, item, child);
}

} // namespace

void addNodeTreeItems(QTreeWidget* tree, NuvNode* node)
{
    if (tree && node)
        addItems(tree, getTreeNodeItem(tree, node->m_pParentNode), node);
}

void fillNodeTree(QTreeWidget* tree, NuvNode* root)
{
    tree->clear();
    // The root itself gets no item; its children form the top level.
    if (root)
        for (NuvNode* node : root->m_children)
            addItems(tree, nullptr, node);
}

void removeNodeTreeItem(QTreeWidget* tree, NuvNode* node)
{
    delete getTreeNodeItem(tree, node);
}
