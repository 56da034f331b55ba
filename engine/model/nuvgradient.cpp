/*
 * A dialog that edits a gradient define, an XML string "<custome type angle stops/>", and turns
 * such a define into a QBrush. parse() reads the text into a Define and falls back to
 * white-to-grey linear when it cannot be read; format() writes it back with the stops sorted. The
 * dialog keeps m_define as the only source of truth: slots change it, and showDefine() rewrites
 * the controls under the m_bUpdating guard. The preview is drawn through toBrush(getInfo()), so it
 * goes through the same format and parse round trip as a saved define. setup() runs the dialog and
 * restores the earlier define on cancel.
 */
#include "nuvgradient.h"

#include "nuvintspinbox.h"
#include "nuvprompt.h"
#include "nuvstrutil.h"
#include "nuvxmlutil.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QDomDocument>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QTableWidget>
#include <QToolButton>
#include <QtMath>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

namespace {

const QSize kPreviewSize(240, 60);

QString fraction(double value)
{
    // QString::arg(double) writes up to six significant digits, so 0.1234567 is stored as
    // "0.123457".
    return QString("%1").arg(value);
}

bool readFraction(const QString& text, double& value)
{
    if (!readNumber(text, value))
        return false;
    // Out-of-range numbers are clamped, not refused: "1.5" reads as 1, "-2" as 0.
    value = qBound(0.0, value, 1.0);
    return true;
}

QIcon swatch(const QColor& color)
{
    QPixmap pixmap(32, 16);
    // The white underneath shows through a translucent colour, and the inset border keeps the
    // right and bottom edges inside the pixmap.
    pixmap.fill(Qt::white);
    QPainter painter(&pixmap);
    painter.fillRect(pixmap.rect(), color);
    painter.setPen(Qt::darkGray);
    painter.drawRect(pixmap.rect().adjusted(0, 0, -1, -1));
    return QIcon(pixmap);
}

} // namespace

// QGradient keeps only the last of several stops at one position; moving
// ties apart by a hair keeps every stop, so equal positions make a hard edge.
QGradientStops NuvGradient::gradientStops(const QVector<Stop>& sorted)
{
    constexpr double kHair = 1e-6;
    QGradientStops stops;
    for (const Stop& s : sorted) {
        // The input must be sorted: each stop lands at least a hair past the one before it, so
        // three stops at 0.5 become 0.5, 0.500001, 0.500002.
        const double position = stops.isEmpty() ? s.position : qMax(s.position, stops.last().first + kHair);
        stops.append({position, s.color()});
    }
    double limit = 1.0;
    // Pulls stops pushed past 1 back from the end: two stops at 1 first become 1 and 1.000001,
    // then 0.999999 and 1.
    for (int i = stops.size() - 1; i >= 0 && stops[i].first > limit; --i, limit -= kHair)
        stops[i].first = limit;
    return stops;
}

QColor NuvGradient::Stop::color() const
{
    return QColor::fromRgbF(rgba[0], rgba[1], rgba[2], rgba[3]);
}

NuvGradient::NuvGradient(QWidget* parent) : QDialog(parent)
{
    buildForm();
    // An empty string parses to the default define, so the controls start on the default gradient.
    setInfo(QString());
}

void NuvGradient::setInfo(const QString& define)
{
    m_define = parse(define);
    showDefine();
}

QString NuvGradient::getInfo() const
{
    return format(m_define);
}

bool NuvGradient::setup(QWidget* parent)
{
    if (parent)
        setParent(parent, windowFlags());
    // Snapshot taken so a cancel restores the define as it was before the dialog ran.
    const QString before = getInfo();
    if (nuvExec(this) == QDialog::Accepted)
        return true;
    setInfo(before);
    return false;
}

