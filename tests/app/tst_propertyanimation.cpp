// The property panel's Animation page: the current node's preset animation
// and the slide's light animation as a user sets them, the rows the page
// shows per style, and the animations moving the view and an export.
#include "nuvpaneltest.h"
#include "nuvtesttools.h"

#include "hoxexportanimation.h"
#include "tovraproperty.h"
#include "ui_hoxexportanimation.h"

#include "nuvattribute.h"
#include "nuvelement.h"
#include "nuvmanipulator.h"
#include "nuvnode.h"
#include "nuvpresentation.h"
#include "nuvslide.h"
#include "qogreglwidget.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QToolButton>

namespace {

// A text on white (2), a shape (3) and a group (4); the nodes' own
// animation attributes are added per test.
QString scene(const QString& textAttrs = "animatestyle='0'", const QString& slideAttrs = QString())
{
    // The first argument fills the text node's attribute slot (%1) and the second fills the
    // slide's (%2). With no arguments, the text node gets animatestyle='0' and the slide gets
    // nothing. Nodes 3 and 4 keep their fixed attributes in every test. The background node is
    // escaped XML inside an attribute value.
    return QString(R"(<presentation size='640:360:Pixel:72:Pixel/Inch:1'
 background="&lt;node type='backgroundnode' backgroundtype='color' backgroundcolor='1,1,1,1'/&gt;">
<slide id='1' name='main' %2>
<node nodeid='2' name='Hello' type='basenode' subtype='text' width='60' height='24' depth='2' %1>
  <shapeelement shapetype='rect' fillalpha='0' bevelalpha='0'/>
  <textelement text='Hello' type='1' depth='4' font='DejaVu Sans' fillcolor='1,0,0' bevelcolor='0.6,0,0'/></node>
<node nodeid='3' name='Plate' type='basenode' width='20' height='20' depth='4' pos='40,30,0' animatestyle='0'>
  <shapeelement shapetype='rect' fillcolor='0,0.6,0'/></node>
<node nodeid='4' name='Group' type='groupnode' animatestyle='0'/>
</slide></presentation>)")
        .arg(textAttrs, slideAttrs);
}

// The export dialog's answers: a GIF at a few frames a second into file.
QString g_exportFile;

// Installed as the prompt handler during an export. It answers only Exec requests whose dialog is
// a HoxExportAnimation, and passes every other prompt to the default answer.
std::optional<QVariant> exportAnswer(const NuvPromptRequest& r)
{
    // For any other request kind the cast is skipped. For any other dialog class qobject_cast
    // yields nullptr, so both cases fall through to the default.
    auto* dialog = r.kind == NuvPromptRequest::Exec ? qobject_cast<HoxExportAnimation*>(r.dialog) : nullptr;
    if (!dialog)
        return nuvtest::defaultAnswer(r);
    // click() also emits clicked, which setChecked would not, so anything tied to the radio
    // button's click runs as it would for a user.
    dialog->ui->radGif->click();
    // The export test sets a one-second animation and later expects at least five frames. This
    // rate is what gives it that many.
    dialog->ui->edFrameRate->setValue(6);
    dialog->ui->cmb_antialiasing->setCurrentIndex(0);
    dialog->ui->ck_realtime->setChecked(false);
    // g_exportFile must already be set when the handler runs. exportedAnimationMoves sets it
    // before installing the handler.
    dialog->ui->edFilename->setText(g_exportFile);
    // After accept(), result() is QDialog::Accepted, and that is what the caller of the prompt
    // receives.
    dialog->accept();
    return dialog->result();
}

// Clicks the check box in a group box's title, as a user turns it on or off.
void clickTitle(QGroupBox* box)
{
    // Fills the option the way a group box describes its own title. This lets the style report
    // where the title's check box is drawn; the click only toggles a checkable box.
    QStyleOptionGroupBox option;
    option.initFrom(box);
    option.subControls = QStyle::SC_GroupBoxCheckBox;
    option.text = box->title();
    option.features = QStyleOptionFrame::None;
    option.lineWidth = 1;
    // The rectangle is in the box's own coordinates, which is what QTest::mouseClick on the box
    // expects.
    const QRect check = box->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxCheckBox, box);
    QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, check.center());
}

