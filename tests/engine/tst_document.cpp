/*
 * Qt Test cases for the presentation document: reading its XML text into slides, nodes, lights and
 * background, writing it back, and packing it in the compressed file frame. Many cases first load
 * kRichDocument and then feed bad or over-budget text, checking that a refused initialize leaves
 * the loaded document as it was and sets a refusal message. Other cases cover render size parsing,
 * style fragments, the media list, id assignment, limits counted both from the text and from the
 * model through NuvDocumentCost, UTF-16 input, nesting depth and thumbnail decoding. Fixtures from
 * nuvtest build the oversized documents and images.
 */
#include "nuvcontentfixtures.h"
#include "nuvmediafixtures.h"
#include "nuvtestenv.h"

#include "nuvattribute.h"
#include "nuvdocumentcost.h"
#include "nuvlightnode.h"
#include "nuvnode.h"
#include "nuvpresentation.h"
#include "nuvshapeelement.h"
#include "nuvslide.h"
#include "nuvstrutil.h"
#include "nuvtextelement.h"
#include "nuvxmlgate.h"
#include "nuvxmlutil.h"

#include <QDomDocument>
#include <QTextCodec>
#include <memory>

namespace {

// Two slides, a group holding a nested group, a text node with CJK text, an
// apostrophe and an ampersand, a shape node and slide key frames.
const char* kRichDocument = R"(<presentation theme='presentation' shownavigation='0' title='Demo' nextid='20'
  size='210:297:MM:300:Pixel/Inch:1' direction='0' correctaspectratio='1' custom='kept'
  light1="&lt;light name='light1' color='255,200,100' speccolor='255,255,255' anglex='135.0' angley='45.0' enabled='1'/&gt;"
  light2="&lt;light name='light2' color='255,255,255' speccolor='255,255,255' anglex='20.0' angley='135.0' enabled='0'/&gt;"
  background="&lt;node type='backgroundnode' backgroundtype='image' backgroundimage='background/x.jpg'/&gt;">
  <slide id='1' name='main' theme='presentation' anilen='2' camera_pos='0,0,120.71' camera_euler='-0.57,0,0' root_euler='0,0,0'>
    <node nodeid='3' name='Group' type='groupnode' pos='1,2,3'>
      <node nodeid='4' name='Inner' type='groupnode'>
        <node nodeid='5' name='Text' type='basenode' subtype='text' width='60' height='15' depth='1' pos='0,5,0'>
          <shapeelement shapetype='rect' fillcolor='1,0,0'/>
          <textelement text="三维 Rock 'n' Roll &amp; &lt;more&gt;" font='DejaVu Sans' fontsize='200' depth='6' type='1'/>
          <keyframe keypos='0.5' pos='0,10,0'/>
        </node>
      </node>
    </node>
    <node nodeid='6' name='Shape' type='basenode' width='40' height='40' depth='10'>
      <shapeelement shapetype='ellipse' fillcolor='0,0.501961,1' bevel='3' filltexture='textures/effect1.jpg'/>
    </node>
    <keyframes type='0'><keyframe keypos='1' pos='0,0,100'/></keyframes>
  </slide>
  <slide id='2' name='second' theme='gray'/>
</presentation>)";

// Builds a minimal document: one slide named main, two lights with no "enabled" attribute, and a
// colour background of transparent black. The theme comes from arg into both %1 places.
QString blackDefault()
{
    return QString("<presentation theme='%1' shownavigation='0' light1=\"&lt;light name ='light1' color='255,255,255' "
                   "speccolor='255,255,255' anglex='135.0' angley='45.0'/&gt;\"                           "
                   "light2=\"&lt;light name ='light2' color='255,255,255' speccolor='255,255,255' anglex='20.0' "
                   "angley='135.0'/&gt;\"                           background=\"&lt;node backgroundtype='color' "
                   "backgroundcolor='0.0,0.0,0.0,0.0'/&gt;\">                          <slide name='main' "
                   "theme='%1'></slide></presentation>")
        .arg("presentation");
}

} // namespace

class TestDocument : public QObject
{
    Q_OBJECT
private slots:
    void roundTripIsByteIdentical();
    void readsEveryPart();
    void refusesBadText_data();
    void refusesBadText();
    void readsDefaultDocument();
    void assignsMissingAndDuplicateIds();
    void elementsAsAttributeText();
    void renderSizeAndDpi_data();
    void renderSizeAndDpi();
    void fileFrame();
    void styleFragments();
    void mediaList();
    void backgroundDefines();
    void inflateStopsAtTheCap_data();
    void inflateStopsAtTheCap();
    void contentLimits_data();
    void contentLimits();
    void contentLimitsPastAStrictReader();
    void editsPastABudgetCountAsTheTextDoes_data();
    void editsPastABudgetCountAsTheTextDoes();
    void utf16Documents_data();
    void utf16Documents();
    void nestingDepth_data();
    void nestingDepth();
    void extremeIdsAndColours();
    void thumbnailsAreDecodedAtTheirShownSize_data();
    void thumbnailsAreDecodedAtTheirShownSize();
};

