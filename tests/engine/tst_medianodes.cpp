/*
 * Checks that image, video, model and shape nodes draw where and how they should. Each test builds
 * a one-slide document in XML, loads it into a presentation tied to a 640 x 360 render view,
 * renders one slide time and measures the picture's pixels. initTestCase writes every media file
 * the tests read into the sandbox's files folder, so it has to run before any of them. documentXml
 * and videoNode build the document text, Scene loads and renders it, and boxOf, isWhite, isReddish
 * and near judge the image. Two tests check attribute values instead of pixels: one after the
 * document loads, the other after withMediaSize.
 */
#include "nuvmediafixtures.h"
#include "nuvtestenv.h"

#include "nuvattribute.h"
#include "nuvkeyframe.h"
#include "nuvmediasize.h"
#include "nuvmodelreader.h"
#include "nuvnode.h"
#include "nuvpresentation.h"
#include "nuvslide.h"
#include "nuvstrutil.h"
#include "nuvxmlutil.h"
#include "qogreglwidget.h"

#include <QDomDocument>

namespace {

// Folder under the sandbox where initTestCase writes every picture, video and model that the
// documents name.
QString media()
{
    return nuvtest::sandbox().path() + "/files";
}

// Wraps the nodes in a 1280 x 720 presentation with one slide named main; by default the
// background node is plain white, which is what isWhite treats as empty.
QString documentXml(const QString& nodes, const QString& background = "backgroundtype='color' backgroundcolor='1,1,1,1'")
{
    // The background node is escaped because it sits inside the presentation's double-quoted
    // background attribute. hostileDocumentsStillDraw edits this text by replacing "name='main'",
    // so that exact text must stay.
    return QString("<presentation size='1280:720:Pixel:72:Pixel/Inch:1' background=\"%1\"><slide id='1' "
                   "name='main'>%2</slide></presentation>")
        .arg(escape("<node type='backgroundnode' " + background + "/>"), nodes);
}

// A render view 640 x 360 showing a 1280 x 720 document: 3.6 pixels a unit.
struct Scene
{
    // view is declared before doc, so it is already built when its address is handed to the
    // presentation.
    explicit Scene(const QString& xml) : doc(&view)
    {
        view.resize(640, 360);
        // The result of initialize is kept rather than checked here; each test verifies loaded
        // before it renders.
        loaded = doc.initialize(xml);
        view.setNuvPresentation(&doc);
    }
    QImage renderAt(double time)
    {
        // Sets the current slide's position directly instead of playing, so each render shows the
        // exact moment asked for; the time is narrowed to float.
        doc.currentSlide()->m_fCurPos = float(time);
        return view.renderImage(640, 360);
    }
    QOgreGLWidget view{nullptr, false};
    NuvPresentation doc;
    bool loaded = false;
};

// Bounding box of the pixels that pass a test.
template <typename Test>
QRect boxOf(const QImage& image, Test test)
{
    // Starts as a null rectangle; the first passing pixel replaces it, and each later one widens
    // it. When no pixel passes, the result stays null with width 0.
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (test(image.pixelColor(x, y)))
                box |= QRect(x, y, 1, 1);
    return box;
}

bool isWhite(const QColor& c)
{
    // The 245 threshold lets faint shading of the white background still count as empty.
    return c.red() > 245 && c.green() > 245 && c.blue() > 245;
}

bool isReddish(const QColor& c)
{
    // Red must beat both green and blue by more than 60, so greys and the blue test pictures never
    // pass.
    return c.red() > c.green() + 60 && c.red() > c.blue() + 60;
}

// The default camera looks a little down, so what is drawn sits a few
// pixels above the frame's middle.
void near(const QRect& box, const QRect& expected, int slack = 3)
{
    // The lift widens only the vertical slack. For example, an expected top of 144 accepts any top
    // from 134 to 154.
    const int lift = 7;
    QVERIFY2(qAbs(box.left() - expected.left()) <= slack && qAbs(box.top() - expected.top()) <= slack + lift &&
                 qAbs(box.right() - expected.right()) <= slack && qAbs(box.bottom() - expected.bottom()) <= slack + lift,
             qPrintable(QString("box %1,%2 %3x%4, expected %5,%6 %7x%8")
                            .arg(box.x()).arg(box.y()).arg(box.width()).arg(box.height())
                            .arg(expected.x()).arg(expected.y()).arg(expected.width()).arg(expected.height())));
}

QString videoNode(const QString& file, const QString& extra = "videoalpha='0' videoloop='1'")
{
    return QString("<node nodeid='2' name='Video' type='videonode' video='%1' %2 width='40' height='30' depth='0.0' "
                   "animatestyle='0'/>")
        .arg(escape(file), extra);
}

} // namespace

