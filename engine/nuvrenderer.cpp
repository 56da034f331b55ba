/*
 * Software renderer of the current slide into a QImage tile with QPainter. prepare reads the
 * camera and the slide time. buildScene walks the node tree, combining transforms and opacity, and
 * makes items for shape, text and box outlines, plus mirrored reflections and per-letter copies;
 * it places them in camera space and sorts them far to near. render paints the cached background,
 * then each item as stacked projected slices of its extruded outline (back cap, sides, bevel
 * insets, front cap), then the selection, gizmo and light overlays unless exporting. Picking and
 * bounds queries rebuild the same scene.
 */
#include "nuvrenderer.h"

#include "nuvattribute.h"
#include "nuvkeyframeanimation.h"
#include "nuvlightnode.h"
#include "nuvmanipulator.h"
#include "nuvmaterial.h"
#include "nuvnode.h"
#include "nuvoutline.h"
#include "nuvpresentation.h"
#include "nuvpresetanimation.h"
#include "nuvscenenode.h"
#include "nuvshapeelement.h"
#include "nuvslide.h"
#include "nuvstrutil.h"
#include "nuvtextelement.h"
#include "nuvxmlutil.h"
#include "qogreglwidget.h"

#include <OgreCamera.h>
#include <QPainter>
#include <QtMath>
#include <algorithm>
#include <cmath>

namespace {

// The camera looks down -z; any point with z above -kNear counts as too close or behind, and its
// item is dropped.
const double kNear = 1.0;
const int kMaxSideSlices = 32;
const int kMaxBevelSlices = 16;
// Side slices keep antialiasing while their outlines add up to no more
// pixels than this (about 8 ms of raster work).
const double kSmoothSideBudget = 200000;
const QColor kSelectionColour(0xFF, 0x80, 0x00);
// Below this cosine between a face and the view, the sides are also stroked,
// so an object seen edge-on keeps a solid side.
const double kEdgeOnCosine = 0.35;

// The box behind a text only shows when its style gives it an alpha.
double defaultAlpha(const NuvNode* node, NuvOutline::Kind kind)
{
    // Only the shape box behind a node whose subtype is "text" defaults to transparent.
    const bool textBox = kind == NuvOutline::Shape && node->m_pText &&
                         node->m_pAttribute->attrValue("subtype", "") == QLatin1String("text");
    return textBox ? 0.0 : 1.0;
}

// Null for boxes and for a kind whose element the node lacks.
const NuvAttribute* elementAttributes(const NuvNode* node, NuvOutline::Kind kind)
{
    if (kind == NuvOutline::Shape && node->m_pShape)
        return node->m_pShape->m_pAttribute;
    if (kind == NuvOutline::Text && node->m_pText)
        return node->m_pText->m_pAttribute;
    return nullptr;
}

// With both alphas at zero there is nothing to paint and addItems drops the item; boxes always
// show.
bool showsMaterial(const NuvNode* node, NuvOutline::Kind kind)
{
    const NuvAttribute* a = elementAttributes(node, kind);
    if (!a)
        return true;
    const double def = defaultAlpha(node, kind);
    return a->attrValue("fillalpha", def, true) > 0 || a->attrValue("bevelalpha", def, true) > 0;
}

bool stampEnabled()
{
    // The stamp is drawn only when the variable is exactly "1".
    return qgetenv("NUV_RENDER_STAMP") == "1";
}

// How far a bevel slice at relative distance u from the front (0 front, 1
// the bevel's back end) is drawn inside the outline, as a share of the
// bevel height: a quarter circle or a straight chamfer.
double bevelInset(double u, bool round)
{
    // The front (u = 0) is inset by the full bevel height and the back end (u = 1) not at all. At
    // u = 0.5 a chamfer insets 0.5 and a round bevel insets 1 - sqrt(0.75) ≈ 0.134.
    u = qBound(0.0, u, 1.0);
    return round ? 1.0 - std::sqrt(qMax(0.0, 1.0 - (1.0 - u) * (1.0 - u))) : 1.0 - u;
}

QColor tinted(const QColor& c, const double tint[3], bool opaque)
{
    // Each channel is scaled and clamped, so 200 × 1.4 = 280 becomes 255; alpha is kept unless
    // opaque is set.
    auto ch = [](int v, double k) { return qBound(0, int(std::lround(v * k)), 255); };
    return QColor(ch(c.red(), tint[0]), ch(c.green(), tint[1]), ch(c.blue(), tint[2]), opaque ? 255 : c.alpha());
}

Ogre::Vector3 lightDirection(const NuvLightNode* light)
{
    // Theta is measured from the +y axis and phi turns about it: theta 0 points straight up (0, 1,
    // 0), and theta 90 with phi 0 points along +x.
    const double phi = qDegreesToRadians(double(light->m_fAngleX));
    const double theta = qDegreesToRadians(double(light->m_fAngleY));
    return Ogre::Vector3(Ogre::Real(std::sin(theta) * std::cos(phi)), Ogre::Real(std::cos(theta)),
                         Ogre::Real(std::sin(theta) * std::sin(phi)));
}

} // namespace

struct NuvRenderer::Item
{
    // One drawable: a node's outline of one kind, limited to a run of its parts.
    NuvNode* node = nullptr;
    NuvOutline::Kind kind = NuvOutline::Shape;
    const NuvOutline* outline = nullptr;
    int firstPart = 0; // the parts drawn (the typewriter shows a share,
    int partCount = 0; // a letter animated on its own is one part)
    QRectF box;        // their bounds, in the node's units
    // world places the item in the scene and toCamera is the view times world; both are set by
    // placeItem.
    Ogre::Affine3 world;
    Ogre::Affine3 toCamera;
    // The extrusion along local z, from -depth/2 to +depth/2; 0 means flat.
    double depth = 0;
    double alpha = 1;
    // Camera z of the box centre; more negative is farther, so an ascending sort draws far to
    // near.
    double sortZ = 0;
    // The largest pixels per outline unit over the box corners, which sets flattening detail and
    // slice counts.
    double pixelsPerUnit = 1;
    QRectF bounds; // pixels of the area
    bool inView = false;
};

