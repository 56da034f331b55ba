#include "nuvapptest.h"
#include "nuvmediafixtures.h"
#include "nuvtestwatch.h"

#include "tovramain.h"
#include "ui_tovramain.h"

#include "nuvmediamemory.h"
#include "nuvnode.h"
#include "nuvogrecontext.h"
#include "nuvpictureloader.h"
#include "nuvstrutil.h"
#include "qogreglwidget.h"

#include <QClipboard>
#include <functional>

namespace {

using nuvtest::isBluish;
using nuvtest::isGreenish;
using nuvtest::isReddish;
using nuvtest::warnings;

QString files()
{
    return nuvtest::sandbox().path() + "/shared";
}

bool writePicture(const QString& path, const QSize& size, const QColor& colour)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    return image.save(path, "PNG");
}

// How a document names a picture, each on a square 20 units a side at the
// given place; the square's own colour is green.
enum class Use { Picture, Fill, Layer, Background };

QString square(int id, const QPointF& at, const QString& texture)
{
    return QString("<node nodeid='%1' type='basenode' width='20' height='20' depth='0' pos='%2,%3,0' "
                   "animatestyle='0'><shapeelement shapetype='rect' fillcolor='0,1,0' bevelcolor='0,1,0'%4/></node>")
        .arg(id)
        .arg(at.x())
        .arg(at.y())
        .arg(texture.isEmpty() ? QString() : " filltexture=\"" + escape(texture) + "\"");
}

QString layers(const QStringList& paths)
{
    QString define = "|<multexture";
    for (int i = 0; i < paths.size(); ++i)
        define += QString(" texture%1='%2' mode%1='alpha' tile%1='1,1'").arg(i + 1).arg(escape(paths[i]));
    return define + "/>";
}

QString user(Use use, int id, const QPointF& at, const QString& path)
{
    switch (use) {
    case Use::Picture:
        return QString("<node nodeid='%1' type='imagenode' image='%2' width='20' height='20' depth='0' pos='%3,%4,0' "
                       "animatestyle='0'/>")
            .arg(id)
            .arg(escape(path))
            .arg(at.x())
            .arg(at.y());
    case Use::Fill:
        return square(id, at, path);
    case Use::Layer:
        return square(id, at, layers({path, path, path}));
    case Use::Background:
        return square(id, at, QString());
    }
    return QString();
}

// A document on white (or on the picture, as its background) of a red
// square (node 2) and the nodes.
QString document(const QString& nodes, const QString& background = QString())
{
    const QString define = background.isEmpty()
                               ? "<node type='backgroundnode' backgroundtype='color' backgroundcolor='1,1,1,1'/>"
                               : "<node type='backgroundnode' backgroundtype='image' backgroundimage='" +
                                     escape(background) + "'/>";
    return QString("<presentation size='1280:720:Pixel:72:Pixel/Inch:1' background=\"%1\"><slide id='1' "
                   "name='main'>%2</slide></presentation>")
        .arg(escape(define),
             "<node nodeid='2' type='basenode' width='20' height='20' depth='0' pos='-30,0,0' animatestyle='0'>"
             "<shapeelement shapetype='rect' fillcolor='1,0,0' bevelcolor='1,0,0'/></node>" +
                 nodes);
}

QString documentUsing(Use use, const QString& path)
{
    return document(user(use, 3, QPointF(30, 0), path), use == Use::Background ? path : QString());
}

} // namespace

Q_DECLARE_METATYPE(Use)

// Pictures are decoded off the window's thread, once per file whatever
// spelling of its path names it, and held within the media memory budget.
class TestSharedPictures : public QObject, nuvtest::WindowTest
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();
    void zeroFilledPictureLeavesTheWindowFree_data();
    void zeroFilledPictureLeavesTheWindowFree();
    void viewFrameShowsThePictureWhenDecoded_data();
    void viewFrameShowsThePictureWhenDecoded();
    void pictureNamedManyWaysIsDecodedOnce();
    void picturesOverTheBudgetEachStillShow();

private:
    // The view's frame now, rendered if something changed.
    QImage frame()
    {
        view()->repaint();
        QImage image(view()->size(), QImage::Format_ARGB32);
        view()->grabThumbnail(image, true);
        return image;
    }
    QColor colourOf(const QImage& image, int id) { return image.pixelColor(view()->nodeRect(node(id)).center().toPoint()); }
    // The colour of the view where the document's background shows.
    QColor backgroundOf(const QImage& image) { return image.pixelColor(image.width() / 2, image.height() / 6); }
    QColor shownBy(Use use, const QImage& image)
    {
        return use == Use::Background ? backgroundOf(image) : colourOf(image, 3);
    }
    void waitForQuiet() { QTRY_VERIFY(!NuvPictureLoader::instance().isDecodingAny()); }
};

