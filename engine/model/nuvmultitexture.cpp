/*
 * Edits and renders a multi-texture define of LayerCount layers. parse reads the XML into a fixed
 * vector of Layer values with defaults, and format writes back only the layers that have a
 * texture. In the dialog, m_layers is the model: showLayers pushes it into the controls while
 * m_bUpdating is set, and the slots write single control changes back, finding their layer through
 * a "layer" property. compose paints the layers in order into a transparent image, scaling each
 * texture brush so it repeats tileX by tileY times across the target; layerPictures decides which
 * file each layer reads and at what bound.
 */
#include "nuvmultitexture.h"

#include "nuvpaths.h"
#include "nuvpickedmedia.h"
#include "nuvpicture.h"
#include "nuvprompt.h"
#include "nuvshutdown.h"
#include "nuvstrutil.h"
#include "nuvxmlutil.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QDomDocument>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>

namespace {

// Stored mode names; the combo box items are added in this order, so an item's index is also its
// index here.
const QStringList kModes{"multiply", "add", "alpha"};
// Tiling bounds shared by readTiles and the spin boxes, so parsed and typed tilings fall in the
// same range.
constexpr double kMinTile = 0.01;
constexpr double kMaxTile = 100;
// Tells a layer's controls' slots which layer they belong to.
const char* const kLayerProperty = "layer";

// Leaves x and y untouched on any failure, so the caller's defaults stay; zero, negative and NaN
// values fail because !(t > 0) holds for them, and e.g. "0.001,500" becomes 0.01,100.
bool readTiles(const QString& text, double& x, double& y)
{
    const QStringList parts = text.split(',');
    if (parts.size() != 2)
        return false;
    double tx = 0, ty = 0;
    if (!readNumber(parts[0], tx) || !readNumber(parts[1], ty) || !(tx > 0) || !(ty > 0))
        return false;
    x = qBound(kMinTile, tx, kMaxTile);
    y = qBound(kMinTile, ty, kMaxTile);
    return true;
}

// Any mode other than "add" or "alpha" paints as multiply, the same as Layer's default mode.
QPainter::CompositionMode compositionFor(const QString& mode)
{
    if (mode == "add")
        return QPainter::CompositionMode_Plus;
    if (mode == "alpha")
        return QPainter::CompositionMode_SourceOver;
    return QPainter::CompositionMode_Multiply;
}

} // namespace

// m_layers starts as LayerCount default layers, and buildForm fills m_controls, so showLayers can
// index both before any setInfo.
NuvMultiTexture::NuvMultiTexture(QWidget* parent) : QDialog(parent), m_layers(LayerCount)
{
    buildForm();
    showLayers();
}

void NuvMultiTexture::setInfo(const QString& define)
{
    // parse always returns LayerCount layers, so showLayers stays in range even for an empty or
    // broken define.
    m_layers = parse(define);
    showLayers();
}

QString NuvMultiTexture::getInfo() const
{
    return format(m_layers);
}

QImage NuvMultiTexture::compose(const QString& define, const QSize& size)
{
    // Reads each picture from its file through NuvPicture::read.
    return compose(define, size, [](const QString& path, const QSize& bound) { return NuvPicture::read(path, bound); });
}

QVector<NuvMultiTexture::LayerPicture> NuvMultiTexture::layerPictures(const QString& define, const QSize& size)
{
    QVector<LayerPicture> pictures;
    // An empty size yields no pictures, matching the null image compose returns for it.
    if (size.isEmpty())
        return pictures;
    for (const Layer& layer : parse(define)) {
        if (layer.texture.isEmpty())
            continue;
        // Less than one repeat shows part of the picture, enlarged.
        const double shown = qMax(size.width(), size.height()) / qMin(1.0, qMin(layer.tileX, layer.tileY));
        // The bound is the longer side divided by the smaller tiling when that is below 1, capped
        // at NuvPicture::kLargestShown; e.g. a 200x100 target with tilings 0.5,2 gives 200/0.5 =
        // 400, a 400x400 bound, while tilings of 1 or more keep it at 200.
        const int side = int(qMin<double>(NuvPicture::kLargestShown, std::ceil(shown)));
        // Paths are resolved against the media folder here, so the picture reader in compose gets
        // a resolved file path.
        pictures.append(LayerPicture{resolveMediaPath(layer.texture), QSize(side, side)});
    }
    return pictures;
}

