/*
 * Builds a colour and texture picker and turns each choice into a one-attribute "<color .../>"
 * fragment, sent through colorChange with the current selection type and the state of the Update
 * box. Given a theme, it is a popup of sixty theme swatches, ten standard colours, ten
 * transparency steps and custom and no-colour buttons; without one, it embeds a ColorPickerWidget
 * with an alpha spin box and slider. Both forms share a texture group (seventeen thumbnails, a
 * button for more, gradient, file, multi-texture, clear, four flags, transform and animation
 * editors) and an Update/Copy row. setCurSel loads one object's values with m_bUpdating raised, so
 * the colour and alpha slots send nothing back, and getCurSel reads them out. Colours are held as
 * a theme index or as "r,g,b" fractions, and thumbnails are tinted with the current colour.
 */
#include "nuvcolorpicker.h"

#include "colorpickerwidget.h"
#include "nuvcolorutil.h"
#include "nuvgradient.h"
#include "nuvmultitexture.h"
#include "nuvpaths.h"
#include "nuvpickedmedia.h"
#include "nuvprompt.h"
#include "nuvstrutil.h"
#include "nuvsysutil.h"
#include "nuvtextureanimation.h"
#include "nuvtextureicon.h"
#include "nuvtextureselector.h"
#include "nuvtexturetransform.h"
#include "nuvtheme.h"
#include "nuvuiutil.h"
#include "qogreglwidget.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The ten fixed swatches; selectCurColorAlpha checks a standard button only when m_szColor equals
// the colorText of its entry here.
const QColor standardColors[10] = {
    QColor(192, 0, 0), QColor(255, 0, 0), QColor(255, 192, 0), QColor(255, 255, 0), QColor(146, 208, 80),
    QColor(0, 176, 80), QColor(0, 176, 240), QColor(0, 112, 192), QColor(0, 32, 96), QColor(112, 48, 160),
};

// A first row of ten plus a five-row, ten-column grid of shades.
const int kThemeColorCount = 60;
// Seventeen texture thumbnails plus the button that opens the selector, laid out nine to a row, so
// two rows.
const int kTextureCount = 18;
const int kSwatchesPerRow = 10;

// Three channel fractions; QString::arg(double) writes them in the C locale
// with at most six significant digits.
QString colorText(const QColor& c)
{
    // Example: QColor(192, 0, 0) gives "0.752941,0,0", the exact text a stored colour must match
    // to check its standard swatch.
    return QString("%1,%2,%3").arg(c.redF()).arg(c.greenF()).arg(c.blueF());
}

// The alpha a transparency swatch stands for: 0.1, 0.2 ... 1.
QString transparencyText(int index)
{
    // The product is a float widened to double, printed at six digits: index 2 gives 3 x 0.1f,
    // about 0.30000001, and the text "0.3". These strings must equal m_szAlpha for a transparency
    // button to be checked.
    return QString("%1").arg(double((index + 1) * 0.1f));
}

QString swatchStyle(const QColor& c)
{
    return QString("background-color: rgb(%1, %2, %3);").arg(c.red()).arg(c.green()).arg(c.blue());
}

// The height a group's title takes, so its first row starts below it in
// every language and font.
int titleRoom(const QGroupBox* group)
{
    return group->fontMetrics().height() + 2;
}

QString moreTexturesTip()
{
    // This text also marks the more-textures button: updateGradientIcon skips the button carrying
    // it when redrawing thumbnails.
    return plain2HtmlToolTip(NuvColorPicker::tr("Texture"), NuvColorPicker::tr("Use more textures"));
}

// Theme of the main render view and the name of its first item, or null
// when there is no view, no theme or no item to resolve theme-colour
// indices with.
NuvTheme* renderTheme(QString& firstName)
{
    // Cleared first, so a null result always comes with an empty name.
    firstName.clear();
    QOgreGLWidget* view = getOgreGL();
    if (!view || !view->m_pTheme || view->m_pTheme->m_themeItems.isEmpty())
        return nullptr;
    firstName = view->m_pTheme->m_themeItems.first().m_szName;
    return view->m_pTheme;
}

} // namespace

// With a theme the picker is a popup. The 200 x 456 geometry is set before createColors, which
// derives the thumbnail size from it; the theme form is widened by 60 only afterwards, so its
// thumbnails keep that size. The colour starts as opaque red.
NuvColorPicker::NuvColorPicker(QWidget* parent, NuvTheme* theme)
    : QWidget(parent)
    , m_pTheme(theme)
{
    if (m_pTheme)
        setWindowFlags(windowFlags() | Qt::Popup);
    setGeometry(0, 0, 200, 456);
    createColors();
    if (m_pTheme)
        resize(width() + 60, height());
    m_szColor = "1,0,0";
    m_szAlpha = "1";
}

