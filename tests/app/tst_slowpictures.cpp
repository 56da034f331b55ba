// Pictures picked to add or to show that take long to read: a header of
// thousands of compressed texts, a large picture of hundreds of scans.
// Through the tool box's Image button, the property panel's background
// image and an image object's own picture, the window goes on while the
// picture is read, the bar comes with a Cancel, and a Cancel, or a close
// of the window, changes nothing and ends the picture reader it started.
#include "nuvapptest.h"
#include "nuvhostilepictures.h"
#include "nuvmediafixtures.h"
#include "nuvtestprocesses.h"
#include "nuvtestwatch.h"
#include "nuvtestxcb.h"

#include "kvttoolbox.h"
#include "tovraproperty.h"

#include "nuvattribute.h"
#include "nuvnode.h"
#include "nuvsysutil.h"
#include "nuvslide.h"

#include <QAction>
#include <QMenu>
#include <QProgressDialog>
#include <QPushButton>
#include <QToolButton>

namespace {

const char* const kDocument =
    "<presentation size='1280:720:Pixel:72:Pixel/Inch:1' background=\"&lt;node type='backgroundnode' "
    "backgroundtype='color' backgroundcolor='1,1,1,1'/&gt;\"><slide id='1' name='main'>"
    "<node nodeid='2' type='imagenode' image='%1' width='20' height='20'/></slide></presentation>";

QString files()
{
    return nuvtest::sandbox().path() + "/slow pictures";
}

// A one-pixel PNG whose header is followed by count compressed texts of a
// few kilobytes each, every one inflating to 8 MB: the decoder inflates
// them all before it reaches the picture.
QByteArray pngOfTexts(int count)
{
    const QByteArray text = qCompress(QByteArray(8 << 20, 'a'), 9).mid(4);
    return nuvtest::pngOf(QSize(1, 1), nuvtest::pngChunk("zTXt", QByteArray("Comment\0\0", 9) + text).repeated(count));
}

// The visible document bar, if any.
QProgressDialog* shownBar()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->objectName() == "NuvDocumentProgress")
            return qobject_cast<QProgressDialog*>(w);
    return nullptr;
}

} // namespace

class TestSlowPictures : public QObject, public nuvtest::WindowTest
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();
    void slowPictureKeepsTheWindowGoing_data();
    void slowPictureKeepsTheWindowGoing();
    void closeDuringTheReadClosesTheWindow();

private:
    // Picks file as the way does: the tool box's Image button, the panel's
    // background image, or the Image… choice of the image object.
    void pick(const QString& way);
    QVector<NuvNode*> nodes() { return doc()->currentSlide()->m_pRoot->m_children; }
    QString background() { return doc()->GetBackGround("<node/>", false); }
};

void TestSlowPictures::initTestCase()
{
    QVERIFY(QDir().mkpath(files()));
    QVERIFY(writeFileSafely(files() + "/ordinary.png", nuvtest::plainPng(QSize(40, 30), Qt::blue)));
    QVERIFY(writeFileSafely(files() + "/texts.png", pngOfTexts(200)));
    // 100 million pixels, within the budget, of 450 scans the decoder walks
    // every block of the picture for: seconds of decoding at any size.
    QVERIFY(writeFileSafely(files() + "/scans.jpg", nuvtest::progressiveJpeg(QSize(10000, 10000), 1, 450)));
    m_window = nuvtest::startWindowWithDocument();
    QVERIFY(m_window);
    m_window->resize(1000, 700);
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get(), nuvtest::kPatienceMs));
}

void TestSlowPictures::init()
{
    if (!m_window)
        m_window = nuvtest::startWindowWithDocument();
    QVERIFY(m_window);
    nuvtest::openDefine(*m_window, QString(kDocument).arg(files() + "/ordinary.png"));
    QVERIFY(doc());
    NuvPrompt::clearLog();
}

void TestSlowPictures::cleanupTestCase()
{
    closeWindow();
    nuvtest::installDefaultHandler();
}

void TestSlowPictures::pick(const QString& way)
{
    if (way == "tool box") {
        QTest::mouseClick(m_window->m_pToolbox->findChild<QToolButton*>("btn_addimage"), Qt::LeftButton);
    } else if (way == "background image") {
        for (QAction* a : m_window->m_pProperty->m_pBackgroundMenu->actions())
            if (a->data().toString() == "image")
                a->trigger();
    } else {
        view()->m_pManipulator->clearNode(true);
        view()->m_pManipulator->addNode(node(2), true);
        view()->m_pManipulator->editNode();
    }
}

