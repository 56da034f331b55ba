/*
 * Turns mouse input and edit-menu actions on a render view into selection changes and undoable
 * document edits. The selection is held twice: m_selNodes keeps order, and a node added again
 * moves to the end, while m_selSet gives fast lookup. selectOnly, addNode, removeNode and
 * selectNodes update both, move the gizmo, emit selNodeChanged and repaint. A press chooses a drag
 * mode (light, add, handle or nodes). Move carries that mode forward, and release commits it as a
 * history step. Clipboard, delete, move and format edits first finish any open text editor.
 */
#include "nuvmanipulator.h"

#include "nuvattribute.h"
#include "nuvhistory.h"
#include "nuvlightnode.h"
#include "nuvnode.h"
#include "nuvpaths.h"
#include "nuvpickedmedia.h"
#include "nuvpresentation.h"
#include "nuvprompt.h"
#include "nuvscenenode.h"
#include "nuvshapeelement.h"
#include "nuvslide.h"
#include "nuvstrutil.h"
#include "nuvtextelement.h"
#include "nuvtextnodeeditor.h"
#include "nuvxmlutil.h"
#include "qogreglwidget.h"

#include <OgreCamera.h>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QHash>
#include <QDomDocument>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QSet>
#include <algorithm>

// copyNode puts the nodes on the system clipboard under this type, and pasteNode prefers it over
// the private copy.
const char* const NuvManipulator::kMimeType = "application/x-nuv-nodes";

namespace {

// Pasted nodes land this far from their source, so the copy is seen.
const Ogre::Vector3 kPasteOffset(3, -3, 0);
// A press that moves less than this is a click.
const int kDragThreshold = 3;
// The width and height of a node whose template gives none.
const float kDefaultSide = 10;

// Document order of a node: its row path from the slide root.
QVector<int> rowPath(const NuvNode* node)
{
    // The root has no parent and adds no row, so its children get one-element paths; QVector
    // compares lexicographically, so [0,2] sorts before [1], which is document order.
    QVector<int> path;
    for (; node && node->m_pParentNode; node = node->m_pParentNode)
        path.prepend(node->row());
    return path;
}

// How a text reads as a node name: its lines joined by spaces.
QString nameOfText(const QString& text)
{
    // The copy is needed because replace works in place; for example, "a\r\nb" becomes "a  b" and
    // then "a b".
    return QString(text).replace('\r', ' ').replace('\n', ' ').simplified();
}

// True when the new places would put a node under itself.
bool formsCycle(const QVector<NuvNode::Place>& places)
{
    // Each node's parent is looked up in the planned moves first and falls back to its current
    // parent, so the walk follows the tree as it would be after every move.
    QHash<NuvNode*, NuvNode*> newParent;
    for (const NuvNode::Place& p : places)
        newParent.insert(p.node, p.parent);
    for (const NuvNode::Place& p : places) {
        // seen ends a walk that circles through other moved nodes without reaching p.node, for
        // example A under B and B under A, seen from C placed under A.
        QSet<NuvNode*> seen;
        for (NuvNode* n = p.parent; n; n = newParent.value(n, n->m_pParentNode)) {
            if (n == p.node || seen.contains(n))
                return true;
            seen.insert(n);
        }
    }
    return false;
}

} // namespace

// The gizmo scene node and the parentless menu belong to the manipulator and are deleted in the
// destructor; the gizmo starts hidden.
NuvManipulator::NuvManipulator(QOgreGLWidget* widget)
    : QObject(widget), m_pSceneNode(new NuvSceneNode), m_pEditMenu(new QMenu), m_pWidget(widget)
{
    m_pSceneNode->setVisible(false);
    buildEditMenu();
}

NuvManipulator::~NuvManipulator()
{
    delete m_pEditMenu;
    delete m_pSceneNode;
}

