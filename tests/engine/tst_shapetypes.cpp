/*
 * Tests that each shape key's attributes become an outline that fits its box, differs from the
 * other keys' outlines, is refused on degenerate or oversized input, and changes with each
 * parameter. Helpers build an NuvAttribute from a key plus the extras keyAttrs supplies. Outlines
 * are rasterised into small images and compared by the share of pixels they differ in, and whole
 * presentations are rendered through a QOgreGLWidget to check what the view draws. initTestCase
 * must run first, because it copies the SVG file that the "svg" key reads into the data path.
 */
#include "nuvtestenv.h"

#include "nuvattribute.h"
#include "nuvoutlinecrossings.h"
#include "nuvoutlinenotice.h"
#include "nuvpaths.h"
#include "nuvpresentation.h"
#include "nuvshapeelement.h"
#include "nuvstrutil.h"
#include "qogreglwidget.h"

#include <QDomDocument>
#include <QPainter>
#include <QSignalSpy>
#include <QRandomGenerator>
#include <cmath>

namespace {

// The order matters: everyShapeKeyDrawsItsOwnPicture pairs its pictures with this list by index
// when it names saved files and reports alike pairs.
const QStringList kShapeKeys = {"rect", "roundrect", "ellipse", "arc", "concavepolygon", "convexpolygon", "arrow",
                                "cube", "roundcube", "sphere", "cylinder", "cone", "tour", "textshape", "svg"};
// Relative to the media folder under the data path; copyShippedSvg puts the file there and
// keyAttrs points the "svg" key at it.
const QString kSvgFile = "svg/03.Hearts/heart.svg";

// Extra attributes that give each key the look a user picks it for.
QString keyAttrs(const QString& key)
{
    // Returned as XML attribute text, which is parsed in shapeAttrs and spliced raw into node
    // markup elsewhere, so '&amp;' reaches the attribute map as a single ampersand.
    if (key == "textshape")
        return "font='DejaVu Sans' text='&amp;'";
    if (key == "svg")
        return "svgfile='" + kSvgFile + "'";
    if (key == "arc")
        return "sweeplength='270'";
    if (key == "roundrect")
        return "roundradius='0.6'";
    if (key == "roundcube")
        return "round='0.6'";
    // Other keys need nothing beyond shapetype, width and height; the empty text parses as an
    // element with no attributes.
    return QString();
}

// The outline is expected centred on the origin, spanning -w/2..w/2 and -h/2..h/2; the default 40
// x 40 box is what rasterise and the containment checks assume.
NuvAttribute shapeAttrs(const QString& key, double w = 40, double h = 40)
{
    NuvAttribute attr;
    NuvAttribute::Map m{{"shapetype", key}, {"width", QString::number(w)}, {"height", QString::number(h)}};
    QDomDocument doc;
    // Parsing through a dummy element turns the extra text into name/value pairs with XML escapes
    // resolved; insert then adds them to the base map, replacing any key of the same name.
    doc.setContent("<e " + keyAttrs(key) + "/>");
    const QDomNamedNodeMap extra = doc.documentElement().attributes();
    for (int i = 0; i < extra.count(); ++i)
        m.insert(extra.item(i).nodeName(), extra.item(i).nodeValue());
    attr.assign(m);
    return attr;
}

// Applies "key=value;key=value" to the attributes.
void applyChanges(NuvAttribute& attr, const QString& changes)
{
    // Changes apply in order, so a later key overrides an earlier one; "svgfile=" sets the key to
    // an empty value rather than removing it.
    for (const QString& change : changes.split(';')) {
        const int eq = change.indexOf('=');
        attr.setAttrValue(change.left(eq), change.mid(eq + 1));
    }
}

// The outline filled into a size x size picture of the 40 x 40 box.
QImage rasterise(const QPainterPath& path, int size = 64)
{
    // The image starts transparent so that coverage can be read from alpha alone, which is what
    // the opaque predicate does.
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    // The centre of the picture becomes the outline's origin. Scaling by size/44 maps the 40-unit
    // box to about 58 of 64 pixels, leaving about 3 pixels of margin per side; the negative y
    // scale keeps y pointing up.
    p.translate(size / 2.0, size / 2.0);
    p.scale(size / 44.0, -size / 44.0);
    p.fillPath(path, Qt::black);
    return image;
}

// Share of the covered pixels that only one of two silhouettes covers.
template <typename Covered>
double silhouetteDifference(const QImage& a, const QImage& b, Covered covered)
{
    // either counts pixels covered in at least one picture and one counts pixels covered in
    // exactly one. For example, 100 covered and 5 differing give 0.05. Two empty pictures give 0
    // instead of a division by zero.
    int either = 0, one = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const bool pa = covered(a.pixel(x, y)), pb = covered(b.pixel(x, y));
            either += pa || pb;
            one += pa != pb;
        }
    return either ? double(one) / either : 0.0;
}

