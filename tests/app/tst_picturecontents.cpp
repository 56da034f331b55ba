// Pictures whose files hold far more than their pixels (drawings holding
// large pictures, PNGs of thousands of compressed text chunks or of a
// hundred megabytes of text, a JPEG after 60 MB of comments) and drawings
// naming pictures elsewhere on the disk. Opened in a document or added with
// the Image tool, each is shown or stopped at its limit while the window
// goes on; a drawing shows nothing it names outside itself, and says so.
#include "nuvapptest.h"
#include "nuvhostilepictures.h"
#include "nuvmediafixtures.h"
#include "nuvtestwatch.h"

#include "kvttoolbox.h"
#include "tovramain.h"
#include "ui_tovramain.h"

#include "nuvnode.h"
#include "nuvpictureloader.h"
#include "nuvslide.h"
#include "nuvstrutil.h"
#include "nuvsysutil.h"
#include "nuvxmlutil.h"
#include "qogreglwidget.h"

#include <QClipboard>
#include <QImageWriter>
#include <QToolButton>
#include <sys/stat.h>

namespace {

using nuvtest::isBluish;
using nuvtest::isGreenish;
using nuvtest::isReddish;
using nuvtest::warnings;

const QColor kGreen(20, 190, 40);
const QColor kBlue(30, 60, 220);

QString files()
{
    return nuvtest::sandbox().path() + "/files";
}

// A document file of a red square on the left and a picture on the right.
QString documentFileWith(const QString& picture, const QString& name)
{
    const QString node = QString("<node nodeid='3' type='imagenode' image='%1' width='20' height='20' depth='0' "
                                 "pos='30,0,0' animatestyle='0'/>")
                             .arg(escape(picture));
    const QString file = nuvtest::sandbox().path() + "/" + name + ".kvt";
    return writeFileSafely(file, packXmlFrame(nuvtest::documentWithSquareAnd(node))) ? file : QString();
}

QByteArray jpegOf(const QColor& colour)
{
    QImage photo(64, 64, QImage::Format_RGB32);
    photo.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter(&buffer, "jpeg").write(photo);
    return bytes;
}

} // namespace

class TestPictureContents : public QObject, nuvtest::WindowTest
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();
    void costlyContentOpensWithinLimits_data();
    void costlyContentOpensWithinLimits();
    void costlyContentAddsWithinLimits_data();
    void costlyContentAddsWithinLimits();
    void drawingShowsNothingItNamesOutside_data();
    void drawingShowsNothingItNamesOutside();

private:
    void costlyContent_data();
    // Waits until the picture in the file is decoded or refused, the window's
    // timer ticking meanwhile; the longest gap between two ticks, or -1
    // when it never came to an end.
    qint64 settledAfter(const QString& file, const std::function<void()>& start);
    // Megabytes the program read from files during the last settledAfter:
    // the rest of a file beyond its picture's header and pixels is passed
    // over, or read by the picture reader in its own process.
    qint64 m_megabytesRead = 0;
    QToolButton* imageButton() { return m_window->m_pToolbox->findChild<QToolButton*>("btn_addimage"); }
};

void TestPictureContents::initTestCase()
{
    m_window = nuvtest::startWindowWithDocument();
    QVERIFY(m_window);
    m_window->resize(1400, 900);
    QVERIFY(QDir().mkpath(files() + "/elsewhere"));
    const QString f = files() + "/";
    QVERIFY(writeFileSafely(f + "two-8000.svg", nuvtest::svgHolding(nuvtest::deepPng(QSize(8000, 8000), kGreen), 2)));
    QVERIFY(writeFileSafely(f + "two-1000.svg", nuvtest::svgHolding(nuvtest::deepPng(QSize(1000, 1000), kGreen), 2)));
    QVERIFY(writeFileSafely(f + "ztxt.png", nuvtest::pngOfCompressedText(kGreen, 3000)));
    QVERIFY(nuvtest::writePngOfText(f + "text.png", kGreen, qint64(100) << 20));
    QVERIFY(nuvtest::writeJpegAfterComments(f + "comments.jpg", jpegOf(kGreen), qint64(60) << 20));
    QVERIFY(writeFileSafely(f + "elsewhere/private.png", nuvtest::plainPng(QSize(40, 40), kGreen)));
    QVERIFY(::mkfifo(QFile::encodeName(f + "elsewhere/pipe").constData(), 0600) == 0);
}