QImage NuvMultiTexture::compose(const QString& define, const QSize& size, const Pictures& picture)
{
    if (size.isEmpty())
        return QImage();
    QImage result(size, QImage::Format_ARGB32_Premultiplied);
    result.fill(Qt::transparent);
    QPainter painter(&result);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    bool painted = false;
    // pictures holds one entry per layer that has a texture, in layer order; next walks it in step
    // with the second parse below, which skips the same layers.
    const QVector<LayerPicture> pictures = layerPictures(define, size);
    int next = 0;
    // Over the transparent start the first layer lands as it is, whatever
    // its mode; later layers combine with what lies below.
    for (const Layer& layer : parse(define)) {
        if (layer.texture.isEmpty())
            continue;
        const LayerPicture& source = pictures[next++];
        // Checked before each read, so an ending program stops between layers with a null image.
        if (NuvShutdown::quitting())
            return QImage();
        const QImage texture = picture(source.path, source.bound).convertToFormat(QImage::Format_ARGB32_Premultiplied);
        // A texture that cannot be loaded is skipped; its entry in pictures is already used up
        // because next was advanced above.
        if (texture.isNull())
            continue;
        QBrush brush(texture);
        // The brush maps one copy of the texture onto size/tiling pixels; e.g. a 256-pixel-wide
        // texture on a 512-wide image with tileX 2 scales by 512/(2*256) = 1, so it repeats twice
        // across.
        brush.setTransform(QTransform::fromScale(size.width() / (layer.tileX * texture.width()),
                                                 size.height() / (layer.tileY * texture.height())));
        painter.setCompositionMode(compositionFor(layer.mode));
        painter.fillRect(result.rect(), brush);
        painted = true;
    }
    painter.end();
    // painted stays false when every layer was empty or unreadable, so callers get a null image
    // rather than a transparent one.
    return painted ? result : QImage();
}

// Always LayerCount layers; unreadable modes and tilings fall back to
// "multiply" and 1,1.
QVector<NuvMultiTexture::Layer> NuvMultiTexture::parse(const QString& define)
{
    // Default layers are returned whole when the text is not a <multexture> element.
    QVector<Layer> layers(LayerCount);
    QDomDocument doc;
    if (!parseXml(define, doc) || doc.documentElement().tagName() != QLatin1String("multexture"))
        return layers;
    const QDomElement root = doc.documentElement();
    for (int i = 0; i < LayerCount; ++i) {
        const QString n = QString::number(i + 1);
        Layer& layer = layers[i];
        // Attributes are numbered from 1, so layer i reads texture{i+1}, mode{i+1} and tile{i+1};
        // a missing texture gives an empty path, which marks the layer as unused.
        layer.texture = root.attribute("texture" + n).trimmed();
        // The mode is trimmed and lower-cased before matching; anything not in kModes keeps
        // "multiply".
        const QString mode = root.attribute("mode" + n).trimmed().toLower();
        if (kModes.contains(mode))
            layer.mode = mode;
        readTiles(root.attribute("tile" + n), layer.tileX, layer.tileY);
    }
    return layers;
}

QString NuvMultiTexture::format(const QVector<Layer>& layers)
{
    QString attributes;
    for (int i = 0; i < layers.size(); ++i) {
        const Layer& layer = layers[i];
        // Layers without a texture are skipped but keep their numbers, so a define with only layer
        // 3 writes texture3 and parses back into the same slot.
        if (layer.texture.isEmpty())
            continue;
        attributes += QString(" texture%1='%2' mode%1='%3' tile%1='%4,%5'")
                          .arg(i + 1)
                          .arg(escape(layer.texture), layer.mode)
                          .arg(layer.tileX)
                          .arg(layer.tileY);
    }
    // With no textured layer the result is an empty string rather than an empty element.
    return attributes.isEmpty() ? QString() : "<multexture" + attributes + "/>";
}

