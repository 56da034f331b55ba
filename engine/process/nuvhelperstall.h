#pragma once
#include "nuvengine_global.h"

#include <QElapsedTimer>
#include <QtGlobal>

// Tells a helper program that waits for nothing from one that works slowly
// on a busy machine. A helper's own limit is one of processor time, which a
// busy machine stretches in real time by as much as it is busy; so a helper
// is given up for waiting only once it has run for no processor time during
// a whole allowance, or when it has taken many times its processor limit in
// real time (a helper that creeps).
class NUVENGINE_EXPORT NuvHelperStall
{
public:
    // The helper's process, its processor limit and the real time it may
    // run without using the processor.
    NuvHelperStall(qint64 pid, qint64 processorLimitMs, qint64 idleAllowanceMs);

    // Looks at the helper again: true once it has stalled.
    bool stalled();
    // How long a wait may be before it should look again.
    qint64 untilNextLook() const;

    // The processor time the process has used, in milliseconds; -1 when it
    // cannot be read (the process has gone).
    static qint64 processorTimeMs(qint64 pid);

private:
    qint64 m_pid;
    qint64 m_creepLimitMs;
    qint64 m_idleAllowanceMs;
    qint64 m_lastProcessorMs = -1;
    QElapsedTimer m_sinceStart;
    QElapsedTimer m_sinceRun;
};
