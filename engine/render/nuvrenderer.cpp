#include "nuvrenderer.h"

#include "nuvattribute.h"
#include "nuvdropshadow.h"
#include "nuvframeinputs.h"
#include "nuvkeyframeanimation.h"
#include "nuvlightnode.h"
#include "nuvmedianotice.h"
#include "nuvmanipulator.h"
#include "nuvmodel.h"
#include "nuvmodelloader.h"
#include "nuvpictureloader.h"
#include "nuvnode.h"
#include "nuvoutline.h"
#include "nuvpresentation.h"
#include "nuvpresetanimation.h"
#include "nuvreach.h"
#include "nuvscenenode.h"
#include "nuvshapeelement.h"
#include "nuvslide.h"
#include "nuvstrutil.h"
#include "nuvsysutil.h"
#include "nuvtextelement.h"
#include "nuvtextplacement.h"
#include "nuvvideotextures.h"
#include "qogreglwidget.h"

#include <OgreCamera.h>
#include <QMap>
#include <QPainter>
#include <QtMath>
#include <algorithm>
#include <cmath>

namespace {

// The depth range of a frame never starts nearer than this.
const double kMinNearPlane = 0.05;
const QColor kSelectionColour(0xFF, 0x80, 0x00);
const QColor kModelColour(160, 160, 160);
// Letters placed alike are drawn in runs of this many: one object each.
const int kLetterRun = 256;
// Tiles of areas up to this many pixels are cut from a render of the whole.
const qint64 kExactTileArea = 2560 * 1440;
// Pictures under the overlays are kept up to this many pixels.
const qint64 kMaxUnderlayArea = 3840 * 2160;
// How long a view's frame may spend uploading new objects (ms of the
// window thread's own time, so a busy machine takes as many frames).
const int kViewUploadMs = 60;
// A view's frame aims to be drawn within this (ms of the window thread's own
// time), in software GL too: the objects it adds are bounded by the time it
// has left, at a drawing cost of about this many triangles a millisecond,
// and at least about 100 ms of drawing; the rest come in the frames after.
const int kViewFrameMs = 400;
const qint64 kTrianglesPerMs = 7500;
const qint64 kLeastNewCost = 100 * kTrianglesPerMs;

// The box behind a text only shows when its style gives it an alpha.
double defaultAlpha(const NuvNode* node, NuvOutline::Kind kind)
{
    return kind == NuvOutline::Shape ? NuvShapeElement::defaultAlpha(node) : 1.0;
}

const NuvAttribute* elementAttributes(const NuvNode* node, NuvOutline::Kind kind)
{
    if (kind == NuvOutline::Shape && node->m_pShape)
        return node->m_pShape->m_pAttribute;
    if (kind == NuvOutline::Text && node->m_pText)
        return node->m_pText->m_pAttribute;
    return nullptr;
}

// Whether an item's box, placed in the world, lies within reach. Scales
// nested group in group, or a model at absurd places, fail this rather
// than overflow the engine's bounds.
bool isWithinReach(const NuvOgreScene::Item& item)
{
    if (item.part >= item.meshes->parts().size())
        return false;
    const NuvMesh& m = item.meshes->parts()[item.part].mesh;
    if (!NuvReach::isDrawnWithin(Ogre::Vector3(m.minX, m.minY, m.minZ)) || !NuvReach::isDrawnWithin(Ogre::Vector3(m.maxX, m.maxY, m.maxZ)))
        return false;
    for (const Ogre::Vector3& corner : item.meshes->corners(item.part, 1))
        if (!NuvReach::isDrawnWithin(item.world * corner))
            return false;
    return true;
}

bool stampEnabled()
{
    return qgetenv("NUV_RENDER_STAMP") == "1";
}

// From the scene towards the light.
Ogre::Vector3 lightDirection(const NuvLightNode* light)
{
    const double phi = qDegreesToRadians(double(light->m_fAngleX));
    const double theta = qDegreesToRadians(double(light->m_fAngleY));
    return Ogre::Vector3(Ogre::Real(std::sin(theta) * std::cos(phi)), Ogre::Real(std::cos(theta)),
                         Ogre::Real(std::sin(theta) * std::sin(phi)));
}

NuvNode* topLevel(NuvNode* n)
{
    while (n->m_pParentNode && n->m_pParentNode->m_pParentNode)
        n = n->m_pParentNode;
    return n;
}

} // namespace

NuvRenderer::NuvRenderer(QOgreGLWidget* widget) : m_pWidget(widget) {}

NuvRenderer::~NuvRenderer() = default;

void NuvRenderer::setArea(const QSize& area)
{
    m_area = area;
}

NuvSlide* NuvRenderer::currentSlide() const
{
    NuvPresentation* doc = m_pWidget->m_pPresentation;
    return doc ? doc->currentSlide() : nullptr;
}

void NuvRenderer::prepare()
{
    Ogre::Camera* camera = m_pWidget->getCamera();
    m_view = camera->getViewMatrix();
    m_cameraPos = m_view.inverse().getTrans();
    // Off screen the area is in the document's render pixels, which need not
    // be square; on screen it is in the widget's square pixels.
    const NuvPresentation* doc = m_pWidget->m_pPresentation;
    const double pixelAspect = m_pWidget->isRenderToTexture() ? NuvProjector::pixelAspect(doc) : 1;
    m_projector.setup(m_area, NuvProjector::documentAspect(doc), camera->getFOVy().valueRadians(), pixelAspect);
    NuvSlide* slide = currentSlide();
    m_fTime = slide ? slide->m_fCurPos : 0;
}

