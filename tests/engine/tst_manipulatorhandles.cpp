#include "nuvtestview.h"

#include "nuvattribute.h"
#include "nuvmanipulator.h"
#include "nuvnode.h"
#include "nuvpresentation.h"
#include "nuvslide.h"
#include "nuvstrutil.h"
#include "qogreglwidget.h"

#include <QSignalSpy>
#include <QtMath>
#include <cmath>
#include <functional>

using Handle = NuvManipulator::Handle;
Q_DECLARE_METATYPE(Handle)

namespace {

// On white, a red square 20 units wide at the origin, a little turned about
// Y, with stored texts a rewrite would change; a blue one to the right. In
// a 640 x 360 view 100 units span the height: the red square is about 70
// pixels wide.
const char* const kDoc =
    "<presentation size='1280:720:Pixel:72:Pixel/Inch:1' "
    "background=\"&lt;node type='backgroundnode' backgroundtype='color' backgroundcolor='1,1,1,1'/&gt;\">"
    "<slide id='1' name='main'>"
    "<node nodeid='2' name='Red' type='basenode' width='20' height='20' depth='4' animatestyle='0' "
    "pos='0.123456,0,0' rotate='0.984808,0,0.173648,0' scale='1.25,1,0.5'>"
    "<shapeelement shapetype='rect' fillcolor='1,0,0'/></node>"
    "<node nodeid='3' name='Blue' type='basenode' width='10' height='10' depth='4' animatestyle='0' "
    "pos='40,0,0'><shapeelement shapetype='rect' fillcolor='0,0,1'/></node>"
    "</slide></presentation>";

const char* const kKeys[] = {"pos", "rotate", "scale"};

struct View : nuvtest::ShownView
{
    View() : ShownView(kDoc) {}

    QPoint at(Handle h) { return m()->handlePosition(h).toPoint(); }
    QPoint centreOf(int id) { return view.nodeRect(node(id)).center().toPoint(); }
    QPointF pivot()
    {
        QPointF p;
        view.viewPoint(node(2)->getFullTransform().getTrans(), p);
        return p;
    }
    QStringList transformTexts(int id)
    {
        QStringList texts;
        for (const char* key : kKeys)
            texts << node(id)->m_pAttribute->attrValue(key, "");
        return texts;
    }
    // A drag by the mouse, as the window system delivers it: press, moves
    // along the way, release (optionally something before the release). The
    // test library's moves carry no keys, so a drag with keys held gets its
    // moves made here.
    void drag(const QVector<QPoint>& path, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
              const std::function<void()>& beforeRelease = {})
    {
        QWindow* window = view.windowHandle();
        QTest::mousePress(window, Qt::LeftButton, modifiers, path.first());
        for (const QPoint& p : path.mid(1)) {
            if (modifiers == Qt::NoModifier) {
                QTest::mouseMove(window, p);
                continue;
            }
            QMouseEvent move(QEvent::MouseMove, p, view.mapToGlobal(p), Qt::NoButton, Qt::LeftButton, modifiers);
            QApplication::sendEvent(&view, &move);
        }
        if (beforeRelease)
            beforeRelease();
        QTest::mouseRelease(window, Qt::LeftButton, modifiers, path.last());
    }
};

// Points from `from` turned about `centre` by `degrees` (anticlockwise on
// screen), in steps of at most 5°.
QVector<QPoint> arc(const QPointF& from, const QPointF& centre, double degrees)
{
    QVector<QPoint> path;
    const int steps = qMax(2, int(std::ceil(std::abs(degrees) / 5)));
    for (int i = 0; i <= steps; ++i) {
        const double a = -qDegreesToRadians(degrees) * i / steps; // y runs down
        const QPointF d = from - centre;
        path << (centre + QPointF(d.x() * std::cos(a) - d.y() * std::sin(a), d.x() * std::sin(a) + d.y() * std::cos(a)))
                    .toPoint();
    }
    return path;
}

QVector<QPoint> line(const QPoint& from, const QPoint& to, int steps = 6)
{
    QVector<QPoint> path;
    for (int i = 0; i <= steps; ++i)
        path << from + (to - from) * i / steps;
    return path;
}

// The angle of the turn from one orientation to the other, in degrees.
double degreesBetween(const Ogre::Quaternion& a, const Ogre::Quaternion& b)
{
    const Ogre::Quaternion d = a.Inverse() * b;
    return qRadiansToDegrees(2 * std::atan2(std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z), std::abs(double(d.w))));
}

