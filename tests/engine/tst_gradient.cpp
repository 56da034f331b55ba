/*
 * Tests NuvGradient, which reads and writes a gradient define of the form <custome type angle
 * stops>. The tests check that setInfo followed by getInfo gives back a define unchanged, that
 * faulty input is read back to a fallback, which brush toBrush builds for a rectangle, and how the
 * editor's controls act. Editor tests never show a dialog: answerEditor installs a NuvPrompt
 * handler that works the controls when the Exec request arrives and returns the dialog result.
 * Controls are found by object name. cleanup puts the default handler back and empties the prompt
 * log, so one test's answers and log never reach the next.
 */
#include "nuvtestenv.h"

#include "nuvgradient.h"
#include "nuvintspinbox.h"

#include <QComboBox>
#include <QPainter>
#include <QPushButton>
#include <QTableWidget>
#include <QToolButton>

namespace {

// What getInfo is expected to give when nothing readable was set: linear (type 0), angle 90, and
// white at 0 fading to mid grey at 1.
const QString kDefault = "<custome type='0' angle='90' stops='0:1,1,1,1;1:0.5,0.5,0.5,1'/>";

// Answers the editor's Exec request with what drive returns (after it has
// worked the editor's controls) and every colour request with colour.
void answerEditor(std::function<int(NuvGradient*)> drive, const QColor& colour = QColor())
{
    // drive and colour are captured by value, so the handler outlives the call. Any other request
    // kind, or an Exec for a dialog that is not a NuvGradient, falls through to the shared default
    // answer.
    NuvPrompt::setHandler([=](const NuvPromptRequest& r) -> std::optional<QVariant> {
        if (r.kind == NuvPromptRequest::Color)
            return QVariant(colour);
        if (r.kind == NuvPromptRequest::Exec) {
            if (auto* editor = qobject_cast<NuvGradient*>(r.dialog))
                return drive(editor);
        }
        return nuvtest::defaultAnswer(r);
    });
}

QTableWidget* stopTable(NuvGradient* g)
{
    // findChild searches all descendants by object name, so the stops table is found wherever the
    // editor lays it out.
    return g->findChild<QTableWidget*>("tbl_Stops");
}

void clickColourOfRow(NuvGradient* g, int row)
{
    // Column 1 of each stop row holds a QToolButton; in these tests clicking it leads to a Color
    // request that the installed handler answers.
    qobject_cast<QToolButton*>(stopTable(g)->cellWidget(row, 1))->click();
}

void click(NuvGradient* g, const char* name)
{
    g->findChild<QPushButton*>(name)->click();
}

// Painted pixels come from interpolation and rounding, so each channel gets a tolerance: red 253
// against 255 passes at the default 3.
bool near(const QColor& a, const QColor& b, int tolerance = 3)
{
    return qAbs(a.red() - b.red()) <= tolerance && qAbs(a.green() - b.green()) <= tolerance
        && qAbs(a.blue() - b.blue()) <= tolerance && qAbs(a.alpha() - b.alpha()) <= tolerance;
}

} // namespace

class TestGradient : public QObject
{
    Q_OBJECT
private slots:
    void cleanup();
    void roundTrip_data();
    void roundTrip();
    void readsFaultyDefines_data();
    void readsFaultyDefines();
    void brushGeometry_data();
    void brushGeometry();
    void brushPaints();
    void editorShowsDefine();
    void acceptedEditsReachDefine();
    void cancelKeepsDefine();
    void stopCountStaysInRange();
};

// Runs after every test function, so a handler installed by answerEditor never leaks into the next
// test.
void TestGradient::cleanup()
{
    nuvtest::installDefaultHandler();
    NuvPrompt::clearLog();
}

