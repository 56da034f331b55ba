#include "nuvogrescene_p.h"

#include "nuvogrecontext.h"
#include "nuvpictureloader.h"
#include "nuvreach.h"
#include "nuvsavedreadstate.h"
#include "nuvsysutil.h"

#include <Ogre.h>

#include <algorithm>
#include <array>

namespace {

const int kSamples = 4;
// Objects and materials not shown for this many frames are freed.
const quint64 kKeepFrames = 3;
// The screen's, and an export's two: its preview's and its tiles'. Making
// one anew takes long in software GL (its memory is touched first).
const int kMaxTargets = 3;
// What drawing one object costs beyond its triangles, in triangles: in
// software GL a draw costs about as much as 1,300 of them.
const qint64 kDrawCallCost = 1300;
// How a surface's colour is made up: an ambient share, the slide lights'
// share of their colours, and a camera light that shines from above right
// of the view. Together they light a face towards the viewer, or one turned
// to the default key light, at about its own colour. The camera light fills
// the directions the default key (upper left) and second light (lower
// right) leave dark, so round bevels keep their colour, and being off the
// view's axis it lights a box's faces each by its own direction, so they
// show three tones.
const float kLightShare = 0.357f;
const float kAmbient = 0.42f;
const float kCameraLight = 0.425f;
// Where the camera light comes from, in view space (x right, y up, z towards the viewer).
const Ogre::Vector3 kCameraLightFrom(0.2f, 0.5f, 1.0f);

static_assert(sizeof(NuvMeshVertex) == 8 * sizeof(float), "vertices are uploaded as they are");

// Everything a material shows in a frame: what it is made of, and what
// animate() sets (the colour and the opacity; the time is every item's).
QString materialState(const QString& lookKey, bool flat, quint64 colour, double opacity)
{
    return lookKey + (flat ? "|f|" : "|s|") + QString::number(colour) + '|' + QString::number(opacity, 'g', 17);
}

Ogre::ColourValue lightColour(const QColor& c, float share)
{
    return Ogre::ColourValue(float(c.redF()) * share, float(c.greenF()) * share, float(c.blueF()) * share);
}

// Fills the image's pixels outside keep with one value, band by band
// through QImage's own fill, which writes whole lines at a time.
void fillOutside(QImage& image, const QRect& keep, quint32 pixel)
{
    const QRect all = image.rect();
    const QRect inner = keep.intersected(all);
    if (inner.isEmpty()) {
        image.fill(pixel);
        return;
    }
    const QRect bands[] = {QRect(0, 0, all.width(), inner.top()),
                           QRect(0, inner.bottom() + 1, all.width(), all.bottom() - inner.bottom()),
                           QRect(0, inner.top(), inner.left(), inner.height()),
                           QRect(inner.right() + 1, inner.top(), all.right() - inner.right(), inner.height())};
    for (const QRect& band : bands)
        if (!band.isEmpty())
            QImage(image.scanLine(band.top()) + 4 * band.left(), band.width(), band.height(), image.bytesPerLine(),
                   image.format())
                .fill(pixel);
}

quint64 colourKey(const QColor& c)
{
    return c.rgba64();
}

// The mesh sections one draw of a part takes (see NuvOgreScene::Section).
std::array<const NuvMeshSection*, 2> sectionsOf(const NuvMesh& mesh, int section)
{
    return section == NuvOgreScene::Face ? std::array<const NuvMeshSection*, 2>{&mesh.face, nullptr}
                                      : std::array<const NuvMeshSection*, 2>{&mesh.bevel, &mesh.side};
}

} // namespace

// Every part of one build in one vertex and one index buffer, the indices
// counted from the first vertex, so a text of a hundred letters costs GL two
// buffers, and its letters' sub-meshes share one vertex declaration and
// binding, which GL sets up once. All faces come first, then each part's
// bevel and side together: a run of parts draws its faces and its edges
// in one draw each.
struct NuvOgreScene::UploadedBuffers
{
    struct Range
    {
        size_t start = 0, count = 0;
    };
    Ogre::HardwareVertexBufferSharedPtr vertices;
    Ogre::HardwareIndexBufferSharedPtr indices;
    Ogre::VertexDeclaration* declaration = nullptr;
    Ogre::VertexBufferBinding* binding = nullptr;
    size_t vertexCount = 0;
    std::vector<std::array<Range, NuvOgreScene::SectionCount>> ranges; // per part and section

