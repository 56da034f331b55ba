#pragma once
#include <QWidget>

// The text format bar; its controls arrive with the tool bars.
class KvtTextToolbar : public QWidget
{
    Q_OBJECT
public:
    explicit KvtTextToolbar(QWidget* parent = nullptr);

public slots:
    // Shows the text attributes of the selected nodes.
    void on_refreshNode();
};
