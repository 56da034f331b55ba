// Helper programs start as a program of their own would: every signal
// handled the default way, none held back, and no core file left where
// they are stopped. A helper that ends before it read its input does not
// end the program.
#include "nuvtestenv.h"

#include "nuvpicturereader.h"
#include "nuvprompt.h"
#include "nuvspawnedprogram.h"

#include <QFile>
#include <QRegularExpression>

#include <csignal>
#include <sys/resource.h>

namespace {

// A signal mask as /proc/<pid>/status shows it ("SigIgn:", "SigBlk:").
quint64 statusMask(const QByteArray& status, const char* field)
{
    const QRegularExpression line(QString("^%1:\\s*([0-9a-f]+)$").arg(field), QRegularExpression::MultilineOption);
    const QRegularExpressionMatch m = line.match(QString::fromLatin1(status));
    return m.hasMatch() ? m.captured(1).toULongLong(nullptr, 16) : ~quint64(0);
}

bool holds(quint64 mask, int signal)
{
    return mask & (quint64(1) << (signal - 1));
}

QByteArray procFile(pid_t pid, const char* name)
{
    QFile file(QString("/proc/%1/%2").arg(pid).arg(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool signalIgnoredHere(int signal)
{
    struct sigaction now = {};
    return sigaction(signal, nullptr, &now) == 0 && now.sa_handler == SIG_IGN;
}

} // namespace

class TestSpawnedProgram : public QObject
{
    Q_OBJECT
private slots:
    void helperEndingEarlyLeavesProgramAndItsSignals();
    void helpersStartWithDefaultSignals();
    void pictureReaderLeavesNoCore();
};

// A helper that ends at once, given a megabyte it never reads: the write
// fails, the program goes on, and its own handling of broken pipes, which
// every child inherits, is still the default.
void TestSpawnedProgram::helperEndingEarlyLeavesProgramAndItsSignals()
{
    NuvSpawnedProgram helper;
    QVERIFY(helper.start("/bin/true", {}, QByteArray(1 << 20, 'x')));
    QByteArray out;
    QDeadlineTimer patience(nuvtest::kPatienceMs);
    while (helper.wait(100, out))
        QVERIFY(!patience.hasExpired());
    QCOMPARE(helper.exitCode(), 0);
    QVERIFY(!signalIgnoredHere(SIGPIPE));
}

// Whatever this program ignores or holds back, a helper starts with none
// of it: started while this thread holds SIGPIPE back and after others
// started, its status shows no signal ignored or blocked. Children the
// program launches through Qt (a file manager, a browser) inherit this
// program's own handling, the default.
void TestSpawnedProgram::helpersStartWithDefaultSignals()
{
    sigset_t held, before;
    sigemptyset(&held);
    sigaddset(&held, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &held, &before);
    NuvSpawnedProgram helper;
    const bool started = helper.start("/bin/sh", {"-c", "cat /proc/self/status"});
    pthread_sigmask(SIG_SETMASK, &before, nullptr);
    QVERIFY(started);
    QByteArray status;
    while (helper.wait(100, status)) {
    }
    QCOMPARE(helper.exitCode(), 0);
    QVERIFY2(!holds(statusMask(status, "SigIgn"), SIGPIPE), status.constData());
    QCOMPARE(statusMask(status, "SigBlk"), quint64(0));

    const QString written = nuvtest::sandbox().path() + "/detached-status";
    NuvPrompt::setHandler([](const NuvPromptRequest& r) -> std::optional<QVariant> {
        if (r.kind == NuvPromptRequest::StartDetached)
            return std::nullopt; // really started
        return nuvtest::defaultAnswer(r);
    });
    QVERIFY(nuvStartDetached("/bin/sh", {"-c", "cat /proc/self/status > \"$0.part\" && mv \"$0.part\" \"$0\"", written}));
    nuvtest::installDefaultHandler();
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(written), nuvtest::kPatienceMs);
    QFile detached(written);
    QVERIFY(detached.open(QIODevice::ReadOnly));
    QVERIFY(!holds(statusMask(detached.readAll(), "SigIgn"), SIGPIPE));
}

// The picture reader limits itself to no core file before it reads a byte:
// one stopped at its processor time leaves nothing in the folder it ran in.
// Given more input than a pipe holds and never sent the rest, it waits in
// its read, where its limits show.
void TestSpawnedProgram::pictureReaderLeavesNoCore()
{
    const QString reader = NuvPictureReader::program();
    QVERIFY(!reader.isEmpty());
    // As a user's shell may allow them: the reader inherits this.
    rlimit cores = {};
    QVERIFY(getrlimit(RLIMIT_CORE, &cores) == 0);
    if (cores.rlim_max == 0)
        QSKIP("this machine allows no core files at all");
    cores.rlim_cur = cores.rlim_max;
    QVERIFY(setrlimit(RLIMIT_CORE, &cores) == 0);
    NuvSpawnedProgram helper;
    QVERIFY(helper.start(reader, {"--memory-limit", "512", "--time-limit", "5", "--bound", "64x64", "-"},
                         QByteArray(4 << 20, 'x')));
    const QRegularExpression noCore("^Max core file size\\s+0\\s+0\\s", QRegularExpression::MultilineOption);
    QTRY_VERIFY_WITH_TIMEOUT(noCore.match(QString::fromLatin1(procFile(helper.pid(), "limits"))).hasMatch(),
                             nuvtest::kPatienceMs);
}

NUV_TEST_MAIN(TestSpawnedProgram)
#include "tst_spawnedprogram.moc"