class TestMediaNodes : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void imageNodeShowsItsPicture();
    void pictureWiderThanAnyTextureIsDrawn();
    void videoNodeShowsTheFrameOfTheSlideTime_data();
    void videoNodeShowsTheFrameOfTheSlideTime();
    void videoAlphaShowsThroughOnlyWhenAsked_data();
    void videoAlphaShowsThroughOnlyWhenAsked();
    void videoBackgroundShowsItsFrames();
    void modelNodeDrawsItsMeshesWithTheirMaterial_data();
    void modelNodeDrawsItsMeshesWithTheirMaterial();
    void modelTextureNamedInAnotherCaseIsDrawn();
    void hostileDocumentsStillDraw_data();
    void hostileDocumentsStillDraw();
    void absurdValuesAreHeldWithinReach();
    void revolvingSolidFillsItsBox();
    void mediaNodesTakeTheirPicturesSize_data();
    void mediaNodesTakeTheirPicturesSize();
};

void TestMediaNodes::initTestCase()
{
    // The folder has to exist before any file below is saved into it.
    QDir().mkpath(media());
    // 40 x 20 pixels: at 7.2 pixels a unit (720 pixels over 100 units),
    // mediaNodesTakeTheirPicturesSize expects 5.555556 x 2.777778 units.
    QImage blue(40, 20, QImage::Format_ARGB32);
    blue.fill(QColor(20, 40, 230));
    QVERIFY(blue.save(media() + "/blue.png"));
    // 4000 x 1000 is wider than the 1280 frame, so the size test expects it shrunk to half the
    // frame: 640 x 160 pixels, or 88.88889 x 22.22222 units.
    QImage wide(4000, 1000, QImage::Format_RGB32);
    wide.fill(Qt::gray);
    QVERIFY(wide.save(media() + "/wide.png"));
    // The name contains a space, and the content is a PNG whose tEXt chunk claims a huge length.
    // The size test expects no size to be taken from it.
    QFile lying(media() + "/lying text.png");
    QVERIFY(lying.open(QIODevice::WriteOnly) && lying.write(nuvtest::pngWithLyingText("tEXt")) > 0);
    lying.close();
    // The video tests treat this clip as 10 frames at 10 frames a second, each frame coloured as
    // frameColour gives it.
    QVERIFY(nuvtest::writeTestVideo(media() + "/ten.mp4"));
    nuvtest::writeFramePngs(media() + "/alpha", 4, QSize(32, 24), true);
    // qtrle with argb keeps each frame's alpha in the encoded clip, which
    // videoAlphaShowsThroughOnlyWhenAsked depends on.
    QVERIFY(nuvtest::encodeFrames(media() + "/alpha", media() + "/alpha.mov", {"-c:v", "qtrle", "-pix_fmt", "argb"}));
    QVERIFY(nuvtest::writeObjCube(media() + "/cube.obj"));
    // Each hostile model is written byte for byte; comparing the written count to the size makes
    // sure the whole file is on disk.
    for (const nuvtest::HostileModel& m : nuvtest::hostileModels()) {
        QFile f(media() + "/" + m.name);
        QVERIFY(f.open(QIODevice::WriteOnly) && f.write(m.bytes) == m.bytes.size());
    }
    QFile far(media() + "/far.obj");
    QVERIFY(far.open(QIODevice::WriteOnly));
    // A single triangle with corners 1e11 units out, read by the "far model bent" row.
    far.write("v -1e11 -1e11 0\nv 1e11 -1e11 0\nv 0 1e11 0\nf 1 2 3\n");
}

