/*
 * Checks the text toolbar against a five-node document. Each control must write its attribute into
 * every selected text as one undoable step and visibly change the rendered picture. Selecting
 * nodes must fill the controls only with values the whole selection shares, and the More button
 * must open the format picker beside itself. Window reads attributes straight off the nodes' text
 * and node attribute sets, while the bar's m_textAttrs map is checked alongside as what the
 * controls show. init clears the prompt log and restores the default handler, so prompts from one
 * test do not count in another.
 */
#include "nuvapptest.h"
#include "nuvtestpictures.h"

#include "kvttexttoolbar.h"
#include "tovramain.h"
#include "ui_kvttexttoolbar.h"

#include "nuvtextformatpicker.h"

#include "nuvattribute.h"
#include "nuvmanipulator.h"
#include "nuvnode.h"
#include "nuvpresentation.h"
#include "nuvspinbox.h"
#include "nuvstrutil.h"
#include "nuvtextelement.h"
#include "nuvuiutil.h"
#include "qogreglwidget.h"

#include <QFontComboBox>
#include <QScreen>
#include <QToolButton>

namespace {

// Three texts on white: "Hi" plain at size 30; "Yo" bold italic serif at
// 36, stretched by 1.5; "Ok" bold, shadowed, 3D, at 36 in a family no
// font list holds, stretched by 2.1. A shape without text beside them, and
// "New" as the tool box makes it: no font, size, bold, italic or shadow
// stored.
const char* kDoc = R"(<presentation size='1280:720:Pixel:72:Pixel/Inch:1'
 background="&lt;node type='backgroundnode' backgroundtype='color' backgroundcolor='1,1,1,1'/&gt;">
<slide id='1' name='main'>
<node nodeid='2' name='Hi' type='basenode' subtype='text' width='40' height='20' depth='1' pos='-25,10,0' animatestyle='0'>
  <textelement text='Hi' font='DejaVu Sans' fontsize='30' fontrate='1' fontbold='0' fontitalic='0' shadow='0'
   type='0' depth='4' fillcolor='1,0,0' charalign='1'/></node>
<node nodeid='3' name='Yo' type='basenode' subtype='text' width='40' height='20' depth='1' pos='25,10,0' animatestyle='0'>
  <textelement text='Yo' font='DejaVu Serif' fontsize='36' fontrate='1.5' fontbold='1' fontitalic='1' shadow='0'
   type='0' fillcolor='0,0,1'/></node>
<node nodeid='4' name='Ok' type='basenode' subtype='text' width='40' height='20' depth='1' pos='0,-25,0' animatestyle='0'>
  <textelement text='Ok' font='Nowhere Sans' fontsize='36' fontrate='2.1' fontbold='1' fontitalic='0' shadow='1'
   type='1' fillcolor='0,0.6,0'/></node>
<node nodeid='5' name='Plate' type='basenode' width='20' height='20' depth='2' pos='30,-25,0' animatestyle='0'>
  <shapeelement shapetype='rect' fillcolor='0.5,0.5,0.5'/></node>
<node nodeid='6' name='New' type='basenode' subtype='text' width='30' height='15' depth='1' pos='-40,-25,0' animatestyle='0'>
  <textelement text='New' type='0' fillcolor='0.5,0,0.5'/></node>
</slide></presentation>)";

// Shortcuts to the toolbar, its form and the attributes a test reads. text() reads a key from a
// node's text element and attr() from the node itself; both give an empty string for a key that is
// not stored.
struct Window : nuvtest::DocumentWindow
{
    Window() : DocumentWindow(kDoc, 5) {}
    KvtTextToolbar* bar() { return main->m_pTextToolbar; }
    Ui_KvtTextToolbar& ui() { return *bar()->ui; }
    QString text(int id, const QString& key) { return node(id)->m_pText->m_pAttribute->attrValue(key, ""); }
    QString attr(int id, const QString& key) { return node(id)->m_pAttribute->attrValue(key, ""); }
    // Renders the scene off screen at half the document's 1280 x 720 size.
    QImage picture() { return main->m_pOgreWidget->renderImage(640, 360); }
};

} // namespace

