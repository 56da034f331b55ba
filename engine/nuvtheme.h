#pragma once
#include "nuvengine_global.h"

#include <QColor>
#include <QString>
#include <QVector>

struct NUVENGINE_EXPORT NuvThemeItem
{
    QString m_szName;
    QVector<QColor> m_colors; // ten base colours
};

// The document themes: ten base colours each, expanded to 60 shades.
class NUVENGINE_EXPORT NuvTheme
{
public:
    NuvTheme();

    // index = row * 10 + column; rows 1-3 tint toward white, rows 4-5 shade toward black.
    QColor getThemeColor(const QString& name, int index) const;
    // Default style of a new object: one of 42 shape presets and 12 text presets.
    QString getStyle(int shapeStyle, int textStyle, bool withShape, bool withBevel) const;
    bool saveTheme() const;
    QString currentName() const;

    QVector<NuvThemeItem> m_themeItems;

private:
    void loadStored();
};
