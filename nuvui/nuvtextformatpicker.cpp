/*
 * A pop-up that shows the host's text attributes and turns each user change into a one-attribute
 * style fragment sent through setStyle. refreshSel reads m_pTextAttrs into the controls under the
 * m_bUpdating guard, and the box and slider handlers check that guard, so values written by the
 * code are not reported back. Each number box is paired with a slider through numberRows(), whose
 * order must follow RowIndex because the box handlers index it by that enum. Button groups report
 * the index of their checked button; the toggle buttons report a value with the toggle flag set.
 */
#include "nuvtextformatpicker.h"
#include "ui_nuvtextformatpicker.h"

#include "nuvstrutil.h"
#include "nuvuiutil.h"

#include <QMenu>
#include <QScopedValueRollback>
#include <cmath>

namespace {

// Bullet characters of the symbol font; the first entry means none.
const int kLineHeadCodes[] = {0x76, 0xAA, 0x75, 0x72, 0x6C, 0x6C, 0xAB, 0xB2, 0xA4,
                              0xD7, 0xD8, 0xD9, 0xDA, 0xFB, 0xFC, 0xFD, 0xFE};

// Wraps one attribute in the fragment the host expects: key "depth" with value "12.5" gives
// <style><text depth='12.5'/></style>. The value goes in as given; only the line head value is
// passed through escape first.
QString textFragment(const char* key, const QString& value)
{
    return QString("<style><text %1='%2'/></style>").arg(QLatin1String(key), value);
}

// Checks the button at index, the first for a negative index and the last
// for one past the end; the buttons of a group exclude each other.
void checkIndex(const QList<QAbstractButton*>& buttons, int index)
{
    // With the two direction buttons, direction 7 checks rad_vertical and -1 checks rad_horizon.
    buttons[qBound(0, index, buttons.size() - 1)]->setChecked(true);
}

} // namespace

NuvTextFormatPicker::NuvTextFormatPicker(QWidget* parent)
    : QWidget(parent), ui(new Ui_NuvTextFormatPicker)
{
    ui->setupUi(this);
    // Qt::Popup makes the widget a top-level pop-up that closes when the user clicks outside it.
    setWindowFlags(Qt::Popup);
    ui->groupBox->setMinimumHeight(55);
    for (QWidget* row : {ui->groupBox_2, ui->groupBox_3, ui->groupBox_5, ui->groupBox_6})
        row->setMinimumHeight(60);
    setToolTips();
    buildLineHeadMenu();

    // A box clamped into its new range would emit valueChanged, reach boxChanged and send a style
    // the user never chose.
    for (const NumberRow& row : numberRows()) {
        // Under the guard: narrowing a range may move a value.
        const QScopedValueRollback<bool> guard(m_bUpdating, true);
        row.box->setRange(row.low, row.high);
        row.slider->setRange(row.low, row.high);
    }

    // Connected to clicked rather than toggled: clicked fires only on user action, so the
    // setChecked calls in refreshSel report nothing, and each click reports its group once.
    for (QAbstractButton* b : directionButtons())
        connect(b, &QAbstractButton::clicked, this, &NuvTextFormatPicker::on_textdirection_changed);
    for (QAbstractButton* b : horizontalAlignButtons())
        connect(b, &QAbstractButton::clicked, this, &NuvTextFormatPicker::on_horizontalalign_changed);
    for (QAbstractButton* b : verticalAlignButtons())
        connect(b, &QAbstractButton::clicked, this, &NuvTextFormatPicker::on_verticalalign_changed);
}

NuvTextFormatPicker::~NuvTextFormatPicker()
{
    delete ui;
}

void NuvTextFormatPicker::setToolTips()
{
    ui->btn_fontUnderline->setToolTip(plain2HtmlToolTip(tr("Font Underline"), tr("Draw a line blow the text(Ctrl+U)")));
    ui->btn_fontStrikeout->setToolTip(plain2HtmlToolTip(tr("Font Strikethrough"), tr("Draw a line through the text")));
    ui->btn_superscript->setToolTip(
        plain2HtmlToolTip(tr("Superscript"), tr("Draw the text smaller and higher than the regular text")));
    ui->btn_subscript->setToolTip(
        plain2HtmlToolTip(tr("Subscript"), tr("Draw the text smaller and lower than the regular text")));
    ui->btn_lineHead->setToolTip(plain2HtmlToolTip(tr("Toggle"), tr("Select text toggle")));
}

