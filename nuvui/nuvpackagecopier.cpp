#include "nuvpackagecopier.h"

#include "nuvcolorutil.h"
#include "nuvfilegate.h"
#include "nuvmediaprobe.h"
#include "nuvmodel.h"
#include "nuvpaths.h"
#include "nuvpicture.h"
#include "nuvscratchfiles.h"
#include "nuvshutdown.h"
#include "nuvxmlutil.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QRegularExpression>
#include <QSet>

#include <cerrno>
#include <unistd.h>

namespace {

const char* const kUnsavedFile = "maker.kvt";
const char* const kFontListFile = "font list.txt";
// Reads and writes go by this much, so a cancel is heard within one chunk.
const qint64 kChunk = qint64(1) << 20;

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

QString absolute(const QString& path)
{
    return QFileInfo(path).absoluteFilePath();
}

QString nameOf(const QString& path)
{
    return QFileInfo(path).fileName();
}

// Whether a plain file of the folder, not a link, holds exactly these bytes.
bool holdsExactly(const NuvFolderHandle& folder, const QString& path, const QByteArray& bytes)
{
    QByteArray held;
    return folder.entry(nameOf(path)) == NuvFolderHandle::PlainFile
           && NuvFileGate::read(path, bytes.size(), held) == NuvFileGate::Opened && held == bytes;
}

// a.jpg gives a(1).jpg, x.tar.gz x(1).tar.gz, a file without a suffix "a(1).".
QString withOneMoreMark(const QString& path)
{
    const QFileInfo name(path);
    return name.path() + "/" + name.baseName() + "(1)." + name.completeSuffix();
}

QString systemError()
{
    return qt_error_string(errno);
}

// The folder a media name was looked up in: for a relative name the
// document's media folder or the media tree, for an absolute one the
// folder it names.
QString lookupFolder(const QString& listed, const QString& looked)
{
    return QDir::isAbsolutePath(listed) ? QFileInfo(looked).path() : looked.left(looked.size() - listed.size());
}

// Where the file would be if no link lay below that folder.
QString withoutLinks(const QString& listed, const QString& looked)
{
    const QString below = QDir::isAbsolutePath(listed) ? nameOf(looked) : QDir::cleanPath(listed);
    return QFileInfo(lookupFolder(listed, looked)).canonicalFilePath() + '/' + below;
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

} // namespace

NuvPackageCopier::NuvPackageCopier(const Order& order) : m_order(order) {}

void NuvPackageCopier::cancel()
{
    m_cancel.store(true);
}

bool NuvPackageCopier::stopping() const
{
    return m_cancel.load() || NuvShutdown::quitting();
}

NuvPackageCopier::Outcome NuvPackageCopier::run()
{
    if (!openPackageFolders()) {
        if (!m_linkedFolder.isEmpty())
            return takeBack(Failed, FolderIsLink, m_linkedFolder);
        return takeBack(stopping() ? Cancelled : Failed, FolderNotMade, m_order.folder);
    }
    const int total = m_order.media.size() + 1;
    const QMap<QString, QString> newPaths = stageAllMedia(total);
    if (!m_linkedFolder.isEmpty())
        return takeBack(Failed, FolderIsLink, m_linkedFolder);
    if (stopping())
        return takeBack(Cancelled);
    const QString fileName =
        m_order.documentFile.isEmpty() ? QString(kUnsavedFile) : QFileInfo(m_order.documentFile).fileName();
    emit progressed(total - 1, total, fileName);
    const QByteArray documentBytes = packXmlFrame(rewriteMediaPaths(m_order.documentXml, newPaths));
    const QString documentPath = keptFreeName(m_package, m_package.filePath(fileName), documentBytes);
    QString reason;
    if (!stageBytes(m_package, documentPath, documentBytes, &reason))
        return takeBack(stopping() ? Cancelled : Failed, DocumentNotWritten, documentPath, reason);
    const QString fontList = keptFreeName(m_package, m_package.filePath(kFontListFile), m_order.fontList);
    if (!stageBytes(m_package, fontList, m_order.fontList, &reason) && !stopping())
        noteProblem(fontList, NotWritten);
    if (stopping())
        return takeBack(Cancelled);
    QString failedPath;
    if (!commit(&failedPath, &reason))
        return takeBack(Failed, NamesNotTaken, failedPath, reason);
    emit progressed(total, total, QString());
    return Saved;
}

// Stages the media one by one, until all are done or the save stops; the
// paths the document names them by, each with its path in the package.
QMap<QString, QString> NuvPackageCopier::stageAllMedia(int total)
{
    QMap<QString, QString> newPaths;
    for (int i = 0; i < m_order.media.size() && !stopping() && m_linkedFolder.isEmpty(); ++i) {
        const Media& media = m_order.media[i];
        emit progressed(i, total, media.listed);
        QString relative;
        if (stageMedia(media, relative))
            newPaths.insert(media.listed, relative);
    }
    return newPaths;
}

// Takes back what this save made, newest first: scratch files, files that
// took new names, then folders, which go only when empty, so nothing that
// was there before can go with them.
NuvPackageCopier::Outcome NuvPackageCopier::takeBack(Outcome outcome, Failure failure, const QString& path,
                                                     const QString& reason)
{
    for (int i = m_staged.size() - 1; i >= 0; --i) {
        const Staged& staged = m_staged[i];
        if (i >= m_committed)
            staged.folder.remove(staged.scratch);
        else if (!staged.replacing)
            staged.folder.remove(staged.name);
    }
    for (auto it = m_madeFolders.crbegin(); it != m_madeFolders.crend(); ++it)
        it->parent.removeFolder(it->name);
    for (auto it = m_createdFolders.crbegin(); it != m_createdFolders.crend(); ++it)
        QDir().rmdir(*it);
    m_staged.clear();
    m_madeFolders.clear();
    m_kindFolders.clear();
    m_media = m_package = NuvFolderHandle();
    m_createdFolders.clear();
    m_committed = 0;
    m_written.clear();
    m_failure = outcome == Failed ? failure : NoFailure;
    m_failedPath = path;
    m_failureReason = reason;
    return outcome;
}

// Creates a folder with its missing parents and remembers each one it made.
bool NuvPackageCopier::makeFolder(const QString& path)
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

// The chosen folder is made where missing, links on its way followed: the
// user chose it. The package's own folder in it and the media folder are
// opened as folders of their own; a link there stops the save.
bool NuvPackageCopier::openPackageFolders()
{
    const QFileInfo package(m_order.folder);
    return makeFolder(package.path())
           && openFolder(NuvFolderHandle::open(package.path()), package.fileName(), m_package)
           && openFolder(m_package, "media", m_media);
}

// Opens the folder name in parent, made when missing, and remembers a
// folder it made.
bool NuvPackageCopier::openFolder(const NuvFolderHandle& parent, const QString& name, NuvFolderHandle& folder)
{
    bool made = false;
    NuvFolderHandle::Opened why = NuvFolderHandle::Failed;
    folder = parent.inner(name, &made, &why);
    if (made)
        m_madeFolders.append({parent, name});
    if (why == NuvFolderHandle::IsLink)
        m_linkedFolder = parent.filePath(name);
    return folder.isOpen();
}

// Media are looked up only where a document may keep them: an absolute
// path as it is, a relative one in the document's own media folder, then in
// the program's media tree.
bool NuvPackageCopier::stageMedia(const Media& media, QString& relative)
{
    const QString subfolder = kindFolder(media.kind);
    if (subfolder.isEmpty()) {
        noteProblem(media.listed, UnknownKind, media.kind);
        return false;
    }
    if (climbsOut(media.listed)) {
        noteProblem(media.listed, ClimbsOut);
        return false;
    }
    const QString looked = resolveMediaPath(media.listed, m_order.documentFile);
    const QString source = mediaSource(media, looked);
    if (source.isEmpty())
        return false;
    NuvFolderHandle folder = m_kindFolders.value(subfolder);
    if (!folder.isOpen()) {
        if (!openFolder(m_media, subfolder, folder)) {
            if (m_linkedFolder.isEmpty())
                noteProblem(media.listed, NotCopied);
            return false;
        }
        m_kindFolders.insert(subfolder, folder);
    }
    const Placement placement = mediaPlacement(source, nameOf(looked), folder);
    if (stopping())
        return false;
    if (placement.write) {
        QFile in;
        QString reason;
        if (NuvFileGate::open(source, NuvFileGate::kAnySize, in) != NuvFileGate::Opened
            || !stage(in, folder, placement.target, QFileInfo(source).permissions(), &reason)) {
            if (!stopping())
                noteProblem(media.listed, NotCopied);
            return false;
        }
    }
    m_claimed.insert(placement.target, source);
    relative = subfolder + "/" + QFileInfo(placement.target).fileName();
    return true;
}

// The bytes a media file's copy gets: those of the file the document
// names, at its real path (links followed). A received package may hold
// links to anyone's files, and its document names them as its own media:
// so a link below the document's folder is followed only while it stays
// inside that folder, and whatever any link leads to must read as the
// media's kind (a picture for an image …). A file the document names
// without a link is copied as it is.
QString NuvPackageCopier::mediaSource(const Media& media, const QString& looked)
{
    const QString real = QFileInfo(looked).canonicalFilePath();
    const QString documentFolder =
        m_order.documentFile.isEmpty() ? QString() : QFileInfo(m_order.documentFile).absolutePath();
    const bool inDocumentFolder = !documentFolder.isEmpty() && looked.startsWith(documentFolder + "/media/");
    Trouble trouble = NotFound;
    if (real.isEmpty())
        trouble = NotFound;
    else if (!NuvFileGate::isRegularFile(real))
        trouble = NotAFile;
    else if (inDocumentFolder && !real.startsWith(QFileInfo(documentFolder).canonicalFilePath() + '/'))
        trouble = LeadsOut;
    else if (real != withoutLinks(media.listed, looked) && !readsAsItsKind(real, media.kind))
        trouble = NotItsKind;
    else
        return real;
    if (!stopping())
        noteProblem(media.listed, trouble, media.kind);
    return QString();
}

// Judged by the header where the kind has one (pictures, drawings,
// videos), never decoding a picture; a model by the model reader.
bool NuvPackageCopier::readsAsItsKind(const QString& path, const QString& kind) const
{
    const bool picture = kind != "video" && kind != "model";
    const bool video = kind == "video" || kind == "background";
    if (picture && NuvPicture::claimedSize(path).isValid())
        return true;
    if (video && !NuvMediaProbe::videoSize(path).isEmpty())
        return true;
    QString error;
    return kind == "model" && NuvModel::read(path, error, &m_cancel) != nullptr;
}

// The file's place in the package: a name this save gives the same content
// already, a file there that holds it, an earlier package's copy to
// replace, else the first name not taken, adding "(1)" before the suffix
// for every name that is. A link standing there is never the package's.
NuvPackageCopier::Placement NuvPackageCopier::mediaPlacement(const QString& source, const QString& fileName,
                                                             const NuvFolderHandle& folder)
{
    QString target = folder.filePath(fileName);
    while (!stopping()) {
        const auto claimed = m_claimed.constFind(target);
        const NuvFolderHandle::Entry there = folder.entry(nameOf(target));
        if (claimed != m_claimed.constEnd()) {
            if (sameContent(source, claimed.value()))
                return {target, false};
        } else if (there == NuvFolderHandle::Nothing) {
            return {target, true};
        } else if (there == NuvFolderHandle::PlainFile && sameContent(source, target)) {
            return {target, false};
        } else if (there == NuvFolderHandle::PlainFile && writtenEarlier(target)) {
            return {target, true};
        }
        target = withOneMoreMark(target);
    }
    return {target, false};
}

// A file the user had in the folder is kept: the package's own file then
// gets the next free name. A file that already holds exactly what the
// package writes is the package's under its name, whoever wrote it. What an
// earlier package wrote there, unchanged since, is replaced under its name;
// the open document's own file never is.
QString NuvPackageCopier::keptFreeName(const NuvFolderHandle& folder, const QString& path, const QByteArray& bytes)
{
    QString name = path;
    while (m_claimed.contains(name)
           || (folder.entry(nameOf(name)) != NuvFolderHandle::Nothing && !isPackagesOwn(folder, name, bytes)))
        name = withOneMoreMark(name);
    if (name != path)
        m_renamed << QDir::toNativeSeparators(name);
    m_claimed.insert(name, QString());
    return name;
}

// A plain file there is the package's when it holds just these bytes, or
// what an earlier package wrote, unchanged since; never the open document.
bool NuvPackageCopier::isPackagesOwn(const NuvFolderHandle& folder, const QString& path, const QByteArray& bytes) const
{
    const QString ownFile = m_order.documentFile.isEmpty() ? QString() : absolute(m_order.documentFile);
    return holdsExactly(folder, path, bytes)
           || (folder.entry(nameOf(path)) == NuvFolderHandle::PlainFile && writtenEarlier(path)
               && absolute(path) != ownFile);
}

// A file that holds these bytes already is left as it is.
bool NuvPackageCopier::stageBytes(const NuvFolderHandle& folder, const QString& target, const QByteArray& bytes,
                                  QString* reason)
{
    if (holdsExactly(folder, target, bytes)) {
        m_written.append({absolute(target), QCryptographicHash::hash(bytes, QCryptographicHash::Sha1).toHex()});
        return true;
    }
    QBuffer in;
    in.setData(bytes);
    return in.open(QIODevice::ReadOnly) && stage(in, folder, target, QFileDevice::Permissions(), reason);
}

// Writes everything in to a new scratch file in target's folder, in the way
// of writeFileSafely: unbuffered, every byte checked, synced. Only a plain
// file there is replaced, when the user may write it, and its permissions
// are taken; a new file gets newPermissions (none: those of any new file).
bool NuvPackageCopier::stage(QIODevice& in, const NuvFolderHandle& folder, const QString& target,
                             QFileDevice::Permissions newPermissions, QString* reason)
{
    const QString name = nameOf(target);
    const NuvFolderHandle::Entry there = folder.entry(name);
    const bool replacing = there != NuvFolderHandle::Nothing;
    if (replacing && there != NuvFolderHandle::PlainFile) {
        *reason = qt_error_string(EEXIST);
        return false;
    }
    if (replacing && ::access(QFile::encodeName(target).constData(), W_OK) != 0) {
        *reason = systemError();
        return false;
    }
    const QFileDevice::Permissions permissions = replacing ? QFileInfo(target).permissions() : newPermissions;
    // A copy that takes permissions is made private first: no byte of a
    // private file is ever readable by others.
    QFile out;
    const QString scratch = NuvScratchFiles::createIn(folder, name, out, permissions ? 0600 : 0666, reason);
    if (scratch.isEmpty())
        return false;
    if (permissions)
        out.setPermissions(permissions);
    QByteArray hash;
    if (!writeChunks(in, out, hash, reason)) {
        out.close();
        folder.remove(scratch);
        return false;
    }
    m_staged.append({folder, scratch, name, replacing});
    m_written.append({absolute(target), hash});
    return true;
}

bool NuvPackageCopier::writeChunks(QIODevice& in, QFileDevice& out, QByteArray& hash, QString* reason)
{
    QCryptographicHash sha1(QCryptographicHash::Sha1);
    QByteArray chunk(int(kChunk), Qt::Uninitialized);
    for (;;) {
        if (stopping())
            return false;
        const qint64 read = in.read(chunk.data(), kChunk);
        if (read < 0) {
            *reason = in.errorString();
            return false;
        }
        if (read == 0)
            break;
        // A short write sets no error; writing the rest again makes the
        // system say why (a full device, a file size limit).
        for (qint64 written = 0; written < read;) {
            const qint64 n = out.write(chunk.constData() + written, read - written);
            if (n <= 0) {
                *reason = out.errorString();
                return false;
            }
            written += n;
        }
        sha1.addData(chunk.constData(), int(read));
    }
    if (::fsync(out.handle()) != 0) {
        *reason = systemError();
        return false;
    }
    out.close();
    if (out.error() != QFileDevice::NoError) {
        *reason = out.errorString();
        return false;
    }
    hash = sha1.result().toHex();
    return true;
}

// The scratch files take their names. A new name is never taken from a
// file that came there meanwhile; a file this save replaces is replaced at
// once, as writeFileSafely does.
bool NuvPackageCopier::commit(QString* failedPath, QString* reason)
{
    for (; m_committed < m_staged.size(); ++m_committed) {
        const Staged& staged = m_staged[m_committed];
        const bool named = staged.replacing ? staged.folder.replacePlainFile(staged.scratch, staged.name)
                                            : staged.folder.takeFreeName(staged.scratch, staged.name);
        if (!named) {
            *reason = systemError();
            *failedPath = staged.folder.filePath(staged.name);
            return false;
        }
    }
    return true;
}

bool NuvPackageCopier::sameContent(const QString& a, const QString& b) const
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
        if (stopping() || fileA.read(kChunk) != fileB.read(kChunk))
            return false;
    return fileB.atEnd();
}

QByteArray NuvPackageCopier::contentHash(const QString& path) const
{
    QFile file;
    if (NuvFileGate::open(path, NuvFileGate::kAnySize, file) != NuvFileGate::Opened)
        return QByteArray();
    QCryptographicHash sha1(QCryptographicHash::Sha1);
    while (!file.atEnd()) {
        const QByteArray chunk = file.read(kChunk);
        if (stopping() || chunk.isEmpty())
            return QByteArray();
        sha1.addData(chunk);
    }
    return sha1.result().toHex();
}

bool NuvPackageCopier::writtenEarlier(const QString& path) const
{
    const auto earlier = m_order.earlierWrites.constFind(absolute(path));
    return earlier != m_order.earlierWrites.constEnd() && earlier.value() == contentHash(path);
}

void NuvPackageCopier::noteProblem(const QString& file, Trouble trouble, const QString& kind)
{
    m_problems.append({file, trouble, kind});
}
