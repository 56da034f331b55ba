#pragma once
#include <QLineEdit>

// The read-only text of a node picker: every press also reports clicked(),
// so a click into the text opens or closes the picker's tree.
class TreeLineEdit : public QLineEdit
{
    Q_OBJECT
public:
    explicit TreeLineEdit(QWidget* parent = nullptr);
    ~TreeLineEdit() override;

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
};
