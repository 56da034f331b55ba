/*
 * Runs the main tool bar. It passes node-tree changes both ways between the tree picker and the
 * view's manipulator, starts edit commands, drives the format brush, and plays or stops slide 0.
 * KvtNodeTree::buildPicker makes the tree widget, and a KvtNodeTree helper keeps it in step.
 * Manipulator signals (add, delete, select, update) reach the helper through the slots here, and
 * clicks, edits and drops in the tree go back the same way. Each change that can move the
 * selection ends with showCurrentName, so the combo box's line edit names the current node. The
 * manipulator is looked up through g_pMain at each use, and edit commands do nothing while there
 * is none.
 */
#include "kvttoolbar.h"

#include "ui_kvttoolbar.h"

#include "kvtnodetree.h"
#include "tovramain.h"
#include "treelineedit.h"

#include "nuvinternaltree.h"

#include "nuvmanipulator.h"
#include "nuvnode.h"
#include "nuvpresentation.h"
#include "nuvslide.h"
#include "nuvuiutil.h"
#include "qogreglwidget.h"

#include <QElapsedTimer>
#include <QMenu>

KvtToolbar::KvtToolbar(QWidget* parent) : QWidget(parent), ui(new Ui::KvtToolbar)
{
    // setupUi must come first, because setToolTips, buildExportMenu and the lines below reach
    // their widgets through ui.
    ui->setupUi(this);
    setToolTips();
    buildExportMenu();
    // While the slide plays, Play shows the stop sign: the next click stops it.
    QIcon play = ui->btn_play->icon();
    // The stop icon is the On state, so it shows while btn_play is checked, and the normal icon
    // comes back when stopPlay unchecks it.
    play.addFile(":/res/stop.ico", QSize(), QIcon::Normal, QIcon::On);
    ui->btn_play->setIcon(play);
    // The view may be absent. KvtNodeTree then gets null, and the manipulator's signals are left
    // unconnected, since only a view present here is wired.
    QOgreGLWidget* view = g_pMain ? g_pMain->m_pOgreWidget : nullptr;
    const KvtNodeTree::Picker picker = KvtNodeTree::buildPicker(ui->cmbNode, this, true);
    m_pTreePopup = picker.popup;
    m_pNodeTree = picker.tree;
    m_pNodes = new KvtNodeTree(m_pNodeTree, view);
    // Drops, clicks and in-place edits in the tree go to the slots below, which hand them to
    // m_pNodes.
    connect(m_pNodeTree, &NuvInternalTree::dropItems, this, &KvtToolbar::on_dropNodes);
    connect(m_pNodeTree, &QTreeWidget::itemClicked, this, &KvtToolbar::on_nodeTree_itemSelectionChanged);
    if (view)
        connectManipulator(view->m_pManipulator);
    connect(m_pNodeTree, &QTreeWidget::itemChanged, this, &KvtToolbar::on_treeNode_itemChanged);
    connect(picker.edit, &TreeLineEdit::clicked, ui->cmbNode, &TreeComboBox::doPopup);
}

KvtToolbar::~KvtToolbar()
{
    // m_pBrushTime can still be set after a single click turned the brush on; deleting null does
    // nothing.
    delete m_pBrushTime;
    delete m_pNodes;
    delete ui;
}

NuvManipulator* KvtToolbar::manipulator()
{
    return g_pMain && g_pMain->m_pOgreWidget ? g_pMain->m_pOgreWidget->m_pManipulator : nullptr;
}

void KvtToolbar::setToolTips()
{
    ui->btn_export->setToolTip(plain2HtmlToolTip(tr("Export"), tr("Export image or animation")));
    ui->btn_formatbrush->setToolTip(plain2HtmlToolTip(
        tr("Format Brush"), tr("Copy selected node format to another node.<br>double click can copy to multi-nodes")));
    ui->btn_editnode->setToolTip(
        plain2HtmlToolTip(tr("Edit Content"), tr("Edit the content of selected node, edit text,image...")));
}

