// A world matrix is split into the place, turn and scale the 3D engine
// takes: whatever can be drawn is split so that they make the matrix again
// (mirror images too), an axis collapsed to nothing is drawn at the
// thinnest scale, and what cannot be drawn is refused.
#include "nuvtestenv.h"

#include "nuvreach.h"

#include <QVector3D>
#include <QVector4D>

#include <limits>

namespace {

// Each row builds a world matrix from a place, a turn (degrees about an axis) and a scale, then
// hands it to NuvReach::splitPlacement. The row's drawn flag must match what it returns. When it
// accepts, the test rebuilds a matrix from the returned position, orientation and scale and
// compares it with the world matrix, using near. For a row with a collapsed axis, the expected
// matrix first takes the rebuilt column for that axis, after checking that the column is square to
// the other two and has the thinnest scale's length.
const float kNan = std::numeric_limits<float>::quiet_NaN();
const float kEndless = std::numeric_limits<float>::infinity();

Ogre::Vector3 ogre(const QVector3D& v)
{
    return Ogre::Vector3(v.x(), v.y(), v.z());
}

// Whether every number of the two matrices' first three rows lies within
// tolerance of the other's.
bool near(const Ogre::Affine3& a, const Ogre::Affine3& b, float tolerance, QString& why)
{
    // Only the first three rows are compared, the rows an affine matrix varies.
    for (size_t row = 0; row < 3; ++row)
        for (size_t column = 0; column < 4; ++column)
            if (!(qAbs(a[row][column] - b[row][column]) <= tolerance * qMax(1.0f, qAbs(b[row][column])))) {
                why = QString("[%1][%2]: %3 instead of %4").arg(row).arg(column).arg(a[row][column]).arg(b[row][column]);
                return false;
            }
    return true;
}

} // namespace

class TestReach : public QObject
{
    Q_OBJECT
private slots:
    void splitPlacementMakesTheMatrixAgain_data();
    void splitPlacementMakesTheMatrixAgain();
};

void TestReach::splitPlacementMakesTheMatrixAgain_data()
{
    QTest::addColumn<QVector3D>("place");
    QTest::addColumn<QVector4D>("turn"); // degrees, then the axis
    QTest::addColumn<QVector3D>("scale");
    QTest::addColumn<bool>("drawn");
    QTest::addColumn<int>("collapsed"); // the axis drawn at the thinnest scale, -1 for none

    // none is a zero turn about z; turned is 37° about (1, -2, 3), which is normalised before use.
    const QVector4D none(0, 0, 0, 1), turned(37, 1, -2, 3);
    QTest::newRow("as it is") << QVector3D() << none << QVector3D(1, 1, 1) << true << -1;
    QTest::newRow("placed, turned and scaled") << QVector3D(12, -3.5f, 800) << turned << QVector3D(2, 0.5f, 30)
                                               << true << -1;
    QTest::newRow("turned half round") << QVector3D(1, 2, 3) << QVector4D(180, 0, 1, 0) << QVector3D(3, 3, 3)
                                       << true << -1;
    // With the rows placed and scaled past what is drawn, this row brackets the accepted range:
    // 5e14 passes, 2e15 is refused.
    QTest::newRow("far but drawn") << QVector3D(0, 5e14f, 0) << turned << QVector3D(1e3f, 1, 1) << true << -1;
    QTest::newRow("mirror image across x") << QVector3D(4, 0, 0) << turned << QVector3D(-2, 1, 1) << true << -1;
    QTest::newRow("mirror image across z") << QVector3D() << none << QVector3D(1, 1, -5) << true << -1;
    QTest::newRow("turned inside out") << QVector3D() << turned << QVector3D(-1, -1, -1) << true << -1;
    QTest::newRow("x collapsed") << QVector3D(1, 1, 1) << none << QVector3D(0, 1, 1) << true << 0;
    QTest::newRow("y collapsed, turned") << QVector3D() << turned << QVector3D(2, 0, 3) << true << 1;
    QTest::newRow("z all but collapsed, mirrored") << QVector3D() << turned << QVector3D(-2, 1, 1e-30f) << true
                                                   << 2;
    QTest::newRow("x thinner than the thinnest") << QVector3D() << turned << QVector3D(5e-5f, 1, 1) << true << 0;
    // With two axes gone, no cross product of the others gives a direction for the thin axis, so
    // the split is refused.
    QTest::newRow("x and y collapsed") << QVector3D() << none << QVector3D(0, 0, 1) << false << -1;
    QTest::newRow("collapsed to a point") << QVector3D() << turned << QVector3D(0, 1e-30f, 0) << false << -1;
    QTest::newRow("place not a number") << QVector3D(0, kNan, 0) << none << QVector3D(1, 1, 1) << false << -1;
    QTest::newRow("place endless") << QVector3D(-kEndless, 0, 0) << none << QVector3D(1, 1, 1) << false << -1;
    QTest::newRow("scale not a number") << QVector3D() << turned << QVector3D(1, kNan, 1) << false << -1;
    QTest::newRow("scale endless") << QVector3D() << none << QVector3D(1, 1, kEndless) << false << -1;
    QTest::newRow("turn not a number") << QVector3D() << QVector4D(kNan, 1, 0, 0) << QVector3D(1, 1, 1) << false
                                       << -1;
    QTest::newRow("placed past what is drawn") << QVector3D(0, 0, 2e15f) << none << QVector3D(1, 1, 1) << false
                                               << -1;
    QTest::newRow("scaled past what is drawn") << QVector3D() << turned << QVector3D(1, 2e15f, 1) << false << -1;
}

