/*
 * Line edit whose every mouse press also emits clicked(), after the base handling.
 */
#include "treelineedit.h"

TreeLineEdit::TreeLineEdit(QWidget* parent) : QLineEdit(parent) {}

TreeLineEdit::~TreeLineEdit() = default;

void TreeLineEdit::mousePressEvent(QMouseEvent* event)
{
    QLineEdit::mousePressEvent(event);
    emit clicked();
}
