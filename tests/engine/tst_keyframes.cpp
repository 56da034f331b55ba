/*
 * Checks key-frame animation in the presentation engine: values blended between keys, keyed nodes
 * drawn at the blended place, and key editing on nodes and slides. Small helpers build
 * presentation XML around a 60 x 30 text node, parse compact key strings into NuvKeyFrame lists
 * and compare comma-separated numbers within a tolerance. Scene holds a render view and a loaded
 * document, so a test can call animate(t) on the current slide and read back poses, the camera,
 * lights and on-screen node rectangles. Several tests compare an animated scene with a second
 * scene whose node is simply stored at the expected place, so the drawing is checked in pixels.
 */
#include "nuvtestenv.h"

#include "nuvattribute.h"
#include "nuvkeyframe.h"
#include "nuvkeyframeanimation.h"
#include "nuvlightnode.h"
#include "nuvnode.h"
#include "nuvpresentation.h"
#include "nuvslide.h"
#include "nuvstrutil.h"
#include "nuvtextelement.h"
#include "qogreglwidget.h"

#include <OgreCamera.h>
#include <QSignalSpy>

namespace {

// A text node "Hi" of 60 x 30 units with the given node attributes and
// key frames ("<keyframe …/>" elements).
QString textNode(const QString& nodeAttrs, const QString& keyFrames = QString(), int id = 2)
{
    // The first arg fills %1 with the id; the two-string arg then fills %2 and %3 in one pass, so
    // a percent sign inside the attributes or key frames is not read as another placeholder.
    return QString("<node nodeid='%1' name='Text' type='basenode' subtype='text' width='60' height='30' depth='1' "
                   "animatestyle='0' %2><textelement text='Hi' font='DejaVu Sans' fontsize='200' type='0' "
                   "fillcolor='1,0,0'/>%3</node>")
        .arg(id)
        .arg(nodeAttrs, keyFrames);
}

QString documentXml(const QString& slideContent, const QString& slideAttrs = QString())
{
    // The background is node XML stored as an attribute value, so it is escaped before it goes
    // inside the double quotes.
    const QString background = escape("<node type='backgroundnode' backgroundtype='color' backgroundcolor='1,1,1,1'/>");
    return QString("<presentation size='1280:720:Pixel:72:Pixel/Inch:1' background=\"%1\">"
                   "<slide id='1' name='main' %2>%3</slide></presentation>")
        .arg(background, slideAttrs, slideContent);
}

// A render view with its document; the document goes first on destruction.
struct Scene
{
    // view is declared before doc, so it already exists when doc is built from its address, and
    // being destroyed last it outlives the document.
    explicit Scene(const QString& xml) : doc(&view)
    {
        view.resize(640, 360);
        // loaded keeps the result of initialize so each test can check that its XML was accepted;
        // the presentation is attached to the view after loading.
        loaded = doc.initialize(xml);
        view.setNuvPresentation(&doc);
    }
    NuvSlide* slide() { return doc.currentSlide(); }
    // value(i) gives nullptr for an index past the end, so an absent node shows up as a null
    // pointer instead of an out-of-range access.
    NuvNode* node(int i = 0) { return slide()->m_pRoot->m_children.value(i); }
    Ogre::Camera* camera() { return view.getCamera(); }

