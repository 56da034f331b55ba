// Helper runs (NuvHelperRun) end as their helper does, each end told apart
// from the others; what comes back is only what the helper wrote, never
// more than its cap; a cancel ends a run waiting for its turn or running,
// and leaves no child behind. The stall watch (NuvHelperStall) tells a
// helper that waits for nothing from one that works.
#include "nuvtestenv.h"
#include "nuvtestprocesses.h"

#include "nuvhelperprogram.h"
#include "nuvhelperrun.h"
#include "nuvhelperstall.h"
#include "nuvmodelstream.h"
#include "nuvspawnedprogram.h"
#include "nuvturns.h"

#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>

#include <atomic>
#include <csignal>
#include <thread>

using End = NuvHelperRun::End;
Q_DECLARE_METATYPE(End)

namespace {

const char kHelperName[] = "nuvtesthelper";

QString helper()
{
    return NuvHelperProgram::path(kHelperName);
}

// A model as the model reader answers with it.
QByteArray modelAnswer()
{
    NuvModelStream model;
    NuvModelStream::Part part;
    for (int i = 0; i < 300; ++i)
        part.vertices.push_back(NuvMeshVertex{float(i), 0, 0, 0, 0, 1, 0, 0});
    for (unsigned i = 0; i + 2 < 300; ++i)
        part.indices.insert(part.indices.end(), {i, i + 1, i + 2});
    model.parts.append(part);
    return model.encode();
}

bool readsAsModel(const QByteArray& answer)
{
    NuvModelStream model;
    QString problem;
    return model.decode(answer, &problem);
}

// A run on a thread of its own, as the readers' runs are on the pool.
struct RunOnThread
{
    NuvHelperRun run;
    std::atomic<bool> cancelled{false};
    std::atomic<bool> ended{false};
    End end = End::Answered;
    std::thread thread;

    RunOnThread(NuvTurns& turns, const QString& what) : run(turns, {256, 60, 1 << 20})
    {
        thread = std::thread([this, what] {
            end = run.run(helper(), {what}, QByteArray(), &cancelled);
            ended = true;
        });
    }
    ~RunOnThread()
    {
        cancelled = true;
        thread.join();
    }
};

} // namespace

class TestHelperRun : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void endsAreToldApart_data();
    void endsAreToldApart();
    void programsThatDoNotRunAreTold_data();
    void programsThatDoNotRunAreTold();
    void endlessAnswerIsCutAtItsCap();
    void errorChannelKeepsItsEnd();
    void cancelEndsTheRunAndItsChild_data();
    void cancelEndsTheRunAndItsChild();
    void stallWatchTellsWaitingFromWorking_data();
    void stallWatchTellsWaitingFromWorking();
};

void TestHelperRun::initTestCase()
{
    QVERIFY2(!helper().isEmpty(), "the test helper is built beside the tests");
}

// What the helper does (its last argument), what it is given, and how the
// run ends. An answer that came is given back exactly as it came, for the
// reader to check: a model cut short and bytes of nothing in particular
// come back as answers, and a model's check refuses them.
void TestHelperRun::endsAreToldApart_data()
{
    QTest::addColumn<QString>("what");
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<int>("seconds");
    QTest::addColumn<End>("end");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<int>("signal");
    QTest::addColumn<bool>("model"); // the answer reads as a model

    const QByteArray model = modelAnswer();
    QByteArray garbage(100000, '\0');
    QRandomGenerator random(7);
    random.fillRange(reinterpret_cast<quint32*>(garbage.data()), garbage.size() / 4);
    QTest::newRow("a whole answer") << "echo" << model << 30 << End::Answered << 0 << 0 << true;
    QTest::newRow("an answer cut short") << "echo" << model.left(model.size() / 2) << 30 << End::Answered << 0 << 0
                                         << false;
    QTest::newRow("garbage") << "echo" << garbage << 30 << End::Answered << 0 << 0 << false;
    QTest::newRow("an exit code") << "exit1" << model << 30 << End::Failed << 1 << 0 << false;
    // More than a pipe holds, never read: the run is not held in its write.
    QTest::newRow("an exit before its input is read")
        << "unread" << QByteArray(8 << 20, 'x') << 30 << End::Failed << 1 << 0 << false;
    QTest::newRow("a crash") << "crash" << QByteArray() << 30 << End::Crashed << -1 << int(SIGSEGV) << false;
    QTest::newRow("out of memory by its exit code") << "exit3" << QByteArray() << 30 << End::OutOfMemory << 3 << 0
                                                    << false;
    QTest::newRow("out of memory by its limit") << "hog" << QByteArray() << 30 << End::OutOfMemory << 3 << 0 << false;
    QTest::newRow("past its processor time") << "spin" << QByteArray() << 1 << End::PastTime << -1 << int(SIGXCPU)
                                             << false;
    QTest::newRow("waiting for nothing") << "sleep" << QByteArray() << 1 << End::PastTime << -1 << 0 << false;
}

