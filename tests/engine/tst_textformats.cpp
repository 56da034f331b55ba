#include "nuvtestenv.h"

#include "nuvattribute.h"
#include "nuvtextlayout.h"
#include "nuvnode.h"
#include "nuvoutline.h"
#include "nuvpresentation.h"
#include "nuvslide.h"
#include "nuvstrutil.h"
#include "qogreglwidget.h"

#include <cmath>
#include <functional>

// Every text format the format picker writes, seen where it shows: in the
// text's outline (what the view extrudes) and in rendered pictures.

namespace {

enum Meaning {
    Wider,          // wider, same height
    WiderTurned,    // wider (a turned text's height changes with perspective)
    Taller,         // taller, same width
    BarBelow,       // a bar across the text under the plain text's baseline
    BarThrough,     // a bar across the text through its middle
    SmallerHigher,  // smaller and raised
    SmallerLower,   // smaller and lowered
    Grows,          // grows on every side
    Same,           // unchanged
    TallerThanWide, // stands upright
    AtLeft,         // against the box's left edge
    AtRight,        // against the box's right edge
    CentredAcross,  // in the middle between the box's left and right edges
    Spans,          // from the box's left edge to its right edge
    AtTop,          // nearer the box's top than its bottom
    AtBottom,       // nearer the box's bottom than its top
    CentredDown     // in the middle between the box's top and bottom
};

// What a text covers in a frame with y pointing up: its outline (letters
// and their outline bands) in the node's units, or the non-background
// pixels of a picture.
struct Ink
{
    QRectF bounds; // top() is the lowest point, bottom() the highest
    QRectF box;    // the node's box in the same frame
    std::function<bool(double, double)> covers;
    double step = 1; // sampling distance
};

double low(const QRectF& r) { return r.top(); }
double high(const QRectF& r) { return r.bottom(); }

// Share of the points on a row between x0 and x1 that the ink covers.
double coverage(const Ink& ink, double y, double x0, double x1)
{
    int in = 0, all = 0;
    for (double x = x0; x <= x1; x += ink.step, ++all)
        in += ink.covers(x, y);
    return all ? double(in) / all : 0;
}

// Whether a row between y0 and y1 is covered across the plain text's width.
bool barBetween(const Ink& ink, const QRectF& plain, double y0, double y1)
{
    const double margin = plain.width() * 0.02;
    for (double y = y0; y < y1; y += ink.step)
        if (coverage(ink, y, plain.left() + margin, plain.right() - margin) >= 0.97)
            return true;
    return false;
}

bool near(double a, double b, double tolerance)
{
    return std::abs(a - b) <= tolerance;
}

bool holds(Meaning meaning, const Ink& ink, const Ink& plain)
{
    const QRectF& r = ink.bounds;
    const QRectF& p = plain.bounds;
    const QRectF& box = ink.box;
    const double w = p.width(), h = p.height();
    switch (meaning) {
    case Wider:
        return r.width() > 1.2 * w && near(r.height(), h, 0.03 * h);
    case WiderTurned:
        return r.width() > 1.2 * w;
    case Taller:
        return r.height() > 1.3 * h && near(r.width(), w, 0.03 * w);
    case BarBelow:
        return barBetween(ink, p, low(r), low(p) - ink.step);
    case BarThrough:
        return barBetween(ink, p, low(p) + 0.1 * h, high(p) - 0.1 * h);
    case SmallerHigher:
        return r.height() < 0.75 * h && r.center().y() > p.center().y() + 0.1 * h;
    case SmallerLower:
        return r.height() < 0.75 * h && r.center().y() < p.center().y() - 0.1 * h;
    case Grows: {
        const double d = 0.05 * h;
        return r.left() < p.left() - d && r.right() > p.right() + d && low(r) < low(p) - d && high(r) > high(p) + d;
    }
    case Same:
        return near(r.left(), p.left(), 0.01 * w) && near(r.right(), p.right(), 0.01 * w) &&
               near(low(r), low(p), 0.01 * h) && near(high(r), high(p), 0.01 * h);
    case TallerThanWide:
        return r.height() > 1.5 * r.width();
    // Letters stand a side bearing off the edge they are aligned to.
    case AtLeft:
        return near(r.left(), box.left(), 0.06 * box.width()) && r.right() < box.right() - 0.1 * box.width();
    case AtRight:
        return near(r.right(), box.right(), 0.06 * box.width()) && r.left() > box.left() + 0.1 * box.width();
    case CentredAcross:
        return near(r.center().x(), box.center().x(), 0.03 * box.width()) && r.width() < 0.8 * box.width();
    case Spans:
        return near(r.left(), box.left(), 0.06 * box.width()) && near(r.right(), box.right(), 0.06 * box.width());
    case AtTop:
        return high(box) - high(r) < 0.3 * (low(r) - low(box));
    case AtBottom:
        return low(r) - low(box) < 0.3 * (high(box) - high(r));
    // The camera looks down a little, which moves the picture a few pixels.
    case CentredDown:
        return near(r.center().y(), box.center().y(), 0.08 * box.height()) && r.height() < 0.8 * box.height();
    }
    return false;
}

const QString kWhiteBackground = "backgroundtype='color' backgroundcolor='1,1,1,1'";

// A red text in a 60 x 30 box at the origin.
QString textNode(const QString& text, const QString& textAttrs, const QString& nodeAttrs = QString())
{
    return QString("<node nodeid='2' name='Text' type='basenode' subtype='text' width='60' height='30' depth='1' "
                   "animatestyle='0' %1><textelement text='%2' font='DejaVu Sans' fontsize='200' fillcolor='1,0,0' "
                   "%3/></node>")
        .arg(nodeAttrs, escape(text), textAttrs);
}

QString documentXml(const QString& nodes)
{
    return QString("<presentation size='1280:720:Pixel:72:Pixel/Inch:1' background=\"%1\">"
                   "<slide id='1' name='main'>%2</slide></presentation>")
        .arg(escape("<node type='backgroundnode' " + kWhiteBackground + "/>"), nodes);
}

// A document holding one text, with or without a view.
struct Scene
{
    explicit Scene(const QString& xml, QOgreGLWidget* view = nullptr) : doc(view)
    {
        loaded = doc.initialize(xml);
        if (view)
            view->setNuvPresentation(&doc);
    }
    NuvNode* node() { return doc.currentSlide()->m_pRoot->m_children.first(); }
    std::shared_ptr<const NuvOutline> outline() { return NuvOutline::of(node(), NuvOutline::Text); }

