#include "nuvtestenv.h"

#include "nuvpresentation.h"
#include "nuvstrutil.h"
#include "qogreglwidget.h"

#include <QPainter>

// A text's "shadow" key gives it a soft drop shadow: darker, colourless
// pixels falling down and to the right of the letters, none without it.

namespace {

// A flat red text "Hi" in a 60 x 30 box; its text carries the given
// "shadow" value (none when empty).
QString documentXml(const QString& shadow, const QString& background = "backgroundtype='color' backgroundcolor='1,1,1,1'",
                    const QString& textType = "0")
{
    const QString shadowAttr = shadow.isEmpty() ? QString() : QString("shadow='%1'").arg(shadow);
    const QString node =
        QString("<node nodeid='2' name='Text' type='basenode' subtype='text' width='60' height='30' depth='1' "
                "animatestyle='0'><textelement text='Hi' font='DejaVu Sans' fontsize='200' type='%1' depth='4' "
                "fillcolor='1,0,0' charalign='1' %2/></node>")
            .arg(textType, shadowAttr);
    return QString("<presentation size='1280:720:Pixel:72:Pixel/Inch:1' background=\"%1\"><slide id='1' "
                   "name='main'>%2</slide></presentation>")
        .arg(escape("<node type='backgroundnode' " + background + "/>"), node);
}

struct Scene
{
    explicit Scene(const QString& xml) : doc(&view)
    {
        view.resize(640, 360);
        loaded = doc.initialize(xml);
        view.setNuvPresentation(&doc);
    }
    QImage render() { return view.renderImage(640, 360); }

    QOgreGLWidget view{nullptr, false};
    NuvPresentation doc;
    bool loaded = false;
};

// Pixels that are grey (no hue, darker than the background) and their
// centre; the red text and its antialiased edges have a strong hue.
struct Pixels
{
    int count = 0;
    QPointF centre;
};

template <typename Test>
Pixels find(const QImage& image, Test test)
{
    Pixels p;
    double sx = 0, sy = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (test(image.pixel(x, y))) {
                ++p.count;
                sx += x;
                sy += y;
            }
    if (p.count)
        p.centre = QPointF(sx / p.count, sy / p.count);
    return p;
}

bool isShadowGrey(QRgb px)
{
    const int hi = qMax(qRed(px), qMax(qGreen(px), qBlue(px)));
    const int lo = qMin(qRed(px), qMin(qGreen(px), qBlue(px)));
    return hi - lo <= 12 && hi < 235;
}

bool isRed(QRgb px)
{
    return qRed(px) >= 200 && qGreen(px) <= 40 && qBlue(px) <= 40;
}

} // namespace

class TestDropShadow : public QObject
{
    Q_OBJECT
private slots:
    void shadowFallsBelowRight_data();
    void shadowFallsBelowRight();
    void transparentExportKeepsShadowAlpha();
    void tilesMatchWholeRender();
};

void TestDropShadow::shadowFallsBelowRight_data()
{
    QTest::addColumn<QString>("shadow");
    QTest::addColumn<QString>("type");
    QTest::addColumn<bool>("shadowShown");
    QTest::newRow("2D text, shadow on") << "1" << "0" << true;
    QTest::newRow("3D text, shadow on") << "1" << "1" << true;
    QTest::newRow("shadow off") << "0" << "0" << false;
    QTest::newRow("no shadow key") << "" << "0" << false;
}

void TestDropShadow::shadowFallsBelowRight()
{
    QFETCH(QString, shadow);
    QFETCH(QString, type);
    QFETCH(bool, shadowShown);
    Scene s(documentXml(shadow, "backgroundtype='color' backgroundcolor='1,1,1,1'", type));
    QVERIFY(s.loaded);
    const QImage image = s.render();
    const Pixels red = find(image, isRed);
    QVERIFY(red.count > 500);
    const Pixels grey = find(image, isShadowGrey);
    if (!shadowShown) {
        QCOMPARE(grey.count, 0);
        return;
    }
    // A soft shadow: many pixels, of several shades, mostly down and right.
    QVERIFY2(grey.count > red.count / 4, qPrintable(QString("%1 grey, %2 red").arg(grey.count).arg(red.count)));
    QVERIFY(grey.centre.x() > red.centre.x() + 2);
    QVERIFY(grey.centre.y() > red.centre.y() + 2);
    QSet<int> shades;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (isShadowGrey(image.pixel(x, y)))
                shades.insert(qRed(image.pixel(x, y)));
    QVERIFY(shades.size() > 10);
    // The letters stay on top: what is red without a shadow is red with it.
    Scene plain(documentXml("0", "backgroundtype='color' backgroundcolor='1,1,1,1'", type));
    const QImage unshadowed = plain.render();
    int lost = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            lost += isRed(unshadowed.pixel(x, y)) && !isRed(image.pixel(x, y));
    QCOMPARE(lost, 0);
}

// Without a background the shadow is translucent black in the alpha
// channel, so it falls on whatever the picture is put over.
void TestDropShadow::transparentExportKeepsShadowAlpha()
{
    Scene s(documentXml("1"));
    QVERIFY(s.loaded);
    s.doc.SetUseBackGround(false);
    const QImage image = s.render();
    const Pixels shadow = find(image, [](QRgb px) {
        return qAlpha(px) > 0 && qAlpha(px) < 200 && qRed(px) < 30 && qGreen(px) < 30 && qBlue(px) < 30;
    });
    QVERIFY(shadow.count > 200);
    QCOMPARE(find(image, [](QRgb px) { return qAlpha(px) == 0; }).count > 640 * 300, true);
}

// A large export is rendered in tiles; the shadow of each tile takes the
// silhouette from its neighbours too, so stitched tiles show one shadow.
void TestDropShadow::tilesMatchWholeRender()
{
    Scene s(documentXml("1"));
    QVERIFY(s.loaded);
    s.view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&s.view, nuvtest::kPatienceMs));
    const int tw = 211, th = 157, cols = 3, rows = 2;
    QImage whole(tw * cols, th * rows, QImage::Format_ARGB32);
    s.view.renderToTexture(true, whole.width(), whole.height(), 0, 0, 1, 1);
    s.view.repaint();
    s.view.grabThumbnail(&whole, true);
    QImage stitched(whole.size(), QImage::Format_ARGB32);
    QPainter p(&stitched);
    for (int c = 0; c < cols; ++c)
        for (int r = 0; r < rows; ++r) {
            s.view.renderToTexture(true, tw, th, -c, -r, cols, rows);
            s.view.repaint();
            QImage tile(tw, th, QImage::Format_ARGB32);
            s.view.grabThumbnail(&tile, true);
            p.drawImage(c * tw, r * th, tile);
        }
    p.end();
    s.view.renderToTexture(false, 0, 0, 0, 0, 1, 1);
    QVERIFY(find(whole, isShadowGrey).count > 100);
    int differing = 0;
    for (int y = 0; y < whole.height(); ++y)
        for (int x = 0; x < whole.width(); ++x) {
            const QRgb a = whole.pixel(x, y), b = stitched.pixel(x, y);
            differing += std::abs(qRed(a) - qRed(b)) > 2 || std::abs(qGreen(a) - qGreen(b)) > 2 ||
                         std::abs(qBlue(a) - qBlue(b)) > 2;
        }
    QCOMPARE(differing, 0);
}

NUV_TEST_MAIN(TestDropShadow)
#include "tst_dropshadow.moc"