NuvColorPicker::~NuvColorPicker()
{
    // Frees the images getTextureIcon loads on demand; entries never loaded are still null.
    qDeleteAll(m_textureImages);
}

// Builds either the theme swatches or the embedded picker with its alpha row, then the texture
// group and the Update/Copy row.
void NuvColorPicker::createColors()
{
    // Thumbnail side from the constructor geometry: two rows of nine with
    // room to spare.
    m_nTextureIconSize = (contentsRect().width() - 2) / 8;

    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(1);
    if (m_pTheme) {
        layout->setContentsMargins(3, 3, 3, 3);
        createThemeGroups(layout);
    } else {
        m_pColorWidget = new ColorPickerWidget(this);
        m_pColorWidget->setObjectName("colorWidget");
        layout->addWidget(m_pColorWidget, 1);
        connect(m_pColorWidget, &ColorPickerWidget::colorChanged, this, &NuvColorPicker::on_ColorChange);
        createAlphaRow(layout);
    }
    createTextureGroup(layout);
    // With a theme the Update/Copy row goes last; without one, insertLayout(0) puts it above the
    // colour widget.
    if (m_pTheme)
        layout->addLayout(createUpdateRow());
    else
        layout->insertLayout(0, createUpdateRow());
    // The first thumbnails are drawn in white, the same colour updateGradientIcon(QString) falls
    // back to for an empty or unreadable colour.
    updateGradientIcon(QColor(255, 255, 255, 255));
}

// Creates count checkable buttons inside the group but leaves their placement to the caller. Each
// is appended in creation order, so a button's index in the vector is the swatch number its click
// slot looks up through sender(). The Ignored horizontal policy lets a row of them shrink to the
// group's width.
QGroupBox* NuvColorPicker::createSwatchGroup(const QString& title, QVector<QPushButton*>& buttons, int count,
                                             void (NuvColorPicker::*slot)())
{
    auto* group = new QGroupBox(title, this);
    group->setContentsMargins(0, 0, 0, 0);
    for (int i = 0; i < count; ++i) {
        auto* button = new QPushButton(group);
        button->setCheckable(true);
        button->setFixedHeight(18);
        button->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
        connect(button, &QPushButton::clicked, this, slot);
        buttons.append(button);
    }
    return group;
}

void NuvColorPicker::createThemeGroups(QVBoxLayout* layout)
{
    QGroupBox* theme = createSwatchGroup(tr("Theme Colors"), m_themeButtons, kThemeColorCount,
                                         &NuvColorPicker::on_ThemeColor_click);
    auto* themeLayout = new QVBoxLayout(theme);
    themeLayout->setContentsMargins(0, titleRoom(theme), 0, 0);
    themeLayout->setSpacing(0);
    auto* firstRow = new QHBoxLayout;
    auto* shades = new QGridLayout;
    for (QLayout* part : {static_cast<QLayout*>(firstRow), static_cast<QLayout*>(shades)}) {
        part->setContentsMargins(0, 0, 0, 0);
        part->setSpacing(0);
    }
    // Indices 0 to 9 fill the top row; index i from 10 on goes to grid row i/10 - 1, column i%10,
    // so 37 lands in row 2, column 7.
    for (int i = 0; i < kThemeColorCount; ++i) {
        if (i < kSwatchesPerRow)
            firstRow->addWidget(m_themeButtons[i]);
        else
            shades->addWidget(m_themeButtons[i], i / kSwatchesPerRow - 1, i % kSwatchesPerRow);
    }
    themeLayout->addLayout(firstRow);
    themeLayout->addLayout(shades);
    layout->addWidget(theme);

    QGroupBox* standard = createSwatchGroup(tr("Standard Colors"), m_standardButtons, kSwatchesPerRow,
                                            &NuvColorPicker::on_StandardColor_click);
    QGroupBox* transparency = createSwatchGroup(tr("Transparency"), m_transparencyButtons, kSwatchesPerRow,
                                                &NuvColorPicker::on_Transparency_click);
    for (int j = 0; j < kSwatchesPerRow; ++j) {
        m_standardButtons[j]->setStyleSheet(swatchStyle(standardColors[j]));
        // The label is a percentage while the value is transparencyText: button 0 shows "10" and
        // stands for alpha "0.1".
        m_transparencyButtons[j]->setText(QString("%1").arg((j + 1) * 10));
    }
    for (QGroupBox* group : {standard, transparency}) {
        auto* row = new QHBoxLayout(group);
        row->setContentsMargins(0, titleRoom(group), 0, 0);
        row->setSpacing(0);
        // Direct children only, so each row takes just the swatch buttons created inside that
        // group.
        for (QPushButton* button : group->findChildren<QPushButton*>(QString(), Qt::FindDirectChildrenOnly))
            row->addWidget(button);
        layout->addWidget(group);
    }

    auto* custom = new QPushButton(QIcon(":/res/custom color.ico"), tr("Custom Color"), this);
    auto* none = new QPushButton(QIcon(":/res/nocolor_notexture.ico"), tr("No Color"), this);
    custom->setObjectName("customColor");
    none->setObjectName("noColor");
    connect(custom, &QPushButton::clicked, this, &NuvColorPicker::on_CustomeColor_click);
    connect(none, &QPushButton::clicked, this, &NuvColorPicker::on_NoColor_click);
    auto* row = new QHBoxLayout;
    row->addWidget(custom);
    row->addWidget(none);
    layout->addLayout(row);
}

