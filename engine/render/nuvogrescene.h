#pragma once
#include "nuvengine_global.h"
#include "nuvframelayer.h"
#include "nuvmaterialbuilder.h"
#include "nuvnodemeshes.h"

#include <OgreMatrix4.h>
#include <QColor>
#include <QHash>
#include <QImage>
#include <QRect>
#include <QVector>
#include <memory>

namespace Ogre {
class Camera;
class Entity;
class Light;
class SceneManager;
class SceneNode;
} // namespace Ogre

class NuvNode;

// The OGRE view of one render view's document: a scene manager whose
// objects follow the items a frame shows, lit by the slide's lights and
// rendered off screen with 4x multisampling. Syncing is incremental: an
// item's meshes are uploaded again only when they were rebuilt, its
// materials only when their look changed; otherwise a frame only moves
// objects and sets the animated parts of their materials.
class NUVENGINE_EXPORT NuvOgreScene
{
public:
    // What one draw of an object shows: its face, or its edges (bevel and
    // side, of one material); each has a material and a fixed place in the
    // draw order.
    enum Section { Face, Edges, SectionCount };

    // One object of a frame: a part of a node's element placed in the world.
    struct Item
    {
        NuvNode* node = nullptr;
        NuvOutline::Kind kind = NuvOutline::Shape;
        std::shared_ptr<const NuvNodeMeshes> meshes;
        int part = 0;
        // Letters placed and drawn alike share one mesh: parts from part on.
        int parts = 1;
        // A letter animated on its own fades on its own: materials of its own.
        bool ownMaterials = false;
        bool reflection = false;
        Ogre::Affine3 world = Ogre::Affine3::IDENTITY;
        double alpha = 1;
        NuvMaterialBuilder::Look face; // the face section
        NuvMaterialBuilder::Look edge; // bevel and side sections
    };

    struct Light
    {
        Ogre::Vector3 towards = Ogre::Vector3::UNIT_Z; // from the scene to the light
        QColor diffuse = Qt::white;
        QColor specular = Qt::white;
        bool enabled = true;
    };

    struct Frame
    {
        Ogre::Affine3 view = Ogre::Affine3::IDENTITY; // world to camera
        Ogre::Matrix4 projection = Ogre::Matrix4::IDENTITY;
        QColor clear = Qt::transparent; // an opaque background, or none
        bool wireframe = false;
        QVector<Light> lights;
        // The pixels of the target the scene may cover: elsewhere the picture
        // is the clear colour, which is filled in without GL (all of the
        // target by default).
        QRect content{0, 0, 1 << 24, 1 << 24};
        // The view's own frame: opaque objects that did not change since
        // its last frame are kept in a layer that later frames start from,
        // and only the others are drawn over it.
        bool keepLayer = false;
    };

    NuvOgreScene();
    ~NuvOgreScene();
    NuvOgreScene(const NuvOgreScene&) = delete;
    NuvOgreScene& operator=(const NuvOgreScene&) = delete;

    // Places the items' objects for the next render. Objects whose meshes
    // are not uploaded yet are made for at most uploadMs of the calling
    // thread's time (one at least, so every frame gets on), however long
    // placing the others takes: an item past it is left out of the frame (an
    // object with older meshes shows those) and counted in the result, so a
    // view's frame of thousands of new objects takes a bounded time and the
    // rest come in later frames; so are items past maxNewCost in the drawing
    // of the objects it adds (drawCost). A negative uploadMs and maxNewCost
    // make every object.
    int sync(const QVector<Item>& items, double time, int uploadMs = -1, qint64 maxNewCost = -1);
    // The largest side the pictures and video frames of the next syncs are
    // held at, by texture (a picture's path, a video texture's key), and
    // that of the others (0: as large as a texture may be).
    void setPictureSides(const QHash<QString, int>& sides, int otherwise)
    {
        m_pictureSides = sides;
        m_nPictureSide = otherwise;
    }
    static qint64 trianglesOf(const Item& item);
    // What drawing the item costs, in triangles.
    static qint64 drawCost(const Item& item);
    // Renders into target (ARGB32 premultiplied, of the size to render).
    // False when OGRE refused; the target is then left as it was.
    bool render(const Frame& frame, QImage& target);
    // The next view frame draws everything afresh.
    void forgetLayer();
    // The objects the last render drew: all it showed, or those it drew
    // over a kept layer.
    int objectsDrawn() const { return m_nObjectsDrawn; }

private:
    struct UploadedBuffers;
    struct UploadedMesh;
    struct Object;
    struct MaterialSlot;
    struct ItemMaterial;
    struct Target;
    enum class LayerUse { None, Rebuild, Repair, Reuse };

