/*
 * Implements a scene node of a slide. A NuvAttribute holds the node's stored values, optional
 * shape and text elements hold element values, and a vector of owned key frames holds its
 * animation. The attribute's hook sends each change to nodeAttributeChanged, which rebuilds the
 * transform, visibility, size or geometry revision as the key needs, and drops any keyed value for
 * that key so the edit shows. Loading and saving go through XML, style fragments reach the
 * elements through elementForStyleTag, and key-frame edits go through NuvKeyFrameAnimation and end
 * in keyFramesChanged, which re-evaluates m_anim at the slide's current time. Children are owned;
 * insertChild and takeChild keep parent pointers, row hints and the slide's notifications in step.
 */
#include "nuvnode.h"

#include "nuvattribute.h"
#include "nuvkeyframe.h"
#include "nuvkeyframeanimation.h"
#include "nuvpresentation.h"
#include "nuvreach.h"
#include "nuvshapeelement.h"
#include "nuvslide.h"
#include "nuvstrutil.h"
#include "nuvtextelement.h"
#include "nuvxmlutil.h"
#include "qogreglwidget.h"

#include <QDomDocument>
#include <QSet>
#include <algorithm>
#include <atomic>
#include <cmath>

namespace {

// Revisions are unique across all nodes, so a cache keyed by node address and
// revision never mistakes a new node at a freed node's address for the old one.
quint64 nextGeometryRevision()
{
    // Atomic, so increments from different threads never hand out the same value; the first call
    // returns 1.
    static std::atomic<quint64> counter{0};
    return ++counter;
}

// Child element tag names, also accepted as attribute names whose values hold element XML.
const char* const kShapeTag = "shapeelement";
const char* const kTextTag = "textelement";

// Whether a "rotate" text holds Euler angles that give the orientation.
bool eulerTextGives(const QString& text, const Ogre::Quaternion& q)
{
    // A NaN fallback lets unreadable text be told apart from any real angle before eulerGives is
    // asked.
    const Ogre::Vector3 none(NAN, NAN, NAN);
    const Ogre::Vector3 angles = Str2Vector3(text, none);
    return !std::isnan(angles.x) && eulerGives(angles, q);
}

bool isTransformKey(const QString& key)
{
    // The keys whose change makes updateAttribute and nodeAttributeChanged rebuild the transform
    // from the stored values.
    return key == "pos" || key == "rotate" || key == "scale" || key == "use_euler";
}

// Keys a style fragment never writes into an element.
bool isIgnoredStyleKey(const QString& tag, const QString& key)
{
    // Width and height belong to the node, and so does a shape's depth; a text element's depth is
    // kept.
    if (key == "width" || key == "height")
        return true;
    return tag == "shape" && key == "depth";
}

QString styleXml(const QMap<QString, QMap<QString, QString>>& parts)
{
    QString xml = "<style>";
    // Parts are written shape first, then text, whatever order they came in; any other tag in
    // parts is left out.
    for (const char* tag : {"shape", "text"}) {
        if (!parts.contains(tag))
            continue;
        xml += QString("<") + tag;
        const QMap<QString, QString>& values = parts[tag];
        for (auto it = values.cbegin(); it != values.cend(); ++it)
            xml += ' ' + it.key() + "='" + escape(it.value()) + '\'';
        xml += "/>";
    }
    return xml + "</style>";
}

} // namespace

NuvNode::NuvNode(NuvSlide* slide, QOgreGLWidget* widget)
    : m_pSlide(slide), m_pOgreWidget(widget), m_pAttribute(new NuvAttribute),
      m_nGeometryRevision(nextGeometryRevision())
{
    // The hook captures this; the destructor clears it first, so changes made during teardown
    // never call back into the node.
    m_pAttribute->setHook([this](const QString& key) { nodeAttributeChanged(key); });
}

NuvNode::~NuvNode()
{
    m_pAttribute->setHook(nullptr);
    // Children, key frames and elements are owned and deleted here; the attribute goes last, after
    // its hook is cleared.
    qDeleteAll(m_children);
    qDeleteAll(m_keyFrames);
    delete m_pShape;
    delete m_pText;
    delete m_pAttribute;
}

