/*
 * Drives the render size dialog through its widgets and checks the colon-joined size text it reads
 * from and writes into a NuvAttribute, and also the "Last Project Size" setting. The text holds
 * width, height, size unit, resolution, resolution unit and pixel aspect. Each test builds an
 * attribute with sizeAttribute, opens NuvResolutionSetup on it, and wraps the dialog in Form to
 * set its combos and spin boxes as a user would. getSize gives the text the dialog holds and OK
 * writes it, so most tests compare both and then reopen a dialog on what was written. kPresets
 * lists every preset's combo row and text, and init clears the settings file so each test starts
 * with no stored last size.
 */
#include "nuvtestenv.h"

#include "nuvattribute.h"
#include "nuvpaths.h"
#include "nuvresolutionsetup.h"
#include "nuvspinbox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QSettings>
#include <QStandardItemModel>

namespace {

// The dialog's widgets, found by their form names, driven as a user would.
struct Form
{
    // Looks up each widget once; sizeType and sizeType2 are two size-unit combos, which the tests
    // expect always to show the same unit.
    explicit Form(NuvResolutionSetup& dialog)
        : dialog(dialog)
        , profileType(nuvtest::formWidget<QComboBox>(dialog, "cmb_profiletype"))
        , profile(nuvtest::formWidget<QComboBox>(dialog, "cmb_profile"))
        , sizeType(nuvtest::formWidget<QComboBox>(dialog, "cmb_sizetype"))
        , sizeType2(nuvtest::formWidget<QComboBox>(dialog, "cmb_sizetype2"))
        , dpiType(nuvtest::formWidget<QComboBox>(dialog, "cmb_dpitype"))
        , aspect(nuvtest::formWidget<QComboBox>(dialog, "cmb_pixelAspectration"))
        , width(nuvtest::formWidget<NuvSpinBox>(dialog, "ed_width"))
        , height(nuvtest::formWidget<NuvSpinBox>(dialog, "ed_height"))
        , dpi(nuvtest::formWidget<NuvSpinBox>(dialog, "ed_dpi"))
        , correctAspect(nuvtest::formWidget<QCheckBox>(dialog, "ck_correctaspect"))
        , buttons(nuvtest::formWidget<QDialogButtonBox>(dialog, "buttonBox"))
    {
    }

    // Clicks the real buttons, so acceptance and rejection go through the button box as a user's
    // would.
    void ok() { QTest::mouseClick(buttons->button(QDialogButtonBox::Ok), Qt::LeftButton); }
    void cancel() { QTest::mouseClick(buttons->button(QDialogButtonBox::Cancel), Qt::LeftButton); }
    // Selects by visible text; for an unknown name findText returns -1, which clears the
    // selection, so type names must match the combo exactly.
    void chooseType(const QString& type) { profileType->setCurrentIndex(profileType->findText(type)); }
    // Custom means all three at once: the type reads "Custom", the profile list has been emptied,
    // and that list is disabled.
    bool isCustom() const { return profileType->currentText() == "Custom" && profile->count() == 0 && !profile->isEnabled(); }
    QString shownSize() const
    {
        // Everything shown on one line, e.g. "640 x 360 Pixel | 300 Pixel/Inch | Square Pixel";
        // the aspect appears by its combo text, not by its number.
        return QString("%1 x %2 %3 | %4 %5 | %6").arg(width->value()).arg(height->value()).arg(sizeType->currentText())
            .arg(dpi->value()).arg(dpiType->currentText()).arg(aspect->currentText());
    }

