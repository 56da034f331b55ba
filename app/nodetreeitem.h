#pragma once

class NuvNode;
class QTreeWidget;
class QTreeWidgetItem;

// The item of a scene node in a node tree: its name, its visibility as the
// check state and the node itself in Qt::UserRole. It goes under the item of
// the node's parent (found in the tree) or at the top level.
QTreeWidgetItem* createNodeTreeItem(QTreeWidget* tree, NuvNode* node);
// The node an item stands for, or null.
NuvNode* nodeOfTreeItem(const QTreeWidgetItem* item);
