// The view's layer: the opaque objects that did not change since the
// view's last frame, kept drawn in GL so later frames draw only the rest.
#include "nuvogrescene_p.h"

#include "nuvsavedreadstate.h"

#include <QScopeGuard>
#include <cstring>

namespace {

// Objects leaving the layer in one frame whose places in it are drawn
// again; more draw it anew. Objects joining it cost only their own drawing
// (a document showing its objects as they are built adds thousands).
const int kMaxLayerRepairs = 8;
// Sections that blend are drawn after every opaque one, back to front.
const Ogre::uint8 kBlendedQueue = Ogre::RENDER_QUEUE_MAIN + 1;

bool sameLook(const NuvMaterialBuilder::Look& a, const NuvMaterialBuilder::Look& b)
{
    return a.sameMaterial(b) && a.colour == b.colour && a.alpha == b.alpha;
}

// Whether an item shows as it did: placed, built, coloured and faded alike.
bool sameShown(const NuvOgreScene::Item& a, const NuvOgreScene::Item& b)
{
    return a.meshes == b.meshes && a.part == b.part && a.parts == b.parts && a.ownMaterials == b.ownMaterials
           && a.reflection == b.reflection && a.world == b.world && a.alpha == b.alpha
           && sameLook(a.face, b.face) && sameLook(a.edge, b.edge);
}

bool sameLight(const NuvOgreScene::Light& a, const NuvOgreScene::Light& b)
{
    return a.towards == b.towards && a.diffuse == b.diffuse && a.specular == b.specular && a.enabled == b.enabled;
}

// Renders through any scene: targets of one size share their samples'
// buffers in OGRE, so a view's last frame is still in its target only
// while nothing rendered after it.
quint64 g_nRenders = 0;

void renderInto(Ogre::RenderTexture* texture)
{
    ++g_nRenders;
    texture->update(false);
}

void copyPixels(const QImage& from, QImage& to)
{
    if (to.size() != from.size() || to.format() != from.format() || to.bytesPerLine() != from.bytesPerLine())
        to = QImage(from.size(), from.format());
    std::memcpy(to.bits(), from.constBits(), size_t(from.sizeInBytes()));
}

GLuint multisampleFramebuffer(Ogre::RenderTexture* texture)
{
    GLuint multisampled = 0;
    try {
        texture->getCustomAttribute("GL_MULTISAMPLEFBOID", &multisampled);
    } catch (const Ogre::Exception&) {
        return 0;
    }
    return multisampled;
}

} // namespace

void NuvOgreScene::forgetLayer()
{
    dropLayer();
    m_lastViewSize = QSize();
}

void NuvOgreScene::dropLayer()
{
    for (const auto& object : qAsConst(m_objects))
        object->inLayer = false;
    m_pLayerTarget = nullptr;
    m_nLayerObjects = 0;
    m_pLastViewTarget = nullptr;
}

bool NuvOgreScene::sameView(const Frame& a, const Frame& b)
{
    return a.view == b.view && a.projection == b.projection && a.clear == b.clear && a.wireframe == b.wireframe
           && std::equal(a.lights.begin(), a.lights.end(), b.lights.begin(), b.lights.end(), sameLight);
}

void NuvOgreScene::sortTransparent()
{
    for (const auto& object : qAsConst(m_objects)) {
        object->transparent = false;
        if (object->lastSync != m_nSync)
            continue;
        for (size_t i = 0; i < object->entity->getNumSubEntities(); ++i) {
            Ogre::SubEntity* sub = object->entity->getSubEntity(i);
            const bool blends = sub->isVisible() && sub->getMaterial() && sub->getMaterial()->isTransparent();
            sub->setRenderQueueGroup(blends ? kBlendedQueue : Ogre::uint8(Ogre::RENDER_QUEUE_MAIN));
            object->transparent = object->transparent || blends;
        }
    }
}

