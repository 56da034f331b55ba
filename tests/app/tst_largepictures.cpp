#include "nuvapptest.h"
#include "nuvhostilepictures.h"
#include "nuvmediafixtures.h"
#include "nuvtestwatch.h"

#include "tovramain.h"
#include "ui_tovramain.h"

#include "nuvnode.h"
#include "nuvpicture.h"
#include "nuvpictureloader.h"
#include "nuvstrutil.h"
#include "nuvsysutil.h"
#include "qogreglwidget.h"

#include <QClipboard>
#include <QElapsedTimer>
#include <zlib.h>

namespace {

using nuvtest::warnings;
using nuvtest::Ticker;
using nuvtest::isBluish;
using nuvtest::isReddish;

// How long a picture of hundreds of megabytes may take to decode and show
// on a machine loaded many times over.
const int kDecodePatienceMs = 600000;

QString files()
{
    return nuvtest::sandbox().path() + "/files";
}

// A document of a red square on the left and a picture on the right.
QString documentWith(const QString& picture)
{
    const QString node = QString("<node nodeid='3' type='imagenode' image='%1' width='20' height='20' depth='0' "
                                 "pos='30,0,0' animatestyle='0'/>")
                             .arg(escape(picture));
    return nuvtest::documentWithSquareAnd(node);
}

QByteArray be32(quint32 v)
{
    const char b[4] = {char(v >> 24), char(v >> 16), char(v >> 8), char(v)};
    return QByteArray(b, 4);
}

QByteArray chunk(const char* kind, const QByteArray& data)
{
    const QByteArray body = kind + data;
    return be32(quint32(data.size())) + body +
           be32(quint32(crc32(0, reinterpret_cast<const Bytef*>(body.constData()), uInt(body.size()))));
}

// A real blue PNG of size, deflated row by row as it is written: the first
// row a blue pixel and the same again, the others the same as the one
// above. Hundreds of megabytes of pixels in a file of a few hundred
// kilobytes, made in a fraction of a second.
bool writeLargePng(const QString& path, const QSize& size)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    QByteArray header = be32(quint32(size.width())) + be32(quint32(size.height()));
    header += QByteArray("\x08\x02\x00\x00\x00", 5);
    f.write(QByteArray("\x89PNG\r\n\x1a\n", 8) + chunk("IHDR", header));
    QByteArray row(1 + 3 * size.width(), '\0');
    row[0] = 1; // each pixel from the one before it
    row[3] = char(255);
    f.write(chunk("IDAT", nuvtest::deflatedFlatRows(row, size.height())) + chunk("IEND", QByteArray()));
    return f.flush();
}

} // namespace

// A large picture decodes while the window goes on: the document shows at
// once and the picture when it is there, and an export waits for it. One
// over the pixel budget is told by name and the limit.
class TestLargePictures : public QObject, nuvtest::WindowTest
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();
    void documentShowsBeforeItsLargePicture();
    void exportWaitsForTheLargePicture();
    void pictureOverTheBudgetIsToldOnce();

};

void TestLargePictures::initTestCase()
{
    m_window = nuvtest::startWindowWithDocument();
    QVERIFY(m_window);
    m_window->resize(1400, 900);
    QDir().mkpath(files());
}

void TestLargePictures::init()
{
    nuvtest::installDefaultHandler();
    NuvPrompt::clearLog();
}

void TestLargePictures::cleanupTestCase()
{
    closeWindow();
}

// 10000 x 10000 pixels, right at the budget, take seconds to decode: the
// view shows the square without the picture first, the timers keep
// ticking, and the picture comes without anything else done.
void TestLargePictures::documentShowsBeforeItsLargePicture()
{
    const QString file = files() + "/large-on-open.png";
    QVERIFY(writeLargePng(file, QSize(10000, 10000)));
    nuvtest::openDefine(*m_window, documentWith(file));
    QVERIFY(node(3));
    // From the open's end: the open itself takes its time on a busy machine,
    // the decode none of it.
    Ticker ticker([file] { return NuvPictureLoader::instance().isDecoding(file); });
    // On a busy machine the decode may end within the open; the timers need
    // only tick while it still runs.
    const bool decodingAfterOpen = NuvPictureLoader::instance().isDecoding(file);
    int framesWithout = 0;
    bool shown = false;
    QElapsedTimer clock;
    clock.start();
    while (!shown && clock.elapsed() < kDecodePatienceMs) {
        const QColor square = shownAt(node(2));
        shown = isBluish(shownAt(node(3)));
        framesWithout += isReddish(square) && !shown;
        QTest::qWait(20);
    }
    QVERIFY(shown);
    QVERIFY2(framesWithout >= 1, "the picture was decoded in the first frame");
    QVERIFY(!decodingAfterOpen || ticker.ticks >= 1);
    // Catches a window that stands still for the decode, yet holds on a
    // machine loaded many times over.
    QVERIFY2(ticker.longest < 20000, qPrintable(QString("%1 ms").arg(ticker.longest)));
    QVERIFY(warnings().isEmpty());
}

// A render for export, asked for while the picture has not been decoded,
// has it.
void TestLargePictures::exportWaitsForTheLargePicture()
{
    const QString file = files() + "/large-on-export.png";
    QVERIFY(writeLargePng(file, QSize(8000, 6000)));
    nuvtest::openDefine(*m_window, documentWith(file));
    QVERIFY(node(3));
    QVERIFY(!isBluish(shownAt(node(3))));
    QVERIFY(NuvPictureLoader::instance().isDecoding(file));
    m_window->ui->actionExport_Clipboard->trigger();
    const QImage copied = QGuiApplication::clipboard()->image();
    QCOMPARE(copied.size(), QSize(1280, 720));
    // The picture's middle, 30 units right of the frame's middle.
    QVERIFY(isBluish(copied.pixelColor(640 + 216, 360)));
    QTRY_VERIFY_WITH_TIMEOUT(isBluish(shownAt(node(3))), kDecodePatienceMs);
}

// An animated GIF whose frames together pass the budget: refused before
// decoding, and told once with its name and the limit; the rest of the
// document shows.
void TestLargePictures::pictureOverTheBudgetIsToldOnce()
{
    const QString file = files() + "/over-budget.gif";
    QVERIFY(writeFileSafely(file, nuvtest::gifFrames(QSize(16000, 16000), 300)));
    nuvtest::openDefine(*m_window, documentWith(file));
    QVERIFY(node(3));
    QVERIFY(isReddish(shownAt(node(2))));
    QTRY_COMPARE(warnings().size(), 1);
    const QString message = warnings().first();
    QVERIFY2(message.contains(file) && message.contains(NuvPicture::overBudgetMessage()), qPrintable(message));
    for (int i = 0; i < 5; ++i)
        shownAt(node(3));
    QTest::qWait(100);
    QCOMPARE(warnings().size(), 1);
}

NUV_TEST_MAIN(TestLargePictures)
#include "tst_largepictures.moc"
