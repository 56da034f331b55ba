#include "qpropertydialog.h"

#include "nuvattribute.h"
#include "nuvnode.h"
#include "nuvpresentation.h"
#include "nuvshapeelement.h"
#include "nuvslide.h"
#include "nuvspinbox.h"
#include "nuvstrutil.h"
#include "nuvxmlutil.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDomDocument>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

// The side of the preview picture and of the outline inside it, in pixels.
const int kPreviewSide = 100;
const int kPreviewOutline = 90;

// A stored number reads as the row's default when it is missing, empty or
// unreadable, as the outline itself reads it.
double storedFloat(const NuvAttribute* a, const QPropertyInfo& row)
{
    return a->attrValue(row.m_szKey, row.m_szDefault.toDouble(), true);
}

int storedInt(const NuvAttribute* a, const QPropertyInfo& row)
{
    return a->attrValue(row.m_szKey, row.m_szDefault.toInt(), true);
}

// What a spin box shows of a value: rounded to its decimals, kept in range.
double shownBy(const QDoubleSpinBox* box, double value)
{
    const double rounded = QString::number(value, 'f', box->decimals()).toDouble();
    return qBound(box->minimum(), rounded, box->maximum());
}

int comboIndex(const QComboBox* box, int value)
{
    return qBound(0, value, box->count() - 1);
}

// Two stored texts of a row mean the same value when they read alike, a
// missing or unreadable one reading as the row's default.
bool sameValue(const QPropertyInfo& row, const QString& a, const QString& b)
{
    if (a == b)
        return true;
    NuvAttribute pair;
    pair.assign({{"a", a}, {"b", b}});
    const double def = row.m_szDefault.toDouble();
    return pair.attrValue("a", def, true) == pair.attrValue("b", def, true);
}

} // namespace

QPropertyInfo::QPropertyInfo() = default;

QPropertyInfo::~QPropertyInfo() = default;

void QPropertyInfo::initial(QString key, QString label, QString type, QString min, QString max, QString step,
                            QString def)
{
    m_szKey = key;
    m_szLabel = label;
    m_szType = type;
    m_szMin = min;
    m_szMax = max;
    m_szStep = step;
    m_szDefault = def;
}

QPropertyDialog::QPropertyDialog(QWidget* parent, bool popup)
    : QWidget(parent)
    , m_bPopup(popup)
{
    if (popup)
        setWindowFlags(Qt::Popup);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
}

QPropertyDialog::~QPropertyDialog() = default;

void QPropertyDialog::initial(NuvNode* node, NuvShapeElement* shape)
{
    recordVisit();
    watchHistoryOf(node);
    m_pNode = node;
    m_pShape = shape;
    m_pAttribute = shape ? shape->m_pAttribute : nullptr;
    m_props.clear();
    if (m_pNode && m_pAttribute)
        initialProperty(m_pAttribute);
    createUI(m_pNode ? m_pAttribute : nullptr);
}

void QPropertyDialog::initial(NuvAttribute* attributes)
{
    recordVisit();
    watchHistoryOf(nullptr);
    m_pNode = nullptr;
    m_pShape = nullptr;
    m_pAttribute = attributes;
    m_props.clear();
    if (m_pAttribute)
        initialProperty(m_pAttribute);
    createUI(m_pAttribute);
}

void QPropertyDialog::addRow(const QString& key, const QString& label, const QString& type, const QString& min,
                             const QString& max, const QString& step, const QString& def)
{
    QPropertyInfo row;
    row.initial(key, label, type, min, max, step, def);
    m_props.append(row);
}

