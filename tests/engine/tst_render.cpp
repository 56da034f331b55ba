#include "nuvtestenv.h"
#include "nuvtestpictures.h"

#include "nuvattribute.h"
#include "nuvlightnode.h"
#include "nuvmanipulator.h"
#include "nuvnode.h"
#include "nuvnodemeshes.h"
#include "nuvogrecontext.h"
#include "nuvogrescene.h"
#include "nuvprojector.h"
#include "nuvpaths.h"
#include "nuvpresentation.h"
#include "nuvrenderer.h"
#include "nuvslide.h"
#include "nuvstrutil.h"
#include "nuvtextelement.h"
#include "nuvviewer.h"
#include "qogreglwidget.h"

#include <OgreCamera.h>
#include <OgreMaterialManager.h>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <memory>
#include <tuple>

namespace {

const QString kWhiteBackground = "backgroundtype='color' backgroundcolor='1,1,1,1'";

// A text node: "Hi" fitted into 60 x 30 units at the origin, centred across.
QString textNode(const QString& text = "Hi", const QString& textAttrs = "type='0' fillcolor='1,0,0' charalign='1'",
                 const QString& nodeAttrs = "animatestyle='0'")
{
    return QString("<node nodeid='2' name='Text' type='basenode' subtype='text' width='60' height='30' depth='1' %1>"
                   "<textelement text='%2' font='DejaVu Sans' fontsize='200' %3/></node>")
        .arg(nodeAttrs, escape(text), textAttrs);
}

QString documentXml(const QString& nodes, const QString& background = kWhiteBackground,
                    const QString& rootAttrs = "size='1280:720:Pixel:72:Pixel/Inch:1'")
{
    return QString("<presentation %1 background=\"%2\"><slide id='1' name='main'>%3</slide></presentation>")
        .arg(rootAttrs, escape("<node type='backgroundnode' " + background + "/>"), nodes);
}

// A render view with its document; the document goes first on destruction.
struct Scene
{
    explicit Scene(const QString& xml) : doc(&view)
    {
        view.resize(640, 360);
        loaded = doc.initialize(xml);
        view.setNuvPresentation(&doc);
    }
    NuvSlide* slide() { return doc.currentSlide(); }
    QImage render(int w = 640, int h = 360) { return view.renderImage(w, h); }

    QOgreGLWidget view{nullptr, false};
    NuvPresentation doc;
    bool loaded = false;
};

// A bold round-bevelled "Zelvane" in one colour, of the given box and
// depths, rendered at 1280 x 720 on nothing: it reads as its colour, its
// median luminance near the colour's, few pixels much darker, few washed to
// white.
void verifyTextReadsAsItsColour(const QColor& fill, const QString& font, const QString& rotate, const QString& box,
                                const QString& depths, int leastPixels)
{
    const QString colour = QString("%1,%2,%3").arg(fill.redF()).arg(fill.greenF()).arg(fill.blueF());
    Scene s(documentXml(QString("<node nodeid='2' type='basenode' subtype='text' %1 depth='1' use_euler='1' "
                                "rotate='%2' animatestyle='0'><textelement text='Zelvane' font='%3' fontsize='200' "
                                "fontbold='1' type='1' charalign='1' bevel='0' %4 bevelround='1' fillcolor='%5' "
                                "bevelcolor='%5'/></node>")
                            .arg(box, rotate, font, depths, colour)));
    s.doc.SetUseBackGround(false);
    const nuvtest::LitTone tone = nuvtest::litTone(s.render(1280, 720), fill);
    const QString figures = QString("median %1, dark %2, clipped %3 of %4 pixels")
                                .arg(tone.medianRatio).arg(tone.darkShare).arg(tone.clippedShare).arg(tone.pixels);
    QVERIFY2(tone.pixels > leastPixels, qPrintable(figures));
    QVERIFY2(tone.medianRatio >= 0.9 && tone.darkShare <= 0.08 && tone.clippedShare <= 0.01, qPrintable(figures));
}

bool isRed(QRgb p)
{
    return qRed(p) >= 200 && qGreen(p) <= 40 && qBlue(p) <= 40 && qAlpha(p) == 255;
}

bool isWhite(QRgb p)
{
    return p == qRgba(255, 255, 255, 255);
}

// Pixels matching a test, and their bounding box.
struct Census
{
    int count = 0;
    QRect box;
};

template <typename Test>
Census census(const QImage& image, Test test)
{
    Census c;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (test(image.pixel(x, y))) {
                ++c.count;
                c.box |= QRect(x, y, 1, 1);
            }
    return c;
}

// Share of pixels whose channels differ by more than a small amount.
double differingShare(const QImage& a, const QImage& b)
{
    return nuvtest::differingShare(a, b, 16);
}

// The drawn pixels (not white) of each column: topmost and lowest row, or
// -1 for a column with none.
struct Column
{
    int top = -1, bottom = -1;
    int height() const { return top < 0 ? 0 : bottom - top + 1; }
};

QVector<Column> columns(const QImage& image)
{
    QVector<Column> out(image.width());
    for (int x = 0; x < image.width(); ++x)
        for (int y = 0; y < image.height(); ++y)
            if (!isWhite(image.pixel(x, y))) {
                if (out[x].top < 0)
                    out[x].top = y;
                out[x].bottom = y;
            }
    return out;
}

// How many pixels of a row are drawn.
int drawnInRow(const QImage& image, int y)
{
    int n = 0;
    for (int x = 0; x < image.width(); ++x)
        n += !isWhite(image.pixel(x, y));
    return n;
}

// A shape node: a width x height box extruded by depth, turned by Euler
// degrees, with the given style attributes on its shape element.
QString shapeNode(const QString& shapeAttrs, const QString& rotate = "0,0,0", const QString& size = "40,30,6",
                  const QString& nodeAttrs = QString())
{
    const QStringList wh = size.split(',');
    return QString("<node nodeid='3' type='basenode' width='%1' height='%2' depth='%3' use_euler='1' rotate='%4' "
                   "animatestyle='0' %5><shapeelement %6/></node>")
        .arg(wh[0], wh[1], wh[2], rotate, nodeAttrs, shapeAttrs);
}

// Pixels whose colour is not the background's (alpha > 0 on a transparent one).
int drawnPixels(const QImage& image, QRect* box = nullptr)
{
    const Census c = census(image, [](QRgb p) { return qAlpha(p) > 0; });
    if (box)
        *box = c.box;
    return c.count;
}

// The mean of a channel over the pixels that pass a test.
template <typename Test>
double meanOf(const QImage& image, Test test, int (*channel)(QRgb))
{
    double sum = 0;
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (test(image.pixel(x, y))) {
                sum += channel(image.pixel(x, y));
                ++n;
            }
    return n ? sum / n : 0;
}

void writeImage(const QString& mediaPath, const QImage& image)
{
    const QString path = getDataPath() + "/media/" + mediaPath;
    QDir().mkpath(QFileInfo(path).absolutePath());
    QVERIFY(image.save(path));
}

// Four equal columns: black, white, black, white.
QImage stripes()
{
    QImage image(8, 8, QImage::Format_RGB32);
    for (int x = 0; x < 8; ++x)
        for (int y = 0; y < 8; ++y)
            image.setPixel(x, y, (x / 2) % 2 ? qRgb(255, 255, 255) : qRgb(0, 0, 0));
    return image;
}

int materialCount()
{
    int n = 0;
    for (auto it = Ogre::MaterialManager::getSingleton().getResourceIterator(); it.hasMoreElements(); it.moveNext())
        ++n;
    return n;
}

// The frame (document area) of a 640 x 360 view of a 16:9 document is the
// whole view; 100 units span its height, so the 60 x 30 text box covers
// 216 x 108 pixels around the centre (a few more for the camera's slight tilt).
const QRect kTextBox(320 - 108 - 8, 180 - 54 - 8, 216 + 16, 108 + 16);

} // namespace

class TestRender : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void redTextOnWhite();
    void facesTakeFillColourLitByLights_data();
    void facesTakeFillColourLitByLights();
    void wallsFacingKeyLightAreBrighter_data();
    void wallsFacingKeyLightAreBrighter();
    void wallsStandApartFromFacesWhenTurned();
    void roundBevelShowsHighlightBand();
    void faceTurnedToKeyLightShowsItsFillColour_data();
    void faceTurnedToKeyLightShowsItsFillColour();
    void litTextReadsAsItsColour_data();
    void litTextReadsAsItsColour();
    void leanLightingShadesAsTheShaderGenerator_data();
    void leanLightingShadesAsTheShaderGenerator();
    void smallLitTextReadsAsItsColour_data();
    void smallLitTextReadsAsItsColour();
    void turnedWhiteCubeShowsThreeTones();
    void sphereShowsOneSmallHighlightPerLight();
    void roundSolidsShadeSmoothly_data();
    void roundSolidsShadeSmoothly();
    void solidsShowTheirBevels_data();
    void solidsShowTheirBevels();
    void textStandsOnItsPlate_data();
    void textStandsOnItsPlate();
    void sphereIsRoundFromEveryAngle_data();
    void sphereIsRoundFromEveryAngle();
    void styleAttributeChangesPicture_data();
    void styleAttributeChangesPicture();
    void textureAnimationFollowsSlideTime();
    void reflectionShowsFainterMirroredCopy();
    void meshesRebuiltOnlyForGeometryEdits();
    void smallObjectsTakeFewerTriangles_data();
    void smallObjectsTakeFewerTriangles();
    void longTextTakesItsLettersDetail_data();
    void longTextTakesItsLettersDetail();
    void pickingHitsMeshesNearestFirst_data();
    void pickingHitsMeshesNearestFirst();
    void sameInputsSamePixels();
    void transparentBackground();
    void tilesMatchWholeRender();
    void largeAreaTilesDifferOnlyAtFewEdgeSamples();
    void exportSize_data();
    void exportSize();
    void exportFrameMatchesRender_data();
    void exportFrameMatchesRender();
    void exportUsesDocumentPixelAspect();
    void badTextureRequestsUseScreen_data();
    void badTextureRequestsUseScreen();
    void grabCopiesLastFrame();
    void rotateAnimationFollowsPreset();
    void invertedTurnRunsBackwards_data();
    void invertedTurnRunsBackwards();
    void presetStyles_data();
    void presetStyles();
    void lightAnimationTurnsTheLights();
    void distortionsBendThePicture_data();
    void distortionsBendThePicture();
    void textPlacementAndEffects_data();
    void textPlacementAndEffects();
    void keyFramesPlayLetterByLetter();
    void longTextShowsTheSameInRunsAndLetterByLetter();
    void keyFramesChangeTheBend();
    void keyFramesColourTheSections_data();
    void keyFramesColourTheSections();
    void likeObjectsShareMaterials();
    void keyedObjectAmongLikeOnesColoursAlone();
    void textOutlineRingsLettersInItsColour();
    void cylinderRimsTakeTheirShareOfTheHeight_data();
    void cylinderRimsTakeTheirShareOfTheHeight();
    void backgrounds_data();
    void backgrounds();
    void texturedFaces();
    void overlaysOnlyOnScreen();
    void wireframeStrokesOutlines();
    void stampHoldsSlideTime();
    void viewerKeepsDocumentAspect_data();
    void viewerKeepsDocumentAspect();
    void rendersOnce();
    void withoutDisplaySaysSoAndEnds();
};

void TestRender::initTestCase()
{
    writeImage("textures/stripes.png", stripes());
    QImage halves(4, 2, QImage::Format_RGB32);
    for (int x = 0; x < 4; ++x)
        for (int y = 0; y < 2; ++y)
            halves.setPixel(x, y, x < 2 ? qRgb(0, 200, 0) : qRgb(200, 0, 200));
    writeImage("background/halves.png", halves);
}

void TestRender::redTextOnWhite()
{
    Scene s(documentXml(textNode()));
    QVERIFY(s.loaded);
    const QImage image = s.render();
    QCOMPARE(image.size(), QSize(640, 360));

    // Outside the text's box everything is background.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (!kTextBox.contains(x, y) && !isWhite(image.pixel(x, y)))
                QFAIL(qPrintable(QString("pixel %1,%2 outside the text is not white").arg(x).arg(y)));

    // Inside it, red glyphs with white between and around them.
    const QImage box = image.copy(kTextBox);
    const Census red = census(box, isRed);
    const Census white = census(box, isWhite);
    QVERIFY2(red.count > 1000, qPrintable(QString::number(red.count)));
    QVERIFY(white.count > 2000);
    // The glyphs stand about two thirds of the box high (cap height of the
    // fitted line) and are centred in it.
    QVERIFY2(red.box.height() > 60 && red.box.height() < 100, qPrintable(QString::number(red.box.height())));
    QVERIFY(std::abs(red.box.center().x() - box.width() / 2) < 12);
    // "H" and "i" are apart: a column through the gap holds no red.
    bool gap = false;
    for (int x = red.box.left(); x <= red.box.right() && !gap; ++x) {
        bool any = false;
        for (int y = red.box.top(); y <= red.box.bottom(); ++y)
            any = any || isRed(box.pixel(x, y));
        gap = !any;
    }
    QVERIFY(gap);
}

void TestRender::facesTakeFillColourLitByLights_data()
{
    QTest::addColumn<QVector<bool>>("enabled");
    QTest::addColumn<QColor>("keyColour");
    QTest::addColumn<QColor>("expected");

    // A face towards the camera, fill (1, 0.5, 0.25): 0.42 ambient and 0.425
    // of the camera light (from above right of the view, 27° off it), plus
    // 0.357 of each light's colour times the cosine to it: 0.5 for the key
    // light (upper left front), 0.24 for the second (lower right), none for
    // the third (behind). Each channel stops at full.
    auto lit = [](double r, double g, double b) {
        return QColor(qRound(255 * qMin(1.0, r)), qRound(255 * qMin(1.0, 0.5 * g)), qRound(255 * qMin(1.0, 0.25 * b)));
    };
    const double unlit = 0.42 + 0.425 * 0.891, all = unlit + 0.357 * (0.5 + 0.242), key = unlit + 0.357 * 0.5;
    QTest::newRow("three lights") << QVector<bool>{true, true, true} << QColor(Qt::white) << lit(all, all, all);
    QTest::newRow("key light alone") << QVector<bool>{true, false, false} << QColor(Qt::white) << lit(key, key, key);
    QTest::newRow("lights off") << QVector<bool>{false, false, false} << QColor(Qt::white) << lit(unlit, unlit, unlit);
    QTest::newRow("red key light") << QVector<bool>{true, false, false} << QColor(Qt::red) << lit(key, unlit, unlit);
}

