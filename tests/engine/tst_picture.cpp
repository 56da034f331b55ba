#include "nuvhostilepictures.h"
#include "nuvmediafixtures.h"
#include "nuvtestenv.h"
#include "nuvtestpictures.h"

#include "nuvmedianotice.h"
#include "nuvpicture.h"
#include "nuvpictureloader.h"
#include "nuvpicturereader.h"
#include "nuvsysutil.h"
#include "nuvvideodecoder.h"

#include <QElapsedTimer>
#include <QImageWriter>
#include <QProcess>
#include <QSvgRenderer>
#include <QtEndian>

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

// The quarters in a palette of their four colours, and of transparency
// with clearCorner.
QImage paletteQuarters(const QSize& size, bool clearCorner)
{
    QVector<QRgb> palette;
    for (const QColor& c : kQuarters)
        palette << c.rgb();
    if (clearCorner)
        palette << qRgba(0, 0, 0, 0);
    return quarters(size, clearCorner).convertToFormat(QImage::Format_Indexed8, palette);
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

QByteArray le16(int v)
{
    const char b[2] = {char(v), char(v >> 8)};
    return QByteArray(b, 2);
}

QByteArray be32(quint32 v)
{
    const char b[4] = {char(v >> 24), char(v >> 16), char(v >> 8), char(v)};
    return QByteArray(b, 4);
}

QByteArray encoded(const QImage& image, const char* format, int quality = -1)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    writer.setQuality(quality);
    writer.setCompression(1);
    return writer.write(image) ? bytes : QByteArray();
}

// A small compressed TIFF whose width and height tags are made to say size.
QByteArray tiffClaiming(const QSize& size)
{
    QByteArray tiff = encoded(quarters(QSize(16, 16), false), "tiff");
    const bool little = tiff.startsWith("II");
    auto u16 = [&](int at) {
        const auto* p = reinterpret_cast<const uchar*>(tiff.constData() + at);
        return little ? qFromLittleEndian<quint16>(p) : qFromBigEndian<quint16>(p);
    };
    auto u32 = [&](int at) {
        const auto* p = reinterpret_cast<const uchar*>(tiff.constData() + at);
        return little ? qFromLittleEndian<quint32>(p) : qFromBigEndian<quint32>(p);
    };
    auto put = [&](int at, quint32 value, bool word) {
        uchar* p = reinterpret_cast<uchar*>(tiff.data() + at);
        if (word)
            little ? qToLittleEndian<quint32>(value, p) : qToBigEndian<quint32>(value, p);
        else
            little ? qToLittleEndian<quint16>(quint16(value), p) : qToBigEndian<quint16>(quint16(value), p);
    };
    const int ifd = int(u32(4));
    for (int i = 0, n = u16(ifd); i < n; ++i) {
        const int entry = ifd + 2 + 12 * i;
        const int tag = u16(entry);
        if (tag == 256 || tag == 257)
            put(entry + 8, quint32(tag == 256 ? size.width() : size.height()), u16(entry + 2) == 4);
    }
    return tiff;
}

// A small lossy WebP whose frame header (and canvas, when it has one) is
// made to say size.
QByteArray webpClaiming(const QSize& size)
{
    QByteArray webp = encoded(quarters(QSize(16, 16), false).convertToFormat(QImage::Format_RGB32), "webp", 80);
    const int frame = webp.indexOf("\x9d\x01\x2a");
    if (frame < 0)
        return QByteArray();
    webp.replace(frame + 3, 4, le16(size.width()) + le16(size.height()));
    const int canvas = webp.indexOf("VP8X");
    for (int i = 0; canvas > 0 && i < 3; ++i) {
        webp[canvas + 12 + i] = char((size.width() - 1) >> (8 * i));
        webp[canvas + 15 + i] = char((size.height() - 1) >> (8 * i));
    }
    return webp;
}

