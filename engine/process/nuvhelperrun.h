#pragma once
#include "nuvengine_global.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <atomic>

class NuvTurns;

// One run of a helper program (NuvHelperProgram) on bytes someone else
// wrote: it waits for a turn among its kind (NuvTurns), starts the program
// without copying this process (NuvSpawnedProgram), gives it its limits of
// memory and processor time (--memory-limit MB --time-limit SECONDS before
// its own arguments), ends it when it waits for nothing (NuvHelperStall),
// when its answer grows past a cap, on a cancel or when the program ends
// (NuvShutdown), and tells how it ended. The answer is the caller's to
// check. Waits in the calling thread, any thread; a stop is obeyed within
// a tenth of a second.
class NUVENGINE_EXPORT NuvHelperRun
{
public:
    enum class End {
        Answered,     // exit code 0; answer() holds what it wrote
        Cancelled,    // cancelled, or the program is ending
        PastTime,     // past its processor time, or it waited for nothing
        OutOfMemory,  // its memory limit was reached (exit code 3)
        TooLarge,     // its answer grew past the cap
        Crashed,      // ended by signal()
        Failed,       // ended with exitCode(), not 0 or 3
        NotInstalled, // no program to run
        NotStarted,   // it could not be started (startError())
    };

    struct Limits
    {
        int memoryMb = 0;
        int seconds = 0;
        qint64 largestAnswer = 0; // bytes
    };

    NuvHelperRun(NuvTurns& turns, const Limits& limits);

    // Keeps the last bytes of the program's error channel (errorTail()).
    void keepErrorTail(int bytes) { m_errorTailSize = bytes; }
    // Runs program (a path, empty when it is not installed) with
    // arguments, input given on its standard input; cancelled, when given,
    // stops it once true.
    End run(const QString& program, const QStringList& arguments, const QByteArray& input = QByteArray(),
            const std::atomic<bool>* cancelled = nullptr);

    const QByteArray& answer() const { return m_answer; }
    int signal() const { return m_signal; }
    int exitCode() const { return m_exitCode; }
    const QByteArray& errorTail() const { return m_errorTail; }
    const QString& startError() const { return m_startError; }

private:
    NuvTurns& m_turns;
    const Limits m_limits;
    int m_errorTailSize = 0;
    QByteArray m_answer;
    QByteArray m_errorTail;
    QString m_startError;
    int m_signal = 0;
    int m_exitCode = -1;
};