void NuvManipulator::buildEditMenu()
{
    m_pEditMenu->setTitle(tr("&Edit"));
    // Using this as the connection context ties each action's slot to the manipulator's lifetime.
    auto add = [this](const QString& text, const QKeySequence& key, auto slot) {
        QAction* a = m_pEditMenu->addAction(text);
        a->setShortcut(key);
        connect(a, &QAction::triggered, this, slot);
        return a;
    };
    QAction* undo = add(tr("Undo"), QKeySequence(Qt::CTRL | Qt::Key_Z), [this] {
        if (m_pWidget->m_pPresentation)
            m_pWidget->m_pPresentation->undo();
    });
    QAction* redo = add(tr("Redo"), QKeySequence(Qt::CTRL | Qt::Key_Y), [this] {
        if (m_pWidget->m_pPresentation)
            m_pWidget->m_pPresentation->redo();
    });
    undo->setObjectName("actionUndo");
    redo->setObjectName("actionRedo");
    m_pEditMenu->addSeparator();
    // With nobody listening for the edit signals the manipulator edits itself.
    add(tr("Cut"), QKeySequence::Cut, [this] {
        if (receivers(SIGNAL(cutAction())) > 0) emit cutAction(); else cutNode();
    });
    add(tr("Copy"), QKeySequence::Copy, [this] {
        if (receivers(SIGNAL(copyAction())) > 0) emit copyAction(); else copyNode();
    });
    add(tr("Paste"), QKeySequence::Paste, [this] {
        if (receivers(SIGNAL(pasteAction())) > 0) emit pasteAction(); else pasteNode();
    });
    // Delete has no signal to hand off to and always edits here.
    add(tr("Delete"), QKeySequence::Delete, [this] { delNode(); });
    m_pEditMenu->addSeparator();
    add(tr("Select All"), QKeySequence::SelectAll, [this] {
        NuvPresentation* doc = m_pWidget->m_pPresentation;
        NuvSlide* slide = doc ? doc->currentSlide() : nullptr;
        if (!slide)
            return;
        // Selects every top-level node of the current slide and synchronises the tree.
        selectNodes(slide->m_pRoot->m_children, true);
    });
}

void NuvManipulator::redraw()
{
    // The selection or how it shows changed: the handles are measured anew.
    m_bFrameValid = false;
    if (m_pWidget)
        m_pWidget->update();
}

void NuvManipulator::selectionMoved()
{
    // The gizmo follows the current node.
    if (NuvNode* node = currentNode())
        m_pSceneNode->setPosition(node->getFullTransform().getTrans());
}

void NuvManipulator::selectOnly(NuvNode* node)
{
    // Both containers are reset together so the list and the set never disagree.
    m_selNodes = {node};
    m_selSet = {node};
    selectionMoved();
    emit selNodeChanged();
    emit selNodeTree(node, QItemSelectionModel::ClearAndSelect);
    redraw();
}

void NuvManipulator::clearNode(bool tree)
{
    m_selNodes.clear();
    m_selSet.clear();
    emit selNodeChanged();
    if (tree)
        emit selNodeTree(nullptr, QItemSelectionModel::Clear);
    redraw();
}

void NuvManipulator::addNode(NuvNode* node, bool tree)
{
    if (!node)
        return;
    // From an empty selection the tree is told to clear and select; otherwise it only adds.
    const bool first = m_selNodes.isEmpty();
    // Added again, a node moves to the end and becomes current.
    if (m_selSet.contains(node))
        m_selNodes.removeOne(node);
    else
        m_selSet.insert(node);
    m_selNodes.append(node);
    selectionMoved();
    emit selNodeChanged();
    if (tree)
        emit selNodeTree(node, first ? QItemSelectionModel::ClearAndSelect : QItemSelectionModel::Select);
    redraw();
}

void NuvManipulator::removeNode(NuvNode* node, bool tree)
{
    // The list is touched only when the set held the node, yet the signals go out in either case.
    if (m_selSet.remove(node))
        m_selNodes.removeOne(node);
    emit selNodeChanged();
    if (tree)
        emit selNodeTree(node, QItemSelectionModel::Deselect);
    redraw();
}

void NuvManipulator::selectNodes(const QVector<NuvNode*>& nodes, bool tree)
{
    // A node named twice takes its last place, as adding it again would.
    m_selNodes.clear();
    m_selSet.clear();
    // Walking backward keeps each node's last occurrence, and the reverse restores forward order:
    // [A,B,A] is walked as A, B (the first A is skipped), then reversed to [B,A]. Null entries are
    // skipped.
    for (auto it = nodes.crbegin(); it != nodes.crend(); ++it)
        if (*it && !m_selSet.contains(*it)) {
            m_selSet.insert(*it);
            m_selNodes.append(*it);
        }
    std::reverse(m_selNodes.begin(), m_selNodes.end());
    selectionMoved();
    emit selNodeChanged();
    if (tree)
        emit selNodesTree(m_selNodes);
    redraw();
}