class TestKvtTextToolbar : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void formAndToolTips();
    void controlWritesOneStepAndChangesPicture_data();
    void controlWritesOneStepAndChangesPicture();
    void typedFamilyIsWrittenAsTyped_data();
    void typedFamilyIsWrittenAsTyped();
    void oneChangeIsOneStepForAllSelected();
    void refreshShowsSharedValues_data();
    void refreshShowsSharedValues();
    void busyViewOrNoSelectionWritesNothing();
    void moreOpensPickerWithSelection();
    void pickerPosition_data();
    void pickerPosition();
};

void TestKvtTextToolbar::init()
{
    NuvPrompt::clearLog();
    nuvtest::installDefaultHandler();
}

void TestKvtTextToolbar::formAndToolTips()
{
    Window w;
    QVERIFY(w.ready);
    Ui_KvtTextToolbar& ui = w.ui();
    // The size box runs from 8 to 1200, and the rate box steps by 10 because it shows percent.
    QCOMPARE(ui.fontSizeComboBox->minimum(), 8.0);
    QCOMPARE(ui.fontSizeComboBox->maximum(), 1200.0);
    QCOMPARE(ui.fontRateComboBox->singleStep(), 10.0);
    QCOMPARE(ui.btn_fontBold->shortcut(), QKeySequence("Ctrl+B"));
    QCOMPARE(ui.btn_fontItalic->shortcut(), QKeySequence("Ctrl+I"));
    QVERIFY(ui.btn_fontItalic->font().italic());
    QVERIFY(ui.btn_texttype->isCheckable() && !ui.btn_moreformat->isCheckable());
    QVERIFY(!ui.btn_texttype->icon().pixmap(24).isNull());
    QVERIFY(!ui.btn_moreformat->icon().pixmap(24).isNull());
    QCOMPARE(ui.btn_moreformat->toolTip(), plain2HtmlToolTip("More Attribute", "Change more text attribute"));
    // The picker holds a pointer to the bar's own map rather than a copy of it, so both read and
    // write the same 18 attributes.
    QCOMPARE(w.bar()->m_textAttrs.size(), 18);
    QCOMPARE(w.bar()->m_pFormatPicker->m_pTextAttrs, &w.bar()->m_textAttrs);
    QVERIFY(w.bar()->m_pFormatPicker->windowFlags() & Qt::Popup);
}

void TestKvtTextToolbar::controlWritesOneStepAndChangesPicture_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    QTest::newRow("font picked from the list") << "fontComboBox" << "DejaVu Serif" << "font" << "DejaVu Serif";
    QTest::newRow("size typed") << "fontSizeComboBox" << "45" << "fontsize" << "45";
    // The rate box shows percent while the text stores a factor: 150 typed is written as 1.5.
    QTest::newRow("size rate typed") << "fontRateComboBox" << "150" << "fontrate" << "1.5";
    QTest::newRow("bold") << "btn_fontBold" << "" << "fontbold" << "1";
    QTest::newRow("italic") << "btn_fontItalic" << "" << "fontitalic" << "1";
    QTest::newRow("shadow") << "btn_shadow" << "" << "shadow" << "1";
    QTest::newRow("2D/3D") << "btn_texttype" << "" << "type" << "1";
    QTest::newRow("More: underline") << "btn_fontUnderline" << "" << "fontunderline" << "1";
}

