/*
 * Holds the selection of the render view and its edit menu. The selection is a list whose last
 * node is the current one; each change emits selNodeChanged, can emit selNodeTree so a tree view
 * follows, and asks the widget to repaint. The menu's actions send undo and redo to the widget's
 * presentation and cut, copy and paste to whoever listens to the matching signals. Display
 * switches and the armed add-node XML are plain state that is set here and read through the
 * getters.
 */
#include "nuvmanipulator.h"

#include "nuvlightnode.h"
#include "nuvnode.h"
#include "nuvpresentation.h"
#include "nuvscenenode.h"
#include "nuvslide.h"
#include "qogreglwidget.h"

#include <QAction>
#include <QMenu>

// The widget is the QObject parent, so the manipulator goes with it; the menu has no parent and,
// like the hidden scene node, is deleted in the destructor.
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
    // The slot is a generic parameter so that each action can take its own lambda.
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
    // Named so that these two actions can be looked up by object name.
    undo->setObjectName("actionUndo");
    redo->setObjectName("actionRedo");
    m_pEditMenu->addSeparator();
    // With nobody listening for the edit signals the manipulator edits itself.
    add(tr("Cut"), QKeySequence::Cut, [this] {
        // receivers() counts the connections to the signal, so any listener takes over the edit
        // and the built-in fallback runs only when nobody is connected.
        if (receivers(SIGNAL(cutAction())) > 0) emit cutAction(); else cutNode();
    });
    add(tr("Copy"), QKeySequence::Copy, [this] {
        if (receivers(SIGNAL(copyAction())) > 0) emit copyAction(); else copyNode();
    });
    add(tr("Paste"), QKeySequence::Paste, [this] {
        if (receivers(SIGNAL(pasteAction())) > 0) emit pasteAction(); else pasteNode();
    });
    add(tr("Delete"), QKeySequence::Delete, [this] { delNode(); });
    m_pEditMenu->addSeparator();
    add(tr("Select All"), QKeySequence::SelectAll, [this] {
        NuvPresentation* doc = m_pWidget->m_pPresentation;
        NuvSlide* slide = doc ? doc->currentSlide() : nullptr;
        if (!slide)
            return;
        // The tree is cleared first; the first addNode then sends ClearAndSelect and each later
        // one sends Select, leaving the last child of the root current.
        clearNode(true);
        for (NuvNode* n : doc->currentSlide()->m_pRoot->m_children)
            addNode(n, true);
    });
}

void NuvManipulator::redraw()
{
    if (m_pWidget)
        m_pWidget->update();
}

void NuvManipulator::clearNode(bool tree)
{
    m_selNodes.clear();
    emit selNodeChanged();
    if (tree)
        emit selNodeTree(nullptr, QItemSelectionModel::Clear);
    redraw();
}

void NuvManipulator::addNode(NuvNode* node, bool tree)
{
    if (!node)
        return;
    // A node that is already selected is moved to the end and so becomes current. The first node
    // sends ClearAndSelect so that the tree drops any selection it still shows.
    const bool first = m_selNodes.isEmpty();
    m_selNodes.removeAll(node);
    m_selNodes.append(node);
    emit selNodeChanged();
    if (tree)
        emit selNodeTree(node, first ? QItemSelectionModel::ClearAndSelect : QItemSelectionModel::Select);
    redraw();
}

void NuvManipulator::removeNode(NuvNode* node, bool tree)
{
    m_selNodes.removeAll(node);
    emit selNodeChanged();
    if (tree)
        emit selNodeTree(node, QItemSelectionModel::Deselect);
    redraw();
}

// Walks backwards so that removing an entry does not skip the next one. Unlike removeNode it sends
// neither selNodeTree nor a repaint, and it emits selNodeChanged only when an entry went.
void NuvManipulator::forgetNode(NuvNode* node)
{
    bool removed = false;
    for (int i = m_selNodes.size() - 1; i >= 0; --i)
        if (node->isAncestorOf(m_selNodes[i])) {
            m_selNodes.remove(i);
            removed = true;
        }
    if (removed)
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

// The light editors follow the flag on every light of the presentation, when there is one.
void NuvManipulator::setEditLight(bool on)
{
    m_bEditLight = on;
    if (NuvPresentation* doc = m_pWidget->m_pPresentation)
        for (NuvLightNode* light : doc->m_lights)
            light->showEditor(on);
    redraw();
}

void NuvManipulator::setAddNodeMode(const QString& nodeXml, const QString& styleXml)
{
    // Add mode stays armed while the node XML is non-empty; setAddNodeFinish disarms it by
    // clearing both strings.
    m_szAddNodeXml = nodeXml;
    m_szAddNodeStyle = styleXml;
}

void NuvManipulator::setAddNodeFinish()
{
    setAddNodeMode(QString(), QString());
}

// Clipboard, arrange, drag and format-brush editing arrive with the tool bars.
void NuvManipulator::cutNode() {}
void NuvManipulator::copyNode() {}
void NuvManipulator::pasteNode() {}
void NuvManipulator::delNode() {}
void NuvManipulator::editNode() {}
void NuvManipulator::dragNode(QVector<NuvNode*>&, QVector<NuvNode*>&, QVector<int>&) {}
void NuvManipulator::startFormating(int) {}
void NuvManipulator::endFormating()
{
    m_nFormatState = -1;
}
void NuvManipulator::on_arrange(int) {}

void NuvManipulator::redrawCorrectAspectRatio()
{
    if (m_pWidget)
        m_pWidget->update();
}
