// The property panel's Design page: distortion, text position and angle,
// letter rotation, text effect and winding rules, written to the selected
// nodes as a user edits them and seen in the view.
#include "nuvpaneltest.h"

#include "tovraproperty.h"

#include "nuvattribute.h"
#include "nuvelement.h"
#include "nuvmanipulator.h"
#include "nuvnode.h"
#include "nuvpresentation.h"
#include "nuvstrutil.h"
#include "qogreglwidget.h"

#include <OgreMath.h>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QToolButton>

namespace {

// Two texts on plates with their own offsets, angles and letter turns (2, 3)
// and the same distortion types, a plain shape (4) and a group (5), on white.
const char* kScene = R"(<presentation size='1280:720:Pixel:72:Pixel/Inch:1'
 background="&lt;node type='backgroundnode' backgroundtype='color' backgroundcolor='1,1,1,1'/&gt;">
<slide id='7' name='main'>
<node nodeid='2' name='Hello' type='basenode' subtype='text' width='60' height='20' depth='2' pos='0,20,0'
      animatestyle='0' s_tesswinding='2' t_tesswinding='0'>
  <shapeelement shapetype='rect' fillcolor='1,0,0' fillalpha='0' bevelalpha='0' distort='2' distortint='40'/>
  <textelement text='Hello' type='1' depth='4' font='DejaVu Sans' fillcolor='0,0,1' bevelcolor='0,0,0.6'
      pos='1,2,3' angle='15' letterrotate='0.9659258,0,0.258819,0' distort='3'/></node>
<node nodeid='3' name='Yo' type='basenode' subtype='text' width='40' height='20' depth='2' pos='0,-20,0'
      animatestyle='0'>
  <shapeelement shapetype='rect' fillalpha='0' bevelalpha='0' distort='2'/>
  <textelement text='Yo' type='0' font='DejaVu Sans' fillcolor='0,0,1' pos='-4,0,0' angle='30' distort='3'/></node>
<node nodeid='4' name='Plate' type='basenode' width='30' height='20' depth='4' pos='30,0,0' animatestyle='0'>
  <shapeelement shapetype='rect' fillcolor='0,0.6,0'/></node>
<node nodeid='5' name='Group' type='groupnode'>
  <node nodeid='6' name='Inner' type='basenode' width='6' height='6' animatestyle='0'><shapeelement/></node></node>
</slide></presentation>)";

// Returns the combo's item texts in order, for comparing with the expected lists of a row.
QStringList itemsOf(const QComboBox* combo)
{
    QStringList texts;
    for (int i = 0; i < combo->count(); ++i)
        texts << combo->itemText(i);
    return texts;
}

// The four distortion keys of one part. Their order is also the order of the written lists in
// presetButtonsWriteFourValuesAtOnce: type, axis, direction, intensity.
const QStringList kDistortKeys{"distort", "distortaxis", "distortdir", "distortint"};

// Builds the expected result for the same value read from several nodes, for example repeated(2,
// "2") for nodes 3 and 2.
QStringList repeated(int times, const QString& text)
{
    QStringList out;
    for (int i = 0; i < times; ++i)
        out << text;
    return out;
}

} // namespace

// Qt Test runs initTestCase once, init before each test and data row, and cleanupTestCase at the
// end. Each _data slot feeds the slot of the same name.
class TestPropertyDesign : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void distortionTypeIsOneWrite_data();
    void distortionTypeIsOneWrite();
    void distortionValuesWriteTheirKey_data();
    void distortionValuesWriteTheirKey();
    void presetButtonsWriteFourValuesAtOnce_data();
    void presetButtonsWriteFourValuesAtOnce();
    void textOffsetAndAngleWriteWhatChanged();
    void resetsWriteRestAndShowZero_data();
    void resetsWriteRestAndShowZero();
    void letterRotationTurnsAboutTheLettersAxis_data();
    void letterRotationTurnsAboutTheLettersAxis();
    void textEffectWrites();
    void windingChangesOnlyTheCurrentNode_data();
    void windingChangesOnlyTheCurrentNode();
    void editsShowInTheView_data();
    void editsShowInTheView();

