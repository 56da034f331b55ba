/*
 * Keeps a bounded undo stack and a redo stack of XML records and plays them against the document's
 * slides. An edit's record first goes through resolve, which reads its style entries against the
 * model and drops entries that change nothing; store then pushes it and empties the redo stack.
 * undo and redo move the newest record between the stacks and hand it to apply, which finds the
 * record's slide and dispatches on its type. Each apply step frees, creates or changes nodes and,
 * while the document's widget shows this document, announces tree changes through its manipulator.
 * nodeRecord, attributeRecord, newRecord and appendAttrEntry build the records.
 */
#include "nuvhistory.h"

#include "nuvattribute.h"
#include "nuvelement.h"
#include "nuvmanipulator.h"
#include "nuvnode.h"
#include "nuvpresentation.h"
#include "nuvslide.h"
#include "nuvstrutil.h"
#include "nuvxmlutil.h"
#include "qogreglwidget.h"

#include <QDomDocument>
#include <QSet>
#include <algorithm>

namespace {

// The manipulator is returned only while the document's widget shows this very document, so a
// document changed in the background sends no tree or selection signals; a null widget also gives
// null.
NuvManipulator* manipulatorOf(NuvPresentation* doc)
{
    QOgreGLWidget* w = doc->m_pOgreWidget;
    return w && w->m_pPresentation == doc ? w->m_pManipulator : nullptr;
}

// Maps each child element of the style's root to its attributes, by tag name. A style that does
// not parse gives an empty map, and a tag met twice keeps its last attributes. Comparing two such
// maps ignores attribute order and formatting.
QMap<QString, QMap<QString, QString>> styleParts(const QString& style)
{
    QMap<QString, QMap<QString, QString>> parts;
    QDomDocument doc;
    if (!parseXml(style, doc))
        return parts;
    for (QDomElement p = doc.documentElement().firstChildElement(); !p.isNull(); p = p.nextSiblingElement()) {
        QMap<QString, QString> values;
        getXmlAttribute(GetNodeXml(p), values);
        parts.insert(p.tagName(), values);
    }
    return parts;
}

// Resolves a style entry recorded with an empty "new": the node is read
// again; if it changed since the call the entry is old -> now, otherwise the
// given style carried the old values and the entry is given -> now.
void resolveStyleEntry(NuvNode* node, QDomElement& entry)
{
    if (!entry.attribute("new").isEmpty())
        return;
    // now starts as a copy of old, and fillStyleDefine is handed that text to fill from the node.
    QString now = entry.attribute("old");
    node->fillStyleDefine(now);
    if (styleParts(now) == styleParts(entry.attribute("old")))
        entry.setAttribute("old", entry.attribute("given"));
    entry.setAttribute("new", now);
}

// Records write a value the item did not have as empty: its undo takes
// such values away, so that an edit taken back leaves the item holding no
// more values than before.
void dropEmptyStyleValues(NuvNode* node, const QString& oldStyle)
{
    // Only parts whose tag names an element of the node are touched, and only their values written
    // as empty are removed.
    const auto parts = styleParts(oldStyle);
    for (auto part = parts.cbegin(); part != parts.cend(); ++part)
        if (NuvElement* element = node->elementForStyleTag(part.key()))
            for (auto it = part->cbegin(); it != part->cend(); ++it)
                if (it.value().isEmpty())
                    element->m_pAttribute->removeAttr(it.key());
}

bool entryChanges(const QDomElement& entry)
{
    // Style fragments are compared part by part after parsing, so a difference in formatting alone
    // is no change.
    if (entry.attribute("kind") == "style")
        return styleParts(entry.attribute("old")) != styleParts(entry.attribute("new"));
    // Attribute entries are compared as text with the new element renamed to old, so <old a='1'/>
    // and <new a='1'/> count as unchanged, while any differing or extra attribute counts as a
    // change.
    return GetNodeXml(entry.firstChildElement("old")) != GetNodeXml(entry.firstChildElement("new"))
           .replace(QLatin1String("<new"), QLatin1String("<old"));
}

} // namespace

