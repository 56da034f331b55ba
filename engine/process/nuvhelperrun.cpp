#include "nuvhelperrun.h"

#include "nuvhelperlimits.h"
#include "nuvhelperstall.h"
#include "nuvshutdown.h"
#include "nuvspawnedprogram.h"
#include "nuvturns.h"

#include <csignal>

namespace {

// How long the helper is waited for before a stop is looked for (ms).
const int kStopCheck = 100;

} // namespace

NuvHelperRun::NuvHelperRun(NuvTurns& turns, const Limits& limits) : m_turns(turns), m_limits(limits) {}

NuvHelperRun::End NuvHelperRun::run(const QString& program, const QStringList& arguments, const QByteArray& input,
                                    const std::atomic<bool>* cancelled)
{
    if (program.isEmpty())
        return End::NotInstalled;
    const auto stopped = [cancelled] { return NuvShutdown::quitting() || (cancelled && cancelled->load()); };
    NuvTurns::Turn turn;
    if (!turn.take(m_turns, stopped))
        return End::Cancelled;
    NuvSpawnedProgram process;
    process.keepErrorTail(m_errorTailSize);
    const QStringList limited = QStringList{"--memory-limit", QString::number(m_limits.memoryMb), "--time-limit",
                                            QString::number(m_limits.seconds)}
                                + arguments;
    if (!process.start(program, limited, input)) {
        m_startError = process.startError();
        return End::NotStarted;
    }
    // The helper's own limit is one of processor time, so a busy machine
    // does not cut a large read short; this catches one that waits for
    // nothing.
    const qint64 ms = qint64(m_limits.seconds) * 1000;
    NuvHelperStall stall(process.pid(), ms, ms);
    for (;;) {
        const bool stop = stopped();
        const bool stuck = stall.stalled();
        const bool large = m_answer.size() > m_limits.largestAnswer;
        if (stop || stuck || large) {
            process.kill();
            m_errorTail = process.errorTail();
            return stop ? End::Cancelled : stuck ? End::PastTime : End::TooLarge;
        }
        if (!process.wait(int(qMin<qint64>(stall.untilNextLook(), kStopCheck)), m_answer))
            break;
    }
    m_errorTail = process.errorTail();
    m_signal = process.signal();
    m_exitCode = process.exitCode();
    // Past its time the system signals the helper, and then ends it.
    if (m_signal == SIGXCPU || m_signal == SIGKILL)
        return End::PastTime;
    if (process.crashed())
        return End::Crashed;
    if (m_exitCode == kNuvHelperOutOfMemory)
        return End::OutOfMemory;
    return m_exitCode == 0 ? End::Answered : End::Failed;
}