// A slice plane: camera space = a·x + b·y + c for the outline's (x, y),
// with the outline moved inwards by an inset (bevels).
struct NuvRenderer::Plane
{
    // One row per camera axis: a and b are the x and y columns of toCamera, and c folds the
    // slice's z into the translation.
    double a[3], b[3], c[3];
    double inset = 0;
};

struct NuvRenderer::Scene
{
    QVector<Item> items;
    // Filled for the node and each ancestor below the slide root; reflections do not add to it.
    QHash<NuvNode*, QRectF> bounds; // a node with its children
};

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

// Must run before building or drawing, since placement and projection read m_view and m_projector;
// render, pickNode, pickLight and nodeBounds each call it first.
void NuvRenderer::prepare()
{
    Ogre::Camera* camera = m_pWidget->getCamera();
    m_view = camera->getViewMatrix();
    // The camera position in world space is the translation of the inverted view.
    m_cameraPos = m_view.inverse().getTrans();
    m_projector.setup(m_area, NuvProjector::documentAspect(m_pWidget->m_pPresentation),
                      camera->getFOVy().valueRadians());
    NuvSlide* slide = currentSlide();
    m_fTime = slide ? slide->m_fCurPos : 0;
}

// ---------------------------------------------------------------- scene list

// The visible objects of the current slide, far to near (ties keep document
// order), each placed in camera space.
void NuvRenderer::buildScene(Scene& scene)
{
    NuvSlide* slide = currentSlide();
    if (!slide)
        return;
    // The root's pose applies to everything below it, but the root itself yields no items.
    const Ogre::Affine3 root = NuvKeyFrameAnimation::pose(slide->m_pRoot).local;
    for (NuvNode* node : slide->m_pRoot->m_children)
        collect(node, root, 1.0, scene);
    std::stable_sort(scene.items.begin(), scene.items.end(),
                     [](const Item& a, const Item& b) { return a.sortZ < b.sortZ; });
}

void NuvRenderer::collect(NuvNode* node, const Ogre::Affine3& parent, double parentAlpha, Scene& scene)
{
    // An invisible node hides its whole subtree.
    if (!node->isVisible())
        return;
    // Stored transform and opacity with the key frames and the preset
    // animation at the slide's time.
    const NuvKeyFrameAnimation::NuvNodePose pose = NuvKeyFrameAnimation::pose(node);
    const Ogre::Affine3 world = parent * pose.local;
    const double alpha = parentAlpha * pose.alpha;
    // Children multiply by this alpha, so the subtree is pruned too. For example a parent at 0.5
    // with a child pose of 0.4 draws the child at 0.2.
    if (alpha <= 0)
        return;
    addItems(node, world, alpha, scene);
    for (NuvNode* child : node->m_children)
        collect(child, world, alpha, scene);
}

void NuvRenderer::addItems(NuvNode* node, const Ogre::Affine3& world, double alpha, Scene& scene)
{
    const QString type = node->type();
    // Negative depths clamp to 0; the default is 1.
    const double nodeDepth = qMax(0.0, node->m_pAttribute->attrValue("depth", 1.0));
    QVector<Item> own;
    auto add = [&](NuvOutline::Kind kind, double depth) {
        Item item;
        item.node = node;
        item.kind = kind;
        item.outline = NuvOutline::of(node, kind);
        // For a typewriter reveal of 0.5 over 11 parts, floor(5.5 + 1e-6) = 5; the epsilon keeps a
        // product such as 2.9999999 from dropping to 2.
        item.partCount = item.outline->parts().size();
        // The typewriter shows a leading share of the letters.
        if (kind == NuvOutline::Text && node->m_anim.textReveal < 1)
            item.partCount = int(std::floor(item.partCount * qMax(0.0f, node->m_anim.textReveal) + 1e-6));
        item.box = item.outline->bounds();
        item.world = world;
        item.depth = depth;
        item.alpha = alpha;
        // The part count and box are set before this test, but empty outlines and invisible
        // materials go no further.
        if (item.outline->isEmpty() || !showsMaterial(node, kind))
            return;
        // A negative letterTime means the node has no letter animation.
        if (node->m_anim.letterTime < 0)
            own.append(item);
        else
            addAnimatedLetters(item, kind == NuvOutline::Text, own);
    };
    if (type == QLatin1String("basenode")) {
        if (node->m_pShape)
            add(NuvOutline::Shape, nodeDepth);
        if (NuvTextElement* text = node->m_pText) {
            const NuvAttribute* a = text->m_pAttribute;
            // The text is extruded only when its type is 1, then by its own depth; otherwise it is
            // flat.
            add(NuvOutline::Text, a->attrValue("type", 0) == 1 ? qMax(0.0, a->attrValue("depth", 0.0)) : 0.0);
        }
    } else if (type == QLatin1String("imagenode") || type == QLatin1String("videonode")) {
        // Images and videos are flat boxes, models are boxes of the node's depth, and other types
        // add no items while their children are still collected.
        add(NuvOutline::Box, 0);
    } else if (type == QLatin1String("modelnode")) {
        add(NuvOutline::Box, nodeDepth);
    }

    // A reflection is a mirrored copy below the node, drawn before it.
    const NuvAttribute* a = node->m_pAttribute;
    if (a->attrValue("reflection", 0) == 1 && !own.isEmpty()) {
        // Finds the lowest world y over all corners of the node's items, then mirrors about a
        // plane half the reflection distance below it: y' = 2·plane - y. With lowest 0 and
        // distance 1, the plane is -0.5 and a point at y = 0 lands at -1.
        double lowest = 1e30;
        for (const Item& item : own) {
            const QRectF& b = item.box;
            for (double x : {b.left(), b.right()})
                for (double y : {b.top(), b.bottom()})
                    for (double z : {-item.depth / 2, item.depth / 2})
                        lowest = qMin(lowest, double((world * Ogre::Vector3(Ogre::Real(x), Ogre::Real(y), Ogre::Real(z))).y));
        }
        const double plane = lowest - a->attrValue("reflectiondistance", 1.0) / 2;
        const Ogre::Affine3 mirror(1, 0, 0, 0, 0, -1, 0, Ogre::Real(2 * plane), 0, 0, 1, 0);
        const double fade = qBound(0.0, a->attrValue("reflectionfade", 0.5), 1.0);
        for (Item item : own) {
            item.world = mirror * item.world;
            item.alpha *= fade;
            // Reflections are appended before the node's own items, so they come first on equal
            // depth, and they never enter scene.bounds.
            if (placeItem(item) && item.alpha > 0)
                scene.items.append(item);
        }
    }
    for (Item& item : own) {
        if (!placeItem(item))
            continue;
        scene.items.append(item);
        // Grows the bounds of the node and of every ancestor, stopping before the slide root,
        // which has no parent.
        for (NuvNode* n = node; n && n->m_pParentNode; n = n->m_pParentNode) {
            QRectF& b = scene.bounds[n];
            b = b.isNull() ? item.bounds : b.united(item.bounds);
        }
    }
}