QString NuvHistory::resolve(const QString& xml, QString& type) const
{
    QDomDocument doc;
    // Text that does not parse, or whose root is not history, resolves to the empty string,
    // meaning nothing to store.
    if (!parseXml(xml, doc) || doc.documentElement().tagName() != "history")
        return QString();
    QDomElement record = doc.documentElement();
    type = record.attribute("type");
    // An unknown slide id falls back to the current slide here, while apply later looks the slide
    // up by id alone.
    NuvSlide* slide = m_pDoc->slideById(record.attribute("slideid").toInt());
    if (!slide)
        slide = m_pDoc->currentSlide();
    // Only updnode records are pruned; records of other types pass through as long as they hold
    // children.
    if (record.attribute("type") == "updnode") {
        // Entries are removed after the walk because removing one during it would break
        // nextSiblingElement. An entry goes when its node is gone (or there is no slide), or when
        // its old and new read the same once style entries are resolved.
        QList<QDomElement> drop;
        for (QDomElement e = record.firstChildElement("entry"); !e.isNull(); e = e.nextSiblingElement("entry")) {
            NuvNode* node = slide ? slide->findNode(e.attribute("nodeid").toInt()) : nullptr;
            if (node && e.attribute("kind") == "style")
                resolveStyleEntry(node, e);
            if (!node || !entryChanges(e))
                drop.append(e);
        }
        for (QDomElement& e : drop)
            record.removeChild(e);
    }
    // A record left with no entries resolves to empty, although type has already been set.
    return record.hasChildNodes() ? GetNodeXml(record) : QString();
}

void NuvHistory::store(const QString& record)
{
    // The new record goes on top. Past kMaxRecords (200) the oldest are discarded, and redo steps
    // are dropped because they followed the state this edit replaced.
    m_undo.append(record);
    while (m_undo.size() > kMaxRecords)
        m_undo.removeFirst();
    m_redo.clear();
}

bool NuvHistory::undo()
{
    if (m_undo.isEmpty())
        return false;
    // The record changes stacks before it is applied, so the result returned is apply's alone.
    const QString record = m_undo.takeLast();
    m_redo.append(record);
    return apply(record, true);
}

bool NuvHistory::redo()
{
    if (m_redo.isEmpty())
        return false;
    // This mirrors undo: the record goes back to the undo stack and is replayed forward.
    const QString record = m_redo.takeLast();
    m_undo.append(record);
    return apply(record, false);
}

void NuvHistory::clear()
{
    m_undo.clear();
    m_redo.clear();
}

bool NuvHistory::apply(const QString& xml, bool undo)
{
    QDomDocument doc;
    if (!parseXml(xml, doc))
        return false;
    const QDomElement record = doc.documentElement();
    // There is no fallback slide here, so a record whose slide is gone is not applied and returns
    // false.
    NuvSlide* slide = m_pDoc->slideById(record.attribute("slideid").toInt());
    if (!slide)
        return false;
    const QString type = record.attribute("type");
    // addnode is undone by deleting its nodes and delnode by recreating them, hence the flipped
    // flag. An unknown type changes nothing but still returns true and announces the selection.
    if (type == "updnode")
        applyUpdate(slide, record, undo);
    else if (type == "replacenode")
        applyReplace(slide, record, undo);
    else if (type == "addnode")
        applyAddDelete(slide, record, !undo);
    else if (type == "delnode")
        applyAddDelete(slide, record, undo);
    else if (type == "movenode")
        applyMove(slide, record, undo);
    // The selection is announced once per step, after every node has changed.
    if (NuvManipulator* m = manipulatorOf(m_pDoc))
        emit m->selNodeChanged();
    return true;
}

void NuvHistory::applyUpdate(NuvSlide* slide, const QDomElement& record, bool undo)
{
    QList<QDomElement> entries;
    for (QDomElement e = record.firstChildElement("entry"); !e.isNull(); e = e.nextSiblingElement("entry"))
        undo ? entries.prepend(e) : entries.append(e);
    QVector<NuvNode*> touched;
    QSet<NuvNode*> seen;
    for (const QDomElement& e : entries) {
        NuvNode* node = slide->findNode(e.attribute("nodeid").toInt());
        if (!node)
            continue;
        if (e.attribute("kind") == "style") {
            // A style undo writes old and then removes the values old held as empty, the ones the
            // node lacked before the edit.
            node->setStyleDefine(e.attribute(undo ? "old" : "new"));
            if (undo)
                dropEmptyStyleValues(node, e.attribute("old"));
        } else {
            QMap<QString, QString> values;
            // Attr entries carry their values as attributes of <old> and <new>. On undo an empty
            // old value means the attribute was absent, so it is removed; on redo every new value
            // is set, empty ones included.
            getXmlAttribute(GetNodeXml(e.firstChildElement(undo ? "old" : "new")), values);
            for (auto it = values.cbegin(); it != values.cend(); ++it)
                if (undo && it.value().isEmpty())
                    node->m_pAttribute->removeAttr(it.key());
                else
                    node->m_pAttribute->setAttrValue(it.key(), it.value());
            node->updateAttribute("");
        }
        // touched keeps each node once, in the order first met, so updNodeTree fires once per node
        // after all entries are applied.
        if (!seen.contains(node)) {
            seen.insert(node);
            touched.append(node);
        }
    }
    if (NuvManipulator* m = manipulatorOf(m_pDoc))
        for (NuvNode* node : touched)
            emit m->updNodeTree(node);
}

