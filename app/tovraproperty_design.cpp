// Design page: distortion, text position and angle, letter rotation, text
// effect and winding rules.
#include "tovraproperty.h"

#include "ui_tovraproperty.h"

#include "nuvattribute.h"
#include "nuvelement.h"
#include "nuvnode.h"
#include "nuvpresentation.h"
#include "nuvstrutil.h"

#include <OgreMath.h>
#include <cmath>

namespace {

// Distortion types whose axis is one of X, Y, Z rather than a plane, and
// whose direction is one of two.
bool alongOneAxis(int type)
{
    return type >= 7 && type <= 10;
}

bool twoDirections(int type)
{
    return type >= 5 && type <= 10;
}

// The part the distortion controls edit.
QString distortPart(const Ui_TovraProperty& ui)
{
    return ui.rad_shapedistort->isChecked() ? "shape" : "text";
}

// A winding rule is a base node's own: one undo step holding its old and
// new value.
void writeWinding(TovraProperty& panel, NuvNode* node, const QString& key, int rule)
{
    if (!node || rule < 0 || node->m_pAttribute->attrValue("type", "") != "basenode")
        return;
    QMap<QString, QString> keys{{key, Int2Str(rule)}};
    if (panel.setNodeAttr(keys))
        node->updateAttribute(QString());
}

float degrees(const Ogre::Radian& angle)
{
    return angle.valueRadians() * Ogre::Math::fRad2Deg;
}

} // namespace

// ---------------------------------------------------------------- distortion

void TovraProperty::on_cmb_distort_currentIndexChanged(int index)
{
    if (index < 0 || m_bRefreshing)
        return;
    setStyle(QString("<style><%1 distort='%2'/></style>").arg(distortPart(*m_pUi)).arg(index));
    // The axis and direction lists and the intensity's range follow the type.
    m_bRefreshing = true;
    on_refreshDistort();
    m_bRefreshing = false;
}

void TovraProperty::on_cmb_distort_axis_currentIndexChanged(int index)
{
    if (index < 0 || m_bRefreshing)
        return;
    setStyle(QString("<style><%1 distortaxis='%2'/></style>").arg(distortPart(*m_pUi)).arg(index));
}

void TovraProperty::on_cmb_distort_direction_currentIndexChanged(int index)
{
    if (index < 0 || m_bRefreshing)
        return;
    setStyle(QString("<style><%1 distortdir='%2'/></style>").arg(distortPart(*m_pUi)).arg(index));
}

void TovraProperty::on_ed_distort_intensity_valueChanged(int value)
{
    if (m_bRefreshing)
        return;
    setStyle(QString("<style><%1 distortint='%2'/></style>").arg(distortPart(*m_pUi)).arg(value));
}

// A preset sets type, axis, direction and intensity in one step.
void TovraProperty::on_selectDistort()
{
    const int at = m_distortButtons.indexOf(qobject_cast<QToolButton*>(sender()));
    if (at < 0)
        return;
    const QStringList values = m_distortPresets[at].split(',');
    if (values.size() < 4)
        return;
    setStyle(QString("<style><%1 distort='%2' distortaxis='%3' distortdir='%4' distortint='%5'/></style>")
                 .arg(distortPart(*m_pUi), values[0], values[1], values[2], values[3]));
    m_bRefreshing = true;
    on_refreshDistort();
    m_bRefreshing = false;
}

void TovraProperty::initDistortAxis()
{
    const QStringList names = alongOneAxis(m_pUi->cmb_distort->currentIndex()) ? QStringList{"X", "Y", "Z"}
                                                                              : QStringList{"XY", "XZ", "YZ"};
    for (int i = 0; i < names.size() && i < m_pUi->cmb_distort_axis->count(); ++i)
        m_pUi->cmb_distort_axis->setItemText(i, names[i]);
}

// Refilling reports index changes: callers hold the refresh guard.
void TovraProperty::initDistortDir()
{
    QComboBox* directions = m_pUi->cmb_distort_direction;
    directions->clear();
    if (twoDirections(m_pUi->cmb_distort->currentIndex()))
        directions->addItems({tr("Direction1"), tr("Direction2")});
    else
        directions->addItems({tr("Up"), tr("Down"), tr("Left"), tr("Right")});
}

// ---------------------------------------------------------------- text position and angle

// The box changed says what is written, so the other value of every
// selected node stays its own.
void TovraProperty::on_textPosAngle()
{
    if (m_bRefreshing)
        return;
    const Ui_TovraProperty& ui = *m_pUi;
    if (sender() == ui.ed_textangle) {
        setStyle(QString("<style><text angle='%1'/></style>").arg(ui.ed_textangle->value()));
        return;
    }
    const QString pos =
        QString("%1,%2,%3").arg(ui.ed_textposx->value()).arg(ui.ed_textposy->value()).arg(ui.ed_textposz->value());
    setStyle(QString("<style><text pos='%1'/></style>").arg(pos));
}