// Pixels that differ between two pictures of one size.
int differing(const QImage& a, const QImage& b)
{
    // Walks a's size and counts each position whose pixel values differ. Two identical pictures
    // give 0.
    int n = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            n += a.pixel(x, y) != b.pixel(x, y);
    return n;
}

} // namespace

// Qt Test runs initTestCase once, init before every test function and every data row, and
// cleanupTestCase at the end. Each _data slot supplies the rows for the slot of the same name.
class TestPropertyAnimation : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void pageShowsTheCurrentNode_data();
    void pageShowsTheCurrentNode();
    void nothingSelectedLeavesOnlyTheLights();
    void changesGoToTheCurrentNodeInOneStep_data();
    void changesGoToTheCurrentNodeInOneStep();
    void timingRetimesTheSlide();
    void swingAndWaveShareTheAngleBox();
    void presetButtons_data();
    void presetButtons();
    void lightAnimationIsTheSlides_data();
    void lightAnimationIsTheSlides();
    void animateByLetterIsATextStyle();
    void stylesMoveTheView_data();
    void stylesMoveTheView();
    void exportedAnimationMoves();

private:
    // The scene has a single slide, so index 0 is the slide every test plays and reads.
    NuvSlide* slide() { return f.doc()->getSlideByIdx(0); }
    void open(const QString& define);
    // Reads a node-level attribute of the node with this id, as text. Tests compare against an
    // empty string when the key is absent.
    QString value(int id, const QString& key) { return f.value(id, "node", key); }
    // Whether the page would show the widget (its own and its rows' state).
    bool shown(const char* name) { return f.widget<QWidget>(name)->isVisibleTo(f.widget<QWidget>("tabAnimation")); }
    // Used by table-driven tests so that one column can name a combo, a spin box, a group box or a
    // button.
    void act(const QString& control, double choice);

    // One fixture serves the whole test case: it is started once and reopened with a fresh scene
    // per test.
    nuvtest::PanelFixture f;
    // Holds the exported GIF and its decoded frames. The directory is removed when the test object
    // is destroyed.
    QTemporaryDir m_dir;
};

void TestPropertyAnimation::initTestCase()
{
    // If the fixture fails to start, QVERIFY returns here and no later test has a window to work
    // on.
    QVERIFY(f.start());
    // Makes the Animation page current once; every test below works through its widgets.
    f.widget<QTabWidget>("toolBox")->setCurrentWidget(f.widget<QWidget>("tabAnimation"));
}

void TestPropertyAnimation::init()
{
    // pageShowsTheCurrentNode sets this flag per row. Resetting it here keeps a true value from
    // leaking into the next test.
    f.m_window->m_pOgreWidget->m_bNoDefaultAnimate = false;
    // A fresh document per test means history sizes, attributes and the playhead never carry over
    // from an earlier test.
    open(scene());
}

void TestPropertyAnimation::cleanupTestCase()
{
    f.stop();
}

void TestPropertyAnimation::open(const QString& define)
{
    // A failing QVERIFY inside this helper marks the test failed and returns only from open. The
    // caller then goes on with a failed result.
    f.reopen(define);
    QVERIFY(f.node(2) && f.node(4));
}

// What a user does to a control: picks an item, sets a number, clicks.
void TestPropertyAnimation::act(const QString& control, double choice)
{
    // Dispatches on the widget's type in order. For a combo the choice is truncated to an index, a
    // double spin box takes it as is, and an int spin box takes it truncated. For a group box or a
    // plain button the choice is ignored.
    QWidget* w = f.widget<QWidget>(qPrintable(control));
    if (auto* combo = qobject_cast<QComboBox*>(w))
        combo->setCurrentIndex(int(choice));
    else if (auto* box = qobject_cast<QDoubleSpinBox*>(w))
        box->setValue(choice);
    else if (auto* spin = qobject_cast<QSpinBox*>(w))
        spin->setValue(int(choice));
    else if (auto* group = qobject_cast<QGroupBox*>(w))
        clickTitle(group);
    else
        qobject_cast<QAbstractButton*>(w)->click();
}

