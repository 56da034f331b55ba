/*
 * Decides whether a style fragment changes only a text's string: it must parse, hold a text
 * element whose single attribute is "text", and hold no shape element.
 */
#include "nuvtextelement.h"

#include "nuvxmlutil.h"

#include <QDomDocument>

bool NuvTextElement::isOnlyChangeText(const QString& style)
{
    QDomDocument doc;
    if (!parseXml(style, doc))
        return false;
    const QDomElement text = doc.documentElement().firstChildElement("text");
    if (text.isNull() || !doc.documentElement().firstChildElement("shape").isNull())
        return false;
    const QDomNamedNodeMap attrs = text.attributes();
    return attrs.count() == 1 && text.hasAttribute("text");
}