    explicit UploadedBuffers(const NuvNodeMeshes& meshes);
    ~UploadedBuffers();
    UploadedBuffers(const UploadedBuffers&) = delete;
    UploadedBuffers& operator=(const UploadedBuffers&) = delete;
};

NuvOgreScene::UploadedBuffers::UploadedBuffers(const NuvNodeMeshes& meshes)
{
    const int partCount = meshes.parts().size();
    ranges.resize(size_t(partCount));
    size_t indexCount = 0;
    for (int section = 0; section < SectionCount; ++section)
        for (int part = 0; part < partCount; ++part) {
            Range& range = ranges[size_t(part)][size_t(section)];
            range.start = indexCount;
            for (const NuvMeshSection* s : sectionsOf(meshes.parts()[part].mesh, section))
                if (s) {
                    range.count += s->indices.size();
                    vertexCount += s->vertices.size();
                }
            indexCount += range.count;
        }
    Ogre::HardwareBufferManager& manager = Ogre::HardwareBufferManager::getSingleton();
    declaration = manager.createVertexDeclaration();
    declaration->addElement(0, 0, Ogre::VET_FLOAT3, Ogre::VES_POSITION);
    declaration->addElement(0, 3 * sizeof(float), Ogre::VET_FLOAT3, Ogre::VES_NORMAL);
    declaration->addElement(0, 6 * sizeof(float), Ogre::VET_FLOAT2, Ogre::VES_TEXTURE_COORDINATES);
    binding = manager.createVertexBufferBinding();
    if (indexCount == 0)
        return;
    vertices = manager.createVertexBuffer(sizeof(NuvMeshVertex), vertexCount, Ogre::HardwareBuffer::HBU_STATIC_WRITE_ONLY);
    indices = manager.createIndexBuffer(Ogre::HardwareIndexBuffer::IT_32BIT, indexCount,
                                        Ogre::HardwareBuffer::HBU_STATIC_WRITE_ONLY);
    // Written straight into the buffers.
    auto* vertexOut = static_cast<NuvMeshVertex*>(vertices->lock(Ogre::HardwareBuffer::HBL_DISCARD));
    auto* indexOut = static_cast<uint32_t*>(indices->lock(Ogre::HardwareBuffer::HBL_DISCARD));
    uint32_t base = 0;
    for (int section = 0; section < SectionCount; ++section)
        for (const NuvNodeMeshes::Part& part : meshes.parts())
            for (const NuvMeshSection* s : sectionsOf(part.mesh, section)) {
                if (!s)
                    continue;
                vertexOut = std::copy(s->vertices.begin(), s->vertices.end(), vertexOut);
                indexOut = std::transform(s->indices.begin(), s->indices.end(), indexOut,
                                          [base](uint32_t i) { return base + i; });
                base += uint32_t(s->vertices.size());
            }
    vertices->unlock();
    indices->unlock();
    binding->setBinding(0, vertices);
}

NuvOgreScene::UploadedBuffers::~UploadedBuffers()
{
    if (!NuvOgreContext::isRunning())
        return;
    Ogre::HardwareBufferManager& manager = Ogre::HardwareBufferManager::getSingleton();
    manager.destroyVertexBufferBinding(binding);
    manager.destroyVertexDeclaration(declaration);
}

struct NuvOgreScene::UploadedMesh
{
    std::shared_ptr<UploadedBuffers> buffers; // outlives the mesh, whose sub-meshes use them
    Ogre::MeshPtr mesh;
    std::vector<int> sections; // the section of each sub-mesh
    bool flat = false;
};

struct NuvOgreScene::MaterialSlot
{
    NuvMaterialBuilder::Look look;
    bool flat = false;
    Ogre::MaterialPtr material;
    quint64 animated = 0;
    quint64 picture = 0; // the stamp of the picture file it shows
    ~MaterialSlot() { NuvMaterialBuilder::destroy(material); }
};

