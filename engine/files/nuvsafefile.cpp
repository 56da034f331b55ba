#include "nuvsafefile.h"

#include "nuvscratchfiles.h"

#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <unistd.h>

namespace {

// Bytes gathered before they go to the file: rows are small, writes are not.
const int kBufferBytes = 1 << 20;

// The file a path names, links followed: a save replaces the file a link
// points to and keeps the link.
QString linkedFile(const QString& path)
{
    QString file = path;
    for (int depth = 0; depth < 40 && QFileInfo(file).isSymLink(); ++depth)
        file = QFileInfo(file).symLinkTarget();
    return file;
}

QString systemError()
{
    return qt_error_string(errno);
}

} // namespace

NuvSafeFile::~NuvSafeFile()
{
    drop();
}

bool NuvSafeFile::open(const QString& target)
{
    drop();
    m_error.clear();
    m_target = linkedFile(target);
    const QFileInfo old(m_target);
    // A file the user protected against writing is not replaced either; the
    // system says why (protected, or on a read-only file system).
    if (old.exists() && ::access(QFile::encodeName(m_target).constData(), W_OK) != 0)
        return fail(systemError());
    m_scratch = NuvScratchFiles::createBeside(m_target, &m_error);
    if (m_scratch.isEmpty())
        return false;
    // The old file's permissions before any byte is written: a private
    // file's new content is never readable by others.
    if (old.exists())
        QFile::setPermissions(m_scratch, old.permissions());
    m_file.setFileName(m_scratch);
    // Buffered QSaveFile writes can lose a failed flush: the file is written
    // unbuffered, every write checked, from a buffer of our own.
    if (!m_file.open(QIODevice::ReadWrite | QIODevice::Unbuffered | QIODevice::ExistingOnly))
        return fail(m_file.errorString());
    m_buffer.reserve(kBufferBytes);
    m_pos = 0;
    return true;
}

bool NuvSafeFile::write(const char* data, qint64 size)
{
    if (!m_file.isOpen())
        return false;
    while (size > 0) {
        if (m_buffer.size() >= kBufferBytes && !flush())
            return false;
        const int part = int(qMin<qint64>(size, kBufferBytes - m_buffer.size()));
        m_buffer.append(data, part);
        data += part;
        size -= part;
        m_pos += part;
    }
    return true;
}

// A short write sets no error; writing the rest again makes the system say
// why (a full device, a file size limit).
bool NuvSafeFile::flush()
{
    qint64 written = 0;
    while (written < m_buffer.size()) {
        const qint64 n = m_file.write(m_buffer.constData() + written, m_buffer.size() - written);
        if (n <= 0)
            return fail(m_file.errorString());
        written += n;
    }
    m_buffer.clear();
    return true;
}

bool NuvSafeFile::seek(qint64 pos)
{
    if (pos == m_pos && m_file.isOpen())
        return true;
    if (!m_file.isOpen() || !flush())
        return false;
    if (!m_file.seek(pos))
        return fail(m_file.errorString());
    m_pos = pos;
    return true;
}

qint64 NuvSafeFile::size()
{
    return m_file.isOpen() && flush() ? m_file.size() : -1;
}

qint64 NuvSafeFile::read(char* data, qint64 size)
{
    if (!m_file.isOpen() || !flush())
        return -1;
    const qint64 n = m_file.read(data, size);
    if (n > 0)
        m_pos += n;
    return n;
}

bool NuvSafeFile::commit()
{
    if (!m_file.isOpen() || !flush())
        return false;
    if (::fsync(m_file.handle()) != 0) {
        fail(systemError());
        drop();
        return false;
    }
    m_file.close();
    if (m_file.error() != QFileDevice::NoError) {
        fail(m_file.errorString());
        drop();
        return false;
    }
    if (std::rename(QFile::encodeName(m_scratch).constData(), QFile::encodeName(m_target).constData()) != 0) {
        fail(systemError());
        drop();
        return false;
    }
    m_scratch.clear();
    return true;
}

void NuvSafeFile::drop()
{
    if (m_file.isOpen())
        m_file.close();
    m_buffer.clear();
    if (!m_scratch.isEmpty())
        QFile::remove(m_scratch);
    m_scratch.clear();
}

bool NuvSafeFile::fail(const QString& why)
{
    if (m_error.isEmpty())
        m_error = why;
    return false;
}
