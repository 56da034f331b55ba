/*
 * NuvElement keeps its own attribute map and passes each write on to the owning node through a
 * hook set in the constructor and cleared before the map is deleted. When it is written out as an
 * "<element/>" tag, the node's width and height are copied in, and for shapes its depth too. It
 * also holds the values that style keys are drawn with when the element stores none.
 */
#include "nuvelement.h"

#include "nuvattribute.h"
#include "nuvnode.h"
#include "nuvstrutil.h"

NuvElement::NuvElement(NuvNode* node, const QString& kind)
    : m_pAttribute(new NuvAttribute), m_pNode(node), m_szKind(kind)
{
    // The hook captures this element, so writes made while it has no node are not passed on.
    m_pAttribute->setHook([this](const QString& key) {
        if (m_pNode)
            m_pNode->elementChanged(this, key);
    });
}

NuvElement::~NuvElement()
{
    // The hook is cleared first, so once destruction starts the map can no longer call back into
    // this element.
    m_pAttribute->setHook(nullptr);
    delete m_pAttribute;
}

void NuvElement::mirroredAttributes(QMap<QString, QString>& out) const
{
    out = m_pAttribute->pairs();
    if (!m_pNode)
        return;
    const NuvAttribute* nodeAttr = m_pNode->m_pAttribute;
    // The node's values replace any the element stores, and missing ones fall back to "10" (depth
    // "1"). So with a node, these keys are always present; without one, the pairs come back as
    // stored.
    out.insert("width", nodeAttr->attrValue("width", "10"));
    out.insert("height", nodeAttr->attrValue("height", "10"));
    if (m_szKind == QLatin1String("shape"))
        out.insert("depth", nodeAttr->attrValue("depth", "1"));
}

QString NuvElement::defaultValue(const QString& key)
{
    // Built once, on the first call; any key not in the table gets an empty QString from value().
    static const QMap<QString, QString> defaults = [] {
        QMap<QString, QString> d{{"font", "DejaVu Sans"}, {"fontsize", "20"}, {"fontrate", "1"},
                                 {"shapetype", "rect"}, {"fillcolor", "1,1,1"}, {"bevelcolor", "1,1,1"},
                                 {"fillalpha", "1"}, {"bevelalpha", "1"}};
        for (const char* key : {"fontbold", "fontitalic", "fontunderline", "fontstrikeout", "shadow", "wordwrap",
                                "charspace", "linespace", "direction", "charalign", "textalign", "outlinewidth",
                                "type", "depth", "bevel", "bevelheight", "bevelround", "distort", "distortaxis",
                                "distortdir", "distortint"})
            d.insert(key, "0");
        // Makes keys such as "filltexturereflect" and "bevelculling", each "0".
        for (const char* part : {"fill", "bevel"})
            for (const char* flag : {"texturecolorblend", "texturereflect", "texturemirror", "culling"})
                d.insert(QString(part) + flag, "0");
        return d;
    }();
    return defaults.value(key);
}

QString NuvElement::getElementDefine() const
{
    QMap<QString, QString> attrs;
    mirroredAttributes(attrs);
    QString xml = "<element";
    // QMap iterates in key order, so attributes come out sorted and stable; only the values are
    // escaped.
    for (auto it = attrs.cbegin(); it != attrs.cend(); ++it)
        xml += ' ' + it.key() + "='" + escape(it.value()) + '\'';
    return xml + "/>";
}
