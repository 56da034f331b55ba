#pragma once
#include "nuvengine_global.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <sys/types.h>

// A helper program started without copying this process: posix_spawn
// shares the memory until the program is loaded, where a fork (as QProcess
// does) copies the page tables of the whole program, and every thread of a
// large program (the window's among them) waits while it does. Its standard
// input is given once, its standard output read, its error output dropped
// or its end kept.
// It starts with every signal handled the default way, as a program
// started from a shell does. Used from one thread; killed and reaped at
// its end.
class NUVENGINE_EXPORT NuvSpawnedProgram
{
public:
    NuvSpawnedProgram() = default;
    ~NuvSpawnedProgram();
    NuvSpawnedProgram(const NuvSpawnedProgram&) = delete;
    NuvSpawnedProgram& operator=(const NuvSpawnedProgram&) = delete;

    // Keeps the last bytes of the program's error output (errorTail()),
    // for a program started after.
    void keepErrorTail(int bytes) { m_errorTailSize = bytes; }
    // False when it could not be started, with the reason in startError().
    bool start(const QString& program, const QStringList& arguments, const QByteArray& input = QByteArray());
    // Starts a program that lives on by itself, in a session of its own,
    // reading nothing; it is reaped when it ends. False when it could not
    // be started.
    static bool startDetached(const QString& program, const QStringList& arguments);
    // Waits up to ms for output, the input to go or the end; appends what
    // came to out. False once the program has ended and its output is read.
    bool wait(int ms, QByteArray& out);
    void kill();
    pid_t pid() const { return m_pid; }

    // Once it ended: by a signal (which) or with an exit code.
    bool crashed() const;
    int signal() const;
    int exitCode() const;
    // The end of its error output, as far as it has come, when kept.
    const QByteArray& errorTail() const { return m_errorTail; }
    // Why it could not be started.
    QString startError() const;

private:
    void closeInput();
    void readErrors();
    pid_t m_pid = -1;
    int m_out = -1;
    int m_in = -1;
    int m_err = -1;
    int m_errorTailSize = 0;
    int m_startError = 0;
    QByteArray m_errorTail;
    QByteArray m_input;
    qint64 m_written = 0;
    int m_status = 0;
    bool m_ended = false;
};
