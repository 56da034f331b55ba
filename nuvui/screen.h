#pragma once
#include "nuvui_global.h"

#include <QColor>
#include <QWidget>

class QLabel;

// A full-screen picture of the desktop; a click reports the colour under the
// mouse and closes it.
class NUVUI_EXPORT screen : public QWidget
{
    Q_OBJECT
public:
    screen();

signals:
    void colorSelected(QColor color);

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    QLabel* m_pLabel = nullptr;
};