    NuvResolutionSetup& dialog;
    QComboBox* profileType;
    QComboBox* profile;
    QComboBox* sizeType;
    QComboBox* sizeType2;
    QComboBox* dpiType;
    QComboBox* aspect;
    NuvSpinBox* width;
    NuvSpinBox* height;
    NuvSpinBox* dpi;
    QCheckBox* correctAspect;
    QDialogButtonBox* buttons;
};

// An attribute holding only "size", so any other key found after OK was written by the dialog.
NuvAttribute sizeAttribute(const QString& size)
{
    NuvAttribute attribute;
    attribute.setAttrValue("size", size);
    return attribute;
}

QString storedLastSize()
{
    // Reads the INI file that OK writes to, not the attribute, so it shows what a later dialog
    // would start from.
    return QSettings(getAppdataPath(), QSettings::IniFormat).value("Last Project Size").toString();
}

bool isSeparator(const QComboBox* combo, int row)
{
    // QComboBox::insertSeparator marks its rows with "separator" under this role; the separator
    // rows checked here also have empty text.
    return combo->itemData(row, Qt::AccessibleDescriptionRole).toString() == "separator";
}

// One preset: its profile type text, its row in the profile combo (rows the table skips are
// separators), its shown name, and the exact size text it stands for.
struct PresetRow
{
    const char* type;
    int row;
    const char* name;
    const char* size;
};

// 65 rows, the number profileCombos counts; "Cineon Half" appears at two rows with different
// sizes, so a preset is identified by its row, not its name.
const PresetRow kPresets[] = {
    {"American Standard Paper", 0, "Letter Paper", "8.5:11:Inch:300:Pixel/Inch:1"},
    {"American Standard Paper", 1, "Legal Documents Paper", "8.5:14:Inch:300:Pixel/Inch:1"},
    {"American Standard Paper", 2, "Tabloid Letter", "11:17:Inch:300:Pixel/Inch:1"},
    {"International Standard Paper", 0, "A6", "105:148:MM:300:Pixel/Inch:1"},
    {"International Standard Paper", 1, "A5", "148:210:MM:300:Pixel/Inch:1"},
    {"International Standard Paper", 2, "A4", "210:297:MM:300:Pixel/Inch:1"},
    {"International Standard Paper", 3, "A3", "297:420:MM:300:Pixel/Inch:1"},
    {"International Standard Paper", 5, "B5", "176:250:MM:300:Pixel/Inch:1"},
    {"International Standard Paper", 6, "B4", "250:353:MM:300:Pixel/Inch:1"},
    {"International Standard Paper", 7, "B3", "353:500:MM:300:Pixel/Inch:1"},
    {"International Standard Paper", 9, "C6", "114:162:MM:300:Pixel/Inch:1"},
    {"International Standard Paper", 10, "C5", "162:229:MM:300:Pixel/Inch:1"},
    {"International Standard Paper", 11, "C4", "229:324:MM:300:Pixel/Inch:1"},
    {"International Standard Paper", 12, "DL", "110:220:MM:300:Pixel/Inch:1"},
    {"International Standard Paper", 13, "Japanese Post Card", "100:148:MM:300:Pixel/Inch:1"},
    {"Photo", 0, "Horizontal, 2x3", "3:2:Inch:300:Pixel/Inch:1"},
    {"Photo", 1, "Horizontal, 4x6", "6:4:Inch:300:Pixel/Inch:1"},
    {"Photo", 2, "Horizontal, 5x7", "7:5:Inch:300:Pixel/Inch:1"},
    {"Photo", 3, "Horizontal, 8x10", "10:8:Inch:300:Pixel/Inch:1"},
    {"Photo", 5, "Vertical, 2x3", "2:3:Inch:300:Pixel/Inch:1"},
    {"Photo", 6, "Vertical, 4x6", "4:6:Inch:300:Pixel/Inch:1"},
    {"Photo", 7, "Vertical, 5x7", "5:7:Inch:300:Pixel/Inch:1"},
    {"Photo", 8, "Vertical, 8x10", "8:10:Inch:300:Pixel/Inch:1"},
    {"Photo", 9, "L, Vertical", "89:127:MM:300:Pixel/Inch:1"},
    {"Photo", 10, "2L, Vertical", "127:178:MM:300:Pixel/Inch:1"},
    {"Photo", 11, "Mutsugiri, Vertical", "203:254:MM:300:Pixel/Inch:1"},
    {"Photo", 12, "Yotsugiri, Vertical", "254:305:MM:300:Pixel/Inch:1"},
    {"Photo", 13, "L, Horizontal", "127:89:MM:300:Pixel/Inch:1"},
    {"Photo", 14, "2L, Horizontal", "178:127:MM:300:Pixel/Inch:1"},
    {"Photo", 15, "Mutsugiri, Horizontal", "254:203:MM:300:Pixel/Inch:1"},
    {"Photo", 16, "Yotsugiri, Horizontal", "305:254:MM:300:Pixel/Inch:1"},
    {"Web", 0, "640x480", "640:480:Pixel:72:Pixel/Inch:1"},
    {"Web", 1, "800x600", "800:600:Pixel:72:Pixel/Inch:1"},
    {"Web", 2, "1024x768", "1024:768:Pixel:72:Pixel/Inch:1"},
    {"Web", 3, "1152x864", "1152:864:Pixel:72:Pixel/Inch:1"},
    {"Web", 4, "1280x1024", "1280:1024:Pixel:72:Pixel/Inch:1"},
    {"Web", 5, "1600x1200", "1600:1200:Pixel:72:Pixel/Inch:1"},
    {"Web", 7, "Medium Rect, 300x250", "300:250:Pixel:72:Pixel/Inch:1"},
    {"Web", 8, "Rect, 180x50", "180:50:Pixel:72:Pixel/Inch:1"},
    {"Web", 9, "Notice Board, 728x90", "728:90:Pixel:72:Pixel/Inch:1"},
    {"Web", 10, "Wide Vertical Rect, 160x600", "160:600:Pixel:72:Pixel/Inch:1"},
    {"Mobile Device", 0, "176x208", "176:208:Pixel:72:Pixel/Inch:1"},
    {"Mobile Device", 1, "176x220", "176:220:Pixel:72:Pixel/Inch:1"},
    {"Mobile Device", 2, "208*320", "208:320:Pixel:72:Pixel/Inch:1"},
    {"Mobile Device", 3, "240x320", "240:320:Pixel:72:Pixel/Inch:1"},
    {"Mobile Device", 4, "352x416", "352:416:Pixel:72:Pixel/Inch:1"},
    {"Film&Video", 0, "NTSC DV", "720:480:Pixel:72:Pixel/Inch:0.9"},
    {"Film&Video", 1, "NTSC DV Widescreen", "720:480:Pixel:72:Pixel/Inch:1.2"},
    {"Film&Video", 2, "NTSC D1", "720:486:Pixel:72:Inch:0.9"},
    {"Film&Video", 3, "NTSC D1 Widescreen", "720:486:Pixel:72:Pixel/Inch:1.2"},
    {"Film&Video", 4, "NTSC D1 Square Pixel", "720:540:Pixel:72:Pixel/Inch:1"},
    {"Film&Video", 5, "NTSC D1 Widescreen Square Pixel", "864:486:Pixel:72:Pixel/Inch:1"},
    {"Film&Video", 6, "PAL D1/DV", "720:576:Pixel:72:Pixel/Inch:1.07"},
    {"Film&Video", 7, "PAL D1/DV Widescreen", "720:576:Pixel:72:Pixel/Inch:1.42"},
    {"Film&Video", 8, "PAL D1/DV Square Pixel", "768:576:Pixel:72:Pixel/Inch:1"},
    {"Film&Video", 9, "PAL D1/DV Widescreen Square Pixel", "1024:576:Pixel:72:Pixel/Inch:1"},
    {"Film&Video", 11, "HDV/HDTV 720p", "1280:720:Pixel:72:Pixel/Inch:1"},
    {"Film&Video", 12, "HDV 1080p", "1440:1080:Pixel:72:Pixel/Inch:1.33"},
    {"Film&Video", 13, "DVCPRO HD 720p", "960:720:Pixel:72:Pixel/Inch:1.33"},
    {"Film&Video", 14, "DVCPRO HD 1080p", "1280:1080:Pixel:72:Pixel/Inch:1.5"},
    {"Film&Video", 15, "HDTV 1080p", "1920:1080:Pixel:72:Pixel/Inch:1"},
    {"Film&Video", 17, "Cineon Half", "1828:1332:Pixel:72:Pixel/Inch:1"},
    {"Film&Video", 18, "Cineon Half", "3656:2664:Pixel:72:Pixel/Inch:1"},
    {"Film&Video", 19, "Film, 2K", "2048:1556:Pixel:72:Pixel/Inch:1"},
    {"Film&Video", 20, "Film, 4K", "4096:3112:Pixel:72:Pixel/Inch:1"},
};

} // namespace

