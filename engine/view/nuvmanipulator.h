#pragma once
#include "nuvengine_global.h"

#include <OgreQuaternion.h>
#include <OgreVector.h>
#include <QItemSelectionModel>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QRectF>
#include <QString>
#include <QVector>

class NuvNode;
class NuvSceneNode;
class NuvTextNodeEditor;
class QKeyEvent;
class QMenu;
class QMouseEvent;
class QPainter;
class QOgreGLWidget;

// Selection and manipulation behind the render view; source of the
// selection, status, format-brush, light and node-tree signals.
class NUVENGINE_EXPORT NuvManipulator : public QObject
{
    Q_OBJECT
public:
    explicit NuvManipulator(QOgreGLWidget* widget);
    ~NuvManipulator() override;

    void clearNode(bool tree);
    void addNode(NuvNode* node, bool tree);
    void removeNode(NuvNode* node, bool tree);
    // Drops a node that is about to be freed from the selection (emits
    // selNodeChanged when it was selected).
    void forgetNode(NuvNode* node);
    NuvNode* currentNode() const { return m_selNodes.isEmpty() ? nullptr : m_selNodes.last(); }

    void showSelection(bool show);
    void showNavigation(bool show);
    void showManipulator(bool show);
    bool selectionShown() const { return m_bShowSelection; }
    bool navigationShown() const { return m_bShowNavigation; }
    bool manipulatorShown() const { return m_bShowManipulator; }
    void setEditLight(bool on);

    void setAddNodeMode(const QString& nodeXml, const QString& styleXml);
    void setAddNodeFinish();
    bool isAddNodeMode() const { return !m_szAddNodeXml.isEmpty(); }
    QString addNodeXml() const { return m_szAddNodeXml; }
    QString addNodeStyle() const { return m_szAddNodeStyle; }

    void cutNode();
    void copyNode();
    void pasteNode();
    void delNode();
    // Edits the content of the current node: a text gets an editor over it
    // in the view, an image asks for a new picture.
    void editNode();
    // Writes a node's text as one undo step; a name that showed the old text
    // follows it. False when nothing changed.
    bool setNodeText(NuvNode* node, const QString& text);
    // The open in-place text editor, or null.
    NuvTextNodeEditor* textEditor() const;
    // Moves nodes under new parents (null: the slide root) at their rows,
    // the places they take in the end (as a tree shows them after a drop),
    // as one undo step. Moves under the node itself are left out.
    void dragNode(QVector<NuvNode*>& nodes, QVector<NuvNode*>& parents, QVector<int>& rows);
    void startFormating(int mode);
    void endFormating();

    // Mouse input of the render view: click to select (Ctrl toggles), drag
    // selected nodes, drag out an armed add, turn lights in light-edit mode.
    void viewMousePress(QMouseEvent* event);
    void viewMouseMove(QMouseEvent* event);
    void viewMouseRelease(QMouseEvent* event);
    // A double click on a text starts editing it.
    void viewMouseDoubleClick(QMouseEvent* event);
    // Escape during a drag puts the dragged nodes back as they were; true
    // when the key was used.
    bool viewKeyPress(QKeyEvent* event);

    // The handles on the selection: a press inside its frame moves it, the
    // corners scale it (Shift keeps the proportions), three knobs turn each
    // node about its own X, Y or Z axis and one changes the depth.
    enum class Handle { None, Move, ScaleTopLeft, ScaleTopRight, ScaleBottomRight, ScaleBottomLeft, RotateX, RotateY, RotateZ, Depth };
    // Whether the view shows handles now.
    bool handlesShown() const;
    // The handle under a widget point.
    Handle handleAt(const QPointF& pos);
    // Where a handle's grip stands (widget pixels); a null point when the
    // handles are not shown.
    QPointF handlePosition(Handle handle);
    // Draws the handles over the view's picture on screen: never into the
    // frame that exports and thumbnails take.
    void paintHandles(QPainter& p);
    // The MIME type of nodes on the clipboard.
    static const char* const kMimeType;

