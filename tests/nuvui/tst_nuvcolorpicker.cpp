/*
 * Tests NuvColorPicker through its child widgets, which are looked up by object name or type, and
 * through the colorChange signal. Each emission carries the selection type, an XML fragment and a
 * flag. The tests also read the getCurSel map. A picker built without a theme is a window with a
 * colour panel and linked alpha slider and spin box. A picker built with a NuvTheme is a popup
 * with theme, standard and transparency swatch groups. Before each test, init sets a German locale
 * so that number formatting can be told apart from the dot the fragments must use. cleanup
 * restores the C locale and the default prompt handler.
 */
#include "nuvtestenv.h"

#include "colorpickerwidget.h"
#include "nuvcolorpicker.h"
#include "nuvsysutil.h"
#include "nuvtheme.h"
#include "qogreglwidget.h"
#include "qtcolortriangle.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QGroupBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QSpinBox>

using Map = QMap<QString, QString>;
// Registers the map type with the meta-type system so that setCurSelShowsValues_data can use it as
// a QFETCH column.
Q_DECLARE_METATYPE(Map)

namespace {

// Child widgets of one picker, collected in one lookup. Any pointer is null when no child matches,
// as in theme mode, where the panel and alpha controls are absent.
struct Controls
{
    QCheckBox* updateOther;
    QPushButton* copyOther;
    QSlider* slider;
    QSpinBox* spin;
    ColorPickerWidget* panel;
    QCheckBox* blend;
    QCheckBox* culling;
    QCheckBox* reflect;
    QCheckBox* mirror;
};

// findChild returns nullptr when nothing matches, so callers verify a pointer before they use it.
// The panel is matched by type alone, so the first ColorPickerWidget found is taken.
Controls controls(NuvColorPicker& p)
{
    return {p.findChild<QCheckBox*>("updateOther"), p.findChild<QPushButton*>("copyOther"),
            p.findChild<QSlider*>("alphaSlider"),   p.findChild<QSpinBox*>("alphaSpin"),
            p.findChild<ColorPickerWidget*>(),      p.findChild<QCheckBox*>("textureBlend"),
            p.findChild<QCheckBox*>("textureCulling"), p.findChild<QCheckBox*>("textureReflect"),
            p.findChild<QCheckBox*>("textureMirror")};
}

// getCurSel fills a map passed by reference. Returning it by value gives each call its own
// snapshot of the stored selection.
Map curSel(const NuvColorPicker& p)
{
    Map map;
    p.getCurSel(map);
    return map;
}

// Argument 1 of emission i is the fragment text. An i past the recorded emissions is outside the
// spy's list.
QString fragment(const QSignalSpy& spy, int i)
{
    return spy.at(i).at(1).toString();
}

// Swatch buttons of a theme-mode group, in order.
QVector<QPushButton*> swatches(NuvColorPicker& p, const QString& title)
{
    // The title must match exactly. With no matching group the result is empty, so size checks
    // fail instead of dereferencing null.
    for (QGroupBox* g : p.findChildren<QGroupBox*>())
        if (g->title() == title) {
            // Only direct children are taken, so buttons nested deeper in the group are left out.
            // The order is the group's child order, which the index-based checks rely on.
            const QList<QPushButton*> b = g->findChildren<QPushButton*>(QString(), Qt::FindDirectChildrenOnly);
            return QVector<QPushButton*>(b.begin(), b.end());
        }
    return {};
}

// Returns the positions of the checked buttons in ascending order, for example {7} after theme
// swatch 7 is clicked and {} when none is checked.
QVector<int> checkedIndices(const QVector<QPushButton*>& buttons)
{
    QVector<int> on;
    for (int i = 0; i < buttons.size(); ++i)
        if (buttons[i]->isChecked())
            on.append(i);
    return on;
}

} // namespace

// Qt Test runs each private slot as a test function, calls init before it and cleanup after it,
// and feeds each *_data table into the function of the same name, one row per run.
class TestNuvColorPicker : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void freshPicker();
    void colorFragments_data();
    void colorFragments();
    void alphaFragments_data();
    void alphaFragments();
    void updateAndCopy();
    void selTypeTexts_data();
    void selTypeTexts();
    void setCurSelShowsValues_data();
    void setCurSelShowsValues();
    void popupHostStillReports();
    void themeIndexThroughRenderView();

    void themeModeLayout();
    void themeSwatchFragments();
    void themeTransparencyAndNoColor();
    void themeSetCurSelMarksButtons_data();
    void themeSetCurSelMarksButtons();
    void themeCustomColorDialog();
};

