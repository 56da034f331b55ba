/*
 * Keeps the panel's six fields and the view camera in step. updateCurValue fills the position
 * fields from the camera and the rotation fields from the slide's stored angles, and m_bUpdating
 * makes the field handlers return at once while it does. Edits go the other way: position fields
 * move the camera, and rotation fields go through setRotation, which stores the text on the slide
 * and turns the camera. Each edit redraws the view and emits valueChanged. The reset buttons apply
 * fixed values and then refill the fields.
 */
#include "hoxcameraproperty.h"

#include "hoxkeyfields.h"
#include "ui_hoxcameraproperty.h"

#include "nuvattribute.h"
#include "nuvslide.h"
#include "nuvstrutil.h"
#include "nuvsysutil.h"
#include "qogreglwidget.h"

#include <OgreCamera.h>
#include <QScopedValueRollback>

namespace {

const char* const kEulerKey = "camera_euler";
// Serves as the angles when no slide is set or the key is missing, and as the reset orientation.
const Ogre::Vector3 kDefaultEuler(-0.57f, 0, 0);
const Ogre::Vector3 kResetPosition(0, 1, 100);

Ogre::Camera* viewCamera()
{
    QOgreGLWidget* view = getOgreGL();
    return view ? view->getCamera() : nullptr;
}

void redrawView()
{
    if (QOgreGLWidget* view = getOgreGL())
        view->update();
}

} // namespace

// The camera setters are deprecated in OGRE 1.12 but are its camera's own.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"

HoxCameraProperty::HoxCameraProperty(QWidget* parent) : QWidget(parent), ui(new Ui_HoxCameraProperty)
{
    ui->setupUi(this);
    connectFields({ui->ed_PosX, ui->ed_PosY, ui->ed_PosZ}, this, &HoxCameraProperty::on_valuePosChanged);
    connectFields({ui->ed_RotateX, ui->ed_RotateY, ui->ed_RotateZ}, this, &HoxCameraProperty::on_valueRotateChanged);
}

HoxCameraProperty::~HoxCameraProperty()
{
    delete ui;
}

void HoxCameraProperty::updateCurValue()
{
    // The rollback restores the flag on every return, so filling the fields below can't run either
    // edit handler.
    const QScopedValueRollback<bool> filling(m_bUpdating, true);
    const Ogre::Vector3 stored = m_pSlide ? m_pSlide->m_pAttribute->attrValue(kEulerKey, kDefaultEuler) : kDefaultEuler;
    Ogre::Camera* camera = viewCamera();
    if (camera)
        showVector({ui->ed_PosX, ui->ed_PosY, ui->ed_PosZ}, camera->getPosition());
    // Without a camera the stored angles are shown as they are; with one, shownEulerAngles gets
    // both the stored angles and the camera's orientation.
    showVector({ui->ed_RotateX, ui->ed_RotateY, ui->ed_RotateZ},
               camera ? shownEulerAngles(stored, camera->getOrientation()) : stored);
}

void HoxCameraProperty::on_valuePosChanged()
{
    if (m_bUpdating)
        return;
    if (Ogre::Camera* camera = viewCamera())
        camera->setPosition(fieldVector({ui->ed_PosX, ui->ed_PosY, ui->ed_PosZ}));
    redrawView();
    emit valueChanged();
}

// Turns the camera to Euler angles ("x,y,z" in degrees) and keeps them as the
// slide's camera angles, so both always describe the same orientation.
void HoxCameraProperty::setRotation(const QString& anglesText)
{
    const Ogre::Vector3 angles = Str2Vector3(anglesText, kDefaultEuler);
    if (m_pSlide)
        m_pSlide->m_pAttribute->setAttrValue(kEulerKey, anglesText);
    if (Ogre::Camera* camera = viewCamera())
        camera->setOrientation(convertEuler2Quaternion(angles.x, angles.y, angles.z));
    redrawView();
}

void HoxCameraProperty::on_valueRotateChanged()
{
    if (m_bUpdating)
        return;
    setRotation(Vector32Str(fieldVector({ui->ed_RotateX, ui->ed_RotateY, ui->ed_RotateZ})));
    emit valueChanged();
}

void HoxCameraProperty::on_btn_ResetPos_clicked()
{
    if (Ogre::Camera* camera = viewCamera())
        camera->setPosition(kResetPosition);
    redrawView();
    // Refills the fields with the reset position; m_bUpdating keeps this from looping back into
    // on_valuePosChanged.
    updateCurValue();
    emit valueChanged();
}

void HoxCameraProperty::on_btn_ResetOrient_clicked()
{
    setRotation(Vector32Str(kDefaultEuler));
    updateCurValue();
    emit valueChanged();
}

#pragma GCC diagnostic pop
