#pragma once
#include "nuvui_global.h"

#include <QString>
#include <QWidget>

class Ui_NuvEffectSetup;

// Reflection settings of one node: on or off, the mirror image's distance
// and its fade. The owner fills it with setCurSel, hears of each user edit
// through effectChange() and reads the values back with getSel.
class NUVUI_EXPORT NuvEffectSetup : public QWidget
{
    Q_OBJECT
public:
    explicit NuvEffectSetup(QWidget* parent, bool popup = false);
    ~NuvEffectSetup() override;

    // Shows the values without reporting them.
    void setCurSel(bool on, float fade, float distance);
    // The values as the boxes hold them (clamped to their ranges, rounded
    // to two decimals).
    void getSel(bool& on, float& fade, float& distance);

    // Shadows are not drawn by this program: these keep the panel's
    // interface whole and do nothing.
    void setShadowCurSel(bool on, float x, float y, QString color);
    void getShadowSel(bool& on, float& x, float& y, QString& color);

signals:
    void effectChange();
    void effectShadowChange();

private slots:
    void on_group_reflection_clicked();
    void on_ed_reflectionfade_valueChanged(double value);
    void on_ed_reflectiondistance_valueChanged(double value);

private:
    void reportChange();

    Ui_NuvEffectSetup* ui;
    bool m_bUpdating = false;
};