// With this locale, QLocale().toString(0.5) gives "0,5". Fragments built through the default
// locale would therefore show commas, and the expected strings would catch it.
void TestNuvColorPicker::init()
{
    // Fragments must not follow a locale with decimal commas.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
}

// themeCustomColorDialog replaces the global prompt handler. Reinstalling the default here keeps
// that handler from answering prompts in later tests.
void TestNuvColorPicker::cleanup()
{
    QLocale::setDefault(QLocale::c());
    nuvtest::installDefaultHandler();
}

// Null parent and null theme give a top-level 200x456 window whose stored selection starts as red
// "1,0,0" with alpha "1". The test expects the slider at 255 while the spin shows 0.
void TestNuvColorPicker::freshPicker()
{
    NuvColorPicker picker(nullptr, nullptr);
    const Controls c = controls(picker);
    QVERIFY(c.panel && c.slider && c.spin && c.updateOther && c.copyOther);
    QCOMPARE(picker.windowType(), Qt::Window);
    QCOMPARE(picker.size(), QSize(200, 456));
    QCOMPARE(curSel(picker)["color"], QString("1,0,0"));
    QCOMPARE(curSel(picker)["alpha"], QString("1"));
    QCOMPARE(c.slider->value(), 255);
    QCOMPARE(c.spin->value(), 0);
    QCOMPARE(c.copyOther->text(), QString("Copy Other"));
    QVERIFY(c.updateOther->text().isEmpty());
}

// Each channel is divided by 255 and printed with at most six significant digits and no trailing
// zeros: 128 gives 0.501961, 64 gives 0.25098 and 1 gives 0.00392157. Colour fragments from the
// panel have two spaces after "<color".
void TestNuvColorPicker::colorFragments_data()
{
    QTest::addColumn<QColor>("color");
    QTest::addColumn<QString>("expected");
    QTest::newRow("pure red") << QColor(255, 0, 0) << "<color  color='1,0,0'/>";
    QTest::newRow("halves") << QColor(128, 64, 255) << "<color  color='0.501961,0.25098,1'/>";
    QTest::newRow("small") << QColor(1, 0, 254) << "<color  color='0.00392157,0,0.996078'/>";
}

void TestNuvColorPicker::colorFragments()
{
    QFETCH(QColor, color);
    QFETCH(QString, expected);
    // Confirms that the German default locale is in effect, so the dots in the expected fragments
    // show the picker does not format through the default locale.
    QCOMPARE(QLocale().toString(0.5), QString("0,5"));
    NuvColorPicker picker(nullptr, nullptr);
    picker.setColorSelType(NuvColorPicker::COLORSEL_TEXTOUTLINE, true);
    picker.setCurSel("0,0,0", "1", "", "0", "0", "0", "", "", "0");
    // The spy is attached after setCurSel, so only changes that come from the panel are counted.
    QSignalSpy spy(&picker, &NuvColorPicker::colorChange);
    // The panel reports a colour the user made (here through its dialog).
    controls(picker).panel->setColor(color);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toInt(), int(NuvColorPicker::COLORSEL_TEXTOUTLINE));
    QCOMPARE(fragment(spy, 0), expected);
    // The third argument is false here because the Update box was left unchecked.
    QCOMPARE(spy.at(0).at(2).toBool(), false);
    // Strips the 15 characters of "<color  color='" and the 3 of "'/>". For "<color
    // color='1,0,0'/>", length 23, mid(15, 5) gives "1,0,0", which is the value getCurSel must now
    // hold.
    QCOMPARE(curSel(picker)["color"], expected.mid(15, expected.size() - 18));
}

// Alpha is value/255, so 128 gives 0.501961, 64 gives 0.25098, 1 gives 0.00392157, and 0 and 255
// print as 0 and 1. These fragments have a single space after "<color".
void TestNuvColorPicker::alphaFragments_data()
{
    QTest::addColumn<bool>("useSlider");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("expected");
    QTest::newRow("slider 128") << true << 128 << "<color alpha='0.501961'/>";
    QTest::newRow("slider 64") << true << 64 << "<color alpha='0.25098'/>";
    QTest::newRow("spin 0") << false << 0 << "<color alpha='0'/>";
    QTest::newRow("spin 255") << false << 255 << "<color alpha='1'/>";
    QTest::newRow("spin 1") << false << 1 << "<color alpha='0.00392157'/>";
}