// The spin box and slider share the 0 to 255 range and the same slot, which keeps the two in step.
void NuvColorPicker::createAlphaRow(QVBoxLayout* layout)
{
    auto* row = new QHBoxLayout;
    row->setContentsMargins(1, 1, 1, 1);
    row->setSpacing(1);
    m_pAlphaSpin = new QSpinBox(this);
    m_pAlphaSpin->setObjectName("alphaSpin");
    m_pAlphaSpin->setRange(0, 255);
    m_pAlphaSlider = new QSlider(Qt::Horizontal, this);
    m_pAlphaSlider->setObjectName("alphaSlider");
    m_pAlphaSlider->setRange(0, 255);
    m_pAlphaSlider->setValue(255);
    connect(m_pAlphaSpin, qOverload<int>(&QSpinBox::valueChanged), this, &NuvColorPicker::on_AlphaChange);
    connect(m_pAlphaSlider, &QSlider::valueChanged, this, &NuvColorPicker::on_AlphaChange);
    row->addWidget(new QLabel(tr("Alpha"), this));
    row->addWidget(m_pAlphaSpin);
    row->addWidget(m_pAlphaSlider);
    layout->addLayout(row);
}

// Rows from top to bottom: thumbnails, Gradient/Texture, Multi-Texture/Clear, the four flag boxes,
// Transform/Animation.
void NuvColorPicker::createTextureGroup(QVBoxLayout* layout)
{
    auto* group = new QGroupBox(tr("Texture"), this);
    group->setContentsMargins(0, 0, 0, 0);
    auto* groupLayout = new QVBoxLayout(group);
    groupLayout->setContentsMargins(0, titleRoom(group), 0, 0);
    groupLayout->setSpacing(1);
    groupLayout->addLayout(createTextureButtons(group));
    groupLayout->addLayout(createButtonRow(group, tr("Gradient"), ":/res/gradient.ico",
                                           &NuvColorPicker::on_Gradient_click, tr("Texture"), ":/res/texture.ico",
                                           &NuvColorPicker::on_Texture_click));
    groupLayout->addLayout(createButtonRow(group, tr("Multi-Texture"), ":/res/multi_texture.ico",
                                           &NuvColorPicker::on_MulTexture_click, tr("Clear"), ":/res/clear.ico",
                                           &NuvColorPicker::on_NoTexture_click));

    m_pTextureColorBlend = new QCheckBox(tr("Blend"), group);
    m_pTextureCulling = new QCheckBox(tr("Culling"), group);
    m_pTextureReflect = new QCheckBox(tr("Reflection"), group);
    m_pTextureMirror = new QCheckBox(tr("Mirror"), group);
    m_pTextureColorBlend->setObjectName("textureBlend");
    m_pTextureCulling->setObjectName("textureCulling");
    m_pTextureReflect->setObjectName("textureReflect");
    m_pTextureMirror->setObjectName("textureMirror");
    connect(m_pTextureColorBlend, &QCheckBox::clicked, this, &NuvColorPicker::on_btn_TextureColorBlend_click);
    connect(m_pTextureCulling, &QCheckBox::clicked, this, &NuvColorPicker::on_btn_TextureCulling_click);
    connect(m_pTextureReflect, &QCheckBox::clicked, this, &NuvColorPicker::on_btn_TextureReflect_click);
    connect(m_pTextureMirror, &QCheckBox::clicked, this, &NuvColorPicker::on_btn_TextureMirror_click);
    auto* flags = new QHBoxLayout;
    for (QCheckBox* box : {m_pTextureColorBlend, m_pTextureCulling, m_pTextureReflect, m_pTextureMirror})
        flags->addWidget(box);
    groupLayout->addLayout(flags);

    groupLayout->addLayout(createButtonRow(group, tr("Transform"), ":/res/texture transform.ico",
                                           &NuvColorPicker::on_btn_TextureTransform_click, tr("Animation"),
                                           ":/res/texture animation.ico",
                                           &NuvColorPicker::on_btn_TextureAnimation_click));
    layout->addWidget(group);
}

