// The Light page (the document's three lights) and the background menu.
#include "tovraproperty.h"

#include "tovramain.h"
#include "ui_tovraproperty.h"

#include "nuvlightnode.h"
#include "nuvmanipulator.h"
#include "nuvpaths.h"
#include "nuvpresentation.h"
#include "nuvprompt.h"
#include "nuvstrutil.h"
#include "qogreglwidget.h"

#include <QAction>

// ---------------------------------------------------------------- light editing

void TovraProperty::on_btn_EditLight_clicked()
{
    NuvManipulator* m = manipulator();
    if (!m)
        return;
    const bool on = m_pUi->btn_EditLight->isChecked();
    m->setEditLight(on);
    for (QGroupBox* group : {m_pUi->groupBoxLight1, m_pUi->groupBoxLight2, m_pUi->groupBoxLight3})
        group->setEnabled(on);
}

void TovraProperty::leaveLightEditing()
{
    m_pUi->btn_EditLight->setChecked(false);
    if (NuvManipulator* m = manipulator())
        m->setEditLight(false);
    for (QGroupBox* group : {m_pUi->groupBoxLight1, m_pUi->groupBoxLight2, m_pUi->groupBoxLight3})
        group->setEnabled(false);
}

void TovraProperty::setPresentation(NuvPresentation* presentation)
{
    leaveLightEditing();
    if (presentation)
        refreshLight();
}

void TovraProperty::cancelEditLight()
{
    NuvManipulator* m = manipulator();
    if (m && m->m_bEditLight)
        leaveLightEditing();
}

void TovraProperty::refreshLight()
{
    NuvPresentation* presentation = document();
    if (!presentation)
        return;
    m_bLightUpdating = true;
    QGroupBox* groups[] = {m_pUi->groupBoxLight1, m_pUi->groupBoxLight2, m_pUi->groupBoxLight3};
    for (int i = 0; i < 3 && i < presentation->m_lights.size(); ++i)
        groups[i]->setChecked(presentation->m_lights[i]->m_bEnabled);
    m_bLightUpdating = false;
}

// Angles, colours, the reset and the enabled flags arrive with the Light page.
void TovraProperty::on_edLight1X_valueChanged(double) {}
void TovraProperty::on_edLight2X_valueChanged(double) {}
void TovraProperty::on_edLight3X_valueChanged(double) {}
void TovraProperty::on_btn_Light1Color_clicked() {}
void TovraProperty::on_btn_Light2Color_clicked() {}
void TovraProperty::on_btn_Light3Color_clicked() {}
void TovraProperty::on_btn_Light1Color1_clicked() {}
void TovraProperty::on_btn_Light2Color1_clicked() {}
void TovraProperty::on_btn_Light3Color1_clicked() {}
void TovraProperty::on_Light1ColorChange(QColor) {}
void TovraProperty::on_Light2ColorChange(QColor) {}
void TovraProperty::on_Light3ColorChange(QColor) {}
void TovraProperty::on_Light1ColorChange1(QColor) {}
void TovraProperty::on_Light2ColorChange1(QColor) {}
void TovraProperty::on_Light3ColorChange1(QColor) {}
void TovraProperty::on_btn_ResetDefault_clicked() {}
void TovraProperty::on_groupBoxLight1_clicked() {}
void TovraProperty::on_groupBoxLight2_clicked() {}
void TovraProperty::on_groupBoxLight3_clicked() {}

// Takes no part: the form has no object table.
void TovraProperty::on_tableObject_currentItemChanged(QTableWidgetItem*, QTableWidgetItem*) {}

QVector<int> TovraProperty::GetCurSelVecs(QTableWidget*)
{
    return {};
}

// ---------------------------------------------------------------- background

void TovraProperty::on_btn_BackGround()
{
    auto* action = qobject_cast<QAction*>(sender());
    NuvPresentation* doc = g_pMain ? g_pMain->m_pPresentation : nullptr;
    if (!action || !doc)
        return;
    const QString kind = action->text();
    QString define;
    if (kind == tr("Color")) {
        const QColor c = nuvGetColor(Qt::black, this, tr("Background Color"));
        if (!c.isValid())
            return;
        define = QString("<node backgroundtype='color' backgroundcolor='%1,%2,%3,1'/>")
                     .arg(c.redF()).arg(c.greenF()).arg(c.blueF());
    } else if (kind == tr("Gradient")) {
        define = "<node backgroundtype='gradient'/>";
    } else if (kind == tr("Image")) {
        QString file = nuvGetOpenFileName(this, tr("Background Image"), getLastOpenPath(2, ""),
                                          tr("Images (*.png *.jpg *.jpeg *.bmp)"));
        if (file.isEmpty())
            return;
        setLastOpenPath(2, file);
        local2RelativePath(file);
        define = QString("<node backgroundtype='image' backgroundimage='%1'/>").arg(escape(file));
    } else {
        return; // sky and dynamic backgrounds have their own dialog
    }
    doc->SetBackGround(define, false);
}

// The live colour and its cancel arrive with the background editing.
void TovraProperty::on_btn_BackGroundColor_clicked(QColor) {}
void TovraProperty::on_btn_BackGroundCancerSel(QString) {}
