// A picture is held at the side its drawing needs, from the size on screen
// of the surface it covers: sane for any node (a scale of 0, not a number,
// behind the camera), and within the media memory the pictures drawn
// smallest against their held size give way first.
#include "nuvtestenv.h"

#include "nuvdrawnsize.h"
#include "nuvprojector.h"
#include "nuvshownresolution.h"

#include <QVector3D>
#include <QtMath>

#include <limits>

namespace {

// Full pixel size of every held picture in both tests; pictureLongest and sideToShow measure the
// drawn size against it.
const QSize kPhoto(4032, 3024);
// The render area: the projector is set up with it (aspect 1920 / 1080 ≈ 1.78), and sideFor gives
// from it the largest side a picture is held at.
const QSize kRender(1920, 1080);
// The default camera: 100 units over the frame's height at z = 0.
const double kCameraZ = 120.71;

} // namespace

class TestDrawnSize : public QObject
{
    Q_OBJECT
private slots:
    void surfacesGiveSaneSides_data();
    void surfacesGiveSaneSides();
    void budgetReducesPicturesDrawnSmallestFirst_data();
    void budgetReducesPicturesDrawnSmallestFirst();
};

// Rows pair a surface with the side expected for it. The frame at z = 0 is taller than the 100
// visible units and asks for 2048, and the 8 × 6 thumbnail asks for 128. Every row with a scale of
// 0, a value that is not a number, an endless value, or a surface behind, at or far from the
// camera falls to 64.
void TestDrawnSize::surfacesGiveSaneSides_data()
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double endless = std::numeric_limits<double>::infinity();
    QTest::addColumn<QSizeF>("surface"); // scene units
    QTest::addColumn<QVector3D>("place");
    QTest::addColumn<double>("scale");
    QTest::addColumn<double>("turn"); // degrees about the x axis
    QTest::addColumn<QString>("placement"); // of the texture
    QTest::addColumn<int>("side");
    const QSizeF frame(180, 135), thumbnail(8, 6);
    QTest::newRow("fills the frame") << frame << QVector3D() << 1.0 << 0.0 << QString() << 2048;
    QTest::newRow("thumbnail") << thumbnail << QVector3D() << 1.0 << 0.0 << QString() << 128;
    QTest::newRow("thumbnail, picture spread over three") << thumbnail << QVector3D() << 1.0 << 0.0
                                                          << "0,0,0,3,3" << 512;
    QTest::newRow("thumbnail, picture turned") << thumbnail << QVector3D() << 1.0 << 0.0 << "0,0,45,1,1" << 128;
    QTest::newRow("placement not a number") << thumbnail << QVector3D() << 1.0 << 0.0 << "nan,0,0,nan,1" << 128;
    QTest::newRow("placement scaled past reach") << thumbnail << QVector3D() << 1.0 << 0.0 << "0,0,0,1e300,1"
                                                 << 2048;
    QTest::newRow("seen edge on") << frame << QVector3D() << 1.0 << 90.0 << QString() << 2048;
    QTest::newRow("scale 0") << frame << QVector3D() << 0.0 << 0.0 << QString() << 64;
    QTest::newRow("scale not a number") << frame << QVector3D() << nan << 0.0 << QString() << 64;
    QTest::newRow("scale endless") << frame << QVector3D() << endless << 0.0 << QString() << 64;
    QTest::newRow("place not a number") << frame << QVector3D(0, float(nan), 0) << 1.0 << 0.0 << QString() << 64;
    QTest::newRow("behind the camera") << frame << QVector3D(0, 0, 200) << 1.0 << 0.0 << QString() << 64;
    QTest::newRow("at the camera") << frame << QVector3D(0, 0, float(kCameraZ)) << 1.0 << 0.0 << QString() << 64;
    // Turned 90° about x, the 135-unit frame spans z from 32.5 to 167.5 and so crosses the camera
    // at 120.71; the expected side is still 2048, not 64.
    QTest::newRow("across the camera's plane") << frame << QVector3D(0, 0, 100) << 1.0 << 90.0 << QString() << 2048;
    QTest::newRow("far away") << frame << QVector3D(0, 0, -1e5) << 1.0 << 0.0 << QString() << 64;
}