QLayout* NuvColorPicker::createTextureButtons(QGroupBox* group)
{
    // Tips run "effect1" to "effect18" and files "effect1.jpg" to "effect15.jpg", then
    // "effect16.png" to "effect18.png". The tip is the key: getTextureIcon and
    // on_CommonTexture_click find a texture's index by the button's tool tip.
    for (int i = 1; i <= kTextureCount; ++i) {
        m_textureTips << QString("effect%1").arg(i);
        m_textureFiles << QString("effect%1.%2").arg(i).arg(i <= 15 ? "jpg" : "png");
    }
    auto* grid = new QGridLayout;
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(2);
    for (int i = 0; i < kTextureCount; ++i) {
        auto* button = new QToolButton(group);
        button->setStyleSheet("background-color: rgb(150, 150, 150);");
        button->setIconSize(QSize(m_nTextureIconSize, m_nTextureIconSize));
        if (i < kTextureCount - 1) {
            button->setToolTip(m_textureTips[i]);
            connect(button, &QToolButton::clicked, this, &NuvColorPicker::on_CommonTexture_click);
        } else {
            // The last entry is reached through the texture selector.
            button->setObjectName("moreTextures");
            button->setStyleSheet(
                "QToolButton{background-color: rgb(150, 150, 150);}QToolButton::menu-indicator {image: None;};");
            button->setToolTip(moreTexturesTip());
            button->setIcon(QIcon(":/res/downarrow.ico"));
            connect(button, &QToolButton::clicked, this, &NuvColorPicker::on_moreCommonTexture_click);
        }
        // Index i goes to row i/9, column i%9, so the last button, 17, sits at row 1, column 8.
        grid->addWidget(button, i / 9, i % 9);
        m_textureButtons.append(button);
    }
    // One null slot per texture, filled on demand by getTextureIcon and freed in the destructor.
    m_textureImages.fill(nullptr, kTextureCount);
    return grid;
}

// Both buttons are children of the group, and each is wired to its own slot.
QHBoxLayout* NuvColorPicker::createButtonRow(QGroupBox* group, const QString& text1, const QString& icon1,
                                             void (NuvColorPicker::*slot1)(), const QString& text2,
                                             const QString& icon2, void (NuvColorPicker::*slot2)())
{
    auto* row = new QHBoxLayout;
    const QString texts[2] = {text1, text2};
    const QString icons[2] = {icon1, icon2};
    void (NuvColorPicker::*handlers[2])() = {slot1, slot2};
    for (int i = 0; i < 2; ++i) {
        auto* button = new QPushButton(QIcon(icons[i]), texts[i], group);
        button->setMinimumHeight(25);
        connect(button, &QPushButton::clicked, this, handlers[i]);
        row->addWidget(button);
    }
    return row;
}

// The checkbox text is set later by setColorSelType. Its checked state goes out with every change
// through emitChange, while the Copy button sends its own copyother fragment.
QLayout* NuvColorPicker::createUpdateRow()
{
    m_pUpdateOther = new QCheckBox(this);
    m_pUpdateOther->setObjectName("updateOther");
    m_pCopyOther = new QPushButton(QIcon(":/res/copy color.ico"), tr("Copy Other"), this);
    m_pCopyOther->setObjectName("copyOther");
    m_pCopyOther->setMinimumHeight(25);
    connect(m_pCopyOther, &QPushButton::clicked, this, &NuvColorPicker::on_btn_UpdateOther_click);
    auto* row = new QHBoxLayout;
    row->addWidget(m_pUpdateOther);
    row->addWidget(m_pCopyOther);
    return row;
}

// Every change reaches the host with the current selection type and whether the Update box is
// checked.
void NuvColorPicker::emitChange(const QString& fragment)
{
    emit colorChange(m_nColorSelType, fragment, m_pUpdateOther->isChecked());
}

