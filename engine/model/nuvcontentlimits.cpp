#include "nuvcontentlimits.h"

#include "nuvdetachedtask.h"
#include "nuvxmlgate.h"
#include "nuvxmlutil.h"

#include <QDomDocument>
#include <QMap>
#include <QVector>
#include <QXmlStreamReader>

#include <optional>

namespace {

using Budget = NuvDocumentCost::Budget;

QString present(const QString& value)
{
    return value.isNull() ? QString("") : value;
}

// The attributes of the one element of an XML text stored in an attribute
// (an element of a node, a background define), as the document reader
// reads them; none when that reader would not read the text.
std::optional<QMap<QString, QString>> inlinedElement(const QString& xml)
{
    if (xml.isEmpty() || !NuvXmlGate::admits(xml))
        return std::nullopt;
    QMap<QString, QString> values;
    QXmlStreamReader reader(xml);
    reader.setNamespaceProcessing(false);
    bool first = true;
    while (!reader.atEnd())
        if (reader.readNext() == QXmlStreamReader::StartElement && first) {
            first = false;
            for (const QXmlStreamAttribute& a : reader.attributes())
                values.insert(a.qualifiedName().toString(), a.value().toString());
        }
    if (!reader.hasError())
        return values;
    // Read as the tree's parser reads it, which is less strict.
    QDomDocument doc;
    if (!parseXml(xml, doc))
        return std::nullopt;
    return xmlAttributes(doc.documentElement());
}

NuvDocumentCost::Values valuesOf(const QMap<QString, QString>& map)
{
    return [&map](const QString& key) {
        const auto it = map.constFind(key);
        return it == map.constEnd() ? QString() : present(*it);
    };
}

// Feeds what the document reader builds to the cost, element by element in
// document order: slides under the root, their pictures and key frames,
// nodes under slides and nodes, each node's elements and key frames. A
// node's elements count when it ends: a later element of a kind replaces an
// earlier one, and one stored as XML in the node's attribute replaces both,
// as the reader reads them. Fed from the text as it streams by, or from a
// tree already built.
class Counter
{
public:
    // With nodes, the text holds nodes as a slide does: "<nodes>" holding
    // them, or one "<node>".
    Counter(NuvDocumentCost& cost, bool nodes) : m_cost(cost), m_bNodes(nodes) {}

    // value(key) gives the value of the element's attribute, null when it
    // has none; it has attributes of them.
    Budget start(const QString& name, int attributes, const NuvDocumentCost::Values& value)
    {
        // A document's text is held as a tree while it is read.
        if (!m_bNodes)
            m_cost.addMarkup(1 + attributes);
        Open open{kindOf(name)};
        if (open.kind != Other && open.kind != KeyFrames && open.kind != Icon)
            m_cost.addAttributes(attributes);
        switch (open.kind) {
        case Root:
            if (const auto background = inlinedElement(value(QStringLiteral("background"))))
                m_cost.addBackground(valuesOf(*background));
            break;
        case Slide:
            if (!m_open.isEmpty() || !m_bNodes)
                m_cost.addSlide();
            break;
        case Node:
            m_cost.addNode(value);
            for (int k = 0; k < 2; ++k) {
                const QString key = QString::fromLatin1(kElementKinds[k]) + QLatin1String("element");
                const auto inlined = inlinedElement(value(key));
                if (!inlined)
                    continue;
                m_cost.addAttributes(inlined->size());
                open.inlined[k] = m_cost.element(kElementKinds[k], valuesOf(*inlined));
            }
            break;
        case ShapeElement:
        case TextElement: {
            const int k = open.kind == TextElement;
            m_open.last().child[k] = m_cost.element(kElementKinds[k], value);
            break;
        }
        case KeyFrame:
            m_cost.addKeyFrames(1);
            break;
        case Other:
        case KeyFrames:
        case Icon:
            break;
        }
        m_open.append(open);
        return m_cost.passed();
    }

    Budget end()
    {
        const Open closed = m_open.takeLast();
        if (closed.kind == Node)
            for (int k = 0; k < 2; ++k)
                if (const Element& element = closed.inlined[k] ? closed.inlined[k] : closed.child[k])
                    m_cost.addElement(*element);
        return m_cost.passed();
    }

private:
    enum Kind { Other, Root, Slide, Icon, Node, ShapeElement, TextElement, KeyFrames, KeyFrame };
    using Element = std::optional<NuvDocumentCost::Element>;
    static constexpr const char* kElementKinds[2] = {"shape", "text"};

    Kind kindOf(const QString& name) const
    {
        if (m_open.isEmpty()) {
            if (m_bNodes)
                return name == QLatin1String("nodes") ? Slide : name == QLatin1String("node") ? Node : Other;
            return name == QLatin1String("presentation") ? Root : Other;
        }
        const Kind parent = m_open.last().kind;
        // Below the container of nodes, a slide's icon and key frames are none of its.
        const bool slide = parent == Slide && m_open.size() > 1;
        if (parent == Root && name == QLatin1String("slide"))
            return Slide;
        if ((parent == Slide || parent == Node) && name == QLatin1String("node"))
            return Node;
        if (parent == Node && name == QLatin1String("shapeelement"))
            return ShapeElement;
        if (parent == Node && name == QLatin1String("textelement"))
            return TextElement;
        if ((parent == Node || parent == KeyFrames) && name == QLatin1String("keyframe"))
            return KeyFrame;
        if (slide && name == QLatin1String("keyframes"))
            return KeyFrames;
        if (slide && name == QLatin1String("icon"))
            return Icon;
        return Other;
    }

