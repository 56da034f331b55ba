#pragma once
#include "nuvui_global.h"

#include <QString>
#include <QStringList>
#include <QVector>
#include <QWidget>

class QButtonGroup;
class QToolButton;

// Display names of the shape types, in button order; each names the type's
// icon ":/res/<name>.ico".
NUVUI_EXPORT extern QString szShapeTypeName[];
NUVUI_EXPORT extern int nShapeCnt;

// One checkable button per shape type. A click reports the type's key; for
// "textshape" and "svg" the glyph or SVG chooser runs first and its choice
// travels with the key.
class NUVUI_EXPORT NuvShapePicker : public QWidget
{
    Q_OBJECT
public:
    // popup: a Qt::Popup window, three buttons to a row; otherwise a panel
    // with a group box, five to a row.
    explicit NuvShapePicker(QWidget* parent, bool popup = false);
    ~NuvShapePicker() override;

    // Checks the button of the key; an unknown key checks "rect". Emits nothing.
    void setCurSel(QString type);

    QStringList m_shapeKeys;
    QButtonGroup* m_pButtonGroup;
    QVector<QToolButton*> m_buttons;

signals:
    // ext1, ext2: font family and glyph for "textshape", the file and "" for
    // "svg", both empty otherwise.
    void shapeChange(QString type, QString ext1, QString ext2);

public slots:
    void on_btn_shape_click();
};
