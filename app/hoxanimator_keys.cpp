// The editing half of the timeline: the target, its node tree, easing and
// loops, and the key-frame operations at the cursor.
#include "hoxanimator.h"

#include "hoxcameraproperty.h"
#include "hoxlightproperty.h"
#include "hoxsceneproperty.h"
#include "kvtnodetree.h"
#include "tovramain.h"
#include "ui_hoxanimator.h"

#include "nuvinternaltree.h"

#include "nuvattribute.h"
#include "nuvkeyframe.h"
#include "nuvkeyframeanimation.h"
#include "nuvnode.h"
#include "nuvpresentation.h"
#include "nuvprompt.h"
#include "nuvslide.h"
#include "nuvstrutil.h"
#include "qogreglwidget.h"

#include <QContextMenuEvent>
#include <QMenu>

namespace {

// Indices of cmb_aniType: 0 is a node, 1 the camera, 2 to 4 the three lights and 5 the scene.
const int kNodeTarget = 0;
const int kCameraTarget = 1;
const int kSceneTarget = 5;
// The value holding a key frame's time, kept out of pastes so a paste never moves a key.
const char* const kKeyPos = "keypos";

// Camera, lights and scene: their key frames belong to the slide, as key
// type target - 1.
bool isSlideTarget(int target)
{
    return target >= kCameraTarget && target <= kSceneTarget;
}

bool isLightTarget(int target)
{
    // Targets 2, 3 and 4; their lights are document light i - 2.
    return target > kCameraTarget && target < kSceneTarget;
}

// Tells on_delAttr whether any key frame holds value, so a removal that would change nothing does
// nothing.
bool anyKeyHas(const QVector<NuvKeyFrame*>& keys, const QString& value)
{
    for (const NuvKeyFrame* key : keys)
        if (key->m_pAttribute->hasAttr(value))
            return true;
    return false;
}

// Puts back the values an item had of these keys, those it lacked taken
// away.
void restoreValues(NuvAttribute* item, const NuvAttribute::Map& before, const QStringList& keys)
{
    // For each key, exactly one of the two calls in the conditional runs.
    for (const QString& key : keys)
        before.contains(key) ? item->setAttrValue(key, before.value(key)) : item->removeAttr(key);
}

} // namespace

// Row i of both tables belongs to target i; on_delAttr maps a chosen name to its key by position,
// so within a row both lists must keep the same length and order.
void HoxAnimator::buildAttrTables()
{
    const QStringList lightNames{tr("Angle"), tr("Color"), tr("Specular color")};
    const QStringList lightKeys{"angle", "clr", "spec_clr"};
    m_attrNames = {{tr("Position"), tr("Rotation"), tr("Scale"), tr("Alpha"), tr("Shape fill color"),
                    tr("Shape bevel color"), tr("Shape distort intensity"), tr("Text fill color"),
                    tr("Text bevel color"), tr("Text distort intensity"), tr("Text effect value"),
                    tr("Text position"), tr("Text angle"), tr("Text letter rotate")},
                   {tr("Position"), tr("Rotation")},
                   lightNames,
                   lightNames,
                   lightNames,
                   {tr("Position"), tr("Rotation"), tr("Scale")}};
    // The node row's shown names must follow the order of NuvKeyFrameAnimation::nodeKeys.
    m_attrKeys = {NuvKeyFrameAnimation::nodeKeys(), {"pos", "rotate"}, lightKeys, lightKeys, lightKeys,
                  {"pos", "rotate", "scale"}};
}

// ------------------------------------------------------------------ target

int HoxAnimator::target() const
{
    // -1 when the combo has no current item; on_btn_DelAttr tests for that.
    return ui->cmb_aniType->currentIndex();
}

NuvNode* HoxAnimator::currentNode() const
{
    return KvtNodeTree::nodeOf(m_pNodeTree->currentItem());
}

