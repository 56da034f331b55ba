/*
 * Tests NuvEffectSetup, a reflection panel whose checkable group holds a distance and a fade spin
 * box. setCurSel loads all three values without emitting anything, keeping distance between -100
 * and 100 and fade between 0 and 1, both at two decimals. Each user edit emits effectChange with
 * no arguments, and the receiver reads the on flag, fade and distance back through getSel. Panel
 * puts the widget inside a host so it is a child, not a window, and finds its controls by object
 * name. The shadow calls are checked to change nothing.
 */
#include "nuvtestenv.h"

#include "nuveffectsetup.h"
#include "nuvspinbox.h"

#include <QGroupBox>
#include <QLabel>
#include <QLayout>

namespace {

struct Panel
{
    // host must be declared before panel, because members are built in declaration order and the
    // panel's initializer takes &host. The panel is a child of host, so destroying host destroys
    // it.
    QWidget host;
    NuvEffectSetup* panel;
    QGroupBox* group;
    NuvSpinBox* fade;
    NuvSpinBox* distance;

    explicit Panel(bool popup = false)
        : panel(new NuvEffectSetup(&host, popup))
        , group(panel->findChild<QGroupBox*>("group_reflection"))
        , fade(panel->findChild<NuvSpinBox*>("ed_reflectionfade"))
        , distance(panel->findChild<NuvSpinBox*>("ed_reflectiondistance"))
    {
    }

    QVariantList sel()
    {
        bool on = false;
        // The -1 presets show whether getSel wrote both values.
        float f = -1, d = -1;
        panel->getSel(on, f, d);
        return {on, f, d};
    }
};

} // namespace

class TestNuvEffectSetup : public QObject
{
    Q_OBJECT
private slots:
    void formAsBuilt();
    void popupFlag();
    void setCurSelReportsNothing_data();
    void setCurSelReportsNothing();
    void userEditsReport();
    void valuesClampedAndRounded_data();
    void valuesClampedAndRounded();
    void offKeepsValues();
    void fadeStepsByTenths();
    void shadowInterfaceDoesNothing();
};

void TestNuvEffectSetup::formAsBuilt()
{
    Panel p;
    QCOMPARE(p.panel->objectName(), QString("NuvEffectSetup"));
    QCOMPARE(p.panel->windowTitle(), QString("Form"));
    QVERIFY(!p.panel->isWindow());
    QCOMPARE(p.group->title(), QString("Reflection"));
    QVERIFY(p.group->isCheckable());
    QCOMPARE(p.panel->findChild<QLabel*>("label_20")->text(), QString("Distance"));
    QCOMPARE(p.panel->findChild<QLabel*>("label_19")->text(), QString("Fade"));
    QCOMPARE(p.panel->findChild<QLabel*>("label_19")->alignment(), Qt::AlignRight | Qt::AlignVCenter);
    QCOMPARE(p.distance->minimum(), -100.0);
    QCOMPARE(p.distance->maximum(), 100.0);
    QCOMPARE(p.distance->singleStep(), 0.5);
    QCOMPARE(p.distance->decimals(), 2);
    QCOMPARE(p.fade->minimum(), 0.0);
    QCOMPARE(p.fade->maximum(), 1.0);
    // The step is 0.1 stored as a float and then widened to double, which gives this exact value.
    QCOMPARE(p.fade->singleStep(), 0.10000000149011612);
    QCOMPARE(p.fade->decimals(), 2);
    // Distance, then fade, in one row inside the group.
    QLayout* row = p.group->layout();
    QCOMPARE(row->objectName(), QString("horizontalLayout"));
    QCOMPARE(row->itemAt(0)->widget()->objectName(), QString("label_20"));
    QCOMPARE(row->itemAt(1)->widget(), p.distance);
    QCOMPARE(row->itemAt(2)->widget()->objectName(), QString("label_19"));
    QCOMPARE(row->itemAt(3)->widget(), p.fade);
    QCOMPARE(p.panel->layout()->contentsMargins(), QMargins(0, 4, 0, 4));
}

void TestNuvEffectSetup::popupFlag()
{
    Panel popup(true);
    QVERIFY(popup.panel->windowFlags() & Qt::Popup);
}

void TestNuvEffectSetup::setCurSelReportsNothing_data()
{
    QTest::addColumn<bool>("on");
    QTest::addColumn<float>("fade");
    QTest::addColumn<float>("distance");
    QTest::newRow("same as shown") << true << 0.0f << 0.0f;
    QTest::newRow("all change") << false << 0.5f << -20.0f;
    QTest::newRow("out of range") << true << 3.0f << 500.0f;
}

