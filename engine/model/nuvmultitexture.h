#pragma once
#include "nuvengine_global.h"

#include <QDialog>
#include <QImage>
#include <QVector>

#include <functional>

class QComboBox;
class QDoubleSpinBox;
class QLineEdit;

// Editor of a multi-texture define of up to three layers:
//   <multexture texture1='textures/a.jpg' mode1='multiply' tile1='1,1' texture2=… />
// Each layer has a texture path (relative to the media folder when it lies
// there), a mode ("multiply", "add" or "alpha") saying how it combines with
// the layers below it, and how often it repeats across and down. Layers
// without a texture are left out; with none at all the define is empty.
class NUVENGINE_EXPORT NuvMultiTexture : public QDialog
{
    Q_OBJECT
public:
    enum { LayerCount = 3 };

    explicit NuvMultiTexture(QWidget* parent = nullptr);

    void setInfo(const QString& define);
    QString getInfo() const;

    // The layers of a define painted into an image of the given size, layer 1
    // first; a null image when no layer's texture can be loaded.
    static QImage compose(const QString& define, const QSize& size);
    // The picture file of a layer and the bound it is read within.
    struct LayerPicture
    {
        QString path;
        QSize bound;
    };
    // The pictures compose() reads for a define at size, layer 1 first.
    static QVector<LayerPicture> layerPictures(const QString& define, const QSize& size);
    // The same composition from pictures given by picture(path, bound), as
    // NuvPicture::read gives them. An ending program (NuvShutdown) gets a
    // null image between layers.
    using Pictures = std::function<QImage(const QString& path, const QSize& bound)>;
    static QImage compose(const QString& define, const QSize& size, const Pictures& picture);

private slots:
    void onBrowseClicked();
    void onClearClicked();
    void onModeChanged(int index);
    void onTileChanged();

private:
    struct Layer
    {
        QString texture;
        QString mode = QStringLiteral("multiply");
        double tileX = 1;
        double tileY = 1;
    };
    struct LayerControls
    {
        QLineEdit* texture = nullptr;
        QComboBox* mode = nullptr;
        QDoubleSpinBox* tileX = nullptr;
        QDoubleSpinBox* tileY = nullptr;
    };

    static QVector<Layer> parse(const QString& define);
    static QString format(const QVector<Layer>& layers);

    void buildForm();
    QWidget* buildLayer(int index);
    void showLayers();
    int layerOfSender() const;

    QVector<Layer> m_layers;
    QVector<LayerControls> m_controls;
    bool m_bUpdating = false;
};
