#include "nuvtestenv.h"

#include "nuvattribute.h"
#include "nuvoutlinenotice.h"
#include "nuvpaths.h"
#include "nuvshapeelement.h"
#include "nuvsvgdocument.h"

#include <QDirIterator>
#include <QElapsedTimer>
#include <QPainter>
#include <QSignalSpy>
#include <QSvgRenderer>
#include <cmath>
#include <memory>

namespace {

QString writeSvg(const QString& name, const QString& text)
{
    const QString path = nuvtest::sandbox().filePath(name);
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return QString();
    f.write(text.toUtf8());
    return path;
}

QString drawing(const QString& body, const QString& size = "width='100' height='100' viewBox='0 0 100 100'")
{
    return QString("<svg xmlns='http://www.w3.org/2000/svg' %1>%2</svg>").arg(size, body);
}

std::unique_ptr<NuvSvgDocument> load(const QString& path)
{
    return std::unique_ptr<NuvSvgDocument>(NuvSvgDocument::load(path));
}

// Which pixels of a size x size picture are covered, at half coverage.
QVector<bool> mask(const QImage& image)
{
    QVector<bool> m(image.width() * image.height());
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            m[y * image.width() + x] = qAlpha(image.pixel(x, y)) >= 128;
    return m;
}

QImage blank(int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

// The outline filled, the drawing's size stretched to the picture.
QImage fillOutline(const NuvSvgDocument& doc, int size)
{
    QImage image = blank(size);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(size / doc.size().width(), size / doc.size().height());
    p.fillPath(doc.outline(), Qt::black);
    return image;
}

QImage renderReference(const QString& path, int size)
{
    QImage image = blank(size);
    QSvgRenderer renderer(path);
    QPainter p(&image);
    renderer.render(&p, QRectF(0, 0, size, size));
    return image;
}

// Share of the pixels covered by either picture that only one covers.
double mismatch(const QImage& a, const QImage& b)
{
    const QVector<bool> ma = mask(a), mb = mask(b);
    int either = 0, one = 0;
    for (int i = 0; i < ma.size(); ++i) {
        either += ma[i] || mb[i];
        one += ma[i] != mb[i];
    }
    return either ? double(one) / either : 0.0;
}

bool finite(const QRectF& r)
{
    return std::isfinite(r.x()) && std::isfinite(r.y()) && std::isfinite(r.width()) && std::isfinite(r.height());
}

bool covered(const NuvSvgDocument& doc, double x, double y)
{
    return doc.outline().contains(QPointF(x, y));
}

int contours(const QPainterPath& path)
{
    int count = 0;
    for (int i = 0; i < path.elementCount(); ++i)
        count += path.elementAt(i).isMoveTo();
    return count;
}

QString circle(double x, double y, double r)
{
    return QString("<circle cx='%1' cy='%2' r='%3'/>").arg(x).arg(y).arg(r);
}

// The star polygon {points/step} round (cx, cy): one line through every
// step-th of the points on a circle, crossing itself points * (step - 1)
// times for a prime number of points.
QString starPolygon(int points, int step, double cx = 50, double cy = 50, const QString& attributes = QString())
{
    QString list;
    for (int i = 0; i < points; ++i) {
        const double a = 2 * M_PI * double(i) * step / points;
        list += QString("%1,%2 ").arg(cx + 45 * std::sin(a), 0, 'f', 3).arg(cy - 45 * std::cos(a), 0, 'f', 3);
    }
    return QString("<polygon %1 points='%2'/>").arg(attributes, list.trimmed());
}

// Ten dots in a row, each overlapping the next, in a 10 x 10 grid of rows.
QString clumps()
{
    QString body;
    for (int row = 0; row < 100; ++row)
        for (int dot = 0; dot < 10; ++dot)
            body += circle(100 * (row % 10) + 10 + 6 * dot, 100 * (row / 10) + 50, 5);
    return body;
}

// Twelve dots around a centre, overlapping their neighbours, leaving a hole.
QString rings()
{
    QString body;
    for (int ring = 0; ring < 50; ++ring)
        for (int dot = 0; dot < 12; ++dot) {
            const double a = dot * M_PI / 6;
            body += circle(100 * (ring % 10) + 50 + 20 * std::cos(a), 100 * (ring / 10) + 50 + 20 * std::sin(a), 7);
        }
    return body;
}

QString scattered()
{
    QString body;
    for (int dot = 0; dot < 3000; ++dot)
        body += circle(10 * (dot % 100) + 5, 10 * (dot / 100) + 5, 3);
    return body;
}

} // namespace

class TestSvgDocument : public QObject
{
    Q_OBJECT
private slots:
    void matchesReferenceRenderer_data();
    void matchesReferenceRenderer();
    void libraryMatchesReferenceRenderer();
    void manyDotsKeepTheirOutlines_data();
    void manyDotsKeepTheirOutlines();
    void tooLargeDrawingsAreRefusedWithTheLimit_data();
    void tooLargeDrawingsAreRefusedWithTheLimit();
    void fillRules_data();
    void fillRules();
    void viewBoxPlacesDrawing_data();
    void viewBoxPlacesDrawing();
    void sizeFallsBack_data();
    void sizeFallsBack();
    void unreadableFilesGiveNull_data();
    void unreadableFilesGiveNull();
    void degenerateDrawingsStayFinite_data();
    void degenerateDrawingsStayFinite();
    void hostileDrawingsKeepWhatIsValid_data();
    void hostileDrawingsKeepWhatIsValid();
    void boundOfMediaFile();
    void shapeOutlineFitsDrawingToBox();
    void shapeOfARefusedDrawingIsLeftOutAndTold();
};

// Every path command (absolute and relative, with the short number forms),
// every element and every transform form, compared with Qt's own renderer.
void TestSvgDocument::matchesReferenceRenderer_data()
{
    QTest::addColumn<QString>("body");
    QTest::newRow("lines H V relative") << "<path d='M10,10 H90 v30 l-20,20 h-40 V40 z m20,5 h10 v10 h-10 z'/>";
    QTest::newRow("cubic and smooth") << "<path d='M10,50 C10,10 40,10 50,40 S90,90 90,50 s-20,-40 -40,-30 c-10,5 -30,20 -40,30 Z'/>";
    QTest::newRow("quadratic and smooth") << "<path d='M5,50 Q25,5 50,50 T95,50 q-20,40 -45,20 t-45,-20 z'/>";
    QTest::newRow("arcs all flags") << "<path d='M20,50 A30,20 0 0,1 80,50 A30,30 0 1,1 60,80 a15,25 30 0 0 -30,-10 Z'/>";
    QTest::newRow("packed arc flags") << "<path d='M30,30a25 25 0 1150 0a25 25 0 01-50 0z'/>";
    QTest::newRow("arc radii too small") << "<path d='M10,50 A5,5 0 0,1 90,50 Z'/>";
    QTest::newRow("short numbers") << "<path d='M10-0 10 10L90.5.5 90,90 5.5e1 9e1z'/>";
    QTest::newRow("implicit lines after move") << "<path d='M10,10 90,10 90,90 10,90z'/>";
    QTest::newRow("rect rounded") << "<rect x='10' y='20' width='80' height='60' rx='15'/>";
    QTest::newRow("rect one radius") << "<rect x='10' y='20' width='80' height='60' ry='40'/>";
    QTest::newRow("circle ellipse") << "<circle cx='30' cy='30' r='25'/><ellipse cx='65' cy='70' rx='30' ry='15'/>";
    QTest::newRow("polygon polyline") << "<polygon points='10,10 90,20 50,90'/><polyline points='5,95 30,60 60,95'/>";
    QTest::newRow("matrix") << "<g transform='matrix(0.8,0.3,-0.2,0.9,20,5)'><rect x='10' y='10' width='50' height='40'/></g>";
    QTest::newRow("translate scale one value") << "<g transform='translate(30) scale(0.5)'><rect width='100' height='100'/></g>";
    QTest::newRow("rotate about point") << "<rect x='30' y='40' width='40' height='20' transform='rotate(30 50 50)'/>";
    QTest::newRow("skew x and y") << "<g transform='skewX(20),skewY(10)'><rect x='10' y='10' width='50' height='50'/></g>";
    QTest::newRow("nested groups") << "<g transform='translate(50,50)'><g transform='rotate(45)'>"
                                      "<g transform='scale(2,1)'><rect x='-15' y='-10' width='30' height='20'/></g></g></g>";
    QTest::newRow("hidden and definitions") << "<defs><rect id='r' width='100' height='100'/></defs>"
                                               "<rect width='100' height='100' display='none'/>"
                                               "<g style='display:none'><circle cx='50' cy='50' r='50'/></g>"
                                               "<circle cx='50' cy='50' r='20'/>";
    QTest::newRow("overlapping elements") << "<circle cx='40' cy='50' r='30'/>"
                                             "<path d='M95,50 A30,30 0 1,0 35,50 A30,30 0 1,0 95,50 Z'/>";
    // Overlapping elements fill their overlap whichever way each is drawn,
    // and keep the holes that no other element covers.
    QTest::newRow("overlapping opposite windings") << "<path d='M10,50 A30,30 0 1,1 70,50 A30,30 0 1,1 10,50 Z'/>"
                                                      "<path d='M90,50 A30,30 0 1,0 30,50 A30,30 0 1,0 90,50 Z'/>";
    QTest::newRow("even-odd ring under a square") << "<path fill-rule='evenodd' d='M5,5 H70 V70 H5 Z M20,20 H55 V55 H20 Z'/>"
                                                     "<rect x='45' y='45' width='50' height='50'/>";
    QTest::newRow("non-zero ring crossing a circle") << "<path d='M5,5 H70 V70 H5 Z M20,20 V55 H55 V20 Z'/>"
                                                        "<circle cx='75' cy='40' r='20' fill-rule='evenodd'/>";
    QTest::newRow("500 equal rectangles") << QString("<rect x='20' y='30' width='60' height='40'/>").repeated(500);
    // Lines that cross themselves thousands of times, within the limit.
    QTest::newRow("star crossing itself 7,619 times") << starPolygon(401, 20);
    QTest::newRow("the same, even-odd") << starPolygon(401, 20, 50, 50, "fill-rule='evenodd'");
    QTest::newRow("two stars overlapping") << starPolygon(101, 10, 45, 50, "fill-rule='evenodd'")
                                                 + starPolygon(101, 10, 55, 50);
}

void TestSvgDocument::matchesReferenceRenderer()
{
    QFETCH(QString, body);
    const QString path = writeSvg(QString("ref/%1.svg").arg(QTest::currentDataTag()), drawing(body));
    const auto doc = load(path);
    QVERIFY(doc);
    QVERIFY(!doc->outline().isEmpty());
    const double diff = mismatch(fillOutline(*doc, 200), renderReference(path, 200));
    QVERIFY2(diff < 0.02, qPrintable(QString::number(diff)));
}

// The outlines we ship must look as any SVG viewer shows them.
void TestSvgDocument::libraryMatchesReferenceRenderer()
{
    QDirIterator it(QString(NUV_BUILD_SUPPORT_DIR) + "/media/svg", {"*.svg"}, QDir::Files,
                    QDirIterator::Subdirectories);
    int files = 0;
    while (it.hasNext()) {
        const QString path = it.next();
        ++files;
        const auto doc = load(path);
        QVERIFY2(doc, qPrintable(path));
        const double diff = mismatch(fillOutline(*doc, 200), renderReference(path, 200));
        QVERIFY2(diff < 0.02, qPrintable(path + " " + QString::number(diff)));
    }
    QVERIFY(files >= 10);
}

// Drawings of many dots: each clump of overlapping dots becomes one outline,
// a ring of them keeps its hole, dots apart stay apart.
void TestSvgDocument::manyDotsKeepTheirOutlines_data()
{
    QTest::addColumn<QString>("body");
    QTest::addColumn<int>("outlines");
    QTest::addColumn<QPointF>("filled");
    QTest::addColumn<QPointF>("empty");
    QTest::newRow("1,000 dots in clumps of ten") << clumps() << 100 << QPointF(37, 50) << QPointF(90, 50);
    QTest::newRow("600 dots in rings") << rings() << 100 << QPointF(70, 50) << QPointF(50, 50);
    QTest::newRow("3,000 dots apart") << scattered() << 3000 << QPointF(5, 5) << QPointF(10, 10);
}

void TestSvgDocument::manyDotsKeepTheirOutlines()
{
    QFETCH(QString, body);
    QFETCH(int, outlines);
    QFETCH(QPointF, filled);
    QFETCH(QPointF, empty);
    const QString size = "width='1000' height='1000' viewBox='0 0 1000 1000'";
    const auto doc = load(writeSvg("dots.svg", drawing(body, size)));
    QVERIFY(doc);
    QCOMPARE(contours(doc->outline()), outlines);
    QVERIFY(covered(*doc, filled.x(), filled.y()));
    QVERIFY(!covered(*doc, empty.x(), empty.y()));
}

// A drawing past what an import can merge in seconds is refused at once,
// and the refusal names the limit it passed.
void TestSvgDocument::tooLargeDrawingsAreRefusedWithTheLimit_data()
{
    QTest::addColumn<QString>("body");
    QTest::addColumn<QString>("limit");
    // Counted in the text before its tree is built.
    QTest::newRow("100,001 small rectangles") << QString("<rect width='1' height='1'/>").repeated(100001)
                                              << QLocale().toString(20000);
    QTest::newRow("10,000 layers, each a group of one rectangle")
        << QString("<g><rect x='10' y='10' width='80' height='60'/></g>").repeated(10000) << QLocale().toString(20000);
    // Curves cut into steps: a few kilobytes of circles are a million points.
    QTest::newRow("5,000 large overlapping circles") << circle(50, 50, 40).repeated(5000)
                                                     << QLocale().toString(250000);
    QString layers;
    for (int i = 0; i < 2000; ++i)
        layers += "<g>" + circle(50, 50, 20 + 0.0125 * i) + "</g>";
    QTest::newRow("2,000 layers of circles round one centre") << layers << QLocale().toString(250000);
    // Like parts of the outline, each bevelled on its own.
    QString dashes;
    for (int i = 0; i < 5000; ++i)
        dashes += QString("M%1,%2 h0.6 v0.2 h-0.6 z ").arg(i % 100).arg(i / 100 * 2);
    QTest::newRow("a path of 5,000 dashes") << "<path d='" + dashes + "'/>" << QLocale().toString(4000);
    // Each 46 KB, as the outlines crossing themselves that held the window
    // for minutes.
    const QString crossings = QLocale().toString(10000);
    QTest::newRow("a star of 3,001 points crossing itself 2 million times") << starPolygon(3001, 700) << crossings;
    QTest::newRow("the same, even-odd") << starPolygon(3001, 700, 50, 50, "fill-rule='evenodd'") << crossings;
    QTest::newRow("two such stars") << starPolygon(3001, 700, 45, 50) + starPolygon(3001, 700, 55, 50) << crossings;
    QTest::newRow("12,018 crossings") << starPolygon(2003, 7) << crossings;
}

void TestSvgDocument::tooLargeDrawingsAreRefusedWithTheLimit()
{
    QFETCH(QString, body);
    QFETCH(QString, limit);
    const QString path = writeSvg("large.svg", drawing(body));
    QElapsedTimer clock;
    clock.start();
    QString why;
    QVERIFY(!NuvSvgDocument::load(path, &why));
    QVERIFY2(why.contains(limit), qPrintable(why));
    QVERIFY(getSVGBound(path, &why).isEmpty());
    QVERIFY2(why.contains(limit), qPrintable(why));
    // Refused at once: far above what it takes on a loaded machine.
    QVERIFY2(clock.elapsed() < 60000, qPrintable(QString("%1 ms").arg(clock.elapsed())));

    // A drawing that does not read at all names no limit.
    QVERIFY(!NuvSvgDocument::load(writeSvg("broken.svg", "<svg"), &why));
    QVERIFY(why.isEmpty());
}

// A pentagram drawn as one self-crossing line: its centre is filled under
// the non-zero rule and empty under the even-odd rule, whether the rule is
// an attribute, a style or inherited from a group.
void TestSvgDocument::fillRules_data()
{
    QTest::addColumn<QString>("body");
    QTest::addColumn<bool>("centreFilled");
    const QString star = "<path %1 d='M50,5 L78,90 L5,35 L95,35 L22,90 Z'/>";
    QTest::newRow("default") << star.arg("") << true;
    QTest::newRow("nonzero attribute") << star.arg("fill-rule='nonzero'") << true;
    QTest::newRow("evenodd attribute") << star.arg("fill-rule='evenodd'") << false;
    QTest::newRow("evenodd style") << star.arg("style='fill:red; fill-rule : evenodd'") << false;
    QTest::newRow("inherited") << "<g fill-rule='evenodd'>" + star.arg("") + "</g>" << false;
    QTest::newRow("overridden") << "<g fill-rule='evenodd'>" + star.arg("fill-rule='nonzero'") + "</g>" << true;
    // A second element beside it must not change how the star fills.
    QTest::newRow("evenodd beside nonzero") << star.arg("fill-rule='evenodd'") + "<rect x='0' y='95' width='5' height='5'/>"
                                            << false;
    QTest::newRow("nonzero beside evenodd") << star.arg("") + "<rect x='0' y='95' width='5' height='5' fill-rule='evenodd'/>"
                                            << true;
}

void TestSvgDocument::fillRules()
{
    QFETCH(QString, body);
    QFETCH(bool, centreFilled);
    const auto doc = load(writeSvg("rules.svg", drawing(body)));
    QVERIFY(doc);
    QCOMPARE(covered(*doc, 50, 50), centreFilled);
    QVERIFY(covered(*doc, 50, 15));   // a point of the star is always filled
}

// The outline is in the drawing's pixels: the view box is mapped onto the
// declared size as the aspect setting says.
void TestSvgDocument::viewBoxPlacesDrawing_data()
{
    QTest::addColumn<QString>("size");
    QTest::addColumn<QString>("body");
    QTest::addColumn<QRectF>("bounds");
    const QString box = "viewBox='0 0 10 10' ";
    const QString rect = "<rect width='10' height='10'/>";
    QTest::newRow("no view box") << "width='50' height='20'" << rect << QRectF(0, 0, 10, 10);
    QTest::newRow("scaled") << box + "width='100' height='100'" << rect << QRectF(0, 0, 100, 100);
    QTest::newRow("meet centres") << box + "width='200' height='100'" << rect << QRectF(50, 0, 100, 100);
    QTest::newRow("xMinYMax slice") << box + "width='200' height='100' preserveAspectRatio='xMinYMax slice'"
                                    << rect << QRectF(0, -100, 200, 200);
    QTest::newRow("none stretches") << box + "width='200' height='100' preserveAspectRatio='none'"
                                    << rect << QRectF(0, 0, 200, 100);
    QTest::newRow("offset box") << "viewBox='5 5 10 10' width='10' height='10'" << rect << QRectF(-5, -5, 10, 10);
    QTest::newRow("width only") << box + "width='30'" << rect << QRectF(0, 0, 30, 30);
    const double mm = 96 / 25.4;
    QTest::newRow("millimetres") << box + "width='10mm' height='10mm'" << rect << QRectF(0, 0, 10 * mm, 10 * mm);
    QTest::newRow("element units") << "width='400' height='400'" << "<rect x='5mm' y='0.5in' width='30pt' height='2cm'/>"
                                   << QRectF(5 * mm, 48, 40, 20 * mm);
    QTest::newRow("percentages") << box + "width='100' height='100'" << "<rect x='10%' width='50%' height='100%'/>"
                                 << QRectF(10, 0, 50, 100);
    QTest::newRow("nested drawing") << box + "width='100' height='100'"
                                    << "<svg x='5' y='5' width='5' height='5' viewBox='0 0 100 100'>"
                                       "<rect width='50' height='100'/></svg>"
                                    << QRectF(50, 50, 25, 50);
}

void TestSvgDocument::viewBoxPlacesDrawing()
{
    QFETCH(QString, size);
    QFETCH(QString, body);
    QFETCH(QRectF, bounds);
    const auto doc = load(writeSvg("box.svg", drawing(body, size)));
    QVERIFY(doc);
    const QRectF r = doc->outline().boundingRect();
    QVERIFY2(qAbs(r.x() - bounds.x()) < 1e-6 && qAbs(r.y() - bounds.y()) < 1e-6
                 && qAbs(r.width() - bounds.width()) < 1e-6 && qAbs(r.height() - bounds.height()) < 1e-6,
             qPrintable(QString("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height())));
}

void TestSvgDocument::sizeFallsBack_data()
{
    QTest::addColumn<QString>("size");
    QTest::addColumn<QSizeF>("expected");
    QTest::newRow("declared") << "width='300' height='150' viewBox='0 0 60 30'" << QSizeF(300, 150);
    QTest::newRow("view box") << "viewBox='0 0 60 30'" << QSizeF(60, 30);
    QTest::newRow("percent size") << "width='100%' height='100%' viewBox='0 0 60 30'" << QSizeF(60, 30);
    QTest::newRow("zero size") << "width='0' height='0' viewBox='0 0 60 30'" << QSizeF(60, 30);
    QTest::newRow("bounds") << "" << QSizeF(20, 10);
    QTest::newRow("empty view box") << "viewBox='0 0 0 30'" << QSizeF(20, 10);
}

void TestSvgDocument::sizeFallsBack()
{
    QFETCH(QString, size);
    QFETCH(QSizeF, expected);
    const auto doc = load(writeSvg("size.svg", drawing("<rect x='5' y='5' width='20' height='10'/>", size)));
    QVERIFY(doc);
    QCOMPARE(doc->size(), expected);
}

void TestSvgDocument::unreadableFilesGiveNull_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("missing") << QString();
    QTest::newRow("not xml") << "PNG\x01\x02";
    QTest::newRow("broken xml") << "<svg xmlns='http://www.w3.org/2000/svg'><rect width='5' height='5'>";
    QTest::newRow("other root") << "<html><svg><rect width='5' height='5'/></svg></html>";
    QTest::newRow("other namespace") << "<svg xmlns='http://example.com/x'><rect width='5' height='5'/></svg>";
    QTest::newRow("200,000 nested groups") << drawing(QString("<g>").repeated(200000) + "<rect width='5' height='5'/>"
                                                      + QString("</g>").repeated(200000));
}

void TestSvgDocument::unreadableFilesGiveNull()
{
    QFETCH(QString, text);
    const QString path = text.isNull() ? nuvtest::sandbox().filePath("none.svg") : writeSvg("bad.svg", text);
    QVERIFY(!load(path));
    QVERIFY(getSVGBound(path).isEmpty());
}

// Drawings without area: nothing divides by a zero extent, nothing is NaN,
// and the shape outline stays empty instead of stretching a line.
void TestSvgDocument::degenerateDrawingsStayFinite_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QSizeF>("bound");
    QTest::newRow("empty drawing") << drawing("") << QSizeF();
    QTest::newRow("straight line") << drawing("<line x1='10' y1='50' x2='90' y2='50'/>") << QSizeF(80, 0);
    QTest::newRow("vertical path") << drawing("<path d='M50,10 V90 Z'/>") << QSizeF(0, 80);
    QTest::newRow("diagonal polyline") << drawing("<polyline points='0,0 50,50 100,100'/>") << QSizeF(100, 100);
    QTest::newRow("point") << drawing("<path d='M50,50 L50,50 Z'/>") << QSizeF();
    QTest::newRow("zero width drawing") << drawing("<rect width='0' height='10'/><circle r='0'/>",
                                                   "width='0' height='10'") << QSizeF();
    QTest::newRow("overflowing number") << drawing("<path d='M0,0 L1e999,5 L5,5 Z'/>") << QSizeF();
    QTest::newRow("collapsing transform") << drawing("<rect width='10' height='10' transform='scale(0)'/>")
                                          << QSizeF(0, 0);
}

void TestSvgDocument::degenerateDrawingsStayFinite()
{
    QFETCH(QString, text);
    QFETCH(QSizeF, bound);
    const QString path = writeSvg("flat.svg", text);
    const auto doc = load(path);
    QVERIFY(doc);
    QVERIFY(finite(doc->outline().boundingRect()));
    QVERIFY(std::isfinite(doc->size().width()) && std::isfinite(doc->size().height()));
    const QSizeF b = getSVGBound(path);
    QVERIFY(std::isfinite(b.width()) && std::isfinite(b.height()));
    QCOMPARE(b, bound);

    NuvAttribute attr;
    attr.assign({{"shapetype", "svg"}, {"svgfile", path}, {"width", "40"}, {"height", "40"}});
    QPainterPath outline;
    QVERIFY(!NuvShapeElement::getElementPath(&attr, outline));
    QVERIFY(outline.isEmpty());
}

// Path data a parser could loop on, and numbers that would overflow the
// meshes' floats: the drawing loads, keeping what precedes an error in a
// path and leaving out the shapes that reach too far.
void TestSvgDocument::hostileDrawingsKeepWhatIsValid_data()
{
    QTest::addColumn<QString>("body");
    QTest::addColumn<QRectF>("bounds");
    const QRectF square(0, 0, 10, 10);
    QTest::newRow("number after close path") << "<path d='M0 0 L10 0 L10 10 Z 5'/>" << square;
    QTest::newRow("numbers after close path") << "<path d='M0 0 L10 0 L10 10 z 5 5 5 5 L 90 90'/>" << square;
    QTest::newRow("unknown command") << "<path d='M0 0 L10 0 L10 10 X 50 50'/>" << square;
    QTest::newRow("signs without digits") << "<path d='M0 0 L10 0 L10 10 L - + . e'/>" << square;
    QTest::newRow("arc without flags") << "<path d='M0 0 L10 0 L10 10 A 5 5 0 2 2 50 50'/>" << square;
    QTest::newRow("coordinate far out") << "<path d='M0 0 L1e30 0 L0 5 Z'/><rect width='10' height='10'/>" << square;
    QTest::newRow("transforms overflowing") << "<g transform='scale(1e300)'><rect x='1' width='1e300' height='1'/></g>"
                                                "<rect width='10' height='10'/>"
                                            << square;
    QTest::newRow("huge arc radius") << "<path d='M0 0 A1e300 1e300 0 0 1 10 10 L0 10 Z'/>" << square;
    QTest::newRow("tiny drawing") << "<rect width='1e-200' height='1e-200'/><rect width='1e-200' height='2e-200'/>"
                                  << QRectF(0, 0, 1e-200, 2e-200);
}

void TestSvgDocument::hostileDrawingsKeepWhatIsValid()
{
    QFETCH(QString, body);
    QFETCH(QRectF, bounds);
    const auto doc = load(writeSvg("hostile.svg", drawing(body)));
    QVERIFY(doc);
    const QRectF got = doc->outline().boundingRect();
    QVERIFY(finite(got));
    const double unit = qMax(bounds.width(), bounds.height()) / 1000;
    QVERIFY2(qAbs(got.left() - bounds.left()) <= unit && qAbs(got.top() - bounds.top()) <= unit
                 && qAbs(got.right() - bounds.right()) <= unit && qAbs(got.bottom() - bounds.bottom()) <= unit,
             qPrintable(QString("%1,%2 %3x%4").arg(got.x()).arg(got.y()).arg(got.width()).arg(got.height())));
}

// A relative name is looked up in the media tree, as shapes store it.
void TestSvgDocument::boundOfMediaFile()
{
    const QString media = getDataPath() + "/media/";
    writeSvg("data/media/svg/01.Test/Bob's & Co.svg",
             drawing("<rect x='10' y='20' width='30' height='50'/>", "width='200' height='200' viewBox='0 0 100 100'"));
    QCOMPARE(getSVGBound("svg/01.Test/Bob's & Co.svg"), QSizeF(60, 100));
    QCOMPARE(getSVGBound(media + "svg/01.Test/Bob's & Co.svg"), QSizeF(60, 100));
    QVERIFY(getSVGBound("svg/01.Test/missing.svg").isEmpty());
    QVERIFY(getSVGBound("").isEmpty());
}

// The "svg" shape: the drawing stretched into the box, y turned up, holes
// kept; the same for a drawing of any proportions.
void TestSvgDocument::shapeOutlineFitsDrawingToBox()
{
    writeSvg("data/media/svg/01.Test/ring.svg",
             drawing("<path fill-rule='evenodd' d='M0,0 H100 V50 H0 Z M40,10 H60 V20 H40 Z'/>",
                     "width='100' height='50'"));
    NuvAttribute attr;
    attr.assign({{"shapetype", "svg"}, {"svgfile", "svg/01.Test/ring.svg"}, {"width", "80"}, {"height", "80"}});
    QPainterPath outline;
    QVERIFY(NuvShapeElement::getElementPath(&attr, outline));
    QCOMPARE(outline.boundingRect(), QRectF(-40, -40, 80, 80));
    // The hole lies near the drawing's top, which is +y in the box.
    QVERIFY(!outline.contains(QPointF(0, 16)));
    QVERIFY(outline.contains(QPointF(0, -16)));
    QVERIFY(outline.contains(QPointF(-30, 16)));

    attr.setAttrValue("svgfile", "svg/01.Test/missing.svg");
    QVERIFY(!NuvShapeElement::getElementPath(&attr, outline));
}

// A document's shape whose drawing crosses itself past the limit is not
// built, and the refusal goes to whoever tells the user.
void TestSvgDocument::shapeOfARefusedDrawingIsLeftOutAndTold()
{
    writeSvg("data/media/svg/01.Test/star.svg", drawing(starPolygon(3001, 700)));
    NuvAttribute attr;
    attr.assign({{"shapetype", "svg"}, {"svgfile", "svg/01.Test/star.svg"}, {"width", "80"}, {"height", "80"}});
    QSignalSpy told(&NuvOutlineNotice::instance(), &NuvOutlineNotice::refused);
    QPainterPath outline;
    QVERIFY(!NuvShapeElement::getElementPath(&attr, outline));
    QVERIFY(outline.isEmpty());
    QCOMPARE(told.count(), 1);
    QVERIFY(told.first().first().toString().contains(QLocale().toString(10000)));

    // A drawing that is only missing is not worth a message each time.
    attr.setAttrValue("svgfile", "svg/01.Test/missing.svg");
    QVERIFY(!NuvShapeElement::getElementPath(&attr, outline));
    QCOMPARE(told.count(), 1);
}

NUV_TEST_MAIN(TestSvgDocument)
#include "tst_svgdocument.moc"
