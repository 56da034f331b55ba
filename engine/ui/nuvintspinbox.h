/*
 * A QSpinBox with its own class name and no added behaviour.
 */
#pragma once
#include "nuvengine_global.h"
#include <QSpinBox>

class NUVENGINE_EXPORT NuvIntSpinBox : public QSpinBox
{
    Q_OBJECT
public:
    explicit NuvIntSpinBox(QWidget* parent = nullptr) : QSpinBox(parent) {}
};
