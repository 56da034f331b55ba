#pragma once
#include <QItemSelectionModel>
#include <QPointer>
#include <QVector>
#include <QWidget>

class NuvInternalTree;
class NuvKeyFrame;
class NuvNode;
class NuvPresentation;
class NuvSlide;
class QMouseEvent;
class Ui_HoxAnimator;

// The key-frame timeline of slide 0 of a document: a ruler with the key
// frames of the chosen target and the cursor, a slider and a field for the
// cursor time, the animation length, the target picker and playback. Moving
// the cursor puts the slide's animation at that time in the view.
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
    QWidget* m_pTreePopup = nullptr;
    NuvInternalTree* m_pNodeTree = nullptr;
    bool m_bTreeUpdating = false;

public slots:
    void addNode(NuvNode* node);
    void delNode(NuvNode* node);
    void refreshCurpos(float t);
    void keyframeChanged();
    void on_horizontalSlider_valueChanged(int value);
    void on_edCurPos_textChanged(const QString& text);
    void on_edAniLen_editingFinished();
    void on_btn_AutoKey_clicked();
    void on_btn_Play_clicked();
    void on_btn_Stop_clicked();
    void on_btn_RenderSize_clicked();
    void updateTimeline();
    void updatePlayPauseIcon();
    void on_cmb_aniType_currentIndexChanged(int index);

protected:
    bool eventFilter(QObject* obj, QEvent* event) override;

private:
    void buildNodePicker();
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
    NuvNode* currentNode() const;
    QVector<NuvKeyFrame*>* targetKeyFrames() const;
    int rulerSpan() const;
    float rulerTime(int x) const;
    void paintRuler();
    void pressRuler(QMouseEvent* event);
    void dragRuler(QMouseEvent* event);
    void connectToProperty(const char* slot);
    void callProperty(const char* slot);

    QPointer<NuvSlide> m_pBoundSlide;
};
