#include "nuvcontentlimits.h"

#include "nuvxmlgate.h"
#include "nuvxmlutil.h"

#include <QDomDocument>
#include <QVector>
#include <QXmlStreamReader>

namespace {

enum class Limit { None, LettersPerText, Letters, Objects, Slides, Text, Markup };

// The limit in words that follow "it".
QString reason(Limit limit)
{
    switch (limit) {
    case Limit::LettersPerText:
        return NuvContentLimits::tr("one of its texts has more than %L1 letters, the most a text may have.")
            .arg(NuvContentLimits::kMaxLettersPerText);
    case Limit::Letters:
        return NuvContentLimits::tr("its texts have more than %L1 letters in all, the most a document may have.")
            .arg(NuvContentLimits::kMaxLetters);
    case Limit::Objects:
        return NuvContentLimits::tr("it has more than %L1 objects, the most a document may have.")
            .arg(NuvContentLimits::kMaxObjects);
    case Limit::Slides:
        return NuvContentLimits::tr("it has more than %L1 slides, the most a document may have.")
            .arg(NuvContentLimits::kMaxSlides);
    case Limit::Text:
        return NuvContentLimits::tr("its text is larger than %L1 MB, the most a document may hold.")
            .arg(kMaxFrameText >> 20);
    case Limit::Markup:
        return NuvContentLimits::tr("it has more than %L1 elements and attributes, the most a document may have.")
            .arg(NuvXmlGate::kMaxNodes);
    case Limit::None:
        break;
    }
    return QString();
}

QString notOpened(Limit limit)
{
    return limit == Limit::None ? QString()
                                : NuvContentLimits::tr("The document was not opened: %1").arg(reason(limit));
}

// No text with entity declarations reaches a parser here: the gate
// refuses them, and the stream reader would expand them.
bool declaresEntities(const QString& xml)
{
    return xml.contains(QLatin1String("<!ENTITY"), Qt::CaseInsensitive);
}

// The letters of a text element stored as XML in a node's attribute.
int inlinedLetters(const QString& xml)
{
    if (declaresEntities(xml))
        return 0;
    QXmlStreamReader reader(xml);
    while (!reader.atEnd())
        if (reader.readNext() == QXmlStreamReader::StartElement)
            return reader.attributes().value("text").size();
    return 0;
}

// Counts what the document reader builds, element by element in document
// order: slides under the root, nodes under slides and nodes, and the text
// of each node's text element in either of its two forms (a child element,
// or an attribute holding the element's XML). It is fed from the text as it
// streams by, so a text far over a limit costs no more than reading to
// where it passes it, or from a tree already built.
class Counter
{
public:
    // attribute(name) gives the value of the element's attribute.
    template <class Attribute>
    Limit start(const QString& name, Attribute attribute)
    {
        const Kind parent = m_open.isEmpty() ? Other : m_open.last().kind;
        Kind kind = Other;
        if (m_open.size() == 1 && name == QLatin1String("slide"))
            kind = Slide;
        else if (parent != Other && name == QLatin1String("node"))
            kind = Node;
        if (parent == Node && name == QLatin1String("textelement"))
            m_open.last().letters = qMax(m_open.last().letters, int(attribute(QStringLiteral("text")).size()));
        m_open.append({kind, kind == Node ? inlinedLetters(attribute(QStringLiteral("textelement"))) : 0});
        if (kind == Slide && ++m_slides > NuvContentLimits::kMaxSlides)
            return Limit::Slides;
        if (kind == Node && ++m_objects > NuvContentLimits::kMaxObjects)
            return Limit::Objects;
        return Limit::None;
    }

    Limit end()
    {
        const Open closed = m_open.takeLast();
        return closed.kind == Node ? addText(closed.letters) : Limit::None;
    }

private:
    enum Kind { Other, Slide, Node };

