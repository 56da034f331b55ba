/*
 * Keeps the list of colour themes. The constructor puts the ten built-in palettes first and then
 * merges the themes stored in an XML file beside the application data, so the built-ins keep their
 * order and positions. Every item carries ten base colours, filled in from the first built-in
 * where a list is short or a colour does not parse. getThemeColor expands a base colour into one
 * of six rows of tints and shades, and getStyle turns a preset number into a style fragment whose
 * colours are indexes in that scheme. saveTheme writes the whole list back.
 */
#include "nuvtheme.h"

#include "nuvfilegate.h"
#include "nuvpaths.h"
#include "nuvstrutil.h"
#include "nuvsysutil.h"
#include "nuvxmlutil.h"

#include <QDomDocument>
#include <QFile>
#include <QFileInfo>
#include <QXmlStreamWriter>

namespace {

// A palette key with its ten base colours as strings that QColor parses.
struct BuiltIn
{
    const char* name;
    const char* colors[10];
};

// Ten palettes of our own: dark, light, then eight accents. The first is
// also what the theme editor offers for a new theme.
const BuiltIn kBuiltIns[] = {
    {"presentation", {"#000000", "#ffffff", "#434342", "#cdd7d9", "#797b7e", "#f96a1b", "#08a1d9", "#7c984a", "#c2ad8d", "#506e94"}},
    {"gray", {"#000000", "#ffffff", "#404040", "#d9d9d9", "#595959", "#7f7f7f", "#a5a5a5", "#262626", "#bfbfbf", "#0d0d0d"}},
    {"apex", {"#000000", "#ffffff", "#69676d", "#c9c2d1", "#ceb966", "#9cb084", "#6bb1c9", "#6585cf", "#7e6bc9", "#a379bb"}},
    {"aspect", {"#000000", "#ffffff", "#323232", "#e3ded1", "#f07f09", "#9f2936", "#1b587c", "#4e8542", "#604878", "#c19859"}},
    {"flow", {"#000000", "#ffffff", "#04617b", "#dbf5f9", "#0f6fc6", "#009dd9", "#0bd0d9", "#10cf9b", "#7cca62", "#a5c249"}},
    {"median", {"#000000", "#ffffff", "#775f55", "#ebddc3", "#94b6d2", "#dd8047", "#a5ab81", "#d8b25c", "#7ba79d", "#968c8c"}},
    {"module", {"#000000", "#ffffff", "#5a6378", "#d4d4d6", "#f0ad00", "#60b5cc", "#e66c7d", "#6bb76d", "#e88651", "#c64847"}},
    {"origin", {"#000000", "#ffffff", "#464653", "#dde9ec", "#727ca3", "#9fb8cd", "#d2da7a", "#fada7a", "#b88472", "#8e736a"}},
    {"technic", {"#000000", "#ffffff", "#3b3b3b", "#d4d2d0", "#6ea0b0", "#cca42b", "#c1a33f", "#d33d3d", "#7c7b4e", "#8d8f5d"}},
    {"urban", {"#000000", "#ffffff", "#424456", "#dedede", "#53548a", "#438086", "#a04da3", "#c4652d", "#8b5d3d", "#5c92b5"}},
};

// Straight per-channel interpolation, with alpha always opaque: t = 0 gives a, t = 1 gives b, and
// mix(black, white, 0.8) gives a grey of 0.8 on each channel.
QColor mix(const QColor& a, const QColor& b, double t)
{
    return QColor::fromRgbF(a.redF() + (b.redF() - a.redF()) * t, a.greenF() + (b.greenF() - a.greenF()) * t,
                            a.blueF() + (b.blueF() - a.blueF()) * t);
}

QVector<QColor> builtInColors(const BuiltIn& b)
{
    QVector<QColor> colors;
    for (const char* c : b.colors)
        colors.append(QColor(QString::fromLatin1(c)));
    return colors;
}

// Characters XML 1.0 cannot hold; one in a name would make the whole file
// unreadable and lose every stored theme.
QString xmlSafe(const QString& text)
{
    // Keeps tab, newline, carriage return and everything from 0x20 up, and drops the other control
    // characters.
    QString out;
    for (const QChar c : text)
        if (c.unicode() >= 0x20 || c == '\t' || c == '\n' || c == '\r')
            out += c;
    return out;
}

// Shape presets: row picks the bevel profile, column the accent colour.
const int kShapeProfiles[6] = {2, 2, 9, 6, 4, 13};
// The theme column each shape preset fills with: preset % 7 picks one of these seven.
const int kShapeColumns[7] = {4, 5, 6, 7, 8, 9, 2};

} // namespace