int pixelsNear(const QImage& image, const QColor& colour)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            n += std::abs(c.red() - colour.red()) + std::abs(c.green() - colour.green()) +
                     std::abs(c.blue() - colour.blue()) < 40;
        }
    return n;
}

const QColor kZKnob(40, 90, 220);

} // namespace

class TestManipulatorHandles : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cursorTellsTheDrag_data();
    void cursorTellsTheDrag();
    void knobsTurnByTheDraggedAngle_data();
    void knobsTurnByTheDraggedAngle();
    void cornersScale_data();
    void cornersScale();
    void depthKnobDeepens();
    void escapePutsTheNodesBack_data();
    void escapePutsTheNodesBack();
    void oneUndoStepForTheWholeSelection();
    void undoDuringADragEndsIt();
    void dragTellsStatusAndPosition();
    void handlesNeverReachTheFrame();
    void eulerAnglesKeepCounting();
};

void TestManipulatorHandles::initTestCase()
{
    qRegisterMetaType<Handle>();
}

void TestManipulatorHandles::cursorTellsTheDrag_data()
{
    QTest::addColumn<Handle>("handle");
    QTest::addColumn<int>("shape");
    QTest::newRow("inside the frame") << Handle::Move << int(Qt::SizeAllCursor);
    QTest::newRow("top left corner") << Handle::ScaleTopLeft << int(Qt::SizeFDiagCursor);
    QTest::newRow("top right corner") << Handle::ScaleTopRight << int(Qt::SizeBDiagCursor);
    QTest::newRow("turn about x") << Handle::RotateX << int(Qt::BitmapCursor);
    QTest::newRow("turn about z") << Handle::RotateZ << int(Qt::BitmapCursor);
    QTest::newRow("depth") << Handle::Depth << int(Qt::SizeVerCursor);
    QTest::newRow("outside") << Handle::None << int(Qt::ArrowCursor);
}

// Hovering shows what a drag would do, and the grip under the mouse is
// drawn highlighted.
void TestManipulatorHandles::cursorTellsTheDrag()
{
    QFETCH(Handle, handle);
    QFETCH(int, shape);
    View v;
    QVERIFY(v.loaded && v.exposed);
    QTest::mouseClick(&v.view, Qt::LeftButton, Qt::NoModifier, v.centreOf(2));
    QCOMPARE(v.m()->currentNode(), v.node(2));
    const QPoint where = handle == Handle::None ? QPoint(20, 340) : handle == Handle::Move ? v.centreOf(2) : v.at(handle);
    QTest::mouseMove(&v.view, where);
    QCOMPARE(v.m()->handleAt(where), handle);
    QCOMPARE(int(v.view.cursor().shape()), shape);
    // A view that takes no input (an export runs) keeps the cursor it was given.
    v.m()->m_bInteractive = false;
    v.view.setCursor(Qt::WaitCursor);
    QTest::mouseMove(&v.view, where + QPoint(1, 0));
    QCOMPARE(v.view.cursor().shape(), Qt::WaitCursor);
    v.m()->m_bInteractive = true;
    // Nothing shows without a selection.
    v.m()->clearNode(true);
    QTest::mouseMove(&v.view, where);
    QCOMPARE(v.m()->handleAt(where), Handle::None);
    QCOMPARE(v.view.cursor().shape(), Qt::ArrowCursor);
}

void TestManipulatorHandles::knobsTurnByTheDraggedAngle_data()
{
    QTest::addColumn<Handle>("handle");
    QTest::addColumn<double>("degrees");
    // Z faces the view: the knob is swept round the node's centre.
    QTest::newRow("z, 30° anticlockwise") << Handle::RotateZ << 30.0;
    QTest::newRow("z, past half a turn clockwise") << Handle::RotateZ << -200.0;
    // X and Y run across the view: the knob is the rim of a wheel whose
    // near side follows the pointer, down for X and right for Y.
    QTest::newRow("x, down a quarter") << Handle::RotateX << 90.0;
    QTest::newRow("y, left") << Handle::RotateY << -40.0;
}

