/*
 * Runs one slide of a presentation: a root node holding the slide's nodes, an attribute set, five
 * key-frame lists (camera, three lights, scene) and a play timer. loadDefine reads a slide element
 * into these and getSlideDefine writes them back. play starts a 20 ms timer whose ticks turn
 * elapsed time into a slide time, looping or stopping at the animation length, and animate applies
 * key frames and then presets before redrawing. The length is the largest of the stored "anilen",
 * the preset length from calcFixedAniLen and the key-frame length. Lookup by node id goes through
 * a cache that nodesJoined and nodesLeft keep up and indexIds rebuilds when it goes stale.
 */
#include "nuvslide.h"

#include "nuvattribute.h"
#include "nuvkeyframe.h"
#include "nuvkeyframeanimation.h"
#include "nuvlightnode.h"
#include "nuvmanipulator.h"
#include "nuvnode.h"
#include "nuvoutline.h"
#include "nuvpicture.h"
#include "nuvpresentation.h"
#include "nuvpresetanimation.h"
#include "nuvreach.h"
#include "nuvstrutil.h"
#include "nuvtextplacement.h"
#include "nuvxmlutil.h"
#include "qogreglwidget.h"

#include <OgreCamera.h>
#include <QBuffer>
#include <QDomDocument>
#include <cmath>
#include <functional>

namespace {

// Where the slide keeps the easing and loop count of each key-frame target:
// camera, lights 1 to 3, scene.
const char* const kTargetSuffix[5] = {"_cam", "_lgt0", "_lgt1", "_lgt2", "_sce"};
// The keys a scene key frame captures from the root node.
const QStringList kSceneKeys = {"pos", "rotate", "scale"};

// Writes integer channels 0 to 255 as "r,g,b", the form keyedColour reads back.
QString colourText(const QColor& c)
{
    return QString("%1,%2,%3").arg(c.red()).arg(c.green()).arg(c.blue());
}

// Each channel is rounded and clamped to 0..255, so "300,-5,12.6" gives (255,0,13); def is handed
// to Str2Vector3 as its fallback.
QColor keyedColour(const QString& text, const QColor& def)
{
    const Ogre::Vector3 v = Str2Vector3(text, Ogre::Vector3(def.red(), def.green(), def.blue()));
    auto channel = [](float x) { return qBound(0, int(std::lround(x)), 255); };
    return QColor(channel(v.x), channel(v.y), channel(v.z));
}

// The scene's transform lives in the slide's root node, stored as the slide
// keys root_pos, root_euler and root_scale.
void loadRootTransform(NuvNode* root, const NuvAttribute* slide)
{
    // The root always gets type groupnode, id 0 and use_euler; only the transform keys the slide
    // actually has are copied in.
    QMap<QString, QString> attrs{{"type", "groupnode"}, {"nodeid", "0"}, {"use_euler", "1"}};
    const std::pair<const char*, const char*> keys[] = {{"root_pos", "pos"}, {"root_euler", "rotate"}, {"root_scale", "scale"}};
    for (const auto& [slideKey, nodeKey] : keys)
        if (slide->hasAttr(slideKey))
            attrs.insert(nodeKey, slide->attrValue(slideKey, ""));
    // Values pass through NuvReach::holdWithinReach before the root takes them.
    NuvReach::holdWithinReach(attrs);
    root->m_pAttribute->assign(attrs);
    root->updateAttribute("pos");
}

// The view keys, which getSlideDefine leaves out unless withView is set.
const QStringList kViewKeys = {"camera_pos", "camera_euler", "root_euler", "root_pos", "root_scale"};

// Visits every descendant depth first, parent before children; the starting node itself is not
// visited.
void forEachNode(NuvNode* node, const std::function<void(NuvNode*)>& fn)
{
    for (NuvNode* child : node->m_children) {
        fn(child);
        forEachNode(child, fn);
    }
}

} // namespace