// ---------------------------------------------------------------- scene list

// The visible objects of the current slide in document order, each placed
// in the world.
void NuvRenderer::buildScene(Scene& scene)
{
    m_bMeshesPending = false;
    NuvSlide* slide = currentSlide();
    if (!slide)
        return;
    const Ogre::Affine3 root = NuvKeyFrameAnimation::pose(slide->m_pRoot).local;
    QVector<Shown> shown;
    for (NuvNode* node : slide->m_pRoot->m_children)
        collect(node, root, 1.0, shown);
    addShown(shown, scene);
}

void NuvRenderer::addShown(const QVector<Shown>& shown, Scene& scene)
{
    prepareMeshes(shown);
    for (const Shown& s : shown)
        addItems(s.node, s.world, s.alpha, scene);
}

// The shown nodes under node, each before its children, as placed in the
// world with their opacity.
void NuvRenderer::collect(NuvNode* node, const Ogre::Affine3& parent, double parentAlpha, QVector<Shown>& shown) const
{
    if (!node->isVisible())
        return;
    // Stored transform and opacity with the key frames and the preset
    // animation at the slide's time.
    const NuvKeyFrameAnimation::NuvNodePose pose = NuvKeyFrameAnimation::pose(node);
    const Ogre::Affine3 world = parent * pose.local;
    const double alpha = parentAlpha * pose.alpha;
    if (alpha <= 0)
        return;
    shown.append({node, world, alpha});
    for (NuvNode* child : node->m_children)
        collect(child, world, alpha, shown);
}

// The meshes the shown shapes and texts will ask for, built together. A
// render that must be whole (an export) first has the models it shows.
void NuvRenderer::prepareMeshes(const QVector<Shown>& shown) const
{
    QVector<NuvNodeMeshes::Request> requests;
    for (const Shown& s : shown) {
        const QString model = m_bWaitForModels || m_bAskingMedia ? NuvModel::fileOf(s.node) : QString();
        if (!model.isEmpty() && m_bAskingMedia) {
            NuvModelLoader& models = NuvModelLoader::instance();
            const bool read = models.model(model) != nullptr;
            const bool reading = models.isReading(model);
            m_bModelsPending = m_bModelsPending || reading;
            if (!read && !reading)
                m_placeholders << model;
        } else if (!model.isEmpty()) {
            NuvModelLoader::instance().wait(model);
        }
        if (s.node->type() != QLatin1String("basenode"))
            continue;
        if (s.node->m_pShape)
            requests.append(meshRequest(s.node, NuvOutline::Shape, s.world));
        if (s.node->m_pText)
            requests.append(meshRequest(s.node, NuvOutline::Text, s.world));
    }
    // A frame that must not wait builds what takes a moment, and leaves more
    // (a document just opened) to the background.
    const qint64 most = NuvNodeMeshes::kFrameBuildCost;
    m_bReadyMeshesOnly = !m_bWaitForModels && NuvNodeMeshes::buildCost(requests, most) > most;
    if (!m_bReadyMeshesOnly)
        NuvNodeMeshes::prepare(requests);
}

void NuvRenderer::addItems(NuvNode* node, const Ogre::Affine3& world, double alpha, Scene& scene)
{
    const QString type = node->type();
    QVector<Item> own;
    if (type == QLatin1String("basenode")) {
        if (node->m_pShape)
            addElement(node, NuvOutline::Shape, world, alpha, own);
        if (node->m_pText)
            addElement(node, NuvOutline::Text, world, alpha, own);
    } else if (type == QLatin1String("imagenode") || type == QLatin1String("videonode") ||
               type == QLatin1String("modelnode")) {
        addElement(node, NuvOutline::Box, world, alpha, own);
        if (type == QLatin1String("modelnode"))
            setModelLooks(node, own);
    }
    own.erase(std::remove_if(own.begin(), own.end(), [](const Item& item) { return !isWithinReach(item); }),
              own.end());
    if (node->m_pAttribute->attrValue("reflection", 0) == 1 && !own.isEmpty())
        addReflection(node, own, scene);
    for (const Item& item : own) {
        scene.items.append(item);
        if (!placeInView(item, scene))
            continue;
        for (NuvNode* n = node; n && n->m_pParentNode; n = n->m_pParentNode) {
            QRectF& b = scene.bounds[n];
            b = b.isNull() ? scene.itemBounds.last() : b.united(scene.itemBounds.last());
        }
    }
}

