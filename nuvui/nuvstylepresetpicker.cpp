/*
 * Implements what every style preset popup shares. Subclasses place buttons with addPresetButton,
 * and that order sets each button's preset number. setTheme repaints the icons through
 * paintStyleIcons, and a click looks its sender up in the same order and emits the preset's full
 * fragment. m_szTheme and m_paintedColours record what the icons last showed, so a repeat call
 * with unchanged colours skips the repaint.
 */
#include "nuvstylepresetpicker.h"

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

// The base colours a theme name stands for right now: icons painted from
// them are out of date once these change, even under the same name.
QVector<QColor> themeColours(NuvTheme* theme, const QString& themeName)
{
    QVector<QColor> colours;
    for (int i = 0; theme && i < 10; ++i)
        colours << theme->getThemeColor(themeName, i);
    return colours;
}

} // namespace

NuvStylePresetPicker::NuvStylePresetPicker(NuvTheme* theme, QWidget* parent) : QWidget(parent), m_pTheme(theme)
{
    // Qt::Popup is added to the existing flags, so the picker closes on a click outside it.
    setWindowFlags(windowFlags() | Qt::Popup);
}

QPushButton* NuvStylePresetPicker::addPresetButton(const QRect& geometry, const QSize& iconSize)
{
    auto* button = new QPushButton(this);
    button->setGeometry(geometry);
    button->setIconSize(iconSize);
    // All preset buttons share this slot, which tells them apart by their index in m_styleButtons.
    connect(button, &QPushButton::clicked, this, &NuvStylePresetPicker::on_btn_Style_click);
    m_styleButtons.append(button);
    return button;
}

void NuvStylePresetPicker::setTheme(const QString& themeName)
{
    // Colours are read before the comparison, so a theme edited under the same name still
    // repaints.
    const QVector<QColor> colours = themeColours(m_pTheme, themeName);
    if (themeName == m_szTheme && colours == m_paintedColours)
        return;
    m_szTheme = themeName;
    // The state is recorded even without a theme; a later call with the same name and still no
    // colours then returns early.
    m_paintedColours = colours;
    if (m_pTheme)
        paintStyleIcons(m_pTheme, themeName, m_styleButtons, iconShape(), [this](int i) { return presetStyle(i, false); });
}

void NuvStylePresetPicker::on_btn_Style_click()
{
    // The index is -1 when the sender is not a preset button, for example on a direct call, and
    // nothing is emitted.
    const int i = m_styleButtons.indexOf(qobject_cast<QPushButton*>(sender()));
    if (i >= 0 && m_pTheme)
        emit styleChange(presetStyle(i, true));
}

void NuvStylePresetPicker::paintStyleIcons(NuvTheme* theme, const QString& themeName,
                                           const QVector<QPushButton*>& buttons, const NuvStyleIconShape& shape,
                                           const std::function<QString(int)>& fragmentOf)
{
    // One pixmap is reused. Icons already set keep their picture because QPixmap is implicitly
    // shared and detaches when painted again.
    QPixmap pixmap(shape.size);
    for (int i = 0; i < buttons.size(); ++i) {
        QDomDocument doc;
        if (!parseXml(fragmentOf(i), doc))
            continue;
        // Only the first element with the shape's tag is read. If there is none, e is null and
        // both colours come from absent attributes.
        const QDomElement e = doc.elementsByTagName(shape.tag).item(0).toElement();
        pixmap.fill(QColor(180, 180, 180));
        QPainter p(&pixmap);
        p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
        p.translate(shape.offset);
        p.setPen(QPen(elementColour(theme, themeName, e, "bevel"), shape.penWidth, Qt::SolidLine, Qt::SquareCap,
                      Qt::RoundJoin));
        p.drawPath(shape.path);
        // The fill covers the inner half of the stroke.
        p.fillPath(shape.path, elementColour(theme, themeName, e, "fill"));
        p.end();
        // Button i shows fragmentOf(i), matching the preset number on click.
        buttons[i]->setIcon(QIcon(pixmap));
    }
}
