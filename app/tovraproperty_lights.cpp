// The Light page (the document's three lights) and the background menu.
// Both edit the document's own light and background objects and record no
// undo step; every change that is saved with the document marks it modified.
#include "tovraproperty.h"

#include "tovramain.h"
#include "ui_tovraproperty.h"

#include "nuvattribute.h"
#include "nuvcolorutil.h"
#include "nuvdynamicsetup.h"
#include "nuvgradient.h"
#include "nuvlightnode.h"
#include "nuvmanipulator.h"
#include "nuvnode.h"
#include "nuvpaths.h"
#include "nuvpickedmedia.h"
#include "nuvpresentation.h"
#include "nuvprompt.h"
#include "nuvstrutil.h"
#include "nuvxmlutil.h"
#include "qogreglwidget.h"

#include <QAction>
#include <QColorDialog>
#include <QDomDocument>
#include <QMenu>

namespace {

// Turns a colour into a style sheet that paints a button with it, dropping alpha: QColor(255, 128,
// 0) gives "background-color: rgb(255, 128, 0);".
QString colourStyle(const QColor& c)
{
    return QString("background-color: rgb(%1, %2, %3);").arg(c.red()).arg(c.green()).arg(c.blue());
}

// Applies a light's fields to the scene and shows its handle in the view.
void showLight(NuvLightNode* light)
{
    light->updateLight();
    light->showEditor(true);
}

// Null for no document or an index outside m_lights, so -1 or one past the last light reaches no
// light and the caller returns early.
NuvLightNode* lightOf(NuvPresentation* presentation, int index)
{
    if (!presentation || index < 0 || index >= presentation->m_lights.size())
        return nullptr;
    return presentation->m_lights[index];
}

// A null light is ignored, which lets the colour slots pass lightOf's result unchecked; specular
// picks the specular colour over the diffuse one.
void setLightColour(NuvLightNode* light, bool specular, const QColor& colour)
{
    if (!light)
        return;
    if (specular)
        light->setSpecColor(colour, true);
    else
        light->setColor(colour, true);
    // Runs on every colour, so each step in a colour dialog shows in the view at once.
    showLight(light);
}

// The controls of one light's group on the page.
struct LightControls
{
    QGroupBox* group;
    QDoubleSpinBox* angleX;
    QDoubleSpinBox* angleY;
    QPushButton* diffuse;
    QPushButton* specular;
};

// Indexes 0 and 1 give the first two groups; any other index, negative or past 2 included, gives
// the third light's controls.
LightControls controlsOf(const Ui_TovraProperty* ui, int index)
{
    switch (index) {
    case 0: return {ui->groupBoxLight1, ui->edLight1X, ui->edLight1Y, ui->btn_Light1Color, ui->btn_Light1Color1};
    case 1: return {ui->groupBoxLight2, ui->edLight2X, ui->edLight2Y, ui->btn_Light2Color, ui->btn_Light2Color1};
    default: return {ui->groupBoxLight3, ui->edLight3X, ui->edLight3Y, ui->btn_Light3Color, ui->btn_Light3Color1};
    }
}

// The kinds of both background menus: the action's data names the kind, so
// a translated caption never decides what runs.
struct BackgroundKind
{
    // Marked for translation in the TovraProperty context and translated by tr() only when a menu
    // is built.
    const char* caption;
    const char* icon;
    const char* kind;
};

const BackgroundKind kBackgroundKinds[] = {
    {QT_TRANSLATE_NOOP("TovraProperty", "Color"), ":/res/background color.ico", "color"},
    {QT_TRANSLATE_NOOP("TovraProperty", "Gradient"), ":/res/background gradient.ico", "gradient"},
    {QT_TRANSLATE_NOOP("TovraProperty", "Image"), ":/res/background image.ico", "image"},
    {QT_TRANSLATE_NOOP("TovraProperty", "SkyBox"), ":/res/background skybox.ico", "sky"},
    {QT_TRANSLATE_NOOP("TovraProperty", "Dynamic"), ":/res/background dynamic.ico", "dynamic"},
};

// Its four numbers are red, green, blue and alpha as fractions from 0 to 1, filled by
// on_btn_BackGroundColor_clicked.
const char* const kColourBackground =
    "<node type='backgroundnode' backgroundtype='color' backgroundcolor='%1,%2,%3,%4'/>";
// Holds the gradient editor's info, escaped because it sits inside a quoted attribute.
const char* const kGradientBackground =
    "<node type='backgroundnode' backgroundtype='gradient' backgroundgradient='%1'/>";
const char* const kImageBackground = "<node type='backgroundnode' backgroundtype='image' backgroundimage='%1'/>";
const char* const kVideoBackground = "<node type='backgroundnode' backgroundtype='video' backgroundvideo='%1'/>";

} // namespace