    NuvPresentation doc;
    bool loaded = false;
};

Ink outlineInk(const std::shared_ptr<const NuvOutline>& outline)
{
    Ink ink;
    ink.bounds = outline->bounds();
    ink.box = QRectF(-30, -15, 60, 30);
    ink.step = qMax(ink.bounds.height(), 1.0) / 150;
    const QVector<NuvOutlinePart> parts = outline->parts();
    ink.covers = [parts](double x, double y) {
        const QPointF point(x, y);
        for (const NuvOutlinePart& part : parts)
            if (part.bounds.contains(point) && (part.path.contains(point) || part.band.contains(point)))
                return true;
        return false;
    };
    return ink;
}

// The frame of a 640 x 360 view of a 16:9 document is the whole view; 100
// units span its height, so a unit is 3.6 pixels around the centre.
Ink pictureInk(const QImage& image)
{
    Ink ink;
    const QImage picture = image;
    auto background = [&picture](int x, int y) { return picture.pixel(x, y) == qRgba(255, 255, 255, 255); };
    QRect found;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (!background(x, y))
                found |= QRect(x, y, 1, 1);
    // Rows counted upwards, so that y points up as in the outline.
    ink.bounds = QRectF(found.left(), -found.bottom() - 1, found.width(), found.height());
    ink.box = QRectF(320 - 30 * 3.6, -180 - 15 * 3.6, 60 * 3.6, 30 * 3.6);
    ink.covers = [picture](double x, double y) {
        const QPoint p(int(std::floor(x)), int(std::floor(-y)));
        return picture.rect().contains(p) && picture.pixel(p) != qRgba(255, 255, 255, 255);
    };
    return ink;
}

QString describe(const Ink& ink, const Ink& plain)
{
    auto text = [](const QRectF& r) {
        return QString("x %1..%2 y %3..%4").arg(r.left(), 0, 'f', 2).arg(r.right(), 0, 'f', 2).arg(low(r), 0, 'f', 2).arg(high(r), 0, 'f', 2);
    };
    return "plain " + text(plain.bounds) + ", formatted " + text(ink.bounds) + ", box " + text(ink.box);
}

} // namespace