// Each row gives the text node's extra attributes, the no-default flag, the expected style index,
// buttons that must be checked and the rows that must be visible.
void TestPropertyAnimation::pageShowsTheCurrentNode_data()
{
    QTest::addColumn<QString>("attrs");
    QTest::addColumn<bool>("noDefault");
    QTest::addColumn<int>("style");
    QTest::addColumn<QStringList>("checked");
    QTest::addColumn<QStringList>("rows"); // the rows shown besides the style grid
    // Rows shared by the rotate cases.
    const QStringList rotate{"direction", "by letter", "presets"};
    // An empty attrs string removes animatestyle from the text node entirely. The page then shows
    // style 1 with y checked while the default is allowed, and style 0 with only presets when it
    // is not.
    QTest::newRow("nothing stored rotates about y")
        << "" << false << 1 << QStringList{"btn_animate_text_y"} << rotate;
    QTest::newRow("nothing stored, no default") << "" << true << 0 << QStringList{} << QStringList{"presets"};
    QTest::newRow("rotation about z, inverted")
        << "animatestyle='1' rotatedir='7' rotatedirinvert='1'" << false << 1
        << QStringList{"btn_animate_text_z", "btn_animate_text_invert"} << rotate;
    QTest::newRow("swing") << "animatestyle='2' rotatedir='0' swingangle='45'" << false << 2
                           << QStringList{"btn_animate_text_x"} << QStringList{"direction", "angle", "by letter", "presets"};
    // beatstyle here lies outside the radio buttons' values, and the row still expects
    // rad_animate_beat1 to be checked.
    QTest::newRow("beat, style below the list")
        << "animatestyle='3' beatstyle='-2' beatdir='3' beatsize='70'" << false << 3
        << QStringList{"rad_animate_beat1", "btn_animate_beat_z"} << QStringList{"beat", "by letter", "presets"};
    QTest::newRow("wave") << "animatestyle='4' wavedir='0' swingangle='45'" << false << 4
                          << QStringList{"btn_animate_text_x"} << QStringList{"direction", "angle", "presets"};
    QTest::newRow("fade out and in") << "animatestyle='5' fadestyle='3'" << false << 5
                                     << QStringList{"rad_animate_fadeoutin"} << QStringList{"fade", "presets"};
    QTest::newRow("typewriter") << "animatestyle='6'" << false << 6 << QStringList{} << QStringList{"presets"};
    QTest::newRow("pulse") << "animatestyle='7' pulsesize='150'" << false << 7 << QStringList{}
                           << QStringList{"pulse", "presets"};
    // The combo has no item for style 9, so it shows index -1. The length box is disabled because
    // the style is not above 0.
    QTest::newRow("a style beyond the list") << "animatestyle='9'" << false << -1 << QStringList{}
                                             << QStringList{"presets"};
}

