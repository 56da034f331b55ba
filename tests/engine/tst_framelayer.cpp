#include "nuvtestenv.h"
#include "nuvtestpictures.h"
#include "nuvtestview.h"

#include "nuvattribute.h"
#include "nuvlightnode.h"
#include "nuvmanipulator.h"
#include "nuvnode.h"
#include "nuvpresentation.h"
#include "nuvrenderer.h"
#include "nuvshapeelement.h"
#include "nuvslide.h"
#include "nuvstrutil.h"
#include "qogreglwidget.h"

#include <OgreCamera.h>
#include <QDeadlineTimer>
#include <QMouseEvent>
#include <functional>
#include <memory>

namespace {

QString solid(int id, const QString& shape, const QString& pos, const QString& size, const QString& colour,
              const QString& extra = QString())
{
    const QStringList wh = size.split(',');
    return QString("<node nodeid='%1' type='basenode' width='%2' height='%3' depth='1' pos='%4' use_euler='1' "
                   "rotate='12,-20,0' animatestyle='0'><shapeelement shapetype='%5' depth='%6' fillcolor='%7' "
                   "bevelcolor='0.35,0.3,0.3' bevelheight='0.4' bevelround='1' %8/></node>")
        .arg(id)
        .arg(wh[0], wh[1], pos, shape, wh[2], colour, extra);
}

// A red cube to drag across a green ball in front of its path, a blue
// plate behind it and a half see-through yellow pane in front; a text with
// its reflection above; a row of grey cubes far behind, so most of the
// scene does not change while the cube moves.
QString documentXml(const QString& background = "backgroundtype='color' backgroundcolor='1,1,1,1'")
{
    QString nodes = solid(2, "cube", "-40,0,0", "16,16,8", "0.9,0.1,0.1")
                    + solid(3, "sphere", "-10,2,20", "14,14,14", "0.1,0.8,0.2")
                    + solid(4, "roundrect", "10,-2,-20", "30,30,4", "0.2,0.3,0.9")
                    + solid(5, "rect", "30,4,12", "20,24,2", "1,0.9,0.1", "fillalpha='0.5' bevelalpha='0.5'")
                    + "<node nodeid='6' type='basenode' subtype='text' width='40' height='14' depth='1' pos='-30,30,0' "
                      "reflection='1' reflectionfade='0.5' animatestyle='0'><textelement text='Ab' font='DejaVu Sans' "
                      "fontsize='200' type='1' depth='3' fillcolor='0.8,0.2,0.8'/></node>";
    for (int i = 0; i < 8; ++i)
        nodes += solid(10 + i, "cube", QString("%1,-30,-40").arg(-70 + i * 20), "10,10,6", "0.6,0.6,0.6");
    return QString("<presentation size='1280:720:Pixel:72:Pixel/Inch:1' background=\"%1\"><slide id='1' "
                   "name='main'>%2</slide></presentation>")
        .arg(escape("<node type='backgroundnode' " + background + "/>"), nodes);
}

const int kObjects = 14;

// The drag's steps: the cube passes behind the ball, over the plate and
// behind the pane.
const Ogre::Vector3 kStep(9, 0.5f, 0);
const int kSteps = 9;

// How long a document may take to come into the view on a machine loaded
// many times over; the frames bring it in far sooner on a quiet one.
const int kArrivalMs = 600000;

// A render view's document drawn by two renderers: one as the view draws
// its own frames, keeping a layer of what did not change, and one drawing
// everything afresh every time.
struct Layered
{
    Layered() : doc(&view)
    {
        view.resize(640, 360);
        loaded = doc.initialize(documentXml());
        view.setNuvPresentation(&doc);
    }
    ~Layered() { view.setNuvPresentation(nullptr); }
    NuvNode* node(int id) { return doc.findNode(id); }
    void move(int id, const Ogre::Vector3& by) { node(id)->setPosition(node(id)->getPosition() + by); }
    // Drags the cube on over some view frames.
    void dragCube(int frames)
    {
        for (int i = 0; i < frames; ++i) {
            move(2, kStep);
            viewFrame();
        }
    }
    QImage viewFrame()
    {
        QImage image(view.size(), QImage::Format_ARGB32_Premultiplied);
        layered.setArea(image.size());
        layered.renderViewFrame(image, image.rect());
        return image;
    }
    // View frames until one shows every object, the event loop turned
    // between them for meshes built in the background: how many objects a
    // frame brings in depends on how busy the machine is. drawn takes the
    // objects each frame drew; a null image when they never all came.
    QImage completeViewFrame(QVector<int>* drawn = nullptr)
    {
        QDeadlineTimer enough(kArrivalMs);
        for (;;) {
            const QImage image = viewFrame();
            if (drawn)
                drawn->append(layered.objectsDrawn());
            if (layered.lastRenderComplete())
                return image;
            if (enough.hasExpired())
                return QImage();
            QTest::qWait(5);
        }
    }
    QImage fullRender()
    {
        QImage image(view.size(), QImage::Format_ARGB32_Premultiplied);
        full.setArea(image.size());
        full.render(image, image.rect());
        return image;
    }

