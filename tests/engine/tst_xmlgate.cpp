// The gate in front of every XML parse: files decode as their mark or
// declaration says, or are refused when their markup is not ASCII; entities
// are refused; what the gate counts is what Qt's DOM builds.
#include "nuvhostilexml.h"
#include "nuvtestenv.h"

#include "nuvpicture.h"
#include "nuvxmlgate.h"
#include "nuvxmlutil.h"

#include <QDomDocument>
#include <QTextCodec>

namespace {

QByteArray encoded(const char* codec, const QString& text)
{
    return QTextCodec::codecForName(codec)->fromUnicode(text);
}

// Elements on the longest path from the root element down.
int elementDepth(const QDomElement& e)
{
    int below = 0;
    for (QDomElement c = e.firstChildElement(); !c.isNull(); c = c.nextSiblingElement())
        below = qMax(below, elementDepth(c));
    return e.isNull() ? 0 : below + 1;
}

// Elements and attributes: the nodes the DOM builds for the markup.
int nodeCount(const QDomElement& e)
{
    int count = 1 + e.attributes().count();
    for (QDomElement c = e.firstChildElement(); !c.isNull(); c = c.nextSiblingElement())
        count += nodeCount(c);
    return count;
}

QString nested(int depth, const QString& inside = QString())
{
    return QString("<e>").repeated(depth) + inside + QString("</e>").repeated(depth);
}

} // namespace

class TestXmlGate : public QObject
{
    Q_OBJECT
private slots:
    void filesDecodeAsTheyDeclare_data();
    void filesDecodeAsTheyDeclare();
    void hostileFormsAreRefused();
    void documentTypes_data();
    void documentTypes();
    void countsWhatTheParserBuilds_data();
    void countsWhatTheParserBuilds();
    void elementsAreCapped();
    void attributesOfOneElementAreCapped();
    void svgPicturesPassTheGate();
};

void TestXmlGate::filesDecodeAsTheyDeclare_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("value"); // the root's attribute "v"; null when refused
    const QString v = QString::fromUtf8("é€");
    const auto text = [](const char* encoding, const QString& value) {
        return QString("<?xml version='1.0' encoding='%1'?><a v='%2'/>").arg(encoding, value);
    };
    QTest::newRow("UTF-8 without declaration") << QString("<a v='" + v + "'/>").toUtf8() << v;
    QTest::newRow("UTF-8 with a byte order mark") << "\xEF\xBB\xBF" + text("UTF-8", v).toUtf8() << v;
    QTest::newRow("UTF-16 with a mark") << encoded("UTF-16", text("UTF-16", v)) << v;
    QTest::newRow("UTF-16LE without a mark") << encoded("UTF-16LE", text("UTF-16", v)) << v;
    QTest::newRow("UTF-16BE without a mark") << encoded("UTF-16BE", text("UTF-16", v)) << v;
    QTest::newRow("Windows-1252") << encoded("windows-1252", text("windows-1252", v)) << v;
    QTest::newRow("Latin-1") << encoded("ISO-8859-1", text("ISO-8859-1", "éü")) << QString::fromUtf8("éü");
    QTest::newRow("ASCII") << text("US-ASCII", "x").toLatin1() << "x";
    // "+AOkgrA-" is "é€" in UTF-7.
    QTest::newRow("UTF-7") << text("UTF-7", "+AOkgrA-").toLatin1() << QString();
    QTest::newRow("UTF-32") << encoded("UTF-32", text("UTF-32", v)) << QString();
    QTest::newRow("EBCDIC") << text("IBM037", "x").toLatin1() << QString();
    QTest::newRow("unknown encoding") << text("x-none", "x").toLatin1() << QString();
    QTest::newRow("UTF-16 declared on single bytes") << text("UTF-16", "x").toLatin1() << QString();
    QTest::newRow("encoding unquoted") << QByteArray("<?xml version='1.0' encoding=UTF-7?><a v='x'/>") << QString();
}

