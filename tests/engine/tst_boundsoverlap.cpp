/*
 * Checks findOverlappingBounds against a reference that compares every pair with
 * QRectF::intersects. The result says, for each rectangle, whether it meets any other. Rows cover
 * the empty list, touching squares, a thousand equal rectangles, zero and negative sizes, a long
 * column with one overlapping pair, and seeded random grids and fractional rectangles.
 */
#include "nuvtestenv.h"

#include "nuvboundsoverlap.h"

#include <random>

namespace {

// The answer of comparing every pair.
QVector<bool> overlapsByPairs(const QVector<QRectF>& bounds)
{
    // Each unordered pair is tested once and marks both members, so 1000 rectangles take 499500
    // tests.
    QVector<bool> out(bounds.size(), false);
    for (int i = 0; i < bounds.size(); ++i)
        for (int j = i + 1; j < bounds.size(); ++j)
            if (bounds[i].intersects(bounds[j]))
                out[i] = out[j] = true;
    return out;
}

// Rectangles on a coarse grid, so that many share edges, corners and tops.
QVector<QRectF> gridRects(int count, int grid, int maxSize, unsigned seed)
{
    // Whole-number positions 0..grid and sizes 0..maxSize: 600 rectangles on 0..60 with sizes 0..4
    // give many zero-size and edge-sharing ones, and the seed makes each row repeat.
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> at(0, grid), size(0, maxSize);
    QVector<QRectF> out;
    for (int i = 0; i < count; ++i)
        out << QRectF(at(random), at(random), size(random), size(random));
    return out;
}

} // namespace

class TestBoundsOverlap : public QObject
{
    Q_OBJECT
private slots:
    void agreesWithEveryPair_data();
    void agreesWithEveryPair();
};

// Touching is no overlap, an empty rectangle overlaps nothing, and a pile of
// equal rectangles all overlap, as QRectF::intersects says.
void TestBoundsOverlap::agreesWithEveryPair_data()
{
    QTest::addColumn<QVector<QRectF>>("bounds");
    QTest::newRow("none") << QVector<QRectF>();
    QTest::newRow("side by side") << QVector<QRectF>{{0, 0, 1, 1}, {1, 0, 1, 1}, {0, 1, 1, 1}, {1, 1, 1, 1}};
    QTest::newRow("pile of equals") << QVector<QRectF>(1000, QRectF(5, 5, 2, 3));
    QTest::newRow("flat ones on a square") << QVector<QRectF>{{0, 0, 4, 4}, {1, 0, 0, 4}, {0, 2, 4, 0}, {9, 9, 1, 1}};
    QTest::newRow("negative sizes") << QVector<QRectF>{{4, 4, -4, -4}, {3, 3, 2, 2}, {9, 9, -1, 1}};
    QTest::newRow("a column, one overlapping pair") << [] {
        QVector<QRectF> column;
        for (int i = 0; i < 500; ++i)
            column << QRectF(0, 2 * i, 1, 1);
        // Squares sit 2 apart, so the only overlap is this one with the square at y 40 (i = 20).
        column << QRectF(0.5, 40.5, 1, 1);
        return column;
    }();
    for (unsigned seed = 1; seed <= 4; ++seed)
        QTest::newRow(qPrintable(QString("grid %1").arg(seed))) << gridRects(600, 60, 4, seed);
    QTest::newRow("fractions") << [] {
        std::mt19937 random(9);
        std::uniform_real_distribution<double> at(0, 100), size(0, 3);
        QVector<QRectF> out;
        for (int i = 0; i < 800; ++i)
            out << QRectF(at(random), at(random), size(random), size(random));
        return out;
    }();
}

void TestBoundsOverlap::agreesWithEveryPair()
{
    QFETCH(QVector<QRectF>, bounds);
    QCOMPARE(findOverlappingBounds(bounds), overlapsByPairs(bounds));
}

NUV_TEST_MAIN(TestBoundsOverlap)
#include "tst_boundsoverlap.moc"
