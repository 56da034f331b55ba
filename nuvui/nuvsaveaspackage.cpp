#include "nuvsaveaspackage.h"
#include "ui_nuvsaveaspackage.h"

#include "nuvcolorutil.h"
#include "nuvfilegate.h"
#include "nuvpaths.h"
#include "nuvpresentation.h"
#include "nuvprompt.h"
#include "nuvstrutil.h"
#include "nuvsysutil.h"
#include "nuvxmlutil.h"
#include "qogreglwidget.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSettings>

#include <algorithm>

namespace {

const char* const kUnsavedName = "maker_proj";
const char* const kUnsavedFile = "maker.kvt";
const char* const kFontListFile = "font list.txt";

// The kinds the engine lists for copied media, each with the package
// subfolder it goes into; anything else is not copied.
QString kindFolder(const QString& kind)
{
    static const QStringList kinds = {"texture", "image", "video", "model", "svg", "background"};
    return kinds.contains(kind) ? kind + "s" : QString();
}

// A relative media path may only name something below a media folder.
bool climbsOut(const QString& path)
{
    if (QDir::isAbsolutePath(path))
        return false;
    return path.split(QRegularExpression("[/\\\\]")).contains("..");
}

bool sameContent(const QString& a, const QString& b)
{
    const QFileInfo infoA(a), infoB(b);
    if (infoA.canonicalFilePath() == infoB.canonicalFilePath())
        return true;
    if (!infoB.isFile() || infoA.size() != infoB.size())
        return false;
    QFile fileA, fileB;
    if (NuvFileGate::open(a, NuvFileGate::kAnySize, fileA) != NuvFileGate::Opened
        || NuvFileGate::open(b, NuvFileGate::kAnySize, fileB) != NuvFileGate::Opened)
        return false;
    while (!fileA.atEnd())
        if (fileA.read(1 << 16) != fileB.read(1 << 16))
            return false;
    return true;
}

// Whether a plain file holds exactly these bytes.
bool holdsExactly(const QString& path, const QByteArray& bytes)
{
    QByteArray held;
    return NuvFileGate::read(path, bytes.size(), held) == NuvFileGate::Opened && held == bytes;
}

// The attributes under which documents store media paths (a texture value
// may add a multi-texture define after "|"), and those holding a define
// whose own attributes may store them.
bool holdsMediaPath(const QString& key)
{
    static const QSet<QString> keys = {"image", "video", "model", "particle", "filltexture", "beveltexture",
                                       "svgfile", "backgroundimage", "backgroundvideo", "texture", "texture1",
                                       "texture2", "texture3"};
    return keys.contains(key);
}

bool holdsDefine(const QString& key)
{
    static const QSet<QString> keys = {"background", "skymaterial", "floormaterial", "dynamicmaterial"};
    return keys.contains(key);
}

QString rewriteDefine(const QString& define, const QMap<QString, QString>& paths);

// A path is replaced only where it is a media value as a whole, or the
// texture part of a "texture|multi-texture" value.
QString rewriteMediaValue(const QString& value, const QMap<QString, QString>& paths)
{
    QString texture, multi;
    parseMultiTexture(value, texture, multi);
    if (multi.isEmpty())
        return paths.value(value, value);
    if (multi == value)
        return rewriteDefine(multi, paths);
    return paths.value(texture, texture) + '|' + rewriteDefine(multi, paths);
}

bool rewriteAttributes(QDomElement element, const QMap<QString, QString>& paths)
{
    bool changed = false;
    const QDomNamedNodeMap attrs = element.attributes();
    for (int i = 0; i < attrs.count(); ++i) {
        QDomAttr attr = attrs.item(i).toAttr();
        QString value = attr.value();
        if (holdsMediaPath(attr.name()))
            value = rewriteMediaValue(value, paths);
        else if (holdsDefine(attr.name()))
            value = rewriteDefine(value, paths);
        if (value != attr.value()) {
            attr.setValue(value);
            changed = true;
        }
    }
    for (QDomElement child = element.firstChildElement(); !child.isNull(); child = child.nextSiblingElement())
        changed = rewriteAttributes(child, paths) || changed;
    return changed;
}

QString rewriteDefine(const QString& define, const QMap<QString, QString>& paths)
{
    QDomDocument doc;
    if (!parseXml(define, doc) || !rewriteAttributes(doc.documentElement(), paths))
        return define;
    return GetNodeXml(doc.documentElement());
}

QString rewriteMediaPaths(const QString& xml, const QMap<QString, QString>& paths)
{
    QDomDocument doc;
    if (paths.isEmpty() || !parseXml(xml, doc) || !rewriteAttributes(doc.documentElement(), paths))
        return xml;
    return GetNodeXml(doc.documentElement());
}

QSettings packageSettings()
{
    return QSettings(getAppdataPath(), QSettings::IniFormat);
}

// The files packages wrote, each as "<SHA-1 of its content> <absolute path>",
// newest last. A file still holding what a package wrote is that package's
// to replace; one the user changed or put there is theirs.
const char* const kWrittenKey = "Package Files";
const int kWrittenKept = 1000;

QByteArray contentHash(const QString& path)
{
    QFile file;
    QCryptographicHash hash(QCryptographicHash::Sha1);
    if (NuvFileGate::open(path, NuvFileGate::kAnySize, file) != NuvFileGate::Opened || !hash.addData(&file))
        return QByteArray();
    return hash.result().toHex();
}

QString recordedPath(const QString& path)
{
    return QFileInfo(path).absoluteFilePath();
}

bool writtenByPackage(const QString& path)
{
    const QString suffix = ' ' + recordedPath(path);
    for (const QString& entry : packageSettings().value(kWrittenKey).toStringList())
        if (entry.endsWith(suffix))
            return entry.left(entry.size() - suffix.size()).toLatin1() == contentHash(path);
    return false;
}

void rememberWritten(const QString& path)
{
    const QString suffix = ' ' + recordedPath(path);
    QSettings settings = packageSettings();
    QStringList entries = settings.value(kWrittenKey).toStringList();
    entries.erase(std::remove_if(entries.begin(), entries.end(), [&](const QString& e) { return e.endsWith(suffix); }),
                  entries.end());
    entries.append(QString::fromLatin1(contentHash(path)) + suffix);
    while (entries.size() > kWrittenKept)
        entries.removeFirst();
    settings.setValue(kWrittenKey, entries);
}

// Copies through a save file, so a failed copy leaves the old file whole.
bool replaceWithCopy(const QString& source, const QString& target)
{
    QFile in;
    QSaveFile out(target);
    if (NuvFileGate::open(source, NuvFileGate::kAnySize, in) != NuvFileGate::Opened || !out.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return false;
    while (!in.atEnd()) {
        const QByteArray chunk = in.read(1 << 16);
        if (chunk.isEmpty() || out.write(chunk) != chunk.size()) {
            out.cancelWriting();
            return false;
        }
    }
    return out.commit();
}

NuvPresentation* currentDocument()
{
    QOgreGLWidget* view = getOgreGL();
    return view ? view->m_pPresentation : nullptr;
}

} // namespace

NuvSaveasPackage::NuvSaveasPackage(int mode, bool defineOption, QWidget* parent)
    : QDialog(parent), m_nMode(mode), m_bDefineOption(defineOption), ui(new Ui_NuvSaveasPackage)
{
    ui->setupUi(this);
    setWindowTitle(tr("Save As Package"));
    // The media paths take the room the kind leaves, so "Type" is always in
    // view, whatever the dialog's width.
    QHeaderView* header = ui->tableMedia->horizontalHeader();
    header->setSectionResizeMode(0, QHeaderView::Stretch);
    header->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    header->setStretchLastSection(false);
    fillMediaTable(currentDocument());
    ui->ck_openfolder->hide();
    ui->ck_openfolder->setChecked(packageSettings().value("Open Export Folder", "1").toString().toInt() != 0);
}

NuvSaveasPackage::~NuvSaveasPackage()
{
    delete ui;
}

void NuvSaveasPackage::fillMediaTable(NuvPresentation* document)
{
    QMap<QString, QString> media;
    if (document)
        document->getMdieList(media);
    int fonts = 0;
    for (auto it = media.cbegin(); it != media.cend(); ++it) {
        if (it.value() == "font") {
            m_szFontList += it.key() + "\r\n";
            ++fonts;
            continue;
        }
        const int row = ui->tableMedia->rowCount();
        ui->tableMedia->insertRow(row);
        ui->tableMedia->setItem(row, 0, new QTableWidgetItem(it.key()));
        ui->tableMedia->setItem(row, 1, new QTableWidgetItem(it.value()));
    }
    if (fonts > 0)
        m_szFontList += "\r\nPlease copy and install above fonts if they does not exist.";
}

void NuvSaveasPackage::on_btn_Close_clicked()
{
    reject();
}

void NuvSaveasPackage::on_btn_SavePath_clicked()
{
    const QString folder = nuvGetExistingDirectory(this, tr("Save Package"), getLastOpenPath(0, QString(), m_nProduct),
                                                   QFileDialog::ShowDirsOnly | QFileDialog::DontUseNativeDialog);
    if (folder.isEmpty())
        return;
    ui->ed_SavePath->setText(folder);
    setLastOpenPath(0, folder, m_nProduct);
}

void NuvSaveasPackage::on_btn_Save_clicked()
{
    if (ui->ed_SavePath->text().isEmpty())
        on_btn_SavePath_clicked();
    const QString savePath = ui->ed_SavePath->text();
    NuvPresentation* document = currentDocument();
    if (savePath.isEmpty() || !document)
        return;
    ui->progressBar_Save->setValue(0);
    m_createdFolders.clear();
    m_createdFiles.clear();
    m_copiedNow.clear();
    m_problems.clear();
    const QString folder = QDir::cleanPath(QDir(savePath).absoluteFilePath(packageName(savePath, document)));
    if (!claimPackageFolder(folder))
        return;
    setControlsEnabled(false);

    const QString documentFile = document->m_szFile;
    const QMap<QString, QString> newPaths = copyMedia(folder, documentFile);
    const QString xml = rewriteMediaPaths(document->getPresentationDefine(m_bDefineOption, true, false), newPaths);
    const QString fileName = documentFile.isEmpty() ? QString(kUnsavedFile) : QFileInfo(documentFile).fileName();
    const QByteArray documentBytes = packXmlFrame(xml);
    const QByteArray fontListBytes = m_szFontList.toLatin1();
    QStringList renamed;
    const QString documentPath = keptFreeName(folder + "/" + fileName, documentBytes, documentFile, renamed);
    if (!writeDocument(documentPath, documentBytes)) {
        setControlsEnabled(true);
        return;
    }
    writeFontList(keptFreeName(folder + "/" + kFontListFile, fontListBytes, documentFile, renamed), fontListBytes);
    ui->progressBar_Save->setValue(100);
    const bool reveal = ui->ck_openfolder->isChecked();
    packageSettings().setValue("Open Export Folder", Int2Str(reveal ? 1 : 0));
    if (!m_problems.isEmpty())
        nuvWarning(this, QString(),
                   tr("The package was saved to %1, but these files are missing from it; "
                      "the document copy keeps their old paths:\n%2")
                       .arg(QDir::toNativeSeparators(folder), m_problems.join('\n')));
    if (!renamed.isEmpty())
        nuvInformation(this, QString(),
                       tr("The package was saved to %1. Files already in the folder were kept; "
                          "these were written under new names:\n%2")
                           .arg(QDir::toNativeSeparators(folder), renamed.join('\n')));
    if (reveal)
        nuvRevealOutput(this, folder);
    setControlsEnabled(true);
}

// A file the user had in the folder is kept: the package's own file then
// gets the next free name. A file that already holds exactly what the
// package writes is the package's under its name, whoever wrote it. What an
// earlier package of this program wrote there, unchanged since, is
// replaced under its name; the open document's own file never is.
QString NuvSaveasPackage::keptFreeName(const QString& path, const QByteArray& bytes, const QString& documentFile,
                                       QStringList& renamed)
{
    const QString ownFile = documentFile.isEmpty() ? QString() : recordedPath(documentFile);
    QString name = path;
    while (QFileInfo::exists(name) && !holdsExactly(name, bytes)
           && (!writtenByPackage(name) || recordedPath(name) == ownFile))
        name = withOneMoreMark(name);
    if (name != path)
        renamed << QDir::toNativeSeparators(name);
    return name;
}

// a.jpg gives a(1).jpg, x.tar.gz x(1).tar.gz, a file without a suffix "a(1).".
QString NuvSaveasPackage::withOneMoreMark(const QString& path)
{
    const QFileInfo taken(path);
    return taken.path() + "/" + taken.baseName() + "(1)." + taken.completeSuffix();
}

QString NuvSaveasPackage::packageName(const QString& savePath, const NuvPresentation* document) const
{
    const QString name = QFileInfo(document->m_szFile).baseName();
    if (!name.isEmpty())
        return name;
    const QDir parent(savePath);
    QString candidate = kUnsavedName;
    for (int i = 1; parent.exists(candidate); ++i)
        candidate = QString("%1_%2").arg(kUnsavedName).arg(i);
    return candidate;
}

// A folder that existed before and that this dialog has not used yet may
// be the user's own (their document folder, an older package): asks first.
bool NuvSaveasPackage::claimPackageFolder(const QString& folder)
{
    const QFileInfo info(folder);
    if (info.isDir() && !m_packageFolders.contains(folder)
        && nuvQuestion(this, QString(),
                       tr("The folder %1 already exists.\nDo you want to save the package into it? "
                          "Files already in it are kept.")
                           .arg(QDir::toNativeSeparators(folder)),
                       QMessageBox::Yes | QMessageBox::No, QMessageBox::No) != QMessageBox::Yes)
        return false;
    if (!makeFolder(folder) || !makeFolder(folder + "/media")) {
        rollBack();
        nuvWarning(this, QString(), tr("The package folder %1 could not be created.").arg(QDir::toNativeSeparators(folder)));
        return false;
    }
    m_packageFolders.insert(folder);
    return true;
}

// Creates a folder with its missing parents and remembers each one it made.
bool NuvSaveasPackage::makeFolder(const QString& path)
{
    QStringList missing;
    QString existing = QDir::cleanPath(QDir(path).absolutePath());
    while (!QFileInfo::exists(existing)) {
        missing.prepend(existing);
        const QString parent = QFileInfo(existing).path();
        if (parent == existing)
            return false;
        existing = parent;
    }
    if (!QFileInfo(existing).isDir())
        return false;
    for (const QString& folder : missing) {
        if (!QDir().mkdir(folder))
            return false;
        m_createdFolders.append(folder);
    }
    return true;
}

QMap<QString, QString> NuvSaveasPackage::copyMedia(const QString& folder, const QString& documentFile)
{
    QMap<QString, QString> newPaths;
    const int rows = ui->tableMedia->rowCount();
    for (int row = 0; row < rows; ++row) {
        const QString listed = ui->tableMedia->item(row, 0)->text();
        QString relative;
        if (!copyMediaFile(listed, ui->tableMedia->item(row, 1)->text(), folder, documentFile, relative))
            continue;
        newPaths.insert(listed, relative);
        ui->progressBar_Save->setValue(int(float(row + 1) / float(rows) * 80.0f));
    }
    return newPaths;
}

// Media are looked up only where a document may keep them: an absolute
// path as it is, a relative one in the document's own media folder, then in
// the program's media tree.
bool NuvSaveasPackage::copyMediaFile(const QString& listed, const QString& kind, const QString& folder,
                                     const QString& documentFile, QString& relative)
{
    const QString subfolder = kindFolder(kind);
    if (subfolder.isEmpty()) {
        noteProblem(listed, tr("\"%1\" is not a kind of media the package holds").arg(kind));
        return false;
    }
    if (climbsOut(listed)) {
        noteProblem(listed, tr("the path leads out of the media folder"));
        return false;
    }
    const QString source = resolveMediaPath(listed, documentFile);
    if (!QFileInfo(source).isFile()) {
        noteProblem(listed, tr("not found"));
        return false;
    }
    const QString targetFolder = folder + "/media/" + subfolder;
    if (!makeFolder(targetFolder)) {
        noteProblem(listed, tr("could not be copied"));
        return false;
    }
    const QString target = copyTarget(source, targetFolder);
    if (!QFileInfo::exists(target)) {
        if (!QFile::copy(source, target)) {
            noteProblem(listed, tr("could not be copied"));
            return false;
        }
        m_createdFiles.append(target);
        rememberWritten(target);
    } else if (!sameContent(source, target)) {
        if (!replaceWithCopy(source, target)) {
            noteProblem(listed, tr("could not be copied"));
            return false;
        }
        rememberWritten(target);
    }
    m_copiedNow.insert(target);
    relative = subfolder + "/" + QFileInfo(target).fileName();
    return true;
}

// The file's place in the package: the file itself when it already lies
// there (or an identical copy does), an earlier package's copy to replace,
// else the first name not taken, adding "(1)" before the suffix for every
// name that is.
QString NuvSaveasPackage::copyTarget(const QString& source, const QString& folder) const
{
    QString target = folder + "/" + QFileInfo(source).fileName();
    while (QFileInfo::exists(target)) {
        if (sameContent(source, target) || (!m_copiedNow.contains(target) && writtenByPackage(target)))
            return target;
        target = withOneMoreMark(target);
    }
    return target;
}

// A file that holds these bytes already is left as it is.
bool NuvSaveasPackage::writeDocument(const QString& path, const QByteArray& bytes)
{
    QString reason;
    if (holdsExactly(path, bytes) || writeFileSafely(path, bytes, &reason)) {
        rememberWritten(path);
        return true;
    }
    rollBack();
    nuvWarning(this, QString(),
               tr("The package could not be saved: the document %1 could not be written.\n%2")
                   .arg(QDir::toNativeSeparators(path), reason));
    return false;
}

void NuvSaveasPackage::writeFontList(const QString& path, const QByteArray& bytes)
{
    if (holdsExactly(path, bytes) || writeFileSafely(path, bytes))
        rememberWritten(path);
    else
        noteProblem(path, tr("could not be written"));
}

void NuvSaveasPackage::noteProblem(const QString& file, const QString& reason)
{
    m_problems.append(QString("%1: %2").arg(QDir::toNativeSeparators(file), reason));
}

// Takes back what the running save created, newest first. Folders are only
// removed when empty, so nothing that was there before can go with them.
void NuvSaveasPackage::rollBack()
{
    for (auto it = m_createdFiles.crbegin(); it != m_createdFiles.crend(); ++it)
        QFile::remove(*it);
    for (auto it = m_createdFolders.crbegin(); it != m_createdFolders.crend(); ++it) {
        QDir().rmdir(*it);
        m_packageFolders.remove(*it);
    }
    m_createdFiles.clear();
    m_createdFolders.clear();
}

void NuvSaveasPackage::setControlsEnabled(bool enabled)
{
    ui->ck_openfolder->setEnabled(enabled);
    ui->btn_Save->setEnabled(enabled);
    ui->btn_Close->setEnabled(enabled);
}

void NuvSaveasPackage::on_read()
{
    auto* device = qobject_cast<QIODevice*>(sender());
    if (!device)
        return;
    QByteArray bytes = device->readAll();
    const int end = bytes.indexOf('\0');
    if (end >= 0)
        bytes.truncate(end);
    const QString text = QString::fromUtf8(bytes);
    nuvWarning(this, QString(), text);
    QFile log(QFileInfo(getAppdataPath()).absolutePath() + "/package.log");
    if (log.open(QIODevice::WriteOnly))
        log.write(text.toLatin1());
}
