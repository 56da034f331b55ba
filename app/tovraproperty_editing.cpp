// Hosted editors: colour, bevel, shape type, shape properties, reflection and
// the Text Mode buttons. Each turns what its editor reports into one write of
// the selection.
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
#include "nuvxmlutil.h"
#include "qpropertydialog.h"

#include <QAbstractButton>
#include <QAction>
#include <QDomDocument>

namespace {

// The colour picker's attributes; a style names each with "fill" or "bevel"
// in front.
const char* const kColorKeys[] = {"color",         "texture",           "texturetransform",
                                  "textureanimation", "texturecolorblend", "texturereflect",
                                  "texturemirror", "alpha",             "culling"};

struct TextMode
{
    const char* button;
    const char* caption;
    const char* style;
};

const TextMode kTextModes[] = {
    {"btn_style_2dtext", "2D Text",
     "<style><shape fillalpha='0.0' bevelalpha='0.0' border='0' withtext='0'/><text type='0'/></style>"},
    {"btn_style_3dtext", "3D Text",
     "<style><shape fillalpha='0.0' bevelalpha='0.0' border='0' withtext='0'/><text type='1'/></style>"},
    {"btn_style_2dtextshape", "2D Text + Shape",
     "<style><shape fillalpha='1.0' bevelalpha='1.0' border='0' withtext='0'/><text type='0'/></style>"},
    {"btn_style_3dtextshape", "3D Text + Shape",
     "<style><shape fillalpha='1.0' bevelalpha='1.0' border='0' withtext='0'/><text type='1'/></style>"},
    {"btn_style_shapehole", "Shape Hole",
     "<style><shape fillalpha='1.0' bevelalpha='1.0' border='0' bevelheight='0.3' withtext='1'/>"
     "<text type='1'/></style>"},
    {"btn_style_3dtextshapeborder", "3D Text + Shape Border",
     "<style><shape fillalpha='1.0' bevelalpha='1.0' border='1' withtext='0'/><text type='1'/></style>"},
};

} // namespace

void TovraProperty::on_FillColorChange(int type, QString szColor, bool bUpdateOther)
{
    NuvNode* current = currentNode();
    QDomDocument report;
    if (!current || !parseXml(szColor, report))
        return;
    const QDomElement color = report.documentElement();
    const bool text = type == NuvColorPicker::COLORSEL_TEXTFILL || type == NuvColorPicker::COLORSEL_TEXTOUTLINE;
    const bool face = type == NuvColorPicker::COLORSEL_SHAPEFILL || type == NuvColorPicker::COLORSEL_TEXTFILL;
    const QString own = face ? "fill" : "bevel";
    const QString other = face ? "bevel" : "fill";
    QStringList sides{own};
    if (bUpdateOther)
        sides << other;

    QDomDocument doc;
    QDomElement style = doc.createElement("style");
    doc.appendChild(style);
    QDomElement part = doc.createElement(text ? "text" : "shape");
    style.appendChild(part);

    if (!color.hasAttribute("copyother")) {
        // Colour and transparency of a text go through the text's own write
        // path, so a node can keep colours of parts of its text.
        bool textCustom = false;
        for (const char* key : kColorKeys) {
            if (!color.hasAttribute(key))
                continue;
            for (const QString& side : sides)
                part.setAttribute(side + key, color.attribute(key));
            textCustom |= text && (qstrcmp(key, "color") == 0 || qstrcmp(key, "alpha") == 0);
        }
        setStyle(doc.toString(-1), textCustom);
        return;
    }

    // Copy: the current node's values of the edited part go onto the other
    // part of every selected node.
    for (const char* key : kColorKeys)
        for (const QString& side : sides)
            part.setAttribute(side + key, QString());
    QString skeleton = doc.toString(-1);
    current->fillStyleDefine(skeleton, -1);
    QDomDocument filled;
    if (!parseXml(skeleton, filled))
        return;
    const QDomElement values = filled.documentElement().firstChildElement();
    if (values.isNull())
        return;
    for (const char* key : kColorKeys) {
        part.removeAttribute(own + key);
        part.setAttribute(other + key, values.attribute(own + key));
    }
    setStyle(doc.toString(-1), false);
}

