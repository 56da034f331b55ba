/*
 * Tests that KvtNodeTree keeps a tree widget and a presentation's node hierarchy in step in both
 * directions. Each test builds a Fixture, which configures an NuvInternalTree, routes the
 * manipulator's add, delete, update and select signals into the sync object and the tree's click,
 * edit and drop signals back into it, then loads the document and rebuilds the tree. Tests then
 * drive either the engine (manipulator calls and Edit menu actions) or the tree (mouse clicks, the
 * item editor, drags). Results are compared as outlines, where parentheses hold children and '*'
 * marks a selected item, and through undo history sizes, which show which changes record a step.
 */
#include "nuvtestenv.h"
#include "nuvtestdrag.h"
#include "nuvtesttree.h"

#include "kvtnodetree.h"

#include "nuvinternaltree.h"

#include "nuvattribute.h"
#include "nuvmanipulator.h"
#include "nuvnode.h"
#include "nuvpresentation.h"
#include "nuvslide.h"
#include "qogreglwidget.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMenu>
#include <QRegularExpression>
#include <functional>

// The drops below are real internal moves, in the toolkit's drag loop.
static const bool s_minimalPlatform = qputenv("QT_QPA_PLATFORM", "minimal");

namespace {

// A (2), B (3), C (4) holding c (6), D (5) and a text (7).
const char* const kDoc =
    "<presentation size='1280:720:Pixel:72:Pixel/Inch:1'><slide id='1' name='main'>"
    "<node nodeid='2' name='A' type='basenode' width='10' height='10' pos='-45,0,0'><shapeelement shapetype='rect'/></node>"
    "<node nodeid='3' name='B' type='basenode' width='10' height='10' pos='-15,0,0'><shapeelement shapetype='rect'/></node>"
    "<node nodeid='4' name='C' type='basenode' width='10' height='10' pos='15,0,0'><shapeelement shapetype='rect'/>"
    "<node nodeid='6' name='c' type='basenode' width='4' height='4' pos='0,10,0'><shapeelement shapetype='rect'/></node>"
    "</node>"
    "<node nodeid='5' name='D' type='basenode' width='10' height='10' pos='45,0,0'><shapeelement shapetype='rect'/></node>"
    "<node nodeid='7' name='Hello' type='basenode' subtype='text' width='30' height='10' pos='0,-20,0'>"
    "<textelement text='Hello'/></node>"
    "</slide></presentation>";

// kDoc as treeOutline prints it with nothing selected. Tests expect it again after undoing their
// changes.
const QString kOriginal = "A,B,C(c),D,Hello";

// A tree window wired to a view and its document the way the tool bar and the
// timeline wire theirs.
struct Fixture
{
    QWidget window;
    // Parented to window, which deletes it when window, the first member, is destroyed last.
    NuvInternalTree* tree;
    // Declared before doc so it exists when doc takes its address, and destroyed after doc.
    QOgreGLWidget view{nullptr, false};
    NuvPresentation doc{&view};
    // As the last member it is destroyed first, before the document and view it refers to.
    std::unique_ptr<KvtNodeTree> sync;

