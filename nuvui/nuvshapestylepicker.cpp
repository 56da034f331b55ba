/*
 * Fills the shared preset picker with the shape presets. It adds a title, a column of flat header
 * buttons showing each row's bevel profile icon, and a 7 by 6 grid of preset buttons; a button's
 * creation order is the preset number passed to presetStyle. The base class paints the grid from
 * iconShape and reports clicks, so this class only places the buttons and supplies the fragments.
 */
#include "nuvshapestylepicker.h"

#include "nuvtheme.h"

#include <QLabel>
#include <QPushButton>

namespace {

const int kColumns = 7;
const int kRows = 6;
// Bevel profile icons of the rows (profiles count from 1 in the icon names).
const int kRowProfileIcons[kRows] = {3, 3, 10, 7, 5, 14};

} // namespace

NuvShapeStylePicker::NuvShapeStylePicker(NuvTheme* theme, QWidget* parent) : NuvStylePresetPicker(theme, parent)
{
    setGeometry(0, 0, 320, 250);
    const int w = contentsRect().width();
    auto* title = new QLabel(tr("Style Profiles"), this);
    title->setGeometry(3, 0, w - 6, 20);
    // With a 320-pixel content width, pitch is (320 - 53) / 7 = 38 and cell is 35, so buttons sit
    // 3 pixels apart across. Rows advance by cell, not pitch, so they touch vertically.
    const int pitch = (w - 53) / kColumns;
    const int cell = pitch - 3;
    for (int row = 0; row < kRows; ++row) {
        auto* header = new QPushButton(this);
        header->setFlat(true);
        header->setGeometry(6, 25 + row * cell, cell, cell);
        header->setIconSize(QSize(32, 32));
        header->setIcon(QIcon(QString(":/res/bevel_%1.ico").arg(kRowProfileIcons[row])));
        m_headerButtons.append(header);
    }
    for (int i = 0; i < kRows * kColumns; ++i)
        addPresetButton(QRect(53 + (i % kColumns) * pitch, 25 + (i / kColumns) * cell, cell, cell), QSize(32, 32));
}

QString NuvShapeStylePicker::presetStyle(int preset, bool full) const
{
    // A null theme gives an empty fragment for every preset.
    return m_pTheme ? m_pTheme->getStyle(preset, -1, true, full) : QString();
}

NuvStyleIconShape NuvShapeStylePicker::iconShape() const
{
    NuvStyleIconShape shape{"shape", QSize(32, 32), QPainterPath(), 6, QPointF()};
    // A 16-pixel square with 4-pixel corners in the 32-pixel icon. With the 6-wide pen its stroke
    // spans from 5 to 27 on each axis.
    shape.path.addRoundedRect(QRectF(8, 8, 16, 16), 4, 4);
    return shape;
}
