#pragma once
#include "nuvengine_global.h"

#include <QColor>
#include <QImage>
#include <QString>
#include <QTransform>
#include <QVector>

// A background material painted in software: a texture, a gradient define
// and a multi-texture define, in texture space (u, v) where one repeat
// spans 0..1 and v runs downwards.
//
// Pictures are painted pixel by pixel from a pixel-to-texture mapping
// evaluated afresh at every pixel centre, so a tile of a larger render gets
// exactly the pixels the whole render has there.
class NUVENGINE_EXPORT NuvMaterial
{
public:
    // The largest side pictures set after it are held at (0: the largest
    // shown).
    void setPictureSide(int side) { m_nPictureSide = side; }
    // A plain picture spread once, not repeated.
    void setPicture(const QString& path, const QString& documentFile);
    // A picture given as an image (a video's frame), spread once.
    void setImage(const QImage& image);
    // A texture value as documents store it: a media path, a gradient
    // define ("<custome…"), and after "|" a multi-texture define. Repeats
    // unless spread once.
    void setTexture(const QString& value, const QString& documentFile);
    void setRepeat(bool repeat) { m_bRepeat = repeat; }
    void setTransform(const QString& transform, const QString& animation, double time);
    // The texture's size in texture space per box unit, used by gradients
    // so that their angles hold on faces that are not square.
    void setBoxSize(const QSizeF& size) { m_box = size; }

    bool isSolid() const { return m_texture.isNull() && m_gradient.isEmpty() && m_multi.isNull(); }
    // The size of the picture in texels, or an empty size.
    QSize pictureSize() const { return m_texture.size(); }

    // Paints rect (pixels) as ARGB32 premultiplied; toUv maps a pixel centre
    // to texture space (a projective map). The texture's level of detail is
    // chosen at the reference pixel, which callers keep the same for every
    // tile of a render. Where there is nothing to paint it is white.
    QImage paint(const QRect& rect, const QTransform& toUv, const QPointF& reference) const;

    // A texture file as the picture loader has it decoded: null while it
    // decodes, unless a render that must be whole waits for it.
    // Held at most side pixels a side (0: the largest shown).
    static QImage loadTexture(const QString& absolutePath, int side = 0);

private:
    void buildGradient(const QString& define);
    QPointF texturePoint(const QPointF& uv) const;
    const QImage& textureLevel(int level) const;

    bool m_bRepeat = true; // textures repeat; pictures and backgrounds do not
    int m_nPictureSide = 0;
    QImage m_texture;          // premultiplied
    mutable QVector<QImage> m_mips; // halvings of the texture, made when first needed
    QVector<QRgb> m_gradient;  // premultiplied colours along the gradient
    bool m_bRadial = false;
    QPointF m_gradientOrigin;  // linear: start; radial: centre (box units)
    QPointF m_gradientAxis;    // linear: direction / length²
    double m_gradientScale = 1; // radial: 1 / radius
    QImage m_multi;
    QSizeF m_box = QSizeF(1, 1);
    bool m_bTransform = false;
    double m_map[6] = {1, 0, 0, 0, 1, 0}; // texture placement, rows of an affine map
};