void TestHelperRun::endsAreToldApart()
{
    QFETCH(QString, what);
    QFETCH(QByteArray, input);
    QFETCH(int, seconds);
    QFETCH(End, end);
    QFETCH(int, exitCode);
    QFETCH(int, signal);
    QFETCH(bool, model);
    NuvTurns turns(1);
    NuvHelperRun run(turns, {256, seconds, 64 << 20});
    QCOMPARE(run.run(helper(), {what}, input), end);
    QCOMPARE(run.exitCode(), exitCode);
    QCOMPARE(run.signal(), signal);
    if (end == End::Answered)
        QCOMPARE(run.answer(), input);
    QCOMPARE(readsAsModel(run.answer()), model);
    QVERIFY(nuvtest::childrenNamed(kHelperName).isEmpty());
}

void TestHelperRun::programsThatDoNotRunAreTold_data()
{
    QTest::addColumn<bool>("installed");
    QTest::addColumn<End>("end");
    QTest::newRow("not installed") << false << End::NotInstalled;
    // There, but not a program that runs.
    QTest::newRow("could not start") << true << End::NotStarted;
}

void TestHelperRun::programsThatDoNotRunAreTold()
{
    QFETCH(bool, installed);
    QFETCH(End, end);
    QString program;
    if (installed) {
        program = nuvtest::sandbox().path() + "/not-a-program";
        QFile file(program);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("nothing to run\n");
    }
    NuvTurns turns(1);
    NuvHelperRun run(turns, {256, 30, 1 << 20});
    QCOMPARE(run.run(program, {"echo"}), end);
    QCOMPARE(run.startError().isEmpty(), !installed);
}

// A helper that answers without end is ended while it still writes, once
// its answer passed the cap, and what was kept is not much more than the
// cap: it does not grow with what the helper writes.
void TestHelperRun::endlessAnswerIsCutAtItsCap()
{
    const qint64 cap = 1 << 20;
    NuvTurns turns(1);
    NuvHelperRun run(turns, {256, 30, cap});
    QCOMPARE(run.run(helper(), {"flood"}), End::TooLarge);
    QVERIFY(run.answer().size() > cap);
    QVERIFY2(run.answer().size() <= cap + (1 << 16), qPrintable(QString::number(run.answer().size())));
    QVERIFY(nuvtest::childrenNamed(kHelperName).isEmpty());
}

// What a helper said last on its error channel before it crashed is kept,
// and only its end; a crash mid-answer is a crash, whatever it wrote.
void TestHelperRun::errorChannelKeepsItsEnd()
{
    NuvTurns turns(1);
    NuvHelperRun chatty(turns, {256, 30, 1 << 20});
    chatty.keepErrorTail(400);
    QCOMPARE(chatty.run(helper(), {"chatter"}), End::Crashed);
    QCOMPARE(chatty.signal(), int(SIGABRT));
    QCOMPARE(chatty.errorTail().size(), 400);
    QVERIFY(chatty.errorTail().endsWith("line 99 of what the library says\nlast words\n"));

    NuvHelperRun crashing(turns, {256, 30, 1 << 20});
    crashing.keepErrorTail(400);
    QCOMPARE(crashing.run(helper(), {"crash"}), End::Crashed);
    QCOMPARE(crashing.answer(), QByteArray("a part of an answer"));
    QCOMPARE(crashing.errorTail(), QByteArray("the reader lost its way\n"));
}

