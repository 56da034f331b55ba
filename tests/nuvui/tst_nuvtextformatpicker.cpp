/*
 * Drives NuvTextFormatPicker, the popup format bar for text, through its widgets and its setStyle
 * signal. Each test binds a host map of text keys through m_pTextAttrs and calls refreshSel to
 * show it. It then compares every control at once through the one-line summary built by
 * controls(). User actions are replayed as mouse clicks, keystrokes, slider values and menu
 * triggers. A QSignalSpy captures each emitted setStyle, and reports() turns the captures into a
 * string list. The last test connects setStyle to a real text node in a NuvPresentation, so a
 * fragment's effect on the text's layout can be measured.
 */
#include "nuvtestenv.h"

#include "nuvattribute.h"
#include "nuvnode.h"
#include "nuvoutline.h"
#include "nuvpresentation.h"
#include "nuvslide.h"
#include "nuvtextelement.h"
#include "nuvtextformatpicker.h"

#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QLayout>
#include <QMenu>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSlider>
#include <QToolButton>

namespace {

// The text keys the format bar keeps, all empty: the host's map before a
// selection is read.
QMap<QString, QString> emptyTextMap()
{
    // The host map carries every key even while its value is unknown, and textMap only overwrites
    // entries in this full set.
    QMap<QString, QString> map;
    for (const char* key : {"font", "fontsize", "fontrate", "fontbold", "fontitalic", "fontunderline", "fontstrikeout",
                            "shadow", "script", "wordwrap", "charspace", "linespace", "direction", "charalign",
                            "textalign", "outlinewidth", "type", "depth"})
        map.insert(key, "");
    return map;
}

// "key=value;key=value" over the empty map.
QMap<QString, QString> textMap(const QString& entries)
{
    QMap<QString, QString> map = emptyTextMap();
    // Each entry is split at its first '=' only, so per-node values such as "1|0" stay whole in
    // the value. "script=" keeps the key present but empty, and a repeated key keeps its last
    // value.
    for (const QString& entry : entries.split(';', Qt::SkipEmptyParts)) {
        const int eq = entry.indexOf('=');
        map.insert(entry.left(eq), entry.mid(eq + 1));
    }
    return map;
}

template <typename T>
T* child(NuvTextFormatPicker& picker, const char* name)
{
    // findChild searches all descendants, so widgets inside group boxes are found by object name.
    // qFatal stops the whole run at once, naming the widget that was not found, so no later line
    // works on a null pointer.
    T* widget = picker.findChild<T*>(name);
    if (!widget)
        qFatal("no widget %s", name);
    return widget;
}

int checkedIndex(NuvTextFormatPicker& picker, const QStringList& names)
{
    // Returns the position in names of the first checked radio button, or -1 when none is checked.
    // The order of names therefore fixes the index a table row expects: rad_vertical checked gives
    // 1.
    for (int i = 0; i < names.size(); ++i)
        if (child<QRadioButton>(picker, qPrintable(names[i]))->isChecked())
            return i;
    return -1;
}

// Every control's state in one line, so that a table row can say it all.
QString controls(NuvTextFormatPicker& p)
{
    // A toggle button prints as 1 when checked and 0 otherwise.
    auto on = [&](const char* name) { return child<QToolButton>(p, name)->isChecked() ? 1 : 0; };
    // A number row prints as box value/slider value, so a box at 12.5 with its slider at 12 reads
    // "12.5/12".
    auto row = [&](const char* box, const char* slider) {
        return QString("%1/%2").arg(child<QDoubleSpinBox>(p, box)->value()).arg(child<QSlider>(p, slider)->value());
    };
    // 2D means the outline row is enabled and the depth row disabled, and 3D the reverse. Any
    // other combination prints "mixed", so a half-updated enable state fails the comparison.
    const bool flat = child<QDoubleSpinBox>(p, "ed_outlinewidth")->isEnabled() &&
                      child<QSlider>(p, "slider_outlinewidth")->isEnabled() &&
                      !child<QDoubleSpinBox>(p, "ed_textdepth")->isEnabled() &&
                      !child<QSlider>(p, "slider_textdepth")->isEnabled();
    const bool solid = !child<QDoubleSpinBox>(p, "ed_outlinewidth")->isEnabled() &&
                       !child<QSlider>(p, "slider_outlinewidth")->isEnabled() &&
                       child<QDoubleSpinBox>(p, "ed_textdepth")->isEnabled() &&
                       child<QSlider>(p, "slider_textdepth")->isEnabled();
    // Field order: %1-%4 are the toggles, %5-%8 the four number rows (filled by one multi-argument
    // arg), %9-%11 the checked index of the direction, horizontal and vertical radio groups, and
    // %12 the 2D/3D state.
    return QString("U%1 S%2 sup%3 sub%4 outline %5 depth %6 space %7 line %8 dir %9 h %10 v %11 %12")
        .arg(on("btn_fontUnderline"))
        .arg(on("btn_fontStrikeout"))
        .arg(on("btn_superscript"))
        .arg(on("btn_subscript"))
        .arg(row("ed_outlinewidth", "slider_outlinewidth"), row("ed_textdepth", "slider_textdepth"),
             row("ed_charspace", "slider_charspace"), row("ed_linespace", "slider_linespace"))
        .arg(checkedIndex(p, {"rad_horizon", "rad_vertical"}))
        .arg(checkedIndex(p, {"rad_aligntextleft", "rad_aligntextcenter", "rad_aligntextright", "rad_distributed"}))
        .arg(checkedIndex(p, {"rad_aligntop", "rad_aligncenter", "rad_alignbottom"}))
        .arg(flat ? "2D" : solid ? "3D" : "mixed");
}

// What the picker reported: fragment and toggle flag per signal.
QStringList reports(const QSignalSpy& spy)
{
    QStringList list;
    // Each spied call carries the style fragment first and the toggle flag second. A true flag
    // appends " toggle", so an underline click reads "<style><text fontunderline='1'/></style>
    // toggle".
    for (const QList<QVariant>& args : spy)
        list << args[0].toString() + (args[1].toBool() ? " toggle" : "");
    return list;
}

// How a fresh picker looks: every toggle off, every number row at 0/0, the first radio of each
// group checked, and the outline row enabled as for 2D text.
const QString kDefaults = "U0 S0 sup0 sub0 outline 0/0 depth 0/0 space 0/0 line 0/0 dir 0 h 0 v 0 2D";

} // namespace

