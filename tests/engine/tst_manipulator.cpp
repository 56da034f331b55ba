/*
 * Drives NuvManipulator through a shown view with real mouse and key events: selection by clicks,
 * copy, cut, paste and delete, drags that move nodes or turn the light, add-node mode, the format
 * brush, drag-and-drop from the tree, and in-place text and image editing. Most tests check three
 * things together: the selection and signals, the size of the document's undo history, and
 * rendered pictures compared before and after undo. Recorder logs the manipulator's signals along
 * with whether each node was selected at that moment, so a test can require a node to be
 * unselected before the tree hears of its removal.
 */
#include "nuvhostilexml.h"
#include "nuvtestview.h"
#include "nuvtestenv.h"
#include "nuvtestpictures.h"

#include "nuvattribute.h"
#include "nuvlightnode.h"
#include "nuvmanipulator.h"
#include "nuvnode.h"
#include "nuvtextelement.h"
#include "nuvtextnodeeditor.h"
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
#include <QPlainTextEdit>
#include <QRegularExpression>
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

// 212 and 428 are 320 minus and plus 108 from the layout note above, and y = 176 is just above the
// middle; kEmpty lies below both squares on the white background.
const QPoint kLeft(212, 176);
const QPoint kRight(428, 176);
const QPoint kEmpty(320, 320);

// Four squares in a row (ids 2 to 5); the third holds a small one (id 6).
const char* const kRowDoc =
    "<presentation size='1280:720:Pixel:72:Pixel/Inch:1' "
    "background=\"&lt;node type='backgroundnode' backgroundtype='color' backgroundcolor='1,1,1,1'/&gt;\">"
    "<slide id='1' name='main'>"
    "<node nodeid='2' name='A' type='basenode' width='10' height='10' depth='1' pos='-45,0,0'>"
    "<shapeelement shapetype='rect' fillcolor='1,0,0'/></node>"
    "<node nodeid='3' name='B' type='basenode' width='10' height='10' depth='1' pos='-15,0,0'>"
    "<shapeelement shapetype='rect' fillcolor='0,1,0'/></node>"
    "<node nodeid='4' name='C' type='basenode' width='10' height='10' depth='1' pos='15,0,0'>"
    "<shapeelement shapetype='rect' fillcolor='0,0,1'/>"
    "<node nodeid='6' name='c' type='basenode' width='4' height='4' depth='1' pos='0,10,0'>"
    "<shapeelement shapetype='rect' fillcolor='0,0,0'/></node></node>"
    "<node nodeid='5' name='D' type='basenode' width='10' height='10' depth='1' pos='45,0,0'>"
    "<shapeelement shapetype='rect' fillcolor='1,1,0'/></node>"
    "</slide></presentation>";

// A red text above a blue square and an image node on the right.
const char* const kTextDoc =
    "<presentation size='1280:720:Pixel:72:Pixel/Inch:1' "
    "background=\"&lt;node type='backgroundnode' backgroundtype='color' backgroundcolor='1,1,1,1'/&gt;\">"
    "<slide id='1' name='main'>"
    "<node nodeid='2' name='Hello' type='basenode' subtype='text' width='40' height='12' depth='1' pos='0,15,0'>"
    "<textelement text='Hello' font='DejaVu Sans' fontsize='200' type='1' depth='2' fillcolor='1,0,0'/></node>"
    "<node nodeid='3' name='Logo' type='basenode' width='20' height='20' depth='1' pos='-30,-20,0'>"
    "<shapeelement shapetype='rect' fillcolor='0,0,1'/></node>"
    "<node nodeid='4' name='Photo' type='imagenode' image='' width='20' height='20' pos='35,-20,0'/>"
    "</slide></presentation>";

struct View : nuvtest::ShownView
{
    explicit View(const char* xml = kDoc) : ShownView(xml) {}