private:
    // Reads ids in the outer loop and keys in the inner one. For ids {2,3} and keys {angle,pos}
    // that gives 2.angle, 2.pos, 3.angle, 3.pos.
    QStringList values(const QList<int>& ids, const QString& part, const QStringList& keys);
    // Started once; reopened with kScene before every test.
    nuvtest::PanelFixture f;
};

void TestPropertyDesign::initTestCase()
{
    // If the fixture fails to start, the whole test case stops here.
    QVERIFY(f.start());
    // Makes the Design page current once for all tests.
    f.widget<QTabWidget>("toolBox")->setCurrentWidget(f.widget<QWidget>("tabDesign"));
}

void TestPropertyDesign::init()
{
    // A fresh scene per test, so no attribute or undo step carries over.
    f.reopen(kScene);
    // Node 6 sits inside the group, so this also checks that nested nodes were loaded.
    QVERIFY(f.node(2) && f.node(6));
    // (The part's buttons only take clicks while something is selected.)
    f.widget<QRadioButton>("rad_shapedistort")->setChecked(true);
}

void TestPropertyDesign::cleanupTestCase()
{
    f.stop();
}

// Missing keys read as an empty string; a node without a text part reads "<no text>".
QStringList TestPropertyDesign::values(const QList<int>& ids, const QString& part, const QStringList& keys)
{
    QStringList out;
    for (int id : ids)
        for (const QString& key : keys)
            out << f.value(id, part, key);
    return out;
}

// Each row names the part to edit and the type to choose. It then gives the axis and direction
// items and the intensity maximum expected for that type.
void TestPropertyDesign::distortionTypeIsOneWrite_data()
{
    QTest::addColumn<QString>("part");
    QTest::addColumn<int>("type");
    QTest::addColumn<QStringList>("axes");
    QTest::addColumn<QStringList>("directions");
    QTest::addColumn<int>("maximum");
    const QStringList planes{"XY", "XZ", "YZ"}, axes{"X", "Y", "Z"};
    const QStringList four{"Up", "Down", "Left", "Right"}, two{"Direction1", "Direction2"};
    // Sector is the only type here whose intensity goes up to 200.
    QTest::newRow("sector") << "shape" << 1 << planes << four << 200;
    QTest::newRow("banner") << "shape" << 7 << axes << two << 100;
    QTest::newRow("heave of the texts") << "text" << 5 << planes << two << 100;
    QTest::newRow("add of the texts") << "text" << 10 << axes << two << 100;
    QTest::newRow("trapezium") << "shape" << 11 << planes << four << 100;
    // Returning to none gives the same lists as sector and a maximum of 100.
    QTest::newRow("back to none") << "shape" << 0 << planes << four << 100;
}

// Choosing a type writes "distort" once to every selected node's part and
// nothing else; the lists and the intensity's range follow the type.
void TestPropertyDesign::distortionTypeIsOneWrite()
{
    QFETCH(QString, part);
    QFETCH(int, type);
    f.select({3, 2});
    // The text part is chosen with a click, since the page switches parts on the button's signal.
    if (part == "text")
        f.widget<QRadioButton>("rad_textdistort")->click();
    const QString other = part == "text" ? "shape" : "text";
    // Snapshots of the other part and of the chosen part's other three keys. They prove that the
    // type change touches "distort" and nothing more.
    const QStringList otherBefore = values({2, 3}, other, kDistortKeys);
    const QStringList restBefore = values({2, 3}, part, {"distortaxis", "distortdir", "distortint"});
    const int history = f.doc()->historySize();
    const quint64 writes = NuvAttribute::writeCount();

    auto* types = f.widget<QComboBox>("cmb_distort");
    // Setting the index a combo already shows emits nothing, so the row would prove nothing. Both
    // texts start at shape 2 and text 3, and no row uses either.
    QVERIFY(types->currentIndex() != type);
    types->setCurrentIndex(type);

    QCOMPARE(f.doc()->historySize(), history + 1);
    // Two writes in total: one for each of the two selected nodes.
    QCOMPARE(NuvAttribute::writeCount() - writes, quint64(2));
    QCOMPARE(values({2, 3}, part, {"distort"}), repeated(2, QString::number(type)));
    QCOMPARE(values({2, 3}, part, {"distortaxis", "distortdir", "distortint"}), restBefore);
    QCOMPARE(values({2, 3}, other, kDistortKeys), otherBefore);
    QTEST(itemsOf(f.widget<QComboBox>("cmb_distort_axis")), "axes");
    QTEST(itemsOf(f.widget<QComboBox>("cmb_distort_direction")), "directions");
    QTEST(f.widget<QSpinBox>("ed_distort_intensity")->maximum(), "maximum");
    // With both nodes on the same type, the values group stays enabled.
    QVERIFY(f.widget<QGroupBox>("groupBox")->isEnabled());
}

