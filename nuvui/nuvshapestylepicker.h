#pragma once
#include "nuvstylepresetpicker.h"

// The theme's 42 shape style presets, 6 rows of 7, each row headed by its
// bevel profile.
class NUVUI_EXPORT NuvShapeStylePicker : public NuvStylePresetPicker
{
    Q_OBJECT
public:
    NuvShapeStylePicker(NuvTheme* theme, QWidget* parent);

protected:
    QString presetStyle(int preset, bool full) const override;
    NuvStyleIconShape iconShape() const override;

private:
    QVector<QPushButton*> m_headerButtons;
};
