#include "nuvmemoryroom.h"

#include <QFile>
#include <QRegularExpression>

#include <limits>
#include <sys/resource.h>

namespace {

// The kernel's small text files; none is larger than this.
const qint64 kLargestReport = 64 << 10;

QByteArray report(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.read(kLargestReport) : QByteArray();
}

// A "Name:   123 kB" line of /proc/meminfo or /proc/self/status, in bytes;
// -1 when there is none.
qint64 kilobytesField(const QByteArray& text, const char* name)
{
    const QRegularExpression line(QString("^%1:\\s*(\\d+) kB").arg(name), QRegularExpression::MultilineOption);
    const QRegularExpressionMatch m = line.match(QString::fromLatin1(text));
    return m.hasMatch() ? m.captured(1).toLongLong() * 1024 : -1;
}

// What a limit leaves beyond what is used of it; unlimited when unset.
qint64 leftUnder(int resource, qint64 used)
{
    rlimit limit{};
    if (getrlimit(resource, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY || used < 0)
        return std::numeric_limits<qint64>::max();
    return qMax<qint64>(0, qint64(limit.rlim_cur) - used);
}

// The room the control group (cgroup v2) leaves; unlimited when it sets none.
qint64 leftInGroup()
{
    const QByteArray groups = report("/proc/self/cgroup");
    const int at = groups.indexOf("0::");
    if (at < 0)
        return std::numeric_limits<qint64>::max();
    const QByteArray group = groups.mid(at + 3).split('\n').value(0).trimmed();
    const QString dir = "/sys/fs/cgroup" + QString::fromUtf8(group);
    bool limited = false, known = false;
    const qint64 most = report(dir + "/memory.max").trimmed().toLongLong(&limited);
    const qint64 held = report(dir + "/memory.current").trimmed().toLongLong(&known);
    return limited && known ? qMax<qint64>(0, most - held) : std::numeric_limits<qint64>::max();
}

} // namespace

qint64 NuvMemoryRoom::available()
{
    const qint64 free = kilobytesField(report("/proc/meminfo"), "MemAvailable");
    const QByteArray status = report("/proc/self/status");
    qint64 room = free >= 0 ? free : std::numeric_limits<qint64>::max();
    room = qMin(room, leftInGroup());
    room = qMin(room, leftUnder(RLIMIT_AS, kilobytesField(status, "VmSize")));
    room = qMin(room, leftUnder(RLIMIT_DATA, kilobytesField(status, "VmData")));
    return room;
}

bool NuvMemoryRoom::holds(qint64 bytes)
{
    return bytes <= available() / 2;
}
