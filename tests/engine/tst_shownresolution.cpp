// The sides pictures and video frames are held within: a power of two
// from the smallest side up to what the render shows, as large as they are
// drawn and never past the picture; within the media memory, the one drawn
// smallest against the side it is held at gives way first, and a video by
// the frames it holds.
#include "nuvtestenv.h"

#include "nuvshownresolution.h"

#include <limits>

using Held = NuvShownResolution::Held;
Q_DECLARE_METATYPE(NuvShownResolution::Held)
Q_DECLARE_METATYPE(QVector<NuvShownResolution::Held>)

namespace {

Held picture(const QSize& size, double drawn, int side)
{
    return {size, drawn, side, false};
}

Held video(const QSize& size, double drawn, int side)
{
    return {size, drawn, side, true};
}

qint64 bytesOf(const QVector<Held>& held)
{
    return NuvShownResolution::bytesOf(held, NuvShownResolution::kStillFrames);
}

} // namespace

class TestShownResolution : public QObject
{
    Q_OBJECT
private slots:
    void sideForRender_data();
    void sideForRender();
    void sideForPicture_data();
    void sideForPicture();
    void bytesHeld_data();
    void bytesHeld();
    void budgetReducesDrawnSmallestFirst_data();
    void budgetReducesDrawnSmallestFirst();
};

void TestShownResolution::sideForRender_data()
{
    QTest::addColumn<QSize>("render");
    QTest::addColumn<int>("side");
    QTest::newRow("full HD") << QSize(1920, 1080) << 2048;
    QTest::newRow("a power of two") << QSize(1024, 768) << 1024;
    QTest::newRow("just past one") << QSize(300, 1025) << 2048;
    QTest::newRow("a thumbnail") << QSize(40, 30) << 64;
    QTest::newRow("empty") << QSize(0, 0) << 64;
    QTest::newRow("negative") << QSize(-1920, -1080) << 64;
    QTest::newRow("past what is shown") << QSize(6000, 6000) << 4096;
}

void TestShownResolution::sideForRender()
{
    QFETCH(QSize, render);
    QFETCH(int, side);
    QCOMPARE(NuvShownResolution::sideFor(render), side);
}

void TestShownResolution::sideForPicture_data()
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double endless = std::numeric_limits<double>::infinity();
    const QSize photo(4032, 3024), small(300, 200), unknown;
    QTest::addColumn<QSize>("size");
    QTest::addColumn<double>("drawn");
    QTest::addColumn<int>("largest");
    QTest::addColumn<int>("side");
    QTest::newRow("drawn small") << photo << 100.0 << 2048 << 128;
    QTest::newRow("drawn at a power of two") << photo << 128.0 << 2048 << 128;
    QTest::newRow("drawn just past one") << photo << 128.5 << 2048 << 256;
    QTest::newRow("drawn at the smallest") << photo << 64.0 << 2048 << 64;
    QTest::newRow("drawn past the render's side") << photo << 3000.0 << 2048 << 2048;
    QTest::newRow("drawn past the picture") << small << 2000.0 << 2048 << 512;
    QTest::newRow("size unknown") << unknown << 300.0 << 2048 << 512;
    QTest::newRow("drawn tiny") << photo << 0.5 << 2048 << 64;
    QTest::newRow("drawn nowhere") << photo << 0.0 << 2048 << 64;
    QTest::newRow("drawn negative") << photo << -300.0 << 2048 << 64;
    QTest::newRow("drawn not a number") << photo << nan << 2048 << 64;
    QTest::newRow("drawn endless") << photo << endless << 2048 << 2048;
    QTest::newRow("drawn endless, size unknown") << unknown << endless << 1024 << 1024;
    QTest::newRow("largest past what is shown") << photo << 10000.0 << 16384 << 4096;
    QTest::newRow("largest below the smallest") << photo << 1000.0 << 8 << 64;
}

void TestShownResolution::sideForPicture()
{
    QFETCH(QSize, size);
    QFETCH(double, drawn);
    QFETCH(int, largest);
    QFETCH(int, side);
    QCOMPARE(NuvShownResolution::sideToShow(size, drawn, largest), side);
}