QBrush NuvGradient::toBrush(const QString& define, const QRectF& rect)
{
    const Define d = parse(define);
    const QGradientStops stops = gradientStops(d.stops);

    const QPointF centre = rect.center();
    if (d.type == 1) {
        // The corners reach the last stop.
        QRadialGradient radial(centre, std::hypot(rect.width(), rect.height()) / 2);
        radial.setStops(stops);
        return QBrush(radial);
    }
    // The line through the centre whose ends project onto opposite corners,
    // so the first and last stops touch the rectangle's edges.
    const double radians = qDegreesToRadians(double(d.angle));
    const QPointF direction(std::cos(radians), std::sin(radians));
    // Projects the half-extents onto the direction. At 0° on 240x60, half is 120, from the left
    // edge to the right; at 90°, half is 30, running downward because y grows down.
    const double half = std::abs(rect.width() / 2 * direction.x()) + std::abs(rect.height() / 2 * direction.y());
    QLinearGradient linear(centre - direction * half, centre + direction * half);
    linear.setStops(stops);
    return QBrush(linear);
}

// Equal positions keep their order, so a hard edge stays as it was set.
QVector<NuvGradient::Stop> NuvGradient::sortedByPosition(QVector<Stop> stops)
{
    std::stable_sort(stops.begin(), stops.end(),
                     [](const Stop& a, const Stop& b) { return a.position < b.position; });
    return stops;
}

NuvGradient::Define NuvGradient::defaultDefine()
{
    Define d;
    Stop white;
    Stop grey;
    grey.position = 1;
    // Only the colour channels are set, so grey keeps the Stop's default alpha.
    std::fill(grey.rgba, grey.rgba + 3, 0.5);
    d.stops = {white, grey};
    return d;
}

NuvGradient::Define NuvGradient::parse(const QString& define)
{
    Define d = defaultDefine();
    QDomDocument doc;
    if (!parseXml(define, doc) || doc.documentElement().tagName() != QLatin1String("custome"))
        return d;
    const QDomElement root = doc.documentElement();

    bool ok = false;
    const int type = root.attribute("type").toInt(&ok);
    // Any type but exactly 1, including an unreadable one, becomes 0 (linear).
    d.type = ok && type == 1 ? 1 : 0;
    double angle = 0;
    if (readNumber(root.attribute("angle"), angle))
        d.angle = (qRound(std::fmod(angle, 360.0)) + 360) % 360;
    const QVector<Stop> stops = parseStops(root.attribute("stops"));
    // Fewer than MinStops readable stops keep the default stops rather than a partial list.
    if (stops.size() >= MinStops)
        d.stops = stops;
    return d;
}

// Entries that do not read as "position:r,g,b[,a]" are skipped; stops past
// the eighth are dropped.
QVector<NuvGradient::Stop> NuvGradient::parseStops(const QString& text)
{
    QVector<Stop> stops;
    for (const QString& entry : text.split(';', Qt::SkipEmptyParts)) {
        const QStringList parts = entry.split(':');
        if (parts.size() != 2)
            continue;
        const QStringList channels = parts[1].split(',');
        if (channels.size() < 3 || channels.size() > 4)
            continue;
        Stop stop;
        bool ok = readFraction(parts[0], stop.position);
        // One bad channel drops the whole entry; with three channels, alpha keeps the Stop's
        // default.
        for (int i = 0; i < channels.size() && ok; ++i)
            ok = readFraction(channels[i], stop.rgba[i]);
        if (ok)
            stops.append(stop);
        // Once MaxStops stops are read, later entries are ignored even if they are valid.
        if (stops.size() == MaxStops)
            break;
    }
    return sortedByPosition(stops);
}

QString NuvGradient::format(const Define& define)
{
    QStringList entries;
    // Alpha is always written, so a stop read with three channels comes back with four.
    for (const Stop& s : sortedByPosition(define.stops)) {
        entries.append(QString("%1:%2,%3,%4,%5")
                           .arg(fraction(s.position), fraction(s.rgba[0]), fraction(s.rgba[1]),
                                fraction(s.rgba[2]), fraction(s.rgba[3])));
    }
    return QString("<custome type='%1' angle='%2' stops='%3'/>")
        .arg(define.type)
        .arg(define.angle)
        .arg(entries.join(';'));
}

