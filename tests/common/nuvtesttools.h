#pragma once
// Helpers for tests that check files with outside programs and the lines a
// component prints to standard output.

#include <QProcess>
#include <QTemporaryFile>
#include <QtTest>

#include <cstdio>
#include <unistd.h>

namespace nuvtest {

// Standard output of a program; failures are logged with its error output.
inline QByteArray runTool(const QString& program, const QStringList& args)
{
    QProcess p;
    p.start(program, args);
    if (!p.waitForFinished(120000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        qWarning().noquote() << program << p.readAllStandardError().left(400);
    return p.readAllStandardOutput();
}

// Runs fn with standard output sent to a file; returns what it printed.
template <typename Fn>
QString captureStdout(Fn fn)
{
    QTemporaryFile out;
    if (!out.open())
        return QString();
    std::fflush(stdout);
    const int saved = dup(1);
    dup2(out.handle(), 1);
    fn();
    std::fflush(stdout);
    dup2(saved, 1);
    close(saved);
    out.seek(0);
    return QString::fromUtf8(out.readAll());
}

} // namespace nuvtest
