#include "nuvxmlgate.h"

#include <QTextCodec>

#include <algorithm>
#include <new>

namespace {

// MIB numbers of the UTF-16 codecs (big-endian, little-endian, by mark).
bool isUtf16(const QTextCodec* codec)
{
    const int mib = codec->mibEnum();
    return mib == 1013 || mib == 1014 || mib == 1015;
}

// An encoding in which markup reads the same before and after decoding:
// every printable ASCII character and the line breaks are the same byte.
bool keepsAscii(QTextCodec* codec)
{
    QByteArray ascii("\t\n\r");
    for (char c = 0x20; c < 0x7F; ++c)
        ascii += c;
    return codec->fromUnicode(QString::fromLatin1(ascii)) == ascii && codec->toUnicode(ascii) == QLatin1String(ascii);
}

// The value of "encoding" in a declaration: "" without one, "?" (never a
// codec name) when it is not a quoted name.
QString encodingValue(const QString& declaration)
{
    const int at = declaration.indexOf(QLatin1String("encoding"));
    if (at < 0)
        return QString();
    const auto skipSpace = [&](int i) {
        while (i < declaration.size() && declaration.at(i).isSpace())
            ++i;
        return i;
    };
    int i = skipSpace(at + 8);
    if (i >= declaration.size() || declaration.at(i) != '=')
        return QStringLiteral("?");
    i = skipSpace(i + 1);
    const QChar quote = i < declaration.size() ? declaration.at(i) : QChar();
    const int end = quote == '"' || quote == '\'' ? declaration.indexOf(quote, i + 1) : -1;
    const QString name = end < 0 ? QString() : declaration.mid(i + 1, end - i - 1);
    static const QString nameChars = QStringLiteral("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789._-");
    const bool wellFormed = !name.isEmpty() && std::all_of(name.cbegin(), name.cend(), [](QChar c) {
        return nameChars.contains(c);
    });
    return wellFormed ? name : QStringLiteral("?");
}

// The encoding named by an XML declaration at the start of text.
QString declaredEncoding(const QString& text)
{
    const int at = text.startsWith(QChar(0xFEFF)) ? 1 : 0;
    if (!text.midRef(at).startsWith(QLatin1String("<?xml")) || text.size() <= at + 5 || !text.at(at + 5).isSpace())
        return QString();
    const int end = text.indexOf(QLatin1String("?>"), at);
    return encodingValue(text.mid(at, end < 0 ? -1 : end - at));
}

// The codec of an XML file's bytes, by the byte order mark, the way the
// first character "<" is written, or the declaration; null when refused.
QTextCodec* codecOf(const QByteArray& data)
{
    const auto starts = [&data](const char* bytes, int size) {
        return data.startsWith(QByteArray::fromRawData(bytes, size));
    };
    if (starts("\0\0\xFE\xFF", 4) || starts("\xFF\xFE\0\0", 4) || starts("\0\0\0<", 4) || starts("<\0\0\0", 4))
        return nullptr; // UTF-32
    if (starts("\xEF\xBB\xBF", 3))
        return QTextCodec::codecForName("UTF-8");
    if (starts("\xFE\xFF", 2) || starts("\0<", 2))
        return QTextCodec::codecForName("UTF-16BE");
    if (starts("\xFF\xFE", 2) || starts("<\0", 2))
        return QTextCodec::codecForName("UTF-16LE");
    const QString declared = declaredEncoding(QString::fromLatin1(data.left(1024)));
    if (declared.isEmpty())
        return QTextCodec::codecForName("UTF-8");
    // A single-byte text that names UTF-16 is not UTF-16.
    QTextCodec* codec = NuvXmlGate::readsEncoding(declared) ? QTextCodec::codecForName(declared.toLatin1()) : nullptr;
    return codec && !isUtf16(codec) ? codec : nullptr;
}

// Index after the first what at or after from; the text's end without one.
int indexAfter(const QString& text, QLatin1String what, int from)
{
    const int at = text.indexOf(what, from);
    return at < 0 ? text.size() : at + what.size();
}

// Follows quoted literals: true when c belongs to one, its quotes included.
bool quoted(QChar c, QChar& quote)
{
    if (!quote.isNull()) {
        if (c == quote)
            quote = QChar();
        return true;
    }
    if (c == '"' || c == '\'') {
        quote = c;
        return true;
    }
    return false;
}

// Where a tag starting at from ends (after its ">"), skipping quoted
// attribute values; *selfClosing tells "<a/>" from "<a>", *attributes
// counts the "=" outside the values, one per attribute.
int tagEnd(const QString& text, int from, bool* selfClosing, int* attributes)
{
    QChar quote;
    for (int i = from; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (quoted(c, quote))
            continue;
        if (c == '=') {
            ++*attributes;
        } else if (c == '>') {
            *selfClosing = text.at(i - 1) == '/';
            return i + 1;
        }
    }
    return text.size();
}

// Where a declaration such as a document type ends (after its ">"), or -1
// when it does not. Quoted literals, comments and processing instructions
// of its "[...]" may hold brackets and ">" that end nothing: they are
// passed over as the parser does, so no markup after the end is missed.
int declarationEnd(const QString& text, int from)
{
    int brackets = 0;
    QChar quote;
    for (int i = from; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (quoted(c, quote))
            continue;
        if (c == '[') {
            ++brackets;
        } else if (c == ']') {
            --brackets;
        } else if (c == '<' && text.midRef(i).startsWith(QLatin1String("<!--"))) {
            i = indexAfter(text, QLatin1String("-->"), i + 4) - 1;
        } else if (c == '<' && text.midRef(i).startsWith(QLatin1String("<?"))) {
            i = indexAfter(text, QLatin1String("?>"), i + 2) - 1;
        } else if (c == '>' && brackets <= 0) {
            return i + 1;
        }
    }
    return -1;
}

// Walks the markup as the parser reads it: elements nest no deeper than
// maxDepth, no element has more attributes than the gate's limit, and
// elements and attributes together number no more than its limit. A text
// crowded past that limit is walked to its end all the same, so an element
// of too many attributes is found wherever it stands. Comments, CDATA and processing instructions build no elements; a
// declaration that does not end is refused, since the parser might end it
// earlier and build what follows.
NuvXmlGate::Verdict elementsWithin(const QString& xml, int maxDepth)
{
    int depth = 0;
    qint64 nodes = 0;
    for (int i = xml.indexOf('<'); i >= 0 && i < xml.size(); i = xml.indexOf('<', i)) {
        const QStringRef rest = xml.midRef(i);
        if (rest.startsWith(QLatin1String("<!--"))) {
            i = indexAfter(xml, QLatin1String("-->"), i + 4);
        } else if (rest.startsWith(QLatin1String("<![CDATA["))) {
            i = indexAfter(xml, QLatin1String("]]>"), i + 9);
        } else if (rest.startsWith(QLatin1String("<?"))) {
            i = indexAfter(xml, QLatin1String("?>"), i + 2);
        } else if (rest.startsWith(QLatin1String("<!"))) {
            i = declarationEnd(xml, i + 2);
            if (i < 0)
                return NuvXmlGate::Refused;
        } else if (rest.startsWith(QLatin1String("</"))) {
            --depth;
            i = indexAfter(xml, QLatin1String(">"), i + 2);
        } else {
            bool selfClosing = false;
            int attributes = 0;
            i = tagEnd(xml, i + 1, &selfClosing, &attributes);
            if (attributes > NuvXmlGate::kMaxAttributes)
                return NuvXmlGate::CrowdedElement;
            nodes += 1 + attributes;
            if (!selfClosing && ++depth > maxDepth)
                return NuvXmlGate::Refused;
        }
    }
    return nodes > NuvXmlGate::kMaxNodes ? NuvXmlGate::Crowded : NuvXmlGate::Admitted;
}

bool blank(const QString& text)
{
    for (const QChar c : text)
        if (!c.isSpace())
            return false;
    return true;
}

} // namespace

