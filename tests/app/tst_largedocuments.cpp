// Documents of thousands of objects, or of one huge attribute, through the
// real window: they open, the window goes on painting and answering while
// they are read and their objects built, each object shows as it is ready,
// and a Cancel of the open holds.
#include "nuvapptest.h"
#include "nuvtestwatch.h"

#include "nuvnode.h"
#include "nuvslide.h"
#include "nuvstrutil.h"
#include "nuvsysutil.h"
#include "nuvxmlgate.h"
#include "nuvxmlutil.h"

#include <QElapsedTimer>
#include <QProgressDialog>
#include <QPushButton>
#include <QSet>

namespace {

// A small file within every limit that still takes seconds to read: one
// attribute of 60 MB.
QByteArray slowDocument()
{
    return qCompress("<presentation size='1280:720:Pixel:72:Pixel/Inch:1' junk='" + QByteArray(60 << 20, 'a')
                         + "'><slide id='1' name='main'/></presentation>",
                     9);
}

// Texts of their own words and ellipses spread over the frame, bevelled
// when asked; a white background.
QString documentOf(int objects, bool bevelled)
{
    const QString background =
        escape("<node type='backgroundnode' backgroundtype='color' backgroundcolor='1,1,1,1'/>");
    QString xml = QString("<presentation size='1280:720:Pixel:72:Pixel/Inch:1' background=\"%1\">"
                          "<slide id='1' name='main'>")
                      .arg(background);
    const QString bevel = bevelled ? " bevel='2' bevelheight='0.2'" : "";
    for (int i = 0; i < objects; ++i) {
        const QString pos = QString("%1,%2,0").arg(i % 100 - 50).arg(i / 100 % 60 - 30);
        xml += i % 2 ? QString("<node nodeid='%1' type='basenode' width='2' height='2' pos='%2'>"
                               "<shapeelement shapetype='ellipse' fillcolor='0,0,1'%3/></node>")
                           .arg(i + 2)
                           .arg(pos, bevel)
                     : QString("<node nodeid='%1' type='basenode' subtype='text' width='6' height='2' pos='%2'>"
                               "<textelement text='Node %1' type='1' depth='0.5' fillcolor='1,0,0'%3/></node>")
                           .arg(i + 2)
                           .arg(pos, bevel);
    }
    return xml + "</slide></presentation>";
}

QString answeredFile;

void answerOpenWith(const QString& file)
{
    answeredFile = file;
    NuvPrompt::setHandler([](const NuvPromptRequest& r) -> std::optional<QVariant> {
        if (r.kind == NuvPromptRequest::OpenFile)
            return answeredFile;
        return nuvtest::defaultAnswer(r);
    });
}

} // namespace

class TestLargeDocuments : public QObject, public nuvtest::WindowTest
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void tenThousandObjectsOpen();
    void cancelledWhileShowing();
    void timersRunBetweenTheFramesOfHeavyObjects();
    void slowDocumentKeepsTheWindowGoing_data();
    void slowDocumentKeepsTheWindowGoing();
    void cancelledOpensHoldUpNoOpenAfterThem();

private:
    // File > Open, answered with the file: whether it opened, and in said
    // the first information or warning it gave.
    bool openSayingNothing(QString& said)
    {
        NuvPrompt::clearLog();
        const bool opened = m_window->on_open_triggered();
        for (const NuvPromptRequest& r : NuvPrompt::log())
            if (said.isEmpty() && (r.kind == NuvPromptRequest::Information || r.kind == NuvPromptRequest::Warning))
                said = r.text;
        return opened;
    }
    QString write(const QString& name, const QString& xml)
    {
        const QString path = m_dir.path() + '/' + name;
        return writeFileSafely(path, packXmlFrame(xml)) ? path : QString();
    }
    // File > Open of the file: how long it took, or -1 when it did not open.
    qint64 timedOpen(const QString& file)
    {
        answerOpenWith(file);
        QElapsedTimer took;
        took.start();
        return m_window->on_open_triggered() ? took.elapsed() : -1;
    }
    QTemporaryDir m_dir;
};

void TestLargeDocuments::init()
{
    m_window = nuvtest::startWindowWithDocument();
    QVERIFY(m_window);
    // The window's size is not the document's.
    m_window->resize(900, 650);
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get(), nuvtest::kPatienceMs));
}

void TestLargeDocuments::cleanup()
{
    if (m_window)
        closeWindow();
    nuvtest::installDefaultHandler();
}