void TestPictureContents::init()
{
    nuvtest::installDefaultHandler();
    NuvPrompt::clearLog();
    nuvtest::openDefine(*m_window, nuvtest::documentWithSquareAnd(QString()));
}

void TestPictureContents::cleanupTestCase()
{
    closeWindow();
}

qint64 TestPictureContents::settledAfter(const QString& file, const std::function<void()>& start)
{
    bool settled = false;
    nuvtest::Ticker ticker([&settled] { return !settled; });
    const qint64 readBefore = nuvtest::bytesRead();
    start();
    // Asked as the view asks it, without drawing here.
    NuvPictureLoader& loader = NuvPictureLoader::instance();
    const bool ended = QTest::qWaitFor(
        [&] {
            return !warnings().isEmpty() || loader.hasFailed(file) || !loader.picture(file, QSize(512, 512)).isNull();
        },
        nuvtest::kPatienceMs);
    settled = true;
    m_megabytesRead = (nuvtest::bytesRead() - readBefore) >> 20;
    return ended ? ticker.longest : -1;
}

void TestPictureContents::costlyContent_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("refusal"); // words of the reason told; empty when shown
    // The most megabytes the program reads: far below a PNG's text, while
    // each look at a JPEG's header reads the head of each segment in a
    // block of the file's buffer.
    QTest::addColumn<qint64>("mostRead");
    const QString f = files() + "/";
    QTest::newRow("drawing holding two pictures of 8000 x 8000")
        << f + "two-8000.svg" << "million pixels together" << qint64(16);
    QTest::newRow("drawing holding two pictures of 1000 x 1000") << f + "two-1000.svg" << "" << qint64(16);
    QTest::newRow("png of 3,000 compressed text chunks") << f + "ztxt.png" << "" << qint64(16);
    QTest::newRow("png of 100 MB of text") << f + "text.png" << "" << qint64(16);
    QTest::newRow("jpeg after 60 MB of comments") << f + "comments.jpg" << "" << qint64(160);
}

void TestPictureContents::costlyContentOpensWithinLimits_data()
{
    costlyContent_data();
}

// Opened in a document, the picture is shown, or told with its limit, and
// the window's timer never stands still for a second.
void TestPictureContents::costlyContentOpensWithinLimits()
{
    QFETCH(QString, file);
    QFETCH(QString, refusal);
    QFETCH(qint64, mostRead);
    const QString document = documentFileWith(file, QFileInfo(file).completeBaseName());
    QVERIFY(!document.isEmpty());
    nuvtest::answerOpenWith(document);
    const qint64 longest = settledAfter(file, [this] { QVERIFY(m_window->on_open_triggered()); });
    QCOMPARE(doc()->m_szFile, document);
    QVERIFY2(longest >= 0 && longest < 1000, qPrintable(QString("the window stood still for %1 ms").arg(longest)));
    QVERIFY2(m_megabytesRead < mostRead, qPrintable(QString("%1 MB read").arg(m_megabytesRead)));
    if (refusal.isEmpty()) {
        QVERIFY2(warnings().isEmpty(), qPrintable(warnings().join('\n')));
        QTRY_VERIFY(isGreenish(shownAt(node(3))));
    } else {
        QTRY_COMPARE(warnings().size(), 1);
        QVERIFY2(warnings().first().contains(refusal) && warnings().first().contains(QDir::toNativeSeparators(file)),
                 qPrintable(warnings().first()));
        QTRY_VERIFY(isReddish(shownAt(node(2))));
    }
}

void TestPictureContents::costlyContentAddsWithinLimits_data()
{
    costlyContent_data();
}