void TestDocument::roundTripIsByteIdentical()
{
    NuvPresentation first(nullptr);
    QVERIFY(first.initialize(kRichDocument));
    // The three flags ask for the fullest written form; the same flags are used for every
    // comparison in these cases.
    const QString written = first.getPresentationDefine(true, true, true);
    NuvPresentation second(nullptr);
    QVERIFY(second.initialize(written));
    // Reading written text and writing it again must give the same text, so a second save never
    // drifts.
    QCOMPARE(second.getPresentationDefine(true, true, true), written);
    // And through the file frame.
    NuvPresentation third(nullptr);
    QVERIFY(third.initialize(unpackXmlFrame(packXmlFrame(written))));
    QCOMPARE(third.getPresentationDefine(true, true, true), written);
}

void TestDocument::readsEveryPart()
{
    NuvPresentation doc(nullptr);
    QVERIFY(doc.initialize(kRichDocument));
    QCOMPARE(doc.m_slides.size(), 2);
    QCOMPARE(doc.m_attribute->attrValue("custom", ""), QString("kept"));
    QCOMPARE(doc.getTitle(), QString("Demo"));
    NuvSlide* slide = doc.m_slides[0];
    QCOMPARE(slide->m_pRoot->m_children.size(), 2);
    NuvNode* text = slide->findNode(5);
    QVERIFY(text && text->m_pText && text->m_pShape);
    QCOMPARE(text->m_pParentNode->nodeId(), 4);
    QCOMPARE(text->m_pText->m_pAttribute->attrValue("text", ""), QString::fromUtf8("三维 Rock 'n' Roll & <more>"));
    QCOMPARE(text->m_pText->m_pAttribute->attrValue("depth", ""), QString("6"));
    QCOMPARE(text->m_keyFrames.size(), 1);
    QCOMPARE(slide->m_keyFrameLists[0].size(), 1);
    // The group's position reaches the nested node's world transform.
    const Ogre::Vector3 world = text->getFullTransform() * Ogre::Vector3::ZERO;
    QVERIFY(world.positionEquals(Ogre::Vector3(1, 7, 3)));
    QCOMPARE(doc.m_lights[0]->m_diffuse, QColor(255, 200, 100));
    QVERIFY(!doc.m_lights[1]->m_bEnabled);
    // The document defines only light1 and light2, yet a third light exists with its default
    // angle.
    QCOMPARE(doc.m_lights[2]->m_fAngleX, 270.0f); // missing light 3 takes its default
    QCOMPARE(doc.m_pBackground->m_pAttribute->attrValue("backgroundtype", ""), QString("image"));
    // Reading a document must not mark it as modified.
    QVERIFY(!doc.m_bModified);
}

void TestDocument::refusesBadText_data()
{
    QTest::addColumn<QString>("xml");
    QTest::newRow("empty") << "";
    QTest::newRow("not xml") << "this is not a document";
    QTest::newRow("broken") << "<presentation><slide></presentation>";
    QTest::newRow("other root") << "<style><shape/></style>";
}

void TestDocument::refusesBadText()
{
    QFETCH(QString, xml);
    NuvPresentation doc(nullptr);
    // A document is loaded first so the case can show that a failed initialize keeps what was
    // there.
    QVERIFY(doc.initialize(kRichDocument));
    const QString before = doc.getPresentationDefine(true, true, true);
    QVERIFY(!doc.initialize(xml));
    QCOMPARE(doc.getPresentationDefine(true, true, true), before);
    NuvPresentation empty(nullptr);
    // A fresh document that fails to read stays without slides.
    QVERIFY(!empty.initialize(xml));
    QVERIFY(empty.m_slides.isEmpty());
}

void TestDocument::readsDefaultDocument()
{
    NuvPresentation doc(nullptr);
    QVERIFY(doc.initialize(blackDefault()));
    QCOMPARE(doc.m_slides.size(), 1);
    QCOMPARE(doc.m_slides[0]->m_pAttribute->attrValue("name", ""), QString("main"));
    for (NuvLightNode* light : doc.m_lights)
        QVERIFY(light->m_bEnabled); // no "enabled" means enabled
    QCOMPARE(doc.m_lights[1]->m_fAngleY, 135.0f);
    QCOMPARE(doc.m_pBackground->m_pAttribute->attrValue("backgroundcolor", ""), QString("0.0,0.0,0.0,0.0"));
    QCOMPARE(doc.m_pBackground->m_pAttribute->attrValue("type", ""), QString("backgroundnode"));
    // With no size or title attribute, the defaults are 1024 x 576 and "Untitled".
    QCOMPARE(doc.getRenderSize(), QSize(1024, 576));
    QCOMPARE(doc.getTitle(), QString("Untitled"));
}

void TestDocument::assignsMissingAndDuplicateIds()
{
    NuvPresentation doc(nullptr);
    // Node a has no id, while b and c share 7.
    QVERIFY(doc.initialize("<presentation nextid='5'><slide><node name='a'/><node nodeid='7' name='b'/>"
                           "<node nodeid='7' name='c'/></slide></presentation>"));
    QList<int> ids;
    for (NuvNode* n : doc.m_slides[0]->m_pRoot->m_children)
        ids << n->nodeId();
    QCOMPARE(ids.size(), 3);
    QCOMPARE(ids[1], 7);
    // The first node to hold 7 (b) keeps it; a and c get fresh ids that differ from 7 and from
    // each other.
    QVERIFY(ids[0] != 7 && ids[2] != 7 && ids[0] != ids[2]);
    QVERIFY(doc.m_slides[0]->slideId() > 0);
    // A node added beside its source gets a fresh id; a free id is kept.
    NuvNode* copy = doc.addNode("<node nodeid='7' type='basenode'/>", "");
    QVERIFY(copy && copy->nodeId() != 7);
    NuvNode* free = doc.addNode("<node nodeid='300' type='basenode'/>", "");
    QVERIFY(free && free->nodeId() == 300);
    // Text that is not well-formed gives no node.
    QVERIFY(!doc.addNode("<node", ""));
}