void NuvNode::loadDefine(const QDomElement& e)
{
    QMap<QString, QString> attrs = xmlAttributes(e);
    // Elements may also arrive as attributes holding "<element …/>" text.
    const QString shapeText = attrs.take(kShapeTag);
    const QString textText = attrs.take(kTextTag);
    // A node outside a slide has no presentation to claim an id from, so it keeps the stored id,
    // raised to at least 1.
    NuvPresentation* doc = m_pSlide ? m_pSlide->m_pPresentation : nullptr;
    const int wanted = attrs.value("nodeid").toInt();
    const int id = doc ? doc->claimNodeId(wanted) : qMax(1, wanted);
    // The claimed id replaces the stored one before assign, so the node's attributes carry the id
    // actually claimed.
    attrs.insert("nodeid", Int2Str(id));
    // Values are brought within NuvReach's bounds before they are stored, for the node's own
    // attributes and for each key frame alike.
    NuvReach::holdWithinReach(attrs);
    m_pAttribute->assign(attrs);

    for (QDomElement c = e.firstChildElement(); !c.isNull(); c = c.nextSiblingElement()) {
        const QString tag = c.tagName();
        if (tag == kShapeTag)
            readElement(c, "shape");
        else if (tag == kTextTag)
            readElement(c, "text");
        else if (tag == "keyframe") {
            NuvAttribute values;
            QMap<QString, QString> keyed = xmlAttributes(c);
            NuvReach::holdWithinReach(keyed);
            values.assign(keyed);
            // Key frames are appended in file order and not sorted, while the key-frame functions
            // work on a list kept in ascending time.
            m_keyFrames.append(new NuvKeyFrame(values));
        }
    }
    // Elements given as attribute text are read after the child tags, onto the same element when
    // both give one kind.
    for (const auto& [text, kind] : {std::pair{shapeText, QString("shape")}, std::pair{textText, QString("text")}}) {
        QDomDocument doc2;
        if (!text.isEmpty() && parseXml(text, doc2))
            readElement(doc2.documentElement(), kind);
    }
    // Creates any element the node's type needs but the define did not give.
    ensureElements();
    // Children are read after the node's own id is claimed.
    for (QDomElement c = e.firstChildElement("node"); !c.isNull(); c = c.nextSiblingElement("node")) {
        // Each child gets the same slide and widget, and is attached only after its own subtree
        // has loaded.
        NuvNode* child = new NuvNode(m_pSlide, m_pOgreWidget);
        child->loadDefine(c);
        insertChild(child);
    }
    // Transform and visibility are applied last, once every attribute and child is in place.
    applyTransformFromAttributes();
    setVisible(m_pAttribute->attrValue("visible", 1) != 0, false);
}

void NuvNode::readElement(const QDomElement& e, const QString& kind)
{
    QMap<QString, QString> attrs = xmlAttributes(e);
    NuvElement* element = nullptr;
    // A second element of the same kind reuses the existing element instead of making another.
    if (kind == "shape") {
        if (!m_pShape)
            m_pShape = new NuvShapeElement(this);
        element = m_pShape;
    } else {
        if (!m_pText)
            m_pText = new NuvTextElement(this);
        element = m_pText;
    }
    // Width and height live on the node; the element only mirrors them.
    attrs.remove("width");
    attrs.remove("height");
    if (kind == "shape")
        attrs.remove("depth");
    element->m_pAttribute->assign(attrs);
}

void NuvNode::ensureElements()
{
    const QString t = type();
    // Group and background nodes never get elements; a basenode always gets a shape, and a "text"
    // subtype always gets a text element.
    if (t == "groupnode" || t == "backgroundnode")
        return;
    if (!m_pShape && t == "basenode")
        m_pShape = new NuvShapeElement(this);
    if (!m_pText && m_pAttribute->attrValue("subtype", "") == "text")
        m_pText = new NuvTextElement(this);
}