void NuvRenderer::addElement(NuvNode* node, NuvOutline::Kind kind, const Ogre::Affine3& world, double alpha,
                             QVector<Item>& out) const
{
    double sizeInPixels = 0;
    const NuvNodeMeshes::Request request = meshRequest(node, kind, world, &sizeInPixels);
    bool pending = false;
    std::shared_ptr<const NuvNodeMeshes> meshes =
        m_bReadyMeshesOnly ? NuvNodeMeshes::ready(node, kind, request.tolerance, request.coarseness, &pending)
                           : NuvNodeMeshes::of(node, kind, request.tolerance, request.coarseness);
    m_bMeshesPending = m_bMeshesPending || pending;
    // Told on every frame that shows them: the notice passes on the first
    // in each document, whichever document built the meshes.
    if (meshes)
        for (const NuvMediaNotice::Problem& problem : meshes->unshown())
            NuvMediaNotice::tell(problem.path, problem.why);
    if (!meshes || meshes->isEmpty())
        return;
    Item whole;
    whole.node = node;
    whole.kind = kind;
    whole.meshes = meshes;
    whole.world = world;
    whole.alpha = alpha;
    setLooks(node, kind, whole);
    if (!whole.face.isVisible() && !whole.edge.isVisible())
        return;
    whole.face.smallOnScreen = whole.edge.smallOnScreen = NuvNodeMeshes::isSmallOnScreen(sizeInPixels);
    int count = meshes->parts().size();
    const bool text = kind == NuvOutline::Text;
    if (text) {
        // The typewriter (animation or effect) shows a leading share of the letters.
        if (node->m_anim.textReveal < 1)
            count = int(std::floor(count * qMax(0.0f, node->m_anim.textReveal) + 1e-6));
        count = qMin(count, NuvTextPlacement::shownLetters(node, meshes->parts().size()));
    }
    addAnimatedLetters(whole, count, text, out);
}

// The detail of a node's meshes by its size on screen: the node's box at
// the distance of its origin, scaled as it is placed. A text is seen by its
// letters: where their box asks for coarser detail than the whole, as for
// a long text of small letters, it takes theirs. That size in pixels goes
// to sizeInPixels where asked (0 for what is too near to tell).
NuvNodeMeshes::Request NuvRenderer::meshRequest(const NuvNode* node, NuvOutline::Kind kind,
                                               const Ogre::Affine3& world, double* sizeInPixels) const
{
    const int frameHeight = m_projector.frame().height();
    const double frameTolerance = NuvNodeMeshes::tolerance(frameHeight);
    const double distance = -(m_view * world.getTrans()).z;
    if (sizeInPixels)
        *sizeInPixels = 0;
    if (distance < kNear)
        return {node, kind, frameTolerance};
    const Ogre::Matrix3 linear = world.linear();
    const double scale = std::max({linear.GetColumn(0).length(), linear.GetColumn(1).length(),
                                   linear.GetColumn(2).length()});
    const double pixelsPerUnit = scale / m_projector.unitsPerPixel(distance);
    const NuvAttribute* a = node->m_pAttribute;
    double pixels = std::max(a->attrValue("width", 10.0), a->attrValue("height", 10.0)) * pixelsPerUnit;
    double tolerance = NuvNodeMeshes::detailTolerance(frameHeight, pixelsPerUnit, pixels);
    const double letter = kind == NuvOutline::Text ? NuvNodeMeshes::letterSize(node) * pixelsPerUnit : 0;
    const double letterTolerance = NuvNodeMeshes::detailTolerance(frameHeight, pixelsPerUnit, letter);
    if (letter > 0 && letterTolerance > tolerance) {
        pixels = letter;
        tolerance = letterTolerance;
    }
    if (sizeInPixels)
        *sizeInPixels = pixels;
    return {node, kind, tolerance, tolerance / frameTolerance};
}

// The parts of an element. A text's letters each turn about their centre
// by the letter rotation and swell with the pulse effect. In a node
// animated letter by letter, each letter of its text also turns, scales and
// moves about its centre at the node's time less its delay, and anything
// else of the node moves as a whole. Each letter plays one pass and then
// keeps its last state, until the slide starts over. A run of letters all
// placed and drawn alike is one item, so a long text costs the view a few
// objects rather than one per letter.
void NuvRenderer::addAnimatedLetters(const Item& whole, int count, bool letters, QVector<Item>& out) const
{
    const QVector<NuvNodeMeshes::Part>& parts = whole.meshes->parts();
    NuvNode* node = whole.node;
    const float t = node->m_anim.letterTime;
    const NuvAttribute* a = node->m_pAttribute;
    const bool noDefault = m_pWidget->m_bNoDefaultAnimate;
    const float passEnd = qMax(0.0f, a->attrValue("animatedelay", 0.0f)) + a->attrValue("animatelen", 3.0f);
    // Letters that fade one by one need materials of their own.
    const bool ownMaterials = t >= 0 && letters && NuvPresetAnimation::style(a, noDefault) == 5;
    const Ogre::Quaternion turn = letters ? NuvTextPlacement::letterTurn(node) : Ogre::Quaternion::IDENTITY;
    const Ogre::Affine3 placement = letters ? NuvTextPlacement::textTransform(node) : Ogre::Affine3::IDENTITY;
    const float delay = NuvPresetAnimation::letterDelay(a);
    // The item of part i; false when it draws nothing.
    auto partItem = [&](int i, Item& item) {
        const QPointF centre = letters ? parts[i].box.center() : whole.meshes->box().center();
        const Ogre::Vector3 c(Ogre::Real(centre.x()), Ogre::Real(centre.y()), 0);
        item = whole;
        item.part = i;
        item.ownMaterials = ownMaterials;
        if (letters) {
            double keyedAlpha = 1;
            item.world = item.world * NuvTextPlacement::keyedLetterLag(node, i, float(m_fTime), keyedAlpha) * placement;
            item.alpha *= keyedAlpha;
        }
        if (t >= 0) {
            NuvAnimState state;
            NuvPresetAnimation::evaluateLetter(a, qMin(letters ? t - i * delay : t, passEnd), noDefault, state);
            item.world = item.world * NuvTextPlacement::aboutCentre(c, state.offset, state.rotation, state.scale);
            item.alpha *= state.alpha;
        }
        if (letters) {
            const Ogre::Real size = Ogre::Real(NuvTextPlacement::letterScale(node, i, parts.size()));
            if (turn != Ogre::Quaternion::IDENTITY || size != 1)
                item.world = item.world * NuvTextPlacement::aboutCentre(c, Ogre::Vector3::ZERO, turn,
                                                                        Ogre::Vector3(size, size, size));
        }
        return item.alpha > 0;
    };
    const int run = letters && !ownMaterials ? kLetterRun : 1;
    QVector<Item> pending;
    for (int first = 0; first < count; first += run) {
        const int end = qMin(count, first + run);
        // A run cut short by the letters shown changes as they appear.
        bool alike = end == qMin(parts.size(), first + run);
        pending.clear();
        for (int i = first; i < end; ++i) {
            if (parts[i].mesh.isEmpty())
                continue;
            Item item;
            if (!partItem(i, item)) {
                alike = false;
                continue;
            }
            alike = alike && (pending.isEmpty() || (item.world == pending.first().world && item.alpha == pending.first().alpha));
            pending.append(item);
        }
        if (alike && pending.size() > 1) {
            Item joined = pending.first();
            joined.part = first;
            joined.parts = end - first;
            out.append(joined);
        } else {
            out += pending;
        }
    }
}

