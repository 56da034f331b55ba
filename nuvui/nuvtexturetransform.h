#pragma once
#include "nuvtexturedefinedialog.h"

class Ui_NuvTextureTransform;

// Editor of a texture transform define: offsets, rotation in degrees and
// scale factors. Live mode reports every change and closes with "Close".
class NUVUI_EXPORT NuvTextureTransform : public NuvTextureDefineDialog
{
    Q_OBJECT
public:
    NuvTextureTransform(QWidget* parent, const QString& define, bool live);
    ~NuvTextureTransform() override;

private:
    Ui_NuvTextureTransform* ui;
};