Q_DECLARE_METATYPE(Meaning)

class TestTextFormats : public QObject
{
    Q_OBJECT
private slots:
    void outlineFollowsFormat_data();
    void outlineFollowsFormat();
    void pictureFollowsFormat_data();
    void pictureFollowsFormat();
    void onePartPerLetterInReadingOrder_data();
    void onePartPerLetterInReadingOrder();
    void longLineIsLaidOutWhole();
    void outlineBandRingsEachLetter_data();
    void outlineBandRingsEachLetter();
    void oddValuesStayNearTheBox_data();
    void oddValuesStayNearTheBox();
};

// Each row: the text, its plain attributes, the one format changed, and what
// the change must do to the text.
void TestTextFormats::outlineFollowsFormat_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("plain");
    QTest::addColumn<QString>("formatted");
    QTest::addColumn<QString>("nodeAttrs");
    QTest::addColumn<Meaning>("meaning");
    const QString flat = "type='0' ";
    QTest::newRow("character spacing") << "HI" << flat << flat + "charspace='50'" << "" << Wider;
    QTest::newRow("line spacing") << "HI\nHI" << flat << flat + "linespace='1'" << "" << Taller;
    QTest::newRow("underline, also under the space") << "H I" << flat << flat + "fontunderline='1'" << "" << BarBelow;
    QTest::newRow("strikeout, also through the space") << "H I" << flat << flat + "fontstrikeout='1'" << "" << BarThrough;
    QTest::newRow("superscript") << "HI" << flat << flat + "script='super'" << "" << SmallerHigher;
    QTest::newRow("subscript") << "HI" << flat << flat + "script='sub'" << "" << SmallerLower;
    // The band takes the bevel colour: blue, since a white one facing the
    // viewer is as white as the background.
    QTest::newRow("outline width of 2D text") << "HI" << flat << flat + "outlinewidth='10' bevelcolor='0,0,1'" << ""
                                              << Grows;
    QTest::newRow("no outline on 3D text") << "HI" << "type='1'" << "type='1' outlinewidth='10'" << "" << Same;
    QTest::newRow("vertical") << "HI" << flat << flat + "direction='1'" << "" << TallerThanWide;
    // "HI" is fitted to the box's height, so it has room across.
    QTest::newRow("align left") << "HI" << flat + "charalign='2'" << flat + "charalign='0'" << "" << AtLeft;
    QTest::newRow("align centre") << "HI" << flat << flat + "charalign='1'" << "" << CentredAcross;
    QTest::newRow("align right") << "HI" << flat << flat + "charalign='2'" << "" << AtRight;
    QTest::newRow("distributed") << "HI" << flat + "charalign='1'" << flat + "charalign='3'" << "" << Spans;
    // A long line is fitted to the box's width, so it has room above and below.
    QTest::newRow("align top") << "HIHIHIHIHI" << flat + "textalign='2'" << flat + "textalign='0'" << "" << AtTop;
    QTest::newRow("align middle") << "HIHIHIHIHI" << flat << flat + "textalign='1'" << "" << CentredDown;
    QTest::newRow("align bottom") << "HIHIHIHIHI" << flat << flat + "textalign='2'" << "" << AtBottom;
}