struct NuvOgreScene::ItemMaterial
{
    std::shared_ptr<MaterialSlot> slot;
    QString state; // of the shared slot; empty for one of its own
    quint64 colour = 0; // and what the state holds beside the slot's look
    double opacity = -1;
    quint64 changed = 0;
    quint64 lastSync = 0;
};

NuvOgreScene::NuvOgreScene()
{
    NuvOgreContext& context = NuvOgreContext::instance();
    m_pManager = context.createSceneManager();
    m_pManager->setAmbientLight(Ogre::ColourValue(kAmbient, kAmbient, kAmbient));
    m_pCamera = m_pManager->createCamera(context.uniqueName("camera"));
    m_pCameraNode = m_pManager->getRootSceneNode()->createChildSceneNode();
    m_pCameraNode->attachObject(m_pCamera);
    // Always the three slide lights and the head light, so the shaders
    // never change with their number: a light that is off is black.
    for (int i = 0; i < 3; ++i) {
        Ogre::Light* light = m_pManager->createLight(context.uniqueName("light"));
        light->setType(Ogre::Light::LT_DIRECTIONAL);
        Ogre::SceneNode* node = m_pManager->getRootSceneNode()->createChildSceneNode();
        node->attachObject(light);
        m_lights.append(light);
        m_lightNodes.append(node);
    }
    // Follows the camera, without highlights.
    Ogre::Light* cameraLight = m_pManager->createLight(context.uniqueName("light"));
    cameraLight->setType(Ogre::Light::LT_DIRECTIONAL);
    cameraLight->setDiffuseColour(kCameraLight, kCameraLight, kCameraLight);
    cameraLight->setSpecularColour(Ogre::ColourValue::Black);
    Ogre::SceneNode* cameraLightNode = m_pCameraNode->createChildSceneNode();
    cameraLightNode->setDirection(-kCameraLightFrom.normalisedCopy());
    cameraLightNode->attachObject(cameraLight);
    m_nShutdownHook = context.addShutdownHook([this] { release(); });
}

NuvOgreScene::~NuvOgreScene()
{
    release();
}

void NuvOgreScene::release()
{
    if (!m_pManager)
        return;
    for (const auto& object : qAsConst(m_objects))
        destroyObject(*object);
    m_objects.clear();
    m_materials.clear();
    m_sharedMaterials.clear();
    for (const auto& uploaded : qAsConst(m_meshes))
        Ogre::MeshManager::getSingleton().remove(uploaded->mesh);
    m_meshes.clear();
    dropLayer();
    m_layer.release();
    for (const auto& target : qAsConst(m_targets))
        Ogre::TextureManager::getSingleton().remove(target->texture);
    m_targets.clear();
    NuvOgreContext::destroySceneManager(m_pManager);
    m_pManager = nullptr;
    NuvOgreContext::removeShutdownHook(m_nShutdownHook);
}

