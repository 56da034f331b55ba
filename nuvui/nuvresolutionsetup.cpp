/*
 * Implements the render size dialog: the preset tables, unit conversion and the wiring between the
 * combos and spin boxes. The constructor fills every combo from the tables below, picks a starting
 * size text and shows it. From then on m_szSize holds the last size text the dialog settled on; it
 * is updated when a preset is chosen, when a field is edited (markCustom) and when the size unit
 * changes. m_bUpdating is raised while the code itself writes widgets, so the value-changed slots
 * do not take those writes for user edits and switch to Custom or convert a second time. accept
 * writes the form's size text to the settings and to the attribute object.
 */
#include "nuvresolutionsetup.h"
#include "ui_nuvresolutionsetup.h"

#include "nuvattribute.h"
#include "nuvpaths.h"
#include "nuvstrutil.h"

#include <QScopedValueRollback>
#include <QSettings>
#include <QSignalBlocker>

namespace {

// Must match the context given to every QT_TRANSLATE_NOOP below, or translated() finds no
// translations.
const char* const kContext = "NuvResolutionSetup";

struct Preset
{
    const char* name;   // empty: a separator row
    // Passed through translation like the name, so a translation can change the numbers as well as
    // the label.
    const char* size;
};

struct ProfileType
{
    const char* type;
    QVector<Preset> presets;
};

// Empty name and size: translated() keeps both empty, and fillProfileCombo turns the empty name
// into a combo separator.
const Preset kSeparator = {"", ""};

// Preset profiles by type; a type's rows line up with its combo rows.
const QVector<ProfileType>& profileTypes()
{
    // Built on first call and kept; this order is the order of the profile type combo, and
    // fillProfileTypes puts a separator before index 3.
    static const QVector<ProfileType> types = {
        {QT_TRANSLATE_NOOP("NuvResolutionSetup", "American Standard Paper"), {
            {QT_TRANSLATE_NOOP("NuvResolutionSetup", "Letter Paper"), QT_TRANSLATE_NOOP("NuvResolutionSetup", "8.5:11:Inch:300:Pixel/Inch:1")},
            {QT_TRANSLATE_NOOP("NuvResolutionSetup", "Legal Documents Paper"), QT_TRANSLATE_NOOP("NuvResolutionSetup", "8.5:14:Inch:300:Pixel/Inch:1")},
            {QT_TRANSLATE_NOOP("NuvResolutionSetup", "Tabloid Letter"), QT_TRANSLATE_NOOP("NuvResolutionSetup", "11:17:Inch:300:Pixel/Inch:1")},
        }},
        {QT_TRANSLATE_NOOP("NuvResolutionSetup", "International Standard Paper"), {
            {QT_TRANSLATE_NOOP("NuvResolutionSetup", "A6"), QT_TRANSLATE_NOOP("NuvResolutionSetup", "105:148:MM:300:Pixel/Inch:1")},
            {QT_TRANSLATE_NOOP("NuvResolutionSetup", "A5"), QT_TRANSLATE_NOOP("NuvResolutionSetup", "148:210:MM:300:Pixel/Inch:1")},
            {QT_TRANSLATE_NOOP("NuvResolutionSetup", "A4"), QT_TRANSLATE_NOOP("NuvResolutionSetup", "210:297:MM:300:Pixel/Inch:1")},
            {QT_TRANSLATE_NOOP("NuvResolutionSetup", "A3"), QT_TRANSLATE_NOOP("NuvResolutionSetup", "297:420:MM:300:Pixel/Inch:1")},
            kSeparator,
            {QT_TRANSLATE_NOOP("NuvResolutionSetup", "B5"), QT_TRANSLATE_NOOP("NuvResolutionSetup", "176:250:MM:300:Pixel/Inch:1")},
            {QT_TRANSLATE_NOOP("NuvResolutionSetup", "B4"), QT_TRANSLATE_NOOP("NuvResolutionSetup", "250:353:MM:300:Pixel/Inch:1")},
            {QT_TRANSLATE_NOOP("NuvResolutionSetup", "B3"), QT_TRANSLATE_NOOP("NuvResolutionSetup", "353:500:MM:300:Pixel/Inch:1")},
            kSeparator,
            {QT_TRANSLATE_NOOP("NuvResolutionSetup", "C6"), QT_TRANSLATE_NOOP("NuvResolutionSetup", "114:162:MM:300:Pixel/Inch:1")},
            {QT_TRANSLATE_NOOP("NuvResolutionSetup", "C5"), QT_TRANSLATE_NOOP("NuvResolutionSetup", "162:229:MM:300:Pixel/Inch:1")},
            {QT_TRANSLATE_NOOP("NuvResolutionSetup", "C4"), QT_TRANSLATE_NOOP("NuvResolutionSetup", "229:324:MM:300:Pixel/Inch:1")},
            {QT_TRANSLATE_NOOP("NuvResolutionSetup", "DL"), QT_TRANSLATE_NOOP("NuvResolutionSetup", "110:220:MM:300:Pixel/Inch:1")},
            {QT_TRANSLATE_NOOP("NuvResolutionSetup", "Japanese Post Card"), QT_TRANSLATE_NOOP("NuvResolutionSetup", "100:148:MM:300:Pixel/Inch:1")},
        }},
        {QT_TRANSLATE_NOOP("NuvResolutionSetup", "Photo"), {
            {QT_TRANSLATE_NOOP("NuvResolutionSetup", "Horizontal, 2x3"), QT_TRANSLATE_NOOP("NuvResolutionSetup", "3:2:Inch:300:Pixel/Inch:1")},
            {QT_TRANSLATE_NOOP("NuvResolutionSetup", "Horizontal, 4x6"), QT_TRANSLATE_NOOP("NuvResolutionSetup", "6:4:Inch:300:Pixel/Inch:1")},
            {QT_TRANSLATE_NOOP("NuvResolutionSetup", "Horizontal, 5x7"), QT_TRANSLATE_NOOP("NuvResolutionSetup", "7:5:Inch:300:Pixel/Inch:1")},
            {QT_TRANSLATE_NOOP("NuvResolutionSetup", "Horizontal, 8x10"), QT_TRANSLATE_NOOP("NuvResolutionSetup", "10:8:Inch:300:Pixel/Inch:1")},
            kSeparator,
            {QT_TRANSLATE_NOOP("NuvResolutionSetup", "Vertical, 2x3"), QT_TRANSLATE_NOOP("NuvResolutionSetup", "2:3:Inch:300:Pixel/Inch:1")},
            {QT_TRANSLATE_NOOP("NuvResolutionSetup", "Vertical, 4x6"), QT_TRANSLATE_NOOP("NuvResolutionSetup", "4:6:Inch:300:Pixel/Inch:1")},
            {QT_TRANSLATE_NOOP("NuvResolutionSetup", "Vertical, 5x7"), QT_TRANSLATE_NOOP("NuvResolutionSetup", "5:7:Inch:300:Pixel/Inch:1")},
            {QT_TRANSLATE_NOOP("NuvResolutionSetup", "Vertical, 8x10"), QT_TRANSLATE_NOOP("NuvResolutionSetup", "8:10:Inch:300:Pixel/Inch:1")},
            {QT_TRANSLATE_NOOP("NuvResolutionSetup", "L, Vertical"), QT_TRANSLATE_NOOP("NuvResolutionSetup", "89:127:MM:300:Pixel/Inch:1")},
            {QT_TRANSLATE_NOOP("NuvResolutionSetup", "2L, Vertical"), QT_TRANSLATE_NOOP("NuvResolutionSetup", "127:178:MM:300:Pixel/Inch:1")},
            {QT_TRANSLATE_NOOP("NuvResolutionSetup", "Mutsugiri, Vertical"), QT_TRANSLATE_NOOP("NuvResolutionSetup", "203:254:MM:300:Pixel/Inch:1")},
            {QT_TRANSLATE_NOOP("NuvResolutionSetup", "Yotsugiri, Vertical"), QT_TRANSLATE_NOOP("NuvResolutionSetup", "254:305:MM:300:Pixel/Inch:1")},
            {QT_TRANSLATE_NOOP("NuvResolutionSetup", "L, Horizontal"), QT_TRANSLATE_NOOP("NuvResolutionSetup", "127:89:MM:300:Pixel/Inch:1")},
            {QT_TRANSLATE_NOOP("NuvResolutionSetup", "2L, Horizontal"), QT_TRANSLATE_NOOP("NuvResolutionSetup", "178:127:MM:300:Pixel/Inch:1")},
            {QT_TRANSLATE_NOOP("NuvResolutionSetup", "Mutsugiri, Horizontal"), QT_TRANSLATE_NOOP("NuvResolutionSetup", "254:203:MM:300:Pixel/Inch:1")},
            {QT_TRANSLATE_NOOP("NuvResolutionSetup", "Yotsugiri, Horizontal"), QT_TRANSLATE_NOOP("NuvResolutionSetup", "305:254:MM:300:Pixel/Inch:1")},
        }},
        {QT_TRANSLATE_NOOP("NuvResolutionSetup", "Web"), {
            {QT_TRANSLATE_NOOP("NuvResolutionSetup", "640x480"), QT_TRANSLATE_NOOP("NuvResolutionSetup", "640:480:Pixel:72:Pixel/Inch:1")},
            {QT_TRANSLATE_NOOP("NuvResolutionSetup", "800x600"), QT_TRANSLATE_NOOP("NuvResolutionSetup", "800:600:Pixel:72:Pixel/Inch:1")},
            {QT_TRANSLATE_NOOP("NuvResolutionSetup", "1024x768"), QT_TRANSLATE_NOOP("NuvResolutionSetup", "1024:768:Pixel:72:Pixel/Inch:1")},
            {QT_TRANSLATE_NOOP("NuvResolutionSetup", "1152x864"), QT_TRANSLATE_NOOP("NuvResolutionSetup", "1152:864:Pixel:72:Pixel/Inch:1")},
            {QT_TRANSLATE_NOOP("NuvResolutionSetup", "1280x1024"), QT_TRANSLATE_NOOP("NuvResolutionSetup", "1280:1024:Pixel:72:Pixel/Inch:1")},
            {QT_TRANSLATE_NOOP("NuvResolutionSetup", "1600x1200"), QT_TRANSLATE_NOOP("NuvResolutionSetup", "1600:1200:Pixel:72:Pixel/Inch:1")},
            kSeparator,
            {QT_TRANSLATE_NOOP("NuvResolutionSetup", "Medium Rect, 300x250"), QT_TRANSLATE_NOOP("NuvResolutionSetup", "300:250:Pixel:72:Pixel/Inch:1")},
            {QT_TRANSLATE_NOOP("NuvResolutionSetup", "Rect, 180x50"), QT_TRANSLATE_NOOP("NuvResolutionSetup", "180:50:Pixel:72:Pixel/Inch:1")},
            {QT_TRANSLATE_NOOP("NuvResolutionSetup", "Notice Board, 728x90"), QT_TRANSLATE_NOOP("NuvResolutionSetup", "728:90:Pixel:72:Pixel/Inch:1")},
            {QT_TRANSLATE_NOOP("NuvResolutionSetup", "Wide Vertical Rect, 160x600"), QT_TRANSLATE_NOOP("NuvResolutionSetup", "160:600:Pixel:72:Pixel/Inch:1")},
        }},
        {QT_TRANSLATE_NOOP("NuvResolutionSetup", "Mobile Device"), {
            {QT_TRANSLATE_NOOP("NuvResolutionSetup", "176x208"), QT_TRANSLATE_NOOP("NuvResolutionSetup", "176:208:Pixel:72:Pixel/Inch:1")},
            {QT_TRANSLATE_NOOP("NuvResolutionSetup", "176x220"), QT_TRANSLATE_NOOP("NuvResolutionSetup", "176:220:Pixel:72:Pixel/Inch:1")},
            {QT_TRANSLATE_NOOP("NuvResolutionSetup", "208*320"), QT_TRANSLATE_NOOP("NuvResolutionSetup", "208:320:Pixel:72:Pixel/Inch:1")},
            {QT_TRANSLATE_NOOP("NuvResolutionSetup", "240x320"), QT_TRANSLATE_NOOP("NuvResolutionSetup", "240:320:Pixel:72:Pixel/Inch:1")},
            {QT_TRANSLATE_NOOP("NuvResolutionSetup", "352x416"), QT_TRANSLATE_NOOP("NuvResolutionSetup", "352:416:Pixel:72:Pixel/Inch:1")},
        }},
        {QT_TRANSLATE_NOOP("NuvResolutionSetup", "Film&Video"), {
            {QT_TRANSLATE_NOOP("NuvResolutionSetup", "NTSC DV"), QT_TRANSLATE_NOOP("NuvResolutionSetup", "720:480:Pixel:72:Pixel/Inch:0.9")},
            {QT_TRANSLATE_NOOP("NuvResolutionSetup", "NTSC DV Widescreen"), QT_TRANSLATE_NOOP("NuvResolutionSetup", "720:480:Pixel:72:Pixel/Inch:1.2")},
            {QT_TRANSLATE_NOOP("NuvResolutionSetup", "NTSC D1"), QT_TRANSLATE_NOOP("NuvResolutionSetup", "720:486:Pixel:72:Inch:0.9")},
            {QT_TRANSLATE_NOOP("NuvResolutionSetup", "NTSC D1 Widescreen"), QT_TRANSLATE_NOOP("NuvResolutionSetup", "720:486:Pixel:72:Pixel/Inch:1.2")},
            {QT_TRANSLATE_NOOP("NuvResolutionSetup", "NTSC D1 Square Pixel"), QT_TRANSLATE_NOOP("NuvResolutionSetup", "720:540:Pixel:72:Pixel/Inch:1")},
            {QT_TRANSLATE_NOOP("NuvResolutionSetup", "NTSC D1 Widescreen Square Pixel"), QT_TRANSLATE_NOOP("NuvResolutionSetup", "864:486:Pixel:72:Pixel/Inch:1")},
            {QT_TRANSLATE_NOOP("NuvResolutionSetup", "PAL D1/DV"), QT_TRANSLATE_NOOP("NuvResolutionSetup", "720:576:Pixel:72:Pixel/Inch:1.07")},
            {QT_TRANSLATE_NOOP("NuvResolutionSetup", "PAL D1/DV Widescreen"), QT_TRANSLATE_NOOP("NuvResolutionSetup", "720:576:Pixel:72:Pixel/Inch:1.42")},
            {QT_TRANSLATE_NOOP("NuvResolutionSetup", "PAL D1/DV Square Pixel"), QT_TRANSLATE_NOOP("NuvResolutionSetup", "768:576:Pixel:72:Pixel/Inch:1")},
            {QT_TRANSLATE_NOOP("NuvResolutionSetup", "PAL D1/DV Widescreen Square Pixel"), QT_TRANSLATE_NOOP("NuvResolutionSetup", "1024:576:Pixel:72:Pixel/Inch:1")},
            kSeparator,
            {QT_TRANSLATE_NOOP("NuvResolutionSetup", "HDV/HDTV 720p"), QT_TRANSLATE_NOOP("NuvResolutionSetup", "1280:720:Pixel:72:Pixel/Inch:1")},
            {QT_TRANSLATE_NOOP("NuvResolutionSetup", "HDV 1080p"), QT_TRANSLATE_NOOP("NuvResolutionSetup", "1440:1080:Pixel:72:Pixel/Inch:1.33")},
            {QT_TRANSLATE_NOOP("NuvResolutionSetup", "DVCPRO HD 720p"), QT_TRANSLATE_NOOP("NuvResolutionSetup", "960:720:Pixel:72:Pixel/Inch:1.33")},
            {QT_TRANSLATE_NOOP("NuvResolutionSetup", "DVCPRO HD 1080p"), QT_TRANSLATE_NOOP("NuvResolutionSetup", "1280:1080:Pixel:72:Pixel/Inch:1.5")},
            {QT_TRANSLATE_NOOP("NuvResolutionSetup", "HDTV 1080p"), QT_TRANSLATE_NOOP("NuvResolutionSetup", "1920:1080:Pixel:72:Pixel/Inch:1")},
            kSeparator,
            {QT_TRANSLATE_NOOP("NuvResolutionSetup", "Cineon Half"), QT_TRANSLATE_NOOP("NuvResolutionSetup", "1828:1332:Pixel:72:Pixel/Inch:1")},
            {QT_TRANSLATE_NOOP("NuvResolutionSetup", "Cineon Half"), QT_TRANSLATE_NOOP("NuvResolutionSetup", "3656:2664:Pixel:72:Pixel/Inch:1")},
            {QT_TRANSLATE_NOOP("NuvResolutionSetup", "Film, 2K"), QT_TRANSLATE_NOOP("NuvResolutionSetup", "2048:1556:Pixel:72:Pixel/Inch:1")},
            {QT_TRANSLATE_NOOP("NuvResolutionSetup", "Film, 4K"), QT_TRANSLATE_NOOP("NuvResolutionSetup", "4096:3112:Pixel:72:Pixel/Inch:1")},
        }},
    };
    return types;
}

struct PixelAspect
{
    const char* name;
    const char* value;
};

// Row i of the pixel aspect combo is entry i. parseSize matches the value as exact text, so "0.90"
// would not find the "0.9" row and falls back to row 0.
const PixelAspect kPixelAspects[] = {
    {QT_TRANSLATE_NOOP("NuvResolutionSetup", "Square Pixel"), "1"},
    {QT_TRANSLATE_NOOP("NuvResolutionSetup", "D1/DV NTSC(0.9)"), "0.9"},
    {QT_TRANSLATE_NOOP("NuvResolutionSetup", "D4/D16 Standard(0.95)"), "0.95"},
    {QT_TRANSLATE_NOOP("NuvResolutionSetup", "D1/DV PAL(1.07)"), "1.07"},
    {QT_TRANSLATE_NOOP("NuvResolutionSetup", "D1/DV NTSC Widescreen(1.2)"), "1.2"},
    {QT_TRANSLATE_NOOP("NuvResolutionSetup", "HDV 1080/DVCPRO HD 720(1.33)"), "1.33"},
    {QT_TRANSLATE_NOOP("NuvResolutionSetup", "D1/DV PAL Widescreen(1.42)"), "1.42"},
    {QT_TRANSLATE_NOOP("NuvResolutionSetup", "D4/D16 Distort Widescreen(1.9)"), "1.9"},
    {QT_TRANSLATE_NOOP("NuvResolutionSetup", "Distort 2:1(2)"), "2"},
    {QT_TRANSLATE_NOOP("NuvResolutionSetup", "DVCPRO HD 1080(1.5)"), "1.5"},
};

QString translated(const char* text)
{
    // An empty text, as in a separator, gives an empty string without a lookup.
    return *text ? QCoreApplication::translate(kContext, text) : QString();
}

// Size units convert through inches; ppi is the resolution in pixels per inch.
float toInches(float value, int sizeUnit, float ppi)
{
    // Unit codes are indices into m_sizeTypes: 0 Pixel, 1 Inch, 2 CM, 3 MM. For example 210 MM
    // gives 210 / 25.4 ≈ 8.27 inches; an unknown code is taken as inches already.
    switch (sizeUnit) {
    case 0: return value / ppi;
    case 2: return value / 2.54f;
    case 3: return value / 25.4f;
    default: return value;
    }
}

// Inverse of toInches: 8.27 inches to Pixel at 300 ppi gives about 2480. Here an unknown code is
// treated as pixels.
float fromInches(float inches, int sizeUnit, float ppi)
{
    switch (sizeUnit) {
    case 1: return inches;
    case 2: return inches * 2.54f;
    case 3: return inches * 25.4f;
    default: return inches * ppi;
    }
}

} // namespace

