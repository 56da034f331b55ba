// Selection sync: the selected nodes into the attribute maps and the pages.
#include "tovraproperty.h"

#include "ui_tovraproperty.h"

#include "nuvattribute.h"
#include "nuvcolorpicker.h"
#include "nuveffecteditor.h"
#include "nuveffectsetup.h"
#include "nuvnode.h"
#include "nuvshapeelement.h"
#include "nuvshapepicker.h"
#include "nuvstrutil.h"
#include "nuvtranslate.h"
#include "qpropertydialog.h"

#include <OgreMath.h>
#include <QAbstractButton>
#include <QDoubleSpinBox>
#include <OgreQuaternion.h>

namespace {

// The picker's nine values of one part, in the order setCurSel takes them.
const char* const kPartKeys[] = {"color",          "alpha",           "texture",
                                 "texturecolorblend", "texturereflect", "texturemirror",
                                 "texturetransform",  "textureanimation", "culling"};

// Sets the refresh guard for one scope and puts back what it was, so a
// refresh slot run inside on_refreshNode leaves the outer guard set.
class RefreshGuard
{
public:
    // Each guard restores only the value it found, so guards nest to any depth.
    explicit RefreshGuard(bool& flag) : m_flag(flag), m_saved(flag) { m_flag = true; }
    ~RefreshGuard() { m_flag = m_saved; }

private:
    bool& m_flag;
    const bool m_saved;
};

// An index entry of the maps: base 10, a negative or unparsable value as 0.
int indexValue(const QString& text)
{
    bool ok = false;
    const int value = text.toInt(&ok);
    return ok && value > 0 ? value : 0;
}

// Caps the index at the last item: with 4 items, index 7 selects item 3; an empty combo gets -1,
// no current item.
void setCappedIndex(QComboBox* combo, int index)
{
    combo->setCurrentIndex(qMin(index, combo->count() - 1));
}

// Null for a null node or one without a text element; the text groups enable themselves from this.
NuvElement* textOf(NuvNode* node)
{
    return node ? node->getNuvElement("text") : nullptr;
}

// The node's "type", empty when it has none.
QString nodeKind(NuvNode* node)
{
    return node->m_pAttribute->attrValue("type", "");
}

} // namespace

void TovraProperty::showColorPart(NuvColorPicker* picker, NuvColorPicker::COLORSELTYPE type,
                                  const QMap<QString, QString>& attrs, const QString& prefix)
{
    // With prefix "fill" the keys read are fillcolor, fillalpha, filltexture and so on to
    // fillculling; a key absent from attrs gives an empty string.
    QStringList v;
    for (const char* key : kPartKeys)
        v << attrs.value(prefix + key);
    picker->setColorSelType(type, true);
    picker->setCurSel(v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8]);
}

QString TovraProperty::singleAttr(const QMap<QString, QString>& attrs, const QString& key, const QString& def)
{
    // part is what singleValue writes when it returns true; otherwise def stands in.
    QString part;
    return singleValue(attrs.value(key), part) ? part : def;
}

// Profile and round flag are parsed as integers and the height as a float; any of them that is not
// single falls back to 0.
void TovraProperty::showBevel(NuvEffectEditor* editor, const QMap<QString, QString>& attrs)
{
    // A profile outside the editor's sixteen checks none of its buttons.
    editor->setCurSel(Str2Int(singleAttr(attrs, "bevel", "0")), Str2Float(singleAttr(attrs, "bevelheight", "0")),
                      Str2Int(singleAttr(attrs, "bevelround", "0")) != 0);
}

