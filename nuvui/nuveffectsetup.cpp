/*
 * Wraps a generated form of reflection controls. setCurSel fills them under the m_bUpdating guard,
 * and each user edit of the group box or either spin box goes through reportChange into
 * effectChange. getSel reads the boxes back as floats, and the shadow calls do nothing.
 */
#include "nuveffectsetup.h"

#include "ui_nuveffectsetup.h"

NuvEffectSetup::NuvEffectSetup(QWidget* parent, bool popup)
    : QWidget(parent)
    , ui(new Ui_NuvEffectSetup)
{
    if (popup)
        setWindowFlags(Qt::Popup);
    ui->setupUi(this);
    ui->ed_reflectionfade->setRange(0, 1);
    // The step is the single-precision tenth, as the fade is stored as a float.
    ui->ed_reflectionfade->setSingleStep(double(0.1f));
    ui->ed_reflectiondistance->setSingleStep(0.5);
}

NuvEffectSetup::~NuvEffectSetup()
{
    delete ui;
}

void NuvEffectSetup::setCurSel(bool on, float fade, float distance)
{
    // The value changes below fire the valueChanged slots; the guard keeps those slots from
    // emitting.
    m_bUpdating = true;
    ui->group_reflection->setChecked(on);
    ui->ed_reflectionfade->setValue(fade);
    ui->ed_reflectiondistance->setValue(distance);
    m_bUpdating = false;
}

void NuvEffectSetup::getSel(bool& on, float& fade, float& distance)
{
    on = ui->group_reflection->isChecked();
    fade = float(ui->ed_reflectionfade->value());
    distance = float(ui->ed_reflectiondistance->value());
}

void NuvEffectSetup::setShadowCurSel(bool, float, float, QString) {}

void NuvEffectSetup::getShadowSel(bool&, float&, float&, QString&) {}

void NuvEffectSetup::on_group_reflection_clicked()
{
    reportChange();
}

void NuvEffectSetup::on_ed_reflectionfade_valueChanged(double)
{
    reportChange();
}

void NuvEffectSetup::on_ed_reflectiondistance_valueChanged(double)
{
    reportChange();
}

void NuvEffectSetup::reportChange()
{
    if (!m_bUpdating)
        emit effectChange();
}
