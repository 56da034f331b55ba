#pragma once
#include <QWidget>

class NuvInternalTree;
class NuvNode;

// The key-frame timeline. The main window does not create it; components
// that add or replace nodes register them here whenever it exists, and with
// the main tool bar otherwise.
class HoxAnimator : public QWidget
{
    Q_OBJECT
public:
    explicit HoxAnimator(QWidget* parent = nullptr);

    // The node's item and its children's, under its parent node's item.
    void addNode(NuvNode* node);
    // Removes the node's item, when the tree has one.
    void delNode(NuvNode* node);

    NuvInternalTree* m_pNodeTree;
};
