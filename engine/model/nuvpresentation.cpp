/*
 * Holds one presentation: its own attribute map, three lights, a background node with no slide, an
 * ordered list of slides and an undo history. initialize replaces everything from XML, refusing
 * the whole document if it is over the content limits, and gives each slide an id that is unique
 * and in range. Later edits go through addHistory, which checks the document's cost budgets for
 * edits that add content and, on refusal, takes the record back and returns the next id and the
 * modified flag to their settled values. Every id comes from the single counter m_nNextId, which
 * wraps to 1 at kMaxNodeId. The view widget is driven only while its presentation is this one.
 */
#include "nuvpresentation.h"

#include "nuvattribute.h"
#include "nuvcolorutil.h"
#include "nuvcontentlimits.h"
#include "nuvhistory.h"
#include "nuvlightnode.h"
#include "nuvmanipulator.h"
#include "nuvmediasize.h"
#include "nuvnode.h"
#include "nuvrendersize.h"
#include "nuvshapeelement.h"
#include "nuvslide.h"
#include "nuvstrutil.h"
#include "nuvtextelement.h"
#include "nuvxmlutil.h"
#include "qogreglwidget.h"

#include <QDomDocument>
#include <QFileInfo>
#include <functional>

namespace {

// Used by the constructor, and by initialize when the stored "background" does not parse.
const char* const kDefaultBackground = "<node type='backgroundnode' backgroundtype='color' backgroundcolor='0,0,0,1'/>";

// Visits descendants depth-first, each parent before its children; the start node itself is never
// passed to fn.
void walk(NuvNode* node, const std::function<void(NuvNode*)>& fn)
{
    for (NuvNode* child : node->m_children) {
        fn(child);
        walk(child, fn);
    }
}

// The main texture is recorded only when it is a plain path: a value starting with '<' or holding
// '|' is skipped. Layers texture1 to texture3 come from the multi part. The map is keyed by path,
// so a path seen again keeps the later kind.
void addTexturePaths(const QString& value, const QString& kind, QMap<QString, QString>& out)
{
    QString texture, multi;
    parseMultiTexture(value, texture, multi);
    if (!texture.isEmpty() && !texture.startsWith('<') && !texture.contains('|'))
        out.insert(texture, kind);
    QMap<QString, QString> layers;
    getXmlAttribute(multi, layers);
    for (int i = 1; i <= 3; ++i) {
        const QString layer = layers.value(QString("texture%1").arg(i));
        if (!layer.isEmpty())
            out.insert(layer, kind);
    }
}

// A material is an attribute string; its "texture" and "texture1" paths count as background media.
void addMaterialPaths(const QString& material, QMap<QString, QString>& out)
{
    QMap<QString, QString> attrs;
    getXmlAttribute(material, attrs);
    for (const char* key : {"texture", "texture1"})
        if (!attrs.value(key).isEmpty())
            out.insert(attrs.value(key), "background");
}

} // namespace

NuvPresentation::NuvPresentation(QOgreGLWidget* widget)
    : m_attribute(new NuvAttribute), m_pOgreWidget(widget), m_pHistory(new NuvHistory(this))
{
    // Exactly three lights; initialize reads light1 to light3 into these by index.
    for (int i = 0; i < 3; ++i)
        m_lights.append(new NuvLightNode(this, i));
    m_pBackground = new NuvNode(nullptr, widget);
    QDomDocument doc;
    parseXml(kDefaultBackground, doc);
    m_pBackground->m_pAttribute->assign(xmlAttributes(doc.documentElement()));
    // An empty key means a whole assign, so dpi follows "size" however it is set.
    m_attribute->setHook([this](const QString& key) {
        if (key.isEmpty() || key == "size")
            refreshDpi();
    });
}

NuvPresentation::~NuvPresentation()
{
    // The widget is detached before anything it may show is freed.
    if (m_pOgreWidget && m_pOgreWidget->m_pPresentation == this)
        m_pOgreWidget->setNuvPresentation(nullptr);
    delete m_pHistory;
    // Nulling the history makes clearContent skip clearing it.
    m_pHistory = nullptr;
    clearContent();
    qDeleteAll(m_lights);
    delete m_pBackground;
    // The hook captures this, so it is dropped before the map is deleted.
    m_attribute->setHook(nullptr);
    delete m_attribute;
}