void TestPropertyAnimation::pageShowsTheCurrentNode()
{
    QFETCH(QString, attrs);
    QFETCH(bool, noDefault);
    QFETCH(int, style);
    QFETCH(QStringList, checked);
    QFETCH(QStringList, rows);
    f.m_window->m_pOgreWidget->m_bNoDefaultAnimate = noDefault;
    // animatelen is appended in every row, so the length box can always be checked against 2.5.
    open(scene(attrs + " animatelen='2.5'"));
    // Snapshots taken before selecting: filling the page from the node must write no attribute and
    // add no undo step.
    const quint64 writes = NuvAttribute::writeCount();
    const int history = f.doc()->historySize();
    // Node 3 is selected too, but the expectations below follow node 2's attributes. The page
    // shows the last node in the list.
    f.select({3, 2});
    QCOMPARE(NuvAttribute::writeCount(), writes);
    QCOMPARE(f.doc()->historySize(), history);

    QCOMPARE(f.widget<QComboBox>("cmb_animate_style")->currentIndex(), style);
    QCOMPARE(f.widget<QDoubleSpinBox>("ed_animate_len")->value(), 2.5);
    // The length box is enabled only for a real style. The rows with style 0 and -1 expect it
    // disabled.
    QCOMPARE(f.widget<QDoubleSpinBox>("ed_animate_len")->isEnabled(), style > 0);
    for (const QString& name : checked)
        QVERIFY2(f.widget<QAbstractButton>(qPrintable(name))->isChecked(), qPrintable(name));
    // One widget stands for each row. QMap iterates keys in sorted order, so seen comes out
    // alphabetically; that is why rows is sorted before the comparison.
    const QMap<QString, const char*> rowWidgets{{"direction", "btn_animate_text_x"}, {"angle", "ed_animate_swingangle"},
                                                {"beat", "ed_animate_beatmsize"},    {"fade", "rad_animate_fadein"},
                                                {"pulse", "ed_animate_pulsesize"},   {"by letter", "ck_animatebyletter"},
                                                {"presets", "btn_animatetemplate11"}};
    QStringList seen;
    for (auto it = rowWidgets.cbegin(); it != rowWidgets.cend(); ++it)
        if (shown(it.value()))
            seen << it.key();
    std::sort(rows.begin(), rows.end());
    QCOMPARE(seen, rows);
    // Only the styles that have a number box get their shown value checked.
    if (style == 2)
        QCOMPARE(f.widget<QSpinBox>("ed_animate_swingangle")->value(), 45);
    if (style == 3)
        QCOMPARE(f.widget<QSpinBox>("ed_animate_beatmsize")->value(), 70);
    // The row stores swingangle='45', but the wave shows 100 in the same box, so the box does not
    // show swingangle for this style.
    if (style == 4) // the wave's range, at its default
        QCOMPARE(f.widget<QSpinBox>("ed_animate_swingangle")->value(), 100);
    if (style == 7)
        QCOMPARE(f.widget<QSpinBox>("ed_animate_pulsesize")->value(), 150);
}

// Node 2 is selected first so the page has content, then emptied. The node controls must go back
// to index 0 and disabled, while the light group stays usable because the light belongs to the
// slide.
void TestPropertyAnimation::nothingSelectedLeavesOnlyTheLights()
{
    f.select({2});
    f.select({});
    QCOMPARE(f.widget<QComboBox>("cmb_animate_style")->currentIndex(), 0);
    QVERIFY(!f.widget<QComboBox>("cmb_animate_style")->isEnabled());
    QVERIFY(!f.widget<QDoubleSpinBox>("ed_animate_delay")->isEnabled());
    QVERIFY(!shown("btn_animatetemplate0") && !shown("btn_animate_text_x"));
    QVERIFY(f.widget<QGroupBox>("group_animate_light")->isEnabled());
}

// style is the text node's starting animatestyle. choice is what act() feeds the control, and
// written is the exact string expected under key afterwards.
void TestPropertyAnimation::changesGoToTheCurrentNodeInOneStep_data()
{
    QTest::addColumn<QString>("style");
    QTest::addColumn<QString>("control");
    QTest::addColumn<double>("choice");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("written");
    // The only row whose key is animatestyle itself; it moves the node from 1 to 3.
    QTest::newRow("style") << "1" << "cmb_animate_style" << 3.0 << "animatestyle" << "3";
    QTest::newRow("length") << "1" << "ed_animate_len" << 2.5 << "animatelen" << "2.5";
    QTest::newRow("pause") << "1" << "ed_animate_pause" << 1.0 << "animatepause" << "1";
    QTest::newRow("delay") << "1" << "ed_animate_delay" << 0.5 << "animatedelay" << "0.5";
    // For buttons, choice 0.0 is ignored by act(); the click alone produces the written value.
    QTest::newRow("rotation about z") << "1" << "btn_animate_text_z" << 0.0 << "rotatedir" << "2";
    QTest::newRow("rotation inverted") << "2" << "btn_animate_text_invert" << 0.0 << "rotatedirinvert" << "1";
    QTest::newRow("swing angle") << "2" << "ed_animate_swingangle" << 120.0 << "swingangle" << "120";
    // Wave rows start from style 4, so the shared direction buttons and angle box write the wave
    // keys rather than the rotate or swing ones.
    QTest::newRow("wave along x") << "4" << "btn_animate_text_x" << 0.0 << "wavedir" << "0";
    QTest::newRow("wave inverted") << "4" << "btn_animate_text_invert" << 0.0 << "wavedirinvert" << "1";
    QTest::newRow("wave range") << "4" << "ed_animate_swingangle" << 60.0 << "waverange" << "60";
    QTest::newRow("beat along y") << "3" << "btn_animate_beat_y" << 0.0 << "beatdir" << "2";
    QTest::newRow("beat size") << "3" << "ed_animate_beatmsize" << 30.0 << "beatsize" << "30";
    QTest::newRow("beat growing") << "3" << "rad_animate_beat4" << 0.0 << "beatstyle" << "3";
    QTest::newRow("fade in and out") << "5" << "rad_animate_fadeinout" << 0.0 << "fadestyle" << "1";
    QTest::newRow("fade out and in") << "5" << "rad_animate_fadeoutin" << 0.0 << "fadestyle" << "3";
    QTest::newRow("pulse size") << "7" << "ed_animate_pulsesize" << 200.0 << "pulsesize" << "200";
    QTest::newRow("by letter") << "1" << "ck_animatebyletter" << 0.0 << "animatetextbyletter" << "1";
    // The letter delay is set with style 3 selected.
    QTest::newRow("letter delay") << "3" << "ed_animatebyletterdelay" << 30.0 << "animatetextdelay" << "30";
}