void NuvManipulator::forgetNode(NuvNode* node)
{
    forgetNodes({node});
}

void NuvManipulator::forgetNodes(const QVector<NuvNode*>& nodes)
{
    // An edit of a node about to be freed is dropped, never written.
    if (NuvTextNodeEditor* editor = textEditor())
        for (NuvNode* node : nodes)
            if (node->isAncestorOf(editor->node())) {
                editor->finish(false);
                break;
            }
    // The subtrees are walked, not the selection: a run of deletes stays
    // linear however many nodes are selected.
    QSet<NuvNode*> gone;
    // gone collects each given node with all its descendants, so freeing a parent also unselects
    // the children inside it.
    QVector<NuvNode*> pending = nodes;
    while (!pending.isEmpty()) {
        NuvNode* node = pending.takeLast();
        gone.insert(node);
        pending += node->m_children;
    }
    // So is a drag of them (an undo during the drag): all is put back first.
    const bool dragged = std::any_of(m_dragNodes.begin(), m_dragNodes.end(), [&gone](NuvNode* n) { return gone.contains(n); });
    // Only node and handle drags hold m_dragNodes; other drag modes are left running.
    if (dragged && (m_drag == Drag::Nodes || m_drag == Drag::Handle))
        cancelDrag();
    // When no selected node is gone, no signal is emitted.
    if (!m_selSet.intersects(gone))
        return;
    // Erase-remove drops the gone nodes and keeps the others in their order.
    m_selNodes.erase(std::remove_if(m_selNodes.begin(), m_selNodes.end(), [&gone](NuvNode* n) { return gone.contains(n); }),
                     m_selNodes.end());
    m_selSet.subtract(gone);
    emit selNodeChanged();
}

void NuvManipulator::showSelection(bool show)
{
    m_bShowSelection = show;
    redraw();
}

void NuvManipulator::showNavigation(bool show)
{
    m_bShowNavigation = show;
    redraw();
}

void NuvManipulator::showManipulator(bool show)
{
    m_bShowManipulator = show;
    redraw();
}

void NuvManipulator::setEditLight(bool on)
{
    m_bEditLight = on;
    // Each light of the document shows or hides its editor along with the mode.
    if (NuvPresentation* doc = m_pWidget->m_pPresentation)
        for (NuvLightNode* light : doc->m_lights)
            light->showEditor(on);
    redraw();
}

void NuvManipulator::setAddNodeMode(const QString& nodeXml, const QString& styleXml)
{
    m_szAddNodeXml = nodeXml;
    m_szAddNodeStyle = styleXml;
}

// Disarms add mode by clearing both the node and style texts.
void NuvManipulator::setAddNodeFinish()
{
    setAddNodeMode(QString(), QString());
}

bool NuvManipulator::hasSelectedAncestor(const NuvNode* node) const
{
    // The walk starts at the parent, so the node itself does not count as its own selected
    // ancestor.
    for (NuvNode* n = node->m_pParentNode; n; n = n->m_pParentNode)
        if (m_selSet.contains(n))
            return true;
    return false;
}

// Drops the root, which has no parent, and any node whose ancestor is also selected, because
// copying or deleting the ancestor already takes it. The rest is sorted into document order by row
// path.
QVector<NuvNode*> NuvManipulator::topLevelSelection() const
{
    QVector<QPair<QVector<int>, NuvNode*>> ordered;
    for (NuvNode* node : m_selNodes)
        if (node->m_pParentNode && !hasSelectedAncestor(node))
            ordered.append({rowPath(node), node});
    std::sort(ordered.begin(), ordered.end(),
              [](const QPair<QVector<int>, NuvNode*>& a, const QPair<QVector<int>, NuvNode*>& b) { return a.first < b.first; });
    QVector<NuvNode*> nodes;
    nodes.reserve(ordered.size());
    for (const auto& entry : ordered)
        nodes.append(entry.second);
    return nodes;
}

void NuvManipulator::endTextEdit()
{
    if (NuvTextNodeEditor* editor = textEditor())
        editor->finish(true);
}

