#include "nuvinternaltree.h"

#include <QDropEvent>

NuvInternalTree::NuvInternalTree(QWidget* parent)
    : QTreeWidget(parent)
    , m_bDropping(false)
{
}

NuvInternalTree::~NuvInternalTree() = default;

void NuvInternalTree::dropEvent(QDropEvent* event)
{
    m_bDropping = true;
    // The selection is the set of dragged items; take it before the base
    // class moves them, since the move may change what is selected.
    const QList<QTreeWidgetItem*> selected = selectedItems();
    const QVector<QTreeWidgetItem*> moved(selected.begin(), selected.end());
    QTreeWidget::dropEvent(event);
    emit dropItems(moved);
    m_bDropping = false;
}

Qt::DropActions NuvInternalTree::supportedDropActions() const
{
    return Qt::MoveAction;
}