    struct Open
    {
        Kind kind;
        Element child[2] = {};   // the last shape and text element read
        Element inlined[2] = {}; // those stored as XML in the node's attributes
    };
    NuvDocumentCost& m_cost;
    bool m_bNodes;
    QVector<Open> m_open;
};

// Characters read on past the first budget a text passes, for the refusal
// to say how much the text holds: thousands of objects more than a budget,
// while a text far past it (a library file of the start, say) is left at
// the least it holds within a fraction of a second.
constexpr qint64 kCountPastBudget = 1 << 20;

// Counts a text as it streams by; true when the reader read it to the end,
// so that every element was counted.
bool countStream(const QString& xml, NuvDocumentCost& cost, bool nodes)
{
    Counter counter(cost, nodes);
    QXmlStreamReader reader(xml);
    reader.setNamespaceProcessing(false);
    qint64 passedAt = -1;
    while (!reader.atEnd()) {
        // A read whose wait was given up (a Cancel) stops here: its count
        // is left unsaid, its processor and memory freed for the next.
        if (NuvDetachedTask::givenUp()) {
            cost.pass(NuvDocumentCost::Work);
            cost.countedInPart();
            return false;
        }
        if (cost.passed() != NuvDocumentCost::Within && passedAt < 0)
            passedAt = reader.characterOffset();
        if (passedAt >= 0 && reader.characterOffset() - passedAt > kCountPastBudget) {
            cost.countedInPart();
            return false;
        }
        const QXmlStreamReader::TokenType token = reader.readNext();
        if (token == QXmlStreamReader::StartElement) {
            const QXmlStreamAttributes attributes = reader.attributes();
            counter.start(reader.qualifiedName().toString(), attributes.size(), [&attributes](const QString& key) {
                return attributes.hasAttribute(key) ? present(attributes.value(key).toString()) : QString();
            });
        } else if (token == QXmlStreamReader::EndElement) {
            counter.end();
        }
    }
    return !reader.hasError();
}

// The same count over a tree, in the same order, without recursion.
void countTree(const QDomElement& root, NuvDocumentCost& cost, bool nodes)
{
    Counter counter(cost, nodes);
    QVector<QDomElement> open;
    QDomElement e = root;
    while (!e.isNull()) {
        Budget passed = counter.start(e.tagName(), e.attributes().count(), [&e](const QString& key) {
            return e.hasAttribute(key) ? present(e.attribute(key)) : QString();
        });
        open.append(e);
        QDomElement next = e.firstChildElement();
        while (next.isNull() && passed == NuvDocumentCost::Within && !open.isEmpty()) {
            passed = counter.end();
            next = open.takeLast().nextSiblingElement();
            if (open.isEmpty())
                next = QDomElement();
        }
        if (passed != NuvDocumentCost::Within)
            return;
        e = next;
    }
}

// Counts a text into cost: on the stream where the stream reader reads it
// to the end, else on its tree (that reader is stricter than the tree's
// parser about a few forms, characters XML does not allow, say). The tree,
// when one was built, goes into doc. False when the text is no XML the
// reader reads.
bool count(const QString& xml, NuvDocumentCost& cost, bool nodes, QDomDocument& doc, bool buildTree)
{
    doc.clear();
    // The gate first: the stream reader checks each attribute of an element
    // against those before it, and must never see an element of thousands.
    const NuvXmlGate::Verdict gate = NuvXmlGate::verdict(xml);
    if (gate == NuvXmlGate::Refused)
        return false;
    if (gate == NuvXmlGate::CrowdedElement) {
        cost.pass(NuvDocumentCost::Attributes);
        return true;
    }
    const NuvDocumentCost before = cost;
    if (!nodes)
        cost.addTextBytes(xml.size());
    const bool whole = countStream(xml, cost, nodes);
    // Markup no text may build: named when the count passes no budget first.
    if (gate == NuvXmlGate::Crowded)
        cost.pass(NuvDocumentCost::Markup);
    if (cost.passed() != NuvDocumentCost::Within || (whole && !buildTree))
        return true;
    if (!parseXml(xml, doc)) {
        doc.clear();
        return false;
    }
    if (!whole) {
        cost = before;
        if (!nodes)
            cost.addTextBytes(xml.size());
        countTree(doc.documentElement(), cost, nodes);
    }
    return true;
}

NuvDocumentCost limitOf(const QString& xml, QDomDocument& doc, bool buildTree, const QString& documentFile)
{
    NuvDocumentCost cost(documentFile);
    count(xml, cost, false, doc, buildTree);
    if (cost.passed() != NuvDocumentCost::Within)
        doc.clear();
    return cost;
}

} // namespace

QString NuvContentLimits::overALimit(const QString& xml, const QString& documentFile)
{
    const qint64 bytes = xml.toUtf8().size();
    if (bytes > kMaxFrameText) {
        NuvDocumentCost cost(documentFile);
        cost.pass(NuvDocumentCost::Text, bytes);
        return cost.reason();
    }
    QDomDocument doc;
    return limitOf(xml, doc, false, documentFile).reason();
}

QString NuvContentLimits::parse(const QString& xml, QDomDocument& doc, const QString& documentFile)
{
    return limitOf(xml, doc, true, documentFile).refusal();
}

NuvDocumentCost::Budget NuvContentLimits::addNodes(NuvDocumentCost& cost, const QString& xml)
{
    QDomDocument doc;
    count(xml, cost, true, doc, false);
    return cost.passed();
}

QString NuvContentLimits::textMessage()
{
    return NuvDocumentCost::refusal(NuvDocumentCost::Text);
}

QString NuvContentLimits::markupMessage()
{
    return NuvDocumentCost::refusal(NuvDocumentCost::Markup);
}
