#include "nuvdocumentcost.h"

#include "nuvattribute.h"
#include "nuvcolorutil.h"
#include "nuvfileidentity.h"
#include "nuvkeyframe.h"
#include "nuvnode.h"
#include "nuvpaths.h"
#include "nuvpicture.h"
#include "nuvpresentation.h"
#include "nuvshapeelement.h"
#include "nuvslide.h"
#include "nuvsvgdocument.h"
#include "nuvtextelement.h"
#include "nuvtextlayout.h"
#include "nuvxmlgate.h"
#include "nuvxmlutil.h"

#include <QDomDocument>
#include <QHash>
#include <mutex>

namespace {

// What the headers of media files say, by file identity: an edit checks the
// whole document again, and reads no file a second time.
class HeaderCache
{
public:
    QSize size(const QString& key, const std::function<QSize()>& read)
    {
        {
            const std::lock_guard<std::mutex> lock(m_mutex);
            const auto known = m_sizes.constFind(key);
            if (known != m_sizes.constEnd())
                return *known;
        }
        const QSize size = read();
        const std::lock_guard<std::mutex> lock(m_mutex);
        if (m_sizes.size() >= kMostEntries)
            m_sizes.clear();
        m_sizes.insert(key, size);
        return size;
    }

private:
    static constexpr int kMostEntries = 16384;
    std::mutex m_mutex;
    QHash<QString, QSize> m_sizes;
};

HeaderCache& pictureSizes()
{
    static HeaderCache cache;
    return cache;
}

QString present(const QString& value)
{
    return value.isNull() ? QString("") : value;
}

NuvDocumentCost::Values valuesOf(const NuvAttribute* a)
{
    return [a](const QString& key) { return a->hasAttr(key) ? present(a->attrValue(key, "")) : QString(); };
}

// The picture files of a texture value: its picture, and the layers of a
// multi-texture after it (which the renderer looks up in the media tree).
QStringList texturePictures(const QString& value, const QString& documentFile)
{
    QString texture, multi;
    parseMultiTexture(value, texture, multi);
    QStringList out;
    if (!texture.isEmpty() && !texture.startsWith('<') && !texture.contains('|'))
        out << resolveMediaPath(texture, documentFile);
    QMap<QString, QString> layers;
    getXmlAttribute(multi, layers);
    for (const char* key : {"texture1", "texture2", "texture3"})
        if (!layers.value(key).isEmpty())
            out << resolveMediaPath(layers.value(key));
    return out;
}

// The picture files of a background material define ("<mat texture=…/>").
QStringList materialPictures(const QString& define, const QString& documentFile)
{
    QMap<QString, QString> attrs;
    getXmlAttribute(define, attrs);
    QStringList out;
    for (const char* key : {"texture", "texture1"})
        out += texturePictures(attrs.value(key), documentFile);
    return out;
}

} // namespace

NuvDocumentCost::NuvDocumentCost(const QString& documentFile) : m_szDocumentFile(documentFile) {}

NuvDocumentCost::Budget NuvDocumentCost::check(Budget budget, bool over)
{
    if (over && m_passed == Within)
        m_passed = budget;
    return m_passed;
}

void NuvDocumentCost::pass(Budget budget)
{
    check(budget, budget != Within);
}

NuvDocumentCost::Budget NuvDocumentCost::addSlide()
{
    return check(Slides, ++m_nSlides > kMaxSlides);
}

NuvDocumentCost::Budget NuvDocumentCost::addNode(const Values& node)
{
    check(Objects, ++m_nObjects > kMaxObjects);
    const QString type = node("type");
    if (type == QLatin1String("imagenode"))
        addPicture(resolveMediaPath(node("image"), m_szDocumentFile));
    return m_passed;
}

NuvDocumentCost::Element NuvDocumentCost::element(const QString& kind, const Values& values) const
{
    Element e;
    const auto value = [&values](const char* key) { return values(QLatin1String(key)); };
    const QString shapeType = value("shapetype").isEmpty() ? QString("rect") : value("shapetype");
    const bool text = kind == QLatin1String("text");
    if (text || shapeType == QLatin1String("textshape")) {
        e.letters = value("text").size();
        for (const char* key : {"font", "asianfont"})
            if (!value(key).isEmpty() && (text || QLatin1String(key) == QLatin1String("font")))
                e.fonts << value(key);
        // A text past its own budget is not worth the outlines.
        if (e.letters <= kMaxLettersPerText)
            e.glyphPoints = NuvTextLayout::outlinePoints(value("text"), e.fonts, value("fontbold").toInt() != 0,
                                                         value("fontitalic").toInt() != 0);
    }
    if (!text && shapeType == QLatin1String("custom")) {
        for (int i = 0;; ++i) {
            const QString polygon = values(QString("polygon%1").arg(i));
            if (polygon.isNull())
                break;
            e.outlinePoints += NuvShapeElement::polygonPointCount(polygon);
        }
    } else if (!text && shapeType == QLatin1String("custom1")) {
        e.outlinePoints = 2 * NuvShapeElement::polygonPointCount(value("polygon0")); // the profile and its mirror image
    } else if (!text && shapeType == QLatin1String("svg") && !value("svgfile").isEmpty()) {
        e.drawing = resolveMediaPath(value("svgfile"), m_szDocumentFile);
    }
    for (const char* key : {"filltexture", "beveltexture"})
        e.pictures += texturePictures(value(key), m_szDocumentFile);
    return e;
}

