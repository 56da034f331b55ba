/*
 * The timeline half of the panel: building it, binding it to a slide, keeping the cursor, slider
 * and length in step, playback, and the ruler, which is painted and clicked through an event
 * filter. The cursor field's text is the cursor time. moveCursorTo writes it, and its handler
 * moves the slide and the slider. A slider change writes the text back, and m_bUpdating keeps
 * these handlers from running while the panel sets the widgets itself. setPresentation always
 * unbinds before binding slide 0, and a slide's destroyed signal unbinds too, so every slide
 * connection is made in bindSlide and dropped in unbind.
 */
#include "hoxanimator.h"

#include "hoxcameraproperty.h"
#include "hoxlightproperty.h"
#include "hoxsceneproperty.h"
#include "hoxtimestr.h"
#include "kvtnodetree.h"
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
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QSettings>

namespace {

// The cursor text for time zero, also written when a shorter length leaves the cursor past the
// end.
const char* const kStartText = "00:00.000";
// One slider step is 50 ms.
const float kSliderStep = 0.05f;
// Screens this wide or narrower get 16-pixel tool icons.
const int kSmallScreenWidth = 1279;
// The ruler keeps 5 pixels free at each end.
const int kRulerMargin = 5;

// Truncates, so a length between steps drops the rest: 10.03 s / 0.05 gives 200.6, so the maximum
// is 200.
int sliderMaximumFor(float len)
{
    return int(len / kSliderStep);
}

} // namespace

// Until a slide is bound, m_pSlide is null, so the handlers connected by name in setupUi ignore
// the default texts set below.
HoxAnimator::HoxAnimator(QWidget* parent) : QWidget(parent), ui(new Ui_HoxAnimator)
{
    ui->setupUi(this);
    QScreen* screen = QGuiApplication::primaryScreen();
    // primaryScreen can be null, and then the icons keep their designed size.
    if (screen && screen->geometry().width() <= kSmallScreenWidth)
        for (QToolButton* b : {ui->btn_BeforeKey, ui->btn_nodeloop, ui->btn_NextKey, ui->btn_AutoKey, ui->btn_AddKey,
                               ui->btn_DelKey, ui->btn_Play, ui->btn_Stop, ui->btn_RenderSize, ui->btn_ExportAnimation})
            b->setIconSize(QSize(16, 16));
    // The panels and the picker come before connectTreeAndView, which connects m_pNodeTree and
    // therefore needs it built.
    buildKeyPanels();
    buildNodePicker();

    ui->horizontalSlider->setRange(0, 500);
    ui->horizontalSlider->setValue(0);
    ui->horizontalSlider->setSingleStep(1);
    ui->edAniLen->setText("00:10.000");
    ui->edCurPos->setText(kStartText);
    createCurveIcons(ui->cmbEasing);
    // Routes the ruler's paint and mouse events to eventFilter.
    ui->timline->installEventFilter(this);

    // Without a main window or view, the auto-key button keeps its designed state.
    QOgreGLWidget* view = g_pMain ? g_pMain->m_pOgreWidget : nullptr;
    if (view)
        ui->btn_AutoKey->setChecked(view->m_bAutoKey);
    buildAttrTables();
    connectTreeAndView();
    if (g_pMain)
        connect(ui->btn_ExportAnimation, &QToolButton::clicked, g_pMain, &TovraMain::on_actionExport_Animation_triggered);
    // Sets the target buttons and disables easing, since no slide is bound yet.
    on_cmb_aniType_currentIndexChanged(ui->cmb_aniType->currentIndex());
}

HoxAnimator::~HoxAnimator()
{
    // m_pNodes is created with new in buildNodePicker and owned here.
    delete m_pNodes;
    delete ui;
}

