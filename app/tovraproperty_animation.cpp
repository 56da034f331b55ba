// Animation page (the node's preset animation and the light animation) and
// the Design page's Animate By Letter group.
#include "tovraproperty.h"

#include "ui_tovraproperty.h"

#include "nuvattribute.h"
#include "nuvmanipulator.h"
#include "nuvnode.h"
#include "nuvpresentation.h"
#include "nuvslide.h"
#include "nuvstrutil.h"
#include "qogreglwidget.h"

#include <QButtonGroup>

namespace {

enum Style { NoStyle, Rotate, Swing, Beat, Wave, Fade, Typewriter, Pulse };

// The light animation and the timing of the presets live on the first slide.
NuvSlide* firstSlide(NuvPresentation* doc)
{
    return doc ? doc->getSlideByIdx(0) : nullptr;
}

// Puts the presets back at their start before a change, so the view shows
// the new animation from its beginning.
void resetPresets(NuvPresentation* doc)
{
    if (NuvSlide* slide = firstSlide(doc))
        slide->resetFixedAnimate(true);
}

// The button of a group at a stored index, the index held within the group.
template <typename Button>
void checkAt(const QList<Button*>& buttons, int index)
{
    if (!buttons.isEmpty())
        buttons[qBound(0, index, buttons.size() - 1)]->setChecked(true);
}

// The styles whose direction, angle or range row is shown, and whose keys
// differ for the wave.
bool turnsOrWaves(int style)
{
    return style == Rotate || style == Swing || style == Wave;
}

} // namespace

// ---------------------------------------------------------------- refresh

void TovraProperty::on_refreshFixedAnimate()
{
    const bool wasRefreshing = m_bRefreshing;
    m_bRefreshing = true;
    Ui_TovraProperty& ui = *m_pUi;
    if (NuvSlide* slide = firstSlide(document())) {
        const NuvAttribute* s = slide->m_pAttribute;
        ui.group_animate_light->setChecked(s->attrValue("animatelight", 0) != 0);
        ui.ed_animate_lightlen->setValue(s->attrValue("animatelightlen", 3.0));
        checkAt(m_pLightRotateGroup->buttons(), s->attrValue("animatelightdir", 0));
        ui.btn_animate_light_invert->setChecked(s->attrValue("animatelightdirinvert", 0) != 0);
    }
    NuvNode* node = currentNode();
    if (!node) {
        ui.cmb_animate_style->setCurrentIndex(NoStyle);
    } else {
        const NuvAttribute* a = node->m_pAttribute;
        const QOgreGLWidget* view = ogreWidget();
        const int style = a->attrValue("animatestyle", view && view->m_bNoDefaultAnimate ? NoStyle : Rotate);
        // A style outside the list leaves the box without an item.
        ui.cmb_animate_style->setCurrentIndex(style);
        ui.ed_animate_len->setValue(a->attrValue("animatelen", 3.0));
        ui.ed_animate_delay->setValue(a->attrValue("animatedelay", 0.0));
        ui.ed_animate_pause->setValue(a->attrValue("animatepause", 0.0));
        const bool wave = style == Wave;
        if (turnsOrWaves(style)) {
            checkAt(m_pTextRotateGroup->buttons(), a->attrValue(wave ? "wavedir" : "rotatedir", 1));
            ui.btn_animate_text_invert->setChecked(a->attrValue(wave ? "wavedirinvert" : "rotatedirinvert", 0) != 0);
            if (style != Rotate)
                ui.ed_animate_swingangle->setValue(wave ? a->attrValue("waverange", 100) : a->attrValue("swingangle", 90));
        } else if (style == Beat) {
            ui.ed_animate_beatmsize->setValue(a->attrValue("beatsize", 50));
            checkAt(m_pBeatDirGroup->buttons(), a->attrValue("beatdir", 0));
            checkAt(m_beatStyleButtons.toList(), a->attrValue("beatstyle", 0));
        } else if (style == Fade) {
            checkAt(m_fadeStyleButtons.toList(), a->attrValue("fadestyle", 0));
        } else if (style == Pulse) {
            ui.ed_animate_pulsesize->setValue(a->attrValue("pulsesize", 110));
        }
        ui.ck_animatebyletter->setChecked(a->attrValue("animatetextbyletter", 0) != 0);
        ui.ed_animatebyletterdelay->setValue(a->attrValue("animatetextdelay", 10));
    }
    initAnimateUI(node != nullptr);
    m_bRefreshing = wasRefreshing;
}

