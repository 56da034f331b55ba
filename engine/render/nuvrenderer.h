#pragma once
#include "nuvengine_global.h"
#include "nuvoutline.h"
#include "nuvprojector.h"

#include <OgreMatrix4.h>
#include <OgreVector.h>
#include <QBrush>
#include <QHash>
#include <QImage>
#include <QPainterPath>
#include <QRect>
#include <QVector>
#include <functional>

class NuvMaterial;
class NuvNode;
class NuvSlide;
class QOgreGLWidget;
class QPainter;

// Renders the current slide of a render view's document into an image, in
// software: background, the scene's objects as extruded, shaded slices seen
// through the view's camera, the overlays and the time stamp. It reads the
// document, the view's flags and the slide's time and nothing else, so the
// same inputs give the same pixels.
class NUVENGINE_EXPORT NuvRenderer
{
public:
    explicit NuvRenderer(QOgreGLWidget* widget);
    ~NuvRenderer();
    NuvRenderer(const NuvRenderer&) = delete;
    NuvRenderer& operator=(const NuvRenderer&) = delete;

    // The whole area that renders cover, in pixels; tiles are parts of it.
    void setArea(const QSize& area);
    const NuvProjector& projector() const { return m_projector; }
    // Renders the part of the area at tile into target (of the tile's size,
    // ARGB32 premultiplied), which starts transparent.
    void render(QImage& target, const QRect& tile);

    // The top-level node drawn at a point of the area (outline first, then
    // bounding boxes), nearest first; null when there is none.
    NuvNode* pickNode(const QPointF& pos);
    // The light whose gizmo lies at a point of the area, or -1.
    int pickLight(const QPointF& pos);
    // Pixel bounds of a node and its children in the area (empty when
    // nothing of it is drawn).
    QRectF nodeBounds(NuvNode* node);

private:
    struct Item;
    struct Plane;
    struct Scene;

    void prepare();
    void buildScene(Scene& scene);
    void collect(NuvNode* node, const Ogre::Affine3& parent, double parentAlpha, Scene& scene);
    void addItems(NuvNode* node, const Ogre::Affine3& world, double alpha, Scene& scene);
    void addAnimatedLetters(const Item& whole, bool letters, QVector<Item>& out) const;
    bool placeItem(Item& item) const;
    NuvSlide* currentSlide() const;

    void drawBackground(QPainter& p, const QRect& tile);
    QImage backgroundImage(const QRect& tile);
    void drawItem(QPainter& p, const Item& item, const QRect& tile);
    void drawOverlays(QPainter& p, const Scene& scene);
    void drawStamp(QPainter& p);

    struct SideSlice
    {
        double z, inset, factor;
    };
    static Plane slicePlane(const Item& item, double z, double inset);
    QPainterPath projectPart(const NuvOutline::Flat& flat, int part, const Plane& plane) const;
    QVector<QPainterPath> projectSlice(const Item& item, const NuvOutline::Flat& flat, const Plane& plane) const;
    QVector<SideSlice> sideSlices(const Item& item, double bevel, bool round, double& spacing) const;
    void loadMaterials(const Item& item, NuvMaterial& fill, NuvMaterial& side) const;
    QBrush brushFor(const NuvMaterial& material, const Plane& plane, const Item& item, const double tint[3],
                    const QRect& rect) const;
    static QRect sliceRect(const QVector<QPainterPath>& parts, const QRect& tile);
    void fillSlice(QPainter& p, const QVector<QPainterPath>& parts, const QBrush& brush, bool smooth) const;
    void shade(const Item& item, bool frontVisible, double out[3]) const;
    QVector<QPointF> lightGizmos() const;
    static void layered(QPainter& p, const QRect& rect, double opacity, const std::function<void(QPainter&)>& draw);

    QOgreGLWidget* m_pWidget;
    QSize m_area;
    NuvProjector m_projector;
    Ogre::Affine3 m_view;
    Ogre::Vector3 m_cameraPos;
    double m_fTime = 0;
    QString m_szBackgroundKey;
    QImage m_background;
};
