#include "nuvhelperstall.h"

#include <QByteArray>
#include <QFile>
#include <QList>

#include <unistd.h>

namespace {

// Real time a helper may take for each unit of its processor limit before
// it counts as creeping: a machine twenty times busier than its cores.
const qint64 kCreepShare = 20;

} // namespace

NuvHelperStall::NuvHelperStall(qint64 pid, qint64 processorLimitMs, qint64 idleAllowanceMs)
    : m_pid(pid), m_creepLimitMs(processorLimitMs * kCreepShare), m_idleAllowanceMs(idleAllowanceMs)
{
    m_sinceStart.start();
    m_sinceRun.start();
}

bool NuvHelperStall::stalled()
{
    const qint64 used = processorTimeMs(m_pid);
    if (used > m_lastProcessorMs) {
        m_lastProcessorMs = used;
        m_sinceRun.restart();
    }
    return m_sinceRun.elapsed() >= m_idleAllowanceMs || m_sinceStart.elapsed() >= m_creepLimitMs;
}

qint64 NuvHelperStall::untilNextLook() const
{
    return qMax<qint64>(1, qMin(m_idleAllowanceMs - m_sinceRun.elapsed(), m_creepLimitMs - m_sinceStart.elapsed()));
}

qint64 NuvHelperStall::processorTimeMs(qint64 pid)
{
    QFile stat(QString("/proc/%1/stat").arg(pid));
    if (pid <= 0 || !stat.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray line = stat.readAll();
    // The name in parentheses may hold spaces; the fields after it are
    // state, ppid, ... with user time and system time the 12th and 13th.
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    if (fields.size() < 13)
        return -1;
    const qint64 ticks = fields.at(11).toLongLong() + fields.at(12).toLongLong();
    return ticks * 1000 / qMax(1L, sysconf(_SC_CLK_TCK));
}
