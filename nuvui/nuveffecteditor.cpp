/*
 * Builds sixteen checkable bevel-profile buttons in an exclusive group, plus a height spin box and
 * a round check box. In the popup they are positioned absolutely; when embedded they are placed in
 * layouts. Each user change goes to on_btn_Bevel_click, which uses sender() to pick the one
 * attribute to report and emits it as a style fragment naming shape or text. m_bUpdating stays
 * true while the constructor and setCurSel set values, so those changes emit nothing.
 */
#include "nuveffecteditor.h"

#include "nuvspinbox.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

const int kProfileCount = 16;

} // namespace

NuvEffectEditor::NuvEffectEditor(QWidget* parent, bool popup)
    : QWidget(parent)
    , m_bUpdating(true)
{
    if (popup)
        setWindowFlags(Qt::Popup);
    setGeometry(0, 0, 200, 270);
    const int c = contentsRect().right() - contentsRect().left();
    // g is one cell of a four-wide row: a contents rect spanning 0..199 gives c = 199 and g = 49,
    // so the buttons are 46 px squares at x = 3, 52, 101 and 150.
    const int g = (c - 2) / 4;

    QGridLayout* grid = nullptr;
    QVBoxLayout* layout = nullptr;
    int top = 0;
    if (popup) {
        auto* title = new QLabel(tr("Bevel Profiles"), this);
        title->setGeometry(3, 0, c - 5, 20);
        top = 20;
    } else {
        layout = new QVBoxLayout(this);
        layout->setSpacing(1);
        layout->setContentsMargins(0, 0, 0, 0);
        grid = new QGridLayout;
        grid->setSpacing(1);
        grid->setContentsMargins(0, 0, 0, 0);
        layout->addLayout(grid);
    }

    m_pBevelGroup = new QButtonGroup(this);
    connect(m_pBevelGroup, qOverload<QAbstractButton*>(&QButtonGroup::buttonClicked), this,
            &NuvEffectEditor::on_btn_Bevel_click);
    // Button ids 0..15 are the bevel values reported, while the icon files are numbered from 1.
    for (int i = 0; i < kProfileCount; ++i) {
        auto* button = new QToolButton(this);
        button->setCheckable(true);
        button->setIcon(QIcon(QString(":/res/bevel_%1.ico").arg(i + 1)));
        // Four per row, rows touching.
        button->setGeometry((i % 4) * g + 3, (i / 4) * (g - 3) + 25, g - 3, g - 3);
        if (popup) {
            button->setIconSize(QSize(48, 48));
        } else {
            button->setIconSize(QSize(36, 36));
            // The grid overrides the geometry set above, putting each button in row i / 8 and
            // column i % 8.
            grid->addWidget(button, i / 8, i % 8);
        }
        m_pBevelGroup->addButton(button, i);
    }

    // The controls sit just below the buttons: with c = 199 this is y = 220 in the popup, after
    // the last row ends at 209.
    const int y = top + c + 1;
    auto* heightLabel = new QLabel(tr("Bevel Height"), this);
    heightLabel->setGeometry(3, y, 94, 20);
    m_pBevelHeight = new NuvSpinBox(this);
    m_pBevelHeight->setGeometry(100, y, 97, 20);
    m_pBevelHeight->setRange(0, 10);
    m_pBevelHeight->setSingleStep(0.1);
    connect(m_pBevelHeight, &NuvSpinBox::editingFinished, this, &NuvEffectEditor::on_btn_Bevel_click);
    m_pRoundBevel = new QCheckBox(tr("Round Bevel"), this);
    m_pRoundBevel->setGeometry(3, y + 25, c - 5, 20);
    connect(m_pRoundBevel, &QCheckBox::clicked, this, &NuvEffectEditor::on_btn_Bevel_click);
    if (layout) {
        auto* row = new QHBoxLayout;
        row->addWidget(heightLabel);
        row->addWidget(m_pBevelHeight);
        row->addWidget(m_pRoundBevel);
        layout->addLayout(row);
    }
    m_bUpdating = false;
}

void NuvEffectEditor::setCurSel(int bevel, float height, bool round)
{
    m_bUpdating = true;
    if (QAbstractButton* button = m_pBevelGroup->button(bevel)) {
        button->setChecked(true);
    } else if (QAbstractButton* checked = m_pBevelGroup->checkedButton()) {
        // An exclusive group refuses to uncheck its last button.
        m_pBevelGroup->setExclusive(false);
        checked->setChecked(false);
        m_pBevelGroup->setExclusive(true);
    }
    m_pBevelHeight->setValue(height);
    m_pRoundBevel->setChecked(round);
    m_bUpdating = false;
}

void NuvEffectEditor::on_btn_Bevel_click()
{
    if (m_bUpdating)
        return;
    const QString element = m_bShape ? "shape" : "text";
    QString fragment;
    // Only the control that changed is reported; for example, profile 3 clicked with m_bShape
    // false gives <style><text bevel='3'/></style>.
    if (sender() == m_pBevelHeight)
        fragment = QString("<style><%1 bevelheight='%2'/></style>").arg(element).arg(m_pBevelHeight->value());
    else if (sender() == m_pRoundBevel)
        fragment = QString("<style><%1 bevelround='%2'/></style>").arg(element, m_pRoundBevel->isChecked() ? "1" : "0");
    else if (m_pBevelGroup->checkedId() >= 0)
        fragment = QString("<style><%1 bevel='%2'/></style>").arg(element).arg(m_pBevelGroup->checkedId());
    emit effectChange(fragment);
}