// A reflection is a mirrored, fainter copy of the node below its lowest point.
void NuvRenderer::addReflection(NuvNode* node, const QVector<Item>& own, Scene& scene) const
{
    double lowest = 1e30;
    for (const Item& item : own)
        for (const Ogre::Vector3& corner : item.meshes->corners(item.part, item.parts))
            lowest = qMin(lowest, double((item.world * corner).y));
    const NuvAttribute* a = node->m_pAttribute;
    const double plane = lowest - a->attrValue("reflectiondistance", 1.0) / 2;
    const Ogre::Affine3 mirror(1, 0, 0, 0, 0, -1, 0, Ogre::Real(2 * plane), 0, 0, 1, 0);
    const double fade = qBound(0.0, a->attrValue("reflectionfade", 0.5), 1.0);
    for (Item item : own) {
        item.world = mirror * item.world;
        item.alpha *= fade;
        item.reflection = true;
        if (item.alpha <= 0 || !isWithinReach(item))
            continue;
        scene.items.append(item);
        placeInView(item, scene);
    }
}

// The looks of an element's sections: the face from its "fill…"
// attributes, bevels and sides from its "bevel…" ones; media nodes show
// their picture or a plain colour.
void NuvRenderer::setLooks(NuvNode* node, NuvOutline::Kind kind, Item& item) const
{
    NuvPresentation* doc = m_pWidget->m_pPresentation;
    NuvSlide* slide = node->m_pSlide;
    const QString slideTheme = slide ? slide->m_pAttribute->attrValue("theme", "", true) : QString();
    const NuvMaterialBuilder::Source source{
        m_pWidget->m_pTheme, slideTheme.isEmpty() ? doc->m_attribute->attrValue("theme", "") : slideTheme,
        doc->m_szFile};
    if (kind == NuvOutline::Box) {
        setMediaLooks(node, source, item);
        return;
    }
    const NuvAttribute* a = elementAttributes(node, kind);
    const double def = defaultAlpha(node, kind);
    const QSizeF box = item.meshes->box().size();
    // Colours the key frames give now replace the stored ones.
    static const QString fill("fill"), bevel("bevel"), fillShape("fillcolor_shape"), fillText("fillcolor_text"),
        bevelShape("bevelcolor_shape"), bevelText("bevelcolor_text");
    const bool shape = kind == NuvOutline::Shape;
    const QMap<QString, QString>& keyed = node->m_anim.keyed;
    const QString keyedFill = keyed.isEmpty() ? QString() : keyed.value(shape ? fillShape : fillText);
    const QString keyedBevel = keyed.isEmpty() ? QString() : keyed.value(shape ? bevelShape : bevelText);
    item.face = m_looks.look(a, fill, source, def, box, keyedFill);
    item.edge = m_looks.look(a, bevel, source, def, box, keyedBevel);
}

// Image and video nodes show their picture or the video's frame; a model
// is grey until setModelLooks gives its parts their materials.
void NuvRenderer::setMediaLooks(NuvNode* node, const NuvMaterialBuilder::Source& source, Item& item) const
{
    const NuvAttribute* a = node->m_pAttribute;
    const QString type = node->type();
    if (type == QLatin1String("imagenode"))
        item.face = NuvMaterialBuilder::picture(a->attrValue("image", ""), source);
    else if (type == QLatin1String("videonode"))
        item.face = NuvMaterialBuilder::video(a->attrValue("video", ""), a->attrValue("videoalpha", 0) == 1,
                                              a->attrValue("videoloop", 1) != 0, source);
    else
        item.face = NuvMaterialBuilder::plain(kModelColour);
    item.edge = NuvMaterialBuilder::plain(kModelColour);
}

// Each part of a model is drawn with its own material from the file; a
// model that did not load keeps its grey box.
void NuvRenderer::setModelLooks(NuvNode* node, QVector<Item>& items) const
{
    const QString path = NuvModel::fileOf(node);
    std::shared_ptr<const NuvModel> model = path.isEmpty() ? nullptr : NuvModelLoader::instance().model(path);
    if (!model)
        return;
    for (Item& item : items) {
        if (item.part >= model->parts().size())
            continue;
        const NuvModel::Part& part = model->parts()[item.part];
        NuvMaterialBuilder::Look look;
        look.colour = part.colour;
        look.alpha = part.alpha;
        look.texture = part.texture;
        look.colourBlend = true; // the file's colour tints its picture
        item.face = look;
        item.edge = look;
        item.ownMaterials = true;
    }
}