void TestSlowPictures::slowPictureKeepsTheWindowGoing_data()
{
    QTest::addColumn<QString>("way");
    QTest::addColumn<QString>("file");
    // Slow to read whatever reads its header: its decode itself takes long.
    QTest::addColumn<bool>("slowDecode");
    for (const char* way : {"tool box", "background image", "image object"}) {
        QTest::addRow("%s, 200 compressed texts", way) << way << "texts.png" << false;
        QTest::addRow("%s, JPEG of 450 scans", way) << way << "scans.jpg" << true;
    }
}

// The window's timer ticks on while the picture is read; its bar shows,
// and its Cancel returns at once with nothing added and nothing changed:
// the document, its history and its background stay as they were, nothing
// is told, and the picture reader the read started ends. A header that
// reads quickly (once headers are read at a fixed cost) is added as any
// picture is.
void TestSlowPictures::slowPictureKeepsTheWindowGoing()
{
    QFETCH(QString, way);
    QFETCH(QString, file);
    QFETCH(bool, slowDecode);
    // A file of its own: what was read of another is not read again.
    const QString path = files() + "/" + way + " " + file;
    QVERIFY(QFile::copy(files() + "/" + file, path));
    nuvtest::answerOpenWith(path);
    const int objects = nodes().size();
    const int history = doc()->historySize();
    const QString backgroundBefore = background();
    const QString pictureBefore = node(2)->m_pAttribute->attrValue("image", "");

    bool barSeen = false, cancelled = false, picking = true;
    QTimer watch;
    connect(&watch, &QTimer::timeout, [&] {
        if (QProgressDialog* bar = shownBar()) {
            barSeen = true;
            if (auto* button = bar->findChild<QPushButton*>()) {
                button->click();
                cancelled = true;
            }
        }
    });
    watch.start(20);
    nuvtest::Ticker ticker([&] { return picking; });
    pick(way);
    // Whatever held the loop shows in the first tick after.
    const int ticks = ticker.ticks;
    QTRY_VERIFY(ticker.ticks > ticks);
    picking = false;
    watch.stop();
    QVERIFY2(ticker.longest <= 1000, qPrintable(QString("the window stood still for %1 ms").arg(ticker.longest)));
    if (!barSeen) {
        QVERIFY2(!slowDecode, "no bar came for a picture that decodes slowly");
        QCOMPARE(nuvtest::told(), QStringList());
        return;
    }
    QVERIFY(cancelled);
    QCOMPARE(nodes().size(), objects);
    QCOMPARE(doc()->historySize(), history);
    QCOMPARE(background(), backgroundBefore);
    QCOMPARE(node(2)->m_pAttribute->attrValue("image", ""), pictureBefore);
    QCOMPARE(nuvtest::told(), QStringList());
    QTRY_VERIFY(nuvtest::childrenNamed("nuvpicturereader").isEmpty());
}

// A window manager's close of the window while a picture is read gives up
// the read as Cancel does: nothing is added, the picture reader ends and
// the window closes.
void TestSlowPictures::closeDuringTheReadClosesTheWindow()
{
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        QSKIP("closes come from the X server");
    nuvtest::XcbWindows windows;
    QVERIFY(windows.isConnected());
    nuvtest::answerOpenWith(files() + "/scans.jpg");
    const int objects = nodes().size();
    bool closeSent = false;
    QTimer watch;
    connect(&watch, &QTimer::timeout, [&] {
        if (!closeSent && shownBar()) {
            closeSent = true;
            windows.askToClose(xcb_window_t(m_window->winId()));
        }
    });
    watch.start(20);
    pick("tool box");
    watch.stop();
    QVERIFY(closeSent);
    QCOMPARE(nodes().size(), objects);
    QTRY_VERIFY(!m_window->isVisible());
    QTRY_VERIFY(nuvtest::childrenNamed("nuvpicturereader").isEmpty());
    closeWindow();
}

NUV_TEST_MAIN_ON_X(TestSlowPictures)
#include "tst_slowpictures.moc"