void TestKvtTextToolbar::controlWritesOneStepAndChangesPicture()
{
    QFETCH(QString, control);
    QFETCH(QString, input);
    QFETCH(QString, key);
    QFETCH(QString, value);
    Window w;
    QVERIFY(w.ready);
    // Only text 2 is selected; text 3 is read before and after the change to show it is left
    // alone.
    w.select({2});
    const QString old = w.text(2, key);
    // What the bar showed before the change, compared again after undo.
    const QString shown = w.bar()->m_textAttrs.value(key);
    const QString other = w.text(3, key);
    const QImage before = w.picture();
    const int history = w.doc()->historySize();

    // Each kind of control is worked the way a user would. The family is picked by its list index,
    // a spin box is found by its object name and typed into, underline is reached through the More
    // popup, and the rest are clicked as the tool button of that name.
    if (control == "fontComboBox") {
        QFontComboBox* box = w.ui().fontComboBox;
        const int index = box->findText(input);
        QVERIFY(index >= 0);
        box->setCurrentIndex(index);
    } else if (auto* box = w.bar()->findChild<NuvSpinBox*>(control)) {
        nuvtest::typeNumber(box, input.toInt());
    } else if (control == "btn_fontUnderline") {
        QTest::mouseClick(w.ui().btn_moreformat, Qt::LeftButton);
        QVERIFY(w.bar()->m_pFormatPicker->isVisible());
        QTest::mouseClick(nuvtest::formWidget<QAbstractButton>(*w.bar()->m_pFormatPicker, "btn_fontUnderline"),
                          Qt::LeftButton);
    } else {
        QTest::mouseClick(nuvtest::formWidget<QToolButton>(*w.bar(), qPrintable(control)), Qt::LeftButton);
    }

    QCOMPARE(w.text(2, key), value);
    QCOMPARE(w.bar()->m_textAttrs.value(key), value);
    QCOMPARE(w.doc()->historySize(), history + 1);
    // At least 100 pixels of the 640 x 360 render must differ after the change, and fewer than 20
    // after undo.
    QVERIFY2(nuvtest::changedPixels(before, w.picture(), 24) > 100, "the picture shows the change");
    if (key == "font")
        QCOMPARE(w.text(2, "asianfont"), value);
    if (key == "fontsize") {
        // The text grows with its size: the box follows, 45 / 30 of 40 x 20.
        QCOMPARE(w.attr(2, "width"), QString("60"));
        QCOMPARE(w.attr(2, "height"), QString("30"));
    }
    // Objects not selected are untouched.
    QCOMPARE(w.text(3, key), other);

    // One undo reverts both the attribute and the box size, so they were written in the same step.
    w.doc()->undo();
    QCOMPARE(w.text(2, key), old);
    QCOMPARE(w.attr(2, "width"), QString("40"));
    QCOMPARE(w.doc()->historySize(), history);
    QVERIFY(nuvtest::changedPixels(before, w.picture(), 24) < 20);
    // Undo reselects nothing new, but the bar shows the restored values.
    QCOMPARE(w.bar()->m_textAttrs.value(key), shown);
}

// What the user types goes into the fragment escaped, so a quote or an
// ampersand neither breaks the fragment nor gets lost.
void TestKvtTextToolbar::typedFamilyIsWrittenAsTyped_data()
{
    QTest::addColumn<QString>("family");
    QTest::newRow("quote") << "O'Neil Sans";
    QTest::newRow("ampersand") << "Rock & Roll";
    QTest::newRow("double quote and angle brackets") << "Tom \"Q\" <Mono>";
}

void TestKvtTextToolbar::typedFamilyIsWrittenAsTyped()
{
    QFETCH(QString, family);
    Window w;
    QVERIFY(w.ready);
    w.select({2});
    const int history = w.doc()->historySize();
    // Text set in the edit field without picking from the list still makes exactly one step, and
    // font and asianfont both hold the string unchanged.
    w.ui().fontComboBox->setEditText(family);
    QCOMPARE(w.text(2, "font"), family);
    QCOMPARE(w.text(2, "asianfont"), family);
    QCOMPARE(w.doc()->historySize(), history + 1);
    w.doc()->undo();
    QCOMPARE(w.text(2, "font"), QString("DejaVu Sans"));
}

void TestKvtTextToolbar::oneChangeIsOneStepForAllSelected()
{
    Window w;
    QVERIFY(w.ready);
    // The shape has no text: it keeps no bold of its own.
    w.select({2, 3, 5});
    // Text 3 is bold and text 2 is not, so bold shows unchecked; the click then sets it for both.
    QVERIFY(!w.ui().btn_fontBold->isChecked());
    const int history = w.doc()->historySize();
    nuvtest::typeNumber(w.ui().fontSizeComboBox, 50);
    QTest::mouseClick(w.ui().btn_fontBold, Qt::LeftButton);
    // Two actions make two steps, each covering both texts.
    QCOMPARE(w.doc()->historySize(), history + 2);
    QCOMPARE(w.text(2, "fontbold") + w.text(3, "fontbold"), QString("11"));
    QCOMPARE(w.text(2, "fontsize") + w.text(3, "fontsize"), QString("5050"));
    // Each box grows by its own text's change: 50 / 30 and 50 / 36.
    QCOMPARE(w.attr(2, "height"), getSimpleStr(20.0f * 50 / 30));
    QCOMPARE(w.attr(3, "height"), getSimpleStr(20.0f * 50 / 36));
    QCOMPARE(w.attr(5, "height"), QString("20"));

    // Undo runs in reverse order: the bold step first, which gives "01" because text 3 was bold
    // already, then the size step.
    w.doc()->undo();
    QCOMPARE(w.text(2, "fontbold") + w.text(3, "fontbold"), QString("01"));
    w.doc()->undo();
    QCOMPARE(w.text(2, "fontsize") + w.text(3, "fontsize"), QString("3036"));
    QCOMPARE(w.attr(3, "height"), QString("20"));
}