void TestRender::facesTakeFillColourLitByLights()
{
    QFETCH(QVector<bool>, enabled);
    QFETCH(QColor, keyColour);
    QFETCH(QColor, expected);

    Scene s(documentXml(shapeNode("fillcolor='1,0.5,0.25' bevelcolor='0,0,1'")));
    QVERIFY(s.loaded);
    for (int i = 0; i < 3; ++i)
        s.doc.m_lights[i]->m_bEnabled = enabled[i];
    s.doc.m_lights[0]->m_diffuse = keyColour;
    const QImage image = s.render();
    // The face fills the middle of the view; a highlight adds a little.
    for (const QPoint& at : {QPoint(320, 180), QPoint(290, 160), QPoint(350, 200)}) {
        const QRgb p = image.pixel(at);
        QVERIFY2(qRed(p) >= expected.red() - 2 && qRed(p) <= expected.red() + 6 && qGreen(p) >= expected.green() - 2 &&
                     qGreen(p) <= expected.green() + 6 && qBlue(p) >= expected.blue() - 2 &&
                     qBlue(p) <= expected.blue() + 6,
                 qPrintable(QString("%1,%2,%3 where %4,%5,%6 was expected")
                                .arg(qRed(p)).arg(qGreen(p)).arg(qBlue(p))
                                .arg(expected.red()).arg(expected.green()).arg(expected.blue())));
    }
}

void TestRender::wallsFacingKeyLightAreBrighter_data()
{
    QTest::addColumn<float>("keyAngleX");
    QTest::addColumn<QString>("brighterTurn");
    QTest::addColumn<double>("darkLevel");

    // Turned 30° one way the walls on the left show, the other way those on
    // the right; the key light alone lights the scene. Walls turned away
    // from it keep the ambient share and the camera light's at their angle
    // to it (it comes from above right of the view): 0.29 for the left walls,
    // 0.6 for the right ones.
    QTest::newRow("key light on the left") << 135.0f << "0,30,0" << (0.42 + 0.425 * 0.600) * 255;
    QTest::newRow("key light on the right") << 45.0f << "0,-30,0" << (0.42 + 0.425 * 0.291) * 255;
}

void TestRender::wallsFacingKeyLightAreBrighter()
{
    QFETCH(float, keyAngleX);
    QFETCH(QString, brighterTurn);
    QFETCH(double, darkLevel);

    // Red faces, white walls: wall pixels are the grey ones.
    auto wallBrightness = [&](const QString& turn) {
        Scene s(documentXml(shapeNode("fillcolor='1,0,0' bevelcolor='1,1,1'", turn, "30,30,20"), kWhiteBackground));
        s.doc.SetUseBackGround(false);
        s.doc.m_lights[0]->m_fAngleX = keyAngleX;
        s.doc.m_lights[1]->m_bEnabled = false;
        s.doc.m_lights[2]->m_bEnabled = false;
        const QImage image = s.render();
        auto wall = [](QRgb p) {
            return qAlpha(p) == 255 && std::abs(qRed(p) - qGreen(p)) < 8 && std::abs(qGreen(p) - qBlue(p)) < 8;
        };
        const int walls = census(image, wall).count;
        return walls > 2000 ? meanOf(image, wall, qGreen) : -1.0;
    };
    const QString other = brighterTurn == "0,30,0" ? "0,-30,0" : "0,30,0";
    const double bright = wallBrightness(brighterTurn), dark = wallBrightness(other);
    // The key light adds 0.357 times its cosine to the walls facing it (0.68).
    QVERIFY2(dark >= 0 && bright > dark + 20, qPrintable(QString("%1 vs %2").arg(bright).arg(dark)));
    QVERIFY2(std::abs(dark - darkLevel) < 12, qPrintable(QString("%1, expected %2").arg(dark).arg(darkLevel)));
}

// Under the default lights, letters turned 30° in one colour all over show
// their walls in a tone well apart from their faces, so neighbouring
// letters do not merge into one mass.
void TestRender::wallsStandApartFromFacesWhenTurned()
{
    auto render = [](const QString& face, const QString& sides) {
        Scene s(documentXml(textNode("Hiw", "type='1' depth='10' charalign='1' fillcolor='" + face + "' bevelcolor='" + sides + "'",
                                     "animatestyle='0' use_euler='1' rotate='0,30,0'")));
        s.doc.SetUseBackGround(false);
        return s.render();
    };
    // Told apart by colour, then seen in one.
    const QImage parts = render("1,0,0", "0,0,1"), grey = render("0.8,0.8,0.8", "0.8,0.8,0.8");
    auto meanWhere = [&](auto isPart) {
        double sum = 0;
        int n = 0;
        for (int y = 0; y < grey.height(); ++y)
            for (int x = 0; x < grey.width(); ++x)
                if (qAlpha(parts.pixel(x, y)) == 255 && isPart(parts.pixel(x, y)))
                    sum += qGreen(grey.pixel(x, y)), ++n;
        return n > 2000 ? sum / n : -1;
    };
    const double mean[2] = {meanWhere([](QRgb p) { return qRed(p) > qBlue(p) + 60; }),
                            meanWhere([](QRgb p) { return qBlue(p) > qRed(p) + 60; })};
    QVERIFY(mean[1] >= 0);
    QVERIFY2(mean[0] > mean[1] + 22, qPrintable(QString("faces %1, walls %2").arg(mean[0]).arg(mean[1])));
}

void TestRender::roundBevelShowsHighlightBand()
{
    // Grey bevels around a dark oval face, seen from the front: a round
    // bevel turns through the angle that mirrors the key light into the
    // camera where its outline faces the light, and there shows a small
    // crisp highlight; a flat one shows none.
    auto bevelLevels = [](const QString& round) {
        Scene s(documentXml(shapeNode("shapetype='ellipse' fillcolor='0.1,0.1,0.3' bevelcolor='0.5,0.5,0.5' bevelheight='2.5' "
                                      "bevelround='" + round + "'")));
        s.doc.SetUseBackGround(false);
        const QImage image = s.render(1280, 720);
        QVector<int> levels;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QRgb p = image.pixel(x, y);
                if (qAlpha(p) == 255 && qRed(p) == qGreen(p) && qGreen(p) == qBlue(p))
                    levels.append(qRed(p));
            }
        return levels;
    };
    const QVector<int> flat = bevelLevels("0"), round = bevelLevels("1");
    QVERIFY(flat.size() > 10000 && round.size() > 10000);
    const int flatBrightest = *std::max_element(flat.begin(), flat.end());
    const int band = std::count_if(round.begin(), round.end(), [&](int v) { return v > flatBrightest + 20; });
    QVERIFY2(band > 200, qPrintable(QString("%1 pixels above %2").arg(band).arg(flatBrightest)));
}

void TestRender::faceTurnedToKeyLightShowsItsFillColour_data()
{
    QTest::addColumn<QColor>("fill");
    QTest::newRow("orange") << QColor(249, 106, 27);
    QTest::newRow("blue") << QColor(40, 90, 200);
    QTest::newRow("near white") << QColor(250, 250, 245);
}

// Under the default lights a face turned to the key light shows the colour
// it was given, lifted a few percent at most (the lights add up to 1.06
// there): no channel darkens, none washes out.
void TestRender::faceTurnedToKeyLightShowsItsFillColour()
{
    QFETCH(QColor, fill);
    const QString colour = QString("%1,%2,%3").arg(fill.redF()).arg(fill.greenF()).arg(fill.blueF());
    // These angles turn the face's normal to the key light, (-0.5, 0.707, 0.5).
    Scene s(documentXml(shapeNode("fillcolor='" + colour + "' bevelcolor='0,0,0'", "-54.7356,-30,0", "40,30,6")));
    const QRgb p = s.render().pixel(320, 180);
    auto shows = [](int got, int given) { return got >= given - 3 && got <= std::min(255, qRound(given * 1.07) + 3); };
    QVERIFY2(shows(qRed(p), fill.red()) && shows(qGreen(p), fill.green()) && shows(qBlue(p), fill.blue()),
             qPrintable(QString("%1,%2,%3").arg(qRed(p)).arg(qGreen(p)).arg(qBlue(p))));
}

void TestRender::litTextReadsAsItsColour_data()
{
    QTest::addColumn<QColor>("fill");
    QTest::addColumn<QString>("font");
    QTest::addColumn<QString>("rotate");
    const QColor orange(249, 106, 27), blue(40, 90, 200), green(51, 179, 77), grey(153, 153, 153);
    QTest::newRow("orange, front") << orange << "DejaVu Sans" << "0,0,0";
    QTest::newRow("orange, turned 40 left") << orange << "DejaVu Sans" << "0,-40,0";
    QTest::newRow("blue serif, turned 40 right") << blue << "DejaVu Serif" << "0,40,0";
    QTest::newRow("green, tipped back") << green << "DejaVu Sans" << "-35,15,0";
    QTest::newRow("grey mono, tipped forward") << grey << "DejaVu Sans Mono" << "30,-20,0";
}

// Under the default lights a bevelled text in one colour reads as that
// colour from the front and turned: its median luminance near the
// colour's, few pixels much darker (round bevels turned from the key light
// keep their colour), highlights too small to wash much of it to white.
void TestRender::litTextReadsAsItsColour()
{
    QFETCH(QColor, fill);
    QFETCH(QString, font);
    QFETCH(QString, rotate);
    verifyTextReadsAsItsColour(fill, font, rotate, "width='106' height='40'", "depth='6' bevelheight='1.5'", 20000);
}

void TestRender::leanLightingShadesAsTheShaderGenerator_data()
{
    QTest::addColumn<QString>("nodes");
    QTest::addColumn<bool>("text");
    QTest::newRow("sphere") << shapeNode("shapetype='sphere' tess='64'", "0,0,0", "40,40,40") << false;
    QTest::newRow("bevelled cube") << shapeNode("shapetype='cube' bevelheight='3' bevelround='1'", "0,0,0", "30,30,30")
                                   << false;
    QTest::newRow("round bevelled text")
        << textNode("Go", "type='1' depth='6' bevelheight='1.5' bevelround='1' charalign='1'") << true;
}

// Objects small on screen are lit by a lean program of our own instead of
// the shader generator's per-pixel lighting. Drawn large, where every pixel
// shows, the two make the same picture to within a level or two, the
// highlights of the three lights included.
void TestRender::leanLightingShadesAsTheShaderGenerator()
{
    QFETCH(QString, nodes);
    QFETCH(bool, text);
    Scene s(documentXml(nodes));
    QVERIFY(s.loaded);
    NuvNode* node = s.slide()->m_pRoot->m_children.first();
    const NuvOutline::Kind kind = text ? NuvOutline::Text : NuvOutline::Shape;
    NuvOgreScene::Item item;
    item.node = node;
    item.kind = kind;
    item.meshes = NuvNodeMeshes::of(node, kind, NuvNodeMeshes::tolerance(360));
    item.parts = item.meshes->parts().size();
    item.world = Ogre::Affine3(Ogre::Vector3::ZERO, Ogre::Quaternion(Ogre::Degree(-25), Ogre::Vector3(1, 1, 0).normalisedCopy()));
    item.face = NuvMaterialBuilder::plain(QColor(170, 170, 170));
    item.edge = NuvMaterialBuilder::plain(QColor(210, 190, 170));
    NuvProjector projector;
    projector.setup(QSize(640, 360), 640.0 / 360, Ogre::Degree(45).valueRadians());
    NuvOgreScene::Frame frame;
    frame.view = Ogre::Affine3(Ogre::Vector3(0, 0, -120), Ogre::Quaternion::IDENTITY);
    frame.projection = projector.projection(QRect(0, 0, 640, 360), 10, 400);
    frame.lights = {{Ogre::Vector3(-1, 1, 1), Qt::white, Qt::white, true},
                    {Ogre::Vector3(1, -0.5, 1), QColor(255, 230, 200), Qt::white, true},
                    {Ogre::Vector3(0.3, 0.2, -1), Qt::white, Qt::white, true}};
    NuvOgreScene scene;
    auto draw = [&](bool lean) {
        item.face.smallOnScreen = item.edge.smallOnScreen = lean;
        scene.sync({item}, 0);
        QImage image(640, 360, QImage::Format_ARGB32_Premultiplied);
        return scene.render(frame, image) ? image : QImage();
    };
    const QImage generated = draw(false), lean = draw(true);
    QVERIFY(!generated.isNull() && !lean.isNull());
    int shown = 0, highlit = 0, worst = 0;
    for (int y = 0; y < generated.height(); ++y)
        for (int x = 0; x < generated.width(); ++x) {
            const QRgb p = generated.pixel(x, y), q = lean.pixel(x, y);
            shown += qAlpha(p) == 255;
            highlit += qAlpha(p) == 255 && std::min({qRed(p), qGreen(p), qBlue(p)}) >= 240;
            worst = std::max({worst, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                              std::abs(qBlue(p) - qBlue(q)), std::abs(qAlpha(p) - qAlpha(q))});
        }
    QVERIFY2(shown > 2000 && highlit > 0, qPrintable(QString("%1 pixels shown, %2 highlit").arg(shown).arg(highlit)));
    QVERIFY2(worst <= 2, qPrintable(QString("pixels differ by up to %1 levels").arg(worst)));
}

void TestRender::smallLitTextReadsAsItsColour_data()
{
    QTest::addColumn<QColor>("fill");
    QTest::addColumn<QString>("rotate");
    QTest::newRow("orange, front") << QColor(249, 106, 27) << "0,0,0";
    QTest::newRow("blue, turned 30") << QColor(40, 90, 200) << "0,30,0";
}

// A text some 140 pixels across, lit by the lean program, reads as its
// colour by the same measures as a large one.
void TestRender::smallLitTextReadsAsItsColour()
{
    QFETCH(QColor, fill);
    QFETCH(QString, rotate);
    verifyTextReadsAsItsColour(fill, "DejaVu Sans", rotate, "width='20' height='8'", "depth='1.2' bevelheight='0.3'",
                               1000);
}

// A white cube turned as users turn one shows its three faces in tones
// far enough apart to tell them: each light lights each face by its own
// angle, and none lifts every face alike.
void TestRender::turnedWhiteCubeShowsThreeTones()
{
    Scene s(documentXml(shapeNode("shapetype='cube' fillcolor='1,1,1' bevelcolor='1,1,1'", "-25,35,0", "30,30,30")));
    s.doc.SetUseBackGround(false);
    const QImage image = s.render();
    // Each face is flat, so its pixels share a level: the three most common.
    QMap<int, int> histogram;
    int opaque = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) == 255) {
                ++histogram[qGreen(image.pixel(x, y))];
                ++opaque;
            }
    QVector<QPair<int, int>> byCount; // pixels, level
    for (auto it = histogram.cbegin(); it != histogram.cend(); ++it)
        byCount.append({it.value(), it.key()});
    std::sort(byCount.begin(), byCount.end(), std::greater<>());
    QVERIFY(byCount.size() >= 3);
    QVector<int> faces;
    for (int i = 0; i < 3; ++i) {
        QVERIFY2(byCount[i].first > opaque / 10, qPrintable(QString("a face of %1 pixels").arg(byCount[i].first)));
        faces.append(byCount[i].second);
    }
    std::sort(faces.begin(), faces.end());
    QVERIFY2(faces[1] - faces[0] >= 16 && faces[2] - faces[1] >= 16,
             qPrintable(QString("grey %1, %2 and %3").arg(faces[0]).arg(faces[1]).arg(faces[2])));
}