void NuvPresentation::clearContent()
{
    for (NuvSlide* slide : m_slides)
        slide->stop(false, false);
    qDeleteAll(m_slides);
    m_slides.clear();
    if (m_pHistory)
        m_pHistory->clear();
    m_nCurSlide = 0;
    m_nNextId = 1;
}

bool NuvPresentation::initialize(const QString& xml)
{
    // Counted before anything is built: one object or letter too many
    // costs meshes and time, so content over a limit is refused whole.
    QDomDocument doc;
    const QString refusal = NuvContentLimits::parse(xml, doc, m_szFile);
    const bool built = refusal.isEmpty() && initialize(doc);
    // Set after the build, because initialize(doc) clears m_szRefusal first.
    m_szRefusal = refusal;
    return built;
}

bool NuvPresentation::initialize(const QDomDocument& doc)
{
    m_szRefusal.clear();
    // Checked before clearing, so a wrong document leaves the current content intact.
    if (doc.documentElement().tagName() != "presentation")
        return false;
    const QDomElement root = doc.documentElement();
    if (m_pOgreWidget && m_pOgreWidget->m_pPresentation == this)
        m_pOgreWidget->m_pManipulator->clearNode(true);
    clearContent();

    QMap<QString, QString> attrs = xmlAttributes(root);
    // take() keeps "nextid" out of the stored attributes; a missing or zero value gives 1.
    m_nNextId = qBound(1, attrs.take("nextid").toInt(), kMaxNodeId);
    for (int i = 0; i < 3; ++i) {
        const QString define = attrs.take(QString("light%1").arg(i + 1));
        // Defaults first, so a light absent from this document does not keep the previous one's
        // define.
        m_lights[i]->setDefaults();
        if (!define.isEmpty())
            m_lights[i]->setDefine(define);
    }
    QString background = attrs.take("background");
    QDomDocument bg;
    if (!parseXml(background, bg))
        parseXml(kDefaultBackground, bg);
    QMap<QString, QString> bgAttrs = xmlAttributes(bg.documentElement());
    // The type is forced whatever the stored define says.
    bgAttrs.insert("type", "backgroundnode");
    m_pBackground->m_pAttribute->assign(bgAttrs);
    // What remains after the takes above becomes the presentation's own attributes.
    m_attribute->assign(attrs);

    QSet<int> slideIds;
    for (QDomElement s = root.firstChildElement("slide"); !s.isNull(); s = s.nextSiblingElement("slide")) {
        NuvSlide* slide = new NuvSlide(this);
        const int wanted = s.attribute("id").toInt();
        const auto used = [&slideIds](int id) { return slideIds.contains(id); };
        // Example with nextid 1 and slide ids 5, 5, 0: the first keeps 5 and the counter goes to
        // 6; the second is a duplicate and gets 6; the third is out of range and gets 7.
        const int id = wanted <= 0 || wanted > kMaxNodeId || used(wanted) ? nextFreeId(used) : wanted;
        // At kMaxNodeId the counter wraps to 1 rather than overflowing.
        m_nNextId = id < kMaxNodeId ? qMax(m_nNextId, id + 1) : 1;
        slideIds.insert(id);
        slide->loadDefine(s);
        // Written after loadDefine so the resolved id replaces whatever the slide element carried.
        slide->m_pAttribute->assign([&] {
            QMap<QString, QString> a = slide->m_pAttribute->pairs();
            a.insert("id", Int2Str(id));
            return a;
        }());
        m_slides.append(slide);
    }
    if (m_slides.isEmpty()) {
        NuvSlide* slide = new NuvSlide(this);
        // A document without slides still gets one, named "main", in the presentation's theme.
        slide->m_pAttribute->assign({{"id", Int2Str(m_nNextId++)},
                                     {"name", "main"},
                                     {"theme", m_attribute->attrValue("theme", "presentation")}});
        m_slides.append(slide);
    }
    // Every node is in a tree now, so findNode sees the claimed ids.
    settleNodeIds();
    refreshDpi();
    // A fresh load counts as unmodified, and these are the values a refused edit falls back to.
    m_bModified = m_bSettledModified = false;
    m_nSettledNextId = m_nNextId;
    emit modifiedChanged(false);
    emit historyChanged();
    if (m_pOgreWidget && m_pOgreWidget->m_pPresentation == this)
        setCurSlide(0);
    return true;
}

