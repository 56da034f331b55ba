#include "kvttoolbar.h"

#include "nodetreeitems.h"
#include "tovramain.h"

#include "nuvnode.h"
#include "nuvpresentation.h"
#include "nuvslide.h"

#include <QHBoxLayout>
#include <QToolButton>
#include <QTreeWidget>

KvtToolbar::KvtToolbar(QWidget* parent) : QWidget(parent)
{
    setObjectName("KvtToolbar");
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(2, 0, 2, 0);
    m_pTree = new QTreeWidget(this);
    m_pTree->setObjectName("tree_nodes");
    m_pTree->setHeaderHidden(true);
    m_pTree->setMaximumHeight(24);
    m_pTree->setMinimumWidth(180);
    m_pPlay = new QToolButton(this);
    m_pPlay->setObjectName("btn_play");
    m_pPlay->setText(tr("Play"));
    m_pPlay->setCheckable(true);
    layout->addWidget(m_pTree);
    layout->addWidget(m_pPlay);
    layout->addStretch(1);
    connect(m_pPlay, &QToolButton::clicked, this, &KvtToolbar::on_btn_play_clicked);
}

void KvtToolbar::addNode(NuvNode* node)
{
    if (m_pTree)
        addNodeTreeItems(m_pTree, node);
}

void KvtToolbar::delNode(NuvNode* node)
{
    if (m_pTree)
        removeNodeTreeItem(m_pTree, node);
}

void KvtToolbar::setPresentation(NuvPresentation* document)
{
    if (!m_pTree)
        return;
    fillNodeTree(m_pTree, document && !document->m_slides.isEmpty() ? document->m_slides[0]->m_pRoot : nullptr);
}

void KvtToolbar::stopPlay()
{
    const QSignalBlocker block(m_pPlay);
    m_pPlay->setChecked(false);
}

void KvtToolbar::on_btn_play_clicked(bool checked)
{
    NuvPresentation* doc = g_pMain ? g_pMain->m_pPresentation : nullptr;
    NuvSlide* slide = doc ? doc->currentSlide() : nullptr;
    if (!slide) {
        stopPlay();
        return;
    }
    if (checked) {
        slide->m_bPlayFlag = true;
        slide->play();
    } else {
        slide->stop(false);
    }
}