void NuvManipulator::copyNode()
{
    // Pending typing is committed first so that the copy holds it.
    endTextEdit();
    const QVector<NuvNode*> nodes = topLevelSelection();
    if (nodes.isEmpty())
        return;
    QString xml = "<nodes>";
    for (NuvNode* node : nodes)
        xml += node->getNodeXml(true);
    // A private copy is kept too, and paste falls back to it when the system clipboard lacks this
    // format.
    m_szClipboard = xml + "</nodes>";
    auto* mime = new QMimeData;
    mime->setData(kMimeType, m_szClipboard.toUtf8());
    // The clipboard takes ownership of the QMimeData.
    QApplication::clipboard()->setMimeData(mime);
}

void NuvManipulator::pasteNode()
{
    endTextEdit();
    NuvPresentation* doc = m_pWidget->m_pPresentation;
    NuvSlide* slide = doc ? doc->currentSlide() : nullptr;
    const QMimeData* mime = QApplication::clipboard()->mimeData();
    // The system clipboard wins when it holds this format, as when another instance copied;
    // otherwise the private copy is used.
    const QString xml = mime && mime->hasFormat(kMimeType) ? QString::fromUtf8(mime->data(kMimeType)) : m_szClipboard;
    QDomDocument parsed;
    // Nothing is pasted without a current slide or unless the text parses with a root named nodes.
    if (!slide || !parseXml(xml, parsed) || parsed.documentElement().tagName() != "nodes")
        return;
    QVector<NuvNode*> added;
    for (QDomElement e = parsed.documentElement().firstChildElement("node"); !e.isNull();
         e = e.nextSiblingElement("node")) {
        // A node at (10, 5, 0) is pasted at (13, 2, 0); a missing pos counts as the origin.
        const Ogre::Vector3 pos = Str2Vector3(e.attribute("pos"), Ogre::Vector3::ZERO) + kPasteOffset;
        e.setAttribute("pos", Vector32Str(pos));
        // A node the slide does not add is skipped, and the rest still go in.
        if (NuvNode* node = slide->addNode(GetNodeXml(e), nullptr, QString(), false))
            added.append(node);
    }
    // All of it or nothing: every document the program writes opens again.
    if (added.isEmpty() || !doc->addHistory(NuvHistory::nodeRecord("addnode", slide, added), NuvDocumentCost::Paste))
        return;
    // The tree hears of the nodes only after the history has accepted the paste.
    for (NuvNode* node : added)
        emit addNodeTree(node);
    selectNodes(added, true);
}

void NuvManipulator::delNode()
{
    endTextEdit();
    NuvPresentation* doc = m_pWidget->m_pPresentation;
    NuvSlide* slide = doc ? doc->currentSlide() : nullptr;
    const QVector<NuvNode*> nodes = topLevelSelection();
    if (!slide || nodes.isEmpty())
        return;
    // Recorded in document order, so undo puts each back at its row.
    const QString record = NuvHistory::nodeRecord("delnode", slide, nodes);
    // Unselected and announced before they are freed.
    m_selNodes.clear();
    m_selSet.clear();
    emit selNodeChanged();
    emit selNodeTree(nullptr, QItemSelectionModel::Clear);
    // Nodes are removed from the last in document order, so no removal shifts the row of a node
    // still waiting under the same parent.
    for (int i = nodes.size() - 1; i >= 0; --i) {
        emit delNodeTree(nodes[i]);
        slide->removeNode(nodes[i]);
    }
    // The record was built while the nodes were still attached, and the history entry is added
    // after they are gone.
    doc->addHistory(record);
    redraw();
}

void NuvManipulator::cutNode()
{
    // The copy comes first because delNode removes the nodes from the slide.
    copyNode();
    delNode();
}

void NuvManipulator::editNode()
{
    NuvNode* node = currentNode();
    if (!node || !m_pWidget->m_pPresentation)
        return;
    // Image nodes ask for a new picture, nodes with text open the inline editor, and other nodes
    // do nothing.
    if (node->type() == QLatin1String("imagenode")) {
        askNodeImage(node);
    } else if (node->m_pText) {
        // Any earlier editor is finished and its edit kept before m_pTextEditor is replaced.
        endTextEdit();
        m_pTextEditor = new NuvTextNodeEditor(m_pWidget, node);
        m_pTextEditor->show();
        m_pTextEditor->setFocus(Qt::OtherFocusReason);
    }
}