// The camera, light and scene panels: popups of the panel that key every edit.
void HoxAnimator::buildKeyPanels()
{
    m_pCameraProperty = new HoxCameraProperty(this);
    m_pLightProperty = new HoxLightProperty(this);
    m_pSceneProperty = new HoxSceneProperty(this);
    // As Qt::Popup windows, the panels close when the user clicks outside them.
    for (QWidget* panel : {static_cast<QWidget*>(m_pCameraProperty), static_cast<QWidget*>(m_pLightProperty),
                           static_cast<QWidget*>(m_pSceneProperty)})
        panel->setWindowFlags(Qt::Popup);
    // Each value edited in a panel reaches on_keyframe_valueChanged, which keys the target at the
    // cursor.
    connect(m_pCameraProperty, &HoxCameraProperty::valueChanged, this, &HoxAnimator::on_keyframe_valueChanged);
    connect(m_pLightProperty, &HoxLightProperty::valueChanged, this, &HoxAnimator::on_keyframe_valueChanged);
    connect(m_pSceneProperty, &HoxSceneProperty::valueChanged, this, &HoxAnimator::on_keyframe_valueChanged);
}

// The node picker: a tree in a popup window that opens above cmbNode.
void HoxAnimator::buildNodePicker()
{
    const KvtNodeTree::Picker picker = KvtNodeTree::buildPicker(ui->cmbNode, this, false);
    m_pTreePopup = picker.popup;
    m_pNodeTree = picker.tree;
    // The view may be null here when there is no main window.
    m_pNodes = new KvtNodeTree(m_pNodeTree, g_pMain ? g_pMain->m_pOgreWidget : nullptr);
    connect(m_pNodeTree, &NuvInternalTree::dropItems, this, &HoxAnimator::on_dropNodes);
    // Clicking the picker's line edit opens the combo's popup tree.
    connect(picker.edit, &TreeLineEdit::clicked, ui->cmbNode, &TreeComboBox::doPopup);
}

void HoxAnimator::connectTreeAndView()
{
    // A click, not a selection change, picks a node, so a pick that was already current still
    // refreshes the name and target controls.
    connect(m_pNodeTree, &QTreeWidget::itemClicked, this, &HoxAnimator::on_nodeTree_itemSelectionChanged);
    if (QOgreGLWidget* view = g_pMain ? g_pMain->m_pOgreWidget : nullptr) {
        NuvManipulator* m = view->m_pManipulator;
        // The manipulator's scene edits and selections keep the tree in step with the view.
        connect(m, &NuvManipulator::addNodeTree, this, &HoxAnimator::addNode);
        connect(m, &NuvManipulator::delNodeTree, this, &HoxAnimator::delNode);
        connect(m, &NuvManipulator::selNodeTree, this, &HoxAnimator::selNode);
        connect(m, &NuvManipulator::selNodesTree, this, &HoxAnimator::selNodes);
        connect(m, &NuvManipulator::updNodeTree, this, &HoxAnimator::updNode);
    }
    // Edits made in a tree item are written back through m_pNodes.
    connect(m_pNodeTree, &QTreeWidget::itemChanged, this, &HoxAnimator::on_treeNode_itemChanged);
}

// ------------------------------------------------------------------ binding

void HoxAnimator::setPresentation(NuvPresentation* doc)
{
    // Unbinding first means the old slide's links are gone even when doc is null or has no slides,
    // which leaves the panel unbound.
    unbind();
    if (!doc || doc->m_slides.isEmpty())
        return;
    bindSlide(doc->m_slides.first());
}

void HoxAnimator::unbind()
{
    // Only this panel's links go: other components may listen to the slide.
    if (m_pBoundSlide) {
        // Removes every link from the slide to this panel, including the destroyed-to-unbind link
        // set in bindSlide.
        disconnect(m_pBoundSlide, nullptr, this, nullptr);
        // The property panel's links to animatePlay were made in connectToProperty and go with the
        // binding.
        if (g_pMain && g_pMain->m_pProperty)
            disconnect(m_pBoundSlide, nullptr, g_pMain->m_pProperty, nullptr);
    }
    m_pBoundSlide = nullptr;
    m_pSlide = nullptr;
    // A dragged key belongs to the old slide's lists.
    m_pDragKey = nullptr;
    releaseKeyPanels();
    m_pNodes->rebuildSlide(nullptr);
    showCurrentName();
    // With no slide, eventFilter lets the ruler paint itself, so this clears the old keys and
    // cursor.
    ui->timline->update();
}