// A node animated letter by letter: each letter of its text is an item of
// its own, turned, scaled and moved about its centre at the node's time less
// its delay; anything else of the node moves as a whole. Each letter plays
// one pass and then keeps its last state, until the slide starts over.
void NuvRenderer::addAnimatedLetters(const Item& whole, bool letters, QVector<Item>& out) const
{
    // A letter's time is capped at passEnd = delay (at least 0) plus length (default 3), so past
    // that point it holds its final state.
    const NuvAttribute* a = whole.node->m_pAttribute;
    const bool noDefault = m_pWidget->m_bNoDefaultAnimate;
    const float t = whole.node->m_anim.letterTime;
    const float passEnd = qMax(0.0f, a->attrValue("animatedelay", 0.0f)) + a->attrValue("animatelen", 3.0f);
    auto place = [&](Item item, const QPointF& centre, float time) {
        NuvAnimState state;
        NuvPresetAnimation::evaluateLetter(a, qMin(time, passEnd), noDefault, state);
        // Moves the centre to the origin, applies the animated scale and rotation, then moves back
        // with the offset added, so letters turn and scale about their own centres.
        const Ogre::Vector3 c(Ogre::Real(centre.x()), Ogre::Real(centre.y()), 0);
        item.world = whole.world * Ogre::Affine3(c + state.offset, state.rotation, state.scale) *
                     Ogre::Affine3(-c, Ogre::Quaternion::IDENTITY);
        item.alpha *= state.alpha;
        if (item.alpha > 0)
            out.append(item);
    };
    // A non-text item with letter animation moves as a whole about its box centre at the node's
    // time.
    if (!letters) {
        place(whole, whole.box.center(), t);
        return;
    }
    const float delay = NuvPresetAnimation::letterDelay(a);
    for (int i = 0; i < whole.partCount; ++i) {
        Item letter = whole;
        letter.firstPart = i;
        letter.partCount = 1;
        letter.box = whole.outline->parts()[i].bounds;
        // Letter i lags by i delays: with a delay of 0.1 and t = 1, letter 3 is evaluated at 0.7.
        place(letter, letter.box.center(), t - i * delay);
    }
}

// Camera-space placement: pixel bounds from the corners of the extruded
// outline box, the scale used for flattening and the depth for sorting.
bool NuvRenderer::placeItem(Item& item) const
{
    // Returns false, and sets inView to false, as soon as any corner of the extruded box is too
    // close; otherwise it fills the pixel bounds, pixelsPerUnit and sortZ.
    item.toCamera = m_view * item.world;
    const QRectF& b = item.box;
    item.sortZ = (item.toCamera * Ogre::Vector3(Ogre::Real(b.center().x()), Ogre::Real(b.center().y()), 0)).z;
    const Ogre::Matrix3 linear = item.toCamera.linear();
    double columnScale = 0;
    for (int c = 0; c < 3; ++c)
        columnScale = qMax(columnScale, double(linear.GetColumn(c).length()));
    double minX = 1e30, minY = 1e30, maxX = -1e30, maxY = -1e30, ppu = 0;
    for (double x : {b.left(), b.right()})
        for (double y : {b.top(), b.bottom()})
            for (double z : {-item.depth / 2, item.depth / 2}) {
                const Ogre::Vector3 p = item.toCamera * Ogre::Vector3(Ogre::Real(x), Ogre::Real(y), Ogre::Real(z));
                if (p.z > -kNear)
                    return item.inView = false;
                const QPointF s = m_projector.project(p.x, p.y, p.z);
                minX = qMin(minX, s.x()), maxX = qMax(maxX, s.x());
                minY = qMin(minY, s.y()), maxY = qMax(maxY, s.y());
                // The nearest corner gives the largest scale: with a focal length of 800, a corner
                // at z = -10 and a scale of 1, that is 80 pixels per unit.
                ppu = qMax(ppu, m_projector.focal() / -p.z * columnScale);
            }
    // One pixel of margin for antialiased edges.
    item.bounds = QRectF(QPointF(minX, minY), QPointF(maxX, maxY)).adjusted(-1, -1, 1, 1);
    item.pixelsPerUnit = ppu;
    return item.inView = true;
}

// ---------------------------------------------------------------- frame

