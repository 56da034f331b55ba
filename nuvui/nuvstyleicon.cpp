/*
 * Paints style preset icons. Each button's fragment from fragmentOf is parsed, and the first
 * element named by the shape's tag gives the bevel and fill colours. The shape's path is then
 * stroked and filled on a grey square. themeColours lets a caller tell whether icons painted under
 * a theme name are stale.
 */
#include "nuvstyleicon.h"

#include "nuvcolorutil.h"
#include "nuvtheme.h"
#include "nuvxmlutil.h"

#include <QDomDocument>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>

namespace {

// A colour of the fragment (components or theme index) with its alpha; an
// absent alpha means opaque.
QColor elementColour(NuvTheme* theme, const QString& themeName, const QDomElement& e, const QString& part)
{
    Ogre::ColourValue c = ParseThemeColor(theme, themeName, e.attribute(part + "color"));
    c.a = GetXmlNodeValue(e, part + "alpha", 1.0f);
    return OgreColourValue2QColor(c);
}

} // namespace

void paintStyleIcons(NuvTheme* theme, const QString& themeName, const QVector<QPushButton*>& buttons,
                     const NuvStyleIconShape& shape, const std::function<QString(int)>& fragmentOf)
{
    // One pixmap serves every button. Icons already set keep their picture because QPixmap is
    // implicitly shared and detaches when painted again.
    QPixmap pixmap(shape.size);
    for (int i = 0; i < buttons.size(); ++i) {
        QDomDocument doc;
        if (!parseXml(fragmentOf(i), doc))
            continue;
        // Only the first matching element counts. With none, e is null and both colours come from
        // absent attributes.
        const QDomElement e = doc.elementsByTagName(shape.tag).item(0).toElement();
        pixmap.fill(QColor(180, 180, 180));
        QPainter p(&pixmap);
        p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
        // The offset moves the path's origin before both the stroke and the fill are drawn.
        p.translate(shape.offset);
        p.setPen(QPen(elementColour(theme, themeName, e, "bevel"), shape.penWidth, Qt::SolidLine, Qt::SquareCap,
                      Qt::RoundJoin));
        p.drawPath(shape.path);
        // The fill covers the inner half of the stroke.
        p.fillPath(shape.path, elementColour(theme, themeName, e, "fill"));
        p.end();
        // Button i always shows fragmentOf(i), so button order must match preset numbers.
        buttons[i]->setIcon(QIcon(pixmap));
    }
}

QVector<QColor> themeColours(NuvTheme* theme, const QString& themeName)
{
    QVector<QColor> colours;
    // Ten base colours, indexes 0 to 9. A null theme gives an empty list.
    for (int i = 0; theme && i < 10; ++i)
        colours << theme->getThemeColor(themeName, i);
    return colours;
}