// Each private slot is a QtTest case; a slot ending in _data supplies the table rows for the slot
// of the same name.
class TestNuvTextFormatPicker : public QObject
{
    Q_OBJECT
private slots:
    void fixedForm_data();
    void fixedForm();
    void buttonsAndLineHeadMenu();
    void refreshSelShowsWithoutReporting_data();
    void refreshSelShowsWithoutReporting();
    void userActionReports_data();
    void userActionReports();
    void subscriptAfterSuperscript();
};

// Each row names a group box with its title, its fixed geometry and the object names its layout
// holds, in order. Number rows also give the minimum and maximum shared by box and slider; a null
// QPoint marks a group without a number row.
void TestNuvTextFormatPicker::fixedForm_data()
{
    QTest::addColumn<QString>("group");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QStringList>("children");
    QTest::addColumn<QPoint>("range"); // of a number row's box and slider
    // Group boxes grow to their minimum heights.
    QTest::newRow("font") << "groupBox" << "Font" << QRect(10, 10, 241, 55)
                          << QStringList{"btn_fontUnderline", "btn_fontStrikeout", "btn_superscript", "btn_subscript",
                                         "btn_lineHead"}
                          << QPoint();
    QTest::newRow("outline") << "groupBox_2" << "Outline Width(2D Text)" << QRect(10, 60, 243, 60)
                             << QStringList{"ed_outlinewidth", "slider_outlinewidth"} << QPoint(0, 50);
    QTest::newRow("depth") << "groupBox_3" << "Text Depth(3D Text)" << QRect(10, 130, 243, 60)
                           << QStringList{"ed_textdepth", "slider_textdepth"} << QPoint(0, 100);
    QTest::newRow("character space") << "groupBox_5" << "Character Space" << QRect(10, 200, 243, 60)
                                     << QStringList{"ed_charspace", "slider_charspace"} << QPoint(-20, 100);
    QTest::newRow("line space") << "groupBox_6" << "Line Space" << QRect(10, 270, 243, 60)
                                << QStringList{"ed_linespace", "slider_linespace"} << QPoint(0, 5);
    QTest::newRow("direction") << "group_direction" << "Text Direction" << QRect(260, 10, 161, 71)
                               << QStringList{"rad_horizon", "rad_vertical"} << QPoint();
    QTest::newRow("horizontal") << "group_horizonalign" << "Horizontal Align" << QRect(260, 90, 161, 121)
                                << QStringList{"rad_aligntextleft", "rad_aligntextcenter", "rad_aligntextright",
                                               "rad_distributed"}
                                << QPoint();
    QTest::newRow("vertical") << "group_verticalalign" << "Vertical Align" << QRect(260, 220, 161, 101)
                              << QStringList{"rad_aligntop", "rad_aligncenter", "rad_alignbottom"} << QPoint();
}

