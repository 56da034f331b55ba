/*
 * Tests NuvEffectEditor, a bevel picker made of sixteen checkable profile tool buttons, a height
 * spin box and a Round Bevel check box. It is built either as a popup with fixed geometry or as an
 * embedded widget laid out in a grid of 8 columns. Each user action emits effectChange with a
 * "<style>" fragment that carries only the changed value, under a shape or text element chosen by
 * m_bShape. setCurSel shows a bevel, a height and the round flag without emitting anything. The
 * helpers take the tool buttons in findChildren order, and the tests rely on index i being profile
 * i.
 */
#include "nuvtestenv.h"

#include "nuveffecteditor.h"
#include "nuvspinbox.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QImageReader>
#include <QLabel>
#include <QSignalSpy>
#include <QToolButton>

namespace {

QList<QToolButton*> profiles(NuvEffectEditor& editor)
{
    return editor.findChildren<QToolButton*>();
}

// Returns the indexes of the checked profiles; an empty list means none is checked.
QList<int> checkedProfiles(NuvEffectEditor& editor)
{
    QList<int> on;
    const QList<QToolButton*> all = profiles(editor);
    for (int i = 0; i < all.size(); ++i)
        if (all[i]->isChecked())
            on << i;
    return on;
}

QStringList fragments(const QSignalSpy& spy)
{
    QStringList list;
    // Each entry the spy recorded is one effectChange call, and its first argument is the
    // fragment.
    for (const QList<QVariant>& args : spy)
        list << args.first().toString();
    return list;
}

} // namespace

class TestNuvEffectEditor : public QObject
{
    Q_OBJECT
private slots:
    void profilePictures();
    void popupLayout();
    void embeddedLayout();
    void fragments_data();
    void fragments();
    void heightTyped();
    void setCurSelShowsWithoutReporting_data();
    void setCurSelShowsWithoutReporting();
};

void TestNuvEffectEditor::profilePictures()
{
    for (int i = 1; i <= 16; ++i) {
        // Each of the 16 icon resources must hold three images, 16, 24 and 32 pixels wide, each
        // with an alpha channel.
        QImageReader reader(QString(":/res/bevel_%1.ico").arg(i));
        QCOMPARE(reader.format(), QByteArray("ico"));
        QCOMPARE(reader.imageCount(), 3);
        QSet<int> sides;
        for (int n = 0; n < 3; ++n) {
            QVERIFY(reader.jumpToImage(n));
            const QImage image = reader.read();
            QVERIFY(image.hasAlphaChannel());
            sides << image.width();
        }
        QCOMPARE(sides, QSet<int>({16, 24, 32}));
    }
}

void TestNuvEffectEditor::popupLayout()
{
    NuvEffectEditor editor(nullptr, true);
    QCOMPARE(editor.windowType(), Qt::Popup);
    const QList<QLabel*> labels = editor.findChildren<QLabel*>();
    QCOMPARE(labels.first()->text(), QString("Bevel Profiles"));
    QCOMPARE(labels.first()->geometry(), QRect(3, 0, 194, 20));
    const QList<QToolButton*> all = profiles(editor);
    QCOMPARE(all.size(), 16);
    // The popup places its 46-pixel buttons 4 to a row, stepping 49 px across and 46 px down from
    // (3, 25). Index 5 is row 1, column 1, at (52, 71); index 15 is row 3, column 3, at (3+3*49,
    // 25+3*46) = (150, 163).
    QCOMPARE(all[0]->geometry(), QRect(3, 25, 46, 46));
    QCOMPARE(all[5]->geometry(), QRect(52, 71, 46, 46));
    QCOMPARE(all[15]->geometry(), QRect(150, 163, 46, 46));
    QCOMPARE(all[0]->iconSize(), QSize(48, 48));
    QVERIFY(!all[9]->icon().isNull());
    QCOMPARE(labels.last()->text(), QString("Bevel Height"));
    QCOMPARE(labels.last()->geometry(), QRect(3, 220, 94, 20));
    QCOMPARE(editor.findChild<NuvSpinBox*>()->geometry(), QRect(100, 220, 97, 20));
    QCOMPARE(editor.findChild<QCheckBox*>()->geometry(), QRect(3, 245, 194, 20));
    QCOMPARE(editor.findChild<QCheckBox*>()->text(), QString("Round Bevel"));
    QVERIFY(checkedProfiles(editor).isEmpty());
    QCOMPARE(editor.findChild<NuvSpinBox*>()->value(), 0.0);
}

void TestNuvEffectEditor::embeddedLayout()
{
    QWidget host;
    auto* editor = new NuvEffectEditor(&host, false);
    QVERIFY(!editor->isWindow());
    auto* grid = editor->findChild<QGridLayout*>();
    const QList<QToolButton*> all = profiles(*editor);
    for (int i = 0; i < all.size(); ++i) {
        int row, column, rowSpan, columnSpan;
        grid->getItemPosition(grid->indexOf(all[i]), &row, &column, &rowSpan, &columnSpan);
        // The embedded grid places button i at row i / 8 and column i % 8, so button 10 sits at
        // row 1, column 2.
        QCOMPARE(row, i / 8);
        QCOMPARE(column, i % 8);
        QCOMPARE(all[i]->iconSize(), QSize(36, 36));
    }
    editor->resize(300, 120);
    editor->show();
    // One row under the grid: label, spin box, round box from left to right.
    const int labelX = editor->findChildren<QLabel*>().last()->x();
    const int spinX = editor->findChild<NuvSpinBox*>()->x();
    const int roundX = editor->findChild<QCheckBox*>()->x();
    QVERIFY(labelX < spinX && spinX < roundX);
    QVERIFY(editor->findChild<NuvSpinBox*>()->y() > all.last()->y());
}