void NuvRenderer::render(QImage& target, const QRect& tile)
{
    // target holds the tile only: the painter is shifted by the tile's corner so that everything
    // draws in whole-area coordinates and is clipped to the tile.
    prepare();
    QPainter p(&target);
    p.translate(-tile.topLeft());
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setClipRect(tile);

    drawBackground(p, tile);

    Scene scene;
    buildScene(scene);
    for (const Item& item : scene.items)
        drawItem(p, item, tile);
    // Export renders leave out selection, gizmos and light handles.
    if (!m_pWidget->m_bExportRender)
        drawOverlays(p, scene);
    if (stampEnabled())
        drawStamp(p);
    p.end();
    NuvOutline::sweep();
}

// Draws into a transparent layer over rect and composites it once at the given opacity, so
// overlapping fills inside do not compound their transparency. An empty rect or zero opacity draws
// nothing.
void NuvRenderer::layered(QPainter& p, const QRect& rect, double opacity, const std::function<void(QPainter&)>& draw)
{
    if (rect.isEmpty() || opacity <= 0)
        return;
    QImage layer(rect.size(), QImage::Format_ARGB32_Premultiplied);
    layer.fill(0);
    QPainter lp(&layer);
    lp.setRenderHints(p.renderHints());
    lp.translate(-rect.topLeft());
    draw(lp);
    lp.end();
    p.save();
    p.setOpacity(opacity);
    p.drawImage(rect.topLeft(), layer);
    p.restore();
}

// ---------------------------------------------------------------- background

void NuvRenderer::drawBackground(QPainter& p, const QRect& tile)
{
    // Without a document, or with the background switched off, the target keeps whatever it held.
    NuvPresentation* doc = m_pWidget->m_pPresentation;
    if (!doc || !doc->useBackGround())
        return;
    const NuvAttribute* bg = doc->m_pBackground->m_pAttribute;
    const QString type = bg->attrValue("backgroundtype", "color", true);
    if (type == QLatin1String("color")) {
        // The stored alpha is kept in the document but the colour is opaque.
        const Ogre::ColourValue c = bg->attrValue("backgroundcolor", Ogre::ColourValue::Black);
        QColor colour = QColor::fromRgbF(qBound(0.0f, c.r, 1.0f), qBound(0.0f, c.g, 1.0f), qBound(0.0f, c.b, 1.0f));
        // Fills the whole area; the clip keeps it to the tile.
        p.fillRect(QRect(QPoint(0, 0), m_area), colour);
        return;
    }
    const QImage image = backgroundImage(tile);
    if (!image.isNull())
        p.drawImage(tile.topLeft(), image);
}

// Background kinds painted from textures or gradients, for the tile; the
// last one is kept, since it only changes with the area, tile or define.
QImage NuvRenderer::backgroundImage(const QRect& tile)
{
    // The cache key holds the type, the area size, the tile rectangle and every background
    // attribute, plus the slide time for sky and dynamic backgrounds (to 17 digits, so any change
    // of time is a new key). An unchanged key returns the last image without repainting.
    NuvPresentation* doc = m_pWidget->m_pPresentation;
    const NuvAttribute* bg = doc->m_pBackground->m_pAttribute;
    const QString type = bg->attrValue("backgroundtype", "color", true);
    NuvMaterial::Source source{m_pWidget->m_pTheme, QString(), doc->m_szFile, m_fTime};
    auto material = [&](const QString& define, const QString& suffix, NuvMaterial& m) {
        QMap<QString, QString> attrs;
        getXmlAttribute(define, attrs);
        m.setTexture(attrs.value("texture" + suffix), source);
        m.setRepeat(false);
        m.setTransform(attrs.value("texturetransform" + suffix), attrs.value("textureanimation" + suffix), m_fTime);
        // True when the material has a texture or gradient to paint rather than a plain colour.
        return !m.isSolid();
    };
    QString key = type + '\n' + QString::number(m_area.width()) + 'x' + QString::number(m_area.height()) + '\n' +
                  QString::number(tile.x()) + ',' + QString::number(tile.y()) + ',' + QString::number(tile.width()) +
                  ',' + QString::number(tile.height());
    for (auto it = bg->begin(); it != bg->end(); ++it)
        key += '\n' + it.key() + '=' + it.value();
    // Materials may scroll with time.
    if (type == QLatin1String("sky") || type == QLatin1String("dynamic"))
        key += '\n' + QString::number(m_fTime, 'g', 17);
    if (key == m_szBackgroundKey)
        return m_background;

    QImage out(tile.size(), QImage::Format_ARGB32_Premultiplied);
    // Starts black, so a kind that paints nothing, or a video, leaves black.
    out.fill(Qt::black);
    const QRectF area(QPointF(0, 0), QSizeF(m_area));
    // Covers a rectangle of the area with the material's picture (or spreads
    // its gradient over it), keeping the picture's proportions.
    auto cover = [&](const NuvMaterial& m, const QRectF& rect) {
        QSizeF pic = m.pictureSize().isEmpty() ? rect.size() : QSizeF(m.pictureSize());
        // The larger of the two ratios makes the picture cover the rectangle and crops the excess,
        // centred. A 1600×900 area with an 800×800 picture gives s = 2, so 1600×1600 with its
        // origin at y = -350.
        const double s = qMax(rect.width() / pic.width(), rect.height() / pic.height());
        pic *= s;
        const QPointF origin = rect.center() - QPointF(pic.width() / 2, pic.height() / 2);
        const QTransform toUv = QTransform::fromTranslate(-origin.x(), -origin.y()) *
                                QTransform::fromScale(1 / pic.width(), 1 / pic.height());
        // Only the part of the rectangle inside the tile is painted.
        const QRect part = rect.toAlignedRect().intersected(tile);
        if (part.isEmpty())
            return QImage();
        return m.paint(part, toUv, rect.center());
    };
    QPainter p(&out);
    p.translate(-tile.topLeft());
    if (type == QLatin1String("gradient")) {
        NuvMaterial m;
        m.setBoxSize(area.size());
        m.setTexture(bg->attrValue("backgroundgradient", "<custome/>", true), source);
        m.setRepeat(false);
        p.drawImage(tile.topLeft(), cover(m, area));
    } else if (type == QLatin1String("image")) {
        NuvMaterial m;
        m.setPicture(bg->attrValue("backgroundimage", ""), source);
        if (!m.isSolid())
            p.drawImage(tile.topLeft(), cover(m, area));
    } else if (type == QLatin1String("sky")) {
        // Sky fills the top half and the floor the bottom half; a define of "close" leaves that
        // half black.
        const QRectF halves[2] = {QRectF(0, 0, area.width(), area.height() / 2),
                                  QRectF(0, area.height() / 2, area.width(), area.height() / 2)};
        const char* keys[2] = {"skymaterial", "floormaterial"};
        for (int i = 0; i < 2; ++i) {
            NuvMaterial m;
            const QString define = bg->attrValue(keys[i], "close");
            const QRect part = halves[i].toAlignedRect().intersected(tile);
            if (define != QLatin1String("close") && material(define, QString(), m) && !part.isEmpty())
                p.drawImage(part.topLeft(), cover(m, halves[i]));
        }
    } else if (type == QLatin1String("dynamic")) {
        const QString define = bg->attrValue("dynamicmaterial", "");
        NuvMaterial base, over;
        if (material(define, QString(), base))
            p.drawImage(tile.topLeft(), cover(base, area));
        if (material(define, "1", over)) {
            // The second material of a dynamic background darkens the first by multiplying.
            p.setCompositionMode(QPainter::CompositionMode_Multiply);
            p.drawImage(tile.topLeft(), cover(over, area));
        }
    }
    // A video background shows black until video frames can be decoded.
    p.end();
    m_szBackgroundKey = key;
    m_background = out;
    return out;
}