bool opaque(QRgb p)
{
    // Antialiased edge pixels count as covered from half alpha upward, so the exact same outline
    // always compares equal.
    return qAlpha(p) >= 128;
}

bool notWhite(QRgb p)
{
    // Against the white background, a pixel counts as drawn once any channel falls below 235,
    // which leaves out near-white antialiasing.
    return qRed(p) < 235 || qGreen(p) < 235 || qBlue(p) < 235;
}

// What the view draws of one shape node facing the camera, against white.
QImage frontView(const QSizeF& box, const QString& shapeAttrs)
{
    // The background attribute carries escaped node markup. The box becomes the node's width and
    // height, and a depth of 1 keeps a face-on shape close to its outline.
    const QString xml = QString("<presentation size='1280:720:Pixel:72:Pixel/Inch:1' background=\"%1\">"
                                "<slide id='1' name='main'><node nodeid='2' type='basenode' width='%2' height='%3' "
                                "depth='1' animatestyle='0'><shapeelement %4 fillcolor='0.8,0.2,0.2'/></node>"
                                "</slide></presentation>")
                            .arg(escape("<node type='backgroundnode' backgroundtype='color' backgroundcolor='1,1,1,1'/>"))
                            .arg(box.width())
                            .arg(box.height())
                            .arg(shapeAttrs);
    // The view is sized 640 x 360, half the 1280 x 720 presentation with the same aspect ratio,
    // and renderImage reads back that same size.
    QOgreGLWidget view(nullptr, false);
    view.resize(640, 360);
    NuvPresentation doc(&view);
    // A presentation that fails to initialize yields a null QImage rather than a failed check.
    if (!doc.initialize(xml))
        return QImage();
    view.setNuvPresentation(&doc);
    return view.renderImage(640, 360);
}

// Grows a rectangle by each non-white pixel; uniting with the initially null QRect just yields the
// pixel, and a picture with nothing drawn gives a null rectangle.
QRect coveredBounds(const QImage& picture)
{
    QRect bounds;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (notWhite(picture.pixel(x, y)))
                bounds |= QRect(x, y, 1, 1);
    return bounds;
}

void copyShippedSvg()
{
    // QFile::copy does not overwrite an existing file, so a copy already present stays;
    // initTestCase then only checks that the file exists.
    const QString target = getDataPath() + "/media/" + kSvgFile;
    QDir().mkpath(QFileInfo(target).absolutePath());
    QFile::copy(QString(NUV_BUILD_SUPPORT_DIR) + "/media/" + kSvgFile, target);
}

} // namespace

class TestShapeTypes : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void outlineStaysInBox_data();
    void outlineStaysInBox();
    void silhouettes_data();
    void silhouettes();
    void degenerateInputGivesNoOutline_data();
    void degenerateInputGivesNoOutline();
    void oddParametersStayFinite_data();
    void oddParametersStayFinite();
    void textShapeIsTheGlyph();
    void designedOutlinesPastTheirLimitAreLeftOut_data();
    void designedOutlinesPastTheirLimitAreLeftOut();
    void everyShapeKeyDrawsItsOwnPicture();
    void parametersShowInOutlineAndPicture_data();
    void parametersShowInOutlineAndPicture();
};

void TestShapeTypes::initTestCase()
{
    copyShippedSvg();
    QVERIFY(QFileInfo::exists(getDataPath() + "/media/" + kSvgFile));
}

