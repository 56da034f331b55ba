#include "treecombobox.h"

#include <QTreeWidget>

namespace {
const int kMaxPopupHeight = 500;
const int kExtraPopupWidth = 65;
} // namespace

void getItemCount(QTreeWidgetItem* item, int& count)
{
    ++count;
    for (int i = 0; i < item->childCount(); ++i)
        getItemCount(item->child(i), count);
}

TreeComboBox::TreeComboBox(QWidget* parent) : QComboBox(parent) {}

TreeComboBox::~TreeComboBox() = default;

void TreeComboBox::showPopup()
{
    // The combo's own list is empty; the tree takes its place at once.
    QComboBox::showPopup();
    hidePopup();
    doPopup();
}

void TreeComboBox::doPopup()
{
    if (!m_pPopup || !m_pTree)
        return;
    if (!m_pPopup->isHidden() || m_pTree->topLevelItemCount() == 0) {
        m_pPopup->hide();
        return;
    }
    int rows = 0;
    for (int i = 0; i < m_pTree->topLevelItemCount(); ++i)
        getItemCount(m_pTree->topLevelItem(i), rows);
    const QVariant hint = m_pTree->topLevelItem(0)->data(0, Qt::SizeHintRole);
    const int rowHeight = hint.canConvert<QSize>() ? hint.toSize().height() : -1;
    int h = rows * rowHeight;
    if (h > kMaxPopupHeight)
        h = kMaxPopupHeight;
    const int w = width() + kExtraPopupWidth;
    const QPoint corner = m_bShowBelow ? mapToGlobal(QPoint(0, height() - 1)) : mapToGlobal(QPoint(0, 0)) - QPoint(0, h);
    m_pTree->setFixedSize(w, h);
    m_pPopup->setGeometry(QRect(corner, QSize(w, h)));
    m_pPopup->show();
    m_pTree->setFocus(Qt::MouseFocusReason);
}