std::shared_ptr<NuvOgreScene::UploadedMesh> NuvOgreScene::upload(const NuvNodeMeshes& meshes, int part, int parts)
{
    const QString key = QString::number(meshes.id()) + ':' + QString::number(part) + ':' + QString::number(parts);
    std::shared_ptr<UploadedMesh>& uploaded = m_meshes[key];
    if (uploaded)
        return uploaded;
    uploaded = std::make_shared<UploadedMesh>();
    uploaded->flat = meshes.isFlat();
    std::weak_ptr<UploadedBuffers>& shared = m_buffers[meshes.id()];
    uploaded->buffers = shared.lock();
    if (!uploaded->buffers) {
        uploaded->buffers = std::make_shared<UploadedBuffers>(meshes);
        shared = uploaded->buffers;
    }
    const UploadedBuffers& buffers = *uploaded->buffers;
    // The parts of a run take one range for their faces and one for their edges.
    const int end = qMin(part + parts, meshes.parts().size());
    Ogre::AxisAlignedBox bounds;
    for (int i = part; i < end; ++i) {
        const NuvMesh& m = meshes.parts()[i].mesh;
        const Ogre::Vector3 low(m.minX, m.minY, m.minZ), high(m.maxX, m.maxY, m.maxZ);
        // A box of numbers past what is drawn (the renderer leaves such
        // objects out) would make the engine's bounds overflow.
        if (!m.isEmpty() && NuvReach::isDrawnWithin(low) && NuvReach::isDrawnWithin(high) && low.x <= high.x &&
            low.y <= high.y && low.z <= high.z)
            bounds.merge(Ogre::AxisAlignedBox(low, high));
    }
    NuvOgreContext& context = NuvOgreContext::instance();
    Ogre::MeshPtr mesh =
        Ogre::MeshManager::getSingleton().createManual(context.uniqueName("mesh"), context.resourceGroup());
    for (int section = 0; section < SectionCount && part < end; ++section) {
        const size_t start = buffers.ranges[size_t(part)][size_t(section)].start;
        const UploadedBuffers::Range& last = buffers.ranges[size_t(end - 1)][size_t(section)];
        const size_t count = last.start + last.count - start;
        if (count == 0)
            continue;
        Ogre::SubMesh* sub = mesh->createSubMesh();
        sub->useSharedVertices = false;
        sub->vertexData = OGRE_NEW Ogre::VertexData(buffers.declaration, buffers.binding);
        sub->vertexData->vertexCount = buffers.vertexCount;
        sub->indexData->indexBuffer = buffers.indices;
        sub->indexData->indexStart = start;
        sub->indexData->indexCount = count;
        sub->operationType = Ogre::RenderOperation::OT_TRIANGLE_LIST;
        uploaded->sections.push_back(section);
    }
    mesh->_setBounds(bounds);
    mesh->_setBoundingSphereRadius(bounds.isNull() ? 0 : bounds.getHalfSize().length());
    mesh->load();
    uploaded->mesh = mesh;
    return uploaded;
}

qint64 NuvOgreScene::drawCost(const Item& item)
{
    return trianglesOf(item) + kDrawCallCost;
}

qint64 NuvOgreScene::trianglesOf(const Item& item)
{
    qint64 triangles = 0;
    for (int i = item.part; i < item.part + item.parts; ++i)
        triangles += item.meshes->parts()[i].mesh.triangleCount();
    return triangles;
}

NuvOgreScene::Object* NuvOgreScene::objectFor(const Item& item, bool mayUpload)
{
    const ObjectKey key{item.node, int(item.kind), item.part, item.parts, item.reflection};
    auto found = m_objects.find(key);
    const bool fresh = found == m_objects.end() || (*found)->meshesId != item.meshes->id();
    if (!fresh)
        return found->get();
    if (!mayUpload)
        return found != m_objects.end() && (*found)->entity ? found->get() : nullptr;
    const qint64 started = threadTimeNs();
    std::shared_ptr<Object>& object = m_objects[key];
    if (!object) {
        object = std::make_shared<Object>();
        object->node = m_pManager->getRootSceneNode()->createChildSceneNode();
    }
    if (object->entity) {
        object->node->detachObject(object->entity);
        m_pManager->destroyEntity(object->entity);
    }
    object->mesh = upload(*item.meshes, item.part, item.parts);
    object->meshesId = item.meshes->id();
    object->meshes = item.meshes;
    object->uploadedIn = m_nSync;
    object->entity = m_pManager->createEntity(object->mesh->mesh);
    // Each section has its own place in the draw order, so what is drawn
    // first never depends on where objects happen to lie in memory.
    for (size_t i = 0; i < object->mesh->sections.size(); ++i)
        object->entity->getSubEntity(i)->setRenderQueueGroupAndPriority(
            Ogre::RENDER_QUEUE_MAIN, Ogre::ushort(object->mesh->sections[i]));
    object->node->attachObject(object->entity);
    m_nUploadNs += threadTimeNs() - started;
    return object.get();
}

const NuvMaterialBuilder::Look& NuvOgreScene::sizedLook(const NuvMaterialBuilder::Look& look,
                                                        NuvMaterialBuilder::Look& sized) const
{
    const int side = look.texture.isEmpty() ? 0 : m_pictureSides.value(look.texture, m_nPictureSide);
    if (look.texture.isEmpty() || look.pictureSide == side)
        return look;
    sized = look;
    sized.pictureSide = side;
    return sized;
}