NuvSlide::NuvSlide(NuvPresentation* doc)
    : m_pPresentation(doc), m_pAttribute(new NuvAttribute)
{
    // Without a presentation the root has no widget, and nodes created later inherit that.
    m_pRoot = new NuvNode(this, doc ? doc->m_pOgreWidget : nullptr);
    // Run on the still empty attribute set, this leaves a groupnode with id 0 and no transform
    // keys.
    loadRootTransform(m_pRoot, m_pAttribute);
    // Keeps m_fAniLen in step whenever the "anilen" key changes.
    m_pAttribute->setHook([this](const QString& key) {
        if (key == "anilen")
            m_fAniLen = m_pAttribute->attrValue("anilen", 0.0f);
    });
    // 20 ms ticks, about 50 frames a second.
    m_playTimer.setInterval(20);
    connect(&m_playTimer, &QTimer::timeout, this, &NuvSlide::onPlayTick);
}

NuvSlide::~NuvSlide()
{
    // Stopped first so no tick can run while the slide is being torn down.
    m_playTimer.stop();
    for (auto& list : m_keyFrameLists)
        qDeleteAll(list);
    delete m_pRoot;
    // The hook captures this, so it is cleared before the attribute set goes.
    m_pAttribute->setHook(nullptr);
    delete m_pAttribute;
}

int NuvSlide::slideId() const
{
    return m_pAttribute->attrValue("id", 0);
}

void NuvSlide::loadDefine(const QDomElement& e)
{
    m_pAttribute->assign(xmlAttributes(e));
    // Read directly as well, in case assign does not fire the hook.
    m_fAniLen = m_pAttribute->attrValue("anilen", 0.0f);
    loadRootTransform(m_pRoot, m_pAttribute);

    for (QDomElement c = e.firstChildElement(); !c.isNull(); c = c.nextSiblingElement()) {
        if (c.tagName() == "icon") {
            // A nonzero icon_compress means the base64 text holds qCompress output, as
            // getSlideDefine writes it.
            m_iconBytes = decodeIconText(c.text(), m_pAttribute->attrValue("icon_compress", 0) != 0);
            const QImage thumbnail = NuvPicture::fromData(m_iconBytes, kThumbnailSize);
            if (!thumbnail.isNull())
                m_icon = QIcon(QPixmap::fromImage(thumbnail));
            // Remembers which icon matches m_iconBytes, so iconImageBytes can hand back the loaded
            // bytes without re-encoding them; if the image fails to load, the old icon is kept.
            m_iconKey = m_icon.cacheKey();
        } else if (c.tagName() == "node") {
            NuvNode* node = new NuvNode(this, m_pRoot->m_pOgreWidget);
            node->loadDefine(c);
            m_pRoot->insertChild(node);
        } else if (c.tagName() == "keyframes") {
            // Out-of-range types are clamped, so a negative or non-numeric type joins the camera
            // list and anything above 4 joins the scene list.
            const int type = qBound(0, c.attribute("type").toInt(), 4);
            for (QDomElement k = c.firstChildElement("keyframe"); !k.isNull(); k = k.nextSiblingElement("keyframe")) {
                NuvAttribute values;
                values.assign(xmlAttributes(k));
                // Frames are appended in file order; the list owns them until removeAllKeyFrame or
                // the destructor frees them.
                m_keyFrameLists[type].append(new NuvKeyFrame(values));
            }
        }
    }
    // Recomputes the preset length without emitting fixedAniLenChange.
    calcFixedAniLen(false);
}

// Reads a slide's thumbnail straight from its XML without building a slide.
QImage NuvSlide::thumbnailOf(const QDomElement& slide, const QSize& bound)
{
    const QDomElement icon = slide.firstChildElement("icon");
    if (icon.isNull())
        return QImage();
    return NuvPicture::fromData(decodeIconText(icon.text(), GetXmlNodeValue(slide, "icon_compress", 0) != 0), bound);
}

