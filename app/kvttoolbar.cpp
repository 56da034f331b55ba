#include "kvttoolbar.h"

#include "tovramain.h"

#include "nuvattribute.h"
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

void KvtToolbar::addNodeItems(NuvNode* node, QTreeWidgetItem* parent)
{
    auto* item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(m_pTree);
    item->setText(0, node->m_pAttribute->attrValue("name", ""));
    item->setData(0, Qt::UserRole, QVariant::fromValue(reinterpret_cast<quintptr>(node)));
    for (NuvNode* child : node->m_children)
        addNodeItems(child, item);
}

void KvtToolbar::setPresentation(NuvPresentation* document)
{
    if (!m_pTree)
        return;
    m_pTree->clear();
    if (!document || document->m_slides.isEmpty())
        return;
    for (NuvNode* node : document->m_slides[0]->m_pRoot->m_children)
        addNodeItems(node, nullptr);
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