void QPropertyDialog::initialProperty(NuvAttribute* a)
{
    const QString type = a->attrValue("shapetype", "rect");
    auto hole = [this](const QString& step, const QString& max = "1.0") {
        addRow("hole", tr("Hole"), "float", "0.0", max, step, "0.0");
    };
    if (type == "rect") {
        m_szTitle = tr("Rect");
        hole("0.02");
    } else if (type == "roundrect") {
        m_szTitle = tr("Round Rect");
        addRow("roundradius", tr("Round Radius"), "float", "0.0", "1.0", "0.01", "0.1");
        addRow("lefttop", tr("Left Top"), "bool", "", "", "", "1");
        addRow("righttop", tr("Right Top"), "bool", "", "", "", "1");
        addRow("rightbottom", tr("Right Bottom"), "bool", "", "", "", "1");
        addRow("leftbottom", tr("Left Bottom"), "bool", "", "", "", "1");
        hole("0.02");
    } else if (type == "ellipse") {
        m_szTitle = tr("Ellipse");
        hole("0.02");
    } else if (type == "arc") {
        m_szTitle = tr("Arc");
        addRow("startangle", tr("Start Angle"), "float", "0.0", "360.0", "0.1", "0.0");
        addRow("sweeplength", tr("Sweep Length"), "float", "0.0", "360.0", "0.1", "90.0");
        hole("0.02");
    } else if (type == "concavepolygon") {
        m_szTitle = tr("Concave Polygon");
        addRow("sidenum", tr("Side Num"), "int", "3", "100", "1", "5");
        addRow("innerdiameter", tr("Inner Diameter"), "float", "0.01", "2.0", "0.01", "0.5");
        hole("0.1", "1.00");
    } else if (type == "convexpolygon") {
        m_szTitle = tr("Convex Polygon");
        addRow("sidenum", tr("Side Num"), "int", "3", "100", "1", "5");
        hole("0.1", "1.00");
    } else if (type == "arrow") {
        m_szTitle = tr("Arrow");
        addRow("headwidth", tr("Head Width"), "float", "0.0", "1.0", "0.05", "0.2");
        addRow("headheight", tr("Head Height"), "float", "0.0", "0.5", "0.05", "0.2");
        addRow("twoside", tr("Two Side"), "bool", "", "", "", "0");
        addRow("curve", tr("Curve"), "float", "-2.0", "2.0", "0.1", "0.0");
        addRow("direction", tr("Direction"), "combobox", "0", "3",
               tr("Right") + ',' + tr("Down") + ',' + tr("Left") + ',' + tr("Up"), "0");
    } else if (type == "tour") {
        m_szTitle = tr("Ring");
        addRow("radius", tr("Radius"), "float", "0.0", "1.0", "0.01", "0.2");
        addRow("angle", tr("Angle"), "float", "0.0", "360.0", "1.0", "360.0");
    } else if (type == "roundcube") {
        m_szTitle = tr("Round Cube");
        addRow("round", tr("Bevel"), "float", "0.0", "1.0", "0.01", "0.4");
    } else if (type == "cylinder") {
        m_szTitle = tr("Cylinder");
        addRow("tess", tr("Side Num"), "int", "3", "300", "1", "40");
        addRow("round", tr("Bevel"), "float", "0.0", "1.0", "0.01", "0.4");
    } else if (type == "cone") {
        m_szTitle = tr("Cone");
        addRow("tess", tr("Side Num"), "int", "3", "300", "1", "40");
    } else {
        m_szTitle = tr("No");
    }
}

QWidget* QPropertyDialog::createEditor(const QPropertyInfo& row)
{
    QWidget* editor = nullptr;
    if (row.m_szType == "float") {
        auto* box = new NuvSpinBox(this);
        box->setRange(row.m_szMin.toFloat(), row.m_szMax.toFloat());
        box->setSingleStep(row.m_szStep.toFloat());
        box->setValue(storedFloat(m_pAttribute, row));
        connect(box, qOverload<double>(&QDoubleSpinBox::valueChanged), this, &QPropertyDialog::on_btnapply);
        editor = box;
    } else if (row.m_szType == "int") {
        auto* box = new QSpinBox(this);
        box->setRange(row.m_szMin.toInt(), row.m_szMax.toInt());
        box->setSingleStep(row.m_szStep.toInt());
        box->setValue(storedInt(m_pAttribute, row));
        connect(box, qOverload<int>(&QSpinBox::valueChanged), this, &QPropertyDialog::on_btnapply);
        editor = box;
    } else if (row.m_szType == "bool") {
        auto* box = new QCheckBox(this);
        box->setChecked(storedInt(m_pAttribute, row) != 0);
        connect(box, &QCheckBox::clicked, this, &QPropertyDialog::on_btnapply);
        editor = box;
    } else if (row.m_szType == "combobox") {
        auto* box = new QComboBox(this);
        box->addItems(row.m_szStep.split(','));
        box->setCurrentIndex(comboIndex(box, storedInt(m_pAttribute, row)));
        connect(box, qOverload<int>(&QComboBox::currentIndexChanged), this, &QPropertyDialog::on_btnapply);
        editor = box;
    }
    return editor;
}