QByteArray NuvSlide::iconImageBytes()
{
    if (m_icon.isNull())
        return QByteArray();
    // Cached bytes are reused only while the icon is the one last loaded or encoded; otherwise it
    // is re-encoded as PNG at its first size, or at kThumbnailSize.
    if (m_icon.cacheKey() == m_iconKey && !m_iconBytes.isEmpty())
        return m_iconBytes;
    const QList<QSize> sizes = m_icon.availableSizes();
    const QPixmap pix = m_icon.pixmap(sizes.isEmpty() ? kThumbnailSize : sizes.first());
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    pix.save(&buffer, "PNG");
    m_iconBytes = bytes;
    m_iconKey = m_icon.cacheKey();
    return bytes;
}

QDomElement NuvSlide::getSlideDefine(QDomDocument& doc, bool withIcons, bool withView, bool compressIcons)
{
    QDomElement e = doc.createElement("slide");
    for (auto it = m_pAttribute->begin(); it != m_pAttribute->end(); ++it)
        if (withView || !kViewKeys.contains(it.key()))
            e.setAttribute(it.key(), it.value());
    if (withView) {
        QOgreGLWidget* widget = m_pPresentation ? m_pPresentation->m_pOgreWidget : nullptr;
        // The live camera position is used only when this slide is the current one; otherwise the
        // stored camera_pos stays.
        if (widget && m_pPresentation->getSlideByIdx(m_pPresentation->m_nCurSlide) == this)
            e.setAttribute("camera_pos", widget->cameraPositionText());
        // The root node holds the scene's place and size; its turn stays as
        // stored in root_euler, like the camera's.
        if (m_pAttribute->hasAttr("root_pos") || m_pRoot->getPosition() != Ogre::Vector3::ZERO)
            e.setAttribute("root_pos", Vector32Str(m_pRoot->getPosition()));
        if (m_pAttribute->hasAttr("root_scale") || m_pRoot->getScale() != Ogre::Vector3::UNIT_SCALE)
            e.setAttribute("root_scale", Vector32Str(m_pRoot->getScale()));
    }
    if (withIcons) {
        const QByteArray bytes = iconImageBytes();
        if (!bytes.isEmpty()) {
            // Set only when an icon is written; loaders read a missing key as 0, uncompressed.
            e.setAttribute("icon_compress", compressIcons ? 1 : 0);
            QDomElement icon = doc.createElement("icon");
            // Base64 is plain ASCII, so reading it as Latin-1 loses nothing.
            icon.appendChild(doc.createTextNode(QString::fromLatin1((compressIcons ? qCompress(bytes) : bytes).toBase64())));
            e.appendChild(icon);
        }
    }
    // Only the root's direct children are written here.
    for (NuvNode* node : m_pRoot->m_children) {
        QDomNode n = doc.createElement("node");
        node->getNodeDefine(n, true);
        e.appendChild(n);
    }
    for (int type = 0; type < 5; ++type) {
        // Empty lists are left out; "type" is the index loadDefine clamps and reads.
        if (m_keyFrameLists[type].isEmpty())
            continue;
        QDomElement list = doc.createElement("keyframes");
        list.setAttribute("type", type);
        for (NuvKeyFrame* key : m_keyFrameLists[type]) {
            QDomElement k = doc.createElement("keyframe");
            for (auto it = key->m_pAttribute->begin(); it != key->m_pAttribute->end(); ++it)
                k.setAttribute(it.key(), it.value());
            list.appendChild(k);
        }
        e.appendChild(list);
    }
    return e;
}

static bool noDefaultAnimate(NuvSlide* slide)
{
    QOgreGLWidget* w = slide->m_pPresentation ? slide->m_pPresentation->m_pOgreWidget : nullptr;
    return w && w->m_bNoDefaultAnimate;
}