    QOgreGLWidget view{nullptr, false};
    NuvPresentation doc;
    bool loaded = false;
};

// Key frames from "time:key=value;key=value|time:…".
QVector<NuvKeyFrame*> makeKeys(const QString& text)
{
    // The text before a frame's first colon becomes keypos, and each ';'-separated pair is split
    // at its first '='; for example '1:pos=0,0,0' gives keypos '1' and pos '0,0,0'. The caller
    // owns the returned keys and frees them with qDeleteAll.
    QVector<NuvKeyFrame*> keys;
    for (const QString& frame : text.split('|')) {
        auto* key = new NuvKeyFrame;
        const int colon = frame.indexOf(':');
        key->m_pAttribute->setAttrValue("keypos", frame.left(colon));
        for (const QString& pair : frame.mid(colon + 1).split(';')) {
            const int eq = pair.indexOf('=');
            key->m_pAttribute->setAttrValue(pair.left(eq), pair.mid(eq + 1));
        }
        keys.append(key);
    }
    return keys;
}

QVector<double> numbers(const QString& text)
{
    QVector<double> out;
    for (const QString& part : text.split(','))
        out.append(part.toDouble());
    return out;
}

bool sameNumbers(const QString& a, const QString& b)
{
    // Lists of different lengths never match; otherwise each pair may differ by at most 1e-4, so
    // '0.9238795' and '0.92388' agree.
    const QVector<double> x = numbers(a), y = numbers(b);
    if (x.size() != y.size())
        return false;
    for (int i = 0; i < x.size(); ++i)
        if (std::abs(x[i] - y[i]) > 1e-4)
            return false;
    return true;
}

QStringList keyTimes(const QVector<NuvKeyFrame*>& keys)
{
    QStringList times;
    for (const NuvKeyFrame* k : keys)
        times << k->m_pAttribute->attrValue("keypos", "");
    return times;
}

Ogre::Vector3 scaleOf(const Ogre::Affine3& m)
{
    Ogre::Vector3 pos, scale;
    Ogre::Quaternion q;
    // Only the scale of the decomposed transform is returned; position and rotation are dropped.
    m.decomposition(pos, scale, q);
    return scale;
}

QPointF centre(Scene& s, NuvNode* node)
{
    // The centre, in view pixels, of the rectangle the view reports for the node; tests compare
    // where two scenes draw a node through it.
    return s.view.nodeRect(node).center();
}

} // namespace

class TestKeyFrames : public QObject
{
    Q_OBJECT
private slots:
    void valuesBetweenKeys_data();
    void valuesBetweenKeys();
    void keyedNodeDrawnBetweenKeys_data();
    void keyedNodeDrawnBetweenKeys();
    void nodeKeyCapturesWhatIsShown();
    void editOfKeyedNodeShowsAtOnce();
    void cameraLightsAndSceneFollowKeys();
    void slideKeyEditing();
    void lengthCountsRuns_data();
    void lengthCountsRuns();
    void keyFramesSurviveSaveAndReopen();
};

