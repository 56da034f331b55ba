/*
 * Exercises the colour picker pieces through their public interfaces: the hue ring and triangle,
 * the colour viewer, the panel that combines them with six number boxes and a dialog button, and
 * the screen picker. Each test drives a widget with direct setColor calls, synthesized mouse or
 * key events, or spin box edits. It then counts colorChanged emissions with QSignalSpy and checks
 * the state that results. init registers QColor so spies can store it as a signal argument. The
 * dialog test replaces the NuvPrompt handler with a lambda that captures locals, so cleanup puts
 * the default handler back after every test.
 */
#include "nuvtestenv.h"

#include "colorpickerwidget.h"
#include "colorviewer.h"
#include "qtcolortriangle.h"
#include "screen.h"

#include <QColorDialog>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>

Q_DECLARE_METATYPE(QColor)

namespace {

// The panel's six number boxes, in the order R, G, B, H, S, V.
QVector<QSpinBox*> numberBoxes(ColorPickerWidget& panel)
{
    // Callers index the result as R, G, B, H, S, V, so they rely on the order findChildren yields
    // the boxes in.
    const QList<QSpinBox*> boxes = panel.findChildren<QSpinBox*>();
    return QVector<QSpinBox*>(boxes.begin(), boxes.end());
}

// Checks that all six boxes show c, getting H, S and V from QColor::getHsv.
void checkNumbers(ColorPickerWidget& panel, const QColor& c)
{
    const QVector<QSpinBox*> boxes = numberBoxes(panel);
    QCOMPARE(boxes.size(), 6);
    int h = 0, s = 0, v = 0;
    c.getHsv(&h, &s, &v);
    QCOMPARE(boxes[0]->value(), c.red());
    QCOMPARE(boxes[1]->value(), c.green());
    QCOMPARE(boxes[2]->value(), c.blue());
    // getHsv gives hue -1 for an achromatic colour, so a grey such as (90, 90, 90) is expected to
    // show 0 in the hue box.
    QCOMPARE(boxes[3]->value(), qMax(h, 0));
    QCOMPARE(boxes[4]->value(), s);
    QCOMPARE(boxes[5]->value(), v);
}

// A drag step with the left button held.
void dragTo(QWidget* widget, const QPointF& pos)
{
    // The event's own button is NoButton while the held buttons include LeftButton, as in a real
    // move during a press. The global position is mapped from the widget position.
    QMouseEvent move(QEvent::MouseMove, pos, QPointF(widget->mapToGlobal(pos.toPoint())), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(widget, &move);
}

QColor lastColor(const QSignalSpy& spy)
{
    // Takes the first argument of the most recent emission, so the spy must hold at least one
    // emission.
    return spy.last().first().value<QColor>();
}

} // namespace

class TestColorPickerWidget : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void triangleRoundTrip_data();
    void triangleRoundTrip();
    void triangleRingClickChangesHue();
    void triangleClickAndDragInside();
    void triangleKeysAndGreyKeepHue();

    void viewerPaintsInsetRectangle();

    void panelSetColor();
    void panelFollowsTriangle();
    void panelNumberEdits();
    void panelDialogLivePreviewAndCancel_data();
    void panelDialogLivePreviewAndCancel();

    void screenClickNeverCrashes();
};

void TestColorPickerWidget::init()
{
    // QSignalSpy can only record QColor arguments once the type is registered with the meta-type
    // system.
    qRegisterMetaType<QColor>();
    NuvPrompt::clearLog();
}

void TestColorPickerWidget::cleanup()
{
    nuvtest::installDefaultHandler();
}

void TestColorPickerWidget::triangleRoundTrip_data()
{
    QTest::addColumn<QColor>("color");
    QTest::newRow("red") << QColor(255, 0, 0);
    QTest::newRow("odd rgb") << QColor(12, 200, 77);
    QTest::newRow("translucent") << QColor(10, 20, 30, 100);
    QTest::newRow("grey") << QColor(128, 128, 128);
    QTest::newRow("black") << QColor(0, 0, 0);
    QTest::newRow("hsv form") << QColor::fromHsv(300, 200, 150);
}

void TestColorPickerWidget::triangleRoundTrip()
{
    QFETCH(QColor, color);
    QtColorTriangle triangle;
    // Starting from a colour that no row uses makes the next setColor a real change, so exactly
    // one emission is expected. Setting the same colour a second time must emit nothing.
    triangle.setColor(QColor(1, 2, 3)); // differs from every row
    QSignalSpy spy(&triangle, &QtColorTriangle::colorChanged);
    triangle.setColor(color);
    QCOMPARE(triangle.color(), color);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(lastColor(spy), color);
    triangle.setColor(color);
    QCOMPARE(spy.count(), 1);
}

