#pragma once
#include "nuvui_global.h"

#include <QColor>
#include <QWidget>

class ColorViewer;
class QGridLayout;
class QPushButton;
class QSpinBox;
class QtColorTriangle;

// The custom-colour panel: a colour triangle, a swatch, RGB and HSV numbers
// and the toolkit's colour dialog. Every colour the user makes is reported
// through colorChanged.
class NUVUI_EXPORT ColorPickerWidget : public QWidget
{
    Q_OBJECT
public:
    explicit ColorPickerWidget(QWidget* parent = nullptr);
    ~ColorPickerWidget() override;

signals:
    void colorChanged(const QColor& color);

public slots:
    // Shows a colour; reports it only when the triangle did not show it yet.
    void setColor(const QColor& color);
    void pickMode();
    void colorChgd();
    void editChangeColor();
    void editHSVChangeColor();

private:
    void showNumbers(const QColor& color);

    QtColorTriangle* m_pTriangle = nullptr;
    ColorViewer* m_pViewer = nullptr;
    QPushButton* m_pPickButton = nullptr;
    QSpinBox* m_pRed = nullptr;
    QSpinBox* m_pGreen = nullptr;
    QSpinBox* m_pBlue = nullptr;
    QSpinBox* m_pHue = nullptr;
    QSpinBox* m_pSaturation = nullptr;
    QSpinBox* m_pValue = nullptr;
    QGridLayout* m_pGrid = nullptr;
    bool m_bUpdating = false;
};