void TestNuvTextFormatPicker::fixedForm()
{
    QFETCH(QString, group);
    QFETCH(QString, title);
    QFETCH(QRect, geometry);
    QFETCH(QStringList, children);
    QFETCH(QPoint, range);
    // Built with no parent, the picker is a popup of fixed size with no top-level layout. No host
    // map is bound until a test sets m_pTextAttrs.
    NuvTextFormatPicker picker(nullptr);
    QCOMPARE(picker.windowType(), Qt::Popup);
    QCOMPARE(picker.windowTitle(), QString("Form"));
    QCOMPARE(picker.size(), QSize(430, 327));
    QVERIFY(!picker.layout());
    QVERIFY(picker.m_pTextAttrs == nullptr);

    auto* box = child<QGroupBox>(picker, qPrintable(group));
    QCOMPARE(box->title(), title);
    QCOMPARE(box->geometry(), geometry);
    // Each group lays out its own controls, in this order.
    QVERIFY(box->layout());
    QCOMPARE(box->layout()->count(), children.size());
    for (int i = 0; i < children.size(); ++i)
        QCOMPARE(box->layout()->itemAt(i)->widget()->objectName(), children[i]);
    // Number rows put the spin box at layout item 0 and the slider at item 1, with equal ranges;
    // character space spans -20 to 100 on both.
    if (!range.isNull()) {
        auto* number = qobject_cast<QDoubleSpinBox*>(box->layout()->itemAt(0)->widget());
        auto* slider = qobject_cast<QSlider*>(box->layout()->itemAt(1)->widget());
        QVERIFY(number && slider);
        QCOMPARE(QPoint(int(number->minimum()), int(number->maximum())), range);
        QCOMPARE(QPoint(slider->minimum(), slider->maximum()), range);
        QCOMPARE(number->decimals(), 2);
        QCOMPARE(number->singleStep(), 1.0);
        QCOMPARE(slider->orientation(), Qt::Horizontal);
    }
}