// A blue sphere under the default lights: the two lights with a highlight
// colour each make one small round spot, and no broad pale streak lies
// between them. Highlights are where the red channel, which the blue fill
// keeps low, rises.
void TestRender::sphereShowsOneSmallHighlightPerLight()
{
    Scene s(documentXml(shapeNode("shapetype='sphere' fillcolor='0.2,0.5,0.9' bevelcolor='0.2,0.5,0.9'", "0,0,0",
                                  "60,60,60")));
    s.doc.SetUseBackGround(false);
    const QImage image = s.render(1280, 720);
    const int sphere = drawnPixels(image);
    // Lit at most about 1.06, red stays at about 54; a highlight lifts it.
    const int w = image.width();
    std::vector<char> lifted(size_t(w) * size_t(image.height()));
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < w; ++x)
            lifted[size_t(y * w + x)] = qAlpha(image.pixel(x, y)) == 255 && qRed(image.pixel(x, y)) > 90;
    // The spots: 4-connected regions of lifted pixels, each by its size.
    QVector<int> sizes;
    for (size_t start = 0; start < lifted.size(); ++start) {
        if (!lifted[start])
            continue;
        int size = 0;
        std::vector<size_t> todo{start};
        lifted[start] = 0;
        while (!todo.empty()) {
            const size_t i = todo.back();
            todo.pop_back();
            ++size;
            const int x = int(i % size_t(w));
            for (const long d : {1L, -1L, long(w), -long(w)}) {
                const long j = long(i) + d;
                if (j < 0 || j >= long(lifted.size()) || (d == 1 && x == w - 1) || (d == -1 && x == 0) || !lifted[size_t(j)])
                    continue;
                lifted[size_t(j)] = 0;
                todo.push_back(size_t(j));
            }
        }
        sizes.append(size);
    }
    std::sort(sizes.begin(), sizes.end(), std::greater<>());
    QString list;
    for (int size : sizes)
        list += QString::number(size) + ' ';
    QVERIFY2(sizes.size() == 2, qPrintable("spots of " + list));
    // Each well under a fiftieth of the sphere: a spot of about a seventh of its radius.
    QVERIFY2(sizes[0] < sphere / 50 && sizes[1] > 20, qPrintable(QString("spots of %1on %2 pixels").arg(list).arg(sphere)));
}

void TestRender::roundSolidsShadeSmoothly_data()
{
    QTest::addColumn<QString>("shape");
    QTest::addColumn<QString>("rotate");
    QTest::addColumn<QString>("size");
    QTest::newRow("sphere") << "shapetype='sphere'" << "0,0,0" << "60,60,60";
    QTest::newRow("sphere, turned") << "shapetype='sphere'" << "50,20,10" << "60,60,60";
    QTest::newRow("sphere, few sides asked for") << "shapetype='sphere' tess='6'" << "20,30,0" << "60,60,60";
    QTest::newRow("cylinder: rims meet the wall") << "shapetype='cylinder'" << "25,0,0" << "60,60,60";
    QTest::newRow("round cube: bands meet the sides") << "shapetype='roundcube'" << "25,35,0" << "60,60,60";
    QTest::newRow("ring, round tube") << "shapetype='tour' radius='0.5'" << "0,0,0" << "60,60,20";
}

// A round solid in one colour, large in the view: away from its outline
// and its highlights (where the specular lifts the weakest channel), next
// pixels differ by a few levels of luminance at most: no seams where its
// sections meet, no facets, no bands.
void TestRender::roundSolidsShadeSmoothly()
{
    QFETCH(QString, shape);
    QFETCH(QString, rotate);
    QFETCH(QString, size);
    Scene s(documentXml(shapeNode(shape + " fillcolor='0.2,0.5,0.9' bevelcolor='0.2,0.5,0.9'", rotate, size)));
    s.doc.SetUseBackGround(false);
    const QImage image = s.render(1280, 720);
    if (qEnvironmentVariableIsSet("NUV_SAVE_PICTURES"))
        image.save(QString("%1/smooth_%2.png")
                       .arg(qEnvironmentVariable("NUV_SAVE_PICTURES"), QString(QTest::currentDataTag()).replace(' ', '_')));
    // Lit, the red channel stays at or below the fill's 51.
    auto shaded = [&](int x, int y) {
        for (int dy = -4; dy <= 4; ++dy)
            for (int dx = -4; dx <= 4; ++dx) {
                const QRgb p = image.pixel(x + dx, y + dy);
                if (qAlpha(p) < 255 || qRed(p) > 54)
                    return false;
            }
        return true;
    };
    auto luma = [&](int x, int y) {
        const QRgb p = image.pixel(x, y);
        return 0.299 * qRed(p) + 0.587 * qGreen(p) + 0.114 * qBlue(p);
    };
    int judged = 0;
    double worst = 0;
    QPoint at;
    for (int y = 4; y < image.height() - 5; ++y)
        for (int x = 4; x < image.width() - 5; ++x) {
            if (!shaded(x, y))
                continue;
            ++judged;
            for (const QPoint& d : {QPoint(1, 0), QPoint(0, 1)}) {
                const double jump = std::abs(luma(x + d.x(), y + d.y()) - luma(x, y));
                if (jump > worst)
                    worst = jump, at = QPoint(x, y);
            }
        }
    QVERIFY2(judged > 20000, qPrintable(QString::number(judged)));
    QVERIFY2(worst <= 3.5, qPrintable(QString("a step of %1 at %2,%3").arg(worst).arg(at.x()).arg(at.y())));
}

void TestRender::solidsShowTheirBevels_data()
{
    QTest::addColumn<QString>("shape");
    QTest::addColumn<bool>("bevelled");
    QTest::newRow("cube") << "shapetype='cube'" << false;
    QTest::newRow("cube, chamfer") << "shapetype='cube' bevel='0' bevelheight='2'" << true;
    QTest::newRow("cube, round bevel") << "shapetype='cube' bevel='0' bevelheight='2' bevelround='1'" << true;
    QTest::newRow("cube, stepped bevel") << "shapetype='cube' bevel='3' bevelheight='2'" << true;
    QTest::newRow("round cube, not rounded") << "shapetype='roundcube' round='0'" << false;
    QTest::newRow("round cube") << "shapetype='roundcube'" << true;
}

// Seen from the front a box shows only its face, in the fill colour; a bevel
// its attributes give shows round it in the bevel colour and cuts the
// corners of its outline.
void TestRender::solidsShowTheirBevels()
{
    QFETCH(QString, shape);
    QFETCH(bool, bevelled);
    Scene s(documentXml(shapeNode(shape + " fillcolor='1,0,0' bevelcolor='0,0,1'", "0,0,0", "40,30,20")));
    s.doc.SetUseBackGround(false);
    const QImage image = s.render();
    auto blue = [](QRgb p) { return qAlpha(p) == 255 && qBlue(p) > qRed(p) + 60; };
    const int bevel = census(image, blue).count;
    QRect box;
    drawnPixels(image, &box);
    const bool cornerCut = qAlpha(image.pixel(box.topLeft() + QPoint(1, 1))) == 0 &&
                           qAlpha(image.pixel(box.bottomRight() - QPoint(1, 1))) == 0;
    QVERIFY2(bevelled ? bevel > 1500 : bevel == 0, qPrintable(QString("%1 bevel pixels").arg(bevel)));
    QCOMPARE(cornerCut, bevelled);
}

void TestRender::textStandsOnItsPlate_data()
{
    QTest::addColumn<QString>("textAttrs");
    QTest::addColumn<bool>("standsOut");
    QTest::newRow("flat text") << "type='0'" << false;
    QTest::newRow("3D text") << "type='1' depth='4'" << true;
    QTest::newRow("3D text without a depth of its own") << "type='1'" << true;
    QTest::newRow("3D text made flat") << "type='1' depth='0'" << false;
    QTest::newRow("3D text on a plate without depth") << "type='1' depth='4' plate='0'" << true;
}

// Text typed into a shape that shows as a plate lies on the plate's front
// face, or as 3D text stands out of it by its depth: it shows from the
// front, and turned its walls show too.
void TestRender::textStandsOnItsPlate()
{
    QFETCH(QString, textAttrs);
    QFETCH(bool, standsOut);
    const QString plateDepth = textAttrs.contains("plate='0'") ? "0" : "6";
    textAttrs.remove("plate='0'");
    auto render = [&](const QString& text, const QString& turn) {
        Scene s(documentXml(QString("<node nodeid='3' type='basenode' width='40' height='30' depth='%1' use_euler='1' "
                                    "rotate='%2' animatestyle='0'><shapeelement shapetype='rect' bevelheight='0.5' "
                                    "fillcolor='0.2,0.4,0.8' bevelcolor='0.1,0.2,0.5' fillalpha='1' bevelalpha='1'/>"
                                    "<textelement text='%3' font='DejaVu Sans' fontsize='60' fillcolor='1,0.8,0' "
                                    "bevelcolor='1,0,0' %4/></node>")
                                .arg(plateDepth, turn, text, textAttrs)));
        s.doc.SetUseBackGround(false);
        return s.render();
    };
    auto yellow = [](QRgb p) { return qGreen(p) > 100 && qBlue(p) < 60; };
    auto red = [](QRgb p) { return qRed(p) > 100 && qGreen(p) < 40 && qBlue(p) < 40; };
    for (const QString turn : {"0,0,0", "0,40,0"}) {
        const QImage empty = render("", turn), typed = render("Hi", turn);
        QCOMPARE(census(empty, yellow).count, 0);
        const int face = census(typed, yellow).count, walls = census(typed, red).count;
        QVERIFY2(face > 1500, qPrintable(QString("%1: %2 face pixels").arg(turn).arg(face)));
        if (turn == QLatin1String("0,40,0"))
            QVERIFY2(standsOut ? walls > 300 : walls == 0, qPrintable(QString("%1 wall pixels").arg(walls)));
    }
}

void TestRender::sphereIsRoundFromEveryAngle_data()
{
    QTest::addColumn<QString>("rotate");
    QTest::newRow("front") << "0,0,0";
    QTest::newRow("from above") << "90,0,0";
    QTest::newRow("from the side") << "0,90,0";
    QTest::newRow("oblique") << "45,30,10";
    QTest::newRow("steep") << "-70,15,60";
}

void TestRender::sphereIsRoundFromEveryAngle()
{
    QFETCH(QString, rotate);
    Scene s(documentXml(shapeNode("shapetype='sphere' fillcolor='0.3,0.6,0.9'", rotate, "40,40,40")));
    s.doc.SetUseBackGround(false);
    QRect box;
    const int area = drawnPixels(s.render(), &box);
    // 20 units of radius at 120.71 units project to a circle of about 72 pixels.
    QVERIFY2(std::abs(box.width() - box.height()) <= 1, qPrintable(QString("%1 x %2").arg(box.width()).arg(box.height())));
    QVERIFY2(box.width() > 140 && box.width() < 150, qPrintable(QString::number(box.width())));
    const double disc = M_PI * box.width() * box.height() / 4;
    QVERIFY2(std::abs(area - disc) < 0.015 * disc, qPrintable(QString("%1 pixels, a disc has %2").arg(area).arg(disc)));
    // In the middle, a little higher: the default camera looks slightly down.
    QVERIFY2(std::abs(box.center().x() - 320) <= 1 && std::abs(box.center().y() - 176) <= 2,
             qPrintable(QString("%1,%2").arg(box.center().x()).arg(box.center().y())));
}

void TestRender::styleAttributeChangesPicture_data()
{
    QTest::addColumn<QString>("base");
    QTest::addColumn<QString>("changed");
    QTest::addColumn<float>("time");

    const QString colours = "fillcolor='0.8,0.3,0.2' bevelcolor='0.2,0.4,0.8' bevelheight='2.5' ";
    const QString gradient = escape("<custome type='0' angle='30' stops='0:1,0.8,0.2,1;1:0,0,1,1'/>");
    const QString multi = escape("|<multexture texture1='textures/stripes.png' mode1='multiply' tile1='2,2'/>");
    // Every key the colour picker and the style presets write, face and
    // bevel alike; each row changes one of them on a base where it shows.
    for (const QString part : {"fill", "bevel"}) {
        const QString texture = part + "texture='textures/stripes.png' ";
        const QString tiled = texture + part + "texturetransform='0.1,0,0,0.3,0.3' ";
        auto row = [&](const QString& name, const QString& base, const QString& changed, float time = 0) {
            QTest::newRow(qPrintable(part + name)) << colours + base << changed << time;
        };
        row("color", QString(), part + "color='0.3,0.9,0.3'");
        row("alpha", QString(), part + "alpha='0.3'");
        row("texture", QString(), texture);
        row("texture gradient", QString(), part + "texture=\"" + gradient + "\"");
        row("texture multi", QString(), part + "texture=\"" + multi + "\"");
        row("texturecolorblend", texture, part + "texturecolorblend='1'");
        row("texturereflect", texture, part + "texturereflect='1'");
        row("texturemirror", tiled, part + "texturemirror='1'");
        row("texturetransform", texture, part + "texturetransform='0.25,0.1,30,0.5,0.5'");
        row("textureanimation", tiled, part + "textureanimation='0.2,0.1,10,0,0'", 1.5f);
        row("textureanimation alone", texture, part + "textureanimation='0.2,0.1,10,0,0'", 1.5f);
        // Culling hides the inside of a see-through object.
        row("culling", "fillalpha='0.5' bevelalpha='0.5' ", part + "culling='1'");
    }
    QTest::newRow("bevel profile") << colours << "bevel='5'" << 0.0f;
    QTest::newRow("bevelheight") << colours << "bevelheight='4'" << 0.0f;
    QTest::newRow("bevelround") << colours << "bevelround='1'" << 0.0f;
}

void TestRender::styleAttributeChangesPicture()
{
    QFETCH(QString, base);
    QFETCH(QString, changed);
    QFETCH(float, time);

    // A box turned so its face, bevels and walls all show.
    auto render = [&](const QString& attrs) {
        Scene s(documentXml(shapeNode(attrs, "20,-30,0", "70,50,12")));
        if (!s.loaded)
            return QImage();
        s.slide()->animate(time);
        return s.render();
    };
    const QImage before = render(base);
    // Later values of a key replace earlier ones in the fragment.
    const QString key = changed.left(changed.indexOf('='));
    QString without = base;
    without.remove(QRegularExpression(key + "=('[^']*'|\"[^\"]*\") "));
    const QImage after = render(without + changed);
    QVERIFY(!before.isNull() && !after.isNull());
    QVERIFY2(differingShare(before, after) > 0.003,
             qPrintable(QString("%1 of the pixels changed").arg(differingShare(before, after))));
}

