#pragma once
#include "nuvui_global.h"

#include <QMap>
#include <QString>
#include <QWidget>

class Ui_NuvTextFormatPicker;
class QAbstractButton;
class QDoubleSpinBox;
class QSlider;

// Pop-up with the text formats that do not fit on the text format bar:
// underline, strikeout, super- and subscript, outline width, depth,
// character and line spacing, direction and alignment. It never touches the
// document: each user change leaves as a one-attribute style fragment, and
// the values it shows come from the host's text attribute map.
class NUVUI_EXPORT NuvTextFormatPicker : public QWidget
{
    Q_OBJECT
public:
    explicit NuvTextFormatPicker(QWidget* parent);
    ~NuvTextFormatPicker() override;

    // Shows the map's values without reporting them. Values of several
    // objects, joined by "|", show the key's default.
    void refreshSel();

    // The host's text attribute map; not owned, null until the host sets it.
    QMap<QString, QString>* m_pTextAttrs = nullptr;

signals:
    void setStyle(QString styleXml, bool toggle = false);

private slots:
    void on_btn_fontUnderline_clicked();
    void on_btn_fontStrikeout_clicked();
    void on_btn_superscript_clicked();
    void on_btn_subscript_clicked();
    void on_linehead_clicked();
    void on_slider_outlinewidth_valueChanged(int value);
    void on_slider_textdepth_valueChanged(int value);
    void on_slider_charspace_valueChanged(int value);
    void on_slider_linespace_valueChanged(int value);
    void on_ed_outlinewidth_valueChanged(double value);
    void on_ed_textdepth_valueChanged(double value);
    void on_ed_charspace_valueChanged(double value);
    void on_ed_linespace_valueChanged(double value);
    void on_textdirection_changed();
    void on_horizontalalign_changed();
    void on_verticalalign_changed();

private:
    // A number box and its slider, with the key they write and their range.
    struct NumberRow
    {
        const char* key;
        QDoubleSpinBox* box;
        QSlider* slider;
        int low, high;
    };
    enum RowIndex { OutlineRow, DepthRow, CharSpaceRow, LineSpaceRow };

    void setToolTips();
    void buildLineHeadMenu();
    QList<NumberRow> numberRows() const;
    QList<QAbstractButton*> directionButtons() const;
    QList<QAbstractButton*> horizontalAlignButtons() const;
    QList<QAbstractButton*> verticalAlignButtons() const;
    void showNumber(const NumberRow& row, double value);
    void boxChanged(const NumberRow& row, double value);
    void emitToggle(const char* key, const QString& value);
    void emitCheckedIndex(const char* key, const QList<QAbstractButton*>& buttons);

    Ui_NuvTextFormatPicker* ui;
    bool m_bUpdating = false;
};