// The camera, target 1, has slide list 0, and the scene, target 5, has slide list 4; null without
// a current node, without a slide, or for any other index.
QVector<NuvKeyFrame*>* HoxAnimator::targetKeyFrames() const
{
    const int i = target();
    if (i == kNodeTarget) {
        NuvNode* node = currentNode();
        return node ? &node->m_keyFrames : nullptr;
    }
    return m_pSlide && isSlideTarget(i) ? &m_pSlide->m_keyFrameLists[i - 1] : nullptr;
}

void HoxAnimator::on_cmb_aniType_currentIndexChanged(int)
{
    const int i = target();
    // The ruler repaints at once with the new target's keys.
    ui->timline->repaint();
    ui->btn_AutoKey->setVisible(i == kNodeTarget);
    ui->btn_AddKey->setVisible(i == kNodeTarget);
    ui->btn_SetKey->setVisible(i != kNodeTarget);
    if (i == kCameraTarget) {
        ui->btn_SetKey->setIcon(QIcon(":/res/add_camera.ico"));
        ui->btn_SetKey->setToolTip(tr("Set camera keyframe value"));
    } else if (isLightTarget(i)) {
        ui->btn_SetKey->setIcon(QIcon(":/res/add_light.ico"));
        ui->btn_SetKey->setToolTip(tr("Set light keyframe value"));
    } else if (i == kSceneTarget) {
        ui->btn_SetKey->setIcon(QIcon(":/res/add_scene.ico"));
        ui->btn_SetKey->setToolTip(tr("Set scene keyframe value"));
    }
    if (!m_pSlide) {
        ui->cmbEasing->setEnabled(false);
        return;
    }
    // Guarded so setting the easing combo does not write the shown value back as an edit.
    m_bUpdating = true;
    NuvNode* node = currentNode();
    // Non-node targets read their easing from the slide under a per-target key; 0 is the default
    // where none is stored.
    ui->cmbEasing->setEnabled(i > kNodeTarget || (i == kNodeTarget && node));
    if (i == kNodeTarget && node)
        ui->cmbEasing->setCurrentIndex(node->m_pAttribute->attrValue("speedcurvetype", 0));
    else if (i > kNodeTarget)
        ui->cmbEasing->setCurrentIndex(m_pSlide->m_pAttribute->attrValue(NuvSlide::targetKey("speedcurvetype", i - 1), 0));
    m_bUpdating = false;
}

// ------------------------------------------------------------------ node tree

void HoxAnimator::showCurrentName()
{
    m_pNodes->showCurrentName(ui->cmbNode->lineEdit());
}

void HoxAnimator::addNode(NuvNode* node)
{
    m_pNodes->addNode(node);
}

void HoxAnimator::delNode(NuvNode* node)
{
    m_pNodes->delNode(node);
}

void HoxAnimator::updNode(NuvNode* node)
{
    m_pNodes->updNode(node);
    showCurrentName();
}

void HoxAnimator::selNode(NuvNode* node, QItemSelectionModel::SelectionFlags flags)
{
    // The name and target controls refresh only when m_pNodes reports that it took the selection.
    if (!m_pNodes->selNode(node, flags))
        return;
    showCurrentName();
    on_cmb_aniType_currentIndexChanged(target());
}

void HoxAnimator::selNodes(QVector<NuvNode*> nodes)
{
    m_pNodes->selNodes(nodes);
    showCurrentName();
    on_cmb_aniType_currentIndexChanged(target());
}

void HoxAnimator::on_nodeTree_itemSelectionChanged()
{
    // Only a click that m_pNodes takes as a pick refreshes the name and controls.
    if (!m_pNodes->pickClicked(m_pTreePopup))
        return;
    showCurrentName();
    on_cmb_aniType_currentIndexChanged(target());
}

void HoxAnimator::on_treeNode_itemChanged(QTreeWidgetItem* item, int column)
{
    m_pNodes->writeItem(item, column);
}

void HoxAnimator::on_dropNodes(QVector<QTreeWidgetItem*> items)
{
    m_pNodes->moveDropped(items);
}

