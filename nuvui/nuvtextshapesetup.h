#pragma once
#include "nuvui_global.h"

#include <QDialog>
#include <QFont>

class QListWidgetItem;
class Ui_NuvTextShapeSetup;

// Chooses one glyph of a symbol font for a text shape: the font family and
// a one-character string, read with getFont() and getString() after exec().
// The last family is remembered in the settings ("Text Shape Font").
class NUVUI_EXPORT NuvTextShapeSetup : public QDialog
{
    Q_OBJECT
public:
    // Small icons unless bigIcons; a form that embeds the chooser gets them.
    NuvTextShapeSetup(QWidget* parent, bool bigIcons = false);
    ~NuvTextShapeSetup() override;

    QString getFont();
    // The chosen glyph; "a" when none is chosen.
    QString getString();
    // Makes the dialog a page of another form whose icons are dragged out.
    void setChild();

signals:
    void addNode(QString node);

private slots:
    void on_listTextShape_itemDoubleClicked(QListWidgetItem* item);
    void on_fontComboBox_currentFontChanged(const QFont& font);
    void on_fontComboBox_currentIndexChanged(const QString& family);

private:
    Ui_NuvTextShapeSetup* ui;
    bool m_bChild = false;
};