// ---------------------------------------------------------------- objects

void NuvRenderer::shade(const Item& item, bool frontVisible, double out[3]) const
{
    // Lights the item with a constant ambient of 0.3, diffuse 0.8·max(0, N·L) and specular
    // 0.3·max(0, N·H)^20 for each enabled light, coloured by the light. N is the local +z, turned
    // round when the back faces the camera. Totals can pass 1: one white light along N seen
    // head-on gives 1.4, which tinted() clamps.
    Ogre::Vector3 n = item.world.linear() * Ogre::Vector3::UNIT_Z;
    n.normalise();
    if (!frontVisible)
        n = -n;
    Ogre::Vector3 v = m_cameraPos - item.world.getTrans();
    v.normalise();
    out[0] = out[1] = out[2] = 0.3;
    NuvPresentation* doc = m_pWidget->m_pPresentation;
    for (const NuvLightNode* light : doc->m_lights) {
        if (!light->m_bEnabled)
            continue;
        const Ogre::Vector3 l = lightDirection(light);
        Ogre::Vector3 h = l + v;
        h.normalise();
        const double diffuse = qMax(0.0, double(n.dotProduct(l))) * 0.8;
        const double specular = std::pow(qMax(0.0, double(n.dotProduct(h))), 20) * 0.3;
        const QColor& d = light->m_diffuse;
        const QColor& s = light->m_specular;
        out[0] += d.redF() * diffuse + s.redF() * specular;
        out[1] += d.greenF() * diffuse + s.greenF() * specular;
        out[2] += d.blueF() * diffuse + s.blueF() * specular;
    }
}

NuvRenderer::Plane NuvRenderer::slicePlane(const Item& item, double z, double inset)
{
    // For a point (x, y) at the given z: camera = a·x + b·y + c, with the z column and the
    // translation folded into c.
    const Ogre::Matrix4 m(item.toCamera);
    Plane pl;
    for (int r = 0; r < 3; ++r) {
        pl.a[r] = m[r][0];
        pl.b[r] = m[r][1];
        pl.c[r] = m[r][2] * z + m[r][3];
    }
    pl.inset = inset;
    return pl;
}

QPainterPath NuvRenderer::projectPart(const NuvOutline::Flat& flat, int part, const Plane& pl) const
{
    // Each element of the part (indexed from partFirst in insetStep) moves inwards by the inset,
    // capped at that part's insetLimit, goes to camera space, and is divided by depth: s = f / -z,
    // with y flipped because screen y grows downward.
    const QPainterPath& path = flat.parts[part];
    QPainterPath out = path;
    const double f = m_projector.focal();
    const QPointF centre = m_projector.centre();
    const int first = flat.partFirst[part];
    const double inset = qMin(pl.inset, flat.insetLimit[part]);
    for (int i = 0, n = path.elementCount(); i < n; ++i) {
        const QPainterPath::Element& e = path.elementAt(i);
        double x = e.x, y = e.y;
        if (inset > 0) {
            x += flat.insetStep[first + i].x() * inset;
            y += flat.insetStep[first + i].y() * inset;
        }
        const double cx = pl.a[0] * x + pl.b[0] * y + pl.c[0];
        const double cy = pl.a[1] * x + pl.b[1] * y + pl.c[1];
        const double cz = pl.a[2] * x + pl.b[2] * y + pl.c[2];
        const double s = f / -cz;
        out.setElementPositionAt(i, centre.x() + s * cx, centre.y() - s * cy);
    }
    return out;
}

QVector<QPainterPath> NuvRenderer::projectSlice(const Item& item, const NuvOutline::Flat& flat, const Plane& pl) const
{
    QVector<QPainterPath> parts;
    // Only the item's run of parts, from firstPart for partCount.
    parts.reserve(item.partCount);
    for (int i = item.firstPart; i < item.firstPart + item.partCount; ++i)
        parts.append(projectPart(flat, i, pl));
    return parts;
}