NuvOgreScene::MaterialSlot& NuvOgreScene::materialFor(const Item& item, int section,
                                                      const NuvMaterialBuilder::Look& look, bool flat)
{
    ItemMaterial& entry = m_materials[MaterialKey{item.node, int(item.kind), item.ownMaterials ? item.part : -1,
                                                  section, item.reflection}];
    entry.lastSync = m_nSync;
    const quint64 colour = look.colour.rgba64();
    const double opacity = qBound(0.0, look.alpha * item.alpha, 1.0);
    const bool own = entry.slot && entry.state.isEmpty();
    const bool same = entry.slot && entry.slot->look.sameMaterial(look) && entry.slot->flat == flat &&
                      entry.colour == colour && entry.opacity == opacity;
    if (!own && !same) {
        shareMaterial(entry, materialState(look.key(), flat, colour, opacity));
        entry.colour = colour;
        entry.opacity = opacity;
    }
    MaterialSlot& slot = *entry.slot;
    // A picture decoded in the background is taken in once it is there.
    NuvPictureLoader& pictures = NuvPictureLoader::instance();
    if (!look.texture.isEmpty())
        pictures.settle(look.texture);
    // A material kept from another document asks for its layers no more.
    if (!look.multi.isEmpty())
        pictures.tellUnshownLayers(look.multi);
    const quint64 picture = look.texture.isEmpty() ? 0 : pictures.stamp(look.texture);
    if (!slot.material || !slot.look.sameMaterial(look) || slot.flat != flat || slot.picture != picture) {
        NuvMaterialBuilder::destroy(slot.material);
        slot.material = NuvMaterialBuilder::create(look, flat);
        slot.look = look;
        slot.flat = flat;
        slot.animated = 0;
        slot.picture = picture;
    }
    return slot;
}

void NuvOgreScene::shareMaterial(ItemMaterial& entry, const QString& state)
{
    std::shared_ptr<MaterialSlot> match = m_sharedMaterials.value(state).lock();
    if (!match && entry.slot && entry.slot.use_count() == 1) {
        // Its material shows nothing else: it changes in place.
        m_sharedMaterials.remove(entry.state);
        match = entry.slot;
    } else if (!match && entry.slot && entry.changed + 1 >= m_nSync) {
        // Changed in the last frame too, an animation: a material of its own,
        // which later frames change in place.
        entry.slot = std::make_shared<MaterialSlot>();
        entry.state.clear();
        return;
    }
    if (!match)
        match = std::make_shared<MaterialSlot>();
    m_sharedMaterials.insert(state, match);
    entry.changed = entry.slot ? m_nSync : 0;
    entry.slot = match;
    entry.state = state;
}

void NuvOgreScene::placeObject(Object& object, const Item& item, double time)
{
    Ogre::Vector3 position, scale;
    Ogre::Quaternion orientation;
    if (!NuvReach::splitPlacement(item.world, position, orientation, scale)) {
        // Its sections too: the layer's passes show again every node this
        // sync went over, and sections without their material fail the
        // whole frame.
        for (size_t i = 0; i < object.entity->getNumSubEntities(); ++i)
            object.entity->getSubEntity(i)->setVisible(false);
        object.node->setVisible(false);
        object.lastSync = m_nSync;
        return;
    }
    object.node->setPosition(position);
    object.node->setOrientation(orientation);
    object.node->setScale(scale);
    const bool flat = object.mesh->flat;
    NuvMaterialBuilder::Look sized;
    for (size_t i = 0; i < object.mesh->sections.size(); ++i) {
        const int section = object.mesh->sections[i];
        const NuvMaterialBuilder::Look& look = sizedLook(section == Face ? item.face : item.edge, sized);
        Ogre::SubEntity* sub = object.entity->getSubEntity(i);
        sub->setVisible(look.isVisible());
        if (!look.isVisible())
            continue;
        MaterialSlot& slot = materialFor(item, section, look, flat);
        if (sub->getMaterial() != slot.material)
            sub->setMaterial(slot.material);
        if (slot.animated != m_nSync) {
            NuvMaterialBuilder::animate(*slot.material, look, flat, item.alpha, time);
            slot.animated = m_nSync;
        }
    }
    object.node->setVisible(true);
    object.lastSync = m_nSync;
}