// What a view frame does with the layer. Objects count as unchanged when
// the view (camera, size, lights, clear, slide time) and the object are as
// in the view's last frame, or the object is new beside objects that frame
// showed. The layer is used while it holds exactly the unchanged opaque
// objects; otherwise it is drawn anew of them when they are at least half
// the opaque ones, and dropped when fewer (the camera turned, everything
// plays): a layer would then cost more than it saves.
NuvOgreScene::LayerUse NuvOgreScene::planLayer(const Frame& frame, const Target& target)
{
    const bool viewAsBefore = m_nViewFrames > 0 && m_lastViewSize == target.size && m_fLastViewTime == m_fSyncTime
                              && sameView(frame, m_lastViewFrame);
    ++m_nViewFrames;
    m_lastViewFrame = frame;
    m_fLastViewTime = m_fSyncTime;
    m_lastViewSize = target.size;
    // A frame that shows nothing of the last one (a document or slide just
    // opened) starts no layer: copying it would cost that frame as much
    // again as drawing it, and the next frame may move everything anyway.
    const auto wasShown = [this](const Object& object) {
        return object.viewFrame > 0 && object.viewFrame + 1 == m_nViewFrames;
    };
    bool carried = false;
    for (const auto& object : qAsConst(m_objects))
        carried = carried || (object->lastSync == m_nSync && wasShown(*object));
    int opaque = 0, unchanged = 0, moves = 0, leaves = 0;
    for (const auto& object : qAsConst(m_objects)) {
        object->joins = false;
        const bool shown = object->lastSync == m_nSync;
        if (shown) {
            // An object that arrives beside those shown before is drawn into
            // the layer at once: a document being built adds thousands.
            const bool before = wasShown(*object);
            const bool same = before ? viewAsBefore && sameShown(object->viewed, object->shown) : carried;
            object->viewed = object->shown;
            object->viewFrame = m_nViewFrames;
            object->unchanged = same && !object->transparent;
            opaque += object->transparent ? 0 : 1;
            unchanged += object->unchanged ? 1 : 0;
        }
        // Objects that leave the layer or join it.
        moves += object->inLayer != (shown && object->unchanged) ? 1 : 0;
        leaves += object->inLayer && !(shown && object->unchanged) ? 1 : 0;
    }
    const bool layerView = m_pLayerTarget == &target && m_fLayerTime == m_fSyncTime && sameView(frame, m_layerFrame);
    if (layerView && moves == 0)
        return LayerUse::Reuse;
    if (layerView && leaves <= kMaxLayerRepairs) {
        // The layer's objects are drawn again where those that leave lay,
        // and those that join over it.
        m_repair = QRect();
        for (const auto& object : qAsConst(m_objects)) {
            const bool stays = object->lastSync == m_nSync && object->unchanged;
            if (object->inLayer && !stays)
                m_repair |= object->layerBounds;
            object->joins = stays && !object->inLayer;
            if (object->joins)
                object->layerBounds = boundsOf(*object, frame, target.size);
            object->inLayer = stays;
        }
        m_nLayerObjects = unchanged;
        return LayerUse::Repair;
    }
    dropLayer();
    if (unchanged == 0 || unchanged * 2 < opaque)
        return LayerUse::None;
    for (const auto& object : qAsConst(m_objects)) {
        object->inLayer = object->lastSync == m_nSync && object->unchanged;
        if (object->inLayer)
            object->layerBounds = boundsOf(*object, frame, target.size);
    }
    m_pLayerTarget = &target;
    m_nLayerObjects = unchanged;
    m_layerFrame = frame;
    m_fLayerTime = m_fSyncTime;
    return LayerUse::Rebuild;
}

// The pixels of a target of that size that the shown objects outside the
// layer may cover (their boxes as placed, with two pixels to spare); all
// of it when one reaches behind the camera.
QRect NuvOgreScene::boundsOverLayer(const Frame& frame, const QSize& size) const
{
    QRect covered;
    for (const auto& object : qAsConst(m_objects))
        if (object->lastSync == m_nSync && !object->inLayer)
            covered |= boundsOf(*object, frame, size);
    return covered;
}

// The pixels of a target of that size an object may cover: its box as
// placed, with two pixels to spare; all of the target when it reaches
// behind the camera.
QRect NuvOgreScene::boundsOf(const Object& object, const Frame& frame, const QSize& size) const
{
    const QRect all(QPoint(0, 0), size);
    const Ogre::AxisAlignedBox& box = object.entity->getWorldBoundingBox(true);
    if (box.isInfinite())
        return all;
    if (box.isNull())
        return QRect();
    const Ogre::Matrix4 toClip = frame.projection * Ogre::Matrix4(frame.view);
    double minX = 1e30, minY = 1e30, maxX = -1e30, maxY = -1e30;
    for (const Ogre::Vector3& corner : box.getAllCorners()) {
        const Ogre::Vector4 clip = toClip * Ogre::Vector4(corner.x, corner.y, corner.z, 1);
        if (clip.w <= 1e-6f)
            return all;
        const double x = (clip.x / clip.w + 1) / 2 * size.width(), y = (1 - clip.y / clip.w) / 2 * size.height();
        minX = qMin(minX, x), maxX = qMax(maxX, x);
        minY = qMin(minY, y), maxY = qMax(maxY, y);
    }
    return QRectF(QPointF(minX, minY), QPointF(maxX, maxY)).toAlignedRect().adjusted(-2, -2, 2, 2).intersected(all);
}