void TestKeyFrames::valuesBetweenKeys_data()
{
    QTest::addColumn<QString>("keys");
    QTest::addColumn<int>("curve");
    QTest::addColumn<int>("loops");
    QTest::addColumn<float>("t");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("expected");

    // Keys sit at 1 s and 3 s, and curve 0 is linear. Before the first key and after the last one,
    // that key's value holds. At t = 2, half way, linear gives 5,-10,2; ease in expects a quarter
    // of the way (2.5,-5,1) and ease out three quarters, while ease in-out at t = 1.5, a quarter
    // of the time, expects an eighth (1.25,-2.5,0.5).
    const QString move = "1:pos=0,0,0|3:pos=10,-20,4";
    QTest::newRow("before the first key") << move << 0 << 1 << 0.5f << "pos" << "0,0,0";
    QTest::newRow("linear half way") << move << 0 << 1 << 2.0f << "pos" << "5,-10,2";
    QTest::newRow("after the last key") << move << 0 << 1 << 9.0f << "pos" << "10,-20,4";
    QTest::newRow("ease in") << move << 1 << 1 << 2.0f << "pos" << "2.5,-5,1";
    QTest::newRow("ease out") << move << 2 << 1 << 2.0f << "pos" << "7.5,-15,3";
    QTest::newRow("ease in-out") << move << 3 << 1 << 1.5f << "pos" << "1.25,-2.5,0.5";
    // With curve 4 the value first moves the wrong way: the expected point lies behind the first
    // key, opposite the direction of travel.
    QTest::newRow("back starts backwards") << move << 4 << 1 << 1.4f << "pos" << "-0.464506,0.929012,-0.185802";
    // Whatever the curve does in between, at the last key's time it must give exactly that key's
    // value.
    QTest::newRow("bounce lands on the key") << move << 5 << 1 << 3.0f << "pos" << "10,-20,4";
    // Half way between the identity and a quarter turn, the expected quaternion is an eighth turn
    // about the same axis, so rotations are blended along the arc and not component by component.
    QTest::newRow("quaternions by the shorter arc")
        << "0:rotate=1,0,0,0|2:rotate=0.7071068,0,0.7071068,0" << 0 << 1 << 1.0f << "rotate"
        << "0.9238795,0,0.3826834,0";
    // Euler angles are blended as plain numbers: 0 to 360 passes 180 half way, and the two ends
    // are not treated as the same angle.
    QTest::newRow("euler angles turn past half")
        << "0:rotate=0,0,0|2:rotate=0,360,0" << 0 << 1 << 1.0f << "rotate" << "0,180,0";
    QTest::newRow("colours blend") << "0:fillcolor_shape=1,0,0|2:fillcolor_shape=0,0,1" << 0 << 1 << 1.0f
                                   << "fillcolor_shape" << "0.5,0,0.5";
    // A one-number colour and a three-number colour cannot be blended, so the earlier key's value
    // holds until the later key's time, where the later value appears.
    QTest::newRow("theme colour held") << "0:fillcolor_text=3|2:fillcolor_text=1,0,0" << 0 << 1 << 1.0f
                                       << "fillcolor_text" << "3";
    QTest::newRow("theme colour at its key") << "0:fillcolor_text=3|2:fillcolor_text=1,0,0" << 0 << 1 << 2.0f
                                             << "fillcolor_text" << "1,0,0";
    // The key at 1 s has no alpha, so alpha is blended between the keys at 0 and 2 that do have
    // it: 0.5 at t = 1.
    QTest::newRow("key without the value is skipped")
        << "0:alpha=0|1:pos=1,1,1|2:alpha=1" << 0 << 1 << 1.0f << "alpha" << "0.5";
    // loops counts runs, and 0 means without end. With two runs of 2 s, t = 3 is 1 s into the
    // second run (0.5), t = 4 is its end (1), and t = 5, past both runs, holds the last key.
    // Without end, t = 41 is 41 mod 2 = 1 s into a run; t = 2 exactly shows the last key instead
    // of starting over at the first.
    const QString fade = "0:alpha=0|2:alpha=1";
    QTest::newRow("second run") << fade << 0 << 2 << 3.0f << "alpha" << "0.5";
    QTest::newRow("end of the second run") << fade << 0 << 2 << 4.0f << "alpha" << "1";
    QTest::newRow("after the runs") << fade << 0 << 2 << 5.0f << "alpha" << "1";
    QTest::newRow("for ever") << fade << 0 << 0 << 41.0f << "alpha" << "0.5";
    QTest::newRow("end of a run shows its last key") << fade << 0 << 0 << 2.0f << "alpha" << "1";
}

void TestKeyFrames::valuesBetweenKeys()
{
    QFETCH(QString, keys);
    QFETCH(int, curve);
    QFETCH(int, loops);
    QFETCH(float, t);
    QFETCH(QString, key);
    QFETCH(QString, expected);

    // The keys are freed right after valuesAt, before the check, so a failing comparison leaks
    // nothing.
    QVector<NuvKeyFrame*> list = makeKeys(keys);
    const QString value = NuvKeyFrameAnimation::valuesAt(list, t, curve, loops).value(key);
    qDeleteAll(list);
    // A held non-numeric value such as '3' must match as text; numeric results may differ within
    // the tolerance of sameNumbers.
    QVERIFY2(value == expected || sameNumbers(value, expected), qPrintable(value));
}

void TestKeyFrames::keyedNodeDrawnBetweenKeys_data()
{
    QTest::addColumn<int>("curve");
    QTest::addColumn<float>("t");
    QTest::addColumn<QString>("storedAt");

    // Keys at (-30,0,0) and (30,10,0), 2 s apart; drawn like a node stored
    // at the interpolated place.
    QTest::newRow("start") << 0 << 0.0f << "-30,0,0";
    QTest::newRow("linear half way") << 0 << 1.0f << "0,5,0";
    // Ease in at half the time covers a quarter of the way: -30 + 60/4 = -15, and 10/4 = 2.5.
    QTest::newRow("ease in half way") << 1 << 1.0f << "-15,2.5,0";
    QTest::newRow("end") << 0 << 2.0f << "30,10,0";
}