// Each change is written to the current node alone, as one undo step, and
// the slide's presets start again from rest.
void TestPropertyAnimation::changesGoToTheCurrentNodeInOneStep()
{
    QFETCH(QString, style);
    QFETCH(QString, control);
    QFETCH(double, choice);
    QFETCH(QString, key);
    QFETCH(QString, written);
    // The scene is opened per row so the text node starts from this row's style with no other
    // animation keys.
    open(scene("animatestyle='" + style + "'"));
    f.select({3, 2});
    // Moves the playhead off 0, so the later check that m_fCurPos is 0 shows that the change reset
    // it.
    slide()->animate(1.2f);
    // Node 3 is selected too. Its value is captured so the test can prove it was left alone.
    const QString other = value(3, key);
    const int history = f.doc()->historySize();
    act(control, choice);
    // Exactly one undo step per user action.
    QCOMPARE(f.doc()->historySize(), history + 1);
    QCOMPARE(value(2, key), written);
    QCOMPARE(value(3, key), other);
    QCOMPARE(slide()->m_fCurPos, 0.0f);
    f.doc()->undo();
    // Undo must restore the starting style, or remove a key the node never had, leaving the empty
    // string rather than the value just written.
    QCOMPARE(value(2, key), key == "animatestyle" ? style : QString());
}

// Timing changes the slide's animation length at once; every step of a
// box is a change of its own.
void TestPropertyAnimation::timingRetimesTheSlide()
{
    // The spy counts each fixedAniLenChange the slide emits while the boxes change.
    open(scene("animatestyle='2'"));
    f.select({2});
    QSignalSpy retimed(slide(), &NuvSlide::fixedAniLenChange);
    // After the length alone, the slide already reports 5.
    f.widget<QDoubleSpinBox>("ed_animate_len")->setValue(5);
    QCOMPARE(slide()->getAnimateLength(), 5.0f);
    f.widget<QDoubleSpinBox>("ed_animate_delay")->setValue(1);
    f.widget<QDoubleSpinBox>("ed_animate_pause")->setValue(2);
    // After length 5, delay 1 and pause 2, the slide reports 6.
    QCOMPARE(slide()->getAnimateLength(), 6.0f);
    // Three setValue calls give three signals, one per change.
    QCOMPARE(retimed.count(), 3);

    open(scene("animatestyle='3'"));
    f.select({2});
    const int history = f.doc()->historySize();
    // Three single steps of the box must give three undo steps, not one merged step, ending at
    // beatsize 53.
    for (int i = 0; i < 3; ++i)
        f.widget<QSpinBox>("ed_animate_beatmsize")->stepUp();
    QCOMPARE(f.doc()->historySize(), history + 3);
    QCOMPARE(value(2, "beatsize"), QString("53"));
}