// ---------------------------------------------------------- easing and loops

void HoxAnimator::writeTargetKey(const QString& key, int value)
{
    const int i = target();
    if (i == kNodeTarget) {
        NuvNode* node = currentNode();
        if (!node)
            return;
        // The history is opened with the new value, and the view's presentation closes it as one
        // step for this node.
        QMap<QString, QString> keys{{key, Int2Str(value)}};
        node->beginHistory(keys);
        node->m_pAttribute->setIntValue(key, value);
        QOgreGLWidget* view = g_pMain ? g_pMain->m_pOgreWidget : nullptr;
        if (view && view->m_pPresentation) {
            QVector<NuvNode*> nodes{node};
            // When endHistoryNodes fails, the node's animation type is not refreshed.
            if (!view->m_pPresentation->endHistoryNodes(nodes, keys))
                return;
        }
        node->refreshAniType();
    } else if (isSlideTarget(i) && m_pSlide) {
        // The slide stores each target's easing and loops under its own key, from targetKey with
        // slide list i - 1.
        const QString slideKey = NuvSlide::targetKey(key, i - 1);
        NuvAttribute* values = m_pSlide->m_pAttribute;
        // The whole map is taken before the change, so the takeBack sets back or removes just
        // slideKey.
        const NuvAttribute::Map before = values->pairs();
        if (!commitKeys([&] { values->setIntValue(slideKey, value); },
                        [&] { restoreValues(values, before, {slideKey}); }, NuvDocumentCost::Change))
            return;
        m_pSlide->setModified();
        // The camera and the lights show their keys eased anew at the cursor.
        m_pSlide->animate(m_pSlide->m_fCurPos);
    }
}

void HoxAnimator::on_cmbEasing_currentIndexChanged(int)
{
    const int easing = ui->cmbEasing->currentIndex();
    // -1 comes from a combo with no current item; the guard skips values the panel shows itself.
    if (m_bUpdating || easing < 0)
        return;
    writeTargetKey("speedcurvetype", easing);
}

void HoxAnimator::on_btn_nodeloop_clicked()
{
    const int i = target();
    int loops = 0;
    if (i == kNodeTarget) {
        NuvNode* node = currentNode();
        if (!node)
            return;
        // Without a stored value, a target shows one loop.
        loops = node->m_pAttribute->attrValue("looptime", 1);
    } else if (m_pSlide) {
        loops = m_pSlide->m_pAttribute->attrValue(NuvSlide::targetKey("looptime", i - 1), 1);
    }
    bool ok = false;
    // The dialog allows 0 to 999 in steps of 1; a cancelled dialog writes nothing.
    loops = nuvGetInt(this, tr("Loop Time Setup"), tr("Loop Time(0 is always):"), loops, 0, 999, 1, &ok);
    if (!ok)
        return;
    writeTargetKey("looptime", loops);
    // Loops lengthen or shorten the animation.
    updateTimeline();
}

// ------------------------------------------------------- key frames at the cursor

void HoxAnimator::keysEdited()
{
    if (m_pSlide)
        m_pSlide->setModified();
    ui->timline->update();
}