NuvDocumentCost::Budget NuvDocumentCost::addElement(const Element& element)
{
    addText(element.letters);
    m_nGlyphPoints += element.glyphPoints;
    check(GlyphPoints, m_nGlyphPoints > kMaxGlyphPoints);
    for (const QString& family : element.fonts)
        addFont(family);
    m_nOutlinePoints += element.outlinePoints;
    // Every shape naming a drawing builds its outline into a mesh of its own.
    if (!element.drawing.isEmpty())
        if (const auto drawing = NuvSvgDocument::shared(element.drawing)) {
            m_nOutlinePoints += drawing->outline().elementCount();
            m_nCrossings += drawing->crossings();
        }
    check(OutlinePoints, m_nOutlinePoints > kMaxOutlinePoints);
    check(Crossings, m_nCrossings > kMaxCrossings);
    for (const QString& path : element.pictures)
        addPicture(path);
    return m_passed;
}

NuvDocumentCost::Budget NuvDocumentCost::addText(int letters)
{
    check(LettersPerText, letters > kMaxLettersPerText);
    m_nLetters += letters;
    return check(Letters, m_nLetters > kMaxLetters);
}

NuvDocumentCost::Budget NuvDocumentCost::addKeyFrames(int count)
{
    m_nKeyFrames += count;
    return check(KeyFrames, m_nKeyFrames > kMaxKeyFrames);
}

NuvDocumentCost::Budget NuvDocumentCost::addBackground(const Values& background)
{
    const QString type = background("backgroundtype");
    QStringList pictures;
    if (type == QLatin1String("image"))
        pictures << resolveMediaPath(background("backgroundimage"), m_szDocumentFile);
    else if (type == QLatin1String("dynamic"))
        pictures = materialPictures(background("dynamicmaterial"), m_szDocumentFile);
    else if (type == QLatin1String("sky"))
        for (const char* key : {"skymaterial", "floormaterial"})
            pictures += materialPictures(background(QLatin1String(key)), m_szDocumentFile);
    for (const QString& path : pictures)
        addPicture(path);
    return m_passed;
}

NuvDocumentCost::Budget NuvDocumentCost::addAttributes(int count)
{
    check(Attributes, count > NuvXmlGate::kMaxAttributes);
    m_nAttributes += count;
    return check(AllAttributes, m_nAttributes > kMaxAttributesInAll);
}

NuvDocumentCost::Budget NuvDocumentCost::addPicture(const QString& path)
{
    // Pictures are held as large as the slide that shows them can afford
    // (NuvShownResolution), so they pass no budget; their headers are read
    // here, off the window's thread, for the renders to know their sizes.
    const QString key = NuvFileIdentity::of(path).key();
    if (key.isEmpty() || m_pictures.contains(key))
        return m_passed;
    m_pictures.insert(key);
    pictureSizes().size(key, [&path] { return NuvPicture::claimedSize(path); });
    return m_passed;
}

QSize NuvDocumentCost::pictureSize(const QString& path)
{
    const QString key = NuvFileIdentity::of(path).key();
    return key.isEmpty() ? QSize() : pictureSizes().size(key, [&path] { return NuvPicture::claimedSize(path); });
}

NuvDocumentCost::Budget NuvDocumentCost::addFont(const QString& family)
{
    m_fonts.insert(family.toCaseFolded());
    return check(Fonts, m_fonts.size() > kMaxFonts);
}

namespace {

// Counts the model, item by item as the document's text would be counted.
class ModelWalk
{
public:
    ModelWalk(NuvDocumentCost& cost, const NuvDocumentCost::Pending& pending) : m_cost(cost), m_pending(pending) {}

    void addNodeTree(const NuvNode* node)
    {
        if (m_pending.removed.contains(node))
            return;
        m_cost.addAttributes(countOf(node->m_pAttribute));
        m_cost.addNode(values(node->m_pAttribute));
        const NuvElement* elements[] = {node->m_pShape, node->m_pText};
        for (const NuvElement* element : elements) {
            if (!element)
                continue;
            m_cost.addAttributes(writtenCount(element));
            m_cost.addElement(m_cost.element(element->kind(), values(element->m_pAttribute)));
        }
        addKeyFrames(node->m_keyFrames);
        for (const NuvNode* child : node->m_children)
            addNodeTree(child);
    }

