/*
 * Binds the light key panel to one kept NuvLightNode: angle fields and colour dialogs write
 * straight into the light, call updateLight, keep its handle shown and emit valueChanged.
 * showValues fills the widgets with m_bUpdating set, so that its setValue calls do not write back
 * into the light. A colour dialog previews each colour through previewColour and restores the
 * starting colour on cancel.
 */
#include "hoxlightproperty.h"

#include "ui_hoxlightproperty.h"

#include "nuvlightnode.h"
#include "nuvprompt.h"

#include <QColorDialog>
#include <QScopedValueRollback>

namespace {

QString swatchStyle(const QColor& c)
{
    return QString("background-color: rgb(%1, %2, %3);").arg(c.red()).arg(c.green()).arg(c.blue());
}

} // namespace

HoxLightProperty::HoxLightProperty(QWidget* parent) : QWidget(parent), ui(new Ui_HoxLightProperty)
{
    ui->setupUi(this);
    // Both angle fields share one slot, which reads both values each time.
    for (QDoubleSpinBox* field : {static_cast<QDoubleSpinBox*>(ui->edLightX), static_cast<QDoubleSpinBox*>(ui->edLightY)})
        connect(field, QOverload<double>::of(&QDoubleSpinBox::valueChanged), this, &HoxLightProperty::on_value_changed);
}

HoxLightProperty::~HoxLightProperty()
{
    delete ui;
}

void HoxLightProperty::updateCurValue(NuvLightNode* light)
{
    if (light)
        m_pLight = light;
    if (!m_pLight)
        return;
    showValues();
    m_pLight->showEditor(true);
}

void HoxLightProperty::showValues()
{
    // The rollback restores m_bUpdating's earlier value on return, so a fill nested inside another
    // stays guarded.
    const QScopedValueRollback<bool> filling(m_bUpdating, true);
    ui->edLightX->setValue(double(m_pLight->m_fAngleX));
    ui->edLightY->setValue(double(m_pLight->m_fAngleY));
    ui->btn_LightColor->setStyleSheet(swatchStyle(m_pLight->m_color));
    ui->btn_LightSpecColor->setStyleSheet(swatchStyle(m_pLight->m_specColor));
}

void HoxLightProperty::on_value_changed()
{
    if (m_bUpdating || !m_pLight)
        return;
    m_pLight->setAngle(float(ui->edLightX->value()), float(ui->edLightY->value()), true);
    m_pLight->updateLight();
    m_pLight->showEditor(true);
    emit valueChanged();
}

void HoxLightProperty::on_btn_LightColor_clicked()
{
    if (m_pLight)
        chooseColour(m_pLight->m_color, &NuvLightNode::setColor, &HoxLightProperty::on_LightColorChange);
}

void HoxLightProperty::on_btn_LightSpecColor_clicked()
{
    if (m_pLight)
        chooseColour(m_pLight->m_specColor, &NuvLightNode::setSpecColor, &HoxLightProperty::on_LightSpecColorChange);
}

// Every colour the user moves to shows on the light at once; cancelling puts
// the colour back as it was.
void HoxLightProperty::chooseColour(const QColor& current, ColourSetter set,
                                    void (HoxLightProperty::*preview)(const QColor&))
{
    QColorDialog dialog(this);
    dialog.installEventFilter(this);
    dialog.setCurrentColor(current);
    // current refers into the light, so its value is copied before any preview runs.
    const QColor before = current;
    connect(&dialog, &QColorDialog::currentColorChanged, this, preview);
    if (nuvExec(&dialog) == QDialog::Accepted) {
        // The colour set by the last preview stays; only the handle is hidden.
        m_pLight->showEditor(false);
    } else {
        (m_pLight->*set)(before, true);
        m_pLight->updateLight();
        // The swatch shows the colour put back.
        showValues();
    }
}

void HoxLightProperty::on_LightColorChange(const QColor& color)
{
    previewColour(color, &NuvLightNode::setColor);
}

void HoxLightProperty::on_LightSpecColorChange(const QColor& color)
{
    previewColour(color, &NuvLightNode::setSpecColor);
}

void HoxLightProperty::previewColour(const QColor& color, ColourSetter set)
{
    if (!m_pLight)
        return;
    (m_pLight->*set)(color, true);
    m_pLight->updateLight();
    m_pLight->showEditor(true);
    // Null refills the fields from the kept light, so the swatch follows the preview.
    updateCurValue(nullptr);
    emit valueChanged();
}

bool HoxLightProperty::eventFilter(QObject* watched, QEvent* event)
{
    // A colour dialog showing turns the handle on, so the light stays visible while its colour is
    // chosen.
    if (event->type() == QEvent::Show && qobject_cast<QColorDialog*>(watched) && m_pLight)
        m_pLight->showEditor(true);
    return QWidget::eventFilter(watched, event);
}

void HoxLightProperty::hideEvent(QHideEvent* event)
{
    if (m_pLight)
        m_pLight->showEditor(false);
    QWidget::hideEvent(event);
}