// Every key draws an outline of real area inside its width x height box
// (y up), and the stretched ones touch all four sides.
void TestShapeTypes::outlineStaysInBox_data()
{
    // Arc, both polygons and the cone need not reach every side of the box at their defaults, so
    // for them only containment is checked.
    QTest::addColumn<QString>("key");
    QTest::addColumn<bool>("fillsBox");
    for (const QString& key : kShapeKeys)
        QTest::newRow(qPrintable(key)) << key << (key != "arc" && key != "concavepolygon" && key != "convexpolygon" && key != "cone");
}

void TestShapeTypes::outlineStaysInBox()
{
    QFETCH(QString, key);
    QFETCH(bool, fillsBox);
    // A 60 x 30 box, wider than tall, shows any key that ignores one of the two extents.
    NuvAttribute attr = shapeAttrs(key, 60, 30);
    QPainterPath path;
    QVERIFY(NuvShapeElement::getElementPath(&attr, path));
    const QRectF box(-30, -15, 60, 30);
    const QRectF r = path.boundingRect();
    // The 1e-6 margin absorbs floating-point error on outlines that touch the box edges.
    QVERIFY2(box.adjusted(-1e-6, -1e-6, 1e-6, 1e-6).contains(r), qPrintable(key));
    if (fillsBox)
        QVERIFY2(r.width() > 59.9 && r.height() > 29.9, qPrintable(key));
}

// The picture of each key's outline against every other key: flat shapes
// are all different; a solid's outline is its silhouette seen from the
// front, which some flat shapes share.
void TestShapeTypes::silhouettes_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QStringList>("sameAs");
    // Symmetric pairs of solids whose front silhouette is the flat shape; every key missing from
    // the map gets an empty list.
    const QMap<QString, QStringList> same = {
        {"rect", {"cube", "cylinder"}}, {"cube", {"rect", "cylinder"}}, {"cylinder", {"rect", "cube"}},
        {"roundrect", {"roundcube"}}, {"roundcube", {"roundrect"}},
        {"ellipse", {"sphere"}}, {"sphere", {"ellipse"}}};
    for (const QString& key : kShapeKeys)
        QTest::newRow(qPrintable(key)) << key << same.value(key);
}

void TestShapeTypes::silhouettes()
{
    QFETCH(QString, key);
    QFETCH(QStringList, sameAs);
    NuvAttribute attr = shapeAttrs(key);
    QPainterPath path;
    QVERIFY(NuvShapeElement::getElementPath(&attr, path));
    const QImage mine = rasterise(path);
    for (const QString& other : kShapeKeys) {
        if (other == key)
            continue;
        NuvAttribute otherAttr = shapeAttrs(other);
        QPainterPath otherPath;
        QVERIFY(NuvShapeElement::getElementPath(&otherAttr, otherPath));
        // Every pair is compared from both sides. A shared silhouette must differ by under 0.1% of
        // the covered pixels, and a distinct one by more than 5%.
        const double diff = silhouetteDifference(mine, rasterise(otherPath), opaque);
        if (sameAs.contains(other))
            QVERIFY2(diff < 0.001, qPrintable(other));
        else
            QVERIFY2(diff > 0.05, qPrintable(QString("%1 looks like %2 (%3)").arg(key, other).arg(diff)));
    }
}

// Boxes and choices that leave nothing to draw: false and an empty path,
// never a division by a zero extent.
void TestShapeTypes::degenerateInputGivesNoOutline_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("changes");
    for (const QString& key : kShapeKeys) {
        // For every key: zero width, zero height and negative width.
        QTest::newRow(qPrintable(key + " zero width")) << key << "width=0";
        QTest::newRow(qPrintable(key + " zero height")) << key << "height=0";
        QTest::newRow(qPrintable(key + " negative")) << key << "width=-5";
    }
    QTest::newRow("arc of no sweep") << "arc" << "sweeplength=0";
    QTest::newRow("svg without file") << "svg" << "svgfile=";
    QTest::newRow("svg of a missing file") << "svg" << "svgfile=svg/none.svg";
    QTest::newRow("glyph of a blank") << "textshape" << "text= ";
}

void TestShapeTypes::degenerateInputGivesNoOutline()
{
    QFETCH(QString, key);
    QFETCH(QString, changes);
    NuvAttribute attr = shapeAttrs(key);
    applyChanges(attr, changes);
    QPainterPath path;
    // The path is filled in advance so the check proves that a refusal clears the output rather
    // than merely leaving it untouched.
    path.addRect(0, 0, 1, 1);
    QVERIFY(!NuvShapeElement::getElementPath(&attr, path));
    QVERIFY(path.isEmpty());
}