    void addKeyFrames(const QVector<NuvKeyFrame*>& keys)
    {
        m_cost.addKeyFrames(keys.size());
        for (const NuvKeyFrame* key : keys)
            m_cost.addAttributes(countOf(key->m_pAttribute));
    }

    // How many values an item has, or will have after the edit: an edit
    // that adds a value may take an item past what an element may hold.
    int countOf(const NuvAttribute* a) const
    {
        const auto edited = m_pending.values.constFind(a);
        return edited == m_pending.values.constEnd() ? a->count() : edited->size();
    }

    // How many values an element is written with: its own, and the size it
    // mirrors from its node (a shape its depth too) where it has none of
    // its own.
    int writtenCount(const NuvElement* element) const
    {
        const NuvAttribute* a = element->m_pAttribute;
        const auto edited = m_pending.values.constFind(a);
        const auto has = [&](const QString& key) {
            return edited == m_pending.values.constEnd() ? a->hasAttr(key) : edited->contains(key);
        };
        int count = countOf(a);
        QStringList mirrored{QStringLiteral("width"), QStringLiteral("height")};
        if (element->kind() == QLatin1String("shape"))
            mirrored << QStringLiteral("depth");
        for (const QString& key : mirrored)
            count += has(key) ? 0 : 1;
        return count;
    }

    // The values of an item, or those an edit is about to give it.
    NuvDocumentCost::Values values(const NuvAttribute* a) const
    {
        const auto edited = m_pending.values.constFind(a);
        if (edited == m_pending.values.constEnd())
            return valuesOf(a);
        const QMap<QString, QString>* map = &*edited;
        return [map](const QString& key) {
            const auto it = map->constFind(key);
            return it == map->constEnd() ? QString() : present(*it);
        };
    }

private:
    NuvDocumentCost& m_cost;
    const NuvDocumentCost::Pending& m_pending;
};

} // namespace

NuvDocumentCost NuvDocumentCost::of(const NuvPresentation& doc, const Pending& pending)
{
    NuvDocumentCost cost(doc.m_szFile);
    ModelWalk walk(cost, pending);
    // The root also writes the next id, the three lights and the background.
    cost.addAttributes(walk.countOf(doc.m_attribute) + 5);
    cost.addBackground(walk.values(doc.m_pBackground->m_pAttribute));
    for (const NuvSlide* slide : doc.m_slides) {
        cost.addSlide();
        cost.addAttributes(walk.countOf(slide->m_pAttribute));
        for (const auto& keys : slide->m_keyFrameLists)
            walk.addKeyFrames(keys);
        for (const NuvNode* node : slide->m_pRoot->m_children)
            walk.addNodeTree(node);
    }
    return cost;
}

NuvDocumentCost::Budget NuvDocumentCost::withStyle(const NuvPresentation& doc, const QVector<NuvNode*>& nodes,
                                                   const QString& style)
{
    QDomDocument parsed;
    if (!parseXml(style, parsed))
        return Within;
    Pending pending;
    const QDomElement root = parsed.documentElement();
    for (QDomElement part = root.firstChildElement(); !part.isNull(); part = part.nextSiblingElement()) {
        const QMap<QString, QString> given = xmlAttributes(part);
        for (const NuvNode* node : nodes) {
            const NuvElement* element = !node                         ? nullptr
                                        : part.tagName() == "shape" ? static_cast<const NuvElement*>(node->m_pShape)
                                        : part.tagName() == "text"  ? node->m_pText
                                                                    : nullptr;
            if (!element)
                continue;
            QMap<QString, QString>& values = pending.values[element->m_pAttribute];
            if (values.isEmpty())
                values = element->m_pAttribute->pairs();
            for (auto it = given.cbegin(); it != given.cend(); ++it)
                values.insert(it.key(), it.value());
        }
    }
    return of(doc, pending).passed();
}

NuvDocumentCost::Budget NuvDocumentCost::withValues(const NuvPresentation& doc, const NuvAttribute* item,
                                                    const QMap<QString, QString>& values)
{
    Pending pending;
    QMap<QString, QString>& after = pending.values[item];
    after = item->pairs();
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        after.insert(it.key(), it.value());
    return of(doc, pending).passed();
}

QString NuvDocumentCost::refusal(Budget budget)
{
    return budget == Within ? QString() : tr("The document was not opened: %1").arg(reason(budget));
}