// The panels keep the light, root node and slide they last showed: closed
// and let go of here, they never reach into a document that is gone.
void HoxAnimator::releaseKeyPanels()
{
    m_pCameraProperty->hide();
    m_pLightProperty->hide();
    m_pSceneProperty->hide();
    m_pCameraProperty->m_pSlide = nullptr;
    m_pLightProperty->m_pLight = nullptr;
    m_pSceneProperty->m_pSlide = nullptr;
    m_pSceneProperty->m_pRoot = nullptr;
}

void HoxAnimator::bindSlide(NuvSlide* slide)
{
    // Set before setTimelineLen, because timelineLength reads m_pSlide.
    m_pSlide = slide;
    m_pBoundSlide = slide;
    setTimelineLen(timelineLength());
    // Puts the new slide at time 0; when the field already reads 00:00.000, moveCursorTo still
    // calls the handler that animates it.
    moveCursorTo(0);
    connect(slide, &NuvSlide::curposChanged, this, &HoxAnimator::refreshCurpos);
    connect(slide, &NuvSlide::keyframeChanged, this, &HoxAnimator::keyframeChanged);
    connectToProperty("on_refreshTranslate()");
    connectToProperty("on_refreshNodeAlpha()");
    connect(slide, &NuvSlide::fixedAniLenChange, this, &HoxAnimator::updateTimeline);
    connect(slide, &NuvSlide::animateStop, this, &HoxAnimator::updatePlayPauseIcon);
    // A document deleted while bound leaves the panel unbound, not dangling.
    connect(slide, &QObject::destroyed, this, &HoxAnimator::unbind);
    m_pNodes->rebuildSlide(slide);
    showCurrentName();
    // Refreshes the easing choice and the buttons from the new slide's values.
    on_cmb_aniType_currentIndexChanged(ui->cmb_aniType->currentIndex());
}

// The property panel follows playback where it offers the slots for it.
void HoxAnimator::connectToProperty(const char* slot)
{
    TovraProperty* panel = g_pMain ? g_pMain->m_pProperty : nullptr;
    // The slot is looked up first so the string-based connect is only attempted for slots that
    // exist; the "1" prefix is the code Qt's SLOT macro adds.
    if (panel && panel->metaObject()->indexOfSlot(slot) >= 0)
        connect(m_pSlide, SIGNAL(animatePlay()), panel, QByteArray("1") + slot);
}

void HoxAnimator::callProperty(const char* slot)
{
    TovraProperty* panel = g_pMain ? g_pMain->m_pProperty : nullptr;
    // Callers pass the bare slot name: the lookup needs the signature with its parentheses, but
    // invokeMethod takes the name alone.
    const QByteArray signature = QByteArray(slot) + "()";
    if (panel && panel->metaObject()->indexOfSlot(signature) >= 0)
        QMetaObject::invokeMethod(panel, slot);
}

// ------------------------------------------------------------ times and length

float HoxAnimator::timelineLength() const
{
    // Never below 1, so the divisions by it in the slider and ruler code never divide by zero.
    return m_pSlide ? qMax(m_pSlide->getAnimateLength(), 1.0f) : 1.0f;
}

float HoxAnimator::cursorTime() const
{
    // A text that is no time parses to a negative value, which the callers test for.
    return TimeStr2Float(ui->edCurPos->text());
}

int HoxAnimator::sliderValueOf(float t) const
{
    // Rounds to the nearest step: with a maximum of 200 and a 10 s length, 2.3 s gives 200 * 2.3 /
    // 10 + 0.5 = 46.5, so 46.
    return int(ui->horizontalSlider->maximum() * t / timelineLength() + 0.5f);
}

void HoxAnimator::moveCursorTo(float t)
{
    const QString text = Float2TimeStr(t);
    // setText emits nothing for an unchanged text, so the handler is called directly; a click at
    // the cursor's own time still animates the slide.
    if (ui->edCurPos->text() == text)
        on_edCurPos_textChanged(text);
    else
        ui->edCurPos->setText(text);
}

// Time texts cut to whole milliseconds, and a key stored as 2.3 s is
// 2.29999995 s in single precision, which would read as 00:02.299 and miss
// the key by a millisecond. To the nearest millisecond it reads 00:02.300.
void HoxAnimator::moveCursorToKey(const NuvKeyFrame* key)
{
    moveCursorTo(key->keyPos() + 0.0005f);
}

