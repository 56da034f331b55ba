/*
 * A dialog that asks for a 3D model file and a sizing option. Its OK button stays disabled while
 * the file field is blank: updateOk() runs on each edit and once at construction. Browse opens a
 * chooser in the folder remembered under slot 8 and stores the picked file back there.
 */
#include "nuvmodelsetup.h"

#include "nuvpaths.h"
#include "nuvprompt.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

namespace {

// The remembered folder of model files.
const int kModelFolderSlot = 8;

} // namespace

NuvModelSetup::NuvModelSetup(QWidget* parent) : QDialog(parent)
{
    setObjectName("NuvModelSetup");
    setWindowTitle(tr("Import 3D Model"));
    auto* form = new QFormLayout(this);
    auto* fileRow = new QHBoxLayout;
    m_pFile = new QLineEdit(this);
    m_pFile->setObjectName("edFile");
    m_pFile->setMinimumWidth(320);
    auto* browse = new QPushButton(tr("Browse..."), this);
    browse->setObjectName("btn_browse");
    fileRow->addWidget(m_pFile, 1);
    fileRow->addWidget(browse);
    form->addRow(tr("File:"), fileRow);
    m_pOption = new QComboBox(this);
    m_pOption->setObjectName("cmbOption");
    // The item order is the option number getSel() reports; index 2, fit and centre, is the
    // default.
    m_pOption->addItems({tr("Keep its own size"), tr("Fit to the object's size"), tr("Fit and centre")});
    m_pOption->setCurrentIndex(2);
    form->addRow(tr("Size:"), m_pOption);
    m_pButtons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    m_pButtons->setObjectName("buttonBox");
    form->addRow(m_pButtons);
    connect(m_pButtons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(m_pButtons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_pFile, &QLineEdit::textChanged, this, &NuvModelSetup::updateOk);
    // This ties on_btn_browse_clicked to the button by its object name "btn_browse"; renaming
    // either one silently breaks the link.
    QMetaObject::connectSlotsByName(this);
    updateOk();
}

QString NuvModelSetup::fileFilter()
{
    return tr("3D Model Files (*.obj *.stl *.ply *.gltf *.glb *.3ds *.fbx *.dae *.off)");
}

void NuvModelSetup::getSel(QString& file, int& option) const
{
    // The text is trimmed, then converted in place by local2RelativePath; the option is the combo
    // box's index.
    file = m_pFile->text().trimmed();
    local2RelativePath(file);
    option = m_pOption->currentIndex();
}

void NuvModelSetup::on_btn_browse_clicked()
{
    const QString file = nuvGetOpenFileName(this, tr("3D Model Selector"), getLastOpenPath(kModelFolderSlot, ""),
                                            fileFilter());
    // An empty result leaves the field and the remembered folder as they were.
    if (file.isEmpty())
        return;
    setLastOpenPath(kModelFolderSlot, file);
    m_pFile->setText(file);
}

void NuvModelSetup::updateOk()
{
    m_pButtons->button(QDialogButtonBox::Ok)->setEnabled(!m_pFile->text().trimmed().isEmpty());
}
