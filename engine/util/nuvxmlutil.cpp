#include "nuvxmlutil.h"

#include "nuvstrutil.h"
#include "nuvxmlgate.h"

#include <QTextStream>

#include <new>
#include <zlib.h>

bool parseXml(const QString& xml, QDomDocument& doc, bool namespaces)
{
    return NuvXmlGate::admits(xml) && doc.setContent(xml, namespaces) && !doc.documentElement().isNull();
}

bool parseXmlData(const QByteArray& data, QDomDocument& doc, bool namespaces)
{
    // The parser reads the decoded text, never the bytes: what the gate
    // measured is what it builds.
    QString text;
    return NuvXmlGate::decode(data, text) && parseXml(text, doc, namespaces);
}

QString GetXmlNodeValue(const QDomNode& node, const QString& key, const QString& def)
{
    const QDomElement e = node.toElement();
    return e.hasAttribute(key) ? e.attribute(key) : def;
}

QString GetXmlNodeValue(const QDomNode& node, const QString& key, const char* def)
{
    return GetXmlNodeValue(node, key, QString::fromUtf8(def));
}

int GetXmlNodeValue(const QDomNode& node, const QString& key, int def)
{
    bool ok = false;
    const int v = node.toElement().attribute(key).trimmed().toInt(&ok);
    return ok ? v : def;
}

float GetXmlNodeValue(const QDomNode& node, const QString& key, float def)
{
    double v = 0;
    return readNumber(node.toElement().attribute(key), v, true) ? float(v) : def;
}

void SetXmlNodeValue(QDomNode node, const QString& key, const QString& value)
{
    QDomElement e = node.toElement();
    if (!e.isNull())
        e.setAttribute(key, value);
}

namespace {

// QDomNamedNodeMap::item(i) steps through the element's map from its start
// on every call: reading each attribute so costs time in the square of
// their number. Up to this many that is still less than the other way.
const int kItemReadsUpTo = 128;

// The attribute names of an element, in one pass: the start tag as the
// DOM writes it (name="value", with any quote inside a value escaped).
QStringList attributeNames(const QDomElement& e)
{
    QString tag;
    {
        QTextStream stream(&tag);
        stream.setCodec("UTF-8");
        e.cloneNode(false).save(stream, -1);
    }
    QStringList names;
    int i = tag.indexOf(' ');
    while (i >= 0 && i < tag.size()) {
        while (i < tag.size() && tag.at(i).isSpace())
            ++i;
        const int equals = tag.indexOf(QLatin1String("=\""), i);
        if (equals < 0)
            break;
        names.append(tag.mid(i, equals - i));
        const int close = tag.indexOf('"', equals + 2);
        i = close < 0 ? -1 : close + 1;
    }
    return names;
}

} // namespace

QMap<QString, QString> xmlAttributes(const QDomElement& e)
{
    QMap<QString, QString> map;
    const QDomNamedNodeMap attrs = e.attributes();
    if (attrs.count() <= kItemReadsUpTo) {
        for (int i = 0; i < attrs.count(); ++i) {
            const QDomAttr a = attrs.item(i).toAttr();
            map.insert(a.name(), a.value());
        }
        return map;
    }
    // Namespace declarations the writer adds are no attributes of the element.
    for (const QString& name : attributeNames(e))
        if (e.hasAttribute(name))
            map.insert(name, e.attribute(name));
    return map;
}

static QString escapeText(const QString& text)
{
    QString out = text;
    out.replace('&', QLatin1String("&amp;")).replace('<', QLatin1String("&lt;")).replace('>', QLatin1String("&gt;"));
    return out;
}

