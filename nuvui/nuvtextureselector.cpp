/*
 * A pop-up grid of buttons, eight per row, one for each .jpg or .png in the media textures folder
 * other than the seventeen effect pictures. m_files, m_names, m_buttons and m_images share one
 * index per file. Pictures are read on first use and kept, owned by the selector. refreshIcon
 * redraws every button when the tint changes, and a click sends the button's file name through
 * textureChange.
 */
#include "nuvtextureselector.h"

#include "nuvpaths.h"
#include "nuvtextureicon.h"

#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QImage>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

const int kColumns = 8;

// The picker shows these as its own thumbnails.
QStringList builtInNames()
{
    QStringList names;
    for (int i = 1; i <= 15; ++i)
        names << QString("effect%1.jpg").arg(i);
    names << "effect16.png" << "effect17.png";
    return names;
}

} // namespace

NuvTextureSelector::NuvTextureSelector(QWidget* parent)
    : QWidget(parent, Qt::Popup)
{
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tr("Texture"), this));
    auto* grid = new QGridLayout;
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(2);
    layout->addLayout(grid);

    const QDir folder(file2LocalPath("", "/media/textures"));
    const QStringList skipped = builtInNames();
    // Case-insensitive filters, case-sensitive order (upper case first).
    const QStringList entries = folder.entryList({"*.jpg", "*.png"}, QDir::Files, QDir::Name);
    for (const QString& file : entries) {
        if (skipped.contains(file))
            continue;
        // n is the new file's index: the tenth file (n 9) goes to row 1, column 1.
        const int n = m_files.size();
        m_files << file;
        m_names << QFileInfo(file).completeBaseName();
        auto* button = new QToolButton(this);
        button->setStyleSheet("background-color: rgb(150, 150, 150);");
        button->setIconSize(QSize(m_nIconSize, m_nIconSize));
        button->setToolTip(m_names.last());
        connect(button, &QToolButton::clicked, this, &NuvTextureSelector::on_Texture_click);
        grid->addWidget(button, n / kColumns, n % kColumns);
        m_buttons.append(button);
    }
    m_images.fill(nullptr, m_files.size());
    // Set so the first refreshIcon call, with blend false, differs from the stored state and draws
    // every icon.
    m_bTintBlend = true;
    refreshIcon(QColor(255, 255, 255, 255), false);
}

NuvTextureSelector::~NuvTextureSelector()
{
    qDeleteAll(m_images);
}

void NuvTextureSelector::refreshIcon(const QColor& color, bool blend)
{
    if (color == m_tintColor && blend == m_bTintBlend)
        return;
    // Each button draws its own image: two files may share a base name.
    for (int i = 0; i < m_buttons.size(); ++i)
        m_buttons[i]->setIcon(textureIcon(i, m_nIconSize, color, blend));
    m_bTintBlend = blend;
    m_tintColor = color;
}

QIcon NuvTextureSelector::getTextureIcon(const QString& name, int size, const QColor& color, bool blend)
{
    const int index = m_names.indexOf(name);
    // An unknown name gives an empty icon; with a repeated base name the first file wins.
    return index < 0 ? QIcon() : textureIcon(index, size, color, blend);
}

QIcon NuvTextureSelector::textureIcon(int index, int size, const QColor& color, bool blend)
{
    // Read once per file; a file that cannot be opened is kept as a null image and shown as a
    // plain grey square.
    if (!m_images[index])
        m_images[index] = new QImage(readTextureIconPicture(file2LocalPath(m_files[index], "/media/textures")));
    return makeTextureIcon(*m_images[index], size, color, blend);
}

void NuvTextureSelector::on_Texture_click()
{
    // The button's position names the file; base names may repeat.
    const int index = m_buttons.indexOf(qobject_cast<QToolButton*>(sender()));
    // A sender that is not one of the buttons gives -1 and sends nothing.
    if (index >= 0)
        emit textureChange(m_files[index]);
}
