#pragma once
#include <QLineEdit>

// The node picker's text: tells of every press, so a click into the
// read-only text toggles the picker's popup.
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
