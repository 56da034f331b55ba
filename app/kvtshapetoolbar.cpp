/*
 * Builds a tool bar whose buttons borrow the popup editors and menus of the main window's property
 * panel (reached through g_pMain) and place them under themselves. It also builds an Arrange menu
 * that passes a command code to the view's manipulator. Every button handler first fetches the
 * panel and does nothing when there is none. Placement goes through popupPosition, which
 * right-aligns the popup with its button on a primary screen at most 1280 pixels wide. The Arrange
 * menu keeps one action per entry of kMenuOrder, separators included, and both retranslation and
 * click dispatch rely on that order and on the shared translated texts.
 */
#include "kvtshapetoolbar.h"
#include "ui_kvtshapetoolbar.h"

#include "tovramain.h"
#include "tovraproperty.h"

#include "nuvcolorpicker.h"
#include "nuveffecteditor.h"
#include "nuveffectsetup.h"
#include "nuvshapepicker.h"
#include "nuvtranslate.h"
#include "qpropertydialog.h"

#include "nuvmanipulator.h"
#include "nuvuiutil.h"
#include "qogreglwidget.h"

#include <QGuiApplication>
#include <QMenu>
#include <QScreen>
#include <iterator>

namespace {

// The Arrange commands in the order of their codes, with their icons; the
// menu lists them in its own order (kMenuOrder).
struct ArrangeCommand
{
    const char* text;
    const char* icon;
};
// The index is the command code passed to on_arrange; the menu and the click lookup both index
// this table, so reordering it changes which command each entry runs.
const ArrangeCommand kArrangeCommands[] = {
    {QT_TRANSLATE_NOOP("KvtShapeToolbar", "Align Horizontal"), ":/res/align hor.ico"},
    {QT_TRANSLATE_NOOP("KvtShapeToolbar", "Align Vertical"), ":/res/align ver.ico"},
    {QT_TRANSLATE_NOOP("KvtShapeToolbar", "Align Depth"), ":/res/align dep.ico"},
    {QT_TRANSLATE_NOOP("KvtShapeToolbar", "Same Size"), ":/res/same size.ico"},
    {QT_TRANSLATE_NOOP("KvtShapeToolbar", "Same Position"), ":/res/same position.ico"},
    {QT_TRANSLATE_NOOP("KvtShapeToolbar", "Same Rotation"), ":/res/same rotate.ico"},
    {QT_TRANSLATE_NOOP("KvtShapeToolbar", "Same Scale"), ":/res/same scale.ico"},
    {QT_TRANSLATE_NOOP("KvtShapeToolbar", "Distribute Circle"), ":/res/Distribute Circle.ico"},
    {QT_TRANSLATE_NOOP("KvtShapeToolbar", "Distribute Horizontal"), ":/res/Distribute Horizon.ico"},
    {QT_TRANSLATE_NOOP("KvtShapeToolbar", "Distribute Vertical"), ":/res/Distribute Vertical.ico"},
    {QT_TRANSLATE_NOOP("KvtShapeToolbar", "Distribute Depth"), ":/res/Distribute Depth.ico"},
    {QT_TRANSLATE_NOOP("KvtShapeToolbar", "Reset Position"), ":/res/reset position.ico"},
    {QT_TRANSLATE_NOOP("KvtShapeToolbar", "Reset Rotation"), ":/res/reset rotation.ico"},
    {QT_TRANSLATE_NOOP("KvtShapeToolbar", "Reset Scale"), ":/res/reset scale.ico"}};
// Codes in menu order; -1 is a separator.
const int kMenuOrder[] = {0, 1, 2, -1, 3, 4, 5, 6, -1, 8, 9, 10, 7, -1, 11, 12, 13};

const int kNarrowestWidth = 48;

} // namespace

KvtShapeToolbar::KvtShapeToolbar(QWidget* parent) : QWidget(parent), ui(new Ui_KvtShapeToolbar)
{
    ui->setupUi(this);
    // In a window narrower than the tool bars the bar gives way (its end is
    // cut off) rather than holding the window wider than the screen.
    setMinimumWidth(kNarrowestWidth);
    // Tool tips need the buttons that setupUi creates, so they come after it; changeEvent sets
    // them again after a language change.
    setToolTips();
    // Small screens keep the bar short: the colour and bevel buttons go,
    // the panel still has them.
    const QScreen* screen = QGuiApplication::primaryScreen();
    // The buttons are hidden only here, at construction; moving the window to another screen later
    // does not bring them back.
    if (screen && screen->geometry().width() <= 1279)
        for (QWidget* button : {ui->btn_ShapeFill, ui->btn_ShapeBevel, ui->btn_ShapeEffect, ui->btn_TextFill,
                                ui->btn_TextOutline, ui->btn_TextEffect})
            button->hide();
    buildArrangeMenu();
}

KvtShapeToolbar::~KvtShapeToolbar()
{
    delete ui;
}

