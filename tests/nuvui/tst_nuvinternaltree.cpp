#include "nuvtestenv.h"

#include "nuvtestdrag.h"

#include "nuvinternaltree.h"

#include <QHBoxLayout>
#include <functional>

// The offscreen platform cancels every drag at once; the minimal platform runs
// the toolkit's own drag loop, so the drops below are real internal moves.
static const bool s_minimalPlatform = qputenv("QT_QPA_PLATFORM", "minimal");

namespace {

// A tree set up the way both owners do it, with two groups:
// A (a1, a2) and B (b1).
struct TreeFixture
{
    QWidget window;
    NuvInternalTree* tree;
    QTreeWidgetItem* groupA;
    QTreeWidgetItem* groupB;
    QTreeWidgetItem* a1;
    QTreeWidgetItem* a2;
    QTreeWidgetItem* b1;

    int emits = 0;
    QVector<QTreeWidgetItem*> reported;
    QStringList parentsSeen;   // each reported item's parent, as the receiver saw it
    bool droppingSeen = false;

    TreeFixture()
    {
        auto* layout = new QHBoxLayout(&window);
        layout->setContentsMargins(0, 0, 0, 0);
        tree = new NuvInternalTree(&window);
        layout->addWidget(tree);
        tree->setColumnCount(1);
        tree->setHeaderHidden(true);
        tree->setDragEnabled(true);
        tree->setDropIndicatorShown(true);
        tree->setDragDropMode(QAbstractItemView::InternalMove);
        tree->setSelectionMode(QAbstractItemView::ExtendedSelection);
        groupA = new QTreeWidgetItem(tree, {"A"});
        a1 = new QTreeWidgetItem(groupA, {"a1"});
        a2 = new QTreeWidgetItem(groupA, {"a2"});
        groupB = new QTreeWidgetItem(tree, {"B"});
        b1 = new QTreeWidgetItem(groupB, {"b1"});
        tree->expandAll();
        QObject::connect(tree, &NuvInternalTree::dropItems, [this](QVector<QTreeWidgetItem*> items) {
            ++emits;
            reported = items;
            droppingSeen = tree->m_bDropping;
            for (QTreeWidgetItem* item : items)
                parentsSeen << (item->parent() ? item->parent()->text(0) : QString());
        });
        window.resize(300, 300);
        window.show();
    }

    QPoint centreOf(QTreeWidgetItem* item) const { return tree->visualItemRect(item).center(); }
};

} // namespace

class TestNuvInternalTree : public QObject
{
    Q_OBJECT
private slots:
    void startsNotDropping();
    void offersOnlyMoves();
    void reportsMovedItemsAfterTheMove();
    void refusesDropOntoDraggedItem();
    void reportsEmptyVectorWithoutSelection();

private:
    void dragSelection(TreeFixture& f, QTreeWidgetItem* target, std::function<void()> beforeRelease = {});
};

void TestNuvInternalTree::startsNotDropping()
{
    NuvInternalTree tree;
    QVERIFY(!tree.m_bDropping);
    QCOMPARE(tree.metaObject()->methodCount() - QTreeWidget::staticMetaObject.methodCount(), 1);
}

void TestNuvInternalTree::offersOnlyMoves()
{
    TreeFixture f;
    QCOMPARE(f.tree->model()->supportedDropActions(), Qt::DropActions(Qt::MoveAction));
    QCOMPARE(f.tree->model()->supportedDragActions(), Qt::DropActions(Qt::MoveAction));
}

// Drags the current selection with the mouse: press on the first selected
// item and release on the target.
void TestNuvInternalTree::dragSelection(TreeFixture& f, QTreeWidgetItem* target, std::function<void()> beforeRelease)
{
    QVERIFY(QTest::qWaitForWindowExposed(&f.window, nuvtest::kPatienceMs));
    nuvtest::dragWithMouse(f.tree->viewport(), f.centreOf(f.tree->selectedItems().first()), f.centreOf(target),
                           beforeRelease);
}

void TestNuvInternalTree::reportsMovedItemsAfterTheMove()
{
    TreeFixture f;
    f.a1->setSelected(true);
    f.a2->setSelected(true);
    dragSelection(f, f.groupB);
    QCOMPARE(f.emits, 1);
    QCOMPARE(f.reported, (QVector<QTreeWidgetItem*>{f.a1, f.a2}));
    QCOMPARE(f.parentsSeen, (QStringList{"B", "B"}));
    QVERIFY(f.droppingSeen);
    QVERIFY(!f.tree->m_bDropping);
    QCOMPARE(f.groupA->childCount(), 0);
    QCOMPARE(f.groupB->childCount(), 3);
}

// The toolkit refuses a drop onto one of the dragged items while the drag
// still moves, so such a drop never reaches the tree: nothing moves and the
// owner is not asked to move any node.
void TestNuvInternalTree::refusesDropOntoDraggedItem()
{
    TreeFixture f;
    f.groupA->setSelected(true);
    f.a1->setSelected(true);
    dragSelection(f, f.a1);
    QCOMPARE(f.emits, 0);
    QCOMPARE(f.a1->parent(), f.groupA);
    QCOMPARE(f.groupA->childCount(), 2);
    QCOMPARE(f.tree->topLevelItemCount(), 2);
}

// The owner may clear the selection while a drag runs (a re-filled tree): the
// drop is still reported, with nothing in it, and nothing moves.
void TestNuvInternalTree::reportsEmptyVectorWithoutSelection()
{
    TreeFixture f;
    f.b1->setSelected(true);
    dragSelection(f, f.groupA, [&] { f.tree->clearSelection(); });
    QCOMPARE(f.emits, 1);
    QVERIFY(f.reported.isEmpty());
    QCOMPARE(f.b1->parent(), f.groupB);
}

NUV_TEST_MAIN(TestNuvInternalTree)
#include "tst_nuvinternaltree.moc"
