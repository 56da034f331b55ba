#pragma once
#include "nuvui_global.h"

#include <QColor>
#include <QPainterPath>
#include <QPointF>
#include <QSize>
#include <QVector>
#include <QWidget>
#include <functional>

class NuvTheme;
class QPushButton;

// How a style picker draws its presets: the element of the style fragment
// it shows and the outline painted in that element's colours.
struct NuvStyleIconShape
{
    QString tag;        // "shape" or "text"
    QSize size;         // of the icon's picture
    QPainterPath path;  // stroked in the side colour, then filled
    qreal penWidth = 1;
    QPointF offset;     // where the path's origin sits in the picture
};

// A popup grid of a theme's style presets. The buttons are placed by the
// picker of each kind; a click reports the preset's full style fragment, and
// the icons show the presets in the colours of a theme.
class NUVUI_EXPORT NuvStylePresetPicker : public QWidget
{
    Q_OBJECT
public:
    // Paints the presets in that theme's colours; a call that would paint
    // the same colours again does nothing.
    void setTheme(const QString& themeName);

    // Gives each preset button an icon painted in the named theme's colours
    // from the fragment of its preset number; a fragment that does not parse
    // leaves that button's icon as it was.
    static void paintStyleIcons(NuvTheme* theme, const QString& themeName, const QVector<QPushButton*>& buttons,
                                const NuvStyleIconShape& shape, const std::function<QString(int)>& fragmentOf);

signals:
    void styleChange(const QString& style);

public slots:
    void on_btn_Style_click();

protected:
    NuvStylePresetPicker(NuvTheme* theme, QWidget* parent);
    // The preset's fragment: as the icon shows it, or in full for the host.
    virtual QString presetStyle(int preset, bool full) const = 0;
    virtual NuvStyleIconShape iconShape() const = 0;
    QPushButton* addPresetButton(const QRect& geometry, const QSize& iconSize);

    NuvTheme* m_pTheme;
    QString m_szTheme;
    QVector<QPushButton*> m_styleButtons;

private:
    QVector<QColor> m_paintedColours;
};