void TestPropertyDesign::distortionValuesWriteTheirKey_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("choice");
    QTest::newRow("axis") << "cmb_distort_axis" << "distortaxis" << 2;
    QTest::newRow("direction") << "cmb_distort_direction" << "distortdir" << 3;
    QTest::newRow("intensity") << "ed_distort_intensity" << "distortint" << 77;
}

// Both selected nodes have shape distortion 2, which the combo shows.
void TestPropertyDesign::distortionValuesWriteTheirKey()
{
    QFETCH(QString, control);
    QFETCH(QString, key);
    QFETCH(int, choice);
    f.select({3, 2});
    QCOMPARE(f.widget<QComboBox>("cmb_distort")->currentIndex(), 2);
    const int history = f.doc()->historySize();
    QWidget* w = f.widget<QWidget>(qPrintable(control));
    // Axis and direction are combos; the intensity is an int spin box.
    if (auto* combo = qobject_cast<QComboBox*>(w))
        combo->setCurrentIndex(choice);
    else
        qobject_cast<QSpinBox*>(w)->setValue(choice);
    QCOMPARE(f.doc()->historySize(), history + 1);
    // The value reaches both selected nodes, and the type stays 2 on each.
    QCOMPARE(values({3, 2}, "shape", {key}), repeated(2, QString::number(choice)));
    QCOMPARE(values({3, 2}, "shape", {"distort"}), repeated(2, "2"));
    // A plain shape and a distorted one differ: the group is not for both.
    f.select({4, 2});
    QVERIFY(!f.widget<QGroupBox>("groupBox")->isEnabled());
}

// written is in kDistortKeys order. The button index is not the type: button 3 writes type 5.
void TestPropertyDesign::presetButtonsWriteFourValuesAtOnce_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<QStringList>("written");
    QTest::addColumn<QString>("shown");
    QTest::newRow("none") << 0 << QStringList{"0", "0", "0", "30"} << "None";
    QTest::newRow("sector") << 1 << QStringList{"1", "0", "0", "30"} << "Sector";
    QTest::newRow("outer curve") << 2 << QStringList{"2", "0", "0", "30"} << "Outer Curve";
    QTest::newRow("heave") << 3 << QStringList{"5", "0", "0", "30"} << "Heave";
    // This preset differs from the rest by writing intensity 15 instead of 30.
    QTest::newRow("sunken, gently") << 4 << QStringList{"6", "0", "0", "15"} << "Sunken";
    QTest::newRow("banner") << 5 << QStringList{"7", "0", "0", "30"} << "Banner";
    QTest::newRow("wave") << 6 << QStringList{"8", "0", "0", "30"} << "Wave";
    QTest::newRow("fish") << 7 << QStringList{"9", "0", "0", "30"} << "Fish";
}

void TestPropertyDesign::presetButtonsWriteFourValuesAtOnce()
{
    QFETCH(int, button);
    QFETCH(QStringList, written);
    // Both texts are selected, then the text part is made current, so the buttons act on the
    // texts.
    f.select({2, 3});
    f.widget<QRadioButton>("rad_textdistort")->click();
    const int history = f.doc()->historySize();
    f.widget<QToolButton>(qPrintable(QString("btn_distort%1").arg(button)))->click();
    // One click writes four keys on two nodes, yet makes a single undo step.
    QCOMPARE(f.doc()->historySize(), history + 1);
    QCOMPARE(values({2}, "text", kDistortKeys), written);
    QCOMPARE(values({3}, "text", kDistortKeys), written);
    // The shape part keeps its own type 2.
    QCOMPARE(f.value(2, "shape", "distort"), QString("2"));
    QTEST(f.widget<QComboBox>("cmb_distort")->currentText(), "shown");
    // The intensity box shows the preset's intensity, the fourth written value.
    QCOMPARE(f.widget<QSpinBox>("ed_distort_intensity")->value(), written[3].toInt());
    // One undo step takes all four back.
    f.doc()->undo();
    // Node 3's text started with distort='3' only, so undo leaves the other three keys empty
    // again.
    QCOMPARE(values({3}, "text", kDistortKeys), QStringList({"3", "", "", ""}));
}

