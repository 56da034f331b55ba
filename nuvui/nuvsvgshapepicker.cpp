/*
 * Builds the SVG shape popup from the library's folders. Each .svg file gets a checkable button
 * whose group id is its index in m_files, laid out per folder fifty to a row, with 4 pixels
 * between folders. The group is not exclusive, so setCurSel keeps one button checked by hand. A
 * shape click checks its button and reports the file through addNodeStr. Insert Shape sends the
 * checked file through insertSvg and then clearNodeStr, and Insert from File unchecks all and
 * sends a file picked from disk.
 */
#include "nuvsvgshapepicker.h"

#include "nuvchooserhelpers.h"
#include "nuvpaths.h"
#include "nuvprompt.h"
#include "nuvsvgdocument.h"

#include <QButtonGroup>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <memory>

namespace {

const int kPerRow = 50;

} // namespace

NuvSVGShapePicker::NuvSVGShapePicker(QWidget* parent)
    : QWidget(parent)
    , m_pButtonGroup(new QButtonGroup(this))
{
    setWindowFlags(Qt::Popup);
    m_pButtonGroup->setExclusive(false);
    setGeometry(0, 0, 1500, 260);
    // With no margins the width is 1500, so pitch is (1500 - 2) / 50 = 29, giving 27-pixel buttons
    // with 25-pixel icons.
    const int width = contentsRect().width();
    auto* title = new QLabel(tr("SVG Types"), this);
    title->setGeometry(2, 0, width - 4, 20);

    // A very narrow popup leaves no room for a button: the pitch stays one
    // pixel at least so the rows still advance.
    const int pitch = qMax(1, (width - 2) / kPerRow);
    const QString root = file2LocalPath("", "/media/svg");
    int top = 25;
    for (const QFileInfo& folder : QDir(root).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        const QStringList files = QDir(folder.absoluteFilePath()).entryList({"*.svg"}, QDir::Files, QDir::Name);
        for (int i = 0; i < files.size(); ++i) {
            auto* button = new QPushButton(this);
            button->setCheckable(true);
            // Button i of a folder goes to column i % 50 and row i / 50. With pitch 29, the 51st
            // file (i = 50) starts the second row at x = 2, top + 29.
            button->setGeometry(2 + (i % kPerRow) * pitch, top + (i / kPerRow) * pitch, pitch - 2, pitch - 2);
            button->setIconSize(QSize(pitch - 4, pitch - 4));
            button->setToolTip(QFileInfo(files[i]).completeBaseName());
            button->setIcon(getSvgIcon(folder.absoluteFilePath() + "/" + files[i], pitch - 2));
            connect(button, &QPushButton::clicked, this, &NuvSVGShapePicker::on_btn_shape_click);
            // The id is taken before the append, so it always equals the file's index in m_files.
            m_pButtonGroup->addButton(button, m_files.size());
            m_files << folder.fileName() + "/" + files[i];
        }
        if (!files.isEmpty())
            top += pitch * ((files.size() + kPerRow - 1) / kPerRow) + 4;
    }

    const int buttonWidth = (width - 6) / 2;
    auto* insert = new QPushButton(tr("Insert Shape"), this);
    insert->setGeometry(2, top, buttonWidth, 20);
    connect(insert, &QPushButton::clicked, this, &NuvSVGShapePicker::on_btn_Insertshape_click);
    auto* fromFile = new QPushButton(tr("Insert from File"), this);
    fromFile->setGeometry(4 + buttonWidth, top, buttonWidth, 20);
    connect(fromFile, &QPushButton::clicked, this, &NuvSVGShapePicker::on_btn_InsertFromFile_click);
    // The height is fitted to the last folder plus the 20-pixel insert buttons.
    resize(width, top + 22);
}

void NuvSVGShapePicker::setCurSel(int index)
{
    // Every button is visited, so passing -1 unchecks all of them.
    for (QAbstractButton* button : m_pButtonGroup->buttons())
        button->setChecked(m_pButtonGroup->id(button) == index);
}

QPixmap NuvSVGShapePicker::getSvgIcon(const QString& path, int size)
{
    QPainterPath outline;
    QSizeF extent;
    std::unique_ptr<NuvSvgDocument> doc(NuvSvgDocument::load(path));
    if (doc) {
        doc->appendOutline(outline);
        // Without a loaded document, both extent and outline stay empty.
        extent = doc->size();
    }
    const QSizeF f = stretchFactors(extent, QSizeF(size, size));
    // The path is only scaled, not moved. It fills the square only if the drawing starts at its
    // own origin.
    return outlinePicture(outline, QTransform::fromScale(f.width(), f.height()), size, QColor(180, 180, 180));
}

void NuvSVGShapePicker::on_btn_shape_click()
{
    // The id is -1 when the sender is not in the group, for example on a direct call.
    const int index = m_pButtonGroup->id(qobject_cast<QAbstractButton*>(sender()));
    if (index < 0)
        return;
    setCurSel(index);
    // Clicking a checked button unchecks it, but setCurSel checks it again, so a click always
    // leaves its button checked.
    emit addNodeStr(m_files[index]);
}

void NuvSVGShapePicker::on_btn_Insertshape_click()
{
    QAbstractButton* checked = nullptr;
    // Should several buttons be checked, the one with the lowest id wins.
    for (QAbstractButton* button : m_pButtonGroup->buttons())
        if (button->isChecked() && (!checked || m_pButtonGroup->id(button) < m_pButtonGroup->id(checked)))
            checked = button;
    if (!checked)
        return;
    // The button is unchecked before the signals go out, so the next Insert Shape needs a fresh
    // choice.
    checked->setChecked(false);
    emit insertSvg(m_files[m_pButtonGroup->id(checked)]);
    emit clearNodeStr();
}

void NuvSVGShapePicker::on_btn_InsertFromFile_click()
{
    setCurSel(-1);
    const QString file = nuvGetOpenFileName(this, tr("File select"), QString(), tr("SVG Files (*.svg)"));
    if (!file.isEmpty())
        emit insertSvg(file);
}
