#pragma once
#include "nuvengine_global.h"
#include "nuvmodelstream.h"

#include <QCoreApplication>
#include <QString>
#include <atomic>

// Reads a 3D model file in the model reader program (nuvmodelreader, beside
// this one), so that whatever the model library does with a file — crash,
// loop for ever, ask for all the memory there is — costs only that process.
// It runs within a limit of processor time and one of memory, and its answer
// is checked before it is used. Two readers run at once at most, so their
// memory together stays within twice that limit; the others wait for a
// turn.
class NUVENGINE_EXPORT NuvModelReader
{
    Q_DECLARE_TR_FUNCTIONS(NuvModelReader)
public:
    // The file's model; false with the reason in *reason: the library's own,
    // or what became of the reader. Waits for the reader in the calling
    // thread, any thread; once *cancelled turns true, or the program is
    // ending (NuvShutdown), the reader is ended within a tenth of a second.
    static bool read(const QString& path, NuvModelStream& model, QString* reason,
                     const std::atomic<bool>* cancelled = nullptr);
    // The reason read() gives when it was cancelled.
    static QString cancelledReason();
    // The processor time the reader may take, in seconds (tests and the
    // mutation run shorten it).
    static void setTimeLimit(int seconds);
    // The reader program's path; empty when it is not installed.
    static QString program();
};
