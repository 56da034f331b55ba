#pragma once
#include "nuvui_global.h"

#include <QColor>
#include <QVector>
#include <QWidget>

class NuvTheme;
class QPushButton;

// A popup grid of the theme's 12 text style presets, 4 per row, each shown
// as a letter "A" in its colours. A click reports the preset's style fragment.
class NUVUI_EXPORT NuvTextStylePicker : public QWidget
{
    Q_OBJECT
public:
    NuvTextStylePicker(NuvTheme* theme, QWidget* parent);

    // Paints the presets in that theme's colours; a call that would paint
    // the same colours again does nothing.
    void setTheme(const QString& themeName);

signals:
    void styleChange(const QString& style);

public slots:
    void on_btn_Style_click();

private:
    NuvTheme* m_pTheme;
    QString m_szTheme;
    QVector<QPushButton*> m_styleButtons;
    QVector<QColor> m_paintedColours;
};
