#include "nuvtestenv.h"

#include "nuvattribute.h"
#include "nuvmanipulator.h"
#include "nuvnode.h"
#include "nuvpresentation.h"
#include "nuvshapeelement.h"
#include "nuvslide.h"
#include "nuvstrutil.h"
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
    QCOMPARE(nodes[1]->m_pAttribute->attrValue("alpha", "x"), QString(""));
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

NUV_TEST_MAIN(TestHistory)
#include "tst_history.moc"
