#include "nuvtextstylepicker.h"

#include "nuvstyleicon.h"
#include "nuvtheme.h"

#include <QLabel>
#include <QPushButton>

namespace {

const int kColumns = 4;
const int kPresets = 12;

} // namespace

NuvTextStylePicker::NuvTextStylePicker(NuvTheme* theme, QWidget* parent) : QWidget(parent), m_pTheme(theme)
{
    setWindowFlags(windowFlags() | Qt::Popup);
    setGeometry(0, 0, 320, 260);
    const int w = contentsRect().width();
    auto* title = new QLabel(tr("Style Profiles"), this);
    title->setGeometry(3, 0, w - 6, 20);
    const int pitch = (w - 3) / kColumns;
    const int cell = pitch - 3;
    for (int i = 0; i < kPresets; ++i) {
        auto* button = new QPushButton(this);
        button->setGeometry(3 + (i % kColumns) * pitch, 25 + (i / kColumns) * cell, cell, cell);
        button->setIconSize(QSize(64, 64));
        connect(button, &QPushButton::clicked, this, &NuvTextStylePicker::on_btn_Style_click);
        m_styleButtons.append(button);
    }
}

void NuvTextStylePicker::setTheme(const QString& themeName)
{
    const QVector<QColor> colours = themeColours(m_pTheme, themeName);
    if (themeName == m_szTheme && colours == m_paintedColours)
        return;
    m_szTheme = themeName;
    m_paintedColours = colours;
    QFont font("Arial", 40, 75, false);
    NuvStyleIconShape shape{"text", QSize(64, 64), QPainterPath(), 4, QPointF(15, 50)};
    shape.path.addText(0, 0, font, "A");
    paintStyleIcons(m_pTheme, themeName, m_styleButtons, shape,
                    [this](int i) { return m_pTheme ? m_pTheme->getStyle(-1, i, false, false) : QString(); });
}

void NuvTextStylePicker::on_btn_Style_click()
{
    const int i = m_styleButtons.indexOf(qobject_cast<QPushButton*>(sender()));
    if (i >= 0 && m_pTheme)
        emit styleChange(m_pTheme->getStyle(-1, i, true, true));
}