QString NuvPresentation::getPresentationDefine(bool withIcons, bool withView, bool compressIcons)
{
    QDomDocument doc;
    QDomElement root = doc.createElement("presentation");
    doc.appendChild(root);
    for (auto it = m_attribute->begin(); it != m_attribute->end(); ++it)
        root.setAttribute(it.key(), it.value());
    // These are set after the general attributes, so they override any of the same name.
    root.setAttribute("nextid", m_nNextId);
    for (int i = 0; i < m_lights.size(); ++i)
        root.setAttribute(QString("light%1").arg(i + 1), m_lights[i]->getDefine());
    // A template with no attributes makes GetBackGround return the current background.
    root.setAttribute("background", GetBackGround("<node/>"));
    for (NuvSlide* slide : m_slides)
        root.appendChild(slide->getSlideDefine(doc, withIcons, withView, compressIcons));
    return GetNodeXml(root);
}

QString NuvPresentation::getTitle() const
{
    // A saved file's base name wins over the "title" attribute; without either, the translated
    // "Untitled".
    if (!m_szFile.isEmpty())
        return QFileInfo(m_szFile).completeBaseName();
    const QString title = m_attribute->attrValue("title", "", true);
    return title.isEmpty() ? tr("Untitled") : title;
}

void NuvPresentation::setCurSlide(int index, bool doRedraw, bool)
{
    if (m_slides.isEmpty())
        return;
    if (NuvSlide* old = currentSlide())
        old->stop(false, false);
    // Clamped, e.g. index 7 with 3 slides gives 2 and -1 gives 0; the third parameter is not used.
    m_nCurSlide = qBound(0, index, m_slides.size() - 1);
    if (m_pOgreWidget && m_pOgreWidget->m_pPresentation == this)
        m_pOgreWidget->applySlideView(currentSlide());
    // The slide shows its start: key frames at 0 over the stored view.
    currentSlide()->resetFixedAnimate(false);
    if (doRedraw)
        redraw();
}

NuvSlide* NuvPresentation::getSlideByIdx(int index) const
{
    return index >= 0 && index < m_slides.size() ? m_slides[index] : nullptr;
}

NuvSlide* NuvPresentation::slideById(int id) const
{
    for (NuvSlide* s : m_slides)
        if (s->slideId() == id)
            return s;
    return nullptr;
}

void NuvPresentation::SetUseBackGround(bool use)
{
    m_bUseBackground = use;
}

void NuvPresentation::refreshDpi()
{
    m_dpi.store(NuvRenderSize::parse(m_attribute->attrValue("size", "")).dpi());
}

QSize NuvPresentation::getRenderSize() const
{
    const QSize size = NuvRenderSize::parse(m_attribute->attrValue("size", "")).pixels();
    // Direction 1 swaps the sides, e.g. 1920x1080 becomes 1080x1920.
    return m_attribute->attrValue("direction", 0) == 1 ? size.transposed() : size;
}

// Fills a map from media path to kind over every node of every slide, then the background; a path
// found twice keeps the last kind.
void NuvPresentation::getMdieList(QMap<QString, QString>& out) const
{
    for (NuvSlide* slide : m_slides) {
        walk(slide->m_pRoot, [&](NuvNode* node) {
            const NuvAttribute* a = node->m_pAttribute;
            for (const auto& [key, kind] : {std::pair{"image", "image"}, std::pair{"video", "video"},
                                            std::pair{"model", "model"}, std::pair{"particle", "texture"}})
                if (!a->attrValue(key, "").isEmpty())
                    out.insert(a->attrValue(key, ""), kind);
            for (NuvElement* element : {static_cast<NuvElement*>(node->m_pShape), static_cast<NuvElement*>(node->m_pText)}) {
                if (!element)
                    continue;
                const NuvAttribute* ea = element->m_pAttribute;
                addTexturePaths(ea->attrValue("filltexture", ""), "texture", out);
                addTexturePaths(ea->attrValue("beveltexture", ""), "texture", out);
                if (!ea->attrValue("svgfile", "").isEmpty())
                    out.insert(ea->attrValue("svgfile", ""), "svg");
                if (!ea->attrValue("font", "").isEmpty())
                    out.insert(ea->attrValue("font", ""), "font");
                if (!ea->attrValue("asianfont", "").isEmpty())
                    out.insert(ea->attrValue("asianfont", ""), "font");
            }
        });
    }
    const NuvAttribute* bg = m_pBackground->m_pAttribute;
    if (!bg->attrValue("backgroundimage", "").isEmpty())
        out.insert(bg->attrValue("backgroundimage", ""), "background");
    if (!bg->attrValue("backgroundvideo", "").isEmpty())
        out.insert(bg->attrValue("backgroundvideo", ""), "video");
    for (const char* key : {"skymaterial", "floormaterial", "dynamicmaterial"})
        addMaterialPaths(bg->attrValue(key, ""), out);
}