// Runs of one turn: the second waits while the first runs. A cancel ends
// the one waiting without a child started, and the one running with its
// child, each soon after.
void TestHelperRun::cancelEndsTheRunAndItsChild_data()
{
    QTest::addColumn<bool>("waiting"); // the cancelled run waits for its turn
    QTest::newRow("waiting for a turn") << true;
    QTest::newRow("running") << false;
}

void TestHelperRun::cancelEndsTheRunAndItsChild()
{
    QFETCH(bool, waiting);
    // Well past the tenth of a second a stop is looked for in, on a machine
    // loaded many times over.
    const int bound = 10000;
    NuvTurns turns(1);
    RunOnThread first(turns, "sleep");
    QTRY_COMPARE(nuvtest::childrenNamed(kHelperName).size(), 1);
    RunOnThread second(turns, "sleep");
    RunOnThread& cancelled = waiting ? second : first;
    RunOnThread& other = waiting ? first : second;
    QElapsedTimer clock;
    clock.start();
    cancelled.cancelled = true;
    QTRY_VERIFY_WITH_TIMEOUT(cancelled.ended, bound);
    QVERIFY2(clock.elapsed() < bound, qPrintable(QString::number(clock.elapsed())));
    QCOMPARE(cancelled.end, End::Cancelled);
    // The other goes on: running, or started once the turn came free.
    QTRY_COMPARE(nuvtest::childrenNamed(kHelperName).size(), 1);
    QVERIFY(!other.ended);
    other.cancelled = true;
    QTRY_VERIFY_WITH_TIMEOUT(other.ended, bound);
    QCOMPARE(other.end, End::Cancelled);
    QVERIFY(nuvtest::childrenNamed(kHelperName).isEmpty());
}

// A process that sleeps uses no processor time and is stalled once its
// allowance passed; one that works is not stalled before the real time its
// processor limit stretches to on a busy machine (twenty times over); one
// that is gone is stalled after its allowance.
void TestHelperRun::stallWatchTellsWaitingFromWorking_data()
{
    QTest::addColumn<QString>("what");  // empty: a process that is gone
    QTest::addColumn<int>("processorLimitMs");
    QTest::addColumn<int>("allowanceMs");
    QTest::addColumn<int>("earliestMs"); // it is not stalled before
    QTest::newRow("sleeping") << "sleep" << 60000 << 500 << 500;
    QTest::newRow("working") << "spin" << 200 << 2000 << 4000;
    QTest::newRow("gone") << "" << 60000 << 500 << 500;
}

void TestHelperRun::stallWatchTellsWaitingFromWorking()
{
    QFETCH(QString, what);
    QFETCH(int, processorLimitMs);
    QFETCH(int, allowanceMs);
    QFETCH(int, earliestMs);
    NuvSpawnedProgram process;
    QVERIFY(process.start(helper(), {what.isEmpty() ? QString("echo") : what}));
    if (what.isEmpty()) {
        QByteArray answer;
        while (process.wait(100, answer)) {
        }
        QCOMPARE(NuvHelperStall::processorTimeMs(process.pid()), qint64(-1));
    }
    QElapsedTimer clock;
    clock.start();
    NuvHelperStall stall(process.pid(), processorLimitMs, allowanceMs);
    QTRY_VERIFY_WITH_TIMEOUT(stall.stalled(), 60000);
    QVERIFY2(clock.elapsed() >= earliestMs, qPrintable(QString::number(clock.elapsed())));
}

NUV_TEST_MAIN(TestHelperRun)
#include "tst_helperrun.moc"