    QOgreGLWidget view{nullptr, false};
    NuvPresentation doc;
    NuvRenderer layered{&view};
    NuvRenderer full{&view};
    bool loaded = false;
};

QString differences(const QImage& a, const QImage& b)
{
    if (a.size() != b.size())
        return "sizes differ";
    return QString("%1 pixels differ, %2 by more than 8").arg(nuvtest::changedPixels(a, b)).arg(nuvtest::changedPixels(a, b, 8));
}

#define COMPARE_PICTURES(a, b) QVERIFY2((a) == (b), qPrintable(differences(a, b)))


void turnCamera(QOgreGLWidget& view)
{
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
    view.getCamera()->setPosition(6, 4, 120);
#pragma GCC diagnostic pop
}

struct ViewChange
{
    const char* name;
    std::function<void(Layered&)> apply;
};

const ViewChange kViewChanges[] = {
    {"camera", [](Layered& s) { turnCamera(s.view); }},
    {"size", [](Layered& s) { s.view.resize(600, 400); }},
    {"light colour", [](Layered& s) { s.doc.m_lights[0]->m_diffuse = QColor(0, 255, 0); }},
    {"light turned", [](Layered& s) { s.doc.m_lights[1]->m_fAngleX += 30; }},
    {"light off", [](Layered& s) { s.doc.m_lights[0]->m_bEnabled = false; }},
    {"background colour",
     [](Layered& s) { s.doc.m_pBackground->m_pAttribute->setAttrValue("backgroundcolor", "0.2,0.2,0.3,1"); }},
    {"background gradient",
     [](Layered& s) { s.doc.m_pBackground->m_pAttribute->setAttrValue("backgroundtype", "gradient"); }},
    {"background off", [](Layered& s) { s.doc.SetUseBackGround(false); }},
    {"wireframe", [](Layered& s) { s.view.changeCameraPolygonMode(); }},
    {"slide time", [](Layered& s) { s.doc.currentSlide()->animate(0.5f); }},
    {"fill colour of a node in the layer",
     [](Layered& s) { s.node(4)->m_pShape->m_pAttribute->setAttrValue("fillcolor", "0,1,1"); }},
};

} // namespace

class TestFrameLayer : public QObject
{
    Q_OBJECT
private slots:
    void dragFramesMatchFullRender_data();
    void dragFramesMatchFullRender();
    void nodeDeletedWhileInLayer();
    void viewChangeAfterLayeredFrames_data();
    void viewChangeAfterLayeredFrames();
    void mouseDragWithUndoMatchesFullRender();
    void seeThroughPaneShowsEverySectionBehindIt();
    void heavyObjectsArriveOverFramesAsOneRenderShowsThem();
};

void TestFrameLayer::dragFramesMatchFullRender_data()
{
    QTest::addColumn<bool>("interleaved");
    QTest::newRow("view frames one after another") << false;
    QTest::newRow("other renders between them") << true;
}

// Every frame of a drag equals a render of everything afresh, while from
// its second frame on only the cube and the see-through pane and
// reflection are drawn again. The view's frames follow each other as on
// screen, or other renders (of other views, thumbnails) come between.
void TestFrameLayer::dragFramesMatchFullRender()
{
    QFETCH(bool, interleaved);
    Layered s;
    QVERIFY(s.loaded);
    // Brought in whole first; then a frame that keeps nothing draws all.
    QVERIFY(!s.completeViewFrame().isNull());
    s.layered.forgetUnderlay();
    struct Frame
    {
        Ogre::Vector3 cube, ball;
        QImage picture;
        int drawn;
    };
    QVector<Frame> frames;
    auto viewFrame = [&] {
        frames.append({s.node(2)->getPosition(), s.node(3)->getPosition(), s.viewFrame(), s.layered.objectsDrawn()});
        if (interleaved)
            COMPARE_PICTURES(frames.last().picture, s.fullRender());
    };
    viewFrame();
    for (int step = 1; step <= kSteps; ++step) {
        s.move(2, kStep);
        viewFrame();
    }
    // Another object dragged: the layer takes the cube in and leaves the ball out.
    for (int step = 1; step <= 3; ++step) {
        s.move(3, Ogre::Vector3(0, -4, 0));
        viewFrame();
    }
    // Told to forget what it keeps, the view draws everything afresh.
    s.layered.forgetUnderlay();
    viewFrame();

    QCOMPARE(frames.first().drawn, kObjects);
    QCOMPARE(frames.last().drawn, kObjects);
    for (int i = 0; i < frames.size(); ++i) {
        // The first moved frame of each drag draws the layer, the object over
        // it; later ones only the object, the pane and the reflection.
        if (i >= 2 && i != kSteps + 1 && i < frames.size() - 1)
            QCOMPARE(frames[i].drawn, 3);
        s.node(2)->setPosition(frames[i].cube);
        s.node(3)->setPosition(frames[i].ball);
        COMPARE_PICTURES(frames[i].picture, s.fullRender());
    }
}