void TestDocument::elementsAsAttributeText()
{
    NuvPresentation doc(nullptr);
    QVERIFY(doc.initialize("<presentation><slide id='1'/></presentation>"));
    // The shape and text elements arrive as escaped attribute text rather than child elements, and
    // are still built into the node's objects.
    NuvNode* n = doc.addNode("<node type='basenode' subtype='text' width='30' "
                             "shapeelement=\"&lt;element shapetype='roundrect'/&gt;\" "
                             "textelement=\"&lt;element text='Hi'/&gt;\"/>", "");
    QVERIFY(n && n->m_pShape && n->m_pText);
    QCOMPARE(n->m_pShape->m_pAttribute->attrValue("shapetype", ""), QString("roundrect"));
    QCOMPARE(n->m_pText->m_pAttribute->attrValue("text", ""), QString("Hi"));
    // The node's width reaches the shape's define.
    QVERIFY(n->m_pShape->getElementDefine().contains("width='30'"));
    QVERIFY(!n->getNodeXml(true).contains("shapeelement=")); // written as child elements
}

void TestDocument::renderSizeAndDpi_data()
{
    QTest::addColumn<QString>("size");
    QTest::addColumn<int>("direction");
    QTest::addColumn<QSize>("pixels");
    QTest::addColumn<float>("dpi");
    QTest::newRow("missing") << "" << 0 << QSize(1024, 576) << 72.0f;
    QTest::newRow("pixels") << "1280:720:Pixel:72:Pixel/Inch:1" << 0 << QSize(1280, 720) << 72.0f;
    // 210 mm at 300 pixels per inch is 210 / 25.4 * 300 = 2480.3, giving 2480, and 297 mm gives
    // 3507.9, rounded to 3508.
    QTest::newRow("A4 mm") << "210:297:MM:300:Pixel/Inch:1" << 0 << QSize(2480, 3508) << 300.0f;
    QTest::newRow("inch") << "2:1:Inch:100:Pixel/Inch:1" << 0 << QSize(200, 100) << 100.0f;
    // 100 pixels per centimetre is 254 per inch; 10 cm at 100 per cm gives 1000 pixels.
    QTest::newRow("cm per cm") << "10:5:CM:100:Pixel/CM:1" << 0 << QSize(1000, 500) << 254.0f;
    // A bare ratio keeps a width of 640 and derives the height: 640 * 9 / 16 = 360.
    QTest::newRow("16:9") << "16:9" << 0 << QSize(640, 360) << 72.0f;
    // Direction 1 swaps the sides, so the 640 x 480 of a 4:3 ratio becomes 480 x 640.
    QTest::newRow("4:3 turned") << "4:3" << 1 << QSize(480, 640) << 72.0f;
    // Only the width is given, so the height keeps its default of 576.
    QTest::newRow("short text") << "800" << 0 << QSize(800, 576) << 72.0f;
    // The width is clamped to 16384 and a height of 0 is raised to 1.
    QTest::newRow("clamped") << "99999:0:Pixel:72:Pixel/Inch:1" << 0 << QSize(16384, 1) << 72.0f;
    QTest::newRow("not numbers") << "x:y:Pixel:z:Pixel/Inch:1" << 0 << QSize(1024, 576) << 72.0f;
}

void TestDocument::renderSizeAndDpi()
{
    QFETCH(QString, size);
    QFETCH(int, direction);
    NuvPresentation doc(nullptr);
    QVERIFY(doc.initialize("<presentation><slide/></presentation>"));
    doc.m_attribute->setAttrValue("size", size);
    doc.m_attribute->setIntValue("direction", direction);
    QTEST(doc.getRenderSize(), "pixels");
    QTEST(doc.getDPI(), "dpi");
}

void TestDocument::fileFrame()
{
    const QString text = QString::fromUtf8("<presentation title='ü'/>");
    const QByteArray frame = packXmlFrame(text);
    // The first four bytes hold the UTF-8 byte length in big-endian order, the same header
    // qCompress writes.
    QCOMPARE(quint32(uchar(frame[0]) << 24 | uchar(frame[1]) << 16 | uchar(frame[2]) << 8 | uchar(frame[3])),
             quint32(text.toUtf8().size()));
    QCOMPARE(unpackXmlFrame(frame), text);
    // Reading stops at the first NUL; bytes that do not inflate give "".
    QCOMPARE(unpackXmlFrame(qCompress(QByteArray("<a/>\0junk", 9))), QString("<a/>"));
    QCOMPARE(unpackXmlFrame(QByteArray("garbage that is not zlib")), QString());
    NuvPresentation doc(nullptr);
    // Two bytes do not inflate, and the resulting empty text is refused.
    QVERIFY(!doc.initialize(unpackXmlFrame(QByteArray("xx"))));
}

