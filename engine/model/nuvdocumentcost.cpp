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
#include <algorithm>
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

// What one item costs to read and build, measured through the window on
// documents of that kind alone near its budget, each item apart from those
// it holds (an object's attributes, a letter's points): the window's
// processor time from the command until the whole scene showed, which is
// what a quiet machine takes in real time for this work on the window's
// thread (median of 5: `xvfb-run -a bench/budget_costs.py build --runs=5`
// prints the figures), and the peak memory above the empty window's.
// Letters and their points are built into meshes on other threads too: their
// share here is the window's, so a sum of them says "at least".
struct ItemKind
{
    double us;                 // microseconds of work
    double bytes;              // held once built
    NuvDocumentCost::Budget budget; // whose way out applies when it costs the most
    const char* inWords;       // with its count, "%L1 objects"
    qint64 unit = 1;           // of the count said in words
};

using C = NuvDocumentCost;

// By NuvDocumentCost::Item. The elements and bytes of the text were not
// measured apart: their figures are the least of their share.
const ItemKind kItems[C::ItemKinds] = {
    {8.5, 2000, C::Slides, QT_TRANSLATE_NOOP("NuvDocumentCost", "%L1 slides")},
    {323, 14000, C::Objects, QT_TRANSLATE_NOOP("NuvDocumentCost", "%L1 objects")},
    {6.9, 600, C::Letters, QT_TRANSLATE_NOOP("NuvDocumentCost", "%L1 letters")},
    {0.09, 60, C::GlyphPoints, QT_TRANSLATE_NOOP("NuvDocumentCost", "%L1 points of letters' outlines")},
    {2.3, 260, C::OutlinePoints, QT_TRANSLATE_NOOP("NuvDocumentCost", "%L1 points of drawn outlines")},
    {14, 1000, C::Crossings, QT_TRANSLATE_NOOP("NuvDocumentCost", "%L1 crossings of drawings' outlines")},
    {2.2, 2000, C::KeyFrames, QT_TRANSLATE_NOOP("NuvDocumentCost", "%L1 key frames")},
    // The system's fonts are searched for each.
    {562, 0, C::Fonts, QT_TRANSLATE_NOOP("NuvDocumentCost", "%L1 fonts")},
    {3.8, 600, C::AllAttributes, QT_TRANSLATE_NOOP("NuvDocumentCost", "%L1 attributes")},
    // An element or attribute of the text: a node of its tree.
    {0.5, 500, C::Markup, QT_TRANSLATE_NOOP("NuvDocumentCost", "%L1 elements and attributes of its text")},
    // A byte of the text, held as read and decoded.
    {0.01, 3, C::Text, QT_TRANSLATE_NOOP("NuvDocumentCost", "%L1 MB of text"), 1 << 20},
};

} // namespace

NuvDocumentCost::NuvDocumentCost(const QString& documentFile) : m_szDocumentFile(documentFile) {}

NuvDocumentCost::Budget NuvDocumentCost::check(Budget budget, bool over)
{
    // A budget of its own names what to remove better than the sum does.
    if (over && (m_passed == Within || (m_passed == Work && budget != Work)))
        m_passed = budget;
    return m_passed;
}

void NuvDocumentCost::addItems(Item item, qint64 count)
{
    m_counts[item] += count;
    m_workUs += count * kItems[item].us;
    m_workBytes += count * kItems[item].bytes;
}

// After each kind's own budget, so that a document past one is told so by
// name.
NuvDocumentCost::Budget NuvDocumentCost::checkWork()
{
    return check(Work, workMs() > kMaxWorkMs || workBytes() > kMaxWorkBytes);
}

qint64 NuvDocumentCost::workMs() const
{
    return qint64(m_workUs / 1000);
}

qint64 NuvDocumentCost::workBytes() const
{
    return qint64(m_workBytes);
}

void NuvDocumentCost::pass(Budget budget, qint64 amount)
{
    if (budget != Within && (m_passed == Within || m_passed == Work))
        m_nPassedAmount = amount;
    check(budget, budget != Within);
}

NuvDocumentCost::Budget NuvDocumentCost::addSlide()
{
    addItems(SlideItem, 1);
    check(Slides, m_counts[SlideItem] > kMaxSlides);
    return checkWork();
}

