/*
 * Edits a theme's name and colours, with m_colors kept parallel to m_colorButtons so that index i
 * is both a colour and its button's swatch. The dialog starts from the default colours; setTheme
 * loads an existing theme and locks the name. Clicking a button opens a colour chooser and
 * repaints that swatch. accept refuses to close while the name is empty.
 */
#include "nuvthemesetup.h"
#include "ui_nuvthemesetup.h"

#include "nuvprompt.h"
#include "nuvtheme.h"

#include <QPixmap>

NuvThemeSetup::NuvThemeSetup(QWidget* parent) : QDialog(parent), ui(new Ui_NuvThemeSetup)
{
    ui->setupUi(this);
    // The order of this list fixes each button's index into m_colors: 0 to 3 are text colours, 4
    // to 9 emphasis colours.
    m_colorButtons = {ui->btnTextColor1, ui->btnTextColor2, ui->btnTextColor3, ui->btnTextColor4, ui->btnEmColor1,
                      ui->btnEmColor2,   ui->btnEmColor3,   ui->btnEmColor4,   ui->btnEmColor5,   ui->btnEmColor6};
    m_colors = NuvTheme::defaultColors();
    // Swatches fill the buttons as the layout first places them.
    layout()->activate();
    for (int i = 0; i < m_colorButtons.size(); ++i) {
        QPushButton* button = m_colorButtons[i];
        connect(button, &QPushButton::clicked, this, &NuvThemeSetup::on_btnColor_clicked);
        // Icons fill the content area less 1 pixel per side: a 30x20 area gives 28x18.
        button->setIconSize(button->contentsRect().adjusted(1, 1, -1, -1).size());
        paintSwatch(i);
    }
}

NuvThemeSetup::~NuvThemeSetup()
{
    delete ui;
}

void NuvThemeSetup::setTheme(const QString& name, const QVector<QColor>& colours)
{
    m_szName = name;
    ui->edName->setText(name);
    ui->edName->setReadOnly(true);
    // The editor always holds ten colours, whatever the theme brings.
    m_colors = NuvTheme::completeColors(colours);
    for (int i = 0; i < m_colorButtons.size(); ++i)
        paintSwatch(i);
}

void NuvThemeSetup::accept()
{
    // m_szName changes only through typing or setTheme. With it empty, the dialog stays open.
    if (m_szName.isEmpty()) {
        nuvWarning(this, QString(), tr("Please input the theme name!"));
        return;
    }
    QDialog::accept();
}

void NuvThemeSetup::on_edName_textEdited(const QString& text)
{
    m_szName = text;
}

void NuvThemeSetup::on_btnColor_clicked()
{
    const int index = m_colorButtons.indexOf(qobject_cast<QPushButton*>(sender()));
    // A sender that is not one of the colour buttons is ignored.
    if (index < 0)
        return;
    const QColor picked = nuvGetColor(m_colors[index], this, QString());
    // An invalid colour leaves the stored colour and its swatch unchanged.
    if (!picked.isValid())
        return;
    m_colors[index] = picked;
    paintSwatch(index);
}

void NuvThemeSetup::paintSwatch(int index)
{
    QPushButton* button = m_colorButtons[index];
    // The pixmap is the full icon size set in the constructor.
    QPixmap swatch(button->iconSize());
    swatch.fill(m_colors[index]);
    button->setIcon(QIcon(swatch));
}
