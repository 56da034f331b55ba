/*
 * Keeps a text tool bar in step with the selected objects and writes its controls back to them as
 * style fragments. on_refreshNode runs on the manipulator's selection change; it gathers each text
 * key of the selection into m_textAttrs and shows the shared values while m_bRefreshing blocks
 * writes. Each control change builds a "<style><text .../></style>" fragment for setStyle, which
 * updates m_textAttrs, writes every selected node, rescales boxes whose font size changed and
 * records it all as one history step. The format picker shares m_textAttrs by pointer and sends
 * its fragments through the same setStyle.
 */
#include "kvttexttoolbar.h"
#include "ui_kvttexttoolbar.h"

#include "nodestylewrite.h"
#include "tovramain.h"

#include "nuvtextformatpicker.h"

#include "nuvattribute.h"
#include "nuvhistory.h"
#include "nuvmanipulator.h"
#include "nuvnode.h"
#include "nuvpresentation.h"
#include "nuvprompt.h"
#include "nuvstrutil.h"
#include "nuvtextelement.h"
#include "nuvuiutil.h"
#include "nuvxmlutil.h"
#include "qogreglwidget.h"

#include <QDomDocument>
#include <QGuiApplication>
#include <QScopedValueRollback>
#include <QScreen>
#include <QToolButton>
#include <cmath>

namespace {

// The keys the bar tracks; m_textAttrs holds exactly these, and on_changeAttrs updates no others.
const char* const kTextKeys[] = {"font",      "fontsize",  "fontrate",  "fontbold",  "fontitalic",   "fontunderline",
                                 "fontstrikeout", "shadow", "script",   "wordwrap",  "charspace",    "linespace",
                                 "direction", "charalign", "textalign", "outlinewidth", "type",       "depth"};

// Defaults the controls show when the selection shares no value.
const double kDefaultFontSize = 20;
const double kDefaultRatePercent = 100;
const int kNarrowestWidth = 48;

QOgreGLWidget* renderWidget()
{
    return g_pMain ? g_pMain->m_pOgreWidget : nullptr;
}

QVector<NuvNode*> selectedNodes()
{
    QOgreGLWidget* view = renderWidget();
    return view && view->m_pManipulator ? view->m_pManipulator->m_selNodes : QVector<NuvNode*>();
}

// The one value the selected objects share, or an empty text when they
// disagree or have none.
QString commonValue(const QString& joined)
{
    // Example: "Arial" gives "Arial", "Arial|Verdana" gives an empty text, and empty parts are
    // skipped, so "Arial|" still gives "Arial".
    const QStringList parts = joined.split('|', Qt::SkipEmptyParts);
    return parts.size() == 1 ? parts.first() : QString();
}

QString textFragment(const QString& attributes)
{
    return "<style><text " + attributes + "/></style>";
}

// Numbers go into fragments in general form with up to six digits.
QString numberText(double value)
{
    // Example: 12.5 stays "12.5", and one third becomes "0.333333".
    return QString::number(value, 'g', 6);
}

double fontSizeOf(const NuvNode* node)
{
    // A node without a text element reads as size 0, which followFontSize treats as having no
    // size.
    return node->m_pText ? node->m_pText->m_pAttribute->attrValue("fontsize", 0.0) : 0.0;
}

} // namespace

KvtTextToolbar::KvtTextToolbar(QWidget* parent) : QWidget(parent), ui(new Ui_KvtTextToolbar)
{
    ui->setupUi(this);
    // In a window narrower than the tool bars the bar gives way (its end is
    // cut off) rather than holding the window wider than the screen.
    setMinimumWidth(kNarrowestWidth);
    // Connected only when the view exists at construction; otherwise the bar never refreshes from
    // the selection.
    if (QOgreGLWidget* view = renderWidget())
        connect(view->m_pManipulator, &NuvManipulator::selNodeChanged, this, &KvtTextToolbar::on_refreshNode);
    setToolTips();
    m_pFormatPicker = new NuvTextFormatPicker(this);
    connect(m_pFormatPicker, &NuvTextFormatPicker::setStyle, this, &KvtTextToolbar::setStyle);
    // Filling in the keys with empty values fixes which keys m_textAttrs holds before the picker
    // gets a pointer to it.
    for (const char* key : kTextKeys)
        m_textAttrs.insert(key, QString());
    m_pFormatPicker->m_pTextAttrs = &m_textAttrs;
}

KvtTextToolbar::~KvtTextToolbar()
{
    delete ui;
}