void NuvGradient::buildForm()
{
    setWindowTitle(tr("Gradient"));

    m_type = new QComboBox(this);
    // Object names must match the on_<name>_<signal> slots that connectSlotsByName wires at the
    // end; renaming a widget silently unhooks its slot.
    m_type->setObjectName("cmb_Type");
    m_type->addItems({tr("Linear"), tr("Radial")});

    m_angle = new NuvIntSpinBox(this);
    m_angle->setObjectName("edAngle");
    m_angle->setRange(0, 359);
    m_angle->setWrapping(true);
    m_angle->setSuffix(QString(QChar(0x00B0)));

    // Column 0 holds a position spin box and column 1 a colour button; both are created in
    // fillStopRow.
    m_stops = new QTableWidget(0, 2, this);
    m_stops->setObjectName("tbl_Stops");
    m_stops->setHorizontalHeaderLabels({tr("Position"), tr("Colour")});
    m_stops->horizontalHeader()->setStretchLastSection(true);
    m_stops->verticalHeader()->hide();
    m_stops->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_stops->setSelectionMode(QAbstractItemView::SingleSelection);

    m_add = new QPushButton(tr("Add Stop"), this);
    m_add->setObjectName("btn_AddStop");
    m_remove = new QPushButton(tr("Remove Stop"), this);
    m_remove->setObjectName("btn_RemoveStop");

    m_preview = new QLabel(this);
    m_preview->setObjectName("lbl_Preview");
    m_preview->setFixedSize(kPreviewSize);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->setObjectName("buttonBox");
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* form = new QFormLayout;
    form->addRow(tr("Type"), m_type);
    form->addRow(tr("Angle"), m_angle);
    auto* stopButtons = new QHBoxLayout;
    stopButtons->addWidget(m_add);
    stopButtons->addWidget(m_remove);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(m_stops);
    layout->addLayout(stopButtons);
    layout->addWidget(m_preview, 0, Qt::AlignHCenter);
    layout->addWidget(buttons);

    QMetaObject::connectSlotsByName(this);
}

// Writes the define into the controls; the guard keeps the slots from
// reading them back while they change.
void NuvGradient::showDefine()
{
    m_bUpdating = true;
    m_type->setCurrentIndex(m_define.type);
    m_angle->setValue(m_define.angle);
    // Only linear gradients use the angle.
    m_angle->setEnabled(m_define.type == 0);
    // Shrinking drops the cell widgets of removed rows; fillStopRow reuses the widgets of the rows
    // that stay.
    m_stops->setRowCount(m_define.stops.size());
    for (int row = 0; row < m_define.stops.size(); ++row)
        fillStopRow(row);
    m_add->setEnabled(m_define.stops.size() < MaxStops);
    m_remove->setEnabled(m_define.stops.size() > MinStops);
    m_bUpdating = false;
    // The preview is drawn after the guard is lifted, from the define rather than the controls.
    updatePreview();
}

void NuvGradient::fillStopRow(int row)
{
    // An existing widget is reused, so each one is connected only once.
    auto* position = qobject_cast<QDoubleSpinBox*>(m_stops->cellWidget(row, 0));
    if (!position) {
        position = new QDoubleSpinBox(m_stops);
        position->setRange(0, 1);
        position->setDecimals(3);
        position->setSingleStep(0.05);
        connect(position, qOverload<double>(&QDoubleSpinBox::valueChanged), this, &NuvGradient::onPositionChanged);
        m_stops->setCellWidget(row, 0, position);
    }
    auto* color = qobject_cast<QToolButton*>(m_stops->cellWidget(row, 1));
    if (!color) {
        color = new QToolButton(m_stops);
        color->setIconSize(QSize(32, 16));
        connect(color, &QToolButton::clicked, this, &NuvGradient::onColorClicked);
        m_stops->setCellWidget(row, 1, color);
    }
    const Stop& stop = m_define.stops[row];
    position->setValue(stop.position);
    color->setIcon(swatch(stop.color()));
}

