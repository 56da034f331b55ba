#include "nuvpackagecopier.h"

#include "nuvcolorutil.h"
#include "nuvfilegate.h"
#include "nuvpaths.h"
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
#include <cstdio>
#include <fcntl.h>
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

// A name is taken by anything there, a link that leads nowhere included.
bool taken(const QString& path)
{
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

QString absolute(const QString& path)
{
    return QFileInfo(path).absoluteFilePath();
}

// Whether a plain file holds exactly these bytes.
bool holdsExactly(const QString& path, const QByteArray& bytes)
{
    QByteArray held;
    return NuvFileGate::read(path, bytes.size(), held) == NuvFileGate::Opened && held == bytes;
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

// Gives a scratch file a name nothing has, atomically where the file system
// can, so that a file that came there meanwhile is never replaced.
bool takeFreeName(const QString& scratch, const QString& name)
{
    const QByteArray from = QFile::encodeName(scratch), to = QFile::encodeName(name);
    if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) == 0)
        return true;
    if (errno != EINVAL && errno != ENOSYS)
        return false;
    if (taken(name)) {
        errno = EEXIST;
        return false;
    }
    return std::rename(from.constData(), to.constData()) == 0;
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
    const QString folder = m_order.folder;
    if (!makeFolder(folder) || !makeFolder(folder + "/media"))
        return takeBack(stopping() ? Cancelled : Failed, FolderNotMade, folder);
    const int total = m_order.media.size() + 1;
    const QMap<QString, QString> newPaths = stageAllMedia(total);
    if (stopping())
        return takeBack(Cancelled);
    const QString fileName =
        m_order.documentFile.isEmpty() ? QString(kUnsavedFile) : QFileInfo(m_order.documentFile).fileName();
    emit progressed(total - 1, total, fileName);
    const QByteArray documentBytes = packXmlFrame(rewriteMediaPaths(m_order.documentXml, newPaths));
    const QString documentPath = keptFreeName(folder + "/" + fileName, documentBytes);
    QString reason;
    if (!stageBytes(documentPath, documentBytes, &reason))
        return takeBack(stopping() ? Cancelled : Failed, DocumentNotWritten, documentPath, reason);
    const QString fontList = keptFreeName(folder + "/" + kFontListFile, m_order.fontList);
    if (!stageBytes(fontList, m_order.fontList, &reason) && !stopping())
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
    for (int i = 0; i < m_order.media.size() && !stopping(); ++i) {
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
            QFile::remove(staged.scratch);
        else if (!staged.replacing)
            QFile::remove(staged.place);
    }
    for (auto it = m_createdFolders.crbegin(); it != m_createdFolders.crend(); ++it)
        QDir().rmdir(*it);
    m_staged.clear();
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
    const QString source = resolveMediaPath(media.listed, m_order.documentFile);
    if (!NuvFileGate::isRegularFile(source)) {
        noteProblem(media.listed, NotFound);
        return false;
    }
    const QString targetFolder = m_order.folder + "/media/" + subfolder;
    if (!makeFolder(targetFolder)) {
        noteProblem(media.listed, NotCopied);
        return false;
    }
    const Placement placement = mediaPlacement(source, targetFolder);
    if (stopping())
        return false;
    if (placement.write) {
        QFile in;
        QString reason;
        if (NuvFileGate::open(source, NuvFileGate::kAnySize, in) != NuvFileGate::Opened
            || !stage(in, placement.target, QFileInfo(source).permissions(), &reason)) {
            if (!stopping())
                noteProblem(media.listed, NotCopied);
            return false;
        }
    }
    m_claimed.insert(placement.target, source);
    relative = subfolder + "/" + QFileInfo(placement.target).fileName();
    return true;
}

// The file's place in the package: a name this save gives the same content
// already, a file there that holds it, an earlier package's copy to
// replace, else the first name not taken, adding "(1)" before the suffix
// for every name that is.
NuvPackageCopier::Placement NuvPackageCopier::mediaPlacement(const QString& source, const QString& folder)
{
    QString target = folder + "/" + QFileInfo(source).fileName();
    while (!stopping()) {
        const auto claimed = m_claimed.constFind(target);
        if (claimed != m_claimed.constEnd()) {
            if (sameContent(source, claimed.value()))
                return {target, false};
        } else if (!taken(target)) {
            return {target, true};
        } else if (sameContent(source, target)) {
            return {target, false};
        } else if (writtenEarlier(target)) {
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
QString NuvPackageCopier::keptFreeName(const QString& path, const QByteArray& bytes)
{
    const QString ownFile = m_order.documentFile.isEmpty() ? QString() : absolute(m_order.documentFile);
    QString name = path;
    while (m_claimed.contains(name)
           || (taken(name) && !holdsExactly(name, bytes) && (!writtenEarlier(name) || absolute(name) == ownFile)))
        name = withOneMoreMark(name);
    if (name != path)
        m_renamed << QDir::toNativeSeparators(name);
    m_claimed.insert(name, QString());
    return name;
}

// A file that holds these bytes already is left as it is.
bool NuvPackageCopier::stageBytes(const QString& target, const QByteArray& bytes, QString* reason)
{
    if (holdsExactly(target, bytes)) {
        m_written.append({absolute(target), QCryptographicHash::hash(bytes, QCryptographicHash::Sha1).toHex()});
        return true;
    }
    QBuffer in;
    in.setData(bytes);
    return in.open(QIODevice::ReadOnly) && stage(in, target, QFileDevice::Permissions(), reason);
}

// Writes everything in to a new scratch file beside target, in the way of
// writeFileSafely: unbuffered, every byte checked, synced. A file there is
// only replaced when the user may write it, and its permissions are taken;
// a new file gets newPermissions (none: those of any new file).
bool NuvPackageCopier::stage(QIODevice& in, const QString& target, QFileDevice::Permissions newPermissions,
                             QString* reason)
{
    const bool replacing = taken(target);
    const QString place = replacing ? QFileInfo(target).canonicalFilePath() : target;
    if (place.isEmpty() || (replacing && ::access(QFile::encodeName(place).constData(), W_OK) != 0)) {
        *reason = systemError();
        return false;
    }
    const QString scratch = NuvScratchFiles::createBeside(place, reason);
    if (scratch.isEmpty())
        return false;
    QFile out(scratch);
    QByteArray hash;
    bool ok = out.open(QIODevice::WriteOnly | QIODevice::Unbuffered | QIODevice::ExistingOnly);
    if (!ok)
        *reason = out.errorString();
    // Before any byte is written: a private file's copy is never readable by others.
    const QFileDevice::Permissions permissions = replacing ? QFileInfo(place).permissions() : newPermissions;
    if (ok && permissions)
        out.setPermissions(permissions);
    ok = ok && writeChunks(in, out, hash, reason);
    if (!ok) {
        out.close();
        QFile::remove(scratch);
        return false;
    }
    m_staged.append({scratch, place, replacing});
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
        const bool named = staged.replacing ? std::rename(QFile::encodeName(staged.scratch).constData(),
                                                          QFile::encodeName(staged.place).constData())
                                                  == 0
                                            : takeFreeName(staged.scratch, staged.place);
        if (!named) {
            *reason = systemError();
            *failedPath = staged.place;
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