void TestDocument::styleFragments()
{
    NuvPresentation doc(nullptr);
    QVERIFY(doc.initialize(kRichDocument));
    NuvNode* text = doc.findNode(5);
    NuvNode* shape = doc.findNode(6);
    // The fill colour is applied, but the geometry key width and a depth on the shape are not,
    // while the text's depth is.
    text->setStyleDefine("<style><shape fillcolor='0,1,0' width='999' depth='77'/><text fontsize='50' depth='9'/></style>");
    QCOMPARE(text->m_pShape->m_pAttribute->attrValue("fillcolor", ""), QString("0,1,0"));
    QCOMPARE(text->m_pAttribute->attrValue("width", ""), QString("60")); // geometry keys ignored
    QVERIFY(!text->m_pShape->m_pAttribute->hasAttr("depth"));
    QCOMPARE(text->m_pText->m_pAttribute->attrValue("depth", ""), QString("9")); // text extrusion
    shape->setStyleDefine("<style><text fontsize='1'/></style>"); // missing element skipped
    QVERIFY(!shape->m_pText);
    shape->setStyleDefine("not a style");

    QString fill = "<style><shape fillcolor='' bevel='' nosuch='x'/></style>";
    // Empty values are filled from the node, and a key the shape does not know is emptied. The
    // attributes are written back in sorted order, so bevel comes before fillcolor.
    shape->fillStyleDefine(fill);
    QCOMPARE(fill, QString("<style><shape bevel='3' fillcolor='0,0.501961,1' nosuch=''/></style>"));

    // A value an element does not store counts as its default (no bevel).
    QMap<QString, QString> shapeKeys{{"fillcolor", ""}, {"bevel", ""}}, textKeys{{"fontsize", ""}};
    // Values from several nodes are joined with '|' in call order. The text node stores no bevel,
    // so it gives 0. Only the text node has a text element, so fontsize holds 50 alone.
    text->getStyleAttrs(shapeKeys, textKeys);
    shape->getStyleAttrs(shapeKeys, textKeys);
    QCOMPARE(shapeKeys.value("fillcolor"), QString("0,1,0|0,0.501961,1"));
    QCOMPARE(shapeKeys.value("bevel"), QString("0|3"));
    QCOMPARE(textKeys.value("fontsize"), QString("50"));
    // True only when the style's text element changes nothing but its text.
    QVERIFY(NuvTextElement::isOnlyChangeText("<style><text text='x'/></style>"));
    QVERIFY(!NuvTextElement::isOnlyChangeText("<style><text text='x' font='y'/></style>"));
}

void TestDocument::mediaList()
{
    NuvPresentation doc(nullptr);
    QVERIFY(doc.initialize(kRichDocument));
    // The value is split on '|'. The entity in the second part is decoded to m&1.jpg, and the
    // first part names no file.
    doc.findNode(6)->m_pShape->m_pAttribute->setAttrValue(
        "beveltexture", "<custome type='0'/>|<multexture texture1='textures/m&amp;1.jpg'/>");
    QMap<QString, QString> media;
    // Fills a map from path or font family to the kind of media.
    doc.getMdieList(media);
    QCOMPARE(media.value("textures/effect1.jpg"), QString("texture"));
    QCOMPARE(media.value("textures/m&1.jpg"), QString("texture"));
    QCOMPARE(media.value("background/x.jpg"), QString("background"));
    QCOMPARE(media.value("DejaVu Sans"), QString("font"));
    QVERIFY(!media.contains("<custome type='0'/>"));
}

void TestDocument::backgroundDefines()
{
    NuvPresentation doc(nullptr);
    QVERIFY(doc.initialize(blackDefault()));
    // A define with no backgroundtype gets the current background back.
    const QString current = doc.GetBackGround("<node/>");
    QVERIFY(current.contains("backgroundtype='color'"));
    // Same type: the current background is returned and the extra x attribute is ignored.
    QCOMPARE(doc.GetBackGround("<node backgroundtype='color' x='1'/>"), current);
    // A different type comes back exactly as given.
    QCOMPARE(doc.GetBackGround("<node backgroundtype='gradient'/>"), QString("<node backgroundtype='gradient'/>"));
    QString invalid = "<node/>";
    // A define with no type changes nothing and does not mark the document modified.
    doc.SetBackGround(invalid);
    QCOMPARE(doc.GetBackGround("<node/>"), current);
    QVERIFY(!doc.m_bModified);
    QString gradient = "<node backgroundtype='gradient'/>";
    doc.SetBackGround(gradient);
    QVERIFY(doc.m_bModified);
    QVERIFY(doc.GetBackGround("<node/>").contains("backgroundtype='gradient'"));
}

// A frame whose stored length lies and whose text is larger than a cap.
QByteArray frameClaiming(quint32 claimed, const QByteArray& text)
{
    // qCompress writes a four-byte big-endian length before the stream; the loop below overwrites
    // it with the claimed value.
    QByteArray frame = qCompress(text, 9);
    for (int i = 0; i < 4; ++i)
        frame[i] = char(claimed >> (24 - 8 * i));
    return frame;
}