void NuvOgreScene::destroyObject(Object& object)
{
    if (object.entity)
        m_pManager->destroyEntity(object.entity);
    object.entity = nullptr;
    if (object.node)
        m_pManager->destroySceneNode(object.node);
    object.node = nullptr;
    object.mesh.reset();
}

int NuvOgreScene::sync(const QVector<Item>& items, double time, int uploadMs, qint64 maxNewCost)
{
    if (!m_pManager)
        return 0;
    ++m_nSync;
    m_fSyncTime = time;
    // Only the uploads count against their time, not placing the objects
    // already there, and on this thread's own clock: a machine busy with
    // other programs brings as many objects into a frame as a quiet one.
    m_nUploadNs = 0;
    const qint64 uploadNs = qint64(uploadMs) * 1000000;
    int leftOut = 0;
    bool uploaded = false;
    qint64 newCost = 0;
    const auto place = [&](const Item& item) {
        const bool mayUpload = !uploaded || ((uploadMs < 0 || m_nUploadNs < uploadNs) &&
                                             (maxNewCost < 0 || newCost < maxNewCost));
        Object* object = objectFor(item, mayUpload);
        if (mayUpload && object && object->mesh && object->uploadedIn == m_nSync) {
            uploaded = true;
            newCost += drawCost(item);
        }
        if (!object || object->meshesId != item.meshes->id())
            ++leftOut;
        if (!object)
            return;
        placeObject(*object, item, time);
        object->shown = item;
        object->shown.meshes = object->meshes; // what it shows until its new meshes are uploaded
    };
    // Mirror images come after what they mirror: they blend, so every frame
    // draws them again, and a frame that brings objects in draws only those.
    for (bool reflections : {false, true})
        for (const Item& item : items)
            if (item.reflection == reflections)
                place(item);
    // What this frame did not show is hidden, and freed after a while.
    for (auto it = m_objects.begin(); it != m_objects.end();) {
        Object& object = **it;
        if (object.lastSync != m_nSync)
            object.node->setVisible(false);
        if (object.lastSync + kKeepFrames < m_nSync) {
            destroyObject(object);
            it = m_objects.erase(it);
        } else {
            ++it;
        }
    }
    for (auto it = m_materials.begin(); it != m_materials.end();)
        it = it->lastSync + kKeepFrames < m_nSync ? m_materials.erase(it) : std::next(it);
    for (auto it = m_sharedMaterials.begin(); it != m_sharedMaterials.end();)
        it = it->expired() ? m_sharedMaterials.erase(it) : std::next(it);
    for (auto it = m_buffers.begin(); it != m_buffers.end();)
        it = it->expired() ? m_buffers.erase(it) : std::next(it);
    for (auto it = m_meshes.begin(); it != m_meshes.end();) {
        // Only this table holds a mesh no object shows any more.
        if (it->use_count() == 1) {
            Ogre::MeshManager::getSingleton().remove((*it)->mesh);
            it = m_meshes.erase(it);
        } else {
            ++it;
        }
    }
    return leftOut;
}

NuvOgreScene::Target& NuvOgreScene::targetFor(const QSize& size)
{
    for (int i = 0; i < m_targets.size(); ++i)
        if (m_targets[i]->size == size) {
            m_targets.move(i, m_targets.size() - 1);
            return *m_targets.last();
        }
    // Views alternate between three sizes at most (see kMaxTargets).
    if (m_targets.size() >= kMaxTargets) {
        if (m_targets.first().get() == m_pLayerTarget)
            dropLayer();
        Ogre::TextureManager::getSingleton().remove(m_targets.first()->texture);
        m_targets.removeFirst();
    }
    auto target = std::make_shared<Target>();
    target->size = size;
    target->texture = Ogre::TextureManager::getSingleton().createManual(
        NuvOgreContext::instance().uniqueName("target"), Ogre::RGN_DEFAULT, Ogre::TEX_TYPE_2D, Ogre::uint(size.width()),
        Ogre::uint(size.height()), 0, Ogre::PF_BYTE_RGBA, Ogre::TU_RENDERTARGET, nullptr, false, kSamples);
    target->renderTexture = target->texture->getBuffer()->getRenderTarget();
    target->renderTexture->setAutoUpdated(false);
    target->viewport = target->renderTexture->addViewport(m_pCamera);
    target->viewport->setClearEveryFrame(true, kClearAll);
    target->viewport->setOverlaysEnabled(false);
    target->viewport->setSkiesEnabled(false);
    target->viewport->setShadowsEnabled(false);
    target->viewport->setMaterialScheme(NuvOgreContext::instance().materialScheme());
    m_targets.append(target);
    return *target;
}

