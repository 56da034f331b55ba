/*
 * Runs the SVG chooser dialog. fillFolders lists the library's sub-folders in the type combo, and
 * each change of type refills the icon list with that folder's .svg files; every item holds an
 * <svg file='...'/> node. getFile prefers a file opened from disk during the current exec, else
 * the current item's file attribute. m_bLoading stops combo signals from filling the list while
 * folders are added, so the constructor clears it and fills the list once itself. The current
 * folder is written to the settings when the dialog is destroyed.
 */
#include "nuvsvgsetup.h"

#include "ui_nuvsvgsetup.h"

#include "nuvchooserhelpers.h"
#include "nuvpaths.h"
#include "nuvprompt.h"
#include "nuvstrutil.h"
#include "nuvsvgdocument.h"
#include "nuvxmlutil.h"

#include <QDir>
#include <memory>

namespace {

const char* const kTypeKey = "SVG Type";
const char* const kLibrary = "/media/svg";
const int kLastOpenSlot = 7;
const int kIconSize = 100;

// The drawing stretched to fill the square, centred, black on light grey.
QPixmap svgIcon(const QString& file)
{
    QPainterPath outline;
    std::unique_ptr<NuvSvgDocument> doc(NuvSvgDocument::load(file));
    if (doc)
        doc->appendOutline(outline);
    const QRectF bounds = outline.boundingRect();
    const QSizeF f = stretchFactors(bounds.size(), QSizeF(kIconSize, kIconSize));
    QTransform place;
    // QTransform applies these steps to points in reverse order. The outline's centre moves to the
    // origin, is stretched, then moves to the icon's centre (50, 50).
    place.translate(kIconSize / 2.0, kIconSize / 2.0);
    place.scale(float(f.width()), float(f.height()));
    place.translate(-bounds.center().x(), -bounds.center().y());
    return outlinePicture(outline, place, kIconSize, QColor(220, 220, 220));
}

// "01.Animals" shows as "Animals".
QString folderTitle(const QString& name)
{
    const int dot = name.indexOf('.');
    // Only the part before the first dot is cut, so "01.Sea.Birds" shows as "Sea.Birds". A name
    // without a dot shows whole.
    return dot >= 0 ? name.mid(dot + 1) : name;
}

} // namespace

NuvSVGSetup::NuvSVGSetup(QWidget* parent, bool bigIcons)
    : QDialog(parent)
    , ui(new Ui_NuvSVGSetup)
{
    ui->setupUi(this);
    fillFolders();
    setChooserIconSize(ui->listSVG, bigIcons, QSize(95, 95), QSize(105, 107));
    // The flag is cleared only now, after fillFolders' combo changes were ignored. The call below
    // then fills the list once for the chosen folder.
    m_bLoading = false;
    on_cmbType_currentIndexChanged(ui->cmbType->currentIndex());
}

NuvSVGSetup::~NuvSVGSetup()
{
    appSettings().setValue(kTypeKey, getType());
    delete ui;
}

void NuvSVGSetup::fillFolders()
{
    const QDir root(file2LocalPath("", kLibrary));
    const int rootLength = root.absolutePath().length();
    m_bLoading = true;
    for (const QFileInfo& entry : root.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        // An entry whose path is no longer than the root's cannot lie inside it, so it is skipped.
        if (entry.absoluteFilePath().length() <= rootLength)
            continue;
        ui->cmbType->addItem(folderTitle(entry.fileName()));
        m_folders << entry.fileName();
    }
    // An unknown or missing setting gives -1, which qMax turns into the first folder.
    const int remembered = m_folders.indexOf(appSettings().value(kTypeKey, QString()).toString());
    ui->cmbType->setCurrentIndex(qMax(0, remembered));
}

QString NuvSVGSetup::getFile()
{
    if (!m_openedFile.isEmpty())
        return m_openedFile;
    const int folder = ui->cmbType->currentIndex();
    const QListWidgetItem* item = ui->listSVG->currentItem();
    // No valid folder or no current item gives an empty result.
    if (folder < 0 || folder >= m_folders.size() || !item)
        return QString();
    QMap<QString, QString> attrs;
    // The item's node yields its file attribute, for example "svg/01.Animals/cat.svg".
    getXmlAttribute(item->data(Qt::UserRole).toString(), attrs);
    return attrs.value("file");
}

QString NuvSVGSetup::getType()
{
    const int folder = ui->cmbType->currentIndex();
    return folder >= 0 && folder < m_folders.size() ? m_folders[folder] : QString();
}

void NuvSVGSetup::setChild()
{
    m_bChild = true;
    // Clearing the window flags turns the dialog into an ordinary child widget that another form
    // can embed.
    setWindowFlags(Qt::WindowFlags());
    ui->buttonBox->hide();
    ui->btn_loadfromfile->hide();
    makeDragSource(ui->listSVG);
}

int NuvSVGSetup::exec()
{
    // A file opened in an earlier run must not leak into this run's getFile.
    m_openedFile.clear();
    return QDialog::exec();
}

void NuvSVGSetup::on_btn_loadfromfile_clicked()
{
    m_openedFile = nuvGetOpenFileName(this, tr("File select"), getLastOpenPath(kLastOpenSlot, QString(), 0),
                                      tr("SVG Files (*.svg)"));
    if (m_openedFile.isEmpty())
        return;
    // An empty name means the file dialog was cancelled, and the chooser stays open.
    setLastOpenPath(kLastOpenSlot, m_openedFile, 0);
    local2RelativePath(m_openedFile);
    accept();
}

void NuvSVGSetup::on_listSVG_itemDoubleClicked(QListWidgetItem*)
{
    // Double-click accepts only when the dialog stands alone; an embedded chooser stays put.
    if (!m_bChild)
        accept();
}

void NuvSVGSetup::on_listSVG_currentItemChanged(QListWidgetItem*, QListWidgetItem*)
{
    // A new choice in the list replaces a file opened before.
    m_openedFile.clear();
}

void NuvSVGSetup::on_cmbType_currentIndexChanged(int index)
{
    // Combo changes during fillFolders are ignored until the constructor clears the flag.
    if (m_bLoading)
        return;
    ui->listSVG->clear();
    if (index < 0 || index >= m_folders.size())
        return;
    const QString folder = m_folders[index];
    const QDir dir(file2LocalPath(folder, kLibrary));
    for (const QString& name : dir.entryList({"*.svg"}, QDir::Files, QDir::Name)) {
        auto* item = new QListWidgetItem(QIcon(svgIcon(dir.filePath(name))), QString(), ui->listSVG);
        // The relative path is escaped before it is placed inside the quoted file attribute.
        item->setData(Qt::UserRole, QString("<svg file='%1'/>").arg(escape("svg/" + folder + "/" + name)));
    }
}