// Projects the surface with the camera at kCameraZ and the node's place, turn and scale, then
// applies the texture placement's magnification. It converts the result to a longest picture side,
// which sideToShow maps to a held side.
void TestDrawnSize::surfacesGiveSaneSides()
{
    QFETCH(QSizeF, surface);
    QFETCH(QVector3D, place);
    QFETCH(double, scale);
    QFETCH(double, turn);
    QFETCH(QString, placement);
    QFETCH(int, side);
    NuvProjector projector;
    // With a 45° vertical field of view, a plane 120.71 away shows 2 × 120.71 × tan 22.5° ≈ 100
    // units of height, which is where kCameraZ comes from.
    projector.setup(kRender, double(kRender.width()) / kRender.height(), qDegreesToRadians(45.0));
    // Moving the scene by −kCameraZ puts the camera at the origin of view space, facing a node at
    // z = 0 from 120.71 away.
    const Ogre::Affine3 view(Ogre::Vector3(0, 0, Ogre::Real(-kCameraZ)), Ogre::Quaternion::IDENTITY);
    const Ogre::Real s = Ogre::Real(scale);
    const Ogre::Affine3 world(Ogre::Vector3(place.x(), place.y(), place.z()),
                              Ogre::Quaternion(Ogre::Degree(Ogre::Real(turn)), Ogre::Vector3::UNIT_X),
                              Ogre::Vector3(s, s, s));
    NuvMaterialBuilder::Look look;
    look.hasTransform = NuvMaterialBuilder::parseTextureValues(placement, look.transform);
    // Centred on the node's origin, so the turn and scale act about the middle of the surface.
    const QRectF rect(QPointF(-surface.width() / 2, -surface.height() / 2), surface);
    const QSizeF drawn = NuvDrawnSize::ofRectangle(rect, view * world, projector, 1.0);
    const double longest = NuvDrawnSize::pictureLongest(drawn * NuvDrawnSize::magnification(look, 0), kPhoto);
    // Checked before sideToShow so that the rows with a value that is not a number or an endless
    // value show here rather than as a wrong side.
    QVERIFY2(!std::isnan(longest) && longest >= 0, qPrintable(QString::number(longest)));
    QCOMPARE(NuvShownResolution::sideToShow(kPhoto, longest, NuvShownResolution::sideFor(kRender)), side);
}

// With 384 << 20 = 402,653,184 bytes both kinds keep their sides. As the budget shrinks, the
// thumbnails drop to 64 before the photo drops to 1024. A budget of 1 leaves everything at 64.
void TestDrawnSize::budgetReducesPicturesDrawnSmallestFirst_data()
{
    QTest::addColumn<qint64>("budget");
    QTest::addColumn<int>("photoSide");
    QTest::addColumn<int>("thumbnailSide");
    QTest::newRow("all fit") << (qint64(384) << 20) << 2048 << 128;
    QTest::newRow("thumbnails give way first") << qint64(17420000) << 2048 << 64;
    QTest::newRow("then the photo") << qint64(5000000) << 1024 << 64;
    QTest::newRow("down to the smallest") << qint64(1) << 64 << 64;
}

// One photo drawn over the whole frame and 39 drawn as thumbnails, all
// phone photos.
void TestDrawnSize::budgetReducesPicturesDrawnSmallestFirst()
{
    QFETCH(qint64, budget);
    QFETCH(int, photoSide);
    QFETCH(int, thumbnailSide);
    const int largest = NuvShownResolution::sideFor(kRender);
    // Longest drawn sides in screen pixels. Without a budget limit they ask for 2048 and 128, as
    // the "all fit" row expects.
    const double photoDrawn = 1944, thumbnailDrawn = 86;
    QVector<NuvShownResolution::Held> held;
    held.append({kPhoto, photoDrawn, NuvShownResolution::sideToShow(kPhoto, photoDrawn, largest), false});
    for (int i = 0; i < 39; ++i)
        held.append({kPhoto, thumbnailDrawn, NuvShownResolution::sideToShow(kPhoto, thumbnailDrawn, largest), false});
    // Changes the sides in held in place.
    NuvShownResolution::fit(held, budget);
    QCOMPARE(held.first().side, photoSide);
    for (int i = 1; i < held.size(); ++i)
        QCOMPARE(held[i].side, thumbnailSide);
    const qint64 bytes = NuvShownResolution::bytesOf(held, NuvShownResolution::kStillFrames);
    // A budget that cannot be met even at the smallest side, as with 1 byte, is allowed to be
    // exceeded.
    QVERIFY2(bytes <= budget || photoSide == NuvShownResolution::kSmallestSide, qPrintable(QString::number(bytes)));
}

NUV_TEST_MAIN(TestDrawnSize)
#include "tst_drawnsize.moc"