NuvDocumentCost::Budget NuvDocumentCost::addNode(const Values& node)
{
    addItems(ObjectItem, 1);
    check(Objects, m_counts[ObjectItem] > kMaxObjects);
    const QString type = node("type");
    if (type == QLatin1String("imagenode"))
        addPicture(resolveMediaPath(node("image"), m_szDocumentFile));
    return checkWork();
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
    addItems(GlyphPointItem, element.glyphPoints);
    check(GlyphPoints, m_counts[GlyphPointItem] > kMaxGlyphPoints);
    for (const QString& family : element.fonts)
        addFont(family);
    addItems(OutlinePointItem, element.outlinePoints);
    // Every shape naming a drawing builds its outline into a mesh of its own.
    if (!element.drawing.isEmpty())
        if (const auto drawing = NuvSvgDocument::shared(element.drawing)) {
            addItems(OutlinePointItem, drawing->outline().elementCount());
            addItems(CrossingItem, drawing->crossings());
        }
    check(OutlinePoints, m_counts[OutlinePointItem] > kMaxOutlinePoints);
    check(Crossings, m_counts[CrossingItem] > kMaxCrossings);
    for (const QString& path : element.pictures)
        addPicture(path);
    return checkWork();
}

NuvDocumentCost::Budget NuvDocumentCost::addText(int letters)
{
    m_nMostLetters = std::max<qint64>(m_nMostLetters, letters);
    check(LettersPerText, letters > kMaxLettersPerText);
    addItems(LetterItem, letters);
    check(Letters, m_counts[LetterItem] > kMaxLetters);
    return checkWork();
}

NuvDocumentCost::Budget NuvDocumentCost::addKeyFrames(int count)
{
    addItems(KeyFrameItem, count);
    check(KeyFrames, m_counts[KeyFrameItem] > kMaxKeyFrames);
    return checkWork();
}

NuvDocumentCost::Budget NuvDocumentCost::addMarkup(qint64 nodes)
{
    // The XML gate tells a text past its bound: here they only add up.
    addItems(MarkupItem, nodes);
    return checkWork();
}

NuvDocumentCost::Budget NuvDocumentCost::addTextBytes(qint64 bytes)
{
    addItems(TextByteItem, bytes);
    return checkWork();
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
    m_nMostAttributes = std::max<qint64>(m_nMostAttributes, count);
    check(Attributes, count > NuvXmlGate::kMaxAttributes);
    addItems(AttributeItem, count);
    check(AllAttributes, m_counts[AttributeItem] > kMaxAttributesInAll);
    return checkWork();
}

