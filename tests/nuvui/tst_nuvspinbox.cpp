#include "nuvtestenv.h"

#include "nuvspinbox.h"

#include <QMetaMethod>

class TestNuvSpinBox : public QObject
{
    Q_OBJECT
private slots:
    void keepsToolkitDefaults();
    void editFinishIsAlwaysTrue();
    void addsNoMetaMethods();
    void reportsEveryValueChangeAsFinished();
};

// Forms rely on the untouched QDoubleSpinBox defaults until they set their own.
void TestNuvSpinBox::keepsToolkitDefaults()
{
    QWidget parent;
    NuvSpinBox box(&parent);
    QCOMPARE(box.parentWidget(), &parent);
    QCOMPARE(box.decimals(), 2);
    QCOMPARE(box.minimum(), 0.0);
    QCOMPARE(box.maximum(), 99.99);
    QCOMPARE(box.singleStep(), 1.0);
    QCOMPARE(box.value(), 0.0);
    QVERIFY(box.keyboardTracking());
}

void TestNuvSpinBox::editFinishIsAlwaysTrue()
{
    NuvSpinBox box;
    QVERIFY(box.editFinish());          // never edited
    box.setRange(-10, 10);
    box.setValue(20);                   // clamped
    QVERIFY(box.editFinish());
    box.show();
    box.setFocus();
    QTest::keyClick(&box, Qt::Key_Up);  // edited from the keyboard
    QVERIFY(box.editFinish());
    box.setEnabled(false);
    QVERIFY(box.editFinish());
}

// Hosts connect by signature; a signal the base lacks must fail at connect time.
void TestNuvSpinBox::addsNoMetaMethods()
{
    NuvSpinBox box;
    const QMetaObject* mo = box.metaObject();
    QCOMPARE(QString(mo->className()), QString("NuvSpinBox"));
    QCOMPARE(mo->superClass(), &QDoubleSpinBox::staticMetaObject);
    QCOMPARE(mo->methodCount(), QDoubleSpinBox::staticMetaObject.methodCount());
    QCOMPARE(mo->propertyCount(), QDoubleSpinBox::staticMetaObject.propertyCount());

    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("No such signal NuvSpinBox::editFinished"));
    QObject receiver;
    QVERIFY(!QObject::connect(&box, SIGNAL(editFinished()), &receiver, SLOT(deleteLater())));
    QVERIFY(QObject::connect(&box, SIGNAL(valueChanged(double)), &receiver, SLOT(deleteLater())));
}

// The pattern of the rotation handlers: act on a change only when editFinish
// agrees, which must mean acting on every change.
void TestNuvSpinBox::reportsEveryValueChangeAsFinished()
{
    NuvSpinBox box;
    box.setRange(-360, 360);
    QList<double> acted;
    QObject::connect(&box, QOverload<double>::of(&QDoubleSpinBox::valueChanged), [&](double v) {
        if (box.editFinish())
            acted << v;
    });
    box.setValue(45);
    box.setValue(45);                   // no change, no signal
    box.setValue(-90.126);              // rounded to two decimals
    QCOMPARE(acted, (QList<double>{45.0, -90.13}));
}

NUV_TEST_MAIN(TestNuvSpinBox)
#include "tst_nuvspinbox.moc"