bool HoxAnimator::addKeyAtCursor()
{
    const int i = target();
    const float t = cursorTime();
    // A cursor text that is no time keys nothing (it would key at -1 s).
    if (t < 0)
        return false;
    // A key renewed at the same time is put back as it was, a new one
    // removed, when the document refuses it.
    if (i == kNodeTarget) {
        NuvNode* node = currentNode();
        if (!node)
            return false;
        // The old key's values are taken before addKeyFrame changes them, so the takeBack can
        // restore them.
        const NuvKeyFrame* old = node->getKeyFrame(t);
        const NuvAttribute::Map before = old ? old->m_pAttribute->pairs() : NuvAttribute::Map();
        const bool kept = commitKeys(
            [&] { node->addKeyFrame(t, QString()); },
            [&] {
                if (old)
                    node->getKeyFrame(t)->m_pAttribute->assign(before);
                else
                    node->removeKeyFrame(t);
            },
            NuvDocumentCost::KeyFrame);
        // Refreshed whether the key stayed or was taken back, so the node's animation type matches
        // whichever result stands.
        node->refreshAniType();
        if (!kept)
            return false;
    } else if (isSlideTarget(i) && m_pSlide) {
        QVector<NuvKeyFrame*>& keys = m_pSlide->m_keyFrameLists[i - 1];
        // NuvKeyFrameAnimation::keyFrameAt finds the key at t in the slide's list for this target.
        const NuvKeyFrame* old = NuvKeyFrameAnimation::keyFrameAt(keys, t);
        const NuvAttribute::Map before = old ? old->m_pAttribute->pairs() : NuvAttribute::Map();
        if (!commitKeys(
                [&] { m_pSlide->addKeyFrame(t, i - 1); },
                [&] {
                    if (old)
                        NuvKeyFrameAnimation::keyFrameAt(keys, t)->m_pAttribute->assign(before);
                    else
                        m_pSlide->removeKeyFrame(t, i - 1);
                },
                NuvDocumentCost::KeyFrame))
            return false;
    } else {
        return false;
    }
    keysEdited();
    return true;
}

bool HoxAnimator::commitKeys(const std::function<void()>& make, const std::function<void()>& takeBack,
                             NuvDocumentCost::Edit edit)
{
    NuvPresentation* doc = m_pSlide ? m_pSlide->m_pPresentation : nullptr;
    // Read before make runs, so a refusal puts the modified flag back as it was.
    const bool wasModified = doc && doc->m_bModified;
    make();
    // Without a document, the edit stands and counts as kept.
    if (!doc)
        return true;
    return doc->commitUnrecorded(
        [&] {
            takeBack();
            doc->setModified(wasModified);
            // The ruler repaints so a key that was taken back disappears from it.
            ui->timline->update();
        },
        edit);
}

void HoxAnimator::on_btn_AddKey_clicked()
{
    addKeyAtCursor();
}

void HoxAnimator::on_keyframe_valueChanged()
{
    // Connected to every key panel's valueChanged, so each panel edit renews the key at the
    // cursor.
    addKeyAtCursor();
}

void HoxAnimator::on_btn_DelKey_clicked()
{
    const int i = target();
    const float t = cursorTime();
    bool removed = false;
    // Only a key standing at the cursor time is removed; when there is none, the slide is not
    // marked modified.
    if (i == kNodeTarget) {
        if (NuvNode* node = currentNode())
            removed = node->removeKeyFrame(t);
    } else if (isSlideTarget(i) && m_pSlide) {
        removed = m_pSlide->removeKeyFrame(t, i - 1);
    }
    if (removed)
        keysEdited();
}

// Before starts a millisecond early, so a key at the cursor itself is passed.
NuvKeyFrame* HoxAnimator::neighbourKey(bool before) const
{
    const int i = target();
    // A key at 2.000 s with the cursor there: before searches from 1.999 s, so it skips that key
    // and finds the one before.
    const float t = before ? cursorTime() - 0.001f : cursorTime();
    if (i == kNodeTarget) {
        NuvNode* node = currentNode();
        if (!node)
            return nullptr;
        return before ? node->getBeforeKeyFrame(t, QString(), false) : node->getNextKeyFrame(t, QString(), false);
    }
    if (!isSlideTarget(i) || !m_pSlide)
        return nullptr;
    return before ? m_pSlide->getBeforeKeyFrame(t, i - 1, false) : m_pSlide->getNextKeyFrame(t, i - 1, false);
}

void HoxAnimator::on_btn_BeforeKey_clicked()
{
    // With no key in that direction, the cursor stays where it is.
    if (NuvKeyFrame* key = neighbourKey(true)) {
        moveCursorToKey(key);
        ui->timline->update();
    }
}