    // The tree is configured and every signal connected before the document is loaded and rebuild
    // fills the tree. define defaults to kDoc; manyNodesStayInStep passes a larger document.
    explicit Fixture(const QString& define = kDoc)
    {
        auto* layout = new QHBoxLayout(&window);
        layout->setContentsMargins(0, 0, 0, 0);
        tree = new NuvInternalTree(&window);
        KvtNodeTree::configureTree(tree);
        layout->addWidget(tree);
        sync = std::make_unique<KvtNodeTree>(tree, &view);
        NuvManipulator* m = view.m_pManipulator;
        // Each connection uses the tree as context, so it is dropped once the tree is deleted; the
        // lambdas reach sync through the captured fixture.
        QObject::connect(m, &NuvManipulator::addNodeTree, tree, [this](NuvNode* n) { sync->addNode(n); });
        QObject::connect(m, &NuvManipulator::delNodeTree, tree, [this](NuvNode* n) { sync->delNode(n); });
        QObject::connect(m, &NuvManipulator::updNodeTree, tree, [this](NuvNode* n) { sync->updNode(n); });
        QObject::connect(m, &NuvManipulator::selNodeTree, tree,
                         [this](NuvNode* n, QItemSelectionModel::SelectionFlags f) { sync->selNode(n, f); });
        QObject::connect(m, &NuvManipulator::selNodesTree, tree, [this](QVector<NuvNode*> n) { sync->selNodes(n); });
        // Only clicks push the tree's selection to the engine; drivesSelection checks that nothing
        // is then sent back to the tree.
        QObject::connect(tree, &QTreeWidget::itemClicked, tree, [this] { sync->pickSelectedItems(); });
        QObject::connect(tree, &QTreeWidget::itemChanged, tree,
                         [this](QTreeWidgetItem* item, int column) { sync->writeItem(item, column); });
        // moveDropped turns the tree's own drop into a document move; dropMovesNodes expects
        // exactly one undo step from it.
        QObject::connect(tree, &NuvInternalTree::dropItems, tree,
                         [this](QVector<QTreeWidgetItem*> items) { sync->moveDropped(items); });
        doc.initialize(define);
        view.setNuvPresentation(&doc);
        sync->rebuild(&doc);
        window.resize(300, 300);
        window.show();
    }
    // Detaches the document from the view before the members doc and then view are destroyed in
    // reverse order.
    ~Fixture() { view.setNuvPresentation(nullptr); }

    NuvManipulator* m() { return view.m_pManipulator; }
    NuvNode* node(int id) { return doc.findNode(id); }
    QTreeWidgetItem* item(const QString& name)
    {
        // Exact match at any depth; names in kDoc are unique, so the first hit is the only one,
        // and a missing name gives null.
        const QList<QTreeWidgetItem*> found = tree->findItems(name, Qt::MatchExactly | Qt::MatchRecursive);
        return found.isEmpty() ? nullptr : found.first();
    }
    void trigger(const QString& text)
    {
        // Triggers every Edit menu action with this text; a text that matches nothing does nothing
        // and raises no failure.
        for (QAction* a : m()->m_pEditMenu->actions())
            if (a->text() == text)
                a->trigger();
    }
};

} // namespace

class TestKvtNodeTree : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void itemsStandForNodes();
    void followsEngine_data();
    void followsEngine();
    void drivesSelection_data();
    void drivesSelection();
    void checkAndRenameWriteNodes();
    void dropMovesNodes_data();
    void dropMovesNodes();
    void manyNodesStayInStep_data();
    void manyNodesStayInStep();

private:
    void dragSelection(Fixture& f, QTreeWidgetItem* target, int where);
};

void TestKvtNodeTree::init()
{
    // init runs before each test function, so each one starts with this handler installed.
    nuvtest::installDefaultHandler();
}

void TestKvtNodeTree::itemsStandForNodes()
{
    Fixture f;
    // A fresh tree lists every node in document order, with C's child nested under it.
    QCOMPARE(nuvtest::treeOutline(f.tree), kOriginal);
    QTreeWidgetItem* c = f.item("c");
    QCOMPARE(KvtNodeTree::nodeOf(c), f.node(6));
    // Checks the item's exact flag value.
    QCOMPARE(int(c->flags()), 63);
    QCOMPARE(c->checkState(0), Qt::Checked);
    QCOMPARE(c->sizeHint(0), QSize(100, 20));
    QVERIFY(c->parent()->isExpanded());
    // A null document empties the tree.
    f.sync->rebuild(nullptr);
    QCOMPARE(f.tree->topLevelItemCount(), 0);
}