// Ten thousand ordinary objects open through File > Open. The window's
// event loop turns while they are built, the view draws them over several
// frames as they come, and its last frame shows them all.
void TestLargeDocuments::tenThousandObjectsOpen()
{
    const QString file = write("ten thousand 'objects'.kvt", documentOf(10000, false));
    QVERIFY(!file.isEmpty());
    answerOpenWith(file);
    int ticks = 0;
    QTimer tick;
    connect(&tick, &QTimer::timeout, [&] { ++ticks; });
    tick.start(0);
    const quint64 framesBefore = view()->framesRendered();
    QString said;
    const bool opened = openSayingNothing(said);
    tick.stop();
    QVERIFY2(said.isEmpty(), qPrintable(said));
    QVERIFY(opened);
    QCOMPARE(doc()->currentSlide()->m_pRoot->m_children.size(), 10000);
    QVERIFY2(ticks > 1, "the window stood still while the objects were built");
    QVERIFY2(view()->framesRendered() > framesBefore + 1, "the objects were not shown as they came");
    QVERIFY(view()->frameComplete());
    // The last frame shows the first text and the last ellipse.
    for (int id : {2, 10001}) {
        const QColor shown = shownAt(node(id));
        QVERIFY2(shown != QColor(Qt::white), qPrintable(QString("object %1 is not shown").arg(id)));
    }
}

// A Cancel while the objects come in leaves the empty document a failed
// open leaves, says nothing more, and the file stays as it was.
void TestLargeDocuments::cancelledWhileShowing()
{
    const QString file = write("bevelled.kvt", documentOf(10000, true));
    QVERIFY(!file.isEmpty());
    const QByteArray bytes = [&] {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    answerOpenWith(file);
    bool barSeen = false;
    QTimer watch;
    connect(&watch, &QTimer::timeout, [&] {
        auto* bar = m_window->findChild<QProgressDialog*>("NuvDocumentProgress");
        // Cancelled once the document is there and still coming in.
        if (bar && bar->isVisible() && m_window->m_pPresentation
            && m_window->m_pPresentation->m_szFile == file) {
            barSeen = true;
            if (auto* button = bar->findChild<QPushButton*>())
                button->click();
        }
    });
    watch.start(20);
    NuvPrompt::clearLog();
    const bool opened = m_window->on_open_triggered();
    watch.stop();
    QVERIFY(barSeen);
    QVERIFY(!opened);
    QVERIFY(doc()->m_szFile.isEmpty());
    QCOMPARE(doc()->currentSlide()->m_pRoot->m_children.size() < 10000, true);
    for (const NuvPromptRequest& r : NuvPrompt::log())
        QVERIFY2(r.kind != NuvPromptRequest::Information, qPrintable(r.text));
    QFile f(file);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), bytes);
}

// Thousands of like bevelled texts share one mesh, so they are all ready
// at once: the view still brings them in over several frames, and the
// window's timers run between every two of them.
void TestLargeDocuments::timersRunBetweenTheFramesOfHeavyObjects()
{
    QString xml = "<presentation size='1280:720:Pixel:72:Pixel/Inch:1'><slide id='1' name='main'>";
    for (int i = 0; i < 2000; ++i)
        xml += QString("<node nodeid='%1' type='basenode' subtype='text' width='6' height='2' pos='%2,%3,%4'>"
                       "<textelement text='Gold letters of a sign' type='1' depth='0.5' fillcolor='1,0.8,0.2' "
                       "bevel='3' bevelheight='0.3' bevelround='1'/></node>")
                   .arg(i + 2)
                   .arg(i % 50 * 2 - 50)
                   .arg(i / 50 % 40 * 1.5 - 30)
                   .arg(-(i % 9));
    const QString file = write("like texts.kvt", xml + "</slide></presentation>");
    QVERIFY(!file.isEmpty());
    answerOpenWith(file);
    // Each tick notes the frames rendered so far: two frames with no tick
    // between show as a count no tick saw.
    QSet<quint64> seen;
    QTimer tick;
    connect(&tick, &QTimer::timeout, [&] { seen.insert(view()->framesRendered()); });
    tick.start(0);
    const quint64 before = view()->framesRendered();
    QString said;
    const bool opened = openSayingNothing(said);
    tick.stop();
    QVERIFY2(said.isEmpty(), qPrintable(said));
    QVERIFY(opened);
    QVERIFY(view()->frameComplete());
    const quint64 after = view()->framesRendered();
    QVERIFY2(after > before + 2, "the objects were not brought in over several frames");
    QStringList unseen;
    for (quint64 frame = before + 1; frame < after; ++frame)
        if (!seen.contains(frame))
            unseen << QString::number(frame - before);
    QVERIFY2(unseen.isEmpty(), qPrintable("frames followed by another with no timer between: " + unseen.join(", ")));
}