// A node of the layer taken out of the tree (deleted) and put back while
// the cube is dragged: every frame still equals a render afresh.
void TestFrameLayer::nodeDeletedWhileInLayer()
{
    Layered s;
    QVERIFY(s.loaded);
    QVERIFY(!s.completeViewFrame().isNull());
    s.dragCube(3);
    std::unique_ptr<NuvNode> taken(s.node(4));
    taken->m_pParentNode->takeChild(taken.get());
    for (int step = 1; step <= 3; ++step) {
        s.move(2, kStep);
        COMPARE_PICTURES(s.viewFrame(), s.fullRender());
    }
    s.doc.currentSlide()->m_pRoot->insertChild(taken.release());
    for (int step = 1; step <= 3; ++step) {
        s.move(2, kStep);
        COMPARE_PICTURES(s.viewFrame(), s.fullRender());
    }
}

void TestFrameLayer::viewChangeAfterLayeredFrames_data()
{
    QTest::addColumn<int>("change");
    for (int i = 0; i < int(std::size(kViewChanges)); ++i)
        QTest::newRow(kViewChanges[i].name) << i;
}

// After frames drawn over the layer, a change of what the whole picture
// depends on gives the picture a render afresh gives, and so do the
// frames of the drag that go on after it.
void TestFrameLayer::viewChangeAfterLayeredFrames()
{
    QFETCH(int, change);
    const ViewChange& c = kViewChanges[change];
    Layered s;
    QVERIFY(s.loaded);
    QVERIFY(!s.completeViewFrame().isNull());
    s.dragCube(3);
    QCOMPARE(s.layered.objectsDrawn(), 3);
    c.apply(s);
    // A change that makes new meshes brings them in over frames as well.
    COMPARE_PICTURES(s.completeViewFrame(), s.fullRender());
    QCOMPARE(s.viewFrame().size(), s.view.size());
    for (int step = 1; step <= 3; ++step) {
        s.move(s.node(2) ? 2 : 3, kStep);
        COMPARE_PICTURES(s.viewFrame(), s.fullRender());
    }
}

// A drag with the mouse in a shown view, with an undo of the move before
// it in the middle (the plate goes back): each frame the view shows
// equals a render of everything afresh.
void TestFrameLayer::mouseDragWithUndoMatchesFullRender()
{
    nuvtest::ShownView v(documentXml().toUtf8().constData());
    QVERIFY(v.loaded && v.exposed);
    NuvRenderer full(&v.view);
    auto check = [&] {
        v.view.repaint();
        QImage shown(v.view.size(), QImage::Format_ARGB32);
        v.view.grabThumbnail(&shown, true);
        QImage fresh(v.view.size(), QImage::Format_ARGB32_Premultiplied);
        full.setArea(fresh.size());
        full.render(fresh, fresh.rect());
        fresh = fresh.convertToFormat(QImage::Format_ARGB32);
        COMPARE_PICTURES(shown, fresh);
    };
    auto mouse = [&](QEvent::Type type, const QPoint& pos) {
        const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent e(type, pos, type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, held, Qt::NoModifier);
        QApplication::sendEvent(&v.view, &e);
    };
    auto centreOf = [&](int id) { return v.view.nodeRect(v.node(id)).center().toPoint(); };
    // The plate moved first, as one recorded step.
    const QPoint plate = centreOf(4) + QPoint(0, 30);
    QCOMPARE(v.view.nodeAt(plate), v.node(4));
    mouse(QEvent::MouseButtonPress, plate);
    mouse(QEvent::MouseMove, plate + QPoint(10, 0));
    mouse(QEvent::MouseButtonRelease, plate + QPoint(10, 0));
    check();
    const int history = v.doc.historySize();
    const QPoint cube = centreOf(2);
    QCOMPARE(v.view.nodeAt(cube), v.node(2));
    mouse(QEvent::MouseButtonPress, cube);
    check();
    for (int step = 1; step <= 8; ++step) {
        mouse(QEvent::MouseMove, cube + QPoint(step * 30, step));
        check();
        if (step == 4) {
            const Ogre::Vector3 moved = v.node(4)->getPosition();
            v.doc.undo();
            QVERIFY(v.node(4)->getPosition() != moved);
            check();
        }
    }
    mouse(QEvent::MouseButtonRelease, cube + QPoint(8 * 30, 8));
    check();
    QCOMPARE(v.doc.historySize(), history);
}

