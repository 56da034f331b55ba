#include "nuvslide.h"

#include "nuvattribute.h"
#include "nuvkeyframe.h"
#include "nuvmanipulator.h"
#include "nuvnode.h"
#include "nuvoutline.h"
#include "nuvpresentation.h"
#include "nuvpresetanimation.h"
#include "nuvstrutil.h"
#include "nuvxmlutil.h"
#include "qogreglwidget.h"

#include <QBuffer>
#include <QDomDocument>
#include <functional>

namespace {

const QStringList kViewKeys = {"camera_pos", "camera_euler", "root_euler", "root_pos", "root_scale"};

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
    m_pRoot = new NuvNode(this, doc ? doc->m_pOgreWidget : nullptr);
    m_pRoot->m_pAttribute->assign({{"type", "groupnode"}, {"nodeid", "0"}});
    m_pAttribute->setHook([this](const QString& key) {
        if (key == "anilen")
            m_fAniLen = m_pAttribute->attrValue("anilen", 0.0f);
    });
    m_playTimer.setInterval(20);
    connect(&m_playTimer, &QTimer::timeout, this, &NuvSlide::onPlayTick);
}

NuvSlide::~NuvSlide()
{
    m_playTimer.stop();
    for (auto& list : m_keyFrameLists)
        qDeleteAll(list);
    delete m_pRoot;
    m_pAttribute->setHook(nullptr);
    delete m_pAttribute;
}

int NuvSlide::slideId() const
{
    return m_pAttribute->attrValue("id", 0);
}

void NuvSlide::loadDefine(const QDomElement& e)
{
    QMap<QString, QString> attrs;
    const QDomNamedNodeMap map = e.attributes();
    for (int i = 0; i < map.count(); ++i)
        attrs.insert(map.item(i).toAttr().name(), map.item(i).toAttr().value());
    m_pAttribute->assign(attrs);
    m_fAniLen = m_pAttribute->attrValue("anilen", 0.0f);

    for (QDomElement c = e.firstChildElement(); !c.isNull(); c = c.nextSiblingElement()) {
        if (c.tagName() == "icon") {
            const QByteArray raw = QByteArray::fromBase64(c.text().toLatin1());
            m_iconBytes = m_pAttribute->attrValue("icon_compress", 0) ? qUncompress(raw) : raw;
            QPixmap pix;
            if (pix.loadFromData(m_iconBytes))
                m_icon = QIcon(pix);
            m_iconKey = m_icon.cacheKey();
        } else if (c.tagName() == "node") {
            NuvNode* node = new NuvNode(this, m_pRoot->m_pOgreWidget);
            node->loadDefine(c);
            m_pRoot->insertChild(node);
        } else if (c.tagName() == "keyframes") {
            const int type = qBound(0, c.attribute("type").toInt(), 4);
            for (QDomElement k = c.firstChildElement("keyframe"); !k.isNull(); k = k.nextSiblingElement("keyframe")) {
                NuvAttribute values;
                QMap<QString, QString> kv;
                const QDomNamedNodeMap km = k.attributes();
                for (int i = 0; i < km.count(); ++i)
                    kv.insert(km.item(i).toAttr().name(), km.item(i).toAttr().value());
                values.assign(kv);
                m_keyFrameLists[type].append(new NuvKeyFrame(values));
            }
        }
    }
    calcFixedAniLen(false);
}

