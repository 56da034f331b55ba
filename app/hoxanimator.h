#pragma once
#include "nuvdocumentcost.h"

#include <QItemSelectionModel>
#include <QMap>
#include <QPointer>
#include <QStringList>
#include <QVector>
#include <QWidget>

class HoxCameraProperty;
class HoxLightProperty;
class HoxSceneProperty;
class KvtNodeTree;
class NuvAttribute;
class NuvInternalTree;
class NuvKeyFrame;
class NuvNode;
class NuvPresentation;
class NuvSlide;
class QMenu;
class QMouseEvent;
class QTreeWidgetItem;
class Ui_HoxAnimator;

// The key-frame timeline of slide 0 of a document: a ruler with the key
// frames of the chosen target and the cursor, a slider and a field for the
// cursor time, the animation length, the target picker and playback. Moving
// the cursor puts the slide's animation at that time in the view.
//
// The target (a node picked in the panel's node tree, the camera, one of
// three lights or the scene) has its key frames edited at the cursor: add,
// remove, step, copy and paste, remove one value or all, easing and loops,
// and the camera, light and scene panels that key what they edit.
//
// The host creates it after the main window's render widget and manipulator
// exist, and binds it with setPresentation after every document change.
class HoxAnimator : public QWidget
{
    Q_OBJECT
public:
    explicit HoxAnimator(QWidget* parent = nullptr);
    ~HoxAnimator() override;

    // Binds slide 0 of doc (null unbinds).
    void setPresentation(NuvPresentation* doc);
    // Shows len as the animation length and rescales the slider.
    void setTimelineLen(float len);
    // Moves the cursor, its field and the slider to t without moving the slide.
    void setSlideUIPos(float t);

    Ui_HoxAnimator* ui;
    NuvSlide* m_pSlide = nullptr;
    NuvKeyFrame* m_pDragKey = nullptr;
    // Set while the panel writes the cursor field, the length field or the
    // slider itself; their handlers then do nothing.
    bool m_bUpdating = false;
    QMenu* m_pContextMenu = nullptr;
    QMenu* m_pAttrMenu = nullptr;
    QWidget* m_pTreePopup = nullptr;
    NuvInternalTree* m_pNodeTree = nullptr;
    HoxCameraProperty* m_pCameraProperty = nullptr;
    HoxLightProperty* m_pLightProperty = nullptr;
    HoxSceneProperty* m_pSceneProperty = nullptr;
    // Values copied from node key frames; a copy adds to them.
    QMap<QString, QString> m_keyClipboard;
    // Per target: the names of its keyed values as shown, and their keys.
    QVector<QStringList> m_attrNames;
    QVector<QStringList> m_attrKeys;

public slots:
    void addNode(NuvNode* node);
    void delNode(NuvNode* node);
    void refreshCurpos(float t);
    void keyframeChanged();
    void updNode(NuvNode* node);
    void selNode(NuvNode* node, QItemSelectionModel::SelectionFlags flags);
    void selNodes(QVector<NuvNode*> nodes);
    void on_nodeTree_itemSelectionChanged();
    void on_treeNode_itemChanged(QTreeWidgetItem* item, int column);
    void on_horizontalSlider_valueChanged(int value);
    void on_edCurPos_textChanged(const QString& text);
    void on_edAniLen_editingFinished();
    void on_cmbEasing_currentIndexChanged(int index);
    void on_btn_nodeloop_clicked();
    void on_btn_BeforeKey_clicked();
    void on_btn_NextKey_clicked();
    void on_btn_AutoKey_clicked();
    void on_btn_AddKey_clicked();
    void on_btn_DelKey_clicked();
    void on_copy_Keyframe();
    void on_paste_Keyframe();
    void on_btn_Play_clicked();
    void on_btn_Stop_clicked();
    void on_btn_RenderSize_clicked();
    void updateTimeline();
    void updatePlayPauseIcon();
    void on_btn_DelAttr_clicked();
    void on_delAttr();
    void on_cmb_aniType_currentIndexChanged(int index);
    void on_btn_SetKey_clicked();
    void on_keyframe_valueChanged();
    void on_btn_DelAllKey_clicked();
    void on_dropNodes(QVector<QTreeWidgetItem*> items);

protected:
    bool eventFilter(QObject* obj, QEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void buildKeyPanels();
    void buildNodePicker();
    void buildAttrTables();
    void connectTreeAndView();
    void releaseKeyPanels();
    void bindSlide(NuvSlide* slide);
    void unbind();
    // The scale of the ruler and the slider: the animation length, at least
    // a second.
    float timelineLength() const;
    float cursorTime() const;
    int sliderValueOf(float t) const;
    // Sets the cursor text; the cursor handler moves the slide, also when the
    // text stays the same.
    void moveCursorTo(float t);
    // Puts the cursor on a key frame's time, so the key operations find it.
    void moveCursorToKey(const NuvKeyFrame* key);
    int target() const;
    NuvNode* currentNode() const;
    QVector<NuvKeyFrame*>* targetKeyFrames() const;
    void showCurrentName();
    // Adds (or renews) the target's key frame at the cursor; false without a target.
    bool addKeyAtCursor();
    // Makes and commits an edit of the target's key frames or values, which
    // has no history record: takeBack undoes it, the document as modified
    // as before, when the document refuses it.
    bool commitKeys(const std::function<void()>& make, const std::function<void()>& takeBack,
                    NuvDocumentCost::Edit edit);
    // After the target's key frames changed: the slide is modified and the
    // ruler shows the change.
    void keysEdited();
    NuvKeyFrame* neighbourKey(bool before) const;
    // Writes the target's easing or loop key; a node's change is one undo step.
    void writeTargetKey(const QString& key, int value);
    QWidget* fillKeyPanel(int target);
    int rulerSpan() const;
    float rulerTime(int x) const;
    void paintRuler();
    void pressRuler(QMouseEvent* event);
    void dragRuler(QMouseEvent* event);
    void connectToProperty(const char* slot);
    void callProperty(const char* slot);

    QPointer<NuvSlide> m_pBoundSlide;
    // Keeps the node tree in step with the scene and the view's selection.
    KvtNodeTree* m_pNodes = nullptr;
};