    // An item's object, and the material of one of its sections, found again
    // frame after frame by what the item is.
    struct ObjectKey
    {
        const NuvNode* node;
        int kind, part, parts;
        bool reflection;
        bool operator==(const ObjectKey& o) const
        {
            return node == o.node && kind == o.kind && part == o.part && parts == o.parts &&
                   reflection == o.reflection;
        }
        friend uint qHash(const ObjectKey& k, uint seed = 0)
        {
            return ::qHash(quintptr(k.node), seed) ^ uint(k.kind << 28) ^ ::qHash(k.part, seed) ^
                   uint(k.parts << 12) ^ uint(k.reflection);
        }
    };
    struct MaterialKey
    {
        const NuvNode* node;
        int kind, ownPart, section;
        bool reflection;
        bool operator==(const MaterialKey& o) const
        {
            return node == o.node && kind == o.kind && ownPart == o.ownPart && section == o.section &&
                   reflection == o.reflection;
        }
        friend uint qHash(const MaterialKey& k, uint seed = 0)
        {
            return ::qHash(quintptr(k.node), seed) ^ uint(k.kind << 28) ^ ::qHash(k.ownPart, seed) ^
                   uint(k.section << 24) ^ uint(k.reflection);
        }
    };

    std::shared_ptr<UploadedMesh> upload(const NuvNodeMeshes& meshes, int part, int parts);
    // The item's object, its meshes uploaded when they are new and
    // mayUpload; null when they are not and it has none to show yet.
    Object* objectFor(const Item& item, bool mayUpload);
    // The look with its picture held at the side this scene's renders give it;
    // sized keeps the copy when one is made.
    const NuvMaterialBuilder::Look& sizedLook(const NuvMaterialBuilder::Look& look,
                                              NuvMaterialBuilder::Look& sized) const;
    MaterialSlot& materialFor(const Item& item, int section, const NuvMaterialBuilder::Look& look, bool flat);
    // Gives an item section the material shown with state.
    void shareMaterial(ItemMaterial& entry, const QString& state);
    void placeObject(Object& object, const Item& item, double time);
    void destroyObject(Object& object);
    Target& targetFor(const QSize& size);
    bool readBack(Target& target, const QRect& rect, QImage& image);
    bool fillWithClear(const QColor& clear, const QRect& keep, QImage& image);
    // Puts each shown object's sections that blend after every opaque one.
    void sortTransparent();
    LayerUse planLayer(const Frame& frame, const Target& target);
    void dropLayer();
    LayerUse drawFrame(Target& target, LayerUse use, const QVector<QRect>& restore);
    // Shows only the shown objects in the layer, or only those outside it.
    void showLayerPart(bool inLayer);
    void showAllShown();
    QRect boundsOverLayer(const Frame& frame, const QSize& size) const;
    QRect boundsOf(const Object& object, const Frame& frame, const QSize& size) const;
    bool repairLayer(Target& target, unsigned samples);
    bool holdsLastViewFrame(const Target& target, const QSize& size) const;
    void startFromLastViewFrame(QImage& picture) const;
    void keepViewFrame(const Target& target, const QImage& picture, const QRect& overLayer);
    static bool sameView(const Frame& a, const Frame& b);
    void release();

    Ogre::SceneManager* m_pManager = nullptr;
    Ogre::Camera* m_pCamera = nullptr;
    Ogre::SceneNode* m_pCameraNode = nullptr;
    QVector<Ogre::Light*> m_lights;
    QVector<Ogre::SceneNode*> m_lightNodes;
    QHash<QString, std::shared_ptr<UploadedMesh>> m_meshes;
    QHash<quint64, std::weak_ptr<UploadedBuffers>> m_buffers;
    QHash<ObjectKey, std::shared_ptr<Object>> m_objects;
    // Per item section, the material it shows. Items that show the same are
    // given one material (by its state, in m_sharedMaterials), so thousands
    // of like objects need a few; an item whose look changes from frame to
    // frame (an animation) gets one of its own.
    QHash<MaterialKey, ItemMaterial> m_materials;
    QHash<QString, std::weak_ptr<MaterialSlot>> m_sharedMaterials;
    QVector<std::shared_ptr<Target>> m_targets;
    // The pixel GL clears to, per clear colour (by its RGBA64 value).
    QHash<quint64, quint32> m_clearPixels;
    quint64 m_nSync = 0;
    QHash<QString, int> m_pictureSides;
    int m_nPictureSide = 0;
    double m_fSyncTime = 0;
    qint64 m_nUploadNs = 0; // the time the sync under way spent uploading
    // The layer of the view's unchanged opaque objects, the target whose
    // samples it copies and the frame it was drawn for; and the last view
    // frame, which tells what changed since.
    NuvFrameLayer m_layer;
    const Target* m_pLayerTarget = nullptr;
    Frame m_layerFrame;
    double m_fLayerTime = 0;
    int m_nLayerObjects = 0;
    // Where objects that left the layer lay in it: the next frame draws
    // the layer's objects there again.
    QRect m_repair;
    Frame m_lastViewFrame;
    double m_fLastViewTime = 0;
    QSize m_lastViewSize;
    quint64 m_nViewFrames = 0;
    // The view's last frame drawn with the layer as read, where objects
    // outside the layer covered it, and its target while that holds it.
    QImage m_lastViewPicture;
    QRect m_lastOverLayer;
    const Target* m_pLastViewTarget = nullptr;
    quint64 m_nRendersAfterView = 0;
    int m_nObjectsDrawn = 0;
    int m_nShutdownHook = 0;
};
