#include "nuvmediafixtures.h"
#include "nuvtestenv.h"

#include "nuvpicture.h"

namespace {

QString dir()
{
    return nuvtest::sandbox().path() + "/pictures";
}

const QColor kQuarters[4] = {QColor(230, 20, 20), QColor(20, 200, 40), QColor(20, 40, 230), QColor(240, 220, 20)};

// Four quarters in four colours (top left, top right, bottom left, bottom
// right); with clearCorner the bottom right one is transparent.
QImage quarters(const QSize& size, bool clearCorner)
{
    QImage image(size, QImage::Format_ARGB32);
    const int w = size.width() / 2, h = size.height() / 2;
    QPainter p(&image);
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.fillRect(0, 0, w, h, kQuarters[0]);
    p.fillRect(w, 0, size.width() - w, h, kQuarters[1]);
    p.fillRect(0, h, w, size.height() - h, kQuarters[2]);
    p.fillRect(w, h, size.width() - w, size.height() - h, clearCorner ? QColor(Qt::transparent) : kQuarters[3]);
    return image;
}

bool close(const QColor& a, const QColor& b)
{
    return qAbs(a.red() - b.red()) <= 12 && qAbs(a.green() - b.green()) <= 12 && qAbs(a.blue() - b.blue()) <= 12
           && qAbs(a.alpha() - b.alpha()) <= 12;
}

QString convertedBy(const QString& from, const QString& to, const QStringList& options = {})
{
    nuvtest::runTool("convert", QStringList{from} + options + QStringList{to});
    return to;
}

QByteArray bytesOf(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void putBigEndian16(QByteArray& data, int at, int value)
{
    data[at] = char(value >> 8);
    data[at + 1] = char(value);
}

} // namespace

class TestPicture : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void largePicturesComeAtTheirBound_data();
    void largePicturesComeAtTheirBound();
    void picturesWithinTheirBoundStayWhole();
    void lyingPicturesAreRefused_data();
    void lyingPicturesAreRefused();
};

void TestPicture::initTestCase()
{
    QDir().mkpath(dir());
}

// Every kind of PNG row (colour, alpha, palette, grey, 16 bits, interlaced)
// and the other formats, 1000 x 400 or 300 x 1200, read at their bound:
// the proportions kept, each quarter in its colour and transparency as Qt
// reads them from the whole picture.
void TestPicture::largePicturesComeAtTheirBound_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QSize>("bound");
    QTest::addColumn<QSize>("size");

    const QSize wide(1000, 400), tall(300, 1200);
    const QString d = dir() + "/";
    QVERIFY(quarters(wide, false).convertToFormat(QImage::Format_RGB32).save(d + "rgb.png"));
    QVERIFY(quarters(tall, true).save(d + "alpha.png"));
    QVector<QRgb> palette;
    for (const QColor& c : kQuarters)
        palette << c.rgb();
    QVERIFY(quarters(wide, false).convertToFormat(QImage::Format_Indexed8, palette).save(d + "palette.png"));
    QVERIFY(quarters(wide, true).convertToFormat(QImage::Format_RGBA64).save(d + "deep.png"));
    QVERIFY(quarters(wide, false).save(d + "source.jpg", "JPEG", 95));
    QVERIFY(quarters(wide, false).save(d + "source.bmp"));
    convertedBy(d + "alpha.png", d + "interlaced.png", {"-interlace", "PNG"});
    QVERIFY(quarters(QSize(999, 401), false).save(d + "odd.png"));
    convertedBy(d + "odd.png", d + "interlaced-odd.png", {"-interlace", "PNG"});
    convertedBy(d + "rgb.png", d + "grey.png", {"-colorspace", "Gray"});
    convertedBy(d + "rgb.png", d + "palette.gif");

    QTest::newRow("rgb png") << d + "rgb.png" << QSize(100, 100) << QSize(100, 40);
    QTest::newRow("alpha png, tall") << d + "alpha.png" << QSize(200, 200) << QSize(50, 200);
    QTest::newRow("palette png") << d + "palette.png" << QSize(500, 500) << QSize(500, 200);
    QTest::newRow("16-bit png") << d + "deep.png" << QSize(250, 100) << QSize(250, 100);
    QTest::newRow("grey png") << d + "grey.png" << QSize(64, 64) << QSize(64, 25);
    QTest::newRow("interlaced png") << d + "interlaced.png" << QSize(120, 120) << QSize(30, 120);
    QTest::newRow("interlaced png, odd sizes") << d + "interlaced-odd.png" << QSize(700, 700) << QSize(700, 280);
    QTest::newRow("jpeg") << d + "source.jpg" << QSize(100, 100) << QSize(100, 40);
    QTest::newRow("bmp") << d + "source.bmp" << QSize(100, 100) << QSize(100, 40);
    QTest::newRow("gif") << d + "palette.gif" << QSize(100, 100) << QSize(100, 40);
}