void TestMediaNodes::imageNodeShowsItsPicture()
{
    // 40 x 20 units at 3.6 pixels a unit gives 144 x 72 pixels centred on (320, 180): left 248,
    // top 144.
    Scene s(documentXml(QString("<node nodeid='2' type='imagenode' image='%1' width='40' height='20' depth='0.0' "
                                "animatestyle='0'/>")
                            .arg(escape(media() + "/blue.png"))));
    QVERIFY(s.loaded);
    const QImage image = s.renderAt(0);
    const QRect blue = boxOf(image, [](const QColor& c) { return c.blue() > 200 && c.red() < 60; });
    near(blue, QRect(320 - 72, 180 - 36, 144, 72));
}

// A picture wider than GL takes a texture is scaled down as it loads and
// drawn, its halves where they belong.
void TestMediaNodes::pictureWiderThanAnyTextureIsDrawn()
{
    // Red on its left half and blue on its right, split at x 10000, so each half should land on
    // its own side after scaling.
    QImage wide(20000, 400, QImage::Format_RGB32);
    wide.fill(QColor(230, 20, 20));
    QPainter(&wide).fillRect(10000, 0, 10000, 400, QColor(20, 40, 230));
    QVERIFY(wide.save(media() + "/widest.png"));
    Scene s(documentXml(QString("<node nodeid='2' type='imagenode' image='%1' width='40' height='20' depth='0.0' "
                                "animatestyle='0'/>")
                            .arg(escape(media() + "/widest.png"))));
    QVERIFY(s.loaded);
    const QImage image = s.renderAt(0);
    // Each half takes 72 of the node's 144 pixels: red from 248, blue from 320.
    near(boxOf(image, isReddish), QRect(320 - 72, 180 - 36, 72, 72));
    near(boxOf(image, [](const QColor& c) { return c.blue() > 200 && c.red() < 60; }), QRect(320, 180 - 36, 72, 72));
}

// A 10-frame clip at 10 frames a second: the node shows the frame of the
// slide's time, looping or holding its last frame.
void TestMediaNodes::videoNodeShowsTheFrameOfTheSlideTime_data()
{
    QTest::addColumn<double>("time");
    QTest::addColumn<bool>("loop");
    QTest::addColumn<int>("frame");
    // The frame is the time times 10, rounded down. The 0.05 offsets keep each sample in the
    // middle of a frame, clear of frame changes.
    QTest::newRow("first") << 0.05 << true << 0;
    QTest::newRow("fourth") << 0.35 << true << 3;
    QTest::newRow("eighth") << 0.75 << true << 7;
    // 1.25 s is frame 12; looping wraps it to 12 - 10 = 2.
    QTest::newRow("looped") << 1.25 << true << 2;
    // Without looping, time past the clip's end holds the last frame, 9.
    QTest::newRow("held") << 1.25 << false << 9;
}

void TestMediaNodes::videoNodeShowsTheFrameOfTheSlideTime()
{
    QFETCH(double, time);
    QFETCH(bool, loop);
    QFETCH(int, frame);
    // int(loop) writes the flag as 0 or 1.
    Scene s(documentXml(videoNode(media() + "/ten.mp4", QString("videoalpha='0' videoloop='%1'").arg(int(loop)))));
    QVERIFY(s.loaded);
    const QImage image = s.renderAt(time);
    // Colours are compared by hue within 12, so the encoder's shading of brightness does not
    // matter.
    const QColor centre = image.pixelColor(320, 180);
    QVERIFY2(nuvtest::hueDistance(nuvtest::hueOf(centre), nuvtest::hueOf(nuvtest::frameColour(frame))) < 12,
             qPrintable(centre.name()));
    // The frame fills the node's box: 40 x 30 units.
    near(boxOf(image, [](const QColor& c) { return !isWhite(c); }), QRect(320 - 72, 180 - 54, 144, 108));
}