// The swing's angle and the wave's range share one box, its label and
// suffix following the style.
void TestPropertyAnimation::swingAndWaveShareTheAngleBox()
{
    // Swing is the starting style, with a stored angle of 45.
    open(scene("animatestyle='2' swingangle='45'"));
    f.select({2});
    auto* box = f.widget<QSpinBox>("ed_animate_swingangle");
    QCOMPARE(box->suffix(), QString::fromUtf8("°"));
    // Switching to style 4, the wave, relabels the box and shows the range (100). The stored
    // swingangle stays 45.
    f.widget<QComboBox>("cmb_animate_style")->setCurrentIndex(4);
    QCOMPARE(f.widget<QLabel>("label_animateswing")->text(), QString("Range"));
    QCOMPARE(box->suffix(), QString("%"));
    QCOMPARE(box->value(), 100);
    QCOMPARE(value(2, "swingangle"), QString("45"));
    // Back on swing, the box shows the untouched 45 again, so the two values never overwrite each
    // other through the shared box.
    f.widget<QComboBox>("cmb_animate_style")->setCurrentIndex(2);
    QCOMPARE(f.widget<QLabel>("label_animateswing")->text(), QString("Angle"));
    QCOMPARE(box->suffix(), QString::fromUtf8("°"));
    QCOMPARE(box->value(), 45);
}

void TestPropertyAnimation::presetButtons_data()
{
    // button is the index in the btn_animatetemplate name. expected is a space-separated list of
    // key=value pairs; checked may be empty when nothing is to be checked.
    QTest::addColumn<int>("button");
    QTest::addColumn<QString>("expected"); // key=value pairs the node then holds
    QTest::addColumn<QString>("checked");
    QTest::newRow("rotate") << 0 << "animatestyle=1 rotatedir=1 animatetextbyletter=0" << "btn_animate_text_y";
    QTest::newRow("rotate by letter") << 1 << "animatestyle=1 animatetextbyletter=1 animatetextdelay=10"
                                      << "ck_animatebyletter";
    QTest::newRow("swing") << 2 << "animatestyle=2 swingangle=90" << "btn_animate_text_y";
    QTest::newRow("swing by letter") << 3 << "animatestyle=2 animatetextbyletter=1" << "ck_animatebyletter";
    QTest::newRow("beat") << 4 << "animatestyle=3 beatsize=50 beatstyle=0 beatdir=0" << "btn_animate_beat_a";
    QTest::newRow("beat by letter") << 5 << "animatestyle=3 animatetextbyletter=1" << "rad_animate_beat1";
    QTest::newRow("wave letter x") << 6 << "animatestyle=4 wavedir=1 waverange=100" << "btn_animate_text_y";
    QTest::newRow("wave letter y") << 7 << "animatestyle=4 wavedir=0" << "btn_animate_text_x";
    QTest::newRow("fade in") << 8 << "animatestyle=5 fadestyle=0" << "rad_animate_fadein";
    QTest::newRow("fade in and out") << 9 << "animatestyle=5 fadestyle=1" << "rad_animate_fadeinout";
    // Values a preset does not name stay as they were.
    QTest::newRow("typewriter") << 10 << "animatestyle=6 pulsesize=150 fadestyle=3" << "";
    // fadestyle 3 comes from the starting scene and survives this preset, while pulsesize is
    // rewritten from 150 to 110.
    QTest::newRow("letter pulse") << 11 << "animatestyle=7 pulsesize=110 fadestyle=3" << "";
}

