#include "kvttoolbox.h"

#include "hoxanimator.h"
#include "kvttoolbar.h"
#include "tovramain.h"

#include "nuvmanipulator.h"
#include "qogreglwidget.h"

#include <QToolButton>
#include <QVBoxLayout>

KvtToolbox::KvtToolbox(QWidget* parent) : QWidget(parent)
{
    setObjectName("KvtToolbox");
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_pSelect = new QToolButton(this);
    m_pSelect->setObjectName("btn_select");
    m_pSelect->setText(tr("Select"));
    m_pSelect->setCheckable(true);
    m_pSelect->setChecked(true);
    layout->addWidget(m_pSelect);
    layout->addStretch(1);
}

void KvtToolbox::cancelEdit()
{
    m_pSelect->setChecked(true);
    QOgreGLWidget* view = g_pMain ? g_pMain->m_pOgreWidget : nullptr;
    if (view && view->m_pManipulator)
        view->m_pManipulator->setAddNodeMode("", "");
}

void KvtToolbox::addNode(NuvNode* node)
{
    NuvManipulator* m = g_pMain && g_pMain->m_pOgreWidget ? g_pMain->m_pOgreWidget->m_pManipulator : nullptr;
    if (!node || !m)
        return;
    m->clearNode(true);
    if (g_pMain->m_pAnimator)
        g_pMain->m_pAnimator->addNode(node);
    else if (g_pMain->m_pToolbar)
        g_pMain->m_pToolbar->addNode(node);
    m->addNode(node, true);
}

// Importing media as nodes arrives with the full tool box.
void KvtToolbox::on_btn_importsvg_clicked() {}
void KvtToolbox::on_btn_addimage_clicked() {}
void KvtToolbox::on_btn_add3dmodel_clicked() {}