void TestShownResolution::bytesHeld_data()
{
    QTest::addColumn<Held>("held");
    QTest::addColumn<qint64>("still");
    QTest::addColumn<qint64>("playing");
    // Pictures four bytes a pixel and a third more for the smaller copies,
    // whether still or playing beside videos.
    QTest::newRow("photo held smaller") << picture(QSize(4032, 3024), 2000, 2048) << qint64(2048 * 1536 * 16 / 3)
                                        << qint64(2048 * 1536 * 16 / 3);
    QTest::newRow("picture within its side") << picture(QSize(300, 200), 2000, 512) << qint64(300 * 200 * 16 / 3)
                                             << qint64(300 * 200 * 16 / 3);
    QTest::newRow("size unknown") << picture(QSize(), 2000, 512) << qint64(0) << qint64(0);
    QTest::newRow("video") << video(QSize(1920, 1080), 1000, 1024) << qint64(1024 * 576 * 4 * 2)
                           << qint64(1024 * 576 * 4 * 3);
    QTest::newRow("video held past what is shown") << video(QSize(8192, 8192), 9000, 8192)
                                                   << qint64(4096 * 4096 * 4 * 2) << qint64(4096 * 4096 * 4 * 3);
}

// What is held, and whether it plays within the memory it takes.
void TestShownResolution::bytesHeld()
{
    QFETCH(Held, held);
    QFETCH(qint64, still);
    QFETCH(qint64, playing);
    const QVector<Held> all{held, picture(QSize(100, 100), 100, 128)};
    const qint64 other = 100 * 100 * 16 / 3;
    QCOMPARE(NuvShownResolution::bytesOf(all, NuvShownResolution::kStillFrames), still + other);
    QCOMPARE(NuvShownResolution::bytesOf(all, NuvShownResolution::kPlayingFrames), playing + other);
    QVERIFY(NuvShownResolution::playsWithin(all, playing + other));
    QVERIFY(!NuvShownResolution::playsWithin(all, playing + other - 1));
}

void TestShownResolution::budgetReducesDrawnSmallestFirst_data()
{
    QTest::addColumn<QVector<Held>>("held");
    QTest::addColumn<qint64>("budget"); // less than what they take: -1 less
    QTest::addColumn<QVector<int>>("sides");
    const QSize square(1024, 1024);
    const QVector<Held> two{picture(square, 1000, 1024), picture(square, 600, 1024)};
    QTest::newRow("all fit") << two << bytesOf(two) << QVector<int>{1024, 1024};
    QTest::newRow("drawn smaller gives way") << two << qint64(-1) << QVector<int>{1024, 512};
    // Not by how large it is drawn: by how large against the side it is
    // held at. The large picture drawn at half its side goes first, then
    // the thumbnail shown pixel for pixel.
    const QVector<Held> halfShown{picture(QSize(2048, 2048), 1100, 2048), picture(QSize(256, 256), 250, 256)};
    QTest::newRow("drawn smallest against its side") << halfShown << qint64(-1) << QVector<int>{1024, 256};
    QTest::newRow("then the next smallest") << halfShown << qint64(1024 * 1024 * 16 / 3 + 256 * 256 * 16 / 3 - 1)
                                            << QVector<int>{1024, 128};
    const QVector<Held> same{picture(square, 600, 1024), picture(square, 600, 1024)};
    QTest::newRow("a tie goes to the first") << same << qint64(-1) << QVector<int>{512, 1024};
    QTest::newRow("down to the smallest side") << two << qint64(0) << QVector<int>{64, 64};
    QTest::newRow("size unknown keeps its side")
        << QVector<Held>{picture(QSize(), 10, 1024), picture(square, 1000, 1024)} << qint64(0)
        << QVector<int>{1024, 64};
    QTest::newRow("video by its still frames")
        << QVector<Held>{picture(QSize(512, 512), 500, 512), video(QSize(1920, 1080), 1000, 2048)} << qint64(-1)
        << QVector<int>{512, 1024};
}

// Each reduction halves the one drawn smallest against its held side until
// they fit or all are at the smallest side.
void TestShownResolution::budgetReducesDrawnSmallestFirst()
{
    QFETCH(QVector<Held>, held);
    QFETCH(qint64, budget);
    QFETCH(QVector<int>, sides);
    if (budget < 0)
        budget += bytesOf(held);
    NuvShownResolution::fit(held, budget);
    QVector<int> got;
    bool allSmallest = true;
    for (const Held& h : held) {
        got << h.side;
        allSmallest = allSmallest && (h.side == NuvShownResolution::kSmallestSide || !h.size.isValid());
    }
    QCOMPARE(got, sides);
    QVERIFY2(bytesOf(held) <= budget || allSmallest, qPrintable(QString::number(bytesOf(held))));
}

NUV_TEST_MAIN(TestShownResolution)
#include "tst_shownresolution.moc"
