#pragma once
#include "nuvui_global.h"

#include <QDialog>

class Ui_NuvSkyBoxSetup;

// The skybox form on its own: OK and Cancel close it, nothing more.
class NUVUI_EXPORT NuvSkyBoxSetup : public QDialog
{
    Q_OBJECT
public:
    explicit NuvSkyBoxSetup(QWidget* parent);
    ~NuvSkyBoxSetup() override;

private:
    Ui_NuvSkyBoxSetup* ui;
};