// Shows the rows of the style in the style box. Rows of other styles are
// hidden, and a row whose widgets are all hidden takes no room, so the page
// holds the light group, the style grid, the style's rows, the by-letter
// row and the presets, in that order.
void TovraProperty::initAnimateUI(bool hasSelection)
{
    Ui_TovraProperty& ui = *m_pUi;
    ui.cmb_animate_style->setEnabled(hasSelection);
    const int style = ui.cmb_animate_style->currentIndex();
    for (QWidget* timing : {ui.ed_animate_len, ui.ed_animate_pause, ui.ed_animate_delay})
        timing->setEnabled(hasSelection && style > NoStyle);

    const bool turns = turnsOrWaves(style);
    for (QWidget* w : {ui.btn_animate_text_x, ui.btn_animate_text_y, ui.btn_animate_text_z, ui.btn_animate_text_invert})
        w->setVisible(turns);
    if (style == Swing) {
        ui.ed_animate_swingangle->setSuffix(m_angleSuffix);
        ui.label_animateswing->setText(tr("Angle"));
    } else if (style == Wave) {
        ui.ed_animate_swingangle->setSuffix(tr("%"));
        ui.label_animateswing->setText(tr("Range"));
    }
    if (turns) {
        const QStringList icons = style == Wave ? QStringList{":/res/ani_2x.ico", ":/res/ani_2y.ico", ":/res/ani_2z.ico"}
                                                : QStringList{":/res/ani_x.ico", ":/res/ani_y.ico", ":/res/ani_z.ico"};
        const QList<QToolButton*> buttons{ui.btn_animate_text_x, ui.btn_animate_text_y, ui.btn_animate_text_z};
        for (int i = 0; i < buttons.size(); ++i)
            buttons[i]->setIcon(QIcon(icons[i]));
    }
    for (QWidget* w : {static_cast<QWidget*>(ui.ed_animate_swingangle), static_cast<QWidget*>(ui.label_animateswing)})
        w->setVisible(style == Swing || style == Wave);

    QList<QWidget*> beat{ui.label_animatebeat, ui.ed_animate_beatmsize, ui.btn_animate_beat_a, ui.btn_animate_beat_x,
                         ui.btn_animate_beat_y, ui.btn_animate_beat_z};
    for (QRadioButton* b : m_beatStyleButtons)
        beat << b;
    for (QWidget* w : beat)
        w->setVisible(style == Beat);
    for (QRadioButton* b : m_fadeStyleButtons)
        b->setVisible(style == Fade);
    for (QWidget* w : {static_cast<QWidget*>(ui.label_animate_pulse), static_cast<QWidget*>(ui.ed_animate_pulsesize)})
        w->setVisible(style == Pulse);
    for (QWidget* w : {static_cast<QWidget*>(ui.ck_animatebyletter), static_cast<QWidget*>(ui.label_anibyletter_delay),
                       static_cast<QWidget*>(ui.ed_animatebyletterdelay)})
        w->setVisible(style == Rotate || style == Swing || style == Beat);
    for (QToolButton* preset : m_animateButtons)
        preset->setVisible(hasSelection);
}

// ---------------------------------------------------------------- preset animation of the current node

namespace {

// One value of the current node's preset animation, one undo step; the
// presets start again from rest.
void writePreset(TovraProperty& panel, NuvPresentation* doc, const QString& key, const QString& value)
{
    resetPresets(doc);
    QMap<QString, QString> attrs{{key, value}};
    panel.setNodeAttr(attrs);
}

// A timing value changes the length of the slide's animation.
void writeTiming(TovraProperty& panel, NuvPresentation* doc, const QString& key, double seconds)
{
    writePreset(panel, doc, key, Float2Str(float(seconds)));
    if (NuvSlide* slide = firstSlide(doc))
        slide->calcFixedAniLen(true);
}

QString flag(bool on)
{
    return on ? "1" : "0";
}

} // namespace

void TovraProperty::on_cmb_animate_style_currentIndexChanged(int index)
{
    if (m_bRefreshing || index < 0)
        return;
    writePreset(*this, document(), "animatestyle", Int2Str(index));
    on_refreshFixedAnimate();
}

void TovraProperty::on_ed_animate_len_valueChanged(double value)
{
    if (!m_bRefreshing)
        writeTiming(*this, document(), "animatelen", value);
}

void TovraProperty::on_ed_animate_pause_valueChanged(double value)
{
    if (!m_bRefreshing)
        writeTiming(*this, document(), "animatepause", value);
}

void TovraProperty::on_ed_animate_delay_valueChanged(double value)
{
    if (!m_bRefreshing)
        writeTiming(*this, document(), "animatedelay", value);
}

// The direction, invert and angle controls serve the rotation and swing, or
// the wave, by the style the box shows.
void TovraProperty::on_group_textrotate_clicked(QAbstractButton* btn)
{
    const int index = m_pTextRotateGroup->buttons().indexOf(btn);
    if (m_bRefreshing || index < 0)
        return;
    const bool wave = m_pUi->cmb_animate_style->currentIndex() == Wave;
    writePreset(*this, document(), wave ? "wavedir" : "rotatedir", Int2Str(index));
}

void TovraProperty::on_btn_animate_text_invert_clicked()
{
    if (m_bRefreshing)
        return;
    const bool wave = m_pUi->cmb_animate_style->currentIndex() == Wave;
    writePreset(*this, document(), wave ? "wavedirinvert" : "rotatedirinvert",
                flag(m_pUi->btn_animate_text_invert->isChecked()));
}

