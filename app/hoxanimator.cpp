#include "hoxanimator.h"

#include "hoxtimestr.h"
#include "nodetreeitem.h"
#include "tovramain.h"
#include "tovraproperty.h"
#include "treelineedit.h"
#include "ui_hoxanimator.h"

#include "nuvattribute.h"
#include "nuvinternaltree.h"
#include "nuvkeyframe.h"
#include "nuvmanipulator.h"
#include "nuvnode.h"
#include "nuvpaths.h"
#include "nuvpresentation.h"
#include "nuvprompt.h"
#include "nuvslide.h"
#include "nuvstrutil.h"
#include "nuvuiutil.h"
#include "qogreglwidget.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QSettings>

namespace {

const char* const kStartText = "00:00.000";
// One slider step is 50 ms.
const float kSliderStep = 0.05f;
const int kSmallScreenWidth = 1279;
// The ruler keeps 5 pixels free at each end.
const int kRulerMargin = 5;

int sliderMaximumFor(float len)
{
    return int(len / kSliderStep);
}

} // namespace

HoxAnimator::HoxAnimator(QWidget* parent) : QWidget(parent), ui(new Ui_HoxAnimator)
{
    ui->setupUi(this);
    QScreen* screen = QGuiApplication::primaryScreen();
    if (screen && screen->geometry().width() <= kSmallScreenWidth)
        for (QToolButton* b : {ui->btn_BeforeKey, ui->btn_nodeloop, ui->btn_NextKey, ui->btn_AutoKey, ui->btn_AddKey,
                               ui->btn_DelKey, ui->btn_Play, ui->btn_Stop, ui->btn_RenderSize, ui->btn_ExportAnimation})
            b->setIconSize(QSize(16, 16));
    buildNodePicker();

    ui->horizontalSlider->setRange(0, 500);
    ui->horizontalSlider->setValue(0);
    ui->horizontalSlider->setSingleStep(1);
    ui->edAniLen->setText("00:10.000");
    ui->edCurPos->setText(kStartText);
    createCurveIcons(ui->cmbEasing);
    ui->timline->installEventFilter(this);

    QOgreGLWidget* view = g_pMain ? g_pMain->m_pOgreWidget : nullptr;
    if (view) {
        ui->btn_AutoKey->setChecked(view->m_bAutoKey);
        connect(view->m_pManipulator, &NuvManipulator::addNodeTree, this, &HoxAnimator::addNode);
        connect(view->m_pManipulator, &NuvManipulator::delNodeTree, this, &HoxAnimator::delNode);
    }
    if (g_pMain)
        connect(ui->btn_ExportAnimation, &QToolButton::clicked, g_pMain, &TovraMain::on_actionExport_Animation_triggered);
    on_cmb_aniType_currentIndexChanged(ui->cmb_aniType->currentIndex());
}

HoxAnimator::~HoxAnimator()
{
    delete ui;
}

// The node picker: a tree in a popup window that opens above cmbNode.
void HoxAnimator::buildNodePicker()
{
    m_pTreePopup = new QWidget(this, Qt::Popup);
    m_pNodeTree = new NuvInternalTree(this);
    m_pNodeTree->setColumnCount(1);
    m_pNodeTree->setHeaderHidden(true);
    m_pNodeTree->setDragEnabled(true);
    m_pNodeTree->setDropIndicatorShown(true);
    m_pNodeTree->setDragDropMode(QAbstractItemView::InternalMove);
    m_pNodeTree->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_pTreePopup->hide();
    auto* layout = new QHBoxLayout(m_pTreePopup);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_pNodeTree);
    ui->cmbNode->m_pPopup = m_pTreePopup;
    ui->cmbNode->m_pTree = m_pNodeTree;
    auto* text = new TreeLineEdit(this);
    text->setReadOnly(true);
    text->setStyleSheet("border-radius: 0px; border: 0 inset rgb(180,180,180); padding: 2px;");
    ui->cmbNode->setLineEdit(text);
    connect(text, &TreeLineEdit::clicked, ui->cmbNode, &TreeComboBox::doPopup);
}