// The clip's right half is clear: with the node's alpha flag the white
// background shows there, without it the clear pixels are drawn.
void TestMediaNodes::videoAlphaShowsThroughOnlyWhenAsked_data()
{
    QTest::addColumn<int>("alpha");
    QTest::newRow("alpha") << 1;
    QTest::newRow("opaque") << 0;
}

void TestMediaNodes::videoAlphaShowsThroughOnlyWhenAsked()
{
    QFETCH(int, alpha);
    Scene s(documentXml(videoNode(media() + "/alpha.mov", QString("videoalpha='%1' videoloop='1'").arg(alpha))));
    QVERIFY(s.loaded);
    const QImage image = s.renderAt(0.05);
    // 36 pixels left of centre is the middle of the 144-pixel node's left half, which is always
    // drawn.
    QVERIFY(nuvtest::hueDistance(nuvtest::hueOf(image.pixelColor(320 - 36, 180)), nuvtest::hueOf(nuvtest::frameColour(0))) <
            12);
    // 36 pixels right of centre sits in the clear half; it shows the white background only when
    // videoalpha is 1.
    QCOMPARE(isWhite(image.pixelColor(320 + 36, 180)), alpha == 1);
}

void TestMediaNodes::videoBackgroundShowsItsFrames()
{
    // Without nodes the corner pixel shows nothing but the background video. The file name is
    // escaped once for this attribute and once more by documentXml.
    Scene s(documentXml(QString(), "backgroundtype='video' backgroundvideo='" + escape(media() + "/ten.mp4") + "'"));
    QVERIFY(s.loaded);
    for (int frame : {0, 4, 8}) {
        // frame / 10 + 0.02 lands just inside frame 0, 4 or 8.
        const QImage image = s.renderAt(frame / 10.0 + 0.02);
        const QColor corner = image.pixelColor(5, 5);
        QVERIFY2(nuvtest::hueDistance(nuvtest::hueOf(corner), nuvtest::hueOf(nuvtest::frameColour(frame))) < 12,
                 qPrintable(QString("frame %1 shows %2").arg(frame).arg(corner.name())));
    }
}

// The cube of side 2 from an OBJ file with its red material: kept at its own
// size, or fitted to the node's 30 x 30 units; a file that does not load
// leaves the node's grey box.
void TestMediaNodes::modelNodeDrawsItsMeshesWithTheirMaterial_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("option");
    QTest::addColumn<int>("side");
    QTest::addColumn<bool>("red");
    // Expected sides in pixels: the cube's own 2 units are 7.2 pixels, and a fit to 30 units is
    // 108 pixels.
    QTest::newRow("own size") << "cube.obj" << 0 << 7 << true;
    QTest::newRow("fitted") << "cube.obj" << 1 << 108 << true;
    QTest::newRow("fitted and centred") << "cube.obj" << 2 << 108 << true;
    // A file that cannot be read still leaves a 108-pixel box, only not red.
    QTest::newRow("missing file") << "none.obj" << 2 << 108 << false;
}

void TestMediaNodes::modelNodeDrawsItsMeshesWithTheirMaterial()
{
    QFETCH(QString, file);
    QFETCH(int, option);
    QFETCH(int, side);
    QFETCH(bool, red);
    Scene s(documentXml(QString("<node nodeid='2' type='modelnode' model='%1' model_option='%2' width='30' "
                                "height='30' depth='0.01' animatestyle='0'/>")
                            .arg(escape(media() + "/" + file))
                            .arg(option)));
    QVERIFY(s.loaded);
    const QImage image = s.renderAt(0);
    const QRect drawn = boxOf(image, [](const QColor& c) { return !isWhite(c); });
    // Slack grows with size: 4 pixels for the 7-pixel cube, 24 for 108.
    QVERIFY2(qAbs(drawn.width() - side) <= side / 5 + 3 && qAbs(drawn.height() - side) <= side / 5 + 3,
             qPrintable(QString("%1 x %2").arg(drawn.width()).arg(drawn.height())));
    // Vertical slack is 10 rather than 3 because the camera's tilt raises the drawing.
    QVERIFY(qAbs(drawn.center().x() - 320) <= 3 && qAbs(drawn.center().y() - 180) <= 10);
    QCOMPARE(isReddish(image.pixelColor(drawn.center())), red);
}