NuvResolutionSetup::NuvResolutionSetup(NuvAttribute* attribute, bool fromLastSize, QWidget* parent)
    : QDialog(parent)
    , m_pAttribute(attribute)
    , ui(new Ui_NuvResolutionSetup)
    , m_bUpdating(true)
{
    ui->setupUi(this);
    setWindowTitle(tr("Render Size Setup"));
    // Ranges are set before any value is shown, so the spin boxes clamp whatever size setSize
    // later writes.
    ui->ed_width->setRange(1, 8000);
    ui->ed_height->setRange(1, 8000);
    ui->ed_dpi->setRange(10, 2000);
    connect(ui->buttonBox, &QDialogButtonBox::accepted, this, &NuvResolutionSetup::accept);
    connect(ui->buttonBox, &QDialogButtonBox::rejected, this, &NuvResolutionSetup::reject);
    // Order matters. The unit and aspect lists must exist before parseSize runs in
    // showStartingSize. fillProfileTypes runs before fillPresets, so the profile slots it triggers
    // find no presets and leave the form alone.
    fillUnits();
    fillProfileTypes();
    fillPixelAspects();
    fillPresets();
    // Set before showStartingSize, which searches the presets for this exact text.
    m_szSize = startingSize(fromLastSize);
    if (m_pAttribute)
        ui->ck_correctaspect->setChecked(m_pAttribute->attrValue("correctaspectratio", 0, false) != 0);
    showStartingSize();
    // Lowered only now: every widget write above is the dialog's own and must not mark Custom or
    // convert units.
    m_bUpdating = false;
}