void NuvGradient::updatePreview()
{
    QPixmap pixmap(kPreviewSize);
    pixmap.fill(Qt::white);
    QPainter painter(&pixmap);
    // Drawing through getInfo() shows what will be saved, including the sorting and clamping.
    painter.fillRect(pixmap.rect(), toBrush(getInfo(), pixmap.rect()));
    painter.end();
    m_preview->setPixmap(pixmap);
}

int NuvGradient::rowOfSender(int column) const
{
    // Finds the row whose cell widget sent the signal; returns -1 when the call came from anything
    // else.
    for (int row = 0; row < m_stops->rowCount(); ++row) {
        if (m_stops->cellWidget(row, column) == sender())
            return row;
    }
    return -1;
}

void NuvGradient::on_cmb_Type_currentIndexChanged(int index)
{
    // The combo reports -1 when it has no current item.
    if (m_bUpdating || index < 0)
        return;
    m_define.type = index;
    // A full refresh, because whether the angle is enabled depends on the type.
    showDefine();
}

void NuvGradient::on_edAngle_valueChanged(int angle)
{
    if (m_bUpdating)
        return;
    m_define.angle = angle;
    updatePreview();
}

// A new stop goes into the middle of the widest gap, in the colour the
// gradient already has there, so adding it changes nothing visible.
void NuvGradient::on_btn_AddStop_clicked()
{
    if (m_define.stops.size() >= MaxStops)
        return;
    const QVector<Stop> sorted = sortedByPosition(m_define.stops);
    int widest = 0;
    // Gap i runs from sorted[i] to sorted[i+1], and ties keep the earlier gap. Positions 0, 0.2, 1
    // give gaps 0.2 and 0.8, so the new stop goes at 0.6. This needs at least two stops.
    for (int i = 1; i + 1 < sorted.size(); ++i) {
        if (sorted[i + 1].position - sorted[i].position > sorted[widest + 1].position - sorted[widest].position)
            widest = i;
    }
    const Stop& a = sorted[widest];
    const Stop& b = sorted[widest + 1];
    Stop added;
    added.position = (a.position + b.position) / 2;
    for (int c = 0; c < 4; ++c)
        added.rgba[c] = (a.rgba[c] + b.rgba[c]) / 2;
    // Appended unsorted, so the new stop is the last row; m_define stays in row order, and only
    // format() sorts it.
    m_define.stops.append(added);
    showDefine();
    m_stops->selectRow(m_define.stops.size() - 1);
}

void NuvGradient::on_btn_RemoveStop_clicked()
{
    if (m_define.stops.size() <= MinStops)
        return;
    int row = m_stops->currentRow();
    // With no valid selection, the last stop is removed.
    if (row < 0 || row >= m_define.stops.size())
        row = m_define.stops.size() - 1;
    m_define.stops.remove(row);
    showDefine();
}

void NuvGradient::onPositionChanged(double position)
{
    const int row = rowOfSender(0);
    if (m_bUpdating || row < 0)
        return;
    // Rows are not re-sorted while positions change, so each row stays tied to its stop.
    m_define.stops[row].position = position;
    updatePreview();
}

void NuvGradient::onColorClicked()
{
    const int row = rowOfSender(1);
    if (row < 0)
        return;
    m_stops->selectRow(row);
    Stop& stop = m_define.stops[row];
    const QColor chosen = nuvGetColor(stop.color(), this, tr("Stop Colour"), QColorDialog::ShowAlphaChannel);
    // An invalid colour means the picker was cancelled, so the stop is left as it was.
    if (!chosen.isValid())
        return;
    stop.rgba[0] = chosen.redF();
    stop.rgba[1] = chosen.greenF();
    stop.rgba[2] = chosen.blueF();
    stop.rgba[3] = chosen.alphaF();
    // A full refresh, so the row's swatch and the preview show the new colour.
    showDefine();
}