// Records an item's pixel bounds (from the corners of its meshes' box) and
// its distances from the camera; false when part of it lies behind the
// camera, so its bounds are unknown.
bool NuvRenderer::placeInView(const Item& item, Scene& scene) const
{
    const Ogre::Affine3 toCamera = m_view * item.world;
    double minX = 1e30, minY = 1e30, maxX = -1e30, maxY = -1e30;
    bool inView = true;
    for (const Ogre::Vector3& corner : item.meshes->corners(item.part, item.parts)) {
        const Ogre::Vector3 p = toCamera * corner;
        const double distance = -p.z;
        scene.nearest = scene.hasDepth ? qMin(scene.nearest, distance) : distance;
        scene.farthest = scene.hasDepth ? qMax(scene.farthest, distance) : distance;
        scene.hasDepth = true;
        if (distance < kNear) {
            inView = false;
            continue;
        }
        const QPointF s = m_projector.project(p.x, p.y, p.z);
        minX = qMin(minX, s.x()), maxX = qMax(maxX, s.x());
        minY = qMin(minY, s.y()), maxY = qMax(maxY, s.y());
    }
    const Ogre::Vector3 centre = toCamera * Ogre::Vector3::ZERO;
    scene.depths.append(-centre.z);
    scene.itemBounds.append(inView ? QRectF(QPointF(minX, minY), QPointF(maxX, maxY)).adjusted(-1, -1, 1, 1)
                                   : QRectF());
    return inView;
}

// ---------------------------------------------------------------- frame

NuvOgreScene::Frame NuvRenderer::frameFor(const Scene& scene, const QRect& tile, const QColor& clear) const
{
    NuvOgreScene::Frame frame;
    frame.view = m_view;
    // The depth range hugs what is shown, for the depth buffer's precision;
    // it depends on the scene only, so every tile of a render gets the same.
    // Its ends are whole powers of two, so an object moved a little keeps
    // the range, and the view can keep what it drew of the rest.
    const double nearest = scene.hasDepth ? qMax(scene.nearest * 0.5, kMinNearPlane) : 1.0;
    const double farthest = scene.hasDepth ? qMax(scene.farthest * 1.5 + 1, 1.0) : 1000.0;
    const double nearPlane = qMax(kMinNearPlane, std::exp2(std::floor(std::log2(nearest))));
    const double farPlane = qMax(nearPlane * 2 + 1, std::exp2(std::ceil(std::log2(farthest))));
    frame.projection = m_projector.projection(tile, nearPlane, farPlane);
    frame.clear = clear;
    frame.content = contentIn(scene, tile);
    frame.wireframe = m_pWidget->isWireframe();
    // The light animation turns every light about the scene.
    const NuvSlide* slide = currentSlide();
    const Ogre::Quaternion turn =
        slide ? NuvPresetAnimation::lightTurn(slide->m_pAttribute, float(m_fTime)) : Ogre::Quaternion::IDENTITY;
    for (const NuvLightNode* light : m_pWidget->m_pPresentation->m_lights)
        frame.lights.append({turn * lightDirection(light), light->m_diffuse, light->m_specular, light->m_bEnabled});
    return frame;
}

// The pixels of a tile (tile coordinates) that the scene's items can
// cover, from their bounds, with a pixel to spare; all of it while an
// item's bounds are unknown.
QRect NuvRenderer::contentIn(const Scene& scene, const QRect& tile)
{
    QRectF covered;
    for (const QRectF& bounds : scene.itemBounds) {
        if (bounds.isNull())
            return QRect(QPoint(0, 0), tile.size());
        covered |= bounds;
    }
    if (covered.isNull())
        return QRect();
    return covered.toAlignedRect().adjusted(-1, -1, 1, 1).intersected(tile).translated(-tile.topLeft());
}

// A tile of an area small enough is cut from a render of the whole area:
// GL rounds vertex positions to its sub-pixel grid after placing them on
// the target, so a tile rendered on its own may put an edge sample on the
// other side now and then. Larger areas render the tile alone through an
// off-axis frustum.
void NuvRenderer::renderScene(const Scene& scene, const QRect& tile, const QColor& clear, QImage& target)
{
    const QRect whole(QPoint(0, 0), m_area);
    const bool cut = tile != whole && qint64(m_area.width()) * m_area.height() <= kExactTileArea;
    QImage wholeImage = cut ? QImage(m_area, QImage::Format_ARGB32_Premultiplied) : QImage();
    QImage& rendered = cut ? wholeImage : target;
    NuvOgreScene::Frame frame = frameFor(scene, cut ? whole : tile, clear);
    frame.keepLayer = m_bViewFrame && !cut && !m_pWidget->m_bExportRender;
    if (!m_pScene->render(frame, rendered)) {
        target.fill(0);
        return;
    }
    if (cut) {
        QPainter p(&target);
        p.setCompositionMode(QPainter::CompositionMode_Source);
        p.drawImage(0, 0, wholeImage, tile.x(), tile.y(), tile.width(), tile.height());
    }
}

bool NuvRenderer::castsShadow(const Scene& scene)
{
    for (const Item& item : scene.items)
        if (!item.reflection && item.node->m_pText && item.node->m_pText->m_pAttribute->attrValue("shadow", 0) != 0)
            return true;
    return false;
}