// A real PNG of size in one-bit grey, every pixel black: a few kilobytes
// for hundreds of millions of pixels.
QByteArray oneBitPng(const QSize& size)
{
    QByteArray header = be32(quint32(size.width())) + be32(quint32(size.height()));
    header += QByteArray("\x01\x00\x00\x00\x00", 5);
    const QByteArray rows(qint64(size.height()) * (1 + (size.width() + 7) / 8), '\0');
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + nuvtest::pngChunk("IHDR", header) +
           nuvtest::pngChunk("IDAT", qCompress(rows, 9).mid(4)) + nuvtest::pngChunk("IEND", QByteArray());
}

// A small JPEG whose frame claims size, padded with comments so that its
// bytes could hold that many pixels.
QByteArray jpegClaiming(const QSize& size, int padding)
{
    QByteArray jpeg = encoded(quarters(QSize(64, 64), false), "jpeg", 90);
    const int frame = jpeg.indexOf("\xff\xc0");
    if (frame < 0)
        return QByteArray();
    putBigEndian16(jpeg, frame + 5, size.height());
    putBigEndian16(jpeg, frame + 7, size.width());
    QByteArray comments;
    for (int left = padding; left > 0; left -= 65000) {
        const int length = qMin(left, 65000);
        QByteArray segment("\xff\xfe", 2);
        segment.append(char((length + 2) >> 8)).append(char(length + 2));
        comments += segment + QByteArray(length, 'c');
    }
    return jpeg.insert(2, comments);
}

QByteArray bmpClaiming(const QSize& size)
{
    QByteArray bmp = encoded(quarters(QSize(16, 16), false), "bmp");
    uchar* p = reinterpret_cast<uchar*>(bmp.data());
    qToLittleEndian<qint32>(size.width(), p + 18);
    qToLittleEndian<qint32>(size.height(), p + 22);
    return bmp;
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
    void picturesOverTheBudgetAreRefusedUnread_data();
    void picturesOverTheBudgetAreRefusedUnread();
    void wholePngsReadAsTheToolkitReadsThem_data();
    void wholePngsReadAsTheToolkitReadsThem();
    void drawingsClaimTheSizeTheyAreDrawnAt_data();
    void drawingsClaimTheSizeTheyAreDrawnAt();
    void picturesHoldingMoreThanPixelsAreReadWithinLimits_data();
    void picturesHoldingMoreThanPixelsAreReadWithinLimits();
    void largePhotoDecodesInTheReaderWithinItsTurn();
    void missingReaderIsTold();
};

void TestPicture::initTestCase()
{
    QDir().mkpath(dir());
}

