#include "nuvtestenv.h"

#include "nuvattribute.h"
#include "nuvlightnode.h"
#include "nuvmanipulator.h"
#include "nuvnode.h"
#include "nuvpresentation.h"
#include "nuvshapeelement.h"
#include "nuvslide.h"
#include "nuvxmlutil.h"
#include "qogreglwidget.h"

#include <QAction>
#include <QClipboard>
#include <QDomDocument>
#include <QMenu>
#include <QMimeData>
#include <QSignalSpy>

Q_DECLARE_METATYPE(NuvNode*)

namespace {

// Two 20 x 20 squares left and right of the centre, 30 units out. In a
// 640 x 360 view 100 units span the height, so their centres land about
// 108 pixels either side of x = 320 (a little above y = 180, for the
// camera's slight downward tilt).
const char* const kDoc =
    "<presentation size='1280:720:Pixel:72:Pixel/Inch:1' "
    "background=\"&lt;node type='backgroundnode' backgroundtype='color' backgroundcolor='1,1,1,1'/&gt;\">"
    "<slide id='1' name='main'>"
    "<node nodeid='2' name='Left' type='basenode' width='20' height='20' depth='1' pos='-30,0,0'>"
    "<shapeelement shapetype='rect' fillcolor='1,0,0'/></node>"
    "<node nodeid='3' name='Right' type='basenode' width='20' height='20' depth='1' pos='30,0,0'>"
    "<shapeelement shapetype='rect' fillcolor='0,0,1'/></node>"
    "</slide></presentation>";

const QPoint kLeft(212, 176);
const QPoint kRight(428, 176);
const QPoint kEmpty(320, 320);

struct View
{
    View()
    {
        view.resize(640, 360);
        loaded = doc.initialize(kDoc);
        view.setNuvPresentation(&doc);
        view.show();
        exposed = QTest::qWaitForWindowExposed(&view);
    }
    ~View() { view.setNuvPresentation(nullptr); }

    NuvManipulator* m() { return view.m_pManipulator; }
    NuvNode* node(int id) { return doc.findNode(id); }
    QVector<NuvNode*>& top() { return doc.currentSlide()->m_pRoot->m_children; }
    void trigger(const QString& text)
    {
        for (QAction* a : m()->m_pEditMenu->actions())
            if (a->text() == text) {
                a->trigger();
                return;
            }
        QFAIL(qPrintable("no action " + text));
    }
    void mouse(QEvent::Type type, const QPoint& pos, Qt::MouseButtons buttons,
               Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QMouseEvent e(type, pos, type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, buttons, modifiers);
        QApplication::sendEvent(&view, &e);
    }
    void drag(const QPoint& from, const QPoint& to)
    {
        mouse(QEvent::MouseButtonPress, from, Qt::LeftButton);
        mouse(QEvent::MouseMove, (from + to) / 2, Qt::LeftButton);
        mouse(QEvent::MouseMove, to, Qt::LeftButton);
        mouse(QEvent::MouseButtonRelease, to, Qt::NoButton);
    }
    QImage render() { return view.renderImage(640, 360); }

    QOgreGLWidget view{nullptr, false};
    NuvPresentation doc{&view};
    bool loaded = false;
    bool exposed = false;
};

// Records the manipulator's signals in order, each with the selection as
// it stood when the signal came.
struct Recorder
{
    explicit Recorder(NuvManipulator* m)
    {
        auto note = [this, m](const QString& what, NuvNode* n) {
            events << what;
            nodes << n;
            selectedThen << m->m_selNodes.contains(n);
        };
        QObject::connect(m, &NuvManipulator::selNodeChanged, &context, [=] { note("changed", nullptr); });
        QObject::connect(m, &NuvManipulator::addNodeTree, &context, [=](NuvNode* n) { note("add", n); });
        QObject::connect(m, &NuvManipulator::delNodeTree, &context, [=](NuvNode* n) { note("del", n); });
        QObject::connect(m, &NuvManipulator::selNodeTree, &context,
                         [=](NuvNode* n, QItemSelectionModel::SelectionFlags f) {
                             note(f == QItemSelectionModel::Clear ? "clear" : "select", n);
                         });
    }
    QObject context; // ends the connections with the recorder
    QStringList events;
    QVector<NuvNode*> nodes;
    QVector<bool> selectedThen;
};

int countColour(const QImage& image, QRgb colour)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += image.pixel(x, y) == colour;
    return n;
}

} // namespace

