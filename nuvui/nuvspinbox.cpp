/*
 * Gives the spin box a plain constructor and an editFinish that never refuses.
 */
#include "nuvspinbox.h"

NuvSpinBox::NuvSpinBox(QWidget* parent)
    : QDoubleSpinBox(parent)
{
}

NuvSpinBox::~NuvSpinBox() = default;

bool NuvSpinBox::editFinish()
{
    return true;
}