void TestColorPickerWidget::triangleRingClickChangesHue()
{
    QtColorTriangle triangle;
    triangle.resize(160, 160);
    triangle.show();
    triangle.setColor(QColor(255, 0, 0));
    QSignalSpy spy(&triangle, &QtColorTriangle::colorChanged);

    // Clicking the ring point for hue 120 keeps red's full saturation and value, so the result is
    // close to pure green. Equality checks elsewhere rely on the stored colour staying in the Rgb
    // spec.
    QTest::mouseClick(&triangle, Qt::LeftButton, {}, triangle.huePoint(120).toPoint());
    QCOMPARE(spy.count(), 1);
    const QColor c = triangle.color();
    QCOMPARE(lastColor(spy), c);
    QVERIFY2(qAbs(c.hsvHue() - 120) <= 2, qPrintable(QString::number(c.hsvHue())));
    QCOMPARE(c.hsvSaturation(), 255);
    QCOMPARE(c.value(), 255);
    QCOMPARE(c.spec(), QColor::Rgb);

    // A second click on the same spot reports nothing new.
    QTest::mouseClick(&triangle, Qt::LeftButton, {}, triangle.huePoint(120).toPoint());
    QCOMPARE(spy.count(), 1);
}

void TestColorPickerWidget::triangleClickAndDragInside()
{
    QtColorTriangle triangle;
    triangle.resize(200, 200);
    triangle.show();
    triangle.setColor(QColor(0, 0, 255));
    QSignalSpy spy(&triangle, &QtColorTriangle::colorChanged);

    // With blue as the start, the middle of the triangle keeps hue 240 and lands near saturation
    // 128 and value 128. The test allows a tolerance of 8 on each.
    QTest::mouseClick(&triangle, Qt::LeftButton, {}, triangle.colorPoint(0.5, 0.5).toPoint());
    QCOMPARE(spy.count(), 1);
    QColor c = triangle.color();
    QVERIFY(qAbs(c.hsvHue() - 240) <= 1);
    QVERIFY2(qAbs(c.hsvSaturation() - 128) <= 8, qPrintable(QString::number(c.hsvSaturation())));
    QVERIFY2(qAbs(c.value() - 128) <= 8, qPrintable(QString::number(c.value())));

    // A drag that leaves the triangle sticks to its edge: from the white
    // corner outwards stays white, hue unchanged.
    QTest::mousePress(&triangle, Qt::LeftButton, {}, triangle.colorPoint(0.1, 0.9).toPoint());
    const QPointF center(100, 100);
    // The point lies 10% further from the centre (100, 100) than the white corner colorPoint(0,
    // 1). The drag must clamp to the triangle's edge, not wander into the ring.
    const QPointF beyondWhite = center + (triangle.colorPoint(0.0, 1.0) - center) * 1.1;
    dragTo(&triangle, beyondWhite);
    QTest::mouseRelease(&triangle, Qt::LeftButton, {}, beyondWhite.toPoint());
    c = triangle.color();
    QVERIFY2(c.hsvSaturation() <= 12 && c.value() >= 243, qPrintable(c.name()));
    QCOMPARE(lastColor(spy), c);

    // Far outside of everything: a press starts no change.
    const int before = spy.count();
    // The point (1, 1) is outside both the ring and the triangle, so the click must leave the
    // emission count unchanged.
    QTest::mouseClick(&triangle, Qt::LeftButton, {}, QPoint(1, 1));
    QCOMPARE(spy.count(), before);
}

void TestColorPickerWidget::triangleKeysAndGreyKeepHue()
{
    QtColorTriangle triangle;
    triangle.resize(150, 150);
    triangle.show();
    triangle.setColor(QColor::fromHsv(200, 255, 200).toRgb());
    QSignalSpy spy(&triangle, &QtColorTriangle::colorChanged);
    // One Down key lowers the value by one step, from 200 to 199.
    QTest::keyClick(&triangle, Qt::Key_Down);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(triangle.color().value(), 199);

    // A grey has no hue: the ring keeps the hue it had, so raising the
    // saturation again tints towards it.
    triangle.setColor(QColor(100, 100, 100));
    // Sixty PageUp presses raise the grey's saturation above 0. The tint must come out near hue
    // 200, the hue held from the earlier colour.
    for (int i = 0; i < 60; ++i)
        QTest::keyClick(&triangle, Qt::Key_PageUp);
    const QColor tinted = triangle.color();
    QVERIFY(tinted.hsvSaturation() > 0);
    QVERIFY2(qAbs(tinted.hsvHue() - 200) <= 3, qPrintable(QString::number(tinted.hsvHue())));
}

