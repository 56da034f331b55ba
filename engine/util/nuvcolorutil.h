#pragma once
#include "nuvengine_global.h"
#include <OgreColourValue.h>
#include <QColor>
#include <QString>

class NuvTheme;

// "r,g,b[,a]" fractions, or an integer 0-59 indexing the theme's colours.
// Anything else (empty, several values joined by "|", no theme) is opaque white.
NUVENGINE_EXPORT Ogre::ColourValue ParseThemeColor(NuvTheme* theme, const QString& themeName, const QString& value);
NUVENGINE_EXPORT QColor OgreColourValue2QColor(const Ogre::ColourValue& c);
// Splits a texture value into its texture part and its "<multexture" part.
NUVENGINE_EXPORT void parseMultiTexture(const QString& value, QString& texture, QString& multi);