// A 3DS cube names its texture in capitals, the file beside it is in
// lower case: the front face shows the picture, green left, blue right.
void TestMediaNodes::modelTextureNamedInAnotherCaseIsDrawn()
{
    QVERIFY(nuvtest::write3dsCube(media() + "/painted.3ds", "PAINTED.PNG"));
    QVERIFY(nuvtest::writeSplitPicture(media() + "/painted.png"));
    Scene s(documentXml(QString("<node nodeid='2' type='modelnode' model='%1' model_option='2' width='30' "
                                "height='30' depth='0.01' animatestyle='0'/>")
                            .arg(escape(media() + "/painted.3ds"))));
    QVERIFY(s.loaded);
    const QImage image = s.renderAt(0);
    const QRect drawn = boxOf(image, [](const QColor& c) { return !isWhite(c); });
    // More than 80 pixels shows that the model was fitted to the node; the cube's own size would
    // be about 7.
    QVERIFY2(drawn.width() > 80, qPrintable(QString::number(drawn.width())));
    // A quarter of the width either side of the centre samples the middle of each half of the
    // picture.
    const QColor left = image.pixelColor(drawn.center() - QPoint(drawn.width() / 4, 0));
    const QColor right = image.pixelColor(drawn.center() + QPoint(drawn.width() / 4, 0));
    QVERIFY2(left.green() > left.red() + 60 && left.green() > left.blue() + 60, qPrintable(left.name()));
    QVERIFY2(right.blue() > right.red() + 60 && right.blue() > right.green() + 60, qPrintable(right.name()));
}

// Documents with numbers past anything the 3D engine can hold: each opens
// and draws, and a sound red cube beside the fault still shows.
void TestMediaNodes::hostileDocumentsStillDraw_data()
{
    QTest::addColumn<QString>("node");
    QTest::addColumn<QString>("slide"); // attributes of the slide
    QTest::addColumn<bool>("cubeShows");
    const QString model = "<node nodeid='3' type='modelnode' model='%1' model_option='2' width='30' height='30' "
                          "depth='1' %2/>";
    // %1 is the model file under the media folder; %2 holds any extra attributes for the row.
    auto modelNode = [&](const QString& file, const QString& extra = QString()) {
        return model.arg(escape(media() + "/" + file), extra);
    };
    QTest::newRow("model refused for infinite corners") << modelNode("infinite.obj") << "" << true;
    QTest::newRow("model that never ends reading") << modelNode("cut.ply") << "" << true;
    QTest::newRow("node at 1e38") << modelNode("cube.obj", "pos='1e38,-1e38,1e38'") << "" << true;
    QTest::newRow("node scaled by 1e38") << modelNode("cube.obj", "scale='1e38,1e38,1e38'") << "" << true;
    QTest::newRow("node sized 3e38") << modelNode("cube.obj", "").replace("width='30'", "width='3e38'") << "" << true;
    QTest::newRow("key frames at 1e38")
        << modelNode("cube.obj").replace("/>", "><keyframe keypos='0' pos='1e38,0,0' scale='-1e38,1,1'/></node>") << ""
        << true;
    QTest::newRow("reflection far below") << modelNode("cube.obj", "reflection='1' reflectiondistance='1e38'") << ""
                                          << true;
    // Replacing '2' turns model_option='2' into '0', the only place that text occurs, so the far
    // triangle keeps its own size.
    QTest::newRow("far model bent") << modelNode("far.obj", "distort='9' distortint='100'").replace("'2'", "'0'")
                                    << "" << true;
    QString nested = modelNode("cube.obj");
    // Eight group nodes, with ids 10 to 17, each scale by 1000, so the model sits under a product
    // of 1e24.
    for (int i = 0; i < 8; ++i)
        nested = QString("<node nodeid='%1' type='groupnode' scale='1000,1000,1000'>%2</node>").arg(10 + i).arg(nested);
    QTest::newRow("scales nested past what floats hold") << nested << "" << true;
    // The camera is held a long way off: nothing shows, nothing breaks.
    QTest::newRow("camera at 1e38") << QString() << "camera_pos='1e38,1e38,1e38'" << false;
    QTest::newRow("scene scaled by 1e30") << QString() << "root_pos='1e38,0,0' root_scale='1e30,1e30,1e30'" << false;
}