NuvDocumentCost::Budget NuvDocumentCost::addPicture(const QString& path)
{
    // Pictures are held as large as the slide that shows them can afford
    // (NuvShownResolution), so they pass no budget; their headers are read
    // here, off the window's thread, for the renders to know their sizes.
    if (m_passed != Within)
        return m_passed; // the document will not be shown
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
    const int before = m_fonts.size();
    m_fonts.insert(family.toCaseFolded());
    addItems(FontItem, m_fonts.size() - before);
    check(Fonts, m_fonts.size() > kMaxFonts);
    return checkWork();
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

// One row per budget, in the order of Budget: as the document holds it
// ("it has %1 objects") and as it would after an edit, %1 the amount
// ("12,400, more than 10,000") or the limit alone ("more than 10,000"); the
// limit; how much of it a count holds; and the way out.
struct NuvDocumentCost::BudgetKind
{
    Budget budget;
    const char* has;
    const char* would;
    qint64 limit;
    qint64 (*amount)(const NuvDocumentCost& cost);
    const char* wayOut;
};

const NuvDocumentCost::BudgetKind& NuvDocumentCost::kindOf(Budget budget)
{
    static const BudgetKind kinds[] = {
        {Within, "", "", 0, nullptr, ""},
        {Slides, QT_TR_NOOP("it has %1 slides"), QT_TR_NOOP("the document would have %1 slides"), kMaxSlides,
         [](const C& c) { return c.m_counts[SlideItem]; }, QT_TR_NOOP("remove slides or split the document")},
        {Objects, QT_TR_NOOP("it has %1 objects"), QT_TR_NOOP("the document would have %1 objects"), kMaxObjects,
         [](const C& c) { return c.m_counts[ObjectItem]; }, QT_TR_NOOP("remove objects or split the document")},
        {LettersPerText, QT_TR_NOOP("one of its texts has %1 letters"), QT_TR_NOOP("a text would have %1 letters"),
         kMaxLettersPerText, [](const C& c) { return c.m_nMostLetters; }, QT_TR_NOOP("split the text into several")},
        {Letters, QT_TR_NOOP("its texts have %1 letters in all"),
         QT_TR_NOOP("the document's texts would have %1 letters in all"), kMaxLetters,
         [](const C& c) { return c.m_counts[LetterItem]; }, QT_TR_NOOP("remove texts or split the document")},
        {GlyphPoints, QT_TR_NOOP("the outlines of its letters have %1 points in all"),
         QT_TR_NOOP("the outlines of the document's letters would have %1 points in all"), kMaxGlyphPoints,
         [](const C& c) { return c.m_counts[GlyphPointItem]; },
         QT_TR_NOOP("use fewer letters, or letters of simpler shapes")},
        {OutlinePoints, QT_TR_NOOP("the outlines of its drawn shapes have %1 points in all"),
         QT_TR_NOOP("the outlines of the document's drawn shapes would have %1 points in all"), kMaxOutlinePoints,
         [](const C& c) { return c.m_counts[OutlinePointItem]; }, QT_TR_NOOP("simplify the drawn shapes or remove some")},
        {Crossings, QT_TR_NOOP("the outlines of its drawings cross themselves %1 times in all"),
         QT_TR_NOOP("the outlines of the document's drawings would cross themselves %1 times in all"), kMaxCrossings,
         [](const C& c) { return c.m_counts[CrossingItem]; },
         QT_TR_NOOP("use simpler drawings, or fewer shapes that show them")},
        {KeyFrames, QT_TR_NOOP("it has %1 key frames"), QT_TR_NOOP("the document would have %1 key frames"),
         kMaxKeyFrames, [](const C& c) { return c.m_counts[KeyFrameItem]; },
         QT_TR_NOOP("remove key frames or split the animation")},
        {Fonts, QT_TR_NOOP("its texts use %1 fonts"), QT_TR_NOOP("the document's texts would use %1 fonts"), kMaxFonts,
         [](const C& c) { return qint64(c.m_fonts.size()); }, QT_TR_NOOP("use fewer fonts")},
        {Attributes, QT_TR_NOOP("one of its elements has %1 attributes"),
         QT_TR_NOOP("an element would have %1 attributes"), NuvXmlGate::kMaxAttributes,
         [](const C& c) { return std::max(c.m_nMostAttributes, c.m_nPassedAmount); },
         QT_TR_NOOP("it was not written by this program")},
        {AllAttributes, QT_TR_NOOP("its objects, slides and key frames have %1 attributes in all"),
         QT_TR_NOOP("the document's objects, slides and key frames would have %1 attributes in all"),
         kMaxAttributesInAll, [](const C& c) { return c.m_counts[AttributeItem]; },
         QT_TR_NOOP("remove objects or key frames, or split the document")},
        {Text, QT_TR_NOOP("its text is %1 MB"), QT_TR_NOOP("the document's text would be %1 MB"), kMaxFrameText >> 20,
         [](const C& c) { return std::max(c.m_counts[TextByteItem], c.m_nPassedAmount) >> 20; },
         QT_TR_NOOP("split it into several documents")},
        {Markup, QT_TR_NOOP("it has %1 elements and attributes"),
         QT_TR_NOOP("the document would have %1 elements and attributes"), NuvXmlGate::kMaxNodes,
         [](const C& c) { return std::max(c.m_counts[MarkupItem], c.m_nPassedAmount); },
         QT_TR_NOOP("split it into several documents")},
        // Said in its own words (describe()); the way out when no item is known.
        {Work, "", "", 0, nullptr, QT_TR_NOOP("split it into several documents")},
    };
    static_assert(sizeof(kinds) / sizeof(kinds[0]) == Work + 1, "a row for each budget");
    Q_ASSERT(kinds[budget].budget == budget);
    return kinds[budget];
}

// A budget a count passes, in words: "it has 12,400 objects, more than
// 10,000: remove objects or split the document.", or where the amount is
// not known "it has more than 10,000 objects: …".
QString NuvDocumentCost::countPassed(Budget budget, qint64 amount, bool after, bool inPart)
{
    const BudgetKind& kind = kindOf(budget);
    const QString held = tr(after ? kind.would : kind.has);
    const QString counted = inPart ? tr("at least %L1").arg(amount) : tr("%L1").arg(amount);
    const QString said = amount > kind.limit ? tr("%1, more than %L2").arg(held.arg(counted)).arg(kind.limit)
                                             : held.arg(tr("more than %L1").arg(kind.limit));
    return tr("%1: %2.").arg(said, tr(kind.wayOut));
}

namespace {

QString seconds(double ms)
{
    return C::tr("%L1 s").arg(ms / 1000, 0, 'f', ms < 9950 ? 1 : 0);
}

// What each kind of item is called with its count.
QString itemsInWords(C::Item item, qint64 count)
{
    const qint64 unit = kItems[item].unit;
    return C::tr(kItems[item].inWords).arg((count + unit / 2) / unit);
}

QString megabytes(double bytes)
{
    return bytes >= (1 << 30) ? C::tr("%L1 GB").arg(bytes / (1 << 30), 0, 'f', 1)
                              : C::tr("%L1 MB").arg(qint64(bytes) >> 20);
}

} // namespace

// The work passed: its sum, the budget, and the two kinds of item that
// cost the most of it, the first giving the way out.
QString NuvDocumentCost::describe(bool after) const
{
    if (m_passed != Work)
        return countPassed(m_passed, kindOf(m_passed).amount(*this), after, m_bInPart);
    const bool time = workMs() > kMaxWorkMs;
    QVector<std::pair<double, Item>> shares;
    for (int item = 0; item < ItemKinds; ++item) {
        const double share = m_counts[item] * (time ? kItems[item].us / 1000 : kItems[item].bytes);
        if (share > 0)
            shares.append({share, Item(item)});
    }
    std::sort(shares.begin(), shares.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    const auto amountOf = [time](double share) { return time ? seconds(share) : megabytes(share); };
    QStringList most;
    for (int k = 0; k < std::min(2, int(shares.size())); ++k)
        most << (k == 0 ? tr("%1 of it for %2") : tr("%1 for %2"))
                    .arg(amountOf(shares[k].first), itemsInWords(shares[k].second, m_counts[shares[k].second]));
    // Letters are built into meshes on other threads as well: their share is
    // the window's, the least of what they take.
    const bool builtElsewhere = m_counts[LetterItem] > 0;
    const QString whole =
        time ? (m_bInPart || builtElsewhere ? tr("would take at least %1 to open, more than the %2 a document may take")
                          : tr("would take about %1 to open, more than the %2 a document may take"))
                   .arg(seconds(m_workUs / 1000), seconds(kMaxWorkMs))
             : (m_bInPart ? tr("would hold at least %1 once open, more than the %2 a document may hold")
                          : tr("would hold about %1 once open, more than the %2 a document may hold"))
                   .arg(megabytes(m_workBytes), megabytes(kMaxWorkBytes));
    const Budget way = shares.isEmpty() ? Work : kItems[shares.first().second].budget;
    return tr("%1 %2; %3: %4.")
        .arg(after ? tr("the document") : tr("it"), whole, most.join(tr(" and ")), tr(kindOf(way).wayOut));
}

QString NuvDocumentCost::reason() const
{
    return m_passed == Within ? QString() : describe(false);
}

QString NuvDocumentCost::refusal() const
{
    return m_passed == Within ? QString() : tr("The document was not opened: %1").arg(reason());
}

namespace {

QString editDone(C::Edit edit, const QString& why)
{
    switch (edit) {
    case C::Paste:
        return C::tr("Nothing was pasted: %1").arg(why);
    case C::Add:
        return C::tr("Nothing was added: %1").arg(why);
    case C::Typing:
        return C::tr("The text was kept as it was: %1").arg(why);
    case C::Change:
        return C::tr("Nothing was changed: %1").arg(why);
    case C::KeyFrame:
        return C::tr("No key frame was added: %1").arg(why);
    }
    return why;
}

} // namespace

QString NuvDocumentCost::editRefusal(Edit edit) const
{
    return m_passed == Within ? QString() : editDone(edit, describe(true));
}

QString NuvDocumentCost::refusal(Budget budget)
{
    return budget == Within ? QString() : tr("The document was not opened: %1").arg(reason(budget));
}

QString NuvDocumentCost::reason(Budget budget)
{
    if (budget != Work)
        return budget == Within ? QString() : countPassed(budget, 0, false, false);
    return tr("%1 would take longer to open than %2, or hold more than %3: split it into several documents.")
        .arg(tr("it"), seconds(kMaxWorkMs), megabytes(kMaxWorkBytes));
}
