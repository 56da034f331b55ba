/*
 * Binds the scene key panel to a slide's root node. updateCurValue shows what the view shows,
 * key-framed values first and the node's own position, orientation and scale otherwise, with the
 * slide's stored Euler angles kept while they still match. Edits and the reset buttons write text
 * vectors into the root's attributes (rotation also into the slide's "root_euler") and emit
 * valueChanged; m_bUpdating keeps the refill from writing back.
 */
#include "hoxsceneproperty.h"

#include "hoxkeyfields.h"
#include "ui_hoxsceneproperty.h"

#include "nuvattribute.h"
#include "nuvkeyframeanimation.h"
#include "nuvnode.h"
#include "nuvslide.h"
#include "nuvstrutil.h"

#include <QScopedValueRollback>

namespace {

const char* const kEulerKey = "root_euler";

// What the view shows of the root: key frames may move it away from its
// stored place.
QString shownValue(const NuvNode* root, const QString& key)
{
    return NuvKeyFrameAnimation::shownNodeValues(root, key).value(key);
}

} // namespace

HoxSceneProperty::HoxSceneProperty(QWidget* parent) : QWidget(parent), ui(new Ui_HoxSceneProperty)
{
    ui->setupUi(this);
    connectFields({ui->ed_PosX, ui->ed_PosY, ui->ed_PosZ}, this, &HoxSceneProperty::on_valuePosChanged);
    connectFields({ui->ed_RotateX, ui->ed_RotateY, ui->ed_RotateZ}, this, &HoxSceneProperty::on_valueRotateChanged);
    connectFields({ui->ed_ScaleX, ui->ed_ScaleY, ui->ed_ScaleZ}, this, &HoxSceneProperty::on_valueScaleChanged);
}

HoxSceneProperty::~HoxSceneProperty()
{
    delete ui;
}

void HoxSceneProperty::updateCurValue(NuvNode* root)
{
    if (root)
        m_pRoot = root;
    if (!m_pRoot)
        return;
    // Filling the fields fires the edit slots; with the flag set they return at once, and the flag
    // is restored when this returns.
    const QScopedValueRollback<bool> filling(m_bUpdating, true);
    // Without a slide the stored angles are zero, so shownEulerAngles keeps them only when the
    // shown turn is the identity within 0.05 degree.
    const Ogre::Vector3 stored =
        m_pSlide ? m_pSlide->m_pAttribute->attrValue(kEulerKey, Ogre::Vector3::ZERO) : Ogre::Vector3::ZERO;
    const Ogre::Quaternion shownTurn = Str2Quaternion(shownValue(m_pRoot, "rotate"), m_pRoot->getOrientation());
    showVector({ui->ed_PosX, ui->ed_PosY, ui->ed_PosZ}, Str2Vector3(shownValue(m_pRoot, "pos"), m_pRoot->getPosition()));
    showVector({ui->ed_RotateX, ui->ed_RotateY, ui->ed_RotateZ}, shownEulerAngles(stored, shownTurn));
    showVector({ui->ed_ScaleX, ui->ed_ScaleY, ui->ed_ScaleZ}, Str2Vector3(shownValue(m_pRoot, "scale"), m_pRoot->getScale()));
}

// Written through the root's attributes: the view then shows the value as
// typed even where key frames of the scene move it.
void HoxSceneProperty::setRoot(const char* key, const QString& value)
{
    if (m_pRoot)
        m_pRoot->m_pAttribute->setAttrValue(key, value);
}

// The root keeps its turn as Euler angles, like the slide's "root_euler".
void HoxSceneProperty::setRotation(const QString& anglesText)
{
    if (m_pSlide)
        m_pSlide->m_pAttribute->setAttrValue(kEulerKey, anglesText);
    setRoot("rotate", anglesText);
}

void HoxSceneProperty::on_valuePosChanged()
{
    if (m_bUpdating)
        return;
    // Each slot writes all three fields of its vector, not only the one that changed.
    setRoot("pos", Vector32Str(fieldVector({ui->ed_PosX, ui->ed_PosY, ui->ed_PosZ})));
    emit valueChanged();
}

void HoxSceneProperty::on_valueRotateChanged()
{
    if (m_bUpdating)
        return;
    setRotation(Vector32Str(fieldVector({ui->ed_RotateX, ui->ed_RotateY, ui->ed_RotateZ})));
    emit valueChanged();
}

void HoxSceneProperty::on_valueScaleChanged()
{
    if (m_bUpdating)
        return;
    setRoot("scale", Vector32Str(fieldVector({ui->ed_ScaleX, ui->ed_ScaleY, ui->ed_ScaleZ})));
    emit valueChanged();
}

void HoxSceneProperty::announceReset()
{
    // Resets write attributes, not fields, so the fields are refilled from the node before the
    // change is announced.
    updateCurValue(nullptr);
    emit valueChanged();
}

void HoxSceneProperty::on_btn_ResetPos_clicked()
{
    // Identity values: zero offset here, zero angles and unit scale below.
    setRoot("pos", "0,0,0");
    announceReset();
}

void HoxSceneProperty::on_btn_ResetOrient_clicked()
{
    setRotation("0,0,0");
    announceReset();
}

void HoxSceneProperty::on_btn_ResetScale_clicked()
{
    setRoot("scale", "1,1,1");
    announceReset();
}