void TestMediaNodes::hostileDocumentsStillDraw()
{
    QFETCH(QString, node);
    QFETCH(QString, slide);
    QFETCH(bool, cubeShows);
    // The reader's limit is lowered only while this document loads, so that cut.ply cannot hold up
    // the test; it is then set back to 30 for the tests that follow.
    NuvModelReader::setTimeLimit(3);
    const QString cube = QString("<node nodeid='2' type='modelnode' model='%1' model_option='2' width='30' "
                                 "height='30' depth='1' pos='-50,0,0' animatestyle='0'/>")
                             .arg(escape(media() + "/cube.obj"));
    // The slide column's attributes are spliced into the slide element by replacing its name
    // attribute.
    Scene s(documentXml(cube + node).replace("name='main'", "name='main' " + slide));
    NuvModelReader::setTimeLimit(30);
    QVERIFY(s.loaded);
    const QImage image = s.renderAt(0);
    QCOMPARE(image.size(), QSize(640, 360));
    // The reference cube sits 50 units left, at 320 - 50 x 3.6 = 140 pixels, and spans about 86 to
    // 194. The point (130, 175) falls inside it, a little above centre for the camera's tilt.
    QCOMPARE(isReddish(image.pixelColor(130, 175)), cubeShows);
}

// Past the scene's reach a document's places, scales and sizes are held at
// the limit when it is read; those within it stay as written.
void TestMediaNodes::absurdValuesAreHeldWithinReach()
{
    Scene s(documentXml("<node nodeid='2' type='basenode' pos='1e38,-7.5,0' scale='2,-1e38,1' width='3e38' "
                        "height='12.25' depth='-1e9'><keyframe keypos='1' pos='0,5e5,0'/></node>"));
    QVERIFY(s.loaded);
    // The node is the first child of the current slide's root.
    const NuvNode* node = s.doc.currentSlide()->m_pRoot->m_children.first();
    const NuvAttribute* a = node->m_pAttribute;
    // Places, widths and depths are held to 100000 either way, scales to 1000. Values inside those
    // limits, such as -7.5 and 12.25, keep their written text.
    QCOMPARE(a->attrValue("pos", ""), QString("100000,-7.5,0"));
    QCOMPARE(a->attrValue("scale", ""), QString("2,-1000,1"));
    QCOMPARE(a->attrValue("width", ""), QString("100000"));
    QCOMPARE(a->attrValue("height", ""), QString("12.25"));
    QCOMPARE(a->attrValue("depth", ""), QString("-100000"));
    // Key frames are held at the same limits: 5e5 becomes 100000.
    QCOMPARE(node->m_keyFrames.first()->m_pAttribute->attrValue("pos", ""), QString("0,100000,0"));
}

