#include "hoxanimator.h"

#include "nodetreeitems.h"

#include "nuvinternaltree.h"

#include <QVBoxLayout>

HoxAnimator::HoxAnimator(QWidget* parent) : QWidget(parent)
{
    setObjectName("HoxAnimator");
    auto* layout = new QVBoxLayout(this);
    m_pNodeTree = new NuvInternalTree(this);
    m_pNodeTree->setHeaderHidden(true);
    layout->addWidget(m_pNodeTree);
}

void HoxAnimator::addNode(NuvNode* node)
{
    addNodeTreeItems(m_pNodeTree, node);
}

void HoxAnimator::delNode(NuvNode* node)
{
    removeNodeTreeItem(m_pNodeTree, node);
}