    // The slide root's children, that is the slide's top-level nodes, as a live reference.
    QVector<NuvNode*>& top() { return doc.currentSlide()->m_pRoot->m_children; }
    // Triggers the Edit-menu action whose text matches exactly, and fails the test if there is
    // none.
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
        // Press and release report the left button as the one that changed; a move reports none,
        // and buttons gives what is held down.
        QMouseEvent e(type, pos, type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, buttons, modifiers);
        QApplication::sendEvent(&view, &e);
    }
    // Press, one move half way, one move to the end, then release, so the manipulator sees the
    // drag in two steps.
    void drag(const QPoint& from, const QPoint& to)
    {
        mouse(QEvent::MouseButtonPress, from, Qt::LeftButton);
        mouse(QEvent::MouseMove, (from + to) / 2, Qt::LeftButton);
        mouse(QEvent::MouseMove, to, Qt::LeftButton);
        mouse(QEvent::MouseButtonRelease, to, Qt::NoButton);
    }
    QImage render() { return view.renderImage(640, 360); }
};

// Records the manipulator's signals in order, each with the selection as
// it stood when the signal came.
struct Recorder
{
    explicit Recorder(NuvManipulator* m)
    {
        // note stores the event, its node and whether m has that node in m_selNodes when the
        // signal arrives, in three parallel lists.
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
                             // A Clear flag is logged as 'clear', and any other flag as 'select'.
                             note(f == QItemSelectionModel::Clear ? "clear" : "select", n);
                         });
        // A multi-node selection logs one 'select' per node.
        QObject::connect(m, &NuvManipulator::selNodesTree, &context, [=](const QVector<NuvNode*>& selected) {
            for (NuvNode* n : selected)
                note("select", n);
        });
    }
    QObject context; // ends the connections with the recorder
    QStringList events;
    QVector<NuvNode*> nodes;
    QVector<bool> selectedThen;
};

// A slide's nodes as ids, children in brackets: "2,3,4(6),5".
QString structure(const NuvNode* parent)
{
    // Each level joins ids with commas; a node with children is followed by their structure in
    // brackets.
    QStringList parts;
    for (const NuvNode* n : parent->m_children)
        parts << QString::number(n->nodeId()) + (n->m_children.isEmpty() ? QString() : "(" + structure(n) + ")");
    return parts.join(',');
}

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
    void hostileClipboardPastesNothing();
    void deleteUnselectsBeforeFreeing();
    void cutThenPaste();
    void dragMovesSelection();
    void addModeCreatesNodeInDraggedBox();
    void lightDragTurnsLight();
    void formatBrushClick();
    void dragNodeMovesToFinalPlaces_data();
    void dragNodeMovesToFinalPlaces();
    void editTextInView_data();
    void editTextInView();
    void editKeptBeforeOtherChanges();
    void editDroppedWhenNodeIsFreed();
    void editImageAsksForPicture_data();
    void editImageAsksForPicture();
};

void TestManipulator::initTestCase()
{
    // Registered so that QSignalSpy can store NuvNode* and selection-flag arguments.
    qRegisterMetaType<NuvNode*>();
    qRegisterMetaType<QItemSelectionModel::SelectionFlags>();
}

void TestManipulator::clickSelects()
{
    View v;
    QVERIFY(v.loaded && v.exposed);
    QSignalSpy changed(v.m(), &NuvManipulator::selNodeChanged);
    QSignalSpy tree(v.m(), &NuvManipulator::selNodeTree);

    // A plain click selects only the node under it: one selNodeChanged and one tree signal with
    // ClearAndSelect.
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
    // Ctrl-click appends to the selection, so the earlier node stays first; a second Ctrl-click on
    // the same node takes it out.
    QCOMPARE(v.m()->m_selNodes, (QVector<NuvNode*>{v.node(3), v.node(2)}));
    QTest::mouseClick(&v.view, Qt::LeftButton, Qt::ControlModifier, kLeft);
    QCOMPARE(v.m()->m_selNodes, QVector<NuvNode*>{v.node(3)});

    // A click on the empty background clears the selection and tells the tree with the Clear flag.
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
    // An 'updnode' history record for slide 1 is built by hand: it goes to beginEndStyleHistory
    // with the green style before setStyleDefine applies that style, and addHistory then stores it
    // as one undo step.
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

    // Undo must bring back both the stored colour and the exact picture, and redo the changed
    // picture.
    v.trigger("Undo");
    QCOMPARE(left->m_pShape->m_pAttribute->attrValue("fillcolor", ""), QString("1,0,0"));
    QCOMPARE(v.render(), original);
    v.trigger("Redo");
    QCOMPARE(v.render(), changed);
}

