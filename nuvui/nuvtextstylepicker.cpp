/*
 * Lays out twelve theme text-style preset buttons in a four-column grid and gives the base picker
 * the theme style and a bold "A" outline to draw each icon.
 */
#include "nuvtextstylepicker.h"

#include "nuvtheme.h"

#include <QLabel>
#include <QPushButton>

namespace {

const int kColumns = 4;
const int kPresets = 12;

} // namespace

NuvTextStylePicker::NuvTextStylePicker(NuvTheme* theme, QWidget* parent) : NuvStylePresetPicker(theme, parent)
{
    setGeometry(0, 0, 320, 260);
    const int w = contentsRect().width();
    auto* title = new QLabel(tr("Style Profiles"), this);
    title->setGeometry(3, 0, w - 6, 20);
    // If the contents width is 320: pitch 79 and cell 76, so preset 5 sits at (82, 101); columns
    // advance by pitch, rows by cell.
    const int pitch = (w - 3) / kColumns;
    const int cell = pitch - 3;
    for (int i = 0; i < kPresets; ++i)
        addPresetButton(QRect(3 + (i % kColumns) * pitch, 25 + (i / kColumns) * cell, cell, cell), QSize(64, 64));
}

// Gives an empty style when no theme is set.
QString NuvTextStylePicker::presetStyle(int preset, bool full) const
{
    // The icons show the text element; the host gets it with its bevel.
    return m_pTheme ? m_pTheme->getStyle(-1, preset, full, full) : QString();
}

NuvStyleIconShape NuvTextStylePicker::iconShape() const
{
    NuvStyleIconShape shape{"text", QSize(64, 64), QPainterPath(), 4, QPointF(15, 50)};
    shape.path.addText(0, 0, QFont("Arial", 40, 75, false), "A");
    return shape;
}