// The brush of a material on a slice plane: its colour, or for textures and
// gradients a picture painted over rect for that plane. Wireframes use the
// colour for their lines.
QBrush NuvRenderer::brushFor(const NuvMaterial& material, const Plane& pl, const Item& item, const double tint[3],
                             const QRect& rect) const
{
    // Solid materials, and every material in wireframe, give a plain tinted colour.
    if (material.isSolid() || m_pWidget->isWireframe())
        return QBrush(tinted(material.colour(), tint, false));
    // Pixel -> plane point -> texture space: the plane's homography inverted.
    const double f = m_projector.focal();
    const double cx = m_projector.centre().x(), cy = m_projector.centre().y();
    // Maps a plane point (x, y, 1) to homogeneous pixels; its inverse takes pixels back to the
    // plane, and then to texture space over the outline bounds, with v running from 0 at bottom()
    // to 1 at top().
    const QTransform toPixel(f * pl.a[0] - cx * pl.a[2], -f * pl.a[1] - cy * pl.a[2], -pl.a[2],
                             f * pl.b[0] - cx * pl.b[2], -f * pl.b[1] - cy * pl.b[2], -pl.b[2],
                             f * pl.c[0] - cx * pl.c[2], -f * pl.c[1] - cy * pl.c[2], -pl.c[2]);
    bool invertible = false;
    const QTransform toPlane = toPixel.inverted(&invertible);
    // A plane seen exactly edge-on, or an empty rect, gives NoBrush, which fillSlice then skips.
    if (!invertible || rect.isEmpty())
        return QBrush(Qt::NoBrush);
    const QRectF& b = item.outline->bounds();
    const QTransform toUv = toPlane * QTransform(1 / b.width(), 0, 0, -1 / b.height(), -b.left() / b.width(),
                                                 b.bottom() / b.height());
    QBrush brush(material.paint(rect, toUv, toPixel.map(b.center()), tint));
    // The picture is painted for rect alone, so the brush is shifted to rect's corner.
    brush.setTransform(QTransform::fromTranslate(rect.x(), rect.y()));
    return brush;
}

QRect NuvRenderer::sliceRect(const QVector<QPainterPath>& parts, const QRect& tile)
{
    // The union of the parts' control-point boxes, aligned to pixels and clipped to the tile.
    QRectF bounds;
    for (const QPainterPath& part : parts)
        bounds |= part.controlPointRect();
    return bounds.toAlignedRect().intersected(tile);
}

// Fills one slice part by part (small fills rasterise much faster than one
// large one), or strokes it in wireframe mode.
void NuvRenderer::fillSlice(QPainter& p, const QVector<QPainterPath>& parts, const QBrush& brush, bool smooth) const
{
    if (brush.style() == Qt::NoBrush)
        return;
    // Leaves the antialiasing hint changed; drawItem turns it back on when it finishes.
    p.setRenderHint(QPainter::Antialiasing, smooth);
    if (m_pWidget->isWireframe()) {
        // A cosmetic pen of width 0 draws one-pixel lines at any scale.
        p.setPen(QPen(brush.color(), 0));
        p.setBrush(Qt::NoBrush);
    } else {
        p.setPen(Qt::NoPen);
        p.setBrush(brush);
    }
    for (const QPainterPath& part : parts)
        p.drawPath(part);
}

// The slices of an extruded outline, back to front: the body, then the
// bevel's insets; each with its shading factor 0.55 + 0.25·k/N.
QVector<NuvRenderer::SideSlice> NuvRenderer::sideSlices(const Item& item, double bevel, bool round, double& spacing) const
{
    // Slice count follows the on-screen depth: one slice per 2 px, clamped to 1..32; bevel slices
    // are bevel × pixelsPerUnit / 1.5, clamped to 1..16. With d = 1, bevel 0.25, 40 px of depth
    // and 30 px per unit: n = 20, five bevel slices, and 15 body slices from -0.5 up to 0.25
    // (exclusive). The factors run from 0.55 to 0.7875 and the spacing is 2 px.
    QVector<SideSlice> sides;
    const double d = item.depth;
    spacing = 0;
    // Flat items get no slices and a spacing of 0, so only a cap is drawn.
    if (d <= 0)
        return sides;
    const QRectF& ob = item.box;
    double depthPx = 0;
    for (double x : {ob.left(), ob.right()})
        for (double y : {ob.top(), ob.bottom()}) {
            const Ogre::Vector3 front = item.toCamera * Ogre::Vector3(Ogre::Real(x), Ogre::Real(y), Ogre::Real(d / 2));
            const Ogre::Vector3 back = item.toCamera * Ogre::Vector3(Ogre::Real(x), Ogre::Real(y), Ogre::Real(-d / 2));
            const QPointF delta = m_projector.project(front.x, front.y, front.z) - m_projector.project(back.x, back.y, back.z);
            depthPx = qMax(depthPx, std::hypot(delta.x(), delta.y()));
        }
    const int n = qBound(1, int(std::lround(depthPx / 2)), kMaxSideSlices);
    const int bevelSlices = bevel > 0 ? qBound(1, int(std::lround(bevel * item.pixelsPerUnit / 1.5)), kMaxBevelSlices) : 0;
    // When the bevel takes the whole depth there is no body.
    const int body = bevel < d ? qMax(1, int(std::lround(n * (d - bevel) / d))) : 0;
    for (int k = 0; k < body; ++k)
        sides.append({-d / 2 + (d - bevel) * k / body, 0, 0});
    for (int j = 0; j < bevelSlices; ++j) {
        const double z = d / 2 - bevel + bevel * j / bevelSlices;
        // The first bevel slice (u = 1) has no inset; later ones creep in toward the front cap,
        // which drawItem insets by the full bevel.
        sides.append({z, bevel * bevelInset((d / 2 - z) / bevel, round), 0});
    }
    for (int k = 0; k < sides.size(); ++k)
        sides[k].factor = 0.55 + 0.25 * k / sides.size();
    spacing = depthPx / sides.size();
    return sides;
}