void TestKvtTextToolbar::refreshShowsSharedValues_data()
{
    QTest::addColumn<QVector<int>>("nodes");
    QTest::addColumn<QString>("fontText");
    QTest::addColumn<bool>("fontListed");
    QTest::addColumn<double>("size");
    QTest::addColumn<double>("rate");
    QTest::addColumn<QString>("flags"); // bold, italic, shadow, 3D
    QTest::newRow("one text") << QVector<int>{2} << "DejaVu Sans" << true << 30.0 << 100.0 << "0000";
    // Sizes 30 and 36 and two families: neither is shown.
    QTest::newRow("different sizes") << QVector<int>{2, 3} << "" << false << 20.0 << 100.0 << "0000";
    // Texts 3 and 4 are both bold, so bold shows. Text 3 is italic and 4 is not, and text 4 is
    // shadowed and 3D while 3 is neither, so those stay off. Rates 1.5 and 2.1 differ, so the rate
    // falls back to 100.
    QTest::newRow("both bold, one italic") << QVector<int>{3, 4} << "" << false << 36.0 << 100.0 << "1000";
    QTest::newRow("rate 1.5") << QVector<int>{3} << "DejaVu Serif" << true << 36.0 << 150.0 << "1100";
    // A family missing from the list still shows its name, but the list index stays -1; a rate of
    // 2.1 shows as 210.
    QTest::newRow("family missing from the list") << QVector<int>{4} << "Nowhere Sans" << false << 36.0 << 210.0
                                                  << "1011";
    // What a text does not store counts as its default: not bold, not
    // italic, in the fallback family at the default size.
    QTest::newRow("new text") << QVector<int>{6} << "DejaVu Sans" << true << 20.0 << 100.0 << "0000";
    QTest::newRow("new text and a bold italic one") << QVector<int>{6, 3} << "" << false << 20.0 << 100.0 << "0000";
    // A shape alone or an empty selection shows the same values as a mixed one: empty family, size
    // 20, rate 100, nothing checked.
    QTest::newRow("a shape only") << QVector<int>{5} << "" << false << 20.0 << 100.0 << "0000";
    QTest::newRow("nothing") << QVector<int>{} << "" << false << 20.0 << 100.0 << "0000";
}

void TestKvtTextToolbar::refreshShowsSharedValues()
{
    QFETCH(QVector<int>, nodes);
    QFETCH(QString, fontText);
    QFETCH(bool, fontListed);
    QFETCH(double, size);
    QFETCH(double, rate);
    QFETCH(QString, flags);
    Window w;
    QVERIFY(w.ready);
    // From a selection that sets every control otherwise.
    w.select({4});
    const int history = w.doc()->historySize();
    w.select(nodes);
    Ui_KvtTextToolbar& ui = w.ui();
    QCOMPARE(ui.fontComboBox->currentText(), fontText);
    QCOMPARE(ui.fontComboBox->currentIndex() >= 0, fontListed);
    QCOMPARE(ui.fontSizeComboBox->value(), size);
    QCOMPARE(ui.fontRateComboBox->value(), rate);
    QString shown;
    for (QToolButton* b : {ui.btn_fontBold, ui.btn_fontItalic, ui.btn_shadow, ui.btn_texttype})
        shown += b->isChecked() ? '1' : '0';
    QCOMPARE(shown, flags);
    // Filling the controls wrote nothing back.
    QCOMPARE(w.doc()->historySize(), history);
    // Text 4's size is still 36 after the controls were refilled for other nodes.
    QCOMPARE(w.text(4, "fontsize"), QString("36"));
    if (nodes == QVector<int>{2, 3})
        QCOMPARE(w.bar()->m_textAttrs.value("fontsize"), QString("30|36"));
    // On a mixed selection the click a user makes sets italic for all.
    if (nodes == QVector<int>{6, 3}) {
        QTest::mouseClick(ui.btn_fontItalic, Qt::LeftButton);
        QCOMPARE(w.text(6, "fontitalic"), QString("1"));
        QCOMPARE(w.text(3, "fontitalic"), QString("1"));
    }
}