void TestNuvEffectEditor::fragments_data()
{
    QTest::addColumn<bool>("popup");
    QTest::addColumn<bool>("shape");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("fifth profile, shape, twice") << true << true << "profile4"
                                                 << QStringList({"<style><shape bevel='4'/></style>",
                                                                 "<style><shape bevel='4'/></style>"});
    QTest::newRow("last profile, text") << false << false << "profile15"
                                        << QStringList({"<style><text bevel='15'/></style>",
                                                        "<style><text bevel='15'/></style>"});
    QTest::newRow("round on then off") << true << false << "round"
                                       << QStringList({"<style><text bevelround='1'/></style>",
                                                       "<style><text bevelround='0'/></style>"});
}

void TestNuvEffectEditor::fragments()
{
    QFETCH(bool, popup);
    QFETCH(bool, shape);
    QFETCH(QString, control);
    QFETCH(QStringList, expected);
    NuvEffectEditor editor(nullptr, popup);
    // m_bShape is set directly and selects the element name: shape when true, text when false.
    editor.m_bShape = shape;
    // This is called before the spy exists, so the profile it checks is not counted.
    editor.setCurSel(2, 1.0f, false);
    QSignalSpy spy(&editor, &NuvEffectEditor::effectChange);
    QAbstractButton* button = control == "round" ? static_cast<QAbstractButton*>(editor.findChild<QCheckBox*>())
                                                 : profiles(editor)[control.mid(7).toInt()];
    // Clicking a checked profile again reports again with the same value, and it stays checked.
    // The round box toggles instead, reporting 1 and then 0.
    button->click();
    button->click();
    QCOMPARE(::fragments(spy), expected);
    if (control != "round")
        QCOMPARE(checkedProfiles(editor), QList<int>{control.mid(7).toInt()});
}

void TestNuvEffectEditor::heightTyped()
{
    NuvEffectEditor editor(nullptr, false);
    editor.m_bShape = true;
    editor.setCurSel(0, 1.0f, false);
    editor.show();
    QVERIFY(QTest::qWaitForWindowExposed(&editor, nuvtest::kPatienceMs));
    NuvSpinBox* height = editor.findChild<NuvSpinBox*>();
    QSignalSpy spy(&editor, &NuvEffectEditor::effectChange);
    height->setFocus();
    height->selectAll();
    // The typed value is reported when Return is pressed.
    QTest::keyClicks(height, "2.5");
    QTest::keyClick(height, Qt::Key_Return);
    QCOMPARE(::fragments(spy), QStringList{"<style><shape bevelheight='2.5'/></style>"});

    // Whole numbers have no decimals; leaving the field reports again.
    height->selectAll();
    QTest::keyClicks(height, "10");
    QTest::keyClick(height, Qt::Key_Return);
    QCOMPARE(::fragments(spy).last(), QString("<style><shape bevelheight='10'/></style>"));
    const int before = spy.count();
    // Leaving the field reports the height again even though it has not changed.
    editor.findChild<QCheckBox*>()->setFocus();
    QCOMPARE(spy.count(), before + 1);
    QCOMPARE(::fragments(spy).last(), QString("<style><shape bevelheight='10'/></style>"));
}

void TestNuvEffectEditor::setCurSelShowsWithoutReporting_data()
{
    QTest::addColumn<int>("bevel");
    QTest::addColumn<float>("height");
    QTest::addColumn<QList<int>>("checked");
    QTest::addColumn<double>("shown");
    // setCurSel keeps the height between 0 and 10 and shows two decimals, so 2.346 becomes 2.35.
    // Any index outside 0..15 unchecks every profile, including profile 7 from the earlier call.
    // The third argument checks the round box.
    QTest::newRow("in range") << 9 << 2.5f << QList<int>{9} << 2.5;
    QTest::newRow("first") << 0 << 0.0f << QList<int>{0} << 0.0;
    QTest::newRow("height held at 10") << 15 << 12.0f << QList<int>{15} << 10.0;
    QTest::newRow("height held at 0") << 3 << -1.0f << QList<int>{3} << 0.0;
    QTest::newRow("two decimals") << 3 << 2.346f << QList<int>{3} << 2.35;
    QTest::newRow("index -1 checks none") << -1 << 1.0f << QList<int>{} << 1.0;
    QTest::newRow("index 16 checks none") << 16 << 1.0f << QList<int>{} << 1.0;
    QTest::newRow("index 1000 checks none") << 1000 << 1.0f << QList<int>{} << 1.0;
}

void TestNuvEffectEditor::setCurSelShowsWithoutReporting()
{
    QFETCH(int, bevel);
    QFETCH(float, height);
    QFETCH(QList<int>, checked);
    QFETCH(double, shown);
    for (bool popup : {true, false}) {
        NuvEffectEditor editor(nullptr, popup);
        QSignalSpy spy(&editor, &NuvEffectEditor::effectChange);
        editor.setCurSel(7, 3.0f, false); // a profile checked before
        editor.setCurSel(bevel, height, true);
        QCOMPARE(checkedProfiles(editor), checked);
        QCOMPARE(editor.findChild<NuvSpinBox*>()->value(), shown);
        QVERIFY(editor.findChild<QCheckBox*>()->isChecked());
        QCOMPARE(spy.count(), 0);
        // The group stays exclusive after an out-of-range index.
        profiles(editor)[1]->click();
        profiles(editor)[2]->click();
        QCOMPARE(checkedProfiles(editor), QList<int>{2});
    }
}

NUV_TEST_MAIN(TestNuvEffectEditor)
#include "tst_nuveffecteditor.moc"