void KvtToolbar::buildExportMenu()
{
    m_pExportMenu = new QMenu(this);
    QAction* image = m_pExportMenu->addAction(QIcon(":/res/export_image.ico"), tr("Export Image"));
    QAction* animation = m_pExportMenu->addAction(QIcon(":/res/export_animation.ico"), tr("Export Animation"));
    image->setObjectName("actionToolbarExportImage");
    animation->setObjectName("actionToolbarExportAnimation");
    // The lambdas look g_pMain up when the action fires, so without a main window a choice does
    // nothing.
    connect(image, &QAction::triggered, this, [] {
        if (g_pMain)
            g_pMain->on_actionExport_triggered();
    });
    connect(animation, &QAction::triggered, this, [] {
        if (g_pMain)
            g_pMain->on_actionExport_Animation_triggered();
    });
    ui->btn_export->setMenu(m_pExportMenu);
}

void KvtToolbar::connectManipulator(NuvManipulator* m)
{
    connect(m, &NuvManipulator::cutAction, this, &KvtToolbar::on_btn_cut_clicked);
    connect(m, &NuvManipulator::copyAction, this, &KvtToolbar::on_btn_copy_clicked);
    connect(m, &NuvManipulator::pasteAction, this, &KvtToolbar::on_btn_paste_clicked);
    connect(m, &NuvManipulator::startFormatingFinish, this, &KvtToolbar::on_formatbrush_finish);
    connect(m, &NuvManipulator::formatingStyle, this, &KvtToolbar::on_formatingStyle);
    connect(m, &NuvManipulator::addNodeTree, this, &KvtToolbar::addNode);
    connect(m, &NuvManipulator::delNodeTree, this, &KvtToolbar::delNode);
    connect(m, &NuvManipulator::selNodeTree, this, &KvtToolbar::selNode);
    connect(m, &NuvManipulator::selNodesTree, this, &KvtToolbar::selNodes);
    connect(m, &NuvManipulator::updNodeTree, this, &KvtToolbar::updNode);
}

void KvtToolbar::changeEvent(QEvent* event)
{
    // The menu's texts are set by position. Index 0 is the image action and 1 the animation
    // action, in the order buildExportMenu adds them, so the two places must change together.
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        setToolTips();
        const QList<QAction*> actions = m_pExportMenu->actions();
        actions[0]->setText(tr("Export Image"));
        actions[1]->setText(tr("Export Animation"));
    }
    QWidget::changeEvent(event);
}

// ---------------------------------------------------------------- node tree

void KvtToolbar::setPresentation(NuvPresentation* doc)
{
    // The tree is refilled from the document first, then the line edit shows the name the new tree
    // gives.
    m_pNodes->rebuild(doc);
    showCurrentName();
}

void KvtToolbar::showCurrentName()
{
    m_pNodes->showCurrentName(ui->cmbNode->lineEdit());
}

void KvtToolbar::addNode(NuvNode* node)
{
    m_pNodes->addNode(node);
}

void KvtToolbar::delNode(NuvNode* node)
{
    m_pNodes->delNode(node);
}

void KvtToolbar::updNode(NuvNode* node)
{
    m_pNodes->updNode(node);
    showCurrentName();
}

void KvtToolbar::selNode(NuvNode* node, QItemSelectionModel::SelectionFlags flags)
{
    // The name is redrawn only when m_pNodes reports that the selection changed.
    if (m_pNodes->selNode(node, flags))
        showCurrentName();
}

void KvtToolbar::selNodes(QVector<NuvNode*> nodes)
{
    m_pNodes->selNodes(nodes);
    showCurrentName();
}

void KvtToolbar::on_nodeTree_itemSelectionChanged()
{
    // The popup is passed to pickClicked; the name is refreshed only when it reports a pick.
    if (m_pNodes->pickClicked(m_pTreePopup))
        showCurrentName();
}

void KvtToolbar::on_treeNode_itemChanged(QTreeWidgetItem* item, int column)
{
    m_pNodes->writeItem(item, column);
}

void KvtToolbar::on_dropNodes(QVector<QTreeWidgetItem*> items)
{
    m_pNodes->moveDropped(items);
}

// ---------------------------------------------------------------- edit commands