// Sets the Update and Copy wording for the selection type and unchecks the box on each call, so a
// choice made for one object does not carry over.
void NuvColorPicker::setColorSelType(COLORSELTYPE type, bool shapeSideWording)
{
    // Update box and Copy button texts, named after the other part.
    static const char* const texts[][2] = {
        {QT_TR_NOOP("Update to side"), QT_TR_NOOP("Copy to side")},
        {QT_TR_NOOP("Update to bevel"), QT_TR_NOOP("Copy to bevel")},
        {QT_TR_NOOP("Update to shape"), QT_TR_NOOP("Copy to shape")},
        {QT_TR_NOOP("Update to fill"), QT_TR_NOOP("Copy to fill")},
        {QT_TR_NOOP("Update to outline"), QT_TR_NOOP("Copy to outline")},
        {QT_TR_NOOP("Update to text"), QT_TR_NOOP("Copy to text")},
    };
    m_nColorSelType = type;
    int row = -1;
    switch (type) {
    // Shape fill names the side, or the bevel without side wording; shape bevel names the shape,
    // or the fill. Types not listed leave both texts as they were.
    case COLORSEL_SHAPEFILL: row = shapeSideWording ? 0 : 1; break;
    case COLORSEL_SHAPEBEVEL: row = shapeSideWording ? 2 : 3; break;
    case COLORSEL_TEXTFILL: row = 4; break;
    case COLORSEL_TEXTOUTLINE: row = 5; break;
    }
    if (row >= 0) {
        m_pUpdateOther->setText(tr(texts[row][0]));
        m_pCopyOther->setText(tr(texts[row][1]));
    }
    m_pUpdateOther->setChecked(false);
}

// Loads one object's values into the fields and widgets. m_bUpdating stays raised until the end,
// so the colour widget's and alpha controls' change signals emit nothing while they are set; an
// empty alpha becomes "255".
void NuvColorPicker::setCurSel(const QString& color, const QString& alpha, const QString& texture,
                               const QString& texturecolorblend, const QString& texturereflect,
                               const QString& texturemirror, const QString& texturetransform,
                               const QString& textureanimation, const QString& culling)
{
    m_szColor = color;
    m_szAlpha = alpha.isEmpty() ? QString("255") : alpha;
    m_bUpdating = true;

    // The embedded picker resolves a theme index through the render view's theme and its first
    // item; with none, a null theme and an empty name are passed on.
    if (m_pColorWidget) {
        QString themeName;
        NuvTheme* theme = renderTheme(themeName);
        m_pColorWidget->setColor(OgreColourValue2QColor(ParseThemeColor(theme, themeName, color)));
    }
    selectCurColorAlpha();
    if (m_pAlphaSlider) {
        // Truncated, not rounded: 0.25098 shows as 63. Joined values of
        // several objects show 0; a number the program cannot draw with
        // (not finite, past a float) shows as the default, opaque.
        bool number = false;
        m_szAlpha.toDouble(&number);
        double alpha = number ? 1.0 : 0.0;
        readNumber(m_szAlpha, alpha, true);
        const int value = int(qBound(0.0, alpha, 1.0) * 255.0);
        m_pAlphaSlider->setValue(value);
        m_pAlphaSpin->setValue(value);
    }

    m_szMultiTexture.clear();
    m_szTexture.clear();
    // Both parts are cleared first, so neither keeps the previous object's texture should the new
    // value leave it unset.
    parseMultiTexture(texture, m_szTexture, m_szMultiTexture);

    QString part;
    // Blend is checked unless the value is a single one that Str2Int reads as 0, so joined values
    // show it on. Reflection and Mirror are checked only for a single non-zero value.
    m_pTextureColorBlend->setChecked(!singleValue(texturecolorblend, part) || Str2Int(part) != 0);
    m_pTextureReflect->setChecked(singleValue(texturereflect, part) && Str2Int(part) != 0);
    m_pTextureMirror->setChecked(singleValue(texturemirror, part) && Str2Int(part) != 0);
    // Transform and animation are kept only when they are single values; otherwise they become
    // empty.
    m_szTextureTransform = singleValue(texturetransform, part) ? part : QString();
    m_szTextureAnimation = singleValue(textureanimation, part) ? part : QString();
    m_pTextureCulling->setChecked(Str2Int(culling) != 0);

    // Drawn after the Blend box is set, so the thumbnails follow both the loaded colour and the
    // loaded blend state.
    updateGradientIcon(color);
    m_bUpdating = false;
}

// The flags go out as Int2Str of the checkbox state.
void NuvColorPicker::getCurSel(QMap<QString, QString>& map) const
{
    map["color"] = m_szColor;
    map["alpha"] = m_szAlpha;
    map["texture"] = buildTexture(false);
    map["texturecolorblend"] = Int2Str(m_pTextureColorBlend->isChecked());
    map["texturereflect"] = Int2Str(m_pTextureReflect->isChecked());
    map["texturemirror"] = Int2Str(m_pTextureMirror->isChecked());
    map["culling"] = Int2Str(m_pTextureCulling->isChecked());
    map["texturetransform"] = m_szTextureTransform;
    map["textureanimation"] = m_szTextureAnimation;
}