void TestRender::textureAnimationFollowsSlideTime()
{
    Scene s(documentXml(shapeNode("filltexture='textures/stripes.png' filltexturetransform='0,0,0,0.5,0.5' "
                                  "filltextureanimation='0.25,0,0,0,0'")));
    const QImage start = s.render();
    s.slide()->animate(1);
    const QImage later = s.render();
    s.slide()->animate(0);
    QCOMPARE(s.render(), start);
    QVERIFY(differingShare(start, later) > 0.05);
    // A whole repeat later the stripes stand where they started.
    s.slide()->animate(4);
    QVERIFY(differingShare(s.render(), start) < 0.002);
}

void TestRender::reflectionShowsFainterMirroredCopy()
{
    auto render = [](const QString& reflection) {
        Scene s(documentXml(textNode("Hi", "type='1' depth='2' fillcolor='1,0,0' bevelcolor='1,0,0'",
                                     "animatestyle='0' pos='0,12,0' " + reflection)));
        return s.render();
    };
    const QImage plain = render(QString()), reflected = render("reflection='1' reflectionfade='0.5'");
    const Census text = census(plain, isRed);
    // Below the text, red shows through white: pink.
    auto pink = [](QRgb p) { return qRed(p) > 200 && qGreen(p) > 60 && qGreen(p) < 200 && qBlue(p) == qGreen(p); };
    const QRect below(0, text.box.bottom() + 3, 640, 360 - text.box.bottom() - 3);
    QCOMPARE(census(plain.copy(below), pink).count, 0);
    const Census copy = census(reflected.copy(below), pink);
    QVERIFY2(copy.count > 1000, qPrintable(QString::number(copy.count)));
    // The copy is as tall as the text, a little below it.
    QVERIFY2(std::abs(copy.box.height() - text.box.height()) < 6,
             qPrintable(QString("%1 vs %2").arg(copy.box.height()).arg(text.box.height())));
    QVERIFY(copy.box.top() < 20);
}

void TestRender::meshesRebuiltOnlyForGeometryEdits()
{
    Scene s(documentXml(textNode("Mesh", "type='1' depth='6' fillcolor='1,0,0' bevelheight='0.5'",
                                 "animatestyle='1' animatelen='2'")));
    NuvNode* node = s.slide()->m_pRoot->m_children.first();
    // The tolerance a 640 x 360 frame asks for.
    const double tolerance = NuvNodeMeshes::tolerance(360);
    const auto meshes = NuvNodeMeshes::of(node, NuvOutline::Text, tolerance);
    QCOMPARE(meshes->parts().size(), 4);
    s.render();
    // Frames of an animation and colour edits keep the meshes.
    s.slide()->animate(0.7f);
    s.render();
    node->m_pText->m_pAttribute->setAttrValue("fillcolor", "0,1,0");
    node->m_pText->m_pAttribute->setAttrValue("beveltexture", "textures/stripes.png");
    s.render();
    QCOMPARE(NuvNodeMeshes::of(node, NuvOutline::Text, tolerance).get(), meshes.get());
    // A larger frame gets finer curves, and the view's own stay.
    QVERIFY(NuvNodeMeshes::tolerance(1440) < tolerance);
    s.render(2560, 1440);
    s.render();
    QCOMPARE(NuvNodeMeshes::of(node, NuvOutline::Text, tolerance).get(), meshes.get());
    // Placing, turning or revealing the letters keeps them too.
    for (const auto& [key, value] : {std::pair{"pos", "3,1,0"}, {"angle", "20"}, {"letterrotate", "0,0,0,1"},
                                     {"texteffect", "2"}, {"texteffectvalue", "0.5"}})
        node->m_pText->m_pAttribute->setAttrValue(key, value);
    s.render();
    QCOMPARE(NuvNodeMeshes::of(node, NuvOutline::Text, tolerance).get(), meshes.get());
    // A distortion bends new ones, all letters within the same bend.
    node->m_pText->m_pAttribute->setAttrValue("distort", "4");
    node->m_pText->m_pAttribute->setAttrValue("distortint", "50");
    const auto arched = NuvNodeMeshes::of(node, NuvOutline::Text, tolerance);
    QVERIFY(arched.get() != meshes.get());
    QVERIFY(arched->parts().first().box.center().y() < meshes->parts().first().box.center().y() - 1);
    QVERIFY(arched->parts().last().box.center().y() < meshes->parts().last().box.center().y() - 1);
    node->m_pText->m_pAttribute->setAttrValue("distort", "0");
    // An edit of the bevel or the text builds new ones.
    node->m_pText->m_pAttribute->setAttrValue("bevelheight", "1");
    const auto bevelled = NuvNodeMeshes::of(node, NuvOutline::Text, tolerance);
    QVERIFY(bevelled.get() != meshes.get());
    node->m_pText->m_pAttribute->setAttrValue("text", "Meshes");
    QCOMPARE(NuvNodeMeshes::of(node, NuvOutline::Text, tolerance)->parts().size(), 6);
}

void TestRender::smallObjectsTakeFewerTriangles_data()
{
    QTest::addColumn<QString>("element");
    QTest::addColumn<bool>("text");
    QTest::addColumn<double>("width"); // units; 7.2 pixels each
    QTest::newRow("round bevelled text")
        << "<textelement text='Go' font='DejaVu Sans' fontsize='200' type='1' depth='3' bevelheight='0.4' "
           "bevelround='1' fillcolor='1,0,0' charalign='1'/>"
        << true << 4.0;
    // Two bold letters with a round bevel that eats their faces, as in a
    // grid of many objects: curves, bowls and straight strokes.
    // Some 70 pixels across, they take the coarser of the two steps around
    // the detail their size asks for.
    for (const double width : {4.0, 9.5})
        for (const char* letters : {"A0", "Q8", "e5"})
            QTest::newRow(qPrintable(QString("bold letters %1, %2 px").arg(letters).arg(qRound(width * 7.2))))
                << QString("<textelement text='%1' font='DejaVu Sans' fontsize='200' fontbold='1' type='1' depth='3' "
                           "bevelheight='0.4' bevelround='1' fillcolor='0.3,0.8,0.4' charalign='1'/>")
                       .arg(letters)
                << true << width;
    QTest::newRow("round bevelled cube")
        << "<shapeelement shapetype='cube' bevelheight='0.4' bevelround='1' fillcolor='0.9,0.9,0.9'/>" << false << 4.0;
    QTest::newRow("sphere") << "<shapeelement shapetype='sphere' fillcolor='0.3,0.6,0.9'/>" << false << 4.0;
    QTest::newRow("cylinder with rims") << "<shapeelement shapetype='cylinder' round='0.4' fillcolor='0.3,0.6,0.9'/>"
                                        << false << 4.0;
}

// An object of a normal size is drawn with the meshes the frame asks for, so
// its picture stays as it was. The same object a few dozen pixels across
// takes fewer triangles and still covers what it covers seen large: as the
// view zoomed in on it fifteen times, scaled down.
void TestRender::smallObjectsTakeFewerTriangles()
{
    QFETCH(QString, element);
    QFETCH(bool, text);
    QFETCH(double, width);
    const QSize frame(1280, 720);
    struct Drawn
    {
        qint64 triangles = 0, frameTriangles = 0;
        double coverage = 0; // in pixels
    };
    auto draw = [&](double width, double height, double zoom) {
        Scene s(documentXml(QString("<node nodeid='2' type='basenode' %1 width='%2' height='%3' depth='%4' "
                                    "use_euler='1' rotate='20,-30,0' animatestyle='0'>%5</node>")
                                .arg(text ? "subtype='text'" : "")
                                .arg(width)
                                .arg(height)
                                .arg(text ? 1 : height)
                                .arg(element)));
        s.view.m_bExportRender = true;
        s.doc.SetUseBackGround(false);
        Ogre::Camera* camera = s.view.getCamera();
        camera->setFOVy(Ogre::Radian(2 * std::atan(std::tan(camera->getFOVy().valueRadians() / 2) / zoom)));
        NuvRenderer renderer(&s.view);
        renderer.setArea(frame);
        QImage image(frame, QImage::Format_ARGB32_Premultiplied);
        renderer.render(image, image.rect());
        Drawn d;
        d.triangles = renderer.trianglesDrawn();
        d.coverage = nuvtest::coveredPixels(image);
        NuvNode* node = s.slide()->m_pRoot->m_children.first();
        const NuvOutline::Kind kind = text ? NuvOutline::Text : NuvOutline::Shape;
        for (const NuvNodeMeshes::Part& part : NuvNodeMeshes::of(node, kind, NuvNodeMeshes::tolerance(frame.height()))->parts())
            d.frameTriangles += part.mesh.triangleCount();
        return d;
    };
    const Drawn large = draw(60, 30, 1);
    QCOMPARE(large.triangles, large.frameTriangles);
    const Drawn small = draw(width, width / 2, 1), zoomed = draw(width, width / 2, 15);
    QVERIFY2(small.triangles * 4 <= small.frameTriangles * 3,
             qPrintable(QString("%1 triangles drawn, %2 at the frame's tolerance").arg(small.triangles).arg(small.frameTriangles)));
    const double expected = zoomed.coverage / 225;
    QVERIFY2(small.coverage > 100 && std::abs(small.coverage - expected) < 0.05 * expected,
             qPrintable(QString("%1 pixels covered, %2 seen large").arg(small.coverage).arg(expected)));
}

void TestRender::longTextTakesItsLettersDetail_data()
{
    QTest::addColumn<QString>("element");
    QTest::newRow("bold round bevelled letters")
        << "type='1' depth='3' fontbold='1' bevelheight='0.3' bevelround='1' fillcolor='0.95,0.75,0.2'";
    QTest::newRow("flat letters with an outline") << "type='0' outlinewidth='8' fillcolor='0.2,0.5,0.9'";
}

// A text of 80 letters in four lines, 360 pixels wide but its letters some
// 32 pixels high, takes the detail of its letters: fewer triangles than the
// frame's detail gives, covering what it covers seen eight times larger
// (drawn in tiles), where its letters, over 200 pixels high, take exactly
// the frame's meshes again.
void TestRender::longTextTakesItsLettersDetail()
{
    QFETCH(QString, element);
    QString text;
    for (int i = 0; i < 80; ++i)
        text += (i && i % 20 == 0 ? QString("&#10;") : QString()) + QChar("AgQe8sWk0R"[i % 10]);
    Scene s(documentXml(QString("<node nodeid='2' type='basenode' subtype='text' width='100' height='40' depth='1' "
                                "use_euler='1' rotate='15,-20,0' animatestyle='0'><textelement text='%1' "
                                "font='DejaVu Sans' fontsize='200' charalign='1' %2/></node>")
                            .arg(text, element)));
    QVERIFY(s.loaded);
    s.view.m_bExportRender = true;
    s.doc.SetUseBackGround(false);
    NuvNode* node = s.slide()->m_pRoot->m_children.first();
    auto frameTriangles = [&](int frameHeight) {
        qint64 triangles = 0;
        for (const NuvNodeMeshes::Part& part :
             NuvNodeMeshes::of(node, NuvOutline::Text, NuvNodeMeshes::tolerance(frameHeight))->parts())
            triangles += part.mesh.triangleCount();
        return triangles;
    };
    const QSize frame(640, 360);
    NuvRenderer renderer(&s.view);
    renderer.setArea(frame);
    QImage image(frame, QImage::Format_ARGB32_Premultiplied);
    renderer.render(image, image.rect());
    const qint64 small = renderer.trianglesDrawn(), full = frameTriangles(frame.height());
    QVERIFY2(small * 2 <= full, qPrintable(QString("%1 triangles drawn, %2 at the frame's detail").arg(small).arg(full)));
    const double covered = nuvtest::coveredPixels(image);

    const int zoom = 8;
    renderer.setArea(frame * zoom);
    double large = 0;
    for (int y = 0; y < zoom; ++y)
        for (int x = 0; x < zoom; ++x) {
            renderer.render(image, QRect(QPoint(x * frame.width(), y * frame.height()), frame));
            large += nuvtest::coveredPixels(image);
            if (x == zoom / 2 && y == zoom / 2)
                QCOMPARE(renderer.trianglesDrawn(), frameTriangles(frame.height() * zoom));
        }
    large /= zoom * zoom;
    QVERIFY2(covered > 5000 && std::abs(covered - large) < 0.05 * large,
             qPrintable(QString("%1 pixels covered, %2 seen large").arg(covered).arg(large)));
}

void TestRender::pickingHitsMeshesNearestFirst_data()
{
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<int>("picked"); // node id, 0 for none

    // A torus (id 3) in the middle before a backdrop (id 6), a box (id 4)
    // in front of its right side and a thin plate (id 5) turned almost
    // edge-on at the left.
    QTest::newRow("through the hole") << QPoint(320, 176) << 6;
    QTest::newRow("the ring") << QPoint(320, 176 - 54) << 3;
    QTest::newRow("the box before the ring") << QPoint(320 + 54, 176) << 4;
    QTest::newRow("the plate's side") << QPoint(320 - 144, 176) << 5;
    QTest::newRow("nothing") << QPoint(40, 40) << 0;
}

void TestRender::pickingHitsMeshesNearestFirst()
{
    QFETCH(QPoint, at);
    QFETCH(int, picked);

    const QString nodes =
        "<node nodeid='3' type='basenode' width='40' height='40' depth='10' animatestyle='0'>"
        "<shapeelement shapetype='tour' innerdiameter='0.5'/></node>"
        "<node nodeid='4' type='basenode' width='8' height='8' depth='4' pos='15,0,20' animatestyle='0'>"
        "<shapeelement shapetype='cube'/></node>"
        "<node nodeid='5' type='basenode' width='20' height='20' depth='2' pos='-40,0,0' use_euler='1' "
        "rotate='0,85,0' animatestyle='0'><shapeelement/></node>"
        "<node nodeid='6' type='basenode' width='60' height='50' depth='1' pos='0,0,-20' animatestyle='0'>"
        "<shapeelement/></node>";
    Scene s(documentXml(nodes));
    QVERIFY(s.loaded);
    NuvNode* node = s.view.nodeAt(at);
    QCOMPARE(node ? node->nodeId() : 0, picked);
}

void TestRender::sameInputsSamePixels()
{
    // A sphere's smooth shading has many pixels on the edge of a level.
    const QString xml = documentXml(textNode("Hello", "type='1' depth='6' fillcolor='1,0.5,0' bevelheight='0.5' bevelround='1'",
                                             "animatestyle='0' use_euler='1' rotate='10,-25,0'") +
                                    shapeNode("shapetype='sphere' fillcolor='0.3,0.6,0.9'", "0,0,0", "30,30,30"));
    Scene first(xml), second(xml);
    const QImage a = first.render(1280, 720);
    for (int frame = 0; frame < 3; ++frame)
        QCOMPARE(first.render(1280, 720), a);
    QCOMPARE(second.render(1280, 720), a);
}

