/*
 * Shared logic of the texture define editors: five spin boxes mirror a define such as
 * "0.2,0,0,0,0", read and written with parseDefine and formatDefine. init must run once after the
 * form is built; it sets ranges, fills the template combo and shows the starting define before it
 * wires the fields, so nothing is reported during setup. m_bUpdating marks values set by code;
 * only changes made outside it are formatted into m_szDefine and sent through changedefine.
 */
#include "nuvtexturedefinedialog.h"

#include "nuvstrutil.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QPushButton>
#include <QSignalBlocker>

namespace {

// Field positions in a define and in Form::fields, in the order formOf lists the spin boxes.
enum { ScrollX, ScrollY, Rotate, ScaleX, ScaleY };

} // namespace

NuvTextureDefineDialog::NuvTextureDefineDialog(QWidget* parent)
    : QDialog(parent)
{
}

bool NuvTextureDefineDialog::parseDefine(const QString& define, double values[FieldCount])
{
    const QStringList parts = define.split(',');
    // Parts beyond the fifth are ignored: "1,2,3,4,5,6" reads as 1 to 5.
    if (parts.size() < FieldCount)
        return false;
    for (int i = 0; i < FieldCount; ++i)
        values[i] = Str2Float(parts[i]);
    return true;
}

QString NuvTextureDefineDialog::formatDefine(const double values[FieldCount])
{
    return QString("%1,%2,%3,%4,%5").arg(values[0]).arg(values[1]).arg(values[2]).arg(values[3]).arg(values[4]);
}

void NuvTextureDefineDialog::init(const Form& form, const Kind& kind, const QString& define, bool live)
{
    m_form = form;
    m_scale = kind.scale;
    m_bUpdating = true;
    for (int i = 0; i < FieldCount; ++i) {
        QDoubleSpinBox* field = m_form.fields[i];
        field->setDecimals(2);
        field->setSingleStep(0.01);
        // Scroll and rotation fields run from -1 to 1 and scale fields from 0 to 10; the rotation
        // range is then replaced by the Kind's.
        field->setRange(i >= ScaleX ? 0.0 : -1.0, i >= ScaleX ? 10.0 : 1.0);
    }
    m_form.fields[Rotate]->setRange(-kind.rotateRange, kind.rotateRange);
    m_form.fields[Rotate]->setSingleStep(kind.rotateStep);
    {
        // Blocked so filling the combo and choosing row 0 do not emit currentIndexChanged while
        // the dialog is being set up.
        const QSignalBlocker blocker(m_form.templet);
        // Six rows, matching the six names and defines of Kind.
        for (int row = 0; row < 6; ++row) {
            m_templets << QString::fromLatin1(kind.defines[row]);
            m_form.templet->addItem(QCoreApplication::translate(kind.context, kind.names[row]));
        }
        m_form.templet->setCurrentIndex(0);
    }
    m_bUpdating = false;

    // Row 0 is what an unusable define leaves.
    setDefine(m_templets.first());
    m_szDefine = m_templets.first();
    double values[FieldCount];
    // The given text is kept as m_szDefine even where the fields clamp it: "5,0,0,0,0" shows 1 for
    // scroll x but keeps 5 until the user changes a field.
    if (parseDefine(define, values)) {
        setDefine(define);
        m_szDefine = define;
    }

    // Wired only now, so setting up the fields above reports nothing.
    for (QDoubleSpinBox* field : m_form.fields)
        connect(field, qOverload<double>(&QDoubleSpinBox::valueChanged), this,
                &NuvTextureDefineDialog::on_change_value);
    if (live) {
        m_form.buttonBox->button(QDialogButtonBox::Ok)->setText(tr("Close"));
        if (QPushButton* cancel = m_form.buttonBox->button(QDialogButtonBox::Cancel)) {
            m_form.buttonBox->removeButton(cancel);
            delete cancel;
        }
    }
}

void NuvTextureDefineDialog::setDefine(const QString& define)
{
    double values[FieldCount];
    m_bUpdating = true;
    // A define with fewer than five parts leaves the fields as they were.
    if (parseDefine(define, values))
        for (int i = 0; i < FieldCount; ++i)
            m_form.fields[i]->setValue(values[i]); // the field clamps and rounds
    m_bUpdating = false;
}

void NuvTextureDefineDialog::on_changedefine()
{
    double values[FieldCount];
    for (int i = 0; i < FieldCount; ++i)
        values[i] = m_form.fields[i]->value();
    m_szDefine = formatDefine(values);
    emit changedefine(m_szDefine);
}

void NuvTextureDefineDialog::on_change_value()
{
    if (!m_bUpdating)
        on_changedefine();
}

void NuvTextureDefineDialog::on_cmb_templet_currentIndexChanged(int row)
{
    // Ignores the -1 a combo reports when it has no current row.
    if (row < 0 || row >= m_templets.size())
        return;
    setDefine(m_templets[row]);
    // The template's own text is kept and sent, not a string formatted from the fields.
    m_szDefine = m_templets[row];
    emit changedefine(m_szDefine);
}

void NuvTextureDefineDialog::setFields(int first, int count, double value)
{
    // Fields are set silently and one define is sent at the end, rather than one per field.
    m_bUpdating = true;
    for (int i = first; i < first + count; ++i)
        m_form.fields[i]->setValue(value);
    m_bUpdating = false;
    on_changedefine();
}

void NuvTextureDefineDialog::on_btn_resetscroll_clicked()
{
    setFields(ScrollX, 2, 0.0);
}

void NuvTextureDefineDialog::on_btn_resetrotate_clicked()
{
    setFields(Rotate, 1, 0.0);
}

void NuvTextureDefineDialog::on_btn_resetscale_clicked()
{
    // Scale fields go back to the Kind's scale, e.g. 0 for the animation editor.
    setFields(ScaleX, 2, m_scale);
}