void TestNuvColorPicker::alphaFragments()
{
    QFETCH(bool, useSlider);
    QFETCH(int, value);
    QFETCH(QString, expected);
    NuvColorPicker picker(nullptr, nullptr);
    picker.setColorSelType(NuvColorPicker::COLORSEL_SHAPEFILL, true);
    picker.setCurSel("1,0,0", "0.5", "", "0", "0", "0", "", "", "0");
    const Controls c = controls(picker);
    QSignalSpy spy(&picker, &NuvColorPicker::colorChange);
    if (useSlider)
        c.slider->setValue(value);
    else
        c.spin->setValue(value);
    // Moving one control also moves the other, yet exactly one emission is expected, so keeping
    // them in step must not report a second change.
    QCOMPARE(spy.count(), 1);
    QCOMPARE(fragment(spy, 0), expected);
    QCOMPARE(c.slider->value(), value);
    QCOMPARE(c.spin->value(), value);
    // The alpha controls never write the stored alpha.
    QCOMPARE(curSel(picker)["alpha"], QString("0.5"));
}

// Checking the Update box emits nothing. The slider change is emitted with the flag true, and Copy
// Other emits a copyother fragment for the current type with the flag false even though the box is
// still checked.
void TestNuvColorPicker::updateAndCopy()
{
    NuvColorPicker picker(nullptr, nullptr);
    picker.setColorSelType(NuvColorPicker::COLORSEL_SHAPEBEVEL, true);
    const Controls c = controls(picker);
    QSignalSpy spy(&picker, &NuvColorPicker::colorChange);
    c.updateOther->click();
    c.slider->setValue(10);
    c.copyOther->click();
    QCOMPARE(spy.count(), 2);
    QCOMPARE(spy.at(0).at(2).toBool(), true);
    QCOMPARE(fragment(spy, 1), QString("<color copyother='1'/>"));
    QCOMPARE(spy.at(1).at(0).toInt(), int(NuvColorPicker::COLORSEL_SHAPEBEVEL));
    QCOMPARE(spy.at(1).at(2).toBool(), false);

    // Any new part or opening starts with the Update box off.
    picker.setColorSelType(NuvColorPicker::COLORSEL_SHAPEBEVEL, true);
    QVERIFY(!c.updateOther->isChecked());

    // After setGUISkorva_2 both the Update box and the Copy button are hidden.
    picker.setGUISkorva_2();
    QVERIFY(c.updateOther->isHidden() && c.copyOther->isHidden());
}

// Types 0 and 1 are the shape types, whose wording flag chooses between the side/shape and
// bevel/fill labels. Types 2 and 3 ignore the flag. Type 7 matches no case, so the labels set by
// the earlier TEXTOUTLINE call remain.
void TestNuvColorPicker::selTypeTexts_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("wording");
    QTest::addColumn<QString>("update");
    QTest::addColumn<QString>("copy");
    QTest::newRow("shape fill") << 0 << true << "Update to side" << "Copy to side";
    QTest::newRow("shape fill old") << 0 << false << "Update to bevel" << "Copy to bevel";
    QTest::newRow("shape side") << 1 << true << "Update to shape" << "Copy to shape";
    QTest::newRow("shape side old") << 1 << false << "Update to fill" << "Copy to fill";
    QTest::newRow("text fill") << 2 << true << "Update to outline" << "Copy to outline";
    QTest::newRow("text fill false") << 2 << false << "Update to outline" << "Copy to outline";
    QTest::newRow("text outline") << 3 << false << "Update to text" << "Copy to text";
    QTest::newRow("unknown keeps") << 7 << true << "Update to text" << "Copy to text";
}