class TestManipulator : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void clickSelects();
    void undoRestoresChange();
    void copyPasteAddsNode();
    void deleteUnselectsBeforeFreeing();
    void cutThenPaste();
    void dragMovesSelection();
    void addModeCreatesNodeInDraggedBox();
    void lightDragTurnsLight();
    void formatBrushClick();
};

void TestManipulator::initTestCase()
{
    qRegisterMetaType<NuvNode*>();
    qRegisterMetaType<QItemSelectionModel::SelectionFlags>();
}

void TestManipulator::clickSelects()
{
    View v;
    QVERIFY(v.loaded && v.exposed);
    QSignalSpy changed(v.m(), &NuvManipulator::selNodeChanged);
    QSignalSpy tree(v.m(), &NuvManipulator::selNodeTree);

    QTest::mouseClick(&v.view, Qt::LeftButton, Qt::NoModifier, kLeft);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(v.m()->m_selNodes, QVector<NuvNode*>{v.node(2)});
    QCOMPARE(tree.count(), 1);
    QCOMPARE(tree.first().at(0).value<NuvNode*>(), v.node(2));
    QCOMPARE(tree.first().at(1).value<QItemSelectionModel::SelectionFlags>(), QItemSelectionModel::ClearAndSelect);

    QTest::mouseClick(&v.view, Qt::LeftButton, Qt::NoModifier, kRight);
    QCOMPARE(changed.count(), 2);
    QCOMPARE(v.m()->currentNode(), v.node(3));
    // Clicking the one selected node again changes nothing.
    QTest::mouseClick(&v.view, Qt::LeftButton, Qt::NoModifier, kRight);
    QCOMPARE(changed.count(), 2);

    // Ctrl adds and removes.
    QTest::mouseClick(&v.view, Qt::LeftButton, Qt::ControlModifier, kLeft);
    QCOMPARE(v.m()->m_selNodes, (QVector<NuvNode*>{v.node(3), v.node(2)}));
    QTest::mouseClick(&v.view, Qt::LeftButton, Qt::ControlModifier, kLeft);
    QCOMPARE(v.m()->m_selNodes, QVector<NuvNode*>{v.node(3)});

    QTest::mouseClick(&v.view, Qt::LeftButton, Qt::NoModifier, kEmpty);
    QVERIFY(v.m()->m_selNodes.isEmpty());
    QCOMPARE(tree.last().at(1).value<QItemSelectionModel::SelectionFlags>(), QItemSelectionModel::Clear);

    // A view that takes no input (an export runs) ignores clicks.
    v.m()->m_bInteractive = false;
    const int before = changed.count();
    QTest::mouseClick(&v.view, Qt::LeftButton, Qt::NoModifier, kLeft);
    QCOMPARE(changed.count(), before);
    QVERIFY(v.m()->m_selNodes.isEmpty());
}

void TestManipulator::undoRestoresChange()
{
    View v;
    const QImage original = v.render();
    NuvNode* left = v.node(2);
    QDomDocument h;
    QDomElement record = h.createElement("history");
    record.setAttribute("type", "updnode");
    record.setAttribute("slideid", 1);
    h.appendChild(record);
    QDomNode recordNode = record;
    const QString green = "<style><shape fillcolor='0,1,0'/></style>";
    left->beginEndStyleHistory(recordNode, green);
    left->setStyleDefine(green);
    v.doc.addHistory(GetNodeXml(record));
    const QImage changed = v.render();
    QVERIFY(changed != original);

    v.trigger("Undo");
    QCOMPARE(left->m_pShape->m_pAttribute->attrValue("fillcolor", ""), QString("1,0,0"));
    QCOMPARE(v.render(), original);
    v.trigger("Redo");
    QCOMPARE(v.render(), changed);
}

