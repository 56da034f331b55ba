#include "nuvtestenv.h"

#include "nuvoutlinecrossings.h"

#include <QElapsedTimer>
#include <cmath>

namespace {

using Contours = std::vector<NuvContour>;

// The star polygon {points/step}: every step-th of the points round a
// circle, crossing itself points * (step - 1) times for a prime number of
// points.
NuvContour starPolygon(int points, int step)
{
    NuvContour c;
    for (int i = 0; i < points; ++i) {
        const double a = 2 * M_PI * double(i) * step / points;
        c.push_back(QPointF(10 * std::sin(a), 10 * std::cos(a)));
    }
    return c;
}

NuvContour square(double x, double y, double side)
{
    return {{x, y}, {x + side, y}, {x + side, y + side}, {x, y + side}};
}

NuvContour ring(double radius, int corners)
{
    NuvContour c;
    for (int i = 0; i < corners; ++i)
        c.push_back(QPointF(radius * std::cos(2 * M_PI * i / corners), radius * std::sin(2 * M_PI * i / corners)));
    return c;
}

} // namespace

Q_DECLARE_METATYPE(Contours)

class TestOutlineCrossings : public QObject
{
    Q_OBJECT
private slots:
    void countsEachCrossingOnceUpToTheLimit_data();
    void countsEachCrossingOnceUpToTheLimit();
    void pathsCountTogetherWithTheirCurves();
};

void TestOutlineCrossings::countsEachCrossingOnceUpToTheLimit_data()
{
    QTest::addColumn<Contours>("contours");
    QTest::addColumn<qint64>("limit");
    QTest::addColumn<qint64>("crossings");
    QTest::newRow("pentagram") << Contours{starPolygon(5, 2)} << qint64(100) << qint64(5);
    QTest::newRow("star crossing itself 7,619 times") << Contours{starPolygon(401, 20)} << qint64(10000)
                                                      << qint64(7619);
    QTest::newRow("past the limit, stopped there") << Contours{starPolygon(3001, 700)} << qint64(10000)
                                                   << qint64(10001);
    QTest::newRow("two squares overlapping") << Contours{square(0, 0, 2), square(1, 1, 2)} << qint64(100) << qint64(2);
    QTest::newRow("squares touching at a corner") << Contours{square(0, 0, 1), square(1, 1, 1)} << qint64(100)
                                                  << qint64(0);
    QTest::newRow("squares sharing a side") << Contours{square(0, 0, 1), square(1, 0, 1)} << qint64(100) << qint64(0);
    QTest::newRow("a square drawn twice over") << Contours{square(0, 0, 1), square(0, 0, 1)} << qint64(100)
                                               << qint64(0);
    QTest::newRow("one point") << Contours{{QPointF(1, 1)}} << qint64(100) << qint64(0);
    QTest::newRow("nothing") << Contours{} << qint64(100) << qint64(0);
    // No crossing at all, but every edge lies beside thousands of others:
    // counting would take minutes, so it stops as past the limit.
    Contours packed;
    for (int i = 0; i < 3000; ++i)
        packed.push_back(ring(10 + 1e-5 * i, 200));
    QTest::newRow("3,000 rings a hair apart") << packed << qint64(10000) << qint64(10001);
}

void TestOutlineCrossings::countsEachCrossingOnceUpToTheLimit()
{
    QFETCH(Contours, contours);
    QFETCH(qint64, limit);
    QFETCH(qint64, crossings);
    QElapsedTimer clock;
    clock.start();
    QCOMPARE(NuvOutlineCrossings::count(contours, limit), crossings);
    // Far above what it takes on a loaded machine; a count that does not
    // stop shows here.
    QVERIFY2(clock.elapsed() < 60000, qPrintable(QString("%1 ms").arg(clock.elapsed())));
}

// Subpaths of different paths cross each other too; curves are cut into
// steps first.
void TestOutlineCrossings::pathsCountTogetherWithTheirCurves()
{
    QPainterPath circle, box;
    circle.addEllipse(QPointF(0, 0), 1, 1);
    box.addRect(QRectF(-0.8, -0.8, 1.6, 1.6));
    QCOMPARE(NuvOutlineCrossings::count({circle, box}), qint64(8));
    QCOMPARE(NuvOutlineCrossings::count({circle}), qint64(0));
    QCOMPARE(NuvOutlineCrossings::count({circle, box}, 5), qint64(6));
    QVERIFY(NuvOutlineCrossings::refusal().contains(QLocale().toString(NuvOutlineCrossings::kLimit)));
}

NUV_TEST_MAIN(TestOutlineCrossings)
#include "tst_outlinecrossings.moc"