void NuvColorPicker::setGUISkorva_2()
{
    m_pUpdateOther->hide();
    m_pCopyOther->hide();
}

// Joins the escaped single texture and multi-texture with "|". With only one part there is no bar,
// so only a multi-texture yields just its escaped text.
QString NuvColorPicker::buildTexture(bool) const
{
    QString value = escape(m_szTexture);
    if (!m_szMultiTexture.isEmpty()) {
        if (!value.isEmpty())
            value += "|";
        value += escape(m_szMultiTexture);
    }
    return value;
}

// A colour without a comma, given a theme, is a theme index looked up in the theme set by
// setTheme. Otherwise the first three comma-separated numbers are clamped to 0 to 1, so "0.5,2,-1"
// gives half red, full green and no blue. Fewer than three parts, such as a bare index without a
// theme, leave white.
void NuvColorPicker::updateGradientIcon(const QString& color)
{
    QColor c(255, 255, 255, 255);
    if (!color.isEmpty()) {
        if (!color.contains(',') && m_pTheme) {
            c = m_pTheme->getThemeColor(m_szTheme, Str2Int(color));
        } else {
            const QStringList parts = color.split(',');
            if (parts.size() >= 3)
                c.setRgbF(qBound(0.0f, Str2Float(parts[0]), 1.0f), qBound(0.0f, Str2Float(parts[1]), 1.0f),
                          qBound(0.0f, Str2Float(parts[2]), 1.0f));
        }
    }
    updateGradientIcon(c);
}

// Redraws only when the colour or the Blend state differs from what the thumbnails were last drawn
// with; the pair is stored afterwards for the next comparison.
void NuvColorPicker::updateGradientIcon(const QColor& color)
{
    const bool blend = m_pTextureColorBlend->isChecked();
    if (color == m_iconColor && blend == m_bIconBlend)
        return;
    const QString moreTip = moreTexturesTip();
    for (QToolButton* button : qAsConst(m_textureButtons))
        if (button->toolTip() != moreTip)
            button->setIcon(getTextureIcon(button->toolTip(), m_nTextureIconSize, color, blend));
    m_bIconBlend = blend;
    m_iconColor = color;
}

// An unknown tip yields a null icon. Otherwise the file is read from the "/media/textures" folder
// into the cached slot and tinted per call.
QIcon NuvColorPicker::getTextureIcon(const QString& name, int size, const QColor& color, bool blend)
{
    const int index = m_textureTips.indexOf(name);
    if (index < 0)
        return QIcon();
    // Each image is loaded once, on its first thumbnail.
    if (!m_textureImages[index])
        m_textureImages[index] = new QImage(readTextureIconPicture(file2LocalPath(m_textureFiles[index], "/media/textures")));
    return makeTextureIcon(*m_textureImages[index], size, color, blend);
}

// Without a theme there are no theme swatches to colour. The sixty colours are fetched each time,
// and restyling happens only when the name or one of the colours changed.
void NuvColorPicker::setTheme(const QString& name)
{
    if (!m_pTheme)
        return;
    // A theme edited under the same name shows its new colours.
    QVector<QColor> colors;
    for (int i = 0; i < m_themeButtons.size(); ++i)
        colors << m_pTheme->getThemeColor(name, i);
    if (name == m_szTheme && colors == m_themeSwatchColors)
        return;
    m_szTheme = name;
    m_themeSwatchColors = colors;
    for (int i = 0; i < m_themeButtons.size(); ++i)
        m_themeButtons[i]->setStyleSheet(swatchStyle(colors[i]));
}

// Only the theme popup has swatches to check. A non-empty colour without a comma is a theme index;
// a standard swatch can be checked only when that index is not within the theme buttons. At most
// one standard and one transparency button end checked. Matching is exact text, so alpha "0.5"
// checks button 4 but "0.50" or "255" checks none.
void NuvColorPicker::selectCurColorAlpha()
{
    if (m_pColorWidget)
        return;
    const int themeIndex = !m_szColor.isEmpty() && !m_szColor.contains(',') ? Str2Int(m_szColor) : -1;
    for (int i = 0; i < m_themeButtons.size(); ++i)
        m_themeButtons[i]->setChecked(i == themeIndex);

    bool matched = themeIndex >= 0 && themeIndex < kThemeColorCount;
    for (int j = 0; j < m_standardButtons.size(); ++j) {
        const bool on = !matched && m_szColor == colorText(standardColors[j]);
        m_standardButtons[j]->setChecked(on);
        matched = matched || on;
    }
    bool alphaMatched = false;
    for (int k = 0; k < m_transparencyButtons.size(); ++k) {
        const bool on = !alphaMatched && m_szAlpha == transparencyText(k);
        m_transparencyButtons[k]->setChecked(on);
        alphaMatched = alphaMatched || on;
    }
}