// Checks the look and tooltips of the four toggle buttons, then the line-head button and its menu.
void TestNuvTextFormatPicker::buttonsAndLineHeadMenu()
{
    NuvTextFormatPicker picker(nullptr);
    const QStringList toggles = {"btn_fontUnderline", "btn_fontStrikeout", "btn_superscript", "btn_subscript"};
    const QStringList titles = {"Font Underline", "Font Strikethrough", "Superscript", "Subscript"};
    for (int i = 0; i < toggles.size(); ++i) {
        auto* button = child<QToolButton>(picker, qPrintable(toggles[i]));
        QVERIFY(button->isCheckable());
        QVERIFY(button->autoRaise());
        QCOMPARE(button->iconSize(), QSize(14, 14));
        // On failure QVERIFY2 prints the whole tooltip, so a changed title shows in the log.
        QVERIFY2(button->toolTip().contains("<b>" + titles[i] + "</b>"), qPrintable(button->toolTip()));
    }
    QCOMPARE(child<QToolButton>(picker, "btn_fontUnderline")->shortcut(), QKeySequence("Ctrl+U"));
    QVERIFY(child<QToolButton>(picker, "btn_fontUnderline")->toolTip().contains("Draw a line blow the text(Ctrl+U)"));
    QCOMPARE(child<QRadioButton>(picker, "rad_distributed")->text(), QString("Distributed"));

    // The line-head button holds the bullet menu but stays hidden.
    auto* lineHead = child<QToolButton>(picker, "btn_lineHead");
    // Showing the picker first proves the line-head button stays hidden even while its window is
    // on screen.
    picker.show();
    QVERIFY(QTest::qWaitForWindowExposed(&picker, nuvtest::kPatienceMs));
    QVERIFY(lineHead->isHidden());
    QVERIFY(!lineHead->isCheckable());
    QCOMPARE(lineHead->text(), QString("LH"));
    QCOMPARE(lineHead->popupMode(), QToolButton::MenuButtonPopup);
    QMenu* menu = lineHead->menu();
    QVERIFY(menu);
    QCOMPARE(menu->font().family(), QString("WingDings"));
    QStringList texts;
    for (QAction* action : menu->actions())
        texts << action->text();
    // Eighteen actions: an empty first entry, then one single-character entry per code below, in
    // the menu's WingDings font.
    QCOMPARE(texts.size(), 18);
    QCOMPARE(texts.first(), QString());
    const QList<int> codes = {0x76, 0xAA, 0x75, 0x72, 0x6C, 0x6C, 0xAB, 0xB2, 0xA4,
                              0xD7, 0xD8, 0xD9, 0xDA, 0xFB, 0xFC, 0xFD, 0xFE};
    for (int i = 0; i < codes.size(); ++i)
        QCOMPARE(texts[i + 1], QString(QChar(codes[i])));
}

// Each row maps a host map, in textMap form with "|" between per-node values, to the expected
// controls() line. "busy" means the display must not change.
void TestNuvTextFormatPicker::refreshSelShowsWithoutReporting_data()
{
    QTest::addColumn<QString>("map"); // "unbound": no map at all
    QTest::addColumn<QString>("shown");
    QTest::newRow("no map bound changes nothing") << "unbound" << "busy";
    QTest::newRow("nothing selected") << "" << kDefaults;
    // charalign drives the horizontal group and textalign the vertical one: charalign=2 gives h 2
    // and textalign=1 gives v 1. Sliders take the integer part, so depth 12.5 shows 12.5/12 and
    // charspace -12.25 shows -12.25/-12. type=0 keeps 2D even with a depth set.
    QTest::newRow("one node, every key")
        << "fontunderline=1;fontstrikeout=1;script=sub;outlinewidth=3;depth=12.5;charspace=-12.25;linespace=1.5;"
           "direction=1;charalign=2;textalign=1;type=0"
        << "U1 S1 sup0 sub1 outline 3/3 depth 12.5/12 space -12.25/-12 line 1.5/1 dir 1 h 2 v 1 2D";
    QTest::newRow("superscript, 3D") << "script=super;type=1;depth=40"
                                     << "U0 S0 sup1 sub0 outline 0/0 depth 40/40 space 0/0 line 0/0 dir 0 h 0 v 0 3D";
    // When the nodes' values differ, each such key falls back to its default rather than showing
    // either node's value.
    QTest::newRow("nodes differ: defaults")
        << "fontunderline=1|0;outlinewidth=2|4;direction=0|1;script=super|sub;charalign=1|2;type=0|1" << kDefaults;
    // Any key with two non-empty parts counts as a mixed selection even when the parts agree, so
    // depth=5|5 still shows 0/0.
    QTest::newRow("two equal parts count as two") << "fontunderline=1|1;depth=5|5" << kDefaults;
    // Empty parts are dropped before counting. "|1|" leaves the single part 1, so underline shows
    // checked, and "||3" checks the fourth horizontal radio.
    QTest::newRow("empty parts do not count")
        << "fontunderline=|1|;charalign=||3" << "U1 S0 sup0 sub0 outline 0/0 depth 0/0 space 0/0 line 0/0 dir 0 h 3 v 0 2D";
    QTest::newRow("a fraction on the slider")
        << "outlinewidth=2.5" << "U0 S0 sup0 sub0 outline 2.5/2 depth 0/0 space 0/0 line 0/0 dir 0 h 0 v 0 2D";
    QTest::newRow("scripts are case-sensitive") << "script=Super" << kDefaults;
    // Values outside a row's range stop at its ends, matching the ranges checked in fixedForm:
    // outline 80 becomes 50 and line space 7.9 becomes 5.
    QTest::newRow("values clamped to the rows")
        << "outlinewidth=80;depth=-4;charspace=-30;linespace=7.9"
        << "U0 S0 sup0 sub0 outline 50/50 depth 0/0 space -20/-20 line 5/5 dir 0 h 0 v 0 2D";
    // An index beyond the group checks its last radio: direction 5 of two buttons gives 1,
    // charalign 9 of four gives 3, and textalign 3 of three gives 2.
    QTest::newRow("indices above the last button") << "direction=5;charalign=9;textalign=3"
                                                   << "U0 S0 sup0 sub0 outline 0/0 depth 0/0 space 0/0 line 0/0 dir 1 h 3 v 2 2D";
    QTest::newRow("negative indices select the first button") << "direction=-1;charalign=-3;textalign=-7" << kDefaults;
    // Text that is not a number reads as the default, so type=3D still shows 2D.
    QTest::newRow("not numbers") << "fontunderline=yes;depth=deep;charalign=right;type=3D" << kDefaults;
}

