/*
 * Drives a KvtSpinBox with real mouse and key events to pin down how a vertical drag on its text
 * changes the value and how editFinish reports user edits. The helper presses on the inner line
 * edit, moves one pixel at a time and releases, so the box sees a whole press, move and release
 * sequence. Each test builds its own box, sets range and value, and shows it before acting.
 * editFinish is read after each action: it answers true once for a user change and false when
 * asked again.
 */
#include "nuvtestenv.h"

#include "kvtspinbox.h"

#include <QLineEdit>

namespace {

// Presses on the spin box's text at x (from the text's left edge), moves the
// mouse by dy pixels (down is positive) a pixel at a time, and releases.
void dragOnText(KvtSpinBox& box, int x, int dy)
{
    QLineEdit* text = box.findChild<QLineEdit*>();
    const QPoint start(x, text->height() / 2);
    QTest::mousePress(text, Qt::LeftButton, Qt::NoModifier, start);
    const int step = dy < 0 ? -1 : 1;
    // Runs i from step through dy inclusive: dy -3 sends moves at -1, -2 and -3; dy 0 sends none.
    for (int i = step; dy != 0 && i != dy + step; i += step) {
        QMouseEvent move(QEvent::MouseMove, start + QPoint(0, i), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(text, &move);
    }
    QTest::mouseRelease(text, Qt::LeftButton, Qt::NoModifier, start + QPoint(0, dy));
}

} // namespace

class TestKvtSpinBox : public QObject
{
    Q_OBJECT
private slots:
    void dragChangesValue_data();
    void dragChangesValue();
    void dragStartsOnRightHalf_data();
    void dragStartsOnRightHalf();
    void editFinishReportsUserChanges_data();
    void editFinishReportsUserChanges();
};

void TestKvtSpinBox::dragChangesValue_data()
{
    QTest::addColumn<double>("maximum");
    QTest::addColumn<double>("start");
    QTest::addColumn<int>("dy");
    QTest::addColumn<double>("value");
    // The rows fit a per-pixel change of a thousandth of the maximum, held between 0.01 and 1.
    // Maximum 100 gives 0.1, so ten pixels up take 50 to 51. Maximum 5 gives 0.005, raised to
    // 0.01, so 2 becomes 2.1. Maximum 5000 gives 5, cut to 1, so 100 becomes 110.
    QTest::newRow("a tenth per pixel, up") << 100.0 << 50.0 << -10 << 51.0;
    QTest::newRow("a tenth per pixel, down") << 100.0 << 50.0 << 10 << 49.0;
    QTest::newRow("never below a hundredth") << 5.0 << 2.0 << -10 << 2.1;
    QTest::newRow("never above one") << 5000.0 << 100.0 << -10 << 110.0;
    // 99.5 plus twenty tenths would be 101.5; the range stops it at 100.
    QTest::newRow("held in the range") << 100.0 << 99.5 << -20 << 100.0;
}

void TestKvtSpinBox::dragChangesValue()
{
    QFETCH(double, maximum);
    QFETCH(double, start);
    QFETCH(int, dy);
    KvtSpinBox box;
    box.setRange(0, maximum);
    box.setValue(start);
    box.resize(120, 24);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box, nuvtest::kPatienceMs));
    // Five pixels in from the right edge, inside the half where a drag starts.
    dragOnText(box, box.findChild<QLineEdit*>()->width() - 5, dy);
    QTEST(box.value(), "value");
    // The release ends the drag, and a finished drag counts as one user edit.
    QVERIFY(!box.m_bDragging);
    QVERIFY(box.editFinish());
}

void TestKvtSpinBox::dragStartsOnRightHalf_data()
{
    QTest::addColumn<int>("offset");
    QTest::addColumn<bool>("drags");
    QTest::newRow("at the middle") << 0 << true;
    QTest::newRow("a pixel left of it") << -1 << false;
}

void TestKvtSpinBox::dragStartsOnRightHalf()
{
    QFETCH(int, offset);
    QFETCH(bool, drags);
    KvtSpinBox box;
    box.setRange(0, 100);
    box.setValue(50);
    box.resize(120, 24);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box, nuvtest::kPatienceMs));
    // Half the text width is the first x that starts a drag; one pixel less leaves the value at 50
    // and reports no edit.
    dragOnText(box, box.findChild<QLineEdit*>()->width() / 2 + offset, -10);
    QCOMPARE(box.value(), drags ? 51.0 : 50.0);
    QCOMPARE(box.editFinish(), drags);
}

void TestKvtSpinBox::editFinishReportsUserChanges_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<bool>("edited");
    QTest::newRow("arrow key") << "up" << true;
    // Typed digits count only once Return commits them; a value set from code never counts.
    QTest::newRow("typing without return") << "type" << false;
    QTest::newRow("typing with return") << "type+return" << true;
    QTest::newRow("set by the host") << "setValue" << false;
}

void TestKvtSpinBox::editFinishReportsUserChanges()
{
    QFETCH(QString, action);
    QFETCH(bool, edited);
    KvtSpinBox box;
    box.setRange(0, 100);
    box.setValue(10);
    if (action == "up") {
        QTest::keyClick(&box, Qt::Key_Up);
    } else if (action.startsWith("type")) {
        box.findChild<QLineEdit*>()->selectAll();
        QTest::keyClicks(&box, "42");
        if (action.endsWith("return"))
            QTest::keyClick(&box, Qt::Key_Return);
    } else {
        box.setValue(20);
    }
    QCOMPARE(box.editFinish(), edited);
    // Asked again without a new change: nothing.
    QVERIFY(!box.editFinish());
}

NUV_TEST_MAIN(TestKvtSpinBox)
#include "tst_kvtspinbox.moc"
