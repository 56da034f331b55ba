#include "nuvscratchfiles.h"

#include "nuvfilegate.h"
#include "nuvfolderhandle.h"
#include "nuvpaths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSet>
#include <QThread>

#include <cerrno>
#include <mutex>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

const QString kMarker = QStringLiteral(".zvpart-");
// Longest file name most file systems take, in bytes.
const int kNameMax = 255;

const QRegularExpression& scratchPattern()
{
    static const QRegularExpression pattern(
        QRegularExpression::anchoredPattern(QStringLiteral("\\..*\\.zvpart-[0-9a-f]{8}(\\.[^.]+)?")));
    return pattern;
}

QString scratchName(QString base, const QString& suffix)
{
    const QString number = QString("%1").arg(QRandomGenerator::global()->generate(), 8, 16, QChar('0'));
    const QString tail = kMarker + number + (suffix.isEmpty() ? QString() : "." + suffix);
    // A long target name is shortened, so that the scratch name still fits.
    while (!base.isEmpty() && QFile::encodeName("." + base + tail).size() > kNameMax)
        base.chop(1);
    return "." + base + tail;
}

// The lock file stays open, and locked, for the life of the process; it is
// not handed to programs the process starts.
int s_instanceLock = -1;

bool openInstanceLock()
{
    if (s_instanceLock < 0)
        s_instanceLock =
            ::open(QFile::encodeName(NuvScratchFiles::instanceLockPath()).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    return s_instanceLock >= 0;
}

// Marks this process as a running instance; an instance that is removing
// leftovers holds the lock alone for a moment.
void holdSharedLock()
{
    for (int attempt = 0; attempt < 100; ++attempt) {
        if (::flock(s_instanceLock, LOCK_SH | LOCK_NB) == 0)
            return;
        QThread::msleep(10);
    }
}

// Each folder a scratch file is made in is noted, a line each, in a file
// beside the instance lock, so that the next start also sweeps folders the
// settings do not name (a package folder, an export folder typed by hand).
// Lines are appended in one write each, so instances may note at once.
QString notesPath()
{
    return QFileInfo(NuvScratchFiles::instanceLockPath()).absolutePath() + "/scratch folders";
}

std::mutex s_notesMutex;
// The folders this process noted since the notes were last cleared.
QSet<QString> s_noted;

void noteFolder(const QString& folder)
{
    const std::lock_guard<std::mutex> lock(s_notesMutex);
    if (folder.contains('\n') || s_noted.contains(folder))
        return;
    s_noted.insert(folder);
    const int notes = ::open(QFile::encodeName(notesPath()).constData(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0600);
    if (notes < 0)
        return;
    const QByteArray line = QFile::encodeName(folder) + '\n';
    // A folder that could not be noted is only left out of the next sweep.
    if (::write(notes, line.constData(), size_t(line.size())) < 0)
        s_noted.remove(folder);
    ::close(notes);
}

QStringList notedFolders()
{
    // A line per folder a running program writes to: far less than this.
    constexpr qint64 kLargestNotes = qint64(4) << 20;
    QByteArray notes;
    if (NuvFileGate::read(notesPath(), kLargestNotes, notes) != NuvFileGate::Opened)
        return QStringList();
    QStringList folders;
    for (const QByteArray& line : notes.split('\n'))
        if (!line.isEmpty())
            folders << QFile::decodeName(line);
    return folders;
}

bool isOurLeftover(const QFileInfo& file)
{
    return NuvScratchFiles::isScratchName(file.fileName()) && file.isFile() && !file.isSymLink()
        && file.ownerId() == ::geteuid();
}

} // namespace

QString NuvScratchFiles::createBeside(const QString& target, QString* errorText)
{
    const QFileInfo info(target);
    QString error;
    for (int attempt = 0; attempt < 16; ++attempt) {
        const QString name = info.absoluteDir().filePath(scratchName(info.completeBaseName(), info.suffix()));
        QFile scratch(name);
        if (scratch.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
            noteFolder(info.absolutePath());
            return name;
        }
        error = scratch.errorString();
        // Only a name taken by another file is worth another try.
        if (!QFileInfo::exists(name))
            break;
    }
    if (errorText)
        *errorText = error;
    return QString();
}

QString NuvScratchFiles::createIn(const NuvFolderHandle& folder, const QString& target, QFile& file, unsigned mode,
                                  QString* errorText)
{
    const QFileInfo info(target);
    QString error;
    for (int attempt = 0; attempt < 16; ++attempt) {
        const QString name = scratchName(info.completeBaseName(), info.suffix());
        const int fd = folder.createFile(name, mode);
        if (fd < 0) {
            error = qt_error_string(errno);
            // Only a name taken by another file is worth another try.
            if (errno == EEXIST)
                continue;
            break;
        }
        if (file.open(fd, QIODevice::WriteOnly | QIODevice::Unbuffered, QFileDevice::AutoCloseHandle)) {
            noteFolder(folder.path());
            return name;
        }
        error = file.errorString();
        ::close(fd);
        folder.remove(name);
        break;
    }
    if (errorText)
        *errorText = error;
    return QString();
}

bool NuvScratchFiles::isScratchName(const QString& fileName)
{
    return scratchPattern().match(fileName).hasMatch();
}

QStringList NuvScratchFiles::removeLeftovers(const QStringList& folders)
{
    QStringList removed;
    if (!openInstanceLock())
        return removed;
    if (::flock(s_instanceLock, LOCK_EX | LOCK_NB) == 0) {
        QSet<QString> seen;
        for (const QString& folder : folders + notedFolders()) {
            const QString clean = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
            if (folder.isEmpty() || seen.contains(clean))
                continue;
            seen.insert(clean);
            const QDir dir(clean);
            for (const QFileInfo& file : dir.entryInfoList({".*.zvpart-*"}, QDir::Files | QDir::Hidden | QDir::System))
                if (isOurLeftover(file) && QFile::remove(file.absoluteFilePath()))
                    removed << file.absoluteFilePath();
        }
        // No other instance runs, so no note is being added.
        const std::lock_guard<std::mutex> lock(s_notesMutex);
        QFile::remove(notesPath());
        s_noted.clear();
    }
    holdSharedLock();
    return removed;
}

QString NuvScratchFiles::instanceLockPath()
{
    return QFileInfo(getAppdataPath()).absolutePath() + "/instances.lock";
}
