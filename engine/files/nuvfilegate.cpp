/*
 * Reads a file only when stat reports a regular file no larger than the caller's limit. check
 * judges the path's metadata without opening it. open repeats that check, opens without blocking,
 * and judges the descriptor again with fstat before handing it to a QFile. read builds on open.
 * The helpers judge and failure turn stat results and errno values into the Result that all three
 * return.
 */
#include "nuvfilegate.h"

#include <QFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <new>

namespace {

// A folder, FIFO, device or socket is NotAFile before its size is looked at. A size equal to limit
// passes, and one byte more is TooLarge.
NuvFileGate::Result judge(const struct stat& st, qint64 limit)
{
    if (!S_ISREG(st.st_mode))
        return NuvFileGate::NotAFile;
    return qint64(st.st_size) > limit ? NuvFileGate::TooLarge : NuvFileGate::Opened;
}

NuvFileGate::Result failure(int error)
{
    // Only a path that names nothing (ENOENT) or runs through a non-folder (ENOTDIR) is Missing;
    // any other errno, such as EACCES or ELOOP, is Unreadable.
    return error == ENOENT || error == ENOTDIR ? NuvFileGate::Missing : NuvFileGate::Unreadable;
}

} // namespace

bool NuvFileGate::isRegularFile(const QString& path)
{
    struct stat st;
    return !path.isEmpty() && ::stat(QFile::encodeName(path).constData(), &st) == 0 && S_ISREG(st.st_mode);
}

NuvFileGate::Result NuvFileGate::check(const QString& path, qint64 limit)
{
    struct stat st;
    if (path.isEmpty())
        return Missing;
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return failure(errno);
    return judge(st, limit);
}

NuvFileGate::Result NuvFileGate::open(const QString& path, qint64 limit, QFile& file)
{
    // Checked before opening: opening a device can have effects of its own.
    const Result before = check(path, limit);
    if (before != Opened)
        return before;
    // O_NONBLOCK: a FIFO put in the file's place since returns at once
    // instead of waiting for a writer.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return failure(errno);
    struct stat st;
    const Result opened = ::fstat(fd, &st) == 0 ? judge(st, limit) : Unreadable;
    // Reads of a regular file never wait; the flag is cleared all the same.
    if (opened != Opened || ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK) != 0
        || !file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        // If fstat's judgement failed, that reason is kept; a failure after the descriptor was
        // judged Opened (fcntl or QFile::open) is reported as Unreadable.
        return opened == Opened ? Unreadable : opened;
    }
    return Opened;
}

NuvFileGate::Result NuvFileGate::read(const QString& path, qint64 limit, QByteArray& out)
{
    out.clear();
    QFile file;
    const Result opened = open(path, limit, file);
    if (opened != Opened)
        return opened;
    constexpr qint64 kChunk = qint64(1) << 20;
    try {
        // The reservation is capped at limit, so a huge claimed size cannot make it grow past what
        // may be read.
        out.reserve(int(qMin<qint64>(file.size(), limit)));
        while (out.size() <= limit) {
            // Each read asks for no more than limit + 1 minus what is held. With limit 10 and 10
            // bytes held, one more byte is asked for, and getting it makes the file TooLarge.
            const QByteArray chunk = file.read(qMin(kChunk, limit + 1 - out.size()));
            if (chunk.isEmpty())
                break;
            out += chunk;
        }
    } catch (const std::bad_alloc&) {
        out.clear();
        return Unreadable;
    }
    if (out.size() > limit || file.error() != QFileDevice::NoError) {
        const Result why = out.size() > limit ? TooLarge : Unreadable;
        out.clear();
        return why;
    }
    return Opened;
}