// Finds the longest preset animation over all nodes, extended by the light animation when enabled.
void NuvSlide::calcFixedAniLen(bool notify)
{
    const bool noDefault = noDefaultAnimate(this);
    float longest = 0;
    forEachNode(m_pRoot, [&](NuvNode* n) {
        float length = NuvPresetAnimation::duration(n->m_pAttribute, noDefault, m_bPlayFlag);
        // Letter by letter, the last letter starts that much later.
        if (n->m_pText && NuvPresetAnimation::byLetter(n->m_pAttribute, noDefault)) {
            const int letters = NuvOutline::of(n, NuvOutline::Text)->parts().size();
            // With 5 letters and a 0.1 s delay, 0.4 s is added.
            length += qMax(0, letters - 1) * NuvPresetAnimation::letterDelay(n->m_pAttribute);
        }
        longest = qMax(longest, length);
    });
    if (m_pAttribute->attrValue("animatelight", 0))
        longest = qMax(longest, m_pAttribute->attrValue("animatelightlen", 3.0f));
    m_fFixedAniLen = longest;
    if (notify)
        emit fixedAniLenChange();
}

float NuvSlide::calcKeyframeLen()
{
    float len = 0;
    for (int type = 0; type < 5; ++type)
        len = qMax(len, NuvKeyFrameAnimation::length(m_keyFrameLists[type], targetLoops(type)));
    forEachNode(m_pRoot, [&](NuvNode* n) {
        // The node's own looptime, 1 if missing, negative read as 0.
        float own = NuvKeyFrameAnimation::length(n->m_keyFrames, qMax(0, n->m_pAttribute->attrValue("looptime", 1)));
        // Played letter by letter, the last letter ends that much later.
        if (const float delay = NuvTextPlacement::keyedLetterDelay(n))
            own += qMax(0, NuvOutline::of(n, NuvOutline::Text)->parts().size() - 1) * delay;
        len = qMax(len, own);
    });
    return len;
}

float NuvSlide::getAnimateLength()
{
    // With anilen 2, presets 3.5 and key frames 5, the slide runs 5 seconds.
    return qMax(qMax(m_fAniLen, m_fFixedAniLen), calcKeyframeLen());
}

QString NuvSlide::targetKey(const QString& key, int type)
{
    // targetKey("looptime", 1) gives "looptime_lgt0"; out-of-range types give the bare key.
    return type >= 0 && type < 5 ? key + kTargetSuffix[type] : key;
}

int NuvSlide::targetCurve(int type) const
{
    return m_pAttribute->attrValue(targetKey("speedcurvetype", type), 0);
}

int NuvSlide::targetLoops(int type) const
{
    // One loop when the key is missing, negative counts read as 0.
    return qMax(0, m_pAttribute->attrValue(targetKey("looptime", type), 1));
}

QMap<QString, QString> NuvSlide::keyValuesAt(int type, float t) const
{
    // type is not range-checked here; callers pass 0 to 4.
    return NuvKeyFrameAnimation::valuesAt(m_keyFrameLists[type], t, targetCurve(type), targetLoops(type));
}

bool NuvSlide::isInView() const
{
    QOgreGLWidget* w = m_pPresentation ? m_pPresentation->m_pOgreWidget : nullptr;
    // The widget must be showing this presentation and this slide must be its current one.
    return w && w->m_pPresentation == m_pPresentation && m_pPresentation->currentSlide() == this;
}

void NuvSlide::applyPresets(float t)
{
    const bool noDefault = noDefaultAnimate(this);
    forEachNode(m_pRoot, [&](NuvNode* n) {
        // The preset state is cleared first, so evaluate starts from nothing each frame.
        n->m_anim.resetPreset();
        NuvPresetAnimation::evaluate(n->m_pAttribute, t, noDefault, n->m_anim);
    });
}