void TestManipulatorHandles::knobsTurnByTheDraggedAngle()
{
    QFETCH(Handle, handle);
    QFETCH(double, degrees);
    View v;
    QTest::mouseClick(&v.view, Qt::LeftButton, Qt::NoModifier, v.centreOf(2));
    const Ogre::Quaternion start = v.node(2)->getOrientation();
    const QStringList blue = v.transformTexts(3);
    const QPoint knob = v.at(handle);
    QVERIFY(!knob.isNull());
    const int axis = handle == Handle::RotateX ? 0 : handle == Handle::RotateY ? 1 : 2;
    QVector<QPoint> path;
    if (axis == 2) {
        path = arc(knob, v.pivot(), degrees);
    } else {
        const double arcLength = QLineF(v.pivot(), v.m()->handlePosition(handle)).length() * qDegreesToRadians(degrees);
        const QPoint way = axis == 0 ? QPoint(0, int(std::lround(arcLength))) : QPoint(int(std::lround(arcLength)), 0);
        path = line(knob, knob + way);
    }
    const int history = v.doc.historySize();
    v.drag(path);
    const Ogre::Vector3 axes[3] = {Ogre::Vector3::UNIT_X, Ogre::Vector3::UNIT_Y, Ogre::Vector3::UNIT_Z};
    const Ogre::Quaternion expected = start * Ogre::Quaternion(Ogre::Degree(Ogre::Real(degrees)), axes[axis]);
    const double off = degreesBetween(expected, v.node(2)->getOrientation());
    QVERIFY2(off < 1, qPrintable(QString("%1° off").arg(off)));
    // Stored as shown; the other node, not selected, stays; one step.
    QVERIFY(degreesBetween(Str2Quaternion(v.node(2)->m_pAttribute->attrValue("rotate", ""), Ogre::Quaternion::ZERO),
                           v.node(2)->getOrientation()) < 0.01);
    QCOMPARE(v.transformTexts(3), blue);
    QCOMPARE(v.doc.historySize(), history + 1);
    QVERIFY(!v.view.m_bBusy);
}

void TestManipulatorHandles::cornersScale_data()
{
    QTest::addColumn<Handle>("corner");
    QTest::addColumn<QPoint>("by");
    QTest::addColumn<bool>("shift");
    QTest::newRow("bottom right, wider") << Handle::ScaleBottomRight << QPoint(35, 10) << false;
    QTest::newRow("top left, smaller") << Handle::ScaleTopLeft << QPoint(12, 20) << false;
    QTest::newRow("bottom right, shift") << Handle::ScaleBottomRight << QPoint(35, 10) << true;
    QTest::newRow("top right, shift, smaller") << Handle::ScaleTopRight << QPoint(-15, 5) << true;
}

// A corner dragged away from the centre scales by how much further it is;
// Shift keeps the proportions of all three scales.
void TestManipulatorHandles::cornersScale()
{
    QFETCH(Handle, corner);
    QFETCH(QPoint, by);
    QFETCH(bool, shift);
    View v;
    QTest::mouseClick(&v.view, Qt::LeftButton, Qt::NoModifier, v.centreOf(2));
    const QPoint from = v.at(corner);
    const QPointF pivot = v.pivot();
    const QRectF before = v.view.nodeRect(v.node(2));
    v.drag(line(from, from + by), shift ? Qt::ShiftModifier : Qt::NoModifier);
    const Ogre::Vector3 scale = v.node(2)->getScale();
    const QPointF a = QPointF(from) - pivot, b = QPointF(from + by) - pivot;
    if (shift) {
        const double r = std::hypot(b.x(), b.y()) / std::hypot(a.x(), a.y());
        QVERIFY2(std::abs(scale.x - 1.25 * r) < 0.02, qPrintable(Vector32Str(scale)));
        QCOMPARE(scale.x / scale.y, 1.25f);
        QCOMPARE(scale.z / scale.y, 0.5f);
    } else {
        QVERIFY2(std::abs(scale.x - 1.25 * b.x() / a.x()) < 0.02 && std::abs(scale.y - b.y() / a.y()) < 0.02,
                 qPrintable(Vector32Str(scale)));
        QCOMPARE(scale.z, 0.5f);
    }
    QCOMPARE(v.node(2)->m_pAttribute->attrValue("scale", ""), Vector32Str(scale));
    // A single node grows about its own centre, and is drawn so.
    QCOMPARE(v.node(2)->m_pAttribute->attrValue("pos", ""), QString("0.123456,0,0"));
    const QRectF after = v.view.nodeRect(v.node(2));
    QVERIFY(std::abs(after.width() / before.width() - scale.x / 1.25) < 0.1);
}

void TestManipulatorHandles::depthKnobDeepens()
{
    View v;
    QTest::mouseClick(&v.view, Qt::LeftButton, Qt::NoModifier, v.centreOf(2));
    const QPoint knob = v.at(Handle::Depth);
    // A hundred pixels up doubles the depth; down halves it; width and height stay.
    v.drag(line(knob, knob - QPoint(0, 100)));
    QCOMPARE(v.node(2)->getScale(), Ogre::Vector3(1.25f, 1, 1));
    v.drag(line(v.at(Handle::Depth), v.at(Handle::Depth) + QPoint(0, 200)));
    QCOMPARE(v.node(2)->getScale(), Ogre::Vector3(1.25f, 1, 0.25f));
}

