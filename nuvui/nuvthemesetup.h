#pragma once
#include "nuvui_global.h"

#include <QColor>
#include <QDialog>
#include <QVector>

class QPushButton;
class Ui_NuvThemeSetup;

// The "Theme Setup" editor: a theme's name and its ten colours, each shown
// as a swatch that opens a colour dialog. The caller reads the name and the
// colours after the dialog is accepted.
class NUVUI_EXPORT NuvThemeSetup : public QDialog
{
    Q_OBJECT
public:
    explicit NuvThemeSetup(QWidget* parent = nullptr);
    ~NuvThemeSetup() override;

    // Shows an existing theme; its name can no longer be edited.
    void setTheme(const QString& name, const QVector<QColor>& colours);
    void accept() override;

    QString m_szName;
    QVector<QPushButton*> m_colorButtons;
    QVector<QColor> m_colors;
    Ui_NuvThemeSetup* ui;

private slots:
    void on_edName_textEdited(const QString& text);

private:
    // Connected by the constructor to every colour button (not a slot, so
    // connecting the form by name does not look for a "btnColor" widget).
    void on_btnColor_clicked();
    void paintSwatch(int index);
};