// ------------------------------------------------------------------ binding

void HoxAnimator::setPresentation(NuvPresentation* doc)
{
    unbind();
    if (!doc || doc->m_slides.isEmpty())
        return;
    bindSlide(doc->m_slides.first());
}

void HoxAnimator::unbind()
{
    // Only this panel's links go: other components may listen to the slide.
    if (m_pBoundSlide) {
        disconnect(m_pBoundSlide, nullptr, this, nullptr);
        if (g_pMain && g_pMain->m_pProperty)
            disconnect(m_pBoundSlide, nullptr, g_pMain->m_pProperty, nullptr);
    }
    m_pBoundSlide = nullptr;
    m_pSlide = nullptr;
    m_pDragKey = nullptr;
    m_pNodeTree->clear();
    ui->timline->update();
}

void HoxAnimator::bindSlide(NuvSlide* slide)
{
    m_pSlide = slide;
    m_pBoundSlide = slide;
    setTimelineLen(timelineLength());
    moveCursorTo(0);
    connect(slide, &NuvSlide::curposChanged, this, &HoxAnimator::refreshCurpos);
    connect(slide, &NuvSlide::keyframeChanged, this, &HoxAnimator::keyframeChanged);
    connectToProperty("on_refreshTranslate()");
    connectToProperty("on_refreshNodeAlpha()");
    connect(slide, &NuvSlide::fixedAniLenChange, this, &HoxAnimator::updateTimeline);
    connect(slide, &NuvSlide::animateStop, this, &HoxAnimator::updatePlayPauseIcon);
    // A document deleted while bound leaves the panel unbound, not dangling.
    connect(slide, &QObject::destroyed, this, &HoxAnimator::unbind);
    for (NuvNode* node : slide->m_pRoot->m_children)
        addNode(node);
    on_cmb_aniType_currentIndexChanged(ui->cmb_aniType->currentIndex());
}

// The property panel follows playback where it offers the slots for it.
void HoxAnimator::connectToProperty(const char* slot)
{
    TovraProperty* panel = g_pMain ? g_pMain->m_pProperty : nullptr;
    if (panel && panel->metaObject()->indexOfSlot(slot) >= 0)
        connect(m_pSlide, SIGNAL(animatePlay()), panel, QByteArray("1") + slot);
}

void HoxAnimator::callProperty(const char* slot)
{
    TovraProperty* panel = g_pMain ? g_pMain->m_pProperty : nullptr;
    const QByteArray signature = QByteArray(slot) + "()";
    if (panel && panel->metaObject()->indexOfSlot(signature) >= 0)
        QMetaObject::invokeMethod(panel, slot);
}

// ------------------------------------------------------------ times and length

float HoxAnimator::timelineLength() const
{
    return m_pSlide ? qMax(m_pSlide->getAnimateLength(), 1.0f) : 1.0f;
}

float HoxAnimator::cursorTime() const
{
    return TimeStr2Float(ui->edCurPos->text());
}

int HoxAnimator::sliderValueOf(float t) const
{
    return int(ui->horizontalSlider->maximum() * t / timelineLength() + 0.5f);
}

void HoxAnimator::moveCursorTo(float t)
{
    const QString text = Float2TimeStr(t);
    if (ui->edCurPos->text() == text)
        on_edCurPos_textChanged(text);
    else
        ui->edCurPos->setText(text);
}

void HoxAnimator::setTimelineLen(float len)
{
    m_bUpdating = true;
    ui->horizontalSlider->setRange(0, sliderMaximumFor(len));
    ui->edAniLen->setText(Float2TimeStr(len));
    const float cursor = cursorTime();
    if (cursor > len) {
        ui->edCurPos->setText(kStartText);
        ui->horizontalSlider->setValue(0);
    } else {
        ui->horizontalSlider->setValue(sliderValueOf(cursor));
    }
    m_bUpdating = false;
}

void HoxAnimator::setSlideUIPos(float t)
{
    refreshCurpos(t);
}