void TestKeyFrames::keyedNodeDrawnBetweenKeys()
{
    QFETCH(int, curve);
    QFETCH(float, t);
    QFETCH(QString, storedAt);

    const QString keys = "<keyframe keypos='0' pos='-30,0,0'/><keyframe keypos='2' pos='30,10,0'/>";
    // The stored pos 0,-40,0 is far from both keys, so drawing the node at its stored place would
    // fail the pixel check.
    Scene keyed(documentXml(textNode(QString("pos='0,-40,0' speedcurvetype='%1'").arg(curve), keys)));
    // still has no keys and stores the expected place directly, which gives the reference centre.
    Scene still(documentXml(textNode(QString("pos='%1'").arg(storedAt))));
    QVERIFY(keyed.loaded && still.loaded);

    keyed.slide()->animate(t);
    const QPointF drawn = centre(keyed, keyed.node());
    const QPointF expected = centre(still, still.node());
    // A null centre would mean the reference node was never placed in the view, and the distance
    // check would prove nothing.
    QVERIFY(!expected.isNull());
    // Less than one pixel apart counts as the same place.
    QVERIFY2(QLineF(drawn, expected).length() < 1.0,
             qPrintable(QString("(%1,%2) vs (%3,%4)").arg(drawn.x()).arg(drawn.y()).arg(expected.x()).arg(expected.y())));
    // The stored place is kept as it was.
    QCOMPARE(keyed.node()->m_pAttribute->attrValue("pos", ""), QString("0,-40,0"));
}

void TestKeyFrames::nodeKeyCapturesWhatIsShown()
{
    // The two keys are 2 s apart: at t = 1 the shown pos is 0,0,0 and alpha is 0.5.
    const QString keys = "<keyframe keypos='0' pos='-20,0,0' alpha='1'/><keyframe keypos='2' pos='20,0,0' alpha='0'/>";
    Scene s(documentXml(textNode("pos='0,-40,0'", keys)));
    NuvNode* node = s.node();
    QSignalSpy changed(s.slide(), &NuvSlide::keyframeChanged);
    // The modified flag is cleared first to prove that addKeyFrame is what sets it.
    s.doc.setModified(false);

    s.slide()->animate(1);
    // An empty value name keys every value as it is shown at this moment, not as stored, and the
    // new key is inserted in time order.
    node->addKeyFrame(1, "");
    QCOMPARE(keyTimes(node->m_keyFrames), QStringList({"0", "1", "2"}));
    // Looking up 1.0002 finds the key at 1, so key lookups match within a small tolerance.
    const NuvAttribute* added = node->getKeyFrame(1.0002f)->m_pAttribute;
    QVERIFY(sameNumbers(added->attrValue("pos", ""), "0,0,0"));
    QVERIFY(sameNumbers(added->attrValue("alpha", ""), "0.5"));
    QCOMPARE(added->attrValue("fillcolor_text", ""), QString("1,0,0"));
    QVERIFY(!added->hasAttr("fillcolor_shape")); // the text box has no colour of its own
    QVERIFY(s.doc.m_bModified);
    QCOMPARE(changed.count(), 1);

    // Keying one value at a key's time leaves the key's other values.
    node->m_pText->m_pAttribute->setAttrValue("fillcolor", "0,0,1");
    // Naming one value at an existing key's time updates that value in place: the count stays 3
    // and pos is untouched.
    node->addKeyFrame(1, "fillcolor_text");
    QCOMPARE(node->m_keyFrames.size(), 3);
    QCOMPARE(added->attrValue("fillcolor_text", ""), QString("0,0,1"));
    QVERIFY(sameNumbers(added->attrValue("pos", ""), "0,0,0"));

    // No key lies at 1.5, so nothing is removed and the call returns false.
    QVERIFY(!node->removeKeyFrame(1.5f));
    QVERIFY(node->removeKeyFrame(1));
    QCOMPARE(node->getKeyFrame(1), nullptr);
    // With the key at 1 gone, the key before 2 is 0 and the one after 0 is 2; past the last key
    // next gives nullptr, unless wrapping is asked for, which goes back to the first.
    QCOMPARE(node->getBeforeKeyFrame(2, "", false)->keyPos(), 0.0f);
    QCOMPARE(node->getNextKeyFrame(0, "pos", false)->keyPos(), 2.0f);
    QCOMPARE(node->getNextKeyFrame(2, "", false), nullptr);
    QCOMPARE(node->getNextKeyFrame(2, "", true)->keyPos(), 0.0f);

    // Without keys the node shows its stored place again.
    node->removeAllKeyFrame();
    // Removing every key also empties the animation's keyed state, so pose falls back to the
    // stored pos.
    QVERIFY(node->m_anim.keyed.isEmpty());
    QCOMPARE(NuvKeyFrameAnimation::pose(node).local.getTrans(), Ogre::Vector3(0, -40, 0));
}