// Sections that blend are drawn after every opaque one: a half
// see-through pane in front of a turned cube shows its bevels and sides
// too, not only its face.
void TestFrameLayer::seeThroughPaneShowsEverySectionBehindIt()
{
    const QString cube = solid(2, "cube", "0,0,0", "20,20,10", "0.9,0.1,0.1");
    const QString pane = "<node nodeid='3' type='basenode' width='40' height='40' depth='1' pos='0,0,20' "
                         "animatestyle='0'><shapeelement shapetype='rect' depth='0' fillcolor='0.1,0.2,0.9' "
                         "fillalpha='0.5' bevelalpha='0.5'/></node>";
    auto render = [](const QString& nodes) {
        nuvtest::ShownView v(QString("<presentation size='1280:720:Pixel:72:Pixel/Inch:1' background=\"%1\"><slide "
                                     "id='1' name='main'>%2</slide></presentation>")
                                 .arg(escape("<node type='backgroundnode' backgroundtype='color' "
                                             "backgroundcolor='1,1,1,1'/>"),
                                      nodes)
                                 .toUtf8()
                                 .constData());
        return v.view.renderImage(640, 360);
    };
    const QImage both = render(cube + pane), cubeAlone = render(cube), paneAlone = render(pane);
    int behind = 0, hidden = 0;
    for (int y = 0; y < both.height(); ++y)
        for (int x = 0; x < both.width(); ++x) {
            const QRgb c = cubeAlone.pixel(x, y), p = paneAlone.pixel(x, y), b = both.pixel(x, y);
            const bool underPane = qBlue(p) > qRed(p) + 40, showsCube = qRed(c) < 200 || qGreen(c) < 200;
            if (!underPane || !showsCube)
                continue;
            ++behind;
            hidden += std::abs(qRed(b) - qRed(p)) + std::abs(qGreen(b) - qGreen(p)) + std::abs(qBlue(b) - qBlue(p)) <= 6;
        }
    QVERIFY2(behind > 1000, qPrintable(QString::number(behind)));
    QVERIFY2(hidden < behind / 100, qPrintable(QString("%1 of %2 hidden").arg(hidden).arg(behind)));
}

// Two thousand like bevelled texts with a soft shadow and mirror images,
// more than one view frame may draw: the view's frames bring them in over
// several frames, the shadow with the last, and that frame and the next
// equal one render of everything at once.
void TestFrameLayer::heavyObjectsArriveOverFramesAsOneRenderShowsThem()
{
    QString nodes;
    for (int i = 0; i < 2000; ++i)
        nodes += QString("<node nodeid='%1' type='basenode' subtype='text' width='4' height='1.5' pos='%2,%3,%4' "
                         "reflection='1' animatestyle='0'><textelement text='Like letters' type='1' depth='0.5' "
                         "fillcolor='0.9,0.6,0.1' bevel='3' bevelheight='0.3' bevelround='1' shadow='1'/></node>")
                     .arg(i + 2)
                     .arg(i % 40 * 5 - 100)
                     .arg(i / 40 * 2 - 50)
                     .arg(-(i % 7) * 2);
    Layered s;
    s.view.setNuvPresentation(nullptr);
    QVERIFY(s.doc.initialize(QString("<presentation size='1280:720:Pixel:72:Pixel/Inch:1' background=\"%1\"><slide "
                                     "id='1' name='main'>%2</slide></presentation>")
                                 .arg(escape("<node type='backgroundnode' backgroundtype='color' "
                                             "backgroundcolor='1,1,1,1'/>"),
                                      nodes)));
    s.view.setNuvPresentation(&s.doc);
    QVector<int> drawn;
    const QImage last = s.completeViewFrame(&drawn);
    QVERIFY2(!last.isNull(), qPrintable(QString("the objects never all came in %1 frames").arg(drawn.size())));
    QVERIFY2(*std::max_element(drawn.begin(), drawn.end()) < 4000, "one frame drew every object");
    COMPARE_PICTURES(last, s.fullRender());
    // Then only the mirror images, which blend, are drawn again.
    const QImage again = s.viewFrame();
    QCOMPARE(s.layered.objectsDrawn(), 2000);
    COMPARE_PICTURES(again, s.fullRender());
}

NUV_TEST_MAIN(TestFrameLayer)
#include "tst_framelayer.moc"
