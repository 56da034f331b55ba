#pragma once
// Chief header of the dialogs library.
#include "nuvui_global.h"

#include <QString>

class QWidget;

// The library class; it holds nothing.
class NUVUI_EXPORT NuvUI
{
public:
    NuvUI();
};

// Plain modal editors of a texture transform or texture animation define
// (no templates, no reset buttons, no live reports): the new define after
// OK, an empty text after Cancel.
NUVUI_EXPORT QString textureTransformSetup(QWidget* parent, const QString& define);
NUVUI_EXPORT QString textureAnimationSetup(QWidget* parent, const QString& define);
