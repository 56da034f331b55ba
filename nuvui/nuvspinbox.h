#pragma once
#include "nuvui_global.h"

#include <QDoubleSpinBox>

// The double spin box of every numeric field in our forms. It keeps the
// toolkit's defaults; each form sets range, step and decimals itself.
class NUVUI_EXPORT NuvSpinBox : public QDoubleSpinBox
{
    Q_OBJECT
public:
    explicit NuvSpinBox(QWidget* parent = nullptr);
    ~NuvSpinBox() override;

    // Value-change handlers ask this before acting; every change counts as
    // a finished edit, so it is always true.
    bool editFinish();
};