void TestSharedPictures::initTestCase()
{
    m_window = nuvtest::startWindowWithDocument();
    QVERIFY(m_window);
    m_window->resize(1400, 900);
    QVERIFY(QDir().mkpath(files()));
}

void TestSharedPictures::init()
{
    nuvtest::installDefaultHandler();
    NuvPrompt::clearLog();
}

void TestSharedPictures::cleanup()
{
    NuvMediaMemory::instance().setBudget(0);
}

void TestSharedPictures::cleanupTestCase()
{
    closeWindow();
}

void TestSharedPictures::zeroFilledPictureLeavesTheWindowFree_data()
{
    QTest::addColumn<Use>("use");
    QTest::newRow("picture") << Use::Picture;
    QTest::newRow("fill texture") << Use::Fill;
    QTest::newRow("texture layer") << Use::Layer;
    QTest::newRow("background") << Use::Background;
}

// A file of 900 MB of zeros named ".png" (sparse: it takes no disk) is no
// picture: the frames go on without it, it is refused once read and told,
// and the surface keeps its own colour.
void TestSharedPictures::zeroFilledPictureLeavesTheWindowFree()
{
    QFETCH(Use, use);
    const QString folder = files() + "/zeros-" + QString(QTest::currentDataTag()).replace(' ', '-');
    const QString file = folder + "/.png";
    QVERIFY(QDir().mkpath(folder));
    QFile zeros(file);
    QVERIFY(zeros.open(QIODevice::WriteOnly));
    QVERIFY(zeros.resize(qint64(900) << 20));
    zeros.close();

    nuvtest::openDefine(*m_window, documentUsing(use, file));
    QVERIFY(node(3));
    // The frame the document opened with did not read it.
    QVERIFY(NuvPictureLoader::instance().isDecoding(file));
    QTRY_VERIFY(!NuvPictureLoader::instance().isDecoding(file));
    const QImage shown = frame();
    QVERIFY(isReddish(colourOf(shown, 2)));
    if (use == Use::Fill || use == Use::Layer)
        QVERIFY(isGreenish(colourOf(shown, 3)));
    // The one warning names the file that is no picture.
    QTRY_COMPARE(warnings().size(), 1);
    QVERIFY2(warnings().first().contains(QDir::toNativeSeparators(file)), qPrintable(warnings().first()));
}

void TestSharedPictures::viewFrameShowsThePictureWhenDecoded_data()
{
    QTest::addColumn<Use>("use");
    QTest::addColumn<QSize>("size");
    QTest::newRow("picture") << Use::Picture << QSize(1500, 1500);
    QTest::newRow("fill texture") << Use::Fill << QSize(1500, 1500);
    QTest::newRow("large texture layer") << Use::Layer << QSize(3000, 3000);
    QTest::newRow("background") << Use::Background << QSize(1500, 1500);
}

// The view's frames never decode a picture, whatever its size: the frame
// that asks for it shows the surface without it, and the picture shows
// once its decode ends.
void TestSharedPictures::viewFrameShowsThePictureWhenDecoded()
{
    QFETCH(Use, use);
    QFETCH(QSize, size);
    const QString file = files() + QString("/decoded-%1.png").arg(QTest::currentDataTag()).replace(' ', '-');
    QVERIFY(writePicture(file, size, QColor(20, 30, 220)));
    waitForQuiet();

    nuvtest::openDefine(*m_window, documentUsing(use, file));
    QVERIFY(node(3));
    const QImage first = frame();
    QVERIFY(NuvPictureLoader::instance().isDecodingAny());
    QVERIFY(!isBluish(shownBy(use, first)));
    QVERIFY(isReddish(colourOf(first, 2)));
    QTRY_VERIFY(isBluish(shownBy(use, frame())));
    QVERIFY(isReddish(colourOf(frame(), 2)));
    QVERIFY(warnings().isEmpty());
}