void TestNuvColorPicker::selTypeTexts()
{
    QFETCH(int, type);
    QFETCH(bool, wording);
    QFETCH(QString, update);
    QFETCH(QString, copy);
    NuvColorPicker picker(nullptr, nullptr);
    const Controls c = controls(picker);
    // Starting from TEXTOUTLINE with the box checked gives the unknown-type row earlier labels to
    // keep, and lets every row prove that the box is cleared.
    picker.setColorSelType(NuvColorPicker::COLORSEL_TEXTOUTLINE, true);
    c.updateOther->setChecked(true);
    picker.setColorSelType(NuvColorPicker::COLORSELTYPE(type), wording);
    QCOMPARE(c.updateOther->text(), update);
    QCOMPARE(c.copyOther->text(), copy);
    QVERIFY(!c.updateOther->isChecked());
    QSignalSpy spy(&picker, &NuvColorPicker::colorChange);
    c.copyOther->click();
    // Copy Other reports the raw type passed in, so 7 comes back as 7.
    QCOMPARE(spy.at(0).at(0).toInt(), type);
}

// Rows give the nine setCurSel values, the colour the triangle should show, the alpha the slider
// and spin should show, the expected check-box states, and only the getCurSel entries worth
// checking.
void TestNuvColorPicker::setCurSelShowsValues_data()
{
    QTest::addColumn<QStringList>("args");   // the nine values in host order
    QTest::addColumn<QColor>("panelColor");
    QTest::addColumn<int>("alphaShown");
    QTest::addColumn<QString>("flags");      // blend, culling, reflect, mirror as "1"/"0"
    QTest::addColumn<Map>("stored");         // getCurSel entries to check

    // Baseline row: 0.5*255=127.5 rounds to 128 and 0.25*255=63.75 rounds to 64, giving the
    // triangle colour (128, 64, 255). Values 0 to 2 are colour, alpha and texture, and values 6
    // and 7 are transform and animation.
    const QStringList plain = {"0.5,0.25,1", "1", "", "0", "0", "0", "", "", "0"};
    QTest::newRow("single values") << plain << QColor(128, 64, 255) << 255 << "0000"
                                   << Map{{"color", "0.5,0.25,1"}, {"alpha", "1"}, {"texture", ""}};
    QStringList a = plain;
    // An empty alpha shows as 255 and is stored as "255". An alpha joined with "|" from several
    // parts shows as 0 but is stored unchanged.
    a[1] = "";
    QTest::newRow("empty alpha shows 255") << a << QColor(128, 64, 255) << 255 << "0000"
                                           << Map{{"alpha", "255"}};
    a[1] = "1|0.5";
    QTest::newRow("joined alpha shows 0") << a << QColor(128, 64, 255) << 0 << "0000" << Map{{"alpha", "1|0.5"}};
    // 0.25098*255 = 63.9999, which is cut down to 63 rather than rounded to 64.
    a[1] = "0.25098";
    QTest::newRow("alpha truncates") << a << QColor(128, 64, 255) << 63 << "0000" << Map{};
    // Numbers no drawing can take show as the default, opaque.
    for (const char* hostile : {"nan", "inf", "-inf", "1e39"}) {
        a[1] = hostile;
        QTest::addRow("alpha %s shows 255", hostile) << a << QColor(128, 64, 255) << 255 << "0000" << Map{};
    }

    // Flag values joined with "|" from several parts; the flags column gives the resulting on/off
    // state of each check box.
    QStringList f = plain;
    f[3] = "0|1";
    f[4] = "0|1";
    f[5] = "1";
    f[8] = "1";
    QTest::newRow("joined flags") << f << QColor(128, 64, 255) << 255 << "1101"
                                  << Map{{"texturecolorblend", "1"}, {"texturereflect", "0"},
                                         {"texturemirror", "1"}, {"culling", "1"}};
    f = plain;
    f[3] = "";
    // Per the row name, an empty blend value shows as on, and "1|" counts as a single part once
    // empty parts are dropped.
    f[4] = "1|";
    f[8] = "0|1";
    QTest::newRow("empty blend on, one part after dropping empties") << f << QColor(128, 64, 255) << 255 << "1010"
                                                                      << Map{{"culling", "0"}};
    QStringList t = plain;
    t[6] = "0.5,0,0,1,1";
    t[7] = "0,0,0.2,0,0|0,0,0,0,0";
    // Quotes and angle brackets in the texture are stored as &apos;, &lt; and &gt;. A joined
    // animation with differing parts is stored as empty.
    t[2] = "textures/o'k.jpg|<multexture texture1='a'/>";
    QTest::newRow("defines and texture") << t << QColor(128, 64, 255) << 255 << "0000"
                                         << Map{{"texturetransform", "0.5,0,0,1,1"}, {"textureanimation", ""},
                                                {"texture", "textures/o&apos;k.jpg|&lt;multexture texture1=&apos;a&apos;/&gt;"}};
    QStringList m = plain;
    // Several colours joined with "|" show white in the triangle while the joined text is stored.
    m[0] = "1,0,0|0,1,0";
    QTest::newRow("joined colours show white") << m << QColor(255, 255, 255) << 255 << "0000"
                                               << Map{{"color", "1,0,0|0,1,0"}};
    // A bare number is a theme index. With no QOgreGLWidget created in this test there are no
    // theme colours, so it shows white.
    m[0] = "7";
    QTest::newRow("theme index without a render view") << m << QColor(255, 255, 255) << 255 << "0000"
                                                        << Map{{"color", "7"}};
}