// Parameters out of their range (a side count below one, ratios of zero or
// above one) still give a finite outline inside the box.
void TestShapeTypes::oddParametersStayFinite_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("changes");
    // Side counts, ratios and radii outside their usual range; each must still yield an outline.
    QTest::newRow("no sides") << "convexpolygon" << "sidenum=0";
    QTest::newRow("negative sides") << "concavepolygon" << "sidenum=-3";
    QTest::newRow("many sides") << "convexpolygon" << "sidenum=100000";
    QTest::newRow("no inner diameter") << "concavepolygon" << "innerdiameter=0";
    QTest::newRow("full ring") << "tour" << "innerdiameter=1";
    QTest::newRow("no head") << "arrow" << "headwidth=0";
    QTest::newRow("all head") << "arrow" << "headheight=1";
    QTest::newRow("huge radius") << "roundrect" << "roundradius=50";
    QTest::newRow("full turn") << "arc" << "sweeplength=720";
    QTest::newRow("hole of nothing") << "ellipse" << "hole=1;innerdiameter=0";
}

void TestShapeTypes::oddParametersStayFinite()
{
    QFETCH(QString, key);
    QFETCH(QString, changes);
    NuvAttribute attr = shapeAttrs(key);
    applyChanges(attr, changes);
    QPainterPath path;
    QVERIFY(NuvShapeElement::getElementPath(&attr, path));
    const QRectF r = path.boundingRect();
    QVERIFY(std::isfinite(r.width()) && std::isfinite(r.height()));
    // The default 40 x 40 box with a margin of 0.001 for rounding.
    QVERIFY(QRectF(-20.001, -20.001, 40.002, 40.002).contains(r));
    // Checks every element point for finiteness, since a NaN point may not show up in the bounding
    // rectangle.
    for (int i = 0; i < path.elementCount(); ++i)
        QVERIFY(std::isfinite(path.elementAt(i).x) && std::isfinite(path.elementAt(i).y));
}

void TestShapeTypes::designedOutlinesPastTheirLimitAreLeftOut_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("points");
    QTest::addColumn<bool>("random");
    QTest::addColumn<QString>("refusal");
    // Exactly the limit is drawn; one point more, or a million, is refused with the polygon
    // message.
    const int most = NuvShapeElement::kMaxPolygonPoints;
    const QString points = NuvShapeElement::tooManyPointsMessage();
    QTest::newRow("polygon of the most points") << "custom" << most << false << QString();
    QTest::newRow("polygon of a point more") << "custom" << most + 1 << false << points;
    QTest::newRow("polygon of a million points") << "custom" << 1000000 << false << points;
    // At 40 steps, sweep points times 40 stays within kMaxProfileSweep because the division rounds
    // down, and sweep + 1 points go past it.
    const int sweep = NuvShapeElement::kMaxProfileSweep / 40; // at the usual steps
    // Built with tess=40 only to obtain the message text that the profile refusal is expected to
    // carry.
    NuvAttribute steps = shapeAttrs("custom1");
    steps.setAttrValue("tess", "40");
    QTest::newRow("profile of the most points at its steps") << "custom1" << sweep << false << QString();
    QTest::newRow("profile of a point more than its steps allow")
        << "custom1" << sweep + 1 << false << NuvShapeElement::tooManyProfilePointsMessage(&steps);
    QTest::newRow("profile past the points of a polygon") << "custom1" << most + 1 << false << points;
    // Random profiles are judged by their self-crossings: 2000 points must be refused with the
    // crossings message, and 30 points must be drawn.
    QTest::newRow("profile of points at random") << "custom1" << 2000 << true << NuvOutlineCrossings::refusal();
    QTest::newRow("profile of a few points at random") << "custom1" << 30 << true << QString();
}