void TestKeyFrames::editOfKeyedNodeShowsAtOnce()
{
    // pos keys from -20 to 20 put the node at 0,0,0 at t = 1; only the second key holds a scale.
    const QString keys = "<keyframe keypos='0' pos='-20,0,0'/><keyframe keypos='2' pos='20,0,0' scale='2,2,2'/>";
    Scene s(documentXml(textNode("pos='0,-40,0'", keys)));
    NuvNode* node = s.node();
    s.slide()->animate(1);
    QCOMPARE(NuvKeyFrameAnimation::pose(node).local.getTrans(), Ogre::Vector3(0, 0, 0));

    // A drag moves the node from where it is shown, and keying it keeps the move.
    node->translate(Ogre::Vector3(5, 3, 0), Ogre::Node::TS_WORLD);
    // 5,3,0 is the shown 0,0,0 plus the world move, not the stored 0,-40,0 plus it.
    QVERIFY(NuvKeyFrameAnimation::pose(node).local.getTrans().positionEquals(Ogre::Vector3(5, 3, 0), 1e-4f));
    // Keying pos at the current time stores the moved place as the key's value.
    node->addKeyFrame(1, "pos");
    QVERIFY(sameNumbers(node->getKeyFrame(1)->m_pAttribute->attrValue("pos", ""), "5,3,0"));

    // A value typed into the panel shows as typed until the time moves on.
    node->m_pAttribute->setAttrValue("scale", "3,3,3");
    // The typed scale shows over the keyed one until animate runs again; at t = 2 the key's 2,2,2
    // is shown.
    QVERIFY(scaleOf(NuvKeyFrameAnimation::pose(node).local).positionEquals(Ogre::Vector3(3, 3, 3), 1e-4f));
    s.slide()->animate(2);
    QVERIFY(scaleOf(NuvKeyFrameAnimation::pose(node).local).positionEquals(Ogre::Vector3(2, 2, 2), 1e-4f));
}