// ---------------------------------------------------------------- light editing

void TovraProperty::on_btn_EditLight_clicked()
{
    NuvManipulator* m = manipulator();
    if (!m)
        return;
    // The button has already toggled when clicked fires, so its checked state is the mode wanted;
    // the light groups are usable only while light editing is on.
    const bool on = m_pUi->btn_EditLight->isChecked();
    m->setEditLight(on);
    for (QGroupBox* group : {m_pUi->groupBoxLight1, m_pUi->groupBoxLight2, m_pUi->groupBoxLight3})
        group->setEnabled(on);
}

void TovraProperty::leaveLightEditing()
{
    // setChecked emits no clicked signal, so on_btn_EditLight_clicked does not run again; editing
    // ends even when there is no manipulator.
    m_pUi->btn_EditLight->setChecked(false);
    if (NuvManipulator* m = manipulator())
        m->setEditLight(false);
    for (QGroupBox* group : {m_pUi->groupBoxLight1, m_pUi->groupBoxLight2, m_pUi->groupBoxLight3})
        group->setEnabled(false);
}

void TovraProperty::setPresentation(NuvPresentation* presentation)
{
    // Light editing and a popup bound to a node belong to the old document, so both end before the
    // new lights are loaded; a null document leaves the controls with their last values.
    leaveLightEditing();
    if (m_pPropertyPopup)
        unbindPropertyPopup();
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
    // The setValue calls below emit valueChanged, and this flag makes changeLightAngle ignore
    // them, so loading neither writes values back nor marks the document modified; setChecked on a
    // group emits no clicked, so switchLight stays quiet too.
    m_bLightUpdating = true;
    for (int i = 0; i < 3; ++i)
        if (NuvLightNode* l = lightOf(presentation, i)) {
            const LightControls controls = controlsOf(m_pUi, i);
            controls.angleX->setValue(l->m_fAngleX);
            controls.angleY->setValue(l->m_fAngleY);
            controls.group->setChecked(l->m_bEnabled);
            controls.diffuse->setStyleSheet(colourStyle(l->m_diffuse));
            controls.specular->setStyleSheet(colourStyle(l->m_specular));
        }
    m_bLightUpdating = false;
}

// Either box of a light sets both of its angles.
void TovraProperty::changeLightAngle(int index)
{
    NuvLightNode* l = lightOf(document(), index);
    if (m_bLightUpdating || !l)
        return;
    const LightControls controls = controlsOf(m_pUi, index);
    // Both boxes are read, so a change of X also writes the Y currently shown.
    l->setAngle(float(controls.angleX->value()), float(controls.angleY->value()), true);
    showLight(l);
    document()->setModified(true);
}

void TovraProperty::on_edLight1X_valueChanged(double)
{
    changeLightAngle(0);
}

void TovraProperty::on_edLight2X_valueChanged(double)
{
    changeLightAngle(1);
}

void TovraProperty::on_edLight3X_valueChanged(double)
{
    changeLightAngle(2);
}

// Every colour the user points at lights the view at once; Cancel puts back
// the colour the light had when the dialog opened.
void TovraProperty::editLightColour(int index, bool specular)
{
    NuvLightNode* l = lightOf(document(), index);
    if (!l)
        return;
    const QColor start = specular ? l->m_specular : l->m_diffuse;
    QColorDialog dialog(this);
    dialog.setCurrentColor(start);
    using Live = void (TovraProperty::*)(QColor);
    // Indexed by index, so index must be 0, 1 or 2; each slot sets that light's diffuse or
    // specular colour and shows it in the view.
    const Live diffuseSlots[] = {&TovraProperty::on_Light1ColorChange, &TovraProperty::on_Light2ColorChange,
                                 &TovraProperty::on_Light3ColorChange};
    const Live specularSlots[] = {&TovraProperty::on_Light1ColorChange1, &TovraProperty::on_Light2ColorChange1,
                                  &TovraProperty::on_Light3ColorChange1};
    // Tied to the local dialog, so the connection ends when the dialog is destroyed on return;
    // every colour the user moves to reaches the light before Accept or Cancel.
    connect(&dialog, &QColorDialog::currentColorChanged, this,
            specular ? specularSlots[index] : diffuseSlots[index]);
    // Any result but Accepted counts as Cancel and restores start through the same path the live
    // preview uses, leaving the modified flag untouched.
    if (nuvExec(&dialog) != QDialog::Accepted) {
        setLightColour(l, specular, start);
        return;
    }
    // The button is painted from the light's m_specularSet or m_diffuseSet field rather than the
    // dialog's colour; Accept marks the document modified even when no colour changed.
    const LightControls controls = controlsOf(m_pUi, index);
    (specular ? controls.specular : controls.diffuse)
        ->setStyleSheet(colourStyle(specular ? l->m_specularSet : l->m_diffuseSet));
    document()->setModified(true);
}