QDomNode NuvNode::getNodeDefine(QDomNode& elem, bool withChildren)
{
    QDomElement e = elem.toElement();
    QDomDocument doc = e.ownerDocument();
    // Attributes go onto the given element, which must belong to a document, since its owner
    // document creates the child elements.
    for (auto it = m_pAttribute->begin(); it != m_pAttribute->end(); ++it)
        e.setAttribute(it.key(), it.value());
    for (NuvElement* element : {static_cast<NuvElement*>(m_pShape), static_cast<NuvElement*>(m_pText)}) {
        if (!element)
            continue;
        QDomElement child = doc.createElement(element == m_pShape ? kShapeTag : kTextTag);
        QMap<QString, QString> attrs;
        element->mirroredAttributes(attrs);
        for (auto it = attrs.cbegin(); it != attrs.cend(); ++it)
            child.setAttribute(it.key(), it.value());
        e.appendChild(child);
    }
    for (NuvKeyFrame* key : m_keyFrames) {
        QDomElement k = doc.createElement("keyframe");
        for (auto it = key->m_pAttribute->begin(); it != key->m_pAttribute->end(); ++it)
            k.setAttribute(it.key(), it.value());
        e.appendChild(k);
    }
    if (withChildren) {
        // Each child is written recursively as a nested <node> inside this one.
        for (NuvNode* child : m_children) {
            QDomNode c = doc.createElement("node");
            child->getNodeDefine(c, true);
            e.appendChild(c);
        }
    }
    return e;
}

QString NuvNode::getNodeXml(bool withChildren)
{
    QDomDocument doc;
    QDomNode e = doc.createElement("node");
    doc.appendChild(e);
    getNodeDefine(e, withChildren);
    return GetNodeXml(e);
}

NuvElement* NuvNode::getNuvElement(const QString& kind) const
{
    if (kind == "shape")
        return m_pShape;
    if (kind == "text")
        return m_pText;
    return nullptr;
}

QString NuvNode::documentFile() const
{
    if (m_pSlide && m_pSlide->m_pPresentation)
        return m_pSlide->m_pPresentation->m_szFile;
    // A detached copy keeps the file of the node it was copied from, since it has no slide to ask.
    return m_szDetachedDocument;
}

NuvNode* NuvNode::detachedCopy() const
{
    // The copy has no slide, widget, children or key frames; it carries the attributes, the
    // elements and the keyed values now shown, and belongs to the caller.
    auto* copy = new NuvNode(nullptr, nullptr);
    copy->m_szDetachedDocument = documentFile();
    copy->m_pAttribute->assign(m_pAttribute->pairs());
    if (m_pShape) {
        copy->m_pShape = new NuvShapeElement(copy);
        copy->m_pShape->m_pAttribute->assign(m_pShape->m_pAttribute->pairs());
    }
    if (m_pText) {
        copy->m_pText = new NuvTextElement(copy);
        copy->m_pText->m_pAttribute->assign(m_pText->m_pAttribute->pairs());
    }
    copy->m_anim.keyed = m_anim.keyed;
    copy->applyTransformFromAttributes();
    return copy;
}

int NuvNode::nodeId() const
{
    return m_pAttribute->attrValue("nodeid", 0);
}

QString NuvNode::type() const
{
    // A node without a stored type counts as a basenode.
    return m_pAttribute->attrValue("type", "basenode", true);
}

bool NuvNode::isGroup() const
{
    return type() == "groupnode";
}

void NuvNode::processVideo(bool, bool recursive)
{
    // Video frames are taken from slide time when drawn, so nothing is
    // buffered here; children follow when asked.
    if (recursive)
        for (NuvNode* child : m_children)
            child->processVideo(true, true);
}

float NuvNode::getAlpha() const
{
    return m_pAttribute->attrValue("alpha", 1.0f);
}

NuvElement* NuvNode::elementForStyleTag(const QString& tag) const
{
    // Gives this node's element for a style part's tag; an unknown tag or a missing element gives
    // null, and callers skip that part.
    return tag == "shape" ? static_cast<NuvElement*>(m_pShape)
                          : tag == "text" ? static_cast<NuvElement*>(m_pText) : nullptr;
}

void NuvNode::setStyleDefine(const QString& style, int, bool update)
{
    QDomDocument doc;
    if (!parseXml(style, doc))
        return;
    // Keys absent from the fragment keep their values, and the ignored size keys are never
    // written.
    for (QDomElement part = doc.documentElement().firstChildElement(); !part.isNull();
         part = part.nextSiblingElement()) {
        NuvElement* element = elementForStyleTag(part.tagName());
        if (!element)
            continue;
        const QMap<QString, QString> values = xmlAttributes(part);
        for (auto it = values.cbegin(); it != values.cend(); ++it)
            if (!isIgnoredStyleKey(part.tagName(), it.key()))
                element->m_pAttribute->setAttrValue(it.key(), it.value());
    }
    if (update)
        requestRedraw();
}