void TestKeyFrames::cameraLightsAndSceneFollowKeys()
{
    // Three key lists: type 0 moves and turns the camera, type 1 sets the light's angles and
    // colours, and type 4 moves and scales the scene root.
    const QString slideKeys =
        "<keyframes type='0'><keyframe keypos='0' pos='0,0,120' rotate='0,0,0'/>"
        "<keyframe keypos='2' pos='0,20,60' rotate='0,90,0'/></keyframes>"
        "<keyframes type='1'><keyframe keypos='0' angle='100,40' clr='255,255,255'/>"
        "<keyframe keypos='2' angle='0,90' clr='0,0,0' spec_clr='0,0,255'/></keyframes>"
        "<keyframes type='4'><keyframe keypos='0' pos='0,0,0' scale='1,1,1'/>"
        "<keyframe keypos='2' pos='10,0,0' scale='3,3,3'/></keyframes>";
    // root_pos is stored as -5,0,0, yet at t = 1 the scene pose is 5,0,0, half of 0 to 10, so the
    // keys replace the stored root place rather than adding to it.
    Scene s(documentXml(textNode("pos='0,0,0'") + slideKeys, "camera_pos='0,0,100' root_pos='-5,0,0'"));
    // A snapshot of every stored slide attribute, compared later to show that animate writes
    // nothing back.
    const QString storedSlide = s.slide()->m_pAttribute->pairs().values().join('|');
    NuvLightNode* light = s.doc.m_lights[0];

    s.slide()->animate(1);
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
    // Half way, camera pos (0,0,120) to (0,20,60) gives (0,10,90), and the yaw from 0 to 90 gives
    // 45.
    QVERIFY(s.camera()->getPosition().positionEquals(Ogre::Vector3(0, 10, 90), 1e-3f));
    QVERIFY(s.camera()->getOrientation().equals(convertEuler2Quaternion(0, 45, 0), Ogre::Radian(1e-3f)));
#pragma GCC diagnostic pop
    // Light angles 100,40 to 0,90 give 50,65 at half time; diffuse 255 to 0 gives 127.5, shown as
    // 128.
    QCOMPARE(light->m_fAngleX, 50.0f);
    QCOMPARE(light->m_fAngleY, 65.0f);
    QCOMPARE(light->m_diffuse, QColor(128, 128, 128));
    QCOMPARE(light->m_specular, QColor(0, 0, 255)); // keyed once: held all along
    // Scene pos 0 to 10 gives 5, and scale 1 to 3 gives 2 at half time.
    const Ogre::Affine3 scene = NuvKeyFrameAnimation::pose(s.slide()->m_pRoot).local;
    QVERIFY(scene.getTrans().positionEquals(Ogre::Vector3(5, 0, 0), 1e-4f));
    QVERIFY(scaleOf(scene).positionEquals(Ogre::Vector3(2, 2, 2), 1e-4f));
    // The scene key moves the node with it in the view.
    const QPointF atOne = centre(s, s.node());
    s.slide()->animate(0);
    // At t = 0 the scene key has the root at x = 0 instead of 5, so the node is drawn more than 5
    // pixels further left than at t = 1.
    QVERIFY(centre(s, s.node()).x() < atOne.x() - 5);

    // Stored attributes stay as they were; the root keeps its stored place.
    QCOMPARE(s.slide()->m_pAttribute->pairs().values().join('|'), storedSlide);
    QCOMPARE(s.slide()->m_pRoot->getPosition(), Ogre::Vector3(-5, 0, 0));

    // A new camera key takes the camera as shown.
    s.slide()->animate(1);
    // The new camera key stores the camera as shown at t = 1, not its stored camera_pos.
    s.slide()->addKeyFrame(1, 0);
    const NuvAttribute* cam = NuvKeyFrameAnimation::keyFrameAt(s.slide()->m_keyFrameLists[0], 1)->m_pAttribute;
    QVERIFY(sameNumbers(cam->attrValue("pos", ""), "0,10,90"));
    QVERIFY(sameNumbers(cam->attrValue("rotate", ""), "0,45,0"));
    // The light key likewise stores the shown diffuse colour, 128 in each channel.
    s.slide()->addKeyFrame(1, 1);
    QCOMPARE(NuvKeyFrameAnimation::keyFrameAt(s.slide()->m_keyFrameLists[1], 1)->m_pAttribute->attrValue("clr", ""),
             QString("128,128,128"));
}

