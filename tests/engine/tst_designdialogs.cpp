/*
 * Qt Test cases that drive the polygon design dialog and the model setup dialog through their
 * widgets and check what they hand back. Mouse steps written as text rows are parsed into Step
 * values and replayed on the canvas by run. The dialog is then accepted and its polygon strings
 * and size are compared. Other cases call the design's press, release and close methods directly,
 * read polygons back from an attribute set, and answer the file prompt through a handler installed
 * for one test and replaced at its end. The last case checks that shape paths built from designed
 * points keep y pointing up.
 */
#include "nuvtestenv.h"

#include "nuvattribute.h"
#include "nuvmodelsetup.h"
#include "nuvpaths.h"
#include "nuvpolygondesign.h"
#include "nuvshapeelement.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QPainterPath>
#include <QPushButton>

Q_DECLARE_METATYPE(QVector<QPoint>)

namespace {

// A mouse action on the canvas: c click, d double click, r right click,
// m drag from the point to the next one.
struct Step
{
    // One of the letters c, d, r or m; run's switch has no default, so any other letter does
    // nothing.
    char kind;
    // Position in the canvas widget's own pixels, before the dialog maps it to design points.
    QPoint at;
};

// Steps are replayed in order. An 'm' step takes the following step as its drag target and
// advances the index past it, so an 'm' must never be last, and that following step's kind is
// ignored. For example, "m250,150 m300,100" presses at 250,150, moves to 300,100 and releases
// there as one drag.
void run(QWidget* canvas, const QVector<Step>& steps)
{
    for (int i = 0; i < steps.size(); ++i) {
        const Step& s = steps[i];
        switch (s.kind) {
        case 'c': QTest::mouseClick(canvas, Qt::LeftButton, Qt::NoModifier, s.at); break;
        case 'r': QTest::mouseClick(canvas, Qt::RightButton, Qt::NoModifier, s.at); break;
        case 'd':
            // A plain click comes before the double click, so the pair looks like the press and
            // release that lead into a real double click.
            QTest::mouseClick(canvas, Qt::LeftButton, Qt::NoModifier, s.at);
            QTest::mouseDClick(canvas, Qt::LeftButton, Qt::NoModifier, s.at);
            break;
        case 'm': {
            QTest::mousePress(canvas, Qt::LeftButton, Qt::NoModifier, s.at);
            const QPoint to = steps[++i].at;
            // The event is built by hand so that the move reports the left button as held (the
            // buttons argument) while no button changes (the button argument), which is what a
            // drag needs.
            QMouseEvent move(QEvent::MouseMove, to, canvas->mapToGlobal(to), Qt::NoButton, Qt::LeftButton,
                             Qt::NoModifier);
            QApplication::sendEvent(canvas, &move);
            QTest::mouseRelease(canvas, Qt::LeftButton, Qt::NoModifier, to);
            break;
        }
        }
    }
}

} // namespace

class TestDesignDialogs : public QObject
{
    Q_OBJECT
private slots:
    void designerDrawsPolygons_data();
    void designerDrawsPolygons();
    void sizeBoxesScaleTheDesign();
    void designReadBackFromElement();
    void modelSetupAnswersFileAndOption();
    void designedOutlinesKeepTheirTopUp_data();
    void designedOutlinesKeepTheirTopUp();
};