// The bullet menu is built and wired, but its button stays hidden: no text
// format uses a line head yet.
void NuvTextFormatPicker::buildLineHeadMenu()
{
    auto* menu = new QMenu(this);
    menu->setFont(QFont("WingDings"));
    connect(menu->addAction(QString()), &QAction::triggered, this, &NuvTextFormatPicker::on_linehead_clicked);
    for (int code : kLineHeadCodes)
        connect(menu->addAction(QString(QChar(code))), &QAction::triggered, this,
                &NuvTextFormatPicker::on_linehead_clicked);
    ui->btn_lineHead->setMenu(menu);
    connect(ui->btn_lineHead, &QToolButton::clicked, ui->btn_lineHead, &QToolButton::showMenu);
    ui->btn_lineHead->hide();
}

QList<NuvTextFormatPicker::NumberRow> NuvTextFormatPicker::numberRows() const
{
    // In the order of the RowIndex values.
    return {{"outlinewidth", ui->ed_outlinewidth, ui->slider_outlinewidth, 0, 50},
            {"depth", ui->ed_textdepth, ui->slider_textdepth, 0, 100},
            {"charspace", ui->ed_charspace, ui->slider_charspace, -20, 100},
            {"linespace", ui->ed_linespace, ui->slider_linespace, 0, 5}};
}

QList<QAbstractButton*> NuvTextFormatPicker::directionButtons() const
{
    return {ui->rad_horizon, ui->rad_vertical};
}

QList<QAbstractButton*> NuvTextFormatPicker::horizontalAlignButtons() const
{
    return {ui->rad_aligntextleft, ui->rad_aligntextcenter, ui->rad_aligntextright, ui->rad_distributed};
}

QList<QAbstractButton*> NuvTextFormatPicker::verticalAlignButtons() const
{
    return {ui->rad_aligntop, ui->rad_aligncenter, ui->rad_alignbottom};
}

void NuvTextFormatPicker::refreshSel()
{
    // Nothing to show until the host has set the map.
    if (!m_pTextAttrs)
        return;
    // Held for the whole pass: every control written below would otherwise report its new value
    // back through the slots.
    const QScopedValueRollback<bool> guard(m_bUpdating, true);
    const QList<NumberRow> rows = numberRows();
    for (auto it = m_pTextAttrs->cbegin(); it != m_pTextAttrs->cend(); ++it) {
        const QString& key = it.key();
        QString part;
        // When the value is not single, each key falls back to its default: toggles off, the first
        // button of a group, 0 for a number, and the 2D look for type.
        const bool single = singleValue(it.value(), part);
        if (key == QLatin1String("fontunderline")) {
            ui->btn_fontUnderline->setChecked(single && Str2Int(part) != 0);
        } else if (key == QLatin1String("fontstrikeout")) {
            ui->btn_fontStrikeout->setChecked(single && Str2Int(part) != 0);
        } else if (key == QLatin1String("script")) {
            // "super" checks only superscript, "sub" only subscript, and anything else clears
            // both.
            ui->btn_superscript->setChecked(single && part == QLatin1String("super"));
            ui->btn_subscript->setChecked(single && part == QLatin1String("sub"));
        } else if (key == QLatin1String("direction")) {
            checkIndex(directionButtons(), single ? Str2Int(part) : 0);
        } else if (key == QLatin1String("charalign")) {
            checkIndex(horizontalAlignButtons(), single ? Str2Int(part) : 0);
        } else if (key == QLatin1String("textalign")) {
            checkIndex(verticalAlignButtons(), single ? Str2Int(part) : 0);
        } else if (key == QLatin1String("type")) {
            // 2D text has an outline width, 3D text a depth.
            const bool flat = !single || Str2Int(part) == 0;
            // Type 0, or a mixed value, counts as 2D: the outline row is enabled and the depth row
            // disabled; any other type swaps them.
            ui->ed_outlinewidth->setEnabled(flat);
            ui->slider_outlinewidth->setEnabled(flat);
            ui->ed_textdepth->setEnabled(!flat);
            ui->slider_textdepth->setEnabled(!flat);
        } else {
            // Keys not handled above are matched against the four number rows; a key that matches
            // none is ignored.
            for (const NumberRow& row : rows)
                if (key == QLatin1String(row.key))
                    showNumber(row, single ? double(Str2Float(part)) : 0.0);
        }
    }
}

void NuvTextFormatPicker::showNumber(const NumberRow& row, double value)
{
    // No guard is taken here, so the caller must hold m_bUpdating, as refreshSel does. Example:
    // 3.7 for linespace shows 3.7 in the box and 3 on the slider; -25 for charspace puts the
    // slider at -20.
    row.box->setValue(value);
    // The slider takes the whole part; its range keeps the cast in bounds.
    row.slider->setValue(int(std::trunc(qBound<double>(row.slider->minimum(), value, row.slider->maximum()))));
}