void TestGradient::roundTrip_data()
{
    QTest::addColumn<QString>("define");
    // Every row is already in the exact form getInfo writes. Colour channels are shortest
    // decimals, as 0.501961 for 128 of 255. Two stops at 0.5 stay in their given order, and eight
    // stops is the most kept.
    QTest::newRow("default") << kDefault;
    QTest::newRow("radial, channel fractions")
        << "<custome type='1' angle='90' stops='0:0.501961,0,1,0.25;0.3:1,0.2,0.4,1;1:0,0,0,0'/>";
    QTest::newRow("angle 0") << "<custome type='0' angle='0' stops='0:0,0,0,1;1:1,1,1,1'/>";
    QTest::newRow("angle 359, hard edge")
        << "<custome type='0' angle='359' stops='0:1,0,0,1;0.5:1,0,0,1;0.5:0,0,1,1;1:0,0,1,1'/>";
    QTest::newRow("eight stops")
        << "<custome type='0' angle='45' stops='0:0,0,0,1;0.1:0.1,0,0,1;0.2:0.2,0,0,1;0.3:0.3,0,0,1;"
           "0.4:0.4,0,0,1;0.5:0.5,0,0,1;0.6:0.6,0,0,1;1:1,1,1,1'/>";
}

void TestGradient::roundTrip()
{
    QFETCH(QString, define);
    NuvGradient g;
    g.setInfo(define);
    QCOMPARE(g.getInfo(), define);
}

void TestGradient::readsFaultyDefines_data()
{
    QTest::addColumn<QString>("define");
    // read is what getInfo must give after define was set.
    QTest::addColumn<QString>("read");
    QTest::newRow("empty") << "" << kDefault;
    QTest::newRow("not xml") << "textures/effect1.jpg" << kDefault;
    QTest::newRow("other element") << "<multexture texture1='a.png'/>" << kDefault;
    // An unknown type falls back to 0 and an unreadable angle to 90, while the readable stops are
    // kept.
    QTest::newRow("unknown type and angle")
        << "<custome type='7' angle='steep' stops='0:0,0,0,1;1:1,1,1,1'/>"
        << "<custome type='0' angle='90' stops='0:0,0,0,1;1:1,1,1,1'/>";
    // With fewer than two readable stops the default stops come back, but the readable type and
    // angle stay.
    QTest::newRow("one readable stop")
        << "<custome type='1' angle='30' stops='0:0,0,0,1;half:1,1,1,1'/>"
        << "<custome type='1' angle='30' stops='0:1,1,1,1;1:0.5,0.5,0.5,1'/>";
    // Empty pieces, pieces with too few channels, pieces without a colon, and a nan channel are
    // each dropped on their own.
    QTest::newRow("bad entries skipped")
        << "<custome type='0' angle='90' stops='0:0,0,0,1;;0.5:1,1;0.7;0.6:1,nan,0,1;1:1,1,1,1'/>"
        << "<custome type='0' angle='90' stops='0:0,0,0,1;1:1,1,1,1'/>";
    // Positions and channels are clamped to 0..1 and the stops sorted, and a missing alpha reads
    // as 1: 1.5:2,0.5,-1 becomes 1:1,0.5,0,1.
    QTest::newRow("unsorted, clamped, no alpha")
        << "<custome type='0' angle='90' stops='1.5:2,0.5,-1;-0.5:0,0,0,1'/>"
        << "<custome type='0' angle='90' stops='0:0,0,0,1;1:1,0.5,0,1'/>";
    QTest::newRow("angle wraps") << "<custome type='0' angle='450' stops=''/>" << kDefault;
    // -90.4 rounds to -90, and adding 360 wraps it to 270; 450 in the row above likewise wraps to
    // 90.
    QTest::newRow("negative angle")
        << "<custome type='0' angle='-90.4' stops=''/>"
        << "<custome type='0' angle='270' stops='0:1,1,1,1;1:0.5,0.5,0.5,1'/>";
    QTest::newRow("ten stops keep eight")
        << "<custome type='0' angle='90' stops='0:0,0,0,1;0.1:0,0,0,1;0.2:0,0,0,1;0.3:0,0,0,1;0.4:0,0,0,1;"
           "0.5:0,0,0,1;0.6:0,0,0,1;0.7:0,0,0,1;0.8:0,0,0,1;0.9:0,0,0,1'/>"
        << "<custome type='0' angle='90' stops='0:0,0,0,1;0.1:0,0,0,1;0.2:0,0,0,1;0.3:0,0,0,1;0.4:0,0,0,1;"
           "0.5:0,0,0,1;0.6:0,0,0,1;0.7:0,0,0,1'/>";
    // Reading stops at a bound, however many pieces follow: stops after
    // millions of pieces that read as none are not reached.
    const QString stops = "<custome type='0' angle='90' stops='%1'/>";
    const QString far = "0:1,0,0,1;1:0,0,1,1";
    QTest::newRow("stops after millions of pieces")
        << stops.arg(QString("x;").repeated(5000000) + far) << kDefault;
    QTest::newRow("stops after millions of empty pieces") << stops.arg(QString(5000000, ';') + far) << kDefault;
    // Unreadable pieces count toward kMaxEntries, so the two good stops lying past the bound are
    // not read and the default comes back.
    QTest::newRow("stops after the bound of pieces")
        << stops.arg(QString("x;").repeated(NuvGradient::kMaxEntries) + far) << kDefault;
    // Two pieces short of the bound leaves exactly room for the two readable stops, which are then
    // kept.
    QTest::newRow("stops within the bound of pieces")
        << stops.arg(QString("x;").repeated(NuvGradient::kMaxEntries - 2) + far) << stops.arg("0:1,0,0,1;1:0,0,1,1");
    // One piece of 3000 commas is dropped by itself, and its neighbours are still read.
    QTest::newRow("one piece of thousands of commas")
        << stops.arg("0:0,0,0,1;0.5:" + QString(3000, ',') + ";1:1,1,1,1") << stops.arg("0:0,0,0,1;1:1,1,1,1");
    // Only trailing spaces push the define past kMaxDefineChars, yet it reads as the default, so
    // length is judged before the stops are.
    QTest::newRow("a define longer than the editor writes")
        << stops.arg("0:1,0,0,1;1:0,0,1,1") + QString(NuvGradient::kMaxDefineChars, ' ') << kDefault;
}