void TestPicture::largePicturesComeAtTheirBound()
{
    QFETCH(QString, file);
    QFETCH(QSize, bound);
    QFETCH(QSize, size);
    const QImage whole(file);
    const QImage reference = whole.convertToFormat(QImage::Format_ARGB32);
    QVERIFY(!reference.isNull());
    const QImage read = NuvPicture::read(file, bound);
    QCOMPARE(read.size(), size);
    QCOMPARE(read.hasAlphaChannel(), whole.hasAlphaChannel());
    for (int quarter = 0; quarter < 4; ++quarter) {
        // The middle of each quarter, in both pictures.
        const QPointF at((quarter % 2) * 0.5 + 0.25, (quarter / 2) * 0.5 + 0.25);
        const QColor expected = reference.pixelColor(int(at.x() * reference.width()), int(at.y() * reference.height()));
        const QColor seen = read.pixelColor(int(at.x() * size.width()), int(at.y() * size.height()));
        QVERIFY2(close(seen, expected), qPrintable(QString("quarter %1: %2 %3, expected %4 %5")
                                                       .arg(quarter)
                                                       .arg(seen.name())
                                                       .arg(seen.alpha())
                                                       .arg(expected.name())
                                                       .arg(expected.alpha())));
    }
    QVERIFY(NuvPicture::isReadable(file));
    QCOMPARE(NuvPicture::fromData(bytesOf(file), bound).size(), size);
}

// What fits its bound is read as Qt reads it, pixel for pixel.
void TestPicture::picturesWithinTheirBoundStayWhole()
{
    const QString file = dir() + "/small.png";
    QVERIFY(quarters(QSize(40, 20), true).save(file));
    for (const QSize& bound : {QSize(40, 20), QSize(4096, 4096)}) {
        const QImage read = NuvPicture::read(file, bound);
        QCOMPARE(read.convertToFormat(QImage::Format_ARGB32), QImage(file).convertToFormat(QImage::Format_ARGB32));
    }
}

// Headers that claim more pixels than the data holds, and data cut short:
// nothing comes back, whatever the bound, and no gigabytes are taken.
void TestPicture::lyingPicturesAreRefused_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QString>("suffix");

    QTest::newRow("png claiming 16384 x 16384") << nuvtest::lyingPng(QSize(16384, 16384)) << "png";
    QTest::newRow("png claiming 3000 x 3000") << nuvtest::lyingPng(QSize(3000, 3000)) << "png";
    QTest::newRow("png claiming 100 x 100") << nuvtest::lyingPng(QSize(100, 100)) << "png";

    QImage noise(2000, 300, QImage::Format_RGB32);
    for (int y = 0; y < noise.height(); ++y)
        for (int x = 0; x < noise.width(); ++x)
            noise.setPixel(x, y, qRgb((x * 7 + y * 13) % 251, (x * y) % 253, (x ^ y) & 255));
    QVERIFY(noise.save(dir() + "/noise.png"));
    const QByteArray png = bytesOf(dir() + "/noise.png");
    QTest::newRow("png cut in half") << png.left(png.size() / 2) << "png";
    for (const char* kind : {"tEXt", "zTXt", "iTXt"})
        QTest::newRow(qPrintable(QString("png with a %1 chunk claiming 1.4 GB").arg(kind)))
            << nuvtest::pngWithLyingText(kind) << "png";
    const QByteArray whole = nuvtest::plainPng(QSize(8, 8), Qt::red);
    QTest::newRow("png with a text chunk claiming 1.4 GB after its data")
        << whole.left(whole.size() - 12) + nuvtest::pngChunk("tEXt", "Title", 1400000000) + whole.right(12) << "png";

    QVERIFY(quarters(QSize(64, 64), false).save(dir() + "/small.jpg", "JPEG", 90));
    QByteArray jpeg = bytesOf(dir() + "/small.jpg");
    const int frame = jpeg.indexOf("\xff\xc0");
    QVERIFY(frame > 0);
    putBigEndian16(jpeg, frame + 5, 60000);
    putBigEndian16(jpeg, frame + 7, 60000);
    QTest::newRow("jpeg claiming 60000 x 60000") << jpeg << "jpg";

    QVERIFY(quarters(QSize(8, 8), false).save(dir() + "/small.png"));
    QByteArray gif = bytesOf(convertedBy(dir() + "/small.png", dir() + "/small.gif"));
    QVERIFY(gif.startsWith("GIF8"));
    gif[6] = gif[7] = gif[8] = gif[9] = char(0xff);
    QTest::newRow("gif claiming 65535 x 65535") << gif << "gif";
}

void TestPicture::lyingPicturesAreRefused()
{
    QFETCH(QByteArray, data);
    QFETCH(QString, suffix);
    const QString file = dir() + "/lying." + suffix;
    QFile f(file);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(data);
    f.close();
    const qint64 peakBefore = nuvtest::peakMegabytes();
    QVERIFY(NuvPicture::read(file, QSize(4096, 4096)).isNull());
    QVERIFY(NuvPicture::read(file, QSize(64, 64)).isNull());
    QVERIFY(NuvPicture::fromData(data, QSize(220, 140)).isNull());
    QVERIFY(!NuvPicture::isReadable(file));
    const qint64 grown = nuvtest::peakMegabytes() - peakBefore;
    QVERIFY2(grown < 256, qPrintable(QString("%1 MB").arg(grown)));
}

NUV_TEST_MAIN(TestPicture)
#include "tst_picture.moc"