// The declared encoding is read (the value comes out right) or the file is
// refused; never parsed in an encoding the gate did not look at.
void TestXmlGate::filesDecodeAsTheyDeclare()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, value);
    QDomDocument doc;
    QCOMPARE(parseXmlData(bytes, doc), !value.isNull());
    QCOMPARE(doc.documentElement().attribute("v", QString()), value);
}

// The crafted files crash Qt's DOM parser; the gate refuses each, as bytes
// and as text (a document frame or the clipboard hands over text).
void TestXmlGate::hostileFormsAreRefused()
{
    for (const nuvtest::HostileXml& form : nuvtest::hostileXml("a")) {
        QDomDocument doc;
        QVERIFY2(!parseXmlData(form.text, doc), form.name);
        QVERIFY2(!parseXml(QString::fromLatin1(form.text), doc), form.name);
    }
}

void TestXmlGate::documentTypes_data()
{
    QTest::addColumn<QString>("xml");
    QTest::addColumn<bool>("admitted");
    QTest::newRow("public identifier only")
        << "<?xml version='1.0' standalone='no'?>\n<!DOCTYPE svg PUBLIC '-//W3C//DTD SVG 1.1//EN' "
           "'http://www.w3.org/Graphics/SVG/1.1/DTD/svg11.dtd'>\n<svg><g/></svg>"
        << true;
    QTest::newRow("subset without entities") << "<!DOCTYPE a [<!ELEMENT a ANY><!ATTLIST a v CDATA 'x'>]><a/>" << true;
    QTest::newRow("general entity") << "<!DOCTYPE a [<!ENTITY t 'text'>]><a>&t;</a>" << false;
    QTest::newRow("parameter entity") << "<!DOCTYPE a [<!ENTITY % p '<!ELEMENT a ANY>'> %p;]><a/>" << false;
    QTest::newRow("external entity") << "<!DOCTYPE a [<!ENTITY t SYSTEM '/etc/hostname'>]><a>&t;</a>" << false;
    // A bracket or quote the subset holds as text ends nothing: the elements
    // after the declaration are counted.
    QTest::newRow("bracket in a default, deep after")
        << "<!DOCTYPE a [<!ATTLIST a v CDATA '['>]><a>" + nested(300) + "</a>" << false;
    QTest::newRow("quote in a comment, deep after")
        << "<!DOCTYPE a [<!-- it's -->]><a>" + nested(300) + "</a>" << false;
    QTest::newRow("declaration that never ends") << "<!DOCTYPE a [<!ATTLIST a v CDATA '>]><a/>" << false;
}

// A document type names its grammar and opens; one that declares entities,
// which could build what the text does not show, is refused.
void TestXmlGate::documentTypes()
{
    QFETCH(QString, xml);
    QFETCH(bool, admitted);
    QCOMPARE(NuvXmlGate::admits(xml), admitted);
    QDomDocument doc;
    QCOMPARE(parseXml(xml, doc), admitted);
}

void TestXmlGate::countsWhatTheParserBuilds_data()
{
    QTest::addColumn<QString>("xml");
    QTest::addColumn<int>("depth"); // as the DOM builds it
    QTest::newRow("plain") << nested(5) << 5;
    QTest::newRow("comments, CDATA and instructions")
        << nested(3, "<!-- <b><b><b> --><![CDATA[<f><f>]]><?pi <g><g>?><c/>") << 4;
    QTest::newRow("brackets in quoted values") << nested(2, "<d x='a>b' y=\"/>\"><c/></d>") << 4;
    QTest::newRow("self-closed elements") << nested(2, "<c/><c a='1'/>") << 3;
    QTest::newRow("at the limit") << nested(NuvXmlGate::kMaxDepth) << NuvXmlGate::kMaxDepth;
    QTest::newRow("one over the limit") << nested(NuvXmlGate::kMaxDepth + 1) << NuvXmlGate::kMaxDepth + 1;
}