void TestRender::transparentBackground()
{
    Scene s(documentXml(textNode()));
    s.doc.SetUseBackGround(false);
    const QImage clear = s.render();
    for (int y = 0; y < clear.height(); ++y)
        for (int x = 0; x < clear.width(); ++x)
            if (!kTextBox.contains(x, y) && qAlpha(clear.pixel(x, y)) != 0)
                QFAIL(qPrintable(QString("pixel %1,%2 is not transparent").arg(x).arg(y)));
    QVERIFY(census(clear, isRed).count > 1000);

    s.doc.SetUseBackGround(true);
    const QImage back = s.render();
    for (const QPoint& corner : {QPoint(0, 0), QPoint(639, 0), QPoint(0, 359), QPoint(639, 359)})
        QVERIFY(isWhite(back.pixel(corner)));
}

// Every way of filling a face: an angled gradient background, a textured
// and see-through shape with a reflection, extruded bevelled text.
// The whole area rendered at once, and the same area stitched from tiles.
void renderWholeAndTiles(QOgreGLWidget& view, int tw, int th, int cols, int rows, QImage& whole, QImage& stitched)
{
    whole = QImage(tw * cols, th * rows, QImage::Format_ARGB32);
    view.renderToTexture(true, whole.width(), whole.height(), 0, 0, 1, 1);
    view.repaint();
    view.grabThumbnail(&whole, true);

    stitched = QImage(whole.size(), QImage::Format_ARGB32);
    stitched.fill(0);
    QPainter p(&stitched);
    p.setCompositionMode(QPainter::CompositionMode_Source);
    for (int c = 0; c < cols; ++c)
        for (int r = 0; r < rows; ++r) {
            view.renderToTexture(true, tw, th, -c, -r, cols, rows);
            QVERIFY(view.isRenderToTexture());
            view.repaint();
            QImage tile(tw, th, QImage::Format_ARGB32);
            view.grabThumbnail(&tile, true);
            p.drawImage(c * tw, r * th, tile);
        }
    p.end();
    view.renderToTexture(false, 0, 0, 0, 0, 1, 1);
}

// Every way of filling a face: an angled gradient background, a textured
// and see-through shape with a reflection, extruded bevelled text.
QString tiledScene()
{
    const QString gradient = escape("<custome type='0' angle='30' stops='0:1,0.8,0.2,1;0.4:0.1,0.4,0.9,1;1:0,0,0,1'/>");
    const QString shape = "<node nodeid='5' type='basenode' width='30' height='20' depth='4' pos='-30,-15,0' "
                          "alpha='0.6' reflection='1' use_euler='1' rotate='0,35,0'>"
                          "<shapeelement shapetype='roundrect' filltexture='textures/stripes.png' "
                          "filltexturetransform='0.1,0,20,0.5,0.5' bevelcolor='0.2,0.6,0.2' bevelalpha='0.7'/></node>";
    return documentXml(textNode("Tiles", "type='1' depth='6' fillcolor='0.9,0.2,0.2' bevelheight='0.6'",
                                "animatestyle='0' use_euler='1' rotate='15,20,0'") + shape,
                       "backgroundtype='gradient' backgroundgradient=\"" + gradient + "\"");
}

void TestRender::tilesMatchWholeRender()
{
    Scene s(tiledScene());
    QVERIFY(s.loaded);
    s.view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&s.view, nuvtest::kPatienceMs));
    QImage whole, stitched;
    renderWholeAndTiles(s.view, 211, 157, 3, 2, whole, stitched);
    QCOMPARE(stitched, whole);
    // The picture is not trivially uniform.
    QVERIFY(census(whole, [](QRgb px) { return qBlue(px) > 150 && qRed(px) < 100; }).count > 1000);
}

// An area too large to render whole for each tile renders the tile alone;
// GL then places an edge sample on the other side now and then.
void TestRender::largeAreaTilesDifferOnlyAtFewEdgeSamples()
{
    Scene s(tiledScene());
    s.view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&s.view, nuvtest::kPatienceMs));
    QImage whole, stitched;
    renderWholeAndTiles(s.view, 1200, 900, 3, 2, whole, stitched);
    int beyondOne = 0;
    for (int y = 0; y < whole.height(); ++y) {
        const QRgb* a = reinterpret_cast<const QRgb*>(whole.constScanLine(y));
        const QRgb* b = reinterpret_cast<const QRgb*>(stitched.constScanLine(y));
        for (int x = 0; x < whole.width(); ++x)
            beyondOne += std::abs(qRed(a[x]) - qRed(b[x])) > 1 || std::abs(qGreen(a[x]) - qGreen(b[x])) > 1 ||
                         std::abs(qBlue(a[x]) - qBlue(b[x])) > 1 || std::abs(qAlpha(a[x]) - qAlpha(b[x])) > 1;
    }
    QVERIFY2(beyondOne < whole.width() * whole.height() / 10000, qPrintable(QString::number(beyondOne)));
}

void TestRender::exportSize_data()
{
    QTest::addColumn<QSize>("view");
    QTest::addColumn<QString>("rootAttrs"); // empty: no document
    QTest::addColumn<QSize>("texture");     // empty: on screen
    QTest::addColumn<QRect>("whole");
    QTest::addColumn<QRect>("frame");

    const QString hd = "size='1280:720:Pixel:72:Pixel/Inch:1'";
    QTest::newRow("no document") << QSize(640, 480) << "" << QSize() << QRect(0, 0, 640, 480) << QRect(0, 0, 640, 480);
    // The frame is the document's render size whatever the view; the area
    // widens it to the view's aspect by even margins.
    QTest::newRow("same aspect") << QSize(640, 360) << hd << QSize() << QRect(0, 0, 1280, 720)
                                 << QRect(0, 0, 1280, 720);
    QTest::newRow("wider view") << QSize(800, 360) << hd << QSize() << QRect(0, 0, 1600, 720)
                                << QRect(160, 0, 1280, 720);
    QTest::newRow("taller view") << QSize(640, 480) << hd << QSize() << QRect(0, 0, 1280, 960)
                                 << QRect(0, 120, 1280, 720);
    QTest::newRow("view smaller than the frame") << QSize(300, 300) << "size='3840:2160:Pixel:72:Pixel/Inch:1'"
                                                 << QSize() << QRect(0, 0, 3840, 3840) << QRect(0, 840, 3840, 2160);
    QTest::newRow("odd margin rounds to even") << QSize(801, 360) << hd << QSize() << QRect(0, 0, 1602, 720)
                                               << QRect(161, 0, 1280, 720);
    QTest::newRow("portrait") << QSize(640, 360) << "size='720:1280:Pixel:72:Pixel/Inch:1'" << QSize()
                              << QRect(0, 0, 2276, 1280) << QRect(778, 0, 720, 1280);
    QTest::newRow("turned by direction") << QSize(640, 360) << hd + " direction='1'" << QSize()
                                         << QRect(0, 0, 2276, 1280) << QRect(778, 0, 720, 1280);
    QTest::newRow("sliver of a view") << QSize(1600, 10) << hd << QSize() << QRect(0, 0, 16384, 720)
                                      << QRect(7552, 0, 1280, 720);
    // Render pixels twice as wide as tall: 640 x 480 of them show at the
    // view's own 8:3, so nothing widens the frame.
    QTest::newRow("wide pixels") << QSize(800, 300) << "size='640:480:Pixel:72:Pixel/Inch:2'" << QSize()
                                 << QRect(0, 0, 640, 480) << QRect(0, 0, 640, 480);
    QTest::newRow("wide pixels, wider view") << QSize(1600, 300) << "size='640:480:Pixel:72:Pixel/Inch:2'" << QSize()
                                             << QRect(0, 0, 1280, 480) << QRect(320, 0, 640, 480);
    QTest::newRow("texture") << QSize(640, 360) << hd << QSize(1000, 1000) << QRect(0, 0, 1000, 1000)
                             << QRect(0, 218, 1000, 563);
    QTest::newRow("texture without document") << QSize(640, 360) << "" << QSize(300, 200) << QRect(0, 0, 300, 200)
                                              << QRect(0, 0, 300, 200);
}

void TestRender::exportSize()
{
    QFETCH(QSize, view);
    QFETCH(QString, rootAttrs);
    QFETCH(QSize, texture);
    QFETCH(QRect, whole);
    QFETCH(QRect, frame);

    QOgreGLWidget widget(nullptr, false);
    widget.resize(view);
    std::unique_ptr<NuvPresentation> doc;
    if (!rootAttrs.isEmpty()) {
        doc.reset(new NuvPresentation(&widget));
        QVERIFY(doc->initialize(documentXml(QString(), kWhiteBackground, rootAttrs)));
        widget.setNuvPresentation(doc.get());
    }
    if (texture.isValid())
        widget.renderToTexture(true, texture.width(), texture.height(), 0, 0, 1, 1);
    QRect r;
    widget.getExportSize(r, true);
    QCOMPARE(r, whole);
    widget.getExportSize(r, false);
    QCOMPARE(r, frame);
    widget.setNuvPresentation(nullptr);
}

void TestRender::exportFrameMatchesRender_data()
{
    QTest::addColumn<QSize>("view");
    QTest::addColumn<QSize>("document");
    QTest::addColumn<int>("factor");
    QTest::addColumn<double>("pixelAspect");
    QTest::newRow("wide view") << QSize(900, 360) << QSize(320, 180) << 1 << 1.0;
    QTest::newRow("odd widening, supersampled") << QSize(903, 360) << QSize(321, 181) << 3 << 1.0;
    QTest::newRow("tall view, supersampled") << QSize(400, 700) << QSize(320, 180) << 2 << 1.0;
    QTest::newRow("same aspect") << QSize(640, 360) << QSize(320, 180) << 4 << 1.0;
    QTest::newRow("wide pixels") << QSize(900, 360) << QSize(320, 180) << 1 << 2.0;
    QTest::newRow("narrow pixels, tall view") << QSize(400, 700) << QSize(300, 180) << 2 << 0.9;
}

// An export renders the area (times the supersampling factor) and cuts out
// the frame: the frame it reports must be where the render puts it, which
// the time stamp at the frame's top-left corner shows.
void TestRender::exportFrameMatchesRender()
{
    QFETCH(QSize, view);
    QFETCH(QSize, document);
    QFETCH(int, factor);
    QFETCH(double, pixelAspect);
    const QString size =
        QString("size='%1:%2:Pixel:72:Pixel/Inch:%3'").arg(document.width()).arg(document.height()).arg(pixelAspect);
    Scene s(documentXml(QString(), kWhiteBackground, size));
    s.view.resize(view);
    s.view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&s.view, nuvtest::kPatienceMs));
    s.slide()->animate(1.234f);
    QRect area, frame;
    s.view.getExportSize(area, true);
    s.view.getExportSize(frame, false);
    QCOMPARE(frame.size(), document);
    qputenv("NUV_RENDER_STAMP", "1");
    s.view.renderToTexture(true, area.width() * factor, area.height() * factor, 0, 0, 1, 1);
    s.view.repaint();
    QImage whole(area.size() * factor, QImage::Format_ARGB32);
    s.view.grabThumbnail(&whole, true);
    s.view.renderToTexture(false, 0, 0, 0, 0, 1, 1);
    qunsetenv("NUV_RENDER_STAMP");
    const QRgb stamp = qRgb(0x00, 0x04, 0xD2);
    const QPoint corner = frame.topLeft() * factor;
    QCOMPARE(whole.pixel(corner), stamp);
    if (corner.x() > 0)
        QVERIFY(whole.pixel(corner - QPoint(1, 0)) != stamp);
    if (corner.y() > 0)
        QVERIFY(whole.pixel(corner - QPoint(0, 1)) != stamp);
}

// Render pixels of a document whose pixels are not square are that much
// wider (or narrower) than tall: a ball shows as round on screen and as an
// ellipse of the pixel aspect in the exported frame, at the same place.
void TestRender::exportUsesDocumentPixelAspect()
{
    const QString ball = "<node nodeid='2' type='basenode' width='40' height='40' depth='40'>"
                         "<shapeelement shapetype='sphere' fillcolor='1,0,0'/></node>";
    Scene s(documentXml(ball, kWhiteBackground, "size='200:200:Pixel:72:Pixel/Inch:2'"));
    s.view.resize(900, 360);
    s.view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&s.view, nuvtest::kPatienceMs));
    QRect area, frame;
    s.view.getExportSize(area, true);
    s.view.getExportSize(frame, false);
    QCOMPARE(frame.size(), QSize(200, 200));
    s.view.renderToTexture(true, area.width(), area.height(), 0, 0, 1, 1);
    s.view.repaint();
    QImage whole(area.size(), QImage::Format_ARGB32);
    s.view.grabThumbnail(&whole, true);
    s.view.renderToTexture(false, 0, 0, 0, 0, 1, 1);
    const Census exported = census(whole.copy(frame), [](QRgb p) { return !isWhite(p); });
    // The ball stands 40 of the frame's 100 units high, centred.
    QVERIFY2(std::abs(exported.box.height() - 80) <= 3, qPrintable(QString::number(exported.box.height())));
    QVERIFY2(std::abs(exported.box.width() - 40) <= 3, qPrintable(QString::number(exported.box.width())));
    // (The default camera looks a little downwards.)
    QVERIFY2(std::abs(exported.box.center().x() - 100) <= 2 && std::abs(exported.box.center().y() - 100) <= 4,
             qPrintable(QString("centre %1,%2").arg(exported.box.center().x()).arg(exported.box.center().y())));

    // On screen the same ball is round.
    const Census shown = census(s.render(900, 360), [](QRgb p) { return !isWhite(p); });
    QVERIFY2(std::abs(shown.box.width() - shown.box.height()) <= 3,
             qPrintable(QString("%1 x %2").arg(shown.box.width()).arg(shown.box.height())));
}

void TestRender::badTextureRequestsUseScreen_data()
{
    QTest::addColumn<bool>("on");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QPoint>("tile");
    QTest::addColumn<QSize>("grid");
    QTest::addColumn<bool>("texture");

    QTest::newRow("valid") << true << QSize(100, 50) << QPoint(0, 0) << QSize(1, 1) << true;
    QTest::newRow("negative tile") << true << QSize(100, 50) << QPoint(-2, -1) << QSize(3, 2) << true;
    QTest::newRow("off") << false << QSize(100, 50) << QPoint(0, 0) << QSize(1, 1) << false;
    QTest::newRow("no width") << true << QSize(0, 50) << QPoint(0, 0) << QSize(1, 1) << false;
    QTest::newRow("negative height") << true << QSize(100, -1) << QPoint(0, 0) << QSize(1, 1) << false;
    QTest::newRow("no columns") << true << QSize(100, 50) << QPoint(0, 0) << QSize(0, 1) << false;
    QTest::newRow("no rows") << true << QSize(100, 50) << QPoint(0, 0) << QSize(1, 0) << false;
    QTest::newRow("tile right of grid") << true << QSize(100, 50) << QPoint(3, 0) << QSize(3, 2) << false;
    QTest::newRow("tile below grid") << true << QSize(100, 50) << QPoint(0, -2) << QSize(3, 2) << false;
}