// The thumbnails are retinted and the change is sent before the colour is stored and the buttons
// are rechecked.
void NuvColorPicker::chooseColor(const QString& text, const QString& fragment)
{
    updateGradientIcon(text);
    emitChange(fragment);
    m_szColor = text;
    selectCurColorAlpha();
}

// The fragment carries the swatch index as text, e.g. "<color  color='7'/>".
void NuvColorPicker::on_ThemeColor_click()
{
    const int index = m_themeButtons.indexOf(qobject_cast<QPushButton*>(sender()));
    if (index < 0)
        return;
    const QString text = QString::number(index);
    chooseColor(text, QString("<color  color='%1'/>").arg(text));
}

void NuvColorPicker::on_StandardColor_click()
{
    const int index = m_standardButtons.indexOf(qobject_cast<QPushButton*>(sender()));
    if (index < 0)
        return;
    const QString text = colorText(standardColors[index]);
    chooseColor(text, QString("<color  color='%1'/>").arg(text));
}

void NuvColorPicker::on_Transparency_click()
{
    const int index = m_transparencyButtons.indexOf(qobject_cast<QPushButton*>(sender()));
    if (index < 0)
        return;
    // Example: button 2 sends alpha "0.3" and stores the same text, so selectCurColorAlpha checks
    // that button again.
    const QString alpha = transparencyText(index);
    emitChange(QString("<color alpha='%1'/>").arg(alpha));
    m_szAlpha = alpha;
    selectCurColorAlpha();
}

// Only the alpha changes; the stored colour is kept.
void NuvColorPicker::on_NoColor_click()
{
    emitChange("<color alpha='0'/>");
    m_szAlpha = "0";
    selectCurColorAlpha();
}

// Each colour the dialog passes over is sent through onColorChange.
void NuvColorPicker::on_CustomeColor_click()
{
    QColorDialog dialog(this);
    dialog.setOption(QColorDialog::DontUseNativeDialog);
    // Every colour passed over is sent at once; cancelling takes nothing back.
    connect(&dialog, &QColorDialog::currentColorChanged, this, &NuvColorPicker::onColorChange);
    nuvExec(&dialog);
}

void NuvColorPicker::onColorChange(QColor color)
{
    // This fragment has a single blank after "<color", unlike the swatches'.
    const QString text = colorText(color);
    chooseColor(text, QString("<color color='%1'/>").arg(text));
}

// Always sends both texture parts joined by buildTexture, whichever part changed.
void NuvColorPicker::emitTexture()
{
    emitChange(QString("<color texture='%1'/>").arg(buildTexture(true)));
}

void NuvColorPicker::on_CommonTexture_click()
{
    // Tool buttons and actions both carry the texture's tool tip.
    const int index = sender() ? m_textureTips.indexOf(sender()->property("toolTip").toString()) : -1;
    if (index < 0)
        return;
    // Stored relative to the media folder, e.g. "textures/effect3.jpg".
    m_szTexture = "textures/" + m_textureFiles[index];
    emitTexture();
}

void NuvColorPicker::on_moreCommonTexture_click()
{
    // The selector is created and connected once, then reused on later clicks.
    if (!m_pTextureSelector) {
        m_pTextureSelector = new NuvTextureSelector(this);
        connect(m_pTextureSelector, &NuvTextureSelector::textureChange, this,
                &NuvColorPicker::on_moreCommonTexture_choose);
    }
    // Below the button, right-aligned with it.
    auto* button = qobject_cast<QWidget*>(sender());
    if (!button)
        button = m_textureButtons.last();
    const QPoint corner = button->mapToGlobal(button->contentsRect().bottomRight());
    m_pTextureSelector->show();
    // x minus the selector's width puts its right edge at the button's bottom-right corner.
    m_pTextureSelector->move(corner.x() - m_pTextureSelector->width(), corner.y());
    // The selector's thumbnails take the same colour and blend state as the picker's.
    m_pTextureSelector->refreshIcon(m_iconColor, m_bIconBlend);
}

void NuvColorPicker::on_moreCommonTexture_choose(QString szFile)
{
    m_szTexture = "textures/" + szFile;
    emitTexture();
}

void NuvColorPicker::on_Gradient_click()
{
    NuvGradient gradient;
    // Only a texture starting with "<custome" is handed to the editor as an existing gradient; any
    // other starts it empty. A failed setup changes nothing.
    gradient.setInfo(m_szTexture.startsWith("<custome") ? m_szTexture : QString());
    if (!gradient.setup(this))
        return;
    m_szTexture = gradient.getInfo();
    emitTexture();
}