void TestNuvEffectSetup::setCurSelReportsNothing()
{
    QFETCH(bool, on);
    QFETCH(float, fade);
    QFETCH(float, distance);
    Panel p;
    QSignalSpy spy(p.panel, &NuvEffectSetup::effectChange);
    p.panel->setCurSel(on, fade, distance);
    QCOMPARE(spy.count(), 0);
    QCOMPARE(p.group->isChecked(), on);
}

// Each control the user touches reports once; the receiver reads it all
// back with getSel.
void TestNuvEffectSetup::userEditsReport()
{
    Panel p;
    p.host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&p.host, nuvtest::kPatienceMs));
    p.panel->setCurSel(true, 0.5f, 2.0f);
    QVariantList seen;
    connect(p.panel, &NuvEffectSetup::effectChange, this, [&] { seen.append(QVariant(p.sel())); });

    p.fade->setFocus();
    QTest::keyClick(p.fade, Qt::Key_Up);
    QCOMPARE(seen.size(), 1);
    // Up steps the fade from 0.5 to 0.6; Down then steps the distance by its 0.5 step, from 2.0 to
    // 1.5.
    QCOMPARE(seen.last().toList(), (QVariantList{true, 0.6f, 2.0f}));

    p.distance->setFocus();
    QTest::keyClick(p.distance, Qt::Key_Down);
    QCOMPARE(seen.last().toList(), (QVariantList{true, 0.6f, 1.5f}));

    // The group's check box, toggled from the keyboard.
    p.group->setFocus();
    QTest::keyClick(p.group, Qt::Key_Space);
    // Unchecking the group is the third report, and the fade and distance values are kept.
    QCOMPARE(seen.size(), 3);
    QCOMPARE(seen.last().toList(), (QVariantList{false, 0.6f, 1.5f}));
}

void TestNuvEffectSetup::valuesClampedAndRounded_data()
{
    QTest::addColumn<float>("fade");
    QTest::addColumn<float>("distance");
    QTest::addColumn<float>("fadeRead");
    QTest::addColumn<float>("distanceRead");
    QTest::newRow("in range") << 0.25f << 10.5f << 0.25f << 10.5f;
    // Fade 1.7 is held at 1.0 and -0.3 at 0.0. Three decimals round to two, so 0.333 becomes 0.33,
    // and distance -150 is held at -100.
    QTest::newRow("fade above one") << 1.7f << 0.0f << 1.0f << 0.0f;
    QTest::newRow("negative fade") << -0.3f << 0.0f << 0.0f << 0.0f;
    QTest::newRow("three decimals") << 0.333f << 0.333f << 0.33f << 0.33f;
    QTest::newRow("far away") << 0.5f << -150.0f << 0.5f << -100.0f;
}

void TestNuvEffectSetup::valuesClampedAndRounded()
{
    QFETCH(float, fade);
    QFETCH(float, distance);
    QFETCH(float, fadeRead);
    QFETCH(float, distanceRead);
    Panel p;
    p.panel->setCurSel(true, fade, distance);
    QCOMPARE(p.sel(), (QVariantList{true, fadeRead, distanceRead}));
}

void TestNuvEffectSetup::offKeepsValues()
{
    Panel p;
    p.panel->setCurSel(true, 0.4f, -3.0f);
    p.group->setChecked(false);
    QCOMPARE(p.sel(), (QVariantList{false, 0.4f, -3.0f}));
}

void TestNuvEffectSetup::fadeStepsByTenths()
{
    Panel p;
    p.panel->setCurSel(true, 0.0f, 0.0f);
    QStringList shown;
    for (int i = 0; i < 3; ++i) {
        p.fade->stepUp();
        shown << p.fade->text();
    }
    // The text always shows two decimals. Ten more steps from 0.30 stop at the maximum, 1.0.
    QCOMPARE(shown, (QStringList{"0.10", "0.20", "0.30"}));
    for (int i = 0; i < 10; ++i)
        p.fade->stepUp();
    QCOMPARE(p.fade->value(), 1.0);
}

void TestNuvEffectSetup::shadowInterfaceDoesNothing()
{
    Panel p;
    QSignalSpy spy(p.panel, &NuvEffectSetup::effectShadowChange);
    // Neither shadow call touches its arguments or emits effectShadowChange, so the outputs keep
    // the values they were given.
    p.panel->setShadowCurSel(true, 1, 2, "1,0,0");
    bool on = true;
    float x = 7, y = 8;
    QString color = "keep";
    p.panel->getShadowSel(on, x, y, color);
    QCOMPARE(QVariantList({on, x, y, color}), (QVariantList{true, 7.0f, 8.0f, QString("keep")}));
    QCOMPARE(spy.count(), 0);
}

NUV_TEST_MAIN(TestNuvEffectSetup)
#include "tst_nuveffectsetup.moc"