void TovraProperty::on_btn_resetTextPos_clicked()
{
    setStyle("<style><text pos='0,0,0'/></style>");
    m_bRefreshing = true;
    for (QDoubleSpinBox* box : {m_pUi->ed_textposx, m_pUi->ed_textposy, m_pUi->ed_textposz})
        box->setValue(0);
    m_bRefreshing = false;
}

void TovraProperty::on_btn_resetTextAngle_clicked()
{
    setStyle("<style><text angle='0'/></style>");
    m_bRefreshing = true;
    m_pUi->ed_textangle->setValue(0);
    m_bRefreshing = false;
}

void TovraProperty::on_btn_resetLetterRotate_clicked()
{
    setStyle("<style><text letterrotate='1,0,0,0'/></style>");
    m_bRefreshing = true;
    for (QDoubleSpinBox* box : {m_pUi->ed_letterrotatex, m_pUi->ed_letterrotatey, m_pUi->ed_letterrotatez})
        box->setValue(0);
    m_bRefreshing = false;
}

// ---------------------------------------------------------------- letter rotation

void TovraProperty::on_letterRotate()
{
    if (!m_bRefreshing)
        on_finishletterRotate();
}

// The boxes show pitch, yaw and roll, but an edit turns the stored rotation
// further about the letters' own axis, so the rotation and not the three
// angles is what is kept.
void TovraProperty::on_finishletterRotate()
{
    NuvNode* node = currentNode();
    if (m_bRefreshing || !node)
        return;
    NuvElement* text = node->getNuvElement("text");
    if (!text)
        return;
    Ui_TovraProperty& ui = *m_pUi;
    const Ogre::Quaternion q = text->m_pAttribute->attrValue("letterrotate", Ogre::Quaternion::IDENTITY, false);
    const QObject* from = sender();
    QDoubleSpinBox* box = nullptr;
    float angle = 0;
    Ogre::Vector3 axis;
    if (from == ui.ed_letterrotatex) {
        box = ui.ed_letterrotatex, angle = degrees(q.getPitch(true)), axis = Ogre::Vector3::UNIT_X;
    } else if (from == ui.ed_letterrotatey) {
        box = ui.ed_letterrotatey, angle = degrees(q.getYaw(true)), axis = Ogre::Vector3::UNIT_Y;
    } else if (from == ui.ed_letterrotatez) {
        box = ui.ed_letterrotatez, angle = degrees(q.getRoll(true)), axis = Ogre::Vector3::UNIT_Z;
    } else {
        return;
    }
    // A box shows its angle rounded: finishing an edit without changing it
    // turns nothing.
    const double change = box->value() - angle;
    if (std::abs(change) < 0.5 * std::pow(10.0, -box->decimals()))
        return;
    Ogre::Quaternion step;
    step.FromAngleAxis(Ogre::Radian(float(change) * Ogre::Math::fDeg2Rad), axis);
    const Ogre::Quaternion turned = q * step;
    m_bRefreshing = true;
    ui.ed_letterrotatex->setValue(degrees(turned.getPitch(true)));
    ui.ed_letterrotatey->setValue(degrees(turned.getYaw(true)));
    ui.ed_letterrotatez->setValue(degrees(turned.getRoll(true)));
    setStyle(QString("<style><text letterrotate='%1'/></style>").arg(Quaternion2Str(turned)));
    m_bRefreshing = false;
}

// ---------------------------------------------------------------- text effect

void TovraProperty::on_cmb_texteffect_currentIndexChanged(int)
{
    if (m_bRefreshing)
        return;
    setStyle(QString("<style><text texteffect='%1'/></style>").arg(m_pUi->cmb_texteffect->currentIndex()));
}

void TovraProperty::on_ed_texteffect_value_valueChanged(double)
{
    if (m_bRefreshing)
        return;
    setStyle(QString("<style><text texteffectvalue='%1'/></style>").arg(m_pUi->ed_texteffect_value->value()));
}

// ---------------------------------------------------------------- winding

// Only the current node changes, whatever else is selected.
void TovraProperty::on_cmb_shapeWinding_currentIndexChanged(int index)
{
    if (!m_bRefreshing)
        writeWinding(*this, currentNode(), "s_tesswinding", index);
}

void TovraProperty::on_cmb_textWinding_currentIndexChanged(int index)
{
    if (!m_bRefreshing)
        writeWinding(*this, currentNode(), "t_tesswinding", index);
}

void TovraProperty::on_btn_shapeWindingReset_clicked()
{
    m_pUi->cmb_shapeWinding->setCurrentIndex(0);
}

void TovraProperty::on_btn_textWindingReset_clicked()
{
    m_pUi->cmb_textWinding->setCurrentIndex(1);
}