QImage NuvRenderer::dropShadow(const Scene& scene, const QRect& tile)
{
    QVector<Item> casters;
    QRectF reach;
    bool reachKnown = true;
    for (int i = 0; i < scene.items.size(); ++i) {
        const Item& item = scene.items[i];
        if (item.reflection || !item.node->m_pText || item.node->m_pText->m_pAttribute->attrValue("shadow", 0) == 0)
            continue;
        casters.append(item);
        reach |= scene.itemBounds[i];
        reachKnown = reachKnown && !scene.itemBounds[i].isNull();
    }
    if (casters.isEmpty())
        return QImage();
    // Each pixel of the tile shows the silhouette from up and left of it,
    // blurred with what lies around the tile too, so tiles join up.
    const int frameHeight = m_projector.frame().height();
    const int offset = NuvDropShadow::offset(frameHeight);
    const int spread = NuvDropShadow::spread(frameHeight);
    const QRect source = tile.translated(-offset, -offset).adjusted(-spread, -spread, spread, spread);
    QImage silhouette(source.size(), QImage::Format_ARGB32_Premultiplied);
    m_pScene->sync(casters, m_fTime, m_nUploadMs);
    if (!m_pScene->render(frameFor(scene, source, Qt::transparent), silhouette))
        return QImage();
    // Blurred only as far as the silhouette reaches; an item partly behind
    // the camera has no bounds, so then everywhere.
    const QRect region = reachKnown ? reach.toAlignedRect()
                                          .adjusted(-spread, -spread, spread, spread)
                                          .translated(-source.topLeft())
                                    : silhouette.rect();
    return NuvDropShadow::fromSilhouette(silhouette, region, frameHeight).copy(QRect(QPoint(spread, spread), tile.size()));
}

QByteArray NuvRenderer::underlayKey(const QRect& tile) const
{
    // A render that waits for pictures has none of the view's frames made
    // while one was decoding.
    const bool waits = !m_bViewFrame && NuvPictureLoader::instance().isDecodingAny();
    if (m_pWidget->m_bExportRender || waits || qint64(tile.width()) * tile.height() > kMaxUnderlayArea)
        return QByteArray();
    QByteArray key = NuvFrameInputs::underOverlays(*m_pWidget);
    const int place[] = {m_area.width(), m_area.height(), tile.x(), tile.y(), tile.width(), tile.height()};
    key.append(reinterpret_cast<const char*>(place), int(sizeof(place)));
    return key;
}

// The scene of the view's last frame, when that frame left objects out
// only for lack of time and nothing changed since: the frames that bring
// them in need not build it again.
bool NuvRenderer::sceneStillArriving(const QByteArray& key, Scene& scene) const
{
    if (!m_bViewFrame || key.isEmpty() || key != m_arrivingKey)
        return false;
    scene = m_arriving;
    return true;
}

void NuvRenderer::keepArriving(const QByteArray& key, const Scene& scene)
{
    const bool arriving = m_bViewFrame && m_bUploadsLeft && !m_bMeshesPending && !key.isEmpty();
    m_arriving = arriving ? scene : Scene();
    m_arrivingKey = arriving ? key : QByteArray();
}

// Gives target the view's last frame when it drew everything that frame
// shows but the shadow, which this one adds under it.
bool NuvRenderer::drawnButShadow(const QByteArray& key, QImage& target)
{
    const bool drawn = m_bViewFrame && !key.isEmpty() && key == m_shadowlessKey && m_shadowless.size() == target.size()
                       && m_shadowless.format() == target.format();
    if (drawn)
        target = m_shadowless;
    m_shadowless = QImage();
    m_shadowlessKey.clear();
    return drawn;
}

void NuvRenderer::forgetUnderlay()
{
    dropUnderlay();
    m_shadowless = QImage();
    m_shadowlessKey.clear();
    m_arriving = Scene();
    m_arrivingKey.clear();
    if (m_pScene)
        m_pScene->forgetLayer();
}

void NuvRenderer::dropUnderlay()
{
    m_underlay = QImage();
    m_underlayScene = Scene();
    m_underlayKey.clear();
}

bool NuvRenderer::renderViewFrame(QImage& target, const QRect& tile)
{
    m_bViewFrame = true;
    const bool opaque = render(target, tile);
    m_bViewFrame = false;
    return opaque;
}