// Every kind of PNG row (colour, alpha, palette, grey, 16 bits, interlaced),
// of TIFF (colour, alpha, grey, one strip, tiles) and the other formats,
// 1000 x 400 or 300 x 1200, read at their bound:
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
    QVERIFY(paletteQuarters(wide, false).save(d + "palette.png"));
    QVERIFY(quarters(wide, true).convertToFormat(QImage::Format_RGBA64).save(d + "deep.png"));
    QVERIFY(quarters(wide, false).save(d + "source.jpg", "JPEG", 95));
    QVERIFY(quarters(wide, false).save(d + "source.bmp"));
    convertedBy(d + "alpha.png", d + "interlaced.png", {"-interlace", "PNG"});
    QVERIFY(quarters(QSize(999, 401), false).save(d + "odd.png"));
    convertedBy(d + "odd.png", d + "interlaced-odd.png", {"-interlace", "PNG"});
    convertedBy(d + "rgb.png", d + "grey.png", {"-colorspace", "Gray"});
    convertedBy(d + "rgb.png", d + "palette.gif");
    QVERIFY(quarters(wide, false).convertToFormat(QImage::Format_RGB32).save(d + "rgb.tif"));
    QVERIFY(quarters(tall, true).save(d + "alpha.tif"));
    convertedBy(d + "rgb.png", d + "grey.tif", {"-colorspace", "Gray"});
    convertedBy(d + "rgb.png", d + "one-strip.tif", {"-compress", "zip", "-define", "tiff:rows-per-strip=400"});
    convertedBy(d + "rgb.png", d + "tiled.tif", {"-define", "tiff:tile-geometry=128x128"});
    QImageWriter progressive(d + "progressive.jpg");
    progressive.setProgressiveScanWrite(true);
    QVERIFY(progressive.write(quarters(wide, false)));
    convertedBy(d + "palette.png", d + "rle.bmp", {"-compress", "RLE", "-type", "Palette"});
    QVERIFY(bytesOf(d + "rle.bmp").mid(30, 4) == QByteArray("\x01\0\0\0", 4));
    QVERIFY(quarters(QSize(250, 100), true).save(d + "icon.ico"));
    const QSize large(4000, 1600);
    QVERIFY(quarters(large, false).save(d + "large.jpg", "JPEG", 90));
    QVERIFY(paletteQuarters(large, false).save(d + "large.bmp"));
    convertedBy(d + "large.bmp", d + "large.gif");
    QFile drawing(d + "drawing.svg");
    QVERIFY(drawing.open(QIODevice::WriteOnly));
    drawing.write("<svg xmlns='http://www.w3.org/2000/svg' width='1000' height='400'>");
    for (int quarter = 0; quarter < 4; ++quarter)
        drawing.write(QString("<rect x='%1' y='%2' width='500' height='200' fill='%3'/>")
                          .arg(quarter % 2 * 500)
                          .arg(quarter / 2 * 200)
                          .arg(kQuarters[quarter].name())
                          .toUtf8());
    drawing.write("</svg>");
    drawing.close();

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
    QTest::newRow("rgb tiff") << d + "rgb.tif" << QSize(100, 100) << QSize(100, 40);
    QTest::newRow("alpha tiff, tall") << d + "alpha.tif" << QSize(200, 200) << QSize(50, 200);
    QTest::newRow("grey tiff") << d + "grey.tif" << QSize(64, 64) << QSize(64, 25);
    QTest::newRow("tiff in one deflated strip") << d + "one-strip.tif" << QSize(500, 500) << QSize(500, 200);
    QTest::newRow("tiled tiff") << d + "tiled.tif" << QSize(100, 100) << QSize(100, 40);
    QTest::newRow("progressive jpeg") << d + "progressive.jpg" << QSize(100, 100) << QSize(100, 40);
    QTest::newRow("run-length bmp") << d + "rle.bmp" << QSize(100, 100) << QSize(100, 40);
    QTest::newRow("icon") << d + "icon.ico" << QSize(100, 100) << QSize(100, 40);
    // Decoded in the picture reader.
    QTest::newRow("large jpeg") << d + "large.jpg" << QSize(100, 100) << QSize(100, 40);
    QTest::newRow("large bmp") << d + "large.bmp" << QSize(100, 100) << QSize(100, 40);
    QTest::newRow("large gif") << d + "large.gif" << QSize(100, 100) << QSize(100, 40);
    QTest::newRow("svg drawing") << d + "drawing.svg" << QSize(100, 100) << QSize(100, 40);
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

// Headers that claim more pixels than the data holds, data cut short, and
// more parts than any picture has: nothing comes back, whatever the bound,
// and no gigabytes are taken.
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
    // Each chunk is read on its own: a few megabytes of them take long.
    QTest::newRow("png of more chunks than any picture has")
        << nuvtest::pngOf(QSize(1, 1), nuvtest::pngChunk("tEXt", QByteArray("a\0", 2)).repeated(300000)) << "png";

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

