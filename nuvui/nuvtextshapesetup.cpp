/*
 * A dialog that lists the glyphs '!' through '}' of one symbol family as 100-pixel icons, each
 * item carrying a small textshape XML with the glyph and family. The family combo drives the list,
 * and getString parses the current item's XML for its text attribute. The family is read from the
 * settings when the dialog is built and written back when it is destroyed. setChild turns it into
 * an embedded page whose icons are dragged out instead of accepted by double-click.
 */
#include "nuvtextshapesetup.h"

#include "ui_nuvtextshapesetup.h"

#include "nuvchooserhelpers.h"
#include "nuvpaths.h"
#include "nuvstrutil.h"
#include "nuvxmlutil.h"

#include <QSignalBlocker>

namespace {

const char* const kFontKey = "Text Shape Font";
const int kIconSize = 100;
// 93 code points, '!' (33) through '}' (125), one list item each.
const char16_t kFirstGlyph = '!', kLastGlyph = '}';

const QStringList& symbolFamilies()
{
    static const QStringList families = {
        "Animals", "AnimalTracks", "PR Astro", "Aurebesh", "CableDingbats", "Carr Balloons", "Circle Things 2",
        "Cut Outs for 3D FX", "Cut Outs for 3D FX 2", "DC Comics", "FontCo Flares", "wmshapes1", "xspiralmental",
        "Social Logos", "PizzaDude Bullets", "Pictogramz", "Imaginary Forces", "Galactic Basic"};
    return families;
}

// The glyph at 60 points, unscaled, centred on the square.
QPixmap glyphIcon(const QString& family, const QString& glyph)
{
    QPainterPath outline;
    // The text is placed with its baseline at y 0, so the bounding box's centre, not the origin,
    // is moved to (50, 50).
    outline.addText(0, 0, QFont(family, 60), glyph);
    const QPointF centre = outline.boundingRect().center();
    const QTransform place = QTransform::fromTranslate(kIconSize / 2.0 - centre.x(), kIconSize / 2.0 - centre.y());
    return outlinePicture(outline, place, kIconSize, QColor(220, 220, 220));
}

} // namespace

NuvTextShapeSetup::NuvTextShapeSetup(QWidget* parent, bool bigIcons)
    : QDialog(parent)
    , ui(new Ui_NuvTextShapeSetup)
{
    ui->setupUi(this);
    {
        // The list is filled once below, not for every family passed on the way.
        const QSignalBlocker quiet(ui->fontComboBox);
        ui->fontComboBox->clear();
        ui->fontComboBox->addItems(symbolFamilies());
        const QString remembered = appSettings().value(kFontKey, QString()).toString();
        // An empty or unknown remembered family gives -1, and qMax falls back to the first family,
        // "Animals".
        const int found = remembered.isEmpty()
                              ? -1
                              : ui->fontComboBox->findText(remembered, Qt::MatchExactly | Qt::MatchCaseSensitive);
        ui->fontComboBox->setCurrentIndex(qMax(0, found));
    }
    setChooserIconSize(ui->listTextShape, bigIcons, QSize(100, 100), QSize(112, 115));
    // The blocker kept the combo silent, so the list is filled here once for the chosen family.
    on_fontComboBox_currentIndexChanged(ui->fontComboBox->currentText());
}

NuvTextShapeSetup::~NuvTextShapeSetup()
{
    // Saved on destruction, so the family is remembered whether the dialog was accepted or not.
    appSettings().setValue(kFontKey, getFont());
    delete ui;
}

QString NuvTextShapeSetup::getFont()
{
    return ui->fontComboBox->currentText();
}

QString NuvTextShapeSetup::getString()
{
    const QListWidgetItem* item = ui->listTextShape->currentItem();
    QDomDocument doc;
    if (!item || !parseXml(item->data(Qt::UserRole).toString(), doc) || doc.documentElement().isNull())
        return "a";
    return doc.documentElement().attribute("text");
}

void NuvTextShapeSetup::setChild()
{
    m_bChild = true;
    setWindowFlags(Qt::WindowFlags());
    ui->buttonBox->hide();
    makeDragSource(ui->listTextShape);
}

void NuvTextShapeSetup::on_listTextShape_itemDoubleClicked(QListWidgetItem*)
{
    if (!m_bChild)
        accept();
}

void NuvTextShapeSetup::on_fontComboBox_currentFontChanged(const QFont&) {}

void NuvTextShapeSetup::on_fontComboBox_currentIndexChanged(const QString& family)
{
    // Each family change rebuilds all 93 icons at once.
    ui->listTextShape->clear();
    for (char16_t code = kFirstGlyph; code <= kLastGlyph; ++code) {
        const QString glyph(QChar{code});
        auto* item = new QListWidgetItem(QIcon(glyphIcon(family, glyph)), QString(), ui->listTextShape);
        item->setData(Qt::UserRole, QString("<textshape text='%1' font='%2'/>").arg(escape(glyph), escape(family)));
    }
}
