#include "nuvmodelreader.h"

#include "nuvhelperprogram.h"
#include "nuvhelperstall.h"
#include "nuvshutdown.h"

#include <QProcess>
#include <QSemaphore>
#include <atomic>
#include <csignal>
#include <cstring>

namespace {

const char kProgramName[] = "nuvmodelreader";
// Exit code of the reader when its memory ran out.
const int kOutOfMemory = 3;
// Past this the answer is more than the program would show: about 16
// million vertices.
const qint64 kLargestAnswerMb = 512;
// Of the reader's error channel only the end is kept.
const int kLastWords = 400;
// How long the reader is waited for before a cancel is looked for (ms).
const int kCancelCheck = 100;

// Readers running at once: a document naming hundreds of models keeps
// the machine for the rest.
const int kReadersAtOnce = 2;
// Address space of the readers together: each has its share, enough for
// models of millions of triangles.
const int kMemoryTogetherMb = 4096;
const int kMemoryMb = kMemoryTogetherMb / kReadersAtOnce;
// Set from the GUI thread, read by the readers on the pool.
std::atomic<int> s_seconds{30};

QSemaphore& readerTurns()
{
    static QSemaphore turns(kReadersAtOnce);
    return turns;
}

} // namespace

void NuvModelReader::setTimeLimit(int seconds)
{
    s_seconds = seconds;
}

QString NuvModelReader::program()
{
    return NuvHelperProgram::path(kProgramName);
}

QString NuvModelReader::cancelledReason()
{
    return tr("the reading was cancelled");
}

bool NuvModelReader::read(const QString& path, NuvModelStream& model, QString* reason,
                          const std::atomic<bool>* cancelled)
{
    auto fail = [&](const QString& text) {
        if (reason)
            *reason = text;
        return false;
    };
    const QString reader = program();
    if (reader.isEmpty())
        return fail(tr("the model reader %1 is not installed beside the program").arg(kProgramName));
    // A cancelled read, or one of an ending program, waits for no turn.
    const auto stopped = [cancelled] { return NuvShutdown::quitting() || (cancelled && cancelled->load()); };
    while (!readerTurns().tryAcquire(1, kCancelCheck))
        if (stopped())
            return fail(cancelledReason());
    const QSemaphoreReleaser turn(readerTurns());
    if (stopped())
        return fail(cancelledReason());
    // One limit for the whole read, whatever is set meanwhile.
    const int seconds = s_seconds;
    QProcess process;
    process.start(reader,
                  {"--memory-limit", QString::number(kMemoryMb), "--time-limit", QString::number(seconds), path},
                  QIODevice::ReadOnly);
    if (!process.waitForStarted())
        return fail(tr("the model reader could not be started (%1)").arg(process.errorString()));
    // The reader's own limit is one of processor time, so a busy machine
    // does not cut a large model short; this catches one that waits for
    // nothing.
    NuvHelperStall stall(process.processId(), qint64(seconds) * 1000, qint64(seconds) * 1000);
    QByteArray answer, said;
    // What the library last said on its error channel: a failed assertion
    // tells why it stopped.
    auto listen = [&] {
        said = (said + process.readAllStandardError()).right(kLastWords);
    };
    const QString endless = tr("the model library found no end to it within %1 seconds").arg(seconds);
    while (process.state() != QProcess::NotRunning) {
        const bool stop = stopped();
        const bool stuck = stall.stalled();
        if (stop || stuck || answer.size() > kLargestAnswerMb << 20) {
            process.kill();
            process.waitForFinished();
            if (stop)
                return fail(cancelledReason());
            if (stuck)
                return fail(endless);
            return fail(tr("the model is larger than the %1 MB the program takes").arg(kLargestAnswerMb));
        }
        process.waitForReadyRead(int(qMin<qint64>(stall.untilNextLook(), kCancelCheck)));
        answer += process.readAllStandardOutput();
        listen();
    }
    answer += process.readAllStandardOutput();
    listen();
    // Past its time the system signals the reader, and then ends it.
    const bool timedOut = process.exitCode() == SIGXCPU || process.exitCode() == SIGKILL;
    if (process.exitStatus() == QProcess::CrashExit && timedOut)
        return fail(endless);
    if (process.exitStatus() == QProcess::CrashExit) {
        const QString crash = tr("the model library crashed (%1)").arg(QString::fromLocal8Bit(strsignal(process.exitCode())));
        const QString words = QString::fromLocal8Bit(said).trimmed().section('\n', -1).simplified();
        return fail(words.isEmpty() ? crash : crash + ": " + words);
    }
    if (process.exitCode() == kOutOfMemory)
        return fail(tr("the model library needs more than %1 MB of memory for it").arg(kMemoryMb));
    if (process.exitCode() != 0)
        return fail(tr("the model reader failed (exit code %1)").arg(process.exitCode()));
    QString problem;
    if (!model.decode(answer, &problem))
        return fail(problem);
    if (!model.error.isEmpty())
        return fail(model.error);
    return true;
}