void TestGradient::readsFaultyDefines()
{
    QFETCH(QString, define);
    QFETCH(QString, read);
    NuvGradient g;
    // A define different from the default is set first. A row expecting kDefault then shows that a
    // faulty define replaces the earlier one rather than leaving it.
    g.setInfo("<custome type='1' angle='10' stops='0:0,1,0,1;1:0,0,1,1'/>");
    g.setInfo(define);
    QCOMPARE(g.getInfo(), read);
}

void TestGradient::brushGeometry_data()
{
    QTest::addColumn<QString>("define");
    QTest::addColumn<QRectF>("rect");
    QTest::addColumn<int>("type");
    QTest::addColumn<QPointF>("start"); // linear start, or radial centre
    QTest::addColumn<QPointF>("end");   // linear end, or (radius, 0)
    QTest::addColumn<int>("stops");

    // The centre of this rectangle is (60, 45), the reference for the expected points below.
    const QRectF wide(10, 20, 100, 50);
    // An empty define gives angle 90, which runs from top centre (60, 20) to bottom centre (60,
    // 70).
    QTest::newRow("default top to bottom")
        << "" << wide << int(QGradient::LinearGradient) << QPointF(60, 20) << QPointF(60, 70) << 2;
    QTest::newRow("angle 0 left to right")
        << "<custome type='0' angle='0' stops='0:0,0,0,1;0.5:1,0,0,1;1:1,1,1,1'/>" << wide
        << int(QGradient::LinearGradient) << QPointF(10, 45) << QPointF(110, 45) << 3;
    QTest::newRow("angle 180 right to left")
        << "<custome type='0' angle='180' stops='0:0,0,0,1;1:1,1,1,1'/>" << wide
        << int(QGradient::LinearGradient) << QPointF(110, 45) << QPointF(10, 45) << 2;
    // On a square, 45 degrees runs from corner (0, 0) to corner (100, 100).
    QTest::newRow("angle 45 corner to corner")
        << "<custome type='0' angle='45' stops='0:0,0,0,1;1:1,1,1,1'/>" << QRectF(0, 0, 100, 100)
        << int(QGradient::LinearGradient) << QPointF(0, 0) << QPointF(100, 100) << 2;
    // Five stops with repeated positions 0 and 1 all reach the brush; ties are not merged.
    QTest::newRow("ties keep every stop")
        << "<custome type='0' angle='0' stops='0:0,0,0,1;0:1,0,0,1;1:0,1,0,1;1:1,1,1,1;1:0,0,1,1'/>" << wide
        << int(QGradient::LinearGradient) << QPointF(10, 45) << QPointF(110, 45) << 5;
    // The radius is the half diagonal from centre (30, 40): sqrt(30² + 40²) = 50, so the gradient
    // reaches the corners. The angle plays no part.
    QTest::newRow("radial reaches corners")
        << "<custome type='1' angle='45' stops='0:0,0,0,1;1:1,1,1,1'/>" << QRectF(0, 0, 60, 80)
        << int(QGradient::RadialGradient) << QPointF(30, 40) << QPointF(50, 0) << 2;
}

