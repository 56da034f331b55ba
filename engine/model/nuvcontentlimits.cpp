#include "nuvcontentlimits.h"

#include "nuvxmlgate.h"
#include "nuvxmlutil.h"

#include <QDomDocument>
#include <QVector>
#include <QXmlStreamReader>

namespace {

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
    QString count(const QString& xml)
    {
        QXmlStreamReader reader(xml);
        while (!reader.atEnd()) {
            const QXmlStreamReader::TokenType token = reader.readNext();
            QString refusal;
            if (token == QXmlStreamReader::DTD)
                return QString();
            if (token == QXmlStreamReader::StartElement)
                refusal = start(reader);
            else if (token == QXmlStreamReader::EndElement)
                refusal = end();
            if (!refusal.isEmpty())
                return refusal;
        }
        return QString();
    }

private:
    enum Kind { Other, Slide, Node };

    QString start(const QXmlStreamReader& reader)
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
            return NuvContentLimits::slidesMessage();
        if (kind == Node && ++m_objects > NuvContentLimits::kMaxObjects)
            return NuvContentLimits::objectsMessage();
        return QString();
    }

    QString end()
    {
        const Open closed = m_open.takeLast();
        return closed.kind == Node ? addText(closed.letters) : QString();
    }

    static void raise(int& letters, int to) { letters = qMax(letters, to); }

    QString addText(int letters)
    {
        if (letters > NuvContentLimits::kMaxLettersPerText)
            return NuvContentLimits::lettersPerTextMessage();
        m_letters += letters;
        return m_letters > NuvContentLimits::kMaxLetters ? NuvContentLimits::lettersMessage() : QString();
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
    return Counter().count(xml);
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
    return tr("The document was not opened: one of its texts has more than %L1 letters, the most a text may have.")
        .arg(kMaxLettersPerText);
}

QString NuvContentLimits::lettersMessage()
{
    return tr("The document was not opened: its texts have more than %L1 letters in all, the most a document may "
              "have.")
        .arg(kMaxLetters);
}

QString NuvContentLimits::objectsMessage()
{
    return tr("The document was not opened: it has more than %L1 objects, the most a document may have.")
        .arg(kMaxObjects);
}

QString NuvContentLimits::slidesMessage()
{
    return tr("The document was not opened: it has more than %L1 slides, the most a document may have.")
        .arg(kMaxSlides);
}

QString NuvContentLimits::textMessage()
{
    return tr("The document was not opened: its text is larger than %L1 MB, the most a document may hold.")
        .arg(kMaxFrameText >> 20);
}

QString NuvContentLimits::markupMessage()
{
    return tr("The document was not opened: it has more than %L1 elements and attributes, the most a document may "
              "have.")
        .arg(NuvXmlGate::kMaxNodes);
}