void TestRender::badTextureRequestsUseScreen()
{
    QFETCH(bool, on);
    QFETCH(QSize, size);
    QFETCH(QPoint, tile);
    QFETCH(QSize, grid);
    QFETCH(bool, texture);

    QOgreGLWidget widget(nullptr, false);
    widget.resize(320, 240);
    widget.renderToTexture(true, 64, 64, 0, 0, 1, 1);
    widget.renderToTexture(on, size.width(), size.height(), tile.x(), tile.y(), grid.width(), grid.height());
    QCOMPARE(widget.isRenderToTexture(), texture);
    QRect r;
    widget.getExportSize(r, true);
    QCOMPARE(r.size(), texture ? size : QSize(320, 240));
}

void TestRender::grabCopiesLastFrame()
{
    Scene s(documentXml(textNode()));
    s.view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&s.view, nuvtest::kPatienceMs));
    QImage sentinel(320, 180, QImage::Format_ARGB32);
    sentinel.fill(qRgb(1, 2, 3));

    // Nothing painted yet in texture mode: a grab leaves the image alone.
    s.view.renderToTexture(true, 320, 180, 0, 0, 1, 1);
    QImage untouched = sentinel;
    QOgreGLWidget fresh(nullptr, false);
    fresh.grabThumbnail(&untouched, true);
    QCOMPARE(untouched, sentinel);
    fresh.grabThumbnail(nullptr, true);

    s.view.repaint();
    QImage grabbed = sentinel;
    s.view.grabThumbnail(grabbed, true);
    QCOMPARE(grabbed.format(), QImage::Format_ARGB32);
    QCOMPARE(grabbed, s.view.renderImage(320, 180));

    // A grab never renders: later changes only show after a repaint.
    QString black = "<node type='backgroundnode' backgroundtype='color' backgroundcolor='0,0,0,1'/>";
    s.doc.SetBackGround(black, false);
    QImage again = sentinel;
    s.view.grabThumbnail(&again, true);
    QCOMPARE(again, grabbed);

    // Another size is scaled to fit.
    QImage small(80, 45, QImage::Format_ARGB32);
    s.view.grabThumbnail(&small, true);
    QCOMPARE(small.size(), QSize(80, 45));
    QVERIFY(isWhite(small.pixel(2, 2)));
    s.view.renderToTexture(false, 0, 0, 0, 0, 1, 1);
}

void TestRender::rotateAnimationFollowsPreset()
{
    const QString text = "type='1' depth='6' fillcolor='1,0,0' bevelcolor='0,0,1'";
    Scene s(documentXml(textNode("Hi", text, "animatestyle='1' animatelen='2' rotatedir='1'")));
    NuvSlide* slide = s.slide();
    slide->calcFixedAniLen(false);
    QCOMPARE(slide->getAnimateLength(), 2.0f);

    slide->animate(0);
    const QImage start = s.render();
    slide->animate(0.5f);
    const QImage quarter = s.render();
    slide->animate(slide->getAnimateLength());
    const QImage end = s.render();
    QVERIFY(quarter != start);
    // A whole turn at the end of the animation stands as it started.
    QCOMPARE(end, start);

    // An eighth of the way the text is turned by 45° about y, as a node
    // stored with that turn looks.
    slide->animate(0.25f);
    const QImage eighth = s.render();
    Scene turned(documentXml(textNode("Hi", text, "animatestyle='0' rotate='0.9238795,0,0.3826834,0'")));
    QVERIFY2(differingShare(eighth, turned.render()) < 0.002, "the animated turn differs from a stored 45° turn");
    QVERIFY(differingShare(eighth, start) > 0.01);

    // Stopping returns the scene to rest.
    slide->stop(false, false);
    QCOMPARE(s.render(), start);
}

void TestRender::invertedTurnRunsBackwards_data()
{
    QTest::addColumn<QString>("attrs");
    QTest::newRow("rotate") << "animatestyle='1'";
    QTest::newRow("swing") << "animatestyle='2' swingangle='90'";
}

// Inverted, a turn an eighth of its pass in stands where the plain turn
// stands at seven eighths: the same path, run the other way. ("F" has no
// mirror symmetry, so turns either way look different.)
void TestRender::invertedTurnRunsBackwards()
{
    QFETCH(QString, attrs);
    const QString text = "type='1' depth='6' fillcolor='1,0,0' bevelcolor='0,0,1'";
    const QString common = attrs + " animatelen='2' rotatedir='1' rotatedirinvert='%1'";
    Scene plain(documentXml(textNode("F", text, common.arg(0))));
    Scene inverted(documentXml(textNode("F", text, common.arg(1))));
    plain.slide()->animate(0.25f);
    const QImage plainEighth = plain.render();
    plain.slide()->animate(1.75f);
    const QImage plainSevenEighths = plain.render();
    inverted.slide()->animate(0.25f);
    const QImage invertedEighth = inverted.render();

    QVERIFY2(differingShare(invertedEighth, plainEighth) > 0.01, "the invert button changes nothing");
    QVERIFY2(differingShare(invertedEighth, plainSevenEighths) < 0.002, "the inverted turn is not the mirrored path");
}

void TestRender::presetStyles_data()
{
    QTest::addColumn<QString>("attrs");
    QTest::addColumn<QString>("effect");

    // Two seconds long, looked at half a second in (a quarter of the pass).
    QTest::newRow("rotate") << "animatestyle='1'" << "changed";
    QTest::newRow("swing") << "animatestyle='2' swingangle='90'" << "changed";
    // A beat shrinks to its minimum size first, or grows by as much.
    QTest::newRow("beat") << "animatestyle='3' beatsize='50'" << "smaller";
    QTest::newRow("beat, shrink") << "animatestyle='3' beatsize='50' beatstyle='1'" << "smaller";
    QTest::newRow("beat, grow then shrink") << "animatestyle='3' beatsize='50' beatstyle='2'" << "larger";
    QTest::newRow("beat, grow") << "animatestyle='3' beatsize='50' beatstyle='3'" << "larger";
    QTest::newRow("beat along x") << "animatestyle='3' beatsize='50' beatstyle='3' beatdir='1'" << "wider";
    QTest::newRow("beat along z") << "animatestyle='3' beatsize='0' beatstyle='1' beatdir='3'" << "unchanged";
    QTest::newRow("wave") << "animatestyle='4' wavedir='1' waverange='100'" << "moved";
    QTest::newRow("fade in") << "animatestyle='5' fadestyle='0'" << "fainter";
    QTest::newRow("fade out and in") << "animatestyle='5' fadestyle='3'" << "fainter";
    QTest::newRow("typewriter") << "animatestyle='6'" << "fewer";
    QTest::newRow("pulse") << "animatestyle='7' pulsesize='130'" << "larger";
    // Letters one second apart: only the first has started.
    QTest::newRow("fade in by letter") << "animatestyle='5' animatetextbyletter='1' animatetextdelay='50'"
                                       << "only first letter shows";
    QTest::newRow("rotate by letter") << "animatestyle='1' animatetextbyletter='1' animatetextdelay='50'"
                                      << "only first letter moves";
}

void TestRender::presetStyles()
{
    QFETCH(QString, attrs);
    QFETCH(QString, effect);

    Scene rest(documentXml(textNode("Hello")));
    const QImage still = rest.render();
    const Census restRed = census(still, isRed);

    Scene s(documentXml(textNode("Hello", "type='0' fillcolor='1,0,0'", attrs + " animatelen='2'")));
    NuvSlide* slide = s.slide();
    slide->animate(0.5f);
    const QImage moved = s.render();
    const Census red = census(moved, isRed);
    if (effect == "changed")
        QVERIFY(differingShare(moved, still) > 0.005);
    else if (effect == "larger")
        QVERIFY(red.box.width() > restRed.box.width() + 5 && red.box.height() > restRed.box.height() + 5);
    else if (effect == "smaller")
        QVERIFY(red.box.width() < restRed.box.width() - 5 && red.box.height() < restRed.box.height() - 5);
    else if (effect == "wider")
        QVERIFY(red.box.width() > restRed.box.width() + 5 && std::abs(red.box.height() - restRed.box.height()) <= 2);
    // A flat text squeezed in depth looks as it did.
    else if (effect == "unchanged")
        QVERIFY(differingShare(moved, still) < 0.001);
    else if (effect == "moved")
        QVERIFY(red.box.top() < restRed.box.top() - 10 && std::abs(red.box.height() - restRed.box.height()) <= 2);
    else if (effect == "fainter")
        QVERIFY(red.count == 0 && census(moved, [](QRgb p) {
                    return qRed(p) > 240 && qGreen(p) > 150 && qGreen(p) < 230;
                }).count > 500);
    else if (effect == "fewer")
        QVERIFY(red.count > 100 && red.count < restRed.count / 2);
    else if (effect.startsWith("only first letter")) {
        // What shows, or what changed, lies at the start of the word.
        QRect box;
        for (int y = 0; y < moved.height(); ++y)
            for (int x = 0; x < moved.width(); ++x)
                if (effect.endsWith("shows") ? !isWhite(moved.pixel(x, y)) : moved.pixel(x, y) != still.pixel(x, y))
                    box |= QRect(x, y, 1, 1);
        QVERIFY(!box.isEmpty());
        QVERIFY2(box.right() < restRed.box.left() + restRed.box.width() / 3,
                 qPrintable(QString("%1 vs %2").arg(box.right()).arg(restRed.box.left())));
    }

    // At the end of its length every style is back at rest (or fully shown).
    slide->calcFixedAniLen(false);
    const float length = slide->getAnimateLength();
    QCOMPARE(length, effect.startsWith("only first letter") ? 2 + 4 * 1.0f : 2.0f);
    slide->animate(length);
    QVERIFY(differingShare(s.render(), still) < 0.001);
}

// The light animation turns the lights round the scene: the shading
// changes while the object stays, and a whole turn later all is as it was.
void TestRender::lightAnimationTurnsTheLights()
{
    auto scene = [](const QString& slideAttrs) {
        // A light grey that no arrangement of the lights lifts to full white.
        return documentXml(
                   shapeNode("fillcolor='0.7,0.7,0.7' bevelcolor='0.6,0.6,0.9' bevelheight='2'", "20,-30,0", "60,45,6"))
            .replace("name='main'", "name='main' " + slideAttrs);
    };
    Scene still(scene(QString()));
    const QImage rest = still.render();
    QRect restBox;
    drawnPixels(rest, &restBox);
    QVector<QImage> quarters;
    for (const QString& attrs : {QString("animatelight='1' animatelightlen='2'"),
                                 QString("animatelight='1' animatelightlen='2' animatelightdir='1'"),
                                 QString("animatelight='1' animatelightlen='2' animatelightdirinvert='1'")}) {
        Scene s(scene(attrs));
        s.slide()->calcFixedAniLen(false);
        QCOMPARE(s.slide()->getAnimateLength(), 2.0f);
        s.slide()->animate(0.5f);
        const QImage quarter = s.render();
        QRect box;
        drawnPixels(quarter, &box);
        QCOMPARE(box, restBox);
        QVERIFY2(differingShare(quarter, rest) > 0.01, qPrintable(attrs));
        for (const QImage& other : quarters)
            QVERIFY2(differingShare(quarter, other) > 0.01, qPrintable(attrs));
        quarters << quarter;
        s.slide()->animate(2);
        QVERIFY(differingShare(s.render(), rest) < 0.001);
    }
    // Switched off, the length stays but nothing turns.
    Scene off(scene("animatelight='0' animatelightlen='2'"));
    off.slide()->animate(0.5f);
    QCOMPARE(off.render(), rest);
}

void TestRender::distortionsBendThePicture_data()
{
    QTest::addColumn<QString>("distortion");
    QTest::addColumn<bool>("onText");
    QTest::addColumn<QString>("effect");
    auto row = [](const char* name, int type, int axis, int dir, int intensity, const char* effect, bool text = false) {
        QTest::newRow(name) << QString("distort='%1' distortaxis='%2' distortdir='%3' distortint='%4'")
                                   .arg(type).arg(axis).arg(dir).arg(intensity)
                            << text << effect;
    };
    row("sector", 1, 0, 0, 30, "ends lower");
    row("sector down", 1, 0, 1, 30, "ends higher");
    row("outer curve", 2, 0, 0, 50, "middle rises");
    row("inner curve", 3, 0, 0, 50, "middle sinks");
    row("arch", 4, 0, 0, 50, "ends lower");
    row("arch of a text", 4, 0, 0, 50, "ends lower", true);
    row("heave", 5, 0, 0, 50, "middle taller");
    row("sunken", 6, 0, 0, 50, "middle lower");
    row("banner", 7, 0, 0, 50, "up then down");
    row("wave", 8, 0, 0, 50, "two crests");
    row("fish", 9, 0, 0, 50, "head thicker");
    row("add", 10, 0, 0, 50, "rises");
    row("trapezium", 11, 0, 0, 50, "narrow top");
    row("banner in depth", 7, 2, 0, 50, "changed");
    row("sector round y", 1, 1, 0, 50, "narrower");
}

// A plate (or a text) bent by each distortion, measured column by column
// against the flat one.
void TestRender::distortionsBendThePicture()
{
    QFETCH(QString, distortion);
    QFETCH(bool, onText);
    QFETCH(QString, effect);
    auto render = [onText](const QString& attrs) {
        Scene s(documentXml(onText ? textNode("Hello", "type='0' fillcolor='1,0,0' " + attrs)
                                   : shapeNode("fillcolor='1,0,0' bevelcolor='0.8,0,0' " + attrs, "0,0,0", "60,20,2")));
        return s.render();
    };
    const QImage flat = render(QString()), bent = render(distortion);
    auto drawn = [](QRgb p) { return !isWhite(p); };
    const QRect box = census(flat, drawn).box;
    QVERIFY(box.width() > 100);
    const QVector<Column> before = columns(flat), after = columns(bent);
    // A column at a share of the flat width; the ends a little inside what
    // is drawn now (a bend may draw them in).
    auto at = [&](double share) { return after[box.left() + int(share * (box.width() - 1))]; };
    const QRect bentBox = census(bent, drawn).box;
    const int inset = bentBox.width() / 30;
    const Column left = after[bentBox.left() + inset], right = after[bentBox.right() - inset], middle = at(0.5);
    const QString seen = QString("left %1..%2, middle %3..%4, right %5..%6")
                             .arg(left.top).arg(left.bottom).arg(middle.top).arg(middle.bottom).arg(right.top).arg(right.bottom);
    const int sameEdge = 3, moved = 8;
    if (effect == "ends lower")
        QVERIFY2(left.top > middle.top + moved && right.top > middle.top + moved, qPrintable(seen));
    else if (effect == "ends higher")
        QVERIFY2(left.bottom < middle.bottom - moved && right.bottom < middle.bottom - moved, qPrintable(seen));
    else if (effect == "middle rises")
        QVERIFY2(middle.top < left.top - moved && std::abs(middle.bottom - left.bottom) <= sameEdge, qPrintable(seen));
    else if (effect == "middle sinks")
        QVERIFY2(middle.top > left.top + moved && std::abs(middle.bottom - left.bottom) <= sameEdge, qPrintable(seen));
    else if (effect == "middle taller")
        QVERIFY2(middle.height() > left.height() + 2 * moved && middle.height() > before[box.center().x()].height() + moved,
                 qPrintable(seen));
    else if (effect == "middle lower")
        QVERIFY2(middle.height() < left.height() - moved, qPrintable(seen));
    else if (effect == "up then down")
        QVERIFY2(at(0.25).top < at(0.75).top - 2 * moved, qPrintable(seen));
    else if (effect == "two crests")
        QVERIFY2(at(0.125).top < at(0.375).top - moved && at(0.625).top < at(0.875).top - moved, qPrintable(seen));
    else if (effect == "head thicker")
        QVERIFY2(at(0.25).height() > at(0.75).height() + 2 * moved, qPrintable(seen));
    else if (effect == "rises")
        QVERIFY2(right.top < left.top - 2 * moved && right.height() - left.height() <= sameEdge, qPrintable(seen));
    else if (effect == "narrow top")
        QVERIFY2(drawnInRow(bent, box.top() + 5) < drawnInRow(bent, box.bottom() - 5) - 2 * moved, qPrintable(seen));
    else if (effect == "narrower")
        QVERIFY2(bentBox.width() < box.width() - 2 * moved, qPrintable(seen));
    QVERIFY(differingShare(flat, bent) > 0.005);
}

