#include "nuvtestenv.h"
#include "nuvtestwatch.h"

#include "nuvattribute.h"
#include "nuvdocumentcost.h"
#include "nuvhistory.h"
#include "nuvmanipulator.h"
#include "nuvnode.h"
#include "nuvpresentation.h"
#include "nuvshapeelement.h"
#include "nuvslide.h"
#include "nuvtextelement.h"
#include "nuvstrutil.h"
#include "nuvxmlgate.h"
#include "nuvxmlutil.h"
#include "qogreglwidget.h"

#include <QDomDocument>
#include <QSignalSpy>

namespace {

const char* kDoc = "<presentation><slide id='1'>"
                   "<node nodeid='2' type='basenode' pos='0,0,0'><shapeelement fillcolor='1,0,0' bevel='1'/></node>"
                   "<node nodeid='3' type='basenode' pos='1,1,1'><shapeelement fillcolor='0,1,0' bevel='2'/></node>"
                   "<node nodeid='4' type='basenode' pos='2,2,2'><shapeelement fillcolor='0,0,1'/></node>"
                   "</slide></presentation>";

QString fill(NuvPresentation& doc, int id)
{
    return doc.findNode(id)->m_pShape->m_pAttribute->attrValue("fillcolor", "<none>");
}

// Records one style change of several nodes the way the property panel does.
void applyStyle(NuvPresentation& doc, const QList<int>& ids, const QString& style, bool recordFirst)
{
    QDomDocument h;
    QDomElement record = h.createElement("history");
    record.setAttribute("type", "updnode");
    record.setAttribute("slideid", 1);
    h.appendChild(record);
    for (int id : ids) {
        NuvNode* n = doc.findNode(id);
        QDomNode node = record;
        if (recordFirst) {
            n->beginEndStyleHistory(node, style);
            n->setStyleDefine(style);
        } else {
            QString old = style;
            n->fillStyleDefine(old);
            n->setStyleDefine(style);
            n->beginEndStyleHistory(node, old); // "apply, then record the old values"
        }
    }
    doc.addHistory(GetNodeXml(record));
}

// Two slides: groups (ids 100, 200, ...) of four nodes each, and loose
// nodes between them; slide 2 holds nodes of its own.
QString groupedDocument()
{
    QString xml = "<presentation><slide id='1'>";
    for (int g = 1; g <= 5; ++g) {
        xml += QString("<node nodeid='%1' type='groupnode'>").arg(g * 100);
        for (int i = 1; i <= 4; ++i)
            xml += QString("<node nodeid='%1' type='basenode'><shapeelement/></node>").arg(g * 100 + i);
        xml += QString("</node><node nodeid='%1' type='basenode'><shapeelement/></node>").arg(g * 100 + 50);
    }
    return xml + "</slide><slide id='9'><node nodeid='900' type='basenode'><shapeelement/></node></slide></presentation>";
}

// Every node of a slide as a walk finds it.
void collect(NuvNode* node, QVector<NuvNode*>& out)
{
    for (NuvNode* child : node->m_children) {
        out.append(child);
        collect(child, out);
    }
}

// Whether the constant-time look-ups agree with a walk of the tree: each
// node found by its id in its own slide only, and at its place among its
// siblings. Gone ids are named in gone.
QString lookupFaults(NuvPresentation& doc, const QList<int>& gone)
{
    QStringList faults;
    for (NuvSlide* slide : doc.m_slides) {
        QVector<NuvNode*> nodes;
        collect(slide->m_pRoot, nodes);
        for (NuvNode* n : nodes) {
            if (slide->findNode(n->nodeId()) != n)
                faults << QString("%1 not found").arg(n->nodeId());
            for (NuvSlide* other : doc.m_slides)
                if (other != slide && other->findNode(n->nodeId()))
                    faults << QString("%1 found in another slide").arg(n->nodeId());
            if (n->row() != n->m_pParentNode->m_children.indexOf(n))
                faults << QString("%1 at row %2, not %3").arg(n->nodeId()).arg(n->row()).arg(n->m_pParentNode->m_children.indexOf(n));
        }
    }
    for (int id : gone)
        if (doc.findNode(id))
            faults << QString("%1 still found").arg(id);
    return faults.join("; ");
}

// Three shapes and a text (id 5).
QString withText()
{
    return QString(kDoc).replace("</slide>", "<node nodeid='5' type='basenode' subtype='text' width='40' height='10'>"
                                             "<textelement text='Hi' font='DejaVu Sans' type='0'/></node></slide>");
}

// An edit made to the model as an editor makes it, and its record, built
// with the history's own helpers: no check of any budget on the way.
QString makeEdit(NuvPresentation& doc, const QString& edit)
{
    NuvSlide* slide = doc.m_slides.first();
    QDomDocument h;
    QDomElement record = NuvHistory::newRecord(h, "updnode", slide);
    if (edit == "values") {
        // Node 2 given made-up values up to one more than an element may hold.
        NuvNode* node = doc.findNode(2);
        QMap<QString, QString> before, after;
        for (int i = 0; node->m_pAttribute->count() <= NuvXmlGate::kMaxAttributes; ++i) {
            const QString key = QString("made%1").arg(i);
            before.insert(key, QString());
            after.insert(key, "0");
            node->m_pAttribute->setAttrValue(key, "0");
        }
        NuvHistory::appendAttrEntry(record, node, before, after);
    } else if (edit == "letters") {
        // The text given 30,000 letters.
        NuvNode* node = doc.findNode(5);
        QDomNode entries = record;
        const QString style = QString("<style><text text='%1'/></style>").arg(QString(30000, 'W'));
        node->beginEndStyleHistory(entries, style);
        node->setStyleDefine(style);
    } else if (edit == "objects") {
        // Objects added up to one past the budget.
        QVector<NuvNode*> added;
        for (int n = 4; n <= NuvDocumentCost::kMaxObjects; ++n)
            added.append(slide->addNode("<node type='basenode'><shapeelement/></node>", nullptr, QString(), false));
        return NuvHistory::nodeRecord("addnode", slide, added);
    }
    return GetNodeXml(record);
}

} // namespace