void TestNuvColorPicker::setCurSelShowsValues()
{
    QFETCH(QStringList, args);
    QFETCH(QColor, panelColor);
    QFETCH(int, alphaShown);
    QFETCH(QString, flags);
    QFETCH(Map, stored);
    NuvColorPicker picker(nullptr, nullptr);
    picker.setColorSelType(NuvColorPicker::COLORSEL_SHAPEFILL, true);
    // Start from values that differ from every row, so each control moves.
    picker.setCurSel("0,0,0", "0.1", "x.jpg", "0", "1", "1", "9,9,9,9,9", "9,9,9,9,9", "0");
    const Controls c = controls(picker);
    QSignalSpy spy(&picker, &NuvColorPicker::colorChange);

    picker.setCurSel(args[0], args[1], args[2], args[3], args[4], args[5], args[6], args[7], args[8]);
    // setCurSel only shows values and never emits colorChange.
    QCOMPARE(spy.count(), 0);
    // The colour shown is read from the QtColorTriangle inside the panel.
    QCOMPARE(c.panel->findChild<QtColorTriangle*>()->color(), panelColor);
    QCOMPARE(c.slider->value(), alphaShown);
    QCOMPARE(c.spin->value(), alphaShown);
    const QString shown = QString("%1%2%3%4")
                              .arg(int(c.blend->isChecked()))
                              .arg(int(c.culling->isChecked()))
                              .arg(int(c.reflect->isChecked()))
                              .arg(int(c.mirror->isChecked()));
    QCOMPARE(shown, flags);
    const Map map = curSel(picker);
    // getCurSel always yields nine entries, so only the listed keys are compared.
    QCOMPARE(map.size(), 9);
    for (auto it = stored.begin(); it != stored.end(); ++it)
        QCOMPARE(map.value(it.key()), it.value());
}

// A picker owned by another widget, turned into a popup and shown, still reports alpha changes.
// 128/255 prints as 0.501961.
void TestNuvColorPicker::popupHostStillReports()
{
    QWidget host;
    auto* picker = new NuvColorPicker(&host, nullptr);
    picker->setWindowFlags(picker->windowFlags() | Qt::Popup);
    picker->setColorSelType(NuvColorPicker::COLORSEL_TEXTFILL, true);
    picker->setCurSel("0,0,1", "1", "", "0", "0", "0", "", "", "0");
    picker->show();
    QSignalSpy spy(picker, &NuvColorPicker::colorChange);
    controls(*picker).spin->setValue(128);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(fragment(spy, 0), QString("<color alpha='0.501961'/>"));
}

void TestNuvColorPicker::themeIndexThroughRenderView()
{
    QOgreGLWidget view(nullptr);
    // Creating a QOgreGLWidget makes it the one that getOgreGL returns, which is how the picker
    // reaches a theme.
    QCOMPARE(getOgreGL(), &view);
    NuvColorPicker picker(nullptr, nullptr);
    auto* triangle = controls(picker).panel->findChild<QtColorTriangle*>();
    auto show = [&](const QString& color) {
        picker.setCurSel(color, "1", "", "0", "0", "0", "", "", "0");
        return triangle->color();
    };
    const QString first = view.m_pTheme->m_themeItems.first().m_szName;
    // Index 7 is looked up in the first theme item, and only its red, green and blue are compared.
    const QColor c = view.m_pTheme->getThemeColor(first, 7);
    QCOMPARE(show("7"), QColor(c.red(), c.green(), c.blue()));

    // A view whose theme has no items, or no theme at all: no theme colours.
    show("0,0,0");
    view.m_pTheme->m_themeItems.clear();
    QCOMPARE(show("7"), QColor(255, 255, 255));
    show("0,0,0");
    // With no theme at all, an index again shows white, while plain RGB text still converts:
    // "0,1,0" becomes (0, 255, 0).
    delete view.m_pTheme;
    view.m_pTheme = nullptr;
    QCOMPARE(show("7"), QColor(255, 255, 255));
    QCOMPARE(show("0,1,0"), QColor(0, 255, 0));
}