void TestKvtNodeTree::followsEngine_data()
{
    // Steps the engine takes, ';'-separated: sel:id and add:id select from
    // the view (alone, added), clear, copy, paste, del, cut, undo, redo,
    // text:id=words (an edit of a text in the view), move:id>parent@row (a
    // drop, which the tree made itself, so only undo and redo show).
    QTest::addColumn<QString>("steps");
    // Expected outline after all steps; '*' marks the items shown as selected.
    QTest::addColumn<QString>("tree");
    QTest::newRow("view selects") << "sel:3" << "A,*B,C(c),D,Hello";
    QTest::newRow("view adds to the selection") << "sel:3;add:6" << "A,*B,C(*c),D,Hello";
    QTest::newRow("view clears") << "sel:3;clear" << kOriginal;
    // The pasted copy of A is added after the last top-level node and becomes the selection.
    QTest::newRow("paste adds and selects") << "sel:2;copy;paste" << "A,B,C(c),D,Hello,*A";
    QTest::newRow("delete removes") << "sel:4;del" << "A,B,D,Hello";
    QTest::newRow("undone delete is back in place") << "sel:4;del;undo" << kOriginal;
    QTest::newRow("cut removes") << "sel:3;cut" << "A,C(c),D,Hello";
    QTest::newRow("cut and paste") << "sel:3;cut;paste" << "A,C(c),D,Hello,*B";
    QTest::newRow("edited text renames") << "text:7=World" << "A,B,C(c),D,World";
    QTest::newRow("undone text renames back") << "text:7=World;undo" << kOriginal;
    // move:2>5@0 puts A into D as its first child.
    QTest::newRow("undone move") << "move:2>5@0;undo" << kOriginal;
    QTest::newRow("redone move") << "move:2>5@0;undo;redo" << "B,C(c),D(A),Hello";
    // Parent 0 means the slide root: c goes to the root's first row, then B to row 4; two undos
    // revert both moves.
    QTest::newRow("undone move of two") << "move:6>0@0;move:3>0@4;undo;undo" << kOriginal;
}

void TestKvtNodeTree::followsEngine()
{
    QFETCH(QString, steps);
    Fixture f;
    for (const QString& step : steps.split(';')) {
        // section(':', 1) keeps everything after the first colon: "text:7=World" gives "7=World",
        // "move:2>5@0" gives "2>5@0".
        const QString arg = step.section(':', 1);
        if (step.startsWith("sel:")) {
            // sel replaces the selection by clearing it first; add keeps what is selected.
            f.m()->clearNode(true);
            f.m()->addNode(f.node(arg.toInt()), true);
        } else if (step.startsWith("add:")) {
            f.m()->addNode(f.node(arg.toInt()), true);
        } else if (step == "clear") {
            f.m()->clearNode(true);
        } else if (step.startsWith("text:")) {
            QVERIFY(f.m()->setNodeText(f.node(arg.section('=', 0, 0).toInt()), arg.section('=', 1)));
        } else if (step.startsWith("move:")) {
            // Splitting "2>5@0" at '>' and '@' gives node id, parent id and row: {"2", "5", "0"}.
            const QStringList p = arg.split(QRegularExpression("[>@]"));
            // A parent id of 0 is passed as a null parent, standing for the root.
            QVector<NuvNode*> nodes{f.node(p[0].toInt())}, parents{p[1].toInt() ? f.node(p[1].toInt()) : nullptr};
            QVector<int> rows{p[2].toInt()};
            f.m()->dragNode(nodes, parents, rows);
        } else {
            // Remaining step names map to Edit menu texts; an unknown step fails with its own
            // name.
            const QMap<QString, QString> menu{{"copy", "Copy"}, {"paste", "Paste"}, {"del", "Delete"},
                                              {"cut", "Cut"},   {"undo", "Undo"},   {"redo", "Redo"}};
            QVERIFY2(menu.contains(step), qPrintable(step));
            f.trigger(menu[step]);
        }
    }
    // Compares with the "tree" column of the current data row.
    QTEST(nuvtest::treeOutline(f.tree), "tree");
    // The tree never shows a node the document does not hold.
    QCOMPARE(nuvtest::treeOutline(f.tree).remove('*'), nuvtest::documentOutline(f.doc.currentSlide()->m_pRoot));
}