void TestManipulator::copyPasteAddsNode()
{
    View v;
    // addNode(node, false) puts the left square in the selection before the copy.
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
    // The paste lands 3 units right of and 3 below the copied -30,0,0.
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
    // The logs are cleared so the indexes below see only the signals from the undo.
    rec.events.clear();
    rec.nodes.clear();
    rec.selectedThen.clear();
    v.trigger("Undo");
    QCOMPARE(v.top().size(), 2);
    QVERIFY(!v.doc.findNode(copyId));
    QVERIFY(v.m()->m_selNodes.isEmpty());
    const int removed = rec.events.indexOf("del");
    QVERIFY(removed >= 0);
    // When 'del' arrives the node must already be out of the selection.
    QVERIFY(!rec.selectedThen[removed]);
    v.trigger("Redo");
    QVERIFY(v.doc.findNode(copyId));

    // Pasting again gives another node with an id of its own.
    v.trigger("Paste");
    QCOMPARE(v.top().size(), 4);
    QVERIFY(v.top().last()->nodeId() != copyId);
}

// Nodes on the clipboard nested past any real copy, through entities or in
// UTF-7 (another program may have put them there): Paste adds nothing.
void TestManipulator::hostileClipboardPastesNothing()
{
    View v;
    const int history = v.doc.historySize();
    // Each hostile form goes on the clipboard in turn; top() must keep its two loaded nodes, and
    // the history must not grow.
    for (const nuvtest::HostileXml& form : nuvtest::hostileXml("nodes")) {
        auto* mime = new QMimeData;
        mime->setData(NuvManipulator::kMimeType, form.text);
        QApplication::clipboard()->setMimeData(mime);
        v.trigger("Paste");
        QVERIFY2(v.top().size() == 2, form.name);
    }
    QCOMPARE(v.doc.historySize(), history);
}