void TestDocument::inflateStopsAtTheCap_data()
{
    QTest::addColumn<QByteArray>("frame");
    QTest::addColumn<qint64>("limit");
    QTest::addColumn<bool>("inflates");
    QTest::addColumn<bool>("overLimit");
    // One MiB of the same letter inflates in more than one chunk, so the cap is checked across
    // chunks, not only once.
    const QByteArray text(1 << 20, 'a'); // more than one inflate chunk
    const qint64 cap = 1 << 20;
    QTest::newRow("within the cap") << qCompress(text) << cap << true << false;
    QTest::newRow("one byte over the cap") << qCompress(text) << cap - 1 << false << true;
    // A length header of 4 GiB or of 0 must not change the outcome: the cap is applied to what
    // really inflates.
    QTest::newRow("stored length claims 4 GiB") << frameClaiming(0xFFFFFFFFu, text) << cap << true << false;
    QTest::newRow("stored length claims nothing") << frameClaiming(0, text) << cap << true << false;
    // A truncated stream or a bare header fails without being reported as too large.
    QTest::newRow("stream cut short") << qCompress(text).left(40) << cap << false << false;
    QTest::newRow("only a length") << QByteArray(4, '\0') << cap << false << false;
}

// The cap holds whatever the stored length says, and only a text over it
// is reported as too large (a broken stream is not).
void TestDocument::inflateStopsAtTheCap()
{
    QFETCH(QByteArray, frame);
    QFETCH(qint64, limit);
    QFETCH(bool, inflates);
    QFETCH(bool, overLimit);
    QByteArray out;
    // The flag starts at the opposite of the expected value, so the call must really set it.
    bool over = !overLimit;
    QCOMPARE(inflateFrame(frame, limit, out, &over), inflates);
    // A failed inflate leaves the output empty.
    QCOMPARE(out.size(), inflates ? 1 << 20 : 0);
    QCOMPARE(over, overLimit);
}

void TestDocument::contentLimits_data()
{
    using nuvtest::Content;
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("refusal");
    using Cost = NuvDocumentCost;
    // The refusal says how much the document holds, the budget and the way
    // out: the whole text is counted, not only up to the budget.
    const auto refused = [](const char* words, qint64 amount, qint64 limit) {
        // %L formats the numbers with locale grouping, for example 10,001.
        return QString("The document was not opened: ") + QString(words).arg(amount).arg(limit);
    };
    const char* perText = "one of its texts has %L1 letters, more than %L2: split the text into several.";
    const char* objects = "it has %L1 objects, more than %L2: remove objects or split the document.";
    const int maxText = NuvContentLimits::kMaxLettersPerText;
    const auto row = [](const char* name, Content kind, int count, const QString& refusal) {
        QTest::newRow(name) << int(kind) << count << refusal;
    };
    row("letters in one text, at the limit", Content::LettersInOneText, maxText, QString());
    row("letters in one text, one over", Content::LettersInOneText, maxText + 1, refused(perText, maxText + 1, maxText));
    row("text as an attribute, at the limit", Content::LettersInAttribute, maxText, QString());
    row("text as an attribute, one over", Content::LettersInAttribute, maxText + 1,
        refused(perText, maxText + 1, maxText));
    row("letters in all texts, at the limit", Content::LettersInTexts, Cost::kMaxLetters, QString());
    row("letters in all texts, one over", Content::LettersInTexts, Cost::kMaxLetters + 1,
        refused("its texts have %L1 letters in all, more than %L2: remove texts or split the document.",
                Cost::kMaxLetters + 1, Cost::kMaxLetters));
    row("objects, at the limit", Content::Objects, Cost::kMaxObjects, QString());
    // 10001 is one over an object limit of 10,000.
    row("objects, one over", Content::Objects, Cost::kMaxObjects + 1, refused(objects, 10001, Cost::kMaxObjects));
    row("objects far over", Content::Objects, 12400, refused(objects, 12400, Cost::kMaxObjects));
    row("objects in groups, at the limit", Content::NestedObjects, Cost::kMaxObjects, QString());
    row("objects in groups, one over", Content::NestedObjects, Cost::kMaxObjects + 1,
        refused(objects, 10001, Cost::kMaxObjects));
    row("slides, at the limit", Content::Slides, Cost::kMaxSlides, QString());
    row("slides, one over", Content::Slides, Cost::kMaxSlides + 1,
        refused("it has %L1 slides, more than %L2: remove slides or split the document.", Cost::kMaxSlides + 1,
                Cost::kMaxSlides));
    row("a million letters", Content::LettersInOneText, 1000000, refused(perText, 1000000, maxText));
    // The requested count already reaches the gate's bound. The refusal names kMaxNodes + 5, the
    // amount counted over the whole text, not the requested count.
    row("elements crowding the markup", Content::Elements, NuvXmlGate::kMaxNodes,
        refused("it has %L1 elements and attributes, more than %L2: split it into several documents.",
                NuvXmlGate::kMaxNodes + 5, NuvXmlGate::kMaxNodes));
    row("letters of a text shape, at the limit", Content::LettersInTextShape, maxText, QString());
    row("letters of a text shape, one over", Content::LettersInTextShape, maxText + 1,
        refused(perText, maxText + 1, maxText));
    row("key frames, at the budget", Content::KeyFrames, Cost::kMaxKeyFrames, QString());
    row("key frames, one over", Content::KeyFrames, Cost::kMaxKeyFrames + 1,
        refused("it has %L1 key frames, more than %L2: remove key frames or split the animation.",
                Cost::kMaxKeyFrames + 1, Cost::kMaxKeyFrames));
    row("fonts, at the budget", Content::Fonts, Cost::kMaxFonts, QString());
    row("fonts, one over", Content::Fonts, Cost::kMaxFonts + 1,
        refused("its texts use %L1 fonts, more than %L2: use fewer fonts.", Cost::kMaxFonts + 1, Cost::kMaxFonts));
    row("outline points, at the budget", Content::PolygonPoints, Cost::kMaxOutlinePoints, QString());
    row("outline points, one over", Content::PolygonPoints, Cost::kMaxOutlinePoints + 1,
        refused("the outlines of its drawn shapes have %L1 points in all, more than %L2: simplify the drawn shapes or "
                "remove some.",
                Cost::kMaxOutlinePoints + 1, Cost::kMaxOutlinePoints));
    row("attributes of an element, at the bound", Content::AttributesOfOneElement, NuvXmlGate::kMaxAttributes, QString());
    // The gate refuses such an element before anything counts it.
    const QString crowded = "The document was not opened: one of its elements has more than 256 attributes: it was not "
                            "written by this program.";
    // One attribute over the bound and 300,000 attributes get the same fixed message, with no
    // count.
    row("attributes of an element, one over", Content::AttributesOfOneElement, NuvXmlGate::kMaxAttributes + 1, crowded);
    row("300,000 attributes of an element", Content::AttributesOfOneElement, 300000, crowded);
}