class TestHistory : public QObject
{
    Q_OBJECT
private slots:
    void styleRecordUndoesAsOneStep_data();
    void styleRecordUndoesAsOneStep();
    void unchangedStyleRecordsNothing();
    void attributeRecordRestoresExactly();
    void replaceUndoesInPlace();
    void undoOfAddUnselectsBeforeFreeing();
    void redoTailDroppedAndCapped();
    void lookupsFollowEdits();
    void editPastABudgetIsTakenBack_data();
    void editPastABudgetIsTakenBack();
};

void TestHistory::styleRecordUndoesAsOneStep_data()
{
    QTest::addColumn<bool>("recordFirst");
    QTest::newRow("record, then apply") << true;
    QTest::newRow("apply, then record") << false;
}

void TestHistory::styleRecordUndoesAsOneStep()
{
    QFETCH(bool, recordFirst);
    NuvPresentation doc(nullptr);
    QVERIFY(doc.initialize(kDoc));
    const QString before = doc.getPresentationDefine(false, true, false);
    applyStyle(doc, {2, 3, 4}, "<style><shape fillcolor='0.5,0.5,0.5' bevel='7'/></style>", recordFirst);
    QCOMPARE(doc.historySize(), 1);
    QVERIFY(doc.m_bModified);
    const QString after = doc.getPresentationDefine(false, true, false);
    doc.undo();
    QCOMPARE(doc.getPresentationDefine(false, true, false).replace(" bevel=''", ""), before);
    QCOMPARE(fill(doc, 2), QString("1,0,0"));
    QCOMPARE(fill(doc, 4), QString("0,0,1"));
    QVERIFY(doc.canRedo());
    doc.redo();
    QCOMPARE(doc.getPresentationDefine(false, true, false), after);
    QCOMPARE(fill(doc, 3), QString("0.5,0.5,0.5"));
}

void TestHistory::unchangedStyleRecordsNothing()
{
    NuvPresentation doc(nullptr);
    QVERIFY(doc.initialize(kDoc));
    applyStyle(doc, {2}, "<style><shape fillcolor='1,0,0'/></style>", true);
    QCOMPARE(doc.historySize(), 0);
    doc.addHistory("<history type='updnode' slideid='1'/>");
    doc.addHistory("not xml");
    QCOMPARE(doc.historySize(), 0);
    QVERIFY(!doc.canUndo());
}