NuvResolutionSetup::~NuvResolutionSetup()
{
    delete ui;
}

void NuvResolutionSetup::fillUnits()
{
    // List order is the unit code that toInches, fromInches, parseSize and the resolution slot
    // compare (resolution: 0 per inch, 1 per cm), and these texts are what size texts carry.
    m_sizeTypes = QStringList{"Pixel", "Inch", "CM", "MM"};
    m_dpiTypes = QStringList{"Pixel/Inch", "Pixel/CM"};
    ui->cmb_sizetype->addItems(m_sizeTypes);
    ui->cmb_sizetype2->addItems(m_sizeTypes);
    ui->cmb_dpitype->addItems(m_dpiTypes);
}

void NuvResolutionSetup::fillProfileTypes()
{
    const QVector<ProfileType>& types = profileTypes();
    for (int i = 0; i < types.size(); ++i) {
        // Paper and photo apart from screens and film.
        if (i == 3)
            ui->cmb_profiletype->insertSeparator(ui->cmb_profiletype->count());
        ui->cmb_profiletype->addItem(translated(types[i].type));
    }
    // Custom must stay the last row: markCustom selects it by count() - 1. It has no presets, so
    // choosing it empties and disables the profile combo.
    ui->cmb_profiletype->insertSeparator(ui->cmb_profiletype->count());
    ui->cmb_profiletype->addItem(tr("Custom"));
}