// A text the tree's parser reads though the stream reader stops early (a
// control character in an attribute): its content is counted all the same.
void TestDocument::contentLimitsPastAStrictReader()
{
    for (const int objects : {NuvContentLimits::kMaxObjects, NuvContentLimits::kMaxObjects + 1}) {
        QString xml = nuvtest::documentHolding(nuvtest::Content::Objects, objects);
        // A U+0001 character in the slide name stops a strict stream reader, yet the tree parser
        // still reads the text.
        xml.replace("<slide id='1' name='main'>", QString("<slide id='1' name='m%1n'>").arg(QChar(0x1)));
        NuvPresentation doc(nullptr);
        const bool within = objects == NuvContentLimits::kMaxObjects;
        QCOMPARE(doc.initialize(xml), within);
        QCOMPARE(doc.refusal(), within ? QString()
                                       : QString("The document was not opened: it has 10,001 objects, more than "
                                                 "10,000: remove objects or split the document."));
    }
}

// Each limit holds at its value and refuses one more, naming itself; the
// refused text leaves the document that was there as it was.
void TestDocument::contentLimits()
{
    QFETCH(int, kind);
    QFETCH(int, count);
    QFETCH(QString, refusal);
    const QString xml = nuvtest::documentHolding(nuvtest::Content(kind), count);
    NuvPresentation doc(nullptr);
    QVERIFY(doc.initialize(kRichDocument));
    // Initialize succeeds exactly when no refusal is expected.
    QCOMPARE(doc.initialize(xml), refusal.isEmpty());
    QCOMPARE(doc.refusal(), refusal);
    if (refusal.isEmpty()) {
        // What opened counts as within from its model, and so does the text it saves.
        QCOMPARE(NuvDocumentCost::of(doc).passed(), NuvDocumentCost::Within);
        QCOMPARE(NuvContentLimits::overALimit(doc.getPresentationDefine(true, true, true)), QString());
        return;
    }
    // After a refusal, the rich document loaded first is still whole: both slides and node 5.
    QCOMPARE(doc.m_slides.size(), 2);
    QVERIFY(doc.findNode(5));
}

void TestDocument::editsPastABudgetCountAsTheTextDoes_data()
{
    using nuvtest::Content;
    using Cost = NuvDocumentCost;
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("added");
    QTest::addColumn<int>("budget");
    const auto row = [](const char* name, Content kind, int count, const QString& added, Cost::Budget budget) {
        QTest::newRow(name) << int(kind) << count << added << int(budget);
    };
    const QString text = "<node type='basenode' subtype='text'><textelement text='%1' font='%2'/></node>";
    row("an object", Content::Objects, Cost::kMaxObjects, "<node type='basenode'/>", Cost::Objects);
    // One below the limit plus a group and its child is two objects, one over.
    row("objects in a group", Content::Objects, Cost::kMaxObjects - 1,
        "<nodes><node type='groupnode'><node type='basenode'/></node></nodes>", Cost::Objects);
    row("a letter", Content::LettersInTexts, Cost::kMaxLetters, text.arg("A", "DejaVu Sans"), Cost::Letters);
    row("a text shape's letter", Content::LettersInTexts, Cost::kMaxLetters,
        "<node type='basenode' shapeelement=\"&lt;element shapetype='textshape' text='A'/&gt;\"/>", Cost::Letters);
    row("a key frame", Content::KeyFrames, Cost::kMaxKeyFrames, "<node><keyframe keypos='1'/></node>", Cost::KeyFrames);
    row("a font", Content::Fonts, Cost::kMaxFonts, text.arg("Hi", "Another Family"), Cost::Fonts);
    // The expected Within shows that this family is already counted as present in the document, so
    // no new font is added.
    row("the same font", Content::Fonts, Cost::kMaxFonts, text.arg("Hi", "family 3"), Cost::Within);
    row("outline points", Content::PolygonPoints, Cost::kMaxOutlinePoints,
        "<node><shapeelement shapetype='custom' polygon0='0,0;1,0;1,1'/></node>", Cost::OutlinePoints);
    // A node as the program writes it, with its id.
    QString crowded = "<node nodeid='500' type='basenode'";
    // nodeid and type are two attributes; starting at 2 adds kMaxAttributes - 2 more, so the node
    // carries exactly kMaxAttributes. The "past the bound" row adds one more.
    for (int i = 2; i < NuvXmlGate::kMaxAttributes; ++i)
        crowded += QString(" kept%1='%1'").arg(i);
    row("an element at the bound", Content::Objects, 1, crowded + "/>", Cost::Within);
    row("an element past the bound", Content::Objects, 1, crowded + " one='more'/>", Cost::Attributes);
}