// Every format is held to one pixel budget by the size its header claims,
// the frames of an animation counted together, before anything is decoded:
// over it, nothing is read, at once, and the reason names the budget. What
// stays within it still reads.
void TestPicture::picturesOverTheBudgetAreRefusedUnread_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<bool>("refused");

    const QByteArray tiff = tiffClaiming(QSize(23000, 23000));
    QVERIFY(!tiff.isEmpty());
    QTest::newRow("tiff claiming 23000 x 23000") << tiff << "tif" << true;
    QTest::newRow("tiff claiming 16 x 16 (untouched)") << tiffClaiming(QSize(16, 16)) << "tif" << false;
    const QByteArray webp = webpClaiming(QSize(16000, 16000));
    QVERIFY(!webp.isEmpty());
    QTest::newRow("webp claiming 16000 x 16000") << webp << "webp" << true;
    QTest::newRow("webp claiming 16 x 16 (untouched)") << webpClaiming(QSize(16, 16)) << "webp" << false;
    QTest::newRow("gif, 2000 x 2000 in 30 frames") << nuvtest::gifFrames(QSize(2000, 2000), 30) << "gif" << true;
    QTest::newRow("gif, 2000 x 2000 in 20 frames") << nuvtest::gifFrames(QSize(2000, 2000), 20) << "gif" << false;
    QTest::newRow("gif, 16000 x 16000 in 300 frames") << nuvtest::gifFrames(QSize(16000, 16000), 300) << "gif" << true;
    const QByteArray animation = nuvtest::pngChunk("acTL", be32(200) + be32(0));
    QTest::newRow("animated png, 1000 x 1000 in 200 frames") << nuvtest::pngOf(QSize(1000, 1000), animation) << "png"
                                                             << true;
    QTest::newRow("one-bit png of 20000 x 20000") << oneBitPng(QSize(20000, 20000)) << "png" << true;
    QTest::newRow("one-bit png of 1000 x 1000") << oneBitPng(QSize(1000, 1000)) << "png" << false;
    QTest::newRow("jpeg claiming 65500 x 65500, padded") << jpegClaiming(QSize(65500, 65500), 1100000) << "jpg"
                                                         << true;
    QTest::newRow("bmp claiming 12000 x 12000") << bmpClaiming(QSize(12000, 12000)) << "bmp" << true;
}

void TestPicture::picturesOverTheBudgetAreRefusedUnread()
{
    QFETCH(QByteArray, data);
    QFETCH(QString, suffix);
    QFETCH(bool, refused);
    const QString file = dir() + "/budget." + suffix;
    QFile f(file);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(data);
    f.close();
    const qint64 peakBefore = nuvtest::peakMegabytes();
    QElapsedTimer clock;
    clock.start();
    QString readError, sizeError, readableError;
    const QImage read = NuvPicture::read(file, QSize(4096, 4096), &readError);
    const QSize claimed = NuvPicture::claimedSize(file, &sizeError);
    const bool readable = NuvPicture::isReadable(file, &readableError);
    const qint64 took = clock.elapsed();
    const qint64 grown = nuvtest::peakMegabytes() - peakBefore;
    if (!refused) {
        QVERIFY(claimed.isValid());
        QVERIFY(readError.isEmpty() && sizeError.isEmpty() && readableError.isEmpty());
        QVERIFY(!read.isNull() && readable);
        return;
    }
    QVERIFY(read.isNull());
    QVERIFY(!claimed.isValid());
    QVERIFY(!readable);
    const QString message = NuvPicture::overBudgetMessage();
    QVERIFY2(message.contains("100 million pixels"), qPrintable(message));
    QCOMPARE(readError, message);
    QCOMPARE(sizeError, message);
    QCOMPARE(readableError, message);
    // Nothing decoded: well under the time and memory even a small part of
    // the picture would take, on a busy machine too.
    QVERIFY2(took < 5000, qPrintable(QString("%1 ms").arg(took)));
    QVERIFY2(grown < 64, qPrintable(QString("%1 MB").arg(grown)));
    // An animation played as a video is held to the same budget.
    if (suffix == "gif")
        QVERIFY(!NuvVideoDecoder().open(file));
}

