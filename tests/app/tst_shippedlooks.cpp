#include "nuvtestenv.h"

#include "kvtpresetfile.h"

#include "nuvpresentation.h"
#include "nuvstrutil.h"
#include "nuvtheme.h"
#include "nuvxmlutil.h"
#include "qogreglwidget.h"

#include <QDirIterator>
#include <QDomDocument>
#include <QRegularExpression>

// Every look the program ships shows its face colour. Bevels are cut into
// the letters, so a bevel too wide for a look's letters leaves only its
// bevel colour to be seen; the looks must leave the face at least a quarter
// of the letters' pixels, seen from the front, on their own text and on a
// twelve-letter text typed into them (smaller letters in the same box).
// Bevelled shapes (frames, icons, tiles) are held to the same share.
class TestShippedLooks : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void faceShows_data();
    void faceShows();
};

namespace {

const double kLeastFaceShare = 0.25;
// Twelve letters as typed, and in capitals, whose wider letters come out
// smaller in the same box.
const char* const kLongTexts[] = {"Celebrations", "CELEBRATIONS"};

QString mediaRoot()
{
    return QString(NUV_BUILD_SUPPORT_DIR) + "/media";
}

QStringList filesUnder(const QString& folder, const QStringList& patterns)
{
    QStringList files;
    QDirIterator it(mediaRoot() + "/" + folder, patterns, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << it.next();
    files.sort();
    return files;
}

QString relativeName(const QString& path)
{
    return QDir(mediaRoot()).relativeFilePath(path);
}

// The element a node keeps its text or shape in: a child element, or the
// escaped define of one in an attribute of that name.
QDomElement partOf(QDomElement node, const QString& tag)
{
    QDomElement child = node.firstChildElement(tag);
    if (!child.isNull() || !node.hasAttribute(tag))
        return child;
    QDomDocument inner;
    if (!parseXml(node.attribute(tag), inner))
        return child;
    child = node.ownerDocument().createElement(tag);
    const QDomNamedNodeMap attrs = inner.documentElement().attributes();
    for (int i = 0; i < attrs.count(); ++i)
        child.setAttribute(attrs.item(i).toAttr().name(), attrs.item(i).toAttr().value());
    node.removeAttribute(tag);
    node.appendChild(child);
    return child;
}

struct Look
{
    QString name;
    QString nodeXml; // one node, standing alone
    bool text = true; // its letters are judged, else its shape
};

// The texts of a document, slide or template define, and its shapes that
// carry a bevel.
void addNodes(const QString& name, const QString& xml, QList<Look>& looks)
{
    QDomDocument doc;
    if (!parseXml(xml, doc))
        return;
    const QDomNodeList nodes = doc.elementsByTagName("node");
    for (int i = 0; i < nodes.count(); ++i) {
        QDomElement node = nodes.item(i).toElement();
        const bool text = node.attribute("subtype") == "text" && !partOf(node, "textelement").isNull();
        const QDomElement shape = partOf(node, "shapeelement");
        if (!text && !(shape.attribute("shapetype").size() && shape.attribute("bevelheight").toDouble() > 0))
            continue;
        QDomDocument alone;
        alone.appendChild(alone.importNode(node, true));
        looks.append({name + " " + node.attribute("name").simplified(), GetNodeXml(alone.documentElement()), text});
    }
}

QString readPacked(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? unpackXmlFrame(f.readAll()) : QString();
}

// A text node in a box of its own with the style's text attributes on it.
QString styledText(const QString& words, const QString& box, const QString& base, const QDomElement& style)
{
    QDomDocument doc;
    parseXml(QString("<node type='basenode' subtype='text' %1 depth='1'><textelement text='%2' %3/></node>")
                 .arg(box, escape(words), base),
             doc);
    QDomElement text = doc.documentElement().firstChildElement("textelement");
    const QDomNamedNodeMap attrs = style.attributes();
    for (int i = 0; i < attrs.count(); ++i)
        text.setAttribute(attrs.item(i).toAttr().name(), attrs.item(i).toAttr().value());
    return GetNodeXml(doc.documentElement());
}

QList<Look> shippedLooks()
{
    QList<Look> looks;
    // The start dialog's documents, slide and presentation templates.
    for (const QString& path : filesUnder("template", {"*.kvt"}) + filesUnder("slide", {"*.sld"}) +
                                   filesUnder("presentation", {"*.nuv"}))
        addNodes(relativeName(path), readPacked(path), looks);
    // The object library.
    for (const QString& path : filesUnder("nodes", {"*.nodetemplate"})) {
        KvtPresetFile file;
        if (file.read(path))
            addNodes(relativeName(path), file.attribute("node"), looks);
    }
    // Text styles, on the sample their library icon shows ("Aa" in 80 x 54).
    for (const QString& path : filesUnder("styles", {"*.textstyle"})) {
        KvtPresetFile file;
        QDomDocument style;
        if (file.read(path) && parseXml(file.attribute("style"), style))
            looks.append({relativeName(path),
                          styledText("Aa", "width='80' height='54'", "fontsize='200' depth='10'",
                                     style.documentElement().firstChildElement("text"))});
    }
    // The theme's text presets that carry a bevel, on the text the tool box
    // adds (its words in a 60 x 15 box, in the default font).
    const NuvTheme theme;
    for (int preset = 0; preset < 12; ++preset) {
        QDomDocument style;
        parseXml(theme.getStyle(-1, preset, true, true), style);
        const QDomElement text = style.documentElement().firstChildElement("text");
        if (text.attribute("bevelheight").toDouble() > 0)
            looks.append({QString("theme text preset %1").arg(preset),
                          styledText("TEXT", "width='60' height='15'",
                                     "fontsize='200' depth='6' bevelheight='0.3' bevelround='1' charalign='1' "
                                     "textalign='1' type='1'",
                                     text)});
    }
    return looks;
}

// The look's text or shape alone at the middle of the view, front on and
// still, with the given words when there are any. Keyed, its face is green
// and its bevel and sides red, nothing textured or clear, on nothing; else it
// keeps its own colours on white, as a person would look at it.
QString standAlone(const QString& nodeXml, bool isText, const QString& words, bool keyed)
{
    QDomDocument doc;
    parseXml(nodeXml, doc);
    QDomElement node = doc.documentElement();
    node.setAttribute("pos", "0,0,0");
    node.setAttribute("use_euler", "1");
    node.setAttribute("rotate", "0,0,0");
    node.setAttribute("animatestyle", "0");
    node.setAttribute("reflection", "0");
    // The plate of a text-with-shape node is not its letters.
    node.removeChild(partOf(node, isText ? "shapeelement" : "textelement"));
    QDomElement part = partOf(node, isText ? "textelement" : "shapeelement");
    if (!words.isEmpty())
        part.setAttribute("text", words);
    if (keyed) {
        part.setAttribute("fillcolor", "0,1,0");
        part.setAttribute("bevelcolor", "1,0,0");
        part.setAttribute("fillalpha", "1");
        part.setAttribute("bevelalpha", "1");
        part.removeAttribute("filltexture");
        part.removeAttribute("beveltexture");
    }
    return QString("<presentation size='1280:720:Pixel:72:Pixel/Inch:1' background=\"%1\"><slide id='1' "
                   "name='main'>%2</slide></presentation>")
        .arg(escape("<node type='backgroundnode' backgroundtype='color' backgroundcolor='1,1,1,1'/>"),
             GetNodeXml(node));
}

struct FaceCount
{
    int letters = 0;
    int face = 0;
    double share() const { return letters ? double(face) / letters : 0; }
};

// Letters' pixels are the opaque ones on the clear background; face pixels
// are those where the green stands well above red and blue, whatever the
// light does to their brightness.
FaceCount countFace(const QImage& picture)
{
    const QImage image = picture.convertToFormat(QImage::Format_ARGB32);
    FaceCount count;
    for (int y = 0; y < image.height(); ++y)
        for (const QRgb* line = reinterpret_cast<const QRgb*>(image.constScanLine(y)), *end = line + image.width();
             line != end; ++line) {
            const QRgb p = *line;
            if (qAlpha(p) < 128)
                continue;
            ++count.letters;
            count.face += qGreen(p) > std::max(qRed(p), qBlue(p)) + 40;
        }
    return count;
}

QImage render(const QString& documentXml, bool clear = true)
{
    QOgreGLWidget view(nullptr, false);
    view.resize(640, 360);
    NuvPresentation doc(&view);
    if (!doc.initialize(documentXml))
        return QImage();
    view.setNuvPresentation(&doc);
    doc.SetUseBackGround(!clear);
    const QImage image = view.renderImage(1280, 720);
    view.setNuvPresentation(nullptr);
    return image;
}

// Where NUV_LOOKS_DIR names a folder, the look in its own colours is kept
// there, cut to the letters, for a person to judge.
void keepForViewing(const QString& nodeXml, bool isText, const QString& words, const QImage& keyed)
{
    const QString folder = qEnvironmentVariable("NUV_LOOKS_DIR");
    if (folder.isEmpty())
        return;
    QRect drawn;
    for (int y = 0; y < keyed.height(); ++y)
        for (int x = 0; x < keyed.width(); ++x)
            if (qAlpha(keyed.pixel(x, y)) > 0)
                drawn |= QRect(x, y, 1, 1);
    const QString name = QString(QTest::currentDataTag()).replace(QRegularExpression("[^A-Za-z0-9]+"), "_");
    render(standAlone(nodeXml, isText, words, false), false).copy(drawn.adjusted(-20, -20, 20, 20)).save(folder + "/" + name + ".png");
}

} // namespace

void TestShippedLooks::initTestCase()
{
    // Textures and SVG outlines come from the media tree the build wrote.
    qputenv("NUV_DATA_DIR", NUV_BUILD_SUPPORT_DIR);
}

void TestShippedLooks::faceShows_data()
{
    QTest::addColumn<QString>("node");
    QTest::addColumn<bool>("isText");
    QTest::addColumn<QString>("words");
    const QList<Look> looks = shippedLooks();
    QVERIFY(looks.size() > 40);
    for (const Look& look : looks) {
        QTest::newRow(qPrintable(look.name + (look.text ? " / own text" : ""))) << look.nodeXml << look.text << QString();
        for (const char* words : kLongTexts)
            if (look.text)
                QTest::newRow(qPrintable(look.name + " / " + words)) << look.nodeXml << true << QString(words);
    }
}

void TestShippedLooks::faceShows()
{
    QFETCH(QString, node);
    QFETCH(bool, isText);
    QFETCH(QString, words);
    const QImage image = render(standAlone(node, isText, words, true));
    QVERIFY(!image.isNull());
    const FaceCount count = countFace(image);
    const QString figures = QString("face %1 of %2 letter pixels (%3 %)")
                                .arg(count.face).arg(count.letters).arg(100 * count.share(), 0, 'f', 1);
    qInfo("%s", qPrintable(figures));
    keepForViewing(node, isText, words, image);
    QVERIFY2(count.letters > 2000, qPrintable(figures));
    QVERIFY2(count.share() >= kLeastFaceShare, qPrintable(figures));
}

NUV_TEST_MAIN(TestShippedLooks)
#include "tst_shippedlooks.moc"