void TestManipulatorHandles::escapePutsTheNodesBack_data()
{
    QTest::addColumn<Handle>("handle");
    QTest::newRow("move") << Handle::Move;
    QTest::newRow("turn") << Handle::RotateZ;
    QTest::newRow("scale") << Handle::ScaleBottomLeft;
    QTest::newRow("depth") << Handle::Depth;
}

// Escape during a drag restores the stored texts exactly and records
// nothing; the release that follows does nothing more.
void TestManipulatorHandles::escapePutsTheNodesBack()
{
    QFETCH(Handle, handle);
    View v;
    QTest::mouseClick(&v.view, Qt::LeftButton, Qt::NoModifier, v.centreOf(3));
    QTest::mouseClick(&v.view, Qt::LeftButton, Qt::ControlModifier, v.centreOf(2));
    const QStringList red = v.transformTexts(2), blue = v.transformTexts(3);
    const QRectF drawn = v.view.nodesRect({v.node(2), v.node(3)});
    const int history = v.doc.historySize();
    const QPoint from = handle == Handle::Move ? v.centreOf(2) + QPoint(2, 2) : v.at(handle);
    v.drag(line(from, from + QPoint(-30, 25)), Qt::NoModifier, [&] {
        QVERIFY(v.transformTexts(2) != red);
        QVERIFY(v.view.m_bBusy);
        QTest::keyClick(v.view.windowHandle(), Qt::Key_Escape);
    });
    QCOMPARE(v.transformTexts(2), red);
    QCOMPARE(v.transformTexts(3), blue);
    QCOMPARE(v.doc.historySize(), history);
    QVERIFY(!v.view.m_bBusy);
    QCOMPARE(v.view.nodesRect({v.node(2), v.node(3)}), drawn);
    // Outside a drag Escape is left to the window.
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QVERIFY(!v.m()->viewKeyPress(&escape));
}

// A drag changes every selected node and is one undo step that brings back
// each stored text exactly; redo gives the dragged state again.
void TestManipulatorHandles::oneUndoStepForTheWholeSelection()
{
    View v;
    QTest::mouseClick(&v.view, Qt::LeftButton, Qt::NoModifier, v.centreOf(3));
    QTest::mouseClick(&v.view, Qt::LeftButton, Qt::ControlModifier, v.centreOf(2));
    const QStringList red = v.transformTexts(2), blue = v.transformTexts(3);
    const QPoint corner = v.at(Handle::ScaleTopRight);
    v.drag(line(corner, corner + QPoint(40, -20)), Qt::ShiftModifier);
    const QStringList redScaled = v.transformTexts(2), blueScaled = v.transformTexts(3);
    // Both grow, and spread from their middle.
    QVERIFY(v.node(2)->getScale().x > 1.3f && v.node(3)->getScale().x > 1.05f);
    QVERIFY(v.node(3)->getPosition().x - v.node(2)->getPosition().x > 40.5f);
    const QPoint knob = v.at(Handle::RotateZ);
    v.drag(arc(knob, v.view.nodesRect({v.node(2), v.node(3)}).center(), 45));
    QVERIFY(v.transformTexts(2)[1] != redScaled[1] && v.transformTexts(3)[1] != blueScaled[1]);

    v.doc.undo();
    QCOMPARE(v.transformTexts(2), redScaled);
    QCOMPARE(v.transformTexts(3), blueScaled);
    v.doc.undo();
    QCOMPARE(v.transformTexts(2), red);
    QCOMPARE(v.transformTexts(3), blue);
    v.doc.redo();
    QCOMPARE(v.transformTexts(2), redScaled);
    QCOMPARE(v.transformTexts(3), blueScaled);
}

// An undo that frees a dragged node while the mouse is still down ends the
// drag: every node goes back first, and later moves change nothing.
void TestManipulatorHandles::undoDuringADragEndsIt()
{
    View v;
    QTest::mouseClick(&v.view, Qt::LeftButton, Qt::NoModifier, v.centreOf(3));
    v.m()->copyNode();
    v.m()->pasteNode();
    NuvNode* copy = v.m()->currentNode();
    QVERIFY(copy && copy != v.node(3));
    QTest::mouseClick(&v.view, Qt::LeftButton, Qt::ControlModifier, v.centreOf(2));
    const QStringList red = v.transformTexts(2);
    const int history = v.doc.historySize();
    const QPoint corner = v.at(Handle::ScaleBottomRight);
    v.drag(line(corner, corner + QPoint(30, 30)), Qt::NoModifier, [&] {
        v.doc.undo(); // takes the pasted copy away
        QVERIFY(!v.view.m_bBusy);
        QCOMPARE(v.transformTexts(2), red);
        QMouseEvent move(QEvent::MouseMove, corner + QPoint(60, 60), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&v.view, &move);
    });
    QCOMPARE(v.transformTexts(2), red);
    QCOMPARE(v.doc.historySize(), history - 1);
}