// Resolves the multisampled render inside rect (target pixels) and reads it
// into the same pixels of image: only what can differ from the clear colour
// is resolved and read, straight into the image in its own byte order.
// False where the render target offers no frame buffer to read (the caller
// then reads through OGRE).
bool NuvOgreScene::readBack(Target& target, const QRect& rect, QImage& image)
{
    GLuint multisampled = 0, resolved = 0;
    try {
        target.renderTexture->getCustomAttribute("GL_MULTISAMPLEFBOID", &multisampled);
        target.renderTexture->getCustomAttribute("GL_FBOID", &resolved);
    } catch (const Ogre::Exception&) {
        return false;
    }
    if (!resolved)
        return false;
    while (glGetError() != GL_NO_ERROR) {
    }
    {
        const NuvSavedReadState saved;
        glDisable(GL_SCISSOR_TEST);
        // Render textures lie in GL with their first row at y = 0, as the image's.
        const GLint x0 = rect.left(), y0 = rect.top(), x1 = rect.right() + 1, y1 = rect.bottom() + 1;
        if (multisampled) {
            glBindFramebuffer(GL_READ_FRAMEBUFFER, multisampled);
            glBindFramebuffer(GL_DRAW_FRAMEBUFFER, resolved);
            glBlitFramebuffer(x0, y0, x1, y1, x0, y0, x1, y1, GL_COLOR_BUFFER_BIT, GL_NEAREST);
        }
        glBindFramebuffer(GL_READ_FRAMEBUFFER, resolved);
        glBindBuffer(GL_PIXEL_PACK_BUFFER, 0);
        glPixelStorei(GL_PACK_ALIGNMENT, 4);
        glPixelStorei(GL_PACK_ROW_LENGTH, image.bytesPerLine() / 4);
        // Packed as ARGB32 holds its pixels: A, R, G, B from the high byte down.
        glReadPixels(x0, y0, rect.width(), rect.height(), GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV,
                     image.scanLine(rect.top()) + 4 * rect.left());
    }
    return glGetError() == GL_NO_ERROR;
}

// Fills image outside keep with the pixel GL clears to in this colour, when
// a render has shown it already; false when not known yet.
bool NuvOgreScene::fillWithClear(const QColor& clear, const QRect& keep, QImage& image)
{
    const auto known = m_clearPixels.constFind(colourKey(clear));
    if (known == m_clearPixels.constEnd())
        return false;
    fillOutside(image, keep, *known);
    return true;
}

