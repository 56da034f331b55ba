#pragma once
#include <QWidget>

class NuvSlide;
class Ui_HoxCameraProperty;

// The timeline's camera key panel: the view camera's position and its
// rotation as Euler angles in degrees. Every edit moves the camera at once
// and is announced with valueChanged(), so the timeline keys it. The angles
// are kept in the slide's "camera_euler".
class HoxCameraProperty : public QWidget
{
    Q_OBJECT
public:
    explicit HoxCameraProperty(QWidget* parent = nullptr);
    ~HoxCameraProperty() override;

    // Shows the camera's values; the host sets m_pSlide first.
    void updateCurValue();

    Ui_HoxCameraProperty* ui;
    NuvSlide* m_pSlide = nullptr;
    // Set while the fields are filled; their handlers then do nothing.
    bool m_bUpdating = false;

signals:
    void valueChanged();

public slots:
    void on_valuePosChanged();
    void on_valueRotateChanged();
    void on_btn_ResetPos_clicked();
    void on_btn_ResetOrient_clicked();

private:
    void setRotation(const QString& anglesText);
};