void TestRender::textPlacementAndEffects_data()
{
    QTest::addColumn<QString>("textAttrs");
    QTest::addColumn<QString>("nodeAttrs");
    QTest::addColumn<QString>("effect");
    QTest::newRow("offset") << "pos='10,5,0'" << "" << "moved right and up";
    QTest::newRow("angle") << "angle='90'" << "" << "stands up";
    QTest::newRow("letters turned edge on") << "letterrotate='0.7071068,0,0.7071068,0'" << "" << "almost gone";
    QTest::newRow("letters on their side") << "letterrotate='0.7071068,0,0,0.7071068'" << "" << "same place, changed";
    QTest::newRow("typewriter effect") << "texteffect='1' texteffectvalue='0.2'" << "" << "first letter only";
    QTest::newRow("typewriter effect, all") << "texteffect='1' texteffectvalue='1'" << "" << "as at rest";
    QTest::newRow("pulse effect on the first letter") << "texteffect='2' texteffectvalue='0'" << "" << "first letter larger";
    QTest::newRow("pulse effect on the last letter") << "texteffect='2' texteffectvalue='1'" << "" << "last letter larger";
    QTest::newRow("winding reverse") << "type='1' depth='6'" << "t_tesswinding='5'" << "changed";
}

// The text element's placement and effects, drawn.
void TestRender::textPlacementAndEffects()
{
    QFETCH(QString, textAttrs);
    QFETCH(QString, nodeAttrs);
    QFETCH(QString, effect);
    const QString base = "type='0' fillcolor='1,0,0' bevelcolor='1,0,0' ";
    const QString restAttrs = textAttrs.contains("depth") ? QString("type='1' depth='6' fillcolor='1,0,0' bevelcolor='1,0,0'") : base;
    Scene rest(documentXml(textNode("Hello", restAttrs)));
    Scene s(documentXml(textNode("Hello", base + textAttrs, "animatestyle='0' " + nodeAttrs)));
    const QImage still = rest.render(), shown = s.render();
    const Census before = census(still, isRed), after = census(shown, isRed);
    const QString seen = QString("%1 red pixels in %2,%3 %4x%5, at rest %6 in %7,%8 %9x%10")
                             .arg(after.count).arg(after.box.x()).arg(after.box.y()).arg(after.box.width()).arg(after.box.height())
                             .arg(before.count).arg(before.box.x()).arg(before.box.y()).arg(before.box.width()).arg(before.box.height());
    const double unit = 360 / 100.0; // pixels per unit in the default view
    if (effect == "moved right and up")
        QVERIFY2(std::abs(after.box.left() - before.box.left() - 10 * unit) <= 2 &&
                     std::abs(before.box.top() - after.box.top() - 5 * unit) <= 2 && after.box.size() == before.box.size(),
                 qPrintable(seen));
    else if (effect == "stands up")
        QVERIFY2(std::abs(after.box.width() - before.box.height()) <= 3 && std::abs(after.box.height() - before.box.width()) <= 3,
                 qPrintable(seen));
    else if (effect == "almost gone")
        QVERIFY2(after.count < before.count / 5, qPrintable(seen));
    else if (effect == "same place, changed")
        QVERIFY2((after.box.center() - before.box.center()).manhattanLength() <= 8 &&
                     differingShare(shown, still) * shown.width() * shown.height() > 0.3 * before.count,
                 qPrintable(seen));
    else if (effect == "first letter only")
        QVERIFY2(after.count > 100 && after.box.right() < before.box.center().x(), qPrintable(seen));
    else if (effect == "as at rest")
        QCOMPARE(shown, still);
    else if (effect == "first letter larger")
        QVERIFY2(after.box.left() < before.box.left() - 3 && after.box.height() > before.box.height() + 3 &&
                     std::abs(after.box.right() - before.box.right()) <= 2,
                 qPrintable(seen));
    else if (effect == "last letter larger")
        QVERIFY2(after.box.right() > before.box.right() + 3 && std::abs(after.box.left() - before.box.left()) <= 2,
                 qPrintable(seen));
    else if (effect == "changed")
        QVERIFY2(differingShare(shown, still) > 0.003, qPrintable(seen));
}

// A text whose letters are animated one by one follows its key frames a
// letter at a time: half way, the first letters have gone further than the
// last, and the slide lasts until the last letter arrives.
void TestRender::keyFramesPlayLetterByLetter()
{
    auto scene = [](const QString& byLetter) {
        const QString keys = "<keyframe keypos='0' pos='0,-20,0'/><keyframe keypos='1' pos='0,20,0'/>";
        QString node = textNode("Hello", "type='0' fillcolor='1,0,0' " + byLetter);
        return documentXml(node.replace("</node>", keys + "</node>"));
    };
    Scene whole(scene(QString())), letters(scene("animatebyletter='1' animatebyletterdelay='25'"));
    QCOMPARE(whole.slide()->getAnimateLength(), 1.0f);
    QCOMPARE(letters.slide()->getAnimateLength(), 2.0f); // four letters later, a quarter each
    for (Scene* s : {&whole, &letters})
        s->slide()->animate(0.5f);
    const Census together = census(whole.render(), isRed), apart = census(letters.render(), isRed);
    // The whole word stands half way up; letter by letter it slopes down to the right.
    QVERIFY2(apart.box.height() > together.box.height() + 20,
             qPrintable(QString("%1 vs %2").arg(apart.box.height()).arg(together.box.height())));
    // (The first letter, where the whole word is; an "l" stands a little higher.)
    QVERIFY(std::abs(apart.box.top() - together.box.top()) <= 4);
    // When the last letter has arrived, the word stands as a whole again.
    whole.slide()->animate(1);
    letters.slide()->animate(2);
    QVERIFY(differingShare(whole.render(), letters.render()) < 0.001);
}

// A text of 600 letters is drawn in runs of letters that stand alike; a
// typewriter half way shows its first 300, the last of them one by one
// (their run is cut short). Those lines look exactly as when the whole
// text shows, and nothing shows below them.
void TestRender::longTextShowsTheSameInRunsAndLetterByLetter()
{
    const QString line = QString("HelloWorld").repeated(15);
    const QString text = QStringList{line, line, line, line}.join('\n');
    auto node = [&](const QString& effect) {
        return QString("<node nodeid='2' name='Text' type='basenode' subtype='text' width='110' height='60' depth='1' "
                       "animatestyle='0'><textelement text='%1' font='DejaVu Sans' fontsize='200' type='0' "
                       "fillcolor='1,0,0' %2/></node>")
            .arg(escape(text), effect);
    };
    Scene whole(documentXml(node(QString()))), half(documentXml(node("texteffect='1' texteffectvalue='0.5'")));
    const QImage all = whole.render(1280, 720), shown = half.render(1280, 720);
    const Census full = census(all, isRed), first = census(shown, isRed);
    QVERIFY(full.count > 1000);
    const int middle = full.box.center().y();
    QVERIFY2(first.box.bottom() < middle && first.box.bottom() > full.box.top() + full.box.height() / 4,
             qPrintable(QString("shown down to %1 of %2..%3").arg(first.box.bottom()).arg(full.box.top()).arg(full.box.bottom())));
    QCOMPARE(first.box.right(), full.box.right());
    QCOMPARE(shown.copy(0, 0, 1280, middle), all.copy(0, 0, 1280, middle));
}

// Key frames of a distortion's intensity bend the text further as they run.
void TestRender::keyFramesChangeTheBend()
{
    QString node = textNode("Hello", "type='0' fillcolor='1,0,0' distort='4' distortint='0'");
    node.replace("</node>", "<keyframe keypos='0' distortint_text='0'/><keyframe keypos='1' distortint_text='100'/></node>");
    Scene s(documentXml(node));
    const QImage flat = s.render();
    s.slide()->animate(1);
    const QImage arched = s.render();
    // Bent into a half circle, the word stands taller and narrower.
    const Census before = census(flat, isRed), after = census(arched, isRed);
    QVERIFY2(after.box.height() > before.box.height() + 20 && after.box.width() < before.box.width() - 20,
             qPrintable(QString("%1x%2 from %3x%4").arg(after.box.width()).arg(after.box.height())
                            .arg(before.box.width()).arg(before.box.height())));
    s.slide()->animate(0);
    QCOMPARE(s.render(), flat);
}

void TestRender::keyFramesColourTheSections_data()
{
    QTest::addColumn<QString>("node");
    QTest::addColumn<QString>("key");
    // Stored colours green; the keyed section runs from red to blue.
    const QString box = shapeNode("fillcolor='0,1,0' bevelcolor='0,1,0'", "20,-30,0", "50,40,12");
    const QString text = textNode("Hi", "type='1' depth='8' fillcolor='0,1,0' bevelcolor='0,1,0'",
                                  "animatestyle='0' use_euler='1' rotate='20,-30,0'");
    const QString outlined = textNode("Hi", "type='0' outlinewidth='8' fillcolor='0,1,0' bevelcolor='0,1,0'");
    QTest::newRow("shape face") << box << "fillcolor_shape";
    QTest::newRow("shape sides") << box << "bevelcolor_shape";
    QTest::newRow("text face") << text << "fillcolor_text";
    QTest::newRow("text sides") << text << "bevelcolor_text";
    QTest::newRow("2D text outline") << outlined << "bevelcolor_text";
}

// Key frames of a section's colour colour it as they run, while the other
// section keeps its stored colour; the frames between keep the meshes and
// the materials, only their colours move.
void TestRender::keyFramesColourTheSections()
{
    QFETCH(QString, node);
    QFETCH(QString, key);
    node.replace("</node>", QString("<keyframe keypos='0' %1='1,0,0'/><keyframe keypos='2' %1='0,0,1'/></node>").arg(key));
    Scene s(documentXml(node));
    QVERIFY(s.loaded);
    NuvNode* n = s.slide()->m_pRoot->m_children.first();
    const NuvOutline::Kind kind = key.endsWith("_shape") ? NuvOutline::Shape : NuvOutline::Text;
    auto materials = [] {
        QStringList names;
        auto it = Ogre::MaterialManager::getSingleton().getResourceIterator();
        while (it.hasMoreElements())
            names << QString::fromStdString(it.getNext()->getName());
        names.sort();
        return names;
    };
    std::shared_ptr<const NuvNodeMeshes> meshes;
    QStringList shownMaterials;
    for (const auto& [time, low, high] : {std::tuple{0.0f, 0.95, 1.0}, {1.0f, 0.35, 0.65}, {2.0f, 0.0, 0.05}}) {
        s.slide()->animate(time);
        const QImage image = s.render();
        if (qEnvironmentVariableIsSet("NUV_SAVE_PICTURES"))
            image.save(QString("%1/keyedcolour_%2_%3.png")
                           .arg(qEnvironmentVariable("NUV_SAVE_PICTURES"), QString(QTest::currentDataTag()).replace(' ', '_'))
                           .arg(time));
        const nuvtest::ColourMix mix = nuvtest::colourMix(image, image.rect());
        QVERIFY2(mix.reddish > 300 && mix.green > 300, qPrintable(QString("%1 keyed, %2 green pixels at %3 s")
                                                                     .arg(mix.reddish).arg(mix.green).arg(time)));
        QVERIFY2(mix.redShare >= low && mix.redShare <= high,
                 qPrintable(QString("red share %1 at %2 s").arg(mix.redShare).arg(time)));
        if (!meshes) {
            meshes = NuvNodeMeshes::of(n, kind, NuvNodeMeshes::tolerance(360));
            shownMaterials = materials();
            continue;
        }
        QCOMPARE(NuvNodeMeshes::of(n, kind, NuvNodeMeshes::tolerance(360)).get(), meshes.get());
        QCOMPARE(materials(), shownMaterials);
    }
}

// Thousands of like objects need a handful of materials: forty boxes in two
// colours take one material for each colour and section, and still each
// half of the picture shows its own colour.
void TestRender::likeObjectsShareMaterials()
{
    QString nodes;
    for (int i = 0; i < 40; ++i) {
        const QString colour = i < 20 ? "0,1,0" : "1,0,0";
        nodes += shapeNode(QString("fillcolor='%1' bevelcolor='%1'").arg(colour), "0,0,0", "6,6,2",
                           QString("pos='%1,%2,0'").arg(i < 20 ? -70 + (i % 5) * 10 : 30 + (i % 5) * 10).arg((i % 20) / 5 * 10 - 15))
                     .replace("nodeid='3'", QString("nodeid='%1'").arg(10 + i));
    }
    QVERIFY(NuvOgreContext::start());
    const int before = materialCount();
    Scene s(documentXml(nodes));
    QVERIFY(s.loaded);
    const QImage image = s.render();
    const int after = materialCount();
    QVERIFY2(after - before <= 4, qPrintable(QString("%1 materials for two looks").arg(after - before)));
    const nuvtest::ColourMix left = nuvtest::colourMix(image, QRect(0, 0, 320, 360));
    const nuvtest::ColourMix right = nuvtest::colourMix(image, QRect(320, 0, 320, 360));
    QVERIFY2(left.green > 1000 && left.reddish == 0, qPrintable(QString("%1 green, %2 red").arg(left.green).arg(left.reddish)));
    QVERIFY2(right.reddish > 1000 && right.green == 0, qPrintable(QString("%1 red, %2 green").arg(right.reddish).arg(right.green)));
}