void TestKeyFrames::slideKeyEditing()
{
    // The node's one key sits at 1.5, and scaleKeyFrame later moves it to 3.
    Scene s(documentXml(textNode("", "<keyframe keypos='1.5' alpha='0'/>")));
    NuvSlide* slide = s.slide();
    QSignalSpy changed(slide, &NuvSlide::keyframeChanged);
    auto camera = [&] { return keyTimes(slide->m_keyFrameLists[0]); };

    // Keys added out of order are stored sorted by time; each add emits keyframeChanged and marks
    // the document modified.
    for (float t : {2.0f, 0.0f, 1.0f})
        slide->addKeyFrame(t, 0);
    QCOMPARE(camera(), QStringList({"0", "1", "2"}));
    QCOMPARE(changed.count(), 3);
    QVERIFY(s.doc.m_bModified);

    // A key within half a millisecond is replaced, not doubled.
    slide->addKeyFrame(2.0003f, 0);
    QCOMPARE(camera(), QStringList({"0", "1", "2"}));

    // Before and next skip a key at the time itself; wrapping goes round.
    QCOMPARE(slide->getBeforeKeyFrame(1, 0, false)->keyPos(), 0.0f);
    QCOMPARE(slide->getNextKeyFrame(1, 0, false)->keyPos(), 2.0f);
    // Without wrapping nothing comes before the first key; with wrapping the last key, 2, is
    // returned.
    QCOMPARE(slide->getBeforeKeyFrame(0, 0, false), nullptr);
    QCOMPARE(slide->getBeforeKeyFrame(0, 0, true)->keyPos(), 2.0f);
    // List 3 holds no keys, so nothing comes next.
    QCOMPARE(slide->getNextKeyFrame(1, 3, false), nullptr);

    s.doc.setModified(false);
    // A removal that finds no key leaves the modified flag alone.
    QVERIFY(!slide->removeKeyFrame(1.5f, 0));
    QVERIFY(!s.doc.m_bModified);
    QVERIFY(slide->removeKeyFrame(1, 0));
    QVERIFY(s.doc.m_bModified);
    QCOMPARE(camera(), QStringList({"0", "2"}));

    // Scaling stretches every key: the slide's and the nodes'.
    slide->scaleKeyFrame(2);
    QCOMPARE(camera(), QStringList({"0", "4"}));
    QCOMPARE(keyTimes(s.node()->m_keyFrames), QStringList({"3"}));
    slide->scaleKeyFrame(0); // refused
    QCOMPARE(camera(), QStringList({"0", "4"}));

    // Removing a value leaves the keys that still key something.
    slide->removeKeyFrameAttr("pos", 0);
    QCOMPARE(camera(), QStringList({"0", "4"}));
    QVERIFY(!slide->m_keyFrameLists[0][0]->m_pAttribute->hasAttr("pos"));
    // Removing rotate, the last value these camera keys still held, leaves each key empty, and the
    // list empties.
    slide->removeKeyFrameAttr("rotate", 0);
    QVERIFY(slide->m_keyFrameLists[0].isEmpty());

    slide->addKeyFrame(1, 4);
    s.doc.setModified(false);
    // Clearing a list that has keys marks the document modified.
    slide->removeAllKeyFrame(4);
    QVERIFY(slide->m_keyFrameLists[4].isEmpty());
    QVERIFY(s.doc.m_bModified);
    // The calls on list types 7 and -1 must not crash, and the removal returns false.
    slide->addKeyFrame(1, 7); // no such target
    QVERIFY(!slide->removeKeyFrame(1, -1));
}

void TestKeyFrames::lengthCountsRuns_data()
{
    QTest::addColumn<QString>("nodeAttrs");
    QTest::addColumn<QString>("slideAttrs");
    QTest::addColumn<float>("length");

    // Node keys end at 1.5 s, camera keys at 2 s.
    QTest::newRow("one run each") << "" << "" << 2.0f;
    // looptime counts node runs: 3 x 1.5 s = 4.5. looptime_cam does the same for the camera: 2 x 2
    // s = 4. A count of 0 (without end) is taken as one run, so the longer single run, 2 s, wins.
    // anilen sets a floor, and 9 s is longer than every run.
    QTest::newRow("node three runs") << "looptime='3'" << "" << 4.5f;
    QTest::newRow("camera twice") << "" << "looptime_cam='2'" << 4.0f;
    QTest::newRow("for ever counts one run") << "looptime='0'" << "looptime_cam='0'" << 2.0f;
    QTest::newRow("timeline longer") << "" << "anilen='9'" << 9.0f;
}

