#pragma once
#include "nuvbackgroundpainter.h"
#include "nuvengine_global.h"
#include "nuvlookcache.h"
#include "nuvogrescene.h"
#include "nuvprojector.h"

#include <OgreMatrix4.h>
#include <OgreVector.h>
#include <QHash>
#include <QImage>
#include <QRect>
#include <QStringList>
#include <QVector>
#include <memory>

class NuvNode;
class NuvSlide;
class QOgreGLWidget;
class QPainter;

// Renders the current slide of a render view's document into an image: the
// scene's meshes drawn by OGRE through the view's camera over the
// background, then the overlays and the time stamp. It reads the document,
// the view's flags and the slide's time and nothing else, so the same inputs
// give the same pixels. What a frame shows is worked out without GL, so
// picking and node bounds need no rendering.
class NUVENGINE_EXPORT NuvRenderer
{
public:
    explicit NuvRenderer(QOgreGLWidget* widget);
    ~NuvRenderer();
    NuvRenderer(const NuvRenderer&) = delete;
    NuvRenderer& operator=(const NuvRenderer&) = delete;

    // The whole area that renders cover, in pixels; tiles are parts of it.
    void setArea(const QSize& area);
    // Renders the part of the area at tile into target (of the tile's size,
    // ARGB32 premultiplied). Returns true when the picture is opaque
    // everywhere (a background was drawn). A render with overlays keeps the
    // picture under them, and the next one whose only changes are in the
    // overlays (a selection, say) draws them over that again.
    bool render(QImage& target, const QRect& tile);
    // The same for the view's own frame on screen: the opaque objects that
    // did not change since its last frame are kept in a layer, and only
    // the others are drawn over it (a drag among many objects).
    bool renderViewFrame(QImage& target, const QRect& tile);
    // The next render makes everything afresh.
    void forgetUnderlay();
    // The triangles of the meshes the last render that drew the scene drew.
    qint64 trianglesDrawn() const { return m_nTriangles; }
    // The objects the last render that drew the scene drew anew (those
    // outside the layer of a view frame).
    int objectsDrawn() const { return m_pScene ? m_pScene->objectsDrawn() : 0; }
    // Whether the last render drew every object the slide shows; a view's
    // frame leaves out those whose meshes are still being built, or that it
    // had no time left to upload, and shows them in a later frame.
    bool lastRenderComplete() const { return !m_bIncomplete; }
    // Whether it left out what the next frame can add (objects that wait
    // only for their upload, the shadow of objects that all came).
    bool lastRenderLeftUploads() const { return m_bDrawAgain; }

    // Builds the scene a render of the area would draw, without waiting
    // for anything, so that what it needs (meshes, models, pictures at the
    // area's size, video frames) is asked for in the background; true while
    // some of it is still coming. An export asks until nothing is, with the
    // window answering, before its render takes what came.
    bool mediaPending();
    // The picture and model files the scene of the last mediaPending()
    // that found nothing pending shows as the missing-media placeholder
    // (missing, refused, past a limit of their reading), sorted; empty
    // while something is pending.
    const QStringList& placeholders() const { return m_placeholders; }
    // Whether that render holds some of its pictures at a lower resolution
    // than it draws them, so that they fit in memory.
    bool picturesReduced() const { return m_bExportReduced; }

    // The top-level node drawn at a point of the area (its meshes first,
    // then bounding boxes), nearest first; null when there is none.
    NuvNode* pickNode(const QPointF& pos);
    // The light whose gizmo lies at a point of the area, or -1.
    int pickLight(const QPointF& pos);
    // Pixel bounds of nodes and their children in the area, together (empty
    // when nothing of them is drawn). Only these nodes are gathered, so a
    // few nodes of a large slide are measured quickly.
    QRectF nodesBounds(const QVector<NuvNode*>& nodes);

private:
    using Item = NuvOgreScene::Item;
    struct Scene
    {
        QVector<Item> items;
        QVector<QRectF> itemBounds;     // per item, pixels; empty when unknown
        QVector<double> depths;         // per item, its centre's distance
        QHash<NuvNode*, QRectF> bounds; // a node with its children
        bool hasDepth = false;
        double nearest = 0, farthest = 0; // camera distances of what is shown
    };