TovraProperty* KvtShapeToolbar::panel()
{
    // Null until the main window and its panel exist; every caller checks the result before use.
    return g_pMain ? g_pMain->m_pProperty : nullptr;
}

bool KvtShapeToolbar::isMinSize()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Example: a primary screen exactly 1280 pixels wide counts as small, and with no primary
    // screen the answer is false.
    return screen && screen->geometry().width() <= 1280;
}

void KvtShapeToolbar::setToolTips()
{
    const struct
    {
        QWidget* button;
        QString title;
        QString text;
    } tips[] = {
        {ui->btn_Translate, tr("Transform"), tr("Change node size, position, rotation and scale")},
        {ui->btn_ShapeFill, tr("Shape Fill"),
         tr("Change shape's fill color, texture, alpha, texture transform and texture animation")},
        {ui->btn_ShapeBevel, tr("Shape Side"),
         tr("Change shape's side color, texture, alpha, texture transform and texture animation")},
        {ui->btn_ShapeEffect, tr("Effects"), tr("Change shape bevel type, bevel height, round bevel")},
        {ui->btn_ShapeType, tr("Shape Type"), tr("Change shape type, such as rectangle, circle..")},
        {ui->btn_ShapeProperty, tr("Properties"), tr("Change shape properties, size of polygon edge..")},
        {ui->btn_TextEffect, tr("Effects"), tr("Change 3D text bevel type, bevel height, round bevel")},
        {ui->btn_TextOutline, tr("Outline Color"),
         tr("Change text's outline color, texture, alpha, texture transform and texture animation")},
        {ui->btn_TextFill, tr("Text Color"),
         tr("Change text's color, texture, alpha, texture transform and texture animation")},
        {ui->btn_TextEffect2, tr("Reflection"), tr("Change node reflection")},
        {ui->btn_background, tr("Background"),
         tr("Change background,select color, gradient, image, skybox, dynamic texture or video")},
        {ui->btn_arrange, tr("Arrange"), tr("Arrange node size, position, rotation, scale..")}};
    for (const auto& tip : tips)
        tip.button->setToolTip(plain2HtmlToolTip(tip.title, tip.text));
}

void KvtShapeToolbar::buildArrangeMenu()
{
    m_pArrangeMenu = new QMenu(this);
    // Actions and separators are added in kMenuOrder order, so actions()[i] of the menu always
    // corresponds to kMenuOrder[i]; retranslateArrangeMenu relies on that one-to-one match.
    for (int code : kMenuOrder) {
        if (code < 0) {
            m_pArrangeMenu->addSeparator();
            continue;
        }
        // The text starts empty and is filled by retranslateArrangeMenu, so one routine sets it
        // both at build time and after a language change.
        QAction* action = m_pArrangeMenu->addAction(QIcon(kArrangeCommands[code].icon), QString());
        connect(action, &QAction::triggered, this, &KvtShapeToolbar::on_arrange_click);
    }
    retranslateArrangeMenu();
    ui->btn_arrange->setMenu(m_pArrangeMenu);
    // A plain click opens the menu at once; holding the button does too.
    connect(ui->btn_arrange, &QToolButton::clicked, ui->btn_arrange, &QToolButton::showMenu);
}

void KvtShapeToolbar::retranslateArrangeMenu()
{
    const QList<QAction*> actions = m_pArrangeMenu->actions();
    // Separators also appear in actions(), which is why kMenuOrder[i] can be read at the same
    // index; a -1 there marks a separator, which keeps no text.
    for (int i = 0; i < actions.size(); ++i)
        if (kMenuOrder[i] >= 0)
            actions[i]->setText(tr(kArrangeCommands[kMenuOrder[i]].text));
}

void KvtShapeToolbar::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        // retranslateUi redoes only the form's own texts; tool tips and menu texts are set in
        // code, so both are redone after it.
        ui->retranslateUi(this);
        setToolTips();
        retranslateArrangeMenu();
    }
    QWidget::changeEvent(event);
}

// ---------------------------------------------------------------- placement

QPoint KvtShapeToolbar::popupPosition(const QWidget* button, int popupWidth, bool narrowScreen)
{
    // contentsRect is in the button's own coordinates, so the anchor is mapped to global screen
    // coordinates before a top-level popup is moved there.
    const QRect a = button->contentsRect();
    QPoint anchor = button->mapToGlobal(QPoint(a.left(), a.bottom()));
    // Shifting by the popup width minus the contents width lines up the popup's right edge with
    // the contents' right edge: a 300-wide popup under a 40-wide button moves 260 pixels left.
    if (narrowScreen)
        anchor.rx() -= popupWidth - a.width();
    return anchor;
}

void KvtShapeToolbar::placeUnder(const QWidget* button, QWidget* popup) const
{
    popup->move(popupPosition(button, popup->width(), isMinSize()));
}

// ---------------------------------------------------------------- buttons