void QPropertyDialog::createUI(NuvAttribute* a)
{
    m_editors.clear();
    m_pPreview = nullptr;
    m_szUndoStyle.clear();
    m_bEdited = false;
    qDeleteAll(children());
    if (!a)
        return;
    m_bBuilding = true;

    // "No" alone would be translated as the answer; the whole header is.
    const QString header = m_props.isEmpty() ? tr("No Properties") : m_szTitle + tr(" Properties");
    auto* outer = new QVBoxLayout(this);
    QVBoxLayout* inner = outer;
    QHBoxLayout* titleRow = nullptr;
    if (m_bPopup) {
        outer->setContentsMargins(10, 10, 10, 10);
        titleRow = new QHBoxLayout;
        titleRow->setContentsMargins(2, 2, 2, 2);
        titleRow->addWidget(new QLabel(header, this));
        outer->addLayout(titleRow);
    } else {
        outer->setContentsMargins(0, 0, 0, 0);
        auto* group = new QGroupBox(header, this);
        inner = new QVBoxLayout(group);
        inner->setContentsMargins(2, 15, 2, 5);
        outer->addWidget(group);
        if (!m_pNode) {
            m_pPreview = new QWidget(this);
            m_pPreview->setFixedSize(5, kPreviewSide);
            outer->addWidget(m_pPreview);
        }
    }

    auto* grid = new QGridLayout;
    grid->setContentsMargins(2, 1, 2, 0);
    grid->setVerticalSpacing(1);
    inner->addLayout(grid);
    for (int i = 0; i < m_props.size(); ++i) {
        const QPropertyInfo& row = m_props[i];
        grid->addWidget(new QLabel(row.m_szLabel, this), i, 0, Qt::AlignRight);
        QWidget* editor = createEditor(row);
        if (editor)
            grid->addWidget(editor, i, 1, Qt::AlignLeft);
        m_editors.append(editor);
    }
    beginVisit();

    if (m_bPopup) {
        auto* close = new QPushButton(tr("&Close"), this);
        close->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
        connect(close, &QPushButton::clicked, this, &QPropertyDialog::on_btnclose);
        titleRow->addWidget(close);
        adjustSize();
    } else {
        inner->addSpacerItem(new QSpacerItem(20, 5, QSizePolicy::Minimum, QSizePolicy::Expanding));
    }
    m_bBuilding = false;
    if (!m_pNode)
        recreatePath();
}

// Writes one row when its editor no longer shows the stored value, so an
// edit of one row leaves the others exactly as stored (a value with more
// decimals than the box shows is not rounded). Numbers go in from the
// editor's value in the C locale, never from its (localised) text.
bool QPropertyDialog::writeRowIfChanged(const QPropertyInfo& row, QWidget* editor)
{
    if (auto* box = qobject_cast<QDoubleSpinBox*>(editor)) {
        if (box->value() == shownBy(box, storedFloat(m_pAttribute, row)))
            return false;
        m_pAttribute->setAttrValue(row.m_szKey, Float2Str(float(box->value())));
    } else if (auto* box = qobject_cast<QSpinBox*>(editor)) {
        if (box->value() == qBound(box->minimum(), storedInt(m_pAttribute, row), box->maximum()))
            return false;
        m_pAttribute->setAttrValue(row.m_szKey, Int2Str(box->value()));
    } else if (auto* box = qobject_cast<QCheckBox*>(editor)) {
        if (box->isChecked() == (storedInt(m_pAttribute, row) != 0))
            return false;
        m_pAttribute->setIntValue(row.m_szKey, box->isChecked() ? 1 : 0);
    } else if (auto* box = qobject_cast<QComboBox*>(editor)) {
        if (box->currentIndex() == comboIndex(box, storedInt(m_pAttribute, row)))
            return false;
        m_pAttribute->setIntValue(row.m_szKey, box->currentIndex());
    } else {
        return false;
    }
    return true;
}

void QPropertyDialog::on_btnapply()
{
    if (m_props.isEmpty() || m_bBuilding || !m_pAttribute)
        return;
    // A visit recorded before an undo or redo goes on from the node as it
    // stands at its next edit.
    if (!m_bEdited && m_szUndoStyle.isEmpty())
        beginVisit();
    bool written = false;
    for (int i = 0; i < m_props.size(); ++i)
        written |= writeRowIfChanged(m_props[i], m_editors.value(i));
    if (!written)
        return;
    m_bEdited = true;
    if (m_pShape)
        m_pShape->updateElement(true);
    else
        recreatePath();
}

void QPropertyDialog::on_btnclose()
{
    hide();
}

void QPropertyDialog::on_shapetype_change(QString type)
{
    if (!m_pAttribute || m_bBuilding)
        return;
    m_props.clear();
    m_pAttribute->clear();
    m_pAttribute->setAttrValue("shapetype", type);
    initialProperty(m_pAttribute);
    createUI(m_pAttribute);
}

