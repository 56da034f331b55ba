/*
 * Builds a popup of the manager's presets, one heading per type with its presets below as square
 * icon buttons, four to a row, placed by hand. Each button and its preset are appended together,
 * so a button's place in m_aniButtons finds its entry in m_aniInfos when clicked.
 */
#include "nuvanimationpicker.h"

#include <QLabel>
#include <QPushButton>

namespace {

const int kColumns = 4;

} // namespace

NuvAnimationPicker::NuvAnimationPicker(NuvAnimationManager* manager, QWidget* parent)
    : QWidget(parent), m_pManager(manager)
{
    setWindowFlags(windowFlags() | Qt::Popup);
    setGeometry(0, 0, 200, 270);
    const int w = contentsRect().width();
    // Left margin and gaps of 3: contents 200 wide give pitch 49 and buttons of 46.
    const int pitch = (w - 3) / kColumns;
    const int cell = pitch - 3;
    const QStringList types = m_pManager ? m_pManager->getAniTypeList() : QStringList();
    if (types.isEmpty()) {
        resize(200, 20);
        return;
    }
    int y = 0;
    for (const QString& type : types) {
        auto* heading = new QLabel(type, this);
        heading->setGeometry(3, y, w - 6, 20);
        int k = 0;
        for (const NuvAnimationInfo& info : qAsConst(m_pManager->m_presets)) {
            if (info.type != type)
                continue;
            auto* button = new QPushButton(this);
            // Rows step by cell, not pitch, so buttons touch vertically.
            button->setGeometry(3 + (k % kColumns) * pitch, y + 25 + (k / kColumns) * cell, cell, cell);
            button->setIconSize(QSize(40, 40));
            button->setIcon(m_pManager->getIcon(info.type, info.name));
            connect(button, &QPushButton::clicked, this, &NuvAnimationPicker::on_btn_Ani_click);
            m_aniButtons.append(button);
            m_aniInfos.append(info);
            ++k;
        }
        // A full last row still leaves one empty row below it.
        y += 25 + cell * (k / kColumns + 1);
    }
    setGeometry(0, 0, 200, y + 20);
}

void NuvAnimationPicker::on_btn_Ani_click()
{
    const int k = m_aniButtons.indexOf(qobject_cast<QPushButton*>(sender()));
    if (k < 0)
        return;
    const QString definition = m_aniInfos[k].definition;
    hide();
    emit aniChange(definition);
}