void TestKvtNodeTree::drivesSelection_data()
{
    // Clicks on items by name; a leading '^' holds Control.
    QTest::addColumn<QStringList>("clicks");
    // Node ids in the order the manipulator's m_selNodes holds them after the clicks.
    QTest::addColumn<QVector<int>>("selected");
    QTest::newRow("one item") << QStringList{"B"} << QVector<int>{3};
    QTest::newRow("another item") << QStringList{"B", "D"} << QVector<int>{5};
    QTest::newRow("control adds") << QStringList{"B", "^D"} << QVector<int>{3, 5};
    QTest::newRow("a child") << QStringList{"c"} << QVector<int>{6};
    QTest::newRow("control takes away") << QStringList{"B", "^D", "^B"} << QVector<int>{5};
}

void TestKvtNodeTree::drivesSelection()
{
    QFETCH(QStringList, clicks);
    QFETCH(QVector<int>, selected);
    Fixture f;
    QVERIFY(QTest::qWaitForWindowExposed(&f.window, nuvtest::kPatienceMs));
    // Counts every selNodeTree emission, the signal the fixture would route back into the tree.
    QSignalSpy tree(f.m(), &NuvManipulator::selNodeTree);
    for (const QString& click : clicks) {
        const bool control = click.startsWith('^');
        QTreeWidgetItem* item = f.item(control ? click.mid(1) : click);
        // Clicks the centre of the item's visible rectangle; with Control a click toggles that
        // item.
        QTest::mouseClick(f.tree->viewport(), Qt::LeftButton, control ? Qt::ControlModifier : Qt::NoModifier,
                          f.tree->visualItemRect(item).center());
    }
    QVector<int> ids;
    for (NuvNode* n : f.m()->m_selNodes)
        ids << n->nodeId();
    QCOMPARE(ids, selected);
    // The tree made this selection: nothing is sent back to it.
    QCOMPARE(tree.count(), 0);
    // A selection made from the tree also shows the manipulator in the view.
    QVERIFY(f.m()->manipulatorShown());
}

void TestKvtNodeTree::checkAndRenameWriteNodes()
{
    Fixture f;
    QVERIFY(QTest::qWaitForWindowExposed(&f.window, nuvtest::kPatienceMs));
    // Recorded so the check below proves that neither the uncheck nor the rename adds an undo
    // step.
    const int history = f.doc.historySize();
    // Cleared so the check below proves the uncheck set it.
    f.doc.m_bModified = false;

    // Unchecking hides the node and writes its name unchanged.
    QTreeWidgetItem* c = f.item("C");
    // setCheckState emits itemChanged, which the fixture routes to writeItem.
    c->setCheckState(0, Qt::Unchecked);
    QCOMPARE(f.node(4)->m_pAttribute->attrValue("visible", 1), 0);
    QVERIFY(!f.node(4)->isVisible());
    QCOMPARE(f.node(4)->m_pAttribute->attrValue("name", ""), QString("C"));
    // The child keeps its own visible attribute; only the unchecked node is written.
    QCOMPARE(f.node(6)->m_pAttribute->attrValue("visible", 1), 1);
    QVERIFY(f.doc.m_bModified);

    // Renaming through the item's editor, as a user does.
    QTreeWidgetItem* b = f.item("B");
    // editItem opens a QLineEdit inside the tree, which findChild then locates.
    f.tree->editItem(b, 0);
    auto* editor = f.tree->findChild<QLineEdit*>();
    QVERIFY(editor);
    editor->selectAll();
    // Quotes and an apostrophe must be stored as typed.
    QTest::keyClicks(editor, "Bee's \"box\"");
    QTest::keyClick(editor, Qt::Key_Return);
    // QTRY_COMPARE retries while the event loop processes the commit.
    QTRY_COMPARE(f.node(3)->m_pAttribute->attrValue("name", ""), QString("Bee's \"box\""));
    // Neither is an undo step.
    QCOMPARE(f.doc.historySize(), history);

    // The engine's own updates of the items write nothing back.
    f.node(4)->m_pAttribute->setIntValue("visible", 1);
    // Snapshot taken after the test's own write, so only writes made by updNode or rebuild would
    // change the count.
    const quint64 afterOwnWrite = NuvAttribute::writeCount();
    f.sync->updNode(f.node(4));
    f.sync->rebuild(&f.doc);
    QCOMPARE(NuvAttribute::writeCount(), afterOwnWrite);
    // The rebuilt item reflects visible=1 as checked.
    QCOMPARE(f.item("C")->checkState(0), Qt::Checked);
}