void TestReach::splitPlacementMakesTheMatrixAgain()
{
    QFETCH(QVector3D, place);
    QFETCH(QVector4D, turn);
    QFETCH(QVector3D, scale);
    QFETCH(bool, drawn);
    QFETCH(int, collapsed);
    // Ogre builds the quaternion from a unit axis, hence the normalised copy.
    const Ogre::Quaternion q(Ogre::Degree(turn.x()), Ogre::Vector3(turn.y(), turn.z(), turn.w()).normalisedCopy());
    const Ogre::Affine3 world(ogre(place), q, ogre(scale));

    Ogre::Vector3 position, split;
    Ogre::Quaternion orientation;
    QCOMPARE(NuvReach::splitPlacement(world, position, orientation, split), drawn);
    // A refused matrix leaves the outputs unchecked.
    if (!drawn)
        return;
    QVERIFY2(qAbs(orientation.Norm() - 1) < 1e-5f, qPrintable(QString::number(orientation.Norm())));
    const Ogre::Affine3 again(position, orientation, split);
    // The axis drawn thin is the matrix's at the thinnest scale, square to
    // the two others.
    Ogre::Affine3 expected = world;
    if (collapsed >= 0) {
        // Only the magnitude is checked, since a mirrored row may put the minus sign on this axis
        // or another.
        QCOMPARE(qAbs(split[size_t(collapsed)]), float(kNuvThinnestScale));
        // For collapsed axis 1, this is column 2 crossed with column 0, the normal of the two kept
        // axes.
        const Ogre::Vector3 across = world.linear()
                                         .GetColumn(size_t((collapsed + 1) % 3))
                                         .crossProduct(world.linear().GetColumn(size_t((collapsed + 2) % 3)));
        const Ogre::Vector3 thin = again.linear().GetColumn(size_t(collapsed));
        // The absolute dot product lets the thin axis point either way along that normal.
        QVERIFY2(qAbs(qAbs(thin.normalisedCopy().dotProduct(across.normalisedCopy())) - 1) < 1e-4f,
                 "the thin axis is not across the two others");
        // The world's column here is zero or nearly so, so only the rebuilt thin column can stand
        // in for it; every other number must still match.
        for (size_t row = 0; row < 3; ++row)
            expected[row][size_t(collapsed)] = thin[row];
    }
    QString why;
    QVERIFY2(near(again, expected, 1e-4f, why), qPrintable(why));
}

NUV_TEST_MAIN(TestReach)
#include "tst_reach.moc"
