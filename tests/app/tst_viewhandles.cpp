/*
 * Drags the Z rotation knob and then the depth knob of a selected square in the 3D view, sending
 * the mouse events through the main window. It checks that both transform panels and the status
 * bar follow each drag, and that two undos put the node back. One document window, loaded with a
 * green square at the centre and a red one beside it, serves the whole test case: initTestCase
 * makes it and cleanupTestCase ends it.
 */
#include "nuvapptest.h"

#include "kvtstatusbar.h"
#include "nuvtranslate.h"
#include "tovraproperty.h"

#include "nuvattribute.h"
#include "nuvnode.h"

#include <QAction>
#include <QDoubleSpinBox>
#include <QMenu>
#include <QtMath>
#include <cmath>

using Handle = NuvManipulator::Handle;

namespace {

// A green square in the middle and a red one beside it, still.
const char* const kDocument =
    "<presentation size='1280:720:Pixel:72:Pixel/Inch:1' "
    "background=\"&lt;node type='backgroundnode' backgroundtype='color' backgroundcolor='1,1,1,1'/&gt;\">"
    "<slide id='1' name='main'>"
    "<node nodeid='2' name='Green' type='basenode' width='24' height='24' depth='4' animatestyle='0'>"
    "<shapeelement shapetype='rect' fillcolor='0,1,0'/></node>"
    "<node nodeid='3' name='Red' type='basenode' width='10' height='10' depth='4' pos='-45,0,0' animatestyle='0'>"
    "<shapeelement shapetype='rect' fillcolor='1,0,0'/></node>"
    "</slide></presentation>";

} // namespace

class TestViewHandles : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void panelsAndStatusFollowTheDrag();

private:
    QOgreGLWidget* view() { return m_window->main->m_pOgreWidget; }
    NuvManipulator* m() { return m_window->m(); }
    QDoubleSpinBox* box(NuvTranslate* panel, const char* name) { return panel->findChild<QDoubleSpinBox*>(name); }
    // Mouse events as the window system delivers them, at view points.
    QWindow* window() { return m_window->main->windowHandle(); }
    // Events go to the main window's handle, so view points are mapped into the main window's
    // coordinates first.
    QPoint inWindow(const QPoint& p) { return view()->mapTo(m_window->main.get(), p); }
    void press(const QPoint& p) { QTest::mousePress(window(), Qt::LeftButton, Qt::NoModifier, inWindow(p)); }
    void moveTo(const QPoint& p) { QTest::mouseMove(window(), inWindow(p)); }
    void release(const QPoint& p) { QTest::mouseRelease(window(), Qt::LeftButton, Qt::NoModifier, inWindow(p)); }

    // Lives from initTestCase to cleanupTestCase and is shared by every test function.
    std::unique_ptr<nuvtest::DocumentWindow> m_window;
};

void TestViewHandles::initTestCase()
{
    m_window = std::make_unique<nuvtest::DocumentWindow>(kDocument, 2);
    QVERIFY(m_window->ready);
    m_window->main->resize(1200, 800);
}

void TestViewHandles::cleanupTestCase()
{
    // The drags left the document modified, and the flag is cleared before the window is
    // destroyed.
    m_window->doc()->setModified(false);
    m_window.reset();
}

// While a knob is dragged the status bar says how far, and both transform
// panels show the node's new rotation and depth; undo takes the drag back.
void TestViewHandles::panelsAndStatusFollowTheDrag()
{
    NuvNode* green = m_window->node(2);
    // A click at the centre of the green node's rectangle on screen selects it.
    QTest::mouseClick(view(), Qt::LeftButton, Qt::NoModifier, view()->nodeRect(green).center().toPoint());
    QCOMPARE(m()->currentNode(), green);
    NuvTranslate* panels[2] = {nuvtest::formWidget<NuvTranslate>(*m_window->main->m_pProperty, "wndTranslate"),
                               m_window->main->m_pProperty->m_pTranslatePopup};
    KvtStatusbar* status = m_window->main->m_pStatusbar;

    // The Z knob swept 40° anticlockwise round the square's centre.
    const QPointF knob = m()->handlePosition(Handle::RotateZ);
    QPointF centre;
    // The green square has no position of its own, so the origin's screen point is the centre it
    // turns about.
    QVERIFY(view()->viewPoint(Ogre::Vector3::ZERO, centre));
    press(knob.toPoint());
    QPoint at;
    for (int degrees = 5; degrees <= 40; degrees += 5) {
        // Each step turns the knob's offset from the centre by minus the step's degrees. With
        // screen y growing downwards, that turn is anticlockwise. At 90°, an offset of (100, 0)
        // becomes (0, -100), straight up.
        const double a = -qDegreesToRadians(double(degrees));
        const QPointF d = knob - centre;
        at = (centre + QPointF(d.x() * std::cos(a) - d.y() * std::sin(a), d.x() * std::sin(a) + d.y() * std::cos(a)))
                 .toPoint();
        moveTo(at);
        for (NuvTranslate* panel : panels)
            QVERIFY2(std::abs(box(panel, "ed_RotateZ")->value() - degrees) < 1,
                     qPrintable(QString::number(box(panel, "ed_RotateZ")->value())));
        QVERIFY2(status->message().startsWith("Rotate Z: "), qPrintable(status->message()));
    }
    release(at);

    // The depth knob dragged up: the depth's scale follows in both panels.
    const QPoint depth = m()->handlePosition(Handle::Depth).toPoint();
    press(depth);
    // Two steps of 50 pixels up take the depth scale from 1 to 2, which the status bar shows as
    // 200%.
    moveTo(depth - QPoint(0, 50));
    moveTo(depth - QPoint(0, 100));
    for (NuvTranslate* panel : panels)
        QCOMPARE(box(panel, "ed_ScaleZ")->value(), 2.0);
    QCOMPARE(status->message(), QString("Depth 200%"));
    release(depth - QPoint(0, 100));

    // Edit > Undo, twice: the drags are one step each.
    for (QAction* a : m()->m_pEditMenu->actions())
        if (a->objectName() == "actionUndo") {
            a->trigger();
            for (NuvTranslate* panel : panels)
                QCOMPARE(box(panel, "ed_ScaleZ")->value(), 1.0);
            a->trigger();
        }
    for (NuvTranslate* panel : panels)
        QCOMPARE(box(panel, "ed_RotateZ")->value(), 0.0);
    // The orientation must be back to identity within a hundredth of a degree.
    QVERIFY(green->getOrientation().equals(Ogre::Quaternion::IDENTITY, Ogre::Degree(0.01f)));
}

NUV_TEST_MAIN(TestViewHandles)
#include "tst_viewhandles.moc"
