#pragma once
#include <QDoubleSpinBox>
#include <QPoint>

// A double spin box whose value also follows the mouse dragged up or down
// over the right half of its text, one step per pixel, and which remembers
// whether the user changed it since the host last asked (editFinish).
class KvtSpinBox : public QDoubleSpinBox
{
    Q_OBJECT
public:
    explicit KvtSpinBox(QWidget* parent = nullptr);
    ~KvtSpinBox() override;

    // True once after each change by a step, Return/Enter or a drag.
    bool editFinish();

    bool m_bEdited = false;
    bool m_bDragging = false;
    QPoint m_lastPos;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void stepBy(int steps) override;

private:
    // The value change of one pixel of drag: a thousandth of the range,
    // at least 0.01 and at most 1.
    float dragStep() const;
};
