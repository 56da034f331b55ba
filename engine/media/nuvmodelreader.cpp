#include "nuvmodelreader.h"

#include "nuvhelperprogram.h"
#include "nuvhelperrun.h"
#include "nuvturns.h"

#include <atomic>
#include <cstring>

namespace {

const char kProgramName[] = "nuvmodelreader";
// Past this the answer is more than the program would show: about 16
// million vertices.
const qint64 kLargestAnswerMb = 512;
// Of the reader's error channel only the end is kept.
const int kLastWords = 400;

// Readers running at once: a document naming hundreds of models keeps
// the machine for the rest.
const int kReadersAtOnce = 2;
// Address space of the readers together: each has its share, enough for
// models of millions of triangles.
const int kMemoryTogetherMb = 4096;
const int kMemoryMb = kMemoryTogetherMb / kReadersAtOnce;
// Set from the GUI thread, read by the readers on the pool.
std::atomic<int> s_seconds{30};

NuvTurns& readerTurns()
{
    static NuvTurns turns(kReadersAtOnce);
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
    // One limit for the whole read, whatever is set meanwhile.
    const int seconds = s_seconds;
    NuvHelperRun run(readerTurns(), {kMemoryMb, seconds, qint64(kLargestAnswerMb) << 20});
    // What the library last said on its error channel: a failed assertion
    // tells why it stopped.
    run.keepErrorTail(kLastWords);
    switch (run.run(program(), {path}, QByteArray(), cancelled)) {
    case NuvHelperRun::End::Answered:
        break;
    case NuvHelperRun::End::NotInstalled:
        return fail(tr("the model reader %1 is not installed beside the program").arg(kProgramName));
    case NuvHelperRun::End::NotStarted:
        return fail(tr("the model reader could not be started (%1)").arg(run.startError()));
    case NuvHelperRun::End::Cancelled:
        return fail(cancelledReason());
    case NuvHelperRun::End::PastTime:
        return fail(tr("the model library found no end to it within %1 seconds").arg(seconds));
    case NuvHelperRun::End::TooLarge:
        return fail(tr("the model is larger than the %1 MB the program takes").arg(kLargestAnswerMb));
    case NuvHelperRun::End::Crashed: {
        const QString crash = tr("the model library crashed (%1)").arg(QString::fromLocal8Bit(strsignal(run.signal())));
        const QString words = QString::fromLocal8Bit(run.errorTail()).trimmed().section('\n', -1).simplified();
        return fail(words.isEmpty() ? crash : crash + ": " + words);
    }
    case NuvHelperRun::End::OutOfMemory:
        return fail(tr("the model library needs more than %1 MB of memory for it").arg(kMemoryMb));
    case NuvHelperRun::End::Failed:
        return fail(tr("the model reader failed (exit code %1)").arg(run.exitCode()));
    }
    QString problem;
    if (!model.decode(run.answer(), &problem))
        return fail(problem);
    if (!model.error.isEmpty())
        return fail(model.error);
    return true;
}
