/*
 * Builds the panel from its generated form, which ui owns and deletes.
 */
#include "nuvobjectlib.h"

#include "ui_nuvobjectlib.h"

NuvObjectLib::NuvObjectLib(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui_NuvObjectLib)
{
    ui->setupUi(this);
}

NuvObjectLib::~NuvObjectLib()
{
    delete ui;
}