// One designed polygon or revolving profile whose outline alone would hold
// the window for seconds (a million points, a profile crossing itself
// hundreds of thousands of times) is left out before its outline is made,
// and the user told why; at the limit it is drawn.
void TestShapeTypes::designedOutlinesPastTheirLimitAreLeftOut()
{
    QFETCH(QString, key);
    QFETCH(int, points);
    QFETCH(bool, random);
    QFETCH(QString, refusal);
    QStringList xy;
    // Fixed seed, so the random profile and its expected refusal are the same on every run.
    QRandomGenerator numbers(7);
    for (int i = 0; i < points; ++i) {
        // Regular rows lie on a circle of radius 400 around (500, 500). Random rows take x in
        // 1..999 and y in -1000..999, since bounded excludes its upper end.
        const double a = 2 * M_PI * i / points;
        xy << (random ? QString("%1,%2").arg(numbers.bounded(1, 1000)).arg(numbers.bounded(-1000, 1000))
                      : QString("%1,%2").arg(500 + 400 * std::cos(a)).arg(500 + 400 * std::sin(a)));
    }
    NuvAttribute attr = shapeAttrs(key);
    attr.setAttrValue("polygon0", xy.join(';'));
    // Refusals are reported through the notice singleton's refused signal; its first argument is
    // the message.
    QSignalSpy told(&NuvOutlineNotice::instance(), &NuvOutlineNotice::refused);
    QPainterPath path;
    // getElementPath returns true exactly when no refusal is expected, and a refused outline must
    // come back empty with exactly one notice.
    QCOMPARE(NuvShapeElement::getElementPath(&attr, path), refusal.isEmpty());
    QCOMPARE(path.isEmpty(), !refusal.isEmpty());
    QCOMPARE(told.size(), refusal.isEmpty() ? 0 : 1);
    if (!refusal.isEmpty())
        QCOMPARE(told.first().first().toString(), refusal);
}

// "textshape" draws the glyph of its font upright: a "V" is wide at the top.
void TestShapeTypes::textShapeIsTheGlyph()
{
    NuvAttribute attr = shapeAttrs("textshape");
    attr.setAttrValue("text", "V");
    QPainterPath v;
    QVERIFY(NuvShapeElement::getElementPath(&attr, v));
    // With y up in a 40-unit box, y = 18 lies near the top, where a V is wide, and y = -18 lies
    // near its narrow foot.
    QVERIFY(v.contains(QPointF(-18, 18)) && v.contains(QPointF(18, 18)));
    QVERIFY(!v.contains(QPointF(-18, -18)) && !v.contains(QPointF(18, -18)));
    attr.setAttrValue("text", "A");
    QPainterPath a;
    QVERIFY(NuvShapeElement::getElementPath(&attr, a));
    // A different glyph must change more than a fifth of the covered pixels, which shows that the
    // text attribute picks the outline.
    QVERIFY(silhouetteDifference(rasterise(v), rasterise(a), opaque) > 0.2);
}

// What the view draws of each key, seen from above and aside, against white:
// no two keys give the same picture. Flat shapes are plates, solids as deep
// as they are wide, the ring a third of that.
void TestShapeTypes::everyShapeKeyDrawsItsOwnPicture()
{
    QVector<QImage> pictures;
    for (const QString& key : kShapeKeys) {
        const bool solid = QStringList{"cube", "roundcube", "sphere", "cylinder", "cone", "tour"}.contains(key);
        // Flat keys get depth 8, solids 40 to match their width, and the ring 14.
        const QString depth = key == "tour" ? "14" : solid ? "40" : "8";
        // The Euler rotation turns the node so its top and side show, and a bevel colour different
        // from the fill keeps depth faces apart from the front.
        const QString node = QString("<node nodeid='2' type='basenode' width='40' height='40' depth='%1' "
                                     "animatestyle='0' use_euler='1' rotate='-30,35,0'>"
                                     "<shapeelement shapetype='%2' %3 fillcolor='0.8,0.2,0.2' bevelcolor='0.2,0.2,0.8'/>"
                                     "</node>")
                                 .arg(depth, key, keyAttrs(key));
        const QString xml = QString("<presentation size='400:400:Pixel:72:Pixel/Inch:1' background=\"%1\">"
                                    "<slide id='1' name='main'>%2</slide></presentation>")
                                .arg(escape("<node type='backgroundnode' backgroundtype='color' backgroundcolor='1,1,1,1'/>"),
                                     node);
        QOgreGLWidget view(nullptr, false);
        view.resize(200, 200);
        NuvPresentation doc(&view);
        QVERIFY(doc.initialize(xml));
        view.setNuvPresentation(&doc);
        const QImage picture = view.renderImage(200, 200);
        int covered = 0;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                covered += notWhite(picture.pixel(x, y));
        // More than 1000 of the 40000 pixels must be drawn, so an empty or near-empty render fails
        // here instead of matching another key.
        QVERIFY2(covered > 1000, qPrintable(key));
        pictures << picture;
    }
    // The variable names a folder into which each key's picture is saved for inspection.
    if (qEnvironmentVariableIsSet("NUV_SAVE_PICTURES")) {
        for (int i = 0; i < pictures.size(); ++i)
            pictures[i].save(QString("%1/shape_%2.png").arg(qEnvironmentVariable("NUV_SAVE_PICTURES"), kShapeKeys[i]));
    }
    QStringList alike;
    for (int i = 0; i < pictures.size(); ++i)
        for (int j = i + 1; j < pictures.size(); ++j)
            if (silhouetteDifference(pictures[i], pictures[j], notWhite) < 0.03)
                alike << kShapeKeys[i] + "=" + kShapeKeys[j];
    QVERIFY2(alike.isEmpty(), qPrintable(alike.join(", ")));
}