class TestNuvResolutionSetup : public QObject
{
    Q_OBJECT
private slots:
    // Runs before every test: clearing the settings removes any "Last Project Size" left by an
    // earlier OK, which lastProjectSize and cancelWritesNothing depend on.
    void init();

    void blankDocumentOpensOnCustom();
    void sizeTextRoundTrip_data();
    void sizeTextRoundTrip();
    void shortAndMalformedTexts_data();
    void shortAndMalformedTexts();
    void profileCombos();
    void presetTable_data();
    void presetTable();
    void ntscD1StoresKnownResolutionUnit();
    void sizeUnitConversion_data();
    void sizeUnitConversion();
    void convertedA4KeepsPresetUntilStored();
    void resolutionUnitSwitchesBackExactly();
    void choosingTypeAppliesFirstPreset();
    void handEditSelectsCustom_data();
    void handEditSelectsCustom();
    void zeroResolutionConvertsAsShown();
    void cancelWritesNothing();
    void lastProjectSize();
    void withoutAttributeObject();
};

void TestNuvResolutionSetup::init()
{
    QSettings(getAppdataPath(), QSettings::IniFormat).clear();
}

// New, for a blank document: an empty attribute object.
void TestNuvResolutionSetup::blankDocumentOpensOnCustom()
{
    NuvAttribute attribute;
    // false: the dialog does not start from the stored last size.
    NuvResolutionSetup dialog(&attribute, false);
    Form form(dialog);
    QCOMPARE(dialog.windowTitle(), QString("Render Size Setup"));
    QVERIFY(form.isCustom());
    // With no size in the attribute, the defaults are 640 x 360 pixels at 300 Pixel/Inch with
    // square pixels.
    QCOMPARE(form.shownSize(), QString("640 x 360 Pixel | 300 Pixel/Inch | Square Pixel"));
    QCOMPARE(form.sizeType2->currentText(), QString("Pixel"));
    QVERIFY(!form.correctAspect->isChecked());
    form.ok();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    // OK writes the direction and aspect-correction keys as well as the size, all as texts.
    QCOMPARE(attribute.attrValue("size", ""), QString("640:360:Pixel:300:Pixel/Inch:1"));
    QCOMPARE(attribute.attrValue("direction", ""), QString("0"));
    QCOMPARE(attribute.attrValue("correctaspectratio", ""), QString("0"));
}

