#pragma once
#include "nuvui_global.h"

#include "nuvanimationmanager.h"

#include <QVector>
#include <QWidget>

class QPushButton;

// A popup of the engine's preset animations under one heading per type, 4
// per row. A click closes it and reports the preset's definition.
class NUVUI_EXPORT NuvAnimationPicker : public QWidget
{
    Q_OBJECT
public:
    NuvAnimationPicker(NuvAnimationManager* manager, QWidget* parent);

signals:
    void aniChange(const QString& definition);

public slots:
    void on_btn_Ani_click();

private:
    QVector<QPushButton*> m_aniButtons;
    QVector<NuvAnimationInfo> m_aniInfos;
    NuvAnimationManager* m_pManager;
};