static NuvNode* parentFor(NuvSlide* slide, int id)
{
    // Id 0 stands for the slide root; nodeRecord writes 0 as the parent of a node that has none.
    return id == 0 ? slide->m_pRoot : slide->findNode(id);
}

// Builds a node from a saved define and inserts it under parent at row; a define that does not
// parse gives null and inserts nothing. Ids are not settled here, so callers call settleNodeIds
// afterwards.
static NuvNode* createAt(NuvSlide* slide, const QString& xml, NuvNode* parent, int row)
{
    QDomDocument doc;
    if (!parseXml(xml, doc))
        return nullptr;
    NuvNode* node = new NuvNode(slide, slide->m_pRoot->m_pOgreWidget);
    node->loadDefine(doc.documentElement());
    parent->insertChild(node, row);
    return node;
}

static void deleteNode(NuvPresentation* doc, NuvNode* node)
{
    // The selection and the listeners let go of the node while it is still whole and attached;
    // only then is it detached from its parent and freed.
    if (NuvManipulator* m = manipulatorOf(doc)) {
        m->forgetNode(node);
        emit m->delNodeTree(node);
    }
    if (node->m_pParentNode)
        node->m_pParentNode->takeChild(node);
    delete node;
}

void NuvHistory::applyReplace(NuvSlide* slide, const QDomElement& record, bool undo)
{
    const QDomElement n = record.firstChildElement("node");
    NuvNode* node = slide->findNode(n.attribute("nodeid").toInt());
    // A node that is not found is never replaced, and neither is the slide root, which has no
    // parent.
    if (!node || !node->m_pParentNode)
        return;
    // Parent and row are read before the node is freed, so its replacement lands in the same
    // place.
    NuvNode* parent = node->m_pParentNode;
    const int row = node->row();
    deleteNode(m_pDoc, node);
    NuvNode* fresh = createAt(slide, n.attribute(undo ? "old" : "new"), parent, row);
    // Ids are settled after the insert and before addNodeTree is emitted. If the define fails to
    // parse, the old node stays deleted and nothing is announced.
    m_pDoc->settleNodeIds();
    if (NuvManipulator* m = manipulatorOf(m_pDoc); m && fresh)
        emit m->addNodeTree(fresh);
}

void NuvHistory::applyAddDelete(NuvSlide* slide, const QDomElement& record, bool add)
{
    QList<QDomElement> items;
    for (QDomElement n = record.firstChildElement("node"); !n.isNull(); n = n.nextSiblingElement("node"))
        add ? items.append(n) : items.prepend(n);
    NuvManipulator* m = manipulatorOf(m_pDoc);
    if (add) {
        // The ids are claimed as one batch, settled once all nodes are in.
        for (const QDomElement& n : items) {
            NuvNode* parent = parentFor(slide, n.attribute("parentid").toInt());
            // A missing parent or an unreadable define skips that node; the others are still
            // created.
            NuvNode* node = parent ? createAt(slide, n.attribute("xml"), parent, n.attribute("row").toInt()) : nullptr;
            if (m && node)
                emit m->addNodeTree(node);
        }
        m_pDoc->settleNodeIds();
        return;
    }
    QVector<NuvNode*> nodes;
    for (const QDomElement& n : items)
        if (NuvNode* node = slide->findNode(n.attribute("nodeid").toInt()))
            nodes.append(node);
    // Unselected all at once, then announced and freed one by one (looked
    // up again, in case one held another).
    if (m)
        m->forgetNodes(nodes);
    for (const QDomElement& n : items)
        if (NuvNode* node = slide->findNode(n.attribute("nodeid").toInt()))
            deleteNode(m_pDoc, node);
}

