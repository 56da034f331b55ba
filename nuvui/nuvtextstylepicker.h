#pragma once
#include "nuvstylepresetpicker.h"

// The theme's 12 text style presets, 4 per row, each shown as a letter "A"
// in its colours.
class NUVUI_EXPORT NuvTextStylePicker : public NuvStylePresetPicker
{
    Q_OBJECT
public:
    NuvTextStylePicker(NuvTheme* theme, QWidget* parent);

protected:
    QString presetStyle(int preset, bool full) const override;
    NuvStyleIconShape iconShape() const override;
};