NuvTextNodeEditor* NuvManipulator::textEditor() const
{
    // An editor that is gone or has finished counts as none.
    return m_pTextEditor && !m_pTextEditor->isFinished() ? m_pTextEditor.data() : nullptr;
}

bool NuvManipulator::setNodeText(NuvNode* node, const QString& text)
{
    NuvPresentation* doc = m_pWidget->m_pPresentation;
    if (!doc || !node || !node->m_pText || !node->m_pSlide)
        return false;
    const QString oldText = node->m_pText->m_pAttribute->attrValue("text", "");
    // Unchanged text writes no history and gives false.
    if (text == oldText)
        return false;
    QDomDocument h;
    QDomElement record = NuvHistory::newRecord(h, "updnode", node->m_pSlide);
    QDomNode recordNode = record;
    const QString style = "<style><text text='" + escape(text) + "'/></style>";
    node->beginEndStyleHistory(recordNode, style);
    // A name that showed the text (as new texts are named) keeps showing it.
    const QString oldName = node->m_pAttribute->attrValue("name", "");
    const QString newName = nameOfText(text);
    // The name follows the text when it was empty or showed the old text. For example, text
    // "Hello\nworld" named "Hello world" becomes "Bye" under new text "Bye", while a node named
    // "Title" keeps its name.
    const bool renamed = (oldName.isEmpty() || oldName == oldText || oldName == nameOfText(oldText)) && oldName != newName;
    if (renamed)
        NuvHistory::appendAttrEntry(record, node, {{"name", oldName}}, {{"name", newName}});
    node->setStyleDefine(style);
    if (renamed)
        node->m_pAttribute->setAttrValue("name", newName);
    // Returns whether the history kept the edit, but the tree and selection are told in either
    // case.
    const bool kept = doc->addHistory(GetNodeXml(record), NuvDocumentCost::Typing);
    emit updNodeTree(node);
    emit selNodeChanged();
    return kept;
}

void NuvManipulator::askNodeImage(NuvNode* node)
{
    QString file = nuvGetOpenFileName(m_pWidget, tr("Image Selector"), getLastOpenPath(2, "", 0),
                                      tr("Image Files (*.png *.tga *.jpg *.bmp *.tif *.gif)"));
    if (file.isEmpty())
        return;
    setLastOpenPath(2, file, 0);
    // A file the picture check refuses changes nothing, although the last-open path has already
    // been stored.
    if (!NuvPickedMedia::picture(file, m_pWidget))
        return;
    // The path is stored relative.
    local2RelativePath(file);
    NuvPresentation* doc = m_pWidget->m_pPresentation;
    if (!doc)
        return;
    QMap<QString, QString> keys{{"image", ""}};
    QVector<NuvNode*> nodes{node};
    // beginHistory and endHistoryNodes bracket the attribute write with the same keys; when the
    // document refuses, the signals are skipped.
    node->beginHistory(keys);
    node->m_pAttribute->setAttrValue("image", file);
    if (!doc->endHistoryNodes(nodes, keys))
        return;
    emit updNodeTree(node);
    emit selNodeChanged();
}

void NuvManipulator::dragNode(QVector<NuvNode*>& nodes, QVector<NuvNode*>& parents, QVector<int>& rows)
{
    endTextEdit();
    NuvPresentation* doc = m_pWidget->m_pPresentation;
    NuvSlide* slide = doc ? doc->currentSlide() : nullptr;
    if (!slide)
        return;
    NuvNode* root = slide->m_pRoot;
    QVector<NuvNode::Place> places;
    QVector<NuvNode::Place> from;
    QSet<NuvNode*> placed;
    for (int i = 0; i < nodes.size(); ++i) {
        NuvNode* node = nodes[i];
        // A missing or null parent means the slide root.
        NuvNode* parent = parents.value(i) ? parents.value(i) : root;
        // Skips null nodes, the root, nodes or parents outside this slide, a parent inside the
        // node's own subtree, and any node named a second time.
        if (!node || node == root || !root->isAncestorOf(node) || !root->isAncestorOf(parent)
            || node->isAncestorOf(parent) || placed.contains(node))
            continue;
        placed.insert(node);
        places.append({node, parent, rows.value(i, -1)});
        // Each old parent and row is captured before any move, so the history can show where the
        // node came from.
        from.append({node, node->m_pParentNode, node->row()});
    }
    // Single checks cannot see a cycle made by several moves together, so formsCycle checks the
    // whole set.
    if (places.isEmpty() || formsCycle(places))
        return;
    NuvNode::placeNodes(places);
    // The root is written as id 0 in the record.
    auto idOf = [root](NuvNode* parent) { return parent == root ? 0 : parent->nodeId(); };
    QDomDocument h;
    QDomElement record = NuvHistory::newRecord(h, "movenode", slide);
    for (const NuvNode::Place& old : from) {
        // Nodes that end where they started are left out of the record.
        if (old.parent == old.node->m_pParentNode && old.row == old.node->row())
            continue;
        QDomElement n = h.createElement("node");
        n.setAttribute("nodeid", old.node->nodeId());
        n.setAttribute("oldparent", idOf(old.parent));
        n.setAttribute("oldrow", old.row);
        n.setAttribute("newparent", idOf(old.node->m_pParentNode));
        n.setAttribute("newrow", old.node->row());
        record.appendChild(n);
    }
    doc->addHistory(GetNodeXml(record));
    selectionMoved();
    redraw();
}