void KvtShapeToolbar::showColorPopup(const QWidget* button, int part, bool textMap, const QString& prefix)
{
    TovraProperty* p = panel();
    if (!p)
        return;
    NuvColorPicker* picker = p->m_pColorPopup;
    // The part number is cast to the picker's enum, and textMap chooses the panel's text map
    // instead of its shape map as the source of the values.
    TovraProperty::showColorPart(picker, NuvColorPicker::COLORSELTYPE(part), textMap ? p->m_textAttrs : p->m_shapeAttrs,
                                 prefix);
    // One picker serves all four colour buttons, so each click moves it under the button that was
    // pressed.
    placeUnder(button, picker);
    picker->show();
}

void KvtShapeToolbar::on_btn_ShapeFill_clicked()
{
    showColorPopup(ui->btn_ShapeFill, NuvColorPicker::COLORSEL_SHAPEFILL, false, "fill");
}

void KvtShapeToolbar::on_btn_ShapeBevel_clicked()
{
    showColorPopup(ui->btn_ShapeBevel, NuvColorPicker::COLORSEL_SHAPEBEVEL, false, "bevel");
}

void KvtShapeToolbar::on_btn_TextFill_clicked()
{
    showColorPopup(ui->btn_TextFill, NuvColorPicker::COLORSEL_TEXTFILL, true, "fill");
}

void KvtShapeToolbar::on_btn_TextOutline_clicked()
{
    showColorPopup(ui->btn_TextOutline, NuvColorPicker::COLORSEL_TEXTOUTLINE, true, "bevel");
}

void KvtShapeToolbar::on_btn_ShapeEffect_clicked()
{
    if (TovraProperty* p = panel()) {
        // The panel's own handler prepares the effect popup first, and the bar then moves it.
        // Shape and text effects share m_pEffectPopup, so the last button clicked decides where it
        // sits.
        p->on_btn_shapeeffect_clicked();
        placeUnder(ui->btn_ShapeEffect, p->m_pEffectPopup);
    }
}

void KvtShapeToolbar::on_btn_TextEffect_clicked()
{
    if (TovraProperty* p = panel()) {
        p->on_btn_texteffect_clicked();
        placeUnder(ui->btn_TextEffect, p->m_pEffectPopup);
    }
}

void KvtShapeToolbar::on_btn_ShapeType_clicked()
{
    if (TovraProperty* p = panel()) {
        p->on_btn_shapetype_clicked();
        placeUnder(ui->btn_ShapeType, p->m_pShapeTypePopup);
    }
}

void KvtShapeToolbar::on_btn_ShapeProperty_clicked()
{
    // The panel makes its property popup on the first use that has a shape
    // to show; until then there is nothing to place.
    TovraProperty* p = panel();
    if (!p)
        return;
    p->on_btn_ShapeProperty_clicked();
    if (p->m_pPropertyPopup)
        placeUnder(ui->btn_ShapeProperty, p->m_pPropertyPopup);
}

void KvtShapeToolbar::on_btn_Translate_clicked()
{
    if (TovraProperty* p = panel()) {
        // Shown before it is placed, so the placement uses the width the popup has once visible.
        p->m_pTranslatePopup->show();
        placeUnder(ui->btn_Translate, p->m_pTranslatePopup);
    }
}

void KvtShapeToolbar::on_btn_TextEffect2_clicked()
{
    // The reflection popup always opens right-aligned under its button.
    TovraProperty* p = panel();
    if (!p)
        return;
    QWidget* popup = p->m_pReflectionPopup;
    popup->show();
    const QRect a = ui->btn_TextEffect2->contentsRect();
    // Example: a contents right edge at x 39 and a 200-wide popup give a local x of -161, so the
    // popup reaches left from under the button; the narrow-screen test is not used here.
    popup->move(ui->btn_TextEffect2->mapToGlobal(QPoint(a.right() - popup->width(), a.bottom())));
}

void KvtShapeToolbar::on_btn_background_clicked()
{
    if (TovraProperty* p = panel()) {
        const QRect a = ui->btn_background->contentsRect();
        // The background is a menu, so popup() shows it at the button's bottom-left without going
        // through popupPosition.
        p->m_pBackgroundMenu->popup(ui->btn_background->mapToGlobal(QPoint(a.left(), a.bottom())));
    }
}

// The code comes from the action's text, compared with the names as they
// are translated now: the menu's texts come from the same translation.
void KvtShapeToolbar::on_arrange_click()
{
    // sender() is null when the slot is called directly, and the cast fails for a sender that is
    // not an action; both cases run no command.
    const auto* action = qobject_cast<const QAction*>(sender());
    if (!action || !g_pMain || !g_pMain->m_pOgreWidget)
        return;
    // An action whose text matches no table entry runs nothing; if two entries translated to the
    // same text, the lower code would win.
    for (int code = 0; code < int(std::size(kArrangeCommands)); ++code)
        if (action->text() == tr(kArrangeCommands[code].text)) {
            g_pMain->m_pOgreWidget->m_pManipulator->on_arrange(code);
            return;
        }
}