void TestPropertyAnimation::presetButtons()
{
    QFETCH(int, button);
    QFETCH(QString, expected);
    QFETCH(QString, checked);
    // The starting values (style 5, pulsesize 150, fadestyle 3) let the rows show which keys a
    // preset rewrites and which it leaves.
    open(scene("animatestyle='5' pulsesize='150' fadestyle='3'"));
    f.select({3, 2});
    // Node 3's whole XML is kept so any write to it, under any key, fails the comparison at the
    // end.
    const QString other = f.node(3)->getNodeXml(false);
    // Puts the playhead at 1.0 so the reset to 0 can be observed.
    slide()->animate(1.0f);
    const int history = f.doc()->historySize();
    f.widget<QToolButton>(qPrintable(QString("btn_animatetemplate%1").arg(button)))->click();
    QCOMPARE(f.doc()->historySize(), history + 1);
    QCOMPARE(slide()->m_fCurPos, 0.0f);
    // Splits for example "animatestyle=2 swingangle=90" into pairs, then each pair at '='. Each
    // key must then read back as its value on node 2.
    for (const QString& pair : expected.split(' ')) {
        const QStringList kv = pair.split('=');
        QCOMPARE(value(2, kv[0]), kv[1]);
    }
    QCOMPARE(f.node(3)->getNodeXml(false), other);
    // The combo must follow whatever style the preset stored, not stay on the starting style 5.
    QCOMPARE(f.widget<QComboBox>("cmb_animate_style")->currentIndex(), value(2, "animatestyle").toInt());
    if (!checked.isEmpty())
        QVERIFY(f.widget<QAbstractButton>(qPrintable(checked))->isChecked());
}

// reset tells whether the change is expected to put the playhead back to 0.
void TestPropertyAnimation::lightAnimationIsTheSlides_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("written");
    QTest::addColumn<bool>("reset");
    QTest::newRow("on") << "group_animate_light" << "animatelight" << "1" << true;
    QTest::newRow("about y") << "btn_animate_light_y" << "animatelightdir" << "1" << true;
    QTest::newRow("inverted") << "btn_animate_light_invert" << "animatelightdirinvert" << "1" << true;
    // act() passes 6 to the spin box, which is why written is "6"; the length change alone leaves
    // the playhead where it was.
    QTest::newRow("length") << "ed_animate_lightlen" << "animatelightlen" << "6" << false;
}

// The light animation belongs to the slide: no undo step of the panel's, but
// the document is modified, and a longer light animation lengthens the slide.
void TestPropertyAnimation::lightAnimationIsTheSlides()
{
    QFETCH(QString, control);
    QFETCH(QString, key);
    QFETCH(QString, written);
    QFETCH(bool, reset);
    // The slide starts with the light on and a light length of 2, while the text node has no
    // animation of its own.
    open(scene("animatestyle='0'", "animatelight='1' animatelightlen='2'"));
    f.select({2});
    // For the on/off row the group is turned off first, so clicking its title turns it on and
    // writes "1".
    if (control == "group_animate_light")
        f.widget<QGroupBox>("group_animate_light")->setChecked(false);
    // Cleared after that setup, so the modified flag checked below can only come from act().
    f.doc()->setModified(false);
    slide()->animate(1.0f);
    const int history = f.doc()->historySize();
    // Buttons and the group box ignore the 6; only the length box takes it.
    act(control, 6);
    // The value lands on the slide's attributes, not on the node's.
    QCOMPARE(slide()->m_pAttribute->attrValue(key, ""), written);
    QCOMPARE(f.doc()->historySize(), history);
    QVERIFY(f.doc()->m_bModified);
    QCOMPARE(slide()->m_fCurPos == 0.0f, reset);
    // Recomputes the slide's length from its attributes before reading it. Only the light length
    // row moves it from 2 to 6.
    slide()->calcFixedAniLen(false);
    QCOMPARE(slide()->getAnimateLength(), control == "ed_animate_lightlen" ? 6.0f : 2.0f);
}

// The Design page's by-letter group writes the text's style, to every
// selected text.
void TestPropertyAnimation::animateByLetterIsATextStyle()
{
    // The widgets are found by name, so the Design page's group can be driven while the Animation
    // page is current.
    open(scene());
    f.select({2});
    const int history = f.doc()->historySize();
    clickTitle(f.widget<QGroupBox>("group_animateitem"));
    f.widget<QSpinBox>("ed_animateitemdelay")->setValue(35);
    // The title click and the delay change make two undo steps.
    QCOMPARE(f.doc()->historySize(), history + 2);
    // Both keys are read from the text element of node 2, not from the node.
    QCOMPARE(f.node(2)->getNuvElement("text")->m_pAttribute->attrValue("animatebyletter", ""), QString("1"));
    QCOMPARE(f.node(2)->getNuvElement("text")->m_pAttribute->attrValue("animatebyletterdelay", ""), QString("35"));
}