// A vase profile swept round its axis: as wide as the node, symmetric.
void TestMediaNodes::revolvingSolidFillsItsBox()
{
    // Points run from the foot (y -50, half-width 40) to the top (y 50). The profile is narrowest
    // at y 0, where the half-width is 20.
    const QString profile = "0,-50;40,-50;20,0;30,50;0,50";
    Scene s(documentXml(QString("<node nodeid='2' type='basenode' width='40' height='50' depth='4' animatestyle='0'>"
                                "<shapeelement shapetype='custom1' polygon0='%1' fillcolor='1,0,0' bevelcolor='1,0,0'/>"
                                "</node>")
                            .arg(profile)));
    QVERIFY(s.loaded);
    const QImage image = s.renderAt(0);
    const QRect drawn = boxOf(image, [](const QColor& c) { return !isWhite(c); });
    // 40 x 50 units gives 144 x 180 pixels; slack is 4 here.
    near(drawn, QRect(320 - 72, 180 - 90, 144, 180), 4);
    // Narrow at the waist (a fifth of the way up), wide at the foot.
    auto widthAt = [&](int y) {
        return boxOf(image.copy(0, y, 640, 1), [](const QColor& c) { return !isWhite(c); }).width();
    };
    // Row 170 is near the waist, and row 260 is near the foot, whose bottom lies at 270.
    QVERIFY(widthAt(180 - 10) < widthAt(180 + 80));
    QVERIFY(isReddish(image.pixelColor(320, 180 + 60)));
}

// Templates without a size: pictures and videos at their pixel size in the
// 1280 x 720 frame (100 units high), shrunk to fit it; models at their own
// size or fitted to 30 units.
void TestMediaNodes::mediaNodesTakeTheirPicturesSize_data()
{
    QTest::addColumn<QString>("node");
    QTest::addColumn<QString>("width");
    QTest::addColumn<QString>("height");
    const QString dir = escape(media());
    // Expected sizes in units, at 7.2 pixels a unit: 40 x 20 pixels gives 5.555556 x 2.777778.
    QTest::newRow("image") << "<node type='imagenode' image='" + dir + "/blue.png'/>" << "5.555556" << "2.777778";
    // A large picture arrives whole, in half the frame, not filling it.
    QTest::newRow("image wider than the frame") << "<node type='imagenode' image='" + dir + "/wide.png'/>"
                                                << "88.88889" << "22.22222";
    // 8.888889 x 6.666667 units corresponds to 64 x 48 pixels.
    QTest::newRow("video") << "<node type='videonode' video='" + dir + "/ten.mp4'/>" << "8.888889" << "6.666667";
    QTest::newRow("model kept") << "<node type='modelnode' model='" + dir + "/cube.obj' model_option='0'/>" << "2"
                                << "2";
    QTest::newRow("model fitted") << "<node type='modelnode' model='" + dir + "/cube.obj' model_option='2'/>" << "30"
                                  << "30";
    // A width that is given stays as written; "-" leaves the height unchecked.
    QTest::newRow("size given") << "<node type='imagenode' image='" + dir + "/blue.png' width='7'/>" << "7" << "-";
    // An empty expectation means the attribute must be absent.
    QTest::newRow("unreadable") << "<node type='imagenode' image='" + dir + "/none.png'/>" << "" << "";
    QTest::newRow("text chunk claiming 1.4 GB") << "<node type='imagenode' image='" + dir + "/lying text.png'/>" << ""
                                                << "";
    QTest::newRow("shape") << "<node type='basenode'/>" << "" << "";
}

void TestMediaNodes::mediaNodesTakeTheirPicturesSize()
{
    QFETCH(QString, node);
    QFETCH(QString, width);
    QFETCH(QString, height);
    QDomDocument doc;
    // The node is passed through withMediaSize for a 1280 x 720 frame, and the result must parse
    // as XML.
    QVERIFY(doc.setContent(withMediaSize(node, QSize(1280, 720))));
    const QDomElement e = doc.documentElement();
    for (const auto& [key, expected] : {std::pair{"width", width}, std::pair{"height", height}}) {
        if (expected == "-")
            continue;
        if (expected.isEmpty())
            QVERIFY(!e.hasAttribute(key));
        else
            QVERIFY2(qAbs(e.attribute(key).toDouble() / expected.toDouble() - 1) < 1e-5, qPrintable(e.attribute(key)));
    }
}

NUV_TEST_MAIN(TestMediaNodes)
#include "tst_medianodes.moc"
