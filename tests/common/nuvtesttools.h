#pragma once
// Helpers for tests that check files with outside programs and the lines a
// component prints to standard output.

#include <QDir>
#include <QDirIterator>
#include <QMap>
#include <QProcess>
#include <QTemporaryFile>
#include <QtTest>

#include <cstdio>
#include <sys/resource.h>
#include <unistd.h>

namespace nuvtest {

// Every path below a folder, relative to it, in order.
inline QStringList folderContents(const QString& folder)
{
    QStringList paths;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext())
        paths << QDir(folder).relativeFilePath(it.next());
    paths.sort();
    return paths;
}

// The bytes of a file; empty when it cannot be read.
inline QByteArray fileBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The most memory this process has held at once so far, in MB. A step
// that grows it by far more than it should held that memory at some point.
inline qint64 peakMegabytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024;
}

// Bytes this process has read from files so far, as the kernel counts them.
inline qint64 bytesRead()
{
    QFile io("/proc/self/io");
    if (!io.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : io.readAll().split('\n'))
        if (line.startsWith("rchar:"))
            return line.mid(6).trimmed().toLongLong();
    return -1;
}

// How long an outside program may take on a machine loaded many times
// over before the test gives up on it; a program that hangs is still
// stopped well within the test's own limit.
constexpr int kToolPatienceMs = 600000;

// Runs a program to its end: true when it ended by itself with status 0.
// Otherwise it is stopped and its error output logged, so that a fixture it
// was to make is never used half written. out takes its standard output.
inline bool toolSucceeds(const QString& program, const QStringList& args, QByteArray* out = nullptr)
{
    QProcess p;
    p.start(program, args);
    const bool ended = p.waitForFinished(kToolPatienceMs);
    if (!ended) {
        p.kill();
        p.waitForFinished();
    }
    const bool succeeded = ended && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    if (!succeeded)
        qWarning().noquote() << program << (ended ? "failed:" : "did not end:") << p.readAllStandardError().left(400);
    if (out)
        *out = p.readAllStandardOutput();
    return succeeded;
}

// Standard output of a program; failures are logged with its error output.
inline QByteArray runTool(const QString& program, const QStringList& args)
{
    QByteArray out;
    toolSucceeds(program, args, &out);
    return out;
}

// What ffprobe reports of a file's first video stream, after decoding every
// frame: codec_name, width, height, nb_read_frames and the format's duration.
inline QMap<QString, QString> probeVideo(const QString& file)
{
    const QString out = QString::fromUtf8(runTool(
        "ffprobe", {"-v", "error", "-count_frames", "-select_streams", "v:0", "-show_entries",
                    "stream=codec_name,width,height,nb_read_frames:format=duration", "-of",
                    "default=noprint_wrappers=1", file}));
    QMap<QString, QString> values;
    for (const QString& line : out.split('\n')) {
        const int eq = line.indexOf('=');
        if (eq > 0)
            values.insert(line.left(eq), line.mid(eq + 1).trimmed());
    }
    return values;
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
