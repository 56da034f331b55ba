#pragma once
#include "nuvengine_global.h"

#include <QDialog>

class QComboBox;
class QDialogButtonBox;
class QLineEdit;

// Chooses a 3D model file and how it is placed: 0 keeps the model's own
// size, 1 fits it to the node's size, 2 fits it and centres it on the
// node. Run with exec(), which gives 1 for OK; getSel() then tells the file
// (in the form documents store) and the option.
class NUVENGINE_EXPORT NuvModelSetup : public QDialog
{
    Q_OBJECT
public:
    explicit NuvModelSetup(QWidget* parent = nullptr);

    void getSel(QString& file, int& option) const;
    // The file filter of the chooser: every format the model reader takes.
    static QString fileFilter();

private slots:
    void on_btn_browse_clicked();
    void updateOk();

private:
    QLineEdit* m_pFile;
    QComboBox* m_pOption;
    QDialogButtonBox* m_pButtons;
};