// Each parameter a shape type offers changes what is drawn, by its meaning:
// a point of the box (units, y up) is covered before the change and not
// after, or the other way round. Checked on the outline and on the view's
// picture of a node seen from the front.
void TestShapeTypes::parametersShowInOutlineAndPicture_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("base");
    QTest::addColumn<QString>("change");
    QTest::addColumn<QPointF>("probe");
    QTest::addColumn<bool>("coveredAfter");
    const QString square = "width=40;height=40";
    // An arrow as drawn across a page: long and flat.
    const QString wide = "width=80;height=20";
    const QString round = square + ";roundradius=1";
    // Each row gives a probe point in box units, y up, and whether it is covered after the change;
    // before the change it must be the opposite.
    QTest::newRow("rect hole") << "rect" << square << "hole=0.5" << QPointF(0, 0) << false;
    QTest::newRow("roundrect radius") << "roundrect" << square << "roundradius=1" << QPointF(19, 19) << false;
    // From a fully rounded square, zeroing one corner's flag squares that corner, so a probe just
    // inside it becomes covered.
    QTest::newRow("roundrect left top") << "roundrect" << round << "lefttop=0" << QPointF(-19, 19) << true;
    QTest::newRow("roundrect right top") << "roundrect" << round << "righttop=0" << QPointF(19, 19) << true;
    QTest::newRow("roundrect right bottom") << "roundrect" << round << "rightbottom=0" << QPointF(19, -19) << true;
    QTest::newRow("roundrect left bottom") << "roundrect" << round << "leftbottom=0" << QPointF(-19, -19) << true;
    QTest::newRow("roundrect hole") << "roundrect" << square << "hole=0.5" << QPointF(0, 0) << false;
    QTest::newRow("ellipse hole") << "ellipse" << square << "hole=0.5" << QPointF(0, 0) << false;
    QTest::newRow("arc start angle") << "arc" << square << "startangle=180" << QPointF(10, -10) << false;
    QTest::newRow("arc sweep length") << "arc" << square << "sweeplength=360" << QPointF(-10, 10) << true;
    QTest::newRow("arc hole") << "arc" << square << "hole=0.5" << QPointF(3, -3) << false;
    QTest::newRow("concave sides") << "concavepolygon" << square << "sidenum=4" << QPointF(0, -18) << true;
    QTest::newRow("concave inner diameter") << "concavepolygon" << square << "innerdiameter=2" << QPointF(0, 15) << false;
    QTest::newRow("concave hole") << "concavepolygon" << square << "hole=0.5" << QPointF(0, 0) << false;
    QTest::newRow("convex sides") << "convexpolygon" << square << "sidenum=4" << QPointF(0, -19) << true;
    QTest::newRow("convex many sides") << "convexpolygon" << square << "sidenum=100" << QPointF(0, -19.5) << true;
    QTest::newRow("convex hole") << "convexpolygon" << square << "hole=0.5" << QPointF(0, 0) << false;
    QTest::newRow("arrow head width") << "arrow" << wide << "headwidth=0.6" << QPointF(0, 8) << true;
    QTest::newRow("arrow head height") << "arrow" << wide << "headheight=0.4" << QPointF(-20, 4) << false;
    QTest::newRow("arrow two sides") << "arrow" << wide << "twoside=1" << QPointF(-38, 5) << false;
    QTest::newRow("arrow curved up") << "arrow" << wide << "curve=2" << QPointF(0, -5) << false;
    QTest::newRow("arrow curved down") << "arrow" << wide << "curve=-2" << QPointF(0, 5) << false;
    QTest::newRow("arrow down") << "arrow" << square << "direction=1" << QPointF(0, -18) << true;
    QTest::newRow("arrow left") << "arrow" << square << "direction=2" << QPointF(-18, 10) << false;
    QTest::newRow("arrow up") << "arrow" << square << "direction=3" << QPointF(0, 18) << true;
    QTest::newRow("ring radius") << "tour" << square << "radius=0.6" << QPointF(0, 9) << true;
    QTest::newRow("ring angle") << "tour" << square << "angle=180" << QPointF(0, 17) << false;
    QTest::newRow("round cube bevel") << "roundcube" << square << "round=0" << QPointF(19, 19) << true;
}

