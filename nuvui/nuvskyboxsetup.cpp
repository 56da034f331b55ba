/*
 * Builds the skybox dialog from its generated form, which the dialog owns and deletes.
 */
#include "nuvskyboxsetup.h"

#include "ui_nuvskyboxsetup.h"

NuvSkyBoxSetup::NuvSkyBoxSetup(QWidget* parent)
    : QDialog(parent)
    , ui(new Ui_NuvSkyBoxSetup)
{
    ui->setupUi(this);
}

NuvSkyBoxSetup::~NuvSkyBoxSetup()
{
    delete ui;
}