void TovraProperty::on_refreshNode()
{
    // Set and cleared directly, not by a RefreshGuard; the guarded slots below find it true and
    // leave it true, so the whole pass runs guarded.
    m_bRefreshing = true;
    // Only the values are emptied: keys from the previous selection stay but read as empty, so no
    // stale colour reaches the picker.
    for (QMap<QString, QString>* attrs : {&m_textAttrs, &m_shapeAttrs})
        for (QString& value : *attrs)
            value.clear();
    NuvNode::collectStyleAttrs(selectedNodes(), m_shapeAttrs, m_textAttrs);

    Ui_TovraProperty& ui = *m_pUi;
    // The shared colour picker shows only the part whose radio button is checked; the bevel editor
    // below works the same way.
    if (ui.radFace->isChecked())
        on_radFace_clicked();
    else if (ui.radSide->isChecked())
        on_radSide_clicked();
    else if (ui.radText->isChecked())
        on_radText_clicked();
    else if (ui.radOutline->isChecked())
        on_radOutline_clicked();

    on_refreshTranslate();
    on_refreshNodeAlpha();
    on_refreshEffect2();
    on_refreshDistort();
    on_refreshTextPosAndAngle();
    on_refreshTextEffect();
    on_refreshWindingType();
    on_refreshAnimateByLetter();
    on_refreshFixedAnimate();
    on_refreshShapeType();
    on_refreshShapeProperty();

    if (ui.rad_shapebevel->isChecked())
        on_rad_shapebevel_clicked();
    else if (ui.rad_textbevel->isChecked())
        on_rad_textbevel_clicked();

    // A group has no colours or bevel of its own. The pages themselves are
    // disabled, not their tabs: a disabled current tab would send the user
    // to another page each time the selection is empty for a moment.
    NuvNode* current = currentNode();
    const bool styled = current && nodeKind(current) != "groupnode";
    ui.tabColor->setEnabled(styled);
    ui.tabBevel->setEnabled(styled);
    m_bRefreshing = false;
}

void TovraProperty::on_refreshTranslate()
{
    // Both panels get the same node, null included; the guard stops keepTransformPanelsInStep's
    // followers from copying between panels meanwhile.
    RefreshGuard guard(m_bRefreshing);
    NuvNode* current = currentNode();
    m_pUi->wndTranslate->setNode(current);
    m_pTranslatePopup->setNode(current);
}

void TovraProperty::keepTransformPanelsInStep()
{
    // panels[1 - i] pairs each panel with the other: a change in the page's panel reloads the
    // popup's, and the reverse.
    NuvTranslate* const panels[2] = {m_pUi->wndTranslate, m_pTranslatePopup};
    for (int i = 0; i < 2; ++i) {
        NuvTranslate* other = panels[1 - i];
        // Connected after the panel's own slots, so the node is written first.
        auto follow = [this, other] {
            // Any refresh, including a reload this lambda itself starts, is not followed, so
            // signals from the reloaded panel's boxes do not bounce back.
            if (m_bRefreshing)
                return;
            RefreshGuard guard(m_bRefreshing);
            other->setNode(currentNode());
        };
        // Only the spin boxes and buttons existing at this call are connected, and each further
        // call adds another set of connections.
        for (QDoubleSpinBox* box : panels[i]->findChildren<QDoubleSpinBox*>())
            connect(box, qOverload<double>(&QDoubleSpinBox::valueChanged), this, follow);
        for (QAbstractButton* button : panels[i]->findChildren<QAbstractButton*>())
            connect(button, &QAbstractButton::clicked, this, follow);
    }
}

void TovraProperty::on_refreshNodeAlpha()
{
    RefreshGuard guard(m_bRefreshing);
    NuvNode* current = currentNode();
    // Alpha from 0 to 1 becomes 0 to 255, truncated: 0.5 gives 127; no current node shows 255.
    const int alpha = current ? int(current->getAlpha() * 255.0f) : 255;
    // Both set under the guard, so neither value slot writes back to the node.
    m_pUi->ed_nodealpha->setValue(alpha);
    m_pUi->slider_nodealpha->setValue(alpha);
}

void TovraProperty::on_refreshEffect2()
{
    const QVector<NuvNode*> nodes = selectedNodes();
    // Only one selected non-null node enables the reflection controls; otherwise they keep their
    // last values.
    const bool one = nodes.size() == 1 && nodes.first();
    m_pUi->widget_effect2->setEnabled(one);
    m_pReflectionPopup->setEnabled(one);
    if (!one)
        return;
    const NuvAttribute* a = nodes.first()->m_pAttribute;
    const bool on = a->attrValue("reflection", 0) != 0;
    const float fade = a->attrValue("reflectionfade", 0.5f);
    const float distance = a->attrValue("reflectiondistance", 1.0f);
    m_pUi->widget_effect2->setCurSel(on, fade, distance);
    m_pReflectionPopup->setCurSel(on, fade, distance);
}