// Added with the Image tool, the same: shown, or told with its limit and
// not added, the window's timer ticking throughout.
void TestPictureContents::costlyContentAddsWithinLimits()
{
    QFETCH(QString, file);
    QFETCH(QString, refusal);
    QFETCH(qint64, mostRead);
    NuvPrompt::setHandler([file](const NuvPromptRequest& r) -> std::optional<QVariant> {
        if (r.kind == NuvPromptRequest::OpenFile)
            return file;
        return nuvtest::defaultAnswer(r);
    });
    const QVector<NuvNode*> before = doc()->currentSlide()->m_pRoot->m_children;
    const qint64 longest = settledAfter(file, [this] { QTest::mouseClick(imageButton(), Qt::LeftButton); });
    QVERIFY2(longest >= 0 && longest < 1000, qPrintable(QString("the window stood still for %1 ms").arg(longest)));
    QVERIFY2(m_megabytesRead < mostRead, qPrintable(QString("%1 MB read").arg(m_megabytesRead)));
    const QVector<NuvNode*> after = doc()->currentSlide()->m_pRoot->m_children;
    if (!refusal.isEmpty()) {
        QTRY_COMPARE(warnings().size(), 1);
        QVERIFY2(warnings().first().contains(refusal), qPrintable(warnings().first()));
        QCOMPARE(after, before);
        return;
    }
    QVERIFY2(warnings().isEmpty(), qPrintable(warnings().join('\n')));
    QCOMPARE(after.size(), before.size() + 1);
    QTRY_VERIFY(isGreenish(shownAt(after.last())));
}

void TestPictureContents::drawingShowsNothingItNamesOutside_data()
{
    QTest::addColumn<QStringList>("named");
    const QString elsewhere = files() + "/elsewhere/";
    QTest::newRow("a picture elsewhere on the disk") << QStringList{elsewhere + "private.png"};
    QTest::newRow("a FIFO") << QStringList{elsewhere + "pipe"};
    QTest::newRow("both, and the picture by a name relative to the drawing")
        << QStringList{elsewhere + "pipe", elsewhere + "private.png", "elsewhere/private.png"};
}

// A drawing sent by someone else names a picture at a path on the user's
// disk, or a FIFO: the document opens, the drawing shows itself (blue)
// without any of them, an export has no pixel of the private picture
// (green), and the window says once that the drawing's outside pictures
// were left out.
void TestPictureContents::drawingShowsNothingItNamesOutside()
{
    QFETCH(QStringList, named);
    QString images;
    for (int i = 0; i < named.size(); ++i)
        images += QString("<image x='%1' y='0' width='100' height='100' xlink:href='%2'/>")
                      .arg(100 * i)
                      .arg(escape(named[i]));
    const QString drawing = files() + QString("/naming%1.svg").arg(qHash(QTest::currentDataTag()));
    QVERIFY(writeFileSafely(drawing, QString("<svg xmlns='http://www.w3.org/2000/svg' "
                                             "xmlns:xlink='http://www.w3.org/1999/xlink' width='%1' height='100'>"
                                             "<rect width='%1' height='100' fill='%2'/>%3</svg>")
                                         .arg(100 * named.size())
                                         .arg(kBlue.name(), images)
                                         .toUtf8()));
    const QString document = documentFileWith(drawing, "naming");
    QVERIFY(!document.isEmpty());
    nuvtest::answerOpenWith(document);
    QVERIFY(m_window->on_open_triggered());
    QCOMPARE(doc()->m_szFile, document);
    m_window->ui->actionExport_Clipboard->trigger();
    const QImage copied = QGuiApplication::clipboard()->image();
    QCOMPARE(copied.size(), QSize(1280, 720));
    // The drawing fills the node, 30 units right of the frame's middle.
    const QRect area(640 + 216 - 60, 360 - 60, 120, 120);
    int blue = 0, green = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            blue += isBluish(copied.pixelColor(x, y));
            green += isGreenish(copied.pixelColor(x, y));
        }
    QVERIFY2(blue > 1000 && green == 0, qPrintable(QString("%1 blue, %2 green").arg(blue).arg(green)));
    QTRY_COMPARE(warnings().size(), 1);
    const QString told = warnings().first();
    QVERIFY2(told.contains(QDir::toNativeSeparators(drawing)) && told.contains("other files"), qPrintable(told));
    for (int i = 0; i < 3; ++i)
        shownAt(node(3));
    QTest::qWait(100);
    QCOMPARE(warnings().size(), 1);
}

NUV_TEST_MAIN(TestPictureContents)
#include "tst_picturecontents.moc"