// Every size unit and resolution unit, shown and stored back unchanged.
void TestNuvResolutionSetup::sizeTextRoundTrip_data()
{
    QTest::addColumn<QString>("size");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<bool>("correctAspect");
    // Decimals up to three places survive the round trip, and each aspect number, from 0.9 to 2,
    // selects its own named entry.
    QTest::newRow("Pixel, Pixel/Inch") << "1920:1080:Pixel:72:Pixel/Inch:1"
        << "1920 x 1080 Pixel | 72 Pixel/Inch | Square Pixel" << false;
    QTest::newRow("Pixel, Pixel/CM") << "800:600:Pixel:28.35:Pixel/CM:1.2"
        << "800 x 600 Pixel | 28.35 Pixel/CM | D1/DV NTSC Widescreen(1.2)" << true;
    QTest::newRow("Inch, Pixel/Inch") << "12.5:7.25:Inch:150:Pixel/Inch:1.42"
        << "12.5 x 7.25 Inch | 150 Pixel/Inch | D1/DV PAL Widescreen(1.42)" << false;
    QTest::newRow("Inch, Pixel/CM") << "8.125:11:Inch:118.11:Pixel/CM:0.9"
        << "8.125 x 11 Inch | 118.11 Pixel/CM | D1/DV NTSC(0.9)" << true;
    QTest::newRow("CM, Pixel/Inch") << "21:29.7:CM:300:Pixel/Inch:1.07"
        << "21 x 29.7 CM | 300 Pixel/Inch | D1/DV PAL(1.07)" << false;
    QTest::newRow("CM, Pixel/CM") << "10.5:14.8:CM:47.244:Pixel/CM:2"
        << "10.5 x 14.8 CM | 47.244 Pixel/CM | Distort 2:1(2)" << false;
    QTest::newRow("MM, Pixel/Inch") << "105.125:148.5:MM:600:Pixel/Inch:1.9"
        << "105.125 x 148.5 MM | 600 Pixel/Inch | D4/D16 Distort Widescreen(1.9)" << true;
    QTest::newRow("MM, Pixel/CM") << "7999.5:1:MM:2000:Pixel/CM:0.95"
        << "7999.5 x 1 MM | 2000 Pixel/CM | D4/D16 Standard(0.95)" << false;
    QTest::newRow("other aspects") << "1440:1080:Pixel:72:Pixel/Inch:1.33"
        << "1440 x 1080 Pixel | 72 Pixel/Inch | HDV 1080/DVCPRO HD 720(1.33)" << false;
    QTest::newRow("aspect 1.5") << "1280:1080:Pixel:10:Pixel/Inch:1.5"
        << "1280 x 1080 Pixel | 10 Pixel/Inch | DVCPRO HD 1080(1.5)" << false;
}

void TestNuvResolutionSetup::sizeTextRoundTrip()
{
    QFETCH(QString, size);
    QFETCH(QString, shown);
    QFETCH(bool, correctAspect);
    NuvAttribute attribute = sizeAttribute(size);
    attribute.setIntValue("correctaspectratio", correctAspect ? 1 : 0);
    NuvResolutionSetup dialog(&attribute, false);
    Form form(dialog);
    QCOMPARE(form.shownSize(), shown);
    // Whichever unit the text names is shown by both size-unit combos.
    QCOMPARE(form.sizeType2->currentText(), form.sizeType->currentText());
    QCOMPARE(form.correctAspect->isChecked(), correctAspect);
    // getSize already returns the unchanged text before OK, so reading the text and building it
    // again loses nothing.
    QCOMPARE(dialog.getSize(), size);
    form.ok();
    QCOMPARE(attribute.attrValue("size", ""), size);
    QCOMPARE(attribute.attrValue("correctaspectratio", -1), correctAspect ? 1 : 0);
    // OK also writes the same text to the last project size setting.
    QCOMPARE(storedLastSize(), size);

    // What was stored opens the same way again.
    NuvResolutionSetup reopened(&attribute, false);
    QCOMPARE(reopened.getSize(), size);
}

// The short forms, and texts that are not whole: short texts, unknown units
// and non-numbers show the defaults, held within the form's ranges.
void TestNuvResolutionSetup::shortAndMalformedTexts_data()
{
    QTest::addColumn<QString>("size");
    QTest::addColumn<QString>("stored");
    // Only the exact short forms become full defaults: "16:9" gives 640x360 and "4:3" gives
    // 640x480, both at 300 Pixel/Inch.
    QTest::newRow("16:9") << "16:9" << "640:360:Pixel:300:Pixel/Inch:1";
    QTest::newRow("4:3") << "4:3" << "640:480:Pixel:300:Pixel/Inch:1";
    QTest::newRow("no size") << "" << "640:360:Pixel:300:Pixel/Inch:1";
    // Only the exact short texts are replaced; others are read field by field.
    QTest::newRow("21:9") << "21:9" << "21:9:Pixel:300:Pixel/Inch:1";
    QTest::newRow("16:9 with unit") << "16:9:Inch" << "16:9:Inch:300:Pixel/Inch:1";
    // A missing height reads as 576, a missing resolution as 300 and a missing unit as Pixel.
    QTest::newRow("width only") << "800" << "800:576:Pixel:300:Pixel/Inch:1";
    QTest::newRow("three fields") << "800:600:CM" << "800:600:CM:300:Pixel/Inch:1";
    // Unknown unit texts fall back to Pixel and Pixel/Inch, and the unknown aspect 7 falls back to
    // 1; the numbers are kept.
    QTest::newRow("unknown texts") << "80:60:Furlong:150:Pixel/Meter:7" << "80:60:Pixel:150:Pixel/Inch:1";
    // Clamped: "abc" and -5 become the minimum 1 and a resolution of 0 becomes 10, while the known
    // units MM and Pixel/CM are kept.
    QTest::newRow("out of range") << "abc:-5:MM:0:Pixel/CM:1" << "1:1:MM:10:Pixel/CM:1";
    // 90000 and 8000.5 are held at 8000, and a resolution of 5000 at the 2000 limit.
    QTest::newRow("too large") << "90000:8000.5:Pixel:5000:Pixel/Inch:1.2" << "8000:8000:Pixel:2000:Pixel/Inch:1.2";
    // Fields that are present but empty read as 0 and are raised to the minimums, unlike missing
    // fields, which take the defaults.
    QTest::newRow("empty fields") << ":::::" << "1:1:Pixel:10:Pixel/Inch:1";
}