void TovraProperty::on_ed_animate_swingangle_valueChanged(int value)
{
    if (m_bRefreshing)
        return;
    const bool wave = m_pUi->cmb_animate_style->currentIndex() == Wave;
    writePreset(*this, document(), wave ? "waverange" : "swingangle", Int2Str(value));
}

void TovraProperty::on_group_beatdir_clicked(QAbstractButton* btn)
{
    const int index = m_pBeatDirGroup->buttons().indexOf(btn);
    if (!m_bRefreshing && index >= 0)
        writePreset(*this, document(), "beatdir", Int2Str(index));
}

void TovraProperty::on_ed_animate_beatmsize_valueChanged(int value)
{
    if (!m_bRefreshing)
        writePreset(*this, document(), "beatsize", Int2Str(value));
}

void TovraProperty::on_animate_beatstyle_click()
{
    const int index = m_beatStyleButtons.indexOf(qobject_cast<QRadioButton*>(sender()));
    if (!m_bRefreshing && index >= 0)
        writePreset(*this, document(), "beatstyle", Int2Str(index));
}

void TovraProperty::on_animate_fadestyle_click()
{
    const int index = m_fadeStyleButtons.indexOf(qobject_cast<QRadioButton*>(sender()));
    if (!m_bRefreshing && index >= 0)
        writePreset(*this, document(), "fadestyle", Int2Str(index));
}

void TovraProperty::on_ed_animate_pulsesize_valueChanged(int value)
{
    if (!m_bRefreshing)
        writePreset(*this, document(), "pulsesize", Int2Str(value));
}

void TovraProperty::on_ck_animatebyletter_clicked()
{
    if (!m_bRefreshing)
        writePreset(*this, document(), "animatetextbyletter", flag(m_pUi->ck_animatebyletter->isChecked()));
}

void TovraProperty::on_ed_animatebyletterdelay_valueChanged(int value)
{
    if (!m_bRefreshing)
        writePreset(*this, document(), "animatetextdelay", Int2Str(value));
}

// A preset writes all its values in one step; values it does not name stay.
void TovraProperty::on_selectAnimate()
{
    const int at = m_animateButtons.indexOf(qobject_cast<QToolButton*>(sender()));
    if (at < 0)
        return;
    QMap<QString, QString> values;
    for (const QString& part : m_animatePresets[at].split(',')) {
        const QStringList pair = part.split(':');
        if (pair.size() >= 2)
            values.insert(pair[0], pair[1]);
    }
    resetPresets(document());
    setNodeAttr(values);
    on_refreshFixedAnimate();
}

// ---------------------------------------------------------------- light animation of the slide

namespace {

// Light animation values are the slide's: no undo step of their own, but
// the document has changed.
template <typename Write>
void writeLightAnimation(NuvPresentation* doc, bool reset, Write write)
{
    NuvSlide* slide = firstSlide(doc);
    if (!slide)
        return;
    if (reset)
        slide->resetFixedAnimate(true);
    write(slide->m_pAttribute);
    doc->setModified(true);
}

} // namespace

void TovraProperty::on_ed_animate_lightlen_valueChanged(double value)
{
    if (m_bRefreshing)
        return;
    writeLightAnimation(document(), false, [value](NuvAttribute* s) { s->setFloatValue("animatelightlen", float(value)); });
    if (NuvSlide* slide = firstSlide(document()))
        slide->calcFixedAniLen(true);
}

void TovraProperty::on_group_animate_light_clicked()
{
    if (m_bRefreshing)
        return;
    const bool on = m_pUi->group_animate_light->isChecked();
    writeLightAnimation(document(), true, [on](NuvAttribute* s) { s->setIntValue("animatelight", on); });
}

void TovraProperty::on_group_lightrotate_clicked(QAbstractButton* btn)
{
    const int index = m_pLightRotateGroup->buttons().indexOf(btn);
    if (m_bRefreshing || index < 0)
        return;
    writeLightAnimation(document(), true, [index](NuvAttribute* s) { s->setIntValue("animatelightdir", index); });
}

void TovraProperty::on_btn_animate_light_invert_clicked()
{
    if (m_bRefreshing)
        return;
    const bool on = m_pUi->btn_animate_light_invert->isChecked();
    writeLightAnimation(document(), true, [on](NuvAttribute* s) { s->setIntValue("animatelightdirinvert", on); });
}

// ---------------------------------------------------------------- Design page: Animate By Letter

void TovraProperty::on_group_animateitem_clicked()
{
    if (m_bRefreshing)
        return;
    setStyle(QString("<style><text animatebyletter='%1'/></style>").arg(m_pUi->group_animateitem->isChecked() ? 1 : 0),
             false);
}

void TovraProperty::on_ed_animateitemdelay_valueChanged(int)
{
    if (m_bRefreshing)
        return;
    setStyle(QString("<style><text animatebyletterdelay='%1'/></style>").arg(m_pUi->ed_animateitemdelay->value()),
             false);
}