void NuvManipulator::startFormating(int mode)
{
    endTextEdit();
    NuvNode* node = currentNode();
    if (!node || mode < 0)
        return;
    // The brush carries the look of the node, not its size or content.
    QString style = "<style>";
    // Both the shape and the text element feed the brush, each as its own tag.
    for (NuvElement* element : {static_cast<NuvElement*>(node->m_pShape), static_cast<NuvElement*>(node->m_pText)}) {
        if (!element)
            continue;
        style += '<' + element->kind();
        for (auto it = element->m_pAttribute->begin(); it != element->m_pAttribute->end(); ++it)
            if (it.key() != "width" && it.key() != "height" && it.key() != "depth" && it.key() != "text")
                style += ' ' + it.key() + "='" + escape(it.value()) + '\'';
        style += "/>";
    }
    m_szFormatStyle = style + "</style>";
    // Styles always cover whole nodes: there is no editing of a character range.
    m_szFormatKind = "textshape";
    // Mode 0 paints one node and then ends in viewMousePress; any other non-negative mode stays on
    // until endFormating sets -1.
    m_nFormatState = mode;
}

void NuvManipulator::endFormating()
{
    m_nFormatState = -1;
}

// ---------------------------------------------------------------- view input

void NuvManipulator::viewMousePress(QMouseEvent* event)
{
    NuvPresentation* doc = m_pWidget->m_pPresentation;
    if (!m_bInteractive || !doc || event->button() != Qt::LeftButton)
        return;
    // The press position is the reference for the click threshold and for light angles, while
    // m_lastPos tracks the incremental node moves.
    m_pressPos = m_lastPos = event->pos();
    m_bMoved = false;
    m_drag = Drag::None;
    if (m_bEditLight) {
        // While editing lights, a press on a light grabs it before any node is considered.
        m_nLight = m_pWidget->lightAt(event->pos());
        if (m_nLight >= 0) {
            m_fLightAngle[0] = doc->m_lights[m_nLight]->m_fAngleX;
            m_fLightAngle[1] = doc->m_lights[m_nLight]->m_fAngleY;
            m_drag = Drag::Light;
            // The view is marked busy for light and add drags, and release clears it.
            m_pWidget->m_bBusy = true;
            return;
        }
    }
    if (isAddNodeMode()) {
        m_drag = Drag::Add;
        m_pWidget->m_bBusy = true;
        return;
    }
    // A grip of the selection's handles comes before whatever lies under it.
    const bool plainPress = !(event->modifiers() & Qt::ControlModifier) && m_nFormatState < 0;
    // Handles are hit-tested only on a plain press, not under Ctrl or while formatting.
    const Handle handle = plainPress ? handleAt(event->pos()) : Handle::None;
    if (handle != Handle::None && handle != Handle::Move) {
        startHandleDrag(handle);
        return;
    }
    NuvNode* node = m_pWidget->nodeAt(event->pos());
    // Ctrl toggles the node under the cursor and never starts a drag.
    if (event->modifiers() & Qt::ControlModifier) {
        if (node && isSelected(node))
            removeNode(node, true);
        else if (node)
            addNode(node, true);
        return;
    }
    if (!node && handle == Handle::Move) {
        // Between the letters of a text is still inside its frame.
        m_dragNodes = topLevelSelection();
        m_drag = Drag::Nodes;
        return;
    }
    // A press on empty space clears a non-empty selection.
    if (!node) {
        if (!m_selNodes.isEmpty())
            clearNode(true);
        return;
    }
    if (!isSelected(node))
        selectOnly(node);
    // While formatting, a press applies the brush to the picked node instead of dragging it.
    if (m_nFormatState >= 0) {
        emit formatingStyle();
        if (m_nFormatState == 0) {
            endFormating();
            emit startFormatingFinish();
        }
        return;
    }
    // A press on a selected node may become a drag of the selection.
    m_dragNodes = topLevelSelection();
    m_drag = Drag::Nodes;
}