// Drags the selected items with the mouse onto target: on it (0), into the
// gap above it (-1) or below it (1).
void TestKvtNodeTree::dragSelection(Fixture& f, QTreeWidgetItem* target, int where)
{
    const QRect rect = f.tree->visualItemRect(target);
    // One pixel inside the top or bottom edge lands in the gap above or below the target; the
    // centre lands on it.
    const QPoint spot = where < 0 ? QPoint(rect.center().x(), rect.top() + 1)
                        : where > 0 ? QPoint(rect.center().x(), rect.bottom() - 1)
                                    : rect.center();
    // The drag starts at the centre of the first item selectedItems returns.
    nuvtest::dragWithMouse(f.tree->viewport(), f.tree->visualItemRect(f.tree->selectedItems().first()).center(), spot);
}

void TestKvtNodeTree::dropMovesNodes_data()
{
    QTest::addColumn<QStringList>("dragged");
    QTest::addColumn<QString>("target");
    QTest::addColumn<int>("where");
    QTest::addColumn<QString>("after");
    // Dropping onto D makes A D's last child.
    QTest::newRow("onto a node") << QStringList{"A"} << "D" << 0 << "B,C(c),D(A),Hello";
    QTest::newRow("two onto a node") << QStringList{"A", "B"} << "D" << 0 << "C(c),D(A,B),Hello";
    QTest::newRow("above the first") << QStringList{"D"} << "A" << -1 << "D,A,B,C(c),Hello";
    // B and D are not adjacent; both land above A in their tree order.
    QTest::newRow("two apart above the first") << QStringList{"B", "D"} << "A" << -1 << "B,D,A,C(c),Hello";
    QTest::newRow("two apart below the last") << QStringList{"A", "D"} << "Hello" << 1 << "B,C(c),Hello,A,D";
    // c leaves C and becomes the first top-level node; C keeps no children.
    QTest::newRow("a child out of its parent") << QStringList{"c"} << "A" << -1 << "c,A,B,C,D,Hello";
}

void TestKvtNodeTree::dropMovesNodes()
{
    QFETCH(QStringList, dragged);
    QFETCH(QString, target);
    QFETCH(int, where);
    QFETCH(QString, after);
    Fixture f;
    QVERIFY(QTest::qWaitForWindowExposed(&f.window, nuvtest::kPatienceMs));
    NuvNode* root = f.doc.currentSlide()->m_pRoot;
    for (const QString& name : dragged)
        f.item(name)->setSelected(true);
    const int history = f.doc.historySize();
    dragSelection(f, f.item(target), where);

    // Stars removed: the selection after a drop is not under test here.
    QCOMPARE(nuvtest::treeOutline(f.tree).remove('*'), after);
    QCOMPARE(nuvtest::documentOutline(root), after);
    // The whole drop, even of two items, is a single undo step.
    QCOMPARE(f.doc.historySize(), history + 1);
    // One undo step puts the document back, and the tree follows it.
    f.trigger("Undo");
    QCOMPARE(nuvtest::documentOutline(root), kOriginal);
    QCOMPARE(nuvtest::treeOutline(f.tree).remove('*'), kOriginal);
    f.trigger("Redo");
    QCOMPARE(nuvtest::documentOutline(root), after);
    QCOMPARE(nuvtest::treeOutline(f.tree).remove('*'), after);
}