void KvtToolbar::runCommand(void (NuvManipulator::*command)())
{
    // command points to a no-argument member of NuvManipulator, so each edit slot is one line;
    // with no manipulator nothing runs.
    if (NuvManipulator* m = manipulator())
        (m->*command)();
}

void KvtToolbar::on_btn_copy_clicked()
{
    runCommand(&NuvManipulator::copyNode);
}

void KvtToolbar::on_btn_paste_clicked()
{
    runCommand(&NuvManipulator::pasteNode);
}

void KvtToolbar::on_btn_delete_clicked()
{
    runCommand(&NuvManipulator::delNode);
}

void KvtToolbar::on_btn_cut_clicked()
{
    runCommand(&NuvManipulator::cutNode);
}

void KvtToolbar::on_btn_editnode_clicked()
{
    runCommand(&NuvManipulator::editNode);
}

// ---------------------------------------------------------------- format brush

bool KvtToolbar::brushSourceOk(NuvManipulator* m) const
{
    // The brush copies from exactly one selected node of type basenode. No selection, several
    // nodes or another type refuse it.
    return m && m->m_selNodes.size() == 1 && m->m_selNodes[0]->type() == QLatin1String("basenode");
}

void KvtToolbar::on_btn_formatbrush_clicked()
{
    NuvManipulator* m = manipulator();
    QToolButton* button = ui->btn_formatbrush;
    // The button has already toggled when clicked is emitted, so checked is its new state.
    const bool checked = button->isChecked();
    if (checked && !brushSourceOk(m)) {
        button->setChecked(false);
        return;
    }
    // A click that unchecks the button within kBrushDoubleClickMs of the checking click is the
    // second half of a double click. Example: checked at 0 ms and clicked again at 250 ms gives
    // 250 <= 399, so the button is checked again, the timer is dropped and startFormating(1) runs.
    // A second click at 500 ms ends the brush instead.
    if (m_pBrushTime && !checked && m_pBrushTime->elapsed() <= kBrushDoubleClickMs) {
        // The second click of a double click: the brush stays on for several targets.
        button->setChecked(true);
        delete m_pBrushTime;
        m_pBrushTime = nullptr;
        m->startFormating(1);
        return;
    }
    // A first click starts a fresh timer and a single-target stroke with startFormating(0).
    if (checked) {
        delete m_pBrushTime;
        m_pBrushTime = new QElapsedTimer;
        m_pBrushTime->start();
        m->startFormating(0);
        return;
    }
    // A plain uncheck ends the brush only while the manipulator's format state is not -1;
    // otherwise nothing changes.
    if (!m || m->m_nFormatState == -1)
        return;
    button->setChecked(false);
    m->endFormating();
}

void KvtToolbar::on_formatbrush_finish()
{
    // Runs when the manipulator reports the stroke finished. The button is unchecked before
    // endFormating, in either brush mode.
    ui->btn_formatbrush->setChecked(false);
    if (NuvManipulator* m = manipulator())
        m->endFormating();
}

// The property panel applies a brush stroke, once, by the same rules.
void KvtToolbar::on_formatingStyle() {}

// ---------------------------------------------------------------- play

void KvtToolbar::on_btn_play_clicked()
{
    // Only the first slide is played; without a document or slide 0 the click does nothing.
    NuvPresentation* doc = g_pMain ? g_pMain->m_pPresentation : nullptr;
    NuvSlide* slide = doc ? doc->getSlideByIdx(0) : nullptr;
    if (!slide)
        return;
    if (ui->btn_play->isChecked()) {
        // Play follows the playback: it is unchecked when the slide ends by itself.
        connect(slide, &NuvSlide::animateStop, this, &KvtToolbar::stopPlay, Qt::UniqueConnection);
        slide->m_bPlayFlag = false;
        slide->play();
    } else {
        slide->stop(false, false);
        // Back at the start: the view shows the slide as it was before playing.
        if (g_pMain->m_pOgreWidget)
            g_pMain->m_pOgreWidget->update();
    }
}

void KvtToolbar::stopPlay()
{
    ui->btn_play->setChecked(false);
}