void TestNuvResolutionSetup::shortAndMalformedTexts()
{
    QFETCH(QString, size);
    QFETCH(QString, stored);
    NuvAttribute attribute = sizeAttribute(size);
    NuvResolutionSetup dialog(&attribute, false);
    Form form(dialog);
    // None of these texts equals a preset's text, so each opens on Custom.
    QVERIFY(form.isCustom());
    form.ok();
    QCOMPARE(attribute.attrValue("size", ""), stored);
}

void TestNuvResolutionSetup::profileCombos()
{
    NuvAttribute attribute;
    NuvResolutionSetup dialog(&attribute, false);
    Form form(dialog);
    // Empty entries are separators: one after the paper and photo types, one before Custom.
    const QStringList types = {"American Standard Paper", "International Standard Paper", "Photo", "",
                               "Web", "Mobile Device", "Film&Video", "", "Custom"};
    QCOMPARE(form.profileType->count(), types.size());
    for (int row = 0; row < types.size(); ++row) {
        // Each separator row carries both the role mark and empty text.
        QCOMPARE(isSeparator(form.profileType, row), types[row].isEmpty());
        QCOMPARE(form.profileType->itemText(row), types[row]);
    }
    // Four size units (Pixel, Inch, CM and MM), two resolution units and ten aspect entries.
    QCOMPARE(form.sizeType->count(), 4);
    QCOMPARE(form.dpiType->count(), 2);
    QCOMPARE(form.aspect->count(), 10);
    for (QComboBox* combo : dialog.findChildren<QComboBox*>())
        QCOMPARE(combo->maxVisibleItems(), 20);
    // These limits are the ones the malformed and conversion rows rely on: three decimals,
    // resolution from 10 to 2000, height up to 8000.
    QCOMPARE(form.width->decimals(), 3);
    QCOMPARE(form.dpi->minimum(), 10.0);
    QCOMPARE(form.dpi->maximum(), 2000.0);
    QCOMPARE(form.height->maximum(), 8000.0);

    // The preset rows: 65 presets, and separators where the table has gaps.
    int presets = 0;
    // Rows 3 and 7 are separators and row 8 is Custom, none of which fill the profile list.
    for (int typeRow : {0, 1, 2, 4, 5, 6}) {
        form.profileType->setCurrentIndex(typeRow);
        QVERIFY(form.profile->isEnabled());
        for (int row = 0; row < form.profile->count(); ++row)
            presets += isSeparator(form.profile, row) ? 0 : 1;
    }
    QCOMPARE(presets, 65);
    form.chooseType("International Standard Paper");
    QVERIFY(isSeparator(form.profile, 4));
    QVERIFY(isSeparator(form.profile, 8));
    // International rows 0 to 13: twelve presets plus the separators at 4 and 8.
    QCOMPARE(form.profile->count(), 14);
}

void TestNuvResolutionSetup::presetTable_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("size");
    for (const PresetRow& p : kPresets) {
        // Its resolution unit is none of the two: ntscD1StoresKnownResolutionUnit.
        if (QString(p.name) != "NTSC D1")
            QTest::addRow("%s %d", p.type, p.row) << p.type << p.row << p.name << p.size;
    }
}

// Choosing each preset shows it, stores its own size text, and that text
// opens on the same preset again.
void TestNuvResolutionSetup::presetTable()
{
    QFETCH(QString, type);
    QFETCH(int, row);
    QFETCH(QString, name);
    QFETCH(QString, size);
    NuvAttribute attribute;
    NuvResolutionSetup dialog(&attribute, false);
    Form form(dialog);
    form.chooseType(type);
    // The row is set after the type, because choosing a type itself applies that type's first
    // preset.
    form.profile->setCurrentIndex(row);
    QCOMPARE(form.profile->currentText(), name);
    QCOMPARE(form.profileType->currentText(), type);
    QCOMPARE(dialog.getSize(), size);
    form.ok();
    QCOMPARE(attribute.attrValue("size", ""), size);

    // A reopened dialog finds the preset from the stored text alone, and restores both the type
    // and the row.
    NuvResolutionSetup reopened(&attribute, false);
    Form again(reopened);
    QCOMPARE(again.profileType->currentText(), type);
    QCOMPARE(again.profile->currentIndex(), row);
    QVERIFY(again.profile->isEnabled());
    QCOMPARE(reopened.getSize(), size);
}

