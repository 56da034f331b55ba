#pragma once
#include "nuvtexturedefinedialog.h"

class Ui_NuvTextureAnimation;

// Editor of a texture animation define: the speeds of scroll, rotation and
// scale. Live mode reports every change and closes with "Close".
class NUVUI_EXPORT NuvTextureAnimation : public NuvTextureDefineDialog
{
    Q_OBJECT
public:
    NuvTextureAnimation(QWidget* parent, const QString& define, bool live);
    ~NuvTextureAnimation() override;

private:
    Ui_NuvTextureAnimation* ui;
};
