#pragma once
#include "nuvui_global.h"

#include <QColor>
#include <QIcon>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QVector>
#include <QWidget>

class ColorPickerWidget;
class NuvTextureSelector;
class NuvTheme;
class QCheckBox;
class QGroupBox;
class QHBoxLayout;
class QImage;
class QPushButton;
class QSlider;
class QSpinBox;
class QToolButton;
class QVBoxLayout;

// The picker for the colour, transparency and texture of one part of the
// selected objects. It never touches the document: every user change leaves
// as one colorChange fragment that the host applies.
class NUVUI_EXPORT NuvColorPicker : public QWidget
{
    Q_OBJECT
public:
    enum COLORSELTYPE {
        COLORSEL_SHAPEFILL = 0,
        COLORSEL_SHAPEBEVEL = 1,
        COLORSEL_TEXTFILL = 2,
        COLORSEL_TEXTOUTLINE = 3,
    };

    // A theme turns the picker into a popup of theme, standard and
    // transparency swatches instead of the custom-colour panel.
    NuvColorPicker(QWidget* parent, NuvTheme* theme = nullptr);
    ~NuvColorPicker() override;

    // The part being edited; names the Update/Copy controls after the other
    // part and always clears the Update box.
    void setColorSelType(COLORSELTYPE type, bool shapeSideWording);
    // Shows the part's nine attribute values; emits nothing.
    void setCurSel(const QString& color, const QString& alpha, const QString& texture,
                   const QString& texturecolorblend, const QString& texturereflect, const QString& texturemirror,
                   const QString& texturetransform, const QString& textureanimation, const QString& culling);
    void getCurSel(QMap<QString, QString>& map) const;
    void setGUISkorva_2();
    // Theme mode: checks the swatches matching the current colour and alpha.
    void selectCurColorAlpha();
    // Theme mode: the theme whose 60 colours the swatches show.
    void setTheme(const QString& name);
    QString buildTexture(bool forFragment) const;
    // Redraws the texture thumbnails when the colour or the Blend state
    // differs from the last drawing.
    void updateGradientIcon(const QColor& color);
    void updateGradientIcon(const QString& color);
    // Thumbnail of the built-in texture whose tool tip is name.
    QIcon getTextureIcon(const QString& name, int size, const QColor& color, bool blend);

signals:
    void colorChange(int type, QString szColor, bool bUpdateOther);

public slots:
    void on_ThemeColor_click();
    void on_StandardColor_click();
    void on_Transparency_click();
    void on_moreCommonTexture_click();
    void on_moreCommonTexture_choose(QString szFile);
    void on_CommonTexture_click();
    void on_NoColor_click();
    void on_CustomeColor_click();
    void on_Gradient_click();
    void on_Texture_click();
    void on_MulTexture_click();
    void on_NoTexture_click();
    void onColorChange(QColor color);
    void on_btn_TextureColorBlend_click();
    void on_btn_TextureCulling_click();
    void on_btn_TextureReflect_click();
    void on_btn_TextureMirror_click();
    void on_btn_TextureTransform_click();
    void on_btn_TextureAnimation_click();
    void on_btn_TextureTransform_change(QString szDefine);
    void on_btn_TextureAnimation_change(QString szDefine);
    void on_btn_UpdateOther_click();
    void on_ColorChange(QColor color);
    void on_AlphaChange(int value);

private:
    void createColors();
    void createThemeGroups(QVBoxLayout* layout);
    QGroupBox* createSwatchGroup(const QString& title, QVector<QPushButton*>& buttons, int count,
                                 void (NuvColorPicker::*slot)());
    void createAlphaRow(QVBoxLayout* layout);
    void createTextureGroup(QVBoxLayout* layout);
    QLayout* createTextureButtons(QGroupBox* group);
    QHBoxLayout* createButtonRow(QGroupBox* group, const QString& text1, const QString& icon1,
                                 void (NuvColorPicker::*slot1)(), const QString& text2, const QString& icon2,
                                 void (NuvColorPicker::*slot2)());
    void emitTexture();
    void emitFlag(const char* attribute, QCheckBox* box);
    QLayout* createUpdateRow();
    void emitChange(const QString& fragment);
    // Theme mode: a colour chosen on a swatch or in the colour dialog.
    void chooseColor(const QString& text, const QString& fragment);

    QVector<QPushButton*> m_themeButtons;
    QVector<QPushButton*> m_standardButtons;
    QVector<QPushButton*> m_transparencyButtons;
    QCheckBox* m_pTextureColorBlend = nullptr;
    QCheckBox* m_pTextureCulling = nullptr;
    QCheckBox* m_pTextureReflect = nullptr;
    QCheckBox* m_pTextureMirror = nullptr;
    QCheckBox* m_pUpdateOther = nullptr;
    QPushButton* m_pCopyOther = nullptr;
    ColorPickerWidget* m_pColorWidget = nullptr;
    NuvTextureSelector* m_pTextureSelector = nullptr;
    QSlider* m_pAlphaSlider = nullptr;
    QSpinBox* m_pAlphaSpin = nullptr;
    int m_nTextureIconSize = 24;
    QStringList m_textureTips;
    QStringList m_textureFiles;
    QVector<QImage*> m_textureImages;
    QColor m_iconColor;
    bool m_bIconBlend = true;
    QVector<QToolButton*> m_textureButtons;
    bool m_bUpdating = false;
    NuvTheme* m_pTheme = nullptr;
    QString m_szTheme;
    QVector<QColor> m_themeSwatchColors; // what the theme swatches show
    int m_nColorSelType = COLORSEL_SHAPEFILL;
    QString m_szColor;
    QString m_szAlpha;
    QString m_szTexture;
    QString m_szMultiTexture;
    QString m_szTextureTransform;
    QString m_szTextureAnimation;
};