void NuvNode::fillStyleDefine(QString& style, int)
{
    QDomDocument doc;
    if (!parseXml(style, doc))
        return;
    QMap<QString, QMap<QString, QString>> parts;
    for (QDomElement part = doc.documentElement().firstChildElement(); !part.isNull();
         part = part.nextSiblingElement()) {
        const NuvElement* element = elementForStyleTag(part.tagName());
        QMap<QString, QString> values = xmlAttributes(part);
        for (auto it = values.begin(); it != values.end(); ++it)
            *it = element ? element->m_pAttribute->attrValue(it.key(), "") : QString();
        parts.insert(part.tagName(), values);
    }
    // The text is rebuilt through styleXml, so any part other than shape and text is dropped.
    style = styleXml(parts);
}

// An element that stores no value for a key adds the value it is drawn
// with, so that a new object and an edited one compare like with like.
void NuvNode::getStyleAttrs(QMap<QString, QString>& shape, QMap<QString, QString>& text)
{
    // The same as collectStyleAttrs over a selection of this one node.
    collectStyleAttrs({this}, shape, text);
}

namespace {

// One key's values joined by '|', each value once. The parts already seen
// are kept in a set, so a selection of thousands with as many values
// costs no more per node than one of two.
class JoinedValues
{
public:
    // The seen set starts from the text already there, so values present before collecting are not
    // added twice.
    explicit JoinedValues(QString& joined) : m_joined(joined) { remember(joined); }
    void add(const QString& value)
    {
        // Empty text takes the first value whole and restarts the seen set; e.g. starting from ""
        // and adding "a", "b", "a" gives "a|b".
        if (m_joined.isEmpty()) {
            m_joined = value;
            m_seen.clear();
        } else if (m_seen.contains(value)) {
            return;
        } else {
            m_joined += '|' + value;
        }
        remember(value);
    }

private:
    void remember(const QString& value)
    {
        // A value holding '|' is remembered by its parts, so a later single part of it is not
        // added again.
        for (const QString& part : value.split('|'))
            m_seen.insert(part);
    }
    QString& m_joined;
    QSet<QString> m_seen;
};

void collectElementAttrs(const QVector<NuvNode*>& nodes, QMap<QString, QString>& map, bool shapes)
{
    // Only the keys already in map are collected, and each entry's existing text is where its join
    // starts.
    for (auto it = map.begin(); it != map.end(); ++it) {
        JoinedValues values(*it);
        for (const NuvNode* node : nodes) {
            const NuvElement* e = !node ? nullptr : shapes ? static_cast<const NuvElement*>(node->m_pShape) : node->m_pText;
            if (!e)
                continue;
            // A key the element does not store adds the default it is drawn with; empty values add
            // nothing.
            const QString value = e->m_pAttribute->hasAttr(it.key()) ? e->m_pAttribute->attrValue(it.key(), "")
                                                                      : node->styleDefault(e, it.key());
            if (!value.isEmpty())
                values.add(value);
        }
    }
}

} // namespace

void NuvNode::collectStyleAttrs(const QVector<NuvNode*>& nodes, QMap<QString, QString>& shape, QMap<QString, QString>& text)
{
    collectElementAttrs(nodes, shape, true);
    collectElementAttrs(nodes, text, false);
}

QString NuvNode::styleDefault(const NuvElement* element, const QString& key) const
{
    // The plate behind a text object is clear unless its alpha says otherwise.
    const bool textPlate = element == m_pShape && m_pText && m_pAttribute->attrValue("subtype", "") == "text";
    if (textPlate && (key == "fillalpha" || key == "bevelalpha"))
        return "0";
    if (element == m_pText && key == "depth")
        return getSimpleStr(float(defaultTextDepth()));
    return NuvElement::defaultValue(key);
}

double NuvNode::defaultTextDepth() const
{
    const double share = 0.1;
    // A missing width or height counts as 10, so with neither stored the depth is 1.
    return share * qMin(m_pAttribute->attrValue("width", 10.0), m_pAttribute->attrValue("height", 10.0));
}