// The gate admits a text exactly when the DOM built from it stays within
// the limits: depth, elements and attributes counted in the DOM itself.
void TestXmlGate::countsWhatTheParserBuilds()
{
    QFETCH(QString, xml);
    QFETCH(int, depth);
    QDomDocument doc;
    QVERIFY(doc.setContent(xml));
    QCOMPARE(elementDepth(doc.documentElement()), depth);
    const bool within = depth <= NuvXmlGate::kMaxDepth
                        && nodeCount(doc.documentElement()) <= NuvXmlGate::kMaxNodes;
    QCOMPARE(NuvXmlGate::admits(xml), within);
}

// A flat text of tiny elements, or of short attributes crowded into tags,
// is capped by their number, every one counted.
void TestXmlGate::elementsAreCapped()
{
    const QString many = "<a>" + QString("<c/>").repeated(NuvXmlGate::kMaxNodes - 1);
    QVERIFY(NuvXmlGate::admits(many + "</a>"));
    QVERIFY(!NuvXmlGate::admits(many + "<c/></a>"));
    // Tags of as many attributes as one may have, the root holding the rest.
    const int each = NuvXmlGate::kMaxAttributes;
    QString attributes;
    for (int i = 0; i < each - 2; ++i)
        attributes += QString(" a%1=''").arg(i);
    const QString tag = "<c" + attributes + " x='=' y=\"a=b\"/>";
    const int tags = (NuvXmlGate::kMaxNodes - 1) / (1 + each);
    const int rest = NuvXmlGate::kMaxNodes - 1 - tags * (1 + each);
    QString root = "<a";
    for (int i = 0; i < rest; ++i)
        root += QString(" r%1=''").arg(i);
    QCOMPARE(NuvXmlGate::verdict(root + ">" + tag.repeated(tags) + "</a>"), NuvXmlGate::Admitted);
    QCOMPARE(NuvXmlGate::verdict(root + " one='more'>" + tag.repeated(tags) + "</a>"), NuvXmlGate::Crowded);
}

// One element has at most the gate's number of attributes ("=" inside a
// value is none): a parser checks each against those before it. One more
// is refused wherever the element stands, however crowded the text before.
void TestXmlGate::attributesOfOneElementAreCapped()
{
    QString most;
    for (int i = 0; i < NuvXmlGate::kMaxAttributes - 2; ++i)
        most += QString(" a%1='x=y'").arg(i);
    most += " p='=' q=\"a=b\"";
    QCOMPARE(NuvXmlGate::verdict("<a" + most + "/>"), NuvXmlGate::Admitted);
    QCOMPARE(NuvXmlGate::verdict("<a" + most + " one='more'/>"), NuvXmlGate::CrowdedElement);
    const QString crowded =
        "<a>" + QString("<c/>").repeated(NuvXmlGate::kMaxNodes) + "<c" + most + " one='more'/></a>";
    QCOMPARE(NuvXmlGate::verdict(crowded), NuvXmlGate::CrowdedElement);
    QString thousands;
    for (int i = 0; i < 300000; ++i)
        thousands += QString(" a%1=''").arg(i);
    QCOMPARE(NuvXmlGate::verdict("<a" + thousands + "/>"), NuvXmlGate::CrowdedElement);
}

// A picture whose bytes are SVG is drawn by Qt's own SVG reader: a plain
// one still comes out, the crafted ones are refused before it parses them.
void TestXmlGate::svgPicturesPassTheGate()
{
    const QByteArray svg = "<svg xmlns='http://www.w3.org/2000/svg' width='40' height='20'>";
    QVERIFY(!NuvPicture::fromData(svg + "<rect width='40' height='20'/></svg>", QSize(64, 64)).isNull());
    for (const nuvtest::HostileXml& form : nuvtest::hostileXml(svg.mid(1, svg.size() - 2), "g"))
        QVERIFY2(NuvPicture::fromData(form.text, QSize(64, 64)).isNull(), form.name);
}

NUV_TEST_MAIN(TestXmlGate)
#include "tst_xmlgate.moc"
