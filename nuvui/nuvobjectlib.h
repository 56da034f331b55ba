#pragma once
#include "nuvui_global.h"

#include <QWidget>

class Ui_NuvObjectLib;

// A panel for a host's object library: one tab widget, which the host fills.
class NUVUI_EXPORT NuvObjectLib : public QWidget
{
    Q_OBJECT
public:
    explicit NuvObjectLib(QWidget* parent = nullptr);
    ~NuvObjectLib() override;

private:
    Ui_NuvObjectLib* ui;
};
