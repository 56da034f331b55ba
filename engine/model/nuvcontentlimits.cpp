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

// The letters of a text element stored as XML in a node's attribute.
int inlinedLetters(const QString& xml)
{
    QXmlStreamReader reader(xml);
    while (!reader.atEnd()) {
        // Entities are the gate's to refuse, not this count's to expand.
        if (reader.readNext() == QXmlStreamReader::DTD)
            return 0;
        if (reader.isStartElement())
            return reader.attributes().value("text").size();
    }
    return 0;
}

// Counts what the document reader builds while the text streams by:
// slides under the root, nodes under slides and nodes, and the text of each
// node's text element in either of its two forms (a child element, or an
// attribute holding the element's XML). The tree is never built, so a text
// far over a limit costs no more than reading to where it passes it.
class Counter
{
public:
    Limit count(const QString& xml)
    {
        QXmlStreamReader reader(xml);
        while (!reader.atEnd()) {
            const QXmlStreamReader::TokenType token = reader.readNext();
            Limit passed = Limit::None;
            if (token == QXmlStreamReader::DTD)
                return Limit::None;
            if (token == QXmlStreamReader::StartElement)
                passed = start(reader);
            else if (token == QXmlStreamReader::EndElement)
                passed = end();
            if (passed != Limit::None)
                return passed;
        }
        return Limit::None;
    }

private:
    enum Kind { Other, Slide, Node };

    Limit start(const QXmlStreamReader& reader)
    {
        const QStringRef name = reader.name();
        const Kind parent = m_open.isEmpty() ? Other : m_open.last().kind;
        Kind kind = Other;
        if (m_open.size() == 1 && name == QLatin1String("slide"))
            kind = Slide;
        else if (parent != Other && name == QLatin1String("node"))
            kind = Node;
        if (parent == Node && name == QLatin1String("textelement"))
            raise(m_open.last().letters, reader.attributes().value("text").size());
        m_open.append({kind, kind == Node ? inlinedLetters(reader.attributes().value("textelement").toString()) : 0});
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

    static void raise(int& letters, int to) { letters = qMax(letters, to); }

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

} // namespace

QString NuvContentLimits::check(const QString& xml)
{
    return notOpened(Counter().count(xml));
}

QString NuvContentLimits::overALimit(const QString& xml)
{
    Limit passed = xml.toUtf8().size() > kMaxFrameText ? Limit::Text : Counter().count(xml);
    if (passed == Limit::None && NuvXmlGate::verdict(xml) == NuvXmlGate::Crowded)
        passed = Limit::Markup;
    return reason(passed);
}

QString NuvContentLimits::parse(const QString& xml, QDomDocument& doc)
{
    doc.clear();
    const QString refusal = check(xml);
    if (!refusal.isEmpty() || parseXml(xml, doc))
        return refusal;
    doc.clear();
    // The gate is asked again only for a text it refused, to tell a
    // document too crowded to build from one that is broken.
    return NuvXmlGate::verdict(xml) == NuvXmlGate::Crowded ? markupMessage() : QString();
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