void TestManipulator::deleteUnselectsBeforeFreeing()
{
    View v;
    const QImage original = v.render();
    v.m()->addNode(v.node(2), false);
    // Both squares are selected, so one Delete removes both.
    v.m()->addNode(v.node(3), false);
    Recorder rec(v.m());
    v.trigger("Delete");
    QVERIFY(v.top().isEmpty());
    QVERIFY(v.m()->m_selNodes.isEmpty());
    QCOMPARE(rec.events.count("del"), 2);
    // At every 'del' the node was already unselected, and the selection change came before the
    // first deletion.
    for (int i = 0; i < rec.events.size(); ++i)
        if (rec.events[i] == "del")
            QVERIFY(!rec.selectedThen[i]);
    QVERIFY(rec.events.indexOf("changed") < rec.events.indexOf("del"));
    // Every pixel is white, so nothing of either square is still drawn.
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
    // node(3) is null once the cut node has left the document.
    QVERIFY(!v.node(3));
    v.trigger("Paste");
    QCOMPARE(v.top().size(), 2);
    // The pasted node has the cut square's blue fill.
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
    // -30 + 10 = -20 along x, within half a unit; y and z stay put.
    QVERIFY2(std::abs(pos.x + 20) < 0.5 && std::abs(pos.y) < 0.1 && pos.z == 0, qPrintable(v.node(2)->m_pAttribute->attrValue("pos", "")));
    QVERIFY(!status.isEmpty());
    // m_bBusy is cleared after the release, so the view is not left in its drag state.
    QVERIFY(!v.view.m_bBusy);
    QCOMPARE(v.doc.historySize(), history + 1);
    // Undo puts the exact stored pos back.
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
    // The template asks for a 5 x 5 ellipse, but the dragged box sets the size, and the style
    // string gives the fill.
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
    // Making one node ends add mode and emits addNodeFinish once; the tree hears of the node
    // before it is selected.
    QVERIFY(!v.m()->isAddNodeMode());
    QVERIFY(rec.events.indexOf("add") < rec.events.lastIndexOf("select"));
    const QImage image = v.render();
    int green = 0;
    // The region 250..390 by 190..330 holds the disc; over 2000 clearly green pixels show it is
    // drawn with the style's fill.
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
    // A pure green diffuse colour lets the gizmo be found by its exact colour, and the mean of
    // those pixels is taken as its centre.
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
    // A drag of 20 pixels right and 10 down turns m_fAngleX by 10 and m_fAngleY by 5, with at
    // least two lightChange signals for the two moves.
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
    // startFormating(0) takes the selected node's style as the brush: state 0 and a style holding
    // its red fill.
    v.m()->startFormating(0);
    QCOMPARE(v.m()->m_nFormatState, 0);
    QVERIFY(v.m()->m_szFormatStyle.contains("fillcolor='1,0,0'"));
    QSignalSpy brush(v.m(), &NuvManipulator::formatingStyle);
    QSignalSpy done(v.m(), &NuvManipulator::startFormatingFinish);
    // One click applies the brush to the clicked node, selects it and ends formatting, setting the
    // state back to -1.
    QTest::mouseClick(&v.view, Qt::LeftButton, Qt::NoModifier, kRight);
    QCOMPARE(v.m()->m_selNodes, QVector<NuvNode*>{v.node(3)});
    QCOMPARE(brush.count(), 1);
    QCOMPARE(done.count(), 1);
    QCOMPARE(v.m()->m_nFormatState, -1);
    // Styles cover whole nodes, texts included: there is no character range.
    View t(kTextDoc);
    t.m()->addNode(t.node(2), false);
    t.m()->startFormating(0);
    // For a text node the brush kind is 'textshape'.
    QCOMPARE(t.m()->m_szFormatKind, QString("textshape"));
}

void TestManipulator::dragNodeMovesToFinalPlaces_data()
{
    // Moves as "node>parent@row", parent 0 being the slide root; rows are
    // the final places, as a tree shows them after a drop.
    QTest::addColumn<QString>("moves");
    QTest::addColumn<QString>("after");
    // Row 3 of the four is the end once 2 is taken out, giving '3,4(6),5,2'.
    QTest::newRow("first to the end") << "2>0@3" << "3,4(6),5,2";
    QTest::newRow("two to the top") << "3>0@0;5>0@1" << "3,5,2,4(6)";
    // Each row is a final place: 2 ends at row 2 and 4 at row 3, in whatever order the moves are
    // applied.
    QTest::newRow("two apart to the end") << "2>0@2;4>0@3" << "3,5,2,4(6)";
    QTest::newRow("under a node") << "2>5@0" << "3,4(6),5(2)";
    QTest::newRow("two under a node") << "2>5@0;3>5@1" << "4(6),5(2,3)";
    QTest::newRow("out of its parent") << "6>0@0" << "6,2,3,4,5";
    // A row past the end puts the node last.
    QTest::newRow("row past the end") << "2>0@99" << "3,4(6),5,2";
    // A node under its own child, two nodes under each other, or a node moved to where it already
    // stands all leave the tree as it was and add no history.
    QTest::newRow("under itself") << "4>6@0" << "2,3,4(6),5";
    QTest::newRow("into each other") << "2>3@0;3>2@0" << "2,3,4(6),5";
    QTest::newRow("where it stands") << "3>0@1" << "2,3,4(6),5";
}