void TovraProperty::on_refreshDistort()
{
    RefreshGuard guard(m_bRefreshing);
    Ui_TovraProperty& ui = *m_pUi;
    // The distort radio picks which map and which element are read.
    const bool shapePart = ui.rad_shapedistort->isChecked();
    const QMap<QString, QString>& attrs = shapePart ? m_shapeAttrs : m_textAttrs;
    // A part that stores no "distort" counts as undistorted.
    bool hasPart = false;
    for (NuvNode* node : selectedNodes())
        hasPart |= node && node->getNuvElement(shapePart ? "shape" : "text");
    QString distort = "0";
    // distort keeps "0" unless singleValue fills it; the group is disabled when no selected node
    // has the part or the value is not single.
    const bool shown = hasPart && singleValue(attrs.value("distort"), distort);
    ui.groupBox->setEnabled(shown);
    if (!shown)
        return;
    const int type = indexValue(distort);
    setCappedIndex(ui.cmb_distort, type);
    // These run before the axis and direction combos are set, so the capping sees the combos as
    // these calls leave them.
    initDistortAxis();
    initDistortDir();
    setCappedIndex(ui.cmb_distort_axis, indexValue(singleAttr(attrs, "distortaxis", "0")));
    setCappedIndex(ui.cmb_distort_direction, indexValue(singleAttr(attrs, "distortdir", "0")));
    // The sector bends up to twice as far as the other distortions.
    ui.ed_distort_intensity->setMaximum(type == 1 ? 200 : 100);
    // setValue clamps to the maximum just set: a stored 150 shows as 150 for type 1 and as 100 for
    // any other type.
    ui.ed_distort_intensity->setValue(indexValue(singleAttr(attrs, "distortint", "0")));
}

void TovraProperty::on_refreshTextPosAndAngle()
{
    RefreshGuard guard(m_bRefreshing);
    Ui_TovraProperty& ui = *m_pUi;
    NuvElement* text = textOf(currentNode());
    ui.groupBox_2->setEnabled(text != nullptr);
    ui.groupBox_3->setEnabled(text != nullptr);
    if (!text)
        return;
    const NuvAttribute* a = text->m_pAttribute;
    const Ogre::Vector3 pos = a->attrValue("pos", Ogre::Vector3::ZERO);
    ui.ed_textposx->setValue(pos.x);
    ui.ed_textposy->setValue(pos.y);
    ui.ed_textposz->setValue(pos.z);
    ui.ed_textangle->setValue(a->attrValue("angle", 0.0f));
    // Pitch, yaw and roll of the stored quaternion in degrees; with none stored the identity gives
    // 0, 0, 0.
    const Ogre::Quaternion turn = a->attrValue("letterrotate", Ogre::Quaternion::IDENTITY);
    ui.ed_letterrotatex->setValue(turn.getPitch(true).valueRadians() * Ogre::Math::fRad2Deg);
    ui.ed_letterrotatey->setValue(turn.getYaw(true).valueRadians() * Ogre::Math::fRad2Deg);
    ui.ed_letterrotatez->setValue(turn.getRoll(true).valueRadians() * Ogre::Math::fRad2Deg);
}

void TovraProperty::on_refreshTextEffect()
{
    RefreshGuard guard(m_bRefreshing);
    NuvElement* text = textOf(currentNode());
    m_pUi->groupBox_4->setEnabled(text != nullptr);
    if (!text)
        return;
    setCappedIndex(m_pUi->cmb_texteffect, text->m_pAttribute->attrValue("texteffect", 0));
    m_pUi->ed_texteffect_value->setValue(text->m_pAttribute->attrValue("texteffectvalue", 1.0f));
}

void TovraProperty::on_refreshWindingType()
{
    RefreshGuard guard(m_bRefreshing);
    NuvNode* current = currentNode();
    // Winding applies only to a "basenode"; unset, shape winding shows index 0 and text winding
    // index 1.
    const bool base = current && nodeKind(current) == "basenode";
    m_pUi->group_winding->setEnabled(base);
    if (!base)
        return;
    setCappedIndex(m_pUi->cmb_shapeWinding, current->m_pAttribute->attrValue("s_tesswinding", 0));
    setCappedIndex(m_pUi->cmb_textWinding, current->m_pAttribute->attrValue("t_tesswinding", 1));
}