// Each box writes its own value, so what the other selected texts have of
// the other value stays theirs.
void TestPropertyDesign::textOffsetAndAngleWriteWhatChanged()
{
    // Node 2 is last and current, so the angle box shows its 15.
    f.select({3, 2});
    QCOMPARE(f.widget<QDoubleSpinBox>("ed_textangle")->value(), 15.0);
    const int history = f.doc()->historySize();
    f.widget<QDoubleSpinBox>("ed_textangle")->setValue(45);
    QCOMPARE(f.doc()->historySize(), history + 1);
    // Only the angle is written, to both. Each node keeps its own pos, so node 3 still has -4,0,0.
    QCOMPARE(values({2, 3}, "text", {"angle", "pos"}), QStringList({"45", "1,2,3", "45", "-4,0,0"}));

    // The x box writes the whole position built from the current node's values. Node 3 therefore
    // ends with -7.5,2,3 too, taking over node 2's y and z.
    f.widget<QDoubleSpinBox>("ed_textposx")->setValue(-7.5);
    QCOMPARE(f.doc()->historySize(), history + 2);
    QCOMPARE(values({2, 3}, "text", {"angle", "pos"}), QStringList({"45", "-7.5,2,3", "45", "-7.5,2,3"}));
    // A node without text is left alone.
    f.select({4, 2});
    // With node 4, which has no text, also selected, only node 2's z changes.
    f.widget<QDoubleSpinBox>("ed_textposz")->setValue(9);
    QCOMPARE(f.value(2, "text", "pos"), QString("-7.5,2,9"));
    QCOMPARE(f.value(4, "text", "pos"), QString("<no text>"));
}

void TestPropertyDesign::resetsWriteRestAndShowZero_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("rest");
    QTest::addColumn<QStringList>("boxes");
    // Each row gives the reset button, its key, the rest string written and the boxes that must
    // show 0 afterwards.
    QTest::newRow("position") << "btn_resetTextPos" << "pos" << "0,0,0"
                              << QStringList{"ed_textposx", "ed_textposy", "ed_textposz"};
    QTest::newRow("angle") << "btn_resetTextAngle" << "angle" << "0" << QStringList{"ed_textangle"};
    QTest::newRow("letter rotation") << "btn_resetLetterRotate" << "letterrotate" << "1,0,0,0"
                                     << QStringList{"ed_letterrotatex", "ed_letterrotatey", "ed_letterrotatez"};
}

void TestPropertyDesign::resetsWriteRestAndShowZero()
{
    QFETCH(QString, button);
    QFETCH(QString, key);
    QFETCH(QString, rest);
    QFETCH(QStringList, boxes);
    f.select({3, 2});
    for (const QString& box : boxes)
        f.widget<QDoubleSpinBox>(qPrintable(box))->setValue(5);
    const int history = f.doc()->historySize();
    f.widget<QPushButton>(qPrintable(button))->click();
    QCOMPARE(f.doc()->historySize(), history + 1);
    // The rest value reaches both selected texts.
    QCOMPARE(values({2, 3}, "text", {key}), repeated(2, rest));
    for (const QString& box : boxes)
        QCOMPARE(f.widget<QDoubleSpinBox>(qPrintable(box))->value(), 0.0);
}

// Each box turns about its own unit axis by the given number of degrees, either way.
void TestPropertyDesign::letterRotationTurnsAboutTheLettersAxis_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QVector3D>("axis");
    QTest::addColumn<double>("change");
    QTest::newRow("x up 10") << "ed_letterrotatex" << QVector3D(1, 0, 0) << 10.0;
    QTest::newRow("y down 40") << "ed_letterrotatey" << QVector3D(0, 1, 0) << -40.0;
    QTest::newRow("z up 90") << "ed_letterrotatez" << QVector3D(0, 0, 1) << 90.0;
}

