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
    setCurrentItem(itemAt(pos));
    emit showCOntextMenu(pos);
    event->accept();
}