// Before each row the picker shows another selection, so the row proves
// what it shows rather than what a new picker starts with.
void TestNuvTextFormatPicker::refreshSelShowsWithoutReporting()
{
    QFETCH(QString, map);
    QFETCH(QString, shown);
    NuvTextFormatPicker picker(nullptr);
    // The busy map moves every key away from its default. A row expecting kDefaults therefore
    // proves that refreshSel resets each control instead of keeping the earlier state.
    QMap<QString, QString> busy = textMap("fontunderline=1;fontstrikeout=1;script=sub;outlinewidth=9;depth=9;"
                                          "charspace=9;linespace=3;direction=1;charalign=2;textalign=2;type=1");
    // The spy is attached before both refreshes, because showing a selection must never emit
    // setStyle, whose fragments the host applies.
    QSignalSpy spy(&picker, &NuvTextFormatPicker::setStyle);
    picker.m_pTextAttrs = &busy;
    picker.refreshSel();
    const QString busyShown = controls(picker);
    // charspace 9 lies inside -20..100 and linespace 3 inside 0..5, so busy shows every value
    // unclamped, and type=1 makes it 3D.
    QCOMPARE(busyShown, QString("U1 S1 sup0 sub1 outline 9/9 depth 9/9 space 9/9 line 3/3 dir 1 h 2 v 2 3D"));

    QMap<QString, QString> attrs = textMap(map);
    // A null pointer leaves refreshSel nothing to read, and such a row expects the busy line
    // unchanged.
    picker.m_pTextAttrs = map == "unbound" ? nullptr : &attrs;
    picker.refreshSel();
    QCOMPARE(controls(picker), shown == "busy" ? busyShown : shown);
    QCOMPARE(spy.count(), 0);
    // The host's map is read, never written.
    if (map != "unbound")
        QCOMPARE(attrs, textMap(map));
}