void NuvOgreScene::showLayerPart(bool inLayer)
{
    m_nObjectsDrawn = 0;
    for (const auto& object : qAsConst(m_objects))
        if (object->lastSync == m_nSync) {
            const bool shown = object->inLayer == inLayer;
            object->node->setVisible(shown);
            m_nObjectsDrawn += shown ? 1 : 0;
        }
}

// With the layer copied into the target: where objects that left it lay
// is cleared, the layer's objects there are drawn again and those that
// join it over it, and the target is kept as the new layer.
bool NuvOgreScene::repairLayer(Target& target, unsigned samples)
{
    const Ogre::ColourValue& c = target.viewport->getBackgroundColour();
    const float rgba[4] = {c.r, c.g, c.b, c.a};
    if (!m_repair.isEmpty() && !NuvFrameLayer::clear(samples, m_repair, rgba))
        return false;
    m_nObjectsDrawn = 0;
    for (const auto& object : qAsConst(m_objects))
        if (object->lastSync == m_nSync) {
            const bool drawn = object->inLayer && (object->joins || object->layerBounds.intersects(m_repair));
            object->node->setVisible(drawn);
            m_nObjectsDrawn += drawn ? 1 : 0;
        }
    target.viewport->setClearEveryFrame(false);
    renderInto(target.renderTexture);
    return m_layer.keep(samples, target.size);
}

void NuvOgreScene::showAllShown()
{
    for (const auto& object : qAsConst(m_objects))
        object->node->setVisible(object->lastSync == m_nSync);
}

// Draws the frame into the target's samples: everything at once, or the
// layer's objects first (kept as the new layer), or the kept layer copied
// into the pixels that are read; then the objects outside the layer over
// it without clearing. Returns what it did: everything at once where the
// layer could not be copied.
NuvOgreScene::LayerUse NuvOgreScene::drawFrame(Target& target, LayerUse use, const QVector<QRect>& restore)
{
    const GLuint samples = use == LayerUse::None ? 0 : multisampleFramebuffer(target.renderTexture);
    bool restored = samples != 0;
    if (use == LayerUse::Reuse)
        for (const QRect& rect : restore)
            restored = restored && m_layer.restore(samples, rect);
    if (use == LayerUse::Repair)
        restored = restored && m_layer.restore(samples, QRect(QPoint(0, 0), target.size));
    if (!restored) {
        if (use != LayerUse::None)
            dropLayer();
        showAllShown();
        m_nObjectsDrawn = 0;
        for (const auto& object : qAsConst(m_objects))
            m_nObjectsDrawn += object->lastSync == m_nSync ? 1 : 0;
        renderInto(target.renderTexture);
        return LayerUse::None;
    }
    const auto showAll = qScopeGuard([this, &target] {
        showAllShown();
        target.viewport->setClearEveryFrame(true, kClearAll);
    });
    int drawn = 0;
    if (use == LayerUse::Repair && !repairLayer(target, samples)) {
        dropLayer();
        target.viewport->setClearEveryFrame(true, kClearAll);
        return drawFrame(target, LayerUse::None, restore);
    }
    if (use == LayerUse::Repair)
        drawn = m_nObjectsDrawn;
    if (use == LayerUse::Rebuild) {
        showLayerPart(true);
        drawn = m_nObjectsDrawn;
        renderInto(target.renderTexture);
        if (!m_layer.keep(samples, target.size))
            dropLayer();
    }
    showLayerPart(false);
    m_nObjectsDrawn += drawn;
    target.viewport->setClearEveryFrame(false);
    renderInto(target.renderTexture);
    return use;
}

// While nothing rendered after the view's last frame, its target still
// holds that frame's samples, and the picture read of it is kept.
bool NuvOgreScene::holdsLastViewFrame(const Target& target, const QSize& size) const
{
    return m_pLastViewTarget == &target && m_nRendersAfterView == g_nRenders && m_lastViewPicture.size() == size;
}

void NuvOgreScene::startFromLastViewFrame(QImage& picture) const
{
    copyPixels(m_lastViewPicture, picture);
}

void NuvOgreScene::keepViewFrame(const Target& target, const QImage& picture, const QRect& overLayer)
{
    copyPixels(picture, m_lastViewPicture);
    m_lastOverLayer = overLayer;
    m_pLastViewTarget = &target;
    m_nRendersAfterView = g_nRenders;
}