NuvNode* NuvPresentation::addNode(const QString& nodeXml, const QString& styleXml)
{
    m_szRefusal.clear();
    NuvSlide* slide = currentSlide();
    if (!slide)
        return nullptr;
    // Media without a size of their own take their picture's.
    NuvNode* node = slide->addNode(withMediaSize(nodeXml, getRenderSize(), m_szFile), nullptr, styleXml, false);
    if (!node)
        return nullptr;
    return addHistory(NuvHistory::nodeRecord("addnode", slide, {node}), NuvDocumentCost::Add) ? node : nullptr;
}

bool NuvPresentation::addHistory(const QString& xml, NuvDocumentCost::Edit edit)
{
    emit historyRecordStarting();
    QString type;
    // resolve gives the record and its type; an empty record means nothing to store and counts as
    // success.
    const QString record = m_pHistory->resolve(xml, type);
    if (record.isEmpty())
        return true;
    // Taking nodes out or moving them adds nothing to count.
    const bool adds = type != QLatin1String("delnode") && type != QLatin1String("movenode");
    if (adds && !withinBudgets(edit)) {
        // On refusal the id counter and the modified flag return to their settled values.
        m_pHistory->takeBack(record);
        m_nNextId = m_nSettledNextId;
        setModified(m_bSettledModified);
        redraw();
        return false;
    }
    m_pHistory->store(record);
    setModified(true);
    emit historyChanged();
    return true;
}

bool NuvPresentation::endHistoryNodes(QVector<NuvNode*>& nodes, QMap<QString, QString>& keys,
                                      NuvDocumentCost::Edit edit)
{
    const QString record = m_pHistory->attributeRecord(nodes, keys);
    // An empty record means no key changed, so nothing is checked or stored.
    return record.isEmpty() || addHistory(record, edit);
}

// For edits that leave no history record: the budget is checked after the edit, and takeBack is
// run to undo it if refused.
bool NuvPresentation::commitUnrecorded(const std::function<void()>& takeBack, NuvDocumentCost::Edit edit)
{
    if (withinBudgets(edit))
        return true;
    takeBack();
    redraw();
    return false;
}

bool NuvPresentation::withinBudgets(NuvDocumentCost::Edit edit)
{
    // The cost is measured on the document as it stands after the edit; on refusal the message is
    // kept in m_szRefusal.
    const NuvDocumentCost after = NuvDocumentCost::of(*this);
    if (!allowsEdit(edit, after)) {
        m_szRefusal = after.editRefusal(edit);
        return false;
    }
    return true;
}

bool NuvPresentation::allowsEdit(NuvDocumentCost::Edit edit, const NuvDocumentCost& after)
{
    return m_budgetNotice.allows(m_pOgreWidget, edit, after);
}

void NuvPresentation::undo()
{
    emit historyStepStarting();
    // The modified flag, the signal and the redraw happen only when a step was taken.
    if (m_pHistory->undo()) {
        setModified(true);
        emit historyChanged();
        redraw();
    }
}

void NuvPresentation::redo()
{
    emit historyStepStarting();
    // As with undo, nothing changes when there is no step to redo.
    if (m_pHistory->redo()) {
        setModified(true);
        emit historyChanged();
        redraw();
    }
}

bool NuvPresentation::canUndo() const
{
    return m_pHistory->canUndo();
}

bool NuvPresentation::canRedo() const
{
    return m_pHistory->canRedo();
}

void NuvPresentation::clearHistory()
{
    m_pHistory->clear();
    emit historyChanged();
}

int NuvPresentation::historySize() const
{
    return m_pHistory->size();
}