void NuvNode::beginEndStyleHistory(QDomNode& history, const QString& style)
{
    QDomDocument doc;
    if (!parseXml(style, doc))
        return;
    QMap<QString, QMap<QString, QString>> current, given;
    for (QDomElement part = doc.documentElement().firstChildElement(); !part.isNull();
         part = part.nextSiblingElement()) {
        const NuvElement* element = elementForStyleTag(part.tagName());
        if (!element)
            continue;
        QMap<QString, QString> values = xmlAttributes(part);
        // values.keys() is a copy, so keys can be removed from values while it is walked.
        for (const QString& key : values.keys())
            if (isIgnoredStyleKey(part.tagName(), key))
                values.remove(key);
        QMap<QString, QString> now;
        for (auto it = values.cbegin(); it != values.cend(); ++it)
            now.insert(it.key(), element->m_pAttribute->attrValue(it.key(), ""));
        current.insert(part.tagName(), now);
        given.insert(part.tagName(), values);
    }
    // No entry is recorded when the fragment would change nothing.
    if (current == given)
        return;
    QDomElement entry = history.ownerDocument().createElement("entry");
    entry.setAttribute("nodeid", nodeId());
    entry.setAttribute("kind", "style");
    entry.setAttribute("old", styleXml(current));
    entry.setAttribute("given", styleXml(given));
    // Here "new" is left empty, while the three-argument form sets it to the given style.
    entry.setAttribute("new", "");
    history.appendChild(entry);
}

void NuvNode::beginEndStyleHistory(QDomNode& history, const QString& oldStyle, const QString& newStyle)
{
    if (oldStyle == newStyle)
        return;
    QDomElement entry = history.ownerDocument().createElement("entry");
    entry.setAttribute("nodeid", nodeId());
    entry.setAttribute("kind", "style");
    entry.setAttribute("old", oldStyle);
    entry.setAttribute("given", newStyle);
    entry.setAttribute("new", newStyle);
    history.appendChild(entry);
}

void NuvNode::beginHistory(QMap<QString, QString>& keys)
{
    // Only the keys of the map are used: each is recorded with its stored value now, or empty when
    // it has none.
    m_historySnapshot.clear();
    for (auto it = keys.cbegin(); it != keys.cend(); ++it)
        m_historySnapshot.insert(it.key(), m_pAttribute->attrValue(it.key(), ""));
}

void NuvNode::updateAttribute(const QString& key)
{
    // An empty key means that everything may have changed, so both transform and visibility are
    // read again.
    if (key.isEmpty() || isTransformKey(key))
        applyTransformFromAttributes();
    if (key.isEmpty() || key == "visible")
        setVisible(m_pAttribute->attrValue("visible", 1) != 0, false);
    geometryChanged();
}

void NuvNode::applySize()
{
    geometryChanged();
}

void NuvNode::updateReflection()
{
    requestRedraw();
}

void NuvNode::beginUpdateSize(float w, float h, float d)
{
    // While m_bSizeBatch is set, nodeAttributeChanged skips applySize for the size keys, so one
    // endUpdateSize applies all three; calls must come in begin/end pairs.
    m_bSizeBatch = true;
    m_pAttribute->setFloatValue("width", w);
    m_pAttribute->setFloatValue("height", h);
    m_pAttribute->setFloatValue("depth", d);
}

void NuvNode::endUpdateSize()
{
    m_bSizeBatch = false;
    applySize();
}

void NuvNode::addKeyFrame(float t, const QString& type)
{
    // With an empty type every node value is keyed and the key frame at t is replaced whole; a
    // named type merges just that value.
    NuvKeyFrameAnimation::putKeyFrame(m_keyFrames, t, NuvKeyFrameAnimation::shownNodeValues(this, type), type.isEmpty());
    keyFramesChanged();
}

void NuvNode::refreshAniType()
{
    // Evaluated at the slide's current position; a node outside a slide shows no keyed values.
    if (m_pSlide)
        NuvKeyFrameAnimation::evaluateNode(this, m_pSlide->m_fCurPos, m_anim);
    else
        m_anim.keyed.clear();
    requestRedraw();
}

bool NuvNode::removeKeyFrame(float t)
{
    if (!NuvKeyFrameAnimation::removeKeyFrameAt(m_keyFrames, t))
        return false;
    keyFramesChanged();
    return true;
}

NuvKeyFrame* NuvNode::getBeforeKeyFrame(float t, const QString& type, bool loop)
{
    return NuvKeyFrameAnimation::keyFrameBefore(m_keyFrames, t, type, loop);
}