void TestPropertyAnimation::stylesMoveTheView_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("choice");
    // One row per style from 1 to 7, each set through the style combo.
    for (int style = 1; style <= 7; ++style)
        QTest::newRow(qPrintable(QString("style %1").arg(style))) << "cmb_animate_style" << style;
    // The group's title is clicked, so the choice 0 is not used.
    QTest::newRow("light animation") << "group_animate_light" << 0;
}

// Whatever is chosen on the page moves the view while the slide plays and
// is back at rest (or wholly shown) at the end of the animation.
void TestPropertyAnimation::stylesMoveTheView()
{
    QFETCH(QString, control);
    QFETCH(int, choice);
    // animatelen='2' gives every style a fixed two-second run to sample.
    open(scene("animatestyle='0' animatelen='2'"));
    f.select({2});
    // The picture before any change is the reference for both checks.
    const QImage rest = f.picture();
    act(control, choice);
    // Recomputed so the end time used below includes what was just chosen.
    slide()->calcFixedAniLen(false);
    QVERIFY(slide()->getAnimateLength() > 0);
    // Half a second in, more than 500 pixels must differ from rest. The failure message prints the
    // count.
    slide()->animate(0.5f);
    QVERIFY2(differing(f.picture(), rest) > 500, qPrintable(QString::number(differing(f.picture(), rest))));
    // At the animation's end, fewer than 200 pixels may differ from rest. The margin tolerates
    // small rendering differences.
    slide()->animate(slide()->getAnimateLength());
    QVERIFY(differing(f.picture(), rest) < 200);
}

// An animation chosen on the page moves in an exported GIF as it does in
// the view.
void TestPropertyAnimation::exportedAnimationMoves()
{
    open(scene("animatestyle='0' animatelen='1'"));
    f.select({2});
    // Preset 2 is the swing preset, per the comment on this line.
    f.widget<QToolButton>("btn_animatetemplate2")->click(); // swing
    // A one-second animation is what the six-frames-a-second export samples.
    f.widget<QDoubleSpinBox>("ed_animate_len")->setValue(1);
    g_exportFile = m_dir.filePath("swing.gif");
    // Installed before the action, so the export dialog opened by it is answered by exportAnswer.
    NuvPrompt::setHandler(exportAnswer);
    f.select({});
    // Clears the prompt log so that last() below is the message of this export.
    NuvPrompt::clearLog();
    // Runs synchronously: the dialog is answered and the file is written before this returns.
    f.m_window->on_actionExport_Animation_triggered();
    // Restored before any check, since a failing QCOMPARE returns early and would otherwise leave
    // exportAnswer installed for later tests.
    nuvtest::installDefaultHandler();
    QCOMPARE(NuvPrompt::log().last().text, QString("Export complete!"));
    // Returns the probed stream fields by name; codec_name and nb_read_frames are read below.
    const QMap<QString, QString> info = nuvtest::probeVideo(g_exportFile);
    QCOMPARE(info.value("codec_name"), QString("gif"));
    QVERIFY2(info.value("nb_read_frames").toInt() >= 5, qPrintable(info.value("nb_read_frames")));
    // The frames, as ffmpeg decodes them: the text swings and comes back.
    QVERIFY(nuvtest::toolSucceeds("ffmpeg", {"-v", "error", "-i", g_exportFile, m_dir.filePath("frame%02d.png")}));
    // ffmpeg numbers the frames from 1, so frame01 is the first frame of the GIF.
    const QImage first(m_dir.filePath("frame01.png")), quarter(m_dir.filePath("frame03.png"));
    QVERIFY(!first.isNull() && !quarter.isNull());
    // More than 300 differing pixels between the first and third frames show that the text moved.
    // The count is printed on failure.
    QVERIFY2(differing(first, quarter) > 300, qPrintable(QString::number(differing(first, quarter))));
}

NUV_TEST_MAIN(TestPropertyAnimation)
#include "tst_propertyanimation.moc"
