#pragma once
#include <QWidget>

namespace Ui {
class KvtStatusbar;
}

// The status bar: a message on the left, the document's render size on the right.
class KvtStatusbar : public QWidget
{
    Q_OBJECT
public:
    explicit KvtStatusbar(QWidget* parent = nullptr);
    ~KvtStatusbar() override;

    void setMessage(QString text);
    void updateStatus();
    QString message() const;
    QString sizeText() const;

public slots:
    void on_status_changed(QString text);

protected:
    void changeEvent(QEvent* event) override;

private:
    Ui::KvtStatusbar* ui;
};
