#include "nuvcontentlimits.h"

#include "nuvxmlutil.h"

#include <QDomDocument>

namespace {

// Counts what the document reader builds: slides under the root, nodes
// under slides and nodes, and the text of each node's text element in
// either of its two forms (a child element, or an attribute holding the
// element's XML).
class Counter
{
public:
    QString slide(const QDomElement& slide)
    {
        if (++m_slides > NuvContentLimits::kMaxSlides)
            return NuvContentLimits::slidesMessage();
        return nodesUnder(slide);
    }

private:
    QString nodesUnder(const QDomElement& parent)
    {
        for (QDomElement n = parent.firstChildElement("node"); !n.isNull(); n = n.nextSiblingElement("node")) {
            if (++m_objects > NuvContentLimits::kMaxObjects)
                return NuvContentLimits::objectsMessage();
            QString refusal = addText(lettersOf(n));
            if (refusal.isEmpty())
                refusal = nodesUnder(n);
            if (!refusal.isEmpty())
                return refusal;
        }
        return QString();
    }

    static int lettersOf(const QDomElement& node)
    {
        int letters = 0;
        for (QDomElement t = node.firstChildElement("textelement"); !t.isNull();
             t = t.nextSiblingElement("textelement"))
            letters = qMax(letters, t.attribute("text").size());
        QDomDocument inlined;
        const QString xml = node.attribute("textelement");
        if (!xml.isEmpty() && parseXml(xml, inlined))
            letters = qMax(letters, inlined.documentElement().attribute("text").size());
        return letters;
    }

    QString addText(int letters)
    {
        if (letters > NuvContentLimits::kMaxLettersPerText)
            return NuvContentLimits::lettersPerTextMessage();
        m_letters += letters;
        return m_letters > NuvContentLimits::kMaxLetters ? NuvContentLimits::lettersMessage() : QString();
    }

    int m_slides = 0;
    int m_objects = 0;
    qint64 m_letters = 0;
};

} // namespace

QString NuvContentLimits::check(const QDomElement& presentation)
{
    Counter counter;
    for (QDomElement s = presentation.firstChildElement("slide"); !s.isNull(); s = s.nextSiblingElement("slide")) {
        const QString refusal = counter.slide(s);
        if (!refusal.isEmpty())
            return refusal;
    }
    return QString();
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