void TestKvtTextToolbar::busyViewOrNoSelectionWritesNothing()
{
    Window w;
    QVERIFY(w.ready);
    const int history = w.doc()->historySize();
    w.select({2});
    // While the view reports busy, the click changes neither the text nor the map.
    w.main->m_pOgreWidget->m_bBusy = true;
    QTest::mouseClick(w.ui().btn_fontBold, Qt::LeftButton);
    w.main->m_pOgreWidget->m_bBusy = false;
    QCOMPARE(w.text(2, "fontbold"), QString("0"));
    QCOMPARE(w.bar()->m_textAttrs.value("fontbold"), QString("0"));
    // With nothing selected the change lands in the map only.
    w.select({});
    QTest::mouseClick(w.ui().btn_fontItalic, Qt::LeftButton);
    QCOMPARE(w.bar()->m_textAttrs.value("fontitalic"), QString("1"));
    QCOMPARE(w.doc()->historySize(), history);
    // Text 3 keeps its own italic, so the joined result is "01".
    QCOMPARE(w.text(2, "fontitalic") + w.text(3, "fontitalic"), QString("01"));
}

void TestKvtTextToolbar::moreOpensPickerWithSelection()
{
    Window w;
    QVERIFY(w.ready);
    NuvTextFormatPicker* picker = w.bar()->m_pFormatPicker;
    NuvPrompt::clearLog();
    // With nothing selected the picker stays hidden, and one information prompt is logged instead.
    QTest::mouseClick(w.ui().btn_moreformat, Qt::LeftButton);
    QVERIFY(picker->isHidden());
    QCOMPARE(NuvPrompt::log().size(), 1);
    QCOMPARE(NuvPrompt::log().first().kind, NuvPromptRequest::Information);
    QCOMPARE(NuvPrompt::log().first().text, QString("Please select a node in the render window!"));

    // Text 4 is 3D: the picker enables its depth row and shows the map.
    // (Opened twice: the offscreen platform places a window that was never
    // shown two pixels off.)
    w.select({4});
    QTest::mouseClick(w.ui().btn_moreformat, Qt::LeftButton);
    picker->hide();
    QTest::mouseClick(w.ui().btn_moreformat, Qt::LeftButton);
    QVERIFY(picker->isVisible());
    QToolButton* more = w.ui().btn_moreformat;
    // A primary screen at most 1280 pixels wide counts as narrow, the same split the
    // pickerPosition rows test directly.
    const bool narrow = QGuiApplication::primaryScreen()->geometry().width() <= 1280;
    QCOMPARE(picker->pos(), KvtTextToolbar::pickerPosition(more, picker->width(), narrow));
    QVERIFY(nuvtest::formWidget<QWidget>(*picker, "ed_textdepth")->isEnabled());
    QVERIFY(!nuvtest::formWidget<QWidget>(*picker, "ed_outlinewidth")->isEnabled());
    picker->hide();
}

void TestKvtTextToolbar::pickerPosition_data()
{
    QTest::addColumn<bool>("narrow");
    QTest::addColumn<int>("shift");
    QTest::newRow("screen up to 1280 wide: a third of the picker left") << true << -100;
    QTest::newRow("wider screen: at the corner") << false << 0;
}

void TestKvtTextToolbar::pickerPosition()
{
    QFETCH(bool, narrow);
    QFETCH(int, shift);
    Window w;
    QVERIFY(w.ready);
    QToolButton* more = w.ui().btn_moreformat;
    const QRect a = more->contentsRect();
    // The anchor is the global bottom-left corner of the button's contents rect.
    const QPoint corner = more->mapToGlobal(QPoint(a.left(), a.bottom()));
    // Narrow moves the picker left by a third of its width (300 / 3 is 100); otherwise it sits on
    // the corner.
    QCOMPARE(KvtTextToolbar::pickerPosition(more, 300, narrow), corner + QPoint(shift, 0));
}

NUV_TEST_MAIN(TestKvtTextToolbar)
#include "tst_kvttexttoolbar.moc"
