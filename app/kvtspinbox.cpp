/*
 * Extends a double spin box so that dragging vertically over the right half of its text changes
 * the value, by filtering the mouse events of its line edit. Steps, Return/Enter and drags all set
 * one edited flag, which editFinish reads and clears.
 */
#include "kvtspinbox.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>

KvtSpinBox::KvtSpinBox(QWidget* parent) : QDoubleSpinBox(parent)
{
    lineEdit()->installEventFilter(this);
}

KvtSpinBox::~KvtSpinBox() = default;

bool KvtSpinBox::editFinish()
{
    // Read and clear: a second call with no new edit in between returns false.
    const bool edited = m_bEdited;
    m_bEdited = false;
    return edited;
}

void KvtSpinBox::stepBy(int steps)
{
    m_bEdited = true;
    QDoubleSpinBox::stepBy(steps);
}

void KvtSpinBox::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        m_bEdited = true;
    QDoubleSpinBox::keyPressEvent(event);
}

float KvtSpinBox::dragStep() const
{
    // Example: a range of 0 to 100 gives 0.1 per pixel; 0 to 1 gives 0.001, raised to 0.01; 0 to
    // 100000 gives 100, cut to 1.
    float step = float((maximum() - minimum()) / 1000.0);
    step = qMin(step, 1.0f);
    return qMax(step, 0.01f);
}

bool KvtSpinBox::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != lineEdit())
        return QDoubleSpinBox::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        m_lastPos = static_cast<QMouseEvent*>(event)->localPos().toPoint();
        const int w = lineEdit()->width();
        m_bDragging = m_lastPos.x() >= w / 2 && m_lastPos.x() <= w;
        break;
    }
    case QEvent::MouseButtonRelease:
        m_bDragging = false;
        break;
    case QEvent::MouseMove:
        if (m_bDragging) {
            const QPoint pos = static_cast<QMouseEvent*>(event)->localPos().toPoint();
            // Screen y grows downward, so dragging up raises the value: 10 pixels up with a step
            // of 0.1 adds 1.
            setValue(value() - double(dragStep()) * (pos.y() - m_lastPos.y()));
            m_bEdited = true;
            m_lastPos = pos;
        }
        break;
    default:
        break;
    }
    // Returning false lets the line edit still handle every event, so clicks place the cursor as
    // usual.
    return false;
}