bool NuvRenderer::render(QImage& target, const QRect& tile)
{
    // The window thread's own time: a busy machine's frame has as much left.
    const qint64 frameStarted = threadTimeNs();
    prepare();
    NuvPresentation* doc = m_pWidget->m_pPresentation;
    if (!doc || target.isNull()) {
        target.fill(0);
        return false;
    }
    QByteArray key = underlayKey(tile);
    if (!key.isEmpty() && key == m_underlayKey && m_underlay.size() == target.size() &&
        m_underlay.format() == target.format()) {
        target = m_underlay;
        finish(target, tile, m_underlayScene);
        return m_bUnderlayOpaque;
    }
    Scene scene;
    // The view's own frames draw a model or a large picture when its read
    // ends; other renders wait for it.
    std::unique_ptr<NuvPictureLoader::Waiting> waiting(m_bViewFrame ? nullptr : new NuvPictureLoader::Waiting);
    const bool built = !sceneStillArriving(key, scene);
    if (built) {
        m_bWaitForModels = !m_bViewFrame;
        buildScene(scene);
        m_bWaitForModels = false;
        m_nTriangles = 0;
        for (const Item& item : scene.items)
            m_nTriangles += NuvOgreScene::trianglesOf(item);
    }
    const bool background = doc->useBackGround();
    if (!m_pScene)
        m_pScene.reset(new NuvOgreScene);
    if (built)
        holdPictures(scene);
    m_pScene->setPictureSides(m_sides, m_nRenderSide);
    m_background.setPictureSide(backgroundSide());
    updateVideoFrames(scene.items);
    // A view's frame uploads new objects for a moment; the rest come in the
    // frames after it, and the soft shadow of all of them in the frame after
    // the last, laid under its picture.
    m_nUploadMs = m_bViewFrame ? kViewUploadMs : -1;
    const bool wasIncomplete = m_bIncomplete;
    const bool casts = castsShadow(scene);
    // A plain colour is the clear colour of the render; anything else (and
    // a colour under a shadow) is painted under the scene, which is then
    // rendered on a transparent clear. Frames that leave the shadow for
    // later clear alike, so the one that adds it keeps their layer.
    QColor clear = Qt::transparent;
    const bool solid = background && !casts && NuvBackgroundPainter::solidColour(doc, clear);
    if (!solid)
        clear = Qt::transparent;
    const bool reused = drawnButShadow(key, target);
    if (!reused) {
        const qint64 frameMs = (threadTimeNs() - frameStarted) / 1000000;
        const qint64 newCost = m_bViewFrame ? qMax(kLeastNewCost, (kViewFrameMs - frameMs) * kTrianglesPerMs) : -1;
        m_bUploadsLeft = m_pScene->sync(scene.items, m_fTime, m_nUploadMs, newCost) > 0;
        renderScene(scene, tile, clear, target);
    }
    const bool coming = m_bViewFrame && (m_bMeshesPending || m_bUploadsLeft);
    const bool shadowLater = casts && (coming || (m_bViewFrame && wasIncomplete && !reused));
    m_bIncomplete = m_bMeshesPending || m_bUploadsLeft || shadowLater;
    m_bDrawAgain = m_bUploadsLeft || (shadowLater && !m_bMeshesPending);
    if (shadowLater && !coming && !key.isEmpty()) {
        m_shadowless = target.copy();
        m_shadowlessKey = key;
    }
    // Made after the frame's own render: it places only the objects that
    // cast it.
    const QImage shadow = shadowLater ? QImage() : dropShadow(scene, tile);
    keepArriving(key, scene);

    QPainter p(&target);
    p.setCompositionMode(QPainter::CompositionMode_DestinationOver);
    if (!shadow.isNull())
        p.drawImage(0, 0, shadow);
    if (background && !solid) {
        m_background.setVideoTime(videoTime());
        m_background.paint(p, doc, m_area, tile, m_fTime);
    }
    p.end();
    if (key.isEmpty() || m_bIncomplete) {
        dropUnderlay();
    } else {
        m_underlay = target.copy();
        m_underlayKey = std::move(key);
        m_underlayScene = scene;
        m_bUnderlayOpaque = background;
    }
    finish(target, tile, scene);
    // Caches count frames that built a scene: one taken again used nothing.
    if (built) {
        NuvOutline::sweep();
        NuvNodeMeshes::sweep();
        m_looks.sweep();
    }
    return background;
}

// The overlays and the stamp over the picture.
void NuvRenderer::finish(QImage& target, const QRect& tile, const Scene& scene)
{
    QPainter p(&target);
    p.translate(-tile.topLeft());
    p.setRenderHint(QPainter::Antialiasing, true);
    if (!m_pWidget->m_bExportRender)
        drawOverlays(p, scene);
    if (stampEnabled())
        drawStamp(p);
}

// ---------------------------------------------------------------- overlays

QVector<QPointF> NuvRenderer::lightGizmos() const
{
    QVector<QPointF> points;
    NuvPresentation* doc = m_pWidget->m_pPresentation;
    if (!doc)
        return points;
    const Ogre::Vector3 origin = m_view * Ogre::Vector3::ZERO;
    const double reach = origin.z < -kNear ? m_projector.unitsPerPixel(-origin.z) * m_area.height() * 0.3 : 0;
    for (const NuvLightNode* light : doc->m_lights) {
        const Ogre::Vector3 p = m_view * (lightDirection(light) * Ogre::Real(reach));
        points.append(p.z < -kNear ? m_projector.project(p.x, p.y, p.z) : QPointF(-1e6, -1e6));
    }
    return points;
}