void NuvResolutionSetup::fillPixelAspects()
{
    for (const PixelAspect& aspect : kPixelAspects) {
        ui->cmb_pixelAspectration->addItem(translated(aspect.name));
        // Combo rows and m_pixelAspects stay parallel; getSize maps the current row back to its
        // value text.
        m_pixelAspects << aspect.value;
    }
}

void NuvResolutionSetup::fillPresets()
{
    for (const ProfileType& type : profileTypes()) {
        QStringList names;
        QStringList values;
        for (const Preset& preset : type.presets) {
            names << translated(preset.name);
            values << translated(preset.size);
        }
        // Keyed by the translated type name, which is the same text the type combo shows, so the
        // combo's current text finds its presets. Names and values keep separator rows as empty
        // strings, so a list index equals a combo row.
        m_profileNames.insert(translated(type.type), names);
        m_profileValues.insert(translated(type.type), values);
    }
}

QString NuvResolutionSetup::startingSize(bool fromLastSize) const
{
    QString size = "16:9";
    // accept stores this key, so the dialog can reopen on the size chosen last; the fallback is a
    // 720 by 480 pixel size.
    if (fromLastSize)
        size = appSettings().value("Last Project Size", "720:480:Pixel:72:Pixel/Inch:1").toString();
    if (!m_pAttribute)
        return size;
    // The attribute's "size" wins, with the text chosen so far passed as its fallback.
    size = m_pAttribute->attrValue("size", size, true);
    // A bare ratio becomes a size 640 pixels wide, whose remaining fields take parseSize's
    // defaults.
    if (size == "16:9")
        return "640:360";
    if (size == "4:3")
        return "640:480";
    return size;
}