// A document at a budget counted from its model, and what an edit would
// add counted from its text, pass the budget together exactly where the
// text of both would.
void TestDocument::editsPastABudgetCountAsTheTextDoes()
{
    QFETCH(int, kind);
    QFETCH(int, count);
    QFETCH(QString, added);
    QFETCH(int, budget);
    NuvPresentation doc(nullptr);
    QVERIFY(doc.initialize(nuvtest::documentHolding(nuvtest::Content(kind), count)));
    NuvDocumentCost cost = NuvDocumentCost::of(doc);
    QCOMPARE(cost.passed(), NuvDocumentCost::Within);
    // addNodes returns the first budget the addition would pass, or Within.
    QCOMPARE(int(NuvContentLimits::addNodes(cost, added)), budget);
    // The document with the addition, read whole, says the same; an element
    // past the bound is not read at all.
    if (budget == NuvDocumentCost::Attributes)
        return;
    // The slide adds node text without the wrapper: mid(7, size - 15) drops "<nodes>" (7
    // characters) and "</nodes>" (8).
    QVERIFY(doc.currentSlide()->addNode(added.startsWith("<nodes>") ? added.mid(7, added.size() - 15) : added, nullptr,
                                        QString(), false));
    // Both say the same amount.
    QCOMPARE(NuvContentLimits::overALimit(doc.getPresentationDefine(true, true, true)), cost.reason());
}

void TestDocument::utf16Documents_data()
{
    QTest::addColumn<QByteArray>("codec");
    QTest::addColumn<bool>("mark");
    QTest::newRow("little-endian with a mark") << QByteArray("UTF-16LE") << true;
    QTest::newRow("big-endian with a mark") << QByteArray("UTF-16BE") << true;
    QTest::newRow("little-endian without a mark") << QByteArray("UTF-16LE") << false;
    QTest::newRow("big-endian without a mark") << QByteArray("UTF-16BE") << false;
}

// A document stored as UTF-16 reads like its UTF-8 form, letters outside
// ASCII included, and still ends at a NUL character.
void TestDocument::utf16Documents()
{
    QFETCH(QByteArray, codec);
    QFETCH(bool, mark);
    NuvPresentation utf8(nullptr);
    QVERIFY(utf8.initialize(kRichDocument));
    const QString text = utf8.getPresentationDefine(true, true, true);
    // The codec adds no mark of its own: the row says whether there is one.
    const std::unique_ptr<QTextEncoder> encoder(
        QTextCodec::codecForName(codec)->makeEncoder(QTextCodec::IgnoreHeader));
    const QByteArray bytes =
        encoder->fromUnicode((mark ? QString(QChar(0xFEFF)) : QString()) + text + QChar(0) + "junk");
    NuvPresentation doc(nullptr);
    QVERIFY(doc.initialize(unpackXmlFrame(qCompress(bytes))));
    QCOMPARE(doc.getPresentationDefine(true, true, true), text);
    QCOMPARE(doc.findNode(5)->m_pText->m_pAttribute->attrValue("text", ""),
             QString::fromUtf8("三维 Rock 'n' Roll & <more>"));
}

void TestDocument::nestingDepth_data()
{
    QTest::addColumn<int>("depth");
    QTest::addColumn<bool>("opens");
    QTest::newRow("deep but allowed") << 200 << true;
    QTest::newRow("at the limit") << NuvXmlGate::kMaxDepth << true;
    QTest::newRow("one over the limit") << NuvXmlGate::kMaxDepth + 1 << false;
    QTest::newRow("a hundred thousand levels") << 100000 << false;
}

// Groups nested deep: read up to the limit, refused past it (never a stack
// overflow in the DOM or in the node reader).
void TestDocument::nestingDepth()
{
    QFETCH(int, depth);
    QFETCH(bool, opens);
    QString xml = "<presentation><slide id='1'>";
    // The presentation and slide elements count as two levels, so depth - 2 groups make the total
    // nesting equal to the row's depth.
    for (int i = 0; i < depth - 2; ++i)
        xml += "<node type='groupnode' note='a &gt; b'>";
    for (int i = 0; i < depth - 2; ++i)
        xml += "</node>";
    xml += "</slide></presentation>";
    NuvPresentation doc(nullptr);
    QCOMPARE(doc.initialize(unpackXmlFrame(packXmlFrame(xml))), opens);
}

