/*
 * Writes a style fragment to a node along one of three paths. Outside text formatting, the
 * fragment is recorded first and then applied. A change of the text alone records the text content
 * before and after it. Any other fragment on a text node is recorded as two filled copies of the
 * fragment, one taken before the change and one after.
 */
#include "nodestylewrite.h"

#include "nuvattribute.h"
#include "nuvnode.h"
#include "nuvstrutil.h"
#include "nuvtextelement.h"
#include "nuvxmlutil.h"

#include <QDomDocument>

namespace {

// "<style><text text='…'/></style>" with the element's current text.
QString textContentStyle(NuvElement* text)
{
    return QString("<style><text text='%1'/></style>").arg(escape(text->m_pAttribute->attrValue("text", "")));
}

} // namespace

void writeNodeStyle(NuvNode* node, const QString& style, bool textFormat, QDomNode& record)
{
    NuvElement* text = node->getNuvElement("text");
    if (!textFormat || node->m_pAttribute->attrValue("type", "") != "basenode" || !text) {
        node->beginEndStyleHistory(record, style);
        node->setStyleDefine(style, -1, true);
    } else if (NuvTextElement::isOnlyChangeText(style)) {
        // The old content is read before setStyleDefine replaces it.
        const QString oldStyle = textContentStyle(text);
        node->setStyleDefine(style, -1, true);
        node->beginEndStyleHistory(record, oldStyle, textContentStyle(text));
    } else {
        QDomDocument parsed;
        // A fragment that does not parse, or has no text part, changes nothing and records
        // nothing.
        if (!parseXml(style, parsed))
            return;
        QDomElement textPart = parsed.documentElement().firstChildElement("text");
        if (textPart.isNull())
            return;
        SetXmlNodeValue(textPart, "text", "");
        QString oldStyle = parsed.toString(-1);
        // The copy is filled with the node's values before the change, and newStyle below is
        // filled after it, so undo restores every key the fragment names.
        node->fillStyleDefine(oldStyle, -1);
        node->setStyleDefine(style, -1, true);
        QString newStyle = oldStyle;
        node->fillStyleDefine(newStyle, -1);
        node->beginEndStyleHistory(record, oldStyle, newStyle);
    }
}