void TestColorPickerWidget::viewerPaintsInsetRectangle()
{
    ColorViewer viewer;
    // A fresh viewer has a 10×10 minimum size and an invalid colour until changeColor is called.
    QCOMPARE(viewer.minimumSize(), QSize(10, 10));
    QVERIFY(!viewer.color().isValid());
    viewer.resize(20, 16);
    viewer.setPen(QPen(Qt::blue));
    viewer.changeColor(QColor(255, 0, 0));
    QCOMPARE(viewer.color(), QColor(255, 0, 0));
    // The viewer is rendered over a green-filled 20×16 image. The blue outline must run from (2,
    // 2) to (17, 13), with green outside it at (1, 1) and (18, 14) and the red fill inside at (8,
    // 8).
    QImage image(viewer.size(), QImage::Format_ARGB32);
    image.fill(Qt::green);
    viewer.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    QCOMPARE(image.pixelColor(1, 1), QColor(Qt::green));
    QCOMPARE(image.pixelColor(2, 2), QColor(Qt::blue));
    QCOMPARE(image.pixelColor(17, 13), QColor(Qt::blue));
    QCOMPARE(image.pixelColor(18, 14), QColor(Qt::green));
    QCOMPARE(image.pixelColor(8, 8), QColor(255, 0, 0));
}

void TestColorPickerWidget::panelSetColor()
{
    ColorPickerWidget panel;
    auto* triangle = panel.findChild<QtColorTriangle*>();
    auto* viewer = panel.findChild<ColorViewer*>();
    QVERIFY(triangle && viewer);
    // The viewer starts in sync with the triangle before any setColor call.
    QCOMPARE(viewer->color(), triangle->color());
    QSignalSpy spy(&panel, &ColorPickerWidget::colorChanged);

    // The colour the triangle already has: shown, not reported.
    const QColor start = triangle->color();
    // Passing the colour the triangle already shows still fills the number boxes, but emits no
    // colorChanged.
    panel.setColor(start);
    QCOMPARE(spy.count(), 0);
    checkNumbers(panel, start);

    const QColor blue(20, 40, 230);
    panel.setColor(blue);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(lastColor(spy), blue);
    QCOMPARE(viewer->color(), blue);
    QCOMPARE(triangle->color(), blue);
    checkNumbers(panel, blue);

    // A grey shows hue 0, the box's minimum.
    panel.setColor(QColor(90, 90, 90));
    // Grey is a change from blue, so it is the second emission.
    QCOMPARE(spy.count(), 2);
    checkNumbers(panel, QColor(90, 90, 90));
}

void TestColorPickerWidget::panelFollowsTriangle()
{
    ColorPickerWidget panel;
    panel.resize(200, 260);
    panel.show();
    auto* triangle = panel.findChild<QtColorTriangle*>();
    panel.setColor(QColor(255, 0, 0));
    QSignalSpy spy(&panel, &ColorPickerWidget::colorChanged);

    // Pressing at hue 60 and dragging to hue 90 emits at least twice. The viewer and the number
    // boxes must all end on the triangle's final colour.
    QTest::mousePress(triangle, Qt::LeftButton, {}, triangle->huePoint(60).toPoint());
    dragTo(triangle, triangle->huePoint(90));
    QTest::mouseRelease(triangle, Qt::LeftButton, {}, triangle->huePoint(90).toPoint());
    QVERIFY(spy.count() >= 2);
    const QColor now = triangle->color();
    QCOMPARE(lastColor(spy), now);
    QCOMPARE(panel.findChild<ColorViewer*>()->color(), now);
    checkNumbers(panel, now);
    QVERIFY(qAbs(now.hsvHue() - 90) <= 2);
}

void TestColorPickerWidget::panelNumberEdits()
{
    ColorPickerWidget panel;
    panel.setColor(QColor(255, 0, 0));
    QSignalSpy spy(&panel, &ColorPickerWidget::colorChanged);
    QVector<QSpinBox*> boxes = numberBoxes(panel);

    // Starting from pure red, raising G to 128 gives (255, 128, 0) in a single emission.
    boxes[1]->setValue(128); // G
    QCOMPARE(spy.count(), 1);
    QCOMPARE(lastColor(spy), QColor(255, 128, 0));

    // Editing H to 300 must emit a colour with that hue and leave the box at 300.
    boxes[3]->setValue(300); // H
    QCOMPARE(spy.count(), 2);
    QCOMPARE(lastColor(spy).hsvHue(), 300);
    QCOMPARE(boxes[3]->value(), 300);

    // Grey shows H 0; raising S gives a red tint.
    panel.setColor(QColor(120, 120, 120));
    // Grey shows H 0, which is red's hue. Raising S to 100 therefore tints the colour so that red
    // exceeds green while green stays equal to blue.
    QCOMPARE(boxes[3]->value(), 0);
    spy.clear();
    boxes[4]->setValue(100);
    QCOMPARE(spy.count(), 1);
    const QColor tint = lastColor(spy);
    QVERIFY(tint.red() > tint.green() && tint.green() == tint.blue());
}