void NuvTextFormatPicker::boxChanged(const NumberRow& row, double value)
{
    // Values set by the code are not sent.
    if (m_bUpdating)
        return;
    // Sends up to six significant digits, e.g. 2.95 for charspace as charspace='2.95', with toggle
    // false.
    emit setStyle(textFragment(row.key, QString::number(value, 'g', 6)), false);
    // The slider moves under the guard so its handler does not write the truncated whole number
    // back into the box: 2.9 would otherwise become 2 and be sent a second time.
    const QScopedValueRollback<bool> guard(m_bUpdating, true);
    row.slider->setValue(int(std::trunc(value)));
}

void NuvTextFormatPicker::emitToggle(const char* key, const QString& value)
{
    // Underline, strikeout and script are sent with toggle true; every other attribute goes with
    // false.
    emit setStyle(textFragment(key, value), true);
}

void NuvTextFormatPicker::emitCheckedIndex(const char* key, const QList<QAbstractButton*>& buttons)
{
    // Sends the position of the first checked button, e.g. rad_distributed gives charalign='3';
    // with no button checked nothing is sent.
    for (int i = 0; i < buttons.size(); ++i)
        if (buttons[i]->isChecked()) {
            emit setStyle(textFragment(key, QString::number(i)), false);
            return;
        }
}

void NuvTextFormatPicker::on_btn_fontUnderline_clicked()
{
    emitToggle("fontunderline", ui->btn_fontUnderline->isChecked() ? "1" : "0");
}

void NuvTextFormatPicker::on_btn_fontStrikeout_clicked()
{
    emitToggle("fontstrikeout", ui->btn_fontStrikeout->isChecked() ? "1" : "0");
}

// Super- and subscript are two buttons, not a group: each reports only its
// own state, and the other stays as shown until the next refresh.
void NuvTextFormatPicker::on_btn_superscript_clicked()
{
    // Clearing superscript sends an empty script value, whatever state subscript is in.
    emitToggle("script", ui->btn_superscript->isChecked() ? "super" : "");
}

void NuvTextFormatPicker::on_btn_subscript_clicked()
{
    emitToggle("script", ui->btn_subscript->isChecked() ? "sub" : "");
}

void NuvTextFormatPicker::on_linehead_clicked()
{
    // The action's text is the bullet character itself; the empty first action sends an empty line
    // head.
    if (auto* action = qobject_cast<QAction*>(sender()))
        emit setStyle(textFragment("linehead", escape(action->text())), false);
}

void NuvTextFormatPicker::on_slider_outlinewidth_valueChanged(int value)
{
    // A user move goes through the box, whose handler sends the value; if the box already holds
    // that number it emits nothing and nothing is sent.
    if (!m_bUpdating)
        ui->ed_outlinewidth->setValue(value);
}

void NuvTextFormatPicker::on_slider_textdepth_valueChanged(int value)
{
    if (!m_bUpdating)
        ui->ed_textdepth->setValue(value);
}

void NuvTextFormatPicker::on_slider_charspace_valueChanged(int value)
{
    if (!m_bUpdating)
        ui->ed_charspace->setValue(value);
}

void NuvTextFormatPicker::on_slider_linespace_valueChanged(int value)
{
    if (!m_bUpdating)
        ui->ed_linespace->setValue(value);
}

void NuvTextFormatPicker::on_ed_outlinewidth_valueChanged(double value)
{
    // numberRows() is rebuilt on each change and indexed by RowIndex, so its order must match that
    // enum.
    boxChanged(numberRows()[OutlineRow], value);
}

void NuvTextFormatPicker::on_ed_textdepth_valueChanged(double value)
{
    boxChanged(numberRows()[DepthRow], value);
}

void NuvTextFormatPicker::on_ed_charspace_valueChanged(double value)
{
    boxChanged(numberRows()[CharSpaceRow], value);
}

void NuvTextFormatPicker::on_ed_linespace_valueChanged(double value)
{
    boxChanged(numberRows()[LineSpaceRow], value);
}

void NuvTextFormatPicker::on_textdirection_changed()
{
    emitCheckedIndex("direction", directionButtons());
}

void NuvTextFormatPicker::on_horizontalalign_changed()
{
    emitCheckedIndex("charalign", horizontalAlignButtons());
}

void NuvTextFormatPicker::on_verticalalign_changed()
{
    emitCheckedIndex("textalign", verticalAlignButtons());
}