void TestTextFormats::outlineFollowsFormat()
{
    QFETCH(QString, text);
    QFETCH(QString, plain);
    QFETCH(QString, formatted);
    QFETCH(QString, nodeAttrs);
    QFETCH(Meaning, meaning);
    Scene before(documentXml(textNode(text, plain, nodeAttrs)));
    Scene after(documentXml(textNode(text, formatted, nodeAttrs)));
    QVERIFY(before.loaded && after.loaded);
    const Ink plainInk = outlineInk(before.outline());
    const Ink ink = outlineInk(after.outline());
    QVERIFY2(holds(meaning, ink, plainInk), qPrintable(describe(ink, plainInk)));
    if (meaning != Same)
        QVERIFY2(!holds(meaning, plainInk, plainInk), qPrintable(describe(plainInk, plainInk)));
}

void TestTextFormats::pictureFollowsFormat_data()
{
    outlineFollowsFormat_data();
    // The extrusion shows when the text is turned.
    QTest::newRow("depth") << "HI" << "type='1' depth='0'" << "type='1' depth='20'" << "use_euler='1' rotate='0,40,0'"
                           << WiderTurned;
}

void TestTextFormats::pictureFollowsFormat()
{
    QFETCH(QString, text);
    QFETCH(QString, plain);
    QFETCH(QString, formatted);
    QFETCH(QString, nodeAttrs);
    QFETCH(Meaning, meaning);
    QOgreGLWidget view(nullptr, false);
    view.resize(640, 360);
    Scene before(documentXml(textNode(text, plain, nodeAttrs)), &view);
    QVERIFY(before.loaded);
    const Ink plainInk = pictureInk(view.renderImage(640, 360));
    Scene after(documentXml(textNode(text, formatted, nodeAttrs)), &view);
    QVERIFY(after.loaded);
    const Ink ink = pictureInk(view.renderImage(640, 360));
    view.setNuvPresentation(nullptr);
    QVERIFY2(holds(meaning, ink, plainInk), qPrintable(describe(ink, plainInk)));
    if (meaning != Same)
        QVERIFY2(!holds(meaning, plainInk, plainInk), qPrintable(describe(plainInk, plainInk)));
}

// A line of 60,000 letters, longer than the shaper measures in one piece:
// every letter is laid out, in order along the whole width of the box.
void TestTextFormats::longLineIsLaidOutWhole()
{
    NuvAttribute text;
    text.assign({{"text", QString("HelloWorld").repeated(6000)}, {"font", "DejaVu Sans"}, {"type", "0"}});
    const QVector<NuvTextLayout::Letter> letters = NuvTextLayout::letters(&text, QSizeF(100, 10));
    QCOMPARE(letters.size(), 60000);
    double previous = -1e9;
    for (int i = 0; i < letters.size(); ++i) {
        const double x = letters[i].face.boundingRect().center().x();
        QVERIFY2(x > previous, qPrintable(QString("letter %1 at %2, after %3").arg(i).arg(x).arg(previous)));
        previous = x;
    }
    QVERIFY(letters.first().face.boundingRect().left() < -49.9);
    QVERIFY(letters.last().face.boundingRect().right() > 49.9);
    QVERIFY(letters.last().face.boundingRect().right() <= 50.01);
}

void TestTextFormats::onePartPerLetterInReadingOrder_data()
{
    QTest::addColumn<QString>("formats");
    QTest::addColumn<bool>("vertical");
    QTest::newRow("plain") << "" << false;
    QTest::newRow("bars, outline, script, spacing")
        << "type='0' fontunderline='1' fontstrikeout='1' outlinewidth='5' script='sub' charspace='30' linespace='2'"
        << false;
    QTest::newRow("distributed and right") << "charalign='3' textalign='2'" << false;
    QTest::newRow("vertical with bars") << "direction='1' fontunderline='1' fontstrikeout='1' charalign='2'" << true;
}

// Letters are animated and revealed one by one: each visible letter is one
// part, spaces are none, and the parts follow the reading order (columns of
// vertical text from right to left).
void TestTextFormats::onePartPerLetterInReadingOrder()
{
    QFETCH(QString, formats);
    QFETCH(bool, vertical);
    Scene s(documentXml(textNode("Ab c\nde", formats)));
    QVERIFY(s.loaded);
    const QVector<NuvOutlinePart> parts = s.outline()->parts();
    QCOMPARE(parts.size(), 5);
    const QList<int> lineOf = {0, 0, 0, 1, 1};
    for (int i = 0; i + 1 < parts.size(); ++i) {
        const QPointF a = parts[i].bounds.center(), b = parts[i + 1].bounds.center();
        if (lineOf[i] != lineOf[i + 1])
            QVERIFY(vertical ? b.x() < a.x() : b.y() < a.y()); // the next line
        else
            QVERIFY(vertical ? b.y() < a.y() : b.x() > a.x()); // the next letter
    }
}