static void writeNode(const QDomNode& node, QString& out)
{
    if (node.isText() || node.isCDATASection()) {
        out += escapeText(node.nodeValue());
        return;
    }
    if (!node.isElement()) {
        for (QDomNode c = node.firstChild(); !c.isNull(); c = c.nextSibling())
            writeNode(c, out);
        return;
    }
    // Attributes are written sorted so the same element always gives the
    // same text, whatever order the parser kept them in.
    const QDomElement e = node.toElement();
    const QMap<QString, QString> sorted = xmlAttributes(e);
    out += '<' + e.tagName();
    for (auto it = sorted.cbegin(); it != sorted.cend(); ++it)
        out += ' ' + it.key() + "='" + escape(it.value()) + '\'';
    if (!e.hasChildNodes()) {
        out += "/>";
        return;
    }
    out += '>';
    for (QDomNode c = e.firstChild(); !c.isNull(); c = c.nextSibling())
        writeNode(c, out);
    out += "</" + e.tagName() + '>';
}

QString GetNodeXml(const QDomNode& node)
{
    QString text;
    writeNode(node, text);
    return text;
}

void setXmlAttribute(QString& xml, const QMap<QString, QString>& values)
{
    QDomDocument doc;
    if (!parseXml(xml, doc))
        return;
    QDomElement root = doc.documentElement();
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        root.setAttribute(it.key(), it.value());
    xml = GetNodeXml(root);
}

void setXmlAttribute(QString& xml, const QString& key, const QString& value)
{
    setXmlAttribute(xml, QMap<QString, QString>{{key, value}});
}

void getXmlAttribute(const QString& xml, QMap<QString, QString>& values)
{
    QDomDocument doc;
    if (!parseXml(xml, doc))
        return;
    const QMap<QString, QString> read = xmlAttributes(doc.documentElement());
    for (auto it = read.cbegin(); it != read.cend(); ++it)
        values.insert(it.key(), it.value());
}

QByteArray packXmlFrame(const QString& xml)
{
    return qCompress(xml.toUtf8(), 8);
}

bool inflateFrame(const QByteArray& frame, qint64 limit, QByteArray& out, bool* overLimit)
{
    out.clear();
    if (overLimit)
        *overLimit = false;
    if (frame.size() < 4 || limit < 0)
        return false;
    z_stream z{};
    if (inflateInit(&z) != Z_OK)
        return false;
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(frame.constData() + 4));
    z.avail_in = uInt(frame.size() - 4);
    // The stored length is only a hint: the cap is checked on what really
    // comes out, chunk by chunk, so a small file cannot claim gigabytes.
    constexpr int kChunk = 1 << 18;
    bool ok = true;
    int status = Z_OK;
    try {
        while (status == Z_OK && ok) {
            const int used = out.size();
            out.resize(used + kChunk);
            z.next_out = reinterpret_cast<Bytef*>(out.data() + used);
            z.avail_out = kChunk;
            status = inflate(&z, Z_NO_FLUSH);
            out.resize(used + kChunk - int(z.avail_out));
            if (out.size() > limit) {
                ok = false;
                if (overLimit)
                    *overLimit = true;
            }
        }
    } catch (const std::bad_alloc&) {
        ok = false;
    }
    inflateEnd(&z);
    ok = ok && status == Z_STREAM_END;
    if (!ok)
        out.clear();
    return ok;
}

QString unpackXmlFrame(const QByteArray& data, bool* overLimit)
{
    QByteArray bytes;
    if (!inflateFrame(data, kMaxFrameText, bytes, overLimit))
        return QString();
    // Decoded as every other XML file is, so a document saved as UTF-16
    // reads as well as one in UTF-8. The text ends at its first NUL
    // character, not byte: in UTF-16 half the bytes of plain text are 0.
    QString text;
    if (!NuvXmlGate::decode(bytes, text))
        return QString();
    bytes.clear();
    const int nul = text.indexOf(QChar(0));
    if (nul >= 0)
        text.truncate(nul);
    return text;
}

QByteArray decodeIconText(const QString& base64, bool compressed)
{
    const QByteArray raw = QByteArray::fromBase64(base64.toLatin1());
    if (!compressed)
        return raw;
    QByteArray bytes;
    inflateFrame(raw, kMaxIconBytes, bytes);
    return bytes;
}