// Canvas pixels (400 x 400, the centre at 200, 200) become points from the
// centre with y up, on a 10-pixel grid.
void TestDesignDialogs::designerDrawsPolygons_data()
{
    QTest::addColumn<bool>("solid");
    QTest::addColumn<QString>("steps");
    QTest::addColumn<QStringList>("polygons");
    QTest::addColumn<QSizeF>("size");
    // Worked example: pixel 150,150 becomes -50,50 (x 150 - 200, y 200 - 150), and 200,252 gives y
    // -52, which the grid snaps to -50. The bounds of -50..50 on both axes give the size 100 x
    // 100.
    QTest::newRow("triangle") << false << "c150,150 c250,150 d200,252" << QStringList{"-50,50;50,50;0,-50"}
                              << QSizeF(100, 100);
    QTest::newRow("two polygons")
        << false << "c100,100 c140,100 d120,140 c300,300 c340,300 d320,340"
        << QStringList{"-100,100;-60,100;-80,60", "100,-100;140,-100;120,-140"} << QSizeF(240, 240);
    // The drag picks up the point at 250,150 (50,50) and drops it at 300,100, which becomes
    // 100,100. The bounds are then x -50..100 and y -50..100, so the size is 150 x 150.
    QTest::newRow("drag a point") << false << "c150,150 c250,150 d200,250 m250,150 m300,100"
                                  << QStringList{"-50,50;100,100;0,-50"} << QSizeF(150, 150);
    // The right click on 250,250 removes the third point (50,-50) and leaves three points, still
    // enough for a polygon.
    QTest::newRow("remove a point") << false << "c150,150 c250,150 c250,250 d150,250 r250,250"
                                    << QStringList{"-50,50;50,50;-50,-50"} << QSizeF(100, 100);
    // With no double click the polygon is never closed, but its three points still count when Ok
    // is pressed.
    QTest::newRow("unclosed counts") << false << "c150,150 c250,150 c200,250" << QStringList{"-50,50;50,50;0,-50"}
                                     << QSizeF(100, 100);
    // Two points make no polygon, yet the size still comes from their bounds: 100 wide and 0 high.
    QTest::newRow("two points are no polygon") << false << "c150,150 d250,150" << QStringList() << QSizeF(100, 0);
    // The later click at 300,300 adds nothing to the profile already closed by the double click.
    // The four points span x 0..60 and y -100..100, giving 60 x 200.
    QTest::newRow("solid profile") << true << "c200,300 c260,300 c230,100 d200,100 c300,300"
                                   << QStringList{"0,-100;60,-100;30,100;0,100"} << QSizeF(60, 200);
    // The first click lies at x -100, left of the axis, yet the stored point is 0,-100, so a
    // solid's point is kept at the axis.
    QTest::newRow("solid stays right of the axis") << true << "c100,300 c260,300 d230,100"
                                                   << QStringList{"0,-100;60,-100;30,100"} << QSizeF(60, 200);
}

void TestDesignDialogs::designerDrawsPolygons()
{
    QFETCH(bool, solid);
    QFETCH(QString, steps);
    QFETCH(QStringList, polygons);
    QFETCH(QSizeF, size);
    NuvPolygonDesign design;
    design.m_bSolid = solid;
    // The dialog is shown so that the canvas has its geometry before mouse events reach it.
    design.show();
    QWidget* canvas = nuvtest::formWidget<QWidget>(design, "canvas");
    QVector<Step> parsed;
    // Each word is a kind letter followed by "x,y", for example "c150,150".
    for (const QString& s : steps.split(' ')) {
        const QStringList xy = s.mid(1).split(',');
        parsed.append({s[0].toLatin1(), QPoint(xy[0].toInt(), xy[1].toInt())});
    }
    run(canvas, parsed);
    // Results are read only after Ok accepts the dialog and the fields have been filled.
    nuvtest::formWidget<QDialogButtonBox>(design, "buttonBox")->button(QDialogButtonBox::Ok)->click();
    QCOMPARE(design.result(), int(QDialog::Accepted));
    QCOMPARE(design.m_polygons, polygons);
    QCOMPARE(QSizeF(design.m_dWidth, design.m_dHeight), size);
}

// Editing the width scales the design about its centre (a profile about
// the axis); the boxes always show the bounds.
void TestDesignDialogs::sizeBoxesScaleTheDesign()
{
    for (bool solid : {false, true}) {
        NuvPolygonDesign design;
        design.m_bSolid = solid;
        // The comma operator runs pressAt and then release for each point. The points become
        // 0,-100, 60,-100 and 60,0, so the boxes show 60 x 100.
        for (const QPointF& p : {QPointF(200, 300), QPointF(260, 300), QPointF(260, 200)})
            design.pressAt(p), design.release();
        design.closePolygon();
        auto* width = nuvtest::formWidget<QDoubleSpinBox>(design, "spinWidth");
        QCOMPARE(width->value(), 60.0);
        QCOMPARE(nuvtest::formWidget<QDoubleSpinBox>(design, "spinHeight")->value(), 100.0);
        // Doubling the width scales a freehand design about its centre x 30 (span -30..90) but a
        // solid's profile about the axis x 0 (span 0..120). The height stays 100.
        width->setValue(120);
        design.accept();
        QCOMPARE(design.m_dWidth, 120.0);
        QCOMPARE(design.m_polygons, QStringList{solid ? "0,-100;120,-100;120,0" : "-30,-100;90,-100;90,0"});
    }
}