// Every kind of PNG read whole gives the pixels the toolkit reads from it:
// colour, alpha, palettes with and without transparency, grey with and
// without alpha, 16 bits, one bit, interlaced (one row too).
void TestPicture::wholePngsReadAsTheToolkitReadsThem_data()
{
    QTest::addColumn<QString>("file");
    const QString d = dir() + "/whole-";
    const QSize size(41, 23);
    QVERIFY(quarters(size, false).convertToFormat(QImage::Format_RGB32).save(d + "rgb.png"));
    QVERIFY(quarters(size, true).save(d + "alpha.png"));
    QVERIFY(paletteQuarters(size, false).save(d + "palette.png"));
    QVERIFY(paletteQuarters(size, true).save(d + "palette-alpha.png"));
    QVERIFY(quarters(size, true).convertToFormat(QImage::Format_RGBA64).save(d + "deep.png"));
    convertedBy(d + "rgb.png", d + "grey.png", {"-colorspace", "Gray"});
    convertedBy(d + "alpha.png", d + "grey-alpha.png", {"-colorspace", "Gray"});
    convertedBy(d + "rgb.png", d + "grey-deep.png", {"-colorspace", "Gray", "-depth", "16"});
    convertedBy(d + "alpha.png", d + "interlaced.png", {"-interlace", "PNG"});
    QVERIFY(quarters(QSize(37, 1), false).save(d + "row.png"));
    convertedBy(d + "row.png", d + "interlaced-row.png", {"-interlace", "PNG"});
    QFile oneBit(d + "one-bit.png");
    QVERIFY(oneBit.open(QIODevice::WriteOnly));
    oneBit.write(oneBitPng(QSize(50, 30)));
    oneBit.close();
    for (const char* name : {"rgb", "alpha", "palette", "palette-alpha", "deep", "grey", "grey-alpha", "grey-deep",
                             "interlaced", "interlaced-row", "one-bit"})
        QTest::newRow(name) << d + name + ".png";
}

void TestPicture::wholePngsReadAsTheToolkitReadsThem()
{
    QFETCH(QString, file);
    const QImage qt(file);
    QVERIFY(!qt.isNull());
    const QImage read = NuvPicture::read(file, QSize(4096, 4096));
    QCOMPARE(read.size(), qt.size());
    QCOMPARE(read.hasAlphaChannel(), qt.hasAlphaChannel());
    QCOMPARE(nuvtest::changedPixels(read.convertToFormat(QImage::Format_ARGB32),
                                    qt.convertToFormat(QImage::Format_ARGB32), 1),
             0);
}

// A drawing's size comes from its root element as Qt's SVG renderer takes
// it: units, view boxes and percentages of them alike, so that it keeps the
// proportions it is drawn in. A root that gives no size leaves it to the
// drawing itself, drawn in the picture reader at the size it has there.
void TestPicture::drawingsClaimTheSizeTheyAreDrawnAt_data()
{
    QTest::addColumn<QString>("root");
    QTest::addColumn<QString>("before");
    QTest::addColumn<bool>("toldByRoot");
    QTest::newRow("pixels") << "width='300' height='200'" << "" << true;
    QTest::newRow("pixels named") << "width='300px' height='200px'" << "" << true;
    QTest::newRow("fractions") << "width='300.7' height='200.2'" << "" << true;
    QTest::newRow("millimetres") << "width='210.5mm' height='297mm'" << "" << true;
    QTest::newRow("centimetres") << "width='10cm' height='5cm'" << "" << true;
    QTest::newRow("inches") << "width='4in' height='3in'" << "" << true;
    QTest::newRow("points") << "width='300pt' height='200pt'" << "" << true;
    QTest::newRow("points and a view box") << "width='300pt' height='200pt' viewBox='0 0 30 20'" << "" << true;
    QTest::newRow("picas") << "width='30pc' height='20pc'" << "" << true;
    QTest::newRow("view box") << "viewBox='0 0 640 480'" << "" << true;
    QTest::newRow("view box with commas") << "viewBox='10,10,320.5,240'" << "" << true;
    QTest::newRow("width and view box") << "width='500' viewBox='0 0 640 480'" << "" << true;
    QTest::newRow("shares of the view box") << "width='50%' height='100%' viewBox='0 0 640 480'" << "" << true;
    QTest::newRow("shares alone") << "width='100%' height='50%'" << "" << true;
    QTest::newRow("after a declaration, a comment and a document type")
        << "width='320' height='240'"
        << "<?xml version='1.0' encoding='UTF-8'?>\n<!-- drawn by hand -->\n<!DOCTYPE svg PUBLIC "
           "'-//W3C//DTD SVG 1.1//EN' 'http://www.w3.org/Graphics/SVG/1.1/DTD/svg11.dtd'>\n"
        << true;
    QTest::newRow("nothing") << "" << "" << false;
    QTest::newRow("only a width") << "width='300'" << "" << false;
    QTest::newRow("after a comment longer than the head read")
        << "width='320' height='240'" << "<!--" + QString(70000, 'x') + "-->" << false;
}