// Built-ins go in first so that loadStored can overwrite their colours by name and append only the
// names it has not seen yet.
NuvTheme::NuvTheme()
{
    for (const BuiltIn& b : kBuiltIns)
        m_themeItems.append({QString::fromLatin1(b.name), builtInColors(b)});
    loadStored();
}

QStringList NuvTheme::builtInNames()
{
    QStringList names;
    for (const BuiltIn& b : kBuiltIns)
        names << QString::fromLatin1(b.name);
    return names;
}

QVector<QColor> NuvTheme::defaultColors()
{
    return builtInColors(kBuiltIns[0]);
}

// The result always holds ten colours: it starts from the defaults, an invalid entry keeps the
// default, and entries past the tenth are ignored. For example {"#ff0000"} gives red followed by
// default colours 1 to 9.
QVector<QColor> NuvTheme::completeColors(const QVector<QColor>& colors)
{
    QVector<QColor> out = defaultColors();
    for (int i = 0; i < out.size() && i < colors.size(); ++i)
        if (colors[i].isValid())
            out[i] = colors[i];
    return out;
}

QString NuvTheme::storeFile()
{
    // The file sits in the directory that holds the application data path.
    return QFileInfo(getAppdataPath()).absolutePath() + "/themes.xml";
}

void NuvTheme::loadStored()
{
    // Thousands of themes take less than this.
    constexpr qint64 kLargestStore = qint64(4) << 20;
    QByteArray bytes;
    QDomDocument doc;
    // A file that is missing, too large, unreadable or not well-formed XML leaves only the
    // built-ins.
    if (NuvFileGate::read(storeFile(), kLargestStore, bytes) != NuvFileGate::Opened || !parseXmlData(bytes, doc))
        return;
    for (QDomElement e = doc.documentElement().firstChildElement("theme"); !e.isNull();
         e = e.nextSiblingElement("theme")) {
        NuvThemeItem item;
        item.m_szName = e.attribute("name");
        // Entries without a name are skipped.
        if (item.m_szName.isEmpty())
            continue;
        QVector<QColor> stored;
        // A missing colours attribute splits into one empty string, which gives an invalid colour
        // and so the default.
        for (const QString& c : e.attribute("colors").split(','))
            stored.append(QColor(c.trimmed()));
        item.m_colors = completeColors(stored);
        // A name already in the list, whether a built-in or an earlier stored entry, has its
        // colours replaced in place, so the last entry of a name wins and the list never holds
        // duplicates.
        auto existing = std::find_if(m_themeItems.begin(), m_themeItems.end(),
                                     [&](const NuvThemeItem& t) { return t.m_szName == item.m_szName; });
        if (existing != m_themeItems.end())
            existing->m_colors = item.m_colors;
        else
            m_themeItems.append(item);
    }
}

QString NuvTheme::currentName() const
{
    // The first item, which is the first built-in because the constructor adds the built-ins
    // first.
    return m_themeItems.isEmpty() ? QString() : m_themeItems.first().m_szName;
}

const NuvThemeItem* NuvTheme::findItem(const QString& name) const
{
    for (const NuvThemeItem& t : m_themeItems)
        if (t.m_szName == name)
            return &t;
    return nullptr;
}