void TestManipulator::copyPasteAddsNode()
{
    View v;
    v.m()->addNode(v.node(2), false);
    v.trigger("Copy");
    const QMimeData* mime = QApplication::clipboard()->mimeData();
    QVERIFY(mime && mime->hasFormat(NuvManipulator::kMimeType));

    Recorder rec(v.m());
    const int history = v.doc.historySize();
    v.trigger("Paste");
    QCOMPARE(v.top().size(), 3);
    NuvNode* copy = v.top().last();
    QVERIFY(copy->nodeId() != 2 && copy->nodeId() != 3);
    QCOMPARE(copy->m_pAttribute->attrValue("pos", ""), QString("-27,-3,0"));
    QCOMPARE(copy->m_pShape->m_pAttribute->attrValue("fillcolor", ""), QString("1,0,0"));
    QCOMPARE(v.m()->m_selNodes, QVector<NuvNode*>{copy});
    QCOMPARE(v.doc.historySize(), history + 1);
    // The tree hears of the new node before it is selected.
    const int added = rec.events.indexOf("add");
    QVERIFY(added >= 0 && rec.nodes[added] == copy);
    QVERIFY(added < rec.events.lastIndexOf("select"));

    // Undo frees the pasted node, which is selected: unselected first.
    const int copyId = copy->nodeId();
    rec.events.clear();
    rec.nodes.clear();
    rec.selectedThen.clear();
    v.trigger("Undo");
    QCOMPARE(v.top().size(), 2);
    QVERIFY(!v.doc.findNode(copyId));
    QVERIFY(v.m()->m_selNodes.isEmpty());
    const int removed = rec.events.indexOf("del");
    QVERIFY(removed >= 0);
    QVERIFY(!rec.selectedThen[removed]);
    v.trigger("Redo");
    QVERIFY(v.doc.findNode(copyId));

    // Pasting again gives another node with an id of its own.
    v.trigger("Paste");
    QCOMPARE(v.top().size(), 4);
    QVERIFY(v.top().last()->nodeId() != copyId);
}

void TestManipulator::deleteUnselectsBeforeFreeing()
{
    View v;
    const QImage original = v.render();
    v.m()->addNode(v.node(2), false);
    v.m()->addNode(v.node(3), false);
    Recorder rec(v.m());
    v.trigger("Delete");
    QVERIFY(v.top().isEmpty());
    QVERIFY(v.m()->m_selNodes.isEmpty());
    QCOMPARE(rec.events.count("del"), 2);
    for (int i = 0; i < rec.events.size(); ++i)
        if (rec.events[i] == "del")
            QVERIFY(!rec.selectedThen[i]);
    QVERIFY(rec.events.indexOf("changed") < rec.events.indexOf("del"));
    QCOMPARE(countColour(v.render(), qRgba(255, 255, 255, 255)), 640 * 360);

    // One step brings both back, in place.
    v.trigger("Undo");
    QCOMPARE(v.top().size(), 2);
    QCOMPARE(v.top()[0]->nodeId(), 2);
    QCOMPARE(v.top()[1]->nodeId(), 3);
    QCOMPARE(v.render(), original);
    v.trigger("Redo");
    QVERIFY(v.top().isEmpty());
}

void TestManipulator::cutThenPaste()
{
    View v;
    v.m()->addNode(v.node(3), false);
    v.trigger("Cut");
    QCOMPARE(v.top().size(), 1);
    QVERIFY(!v.node(3));
    v.trigger("Paste");
    QCOMPARE(v.top().size(), 2);
    QCOMPARE(v.top().last()->m_pShape->m_pAttribute->attrValue("fillcolor", ""), QString("0,0,1"));
    // Cut and paste are two steps.
    v.trigger("Undo");
    v.trigger("Undo");
    QCOMPARE(v.top().size(), 2);
    QVERIFY(v.node(3));
}

void TestManipulator::dragMovesSelection()
{
    View v;
    QSignalSpy status(v.m(), &NuvManipulator::statusNodechanged);
    const int history = v.doc.historySize();
    // 36 pixels are 10 units at the nodes' depth.
    v.drag(kLeft, kLeft + QPoint(36, 0));
    QCOMPARE(v.m()->m_selNodes, QVector<NuvNode*>{v.node(2)});
    const Ogre::Vector3 pos = v.node(2)->m_pAttribute->attrValue("pos", Ogre::Vector3::ZERO);
    QVERIFY2(std::abs(pos.x + 20) < 0.5 && std::abs(pos.y) < 0.1 && pos.z == 0, qPrintable(v.node(2)->m_pAttribute->attrValue("pos", "")));
    QVERIFY(!status.isEmpty());
    QVERIFY(!v.view.m_bBusy);
    QCOMPARE(v.doc.historySize(), history + 1);
    v.trigger("Undo");
    QCOMPARE(v.node(2)->m_pAttribute->attrValue("pos", ""), QString("-30,0,0"));

    // A click without a move records nothing.
    QTest::mouseClick(&v.view, Qt::LeftButton, Qt::NoModifier, kRight);
    QCOMPARE(v.doc.historySize(), history);
}

