/*
 * Tests, inside a running main window, that adding a node through the tool box replaces the
 * selection with that node and lists it in the proper node tree. One window serves the whole case
 * and the small document is reopened before each test function. Each data row decides whether a
 * local HoxAnimator is set as the window's animator for the duration of one run.
 */
#include "nuvapptest.h"

#include "hoxanimator.h"
#include "kvttoolbar.h"
#include "kvttoolbox.h"
#include "tovramain.h"

#include "nuvinternaltree.h"
#include "nuvmanipulator.h"
#include "nuvnode.h"
#include "nuvpresentation.h"
#include "nuvslide.h"
#include "qogreglwidget.h"

#include <QTreeWidget>

namespace {

// One slide with a plain node and a group holding node 4, so init can check that nested nodes were
// loaded too.
const char* kDoc = R"(<presentation><slide id='1' name='main'>
<node nodeid='2' name='Title' type='basenode'/>
<node nodeid='3' name='Group' type='groupnode'><node nodeid='4' name='Inner' type='basenode'/></node>
</slide></presentation>)";

// Item texts of a tree, depth first, children indented by a dot per level.
QStringList outline(QTreeWidget* tree)
{
    QStringList lines;
    std::function<void(QTreeWidgetItem*, int)> walk = [&](QTreeWidgetItem* item, int depth) {
        // Unchecked items get " (hidden)" added, so a hidden "Made" would not match the bare text
        // in the checks below.
        lines << QString(depth, '.') + item->text(0) + (item->checkState(0) == Qt::Checked ? "" : " (hidden)");
        for (int i = 0; i < item->childCount(); ++i)
            walk(item->child(i), depth + 1);
    };
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
        walk(tree->topLevelItem(i), 0);
    return lines;
}

} // namespace

class TestNodeRegistration : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();
    void toolboxRegistersAndSelects_data();
    void toolboxRegistersAndSelects();

private:
    NuvPresentation* doc() { return m_window->m_pPresentation; }
    NuvManipulator* manipulator() { return m_window->m_pOgreWidget->m_pManipulator; }

    std::unique_ptr<TovraMain> m_window;
};

void TestNodeRegistration::initTestCase()
{
    m_window = nuvtest::startWindowWithDocument();
    QVERIFY(m_window);
}

void TestNodeRegistration::init()
{
    nuvtest::openDefine(*m_window, kDoc);
    QVERIFY(doc()->findNode(4));
}

void TestNodeRegistration::cleanupTestCase()
{
    m_window->m_pAnimator = nullptr;
    doc()->setModified(false);
    m_window.reset();
}

// Which node tree is in play: the main tool bar's or the timeline's.
void TestNodeRegistration::toolboxRegistersAndSelects_data()
{
    QTest::addColumn<bool>("timeline");
    QTest::newRow("main tool bar") << false;
    QTest::newRow("timeline") << true;
}

// The tool box empties the selection, registers the node with the timeline
// when there is one and the main tool bar otherwise, and selects it alone.
void TestNodeRegistration::toolboxRegistersAndSelects()
{
    QFETCH(bool, timeline);
    HoxAnimator animator;
    m_window->m_pAnimator = timeline ? &animator : nullptr;
    manipulator()->addNode(doc()->findNode(2), true);
    manipulator()->addNode(doc()->findNode(4), true);

    // A null node changes nothing: both nodes selected above stay selected.
    m_window->m_pToolbox->addNode(nullptr);
    QCOMPARE(manipulator()->m_selNodes.size(), 2);

    NuvNode* made = doc()->addNode("<node name='Made' type='basenode'/>", "");
    QVERIFY(made);
    m_window->m_pToolbox->addNode(made);
    // Cleared before any check, so a failing QCOMPARE that returns early never leaves the window
    // pointing at the local animator after this function ends.
    m_window->m_pAnimator = nullptr;
    QCOMPARE(manipulator()->m_selNodes, QVector<NuvNode*>{made});
    const QStringList toolbar = outline(m_window->m_pToolbar->m_pNodeTree);
    const QStringList timelineTree = outline(animator.m_pNodeTree);
    QCOMPARE(toolbar.contains("Made"), !timeline);
    // The timeline's tree must then hold the new node alone, shown as visible; in the main tool
    // bar row it stays empty.
    QCOMPARE(timelineTree, timeline ? QStringList{"Made"} : QStringList());
}

NUV_TEST_MAIN(TestNodeRegistration)
#include "tst_noderegistration.moc"