// A non-null theme gives a 260x456 popup with no panel or alpha controls, 60 theme swatches, 10
// standard swatches and 10 transparency steps ending at "100".
void TestNuvColorPicker::themeModeLayout()
{
    NuvTheme theme;
    NuvColorPicker picker(nullptr, &theme);
    QCOMPARE(picker.windowType(), Qt::Popup);
    QCOMPARE(picker.size(), QSize(260, 456));
    const Controls c = controls(picker);
    QVERIFY(!c.panel && !c.slider && !c.spin);
    QCOMPARE(swatches(picker, "Theme Colors").size(), 60);
    QCOMPARE(swatches(picker, "Standard Colors").size(), 10);
    QCOMPARE(swatches(picker, "Transparency").size(), 10);
    QCOMPARE(swatches(picker, "Transparency").last()->text(), QString("100"));
    QCOMPARE(swatches(picker, "Standard Colors").first()->styleSheet(),
             QString("background-color: rgb(192, 0, 0);"));

    // Selecting a theme restyles each theme swatch with that theme's colour at the same index.
    picker.setTheme("apex");
    const QVector<QPushButton*> themeButtons = swatches(picker, "Theme Colors");
    const QColor c13 = theme.getThemeColor("apex", 13);
    QCOMPARE(themeButtons[13]->styleSheet(),
             QString("background-color: rgb(%1, %2, %3);").arg(c13.red()).arg(c13.green()).arg(c13.blue()));
    // The theme already shown changes nothing.
    themeButtons[13]->setStyleSheet("marker");
    picker.setTheme("apex");
    QCOMPARE(themeButtons[13]->styleSheet(), QString("marker"));
    // Its colours edited under the same name: the swatches follow.
    theme.m_themeItems[2].m_colors[3] = QColor(10, 200, 30);
    picker.setTheme("apex");
    QCOMPARE(themeButtons[3]->styleSheet(), QString("background-color: rgb(10, 200, 30);"));
}

// A theme swatch emits its index as the colour text. A standard swatch emits RGB, for example
// 192/255 = 0.752941 for rgb(192, 0, 0). Only one swatch across both groups stays checked.
void TestNuvColorPicker::themeSwatchFragments()
{
    NuvTheme theme;
    NuvColorPicker picker(nullptr, &theme);
    picker.setTheme("flow");
    picker.setColorSelType(NuvColorPicker::COLORSEL_SHAPEFILL, true);
    const QVector<QPushButton*> themeButtons = swatches(picker, "Theme Colors");
    const QVector<QPushButton*> standard = swatches(picker, "Standard Colors");
    QSignalSpy spy(&picker, &NuvColorPicker::colorChange);

    themeButtons[7]->click();
    QCOMPARE(fragment(spy, 0), QString("<color  color='7'/>"));
    QCOMPARE(checkedIndices(themeButtons), QVector<int>{7});
    QCOMPARE(checkedIndices(standard), QVector<int>{});
    QCOMPARE(curSel(picker)["color"], QString("7"));

    standard[0]->click();
    QCOMPARE(fragment(spy, 1), QString("<color  color='0.752941,0,0'/>"));
    QCOMPARE(checkedIndices(standard), QVector<int>{0});
    QCOMPARE(checkedIndices(themeButtons), QVector<int>{});
    QCOMPARE(spy.count(), 2);
}