// While the mouse drags, the manipulator tells the status bar what is done
// and the panels where the node is, on every move.
void TestManipulatorHandles::dragTellsStatusAndPosition()
{
    View v;
    QTest::mouseClick(&v.view, Qt::LeftButton, Qt::NoModifier, v.centreOf(2));
    QSignalSpy status(v.m(), &NuvManipulator::changeStatus);
    QSignalSpy moved(v.m(), &NuvManipulator::statusNodechanged);
    const QPoint knob = v.at(Handle::RotateZ);
    v.drag(arc(knob, v.pivot(), 20), Qt::NoModifier, [&] {
        QVERIFY(moved.count() >= 3);
        QVERIFY(status.count() >= 3);
        const QString said = status.last().first().toString();
        QVERIFY2(said.startsWith("Rotate Z: ") && std::abs(said.mid(10).chopped(1).toDouble() - 20) < 1, qPrintable(said));
    });
}

// The handles are drawn on the screen only: the frame that exports and
// thumbnails take has none, even with the overlays on and the node selected.
void TestManipulatorHandles::handlesNeverReachTheFrame()
{
    View v;
    QTest::mouseClick(&v.view, Qt::LeftButton, Qt::NoModifier, v.centreOf(2));
    v.view.repaint();
    const QImage screen = v.view.grab().toImage();
    const QPoint knob = v.at(Handle::RotateZ);
    QVERIFY(pixelsNear(screen.copy(QRect(knob - QPoint(3, 3), QSize(7, 7))), kZKnob) > 10);
    QImage thumbnail(640, 360, QImage::Format_ARGB32);
    v.view.grabThumbnail(thumbnail);
    QCOMPARE(pixelsNear(thumbnail, kZKnob), 0);
    // An export renders off screen at its own size.
    v.view.renderToTexture(true, 1280, 720, 0, 0, 1, 1);
    v.view.repaint();
    QImage exported(1280, 720, QImage::Format_ARGB32);
    v.view.grabThumbnail(exported);
    v.view.renderToTexture(false, 0, 0, 0, 0, 1, 1);
    QCOMPARE(pixelsNear(exported, kZKnob), 0);
    int red = 0;
    for (int y = 0; y < exported.height(); ++y)
        for (int x = 0; x < exported.width(); ++x)
            red += qRed(exported.pixel(x, y)) > 150 && qGreen(exported.pixel(x, y)) < 80;
    QVERIFY(red > 1000);
}

// A node kept in Euler angles counts on past a half turn, and a move keeps
// the angles as they were typed, even where other angles give the same turn.
void TestManipulatorHandles::eulerAnglesKeepCounting()
{
    View v;
    NuvNode* blue = v.node(3);
    blue->m_pAttribute->setAttrValue("use_euler", "1");
    blue->m_pAttribute->setAttrValue("rotate", "0,100,170");
    QTest::mouseClick(&v.view, Qt::LeftButton, Qt::NoModifier, v.centreOf(3));
    const QPoint centre = v.centreOf(3);
    v.drag(line(centre, centre + QPoint(-36, 0)));
    QCOMPARE(blue->m_pAttribute->attrValue("rotate", ""), QString("0,100,170"));
    QVERIFY(std::abs(blue->getPosition().x - 30) < 0.5);

    blue->m_pAttribute->setAttrValue("rotate", "0,0,170");
    QPointF pivot;
    v.view.viewPoint(blue->getFullTransform().getTrans(), pivot);
    v.drag(arc(v.at(Handle::RotateZ), pivot, 30));
    const Ogre::Vector3 angles = blue->m_pAttribute->attrValue("rotate", Ogre::Vector3::ZERO);
    QVERIFY2(std::abs(angles.z - 200) < 1 && angles.x == 0 && angles.y == 0,
             qPrintable(blue->m_pAttribute->attrValue("rotate", "")));
}

NUV_TEST_MAIN(TestManipulatorHandles)
#include "tst_manipulatorhandles.moc"