QByteArray NuvSlide::iconImageBytes()
{
    if (m_icon.isNull())
        return QByteArray();
    if (m_icon.cacheKey() == m_iconKey && !m_iconBytes.isEmpty())
        return m_iconBytes;
    const QList<QSize> sizes = m_icon.availableSizes();
    const QPixmap pix = m_icon.pixmap(sizes.isEmpty() ? QSize(220, 140) : sizes.first());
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
        if (widget && m_pPresentation->getSlideByIdx(m_pPresentation->m_nCurSlide) == this)
            e.setAttribute("camera_pos", widget->cameraPositionText());
    }
    if (withIcons) {
        const QByteArray bytes = iconImageBytes();
        if (!bytes.isEmpty()) {
            e.setAttribute("icon_compress", compressIcons ? 1 : 0);
            QDomElement icon = doc.createElement("icon");
            icon.appendChild(doc.createTextNode(QString::fromLatin1((compressIcons ? qCompress(bytes) : bytes).toBase64())));
            e.appendChild(icon);
        }
    }
    for (NuvNode* node : m_pRoot->m_children) {
        QDomNode n = doc.createElement("node");
        node->getNodeDefine(n, true);
        e.appendChild(n);
    }
    for (int type = 0; type < 5; ++type) {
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

void NuvSlide::calcFixedAniLen(bool notify)
{
    const bool noDefault = noDefaultAnimate(this);
    float longest = 0;
    forEachNode(m_pRoot, [&](NuvNode* n) {
        float length = NuvPresetAnimation::duration(n->m_pAttribute, noDefault, m_bPlayFlag);
        // Letter by letter, the last letter starts that much later.
        if (n->m_pText && NuvPresetAnimation::byLetter(n->m_pAttribute, noDefault)) {
            const int letters = NuvOutline::of(n, NuvOutline::Text)->parts().size();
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
    for (const auto& list : m_keyFrameLists)
        for (NuvKeyFrame* k : list)
            len = qMax(len, k->keyPos());
    forEachNode(m_pRoot, [&](NuvNode* n) {
        for (NuvKeyFrame* k : n->m_keyFrames)
            len = qMax(len, k->keyPos());
    });
    return len;
}

float NuvSlide::getAnimateLength()
{
    return qMax(qMax(m_fAniLen, m_fFixedAniLen), calcKeyframeLen());
}

void NuvSlide::applyAnimation(float t)
{
    const bool noDefault = noDefaultAnimate(this);
    forEachNode(m_pRoot, [&](NuvNode* n) {
        n->m_anim.reset();
        NuvPresetAnimation::evaluate(n->m_pAttribute, t, noDefault, n->m_anim);
    });
}

void NuvSlide::redraw()
{
    if (m_pPresentation && m_pPresentation->m_pOgreWidget)
        m_pPresentation->m_pOgreWidget->update();
}

void NuvSlide::animate(float t)
{
    m_fCurPos = t;
    applyAnimation(t);
    redraw();
}

void NuvSlide::fixedAnimate(float t)
{
    animate(t);
}

void NuvSlide::resetFixedAnimate(bool doRedraw)
{
    m_fCurPos = 0;
    forEachNode(m_pRoot, [](NuvNode* n) { n->m_anim.reset(); });
    if (doRedraw)
        redraw();
}

void NuvSlide::play()
{
    if (m_bPlaying)
        return;
    calcFixedAniLen(false);
    m_bPlaying = true;
    m_fPlayStart = m_fCurPos;
    m_playClock.start();
    m_playTimer.start();
    emit animatePlay();
    animate(m_fCurPos);
}

void NuvSlide::onPlayTick()
{
    const float len = getAnimateLength();
    float t = m_fPlayStart + m_playClock.elapsed() / 1000.0f;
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
    const bool wasPlaying = m_bPlaying;
    m_playTimer.stop();
    m_bPlaying = false;
    if (!pause) {
        m_fCurPos = 0;
        forEachNode(m_pRoot, [](NuvNode* n) { n->m_anim.reset(); });
    }
    if (doRedraw)
        redraw();
    if (wasPlaying)
        emit animateStop();
}

NuvNode* NuvSlide::addNode(const QString& xml, NuvNode* parent, const QString& style, bool notifyTree)
{
    QDomDocument doc;
    if (!parseXml(xml, doc) || doc.documentElement().tagName() != "node")
        return nullptr;
    NuvNode* node = new NuvNode(this, m_pRoot->m_pOgreWidget);
    node->loadDefine(doc.documentElement());
    (parent ? parent : m_pRoot)->insertChild(node);
    if (m_pPresentation)
        m_pPresentation->settleNodeIds();
    if (!style.isEmpty())
        node->setStyleDefine(style, -1, false);
    setModified();
    if (notifyTree && m_pPresentation && m_pPresentation->m_pOgreWidget)
        emit m_pPresentation->m_pOgreWidget->m_pManipulator->addNodeTree(node);
    redraw();
    return node;
}

void NuvSlide::removeNode(NuvNode* node)
{
    if (!node || node == m_pRoot || !m_pRoot->isAncestorOf(node))
        return;
    if (m_pPresentation && m_pPresentation->m_pOgreWidget)
        m_pPresentation->m_pOgreWidget->m_pManipulator->forgetNode(node);
    if (node->m_pParentNode)
        node->m_pParentNode->takeChild(node);
    delete node;
    setModified();
    redraw();
}

void NuvSlide::setModified()
{
    if (m_pPresentation)
        m_pPresentation->setModified(true);
}

NuvNode* NuvSlide::findNode(int id) const
{
    for (NuvNode* child : m_pRoot->m_children)
        if (NuvNode* found = child->findNode(id))
            return found;
    return nullptr;
}

void NuvSlide::scaleKeyFrame(float) {}
void NuvSlide::addKeyFrame(float, int) {}
bool NuvSlide::removeKeyFrame(float, int) { return false; }
NuvKeyFrame* NuvSlide::getBeforeKeyFrame(float, int, bool) { return nullptr; }
NuvKeyFrame* NuvSlide::getNextKeyFrame(float, int, bool) { return nullptr; }
void NuvSlide::removeKeyFrameAttr(const QString&, int) {}
void NuvSlide::removeAllKeyFrame(int) {}