bool NuvXmlGate::readsEncoding(const QString& name)
{
    if (name.isEmpty())
        return true;
    QTextCodec* codec = QTextCodec::codecForName(name.toLatin1());
    return codec && (isUtf16(codec) || keepsAscii(codec));
}

bool NuvXmlGate::decode(const QByteArray& data, QString& text)
{
    text.clear();
    QTextCodec* codec = codecOf(data);
    if (!codec)
        return false;
    try {
        text = codec->toUnicode(data);
    } catch (const std::bad_alloc&) {
        text.clear();
        return false;
    }
    // The parser is handed text, in which a byte order mark is no mark.
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    return true;
}

NuvXmlGate::Verdict NuvXmlGate::verdict(const QString& text, int maxDepth)
{
    if (text.size() > kMaxChars)
        return Crowded;
    if (blank(text) || !readsEncoding(declaredEncoding(text)))
        return Refused;
    // The parser expands entities into elements and text the document does
    // not show; no file of ours declares any, so none is let through, in
    // whatever part of the text it stands.
    if (text.contains(QLatin1String("<!ENTITY"), Qt::CaseInsensitive))
        return Refused;
    return elementsWithin(text, maxDepth);
}

bool NuvXmlGate::admits(const QString& text)
{
    return admits(text, kMaxDepth);
}

bool NuvXmlGate::admits(const QString& text, int maxDepth)
{
    return verdict(text, maxDepth) == Admitted;
}