    Limit addText(int letters)
    {
        if (letters > NuvContentLimits::kMaxLettersPerText)
            return Limit::LettersPerText;
        m_letters += letters;
        return m_letters > NuvContentLimits::kMaxLetters ? Limit::Letters : Limit::None;
    }

    struct Open
    {
        Kind kind;
        int letters;
    };
    QVector<Open> m_open;
    int m_slides = 0;
    int m_objects = 0;
    qint64 m_letters = 0;
};

struct StreamCount
{
    Limit passed = Limit::None;
    // The reader went to the end: every element was counted.
    bool whole = false;
};

StreamCount countStream(const QString& xml)
{
    if (declaresEntities(xml))
        return {};
    Counter counter;
    QXmlStreamReader reader(xml);
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        Limit passed = Limit::None;
        if (token == QXmlStreamReader::StartElement) {
            const QXmlStreamAttributes attributes = reader.attributes();
            passed = counter.start(reader.name().toString(),
                                   [&](const QString& key) { return attributes.value(key).toString(); });
        } else if (token == QXmlStreamReader::EndElement) {
            passed = counter.end();
        }
        if (passed != Limit::None)
            return {passed, false};
    }
    return {Limit::None, !reader.hasError()};
}

// The same count over a tree, in the same order, without recursion.
Limit countTree(const QDomElement& root)
{
    Counter counter;
    QVector<QDomElement> open;
    QDomElement e = root;
    while (!e.isNull()) {
        Limit passed = counter.start(e.tagName(), [&](const QString& key) { return e.attribute(key); });
        open.append(e);
        QDomElement next = e.firstChildElement();
        while (next.isNull() && passed == Limit::None && !open.isEmpty()) {
            passed = counter.end();
            next = open.takeLast().nextSiblingElement();
            if (open.isEmpty())
                next = QDomElement();
        }
        if (passed != Limit::None)
            return passed;
        e = next;
    }
    return Limit::None;
}

// The limit a document's text passes, counted before any tree is built
// where the stream reader reads it. That reader is stricter than the
// tree's parser about a few forms (characters XML does not allow, say): a
// text it could not read to the end is counted on its tree. doc is the
// tree when one was built and no limit is passed, else null.
Limit limitOf(const QString& xml, QDomDocument& doc, bool buildTree)
{
    doc.clear();
    const StreamCount streamed = countStream(xml);
    Limit passed = streamed.passed;
    if (passed == Limit::None && (buildTree || !streamed.whole)) {
        if (parseXml(xml, doc))
            passed = streamed.whole ? Limit::None : countTree(doc.documentElement());
        else if (NuvXmlGate::verdict(xml) == NuvXmlGate::Crowded) // crowded, not broken
            passed = Limit::Markup;
        else
            doc.clear(); // what a failed parse left
    } else if (passed == Limit::None && NuvXmlGate::verdict(xml) == NuvXmlGate::Crowded) {
        passed = Limit::Markup;
    }
    if (passed != Limit::None)
        doc.clear();
    return passed;
}

} // namespace

QString NuvContentLimits::overALimit(const QString& xml)
{
    if (xml.toUtf8().size() > kMaxFrameText)
        return reason(Limit::Text);
    QDomDocument doc;
    return reason(limitOf(xml, doc, false));
}

QString NuvContentLimits::parse(const QString& xml, QDomDocument& doc)
{
    return notOpened(limitOf(xml, doc, true));
}

QString NuvContentLimits::lettersPerTextMessage()
{
    return notOpened(Limit::LettersPerText);
}

QString NuvContentLimits::lettersMessage()
{
    return notOpened(Limit::Letters);
}

QString NuvContentLimits::objectsMessage()
{
    return notOpened(Limit::Objects);
}

QString NuvContentLimits::slidesMessage()
{
    return notOpened(Limit::Slides);
}

QString NuvContentLimits::textMessage()
{
    return notOpened(Limit::Text);
}

QString NuvContentLimits::markupMessage()
{
    return notOpened(Limit::Markup);
}