void TestPicture::drawingsClaimTheSizeTheyAreDrawnAt()
{
    QFETCH(QString, root);
    QFETCH(QString, before);
    QFETCH(bool, toldByRoot);
    const QString file = dir() + "/root.svg";
    QVERIFY(writeFileSafely(file, (before + "<svg xmlns='http://www.w3.org/2000/svg' " + root
                                   + "><rect x='10' y='20' width='150' height='50' fill='#c03'/></svg>")
                                      .toUtf8()));
    const QSize drawn = QSvgRenderer(file).defaultSize();
    QVERIFY(!drawn.isEmpty());
    QCOMPARE(NuvPicture::claimedSize(file), toldByRoot ? drawn : QSize());
    const QSize bound(4096, 4096);
    QCOMPARE(NuvPicture::read(file, bound).size(), NuvPicture::shownSize(drawn, bound));
}

// Files holding far more than their pixels: a drawing holding large
// pictures, a PNG of thousands of compressed text chunks or of a hundred
// megabytes of text, a JPEG after 60 MB of comments. The size is read from
// the header alone (a small part of the file, in little memory), and the
// picture shows or is refused by the budget, the program's memory far
// below what the rest of the file would take.
void TestPicture::picturesHoldingMoreThanPixelsAreReadWithinLimits_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("refusal"); // words of the reason; empty when shown
    // The most the size is read from, in megabytes: the head of a drawing,
    // a PNG's chunk heads, a JPEG's segment heads (each in a block of the
    // file's buffer).
    QTest::addColumn<int>("mostRead");
    const QString d = dir() + "/holding-";
    const QColor green(20, 190, 40);
    QVERIFY(writeFileSafely(d + "two-8000.svg", nuvtest::svgHolding(nuvtest::deepPng(QSize(8000, 8000), green), 2)));
    QVERIFY(writeFileSafely(d + "one-10001.svg", nuvtest::svgHolding(nuvtest::deepPng(QSize(10001, 10001), green), 1)));
    QVERIFY(writeFileSafely(d + "two-1000.svg", nuvtest::svgHolding(nuvtest::deepPng(QSize(1000, 1000), green), 2)));
    QVERIFY(writeFileSafely(d + "ztxt.png", nuvtest::pngOfCompressedText(green, 3000)));
    QVERIFY(nuvtest::writePngOfText(d + "text.png", green, qint64(100) << 20));
    QImage photo(64, 64, QImage::Format_RGB32);
    photo.fill(green);
    QVERIFY(nuvtest::writeJpegAfterComments(d + "comments.jpg", encoded(photo, "jpeg", 90), qint64(60) << 20));
    QVERIFY(nuvtest::writeJpegAfterComments(d + "more-comments.jpg", encoded(photo, "jpeg", 90), qint64(100) << 20));
    QTest::newRow("drawing holding two pictures of 8000 x 8000")
        << d + "two-8000.svg" << "million pixels together" << 1;
    QTest::newRow("drawing holding a picture of 10001 x 10001") << d + "one-10001.svg" << "100 million pixels" << 1;
    QTest::newRow("drawing holding two pictures of 1000 x 1000") << d + "two-1000.svg" << "" << 1;
    QTest::newRow("png of 3,000 compressed text chunks") << d + "ztxt.png" << "" << 4;
    QTest::newRow("png of 100 MB of text") << d + "text.png" << "" << 1;
    QTest::newRow("jpeg after 60 MB of comments") << d + "comments.jpg" << "" << 20;
    QTest::newRow("jpeg after 100 MB of comments") << d + "more-comments.jpg" << "far more data before its pixels" << 32;
}