void TestGradient::brushGeometry()
{
    QFETCH(QString, define);
    QFETCH(QRectF, rect);
    QFETCH(int, type);
    QFETCH(QPointF, start);
    QFETCH(QPointF, end);
    QFETCH(int, stops);

    const QBrush brush = NuvGradient::toBrush(define, rect);
    const QGradient* gradient = brush.gradient();
    QVERIFY(gradient);
    QCOMPARE(int(gradient->type()), type);
    QCOMPARE(gradient->stops().size(), stops);
    // Manhattan distance under 1e-6 accepts floating point error in the computed points.
    auto samePoint = [](const QPointF& a, const QPointF& b) { return (a - b).manhattanLength() < 1e-6; };
    if (type == QGradient::LinearGradient) {
        // The type already compared decides which subclass the gradient is cast to.
        const auto* linear = static_cast<const QLinearGradient*>(gradient);
        QVERIFY2(samePoint(linear->start(), start), qPrintable(QString("start %1,%2")
                                                                   .arg(linear->start().x())
                                                                   .arg(linear->start().y())));
        QVERIFY(samePoint(linear->finalStop(), end));
    } else {
        const auto* radial = static_cast<const QRadialGradient*>(gradient);
        QVERIFY(samePoint(radial->center(), start));
        // end.x() carries the expected radius for radial rows.
        QCOMPARE(radial->radius(), end.x());
    }
}