void TestManipulator::dragNodeMovesToFinalPlaces()
{
    QFETCH(QString, moves);
    QFETCH(QString, after);
    View v(kRowDoc);
    NuvNode* root = v.doc.currentSlide()->m_pRoot;
    const QString before = structure(root);
    const bool changes = after != before;
    QVector<NuvNode*> nodes, parents;
    QVector<int> rows;
    for (const QString& move : moves.split(';')) {
        // '2>5@0' splits into node 2, parent 5 and row 0; a parent of 0 becomes nullptr, meaning
        // the slide root.
        const QStringList p = move.split(QRegularExpression("[>@]"));
        nodes << v.node(p[0].toInt());
        parents << (p[1].toInt() ? v.node(p[1].toInt()) : nullptr);
        rows << p[2].toInt();
    }
    // The order of the entries does not matter: the rows are final places.
    for (bool reversed : {false, true}) {
        // Each pass starts from the loaded tree, because a pass that changes it ends with an undo
        // that restores it.
        QVector<NuvNode*> n = nodes, pa = parents;
        QVector<int> r = rows;
        if (reversed) {
            std::reverse(n.begin(), n.end());
            std::reverse(pa.begin(), pa.end());
            std::reverse(r.begin(), r.end());
        }
        Recorder rec(v.m());
        const int history = v.doc.historySize();
        v.m()->dragNode(n, pa, r);
        QCOMPARE(structure(root), after);
        // A move that leaves the tree as it was adds no history step.
        QCOMPARE(v.doc.historySize(), history + (changes ? 1 : 0));
        // The tree moved its items itself: no tree signal.
        QVERIFY(!rec.events.contains("add") && !rec.events.contains("del"));
        if (!changes)
            continue;
        // One step puts every node back, and the tree hears of each move.
        v.trigger("Undo");
        QCOMPARE(structure(root), before);
        // The undo takes each node out and puts it back, removals before additions, so the tree
        // hears of every move.
        QCOMPARE(rec.events.count("del"), rec.events.count("add"));
        QVERIFY(rec.events.indexOf("del") < rec.events.indexOf("add"));
        // Redo reaches the same final tree, and the closing undo restores the tree for the
        // reversed pass.
        v.trigger("Redo");
        QCOMPARE(structure(root), after);
        v.trigger("Undo");
    }
}

void TestManipulator::editTextInView_data()
{
    // Keys typed into the editor; {S-Enter} is Shift+Enter, {Out} a click on
    // an empty spot of the view.
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("text");
    QTest::newRow("enter keeps") << "World{Enter}" << "World";
    QTest::newRow("shift enter breaks the line") << "Big{S-Enter}Text{Enter}" << "Big\nText";
    QTest::newRow("escape drops") << "World{Esc}" << "Hello";
    QTest::newRow("a click elsewhere keeps") << "World{Out}" << "World";
    QTest::newRow("unchanged") << "{Enter}" << "Hello";
    QTest::newRow("quotes and markup") << "Tom's \"<b>&{Enter}" << "Tom's \"<b>&";
}