void HoxAnimator::on_btn_NextKey_clicked()
{
    if (NuvKeyFrame* key = neighbourKey(false)) {
        moveCursorToKey(key);
        ui->timline->update();
    }
}

// Every value of the node's key frame at the cursor joins the clipboard,
// replacing a value of the same name copied before.
void HoxAnimator::on_copy_Keyframe()
{
    NuvNode* node = target() == kNodeTarget ? currentNode() : nullptr;
    if (!node)
        return;
    const float t = cursorTime();
    // Keys match the cursor to comparePos's tolerance, not exactly.
    for (const NuvKeyFrame* key : node->m_keyFrames)
        if (comparePos(key->keyPos(), t) == 0)
            for (auto it = key->m_pAttribute->begin(); it != key->m_pAttribute->end(); ++it)
                m_keyClipboard.insert(it.key(), it.value());
}

// Pastes into the node's key frame at the cursor, which keeps its time.
// Where the node has no key frame there, nothing is pasted.
void HoxAnimator::on_paste_Keyframe()
{
    NuvNode* node = target() == kNodeTarget && !m_keyClipboard.isEmpty() ? currentNode() : nullptr;
    NuvKeyFrame* key = node ? node->getKeyFrame(cursorTime()) : nullptr;
    NuvPresentation* doc = m_pSlide ? m_pSlide->m_pPresentation : nullptr;
    if (!key || !doc)
        return;
    // The clipboard keeps its keypos; only this copy drops it.
    QMap<QString, QString> pasted = m_keyClipboard;
    pasted.remove(QLatin1String(kKeyPos));
    // Values the key lacks are added to it: all of them or none.
    const NuvAttribute::Map before = key->m_pAttribute->pairs();
    // The takeBack restores only the pasted names, so values the key held that were not pasted are
    // left as they are.
    const bool kept = commitKeys(
        [&] {
            for (auto it = pasted.cbegin(); it != pasted.cend(); ++it)
                key->m_pAttribute->setAttrValue(it.key(), it.value());
        },
        [&] { restoreValues(key->m_pAttribute, before, pasted.keys()); }, NuvDocumentCost::Paste);
    // Refreshed whether the paste was kept or taken back.
    node->refreshAniType();
    if (kept)
        keysEdited();
}

QWidget* HoxAnimator::fillKeyPanel(int i)
{
    if (i == kCameraTarget) {
        // The panel keys the slide it was given; releaseKeyPanels clears it again on unbind.
        m_pCameraProperty->m_pSlide = m_pSlide;
        m_pCameraProperty->updateCurValue();
        return m_pCameraProperty;
    }
    if (isLightTarget(i)) {
        // The lights of the slide's own document, which its keys turn.
        NuvPresentation* doc = m_pSlide->m_pPresentation;
        // Target 2 is light 0; a document with fewer lights gets no panel, and nothing opens.
        if (!doc || i - 2 >= doc->m_lights.size())
            return nullptr;
        m_pLightProperty->updateCurValue(doc->m_lights[i - 2]);
        return m_pLightProperty;
    }
    if (i == kSceneTarget) {
        m_pSceneProperty->m_pSlide = m_pSlide;
        m_pSceneProperty->updateCurValue(m_pSlide->m_pRoot);
        return m_pSceneProperty;
    }
    return nullptr;
}

// Keys the target at the cursor, then opens its panel above the button;
// each edit there keys the target again.
void HoxAnimator::on_btn_SetKey_clicked()
{
    const int i = target();
    if (!m_pSlide || !isSlideTarget(i))
        return;
    // The key is made before the panel opens, so the panel's later edits renew a key that already
    // exists.
    addKeyAtCursor();
    QWidget* panel = fillKeyPanel(i);
    if (!panel)
        return;
    panel->show();
    const QRect r = ui->btn_SetKey->contentsRect();
    // The panel's bottom edge sits on the button's top.
    panel->move(ui->btn_SetKey->mapToGlobal(QPoint(r.left(), r.top() - panel->height())));
}

