#pragma once
#include "nuvui_global.h"

#include <QTreeWidget>
#include <QVector>

// A tree widget that reports, after an internal drag-and-drop move, which
// items were moved, so the owner can move the scene nodes behind them.
class NUVUI_EXPORT NuvInternalTree : public QTreeWidget
{
    Q_OBJECT
public:
    explicit NuvInternalTree(QWidget* parent = nullptr);
    ~NuvInternalTree() override;

    // True from the start of a drop until dropItems has returned.
    bool m_bDropping;

signals:
    void dropItems(QVector<QTreeWidgetItem*> items);

protected:
    void dropEvent(QDropEvent* event) override;
    Qt::DropActions supportedDropActions() const override;
};