// Opens on the first preset whose size text is the starting size, else on
// "Custom"; either way the starting size itself is what the form shows.
void NuvResolutionSetup::showStartingSize()
{
    // Matching needs the full text. "640:480" from a 4:3 attribute finds no preset, since preset
    // texts carry all six fields, so the dialog opens on Custom.
    QString type = tr("Custom");
    int row = -1;
    // QMap walks types in key order, so when several types hold the same text, the first
    // translated name in that order wins; the loop stops at the first match.
    for (auto it = m_profileValues.cbegin(); it != m_profileValues.cend() && row < 0; ++it) {
        row = m_szSize.isEmpty() ? -1 : it.value().indexOf(m_szSize);
        if (row >= 0)
            type = it.key();
    }
    {
        // Blocked so the type change does not refill the profile combo by itself. It is refilled
        // just below in any case, even when the type row does not change and no signal would come.
        const QSignalBlocker blocker(ui->cmb_profiletype);
        ui->cmb_profiletype->setCurrentIndex(ui->cmb_profiletype->findText(type));
    }
    // Filling selects row 0, and the unguarded profile slot copies that preset into the form and
    // m_szSize; the next line then moves to the matching row, which puts the starting text back.
    fillProfileCombo(type);
    if (row >= 0)
        ui->cmb_profile->setCurrentIndex(row);
    // By now m_szSize equals the starting size on either branch, since a matched preset's text is
    // that same string.
    setSize(m_szSize);
}