void TestShapeTypes::parametersShowInOutlineAndPicture()
{
    QFETCH(QString, key);
    QFETCH(QString, base);
    QFETCH(QString, change);
    QFETCH(QPointF, probe);
    QFETCH(bool, coveredAfter);
    // Built from scratch rather than through shapeAttrs, so keyAttrs extras are absent. Each row's
    // base sets what matters, and everything else keeps the element's own defaults.
    NuvAttribute attr;
    attr.setAttrValue("shapetype", key);
    applyChanges(attr, base);
    QPainterPath before, after;
    QVERIFY(NuvShapeElement::getElementPath(&attr, before));
    applyChanges(attr, change);
    QVERIFY(NuvShapeElement::getElementPath(&attr, after));
    QCOMPARE(before.contains(probe), !coveredAfter);
    QCOMPARE(after.contains(probe), coveredAfter);
    // The box after the change, centred on the origin; the changed outline must stay inside it.
    const QRectF box(-attr.attrValue("width", 0.0) / 2, -attr.attrValue("height", 0.0) / 2,
                     attr.attrValue("width", 0.0), attr.attrValue("height", 0.0));
    QVERIFY(box.adjusted(-1e-6, -1e-6, 1e-6, 1e-6).contains(after.boundingRect()));

    // The picture of the node, seen from the front, against that of a plain
    // rectangle of the same box, which gives where the box lies in it.
    QString shapeAttrs;
    // Every attribute except width and height becomes shapeelement markup, because frontView
    // places the box size on the node instead.
    for (auto it = attr.begin(); it != attr.end(); ++it)
        if (it.key() != "width" && it.key() != "height")
            shapeAttrs += QString(" %1='%2'").arg(it.key(), it.value());
    const QImage picture = frontView(box.size(), shapeAttrs);
    if (qEnvironmentVariableIsSet("NUV_SAVE_PICTURES"))
        picture.save(QString("%1/parameter_%2.png")
                         .arg(qEnvironmentVariable("NUV_SAVE_PICTURES"), QString(QTest::currentDataTag()).replace(' ', '_')));
    // A plain rectangle rendered in the same box marks where the box lies in the picture, in
    // pixels.
    const QRect frame = coveredBounds(frontView(box.size(), "shapetype='rect'"));
    // Maps box units to pixels and flips y. For example, with box -20..20, frame left 100 and
    // width 200, probe x 19 gives 100 + 39/40 * 200 = 295. Probe y 19 lands near the frame top
    // because box.bottom() is 20.
    const QPoint pixel(qRound(frame.left() + (probe.x() - box.left()) / box.width() * frame.width()),
                       qRound(frame.top() + (box.bottom() - probe.y()) / box.height() * frame.height()));
    QCOMPARE(notWhite(picture.pixel(pixel)), coveredAfter);
}

NUV_TEST_MAIN(TestShapeTypes)
#include "tst_shapetypes.moc"