void TestKvtNodeTree::manyNodesStayInStep_data()
{
    // Steps: every:N selects every Nth top-level node from the view (rows
    // N-1, 2N-1, ...), inner selects the groups' children, all, copy,
    // paste, del, undo, redo, and drop drags the selection with the mouse
    // into the gap above the second item. Then the top-level nodes there are.
    QTest::addColumn<QString>("steps");
    QTest::addColumn<int>("count");
    // The large document starts with 300 top-level nodes.
    QTest::newRow("opened") << "" << 300;
    QTest::newRow("selected from the view") << "every:7" << 300;
    QTest::newRow("all selected") << "every:7;all" << 300;
    // every:3 selects rows 2, 5, …, 299, i.e. 100 nodes; pasting them gives 400.
    QTest::newRow("pasted") << "every:3;copy;paste" << 400;
    // Deleting the same 100 leaves 200.
    QTest::newRow("deleted") << "every:3;del" << 200;
    QTest::newRow("undone delete") << "every:3;del;undo" << 300;
    QTest::newRow("redone delete") << "every:3;del;undo;redo" << 200;
    QTest::newRow("children deleted and back") << "inner;del;undo" << 300;
    // A drop only reorders, so the count stays at 300.
    QTest::newRow("dropped") << "every:5;drop" << 300;
    QTest::newRow("undone drop") << "every:5;drop;undo" << 300;
    QTest::newRow("redone drop") << "every:5;drop;undo;redo" << 300;
    // The second selection, every:4, is taken from the order the drop left.
    QTest::newRow("undone paste after a drop") << "every:5;drop;every:4;copy;paste;undo" << 300;
}

// A few hundred nodes: after each edit the tree holds the document's nodes
// in its order, and shows the view's selection.
void TestKvtNodeTree::manyNodesStayInStep()
{
    QFETCH(QString, steps);
    QFETCH(int, count);
    Fixture f(nuvtest::manyNodesDocument());
    QVERIFY(QTest::qWaitForWindowExposed(&f.window, nuvtest::kPatienceMs));
    NuvNode* root = f.doc.currentSlide()->m_pRoot;
    const QString original = nuvtest::documentOutline(root);
    QCOMPARE(nuvtest::treeOutline(f.tree), original);
    // SkipEmptyParts makes the "opened" row, with empty steps, run none.
    for (const QString& step : steps.split(';', Qt::SkipEmptyParts)) {
        if (step.startsWith("every:")) {
            const int n = step.section(':', 1).toInt();
            QVector<NuvNode*> nodes;
            // Starting at n-1 in steps of n: for n = 5 the rows are 4, 9, 14, ….
            for (int i = n - 1; i < root->m_children.size(); i += n)
                nodes << root->m_children[i];
            f.m()->selectNodes(nodes, true);
        } else if (step == "inner") {
            QVector<NuvNode*> nodes;
            for (NuvNode* n : root->m_children)
                nodes += n->m_children;
            f.m()->selectNodes(nodes, true);
        } else if (step == "all") {
            f.trigger("Select All");
        } else if (step == "drop") {
            // Scrolled to the top so the second item is in the viewport to drop on.
            f.tree->scrollToTop();
            const int history = f.doc.historySize();
            // Target is the gap above the second top-level item, between the first and second.
            dragSelection(f, f.tree->topLevelItem(1), -1);
            QCOMPARE(f.doc.historySize(), history + 1);
        } else {
            const QMap<QString, QString> menu{{"copy", "Copy"}, {"paste", "Paste"}, {"del", "Delete"},
                                              {"undo", "Undo"}, {"redo", "Redo"}};
            QVERIFY2(menu.contains(step), qPrintable(step));
            f.trigger(menu[step]);
        }
        // Passing the manipulator gives the document outline the same '*' selection marks the tree
        // shows, so both order and selection are checked after every step.
        QCOMPARE(nuvtest::treeOutline(f.tree), nuvtest::documentOutline(root, f.m()));
    }
    QCOMPARE(root->m_children.size(), count);
    // Undoing every step (the selection aside) brings the first order back.
    while (f.doc.canUndo())
        f.trigger("Undo");
    // Stars removed, since undo does not restore the selection.
    QCOMPARE(nuvtest::treeOutline(f.tree).remove('*'), original);
}

NUV_TEST_MAIN(TestKvtNodeTree)
#include "tst_kvtnodetree.moc"