void HoxAnimator::refreshCurpos(float t)
{
    if (!m_pSlide)
        return;
    m_bUpdating = true;
    ui->edCurPos->setText(Float2TimeStr(t));
    ui->horizontalSlider->setValue(sliderValueOf(t));
    m_bUpdating = false;
    ui->timline->update();
}

void HoxAnimator::keyframeChanged()
{
    ui->timline->update();
}

void HoxAnimator::updateTimeline()
{
    if (m_bUpdating || !m_pSlide)
        return;
    setTimelineLen(timelineLength());
}

void HoxAnimator::on_horizontalSlider_valueChanged(int value)
{
    if (m_bUpdating || !m_pSlide)
        return;
    const int maximum = ui->horizontalSlider->maximum();
    ui->edCurPos->setText(Float2TimeStr(maximum > 0 ? timelineLength() * value / maximum : 0.0f));
}

void HoxAnimator::on_edCurPos_textChanged(const QString& text)
{
    if (m_bUpdating || !m_pSlide)
        return;
    const float t = TimeStr2Float(text);
    if (t < 0)
        return;
    m_pSlide->m_fCurPos = t;
    m_pSlide->animate(t);
    m_pSlide->fixedAnimate(t);
    m_bUpdating = true;
    ui->horizontalSlider->setValue(sliderValueOf(t));
    m_bUpdating = false;
    ui->timline->update();
}

void HoxAnimator::on_edAniLen_editingFinished()
{
    if (m_bUpdating || !m_pSlide)
        return;
    const float len = TimeStr2Float(ui->edAniLen->text());
    if (len < 1) {
        ui->edAniLen->setText(Float2TimeStr(timelineLength()));
        return;
    }
    const float ratio = len / timelineLength();
    m_bUpdating = true;
    const float span = qMax(m_pSlide->calcKeyframeLen(), m_pSlide->m_fFixedAniLen);
    // Keys beyond the new end always follow it; keys that still fit keep
    // their times unless the user wants them stretched too.
    if (comparePos(ratio, 1.0f) != 0 && span > 0) {
        if (span > len ||
            nuvQuestion(this, QString(), tr("Do you want scale the animation?"),
                        QMessageBox::StandardButtons(QMessageBox::Yes | QMessageBox::No)) == QMessageBox::Yes)
            m_pSlide->scaleKeyFrame(ratio);
    }
    m_pSlide->m_pAttribute->setFloatValue("anilen", len);
    m_pSlide->m_fAniLen = len;
    m_pSlide->calcFixedAniLen(false);
    m_bUpdating = false;
    setTimelineLen(len);
    ui->timline->update();
    callProperty("on_refreshFixedAnimate");
    m_pSlide->setModified();
}

// ------------------------------------------------------------------ playback

void HoxAnimator::on_btn_Play_clicked()
{
    QOgreGLWidget* view = g_pMain ? g_pMain->m_pOgreWidget : nullptr;
    if ((view && view->m_pManipulator->m_pBusyObject) || !m_pSlide)
        return;
    if (m_pSlide->m_bPlaying) {
        m_pSlide->stop(true, false);
    } else {
        if (comparePos(cursorTime(), timelineLength()) == 0)
            moveCursorTo(0);
        m_pSlide->play();
    }
    updatePlayPauseIcon();
}

void HoxAnimator::updatePlayPauseIcon()
{
    const bool playing = m_pSlide && m_pSlide->m_bPlaying;
    ui->btn_Play->setIcon(QIcon(playing ? ":/res/pause.ico" : ":/res/play.ico"));
}

void HoxAnimator::on_btn_Stop_clicked()
{
    if (!m_pSlide)
        return;
    m_pSlide->stop(false, false);
    updatePlayPauseIcon();
    moveCursorTo(0);
}

void HoxAnimator::on_btn_AutoKey_clicked()
{
    const bool on = ui->btn_AutoKey->isChecked();
    if (g_pMain && g_pMain->m_pOgreWidget)
        g_pMain->m_pOgreWidget->m_bAutoKey = on;
    QSettings settings = appSettings();
    settings.beginGroup("Animation");
    settings.setValue("AutoKey", on);
    settings.endGroup();
}

