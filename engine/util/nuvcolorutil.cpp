/*
 * Reads colour and texture strings from documents. Colours become Ogre colours, with any text that
 * cannot be read giving opaque white, and Ogre colours convert back to QColor.
 */
#include "nuvcolorutil.h"

#include "nuvstrutil.h"
#include "nuvtheme.h"

#include <QStringList>
#include <cmath>

static const Ogre::ColourValue kWhite(1, 1, 1, 1);

Ogre::ColourValue ParseThemeColor(NuvTheme* theme, const QString& themeName, const QString& value)
{
    const QString v = value.trimmed();
    // A "|" joins several values; none is picked, so the whole reads as white.
    if (v.isEmpty() || v.contains('|'))
        return kWhite;
    const QStringList parts = v.split(',');
    // A single field is a theme index: "12" takes the theme's colour 12, always fully opaque.
    if (parts.size() == 1) {
        bool ok = false;
        const int index = v.toInt(&ok);
        if (!ok || !theme || index < 0 || index >= 60)
            return kWhite;
        const QColor c = theme->getThemeColor(themeName, index);
        return Ogre::ColourValue(c.redF(), c.greenF(), c.blueF(), 1.0f);
    }
    if (parts.size() < 3 || parts.size() > 4)
        return kWhite;
    // A missing fourth field leaves alpha at 1, so "1,0,0" is opaque red.
    float f[4] = {1, 1, 1, 1};
    for (int i = 0; i < parts.size(); ++i) {
        double d = 0;
        if (!readNumber(parts[i], d, true))
            return kWhite;
        f[i] = float(d);
    }
    return Ogre::ColourValue(f[0], f[1], f[2], f[3]);
}

QColor OgreColourValue2QColor(const Ogre::ColourValue& c)
{
    // Clamps each channel to 0-1, then rounds: 0.5 gives 127.5, which rounds to 128.
    auto channel = [](float v) { return int(std::lround(qBound(0.0f, v, 1.0f) * 255.0f)); };
    return QColor(channel(c.r), channel(c.g), channel(c.b), channel(c.a));
}

void parseMultiTexture(const QString& value, QString& texture, QString& multi)
{
    texture.clear();
    multi.clear();
    int from = 0;
    // Only a bar directly followed by "<multexture" splits; earlier bars stay in the texture, so
    // "a|b|<multexture x" gives texture "a|b".
    while (true) {
        const int bar = value.indexOf('|', from);
        if (bar < 0)
            break;
        if (value.midRef(bar + 1).startsWith(QLatin1String("<multexture"))) {
            texture = value.left(bar);
            multi = value.mid(bar + 1);
            return;
        }
        from = bar + 1;
    }
    // With no such bar, the whole value is one part or the other.
    if (value.startsWith(QLatin1String("<multexture")))
        multi = value;
    else
        texture = value;
}
