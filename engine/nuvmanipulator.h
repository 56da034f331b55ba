#pragma once
#include "nuvengine_global.h"

#include <QItemSelectionModel>
#include <QObject>
#include <QPoint>
#include <QString>
#include <QVector>

class NuvNode;
class NuvSceneNode;
class QMenu;
class QMouseEvent;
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
    void editNode();
    void dragNode(QVector<NuvNode*>& nodes, QVector<NuvNode*>& parents, QVector<int>& rows);
    void startFormating(int mode);
    void endFormating();

    // Mouse input of the render view: click to select (Ctrl toggles), drag
    // selected nodes, drag out an armed add, turn lights in light-edit mode.
    void viewMousePress(QMouseEvent* event);
    void viewMouseMove(QMouseEvent* event);
    void viewMouseRelease(QMouseEvent* event);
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

    QOgreGLWidget* m_pWidget;
    QString m_szAddNodeXml;
    QString m_szAddNodeStyle;
    bool m_bShowSelection = true;
    bool m_bShowNavigation = false;
    bool m_bShowManipulator = true;
    QString m_szClipboard;
    // Mouse state: where the press was, what it started.
    enum class Drag { None, Nodes, Add, Light };
    Drag m_drag = Drag::None;
    QPoint m_pressPos;
    QPoint m_lastPos;
    bool m_bMoved = false;
    int m_nLight = -1;
    float m_fLightAngle[2] = {0, 0};
    QVector<NuvNode*> m_dragNodes;
};
