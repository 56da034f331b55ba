#include "nuvfolderhandle.h"

#include <QFile>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QByteArray encoded(const QString& name)
{
    return QFile::encodeName(name);
}

// Folders are opened to be worked in, not read, so a folder the user may
// write but not list serves too; no program started meanwhile inherits them.
const int kFolderFlags = O_PATH | O_DIRECTORY | O_CLOEXEC;

} // namespace

NuvFolderHandle::NuvFolderHandle(int fd, const QString& path)
    : m_fd(new int(fd),
           [](const int* held) {
               ::close(*held);
               delete held;
           }),
      m_path(path)
{
}

NuvFolderHandle NuvFolderHandle::open(const QString& path)
{
    const int fd = ::open(encoded(path).constData(), kFolderFlags);
    return fd < 0 ? NuvFolderHandle() : NuvFolderHandle(fd, path);
}

NuvFolderHandle NuvFolderHandle::inner(const QString& name, bool* made, Opened* why) const
{
    *made = false;
    *why = Failed;
    const QByteArray local = encoded(name);
    if (!isOpen() || name.isEmpty() || name.contains('/'))
        return NuvFolderHandle();
    if (::mkdirat(*m_fd, local.constData(), 0777) == 0)
        *made = true;
    else if (errno != EEXIST)
        return NuvFolderHandle();
    const int fd = ::openat(*m_fd, local.constData(), kFolderFlags | O_NOFOLLOW);
    if (fd >= 0) {
        *why = Done;
        return NuvFolderHandle(fd, filePath(name));
    }
    const int error = errno;
    *why = entry(name) == Link ? IsLink : error == ENOTDIR ? NotAFolder : Failed;
    return NuvFolderHandle();
}

NuvFolderHandle::Entry NuvFolderHandle::entry(const QString& name) const
{
    struct stat st;
    if (!isOpen() || ::fstatat(*m_fd, encoded(name).constData(), &st, AT_SYMLINK_NOFOLLOW) != 0)
        return Nothing;
    if (S_ISLNK(st.st_mode))
        return Link;
    return S_ISREG(st.st_mode) ? PlainFile : Other;
}

int NuvFolderHandle::createFile(const QString& name, unsigned mode) const
{
    if (!isOpen()) {
        errno = EBADF;
        return -1;
    }
    // O_EXCL fails on anything there, a link that leads nowhere included.
    return ::openat(*m_fd, encoded(name).constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                    mode_t(mode));
}

// Atomic where the file system can; elsewhere a file that comes there
// between the look and the rename is replaced, as a plain rename does.
bool NuvFolderHandle::takeFreeName(const QString& from, const QString& to) const
{
    const QByteArray source = encoded(from), target = encoded(to);
    if (::renameat2(descriptor(), source.constData(), descriptor(), target.constData(), RENAME_NOREPLACE) == 0)
        return true;
    if (errno != EINVAL && errno != ENOSYS)
        return false;
    if (entry(to) != Nothing) {
        errno = EEXIST;
        return false;
    }
    return ::renameat(descriptor(), source.constData(), descriptor(), target.constData()) == 0;
}

// A rename puts the file in place of the name itself: whatever came there
// since the look, a link too, is replaced, never written through.
bool NuvFolderHandle::replacePlainFile(const QString& from, const QString& to) const
{
    if (entry(to) != PlainFile) {
        errno = EEXIST;
        return false;
    }
    return ::renameat(descriptor(), encoded(from).constData(), descriptor(), encoded(to).constData()) == 0;
}

bool NuvFolderHandle::remove(const QString& name) const
{
    return isOpen() && ::unlinkat(*m_fd, encoded(name).constData(), 0) == 0;
}

bool NuvFolderHandle::removeFolder(const QString& name) const
{
    return isOpen() && ::unlinkat(*m_fd, encoded(name).constData(), AT_REMOVEDIR) == 0;
}