void NuvManipulator::viewMouseMove(QMouseEvent* event)
{
    // Handle hover is updated only while no drag runs and no button is held.
    if (m_drag == Drag::None && !(event->buttons() & Qt::LeftButton))
        hoverHandle(event->pos());
    if (m_drag == Drag::None || !(event->buttons() & Qt::LeftButton))
        return;
    // Manhattan distance below 3 px is still a click; a move of (1, 1) gives 2 and does nothing.
    if (!m_bMoved && (event->pos() - m_pressPos).manhattanLength() < kDragThreshold)
        return;
    NuvPresentation* doc = m_pWidget->m_pPresentation;
    if (m_drag == Drag::Light && doc) {
        m_bMoved = true;
        const QPoint d = event->pos() - m_pressPos;
        // Each pixel from the press adds half a unit: 20 px right adds 10 to the first angle, and
        // the second angle stays within 0 to 180. Release repeats the final angles with true.
        doc->m_lights[m_nLight]->setAngle(m_fLightAngle[0] + d.x() * 0.5f,
                                          qBound(0.0f, m_fLightAngle[1] + d.y() * 0.5f, 180.0f), false);
        emit lightChange();
    } else if (m_drag == Drag::Nodes && !m_dragNodes.isEmpty()) {
        // beginNodeDrag runs once, on the first move past the threshold.
        if (!m_bMoved)
            beginNodeDrag();
        // Both cursor positions are projected onto the plane at the current node's world z, and
        // their difference moves every top-level dragged node in world space.
        const double z = currentNode()->getFullTransform().getTrans().z;
        Ogre::Vector3 from, to;
        if (m_pWidget->pointOnPlane(m_lastPos, z, from) && m_pWidget->pointOnPlane(event->pos(), z, to))
            for (NuvNode* node : m_dragNodes)
                node->translate(to - from, Ogre::Node::TS_WORLD);
        selectionMoved();
        const Ogre::Vector3 pos = currentNode()->getPosition();
        emit statusNodechanged(Vector32Str(pos));
        emit changeStatus(tr("Position %1, %2, %3").arg(pos.x, 0, 'f', 1).arg(pos.y, 0, 'f', 1).arg(pos.z, 0, 'f', 1));
    } else if (m_drag == Drag::Handle && !m_dragNodes.isEmpty()) {
        dragHandle(event->pos(), event->modifiers());
    } else {
        // Other drags, such as add, only note that the cursor has moved.
        m_bMoved = true;
    }
    m_lastPos = event->pos();
}

void NuvManipulator::viewMouseRelease(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    // The mode is reset first, so it is None whatever the commit below does.
    const Drag drag = m_drag;
    m_drag = Drag::None;
    m_pWidget->m_bBusy = false;
    if (drag == Drag::Add)
        finishAdd(event->pos());
    else if ((drag == Drag::Nodes || drag == Drag::Handle) && m_bMoved)
        finishDrag();
    else if (drag == Drag::Light && m_bMoved) {
        NuvPresentation* doc = m_pWidget->m_pPresentation;
        NuvLightNode* light = doc->m_lights[m_nLight];
        light->setAngle(light->m_fAngleX, light->m_fAngleY, true);
        // The angles are saved with the document: closing must ask for them.
        doc->setModified(true);
        emit lightChange();
    }
    // Drag state is cleared on every left release, whether or not a drag was committed.
    m_dragNodes.clear();
    m_handle = Handle::None;
    m_bMoved = false;
    if (drag == Drag::Handle)
        redraw(); // the handle is no longer held
    hoverHandle(event->pos());
}