void TestTextFormats::outlineBandRingsEachLetter_data()
{
    QTest::addColumn<QString>("formats");
    QTest::newRow("letters") << "";
    QTest::newRow("underlined") << "fontunderline='1'";
    QTest::newRow("vertical") << "direction='1'";
}

// The outline width of 2D text lays a band round each letter (and its piece
// of a bar) for the outline colour: apart from the letter, never over it,
// and closing it in, so every point just outside the letter is band.
void TestTextFormats::outlineBandRingsEachLetter()
{
    QFETCH(QString, formats);
    Scene s(documentXml(textNode("Ao", "type='0' outlinewidth='10' " + formats)));
    QVERIFY(s.loaded);
    const QVector<NuvOutlinePart> parts = s.outline()->parts();
    QCOMPARE(parts.size(), 2);
    for (const NuvOutlinePart& part : parts) {
        QVERIFY(!part.band.isEmpty());
        QVERIFY(part.bounds.contains(part.band.boundingRect()));
        const QRectF face = part.path.boundingRect();
        const double step = face.height() / 120;
        int inBoth = 0, open = 0;
        for (double y = face.top(); y <= face.bottom(); y += step)
            for (double x = face.left(); x <= face.right(); x += step) {
                const QPointF p(x, y);
                if (!part.path.contains(p))
                    continue;
                inBoth += part.band.contains(p);
                for (const QPointF& d : {QPointF(step, 0), QPointF(-step, 0), QPointF(0, step), QPointF(0, -step)})
                    open += !part.path.contains(p + d) && !part.band.contains(p + d);
            }
        QCOMPARE(inBoth, 0);
        QCOMPARE(open, 0);
    }
    // 3D text has no band.
    Scene deep(documentXml(textNode("Ao", "type='1' outlinewidth='10' " + formats)));
    for (const NuvOutlinePart& part : deep.outline()->parts())
        QVERIFY(part.band.isEmpty());
}

void TestTextFormats::oddValuesStayNearTheBox_data()
{
    QTest::addColumn<QString>("formats");
    QTest::newRow("alignments below range") << "charalign='-5' textalign='-1' direction='-2'";
    QTest::newRow("alignments above range") << "charalign='9' textalign='7' direction='3'";
    QTest::newRow("negative line spacing") << "linespace='-3'";
    QTest::newRow("huge spacing and outline") << "charspace='1e9' outlinewidth='1e9' linespace='1e9'";
    QTest::newRow("not numbers") << "charspace='wide' linespace='x' outlinewidth='' charalign='right'";
    QTest::newRow("script in capitals is no script") << "script='SUPER'";
}

// Values no picker writes, from a hand-edited or foreign document, still
// give the letters, near their box.
void TestTextFormats::oddValuesStayNearTheBox()
{
    QFETCH(QString, formats);
    Scene s(documentXml(textNode("Hi\nyou", "type='0' " + formats)));
    QVERIFY(s.loaded);
    const std::shared_ptr<const NuvOutline> outline = s.outline();
    QCOMPARE(outline->parts().size(), 5);
    const QRectF b = outline->bounds();
    QVERIFY2(QRectF(-30, -15, 60, 30).intersects(b), qPrintable(QString("%1 %2 %3 %4").arg(b.left()).arg(b.top()).arg(b.width()).arg(b.height())));
    QVERIFY(std::isfinite(b.width()) && std::isfinite(b.height()));
    QVERIFY(b.width() < 60 * 100 && b.height() < 30 * 100);
}

NUV_TEST_MAIN(TestTextFormats)
#include "tst_textformats.moc"
