#include "nuvtestenv.h"

#include "nuvattribute.h"
#include "nuvlightnode.h"
#include "nuvmanipulator.h"
#include "nuvnode.h"
#include "nuvpresentation.h"
#include "nuvslide.h"
#include "nuvstrutil.h"
#include "nuvtextelement.h"
#include "qogreglwidget.h"

#include <OgreCamera.h>
#include <functional>
#include <memory>

namespace {

QString documentXml()
{
    const QString background = "<node type='backgroundnode' backgroundtype='color' backgroundcolor='1,1,1,1'/>";
    return QString("<presentation size='1280:720:Pixel:72:Pixel/Inch:1' background=\"%1\"><slide id='1' name='main'>"
                   "<node nodeid='2' name='Title' type='basenode' subtype='text' width='60' height='30' "
                   "animatestyle='1' animatelen='2'>"
                   "<textelement text='Hi' font='DejaVu Sans' fontsize='200' type='1' depth='4' fillcolor='1,0,0'/>"
                   "</node>"
                   "<node nodeid='3' type='basenode' width='20' height='20' pos='40,0,0' animatestyle='0'>"
                   "<shapeelement shapetype='rect' fillcolor='0,0,1'/></node>"
                   "</slide></presentation>")
        .arg(escape(background));
}

// A shown view with its document; the document goes first on destruction.
struct View
{
    View() : doc(&view)
    {
        view.resize(480, 270);
        loaded = doc.initialize(documentXml());
        view.setNuvPresentation(&doc);
        view.show();
        exposed = QTest::qWaitForWindowExposed(&view, nuvtest::kPatienceMs);
        QCoreApplication::processEvents();
    }
    NuvNode* node(int id) { return doc.findNode(id); }
    // Paints at once and says whether that rendered a frame.
    bool repaintRenders()
    {
        const quint64 before = view.framesRendered();
        view.repaint();
        return view.framesRendered() > before;
    }
    // Paints until a frame shows every object: on a busy machine a frame
    // leaves some for the frames after it.
    bool showsEverything()
    {
        return QTest::qWaitFor([this] {
            view.repaint();
            return view.frameComplete();
        }, nuvtest::kPatienceMs);
    }
    QImage lastFrame()
    {
        QImage frame(view.size(), QImage::Format_ARGB32);
        view.grabThumbnail(&frame, true);
        return frame;
    }

    QOgreGLWidget view{nullptr, false};
    NuvPresentation doc;
    std::unique_ptr<NuvNode> taken; // out of the tree, goes before the document
    bool loaded = false, exposed = false;
};

struct Change
{
    const char* name;
    bool renders;
    std::function<void(View&)> apply;
};

void moveCamera(View& v)
{
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
    v.view.getCamera()->setPosition(0, 10, 150);
#pragma GCC diagnostic pop
}

// Changes as users and the program's parts make them: through attributes,
// through members the model sets without writing an attribute, and through
// the view itself. Some tell the view, some do not.
const Change kChanges[] = {
    {"nothing", false, [](View&) {}},
    {"fill colour", true, [](View& v) { v.node(2)->m_pText->m_pAttribute->setAttrValue("fillcolor", "0,1,0"); }},
    {"node moved", true, [](View& v) { v.node(3)->setPosition(Ogre::Vector3(-40, 10, 0)); }},
    {"node hidden", true, [](View& v) { v.node(3)->setVisible(false); }},
    {"node taken out of the tree", true,
     [](View& v) {
         v.taken.reset(v.node(3));
         v.taken->m_pParentNode->takeChild(v.taken.get());
     }},
    {"light colour", true, [](View& v) { v.doc.m_lights[0]->m_diffuse = QColor(0, 255, 0); }},
    {"light turned", true, [](View& v) { v.doc.m_lights[1]->m_fAngleX += 30; }},
    {"selection", true, [](View& v) { v.view.m_pManipulator->addNode(v.node(2), false); }},
    {"selection hidden with nothing selected", false,
     [](View& v) {
         v.view.m_pManipulator->showSelection(false);
         v.view.m_pManipulator->showManipulator(false);
     }},
    {"light editing", true, [](View& v) { v.view.m_pManipulator->setEditLight(true); }},
    {"camera", true, moveCamera},
    {"slide time", true, [](View& v) { v.doc.currentSlide()->animate(0.5f); }},
    {"size", true, [](View& v) { v.view.resize(400, 300); }},
    {"wireframe", true, [](View& v) { v.view.changeCameraPolygonMode(); }},
    {"background off", true, [](View& v) { v.doc.SetUseBackGround(false); }},
    {"told by sceneChanged", true, [](View& v) { v.view.sceneChanged(); }},
};

} // namespace

class TestViewFrames : public QObject
{
    Q_OBJECT
private slots:
    void repaintRendersOnlyWhatChanged_data();
    void repaintRendersOnlyWhatChanged();
    void texturePaintsRenderOncePerRequest();
};

void TestViewFrames::repaintRendersOnlyWhatChanged_data()
{
    QTest::addColumn<int>("change");
    for (int i = 0; i < int(std::size(kChanges)); ++i)
        QTest::newRow(kChanges[i].name) << i;
}

// A repaint renders a frame only when what the view shows changed since
// the last one; the frame it shows is then always what a fresh render of
// the view gives, whether it rendered, drew only the overlays anew over
// the picture it kept, or did nothing.
void TestViewFrames::repaintRendersOnlyWhatChanged()
{
    QFETCH(int, change);
    const Change& c = kChanges[change];
    View v;
    QVERIFY(v.loaded && v.exposed);
    QVERIFY(v.showsEverything());
    QVERIFY(!v.repaintRenders());
    QVERIFY(!v.view.frameDue());
    const QImage previous = v.lastFrame();

    // Once by the change or the repaint after it (a mode switch repaints itself).
    const quint64 before = v.view.framesRendered();
    c.apply(v);
    v.view.repaint();
    QCOMPARE(v.view.framesRendered() - before, quint64(c.renders ? 1 : 0));
    QVERIFY(v.showsEverything());
    QVERIFY(!v.view.frameDue());
    QVERIFY(!v.repaintRenders());
    const QImage shown = v.lastFrame();
    // A render of everything afresh, not from what the view keeps.
    v.view.sceneChanged();
    QCOMPARE(shown, v.view.renderImage(v.view.width(), v.view.height()));
    if (!c.renders)
        QCOMPARE(shown, previous);
}

// Each tile of an export is a texture-mode paint; the same request twice
// renders once, and the screen afterwards renders again.
void TestViewFrames::texturePaintsRenderOncePerRequest()
{
    View v;
    QVERIFY(v.loaded && v.exposed);
    v.view.repaint();
    v.view.renderToTexture(true, 320, 180, 0, 0, 2, 1);
    QVERIFY(v.repaintRenders());
    QImage left(320, 180, QImage::Format_ARGB32);
    v.view.grabThumbnail(&left, true);
    QVERIFY(!v.repaintRenders());
    v.view.renderToTexture(true, 320, 180, 1, 0, 2, 1);
    QVERIFY(v.repaintRenders());
    v.view.renderToTexture(true, 320, 180, 0, 0, 2, 1);
    QVERIFY(v.repaintRenders());
    QImage again(320, 180, QImage::Format_ARGB32);
    v.view.grabThumbnail(&again, true);
    QCOMPARE(again, left);
    v.view.renderToTexture(false, 0, 0, 0, 0, 1, 1);
    QVERIFY(v.repaintRenders());
    QVERIFY(!v.repaintRenders());
}

NUV_TEST_MAIN(TestViewFrames)
#include "tst_viewframes.moc"
