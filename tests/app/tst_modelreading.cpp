#include "nuvapptest.h"
#include "nuvmediafixtures.h"
#include "nuvtestprocesses.h"
#include "nuvtestwatch.h"

#include "kvttoolbox.h"
#include "tovramain.h"
#include "ui_tovramain.h"

#include "nuvmodelloader.h"
#include "nuvmodelprogress.h"
#include "nuvmodelreader.h"
#include "nuvmodelsetup.h"
#include "nuvnode.h"
#include "nuvslide.h"
#include "nuvstrutil.h"
#include "nuvsysutil.h"
#include "qogreglwidget.h"

#include <QClipboard>
#include <QComboBox>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <unistd.h>

namespace {

using nuvtest::warnings;
using nuvtest::Ticker;
using nuvtest::isReddish;

// A window that waits for a reader stands still for the whole read (up to
// the reader's time limit, 60 s in the tests that measure it); one that goes
// on stands still for a frame or two, over a second on a busy machine. The
// bound lies between; bench_modelstall measures the real figure.
const int kLongestStall = 10000;
// What a window that goes on still does within this much: show the bar, end
// the reader on Cancel. On a busy machine it takes a few seconds.
const int kSoon = 15000;

QString files()
{
    return nuvtest::sandbox().path() + "/files";
}

// A document of a red square on the left and a model on the right.
QString documentWith(const QString& model)
{
    const QString node = QString("<node nodeid='3' type='modelnode' model='%1' model_option='2' width='20' height='20' "
                                 "depth='1' pos='30,0,0' animatestyle='0'/>")
                             .arg(escape(model));
    return nuvtest::documentWithSquareAnd(node);
}

bool isGrey(const QColor& c)
{
    return qAbs(c.red() - c.green()) < 20 && qAbs(c.green() - c.blue()) < 20 && c.red() < 235;
}

// The model reader processes this program started that are still there.
QVector<qint64> readerProcesses()
{
    return nuvtest::childrenNamed("nuvmodelreader");
}

NuvModelProgress* shownBar()
{
    for (QWidget* w : QApplication::allWidgets())
        if (auto* bar = qobject_cast<NuvModelProgress*>(w); bar && bar->isVisible())
            return bar;
    return nullptr;
}

void clickCancel(NuvModelProgress* bar)
{
    for (QPushButton* b : bar->findChildren<QPushButton*>())
        QTest::mouseClick(b, Qt::LeftButton);
}

} // namespace

// Models are read while the window goes on: a slow one gets a bar whose
// Cancel ends its reader, a document shows at once and its models when they
// come, and an export waits for them.
class TestModelReading : public QObject, nuvtest::WindowTest
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();
    void slowImportKeepsTheWindowGoingAndCancelEndsTheReader();
    void documentShowsAtOnceAndItsModelWhenRead_data();
    void documentShowsAtOnceAndItsModelWhenRead();
    void exportWaitsForTheModel_data();
    void exportWaitsForTheModel();

};

void TestModelReading::initTestCase()
{
    m_window = nuvtest::startWindowWithDocument();
    QVERIFY(m_window);
    m_window->resize(1400, 900);
    QDir().mkpath(files());
    // A PLY cut short in its header: the model library never returns from it.
    const QByteArray cut = "ply\nformat ascii 1.0\ncomment made by hand\nelement vertex 3\nproperty float x\n"
                           "property float y\nproperty float z\nelement face 1\nproperty list uchar int vertex_indices\n";
    for (const char* name : {"spins.ply", "spins-on-open.ply", "spins-on-export.ply"})
        QVERIFY(writeFileSafely(files() + "/" + name, cut));
    for (const char* name : {"cube-on-open.obj", "cube-on-export.obj"})
        QVERIFY(nuvtest::writeObjCube(files() + "/" + name));
}

void TestModelReading::init()
{
    // Long enough to be cancelled; the one left to end ends within the test.
    NuvModelReader::setTimeLimit(3);
    nuvtest::installDefaultHandler();
    NuvPrompt::clearLog();
}

void TestModelReading::cleanupTestCase()
{
    closeWindow();
}