// One file named by pictures, fills and the three layers of multi-textures,
// through plain paths, "." and "//" in them and a link: one decode, which
// every object shows, and which an export shares.
void TestSharedPictures::pictureNamedManyWaysIsDecodedOnce()
{
    const QString folder = files() + "/once";
    QVERIFY(QDir().mkpath(folder + "/dir"));
    QVERIFY(writePicture(folder + "/dir/a.png", QSize(48, 48), QColor(20, 30, 220)));
    QVERIFY(QFile::link(folder + "/dir/a.png", folder + "/link.png"));
    const QStringList spellings{folder + "/dir/a.png", folder + "/dir/./a.png", folder + "/dir//a.png",
                                folder + "/link.png", folder + "/dir/../dir/./a.png"};
    QString nodes;
    QVector<int> ids;
    int id = 3;
    for (int row = 0; row < 3; ++row)
        for (int i = 0; i < spellings.size(); ++i) {
            const Use use = row == 0 ? Use::Picture : row == 1 ? Use::Fill : Use::Layer;
            const QPointF at(-6 + 21 * i, 30 - 24 * row);
            const QString path = spellings[i];
            nodes += use == Use::Layer ? square(id, at, layers({path, spellings[(i + 1) % spellings.size()],
                                                                spellings[(i + 2) % spellings.size()]}))
                                       : user(use, id, at, path);
            ids.append(id++);
        }
    waitForQuiet();
    const quint64 before = NuvPictureLoader::decodeCount();

    nuvtest::openDefine(*m_window, document(nodes));
    QVERIFY(node(ids.last()));
    const auto allShow = [&](const QImage& image) {
        for (int shown : qAsConst(ids))
            if (!isBluish(colourOf(image, shown)))
                return false;
        return isReddish(colourOf(image, 2));
    };
    QTRY_VERIFY(allShow(frame()));
    waitForQuiet();
    QCOMPARE(NuvPictureLoader::decodeCount() - before, quint64(1));

    m_window->ui->actionExport_Clipboard->trigger();
    const QImage copied = QGuiApplication::clipboard()->image();
    QCOMPARE(copied.size(), QSize(1280, 720));
    // The middle of the top left object, at 7.2 pixels a unit from the
    // frame's middle.
    QVERIFY(isBluish(copied.pixelColor(int(640 - 6 * 7.2), int(360 - 30 * 7.2))));
    QCOMPARE(NuvPictureLoader::decodeCount() - before, quint64(1));
    QVERIFY(warnings().isEmpty());
}

// Eight pictures in view where the budget holds two of them: the decodes
// held stay within the budget, yet every picture shows, and one dropped
// from memory shows again when a document names it anew. The textures of
// pictures no document shows any more are released.
void TestSharedPictures::picturesOverTheBudgetEachStillShow()
{
    const QSize size(256, 256);
    const qint64 budget = 2 * qint64(size.width()) * size.height() * 4 + 1000;
    QVector<QColor> colours;
    QString nodes;
    QStringList paths;
    for (int i = 0; i < 8; ++i) {
        colours.append(QColor::fromHsv(i * 45, 255, 230));
        paths.append(files() + QString("/budget-%1.png").arg(i));
        QVERIFY(writePicture(paths.last(), size, colours.last()));
        nodes += user(Use::Picture, 3 + i, QPointF(-45 + 30 * (i % 4), 20 - 40 * (i / 4)), paths.last());
    }
    waitForQuiet();
    NuvMediaMemory& memory = NuvMediaMemory::instance();
    memory.setBudget(budget);
    nuvtest::openDefine(*m_window, document(nodes));
    QVERIFY(node(10));
    qint64 mostHeld = 0;
    const auto showing = [&](int count) {
        const QImage image = frame();
        mostHeld = qMax(mostHeld, memory.held());
        for (int i = 0; i < count; ++i)
            if (nuvtest::hueDistance(nuvtest::hueOf(colourOf(image, 3 + i)), nuvtest::hueOf(colours[i])) > 15)
                return false;
        return true;
    };
    QTRY_VERIFY(showing(8));
    QVERIFY2(mostHeld > 0 && mostHeld <= budget, qPrintable(QString("%1 bytes held").arg(mostHeld)));
    const int textures = NuvOgreContext::instance().textureCount();
    QVERIFY(textures >= 8);

    // Another document shows only the first picture, dropped long since.
    nuvtest::openDefine(*m_window, document(user(Use::Picture, 3, QPointF(30, 0), paths.first())));
    QTRY_VERIFY(showing(1));
    QVERIFY2(memory.held() > 0 && memory.held() <= budget, qPrintable(QString("%1 bytes held").arg(memory.held())));
    // Objects no frame shows are let go of after a few frames.
    QTRY_VERIFY((view()->sceneChanged(), frame(), NuvOgreContext::instance().textureCount() <= textures - 7));
    QVERIFY(warnings().isEmpty());
}

NUV_TEST_MAIN(TestSharedPictures)
#include "tst_sharedpictures.moc"
