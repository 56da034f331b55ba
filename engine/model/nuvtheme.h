#pragma once
#include "nuvengine_global.h"

#include <QColor>
#include <QString>
#include <QStringList>
#include <QVector>

struct NUVENGINE_EXPORT NuvThemeItem
{
    QString m_szName;
    QVector<QColor> m_colors; // ten base colours
};

// The document themes: ten base colours each, expanded to 60 shades. The
// built-in themes come first; user themes and edited built-ins are kept in
// a file beside the settings.
class NUVENGINE_EXPORT NuvTheme
{
public:
    NuvTheme();

    // index = row * 10 + column; rows 1-3 tint toward white, rows 4-5 shade toward black.
    QColor getThemeColor(const QString& name, int index) const;
    // Default style of a new object: one of 42 shape presets and 12 text presets.
    QString getStyle(int shapeStyle, int textStyle, bool withShape, bool withBevel) const;
    // Writes the whole list; false (with the reason in error) when the file
    // could not be written, the previous file then stays as it was.
    bool saveTheme(QString* error = nullptr) const;
    QString currentName() const;
    // The item of that name, or null.
    const NuvThemeItem* findItem(const QString& name) const;

    // Keys of the ten built-in themes, in their order.
    static QStringList builtInNames();
    // The colours a new theme starts with, which are also the first built-in's.
    static QVector<QColor> defaultColors();
    // Ten colours from a list of any length: missing ones from the defaults.
    static QVector<QColor> completeColors(const QVector<QColor>& colors);
    static QString storeFile();

    QVector<NuvThemeItem> m_themeItems;

private:
    void loadStored();
};