void NuvRenderer::drawItem(QPainter& p, const Item& item, const QRect& tile)
{
    // Skips items that are out of view, outside the tile or fully hidden by the typewriter.
    if (!item.inView || !item.bounds.intersects(tile) || item.partCount <= 0)
        return;
    NuvMaterial fill, side;
    loadMaterials(item, fill, side);
    if (!fill.isVisible() && !side.isVisible())
        return;

    // Which way the object faces the camera decides the drawing order.
    const Ogre::Vector3 localCamera = item.world.inverse() * m_cameraPos;
    // z ≥ 0 in local space means the camera is on the +z side, so the front cap at +d/2 faces it.
    const bool frontVisible = localCamera.z >= 0;
    double lit[3];
    shade(item, frontVisible, lit);

    const NuvOutline::Flat& flat = item.outline->flat(item.pixelsPerUnit);
    const NuvAttribute* ea = elementAttributes(item.node, item.kind);
    const double d = item.depth;
    // The bevel is clamped to the depth and is zero for flat items and for boxes.
    const double bevel = ea && d > 0 ? qBound(0.0, ea->attrValue("bevelheight", 0.0), d) : 0.0;
    double spacing = 0;
    const QVector<SideSlice> sides = sideSlices(item, bevel, ea && ea->attrValue("bevelround", 0) != 0, spacing);
    const Plane frontPlane = slicePlane(item, d / 2, bevel);
    const QVector<QPainterPath> front = projectSlice(item, flat, frontPlane);

    // Antialiasing costs by the outline's length in pixels: large objects
    // keep it for their faces and draw their many side slices without.
    const bool smoothSides = flat.perimeter * item.pixelsPerUnit * sides.size() <= kSmoothSideBudget;
    Ogre::Vector3 normal = item.world.linear() * Ogre::Vector3::UNIT_Z;
    normal.normalise();
    Ogre::Vector3 view = m_cameraPos - item.world.getTrans();
    view.normalise();
    const bool edgeOn = std::abs(normal.dotProduct(view)) < kEdgeOnCosine;

    // Sides go into a layer of their own when they are see-through, so the
    // slices do not pile up their transparency.
    NuvMaterial opaqueSide = side;
    // The copy is made opaque because sideLayer applies the side's real alpha once for all slices.
    opaqueSide.setColour(QColor(side.colour().red(), side.colour().green(), side.colour().blue()));
    opaqueSide.setAlpha(1);
    // A textured side is painted once, on the middle plane with the middle
    // slice's shading, and that picture serves every slice.
    QBrush sideTexture;
    if (!opaqueSide.isSolid() && !sides.isEmpty() && !m_pWidget->isWireframe()) {
        // 0.675 is the middle of the 0.55 to 0.8 factor range.
        const double middle[3] = {lit[0] * 0.675, lit[1] * 0.675, lit[2] * 0.675};
        sideTexture = brushFor(opaqueSide, slicePlane(item, 0, 0), item, middle,
                               item.bounds.toAlignedRect().intersected(tile));
    }
    auto drawSides = [&](QPainter& q, bool includeBackCap, bool backToFront) {
        for (int i = 0; i < sides.size(); ++i) {
            const int k = backToFront ? i : sides.size() - 1 - i;
            // Slice 0 is the back cap; seen from behind it is drawn later with the fill material
            // instead.
            if (k == 0 && !includeBackCap)
                continue;
            const Plane pl = slicePlane(item, sides[k].z, sides[k].inset);
            const QVector<QPainterPath> slice = projectSlice(item, flat, pl);
            const double tint[3] = {lit[0] * sides[k].factor, lit[1] * sides[k].factor, lit[2] * sides[k].factor};
            const QBrush brush = opaqueSide.isSolid() || m_pWidget->isWireframe()
                                     ? brushFor(opaqueSide, pl, item, tint, QRect())
                                     : sideTexture;
            // The back-cap slice is always antialiased, since its edge stays visible.
            fillSlice(q, slice, brush, smoothSides || k == 0);
            if (edgeOn && !m_pWidget->isWireframe()) {
                // The stroke width follows the gap between slices (at least 1 px), so an edge-on
                // side shows no seams.
                q.setPen(QPen(tinted(opaqueSide.colour(), tint, true), qMax(1.0, spacing * 1.5)));
                q.setBrush(Qt::NoBrush);
                for (const QPainterPath& part : slice)
                    q.drawPath(part);
            }
        }
    };
    auto sideLayer = [&](QPainter& q, bool includeBackCap, bool backToFront) {
        if (sides.isEmpty() || !side.isVisible())
            return;
        const double alpha = side.colour().alphaF();
        if (alpha >= 1)
            drawSides(q, includeBackCap, backToFront);
        else
            layered(q, item.bounds.toAlignedRect().intersected(tile), alpha,
                    [&](QPainter& lq) { drawSides(lq, includeBackCap, backToFront); });
    };
    auto cap = [&](QPainter& q, const QVector<QPainterPath>& parts, const NuvMaterial& material, const Plane& pl) {
        fillSlice(q, parts, brushFor(material, pl, item, lit, sliceRect(parts, tile)), true);
    };
    auto drawObject = [&](QPainter& q) {
        if (frontVisible) {
            // Seen from the front: sides back to front, then the front cap on top.
            sideLayer(q, true, true);
            if (fill.isVisible())
                cap(q, front, fill, frontPlane);
            return;
        }
        // Seen from behind: the hidden front first, the back cap last.
        if (side.isVisible() && !sides.isEmpty())
            cap(q, front, side, frontPlane);
        // Sides from the front slice backwards, which is far to near from this side, skipping
        // slice 0; the back cap then goes at -d/2, or on the single plane at 0 for flat items.
        sideLayer(q, false, false);
        const Plane backPlane = slicePlane(item, sides.isEmpty() ? 0 : -d / 2, 0);
        if (fill.isVisible())
            cap(q, projectSlice(item, flat, backPlane), fill, backPlane);
    };
    // The item's alpha is applied once to the finished object through a layer.
    if (item.alpha >= 1)
        drawObject(p);
    else
        layered(p, item.bounds.toAlignedRect().intersected(tile), item.alpha, drawObject);
    // Restores what fillSlice may have switched off.
    p.setRenderHint(QPainter::Antialiasing, true);
}

