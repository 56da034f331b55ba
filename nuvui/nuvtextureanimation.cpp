/*
 * Builds the texture animation editor's form and hands it, with the animation Kind, to the shared
 * define editor. In that Kind rotation runs from -1 to 1 in steps of 0.01 and scale resets to 0;
 * the template "0,0,0.2,0,0" sets only the rotation speed.
 */
#include "nuvtextureanimation.h"

#include "ui_nuvtextureanimation.h"

namespace {

const NuvTextureDefineDialog::Kind kAnimation = {
    "NuvTextureAnimation", 1.0, 0.01, 0.0,
    {QT_TRANSLATE_NOOP("NuvTextureAnimation", "None Animation"),
     QT_TRANSLATE_NOOP("NuvTextureAnimation", "Horizontal scroll half"),
     QT_TRANSLATE_NOOP("NuvTextureAnimation", "Vertical scroll half"),
     QT_TRANSLATE_NOOP("NuvTextureAnimation", "Rotate"),
     QT_TRANSLATE_NOOP("NuvTextureAnimation", "Horizontal scale half"),
     QT_TRANSLATE_NOOP("NuvTextureAnimation", "Vertical scale half")},
    {"0,0,0,0,0", "0.2,0,0,0,0", "0,0.2,0,0,0", "0,0,0.2,0,0", "0,0,0,0.2,0", "0,0,0,0,0.2"},
};

} // namespace

NuvTextureAnimation::NuvTextureAnimation(QWidget* parent, const QString& define, bool live)
    : NuvTextureDefineDialog(parent)
    , ui(new Ui_NuvTextureAnimation)
{
    ui->setupUi(this);
    init(formOf(ui), kAnimation, define, live);
}

NuvTextureAnimation::~NuvTextureAnimation()
{
    delete ui;
}