void TestDesignDialogs::designReadBackFromElement()
{
    NuvAttribute element;
    element.setAttrValue("polygon0", "-50,50;50,50;0,-50");
    // The "x" is no number, so polygon1 is dropped whole, while polygon0 and polygon2 are kept in
    // order.
    element.setAttrValue("polygon1", "1,1;2,x");
    element.setAttrValue("polygon2", "10,10;20,10;20,20");
    NuvPolygonDesign design;
    design.setElement(&element);
    design.accept();
    QCOMPARE(design.m_polygons, (QStringList{"-50,50;50,50;0,-50", "10,10;20,10;20,20"}));
    // Only well-formed pairs survive: "1,2" and "5,6". The "3" has one value and "x,4" is not
    // numeric.
    QCOMPARE(NuvShapeElement::parsePolygon("1,2;3;x,4;5,6").size(), 2);
}

// The file chosen with Browse comes back in the form documents store
// (relative inside the media tree), with the chosen option.
void TestDesignDialogs::modelSetupAnswersFileAndOption()
{
    const QString inMedia = getDataPath() + "/media/models/robot.obj";
    // The lambda captures inMedia by reference, so the default handler must be put back before
    // this function returns.
    NuvPrompt::setHandler([&](const NuvPromptRequest& r) -> std::optional<QVariant> {
        if (r.kind == NuvPromptRequest::OpenFile)
            return inMedia;
        return nuvtest::defaultAnswer(r);
    });
    NuvModelSetup setup;
    QPushButton* ok = nuvtest::formWidget<QDialogButtonBox>(setup, "buttonBox")->button(QDialogButtonBox::Ok);
    // Ok stays disabled until a file has been chosen.
    QVERIFY(!ok->isEnabled());
    QTest::mouseClick(nuvtest::formWidget<QPushButton>(setup, "btn_browse"), Qt::LeftButton);
    QVERIFY(ok->isEnabled());
    auto* option = nuvtest::formWidget<QComboBox>(setup, "cmbOption");
    // The option list starts at index 2.
    QCOMPARE(option->currentIndex(), 2);
    option->setCurrentIndex(1);
    QString file;
    int chosen = -1;
    setup.getSel(file, chosen);
    // A file inside the media tree comes back relative to it.
    QCOMPARE(file, QString("models/robot.obj"));
    QCOMPARE(chosen, 1);
    // A path outside the media tree, typed in directly, comes back unchanged, with its apostrophe
    // and spaces.
    nuvtest::formWidget<QLineEdit>(setup, "edFile")->setText("/elsewhere/Tom's car.fbx");
    setup.getSel(file, chosen);
    QCOMPARE(file, QString("/elsewhere/Tom's car.fbx"));
    nuvtest::installDefaultHandler();
}

// Designed points have y up, like the outlines: a design wide at its top
// stays wide at the top; a solid's front view is its profile and the
// profile's mirror image.
void TestDesignDialogs::designedOutlinesKeepTheirTopUp_data()
{
    QTest::addColumn<QString>("type");
    // Worked example for the freehand row: the points scaled into 40 x 20 put the bottom corner at
    // -20,-10. In the band at y -9 the slanted edge runs from x -19 to -17, so the slice spans
    // -20..-17 and its centre is -18.5. The solid row mirrors its profile, so its foot is centred
    // on 0.
    QTest::addColumn<double>("foot"); // the middle of the outline near its bottom
    QTest::newRow("freehand") << "custom" << -18.5;
    QTest::newRow("solid") << "custom1" << 0.0;
}

void TestDesignDialogs::designedOutlinesKeepTheirTopUp()
{
    QFETCH(QString, type);
    QFETCH(double, foot);
    NuvAttribute a;
    a.setAttrValue("shapetype", type);
    a.setAttrValue("width", "40");
    a.setAttrValue("height", "20");
    a.setAttrValue("polygon0", "0,50;60,50;0,-50");
    QPainterPath path;
    QVERIFY(NuvShapeElement::getElementPath(&a, path));
    // These sit just inside the outline's height of 20, that is y -10..10.
    const double top = 9, bottom = -9;
    // Returns the bounding box of the path cut by a band 1 unit high and 60 wide, centred on x 0
    // at height y.
    auto widthAt = [&](double y) {
        QRectF slice = path.intersected([&] {
                               QPainterPath band;
                               band.addRect(QRectF(-30, y - 0.5, 60, 1));
                               return band;
                           }())
                           .boundingRect();
        return slice;
    };
    // A shape that is wide at its top must be more than three times as wide there as near its
    // bottom; a flipped path fails this.
    QVERIFY(widthAt(top).width() > widthAt(bottom).width() * 3);
    QVERIFY2(qAbs(widthAt(bottom).center().x() - foot) < 0.5, qPrintable(QString::number(widthAt(bottom).center().x())));
}

NUV_TEST_MAIN(TestDesignDialogs)
#include "tst_designdialogs.moc"