// Each row gives the map shown before the action and the action as space-separated words (verb,
// widget name or menu index, value). It also gives the fragments setStyle must emit, in order.
void TestNuvTextFormatPicker::userActionReports_data()
{
    QTest::addColumn<QString>("shown"); // the map refreshed before the action
    QTest::addColumn<QString>("action");
    QTest::addColumn<QStringList>("reported");
    const QString t = "<style><text %1/></style>";
    QTest::newRow("underline on") << "" << "click btn_fontUnderline"
                                  << QStringList{t.arg("fontunderline='1'") + " toggle"};
    // Toggle buttons report their new state with the toggle flag, so unchecking underline from a
    // shown 1 reports '0'.
    QTest::newRow("underline off") << "fontunderline=1" << "click btn_fontUnderline"
                                   << QStringList{t.arg("fontunderline='0'") + " toggle"};
    QTest::newRow("strikeout on") << "" << "click btn_fontStrikeout"
                                  << QStringList{t.arg("fontstrikeout='1'") + " toggle"};
    QTest::newRow("superscript on") << "" << "click btn_superscript" << QStringList{t.arg("script='super'") + " toggle"};
    // Turning a script button off reports an empty script, not the other script.
    QTest::newRow("superscript off") << "script=super" << "click btn_superscript"
                                     << QStringList{t.arg("script=''") + " toggle"};
    QTest::newRow("subscript on") << "" << "click btn_subscript" << QStringList{t.arg("script='sub'") + " toggle"};
    QTest::newRow("subscript off") << "script=sub" << "click btn_subscript" << QStringList{t.arg("script=''") + " toggle"};
    // Menu action 3 is the third glyph entry, because action 0 is the empty one; choosing action 0
    // reports an empty linehead. Line-head reports carry no toggle flag.
    QTest::newRow("line head entry") << "" << "linehead 3" << QStringList{t.arg("linehead='u'")};
    QTest::newRow("line head none") << "" << "linehead 0" << QStringList{t.arg("linehead=''")};
    QTest::newRow("outline slider to 7") << "" << "slider slider_outlinewidth 7" << QStringList{t.arg("outlinewidth='7'")};
    // Each Right-arrow step moves the depth slider by one and reports at once, so from 10 three
    // steps report 11, 12 and 13.
    QTest::newRow("depth slider over three steps") << "type=1;depth=10" << "steps slider_textdepth 3"
                                                   << QStringList{t.arg("depth='11'"), t.arg("depth='12'"),
                                                                  t.arg("depth='13'")};
    // Typing reports only keystrokes that change the box's value. Of "-", "1", "2", ".", "2", "5",
    // just four do, because "-" alone and a trailing "." leave the value as it was.
    QTest::newRow("character space typed") << "" << "type ed_charspace -12.25"
                                           << QStringList{t.arg("charspace='-1'"), t.arg("charspace='-12'"),
                                                          t.arg("charspace='-12.2'"), t.arg("charspace='-12.25'")};
    QTest::newRow("line space typed") << "" << "type ed_linespace 2.5"
                                      << QStringList{t.arg("linespace='2'"), t.arg("linespace='2.5'")};
    // Radio buttons report their index within the group, without the toggle flag.
    QTest::newRow("vertical") << "" << "click rad_vertical" << QStringList{t.arg("direction='1'")};
    QTest::newRow("horizontal again") << "direction=1" << "click rad_horizon" << QStringList{t.arg("direction='0'")};
    QTest::newRow("centre") << "" << "click rad_aligntextcenter" << QStringList{t.arg("charalign='1'")};
    QTest::newRow("distributed") << "" << "click rad_distributed" << QStringList{t.arg("charalign='3'")};
    // Clicking the radio that is already checked still reports its index.
    QTest::newRow("checked radio clicked again") << "charalign=2" << "click rad_aligntextright"
                                                 << QStringList{t.arg("charalign='2'")};
    QTest::newRow("top") << "textalign=2" << "click rad_aligntop" << QStringList{t.arg("textalign='0'")};
    QTest::newRow("bottom") << "" << "click rad_alignbottom" << QStringList{t.arg("textalign='2'")};
}

void TestNuvTextFormatPicker::userActionReports()
{
    QFETCH(QString, shown);
    QFETCH(QString, action);
    QFETCH(QStringList, reported);
    NuvTextFormatPicker picker(nullptr);
    QMap<QString, QString> attrs = textMap(shown);
    picker.m_pTextAttrs = &attrs;
    // The map is refreshed before the spy exists, so only the replayed action's reports are
    // counted.
    picker.refreshSel();
    picker.show();
    QVERIFY(QTest::qWaitForWindowExposed(&picker, nuvtest::kPatienceMs));
    QSignalSpy spy(&picker, &NuvTextFormatPicker::setStyle);

    // words[1] is the widget name, or the action index for linehead; words[2] is the value or the
    // step count.
    const QStringList words = action.split(' ');
    const QByteArray name = words.value(1).toLatin1();
    if (words[0] == "click") {
        QAbstractButton* button = child<QAbstractButton>(picker, name);
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(5, button->height() / 2));
    } else if (words[0] == "linehead") {
        child<QToolButton>(picker, "btn_lineHead")->menu()->actions()[words[1].toInt()]->trigger();
    } else if (words[0] == "slider") {
        // setValue jumps straight to 7, giving a single report.
        child<QSlider>(picker, name)->setValue(words[2].toInt());
    } else if (words[0] == "steps") {
        auto* slider = child<QSlider>(picker, name);
        slider->setFocus();
        for (int i = 0; i < words[2].toInt(); ++i)
            QTest::keyClick(slider, Qt::Key_Right);
    } else if (words[0] == "type") {
        auto* box = child<QDoubleSpinBox>(picker, name);
        box->setFocus();
        // selectAll makes the first typed character replace the shown value instead of adding to
        // it.
        box->selectAll();
        QTest::keyClicks(box, words[2]);
    }
    QCOMPARE(reports(spy), reported);
    // A number row's slider follows its box.
    if (words[0] == "type") {
        const double value = words[2].toDouble();
        QCOMPARE(child<QSlider>(picker, qPrintable(QString(name).replace("ed_", "slider_")))->value(), int(value));
    }
}