void TestHistory::attributeRecordRestoresExactly()
{
    NuvPresentation doc(nullptr);
    QVERIFY(doc.initialize(kDoc));
    QVector<NuvNode*> nodes{doc.findNode(2), doc.findNode(3)};
    QMap<QString, QString> keys{{"pos", ""}, {"alpha", ""}};
    for (NuvNode* n : nodes)
        n->beginHistory(keys);
    nodes[0]->setPosition(Ogre::Vector3(3.25f, -1, 0.1f));
    nodes[1]->m_pAttribute->setAttrValue("alpha", "0.333333");
    doc.endHistoryNodes(nodes, keys);
    QCOMPARE(doc.historySize(), 1);
    doc.undo();
    QCOMPARE(nodes[0]->m_pAttribute->attrValue("pos", ""), QString("0,0,0"));
    QVERIFY(nodes[0]->getPosition() == Ogre::Vector3::ZERO);
    QVERIFY(!nodes[1]->m_pAttribute->hasAttr("alpha")); // it had none
    doc.redo();
    QCOMPARE(nodes[0]->m_pAttribute->attrValue("pos", ""), QString("3.25,-1,0.1"));
    QVERIFY(nodes[0]->getPosition().positionEquals(Ogre::Vector3(3.25f, -1, 0.1f)));
    QCOMPARE(nodes[1]->m_pAttribute->attrValue("alpha", ""), QString("0.333333"));
}

void TestHistory::replaceUndoesInPlace()
{
    NuvPresentation doc(nullptr);
    QVERIFY(doc.initialize(kDoc));
    NuvNode* node = doc.findNode(3);
    const QString oldXml = node->getNodeXml(true);
    const QString newXml = "<node nodeid='3' type='basenode' name='replaced'><shapeelement shapetype='ellipse'/></node>";
    doc.addHistory(QString("<history type='replacenode' slideid='1'><node nodeid='3' old=\"%1\" new=\"%2\"/></history>")
                       .arg(escape(oldXml), escape(newXml)));
    doc.redo(); // nothing to redo: the record was just made
    doc.undo();
    doc.redo();
    NuvNode* replaced = doc.findNode(3);
    QVERIFY(replaced);
    QCOMPARE(replaced->row(), 1);
    QCOMPARE(replaced->m_pAttribute->attrValue("name", ""), QString("replaced"));
    doc.undo();
    QCOMPARE(doc.findNode(3)->getNodeXml(true), oldXml);
    QCOMPARE(doc.findNode(3)->row(), 1);
}

void TestHistory::undoOfAddUnselectsBeforeFreeing()
{
    QOgreGLWidget widget(nullptr);
    NuvPresentation doc(&widget);
    QVERIFY(doc.initialize(kDoc));
    widget.setNuvPresentation(&doc);
    NuvNode* added = doc.addNode("<node type='basenode'><shapeelement/></node>", "<style><shape fillcolor='0,0,0'/></style>");
    QVERIFY(added);
    const int id = added->nodeId();
    widget.m_pManipulator->addNode(added, true);

    QStringList events;
    connect(widget.m_pManipulator, &NuvManipulator::selNodeChanged, this, [&] {
        events << QString("sel:%1").arg(widget.m_pManipulator->m_selNodes.size());
    });
    connect(widget.m_pManipulator, &NuvManipulator::delNodeTree, this, [&](NuvNode* n) {
        // The node is still alive and already unselected.
        events << QString("del:%1:%2").arg(n->nodeId()).arg(widget.m_pManipulator->m_selNodes.contains(n));
    });
    connect(widget.m_pManipulator, &NuvManipulator::addNodeTree, this, [&](NuvNode* n) { events << QString("add:%1").arg(n->nodeId()); });
    doc.undo();
    QVERIFY(!doc.findNode(id));
    QCOMPARE(events, QStringList({"sel:0", QString("del:%1:0").arg(id), "sel:0"}));
    events.clear();
    doc.redo();
    QVERIFY(doc.findNode(id));
    QCOMPARE(doc.findNode(id)->m_pShape->m_pAttribute->attrValue("fillcolor", ""), QString("0,0,0"));
    QCOMPARE(events, QStringList({QString("add:%1").arg(id), "sel:0"}));
    widget.setNuvPresentation(nullptr);
}

void TestHistory::redoTailDroppedAndCapped()
{
    NuvPresentation doc(nullptr);
    QVERIFY(doc.initialize(kDoc));
    applyStyle(doc, {2}, "<style><shape bevel='5'/></style>", true);
    doc.undo();
    QVERIFY(doc.canRedo());
    applyStyle(doc, {2}, "<style><shape bevel='6'/></style>", true);
    QVERIFY(!doc.canRedo());
    for (int i = 0; i < 250; ++i)
        applyStyle(doc, {3}, QString("<style><shape bevel='%1'/></style>").arg(i % 2 ? 8 : 9), true);
    QCOMPARE(doc.historySize(), 200);
}