void TovraProperty::on_btn_Light1Color_clicked()
{
    editLightColour(0, false);
}

void TovraProperty::on_btn_Light2Color_clicked()
{
    editLightColour(1, false);
}

void TovraProperty::on_btn_Light3Color_clicked()
{
    editLightColour(2, false);
}

void TovraProperty::on_btn_Light1Color1_clicked()
{
    editLightColour(0, true);
}

void TovraProperty::on_btn_Light2Color1_clicked()
{
    editLightColour(1, true);
}

void TovraProperty::on_btn_Light3Color1_clicked()
{
    editLightColour(2, true);
}

void TovraProperty::on_Light1ColorChange(QColor clr)
{
    setLightColour(lightOf(document(), 0), false, clr);
}

void TovraProperty::on_Light2ColorChange(QColor clr)
{
    setLightColour(lightOf(document(), 1), false, clr);
}

void TovraProperty::on_Light3ColorChange(QColor clr)
{
    setLightColour(lightOf(document(), 2), false, clr);
}

void TovraProperty::on_Light1ColorChange1(QColor clr)
{
    setLightColour(lightOf(document(), 0), true, clr);
}

void TovraProperty::on_Light2ColorChange1(QColor clr)
{
    setLightColour(lightOf(document(), 1), true, clr);
}

void TovraProperty::on_Light3ColorChange1(QColor clr)
{
    setLightColour(lightOf(document(), 2), true, clr);
}

// Angles and colours of the default lighting; the on/off switches stay.
void TovraProperty::on_btn_ResetDefault_clicked()
{
    if (!document())
        return;
    for (int i = 0; i < 3; ++i)
        if (NuvLightNode* l = lightOf(document(), i)) {
            // A light built from nullptr and i supplies that index's default angles and colours;
            // it lives only for this step.
            const NuvLightNode defaults(nullptr, i);
            l->setAngle(defaults.m_fAngleX, defaults.m_fAngleY, true);
            l->setColor(defaults.m_diffuse, true);
            l->setSpecColor(defaults.m_specular, true);
            // Each light is applied to the scene here; handles show below only while light editing
            // is on, unlike showLight, which always shows them.
            l->updateLight();
        }
    if (m_pUi->btn_EditLight->isChecked())
        for (int i = 0; i < 3; ++i)
            if (NuvLightNode* l = lightOf(document(), i))
                l->showEditor(true);
    document()->setModified(true);
    // Run last so the controls show the defaults; its guard keeps the spin boxes from writing them
    // back.
    refreshLight();
}

// The switch is saved with the document, so turning a light on or off is a
// change to save.
void TovraProperty::switchLight(int index)
{
    NuvLightNode* l = lightOf(document(), index);
    if (!l)
        return;
    // Read after the click, so the group's checked state is already the new one.
    l->m_bEnabled = controlsOf(m_pUi, index).group->isChecked();
    showLight(l);
    document()->setModified(true);
}

void TovraProperty::on_groupBoxLight1_clicked()
{
    switchLight(0);
}

void TovraProperty::on_groupBoxLight2_clicked()
{
    switchLight(1);
}

void TovraProperty::on_groupBoxLight3_clicked()
{
    switchLight(2);
}

// Takes no part: the form has no object table.
void TovraProperty::on_tableObject_currentItemChanged(QTableWidgetItem*, QTableWidgetItem*) {}

QVector<int> TovraProperty::GetCurSelVecs(QTableWidget*)
{
    return {};
}

// ---------------------------------------------------------------- background

void TovraProperty::addBackgroundActions(QMenu* menu)
{
    // Each action runs on_btn_BackGround, which finds it through sender() and reads the kind from
    // its data; both menus get identical actions.
    for (const BackgroundKind& kind : kBackgroundKinds) {
        QAction* action = menu->addAction(QIcon(kind.icon), tr(kind.caption), this, &TovraProperty::on_btn_BackGround);
        action->setData(QString(kind.kind));
    }
}