// Super- and subscript are separate buttons: choosing subscript while
// superscript is shown reports subscript alone and leaves superscript
// checked until the next refresh, and the text the host writes it to drops
// below the line.
void TestNuvTextFormatPicker::subscriptAfterSuperscript()
{
    // A one-slide presentation holding a single text node gives the picker's fragments a real
    // target whose text outline can be measured.
    NuvPresentation doc(nullptr);
    QVERIFY(doc.initialize("<presentation><slide id='1' name='main'><node nodeid='2' type='basenode' subtype='text' "
                           "width='60' height='30'><textelement text='HI' font='DejaVu Sans' type='0'/></node>"
                           "</slide></presentation>"));
    NuvNode* node = doc.currentSlide()->m_pRoot->m_children.first();
    // centre reads the vertical centre of the node's text outline bounds afresh on each call, so
    // it reflects the node's current style.
    auto centre = [&] { return NuvOutline::of(node, NuvOutline::Text)->bounds().center().y(); };
    const double plain = centre();

    NuvTextFormatPicker picker(nullptr);
    // "script=" binds a map with an empty script, so both script buttons start unchecked.
    QMap<QString, QString> attrs = textMap("script=");
    picker.m_pTextAttrs = &attrs;
    picker.refreshSel();
    picker.show();
    QVERIFY(QTest::qWaitForWindowExposed(&picker, nuvtest::kPatienceMs));
    // The host applies every fragment to the node, as the format bar does.
    connect(&picker, &NuvTextFormatPicker::setStyle, &picker,
            [node](const QString& style) { node->setStyleDefine(style, -1, true); });
    // The spy is connected after the lambda, and Qt calls slots in connection order, so each
    // fragment has already reached the node when it is recorded.
    QSignalSpy spy(&picker, &NuvTextFormatPicker::setStyle);

    child<QToolButton>(picker, "btn_superscript")->click();
    const double raised = centre();
    child<QToolButton>(picker, "btn_subscript")->click();
    QCOMPARE(reports(spy), (QStringList{"<style><text script='super'/></style> toggle",
                                        "<style><text script='sub'/></style> toggle"}));
    QVERIFY(child<QToolButton>(picker, "btn_superscript")->isChecked());
    QVERIFY(child<QToolButton>(picker, "btn_subscript")->isChecked());
    // The node's script attribute ends with the last fragment's value.
    QCOMPARE(node->m_pText->m_pAttribute->attrValue("script", ""), QString("sub"));
    // On failure QVERIFY2 prints all three centres, showing how far each one moved.
    QVERIFY2(raised > plain && centre() < plain, qPrintable(QString("%1 %2 %3").arg(plain).arg(raised).arg(centre())));

    // The next refresh shows what the node now holds.
    attrs["script"] = "sub";
    picker.refreshSel();
    QVERIFY(!child<QToolButton>(picker, "btn_superscript")->isChecked());
    QVERIFY(child<QToolButton>(picker, "btn_subscript")->isChecked());
}

NUV_TEST_MAIN(TestNuvTextFormatPicker)
#include "tst_nuvtextformatpicker.moc"