void HoxAnimator::on_btn_RenderSize_clicked()
{
    if (g_pMain)
        g_pMain->on_renderSize_setup();
}

// ---------------------------------------------------------- target and tree

void HoxAnimator::on_cmb_aniType_currentIndexChanged(int)
{
    const int target = ui->cmb_aniType->currentIndex();
    ui->timline->repaint();
    ui->btn_AutoKey->setVisible(target == 0);
    ui->btn_AddKey->setVisible(target == 0);
    ui->btn_SetKey->setVisible(target != 0);
    if (target == 1) {
        ui->btn_SetKey->setIcon(QIcon(":/res/add_camera.ico"));
        ui->btn_SetKey->setToolTip(tr("Set camera keyframe value"));
    } else if (target >= 2 && target <= 4) {
        ui->btn_SetKey->setIcon(QIcon(":/res/add_light.ico"));
        ui->btn_SetKey->setToolTip(tr("Set light keyframe value"));
    } else if (target == 5) {
        ui->btn_SetKey->setIcon(QIcon(":/res/add_scene.ico"));
        ui->btn_SetKey->setToolTip(tr("Set scene keyframe value"));
    }
    if (!m_pSlide) {
        ui->cmbEasing->setEnabled(false);
        return;
    }
    m_bUpdating = true;
    NuvNode* node = currentNode();
    ui->cmbEasing->setEnabled(target > 0 || (target == 0 && node));
    if (target == 0 && node)
        ui->cmbEasing->setCurrentIndex(node->m_pAttribute->attrValue("speedcurvetype", 0));
    else if (target > 0)
        ui->cmbEasing->setCurrentIndex(
            m_pSlide->m_pAttribute->attrValue(NuvSlide::targetKey("speedcurvetype", target - 1), 0));
    m_bUpdating = false;
}

NuvNode* HoxAnimator::currentNode() const
{
    return nodeOfTreeItem(m_pNodeTree->currentItem());
}

QVector<NuvKeyFrame*>* HoxAnimator::targetKeyFrames() const
{
    const int target = ui->cmb_aniType->currentIndex();
    if (target == 0) {
        NuvNode* node = currentNode();
        return node ? &node->m_keyFrames : nullptr;
    }
    return m_pSlide && target >= 1 && target <= 5 ? &m_pSlide->m_keyFrameLists[target - 1] : nullptr;
}

void HoxAnimator::addNode(NuvNode* node)
{
    if (!node)
        return;
    m_bTreeUpdating = true;
    createNodeTreeItem(m_pNodeTree, node);
    for (NuvNode* child : node->m_children)
        addNode(child);
    m_bTreeUpdating = false;
}

void HoxAnimator::delNode(NuvNode* node)
{
    QTreeWidgetItem* item = getTreeNodeItem(m_pNodeTree, node);
    if (!item)
        return;
    m_bTreeUpdating = true;
    m_pNodeTree->removeItemWidget(item, 0);
    delete item;
    m_bTreeUpdating = false;
}

// --------------------------------------------------------------------- ruler

bool HoxAnimator::eventFilter(QObject* obj, QEvent* event)
{
    if (obj != ui->timline || !m_pSlide)
        return false;
    switch (event->type()) {
    case QEvent::Paint:
        paintRuler();
        return true;
    case QEvent::MouseButtonPress:
        pressRuler(static_cast<QMouseEvent*>(event));
        return true;
    case QEvent::MouseMove:
        dragRuler(static_cast<QMouseEvent*>(event));
        return true;
    default:
        return false;
    }
}

// The drawing span, never below a pixel, so a narrow ruler divides by no zero.
int HoxAnimator::rulerSpan() const
{
    return qMax(1, ui->timline->contentsRect().width() - 2 * kRulerMargin);
}