void TestLargeDocuments::slowDocumentKeepsTheWindowGoing_data()
{
    QTest::addColumn<bool>("cancel");
    QTest::newRow("read to the end") << false;
    QTest::newRow("cancelled") << true;
}

// A small file within every limit can still take seconds to parse. The
// window goes on meanwhile, a bar comes with a
// Cancel, and a cancelled open leaves the document there as it was, untold.
void TestLargeDocuments::slowDocumentKeepsTheWindowGoing()
{
    QFETCH(bool, cancel);
    const QString file = nuvtest::sandbox().path() + "/slow.kvt";
    QVERIFY(writeFileSafely(file, slowDocument()));
    answerOpenWith(file);
    TovraMain& w = *m_window;
    const QString before = w.m_pPresentation->m_szFile;

    int ticks = 0;
    bool barSeen = false;
    QTimer tick;
    connect(&tick, &QTimer::timeout, [&] {
        ++ticks;
        auto* bar = w.findChild<QProgressDialog*>("NuvDocumentProgress");
        if (bar && bar->isVisible()) {
            barSeen = true;
            auto* button = bar->findChild<QPushButton*>();
            if (cancel && button)
                button->click();
        }
    });
    tick.start(20);
    NuvPrompt::clearLog();
    const bool opened = w.on_open_triggered();
    tick.stop();
    QVERIFY2(ticks > 0, "the window stood still while the document was read");
    if (cancel) {
        QVERIFY(barSeen);
        QVERIFY(!opened);
        QCOMPARE(w.m_pPresentation->m_szFile, before);
        for (const NuvPromptRequest& r : NuvPrompt::log())
            QVERIFY2(r.kind != NuvPromptRequest::Information, qPrintable(r.text));
    } else {
        QVERIFY(opened);
        QCOMPARE(w.m_pPresentation->m_szFile, file);
    }
}

// Ten opens of a slow document, each cancelled once its bar shows, hold up
// nothing: reads given up run where no later read waits for them, and the
// open of a small document after them takes about as long as its first
// open did.
void TestLargeDocuments::cancelledOpensHoldUpNoOpenAfterThem()
{
    // Objects of as many attributes as an object may have, each a hundred
    // letters long: seconds of reading, counted object by object.
    QString attributes;
    for (int i = 0; i < NuvXmlGate::kMaxAttributes - 6; ++i)
        attributes += QString(" k%1='%2'").arg(i).arg(QString(100, QChar('a' + i % 26)));
    QString xml = "<presentation size='1280:720:Pixel:72:Pixel/Inch:1'><slide id='1' name='main'>";
    for (int i = 0; i < 1900; ++i)
        xml += QString("<node nodeid='%1' type='basenode'%2/>").arg(i + 2).arg(attributes);
    const QString slow = write("long attributes.kvt", xml + "</slide></presentation>");
    QVERIFY(!slow.isEmpty());
    const QString small = write("one text.kvt", "<presentation size='1280:720:Pixel:72:Pixel/Inch:1'><slide id='1' "
                                                "name='main'><node nodeid='2' type='basenode' subtype='text' "
                                                "width='60' height='20'><textelement text='Hello' type='1'/></node>"
                                                "</slide></presentation>");
    QVERIFY(!small.isEmpty());
    const qint64 first = timedOpen(small);
    QVERIFY(first >= 0);

    int cancels = 0;
    QTimer watch;
    connect(&watch, &QTimer::timeout, [&] {
        auto* bar = m_window->findChild<QProgressDialog*>("NuvDocumentProgress");
        auto* button = bar && bar->isVisible() ? bar->findChild<QPushButton*>() : nullptr;
        if (button) {
            ++cancels;
            button->click();
        }
    });
    watch.start(20);
    for (int i = 0; i < 10; ++i) {
        NuvPrompt::clearLog();
        QCOMPARE(timedOpen(slow), qint64(-1));
        QVERIFY(nuvtest::told().isEmpty());
    }
    watch.stop();
    QCOMPARE(cancels, 10);
    QCOMPARE(doc()->m_szFile, small);

    const qint64 after = timedOpen(small);
    QVERIFY(after >= 0);
    QCOMPARE(doc()->m_szFile, small);
    QVERIFY2(after <= 10 * first,
             qPrintable(QString("the open took %1 ms after the cancels, %2 ms at first").arg(after).arg(first)));
}

NUV_TEST_MAIN(TestLargeDocuments)
#include "tst_largedocuments.moc"