void TestManipulator::addModeCreatesNodeInDraggedBox()
{
    View v;
    Recorder rec(v.m());
    QSignalSpy finished(v.m(), &NuvManipulator::addNodeFinish);
    v.m()->setAddNodeMode("<node name='Disc' type='basenode' width='5' height='5'>"
                          "<shapeelement shapetype='ellipse'/></node>",
                          "<style><shape fillcolor='0,1,0'/></style>");
    QVERIFY(v.m()->isAddNodeMode());
    // 72 pixels are 20 units on the plane z = 0.
    v.drag(QPoint(284, 220), QPoint(356, 292));
    QCOMPARE(v.top().size(), 3);
    NuvNode* disc = v.top().last();
    QVERIFY(std::abs(disc->m_pAttribute->attrValue("width", 0.0) - 20) < 0.5);
    QVERIFY(std::abs(disc->m_pAttribute->attrValue("height", 0.0) - 20) < 0.5);
    QCOMPARE(disc->m_pShape->m_pAttribute->attrValue("fillcolor", ""), QString("0,1,0"));
    QCOMPARE(v.m()->m_selNodes, QVector<NuvNode*>{disc});
    QCOMPARE(finished.count(), 1);
    QVERIFY(!v.m()->isAddNodeMode());
    QVERIFY(rec.events.indexOf("add") < rec.events.lastIndexOf("select"));
    const QImage image = v.render();
    int green = 0;
    for (int y = 190; y < 330; ++y)
        for (int x = 250; x < 390; ++x)
            green += qGreen(image.pixel(x, y)) > 150 && qRed(image.pixel(x, y)) < 40;
    QVERIFY2(green > 2000, qPrintable(QString::number(green)));
    v.trigger("Undo");
    QCOMPARE(v.top().size(), 2);
}

void TestManipulator::lightDragTurnsLight()
{
    View v;
    NuvLightNode* light = v.doc.m_lights[0];
    light->m_diffuse = QColor(0, 255, 0);
    v.m()->setEditLight(true);
    // The gizmo is a disc in the light's colour.
    const QImage image = v.render();
    QPoint sum;
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) == qRgb(0, 255, 0))
                sum += QPoint(x, y), ++n;
    QVERIFY(n > 50);
    const QPoint gizmo = sum / n;

    QSignalSpy changed(v.m(), &NuvManipulator::lightChange);
    const float angleX = light->m_fAngleX, angleY = light->m_fAngleY;
    // A click on the handle turns nothing and leaves the document unmodified.
    v.mouse(QEvent::MouseButtonPress, gizmo, Qt::LeftButton);
    v.mouse(QEvent::MouseButtonRelease, gizmo, Qt::NoButton);
    QVERIFY(!v.doc.m_bModified);
    v.drag(gizmo, gizmo + QPoint(20, 10));
    QVERIFY(changed.count() >= 2);
    QCOMPARE(light->m_fAngleX, angleX + 10);
    QCOMPARE(light->m_fAngleY, angleY + 5);
    // The turned light is saved with the document, so the document counts as changed.
    QVERIFY(v.doc.m_bModified);
    // No node was touched.
    QVERIFY(v.m()->m_selNodes.isEmpty());
}

void TestManipulator::formatBrushClick()
{
    View v;
    v.m()->addNode(v.node(2), false);
    v.m()->startFormating(0);
    QCOMPARE(v.m()->m_nFormatState, 0);
    QVERIFY(v.m()->m_szFormatStyle.contains("fillcolor='1,0,0'"));
    QSignalSpy brush(v.m(), &NuvManipulator::formatingStyle);
    QSignalSpy done(v.m(), &NuvManipulator::startFormatingFinish);
    QTest::mouseClick(&v.view, Qt::LeftButton, Qt::NoModifier, kRight);
    QCOMPARE(v.m()->m_selNodes, QVector<NuvNode*>{v.node(3)});
    QCOMPARE(brush.count(), 1);
    QCOMPARE(done.count(), 1);
    QCOMPARE(v.m()->m_nFormatState, -1);
}

NUV_TEST_MAIN(TestManipulator)
#include "tst_manipulator.moc"