void QPropertyDialog::recreatePath()
{
    if (!m_pAttribute || m_bBuilding)
        return;
    m_path = QPainterPath();
    NuvShapeElement::getElementPath(m_pAttribute, m_path);
    if (m_path.isEmpty())
        return;
    // The outline's box has y up; the picture has y down. Its larger side
    // becomes 90 pixels whatever the shape's size.
    const QRectF bounds = m_path.boundingRect();
    const double scale = kPreviewOutline / qMax(bounds.width(), bounds.height());
    m_path = QTransform::fromScale(scale, -scale).map(m_path);
    m_path.translate(-m_path.boundingRect().topLeft());
    update();
}

void QPropertyDialog::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);
    if (!m_pPreview)
        return;
    QImage image(kPreviewSide, kPreviewSide, QImage::Format_ARGB32);
    image.fill(0);
    {
        QPainter p(&image);
        p.setPen(QPen(QColor(0, 0, 0, 255), 1));
        p.setBrush(Qt::NoBrush);
        p.translate(5, 5);
        p.drawPath(m_path);
    }
    QPainter p(this);
    p.drawImage(QRect(m_pPreview->width() + 5, m_pPreview->y(), kPreviewSide, kPreviewSide), image);
}

// Keeps the bound node's values of the row keys as they are now, to be
// recorded as the old values of this visit's edits.
void QPropertyDialog::beginVisit()
{
    m_szUndoStyle.clear();
    m_bEdited = false;
    if (m_props.isEmpty() || !m_pNode)
        return;
    QDomDocument skeleton;
    QDomElement style = skeleton.createElement("style");
    QDomElement shape = skeleton.createElement("shape");
    for (const QPropertyInfo& row : m_props)
        shape.setAttribute(row.m_szKey, QString());
    style.appendChild(shape);
    skeleton.appendChild(style);
    m_szUndoStyle = skeleton.toString(-1);
    m_pNode->fillStyleDefine(m_szUndoStyle, -1);
}

void QPropertyDialog::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Each visit starts from the node as it is when the editor appears.
    if (!m_bEdited)
        beginVisit();
}

void QPropertyDialog::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    recordVisit();
}

// The old values of the rows this visit changed. Rows that end with the
// value they started with (a missing one counting as its default) are left
// out: they are not recorded, and undo leaves them as they are.
QString QPropertyDialog::changedRowsOnly(const QString& oldStyle) const
{
    QDomDocument doc;
    if (!parseXml(oldStyle, doc))
        return QString();
    QDomElement shape = doc.documentElement().firstChildElement("shape");
    bool anyChanged = false;
    for (const QPropertyInfo& row : m_props) {
        if (sameValue(row, shape.attribute(row.m_szKey), m_pAttribute->attrValue(row.m_szKey, "")))
            shape.removeAttribute(row.m_szKey);
        else
            anyChanged = true;
    }
    return anyChanged ? doc.toString(-1) : QString();
}

// Edits still open when an undo or redo starts are recorded first, while
// their node exists: recorded in the step's middle they would clear the redo
// list and could name a node the step just removed. They are also recorded
// before any other record, so a later action is never undone after them.
void QPropertyDialog::watchHistoryOf(NuvNode* node)
{
    for (const QMetaObject::Connection& watch : m_historyWatches)
        disconnect(watch);
    m_historyWatches.clear();
    NuvPresentation* doc = node && node->m_pSlide ? node->m_pSlide->m_pPresentation : nullptr;
    if (!doc)
        return;
    const auto record = [this] { recordVisit(); };
    m_historyWatches << connect(doc, &NuvPresentation::historyStepStarting, this, record)
                     << connect(doc, &NuvPresentation::historyRecordStarting, this, record);
}

void QPropertyDialog::recordVisit()
{
    const bool edited = m_bEdited;
    const QString oldStyle = edited && m_pAttribute ? changedRowsOnly(m_szUndoStyle) : QString();
    m_szUndoStyle.clear();
    m_bEdited = false;
    NuvPresentation* doc = m_pNode && m_pNode->m_pSlide ? m_pNode->m_pSlide->m_pPresentation : nullptr;
    if (oldStyle.isEmpty() || !doc)
        return;
    QDomDocument record;
    QDomElement history = record.createElement("history");
    SetXmlNodeValue(history, "type", "updnode");
    SetXmlNodeValue(history, "slideid", m_pNode->m_pSlide->m_pAttribute->attrValue("id", ""));
    record.appendChild(history);
    m_pNode->beginEndStyleHistory(history, oldStyle);
    if (history.hasChildNodes())
        doc->addHistory(GetNodeXml(history));
}