    QVector<NuvNode*> m_selNodes;
    NuvSceneNode* m_pSceneNode;
    QMenu* m_pEditMenu;
    bool m_bInteractive = true;
    bool m_bEditLight = false;
    int m_nFormatState = -1;
    QString m_szFormatKind;
    QString m_szFormatStyle;
    QObject* m_pBusyObject = nullptr;

public slots:
    // Arrange command 0-13 on the selection, led by the current node: align
    // x, y or z with it (0-2); take its size, position, rotation or scale
    // (3-6); spread on a circle round the selection's centre or at even
    // steps along x, y or z (7-10); reset position, rotation or scale
    // (11-13). One undo step; nothing happens without a selection.
    void on_arrange(int code);
    void redrawCorrectAspectRatio();

signals:
    void changeStatus(QString text);
    void statusNodechanged(QString pos);
    void selNodeChanged();
    void lightChange();
    void formatingStyle();
    void startFormatingFinish();
    void setStyle(QString style, bool record);
    void cutAction();
    void copyAction();
    void pasteAction();
    void addNodeFinish();
    void addNodeTree(NuvNode* node);
    void delNodeTree(NuvNode* node);
    void updNodeTree(NuvNode* node);
    void selNodeTree(NuvNode* node, QItemSelectionModel::SelectionFlags flags);

private:
    void buildEditMenu();
    void redraw();
    void selectOnly(NuvNode* node);
    void selectionMoved();
    // Selected nodes without a selected ancestor, in document order.
    QVector<NuvNode*> topLevelSelection() const;
    void finishAdd(const QPoint& end);
    void finishDrag();
    void cancelDrag();

    // Handles (nuvmanipulator_handles.cpp).
    struct HandleFrame
    {
        QRectF box; // the selection as drawn, at least a few pixels wide
        bool shown = false;
    };
    const HandleFrame& handleFrame(bool fresh);
    static Handle handleIn(const HandleFrame& frame, const QPointF& pos);
    void hoverHandle(const QPoint& pos);
    void startHandleDrag(Handle handle);
    void beginNodeDrag();
    void dragHandle(const QPoint& pos, Qt::KeyboardModifiers modifiers);
    void turnSelection(const QPoint& pos);
    void scaleSelection(const QPoint& pos, bool keepProportions);
    void deepenSelection(const QPoint& pos);
    void askNodeImage(NuvNode* node);
    // Keeps a text under edit before the nodes change otherwise, so each
    // change is its own undo step, in order.
    void endTextEdit();

    QOgreGLWidget* m_pWidget;
    QString m_szAddNodeXml;
    QString m_szAddNodeStyle;
    bool m_bShowSelection = true;
    bool m_bShowNavigation = false;
    bool m_bShowManipulator = true;
    QString m_szClipboard;
    // Mouse state: where the press was, what it started.
    enum class Drag { None, Nodes, Add, Light, Handle };
    Drag m_drag = Drag::None;
    QPoint m_pressPos;
    QPoint m_lastPos;
    bool m_bMoved = false;
    int m_nLight = -1;
    float m_fLightAngle[2] = {0, 0};
    QVector<NuvNode*> m_dragNodes;
    QPointer<NuvTextNodeEditor> m_pTextEditor;
    // The handle under the mouse, the one being dragged, and what its drag
    // started from: each node's world position, the pivot, the turn so far.
    Handle m_hover = Handle::None;
    Handle m_handle = Handle::None;
    HandleFrame m_frame;
    bool m_bFrameValid = false;
    struct DragStart
    {
        Ogre::Vector3 world;
        Ogre::Quaternion orientation;
        Ogre::Vector3 scale;
    };
    QVector<DragStart> m_dragStart;
    Ogre::Vector3 m_pivot = Ogre::Vector3::ZERO;
    QPointF m_pivotView;
    QPointF m_turnDirection; // pixels per radian along the drag; null: turn round the pivot
    double m_fTurn = 0;      // radians
};
