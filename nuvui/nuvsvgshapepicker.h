#pragma once
#include "nuvui_global.h"

#include <QPixmap>
#include <QStringList>
#include <QWidget>

class QButtonGroup;

// A popup of buttons, one per SVG file of the media tree's SVG library,
// folder after folder, fifty to a row, with "Insert Shape" and "Insert from
// File" below them.
class NUVUI_EXPORT NuvSVGShapePicker : public QWidget
{
    Q_OBJECT
public:
    explicit NuvSVGShapePicker(QWidget* parent);

    // Checks button index alone.
    void setCurSel(int index);
    // The file's outline on a size x size grey square, stretched by the
    // drawing's own size. Null below one pixel.
    QPixmap getSvgIcon(const QString& path, int size);

signals:
    void addNodeStr(QString file);
    void clearNodeStr();
    void insertSvg(QString file);

public slots:
    void on_btn_shape_click();
    void on_btn_Insertshape_click();
    void on_btn_InsertFromFile_click();

private:
    QButtonGroup* m_pButtonGroup;
    // Per button: "<folder>/<file name>".
    QStringList m_files;
};