// What the brush paints: stop colours with their alpha at the right places.
void TestGradient::brushPaints()
{
    QImage image(100, 50, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    const QString define = "<custome type='0' angle='0' stops='0:1,0,0,1;0.5:0,1,0,0.501961;1:0,0,1,1'/>";
    painter.fillRect(image.rect(), NuvGradient::toBrush(define, image.rect()));
    painter.end();
    // At angle 0 over 100 px, x = 0 is the red stop and x = 50 is the green stop with alpha 128.
    // That stop gets a wider tolerance, since its alpha is interpolated too.
    QVERIFY(near(image.pixelColor(0, 25), QColor(255, 0, 0)));
    QVERIFY(near(image.pixelColor(50, 10), QColor(0, 255, 0, 128), 6));
    QVERIFY(near(image.pixelColor(99, 40), QColor(0, 0, 255)));

    // Two stops at one position make a hard edge in the order given.
    const QString edge = "<custome type='0' angle='0' stops='0:1,0,0,1;0.5:1,0,0,1;0.5:0,0,1,1;1:0,0,1,1'/>";
    // The same painter is begun again after end(), painting over the first image.
    painter.begin(&image);
    painter.fillRect(image.rect(), NuvGradient::toBrush(edge, image.rect()));
    painter.end();
    QVERIFY(near(image.pixelColor(20, 25), QColor(255, 0, 0)));
    // x = 48 and x = 52 lie either side of the 0.5 edge, so each takes its own side's colour
    // without blending.
    QVERIFY(near(image.pixelColor(48, 25), QColor(255, 0, 0)));
    QVERIFY(near(image.pixelColor(52, 25), QColor(0, 0, 255)));
    QVERIFY(near(image.pixelColor(80, 25), QColor(0, 0, 255)));

    const QImage radial = [&] {
        QImage img(60, 60, QImage::Format_ARGB32);
        QPainter p(&img);
        // Both stops are opaque, so fillRect covers the image, which is never filled first.
        p.fillRect(img.rect(), NuvGradient::toBrush("<custome type='1' angle='0' stops='0:1,1,1,1;1:0,0,0,1'/>",
                                                    img.rect()));
        return img;
    }();
    QVERIFY(near(radial.pixelColor(30, 30), Qt::white, 8));
    // The corner lies at the radius, about 42.4 px from the centre, so it takes the black stop at
    // 1.
    QVERIFY(near(radial.pixelColor(0, 0), Qt::black, 8));
    // Both points are 25 px from the centre, so a radial brush must paint them alike.
    QCOMPARE(radial.pixelColor(30, 5), radial.pixelColor(5, 30));
}

void TestGradient::editorShowsDefine()
{
    NuvGradient g;
    g.setInfo("<custome type='1' angle='30' stops='0:1,0,0,1;0.2345:0,1,0,1;1:0,0,1,1'/>");
    QCOMPARE(g.findChild<QComboBox*>("cmb_Type")->currentIndex(), 1);
    auto* angle = g.findChild<NuvIntSpinBox*>("edAngle");
    QCOMPARE(angle->value(), 30);
    // A radial type (index 1) disables the angle control.
    QVERIFY(!angle->isEnabled());
    QCOMPARE(stopTable(&g)->rowCount(), 3);
    // Column 0 of a stop row is a QDoubleSpinBox holding the position.
    QVERIFY(qAbs(qobject_cast<QDoubleSpinBox*>(stopTable(&g)->cellWidget(1, 0))->value() - 0.2345) < 0.001);

    // Filling the controls (which round to their decimals) must not write back into the define.
    QCOMPARE(g.getInfo(), QString("<custome type='1' angle='30' stops='0:1,0,0,1;0.2345:0,1,0,1;1:0,0,1,1'/>"));
    // The empty define resets to the two default stops and to linear, which enables the angle
    // again.
    g.setInfo("");
    QCOMPARE(stopTable(&g)->rowCount(), 2);
    QVERIFY(angle->isEnabled());
}

void TestGradient::acceptedEditsReachDefine()
{
    // Passed to setup to check that the editor is reparented to it.
    QWidget parent;
    NuvGradient g;
    g.setInfo("");
    answerEditor(
        [](NuvGradient* editor) {
            editor->findChild<NuvIntSpinBox*>("edAngle")->setValue(45);
            click(editor, "btn_AddStop");                   // 0.5, halfway between white and grey
            clickColourOfRow(editor, 0);                     // the first stop becomes half-transparent red
            // The expected define keeps the added stop at 0.5, so row 1 is still the grey stop at
            // 1, and here it moves to 0.8.
            qobject_cast<QDoubleSpinBox*>(stopTable(editor)->cellWidget(1, 0))->setValue(0.8);
            return int(QDialog::Accepted);
        },
        QColor(255, 0, 0, 128));
    // An Accepted result makes setup return true and write the controls into the define.
    QVERIFY(g.setup(&parent));
    QCOMPARE(g.getInfo(),
             QString("<custome type='0' angle='45' stops='0:1,0,0,0.501961;0.5:0.75,0.75,0.75,1;0.8:0.5,0.5,0.5,1'/>"));
    QCOMPARE(g.parentWidget(), &parent);

    QVERIFY(!NuvPrompt::log().isEmpty());
    // The first logged request is the Exec of g itself, so setup runs this editor through
    // NuvPrompt.
    QCOMPARE(NuvPrompt::log().first().kind, NuvPromptRequest::Exec);
    QCOMPARE(NuvPrompt::log().first().dialog, static_cast<QDialog*>(&g));

    // Radial switches the angle off; a cancelled colour changes nothing.
    answerEditor([](NuvGradient* editor) {
        editor->findChild<QComboBox*>("cmb_Type")->setCurrentIndex(1);
        // No colour is given, so the handler answers with an invalid QColor.
        clickColourOfRow(editor, 0);
        return int(QDialog::Accepted);
    });
    QVERIFY(g.setup(nullptr));
    // The controls keep their state after the dialog is accepted.
    QVERIFY(!g.findChild<NuvIntSpinBox*>("edAngle")->isEnabled());
    QCOMPARE(g.getInfo(),
             QString("<custome type='1' angle='45' stops='0:1,0,0,0.501961;0.5:0.75,0.75,0.75,1;0.8:0.5,0.5,0.5,1'/>"));
}

void TestGradient::cancelKeepsDefine()
{
    const QString define = "<custome type='0' angle='10' stops='0:0,0,0,1;1:1,1,1,1'/>";
    NuvGradient g;
    g.setInfo(define);
    answerEditor(
        [](NuvGradient* editor) {
            editor->findChild<QComboBox*>("cmb_Type")->setCurrentIndex(1);
            click(editor, "btn_AddStop");
            clickColourOfRow(editor, 0);
            return int(QDialog::Rejected);
        },
        Qt::red);
    // Rejected makes setup return false, and the define, type and stop rows are put back to what
    // they were before.
    QVERIFY(!g.setup(nullptr));
    QCOMPARE(g.getInfo(), define);
    QCOMPARE(g.findChild<QComboBox*>("cmb_Type")->currentIndex(), 0);
    QCOMPARE(stopTable(&g)->rowCount(), 2);
}

void TestGradient::stopCountStaysInRange()
{
    NuvGradient g;
    g.setInfo("<custome type='0' angle='90' stops='0:0,0,0,1;0.5:1,0,0,1;1:1,1,1,1'/>");
    auto* add = g.findChild<QPushButton*>("btn_AddStop");
    auto* remove = g.findChild<QPushButton*>("btn_RemoveStop");

    // The selected stop is the one removed.
    stopTable(&g)->selectRow(1);
    remove->click();
    QCOMPARE(g.getInfo(), QString("<custome type='0' angle='90' stops='0:0,0,0,1;1:1,1,1,1'/>"));
    // At two stops remove is disabled, and a further click leaves both rows.
    QVERIFY(!remove->isEnabled());
    remove->click();
    QCOMPARE(stopTable(&g)->rowCount(), 2);

    // Only six of the ten clicks add a stop, up to MaxStops. Each fills the leftmost widest gap:
    // 0.5, then 0.25 and 0.75, then 0.125, 0.375 and 0.625, so 0.875 is never reached.
    for (int i = 0; i < 10; ++i)
        add->click();
    QCOMPARE(stopTable(&g)->rowCount(), int(NuvGradient::MaxStops));
    QVERIFY(!add->isEnabled());
    QVERIFY(remove->isEnabled());
    // Added stops fill the widest gaps with the colour already there.
    QCOMPARE(g.getInfo(), QString("<custome type='0' angle='90' stops='0:0,0,0,1;0.125:0.125,0.125,0.125,1;"
                                  "0.25:0.25,0.25,0.25,1;0.375:0.375,0.375,0.375,1;0.5:0.5,0.5,0.5,1;"
                                  "0.625:0.625,0.625,0.625,1;0.75:0.75,0.75,0.75,1;1:1,1,1,1'/>"));
}

NUV_TEST_MAIN(TestGradient)
#include "tst_gradient.moc"
