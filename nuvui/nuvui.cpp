/*
 * Runs two modal dialogs that edit a texture define as five numbers in a grid of spin boxes. Both
 * go through runDefineDialog and differ only in title and in each box's range, step and starting
 * value. A define that parses is loaded into the boxes. After OK the box values are formatted back
 * into a define, and any other close gives an empty string.
 */
#include "nuvui.h"

#include "nuvprompt.h"
#include "nuvtexturedefinedialog.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

// Every table here is indexed by field, so each holds one entry per field, all in one shared
// order.
enum { Fields = NuvTextureDefineDialog::FieldCount };

// One box's range and step, and the value it shows when the define does not parse.
struct FieldSpec
{
    double minimum;
    double maximum;
    double step;
    double initial;
};

QString runDefineDialog(QWidget* parent, const QString& title, const FieldSpec (&specs)[Fields],
                        const QString& define)
{
    QDialog dialog(parent);
    dialog.setWindowTitle(title);
    auto* grid = new QGridLayout;
    QDoubleSpinBox* boxes[Fields];
    // Rows: Scroll x and y, Rotate, Scale x and y.
    const int rowOf[Fields] = {0, 0, 1, 2, 2};
    // Column 0 holds the row labels, so the first of a pair, or a lone field, takes column 1 and
    // the second of a pair takes column 2.
    const int columnOf[Fields] = {1, 2, 1, 1, 2};
    const char* labels[3] = {"Scroll", "Rotate", "Scale"};
    for (int row = 0; row < 3; ++row)
        grid->addWidget(new QLabel(labels[row], &dialog), row, 0);
    for (int i = 0; i < Fields; ++i) {
        boxes[i] = new QDoubleSpinBox(&dialog);
        boxes[i]->setDecimals(2);
        boxes[i]->setRange(specs[i].minimum, specs[i].maximum);
        boxes[i]->setSingleStep(specs[i].step);
        boxes[i]->setValue(specs[i].initial);
        grid->addWidget(boxes[i], rowOf[i], columnOf[i]);
    }
    double values[Fields];
    // When parseDefine returns false, each box keeps its spec's initial value.
    if (NuvTextureDefineDialog::parseDefine(define, values))
        for (int i = 0; i < Fields; ++i)
            boxes[i]->setValue(values[i]);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    auto* layout = new QVBoxLayout(&dialog);
    layout->addLayout(grid);
    layout->addWidget(buttons);

    if (nuvExec(&dialog) != QDialog::Accepted)
        return QString();
    for (int i = 0; i < Fields; ++i)
        values[i] = boxes[i]->value();
    // The values come back rounded to the two decimals the boxes keep.
    return NuvTextureDefineDialog::formatDefine(values);
}

} // namespace

NuvUI::NuvUI() = default;

QString textureTransformSetup(QWidget* parent, const QString& define)
{
    // Scroll runs from -1 to 1, rotate from -360 to 360 in steps of 1, and scale from 0 to 10
    // starting at 1.
    static const FieldSpec specs[Fields] = {
        {-1, 1, 0.01, 0}, {-1, 1, 0.01, 0}, {-360, 360, 1, 0}, {0, 10, 0.01, 1}, {0, 10, 0.01, 1}};
    return runDefineDialog(parent, "Texture Transform", specs, define);
}

QString textureAnimationSetup(QWidget* parent, const QString& define)
{
    // All five fields share one range of -1 to 1, with step 0.01, starting at 0.
    static const FieldSpec specs[Fields] = {
        {-1, 1, 0.01, 0}, {-1, 1, 0.01, 0}, {-1, 1, 0.01, 0}, {-1, 1, 0.01, 0}, {-1, 1, 0.01, 0}};
    return runDefineDialog(parent, "Texture Animatation", specs, define);
}
