#pragma once

#include <QMap>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <QWidget>

class NuvNode;
class NuvTextFormatPicker;
class QDomElement;
class Ui_KvtTextToolbar;

// The text format bar: font family, size, size rate, bold, italic, shadow,
// 2D/3D and More (the text format picker) for the selected text objects.
// It shows the values the selection shares and writes each change as a
// style fragment to every selected object, one undo step per change.
class KvtTextToolbar : public QWidget
{
    Q_OBJECT
public:
    explicit KvtTextToolbar(QWidget* parent = nullptr);
    ~KvtTextToolbar() override;

    // Merges the text attributes of a fragment into the map; the list is
    // neither read nor filled.
    void on_changeAttrs(QString style, QStringList& keys);
    // Where the picker opens under a button: the bottom-left of its
    // contents, moved left by a third of the picker's width on a narrow
    // screen.
    static QPoint pickerPosition(const QWidget* button, int pickerWidth, bool narrowScreen);

    Ui_KvtTextToolbar* ui;
    // Set while on_refreshNode fills the controls, so they write nothing.
    bool m_bRefreshing = false;
    // The selection's value of each of the 18 text keys ("|" joins values
    // that differ); the picker reads it too.
    QMap<QString, QString> m_textAttrs;
    NuvTextFormatPicker* m_pFormatPicker;

public slots:
    void on_refreshNode();
    void setStyle(QString style, bool textFormat = false);

    void on_fontComboBox_currentIndexChanged(QString family);
    void on_fontComboBox_editTextChanged(QString family);
    void on_fontSizeComboBox_valueChanged(double value);
    void on_fontRateComboBox_valueChanged(double value);
    void on_btn_fontBold_clicked();
    void on_btn_fontItalic_clicked();
    void on_btn_shadow_clicked();
    void on_btn_texttype_clicked();
    void on_btn_moreformat_clicked();

protected:
    void changeEvent(QEvent* event) override;

private:
    void setToolTips();
    void writeFont(const QString& family);
    void writeFlag(const char* key, bool on, bool textFormat);
    void showFont(const QString& family);
    // A text's box grows and shrinks with its font size, as the drawn
    // text is fitted into the box; the change joins the undo record.
    void followFontSize(NuvNode* node, double oldSize, QDomElement& record);

};
