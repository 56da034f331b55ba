/*
 * Serialises every value a render view's repaint depends on into a flat byte string, without
 * rendering. A Writer appends the raw bytes of plain values, with length prefixes for strings and
 * maps. underOverlays writes the view, camera, document, lights and the current slide's node tree.
 * of appends the selection as drawn after those bytes. The bytes carry no tags, so two snapshots
 * compare equal only when the same fields are written in the same order.
 */
#include "nuvframeinputs.h"

#include "nuvattribute.h"
#include "nuvlightnode.h"
#include "nuvmanipulator.h"
#include "nuvnode.h"
#include "nuvpresentation.h"
#include "nuvslide.h"
#include "qogreglwidget.h"

#include <OgreCamera.h>
#include <type_traits>

namespace {

// Appends to a buffer it does not own, so that buffer must outlive the Writer.
class Writer
{
public:
    explicit Writer(QByteArray& out) : m_out(out) {}

    template <typename T>
    Writer& operator<<(const T& value)
    {
        // Only types whose bytes are their whole value are copied directly; QString, QColor,
        // quaternions, angles and maps take the overloads below.
        static_assert(std::is_trivially_copyable<T>::value, "raw bytes only");
        m_out.append(reinterpret_cast<const char*>(&value), int(sizeof(T)));
        return *this;
    }
    Writer& operator<<(const QString& text)
    {
        *this << text.size();
        m_out.append(reinterpret_cast<const char*>(text.constData()), text.size() * int(sizeof(QChar)));
        return *this;
    }
    Writer& operator<<(const QColor& colour) { return *this << colour.rgba64(); }
    Writer& operator<<(const Ogre::Quaternion& q) { return *this << q.w << q.x << q.y << q.z; }
    Writer& operator<<(const Ogre::Radian& angle) { return *this << angle.valueRadians(); }
    Writer& operator<<(const QMap<QString, QString>& map)
    {
        *this << map.size();
        for (auto it = map.cbegin(); it != map.cend(); ++it)
            *this << it.key() << it.value();
        return *this;
    }

private:
    QByteArray& m_out;
};

// Depth first, with each node's child count, so a moved or replaced node
// changes the bytes even where addresses are reused (revisions are unique).
void writeNode(Writer& w, const NuvNode* node)
{
    const NuvAnimState& anim = node->m_anim;
    // The node's address is written too, which tells apart two nodes that are otherwise alike.
    w << node << node->geometryRevision() << node->isVisible() << node->getPosition() << node->getOrientation()
      << node->getScale() << anim.offset << anim.rotation << anim.scale << anim.alpha << anim.textReveal
      << anim.letterTime << anim.keyed << node->m_keyFrames.size() << node->m_children.size();
    for (const NuvNode* child : node->m_children)
        writeNode(w, child);
}

void writeSelection(Writer& w, const NuvManipulator* m)
{
    // Without a manipulator nothing is added, and of gives exactly the underOverlays bytes.
    if (!m)
        return;
    // Only what the overlays draw: a hidden selection or gizmo is none.
    const NuvNode* current = m->currentNode();
    const bool gizmo = current && m->m_pSceneNode && m->m_pSceneNode->isVisible() && m->manipulatorShown();
    // A hidden or unshown gizmo is written as a null pointer, so showing or hiding it changes the
    // bytes.
    w << m->m_bEditLight << (gizmo ? current : nullptr);
    // The count comes first and the pointers follow in selection order, so reordering the same
    // nodes also changes the snapshot.
    const int shown = m->selectionShown() ? m->m_selNodes.size() : 0;
    w << shown;
    for (int i = 0; i < shown; ++i)
        w << m->m_selNodes[i];
}

} // namespace

QByteArray NuvFrameInputs::of(const QOgreGLWidget& view)
{
    // The overlay-free bytes form a prefix of these, and the selection is appended after them.
    QByteArray bytes = underOverlays(view);
    Writer w(bytes);
    writeSelection(w, view.m_pManipulator);
    return bytes;
}

QByteArray NuvFrameInputs::underOverlays(const QOgreGLWidget& view)
{
    QByteArray bytes;
    bytes.reserve(256);
    Writer w(bytes);
    w << view.size() << view.isRenderToTexture() << view.areaSize() << view.tileRect() << view.isWireframe()
      << view.m_bExportRender << view.m_bNoDefaultAnimate << qEnvironmentVariableIntValue("NUV_RENDER_STAMP");
    // With a live camera its matrix and field of view are written; otherwise the stored view
    // position and angles are written.
    if (const Ogre::Camera* camera = view.m_pCamera)
        w << camera->getViewMatrix() << camera->getFOVy();
    else
        w << view.m_viewPosition << view.m_viewEuler;
    const NuvPresentation* doc = view.m_pPresentation;
    // Any attribute write anywhere raises this count, which covers every attribute value not
    // written field by field here.
    w << doc << NuvAttribute::writeCount();
    if (!doc)
        return bytes;
    // The background's pointer is written even when it is null, and its attribute pairs are
    // written only when it exists.
    w << doc->useBackGround() << doc->m_szFile << doc->m_pBackground;
    if (doc->m_pBackground)
        w << doc->m_pBackground->m_pAttribute->pairs();
    for (const NuvLightNode* light : doc->m_lights)
        w << light->m_bEnabled << light->m_fAngleX << light->m_fAngleY << light->m_diffuse << light->m_specular;
    const NuvSlide* slide = doc->currentSlide();
    w << slide;
    if (slide) {
        // The playhead and playing flag are written before the whole node tree of the current
        // slide.
        w << slide->m_fCurPos << slide->m_bPlaying;
        writeNode(w, slide->m_pRoot);
    }
    return bytes;
}