void TestManipulator::editTextInView()
{
    QFETCH(QString, keys);
    QFETCH(QString, text);
    View v(kTextDoc);
    // Pictures without the selection marks, which the double click adds.
    v.view.m_bExportRender = true;
    v.view.activateWindow();
    // The editor gets keys only in an active window, so the test waits for the window to become
    // active.
    QVERIFY(QTest::qWaitForWindowActive(&v.view, nuvtest::kPatienceMs));
    NuvNode* hello = v.node(2);
    const QImage original = v.render();
    const QRectF bounds = v.view.nodeRect(hello);
    QVERIFY(!bounds.isEmpty());
    const int history = v.doc.historySize();
    QSignalSpy updated(v.m(), &NuvManipulator::updNodeTree);

    // A double click at the text's centre selects it and opens the editor, a child named
    // 'nodeTextEditor', over it.
    QTest::mouseDClick(&v.view, Qt::LeftButton, Qt::NoModifier, bounds.center().toPoint());
    QCOMPARE(v.m()->m_selNodes, QVector<NuvNode*>{hello});
    auto* editor = v.view.findChild<QPlainTextEdit*>("nodeTextEditor");
    QVERIFY(editor && editor->isVisible() && v.m()->textEditor());
    // It lies over the text, holding it, ready to be typed over.
    QVERIFY(editor->geometry().contains(bounds.center().toPoint()));
    QCOMPARE(editor->toPlainText(), QString("Hello"));
    // All of the text starts selected, so typing replaces it.
    QCOMPARE(editor->textCursor().selectedText(), QString("Hello"));

    // Splits before each '{' and after each '}', so 'Big{S-Enter}Text{Enter}' becomes 'Big',
    // '{S-Enter}', 'Text' and '{Enter}'; plain parts are typed key by key.
    for (const QString& part : keys.split(QRegularExpression("(?=\\{)|(?<=\\})"), Qt::SkipEmptyParts)) {
        if (part == "{Enter}")
            QTest::keyClick(editor, Qt::Key_Return);
        else if (part == "{S-Enter}")
            QTest::keyClick(editor, Qt::Key_Return, Qt::ShiftModifier);
        else if (part == "{Esc}")
            QTest::keyClick(editor, Qt::Key_Escape);
        else if (part == "{Out}")
            QTest::mouseClick(&v.view, Qt::LeftButton, Qt::NoModifier, kEmpty);
        else
            QTest::keyClicks(editor, part);
    }
    // The editor goes away only after the events are handled, so the check retries until it is
    // gone.
    QTRY_VERIFY(!v.view.findChild<QPlainTextEdit*>("nodeTextEditor"));
    QVERIFY(!v.m()->textEditor());
    QCOMPARE(hello->m_pText->m_pAttribute->attrValue("text", ""), text);
    // Unchanged text, left by Enter or Escape, adds no step and leaves the picture alone.
    const bool changed = text != "Hello";
    QCOMPARE(v.doc.historySize(), history + (changed ? 1 : 0));
    if (!changed) {
        QCOMPARE(v.render(), original);
        return;
    }
    // The name showed the text, so it follows; the tree hears of it.
    QCOMPARE(hello->m_pAttribute->attrValue("name", ""), QString(text).replace('\n', ' '));
    // updNodeTree fires once, for the edited node.
    QCOMPARE(updated.count(), 1);
    const QImage edited = v.render();
    // More than 200 changed pixels show that the new text was drawn.
    QVERIFY(nuvtest::changedPixels(original, edited) > 200);

    // One step takes text, name and picture back.
    v.trigger("Undo");
    QCOMPARE(hello->m_pText->m_pAttribute->attrValue("text", ""), QString("Hello"));
    QCOMPARE(hello->m_pAttribute->attrValue("name", ""), QString("Hello"));
    QCOMPARE(v.render(), original);
    v.trigger("Redo");
    QCOMPARE(hello->m_pText->m_pAttribute->attrValue("text", ""), text);
    QCOMPARE(v.render(), edited);
}

void TestManipulator::editKeptBeforeOtherChanges()
{
    View v(kTextDoc);
    NuvNode* hello = v.node(2);
    // The name now differs from the text, so the edit must leave it alone.
    hello->m_pAttribute->setAttrValue("name", "Greeting");
    v.m()->addNode(hello, false);
    // editNode opens the editor on the selected text node without a double click.
    v.m()->editNode();
    QVERIFY(v.m()->textEditor());
    QTest::keyClicks(v.m()->textEditor(), "Bye");
    // A delete while the edit is open keeps the edit first, as its own step.
    const int history = v.doc.historySize();
    // Two steps are added: first the open edit, then the delete.
    v.m()->delNode();
    QVERIFY(!v.m()->textEditor());
    QVERIFY(!v.node(2));
    QCOMPARE(v.doc.historySize(), history + 2);
    // The first undo brings back the node holding 'Bye'; the second undoes the edit.
    v.trigger("Undo");
    QCOMPARE(v.node(2)->m_pText->m_pAttribute->attrValue("text", ""), QString("Bye"));
    // A name of its own is left alone.
    QCOMPARE(v.node(2)->m_pAttribute->attrValue("name", ""), QString("Greeting"));
    v.trigger("Undo");
    QCOMPARE(v.node(2)->m_pText->m_pAttribute->attrValue("text", ""), QString("Hello"));
}