void TestKeyFrames::lengthCountsRuns()
{
    QFETCH(QString, nodeAttrs);
    QFETCH(QString, slideAttrs);
    QFETCH(float, length);

    Scene s(documentXml(textNode(nodeAttrs, "<keyframe keypos='0' alpha='0'/><keyframe keypos='1.5' alpha='1'/>") +
                            "<keyframes type='0'><keyframe keypos='2' pos='0,0,90'/></keyframes>",
                        slideAttrs));
    // The length is recomputed from the loaded keys and attributes before it is read.
    s.slide()->calcFixedAniLen(false);
    QCOMPARE(s.slide()->getAnimateLength(), length);
}

void TestKeyFrames::keyFramesSurviveSaveAndReopen()
{
    // The keys mix a one-number colour, a fractional time and a value held by only one key, and
    // the slide stores curve, loop and root attributes, so each kind must come back after saving.
    const QString keys = "<keyframe keypos='0' pos='-30,0,0' fillcolor_text='3'/>"
                         "<keyframe keypos='2.25' pos='30,10,0' alpha='0.5'/>";
    Scene first(documentXml(textNode("speedcurvetype='2' looptime='0'", keys) +
                                "<keyframes type='4'><keyframe keypos='1' pos='0,5,0'/></keyframes>",
                            "speedcurvetype_sce='3' looptime_lgt1='4' root_pos='1,2,3' root_scale='2,2,2'"));
    // A key added in code, not loaded from XML, so that generated keys must be written out too.
    first.slide()->addKeyFrame(0.5f, 2);

    QTemporaryDir dir;
    const QString path = dir.filePath("keys.kvt");
    QFile out(path);
    QVERIFY(out.open(QIODevice::WriteOnly));
    // The document text is compressed at level 8 into the file and read back through qUncompress.
    out.write(qCompress(first.doc.getPresentationDefine(true, true, true).toUtf8(), 8));
    out.close();
    QFile in(path);
    QVERIFY(in.open(QIODevice::ReadOnly));
    Scene second(QString::fromUtf8(qUncompress(in.readAll())));
    QVERIFY(second.loaded);

    // Flattens every key's attributes into 'key=value' strings in iteration order, so two lists
    // compare equal only with the same keys, values and order.
    auto pairs = [](const QVector<NuvKeyFrame*>& list) {
        QStringList out;
        for (const NuvKeyFrame* k : list)
            for (auto it = k->m_pAttribute->begin(); it != k->m_pAttribute->end(); ++it)
                out << it.key() + '=' + it.value();
        return out;
    };
    QCOMPARE(pairs(second.node()->m_keyFrames), pairs(first.node()->m_keyFrames));
    // All five slide lists, types 0 to 4, must match.
    for (int type = 0; type < 5; ++type)
        QCOMPARE(pairs(second.slide()->m_keyFrameLists[type]), pairs(first.slide()->m_keyFrameLists[type]));
    // The key added at 0.5 comes back in list 2 with four key=value pairs.
    QCOMPARE(pairs(second.slide()->m_keyFrameLists[2]).size(), 4);
    for (const char* key : {"speedcurvetype_sce", "looptime_lgt1", "root_pos", "root_scale"})
        QCOMPARE(second.slide()->m_pAttribute->attrValue(key, ""), first.slide()->m_pAttribute->attrValue(key, ""));
    QCOMPARE(second.node()->m_pAttribute->attrValue("speedcurvetype", ""), QString("2"));
    QCOMPARE(second.node()->m_pAttribute->attrValue("looptime", ""), QString("0"));

    // Both place the node alike at a time between its keys.
    first.slide()->animate(1.3f);
    second.slide()->animate(1.3f);
    // Less than half a pixel apart at t = 1.3 shows that the curve and loop settings were read
    // back too.
    QVERIFY(QLineF(centre(first, first.node()), centre(second, second.node())).length() < 0.5);
}

NUV_TEST_MAIN(TestKeyFrames)
#include "tst_keyframes.moc"