// A model the library never finishes: the window's timers keep ticking, a
// bar comes after about half a second, and its Cancel ends the reader at
// once and adds nothing, without a word.
void TestModelReading::slowImportKeepsTheWindowGoingAndCancelEndsTheReader()
{
    NuvModelReader::setTimeLimit(60);
    const QString file = files() + "/spins.ply";
    NuvPrompt::setHandler([&](const NuvPromptRequest& r) -> std::optional<QVariant> {
        if (r.kind != NuvPromptRequest::Exec || !qobject_cast<NuvModelSetup*>(r.dialog))
            return nuvtest::defaultAnswer(r);
        nuvtest::formWidget<QLineEdit>(*r.dialog, "edFile")->setText(file);
        nuvtest::formWidget<QComboBox>(*r.dialog, "cmbOption")->setCurrentIndex(1);
        return 1;
    });
    Ticker ticker([file] { return NuvModelLoader::instance().isReading(file); });
    QElapsedTimer clock;
    qint64 barShown = -1, cancelledAt = -1;
    QVector<qint64> readers;
    QTimer watch;
    watch.setInterval(50);
    connect(&watch, &QTimer::timeout, [&] {
        if (readers.isEmpty())
            readers = readerProcesses();
        NuvModelProgress* bar = shownBar();
        if (bar && barShown < 0)
            barShown = clock.elapsed();
        // Long after the bar came, the reader still busy: the user gives up,
        // having seen the window go on (a busy machine ticks seldom).
        if (bar && cancelledAt < 0 && clock.elapsed() > 2000 && ticker.ticks >= 3 && !readers.isEmpty()) {
            cancelledAt = clock.elapsed();
            clickCancel(bar);
        }
    });
    watch.start();
    clock.start();
    QTest::mouseClick(m_window->m_pToolbox->findChild<QToolButton*>("btn_add3dmodel"), Qt::LeftButton);
    const qint64 returned = clock.elapsed();
    watch.stop();
    QVERIFY2(ticker.longest < kLongestStall, qPrintable(QString::number(ticker.longest)));
    // Read for over two seconds: ticks came all along.
    QVERIFY(ticker.ticks >= 3);
    QVERIFY2(barShown >= 400 && barShown < kSoon, qPrintable(QString::number(barShown)));
    QVERIFY(cancelledAt > 0);
    QVERIFY2(returned - cancelledAt < kSoon, qPrintable(QString::number(returned - cancelledAt)));
    QCOMPARE(readers.size(), 1);
    QTRY_VERIFY_WITH_TIMEOUT(!QFileInfo::exists(QString("/proc/%1").arg(readers.first())), kSoon);
    QVERIFY(doc()->currentSlide()->m_pRoot->m_children.isEmpty());
    QVERIFY(warnings().isEmpty());
    QVERIFY(!shownBar());
}

// Opening a document: the square shows at once while the model is read; a
// sound model shows when it is there, one the library never finishes is
// told by name with the reason, its box grey.
void TestModelReading::documentShowsAtOnceAndItsModelWhenRead_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("told");
    QTest::newRow("sound model") << "cube-on-open.obj" << "";
    QTest::newRow("model that never ends") << "spins-on-open.ply" << "found no end";
}

void TestModelReading::documentShowsAtOnceAndItsModelWhenRead()
{
    QFETCH(QString, file);
    QFETCH(QString, told);
    const QString path = files() + "/" + file;
    nuvtest::openDefine(*m_window, documentWith(path));
    QVERIFY(node(3));
    QVERIFY(isReddish(shownAt(node(2))));
    // The slow one is still being read (a sound one may be there already).
    QVERIFY(told.isEmpty() || NuvModelLoader::instance().isReading(path));
    Ticker ticker([path] { return NuvModelLoader::instance().isReading(path); });

    QTRY_VERIFY(!NuvModelLoader::instance().isReading(path));
    QVERIFY2(ticker.longest < kLongestStall, qPrintable(QString::number(ticker.longest)));
    // The reader's 3 s are shorter than the bound: that the window went on is
    // shown by the timer ticking while the model was read (a window that
    // waited for the reader ticks only after it).
    QVERIFY2(told.isEmpty() || ticker.ticks >= 1, qPrintable(QString::number(ticker.ticks)));
    if (told.isEmpty()) {
        QVERIFY(warnings().isEmpty());
        QTRY_VERIFY(isReddish(shownAt(node(3))));
        return;
    }
    QTRY_COMPARE(warnings().size(), 1);
    const QString message = warnings().first();
    QVERIFY2(message.contains(file) && message.contains(told), qPrintable(message));
    QTRY_VERIFY(isGrey(shownAt(node(3))));
}

// An export needs the model's meshes: it waits for the read and then
// copies the model; cancelled, it copies nothing.
void TestModelReading::exportWaitsForTheModel_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("cancel");
    QTest::newRow("read") << "cube-on-export.obj" << false;
    QTest::newRow("cancelled") << "spins-on-export.ply" << true;
}

void TestModelReading::exportWaitsForTheModel()
{
    QFETCH(QString, file);
    QFETCH(bool, cancel);
    NuvModelReader::setTimeLimit(60);
    const QString path = files() + "/" + file;
    nuvtest::openDefine(*m_window, documentWith(path));
    QGuiApplication::clipboard()->setText("untouched");
    QTimer canceller;
    connect(&canceller, &QTimer::timeout, [&] {
        if (NuvModelProgress* bar = shownBar(); bar && cancel)
            clickCancel(bar);
    });
    canceller.start(100);
    m_window->ui->actionExport_Clipboard->trigger();
    canceller.stop();
    if (cancel) {
        QCOMPARE(QGuiApplication::clipboard()->text(), QString("untouched"));
        QTRY_VERIFY_WITH_TIMEOUT(readerProcesses().isEmpty(), kSoon);
        return;
    }
    const QImage copied = QGuiApplication::clipboard()->image();
    QCOMPARE(copied.size(), QSize(1280, 720));
    QVERIFY(isReddish(copied.pixelColor(640 + 216, 360)));
}

QTEST_MAIN(TestModelReading)
#include "tst_modelreading.moc"
