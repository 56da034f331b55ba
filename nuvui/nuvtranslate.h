#pragma once
#include "nuvui_global.h"

#include <OgreVector.h>
#include <QMap>
#include <array>
#include <functional>
#include <QString>
#include <QWidget>

class NuvNode;
class NuvPresentation;
class QDoubleSpinBox;
class QOgreGLWidget;
class Ui_NuvTranslate;

// Size, position, rotation and scale of one node. It writes the node's
// attributes directly; each stretch of keyboard focus in one of its boxes,
// and each reset button, becomes one undo step. Rotation is shown and edited
// as Euler angles when the node's "use_euler" is set, otherwise as turns
// about the node's own axes.
class NUVUI_EXPORT NuvTranslate : public QWidget
{
    Q_OBJECT
public:
    explicit NuvTranslate(QWidget* parent = nullptr);
    ~NuvTranslate() override;

    // Binds a node (or none) and shows its values without writing anything.
    // A focus stretch still open on the previous node is recorded there first.
    void setNode(NuvNode* node);
    // The rotation boxes' range: wider in Euler mode.
    void updateUIMinMax();
    bool eventFilter(QObject* watched, QEvent* event) override;

    // Applies one rotation box (or, in Euler mode, every rotation box whose
    // value the user changed).
    void on_edSize_editingFinished(QDoubleSpinBox* box);
    // A size change made in steps: begun, then finished and applied.
    void on_edWidthSlide_valueChanging(double);
    void on_edWidthSlide_valueChanged(double);

    // The render widget the owner works with; the panel does not own it.
    QOgreGLWidget* m_pOgreWidget = nullptr;

public slots:
    void on_btn_ResetPos_clicked();
    void on_btn_ResetRotate_clicked();
    void on_btn_ResetScale_clicked();
    void on_edWidth_editingFinished();
    void on_ed_RotateX_editingFinished();
    void on_ed_PosX_valueChanged(double);
    void on_ed_ScaleX_valueChanged(double);
    void on_ed_RotateX_valueChanged(double);
    void on_ck_RotateDegree_clicked();

private:
    bool isEuler() const;
    Ogre::Vector3 storedEuler() const;
    void writeChangedComponents(const char* key, std::array<QDoubleSpinBox*, 3> boxes, Ogre::Vector3 value);
    void showRotation(float x, float y, float z, QDoubleSpinBox* keep = nullptr);
    void showOrientation(QDoubleSpinBox* keep = nullptr);
    void resetWith(const QString& key, const std::function<void()>& write);

    // The undo record of one stretch of focus in one box.
    void openStretch(QObject* box);
    void closeStretch();
    void reopenStretchInFocusedBox();
    QString keyOfBox(QObject* box) const;

    struct SizeBox
    {
        const char* key;
        QDoubleSpinBox* box;
        float fallback;
    };
    std::array<SizeBox, 3> sizeBoxes() const;
    void writeSize(const QString& editedKey);

    NuvNode* m_pNode = nullptr;
    bool m_bUpdating = false;
    Ui_NuvTranslate* ui;
    // The rotation boxes' values as last shown or applied.
    double m_rotateShown[3] = {0, 0, 0};

    NuvNode* m_pStretchNode = nullptr;
    QObject* m_pStretchBox = nullptr;
    QMap<QString, QString> m_stretchKeys;
};