void TestDocument::extremeIdsAndColours()
{
    // Ids at INT_MAX, duplicated ids and a negative id, plus colour channels far outside 0..255
    // and texts that are not numbers.
    const QString xml = QString("<presentation nextid='2147483647' light1=\"%1\">"
                                "<slide id='2147483647'><node nodeid='2147483647'/><node nodeid='2147483646'/>"
                                "<node nodeid='2147483646'/><node nodeid='-5'/></slide><slide id='2147483646'/>"
                                "<slide id='2147483646'/></presentation>")
                            .arg(escape("<light name='light1' color='2e55,-1e300,7' speccolor='1e400,0,nan'/>"));
    NuvPresentation doc(nullptr);
    QVERIFY(doc.initialize(xml));
    QSet<int> slideIds;
    for (NuvSlide* slide : doc.m_slides)
        slideIds.insert(slide->slideId());
    QCOMPARE(slideIds.size(), 3);
    // The three slides get distinct ids, none of them INT_MAX or 0.
    QVERIFY(!slideIds.contains(INT_MAX) && !slideIds.contains(0));
    QSet<int> nodeIds;
    for (NuvNode* node : doc.m_slides[0]->m_pRoot->m_children)
        nodeIds.insert(node->nodeId());
    QVERIFY(doc.addNode("<node type='basenode'/>", ""));
    nodeIds.insert(doc.m_slides[0]->m_pRoot->m_children.last()->nodeId());
    // The four read nodes plus one added node give five distinct ids.
    QCOMPARE(nodeIds.size(), 5);
    for (int id : nodeIds)
        QVERIFY(id > 0 && id < INT_MAX);
    // Huge channels are clamped; text that is no number keeps the default.
    QCOMPARE(doc.m_lights[0]->m_diffuse, QColor(255, 0, 7));
    QCOMPARE(doc.m_lights[0]->m_specular, QColor(255, 255, 255));
}

void TestDocument::thumbnailsAreDecodedAtTheirShownSize_data()
{
    QTest::addColumn<QByteArray>("picture");
    QTest::addColumn<bool>("compressed");
    QTest::addColumn<QSize>("shown");
    // The picture is 20 times larger on each side than its shown size of 220 x 140.
    const QByteArray png = nuvtest::plainPng(QSize(4400, 2800), QColor(20, 90, 200));
    QTest::newRow("4400 x 2800") << png << false << QSize(220, 140);
    QTest::newRow("4400 x 2800, compressed") << png << true << QSize(220, 140);
    // An invalid shown size means the picture is not decoded at all.
    QTest::newRow("claiming 16384 x 16384") << nuvtest::lyingPng(QSize(16384, 16384)) << true << QSize();
    QTest::newRow("text chunk claiming 1.4 GB") << nuvtest::pngWithLyingText("zTXt") << false << QSize();
}

// A slide thumbnail far larger than it is shown (4400 x 2800) is decoded
// at 220 x 140, one that lies about its size not at all; either way its
// bytes are written back as they were read.
void TestDocument::thumbnailsAreDecodedAtTheirShownSize()
{
    QFETCH(QByteArray, picture);
    QFETCH(bool, compressed);
    QFETCH(QSize, shown);
    // The icon text is base64 of the picture, compressed first when icon_compress is 1.
    const QString icon = QString::fromLatin1((compressed ? qCompress(picture) : picture).toBase64());
    const QString xml = QString("<presentation><slide id='1' icon_compress='%1'><icon>%2</icon></slide></presentation>")
                            .arg(int(compressed))
                            .arg(icon);
    NuvPresentation doc(nullptr);
    QVERIFY(doc.initialize(xml));
    NuvSlide* slide = doc.currentSlide();
    const QList<QSize> sizes = slide->m_icon.availableSizes();
    // The icon's first available size is the decoded size, or an invalid size when it has none.
    QCOMPARE(sizes.value(0), shown);
    QDomDocument parsed;
    QVERIFY(parseXml(xml, parsed));
    // Decoding straight from the slide element gives the same size as loading the whole document.
    const QImage thumbnail = NuvSlide::thumbnailOf(parsed.documentElement().firstChildElement("slide"));
    QCOMPARE(thumbnail.isNull() ? QSize() : thumbnail.size(), shown);
    QDomDocument saved;
    // The document is saved with the same compression as it was read, so the decoded bytes can be
    // compared.
    QVERIFY(parseXml(doc.getPresentationDefine(true, true, compressed), saved));
    const QDomElement savedIcon = saved.documentElement().firstChildElement("slide").firstChildElement("icon");
    // A decoded thumbnail's bytes come back unchanged; a refused one leaves the saved slide with
    // no icon element.
    if (shown.isValid())
        QCOMPARE(decodeIconText(savedIcon.text(), compressed), picture);
    else
        QVERIFY(savedIcon.isNull());
}

NUV_TEST_MAIN(TestDocument)
#include "tst_document.moc"