void NuvColorPicker::on_MulTexture_click()
{
    NuvMultiTexture dialog(this);
    dialog.setInfo(m_szMultiTexture);
    if (!nuvExec(&dialog))
        return;
    // Replaces only the multi-texture part; the single texture is kept.
    m_szMultiTexture = dialog.getInfo();
    emitTexture();
}

void NuvColorPicker::on_Texture_click()
{
    // The dialog opens from the last path kept under key 2, seeded with the current texture's
    // local path when there is one.
    const QString start = m_szTexture.isEmpty() ? QString() : file2LocalPath(m_szTexture, "/media");
    QString file = nuvGetOpenFileName(this, tr("Texture Image Selector"), getLastOpenPath(2, start, 0),
                                      tr("Image Files (*.png *.tga *.jpg *.bmp *.tif *.gif)"));
    if (file.isEmpty())
        return;
    setLastOpenPath(2, file, 0);
    // A file the media check rejects leaves the texture unchanged, though the folder is still
    // remembered.
    if (!NuvPickedMedia::picture(file, this))
        return;
    local2RelativePath(file);
    m_szTexture = file;
    emitTexture();
}

// Clears both parts and sends an empty texture attribute.
void NuvColorPicker::on_NoTexture_click()
{
    m_szMultiTexture.clear();
    m_szTexture.clear();
    emitChange("<color texture=''/>");
}

void NuvColorPicker::emitFlag(const char* attribute, QCheckBox* box)
{
    // Example: a checked Culling box sends "<color culling='1'/>".
    emitChange(QString("<color %1='%2'/>").arg(QLatin1String(attribute)).arg(box->isChecked() ? "1" : "0"));
}

void NuvColorPicker::on_btn_TextureColorBlend_click()
{
    // The thumbnails follow the new Blend state before the host hears of it.
    updateGradientIcon(m_iconColor);
    emitFlag("texturecolorblend", m_pTextureColorBlend);
}

void NuvColorPicker::on_btn_TextureCulling_click()
{
    emitFlag("culling", m_pTextureCulling);
}

void NuvColorPicker::on_btn_TextureReflect_click()
{
    emitFlag("texturereflect", m_pTextureReflect);
}

void NuvColorPicker::on_btn_TextureMirror_click()
{
    emitFlag("texturemirror", m_pTextureMirror);
}

void NuvColorPicker::on_btn_TextureTransform_click()
{
    // Live: every change reaches the host while the editor is open.
    NuvTextureTransform editor(this, m_szTextureTransform, true);
    connect(&editor, &NuvTextureTransform::changedefine, this, &NuvColorPicker::on_btn_TextureTransform_change);
    nuvExec(&editor);
}

void NuvColorPicker::on_btn_TextureAnimation_click()
{
    // Live like the transform editor: each change reaches on_btn_TextureAnimation_change while it
    // is open.
    NuvTextureAnimation editor(this, m_szTextureAnimation, true);
    connect(&editor, &NuvTextureAnimation::changedefine, this, &NuvColorPicker::on_btn_TextureAnimation_change);
    nuvExec(&editor);
}

void NuvColorPicker::on_btn_TextureTransform_change(QString szDefine)
{
    m_szTextureTransform = szDefine;
    emitChange(QString("<color texturetransform='%1'/>").arg(szDefine));
}

void NuvColorPicker::on_btn_TextureAnimation_change(QString szDefine)
{
    m_szTextureAnimation = szDefine;
    emitChange(QString("<color textureanimation='%1'/>").arg(szDefine));
}

// Asks the host to copy to the other part; the Update flag is always sent as false.
void NuvColorPicker::on_btn_UpdateOther_click()
{
    emit colorChange(m_nColorSelType, "<color copyother='1'/>", false);
}

void NuvColorPicker::on_ColorChange(QColor color)
{
    // Raised while setCurSel loads values, so loading does not echo back as a change.
    if (m_bUpdating)
        return;
    m_szColor = colorText(color);
    const QString fragment = QString("<color  color='%1'/>").arg(m_szColor);
    updateGradientIcon(m_szColor);
    emitChange(fragment);
}

void NuvColorPicker::on_AlphaChange(int value)
{
    if (m_bUpdating)
        return;
    // Example: 128 gives 128/255 in float, sent as "0.501961". m_szAlpha is not updated here.
    emitChange(QString("<color alpha='%1'/>").arg(double(float(value) / 255.0f)));
    // The flag stops the other control's echoed valueChanged from sending the same change again.
    m_bUpdating = true;
    m_pAlphaSlider->setValue(value);
    m_pAlphaSpin->setValue(value);
    m_bUpdating = false;
}