NuvKeyFrame* NuvNode::getNextKeyFrame(float t, const QString& type, bool loop)
{
    return NuvKeyFrameAnimation::keyFrameAfter(m_keyFrames, t, type, loop);
}

NuvKeyFrame* NuvNode::getKeyFrame(float t)
{
    return NuvKeyFrameAnimation::keyFrameAt(m_keyFrames, t);
}

void NuvNode::removeKeyFrameAttr(const QString& key)
{
    if (NuvKeyFrameAnimation::removeValue(m_keyFrames, key))
        keyFramesChanged();
}

void NuvNode::removeAllKeyFrame()
{
    if (m_keyFrames.isEmpty())
        return;
    qDeleteAll(m_keyFrames);
    m_keyFrames.clear();
    keyFramesChanged();
}

void NuvNode::keyFramesChanged()
{
    // The shown values are refreshed before the slide is marked modified and signals, so listeners
    // see the new state.
    refreshAniType();
    if (m_pSlide) {
        m_pSlide->setModified();
        emit m_pSlide->keyframeChanged();
    }
}

void NuvNode::insertChild(NuvNode* child, int row)
{
    if (!child)
        return;
    // A row outside 0..size, such as -1, appends.
    if (row < 0 || row > m_children.size())
        row = m_children.size();
    m_children.insert(row, child);
    child->m_nRowHint = row;
    child->m_pParentNode = this;
    // Only a tree rooted at its slide's root reports the join; a detached subtree stays silent.
    child->setParentScene(this);
    if (NuvSlide* slide = treeSlide())
        slide->nodesJoined(child);
}

int NuvNode::takeChild(NuvNode* child)
{
    // A null child, or a child of another parent, gives -1 and changes nothing.
    const int row = child && child->m_pParentNode == this ? child->row() : -1;
    if (row >= 0) {
        // The slide is found through this node, whose tree the child is leaving.
        NuvSlide* slide = treeSlide();
        m_children.remove(row);
        child->m_pParentNode = nullptr;
        child->setParentScene(nullptr);
        if (slide)
            slide->nodesLeft(child);
    }
    return row;
}

NuvSlide* NuvNode::treeSlide() const
{
    const NuvNode* top = this;
    while (top->m_pParentNode)
        top = top->m_pParentNode;
    // The top node counts only when its slide names it as root; otherwise the result is null.
    return top->m_pSlide && top->m_pSlide->m_pRoot == top ? top->m_pSlide : nullptr;
}

void NuvNode::placeNodes(QVector<Place> places)
{
    // All nodes are taken out first, so the rows index lists without them; rows are then filled
    // lowest first, so each earlier insert is in place before a later row is counted.
    for (const Place& p : places)
        if (p.node->m_pParentNode)
            p.node->m_pParentNode->takeChild(p.node);
    // stable_sort keeps the given order among equal rows; e.g. two nodes placed at row 0 of one
    // parent end with the second in front, since each insert at 0 pushes the earlier one down.
    std::stable_sort(places.begin(), places.end(), [](const Place& a, const Place& b) { return a.row < b.row; });
    for (const Place& p : places)
        p.parent->insertChild(p.node, p.row);
}

int NuvNode::row() const
{
    if (!m_pParentNode)
        return -1;
    const QVector<NuvNode*>& siblings = m_pParentNode->m_children;
    if (m_nRowHint >= 0 && m_nRowHint < siblings.size() && siblings[m_nRowHint] == this)
        return m_nRowHint;
    // The hint went stale by an insert or removal before the node: all the
    // siblings are numbered again at once, so a walk over them stays linear.
    for (int i = 0; i < siblings.size(); ++i)
        siblings[i]->m_nRowHint = i;
    // After renumbering, the hint is this node's index when it is a sibling, and -1 otherwise.
    return siblings.value(m_nRowHint) == this ? m_nRowHint : -1;
}

bool NuvNode::isAncestorOf(const NuvNode* other) const
{
    // A node counts as its own ancestor.
    for (const NuvNode* n = other; n; n = n->m_pParentNode)
        if (n == this)
            return true;
    return false;
}

NuvNode* NuvNode::findNode(int id)
{
    // Searches depth first, this node before its children; if ids repeat, the first match is
    // returned.
    if (nodeId() == id)
        return this;
    for (NuvNode* child : m_children)
        if (NuvNode* found = child->findNode(id))
            return found;
    return nullptr;
}