// Materials: the element's fill and side (bevel) parts, or the node's picture.
void NuvRenderer::loadMaterials(const Item& item, NuvMaterial& fill, NuvMaterial& side) const
{
    NuvPresentation* doc = m_pWidget->m_pPresentation;
    NuvNode* node = item.node;
    NuvSlide* slide = node->m_pSlide;
    // The slide's theme wins; an empty one falls back to the document's.
    const QString themeName = slide ? slide->m_pAttribute->attrValue("theme", "", true) : QString();
    const NuvMaterial::Source source{m_pWidget->m_pTheme,
                                     themeName.isEmpty() ? doc->m_attribute->attrValue("theme", "") : themeName,
                                     doc->m_szFile, m_fTime};
    const QRectF& ob = item.outline->bounds();
    fill.setBoxSize(ob.size());
    side.setBoxSize(ob.size());
    // Images show their picture, videos black and models grey; box sides are always grey.
    if (item.kind == NuvOutline::Box) {
        const QString type = node->type();
        if (type == QLatin1String("imagenode"))
            fill.setPicture(node->m_pAttribute->attrValue("image", ""), source);
        else
            fill.setColour(type == QLatin1String("videonode") ? Qt::black : QColor(160, 160, 160));
        side.setColour(QColor(160, 160, 160));
        return;
    }
    const NuvAttribute* ea = elementAttributes(node, item.kind);
    // Fill and side read the element's "fill" and "bevel" attributes, with the default alpha of
    // defaultAlpha.
    fill.load(ea, "fill", source, defaultAlpha(node, item.kind));
    side.load(ea, "bevel", source, defaultAlpha(node, item.kind));
}

// ---------------------------------------------------------------- overlays

QVector<QPointF> NuvRenderer::lightGizmos() const
{
    QVector<QPointF> points;
    NuvPresentation* doc = m_pWidget->m_pPresentation;
    if (!doc)
        return points;
    // Each light sits at the world origin plus its direction, at a reach of 30% of the area's
    // height in world units at the origin's depth. A light behind the camera is sent far off
    // screen so that it is neither drawn in view nor picked; with the origin itself too close, the
    // reach is 0.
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
    // Overlays draw without antialiasing, for crisp one-pixel lines.
    p.setRenderHint(QPainter::Antialiasing, false);
    if (manipulator->selectionShown()) {
        QPen pen(kSelectionColour, 0, Qt::DashLine);
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        for (NuvNode* node : manipulator->m_selNodes) {
            // Nodes with no bounds (hidden, out of view or drawing nothing) get no rectangle.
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
            // Each axis is 40 px long at the centre's depth; an axis whose tip is too close to the
            // camera is skipped.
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
        // With the origin too close, the lines start from the area's corner at (0, 0).
        const QPointF o = origin.z < -kNear ? m_projector.project(origin.x, origin.y, origin.z) : QPointF();
        const QVector<QPointF> gizmos = lightGizmos();
        for (int i = 0; i < gizmos.size(); ++i) {
            // Gizmo i belongs to light i, since lightGizmos keeps the light order.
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
    // A square in the frame's top-left corner codes the slide time in milliseconds as RGB: 1234 ms
    // gives (0, 4, 210), since 4 × 256 + 210 = 1234. Its side is 1/32 of the frame height, and at
    // least 16 px.
    const QRect& frame = m_projector.frame();
    const int side = qMax(16, frame.height() / 32);
    const int ms = int(std::lround(m_fTime * 1000));
    p.fillRect(QRect(frame.topLeft(), QSize(side, side)), QColor((ms >> 16) & 255, (ms >> 8) & 255, ms & 255));
}

// ---------------------------------------------------------------- picking

NuvNode* NuvRenderer::pickNode(const QPointF& pos)
{
    // Reversed so the nearest item is tested first. The exact front and back outlines are tried
    // before any pixel bounds, and the hit is lifted to its ancestor just below the slide root: a
    // shape inside a group under the root returns the group.
    prepare();
    Scene scene;
    buildScene(scene);
    std::reverse(scene.items.begin(), scene.items.end());
    auto topLevel = [](NuvNode* n) {
        while (n->m_pParentNode && n->m_pParentNode->m_pParentNode)
            n = n->m_pParentNode;
        return n;
    };
    for (const Item& item : scene.items) {
        const NuvOutline::Flat& flat = item.outline->flat(item.pixelsPerUnit);
        // A flat item tests the same plane twice.
        for (double z : {item.depth / 2, -item.depth / 2})
            for (const QPainterPath& part : projectSlice(item, flat, slicePlane(item, z, 0)))
                if (part.contains(pos))
                    return topLevel(item.node);
    }
    for (const Item& item : scene.items)
        if (item.bounds.contains(pos))
            return topLevel(item.node);
    return nullptr;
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

QRectF NuvRenderer::nodeBounds(NuvNode* node)
{
    // Builds the whole scene for one lookup; a node that draws nothing gives a null rectangle.
    prepare();
    Scene scene;
    buildScene(scene);
    return scene.bounds.value(node);
}
