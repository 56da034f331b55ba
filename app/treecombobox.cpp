#include "treecombobox.h"

#include <QMouseEvent>
#include <QTreeWidget>

namespace {

// The popup is this much wider than the combo, and never taller than this.
const int kExtraWidth = 65;
const int kMaxHeight = 500;

} // namespace

TreeComboBox::TreeComboBox(QWidget* parent) : QComboBox(parent) {}

TreeComboBox::~TreeComboBox() = default;

void getItemCount(QTreeWidgetItem* item, int& count)
{
    ++count;
    for (int i = 0; i < item->childCount(); ++i)
        getItemCount(item->child(i), count);
}

void TreeComboBox::showPopup()
{
    // The combo's own (empty) list never stays open; the tree shows instead.
    QComboBox::showPopup();
    QComboBox::hidePopup();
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
    const int rowHeight = hint.type() == QVariant::Size ? hint.toSize().height() : -1;
    const int h = qMin(rows * rowHeight, kMaxHeight);
    const int w = width() + kExtraWidth;
    const QPoint topLeft = m_bShowBelow ? mapToGlobal(QPoint(0, height() - 1)) : mapToGlobal(QPoint(0, 0)) - QPoint(0, h);
    m_pTree->setFixedSize(w, h);
    m_pPopup->setGeometry(QRect(topLeft, QSize(w, h)));
    m_pPopup->installEventFilter(this);
    m_pPopup->show();
    m_pTree->setFocus(Qt::MouseFocusReason);
}

bool TreeComboBox::eventFilter(QObject* watched, QEvent* event)
{
    // A press on the picker closes the popup without reaching the picker
    // again, so each click on it toggles the popup, as a combo's own list does.
    if (watched == m_pPopup && event->type() == QEvent::MouseButtonPress) {
        const QPoint global = static_cast<QMouseEvent*>(event)->globalPos();
        m_pPopup->setAttribute(Qt::WA_NoMouseReplay, rect().contains(mapFromGlobal(global)));
    }
    return QComboBox::eventFilter(watched, event);
}