void NuvNode::elementChanged(NuvElement* element, const QString& key)
{
    // Element values are keyed as "<key>_<kind>", so an element edit clears only that value's
    // keyed override.
    if (element && !key.isEmpty())
        showEditOverKeys(key + '_' + element->kind());
    geometryChanged();
}

void NuvNode::showEditOverKeys(const QString& key)
{
    if (key.isEmpty())
        m_anim.keyed.clear();
    else
        m_anim.keyed.remove(key == QLatin1String("use_euler") ? QString("rotate") : key);
}

void NuvNode::geometryChanged()
{
    // Every geometry change takes a fresh revision from the shared counter, so caches keyed by it
    // rebuild.
    m_nGeometryRevision = nextGeometryRevision();
    requestRedraw();
}

void NuvNode::requestRedraw()
{
    if (m_pOgreWidget)
        m_pOgreWidget->update();
}

void NuvNode::nodeAttributeChanged(const QString& key)
{
    // Writes made by transformChanged are ignored here, so writing back the shown transform
    // neither rebuilds it nor drops keyed values.
    if (m_bSyncingTransform)
        return;
    // An empty key or a new nodeid tells the slide that ids may have changed.
    if (key.isEmpty() || key == QLatin1String("nodeid"))
        if (NuvSlide* slide = treeSlide())
            slide->nodeIdChanged();
    showEditOverKeys(key);
    // Moves and visibility leave the outline as it is.
    if (isTransformKey(key)) {
        applyTransformFromAttributes();
        requestRedraw();
    } else if (key == "visible") {
        setVisible(m_pAttribute->attrValue("visible", 1) != 0, false);
        requestRedraw();
    } else if (key == "width" || key == "height" || key == "depth") {
        if (!m_bSizeBatch)
            applySize();
    } else {
        geometryChanged();
    }
}

void NuvNode::applyTransformFromAttributes()
{
    // Missing values fall back to the identity transform: zero position, unit scale, no rotation.
    const Ogre::Vector3 pos = m_pAttribute->attrValue("pos", Ogre::Vector3::ZERO);
    const Ogre::Vector3 scale = m_pAttribute->attrValue("scale", Ogre::Vector3::UNIT_SCALE);
    const Ogre::Quaternion rot = m_pAttribute->attrValue("rotate", Ogre::Quaternion::IDENTITY);
    setTransformSilently(pos, rot, scale);
}

void NuvNode::transformChanged()
{
    // A keyed node moves from where it is shown (a drag moves it by the
    // mouse's way); a new turn or size shows as set.
    if (!m_anim.keyed.isEmpty()) {
        const Ogre::Vector3 oldPos = m_pAttribute->attrValue("pos", Ogre::Vector3::ZERO);
        auto pos = m_anim.keyed.find("pos");
        if (pos != m_anim.keyed.end())
            *pos = Vector32Str(Str2Vector3(*pos, oldPos) + getPosition() - oldPos);
        // A rotation or scale that differs from the stored one drops its keyed value, so the new
        // one shows.
        if (!m_pAttribute->attrValue("rotate", Ogre::Quaternion::IDENTITY).equals(getOrientation(), Ogre::Radian(1e-4f)))
            m_anim.keyed.remove("rotate");
        if (!m_pAttribute->attrValue("scale", Ogre::Vector3::UNIT_SCALE).positionEquals(getScale(), 1e-5f))
            m_anim.keyed.remove("scale");
    }
    // Moves made through the scene node are written back, so the document
    // always stores what is shown.
    m_bSyncingTransform = true;
    m_pAttribute->setAttrValue("pos", Vector32Str(getPosition()));
    m_pAttribute->setAttrValue("scale", Vector32Str(getScale()));
    // Euler angles stay as typed while they still give the orientation:
    // 200° is not rewritten as -160°, nor (0, 100, 0) as (180, 80, 180).
    const bool euler = m_pAttribute->attrValue("use_euler", 0) != 0;
    if (!euler)
        m_pAttribute->setAttrValue("rotate", Quaternion2Str(getOrientation()));
    else if (!eulerTextGives(m_pAttribute->attrValue("rotate", ""), getOrientation()))
        m_pAttribute->setAttrValue("rotate", Euler2Str(getOrientation()));
    // Cleared before the redraw, so later attribute changes take their normal path again.
    m_bSyncingTransform = false;
    requestRedraw();
}