// Nodes and the scene take their keyed values as offsets for the renderer;
// the camera and the document's lights are set live, since the view reads
// them as they are. Stored attributes stay untouched.
void NuvSlide::applyKeyFrames(float t)
{
    forEachNode(m_pRoot, [t](NuvNode* n) { NuvKeyFrameAnimation::evaluateNode(n, t, n->m_anim); });
    // Scene keys go onto the root as offsets.
    m_pRoot->m_anim.keyed = keyValuesAt(4, t);
    // The lights and camera belong to the presentation, so only the current slide drives them.
    if (!m_pPresentation || m_pPresentation->currentSlide() != this)
        return;
    // Lists 1 to 3 drive lights 0 to 2, fewer if the presentation has fewer.
    for (int i = 0; i < 3 && i < m_pPresentation->m_lights.size(); ++i) {
        const QMap<QString, QString> values = keyValuesAt(i + 1, t);
        NuvLightNode* light = m_pPresentation->m_lights[i];
        if (values.contains("angle")) {
            const QStringList angle = values.value("angle").split(',');
            // The angle must be exactly "x,y"; anything else is ignored.
            if (angle.size() == 2)
                light->setAngle(Str2Float(angle[0]), Str2Float(angle[1]), false);
        }
        if (values.contains("clr"))
            light->setColor(keyedColour(values.value("clr"), light->m_diffuse), false);
        if (values.contains("spec_clr"))
            light->setSpecColor(keyedColour(values.value("spec_clr"), light->m_specular), false);
    }
    const QMap<QString, QString> camera = keyValuesAt(0, t);
    // The camera also needs the widget to be showing this presentation.
    if (camera.isEmpty() || !isInView())
        return;
    Ogre::Camera* cam = m_pPresentation->m_pOgreWidget->getCamera();
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
    if (camera.contains("pos"))
        cam->setPosition(NuvReach::placeWithinReach(Str2Vector3(camera.value("pos"), cam->getPosition())));
    if (camera.contains("rotate")) {
        cam->setOrientation(NuvReach::unitTurn(Str2Quaternion(camera.value("rotate"), cam->getOrientation()), cam->getOrientation()));
    }
#pragma GCC diagnostic pop
}

// What a new key frame of a slide target captures: what is shown now.
QMap<QString, QString> NuvSlide::shownTargetValues(int type) const
{
    QMap<QString, QString> values;
    // Camera: the live view if shown, otherwise the stored keys or their built-in defaults.
    if (type == 0) {
        if (isInView()) {
            Ogre::Camera* cam = m_pPresentation->m_pOgreWidget->getCamera();
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
            values.insert("pos", Vector32Str(cam->getPosition()));
            values.insert("rotate", Euler2Str(cam->getOrientation()));
#pragma GCC diagnostic pop
        } else {
            values.insert("pos", m_pAttribute->attrValue("camera_pos", "0,0,120.71", true));
            values.insert("rotate", m_pAttribute->attrValue("camera_euler", "-0.57,0,0", true));
        }
    } else if (type <= 3) {
        // Types 1 to 3 map to lights 0 to 2; a light the presentation lacks yields an empty map.
        if (!m_pPresentation || type > m_pPresentation->m_lights.size())
            return values;
        const NuvLightNode* light = m_pPresentation->m_lights[type - 1];
        values.insert("angle", Float2Str(light->m_fAngleX) + ',' + Float2Str(light->m_fAngleY));
        values.insert("clr", colourText(light->m_diffuse));
        values.insert("spec_clr", colourText(light->m_specular));
    } else {
        // Type 4, and any higher type, captures the root node's transform.
        for (const QString& key : kSceneKeys)
            values.insert(NuvKeyFrameAnimation::shownNodeValues(m_pRoot, key));
    }
    return values;
}

void NuvSlide::keyFramesChanged()
{
    // Re-evaluated at the current position so the view shows the edited keys.
    applyKeyFrames(m_fCurPos);
    redraw();
    setModified();
    emit keyframeChanged();
}

void NuvSlide::redraw()
{
    if (m_pPresentation && m_pPresentation->m_pOgreWidget)
        m_pPresentation->m_pOgreWidget->update();
}

void NuvSlide::animate(float t)
{
    m_fCurPos = t;
    // Key frames go before presets; both write into each node's m_anim.
    applyKeyFrames(t);
    applyPresets(t);
    redraw();
}