void NuvMultiTexture::buildForm()
{
    setWindowTitle(tr("Multi-Texture"));
    auto* layout = new QVBoxLayout(this);
    // buildLayer appends to m_controls, so m_controls is indexed by layer in creation order.
    for (int i = 0; i < LayerCount; ++i)
        layout->addWidget(buildLayer(i));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->setObjectName("buttonBox");
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

// One group per layer; its controls are named after the layer number
// (edTexture1, btn_Texture1, btn_ClearTexture1, cmb_Mode1, edTileX1, edTileY1).
QWidget* NuvMultiTexture::buildLayer(int index)
{
    // The number in the control names is 1-based, while the layer property holds the 0-based
    // index.
    const QString n = QString::number(index + 1);
    auto* group = new QGroupBox(tr("Layer %1").arg(index + 1), this);
    LayerControls c;

    c.texture = new QLineEdit(group);
    c.texture->setObjectName("edTexture" + n);
    // Read-only, so the path changes only through the browse and clear buttons.
    c.texture->setReadOnly(true);
    auto* browse = new QToolButton(group);
    browse->setObjectName("btn_Texture" + n);
    browse->setText("...");
    connect(browse, &QToolButton::clicked, this, &NuvMultiTexture::onBrowseClicked);
    auto* clear = new QToolButton(group);
    clear->setObjectName("btn_ClearTexture" + n);
    clear->setText(tr("Clear"));
    connect(clear, &QToolButton::clicked, this, &NuvMultiTexture::onClearClicked);

    c.mode = new QComboBox(group);
    c.mode->setObjectName("cmb_Mode" + n);
    const QStringList modeNames{tr("Multiply"), tr("Add"), tr("Alpha")};
    for (int m = 0; m < kModes.size(); ++m)
        c.mode->addItem(modeNames[m], kModes[m]);
    // Connected before showLayers runs, so value changes made in code reach the slot too;
    // m_bUpdating makes the slot ignore them.
    connect(c.mode, qOverload<int>(&QComboBox::currentIndexChanged), this, &NuvMultiTexture::onModeChanged);

    auto tileSpin = [&](const QString& name) {
        auto* spin = new QDoubleSpinBox(group);
        spin->setObjectName(name + n);
        spin->setRange(kMinTile, kMaxTile);
        spin->setDecimals(2);
        connect(spin, qOverload<double>(&QDoubleSpinBox::valueChanged), this, &NuvMultiTexture::onTileChanged);
        return spin;
    };
    c.tileX = tileSpin("edTileX");
    c.tileY = tileSpin("edTileY");

    auto* grid = new QGridLayout(group);
    grid->addWidget(new QLabel(tr("Texture"), group), 0, 0);
    grid->addWidget(c.texture, 0, 1, 1, 3);
    grid->addWidget(browse, 0, 4);
    grid->addWidget(clear, 0, 5);
    // Every control with a slot gets its layer index, which layerOfSender reads back.
    const QList<QWidget*> controls{browse, clear, c.mode, c.tileX, c.tileY};
    for (QWidget* control : controls)
        control->setProperty(kLayerProperty, index);
    grid->addWidget(new QLabel(tr("Mode"), group), 1, 0);
    grid->addWidget(c.mode, 1, 1);
    grid->addWidget(new QLabel(tr("Tiling"), group), 1, 2);
    grid->addWidget(c.tileX, 1, 3);
    grid->addWidget(c.tileY, 1, 4, 1, 2);
    m_controls.append(c);
    return group;
}

void NuvMultiTexture::showLayers()
{
    // Guards the slots against the change signals these setters emit, which would otherwise write
    // control values back into m_layers partway through the loop.
    m_bUpdating = true;
    for (int i = 0; i < LayerCount; ++i) {
        const Layer& layer = m_layers[i];
        const LayerControls& c = m_controls[i];
        c.texture->setText(layer.texture);
        // A mode missing from kModes shows the first item rather than no selection.
        c.mode->setCurrentIndex(qMax(0, kModes.indexOf(layer.mode)));
        c.tileX->setValue(layer.tileX);
        c.tileY->setValue(layer.tileY);
    }
    m_bUpdating = false;
}

int NuvMultiTexture::layerOfSender() const
{
    bool ok = false;
    // Outside a signal sender() is null, and a sender without the property fails toInt; both give
    // -1, which every slot ignores.
    const int index = sender() ? sender()->property(kLayerProperty).toInt(&ok) : -1;
    return ok && index >= 0 && index < LayerCount ? index : -1;
}

void NuvMultiTexture::onBrowseClicked()
{
    const int index = layerOfSender();
    if (index < 0)
        return;
    const QString current = m_layers[index].texture;
    // Starts in the media textures folder for an empty layer, otherwise at the resolved current
    // file.
    const QString start = current.isEmpty() ? file2LocalPath(QString(), "/media/textures")
                                            : resolveMediaPath(current);
    QString file = nuvGetOpenFileName(this, tr("Texture Image Selector"), start,
                                      tr("Image Files (*.png *.tga *.jpg *.bmp *.tif *.gif)"));
    // A cancelled dialog, or a file that NuvPickedMedia::picture rejects, leaves the layer
    // unchanged.
    if (file.isEmpty() || !NuvPickedMedia::picture(file, this))
        return;
    // Stores the path relative to the media folder when it lies there, as the define keeps it.
    local2RelativePath(file);
    m_layers[index].texture = file;
    showLayers();
}

void NuvMultiTexture::onClearClicked()
{
    const int index = layerOfSender();
    if (index < 0)
        return;
    m_layers[index].texture.clear();
    showLayers();
}

void NuvMultiTexture::onModeChanged(int modeIndex)
{
    const int index = layerOfSender();
    if (m_bUpdating || index < 0 || modeIndex < 0)
        return;
    // value() with a fallback turns an index outside kModes into "multiply".
    m_layers[index].mode = kModes.value(modeIndex, kModes.first());
}

void NuvMultiTexture::onTileChanged()
{
    const int index = layerOfSender();
    if (m_bUpdating || index < 0)
        return;
    const LayerControls& c = m_controls[index];
    // Both spins share this slot; the sender picks the axis.
    if (sender() == c.tileX)
        m_layers[index].tileX = c.tileX->value();
    else
        m_layers[index].tileY = c.tileY->value();
}
