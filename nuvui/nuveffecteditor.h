#pragma once
#include "nuvui_global.h"

#include <QWidget>

class NuvSpinBox;
class QButtonGroup;
class QCheckBox;

// Editor of a shape's or text's bevel: one of 16 profiles, the bevel height
// and the round flag. Every user change leaves as one style fragment.
class NUVUI_EXPORT NuvEffectEditor : public QWidget
{
    Q_OBJECT
public:
    // popup: a Qt::Popup window with four rows of four profiles; otherwise
    // laid out for embedding, with two rows of eight.
    explicit NuvEffectEditor(QWidget* parent, bool popup = false);

    // Shows the values without reporting them. A profile outside 0..15
    // checks no button.
    void setCurSel(int bevel, float height, bool round);

    // The element the fragments name: true "shape", false "text".
    bool m_bShape = true;

signals:
    void effectChange(QString fragment);

public slots:
    void on_btn_Bevel_click();

private:
    QButtonGroup* m_pBevelGroup = nullptr;
    NuvSpinBox* m_pBevelHeight = nullptr;
    QCheckBox* m_pRoundBevel = nullptr;
    bool m_bUpdating = false;
};