void NuvSlide::fixedAnimate(float t)
{
    m_fCurPos = t;
    // Only presets are re-evaluated; key-frame offsets stay as last applied.
    applyPresets(t);
    redraw();
}

void NuvSlide::resetFixedAnimate(bool doRedraw)
{
    m_fCurPos = 0;
    // The same reset as stop(false) but with the timer and the play signals left alone.
    forEachNode(m_pRoot, [](NuvNode* n) { n->m_anim.resetPreset(); });
    applyKeyFrames(0);
    if (doRedraw)
        redraw();
}

void NuvSlide::play()
{
    // Calling play while already playing does nothing.
    if (m_bPlaying)
        return;
    calcFixedAniLen(false);
    m_bPlaying = true;
    // Playing resumes from the current position; each tick adds the elapsed time to it.
    m_fPlayStart = m_fCurPos;
    m_playClock.start();
    m_playTimer.start();
    emit animatePlay();
    // Draws the first frame at once rather than waiting for the first tick.
    animate(m_fCurPos);
}

void NuvSlide::onPlayTick()
{
    // Recomputed on each tick, so edits made during play take effect.
    const float len = getAnimateLength();
    float t = m_fPlayStart + m_playClock.elapsed() / 1000.0f;
    // A zero length never ends. Without m_bPlayFlag the last frame is shown, then stop(false)
    // rewinds to 0; with it, time wraps, so length 4 and t 9.5 play 1.5.
    if (len > 0 && t >= len) {
        if (!m_bPlayFlag) {
            animate(len);
            emit curposChanged(len);
            stop(false);
            return;
        }
        t = std::fmod(t, len);
    }
    animate(t);
    emit curposChanged(t);
}

void NuvSlide::stop(bool pause, bool doRedraw)
{
    // animateStop is emitted only when playback was actually running.
    const bool wasPlaying = m_bPlaying;
    m_playTimer.stop();
    m_bPlaying = false;
    // A pause keeps the position and applied values; a full stop returns everything to time 0.
    if (!pause) {
        m_fCurPos = 0;
        forEachNode(m_pRoot, [](NuvNode* n) { n->m_anim.resetPreset(); });
        applyKeyFrames(0);
    }
    if (doRedraw)
        redraw();
    if (wasPlaying)
        emit animateStop();
}

NuvNode* NuvSlide::addNode(const QString& xml, NuvNode* parent, const QString& style, bool notifyTree)
{
    QDomDocument doc;
    // The text must parse with a single <node> root; otherwise nothing is added and null is
    // returned.
    if (!parseXml(xml, doc) || doc.documentElement().tagName() != "node")
        return nullptr;
    NuvNode* node = new NuvNode(this, m_pRoot->m_pOgreWidget);
    node->loadDefine(doc.documentElement());
    (parent ? parent : m_pRoot)->insertChild(node);
    // Ids are settled after insertion and before the style is applied.
    if (m_pPresentation)
        m_pPresentation->settleNodeIds();
    if (!style.isEmpty())
        node->setStyleDefine(style, -1, false);
    if (m_pPresentation)
        m_pPresentation->markEdited();
    if (notifyTree && m_pPresentation && m_pPresentation->m_pOgreWidget)
        emit m_pPresentation->m_pOgreWidget->m_pManipulator->addNodeTree(node);
    redraw();
    return node;
}

void NuvSlide::removeNode(NuvNode* node)
{
    // Only nodes inside this slide's tree are removed, never the root.
    if (!node || node == m_pRoot || !m_pRoot->isAncestorOf(node))
        return;
    // The manipulator drops the node before it is deleted, so it keeps no pointer to it.
    if (m_pPresentation && m_pPresentation->m_pOgreWidget)
        m_pPresentation->m_pOgreWidget->m_pManipulator->forgetNode(node);
    if (node->m_pParentNode)
        node->m_pParentNode->takeChild(node);
    delete node;
    if (m_pPresentation)
        m_pPresentation->markEdited();
    redraw();
}

void NuvSlide::setModified()
{
    if (m_pPresentation)
        m_pPresentation->setModified(true);
}