void TestManipulator::editDroppedWhenNodeIsFreed()
{
    View v(kTextDoc);
    v.m()->addNode(v.node(2), false);
    v.trigger("Copy");
    v.trigger("Paste");
    NuvNode* copy = v.top().last();
    v.m()->editNode();
    // The editor is open on the pasted copy.
    QVERIFY(v.m()->textEditor() && v.m()->textEditor()->node() == copy);
    QTest::keyClicks(v.m()->textEditor(), "Lost");
    const int history = v.doc.historySize();
    // Undoing the paste frees the node under edit: the edit goes with it.
    v.doc.undo();
    QVERIFY(!v.m()->textEditor());
    QCOMPARE(v.top().size(), 3);
    QCOMPARE(v.doc.historySize(), history - 1);
    QVERIFY(v.doc.canRedo());
}

void TestManipulator::editImageAsksForPicture_data()
{
    QTest::addColumn<bool>("readable");
    QTest::newRow("a picture") << true;
    QTest::newRow("not a picture") << false;
}

void TestManipulator::editImageAsksForPicture()
{
    QFETCH(bool, readable);
    View v(kTextDoc);
    v.view.m_bExportRender = true;
    NuvNode* photo = v.node(4);
    QTemporaryDir dir;
    // The file name holds an apostrophe, and the image attribute must hold the path exactly as
    // written.
    const QString file = dir.filePath("photo's.png");
    if (readable) {
        QImage picture(16, 16, QImage::Format_ARGB32);
        picture.fill(Qt::green);
        QVERIFY(picture.save(file));
    } else {
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly) && f.write("not a picture") > 0);
    }
    // The prompt log is cleared so that first() below is this edit's file request.
    NuvPrompt::clearLog();
    // The handler answers the open-file request with the prepared path and every other prompt with
    // the default answer.
    NuvPrompt::setHandler([&](const NuvPromptRequest& r) -> std::optional<QVariant> {
        if (r.kind == NuvPromptRequest::OpenFile)
            return file;
        return nuvtest::defaultAnswer(r);
    });
    const QImage before = v.render();
    const int history = v.doc.historySize();
    v.m()->addNode(photo, false);
    v.m()->editNode();
    // The default handler is put back as soon as editNode returns.
    nuvtest::installDefaultHandler();
    // An image node opens no text editor; it asks for a file instead.
    QVERIFY(!v.m()->textEditor());
    QCOMPARE(NuvPrompt::log().first().kind, NuvPromptRequest::OpenFile);
    // A file that cannot be read as a picture ends in a warning and leaves the image attribute and
    // the history unchanged.
    if (!readable) {
        QCOMPARE(NuvPrompt::log().last().kind, NuvPromptRequest::Warning);
        QCOMPARE(photo->m_pAttribute->attrValue("image", ""), QString());
        QCOMPARE(v.doc.historySize(), history);
        return;
    }
    QCOMPARE(photo->m_pAttribute->attrValue("image", ""), file);
    QCOMPARE(v.doc.historySize(), history + 1);
    // The green picture changes more than 100 pixels; undo restores the empty image attribute and
    // the first picture.
    QVERIFY(nuvtest::changedPixels(before, v.render()) > 100);
    v.trigger("Undo");
    QCOMPARE(photo->m_pAttribute->attrValue("image", ""), QString());
    QCOMPARE(v.render(), before);
}

NUV_TEST_MAIN(TestManipulator)
#include "tst_manipulator.moc"