void NuvRenderer::drawOverlays(QPainter& p, const Scene& scene)
{
    NuvManipulator* manipulator = m_pWidget->m_pManipulator;
    NuvPresentation* doc = m_pWidget->m_pPresentation;
    if (!manipulator || !doc)
        return;
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    if (manipulator->selectionShown()) {
        QPen pen(kSelectionColour, 0, Qt::DashLine);
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        for (NuvNode* node : manipulator->m_selNodes) {
            const QRectF b = scene.bounds.value(node);
            if (!b.isNull())
                p.drawRect(b.toAlignedRect().adjusted(0, 0, -1, -1));
        }
    }
    NuvNode* current = manipulator->currentNode();
    if (current && manipulator->m_pSceneNode->isVisible() && manipulator->manipulatorShown()) {
        // The move gizmo: the node's axes from its centre.
        Ogre::Affine3 world = Ogre::Affine3::IDENTITY;
        for (NuvNode* n = current; n && n->m_pParentNode; n = n->m_pParentNode)
            world = Ogre::Affine3(n->getPosition(), n->getOrientation()) * world;
        const Ogre::Vector3 centre = m_view * world.getTrans();
        if (centre.z < -kNear) {
            const double length = m_projector.unitsPerPixel(-centre.z) * 40;
            const QPointF o = m_projector.project(centre.x, centre.y, centre.z);
            const QColor colours[3] = {Qt::red, Qt::green, Qt::blue};
            for (int axis = 0; axis < 3; ++axis) {
                Ogre::Vector3 dir = world.linear().GetColumn(axis);
                dir.normalise();
                const Ogre::Vector3 tip = m_view * (world.getTrans() + dir * Ogre::Real(length));
                if (tip.z >= -kNear)
                    continue;
                p.setPen(QPen(colours[axis], 2));
                p.drawLine(o, m_projector.project(tip.x, tip.y, tip.z));
            }
        }
    }
    if (manipulator->m_bEditLight) {
        const Ogre::Vector3 origin = m_view * Ogre::Vector3::ZERO;
        const QPointF o = origin.z < -kNear ? m_projector.project(origin.x, origin.y, origin.z) : QPointF();
        const QVector<QPointF> gizmos = lightGizmos();
        for (int i = 0; i < gizmos.size(); ++i) {
            const NuvLightNode* light = doc->m_lights[i];
            const QColor colour = light->m_bEnabled ? light->m_diffuse : QColor(90, 90, 90);
            p.setPen(QPen(colour, 1, Qt::DotLine));
            p.drawLine(o, gizmos[i]);
            p.setPen(QPen(Qt::black, 1));
            p.setBrush(colour);
            p.drawEllipse(gizmos[i], 7, 7);
        }
    }
    p.restore();
}

void NuvRenderer::drawStamp(QPainter& p)
{
    const QRect& frame = m_projector.frame();
    const int side = qMax(16, frame.height() / 32);
    const int ms = int(std::lround(m_fTime * 1000));
    p.fillRect(QRect(frame.topLeft(), QSize(side, side)), QColor((ms >> 16) & 255, (ms >> 8) & 255, ms & 255));
}

// ---------------------------------------------------------------- picking

NuvNode* NuvRenderer::pickNode(const QPointF& pos)
{
    prepare();
    Scene scene;
    buildScene(scene);
    // The nearest mesh the view ray through the point meets.
    const Ogre::Affine3 toWorld = m_view.inverse();
    const Ogre::Vector3 direction = toWorld.linear() * m_projector.rayThrough(pos);
    NuvNode* hit = nullptr;
    double hitDistance = 1e300;
    for (const Item& item : scene.items) {
        const Ogre::Affine3 toLocal = item.world.inverse();
        const Ogre::Ray ray(toLocal * m_cameraPos, toLocal.linear() * direction);
        const double t = item.meshes->intersect(ray, item.part, item.parts);
        if (t < 0)
            continue;
        const double distance = -(m_view * (item.world * ray.getPoint(Ogre::Real(t)))).z;
        if (distance > 0 && distance < hitDistance) {
            hitDistance = distance;
            hit = item.node;
        }
    }
    if (hit)
        return topLevel(hit);
    // Then the nearest item whose box holds the point.
    int nearest = -1;
    for (int i = 0; i < scene.items.size(); ++i)
        if (scene.itemBounds[i].contains(pos) && (nearest < 0 || scene.depths[i] < scene.depths[nearest]))
            nearest = i;
    return nearest < 0 ? nullptr : topLevel(scene.items[nearest].node);
}

int NuvRenderer::pickLight(const QPointF& pos)
{
    prepare();
    const QVector<QPointF> gizmos = lightGizmos();
    for (int i = 0; i < gizmos.size(); ++i)
        if (QLineF(gizmos[i], pos).length() <= 10)
            return i;
    return -1;
}

QRectF NuvRenderer::nodesBounds(const QVector<NuvNode*>& nodes)
{
    prepare();
    Scene scene;
    QRectF united;
    for (NuvNode* node : nodes) {
        Ogre::Affine3 parent;
        double alpha = 1;
        if (!node || scene.bounds.contains(node) || !parentPlace(node, parent, alpha))
            continue;
        QVector<Shown> shown;
        collect(node, parent, alpha, shown);
        addShown(shown, scene);
        const QRectF b = scene.bounds.value(node);
        if (!b.isNull())
            united = united.isNull() ? b : united.united(b);
    }
    return united;
}

bool NuvRenderer::parentPlace(const NuvNode* node, Ogre::Affine3& world, double& alpha) const
{
    NuvSlide* slide = currentSlide();
    QVector<NuvNode*> parents;
    for (NuvNode* p = node->m_pParentNode; p; p = p->m_pParentNode)
        parents.prepend(p);
    if (!slide || parents.isEmpty() || parents.first() != slide->m_pRoot)
        return false;
    world = NuvKeyFrameAnimation::pose(slide->m_pRoot).local;
    alpha = 1;
    for (int i = 1; i < parents.size(); ++i) {
        const NuvKeyFrameAnimation::NuvNodePose pose = NuvKeyFrameAnimation::pose(parents[i]);
        world = world * pose.local;
        alpha *= pose.alpha;
        if (!parents[i]->isVisible() || alpha <= 0)
            return false;
    }
    return true;
}