void TovraProperty::on_refreshAnimateByLetter()
{
    RefreshGuard guard(m_bRefreshing);
    NuvElement* text = textOf(currentNode());
    m_pUi->group_animateitem->setEnabled(text != nullptr);
    if (!text)
        return;
    m_pUi->group_animateitem->setChecked(text->m_pAttribute->attrValue("animatebyletter", 0) != 0);
    // Unset, letter animation is off with a delay of 10.
    m_pUi->ed_animateitemdelay->setValue(text->m_pAttribute->attrValue("animatebyletterdelay", 10));
}

void TovraProperty::on_refreshShapeType()
{
    // "rect" is shown when the selection has no single shape type.
    m_pUi->wnd_shapetype->setCurSel(singleAttr(m_shapeAttrs, "shapetype", "rect"));
}

void TovraProperty::on_refreshShapeProperty()
{
    QPropertyDialog* editor = m_pUi->wnd_shapeproperty;
    // Cleared first, so a current node that is not a basenode with a shape leaves the editor
    // empty.
    editor->initial(nullptr, nullptr);
    NuvNode* current = currentNode();
    if (m_pPropertyPopup && m_pPropertyPopup->boundNode() != current)
        unbindPropertyPopup();
    if (current && nodeKind(current) == "basenode" && current->m_pShape)
        editor->initial(current, current->m_pShape);
}

// The popup edits the current node only. It lets go of any other node while
// that node still exists: a node that stops being current may be freed next
// (deleted, undone, or gone with its document).
void TovraProperty::unbindPropertyPopup()
{
    // Callers check m_pPropertyPopup first: it is used here without a check.
    m_pPropertyPopup->hide();
    m_pPropertyPopup->initial(nullptr, nullptr);
}

void TovraProperty::on_radFace_clicked()
{
    showColorPart(m_pUi->colorpicker, NuvColorPicker::COLORSEL_SHAPEFILL, m_shapeAttrs, "fill");
}

void TovraProperty::on_radSide_clicked()
{
    // The side colour reads the shape map's "bevel" keys.
    showColorPart(m_pUi->colorpicker, NuvColorPicker::COLORSEL_SHAPEBEVEL, m_shapeAttrs, "bevel");
}

void TovraProperty::on_radText_clicked()
{
    showColorPart(m_pUi->colorpicker, NuvColorPicker::COLORSEL_TEXTFILL, m_textAttrs, "fill");
}

void TovraProperty::on_radOutline_clicked()
{
    // The outline colour reads the text map's "bevel" keys, as the side does the shape map's.
    showColorPart(m_pUi->colorpicker, NuvColorPicker::COLORSEL_TEXTOUTLINE, m_textAttrs, "bevel");
}

void TovraProperty::on_rad_shapebevel_clicked()
{
    showBevel(m_pUi->wnd_bevel, m_shapeAttrs);
}

void TovraProperty::on_rad_textbevel_clicked()
{
    showBevel(m_pUi->wnd_bevel, m_textAttrs);
}

void TovraProperty::on_ed_nodealpha_valueChanged(int value)
{
    // The box only moves the slider; the slider's slot does the writing, so a typed value reaches
    // the node through it.
    if (!m_bRefreshing)
        m_pUi->slider_nodealpha->setValue(value);
}

void TovraProperty::on_slider_nodealpha_valueChanged(int value)
{
    if (m_bRefreshing)
        return;
    // Written as a fraction: 128 becomes 128 / 255, about 0.502.
    QMap<QString, QString> attrs{{"alpha", Float2Str(float(value) / 255.0f)}};
    // When setNodeAttr fails, both controls reload from the current node instead.
    if (!setNodeAttr(attrs)) {
        on_refreshNodeAlpha();
        return;
    }
    // The guard keeps the box's slot from acting on this echo.
    RefreshGuard guard(m_bRefreshing);
    m_pUi->ed_nodealpha->setValue(value);
}