// The transparency button at index i is labelled (i+1)*10 and emits that label divided by 100:
// index 2 gives 0.3 and index 6 gives 0.7.
void TestNuvColorPicker::themeTransparencyAndNoColor()
{
    NuvTheme theme;
    NuvColorPicker picker(nullptr, &theme);
    const QVector<QPushButton*> transparency = swatches(picker, "Transparency");
    QSignalSpy spy(&picker, &NuvColorPicker::colorChange);

    transparency[2]->click(); // labelled 30
    QCOMPARE(fragment(spy, 0), QString("<color alpha='0.3'/>"));
    QCOMPARE(checkedIndices(transparency), QVector<int>{2});
    transparency[6]->click();
    QCOMPARE(fragment(spy, 1), QString("<color alpha='0.7'/>"));

    // No Color emits alpha 0, stores "0" and unchecks every transparency step.
    picker.findChild<QPushButton*>("noColor")->click();
    QCOMPARE(fragment(spy, 2), QString("<color alpha='0'/>"));
    QCOMPARE(checkedIndices(transparency), QVector<int>{});
    QCOMPARE(curSel(picker)["alpha"], QString("0"));
}

// "12" with alpha 1 marks theme swatch 12 and transparency 9, the 100 step. 0,0.690196,0.313725 is
// rgb(0, 176, 80), which marks standard 5, and alpha 0.5 marks transparency 4. A colour or alpha
// with no matching swatch, such as 0.25, marks nothing, and so do index 60, beyond 0 to 59, and an
// empty alpha.
void TestNuvColorPicker::themeSetCurSelMarksButtons_data()
{
    QTest::addColumn<QString>("color");
    QTest::addColumn<QString>("alpha");
    QTest::addColumn<QVector<int>>("theme");
    QTest::addColumn<QVector<int>>("standard");
    QTest::addColumn<QVector<int>>("transparency");
    QTest::newRow("theme index, opaque") << "12" << "1" << QVector<int>{12} << QVector<int>{} << QVector<int>{9};
    QTest::newRow("standard colour") << "0,0.690196,0.313725" << "0.5" << QVector<int>{} << QVector<int>{5}
                                     << QVector<int>{4};
    QTest::newRow("other colour, odd alpha") << "0.1,0.1,0.1" << "0.25" << QVector<int>{} << QVector<int>{}
                                             << QVector<int>{};
    QTest::newRow("index out of range, empty alpha") << "60" << "" << QVector<int>{} << QVector<int>{}
                                                     << QVector<int>{};
}

void TestNuvColorPicker::themeSetCurSelMarksButtons()
{
    QFETCH(QString, color);
    QFETCH(QString, alpha);
    QFETCH(QVector<int>, theme);
    QFETCH(QVector<int>, standard);
    QFETCH(QVector<int>, transparency);
    NuvTheme nuvTheme;
    NuvColorPicker picker(nullptr, &nuvTheme);
    QSignalSpy spy(&picker, &NuvColorPicker::colorChange);
    picker.setCurSel(color, alpha, "", "1", "0", "0", "", "", "0");
    // In theme mode too, setCurSel only marks buttons and emits nothing.
    QCOMPARE(spy.count(), 0);
    QCOMPARE(checkedIndices(swatches(picker, "Theme Colors")), theme);
    QCOMPARE(checkedIndices(swatches(picker, "Standard Colors")), standard);
    QCOMPARE(checkedIndices(swatches(picker, "Transparency")), transparency);
}

// Custom Color opens a QColorDialog through NuvPrompt. The picker emits the dialog's current
// colour, 128/255 giving 0.501961, with a single space after "<color".
void TestNuvColorPicker::themeCustomColorDialog()
{
    NuvTheme theme;
    NuvColorPicker picker(nullptr, &theme);
    QSignalSpy spy(&picker, &NuvColorPicker::colorChange);
    // Returning an empty QVariant for a native dialog leaves the colour unset, so the expected
    // fragment also checks that the picker asks for a non-native dialog.
    NuvPrompt::setHandler([](const NuvPromptRequest& r) -> std::optional<QVariant> {
        if (auto* dialog = qobject_cast<QColorDialog*>(r.dialog)) {
            if (!dialog->testOption(QColorDialog::DontUseNativeDialog))
                return QVariant();
            dialog->setCurrentColor(QColor(0, 128, 255));
            return 0; // cancel takes nothing back
        }
        return nuvtest::defaultAnswer(r);
    });
    picker.findChild<QPushButton*>("customColor")->click();
    QCOMPARE(spy.count(), 1);
    QCOMPARE(fragment(spy, 0), QString("<color color='0,0.501961,1'/>"));
    QCOMPARE(curSel(picker)["color"], QString("0,0.501961,1"));
}

NUV_TEST_MAIN(TestNuvColorPicker)
#include "tst_nuvcolorpicker.moc"