NuvNode* NuvSlide::findNode(int id) const
{
    // A stale cache is rebuilt first; a hit is checked again because the node's id may have
    // changed since it was indexed.
    if (m_bIdsStale)
        indexIds();
    NuvNode* node = m_nodesById.value(id);
    if (node && node->nodeId() != id) {
        indexIds();
        node = m_nodesById.value(id);
    }
    return node;
}

void NuvSlide::indexIds() const
{
    m_nodesById.clear();
    m_bIdsStale = false;
    // The first node in document order holds an id that two share.
    forEachNode(m_pRoot, [this](NuvNode* n) {
        const int id = n->nodeId();
        if (!m_nodesById.contains(id))
            m_nodesById.insert(id, n);
    });
}

void NuvSlide::nodesJoined(NuvNode* node)
{
    const int id = node->nodeId();
    // operator[] makes an empty slot for a new id. If another node already holds the id, the map
    // is left alone and marked stale for the next findNode.
    NuvNode*& slot = m_nodesById[id];
    if (slot && slot != node)
        m_bIdsStale = true;
    else
        slot = node;
    for (NuvNode* child : node->m_children)
        nodesJoined(child);
}

void NuvSlide::nodesLeft(NuvNode* node)
{
    const auto it = m_nodesById.find(node->nodeId());
    // Only an entry pointing at this node is erased, so another node holding the same id keeps its
    // slot.
    if (it != m_nodesById.end() && it.value() == node)
        m_nodesById.erase(it);
    for (NuvNode* child : node->m_children)
        nodesLeft(child);
}

void NuvSlide::scaleKeyFrame(float factor)
{
    // Zero, negative, NaN and infinite factors are rejected.
    if (!(factor > 0) || !std::isfinite(factor))
        return;
    for (auto& list : m_keyFrameLists)
        NuvKeyFrameAnimation::scaleTimes(list, factor);
    // Scales the slide's five target lists and every node's own key frames.
    forEachNode(m_pRoot, [factor](NuvNode* n) { NuvKeyFrameAnimation::scaleTimes(n->m_keyFrames, factor); });
    keyFramesChanged();
}

void NuvSlide::addKeyFrame(float t, int type)
{
    if (type < 0 || type > 4)
        return;
    // The new frame captures what the target shows now.
    NuvKeyFrameAnimation::putKeyFrame(m_keyFrameLists[type], t, shownTargetValues(type), true);
    keyFramesChanged();
}

bool NuvSlide::removeKeyFrame(float t, int type)
{
    // False for an out-of-range type or when no frame sits at t.
    if (type < 0 || type > 4 || !NuvKeyFrameAnimation::removeKeyFrameAt(m_keyFrameLists[type], t))
        return false;
    keyFramesChanged();
    return true;
}

NuvKeyFrame* NuvSlide::getBeforeKeyFrame(float t, int type, bool loop)
{
    return type < 0 || type > 4 ? nullptr : NuvKeyFrameAnimation::keyFrameBefore(m_keyFrameLists[type], t, QString(), loop);
}

NuvKeyFrame* NuvSlide::getNextKeyFrame(float t, int type, bool loop)
{
    return type < 0 || type > 4 ? nullptr : NuvKeyFrameAnimation::keyFrameAfter(m_keyFrameLists[type], t, QString(), loop);
}

void NuvSlide::removeKeyFrameAttr(const QString& key, int type)
{
    // Notifies only when a value was actually removed.
    if (type >= 0 && type <= 4 && NuvKeyFrameAnimation::removeValue(m_keyFrameLists[type], key))
        keyFramesChanged();
}

void NuvSlide::removeAllKeyFrame(int type)
{
    if (type < 0 || type > 4 || m_keyFrameLists[type].isEmpty())
        return;
    // Frees the frames the list owns before emptying it.
    qDeleteAll(m_keyFrameLists[type]);
    m_keyFrameLists[type].clear();
    keyFramesChanged();
}
