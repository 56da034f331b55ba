#pragma once
#include <QPoint>
#include <QWidget>

class QMenu;
class TovraProperty;
class Ui_KvtShapeToolbar;

// The shape style bar: buttons that open the property panel's popup
// editors (colours, bevels, shape type and properties, transform,
// reflection, background) right under themselves, and the Arrange menu,
// whose commands go to the view's manipulator. The bar writes nothing
// itself: the panel applies what the user picks.
class KvtShapeToolbar : public QWidget
{
    Q_OBJECT
public:
    explicit KvtShapeToolbar(QWidget* parent = nullptr);
    ~KvtShapeToolbar() override;

    // True when the primary screen is at most 1280 pixels wide.
    static bool isMinSize();
    // Where a popup of the given width opens under a button: its top-left
    // at the bottom-left of the button's contents, or on a narrow screen
    // right-aligned with them.
    static QPoint popupPosition(const QWidget* button, int popupWidth, bool narrowScreen);
    // Runs the Arrange command of the action that sent it, found by the
    // action's text.
    void on_arrange_click();

    Ui_KvtShapeToolbar* ui;
    QMenu* m_pArrangeMenu;

public slots:
    void on_btn_ShapeFill_clicked();
    void on_btn_ShapeBevel_clicked();
    void on_btn_ShapeEffect_clicked();
    void on_btn_ShapeType_clicked();
    void on_btn_ShapeProperty_clicked();
    void on_btn_TextFill_clicked();
    void on_btn_TextOutline_clicked();
    void on_btn_TextEffect_clicked();
    void on_btn_TextEffect2_clicked();
    void on_btn_background_clicked();
    void on_btn_Translate_clicked();

protected:
    void changeEvent(QEvent* event) override;

private:
    static TovraProperty* panel();
    void setToolTips();
    void buildArrangeMenu();
    void retranslateArrangeMenu();
    void placeUnder(const QWidget* button, QWidget* popup) const;
    // Loads the colour popup with the nine values of a colour part
    // ("fill" or "bevel") from one of the panel's maps and shows it.
    void showColorPopup(const QWidget* button, int part, bool textMap, const QString& prefix);
};
