#pragma once
// A folder whose device runs full, for tests of writes that fail for lack
// of room. Where the system lets this program mount (as root), the folder is
// a small tmpfs of its own, mounted in a mount namespace private to this
// test program, so the mount goes when the program ends, however it ends.
// Elsewhere it is a plain folder and filling it limits the size of every
// file this process writes (RLIMIT_FSIZE), which fails writes the same way
// with another cause.

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <cstring>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/statvfs.h>

namespace nuvtest {

// Taken before main, while the program has a single thread: every thread
// started later shares the namespace.
inline const bool g_privateMounts = [] {
    return ::unshare(CLONE_NEWNS) == 0 && ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
}();

class FullDisk
{
public:
    // size: the room of the tmpfs (whole pages).
    explicit FullDisk(qint64 size = 1 << 20)
    {
        const QByteArray where = QFile::encodeName(m_dir.path());
        const QByteArray options = "size=" + QByteArray::number(size) + ",mode=0755";
        m_device = g_privateMounts && ::mount("tmpfs", where.constData(), "tmpfs", 0, options.constData()) == 0;
    }
    ~FullDisk()
    {
        unfill();
        if (m_device)
            ::umount2(QFile::encodeName(m_dir.path()).constData(), MNT_DETACH);
    }

    QString path() const { return m_dir.path(); }
    QString filePath(const QString& name) const { return m_dir.filePath(name); }
    // True when the folder is a device of its own.
    bool isDevice() const { return m_device; }

    // From now on at most room more bytes fit: the device is filled up to
    // that, or every file is limited to that size.
    void fill(qint64 room = 0)
    {
        if (m_device) {
            struct statvfs info;
            QVERIFY(::statvfs(QFile::encodeName(path()).constData(), &info) == 0);
            const qint64 free = qint64(info.f_bavail) * qint64(info.f_frsize);
            QFile filler(filePath(fillerName()));
            QVERIFY(filler.open(QIODevice::WriteOnly));
            const QByteArray block(4096, 'f');
            for (qint64 left = free - room; left > 0; left -= block.size())
                if (filler.write(block.constData(), qMin<qint64>(left, block.size())) <= 0)
                    break;
            filler.close();
            return;
        }
        getrlimit(RLIMIT_FSIZE, &m_saved);
        m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = m_saved;
        limit.rlim_cur = rlim_t(room);
        m_limited = setrlimit(RLIMIT_FSIZE, &limit) == 0;
    }
    // Room again: the filler goes, the size limit is lifted.
    void unfill()
    {
        QFile::remove(filePath(fillerName()));
        if (m_limited) {
            setrlimit(RLIMIT_FSIZE, &m_saved);
            std::signal(SIGXFSZ, m_oldHandler);
            m_limited = false;
        }
    }
    // From now on nothing can be written there: the device is mounted again
    // read-only. False where the folder is no device of its own.
    bool makeReadOnly()
    {
        return m_device
               && ::mount(nullptr, QFile::encodeName(path()).constData(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) == 0;
    }
    // The system's words for a write that did not fit.
    QString reason() const { return QString::fromLocal8Bit(std::strerror(m_device ? ENOSPC : EFBIG)); }
    static QString fillerName() { return QStringLiteral("filler"); }
    // The folder's entries besides the filler, hidden ones included.
    QStringList entries() const
    {
        QStringList names = QDir(path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        names.removeAll(fillerName());
        return names;
    }

private:
    QTemporaryDir m_dir;
    bool m_device = false;
    bool m_limited = false;
    rlimit m_saved{};
    void (*m_oldHandler)(int) = SIG_DFL;
};

} // namespace nuvtest