// An edit turns the stored rotation q further by the change about the
// letters' own axis: q x FromAngleAxis(change, axis), for every selected text.
void TestPropertyDesign::letterRotationTurnsAboutTheLettersAxis()
{
    QFETCH(QString, box);
    QFETCH(QVector3D, axis);
    QFETCH(double, change);
    f.select({3, 2});
    // Node 2's current rotation, read as a quaternion. A missing key reads as identity.
    const Ogre::Quaternion q =
        f.node(2)->getNuvElement("text")->m_pAttribute->attrValue("letterrotate", Ogre::Quaternion::IDENTITY);
    auto* edit = f.widget<QDoubleSpinBox>(qPrintable(box));
    const int history = f.doc()->historySize();
    // The value it shows again writes nothing.
    edit->setValue(edit->value());
    emit edit->editingFinished();
    QCOMPARE(f.doc()->historySize(), history);

    // Only the difference is applied. The box's absolute value is not stored as an angle.
    edit->setValue(edit->value() + change);
    QCOMPARE(f.doc()->historySize(), history + 1);
    Ogre::Quaternion step;
    step.FromAngleAxis(Ogre::Degree(Ogre::Real(change)), Ogre::Vector3(axis.x(), axis.y(), axis.z()));
    // Multiplying on the right applies the step about the letters' own axis after q.
    const Ogre::Quaternion expected = q * step;
    // Node 3 has no letterrotate of its own, yet it must also hold node 2's q turned by the step.
    // The edit writes one rotation to every selected text.
    for (int id : {2, 3}) {
        const Ogre::Quaternion stored =
            f.node(id)->getNuvElement("text")->m_pAttribute->attrValue("letterrotate", Ogre::Quaternion::IDENTITY);
        // q and -q are the same rotation, so |dot| near 1 is the test rather than component
        // equality. The failure message prints both.
        QVERIFY2(std::abs(stored.Dot(expected)) > 1 - 1e-5,
                 qPrintable(f.value(id, "text", "letterrotate") + " vs " + Quaternion2Str(expected)));
    }
    // The boxes show the new rotation's pitch, yaw and roll.
    const double degrees = Ogre::Math::fRad2Deg;
    // Each box must show the new rotation's angle in degrees within 0.01. The x box shows pitch, y
    // shows yaw and z shows roll.
    QVERIFY(std::abs(f.widget<QDoubleSpinBox>("ed_letterrotatex")->value() - expected.getPitch(true).valueRadians() * degrees) < 0.01);
    QVERIFY(std::abs(f.widget<QDoubleSpinBox>("ed_letterrotatey")->value() - expected.getYaw(true).valueRadians() * degrees) < 0.01);
    QVERIFY(std::abs(f.widget<QDoubleSpinBox>("ed_letterrotatez")->value() - expected.getRoll(true).valueRadians() * degrees) < 0.01);
    f.doc()->undo();
    // Undo removes the key again from node 3, which never had one.
    QCOMPARE(f.value(3, "text", "letterrotate"), QString());
}

void TestPropertyDesign::textEffectWrites()
{
    f.select({2, 3});
    const int history = f.doc()->historySize();
    // Two edits make two undo steps, and both texts get both values.
    f.widget<QComboBox>("cmb_texteffect")->setCurrentIndex(2);
    f.widget<QDoubleSpinBox>("ed_texteffect_value")->setValue(0.25);
    QCOMPARE(f.doc()->historySize(), history + 2);
    QCOMPARE(values({2, 3}, "text", {"texteffect", "texteffectvalue"}), QStringList({"2", "0.25", "2", "0.25"}));
}

void TestPropertyDesign::windingChangesOnlyTheCurrentNode_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("written");
    // The combo rows select index written.toInt(), so the index itself is the stored value.
    QTest::newRow("shape rule") << "cmb_shapeWinding" << "s_tesswinding" << "4";
    QTest::newRow("text rule") << "cmb_textWinding" << "t_tesswinding" << "5";
    QTest::newRow("shape reset") << "btn_shapeWindingReset" << "s_tesswinding" << "0";
    QTest::newRow("text reset") << "btn_textWindingReset" << "t_tesswinding" << "1";
}