void HoxAnimator::setTimelineLen(float len)
{
    // Keeps the slider and field handlers from moving the slide while the scale changes.
    m_bUpdating = true;
    ui->horizontalSlider->setRange(0, sliderMaximumFor(len));
    ui->edAniLen->setText(Float2TimeStr(len));
    const float cursor = cursorTime();
    // A cursor past the new end returns to the start; otherwise it keeps its time on the new
    // scale: at 20 s the maximum is 400, and a cursor at 5 s gets slider value 100.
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
    // Connected to the slide's curposChanged during playback; with no slide bound there is nothing
    // to show.
    if (!m_pSlide)
        return;
    // The slide is already at t, so the guard stops the field and slider handlers from animating
    // it again.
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
    // Connected to fixedAniLenChange; the guard ignores the signal while
    // on_edAniLen_editingFinished recomputes the fixed length itself.
    if (m_bUpdating || !m_pSlide)
        return;
    setTimelineLen(timelineLength());
}

void HoxAnimator::on_horizontalSlider_valueChanged(int value)
{
    if (m_bUpdating || !m_pSlide)
        return;
    // A maximum of 0 is possible when setTimelineLen is given a length under one step, and would
    // divide by zero.
    const int maximum = ui->horizontalSlider->maximum();
    // With a maximum of 200 and a 10 s length, value 46 gives 2.3 s; the text handler then moves
    // the slide.
    ui->edCurPos->setText(Float2TimeStr(maximum > 0 ? timelineLength() * value / maximum : 0.0f));
}

void HoxAnimator::on_edCurPos_textChanged(const QString& text)
{
    if (m_bUpdating || !m_pSlide)
        return;
    const float t = TimeStr2Float(text);
    // A negative time is a text that is no time, and it leaves the slide where it was.
    if (t < 0)
        return;
    m_pSlide->m_fCurPos = t;
    m_pSlide->animate(t);
    m_pSlide->fixedAnimate(t);
    // Guarded so the slider's own handler does not write a rounded time back over the typed text.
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
    // Lengths under a second are refused and the field shows the current length again.
    if (len < 1) {
        ui->edAniLen->setText(Float2TimeStr(timelineLength()));
        return;
    }
    const float ratio = len / timelineLength();
    m_bUpdating = true;
    // The longest span the animation needs: its keyed length or its fixed length.
    const float span = qMax(m_pSlide->calcKeyframeLen(), m_pSlide->m_fFixedAniLen);
    // Keys beyond the new end always follow it; keys that still fit keep
    // their times unless the user wants them stretched too.
    if (comparePos(ratio, 1.0f) != 0 && span > 0) {
        // Keys that would end past the new length are scaled without asking: keys to 8 s with the
        // length going from 10 to 5 s gives ratio 0.5, so the last key moves to 4 s; growing to 20
        // s asks first.
        if (span > len ||
            nuvQuestion(this, QString(), tr("Do you want scale the animation?"),
                        QMessageBox::StandardButtons(QMessageBox::Yes | QMessageBox::No)) == QMessageBox::Yes)
            m_pSlide->scaleKeyFrame(ratio);
    }
    m_pSlide->m_pAttribute->setFloatValue("anilen", len);
    m_pSlide->m_fAniLen = len;
    // Run under m_bUpdating, so a fixedAniLenChange it emits does not reach updateTimeline before
    // the new length is stored.
    m_pSlide->calcFixedAniLen(false);
    m_bUpdating = false;
    setTimelineLen(len);
    ui->timline->update();
    // Lets the property panel refresh, where it offers the slot for it.
    callProperty("on_refreshFixedAnimate");
    m_pSlide->setModified();
}

// ------------------------------------------------------------------ playback

void HoxAnimator::on_btn_Play_clicked()
{
    QOgreGLWidget* view = g_pMain ? g_pMain->m_pOgreWidget : nullptr;
    // Playback is refused while the manipulator holds a busy object, or without a slide.
    if ((view && view->m_pManipulator->m_pBusyObject) || !m_pSlide)
        return;
    if (m_pSlide->m_bPlaying) {
        m_pSlide->stop(true, false);
    } else {
        // A cursor standing at the end makes play start again from 0.
        if (comparePos(cursorTime(), timelineLength()) == 0)
            moveCursorTo(0);
        m_pSlide->play();
    }
    updatePlayPauseIcon();
}

