#include "nuvlistwidget.h"

#include <QMouseEvent>

NuvListWidget::NuvListWidget(QWidget* parent)
    : QListWidget(parent)
{
}

NuvListWidget::~NuvListWidget() = default;

void NuvListWidget::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::RightButton) {
        QListWidget::mousePressEvent(event);
        return;
    }
    const QPoint pos = event->pos();
    // A disabled entry (a blank cell) is no entry to edit or delete.
    QListWidgetItem* entry = itemAt(pos);
    setCurrentItem(entry && (entry->flags() & Qt::ItemIsEnabled) ? entry : nullptr);
    emit showCOntextMenu(pos);
    event->accept();
}