// A winding rule is the current node's own: three selected, one changes,
// in one undo step.
void TestPropertyDesign::windingChangesOnlyTheCurrentNode()
{
    QFETCH(QString, control);
    QFETCH(QString, key);
    QFETCH(QString, written);
    // Node 2 is listed last and is the one whose rule changes.
    f.select({3, 4, 2});
    const QStringList others = values({3, 4}, "node", {"s_tesswinding", "t_tesswinding"});
    const QString before = f.value(2, "node", key);
    const int history = f.doc()->historySize();
    // findChild finds no combo for the reset rows, so those fall through to the button click.
    if (auto* combo = f.panel().findChild<QComboBox*>(control))
        combo->setCurrentIndex(written.toInt());
    else
        f.widget<QToolButton>(qPrintable(control))->click();
    QCOMPARE(f.doc()->historySize(), history + 1);
    QTEST(f.value(2, "node", key), "written");
    // Nodes 3 and 4 keep both of their rules.
    QCOMPARE(values({3, 4}, "node", {"s_tesswinding", "t_tesswinding"}), others);
    f.doc()->undo();
    // Undo brings back node 2's starting rule: s_tesswinding 2, t_tesswinding 0.
    QCOMPARE(f.value(2, "node", key), before);

    // A reset to what is shown writes nothing, and a group has no rule.
    f.select({2});
    const QString reset = control.contains("shape") ? "btn_shapeWindingReset" : "btn_textWindingReset";
    // The first click may write. Once the rule is at its reset value, a second click must add no
    // undo step.
    f.widget<QToolButton>(qPrintable(reset))->click();
    const int afterReset = f.doc()->historySize();
    f.widget<QToolButton>(qPrintable(reset))->click();
    QCOMPARE(f.doc()->historySize(), afterReset);
    // Selecting a group with the text disables the winding group.
    f.select({2, 5});
    QVERIFY(!f.widget<QGroupBox>("group_winding")->isEnabled());
}

void TestPropertyDesign::editsShowInTheView_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<double>("choice");
    // Each row changes one control; for buttons, choice is unused.
    QTest::newRow("distortion type") << "cmb_distort" << 4.0;
    QTest::newRow("distortion preset") << "btn_distort6" << 0.0;
    QTest::newRow("text angle") << "ed_textangle" << -20.0;
    QTest::newRow("letter rotation") << "ed_letterrotatez" << 60.0;
    QTest::newRow("text effect") << "cmb_texteffect" << 1.0;
    QTest::newRow("text winding") << "cmb_textWinding" << 5.0;
}

// Every edit of the page changes what the view shows of the text.
void TestPropertyDesign::editsShowInTheView()
{
    QFETCH(QString, control);
    QFETCH(double, choice);
    f.select({2});
    // Text distortion with intensity 60 and an effect value of 0.5 are set first. A type or effect
    // change then has something visible to alter, and these setup edits are already in the before
    // picture.
    f.widget<QRadioButton>("rad_textdistort")->click();
    f.widget<QSpinBox>("ed_distort_intensity")->setValue(60);
    f.widget<QDoubleSpinBox>("ed_texteffect_value")->setValue(0.5);
    const QImage before = f.picture();
    QWidget* w = f.widget<QWidget>(qPrintable(control));
    if (auto* combo = qobject_cast<QComboBox*>(w))
        combo->setCurrentIndex(int(choice));
    else if (auto* box = qobject_cast<QDoubleSpinBox*>(w))
        box->setValue(choice);
    else
        qobject_cast<QToolButton*>(w)->click();
    const QImage after = f.picture();
    int changed = 0;
    // Counts the positions whose pixels differ, as in the animation test's helper.
    for (int y = 0; y < before.height(); ++y)
        for (int x = 0; x < before.width(); ++x)
            changed += before.pixel(x, y) != after.pixel(x, y);
    // More than 200 pixels must change; the count is printed on failure.
    QVERIFY2(changed > 200, qPrintable(QString::number(changed)));
}

NUV_TEST_MAIN(TestPropertyDesign)
#include "tst_propertydesign.moc"