// The table's text for NTSC D1 ends in "Inch" as its resolution unit, while choosing it shows and
// stores Pixel/Inch; the stored text then differs from the preset's and reopens on Custom, with
// the same values shown.
void TestNuvResolutionSetup::ntscD1StoresKnownResolutionUnit()
{
    NuvAttribute attribute;
    NuvResolutionSetup dialog(&attribute, false);
    Form form(dialog);
    form.chooseType("Film&Video");
    form.profile->setCurrentIndex(2);
    QCOMPARE(form.profile->currentText(), QString("NTSC D1"));
    QCOMPARE(form.shownSize(), QString("720 x 486 Pixel | 72 Pixel/Inch | D1/DV NTSC(0.9)"));
    form.ok();
    QCOMPARE(attribute.attrValue("size", ""), QString("720:486:Pixel:72:Pixel/Inch:0.9"));

    NuvResolutionSetup reopened(&attribute, false);
    Form again(reopened);
    QVERIFY(again.isCustom());
    QCOMPARE(again.shownSize(), form.shownSize());
}

// Width and height converted through inches; results stay within 1 to 8000.
void TestNuvResolutionSetup::sizeUnitConversion_data()
{
    QTest::addColumn<QString>("size");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<bool>("viaHeightCombo");
    QTest::addColumn<double>("width");
    QTest::addColumn<double>("height");
    // A4 at 300 Pixel/Inch: 210 / 25.4 × 300 = 2480.315 and 297 / 25.4 × 300 = 3507.874, kept to
    // three decimals.
    QTest::newRow("A4 to Pixel") << "210:297:MM:300:Pixel/Inch:1" << "Pixel" << false << 2480.315 << 3507.874;
    QTest::newRow("A4 to Inch") << "210:297:MM:300:Pixel/Inch:1" << "Inch" << true << 8.268 << 11.693;
    QTest::newRow("A4 to CM") << "210:297:MM:300:Pixel/Inch:1" << "CM" << false << 21.0 << 29.7;
    // 8.5 × 25.4 = 215.9; further down, a 1000-pixel width at 100 Pixel/CM is 10 CM.
    QTest::newRow("Letter to MM") << "8.5:11:Inch:300:Pixel/Inch:1" << "MM" << true << 215.9 << 279.4;
    QTest::newRow("Letter to Pixel") << "8.5:11:Inch:300:Pixel/Inch:1" << "Pixel" << false << 2550.0 << 3300.0;
    QTest::newRow("Pixel/CM resolution") << "1000:500:Pixel:100:Pixel/CM:1" << "CM" << false << 10.0 << 5.0;
    QTest::newRow("CM to Pixel at Pixel/CM") << "10:5:CM:100:Pixel/CM:1" << "Pixel" << true << 1000.0 << 500.0;
    // 50 / 72 inch is raised to the smallest width the form holds.
    QTest::newRow("Rect to Inch, raised to 1") << "180:50:Pixel:72:Pixel/Inch:1" << "Inch" << false << 2.5 << 1.0;
    // 297 / 25.4 × 2000 ≈ 23386 is held at the 8000 maximum, and so is the height.
    QTest::newRow("A3 at 2000 dpi, held at 8000") << "297:420:MM:2000:Pixel/Inch:1" << "Pixel" << false << 8000.0 << 8000.0;
}

void TestNuvResolutionSetup::sizeUnitConversion()
{
    QFETCH(QString, size);
    QFETCH(QString, unit);
    QFETCH(bool, viaHeightCombo);
    QFETCH(double, width);
    QFETCH(double, height);
    NuvAttribute attribute = sizeAttribute(size);
    NuvResolutionSetup dialog(&attribute, false);
    Form form(dialog);
    // Either combo may start the change, and both end on the new unit.
    QComboBox* combo = viaHeightCombo ? form.sizeType2 : form.sizeType;
    combo->setCurrentIndex(combo->findText(unit));
    QCOMPARE(form.width->value(), width);
    QCOMPARE(form.height->value(), height);
    QCOMPARE(form.sizeType->currentText(), unit);
    QCOMPARE(form.sizeType2->currentText(), unit);
}

void TestNuvResolutionSetup::convertedA4KeepsPresetUntilStored()
{
    NuvAttribute attribute = sizeAttribute("210:297:MM:300:Pixel/Inch:1");
    NuvResolutionSetup dialog(&attribute, false);
    Form form(dialog);
    QCOMPARE(form.profileType->currentText(), QString("International Standard Paper"));
    QCOMPARE(form.profile->currentText(), QString("A4"));

    // Converting to Pixel and back to MM gives exactly 210 and 297, and the A4 choice survives
    // both moves.
    form.sizeType->setCurrentIndex(form.sizeType->findText("Pixel"));
    QCOMPARE(form.profile->currentText(), QString("A4"));
    form.sizeType->setCurrentIndex(form.sizeType->findText("MM"));
    QCOMPARE(form.width->value(), 210.0);
    QCOMPARE(form.height->value(), 297.0);
    QCOMPARE(form.profile->currentText(), QString("A4"));

    // Changing the unit through the second combo before OK stores pixel numbers, which match no
    // preset text, so the reopened dialog is Custom.
    form.sizeType2->setCurrentIndex(form.sizeType2->findText("Pixel"));
    form.ok();
    QCOMPARE(attribute.attrValue("size", ""), QString("2480.315:3507.874:Pixel:300:Pixel/Inch:1"));
    NuvResolutionSetup reopened(&attribute, false);
    QVERIFY(Form(reopened).isCustom());
}

