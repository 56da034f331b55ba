#pragma once
#include "nuvui_global.h"

#include <QListWidget>
#include <QPoint>

// A list whose right click makes the entry under the cursor current (none
// over empty space or a disabled entry) and asks its owner for a context
// menu there.
class NUVUI_EXPORT NuvListWidget : public QListWidget
{
    Q_OBJECT
public:
    explicit NuvListWidget(QWidget* parent = nullptr);
    ~NuvListWidget() override;

signals:
    // pos is in the coordinates of the press, the list's viewport.
    void showCOntextMenu(QPoint pos);

protected:
    void mousePressEvent(QMouseEvent* event) override;
};