void NuvHistory::applyMove(NuvSlide* slide, const QDomElement& record, bool undo)
{
    // Rows are final places (see NuvNode::placeNodes), so the old rows put
    // every node back where it stood and the new rows where it was dropped.
    QVector<NuvNode::Place> places;
    for (QDomElement n = record.firstChildElement("node"); !n.isNull(); n = n.nextSiblingElement("node")) {
        NuvNode* node = slide->findNode(n.attribute("nodeid").toInt());
        // Undo reads the old parent and row, redo the new ones. A node is skipped when it or its
        // target parent is missing, when it is the root, or when the target lies inside its own
        // subtree.
        NuvNode* parent = parentFor(slide, n.attribute(undo ? "oldparent" : "newparent").toInt());
        if (node && parent && node->m_pParentNode && !node->isAncestorOf(parent))
            places.append({node, parent, n.attribute(undo ? "oldrow" : "newrow").toInt()});
    }
    NuvManipulator* m = manipulatorOf(m_pDoc);
    // Every moved node's item is taken down before placeNodes runs and is put back after it.
    if (m)
        for (const NuvNode::Place& p : places)
            emit m->delNodeTree(p.node);
    NuvNode::placeNodes(places);
    if (!m)
        return;
    // In the order of their new rows, each node's item follows its earlier
    // siblings' items straight away.
    QVector<QPair<int, NuvNode*>> placed;
    // Rows are read after placing, so the sort follows the final layout, and stable_sort keeps
    // record order for equal rows. For example, nodes ending at rows 2 and 0 are re-added as row 0
    // and then row 2.
    for (const NuvNode::Place& p : places)
        placed.append({p.node->row(), p.node});
    std::stable_sort(placed.begin(), placed.end(),
                     [](const QPair<int, NuvNode*>& a, const QPair<int, NuvNode*>& b) { return a.first < b.first; });
    for (const auto& p : placed)
        emit m->addNodeTree(p.second);
}

QDomElement NuvHistory::newRecord(QDomDocument& doc, const QString& type, NuvSlide* slide)
{
    QDomElement h = doc.createElement("history");
    h.setAttribute("type", type);
    // apply finds the slide again by this id. The history element becomes doc's root.
    h.setAttribute("slideid", slide->slideId());
    doc.appendChild(h);
    return h;
}

void NuvHistory::appendAttrEntry(QDomElement& record, NuvNode* node, const QMap<QString, QString>& oldValues,
                                 const QMap<QString, QString>& newValues)
{
    // Values go in as attributes of the <old> and <new> children of one entry, which applyUpdate
    // and entryChanges read back.
    QDomDocument doc = record.ownerDocument();
    QDomElement entry = doc.createElement("entry");
    entry.setAttribute("nodeid", node->nodeId());
    entry.setAttribute("kind", "attr");
    QDomElement before = doc.createElement("old");
    QDomElement after = doc.createElement("new");
    for (auto it = oldValues.cbegin(); it != oldValues.cend(); ++it)
        before.setAttribute(it.key(), it.value());
    for (auto it = newValues.cbegin(); it != newValues.cend(); ++it)
        after.setAttribute(it.key(), it.value());
    entry.appendChild(before);
    entry.appendChild(after);
    record.appendChild(entry);
}

QString NuvHistory::nodeRecord(const QString& type, NuvSlide* slide, const QVector<NuvNode*>& nodes)
{
    QDomDocument doc;
    QDomElement h = newRecord(doc, type, slide);
    for (NuvNode* node : nodes) {
        QDomElement n = doc.createElement("node");
        n.setAttribute("nodeid", node->nodeId());
        // A node without a parent is recorded with parent 0, which parentFor reads as the slide
        // root.
        n.setAttribute("parentid", node->m_pParentNode ? node->m_pParentNode->nodeId() : 0);
        n.setAttribute("row", node->row());
        // The whole define is stored so that createAt can rebuild a deleted node.
        n.setAttribute("xml", node->getNodeXml(true));
        h.appendChild(n);
    }
    return GetNodeXml(h);
}

QString NuvHistory::attributeRecord(const QVector<NuvNode*>& nodes, const QMap<QString, QString>& keys) const
{
    // Records are tied to the current slide; with no current slide, no record is made.
    NuvSlide* slide = m_pDoc->currentSlide();
    if (!slide)
        return QString();
    QDomDocument doc;
    QDomElement h = newRecord(doc, "updnode", slide);
    for (NuvNode* node : nodes) {
        // Only keys named in keys and present in the node's history snapshot are compared; the
        // values held in keys are not used.
        const QMap<QString, QString>& snapshot = node->historySnapshot();
        QMap<QString, QString> before, after;
        for (auto it = keys.cbegin(); it != keys.cend(); ++it) {
            if (!snapshot.contains(it.key()))
                continue;
            // A value the node does not hold reads as empty, and it is no change when the
            // snapshot's value is empty too. An empty recorded old value makes undo remove the
            // attribute.
            const QString now = node->m_pAttribute->attrValue(it.key(), "");
            if (now == snapshot.value(it.key()))
                continue;
            before.insert(it.key(), snapshot.value(it.key()));
            after.insert(it.key(), now);
        }
        // A node with no changed key adds no entry, and a record with no entries comes back empty.
        if (!before.isEmpty())
            appendAttrEntry(h, node, before, after);
    }
    return h.hasChildNodes() ? GetNodeXml(h) : QString();
}
