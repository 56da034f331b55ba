#pragma once
#include "nuvcolorpicker.h"

#include <QDockWidget>
#include <QFileInfo>
#include <QIcon>
#include <QList>
#include <QMap>
#include <QString>
#include <QVector>

class NuvEffectEditor;
class NuvEffectSetup;
class NuvManipulator;
class NuvNode;
class NuvPresentation;
class NuvShapePicker;
class NuvTranslate;
class QAbstractButton;
class QDomDocument;
class QDomElement;
class QOgreGLWidget;
class QButtonGroup;
class QListWidget;
class QListWidgetItem;
class QMenu;
class QPropertyDialog;
class QRadioButton;
class QTableWidget;
class QTableWidgetItem;
class QToolButton;
class Ui_TovraProperty;

// The property panel: a dock of seven pages (Styles, Color, Bevel, Shape,
// Design, Animation, Light) that shows the selected nodes and writes every
// change back as a style fragment or as attribute writes, each one undo step.
//
// Files by concern: tovraproperty.cpp (construction and the two write paths),
// _sync (selection into the maps and pages), _editing (hosted editors),
// _design, _library (presets and node templates), _animation, _lights (lights
// and background).
class TovraProperty : public QDockWidget
{
    Q_OBJECT
public:
    explicit TovraProperty(QWidget* parent);
    ~TovraProperty() override;

    // Popups and the background menu; the shape style bar shows them under
    // its own buttons.
    NuvColorPicker* m_pColorPopup = nullptr;
    NuvEffectEditor* m_pEffectPopup = nullptr;
    NuvShapePicker* m_pShapePopup = nullptr;
    NuvShapePicker*& m_pShapeTypePopup = m_pShapePopup;
    NuvEffectSetup* m_pReflectionPopup = nullptr;
    NuvTranslate* m_pTranslatePopup = nullptr;
    QMenu* m_pBackgroundMenu = nullptr;

private:
    QButtonGroup* m_pTextRotateGroup = nullptr;
    QButtonGroup* m_pLightRotateGroup = nullptr;
    QButtonGroup* m_pBeatDirGroup = nullptr;
    QString m_angleSuffix;

public:
    // The selection's values by key ("|" joins differing values); the shape
    // style bar fills the colour popup from them.
    QMap<QString, QString> m_textAttrs;
    QMap<QString, QString> m_shapeAttrs;
    QPropertyDialog* m_pPropertyPopup = nullptr;
    // Shows one colour part ("fill" or "bevel" of a map) in a picker.
    static void showColorPart(NuvColorPicker* picker, NuvColorPicker::COLORSELTYPE type,
                              const QMap<QString, QString>& attrs, const QString& prefix);

private:
    QVector<QToolButton*> m_distortButtons;
    QVector<QString> m_distortPresets;
    QVector<QRadioButton*> m_beatStyleButtons;
    QVector<QRadioButton*> m_fadeStyleButtons;
    QVector<QToolButton*> m_animateButtons;
    QVector<QString> m_animatePresets;
    bool m_bLightUpdating = false;
    bool m_bBackgroundChanged = false;
    Ui_TovraProperty* m_pUi = nullptr;
    // Set while controls are filled, so their change handlers write nothing.
    bool m_bRefreshing = false;

public:
    // Write paths: a style fragment to every selected node (one "updnode"
    // record), or attribute values to the current node (one undo step);
    // false when nothing was written (no node, or past a budget).
    bool setNodeAttr(QMap<QString, QString>& attrs);
    // The undo record of a node the object library replaced (kept id, old
    // and new define), ready for NuvPresentation::addHistory.
    QString replaceNodeRecord(const QString& nodeId, const QString& oldXml, const QString& newXml) const;

    void loadShapeStyle();
    void loadTextStyle();
    void loadObjectLibrary();
    void setPresentation(NuvPresentation* presentation);
    void cancelEditLight();
    void initAnimateUI(bool hasSelection);
    void initDistortAxis();
    void initDistortDir();

    // Handlers reached by explicit connections or direct calls. They stay out
    // of the meta-object: their on_<name>_<signal> names name no form object,
    // so the form's connect-by-name would warn about each one at start-up.
    void on_btn_shapetype_clicked();
    void on_btn_texteffect_clicked();
    void on_btn_shapeeffect_clicked();
    void on_btn_ShapeProperty_clicked();
    void on_btn_BackGround();
    // The five background kinds, each action naming its kind in its data.
    void addBackgroundActions(QMenu* menu);

signals:
    // Once per selected base node when a style names "shapetype".
    void updNodeShapeType(NuvNode* pNode);

public slots:
    void setStyle(QString szStyle, bool bTextCustomAttr = false);
    void on_refreshFixedAnimate();

private slots:
    void on_formatingStyle();

    // Selection sync
    void on_refreshNode();
    void on_refreshTranslate();
    void on_refreshNodeAlpha();
    void on_refreshEffect2();
    void on_refreshDistort();
    void on_refreshTextPosAndAngle();
    void on_refreshTextEffect();
    void on_refreshWindingType();
    void on_refreshAnimateByLetter();
    void on_refreshShapeType();
    void on_refreshShapeProperty();
    void on_radFace_clicked();
    void on_radSide_clicked();
    void on_radText_clicked();
    void on_radOutline_clicked();
    void on_rad_shapebevel_clicked();
    void on_rad_textbevel_clicked();
    void on_ed_nodealpha_valueChanged(int value);
    void on_slider_nodealpha_valueChanged(int value);

    // Hosted editors
    void on_FillColorChange(int type, QString szColor, bool bUpdateOther);
    void on_EffectChange(QString szEffect);
    void on_EffectChange2(QString szEffect);
    void on_ShapeChange(QString szShapeType, QString szExt1, QString szExt2);