NuvResolutionSetup::SizeFields NuvResolutionSetup::parseSize(const QString& text) const
{
    // Missing trailing fields keep SizeFields' defaults. For example "640:360" gives width 640,
    // height 360, unit Pixel, 300, Pixel/Inch and aspect row 0.
    const QStringList parts = text.split(':', Qt::KeepEmptyParts);
    SizeFields fields;
    if (parts.size() > 0)
        fields.width = Str2Float(parts[0]);
    if (parts.size() > 1)
        fields.height = Str2Float(parts[1]);
    // An unknown unit or aspect text (indexOf gives -1) falls back to row 0.
    if (parts.size() > 2)
        fields.sizeUnit = qMax(0, m_sizeTypes.indexOf(parts[2]));
    if (parts.size() > 3)
        fields.dpi = Str2Float(parts[3]);
    if (parts.size() > 4)
        fields.dpiUnit = qMax(0, m_dpiTypes.indexOf(parts[4]));
    if (parts.size() > 5)
        fields.aspectRow = qMax(0, m_pixelAspects.indexOf(parts[5]));
    return fields;
}

void NuvResolutionSetup::setSize(const QString& text)
{
    const SizeFields fields = parseSize(text);
    // Values outside the spin boxes' ranges are clamped by them, so the form can differ from the
    // text it was given.
    ui->ed_width->setValue(fields.width);
    ui->ed_height->setValue(fields.height);
    ui->cmb_sizetype->setCurrentIndex(fields.sizeUnit);
    ui->cmb_sizetype2->setCurrentIndex(fields.sizeUnit);
    ui->ed_dpi->setValue(fields.dpi);
    ui->cmb_dpitype->setCurrentIndex(fields.dpiUnit);
    ui->cmb_pixelAspectration->setCurrentIndex(fields.aspectRow);
}