bool NuvOgreScene::render(const Frame& frame, QImage& target)
{
    if (!m_pManager || target.isNull() || target.format() != QImage::Format_ARGB32_Premultiplied)
        return false;
    const QRect content = frame.content.intersected(target.rect());
    try {
        // A camera the engine cannot place or a projection of numbers that
        // are not finite shows nothing.
        Ogre::Vector3 eye, eyeScale;
        Ogre::Quaternion eyeTurn;
        if (!NuvReach::splitPlacement(frame.view.inverse(), eye, eyeTurn, eyeScale) || !NuvReach::isFinite(frame.projection))
            return false;
        m_pCameraNode->setPosition(eye);
        m_pCameraNode->setOrientation(eyeTurn);
        m_pCamera->setCustomProjectionMatrix(true, frame.projection);
        m_pCamera->setPolygonMode(frame.wireframe ? Ogre::PM_WIREFRAME : Ogre::PM_SOLID);
        for (int i = 0; i < m_lights.size(); ++i) {
            const Light light = i < frame.lights.size() ? frame.lights[i] : Light{Ogre::Vector3::UNIT_Z, Qt::black,
                                                                                  Qt::black, false};
            m_lights[i]->setDiffuseColour(light.enabled ? lightColour(light.diffuse, kLightShare)
                                                        : Ogre::ColourValue::Black);
            m_lights[i]->setSpecularColour(light.enabled ? lightColour(light.specular, 1)
                                                         : Ogre::ColourValue::Black);
            // Turned from the same start on every frame: setDirection turns
            // from where the node points now, which would drift by rounding.
            m_lightNodes[i]->resetOrientation();
            const bool pointed = NuvReach::isFinite(light.towards) && !light.towards.isZeroLength();
            m_lightNodes[i]->setDirection(-(pointed ? light.towards : Ogre::Vector3::UNIT_Z).normalisedCopy(),
                                          Ogre::Node::TS_WORLD);
        }
        Target& t = targetFor(target.size());
        const QColor& c = frame.clear;
        t.viewport->setBackgroundColour(
            Ogre::ColourValue(float(c.redF()), float(c.greenF()), float(c.blueF()), float(c.alphaF())));
        // A corner outside the content shows the clear colour as GL makes it,
        // the first time it is asked for.
        const bool whole = content == target.rect();
        const bool known = m_clearPixels.contains(colourKey(c));
        QRect corner;
        for (const QPoint& p : {target.rect().topLeft(), target.rect().topRight(), target.rect().bottomLeft(),
                                target.rect().bottomRight()})
            if (!whole && !known && corner.isNull() && !content.contains(p))
                corner = QRect(p, QSize(1, 1));
        QVector<QRect> read;
        for (const QRect& r : {content, corner})
            if (!r.isEmpty())
                read.append(r);
        sortTransparent();
        const LayerUse plan = frame.keepLayer ? planLayer(frame, t) : LayerUse::None;
        const QRect overLayer = plan == LayerUse::None ? QRect() : boundsOverLayer(frame, t.size);
        // Only where objects outside the layer were or are now does the
        // layer need copying and the picture reading.
        const bool onLast = plan == LayerUse::Reuse && corner.isNull() && holdsLastViewFrame(t, target.size());
        const QRect changed = (m_lastOverLayer | overLayer) & target.rect();
        const QVector<QRect> fresh = onLast ? (changed.isEmpty() ? QVector<QRect>() : QVector<QRect>{changed}) : read;
        // Rendered without OGRE's resolve of the whole target: readBack
        // resolves only what it reads.
        const LayerUse used = drawFrame(t, plan, fresh);
        m_pLastViewTarget = nullptr;
        bool readAll = true;
        if (onLast && used == LayerUse::Reuse) {
            startFromLastViewFrame(target);
            for (const QRect& r : fresh)
                readAll = readAll && readBack(t, r, target);
        } else {
            for (const QRect& r : read)
                readAll = readAll && readBack(t, r, target);
            if (readAll && !whole && corner.isNull())
                fillWithClear(c, content, target);
        }
        if (!readAll) {
            // Read whole through OGRE: a kept layer fills only what readBack reads.
            if (used != LayerUse::None) {
                dropLayer();
                drawFrame(t, LayerUse::None, read);
            }
            // Blending leaves premultiplied colours, as the target holds them.
            t.renderTexture->swapBuffers();
            const Ogre::PixelBox pixels(Ogre::uint32(target.width()), Ogre::uint32(target.height()), 1,
                                        Ogre::PF_BYTE_BGRA, target.bits());
            t.renderTexture->copyContentsToMemory(Ogre::Box(0, 0, Ogre::uint32(target.width()),
                                                            Ogre::uint32(target.height())),
                                                  pixels, Ogre::RenderTarget::FB_AUTO);
            return true;
        }
        if (!corner.isNull()) {
            m_clearPixels.insert(colourKey(c),
                                 reinterpret_cast<const quint32*>(target.constScanLine(corner.y()))[corner.x()]);
            fillWithClear(c, content, target);
        }
        if (used != LayerUse::None)
            keepViewFrame(t, target, overLayer);
        return true;
    } catch (const Ogre::Exception& e) {
        qWarning("The view could not be rendered: %s", e.getDescription().c_str());
        return false;
    }
}