void TestColorPickerWidget::panelDialogLivePreviewAndCancel_data()
{
    // The handler returns result as the dialog's exec result; the row names treat 0 as cancel and
    // 1 as OK.
    QTest::addColumn<int>("result");
    QTest::addColumn<bool>("startMatchesTriangle");
    QTest::newRow("cancel restores and reports the start") << 0 << false;
    QTest::newRow("ok keeps the last live colour") << 1 << false;
    QTest::newRow("cancel without live change reports nothing") << 0 << true;
}

void TestColorPickerWidget::panelDialogLivePreviewAndCancel()
{
    QFETCH(int, result);
    QFETCH(bool, startMatchesTriangle);
    ColorPickerWidget panel;
    // The dialog is expected to open on the opaque (10, 20, 30), as the check after the button
    // press shows.
    const QColor start(10, 20, 30, 100); // translucent: the dialog starts opaque
    panel.setColor(start);
    QSignalSpy spy(&panel, &ColorPickerWidget::colorChanged);
    QColor seenStart;
    // The handler answers only Exec requests for the colour dialog and sends every other request
    // to the default answer. It records the dialog's starting colour and, unless the start should
    // match the triangle, sets two live colours. The panel must report each live colour before the
    // exec result is handled.
    NuvPrompt::setHandler([&](const NuvPromptRequest& r) -> std::optional<QVariant> {
        if (r.kind != NuvPromptRequest::Exec)
            return nuvtest::defaultAnswer(r);
        auto* dialog = qobject_cast<QColorDialog*>(r.dialog);
        if (!dialog)
            return 0;
        seenStart = dialog->currentColor();
        if (!startMatchesTriangle) {
            // Each setCurrentColor here must show up as its own colorChanged emission, in this
            // order.
            dialog->setCurrentColor(QColor(200, 100, 0));
            dialog->setCurrentColor(QColor(0, 100, 200));
        }
        return result;
    });
    // Setting the opaque start first makes the dialog's starting colour equal the triangle's
    // colour. A cancel with no live change then has nothing to report.
    if (startMatchesTriangle)
        panel.setColor(QColor(10, 20, 30)); // the opaque start itself
    spy.clear();
    // The button's released signal is emitted directly instead of simulating a click. findChild
    // returns the first QPushButton it finds.
    panel.findChild<QPushButton*>()->released();
    QCOMPARE(seenStart, QColor(10, 20, 30));
    if (startMatchesTriangle) {
        QCOMPARE(spy.count(), 0);
        return;
    }
    // A cancel emits the two live colours and then the restored start, 3 in all. OK emits only the
    // two live colours.
    QCOMPARE(spy.count(), result == 0 ? 3 : 2);
    QCOMPARE(spy.at(0).first().value<QColor>(), QColor(200, 100, 0));
    QCOMPARE(spy.at(1).first().value<QColor>(), QColor(0, 100, 200));
    const QColor expected = result == 0 ? QColor(10, 20, 30) : QColor(0, 100, 200);
    QCOMPARE(lastColor(spy), expected);
    checkNumbers(panel, expected);
}

void TestColorPickerWidget::screenClickNeverCrashes()
{
    // The QPointer becomes null once the picker is destroyed. QTRY_VERIFY keeps running the event
    // loop until that happens, so the click must end with the picker gone.
    QPointer<screen> picker = new screen;
    QSignalSpy spy(picker.data(), &screen::colorSelected);
    QTest::mouseClick(picker.data(), Qt::LeftButton, {}, QPoint(5, 5));
    QTRY_VERIFY(picker.isNull()); // closed and gone
    // A click may select at most one colour, and any colour it selects must be fully opaque.
    for (const QList<QVariant>& args : spy)
        QCOMPARE(args.first().value<QColor>().alpha(), 255);
    QVERIFY(spy.count() <= 1);
}

NUV_TEST_MAIN(TestColorPickerWidget)
#include "tst_colorpickerwidget.moc"
