#pragma once
#include <QWidget>

// The shape style bar; its controls arrive with the tool bars.
class KvtShapeToolbar : public QWidget
{
    Q_OBJECT
public:
    explicit KvtShapeToolbar(QWidget* parent = nullptr);
};