void TestPicture::picturesHoldingMoreThanPixelsAreReadWithinLimits()
{
    QFETCH(QString, file);
    QFETCH(QString, refusal);
    QFETCH(int, mostRead);
    const qint64 peakBefore = nuvtest::peakMegabytes();
    const qint64 readBefore = nuvtest::bytesRead();
    const QSize claimed = NuvPicture::claimedSize(file);
    const qint64 headerRead = nuvtest::bytesRead() - readBefore;
    QVERIFY2(headerRead < qint64(mostRead) << 20, qPrintable(QString("%1 bytes").arg(headerRead)));
    // A refusal may come from the header already.
    QVERIFY(claimed.isValid() || !refusal.isEmpty());
    QString error;
    const QImage read = NuvPicture::read(file, QSize(256, 256), &error);
    const qint64 grown = nuvtest::peakMegabytes() - peakBefore;
    QVERIFY2(grown < 300, qPrintable(QString("peak grew by %1 MB").arg(grown)));
    if (!refusal.isEmpty()) {
        QVERIFY(read.isNull());
        QVERIFY2(error.contains(refusal), qPrintable(error));
        return;
    }
    QVERIFY2(!read.isNull(), qPrintable(error));
    const QColor middle = read.pixelColor(read.width() / 2, read.height() / 2);
    QVERIFY2(nuvtest::isGreenish(middle), qPrintable(middle.name()));
}

// A photo over 2048 x 2048 asked for by a view takes the one turn of large
// decodes, and its decode goes on in the picture reader within that turn:
// it arrives, rather than waiting for a turn it holds itself.
void TestPicture::largePhotoDecodesInTheReaderWithinItsTurn()
{
    const QString photo = dir() + "/large-photo.jpg";
    QVERIFY(quarters(QSize(3000, 2400), false).save(photo, "JPEG", 90));
    NuvPictureLoader& loader = NuvPictureLoader::instance();
    loader.picture(photo, QSize(256, 256));
    QTRY_VERIFY_WITH_TIMEOUT(!loader.isDecoding(photo), nuvtest::kPatienceMs);
    QVERIFY(!loader.hasFailed(photo));
    QCOMPARE(loader.picture(photo, QSize(256, 256)).width(), 256);
}

// Without the picture reader beside the program, a photo only it decodes
// (over 2048 x 2048) shows as missing, and the reason told with it says the
// reader is not installed. The test runs itself again from a folder of its
// own, where no reader is beside it.
void TestPicture::missingReaderIsTold()
{
    if (!NuvPictureReader::program().isEmpty()) {
        const QString alone = nuvtest::sandbox().path() + "/alone";
        QVERIFY(QDir().mkpath(alone));
        const QString copy = alone + "/" + QFileInfo(QCoreApplication::applicationFilePath()).fileName();
        QVERIFY(QFile::copy(QCoreApplication::applicationFilePath(), copy));
        QProcess again;
        again.setProcessChannelMode(QProcess::MergedChannels);
        again.start(copy, {"missingReaderIsTold"});
        QVERIFY(again.waitForFinished(nuvtest::kToolPatienceMs));
        QVERIFY2(again.exitStatus() == QProcess::NormalExit && again.exitCode() == 0, again.readAll().constData());
        return;
    }
    const QString photo = dir() + "/photo-without-reader.jpg";
    QVERIFY(quarters(QSize(3000, 2400), false).save(photo, "JPEG", 90));
    QString error;
    QVERIFY(NuvPicture::read(photo, QSize(256, 256), &error).isNull());
    QVERIFY2(error.contains("picture reader") && error.contains("nuvpicturereader") && error.contains("not installed"),
             qPrintable(error));
    NuvMediaNotice::instance().forget();
    NuvMediaNotice::instance().take();
    QVERIFY(NuvPictureLoader::instance().picture(photo, QSize(256, 256)).isNull());
    QTRY_VERIFY_WITH_TIMEOUT(NuvPictureLoader::instance().hasFailed(photo), nuvtest::kPatienceMs);
    const QVector<NuvMediaNotice::Problem> told = NuvMediaNotice::instance().take();
    QCOMPARE(told.size(), 1);
    QCOMPARE(told.first().path, photo);
    QCOMPARE(told.first().why, error);
}

NUV_TEST_MAIN(TestPicture)
#include "tst_picture.moc"