void KvtTextToolbar::setToolTips()
{
    ui->fontComboBox->setToolTip(plain2HtmlToolTip(tr("Font"), tr("Select font")));
    ui->fontSizeComboBox->setToolTip(plain2HtmlToolTip(tr("Font Size"), tr("Change font size")));
    ui->btn_fontBold->setToolTip(plain2HtmlToolTip(tr("Font Bold"), tr("Change to a heavier font(Ctrl+B)")));
    ui->btn_fontItalic->setToolTip(plain2HtmlToolTip(tr("Font Italic"), tr("Change to a italic font(Ctrl+I)")));
    ui->btn_shadow->setToolTip(plain2HtmlToolTip(tr("Shadow"), tr("Change 2D text have shadow")));
    ui->fontRateComboBox->setToolTip(plain2HtmlToolTip(tr("Font Size Rate"), tr("Change font size rate")));
    ui->btn_texttype->setToolTip(plain2HtmlToolTip(tr("Text Type"), tr("Change text type, switch 2D/3D")));
    ui->btn_moreformat->setToolTip(plain2HtmlToolTip(tr("More Attribute"), tr("Change more text attribute")));
}

void KvtTextToolbar::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        setToolTips();
    }
    QWidget::changeEvent(event);
}

// ---------------------------------------------------------------- refresh

void KvtTextToolbar::on_refreshNode()
{
    // Values are cleared first so that nothing from the previous selection is left.
    for (QString& value : m_textAttrs)
        value.clear();
    QMap<QString, QString> noShapeKeys;
    // Shape attributes go into a local map that is thrown away.
    NuvNode::collectStyleAttrs(selectedNodes(), noShapeKeys, m_textAttrs);

    // Setting the controls below fires their change slots; the guard makes those slots skip
    // writing and restores the flag when the function returns.
    const QScopedValueRollback<bool> guard(m_bRefreshing, true);
    showFont(commonValue(m_textAttrs.value("font")));
    const QString size = commonValue(m_textAttrs.value("fontsize"));
    ui->fontSizeComboBox->setValue(size.isEmpty() ? kDefaultFontSize : Str2Float(size));
    const QString rate = commonValue(m_textAttrs.value("fontrate"));
    // The rate is stored as a fraction and shown as a percent: "1.25" shows as 125.
    ui->fontRateComboBox->setValue(rate.isEmpty() ? kDefaultRatePercent : std::round(Str2Float(rate) * 100.0));
    const QPair<const char*, QToolButton*> flags[] = {{"fontbold", ui->btn_fontBold},
                                                      {"fontitalic", ui->btn_fontItalic},
                                                      {"shadow", ui->btn_shadow},
                                                      {"type", ui->btn_texttype}};
    for (const auto& flag : flags)
        flag.second->setChecked(Str2Int(commonValue(m_textAttrs.value(flag.first))) != 0);
}

// A family the list holds becomes its current entry; any other shows only
// as the edit text.
void KvtTextToolbar::showFont(const QString& family)
{
    // Only an exact, case-sensitive match selects an entry; an empty family clears both the
    // selection and the edit text.
    const int index = family.isEmpty() ? -1 : ui->fontComboBox->findText(family, Qt::MatchExactly | Qt::MatchCaseSensitive);
    ui->fontComboBox->setCurrentIndex(index);
    if (index < 0)
        ui->fontComboBox->setEditText(family);
}

// ---------------------------------------------------------------- write path

void KvtTextToolbar::on_changeAttrs(QString style, QStringList&)
{
    QDomDocument doc;
    if (!parseXml(style, doc))
        return;
    // Only the attributes of the fragment's text element are read, and keys outside kTextKeys are
    // ignored; a fragment that does not parse changes nothing.
    const QMap<QString, QString> attrs = xmlAttributes(doc.documentElement().firstChildElement("text"));
    for (auto it = attrs.cbegin(); it != attrs.cend(); ++it)
        if (m_textAttrs.contains(it.key()))
            m_textAttrs[it.key()] = it.value();
}

void KvtTextToolbar::setStyle(QString style, bool textFormat)
{
    QOgreGLWidget* view = renderWidget();
    if (!view || view->m_bBusy)
        return;
    const QVector<NuvNode*> nodes = selectedNodes();
    NuvPresentation* doc = view->m_pPresentation;
    NuvSlide* slide = doc ? doc->currentSlide() : nullptr;
    QStringList unused;
    // The cache is updated before the checks below, so it follows the control even when nothing is
    // selected or there is no current slide.
    on_changeAttrs(style, unused);
    if (nodes.isEmpty() || !slide)
        return;
    QDomDocument h;
    // One record collects the changes of all selected nodes, so undo treats the whole write as a
    // single step; it is added only if some entry went into it.
    QDomElement record = NuvHistory::newRecord(h, "updnode", slide);
    for (NuvNode* node : nodes) {
        // The size is read before the write so that followFontSize can compare the old and new
        // sizes.
        const double oldSize = fontSizeOf(node);
        writeNodeStyle(node, style, textFormat, record);
        followFontSize(node, oldSize, record);
    }
    if (record.hasChildNodes())
        doc->addHistory(GetNodeXml(record));
}

