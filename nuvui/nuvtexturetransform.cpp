/*
 * Builds the texture transform dialog from its designer form, then hands the form, the transform
 * kind table, the starting define and the live flag to the shared define-dialog base, which does
 * the editing.
 */
#include "nuvtexturetransform.h"

#include "ui_nuvtexturetransform.h"

namespace {

// Labels and defines pair by position: "Horizontal scroll half" gives "0.5,0,0,1,1", so a define
// lists horizontal offset, vertical offset, rotation, horizontal scale and vertical scale.
const NuvTextureDefineDialog::Kind kTransform = {
    "NuvTextureTransform", 360.0, 1.0, 1.0,
    {QT_TRANSLATE_NOOP("NuvTextureTransform", "None Transform"),
     QT_TRANSLATE_NOOP("NuvTextureTransform", "Horizontal scroll half"),
     QT_TRANSLATE_NOOP("NuvTextureTransform", "Vertical scroll half"),
     QT_TRANSLATE_NOOP("NuvTextureTransform", "Rotate 90 degree"),
     QT_TRANSLATE_NOOP("NuvTextureTransform", "Horizontal scale half"),
     QT_TRANSLATE_NOOP("NuvTextureTransform", "Vertical scale half")},
    {"0,0,0,1,1", "0.5,0,0,1,1", "0,0.5,0,1,1", "0,0,90,1,1", "0,0,0,0.5,1", "0,0,0,1,0.5"},
};

} // namespace

NuvTextureTransform::NuvTextureTransform(QWidget* parent, const QString& define, bool live)
    : NuvTextureDefineDialog(parent)
    , ui(new Ui_NuvTextureTransform)
{
    ui->setupUi(this);
    init(formOf(ui), kTransform, define, live);
}

NuvTextureTransform::~NuvTextureTransform()
{
    delete ui;
}
