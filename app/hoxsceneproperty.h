#pragma once
#include <QWidget>

class NuvNode;
class NuvSlide;
class Ui_HoxSceneProperty;

// The timeline's scene key panel: position, rotation (Euler angles in
// degrees) and scale of a slide's root node, which carries the whole scene.
// Every edit moves the scene at once and is announced with valueChanged(),
// so the timeline keys it. The angles are kept in the slide's "root_euler".
class HoxSceneProperty : public QWidget
{
    Q_OBJECT
public:
    explicit HoxSceneProperty(QWidget* parent = nullptr);
    ~HoxSceneProperty() override;

    // Shows root's values as the view shows them and keeps root; null
    // refills from the kept node. The host sets m_pSlide first.
    void updateCurValue(NuvNode* root);

    Ui_HoxSceneProperty* ui;
    bool m_bUpdating = false;
    NuvNode* m_pRoot = nullptr;
    NuvSlide* m_pSlide = nullptr;

signals:
    void valueChanged();

public slots:
    void on_valuePosChanged();
    void on_valueRotateChanged();
    void on_valueScaleChanged();
    void on_btn_ResetPos_clicked();
    void on_btn_ResetOrient_clicked();
    void on_btn_ResetScale_clicked();

private:
    void setRoot(const char* key, const QString& value);
    void setRotation(const QString& anglesText);
    void announceReset();
};