// Returns the current background as XML when the template has no attributes or has the same
// backgroundtype, and the template unchanged otherwise; e.g. template backgroundtype 'image' over
// a 'color' background gives the template. An unparsable template comes back as is; the flag is
// unused.
QString NuvPresentation::GetBackGround(const QString& templ, bool) const
{
    QDomDocument doc;
    doc.appendChild(doc.createElement("node"));
    QDomElement e = doc.documentElement();
    for (auto it = m_pBackground->m_pAttribute->begin(); it != m_pBackground->m_pAttribute->end(); ++it)
        e.setAttribute(it.key(), it.value());
    const QString current = GetNodeXml(e);
    QDomDocument t;
    if (!parseXml(templ, t))
        return templ;
    const QDomElement te = t.documentElement();
    if (!te.hasAttribute("backgroundtype") && te.attributes().isEmpty())
        return current;
    if (te.attribute("backgroundtype") == m_pBackground->m_pAttribute->attrValue("backgroundtype", ""))
        return current;
    return templ;
}

void NuvPresentation::SetBackGround(QString& define, bool)
{
    QDomDocument doc;
    // A define without backgroundtype, or one that does not parse, is ignored.
    if (!parseXml(define, doc) || !doc.documentElement().hasAttribute("backgroundtype"))
        return;
    QMap<QString, QString> attrs = xmlAttributes(doc.documentElement());
    attrs.insert("type", "backgroundnode");
    m_pBackground->m_pAttribute->assign(attrs);
    setModified(true);
    redraw();
}

// Marks the document modified but keeps the settled state, so a later refused edit rolls back to
// before this mark too.
void NuvPresentation::markEdited()
{
    const bool settled = m_bSettledModified;
    const int settledId = m_nSettledNextId;
    setModified(true);
    m_bSettledModified = settled;
    m_nSettledNextId = settledId;
}

void NuvPresentation::setModified(bool modified)
{
    // Each call records the current state as the settled one.
    m_bSettledModified = modified;
    m_nSettledNextId = m_nNextId;
    const bool changed = m_bModified != modified;
    m_bModified = modified;
    // The signal fires only when the flag actually changes.
    if (changed)
        emit modifiedChanged(modified);
}

void NuvPresentation::applyTheme(const QString& key, bool wholeDocument)
{
    NuvSlide* current = currentSlide();
    // An empty key changes nothing; a whole-document theme goes to the presentation and to every
    // slide, otherwise only to the current slide.
    if (key.isEmpty() || (!wholeDocument && !current))
        return;
    if (wholeDocument) {
        m_attribute->setAttrValue("theme", key);
        for (NuvSlide* slide : qAsConst(m_slides))
            slide->m_pAttribute->setAttrValue("theme", key);
    } else {
        current->m_pAttribute->setAttrValue("theme", key);
    }
    setModified(true);
    redraw();
}

int NuvPresentation::claimNodeId(int wanted)
{
    // Nodes being read are not in a tree yet: their ids are held apart
    // (pending) until the caller settles them.
    const auto used = [this](int id) { return m_pendingIds.contains(id) || findNode(id); };
    int id = wanted;
    // Example: wanted 12 already used, or 0, or above kMaxNodeId, takes the counter's next free id
    // instead.
    if (id <= 0 || id > kMaxNodeId || used(id))
        id = nextFreeId(used);
    m_nNextId = id < kMaxNodeId ? qMax(m_nNextId, id + 1) : 1;
    // Stays pending until settleNodeIds, so two nodes read together never share an id.
    m_pendingIds.insert(id);
    return id;
}

void NuvPresentation::settleNodeIds()
{
    m_pendingIds.clear();
}

int NuvPresentation::nextFreeId(const std::function<bool(int)>& used)
{
    // Counting wraps to 1 at the top, so an id near INT_MAX never overflows;
    // there are always fewer nodes than ids.
    for (;;) {
        // Each try advances the counter, so a later call starts after the last id handed out.
        const int id = m_nNextId;
        m_nNextId = id < kMaxNodeId ? id + 1 : 1;
        if (!used(id))
            return id;
    }
}

NuvNode* NuvPresentation::findNode(int id) const
{
    // Slides are searched in order; the first match wins.
    for (NuvSlide* s : m_slides)
        if (NuvNode* n = s->findNode(id))
            return n;
    return nullptr;
}

void NuvPresentation::redraw()
{
    // Without a widget nothing is drawn; update() only schedules a repaint.
    if (m_pOgreWidget)
        m_pOgreWidget->update();
}