void HoxAnimator::on_btn_DelAttr_clicked()
{
    const int i = target();
    if (i < 0)
        return;
    // One menu, kept and rebuilt on each click.
    if (!m_pAttrMenu)
        m_pAttrMenu = new QMenu(this);
    m_pAttrMenu->clear();
    // value gives an empty list for an index with no row, so the menu is empty.
    for (const QString& name : m_attrNames.value(i))
        m_pAttrMenu->addAction(name, this, &HoxAnimator::on_delAttr);
    const QRect r = ui->btn_DelAttr->contentsRect();
    // The menu is not shown yet, so its size hint places it above the button.
    m_pAttrMenu->popup(ui->btn_DelAttr->mapToGlobal(QPoint(r.left(), r.top() - m_pAttrMenu->sizeHint().height())));
}

// Removes the chosen value from all of the target's key frames; key frames
// left without values go.
void HoxAnimator::on_delAttr()
{
    auto* action = qobject_cast<QAction*>(sender());
    const int i = target();
    // The action's text is matched back to a name; a text that matches none gives -1 and removes
    // nothing.
    const int n = action ? m_attrNames.value(i).indexOf(action->text()) : -1;
    QVector<NuvKeyFrame*>* keys = targetKeyFrames();
    if (n < 0 || !keys)
        return;
    // The shown name's position gives the stored key, for example the camera's Rotation is rotate.
    const QString value = m_attrKeys[i][n];
    if (!anyKeyHas(*keys, value))
        return;
    // keys is non-null here only when the target has a current node or a slide, so the
    // dereferences below have one.
    if (i == kNodeTarget)
        currentNode()->removeKeyFrameAttr(value);
    else
        m_pSlide->removeKeyFrameAttr(value, i - 1);
    keysEdited();
}

void HoxAnimator::on_btn_DelAllKey_clicked()
{
    const QVector<NuvKeyFrame*>* keys = targetKeyFrames();
    if (!keys || keys->isEmpty())
        return;
    // No is the default answer, so pressing Enter keeps the keys.
    if (nuvQuestion(this, QString(), tr("Are you sure delete all keyframes?"),
                    QMessageBox::StandardButtons(QMessageBox::Yes | QMessageBox::No), QMessageBox::No)
        != QMessageBox::Yes)
        return;
    const int i = target();
    if (i == kNodeTarget)
        currentNode()->removeAllKeyFrame();
    else
        m_pSlide->removeAllKeyFrame(i - 1);
    keysEdited();
}

void HoxAnimator::contextMenuEvent(QContextMenuEvent* event)
{
    if (!m_pContextMenu)
        m_pContextMenu = new QMenu(this);
    QMenu* menu = m_pContextMenu;
    menu->clear();
    // Non-node targets are edited through their key panel, so Set Keyframe Value takes the place
    // of Add.
    if (target() != kNodeTarget) {
        menu->addAction(tr("Set Keyframe Value"), this, &HoxAnimator::on_btn_SetKey_clicked);
    } else {
        // Copy and paste are offered only when the tree has a current item.
        if (m_pNodeTree->currentItem()) {
            menu->addAction(tr("Copy Keyframe"), this, &HoxAnimator::on_copy_Keyframe);
            menu->addAction(tr("Paste Keyframe"), this, &HoxAnimator::on_paste_Keyframe);
            menu->addSeparator();
        }
        menu->addAction(tr("Add Keyframe"), this, &HoxAnimator::on_btn_AddKey_clicked);
    }
    // Removal is offered for every target and acts on its keys at the cursor or all of them.
    menu->addAction(tr("Remove Keyframe"), this, &HoxAnimator::on_btn_DelKey_clicked);
    menu->addAction(tr("Remove All Keyframes"), this, &HoxAnimator::on_btn_DelAllKey_clicked);
    menu->popup(event->globalPos());
}