    // Design page
    void on_cmb_distort_currentIndexChanged(int index);
    void on_cmb_distort_axis_currentIndexChanged(int index);
    void on_cmb_distort_direction_currentIndexChanged(int index);
    void on_ed_distort_intensity_valueChanged(int value);
    void on_selectDistort();
    void on_textPosAngle();
    void on_letterRotate();
    void on_finishletterRotate();
    void on_btn_resetTextPos_clicked();
    void on_btn_resetTextAngle_clicked();
    void on_btn_resetLetterRotate_clicked();
    void on_cmb_texteffect_currentIndexChanged(int index);
    void on_ed_texteffect_value_valueChanged(double value);
    void on_cmb_shapeWinding_currentIndexChanged(int index);
    void on_cmb_textWinding_currentIndexChanged(int index);
    void on_btn_shapeWindingReset_clicked();
    void on_btn_textWindingReset_clicked();

    // Style presets
    void on_listShapeStyle_itemClicked(QListWidgetItem* item);
    void on_listTextStyle_itemClicked(QListWidgetItem* item);

    // Animation page
    void on_group_animateitem_clicked();
    void on_ed_animateitemdelay_valueChanged(int value);
    void on_cmb_animate_style_currentIndexChanged(int index);
    void on_ed_animate_len_valueChanged(double value);
    void on_ed_animate_pause_valueChanged(double value);
    void on_ed_animate_delay_valueChanged(double value);
    void on_ed_animate_lightlen_valueChanged(double value);
    void on_group_animate_light_clicked();
    void on_btn_animate_text_invert_clicked();
    void on_btn_animate_light_invert_clicked();
    void on_ck_animatebyletter_clicked();
    void on_ed_animatebyletterdelay_valueChanged(int value);
    void on_ed_animate_swingangle_valueChanged(int value);
    void on_ed_animate_beatmsize_valueChanged(int value);
    void on_ed_animate_pulsesize_valueChanged(int value);
    void on_selectAnimate();

    // Lights
    void refreshLight();
    void on_Light1ColorChange(QColor clr);
    void on_Light2ColorChange(QColor clr);
    void on_Light3ColorChange(QColor clr);
    void on_Light1ColorChange1(QColor clr);
    void on_Light2ColorChange1(QColor clr);
    void on_Light3ColorChange1(QColor clr);
    void on_btn_EditLight_clicked();
    void on_edLight1X_valueChanged(double value);
    void on_edLight2X_valueChanged(double value);
    void on_edLight3X_valueChanged(double value);
    void on_btn_Light1Color_clicked();
    void on_btn_Light2Color_clicked();
    void on_btn_Light3Color_clicked();
    void on_btn_Light1Color1_clicked();
    void on_btn_Light2Color1_clicked();
    void on_btn_Light3Color1_clicked();
    void on_btn_ResetDefault_clicked();
    void on_groupBoxLight1_clicked();
    void on_groupBoxLight2_clicked();
    void on_groupBoxLight3_clicked();
    // Nothing connects it: the form has no object of that name.
    void on_tableObject_currentItemChanged(QTableWidgetItem* current, QTableWidgetItem* previous);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void on_changeAttrs(QString szStyle, QStringList& keys);

    // The engine objects, reached through the main window on every call.
    QOgreGLWidget* ogreWidget() const;
    NuvManipulator* manipulator() const;
    NuvPresentation* document() const;
    QVector<NuvNode*> selectedNodes() const;
    NuvNode* currentNode() const;
    // A "history" element of the given type for the current slide, already
    // the root of doc.
    QDomElement newHistory(QDomDocument& doc, const QString& type) const;
    // A map value that counts only when the selected nodes agree on it
    // (singleValue), else def.
    static QString singleAttr(const QMap<QString, QString>& attrs, const QString& key, const QString& def);
    // Shows a part's bevel profile, height and round flag in a bevel editor.
    void showBevel(NuvEffectEditor* editor, const QMap<QString, QString>& attrs);

    // Explicitly connected handlers (see the note above the public ones).
    void on_btn_textstyle_selected();
    void on_reflection_change();
    void on_shadow_change();
    void on_listWidget_itemClicked(QListWidgetItem* item);
    void on_group_textrotate_clicked(QAbstractButton* btn);
    void on_group_lightrotate_clicked(QAbstractButton* btn);
    void on_group_beatdir_clicked(QAbstractButton* btn);
    void on_animate_beatstyle_click();
    void on_animate_fadestyle_click();
    void on_btn_BackGroundColor_clicked(QColor color);
    void on_btn_BackGroundCancerSel(QString define);

    // Construction steps
    void connectHostedEditors();
    // Each transform panel shows at once what the other one writes.
    void keepTransformPanelsInStep();
    void connectEngine();
    void buildBackgroundMenu();
    void buildPopups();
    void fillDesignPage();
    void fillAnimationPage();
    void createAttributeKeys();
    void startLightEditing();

    // Node-template library
    void addNodeTypeTab(const QString& title, const QIcon& icon, const QString& folder);
    QIcon getIconName(const QString& category);
    QString getTransName(const QString& category);
    void fillPresetList(QListWidget* list, const QString& pattern);
    bool applyStylePreset(QListWidgetItem* item, const QStringList& keptKeys);
    void insertTemplate(NuvPresentation* presentation, const QString& xml);
    void replaceByTemplate(NuvPresentation* presentation, NuvNode* node, const QString& xml);

    // Lights and background
    QVector<int> GetCurSelVecs(QTableWidget* table);
    void leaveLightEditing();
    void unbindPropertyPopup();
    void changeLightAngle(int index);
    void editLightColour(int index, bool specular);
    void switchLight(int index);
    void applyBackground(QString define);
    void chooseBackgroundColour(const QString& saved);
};