void NuvManipulator::viewMouseDoubleClick(QMouseEvent* event)
{
    if (!m_bInteractive || m_bEditLight || isAddNodeMode() || !m_pWidget->m_pPresentation
        || event->button() != Qt::LeftButton)
        return;
    NuvNode* node = m_pWidget->nodeAt(event->pos());
    if (!node || !node->m_pText)
        return;
    // A selection that is already just this node is left as it is.
    if (m_selNodes != QVector<NuvNode*>{node})
        selectOnly(node);
    editNode();
}

void NuvManipulator::finishDrag()
{
    m_pBusyObject = nullptr;
    NuvPresentation* doc = m_pWidget->m_pPresentation;
    QMap<QString, QString> keys{{"pos", ""}, {"rotate", ""}, {"scale", ""}};
    // Position, rotation and scale are recorded for every dragged node, which covers node drags
    // and handle drags alike.
    doc->endHistoryNodes(m_dragNodes, keys);
    for (NuvNode* node : m_dragNodes)
        emit updNodeTree(node);
}

namespace {
// The shape type of a node template, whether its shape element is a child
// element or an attribute holding the element's text.
QString templateShapeType(const QDomElement& node)
{
    const QDomElement child = node.firstChildElement("shapeelement");
    if (!child.isNull())
        return child.attribute("shapetype");
    QMap<QString, QString> values{{"shapetype", QString()}};
    // values is preset, so a missing shapetype reads as an empty string.
    getXmlAttribute(node.attribute("shapeelement"), values);
    return values.value("shapetype");
}
} // namespace

// Creates the armed node in the dragged box on the plane z = 0; a click
// without a drag keeps the template's size.
void NuvManipulator::finishAdd(const QPoint& end)
{
    NuvPresentation* doc = m_pWidget->m_pPresentation;
    QDomDocument parsed;
    if (!doc || !parseXml(m_szAddNodeXml, parsed) || parsed.documentElement().tagName() != "node")
        return;
    QDomElement e = parsed.documentElement();
    Ogre::Vector3 a, b;
    if (!m_pWidget->pointOnPlane(m_pressPos, 0, a) || !m_pWidget->pointOnPlane(end, 0, b))
        return;
    // A press at world (0, 0) and a release at (20, 10) give pos (10, 5, 0), with width 20 and
    // height 10.
    e.setAttribute("pos", Vector32Str((a + b) / 2));
    const QPoint span = end - m_pressPos;
    // Both screen spans must reach 3 px; otherwise the template keeps its size.
    if (std::abs(span.x()) >= kDragThreshold && std::abs(span.y()) >= kDragThreshold) {
        e.setAttribute("width", getSimpleStr(std::abs(b.x - a.x)));
        e.setAttribute("height", getSimpleStr(std::abs(b.y - a.y)));
    }
    // A solid without a depth of its own is as deep as it is narrow, so a
    // sphere comes out round rather than as a disc, dragged or clicked.
    if (!e.hasAttribute("depth") && NuvShapeElement::isSolidType(templateShapeType(e))) {
        // A side missing from the template counts as 10; width 20 and height 10 give depth 10.
        const float w = e.attribute("width").isEmpty() ? kDefaultSide : Str2Float(e.attribute("width"));
        const float h = e.attribute("height").isEmpty() ? kDefaultSide : Str2Float(e.attribute("height"));
        e.setAttribute("depth", getSimpleStr(std::min(w, h)));
    }
    const QString style = m_szAddNodeStyle;
    // Add mode is disarmed before the node is added, so a refused add still leaves it off.
    setAddNodeFinish();
    NuvNode* node = doc->addNode(GetNodeXml(e), style);
    if (!node)
        return; // a refusal the document told
    emit addNodeTree(node);
    // The new node becomes the sole selection.
    clearNode(true);
    addNode(node, true);
    emit addNodeFinish();
}

void NuvManipulator::redrawCorrectAspectRatio()
{
    if (!m_pWidget)
        return;
    // A zero height skips the aspect update instead of dividing by it.
    if (m_pWidget->height() > 0)
        m_pWidget->getCamera()->setAspectRatio(Ogre::Real(m_pWidget->width()) / m_pWidget->height());
    m_pWidget->update();
}