QString NuvDocumentCost::reason(Budget budget)
{
    switch (budget) {
    case Slides:
        return tr("it has more than %L1 slides, the most a document may have.").arg(kMaxSlides);
    case Objects:
        return tr("it has more than %L1 objects, the most a document may have.").arg(kMaxObjects);
    case LettersPerText:
        return tr("one of its texts has more than %L1 letters, the most a text may have.").arg(kMaxLettersPerText);
    case Letters:
        return tr("its texts have more than %L1 letters in all, the most a document may have.").arg(kMaxLetters);
    case GlyphPoints:
        return tr("the outlines of its letters have more than %L1 points in all, the most a document may have: use "
                  "fewer letters, or letters of simpler shapes.")
            .arg(kMaxGlyphPoints);
    case OutlinePoints:
        return tr("the outlines of its drawn shapes have more than %L1 points in all, the most a document may have.")
            .arg(kMaxOutlinePoints);
    case Crossings:
        return tr("the outlines of its drawings cross themselves more than %L1 times in all, the most a document may "
                  "have.")
            .arg(kMaxCrossings);
    case KeyFrames:
        return tr("it has more than %L1 key frames, the most a document may have.").arg(kMaxKeyFrames);
    case Fonts:
        return tr("its texts use more than %L1 fonts, the most a document may have.").arg(kMaxFonts);
    case Attributes:
        return tr("one of its elements has more than %L1 attributes, the most an element may have.")
            .arg(NuvXmlGate::kMaxAttributes);
    case AllAttributes:
        return tr("its objects, slides and key frames have more than %L1 attributes in all, the most a document may "
                  "have.")
            .arg(kMaxAttributesInAll);
    case Text:
        return tr("its text is larger than %L1 MB, the most a document may hold.").arg(kMaxFrameText >> 20);
    case Markup:
        return tr("it has more than %L1 elements and attributes, the most a document may have.")
            .arg(NuvXmlGate::kMaxNodes);
    case Within:
        break;
    }
    return QString();
}

namespace {

// The budget as the document would pass it after an edit.
QString wouldPass(NuvDocumentCost::Budget budget)
{
    using C = NuvDocumentCost;
    switch (budget) {
    case C::Slides:
        return C::tr("the document would have more than %L1 slides, the most a document may have.").arg(C::kMaxSlides);
    case C::Objects:
        return C::tr("the document would have more than %L1 objects, the most a document may have.")
            .arg(C::kMaxObjects);
    case C::LettersPerText:
        return C::tr("a text would have more than %L1 letters, the most a text may have.").arg(C::kMaxLettersPerText);
    case C::Letters:
        return C::tr("the document's texts would have more than %L1 letters in all, the most a document may have.")
            .arg(C::kMaxLetters);
    case C::GlyphPoints:
        return C::tr("the outlines of the document's letters would have more than %L1 points in all, the most a "
                     "document may have: use fewer letters, or letters of simpler shapes.")
            .arg(C::kMaxGlyphPoints);
    case C::OutlinePoints:
        return C::tr("the outlines of the document's drawn shapes would have more than %L1 points in all, the most a "
                     "document may have.")
            .arg(C::kMaxOutlinePoints);
    case C::Crossings:
        return C::tr("the outlines of the document's drawings would cross themselves more than %L1 times in all, the "
                     "most a document may have.")
            .arg(C::kMaxCrossings);
    case C::KeyFrames:
        return C::tr("the document would have more than %L1 key frames, the most a document may have.")
            .arg(C::kMaxKeyFrames);
    case C::Fonts:
        return C::tr("the document's texts would use more than %L1 fonts, the most a document may have.")
            .arg(C::kMaxFonts);
    case C::Attributes:
        return C::tr("an element would have more than %L1 attributes, the most an element may have.")
            .arg(NuvXmlGate::kMaxAttributes);
    case C::AllAttributes:
        return C::tr("the document's objects, slides and key frames would have more than %L1 attributes in all, the "
                     "most a document may have.")
            .arg(C::kMaxAttributesInAll);
    case C::Text:
        return C::tr("the document's text would be larger than %L1 MB, the most a document may hold.")
            .arg(kMaxFrameText >> 20);
    case C::Markup:
        return C::tr("the document would have more than %L1 elements and attributes, the most a document may have.")
            .arg(NuvXmlGate::kMaxNodes);
    case C::Within:
        break;
    }
    return QString();
}

} // namespace

QString NuvDocumentCost::editRefusal(Edit edit, Budget budget)
{
    if (budget == Within)
        return QString();
    const QString why = wouldPass(budget);
    switch (edit) {
    case Paste:
        return tr("Nothing was pasted: %1").arg(why);
    case Add:
        return tr("Nothing was added: %1").arg(why);
    case Typing:
        return tr("The text was kept as it was: %1").arg(why);
    case Change:
        return tr("Nothing was changed: %1").arg(why);
    case KeyFrame:
        return tr("No key frame was added: %1").arg(why);
    }
    return why;
}