void TestNuvResolutionSetup::resolutionUnitSwitchesBackExactly()
{
    NuvAttribute attribute = sizeAttribute("210:297:MM:300:Pixel/Inch:1");
    NuvResolutionSetup dialog(&attribute, false);
    Form form(dialog);
    // 300 / 2.54 shows as 118.11; switching back yields exactly 300 rather than 118.11 × 2.54.
    form.dpiType->setCurrentIndex(1);
    QCOMPARE(form.dpi->value(), 118.11);
    QCOMPARE(form.profile->currentText(), QString("A4"));
    form.dpiType->setCurrentIndex(0);
    QCOMPARE(form.dpi->value(), 300.0);
    QCOMPARE(form.profile->currentText(), QString("A4"));

    // A size unit change after a resolution unit change converts with the
    // resolution the size text holds, and then takes the form's units.
    form.dpiType->setCurrentIndex(1);
    form.sizeType->setCurrentIndex(form.sizeType->findText("Pixel"));
    QCOMPARE(form.width->value(), 2480.315);
    form.ok();
    // The pixel numbers come from the 300 Pixel/Inch in the text, while the stored resolution
    // keeps the form's 118.11 Pixel/CM.
    QCOMPARE(attribute.attrValue("size", ""), QString("2480.315:3507.874:Pixel:118.11:Pixel/CM:1"));

    NuvAttribute cm = sizeAttribute("800:600:Pixel:50:Pixel/CM:1");
    NuvResolutionSetup fromCm(&cm, false);
    Form cmForm(fromCm);
    cmForm.dpiType->setCurrentIndex(0);
    // 50 Pixel/CM × 2.54 = 127 Pixel/Inch, and switching back gives exactly 50 again.
    QCOMPARE(cmForm.dpi->value(), 127.0);
    cmForm.dpiType->setCurrentIndex(1);
    QCOMPARE(cmForm.dpi->value(), 50.0);
}

void TestNuvResolutionSetup::choosingTypeAppliesFirstPreset()
{
    // A size that matches no preset opens on Custom.
    NuvAttribute attribute = sizeAttribute("1234:567:Pixel:96:Pixel/Inch:1");
    NuvResolutionSetup dialog(&attribute, false);
    Form form(dialog);
    QVERIFY(form.isCustom());
    // Choosing a type applies its row 0 at once: Web's 640x480 at 72 Pixel/Inch.
    form.chooseType("Web");
    QVERIFY(form.profile->isEnabled());
    QCOMPARE(form.profile->currentText(), QString("640x480"));
    QCOMPARE(form.shownSize(), QString("640 x 480 Pixel | 72 Pixel/Inch | Square Pixel"));

    form.profile->setCurrentIndex(3);
    QCOMPARE(form.width->value(), 1152.0);
    // Going to Custom keeps the values last shown rather than restoring the document's.
    form.chooseType("Custom");
    QVERIFY(form.isCustom());
    QCOMPARE(form.shownSize(), QString("1152 x 864 Pixel | 72 Pixel/Inch | Square Pixel"));
    form.ok();
    QCOMPARE(attribute.attrValue("size", ""), QString("1152:864:Pixel:72:Pixel/Inch:1"));
}

void TestNuvResolutionSetup::handEditSelectsCustom_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("stored");
    // Each single step is 1.5, so one Up raises 210 to 211.5, 297 to 298.5 or 300 to 301.5; two
    // Downs move the aspect from Square Pixel to the 0.95 entry.
    QTest::newRow("width") << "ed_width" << "211.5:297:MM:300:Pixel/Inch:1";
    QTest::newRow("height") << "ed_height" << "210:298.5:MM:300:Pixel/Inch:1";
    QTest::newRow("resolution") << "ed_dpi" << "210:297:MM:301.5:Pixel/Inch:1";
    QTest::newRow("pixel aspect") << "cmb_pixelAspectration" << "210:297:MM:300:Pixel/Inch:0.95";
}

void TestNuvResolutionSetup::handEditSelectsCustom()
{
    QFETCH(QString, control);
    QFETCH(QString, stored);
    NuvAttribute attribute = sizeAttribute("210:297:MM:300:Pixel/Inch:1");
    NuvResolutionSetup dialog(&attribute, false);
    Form form(dialog);
    dialog.show();
    QWidget* widget = dialog.findChild<QWidget*>(control);
    widget->setFocus();
    if (auto* spin = qobject_cast<NuvSpinBox*>(widget)) {
        spin->setSingleStep(1.5);
        QTest::keyClick(spin, Qt::Key_Up);
    } else {
        QTest::keyClick(widget, Qt::Key_Down);
        QTest::keyClick(widget, Qt::Key_Down);
    }
    // Any hand edit leaves the preset and selects Custom, and the edit reaches the stored text.
    QVERIFY(form.isCustom());
    form.ok();
    QCOMPARE(attribute.attrValue("size", ""), stored);
}