void TovraProperty::on_btn_BackGround()
{
    // sender() is only an action when this runs from a triggered signal; a direct call returns
    // here.
    auto* action = qobject_cast<QAction*>(sender());
    NuvPresentation* presentation = document();
    if (!action || !presentation)
        return;
    // The background as it stands before any change, needed by the colour branch to undo a live
    // preview on Cancel.
    const QString saved = presentation->GetBackGround("<node/>", false);
    // Cleared on each menu use, so the colour chooser learns whether its own dialog changed
    // anything.
    m_bBackgroundChanged = false;
    const QString kind = action->data().toString();
    QString result;
    if (kind == "color") {
        // The colour branch applies each colour itself while its dialog is open, so it skips
        // applyBackground below.
        chooseBackgroundColour(saved);
        return;
    } else if (kind == "gradient") {
        NuvGradient editor;
        // The editor starts from the current gradient attribute, empty when there is none; setup
        // returning false leaves the background unchanged.
        editor.setInfo(presentation->m_pBackground->m_pAttribute->attrValue("backgroundgradient", ""));
        if (!editor.setup(this))
            return;
        result = QString(kGradientBackground).arg(escape(editor.getInfo()));
    } else if (kind == "image" || kind == "video") {
        const bool image = kind == "image";
        QString path = image ? nuvGetOpenFileName(this, tr("Background Image Selector"),
                                                  file2LocalPath("", "/media/background/image"),
                                                  tr("Image Files (*.png *.tga *.jpg *.bmp *.tif *.gif)"))
                             : nuvGetOpenFileName(this, tr("Video Selector"), file2LocalPath("", "/media/videos"),
                                                  tr("Video Files (*.mpg *.avi *.wmv *.asf *.rm *.rmvb *.gif)"));
        // An empty path means the file dialog was cancelled; an image must also pass
        // NuvPickedMedia::picture, while a video path is taken as picked.
        if (path.isEmpty() || (image && !NuvPickedMedia::picture(path, this)))
            return;
        // Rewrites path in place before it is escaped into the attribute.
        local2RelativePath(path);
        result = QString(image ? kImageBackground : kVideoBackground).arg(escape(path));
    } else if (kind == "sky" || kind == "dynamic") {
        const bool sky = kind == "sky";
        NuvDynamicSetup setup(this);
        // The dialog gets mode 0 for sky or 1 for dynamic, with what GetBackGround returns when
        // given that kind's node.
        setup.setDefine(sky ? 0 : 1, presentation->GetBackGround(sky ? "<node type='backgroundnode' backgroundtype='sky'/>"
                                                                     : "<node type='backgroundnode' backgroundtype='dynamic'/>",
                                                                 false));
        // A result of 0 counts as cancel; otherwise the dialog's definition is applied whole,
        // unlike the kinds built from the templates above.
        if (nuvExec(&setup) == 0)
            return;
        result = setup.getDefine();
    } else {
        return; // a kind this panel does not know changes nothing
    }
    applyBackground(result);
}

void TovraProperty::applyBackground(QString define)
{
    NuvPresentation* presentation = document();
    if (!presentation)
        return;
    // Dereferenced without a check: the document must have a background node.
    NuvAttribute* background = presentation->m_pBackground->m_pAttribute;
    // The pairs and the modified flag are captured before SetBackGround changes them; the lambda
    // given to commitUnrecorded assigns both back, and when commitUnrecorded returns false the
    // view is not redrawn.
    const NuvAttribute::Map before = background->pairs();
    const bool wasModified = presentation->m_bModified;
    presentation->SetBackGround(define, false);
    if (!presentation->commitUnrecorded([&] {
            background->assign(before);
            presentation->setModified(wasModified);
        }))
        return;
    if (NuvManipulator* m = manipulator())
        m->redrawCorrectAspectRatio();
}

// The colour shows in the view while the user points at it; Cancel after a
// change puts the saved background back, and the document is as unmodified
// as it was.
void TovraProperty::chooseBackgroundColour(const QString& saved)
{
    NuvPresentation* presentation = document();
    const bool wasModified = presentation->m_bModified;
    QColorDialog dialog(this);
    // The dialog opens on the stored colour, or transparent black when the attribute is missing.
    dialog.setCurrentColor(OgreColourValue2QColor(presentation->m_pBackground->m_pAttribute->attrValue(
        "backgroundcolor", Ogre::ColourValue(0, 0, 0, 0))));
    // Each colour the user moves to is applied at once and sets m_bBackgroundChanged.
    connect(&dialog, &QColorDialog::currentColorChanged, this, &TovraProperty::on_btn_BackGroundColor_clicked);
    // Accept keeps the last colour applied live; Cancel with nothing applied has nothing to undo.
    if (nuvExec(&dialog) == QDialog::Accepted || !m_bBackgroundChanged)
        return;
    // saved goes back as a whole definition, then the modified flag returns to its value at open,
    // whatever the live colours and this restore set it to.
    on_btn_BackGroundCancerSel(saved);
    presentation->setModified(wasModified);
}

void TovraProperty::on_btn_BackGroundColor_clicked(QColor color)
{
    if (!document())
        return;
    // QColor(255, 0, 0) gives redF 1, greenF 0, blueF 0 and alphaF 1, so the node's colour reads
    // 1,0,0,1.
    applyBackground(
        QString(kColourBackground).arg(color.redF()).arg(color.greenF()).arg(color.blueF()).arg(color.alphaF()));
    m_bBackgroundChanged = true;
}

void TovraProperty::on_btn_BackGroundCancerSel(QString define)
{
    applyBackground(define);
}