// Nodes are found by id and know their row through deletes, their undo and
// redo, moves, new ids and new nodes.
void TestHistory::lookupsFollowEdits()
{
    NuvPresentation doc(nullptr);
    QVERIFY(doc.initialize(groupedDocument()));
    NuvSlide* slide = doc.m_slides.first();
    QCOMPARE(lookupFaults(doc, {}), QString());

    // A group and a loose node deleted, as the view deletes the selection.
    const QVector<NuvNode*> deleted{doc.findNode(200), doc.findNode(350)};
    const QString record = NuvHistory::nodeRecord("delnode", slide, deleted);
    for (int i = deleted.size() - 1; i >= 0; --i)
        slide->removeNode(deleted[i]);
    doc.addHistory(record);
    QCOMPARE(lookupFaults(doc, {200, 201, 204, 350}), QString());
    doc.undo();
    QCOMPARE(lookupFaults(doc, {}), QString());
    doc.redo();
    QCOMPARE(lookupFaults(doc, {200, 203, 350}), QString());
    doc.undo();

    // Children moved out of their groups to the front, every other one.
    QVector<NuvNode::Place> places;
    for (int id : {102, 104, 302, 304, 502})
        places.append({doc.findNode(id), slide->m_pRoot, places.size()});
    NuvNode::placeNodes(places);
    QCOMPARE(slide->m_pRoot->m_children[4]->nodeId(), 502);
    QCOMPARE(lookupFaults(doc, {}), QString());
    // A group moved into another group.
    NuvNode::placeNodes({{doc.findNode(400), doc.findNode(100), 1}});
    QCOMPARE(doc.findNode(400)->m_pParentNode, doc.findNode(100));
    QCOMPARE(lookupFaults(doc, {}), QString());

    // A node given another id is found by it, no longer by the old one.
    doc.findNode(401)->m_pAttribute->setAttrValue("nodeid", "777");
    QCOMPARE(doc.findNode(777)->m_pParentNode, doc.findNode(400));
    QCOMPARE(lookupFaults(doc, {401}), QString());

    // New nodes claim free ids, found at once.
    NuvNode* added = slide->addNode("<node nodeid='100' type='basenode'><shapeelement/></node>", doc.findNode(300),
                                    QString(), false);
    QVERIFY(added && added->nodeId() != 100);
    QCOMPARE(doc.findNode(added->nodeId()), added);
    QCOMPARE(lookupFaults(doc, {}), QString());
}

void TestHistory::editPastABudgetIsTakenBack_data()
{
    QTest::addColumn<QString>("edit");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("told");
    QTest::newRow("an object's values, recorded as values")
        << "values" << int(NuvDocumentCost::Change)
        << "Nothing was changed: an element would have 257 attributes, more than 256: it was not written by this "
           "program.";
    QTest::newRow("a text's letters, recorded as a style")
        << "letters" << int(NuvDocumentCost::Typing)
        << "The text was kept as it was: a text would have 30,000 letters, more than 20,000: split the text into "
           "several.";
    QTest::newRow("objects, recorded as added nodes")
        << "objects" << int(NuvDocumentCost::Paste)
        << "Nothing was pasted: the document would have 10,001 objects, more than 10,000: remove objects or split "
           "the document.";
}

// Every record reaches the history through the document's commit, which
// counts the document as the edit left it: past a budget the edit is taken
// back, nothing is recorded and the user is told once, in the words of the
// edit's kind. The same edit again is refused again, not told again; an
// edit within the budgets after it is recorded.
void TestHistory::editPastABudgetIsTakenBack()
{
    QFETCH(QString, edit);
    QFETCH(int, kind);
    QFETCH(QString, told);
    NuvPresentation doc(nullptr);
    QVERIFY(doc.initialize(withText()));
    const QString before = doc.getPresentationDefine(false, true, false);
    NuvPrompt::clearLog();

    QVERIFY(!doc.addHistory(makeEdit(doc, edit), NuvDocumentCost::Edit(kind)));
    QCOMPARE(doc.getPresentationDefine(false, true, false), before);
    QCOMPARE(doc.findNode(5)->m_pText->m_pAttribute->attrValue("text", ""), QString("Hi"));
    QCOMPARE(doc.historySize(), 0);
    QVERIFY(!doc.canUndo());
    QVERIFY(!doc.m_bModified);
    QCOMPARE(nuvtest::told(), QStringList{told});

    QVERIFY(!doc.addHistory(makeEdit(doc, edit), NuvDocumentCost::Edit(kind)));
    QCOMPARE(doc.getPresentationDefine(false, true, false), before);
    QCOMPARE(nuvtest::told(), QStringList{told});

    applyStyle(doc, {2}, "<style><shape bevel='5'/></style>", true);
    QCOMPARE(doc.historySize(), 1);
    QCOMPARE(nuvtest::told(), QStringList{told});
}

NUV_TEST_MAIN(TestHistory)
#include "tst_history.moc"