// A stored resolution of 0 is shown as the smallest one the form holds; a
// unit conversion uses that shown resolution rather than dividing by zero.
void TestNuvResolutionSetup::zeroResolutionConvertsAsShown()
{
    NuvAttribute attribute = sizeAttribute("100:50:Pixel:0:Pixel/Inch:1");
    NuvResolutionSetup dialog(&attribute, false);
    Form form(dialog);
    QCOMPARE(form.dpi->value(), 10.0);
    form.sizeType->setCurrentIndex(form.sizeType->findText("Inch"));
    // 100 pixels at the shown 10 Pixel/Inch are 10 inches, and 50 pixels are 5.
    QCOMPARE(form.width->value(), 10.0);
    QCOMPARE(form.height->value(), 5.0);
}

void TestNuvResolutionSetup::cancelWritesNothing()
{
    NuvAttribute attribute = sizeAttribute("210:297:MM:300:Pixel/Inch:1");
    NuvResolutionSetup dialog(&attribute, false);
    Form form(dialog);
    form.chooseType("Web");
    form.correctAspect->setChecked(true);
    form.cancel();
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    // Neither the preset choice nor the checked box reached the attribute: only the original size
    // key remains, with no direction or aspect key.
    QCOMPARE(attribute.pairs(), (NuvAttribute::Map{{"size", "210:297:MM:300:Pixel/Inch:1"}}));
    // Cancel did not write the last size setting either.
    QVERIFY(!QSettings(getAppdataPath(), QSettings::IniFormat).contains("Last Project Size"));
}

// Written on every OK, read only when the caller asks for it.
void TestNuvResolutionSetup::lastProjectSize()
{
    {
        NuvAttribute none;
        NuvResolutionSetup dialog(&none, true);
        // With no setting and an empty attribute, asking for the last size gives this 720x480
        // fallback, not the 640x360 default.
        QCOMPARE(dialog.getSize(), QString("720:480:Pixel:72:Pixel/Inch:1"));
    }
    NuvAttribute first = sizeAttribute("6:4:Inch:300:Pixel/Inch:1");
    NuvResolutionSetup dialog(&first, false);
    // A temporary Form is enough for a single click.
    Form(dialog).ok();
    QCOMPARE(storedLastSize(), QString("6:4:Inch:300:Pixel/Inch:1"));

    NuvAttribute blank;
    NuvResolutionSetup fromLast(&blank, true);
    Form form(fromLast);
    // The stored "6:4:Inch…" text equals a preset's text, so the dialog opens on that preset.
    QCOMPARE(form.profileType->currentText(), QString("Photo"));
    QCOMPARE(form.profile->currentText(), QString("Horizontal, 4x6"));
    NuvResolutionSetup notFromLast(&blank, false);
    // false ignores the setting and gives the usual default.
    QCOMPARE(notFromLast.getSize(), QString("640:360:Pixel:300:Pixel/Inch:1"));

    // A document's own size wins over the setting.
    NuvAttribute own = sizeAttribute("4:3");
    NuvResolutionSetup ownSize(&own, true);
    // The document's "4:3" is expanded as a short form, and the stored 6:4 size is ignored.
    QCOMPARE(ownSize.getSize(), QString("640:480:Pixel:300:Pixel/Inch:1"));
}

// Without an attribute object the short form is not replaced, and OK still
// stores the setting.
void TestNuvResolutionSetup::withoutAttributeObject()
{
    NuvResolutionSetup dialog(nullptr, false);
    Form form(dialog);
    QVERIFY(form.isCustom());
    // Without an attribute object "16:9" stays as two fields, 16 and 9, with Pixel and 300
    // Pixel/Inch filling the rest.
    QCOMPARE(form.shownSize(), QString("16 x 9 Pixel | 300 Pixel/Inch | Square Pixel"));
    QVERIFY(!form.correctAspect->isChecked());
    form.correctAspect->setChecked(true);
    form.ok();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    // OK still writes the setting, built from the shown values.
    QCOMPARE(storedLastSize(), QString("16:9:Pixel:300:Pixel/Inch:1"));

    // An empty stored size is no preset (separator rows have empty texts).
    QSettings(getAppdataPath(), QSettings::IniFormat).setValue("Last Project Size", "");
    NuvResolutionSetup empty(nullptr, true);
    Form emptyForm(empty);
    QVERIFY(emptyForm.isCustom());
    // The empty stored text is read field by field: the empty width becomes the minimum 1 and the
    // missing height becomes 576.
    QCOMPARE(empty.getSize(), QString("1:576:Pixel:300:Pixel/Inch:1"));
}

NUV_TEST_MAIN(TestNuvResolutionSetup)
#include "tst_nuvresolutionsetup.moc"