// Ticks, key marks, the cursor and the mouse all map times through the
// timeline's length (at least a second), so a slide of length 0 draws and
// seeks like one of a second.
float HoxAnimator::rulerTime(int x) const
{
    const int span = rulerSpan();
    const int d = qMin(x > kRulerMargin ? x - kRulerMargin : 0, span);
    return timelineLength() * d / span;
}

void HoxAnimator::paintRuler()
{
    QPainter p(ui->timline);
    p.setRenderHint(QPainter::Antialiasing);
    const QRect r = ui->timline->contentsRect();
    p.translate(r.topLeft());
    const int span = rulerSpan();
    const int h = r.height();
    const float len = timelineLength();
    const float cursor = cursorTime();

    if (const QVector<NuvKeyFrame*>* keys = targetKeyFrames())
        for (const NuvKeyFrame* key : *keys) {
            const float pos = key->keyPos();
            const bool atCursor = comparePos(pos, cursor) == 0;
            p.setPen(atCursor ? QColor(60, 60, 255) : QColor(255, 0, 0));
            p.setBrush(atCursor ? QColor(0, 0, 255) : QColor(255, 60, 60));
            p.drawRoundedRect(QRect(int(pos / len * span + 4), 0, 3, h), 2, 2, Qt::RelativeSize);
        }

    // Seconds are labelled at least 60 pixels apart, with a half tick
    // between labels and quarter ticks where there is room.
    const QColor grey(128, 128, 128);
    p.setPen(grey);
    p.setBrush(grey);
    bool labelled = false;
    int last = 0;
    for (int i = 0; i < len + 1; ++i) {
        const int x = int(i / len * span);
        if (labelled && x < last + 60)
            continue;
        if (labelled) {
            const int half = int((last + x) * 0.5 + kRulerMargin);
            p.drawLine(half, 5 * h / 8, half, h);
            if (x - last > 120)
                for (double share : {0.25, 0.75}) {
                    const int quarter = int((x - last) * share + last + kRulerMargin);
                    p.drawLine(quarter, 3 * h / 4, quarter, h);
                }
        }
        p.drawLine(x + kRulerMargin, h / 2, x + kRulerMargin, h);
        const int textX = i == int(len) ? x - 5 : x;
        p.drawText(QRect(textX + 2, 0, 40, h / 2), 0, QString::number(i));
        last = x;
        labelled = true;
    }

    p.setPen(QColor(255, 0, 0));
    p.setBrush(QColor(255, 60, 60));
    p.drawRoundedRect(QRect(int(cursor / len * span) + 4, h / 2, 3, h / 2), 2, 2, Qt::RelativeSize);
}

void HoxAnimator::pressRuler(QMouseEvent* event)
{
    m_pDragKey = nullptr;
    const QPoint at(qRound(event->localPos().x()), qRound(event->localPos().y()));
    const int h = ui->timline->contentsRect().height();
    if (const QVector<NuvKeyFrame*>* keys = targetKeyFrames())
        for (NuvKeyFrame* key : *keys) {
            const int k = int(key->keyPos() / timelineLength() * rulerSpan() + 3);
            if (!QRect(QPoint(k, 0), QPoint(k + 4, h - 1)).contains(at))
                continue;
            m_pDragKey = key;
            if (key->keyPos() >= 0) {
                moveCursorTo(key->keyPos());
                return;
            }
            break;
        }
    moveCursorTo(rulerTime(at.x()));
}

void HoxAnimator::dragRuler(QMouseEvent* event)
{
    const float t = rulerTime(qRound(event->localPos().x()));
    QVector<NuvKeyFrame*>* keys = targetKeyFrames();
    const int from = keys && m_pDragKey ? keys->indexOf(m_pDragKey) : -1;
    if (from >= 0) {
        // The list stays in ascending time; a key dropped on others goes after them.
        m_pDragKey->m_pAttribute->setFloatValue("keypos", t);
        keys->remove(from);
        int row = 0;
        while (row < keys->size() && comparePos(t, keys->at(row)->keyPos()) >= 0)
            ++row;
        keys->insert(row, m_pDragKey);
        m_pSlide->setModified();
    }
    moveCursorTo(t);
}
