/*
 * Builds a file identity from stat, which follows links, and turns it into a text key or a hash
 * over device, inode, size and modification time in nanoseconds.
 */
#include "nuvfileidentity.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>

#include <sys/stat.h>

NuvFileIdentity NuvFileIdentity::of(const QString& path)
{
    NuvFileIdentity identity;
    struct stat info {};
    // On an empty path or a failed stat every field stays zero, which isValid reports as invalid.
    if (path.isEmpty() || ::stat(QFile::encodeName(path).constData(), &info) != 0)
        return identity;
    identity.path = QFileInfo(path).canonicalFilePath();
    identity.device = quint64(info.st_dev);
    identity.inode = quint64(info.st_ino);
    identity.size = qint64(info.st_size);
    // Seconds times 1e9 plus nanoseconds: 2 s and 5 ns give 2000000005.
    identity.modifiedNs = qint64(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec;
    return identity;
}

QString NuvFileIdentity::key() const
{
    if (!isValid())
        return QString();
    return QStringLiteral("%1:%2:%3:%4").arg(device).arg(inode).arg(size).arg(modifiedNs);
}

uint qHash(const NuvFileIdentity& identity, uint seed)
{
    return ::qHash(identity.inode, seed) ^ ::qHash(identity.device, seed) ^ ::qHash(identity.modifiedNs, seed) ^
           ::qHash(identity.size, seed);
}