void HoxAnimator::updatePlayPauseIcon()
{
    // Also the slot for animateStop, so the icon goes back to play when playback ends by itself.
    const bool playing = m_pSlide && m_pSlide->m_bPlaying;
    ui->btn_Play->setIcon(QIcon(playing ? ":/res/pause.ico" : ":/res/play.ico"));
}

void HoxAnimator::on_btn_Stop_clicked()
{
    if (!m_pSlide)
        return;
    // Then the cursor returns to 0, and its handler puts the slide there.
    m_pSlide->stop(false, false);
    updatePlayPauseIcon();
    moveCursorTo(0);
}

void HoxAnimator::on_btn_AutoKey_clicked()
{
    const bool on = ui->btn_AutoKey->isChecked();
    // The view's flag is what the constructor reads back; the stored setting is under
    // Animation/AutoKey.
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

// --------------------------------------------------------------------- ruler

bool HoxAnimator::eventFilter(QObject* obj, QEvent* event)
{
    // Without a slide the ruler paints and handles the mouse as a plain widget.
    if (obj != ui->timline || !m_pSlide)
        return false;
    switch (event->type()) {
    case QEvent::Paint:
        paintRuler();
        // Returning true skips the widget's own painting.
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
    // With a 210-pixel ruler the span is 200, so x 105 is 100 pixels in, half of a 10 s length, or
    // 5 s; x left of the margin clamps to 0 and x past the span to the full length.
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

    // Each key is a 3-pixel mark starting one pixel before its place, since places start at the
    // 5-pixel margin; a key at the cursor is blue, every other key red.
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
    // With a 300-pixel span and a 10 s length, seconds are 30 pixels apart: labels fall on 0, 2, 4
    // and so on, with a half tick on each odd second and no quarter ticks, since labels are only
    // 60 pixels apart.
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
        // The label of the last whole second moves 5 pixels left so it stays on the ruler.
        const int textX = i == int(len) ? x - 5 : x;
        p.drawText(QRect(textX + 2, 0, 40, h / 2), 0, QString::number(i));
        last = x;
        labelled = true;
    }

    p.setPen(QColor(255, 0, 0));
    p.setBrush(QColor(255, 60, 60));
    // The cursor is a mark in the lower half, over the ticks.
    p.drawRoundedRect(QRect(int(cursor / len * span) + 4, h / 2, 3, h / 2), 2, 2, Qt::RelativeSize);
}

void HoxAnimator::pressRuler(QMouseEvent* event)
{
    // A press away from every key leaves nothing to drag.
    m_pDragKey = nullptr;
    const QPoint at(qRound(event->localPos().x()), qRound(event->localPos().y()));
    const int h = ui->timline->contentsRect().height();
    if (const QVector<NuvKeyFrame*>* keys = targetKeyFrames())
        for (NuvKeyFrame* key : *keys) {
            // A key's hit strip reaches from one pixel left of its mark to one pixel right of it.
            const int k = int(key->keyPos() / timelineLength() * rulerSpan() + 3);
            if (!QRect(QPoint(k, 0), QPoint(k + 4, h - 1)).contains(at))
                continue;
            m_pDragKey = key;
            // The first key hit becomes the drag key; at a valid time the cursor lands exactly on
            // it, otherwise the cursor follows the mouse.
            if (key->keyPos() >= 0) {
                moveCursorToKey(key);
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
    // The drag key moves only while it is in the current target's list; if the target changed
    // since the press, only the cursor moves.
    const int from = keys && m_pDragKey ? keys->indexOf(m_pDragKey) : -1;
    if (from >= 0) {
        // The list stays in ascending time; a key dropped on others goes after them.
        m_pDragKey->m_pAttribute->setFloatValue("keypos", t);
        keys->remove(from);
        int row = 0;
        while (row < keys->size() && comparePos(t, keys->at(row)->keyPos()) >= 0)
            ++row;
        // Keys at 1, 2 and 3 s with the first dragged to 2 s give the order 2, dragged 2, 3.
        keys->insert(row, m_pDragKey);
        m_pSlide->setModified();
    }
    moveCursorTo(t);
}