QString NuvResolutionSetup::getSize()
{
    const QString sizeUnit = ui->cmb_sizetype->currentText();
    const QString dpiUnit = ui->cmb_dpitype->currentText();
    const int aspectRow = ui->cmb_pixelAspectration->currentIndex();
    // Empty unit combos fall back to the default unit names, and an aspect row without a value
    // falls back to "1", so the text always has six fields.
    return QString("%1:%2:%3:%4:%5:%6")
        .arg(getSimpleStr(float(ui->ed_width->value())),
             getSimpleStr(float(ui->ed_height->value())),
             sizeUnit.isEmpty() ? QString("Pixel") : sizeUnit,
             getSimpleStr(float(ui->ed_dpi->value())),
             dpiUnit.isEmpty() ? QString("Pixel/Inch") : dpiUnit,
             m_pixelAspects.value(aspectRow, "1"));
}

void NuvResolutionSetup::changeSizeType(int unit)
{
    // Ignores combo changes the dialog makes itself, including the two this method makes below.
    if (m_bUpdating)
        return;
    // Restored on return, so the slots fired by the writes below see m_bUpdating set.
    const QScopedValueRollback<bool> updating(m_bUpdating, true);
    // Converts from the stored size, not from the spin boxes, so the source unit is the one
    // m_szSize names.
    const SizeFields fields = parseSize(m_szSize);
    // The resolution as the form shows it: a stored value outside the range
    // (or one that is no number) must not divide by zero.
    const float dpi = float(qBound(ui->ed_dpi->minimum(), double(fields.dpi), ui->ed_dpi->maximum()));
    // Pixel/CM becomes pixels per inch: 118 per cm gives about 299.7 per inch.
    const float ppi = fields.dpiUnit == 1 ? dpi * 2.54f : dpi;
    // Example: 210 MM at 300 ppi to Pixel is 210 / 25.4 × 300 ≈ 2480.
    ui->ed_width->setValue(fromInches(toInches(fields.width, fields.sizeUnit, ppi), unit, ppi));
    ui->ed_height->setValue(fromInches(toInches(fields.height, fields.sizeUnit, ppi), unit, ppi));
    ui->cmb_sizetype->setCurrentIndex(unit);
    ui->cmb_sizetype2->setCurrentIndex(unit);
    // Stores the converted size so the next unit change starts from it.
    m_szSize = getSize();
}