void KvtTextToolbar::followFontSize(NuvNode* node, double oldSize, QDomElement& record)
{
    const double newSize = fontSizeOf(node);
    // Sizes that are zero, negative, NaN or unchanged leave the box alone.
    if (!(oldSize > 0) || !(newSize > 0) || newSize == oldSize)
        return;
    QMap<QString, QString> before, after;
    // A box without a size has the default one of 10 x 10.
    for (const char* key : {"width", "height"}) {
        // before holds the raw text, which is empty when the attribute is unset.
        before.insert(key, node->m_pAttribute->attrValue(key, ""));
        // Example: a width of 100 going from size 20 to 30 becomes 150; a missing width counts as
        // 10 and becomes 15.
        after.insert(key, getSimpleStr(float(node->m_pAttribute->attrValue(key, 10.0) * newSize / oldSize)));
    }
    NuvHistory::appendAttrEntry(record, node, before, after);
    for (auto it = after.cbegin(); it != after.cend(); ++it)
        node->m_pAttribute->setAttrValue(it.key(), it.value());
}

// ---------------------------------------------------------------- controls

void KvtTextToolbar::writeFont(const QString& family)
{
    // Picking from the list changes the entry and the edit text: the second
    // change finds the family written already, so one pick is one step.
    if (m_bRefreshing || family == m_textAttrs.value("font"))
        return;
    // The family is escaped for the attribute and written to both the font and the asianfont keys.
    const QString name = escape(family);
    setStyle(textFragment(QString("font='%1' asianfont='%1'").arg(name)), true);
}

void KvtTextToolbar::on_fontComboBox_currentIndexChanged(QString family)
{
    writeFont(family);
}

void KvtTextToolbar::on_fontComboBox_editTextChanged(QString family)
{
    writeFont(family);
}

void KvtTextToolbar::on_fontSizeComboBox_valueChanged(double value)
{
    if (!m_bRefreshing)
        setStyle(textFragment(QString("fontsize='%1'").arg(numberText(value))), true);
}

void KvtTextToolbar::on_fontRateComboBox_valueChanged(double value)
{
    // The percent shown is written as a fraction: 125 writes fontrate='1.25'.
    if (!m_bRefreshing)
        setStyle(textFragment(QString("fontrate='%1'").arg(numberText(value / 100))), true);
}

void KvtTextToolbar::writeFlag(const char* key, bool on, bool textFormat)
{
    // Writes "1" or "0"; by the time clicked is handled the button has already toggled, so the new
    // state is written.
    setStyle(textFragment(QString("%1='%2'").arg(QLatin1String(key), on ? "1" : "0")), textFormat);
}

void KvtTextToolbar::on_btn_fontBold_clicked()
{
    writeFlag("fontbold", ui->btn_fontBold->isChecked(), true);
}

void KvtTextToolbar::on_btn_fontItalic_clicked()
{
    writeFlag("fontitalic", ui->btn_fontItalic->isChecked(), true);
}

void KvtTextToolbar::on_btn_shadow_clicked()
{
    // Shadow and type pass textFormat false, unlike bold and italic; the flag is handed on to
    // writeNodeStyle.
    writeFlag("shadow", ui->btn_shadow->isChecked(), false);
}

void KvtTextToolbar::on_btn_texttype_clicked()
{
    writeFlag("type", ui->btn_texttype->isChecked(), false);
}

QPoint KvtTextToolbar::pickerPosition(const QWidget* button, int pickerWidth, bool narrowScreen)
{
    const QRect a = button->contentsRect();
    QPoint corner = button->mapToGlobal(QPoint(a.left(), a.bottom()));
    // Example: a 300-wide picker moves 100 pixels left of the button's left edge.
    if (narrowScreen)
        corner.rx() -= pickerWidth / 3;
    return corner;
}

void KvtTextToolbar::on_btn_moreformat_clicked()
{
    if (selectedNodes().isEmpty()) {
        nuvInformation(this, QString(), tr("Please select a node in the render window!"));
        return;
    }
    const QScreen* screen = QGuiApplication::primaryScreen();
    // This is the same 1280-pixel test as the shape bar's isMinSize.
    const bool narrow = screen && screen->geometry().width() <= 1280;
    m_pFormatPicker->move(pickerPosition(ui->btn_moreformat, m_pFormatPicker->width(), narrow));
    m_pFormatPicker->refreshSel();
    m_pFormatPicker->show();
}