void TovraProperty::on_EffectChange(QString szEffect)
{
    setStyle(szEffect, false);
}

void TovraProperty::on_EffectChange2(QString szEffect)
{
    // The Bevel page's radio buttons choose the part, whatever the embedded
    // editor named.
    QDomDocument doc;
    if (!parseXml(szEffect, doc))
        return;
    QDomElement part = doc.documentElement().firstChildElement();
    if (part.isNull())
        return;
    part.setTagName(m_pUi->rad_shapebevel->isChecked() ? "shape" : "text");
    setStyle(doc.toString(-1), false);
}

void TovraProperty::on_btn_textstyle_selected()
{
    // A button by its object name, an action by its text.
    const auto* button = qobject_cast<QAbstractButton*>(sender());
    const auto* action = qobject_cast<QAction*>(sender());
    if (!button && !action)
        return;
    const QString name = button ? button->objectName() : action->text();
    for (const TextMode& mode : kTextModes)
        if (name == QLatin1String(button ? mode.button : mode.caption)) {
            setStyle(mode.style, false);
            return;
        }
}

void TovraProperty::on_btn_shapeeffect_clicked()
{
    m_pEffectPopup->m_bShape = true;
    showBevel(m_pEffectPopup, m_shapeAttrs);
    m_pEffectPopup->show();
}

void TovraProperty::on_btn_texteffect_clicked()
{
    m_pEffectPopup->m_bShape = false;
    showBevel(m_pEffectPopup, m_textAttrs);
    m_pEffectPopup->show();
}

void TovraProperty::on_ShapeChange(QString szShapeType, QString szExt1, QString szExt2)
{
    QString style;
    if (szShapeType == "textshape") {
        style = QString("<style><shape shapetype='%1' font='%2' text='%3'/></style>")
                    .arg(escape(szShapeType), escape(szExt1), escape(szExt2));
    } else if (szShapeType == "svg") {
        // Without a file the shape draws nothing until one is chosen.
        style = QString("<style><shape shapetype='%1' svgfile='%2'/></style>").arg(escape(szShapeType), escape(szExt1));
    } else {
        style = QString("<style><shape shapetype='%1'/></style>").arg(escape(szShapeType));
    }
    setStyle(style, false);
    // The shape property editor shows the rows of the new type.
    on_refreshShapeProperty();
}

void TovraProperty::on_btn_shapetype_clicked()
{
    m_pShapePopup->setCurSel(singleAttr(m_shapeAttrs, "shapetype", "rect"));
    m_pShapePopup->show();
}

void TovraProperty::on_btn_ShapeProperty_clicked()
{
    NuvNode* current = currentNode();
    if (!current || current->m_pAttribute->attrValue("type", "") != "basenode" || !current->m_pShape)
        return;
    if (!m_pPropertyPopup)
        m_pPropertyPopup = new QPropertyDialog(this, true);
    m_pPropertyPopup->initial(current, current->m_pShape);
    m_pPropertyPopup->show();
}

void TovraProperty::on_reflection_change()
{
    const QVector<NuvNode*> nodes = selectedNodes();
    auto* panel = qobject_cast<NuvEffectSetup*>(sender());
    if (nodes.size() != 1 || !nodes.first() || !panel)
        return;
    bool on = false;
    float fade = 0.5f;
    float distance = 1.0f;
    panel->getSel(on, fade, distance);
    QMap<QString, QString> attrs{{"reflection", Int2Str(on)},
                                 {"reflectionfade", Float2Str(fade)},
                                 {"reflectiondistance", Float2Str(distance)}};
    if (!setNodeAttr(attrs)) {
        on_refreshEffect2();
        return;
    }
    nodes.first()->updateReflection();
    // The panel not used follows the one used.
    m_pUi->widget_effect2->setCurSel(on, fade, distance);
    m_pReflectionPopup->setCurSel(on, fade, distance);
}

// Shadows are not drawn: nothing reaches this.
void TovraProperty::on_shadow_change() {}
