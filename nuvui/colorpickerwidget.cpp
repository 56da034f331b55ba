/*
 * Keeps a colour triangle, a swatch and RGB and HSV spin boxes showing one colour. A triangle
 * change reaches the swatch first; then colorChgd reads the swatch, rewrites the numbers and emits
 * colorChanged. A spin box edit builds a colour and goes through setColor into swatch, triangle
 * and numbers. m_bUpdating is set while numbers are rewritten, so the boxes' own valueChanged
 * signals do not re-enter the edit slots.
 */
#include "colorpickerwidget.h"

#include "colorviewer.h"
#include "nuvprompt.h"
#include "qtcolortriangle.h"

#include <QColorDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

// Adds a centred caption and a spin box of range 0 to maximum, both parented to the panel, and
// returns the box for wiring.
QSpinBox* addNumber(QHBoxLayout* row, QWidget* parent, const QString& label, int maximum)
{
    auto* caption = new QLabel(label, parent);
    caption->setAlignment(Qt::AlignCenter);
    auto* box = new QSpinBox(parent);
    box->setRange(0, maximum);
    row->addWidget(caption);
    row->addWidget(box);
    return box;
}

QHBoxLayout* numberRow()
{
    auto* row = new QHBoxLayout;
    row->setContentsMargins(1, 1, 1, 1);
    return row;
}

} // namespace

ColorPickerWidget::ColorPickerWidget(QWidget* parent)
    : QWidget(parent)
{
    m_pTriangle = new QtColorTriangle(this);
    m_pViewer = new ColorViewer(this);
    m_pViewer->setColor(m_pTriangle->color());
    // The swatch must take the colour before colorChgd reads it back.
    connect(m_pTriangle, &QtColorTriangle::colorChanged, m_pViewer, &ColorViewer::changeColor);
    connect(m_pTriangle, &QtColorTriangle::colorChanged, this, &ColorPickerWidget::colorChgd);

    m_pPickButton = new QPushButton(QIcon(":/res/picker.ico"), tr("Pick Color"), this);
    connect(m_pPickButton, &QPushButton::released, this, &ColorPickerWidget::pickMode);

    // The triangle spans rows 0 to 2 and columns 0 and 1; the swatch takes rows 0 and 1 of column
    // 2, with the pick button below it.
    m_pGrid = new QGridLayout;
    m_pGrid->addWidget(m_pTriangle, 0, 0, 3, 2);
    m_pGrid->addWidget(m_pViewer, 0, 2, 2, 1);
    m_pGrid->addWidget(m_pPickButton, 2, 2);

    QHBoxLayout* rgbRow = numberRow();
    m_pRed = addNumber(rgbRow, this, "R", 255);
    m_pGreen = addNumber(rgbRow, this, "G", 255);
    m_pBlue = addNumber(rgbRow, this, "B", 255);
    QHBoxLayout* hsvRow = numberRow();
    m_pHue = addNumber(hsvRow, this, "H", 359);
    m_pSaturation = addNumber(hsvRow, this, "S", 255);
    m_pValue = addNumber(hsvRow, this, "V", 255);

    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(1);
    layout->setContentsMargins(1, 1, 1, 1);
    layout->addLayout(m_pGrid);
    layout->addLayout(rgbRow);
    layout->addLayout(hsvRow);

    // RGB boxes rebuild the colour from their three values and HSV boxes from theirs, both through
    // setColor.
    for (QSpinBox* box : {m_pRed, m_pGreen, m_pBlue})
        connect(box, qOverload<int>(&QSpinBox::valueChanged), this, &ColorPickerWidget::editChangeColor);
    for (QSpinBox* box : {m_pHue, m_pSaturation, m_pValue})
        connect(box, qOverload<int>(&QSpinBox::valueChanged), this, &ColorPickerWidget::editHSVChangeColor);
}

ColorPickerWidget::~ColorPickerWidget() = default;

// Each setValue that changes a box emits valueChanged, so callers set m_bUpdating around this to
// stop the edit slots feeding back.
void ColorPickerWidget::showNumbers(const QColor& color)
{
    int h = 0, s = 0, v = 0;
    color.getHsv(&h, &s, &v);
    m_pRed->setValue(color.red());
    m_pGreen->setValue(color.green());
    m_pBlue->setValue(color.blue());
    m_pHue->setValue(qMax(h, 0)); // a grey has no hue (-1)
    m_pSaturation->setValue(s);
    m_pValue->setValue(v);
}

void ColorPickerWidget::setColor(const QColor& color)
{
    m_bUpdating = true;
    m_pViewer->setColor(color);
    // A new colour comes back through colorChgd, which reports it.
    m_pTriangle->setColor(color);
    showNumbers(color);
    m_bUpdating = false;
}

// The swatch already holds the triangle's new colour here, so that is the colour shown and
// reported.
void ColorPickerWidget::colorChgd()
{
    m_bUpdating = true;
    const QColor color = m_pViewer->color();
    showNumbers(color);
    m_bUpdating = false;
    emit colorChanged(color);
}

void ColorPickerWidget::editChangeColor()
{
    if (m_bUpdating)
        return;
    setColor(QColor(m_pRed->value(), m_pGreen->value(), m_pBlue->value()));
}

void ColorPickerWidget::editHSVChangeColor()
{
    if (m_bUpdating)
        return;
    // Hue 0 to 359, saturation and value 0 to 255, alpha fixed at 255.
    setColor(QColor::fromHsv(m_pHue->value(), m_pSaturation->value(), m_pValue->value(), 255));
}

void ColorPickerWidget::pickMode()
{
    // Rebuilt from the RGB boxes, so the colour restored on cancel is opaque.
    const QColor start(m_pRed->value(), m_pGreen->value(), m_pBlue->value());
    QColorDialog dialog(this);
    dialog.setCurrentColor(start);
    // Live preview: every colour touched in the dialog is shown and reported.
    connect(&dialog, &QColorDialog::currentColorChanged, this, &ColorPickerWidget::setColor);
    // A result of 0 undoes the live preview by showing and reporting the starting colour again.
    if (nuvExec(&dialog) == 0)
        setColor(start);
}