    void prepare();
    NuvSlide* currentSlide() const;
    void buildScene(Scene& scene);
    struct Shown
    {
        NuvNode* node;
        Ogre::Affine3 world;
        double alpha;
    };
    void collect(NuvNode* node, const Ogre::Affine3& parent, double parentAlpha, QVector<Shown>& shown) const;
    void prepareMeshes(const QVector<Shown>& shown) const;
    void addShown(const QVector<Shown>& shown, Scene& scene);
    // The world transform and opacity a node's parent gives it as drawn;
    // false when the node is not in the current slide or its parents hide it.
    bool parentPlace(const NuvNode* node, Ogre::Affine3& world, double& alpha) const;
    void addItems(NuvNode* node, const Ogre::Affine3& world, double alpha, Scene& scene);
    void addElement(NuvNode* node, NuvOutline::Kind kind, const Ogre::Affine3& world, double alpha,
                    QVector<Item>& out) const;
    NuvNodeMeshes::Request meshRequest(const NuvNode* node, NuvOutline::Kind kind, const Ogre::Affine3& world,
                                       double* sizeInPixels = nullptr) const;
    void addAnimatedLetters(const Item& whole, int count, bool letters, QVector<Item>& out) const;
    void addReflection(NuvNode* node, const QVector<Item>& own, Scene& scene) const;
    void setLooks(NuvNode* node, NuvOutline::Kind kind, Item& item) const;
    void setMediaLooks(NuvNode* node, const NuvMaterialBuilder::Source& source, Item& item) const;
    void setModelLooks(NuvNode* node, QVector<Item>& items) const;
    void updateVideoFrames(const QVector<Item>& items);
    // The sides the scene's pictures and video frames are held within for
    // this render, each as large as it is drawn, within the render's side
    // and the media memory; works out too whether its videos play.
    void holdPictures(const Scene& scene);
    // How large the scene draws each picture file: the longest side it
    // would be held at to show pixel for pixel where it is drawn largest.
    QHash<QString, double> drawnPictures(const Scene& scene) const;
    // The render pixels of a pixel of the area: a view's frame holds
    // pictures as a render of the document's size would.
    double renderPixelsPerPixel() const;
    // A view's frame keeps a picture at the side its last frame held it at
    // while the side it needs now is one step smaller: a picture drawn
    // about the size between two steps is not decoded again and again.
    int steadySide(const QString& file, int wanted) const;
    // A picture a view's frame holds larger than its last frame did shows
    // as that frame held it while the larger one decodes, and larger once
    // it is there (its arrival draws the view again): the view neither
    // waits for it nor shows its placeholder meanwhile.
    void keepWhileDecoding();
    // The side a picture file or video texture is held within.
    int sideOf(const QString& texture) const { return m_sides.value(texture, m_nRenderSide); }
    int backgroundSide() const;
    // The time of the videos' frames this render shows: the slide's, but
    // while the view plays videos that do not fit playing, the time it
    // showed before the play began.
    double videoTime();
    bool placeInView(const Item& item, Scene& scene) const;
    NuvOgreScene::Frame frameFor(const Scene& scene, const QRect& tile, const QColor& clear) const;
    static QRect contentIn(const Scene& scene, const QRect& tile);
    void renderScene(const Scene& scene, const QRect& tile, const QColor& clear, QImage& target);
    // The soft drop shadow, for the tile, of the nodes whose text asks for
    // one ("shadow"): their silhouette rendered alone, blurred and moved
    // down to the right; a null image when no node casts one.
    QImage dropShadow(const Scene& scene, const QRect& tile);
    // Whether some item casts the soft drop shadow.
    static bool castsShadow(const Scene& scene);
    // What the picture under the overlays of a render is made of; empty
    // when it is not kept (renders without overlays, areas too large).
    QByteArray underlayKey(const QRect& tile) const;
    void dropUnderlay();
    void finish(QImage& target, const QRect& tile, const Scene& scene);

    bool sceneStillArriving(const QByteArray& key, Scene& scene) const;
    void keepArriving(const QByteArray& key, const Scene& scene);
    bool drawnButShadow(const QByteArray& key, QImage& target);
    void drawOverlays(QPainter& p, const Scene& scene);
    void drawStamp(QPainter& p);
    QVector<QPointF> lightGizmos() const;

    // Points nearer to the camera than this are not projected (overlays,
    // bounds, the sizes pictures are drawn at).
    static constexpr double kNear = 1.0;

    QOgreGLWidget* m_pWidget;
    QSize m_area;
    NuvProjector m_projector;
    Ogre::Affine3 m_view;
    Ogre::Vector3 m_cameraPos;
    double m_fTime = 0;
    NuvBackgroundPainter m_background;
    std::unique_ptr<NuvOgreScene> m_pScene; // made on the first render
    mutable NuvLookCache m_looks;
    // The last kept picture under the overlays, with its scene and key.
    QImage m_underlay;
    Scene m_underlayScene;
    QByteArray m_underlayKey;
    bool m_bUnderlayOpaque = false;
    // The view's scene as drawn whole but for its soft shadow, and its key:
    // the frame that adds the shadow lays it under this picture.
    QImage m_shadowless;
    QByteArray m_shadowlessKey;
    // The view's last scene while its objects still arrive, and its key.
    Scene m_arriving;
    QByteArray m_arrivingKey;
    bool m_bViewFrame = false;
    bool m_bWaitForModels = false;
    // The scene is built only to ask for what it needs (mediaPending), and
    // whether a model it shows is still being read.
    bool m_bAskingMedia = false;
    mutable bool m_bModelsPending = false;
    mutable QStringList m_placeholders;
    // The scene being built takes the meshes that are made, and leaves the
    // others to the background; some of its elements wait for theirs.
    mutable bool m_bReadyMeshesOnly = false;
    mutable bool m_bMeshesPending = false;
    // The last render left objects out, to be drawn when they are ready.
    bool m_bIncomplete = false;
    bool m_bUploadsLeft = false;
    bool m_bDrawAgain = false;
    int m_nUploadMs = -1; // for the render under way; -1: no bound
    // The sides the last scene's pictures and video frames are held
    // within, by picture file and video texture, and that of the others
    // (the render's own); the sizes of the picture files, read again when
    // the files shown change. Whether some were held smaller than they
    // are drawn, for the last scene and for the one an export waited for,
    // and whether the videos do not fit playing.
    QHash<QString, int> m_sides;
    int m_nRenderSide = 0;
    QStringList m_sizedFiles;
    QHash<QString, QSize> m_pictureSizes;
    bool m_bPicturesReduced = false;
    bool m_bExportReduced = false;
    bool m_bVideosStill = false;
    // The sides the view's last frame held its pictures at, and those it
    // waits for the decode of to hold them larger.
    QHash<QString, int> m_viewSides;
    QHash<QString, int> m_viewGrowing;
    double m_fStillTime = 0;
    qint64 m_nTriangles = 0;
};