QColor NuvTheme::getThemeColor(const QString& name, int index) const
{
    // Indexes outside 0 to 59, or an empty list, give black.
    if (m_themeItems.isEmpty() || index < 0 || index >= 60)
        return Qt::black;
    const NuvThemeItem* item = findItem(name);
    if (!item)
        item = &m_themeItems.first();
    // A list edited to fewer than ten colours borrows the missing ones.
    const int column = index % 10;
    const QColor base = column < item->m_colors.size() && item->m_colors[column].isValid()
                            ? item->m_colors[column]
                            : defaultColors()[column];
    // Row = index / 10. For example index 23 is column 3 mixed 60% toward white, index 45 is
    // column 5 mixed halfway to black, and row 0 is the base colour itself.
    switch (index / 10) {
    case 1: return mix(base, Qt::white, 0.8);
    case 2: return mix(base, Qt::white, 0.6);
    case 3: return mix(base, Qt::white, 0.4);
    case 4: return mix(base, Qt::black, 0.25);
    case 5: return mix(base, Qt::black, 0.5);
    default: return base;
    }
}

QString NuvTheme::getStyle(int shapeStyle, int textStyle, bool withShape, bool withBevel) const
{
    QString xml = "<style>";
    int plate = -1; // the shape's fill colour
    if (shapeStyle >= 0 && withShape) {
        // The row is clamped to 0 to 5 while the column still wraps mod 7. For example shapeStyle
        // 9 gives row 1 and column kShapeColumns[2] = 6, so fillcolor 6 and bevelcolor 46, the
        // darker shade of the same column.
        const int row = qBound(0, shapeStyle / 7, 5);
        const int column = kShapeColumns[shapeStyle % 7];
        plate = column;
        xml += QString("<shape fillcolor='%1' bevelcolor='%2' fillalpha='1' bevelalpha='1'").arg(column).arg(40 + column);
        if (withBevel)
            xml += QString(" bevel='%1' bevelheight='1' bevelround='%2'").arg(kShapeProfiles[row]).arg(row % 2);
        xml += "/>";
    }
    if (textStyle >= 0) {
        // Four colour pairs, each in three bevel looks.
        const int pair = qBound(0, textStyle / 3, 3);
        const int look = textStyle % 3;
        const int fills[4] = {4, 5, 0, 1};
        const int sides[4] = {44, 45, 2, 12};
        // Text on a shape of its own colour takes a light tint of it, so it shows there.
        const int fill = fills[pair] == plate ? 10 + fills[pair] : fills[pair];
        // The fill columns 4 and 5 match the shape columns of presets 0 and 1; on those shapes the
        // text takes 14 or 15, the row-1 tint of the same column.
        xml += QString("<text fillcolor='%1' bevelcolor='%2' fillalpha='1' bevelalpha='1'").arg(fill).arg(sides[pair]);
        // Bevels are cut into the letters: one narrow enough for a dozen
        // letters in a new text's box leaves them their face colour.
        if (withBevel)
            xml += QString(" bevel='%1' bevelheight='%2' bevelround='%3'").arg(look == 0 ? 0 : look == 1 ? 2 : 9).arg(look == 0 ? 0 : 0.15).arg(look == 2 ? 1 : 0);
        // Look 0 gives bevel 0 with height 0, so no bevel is cut.
        xml += "/>";
    }
    return xml + "</style>";
}

bool NuvTheme::saveTheme(QString* error) const
{
    QByteArray data;
    // The document is built in memory first, so a writer error returns false before the store file
    // is touched.
    QXmlStreamWriter w(&data);
    w.setAutoFormatting(true);
    w.writeStartDocument();
    w.writeStartElement("themes");
    for (const NuvThemeItem& item : m_themeItems) {
        QStringList colors;
        for (const QColor& c : item.m_colors)
            colors << c.name();
        w.writeStartElement("theme");
        // Names are stored without control characters, so one reloads under the cleaned name.
        w.writeAttribute("name", xmlSafe(item.m_szName));
        w.writeAttribute("colors", colors.join(','));
        w.writeEndElement();
    }
    w.writeEndElement();
    w.writeEndDocument();
    return !w.hasError() && writeFileSafely(storeFile(), data, error);
}