void NuvResolutionSetup::fillProfileCombo(const QString& type)
{
    // Clearing may report row -1, which the profile slot ignores.
    ui->cmb_profile->clear();
    const QStringList names = m_profileNames.value(type);
    // Types without presets, such as Custom, leave the combo empty and disabled.
    ui->cmb_profile->setEnabled(!names.isEmpty());
    for (const QString& name : names) {
        // Empty names are separators; insertSeparator takes up a row, which keeps combo rows
        // aligned with m_profileValues.
        if (name.isEmpty())
            ui->cmb_profile->insertSeparator(ui->cmb_profile->count());
        else
            ui->cmb_profile->addItem(name);
    }
}

void NuvResolutionSetup::markCustom()
{
    // Selecting Custom fires the type slot, which empties the profile combo; if Custom is already
    // selected, nothing fires.
    ui->cmb_profiletype->setCurrentIndex(ui->cmb_profiletype->count() - 1);
    // m_szSize follows the form, so a later unit change converts the edited values.
    m_szSize = getSize();
}

void NuvResolutionSetup::accept()
{
    // Reads the form, not m_szSize, since a resolution unit switch changes only the form.
    m_szSize = getSize();
    appSettings().setValue("Last Project Size", m_szSize);
    if (m_pAttribute) {
        m_pAttribute->setAttrValue("size", m_szSize);
        m_pAttribute->setAttrValue("direction", "0");
        m_pAttribute->setIntValue("correctaspectratio", ui->ck_correctaspect->isChecked() ? 1 : 0);
    }
    QDialog::accept();
}

void NuvResolutionSetup::on_cmb_profiletype_currentIndexChanged(const QString& type)
{
    // Fired by the user's choice and by markCustom; while the constructor shows the starting size,
    // this signal is blocked.
    fillProfileCombo(type);
}

// Not guarded: filling the profile combo selects its first preset, and that
// preset must show even while the dialog is filling itself.
void NuvResolutionSetup::on_cmb_profile_currentIndexChanged(int row)
{
    const QString type = ui->cmb_profiletype->currentText();
    // An empty type, or a row out of range (-1 after a clear, or any row while the type has no
    // values yet), is ignored.
    if (type.isEmpty())
        return;
    const QStringList values = m_profileValues.value(type);
    if (row < 0 || row >= values.size())
        return;
    // Guarded so the spin box and unit writes in setSize do not mark Custom, which would throw the
    // chosen preset away.
    const QScopedValueRollback<bool> updating(m_bUpdating, true);
    setSize(values[row]);
    // Stored as the preset text itself, so showStartingSize's exact-text match and changeSizeType
    // see it unchanged.
    m_szSize = values[row];
}

void NuvResolutionSetup::on_cmb_sizetype_currentIndexChanged(int unit)
{
    // Both unit combos share this path; changeSizeType keeps them in step.
    changeSizeType(unit);
}

void NuvResolutionSetup::on_cmb_sizetype2_currentIndexChanged(int unit)
{
    changeSizeType(unit);
}

// Shows the resolution in the new unit. The stored size keeps it in its own
// unit, so switching back shows the stored number exactly.
void NuvResolutionSetup::on_cmb_dpitype_currentIndexChanged(int unit)
{
    if (m_bUpdating)
        return;
    const QScopedValueRollback<bool> updating(m_bUpdating, true);
    const SizeFields fields = parseSize(m_szSize);
    float dpi = fields.dpi;
    if (fields.dpiUnit != unit)
        dpi = unit != 0 ? fields.dpi / 2.54f : fields.dpi * 2.54f;
    // Written under the guard, so it does not count as an edit and the preset stays selected;
    // m_szSize keeps the old unit and number, which changeSizeType still converts from
    // consistently.
    ui->ed_dpi->setValue(dpi);
}

void NuvResolutionSetup::on_ed_width_valueChanged(double)
{
    // Any edit by the user leaves the preset behind and switches to Custom.
    if (!m_bUpdating)
        markCustom();
}

void NuvResolutionSetup::on_ed_height_valueChanged(double)
{
    // Same rule for the height.
    if (!m_bUpdating)
        markCustom();
}

void NuvResolutionSetup::on_ed_dpi_valueChanged(double)
{
    // Same rule for the resolution.
    if (!m_bUpdating)
        markCustom();
}

void NuvResolutionSetup::on_cmb_pixelAspectration_currentIndexChanged(const QString&)
{
    // Same rule for the pixel aspect.
    if (!m_bUpdating)
        markCustom();
}