// Two like boxes, the right one's face keyed from green to blue: they start
// with one material, and the right one's colour never shows on the left one,
// frame after frame and back at the start.
void TestRender::keyedObjectAmongLikeOnesColoursAlone()
{
    const QString look = "fillcolor='0,1,0' bevelcolor='0,1,0'";
    QString keyed = shapeNode(look, "0,0,0", "30,30,6", "pos='25,0,0'").replace("nodeid='3'", "nodeid='4'");
    keyed.replace("</node>", "<keyframe keypos='0' fillcolor_shape='0,1,0'/><keyframe keypos='2' fillcolor_shape='0,0,1'/></node>");
    Scene s(documentXml(shapeNode(look, "0,0,0", "30,30,6", "pos='-25,0,0'") + keyed));
    QVERIFY(s.loaded);
    for (const auto& [time, blueRight] : {std::pair{0.0f, false}, {1.5f, true}, {2.0f, true}, {1.8f, true}, {0.0f, false}}) {
        s.slide()->animate(time);
        const QImage image = s.render();
        const nuvtest::ColourMix left = nuvtest::colourMix(image, QRect(0, 0, 320, 360));
        const nuvtest::ColourMix right = nuvtest::colourMix(image, QRect(320, 0, 320, 360));
        QVERIFY2(left.green > 1000 && left.reddish == 0,
                 qPrintable(QString("left: %1 green, %2 blue at %3 s").arg(left.green).arg(left.reddish).arg(time)));
        QVERIFY2((right.reddish > 1000) == blueRight,
                 qPrintable(QString("right: %1 blue at %2 s").arg(right.reddish).arg(time)));
    }
}

// The outline width of 2D text draws a band round the letters in the
// outline ("bevel") colour: red letters ringed in blue, no red touching the
// white around them. Without a width nothing blue shows.
void TestRender::textOutlineRingsLettersInItsColour()
{
    auto render = [](const QString& width) {
        Scene s(documentXml(textNode("Hi", "type='0' fillcolor='1,0,0' bevelcolor='0,0,1' outlinewidth='" + width + "'")));
        return s.render();
    };
    auto blue = [](QRgb p) { return qBlue(p) > qRed(p) + 80 && qBlue(p) > qGreen(p) + 80; };
    const QImage plain = render("0"), outlined = render("8");
    if (qEnvironmentVariableIsSet("NUV_SAVE_PICTURES"))
        outlined.save(qEnvironmentVariable("NUV_SAVE_PICTURES") + "/text_outline.png");
    QCOMPARE(census(plain, blue).count, 0);
    const Census letters = census(outlined, isRed), ring = census(outlined, blue);
    QVERIFY2(letters.count > 1000 && ring.count > 1000, qPrintable(QString("%1 red, %2 blue").arg(letters.count).arg(ring.count)));
    // The letters keep their own size; the ring stands out round them.
    QVERIFY(std::abs(letters.count - census(plain, isRed).count) < 0.1 * letters.count);
    QVERIFY2(ring.box.left() < letters.box.left() - 4 && ring.box.right() > letters.box.right() + 4 &&
                 ring.box.top() < letters.box.top() - 4 && ring.box.bottom() > letters.box.bottom() + 4,
             qPrintable(QString("ring %1,%2 %3x%4 round letters %5,%6 %7x%8")
                            .arg(ring.box.x()).arg(ring.box.y()).arg(ring.box.width()).arg(ring.box.height())
                            .arg(letters.box.x()).arg(letters.box.y()).arg(letters.box.width()).arg(letters.box.height())));
    int touching = 0;
    for (int y = letters.box.top(); y <= letters.box.bottom(); ++y)
        for (int x = letters.box.left(); x <= letters.box.right(); ++x)
            if (isRed(outlined.pixel(x, y)))
                for (const QPoint& d : {QPoint(2, 0), QPoint(-2, 0), QPoint(0, 2), QPoint(0, -2)})
                    touching += isWhite(outlined.pixel(QPoint(x, y) + d));
    QCOMPARE(touching, 0);
}

void TestRender::cylinderRimsTakeTheirShareOfTheHeight_data()
{
    QTest::addColumn<QString>("round"); // empty: the default
    QTest::addColumn<double>("rim");    // its radius, in units
    // A 40 x 40 x 40 cylinder: each rim takes round x 20 units of its height.
    QTest::newRow("sharp rims") << "0" << 0.0;
    QTest::newRow("default") << "" << 8.0;
    QTest::newRow("half round") << "0.5" << 10.0;
    QTest::newRow("round through: a ball") << "1" << 20.0;
}

// Seen from the front, the wall (fill colour) of a cylinder stands between
// its rims, which turn away in the bevel colour: the wall's share of the
// middle column is what the rims leave of the height.
void TestRender::cylinderRimsTakeTheirShareOfTheHeight()
{
    QFETCH(QString, round);
    QFETCH(double, rim);
    const QString attrs = "shapetype='cylinder' fillcolor='1,0,0' bevelcolor='0,0,1'" +
                          (round.isEmpty() ? QString() : " round='" + round + "'");
    Scene s(documentXml(shapeNode(attrs, "0,0,0", "40,40,40")));
    s.doc.SetUseBackGround(false);
    const QImage image = s.render();
    if (qEnvironmentVariableIsSet("NUV_SAVE_PICTURES"))
        image.save(QString("%1/cylinder_%2.png")
                       .arg(qEnvironmentVariable("NUV_SAVE_PICTURES"), QString(QTest::currentDataTag()).replace(' ', '_')));
    int wall = 0, rims = 0;
    for (int y = 0; y < image.height(); ++y) {
        const QRgb p = image.pixel(320, y);
        wall += qRed(p) > qBlue(p) + 60;
        rims += qBlue(p) > qRed(p) + 60;
    }
    QVERIFY2(wall + rims > 130, qPrintable(QString::number(wall + rims)));
    // The camera, 120.71 units from the axis, sees the wall's front 20 units
    // nearer, up to 20 - rim, and the rims' tops at 20 a rim further back.
    const double camera = 120.71;
    const double expected = (20 - rim) / (camera - 20) / (20 / (camera - 20 + rim));
    const double share = double(wall) / (wall + rims);
    QVERIFY2(std::abs(share - expected) < 0.03,
             qPrintable(QString("wall %1 of %2 pixels, %3 expected").arg(wall).arg(wall + rims).arg(expected)));
}

void TestRender::backgrounds_data()
{
    QTest::addColumn<QString>("background");
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<QColor>("expected");

    const QString gradient = escape("<custome type='0' angle='0' stops='0:1,0,0,1;1:0,0,1,1'/>");
    // The colour's stored alpha is kept but the colour is drawn opaque.
    QTest::newRow("colour") << "backgroundtype='color' backgroundcolor='0,0.5,1,0.3'" << QPoint(5, 5)
                            << QColor(0, 128, 255);
    QTest::newRow("default gradient top") << "backgroundtype='gradient'" << QPoint(320, 0) << QColor(255, 255, 255);
    QTest::newRow("default gradient bottom") << "backgroundtype='gradient'" << QPoint(320, 359) << QColor(128, 128, 128);
    QTest::newRow("gradient left") << "backgroundtype='gradient' backgroundgradient=\"" + gradient + "\""
                                   << QPoint(0, 180) << QColor(255, 0, 0);
    QTest::newRow("gradient right") << "backgroundtype='gradient' backgroundgradient=\"" + gradient + "\""
                                    << QPoint(639, 180) << QColor(0, 0, 255);
    QTest::newRow("image left") << "backgroundtype='image' backgroundimage='background/halves.png'" << QPoint(20, 180)
                                << QColor(0, 200, 0);
    QTest::newRow("image right") << "backgroundtype='image' backgroundimage='background/halves.png'"
                                 << QPoint(620, 180) << QColor(200, 0, 200);
    QTest::newRow("video shows black") << "backgroundtype='video' backgroundvideo='none.mp4'" << QPoint(5, 5)
                                       << QColor(0, 0, 0);
}

void TestRender::backgrounds()
{
    QFETCH(QString, background);
    QFETCH(QPoint, at);
    QFETCH(QColor, expected);

    Scene s(documentXml(QString(), background));
    const QRgb p = s.render().pixel(at);
    QVERIFY2(std::abs(qRed(p) - expected.red()) <= 3 && std::abs(qGreen(p) - expected.green()) <= 3 &&
                 std::abs(qBlue(p) - expected.blue()) <= 3 && qAlpha(p) == 255,
             qPrintable(QString("got %1").arg(p, 8, 16)));
}

void TestRender::texturedFaces()
{
    auto shape = [](const QString& attrs) {
        return documentXml("<node nodeid='3' type='basenode' width='40' height='40' depth='0'>"
                           "<shapeelement shapetype='rect' filltexture='textures/stripes.png' " + attrs + "/></node>");
    };
    const QRect face(320 - 60, 180 - 60, 120, 120);

    Scene plain(shape(QString()));
    const QImage image = plain.render().copy(face);
    const int dark = census(image, [](QRgb p) { return qRed(p) < 40 && qGreen(p) < 40 && qBlue(p) < 40; }).count;
    const int light = census(image, [](QRgb p) { return qRed(p) > 180 && qGreen(p) > 180 && qBlue(p) > 180; }).count;
    QVERIFY2(dark > 3000 && light > 3000, qPrintable(QString("%1 dark, %2 light").arg(dark).arg(light)));

    // Blended with the colour, the light stripes take it on.
    Scene blended(shape("fillcolor='1,0,0' filltexturecolorblend='1'"));
    const QImage tinted = blended.render().copy(face);
    QVERIFY(census(tinted, [](QRgb p) { return qRed(p) > 180 && qGreen(p) < 20 && qBlue(p) < 20; }).count > 3000);
    QCOMPARE(census(tinted, [](QRgb p) { return qGreen(p) > 180; }).count, 0);

    // A missing texture leaves the colour.
    Scene missing(documentXml("<node nodeid='3' type='basenode' width='40' height='40' depth='0'>"
                              "<shapeelement filltexture='textures/none.png' fillcolor='0,1,0'/></node>"));
    QVERIFY(census(missing.render().copy(face), [](QRgb p) { return qGreen(p) > 200 && qRed(p) < 20; }).count > 10000);
}

void TestRender::overlaysOnlyOnScreen()
{
    Scene s(documentXml(textNode()));
    auto marks = [&] {
        return census(s.render(), [](QRgb p) { return p == qRgb(0xFF, 0x80, 0x00); }).count;
    };
    QCOMPARE(marks(), 0);
    s.view.m_pManipulator->addNode(s.slide()->m_pRoot->m_children.first(), false);
    QVERIFY(marks() > 100);
    s.view.m_bExportRender = true;
    QCOMPARE(marks(), 0);
    s.view.m_bExportRender = false;
    s.view.m_pManipulator->showSelection(false);
    QCOMPARE(marks(), 0);
    s.view.m_pManipulator->showSelection(true);

    // Light-edit mode draws a gizmo per light in its colour.
    s.doc.m_lights[0]->m_diffuse = QColor(0, 255, 0);
    s.view.m_pManipulator->setEditLight(true);
    QVERIFY(census(s.render(), [](QRgb p) { return p == qRgb(0, 255, 0); }).count > 50);
    s.view.m_bExportRender = true;
    QCOMPARE(census(s.render(), [](QRgb p) { return p == qRgb(0, 255, 0); }).count, 0);
}

void TestRender::wireframeStrokesOutlines()
{
    Scene s(documentXml(textNode()));
    const int solid = census(s.render(), [](QRgb p) { return qRed(p) > 150 && qGreen(p) < 150; }).count;
    s.view.changeCameraPolygonMode();
    QVERIFY(s.view.isWireframe());
    const int lines = census(s.render(), [](QRgb p) { return qRed(p) > 150 && qGreen(p) < 150; }).count;
    QVERIFY2(lines > 100 && lines < solid / 2, qPrintable(QString("%1 of %2").arg(lines).arg(solid)));
}

void TestRender::stampHoldsSlideTime()
{
    Scene s(documentXml(QString()));
    s.slide()->animate(1.234f);
    qputenv("NUV_RENDER_STAMP", "1");
    const QImage stamped = s.render(800, 360);
    qunsetenv("NUV_RENDER_STAMP");
    // 1234 ms = 0x0004D2, at the frame's corner (the frame is 640 wide, from x = 80).
    const QRgb stamp = qRgb(0x00, 0x04, 0xD2);
    QCOMPARE(stamped.pixel(80, 0), stamp);
    QCOMPARE(stamped.pixel(95, 15), stamp);
    QVERIFY(isWhite(stamped.pixel(96, 15)));
    QVERIFY(isWhite(stamped.pixel(79, 0)));
    QVERIFY(isWhite(s.render(800, 360).pixel(80, 0)));
}

void TestRender::viewerKeepsDocumentAspect_data()
{
    QTest::addColumn<QSize>("viewer");
    QTest::addColumn<QString>("rootAttrs");
    QTest::addColumn<QRect>("geometry");

    const QString hd = "size='1280:720:Pixel:72:Pixel/Inch:1'";
    QTest::newRow("wide viewer") << QSize(1000, 360) << hd + " correctaspectratio='1'" << QRect(180, 0, 640, 360);
    QTest::newRow("tall viewer") << QSize(640, 600) << hd + " correctaspectratio='1'" << QRect(0, 120, 640, 360);
    QTest::newRow("wide pixels") << QSize(900, 300) << "size='400:300:Pixel:72:Pixel/Inch:2' correctaspectratio='1'"
                                 << QRect(50, 0, 800, 300);
    QTest::newRow("aspect not kept") << QSize(1000, 360) << hd + " correctaspectratio='0'" << QRect(0, 0, 1000, 360);
}

void TestRender::viewerKeepsDocumentAspect()
{
    QFETCH(QSize, viewer);
    QFETCH(QString, rootAttrs);
    QFETCH(QRect, geometry);

    NuvViewer view;
    QOgreGLWidget* widget = new QOgreGLWidget(nullptr, false);
    NuvPresentation doc(widget);
    QVERIFY(doc.initialize(documentXml(QString(), kWhiteBackground, rootAttrs)));
    widget->setNuvPresentation(&doc);
    view.resize(viewer);
    view.setRenderWidget(widget);
    QSignalSpy resized(&view, &NuvViewer::resizeWidget);
    QResizeEvent event(viewer, viewer);
    view.resizeEvent(&event);
    QCOMPARE(widget->geometry(), geometry);
    QCOMPARE(resized.count(), 1);
    widget->setNuvPresentation(nullptr);
}

// A frame of extruded text; the child process of the next test runs this.
void TestRender::rendersOnce()
{
    Scene s(documentXml(textNode("Hi", "type='1' depth='4' fillcolor='1,0,0'")));
    QVERIFY(census(s.render(), isRed).count > 1000);
}

void TestRender::withoutDisplaySaysSoAndEnds()
{
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove("DISPLAY");
    env.remove("WAYLAND_DISPLAY");
    child.setProcessEnvironment(env);
    child.start(QCoreApplication::applicationFilePath(), {"rendersOnce"});
    QVERIFY(child.waitForFinished(nuvtest::kPatienceMs));
    QVERIFY(child.exitCode() != 0);
    const QString said = QString::fromLocal8Bit(child.readAllStandardError());
    QVERIFY2(said.contains("It needs an X server (or XWayland) with OpenGL."), qPrintable(said));
    QCOMPARE(said.count("3D graphics could not be started"), 1);
}

NUV_TEST_MAIN(TestRender)
#include "tst_render.moc"
