#pragma once

class NuvNode;
class QTreeWidget;

// Node trees (the main tool bar's and the timeline's) hold one item per scene
// node: its "name" as text, its "visible" flag as check state and the node in
// Qt::UserRole. Both trees change through these two functions.

// Adds the node's item under its parent node's item (at the top level when
// the parent has none), then items for its children.
void addNodeTreeItems(QTreeWidget* tree, NuvNode* node);
// Empties the tree and adds the items of the root's children, in order.
void fillNodeTree(QTreeWidget* tree, NuvNode* root);
// Removes and deletes the node's item with its children; nothing when the
// tree holds no item for it.
void removeNodeTreeItem(QTreeWidget* tree, NuvNode* node);
