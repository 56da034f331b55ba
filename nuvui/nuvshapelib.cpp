#include "nuvshapelib.h"

#include "ui_nuvshapelib.h"

#include "nuvattribute.h"
#include "nuvfilegate.h"
#include "nuvpaths.h"
#include "nuvpolygondesign.h"
#include "nuvprompt.h"
#include "nuvshapeelement.h"
#include "nuvsysutil.h"
#include "nuvxmlutil.h"
#include "qpropertydialog.h"

#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QMenu>
#include <QPainter>
#include <QVBoxLayout>

namespace {

const char* const kShapesFolder = "/media/shapes";
const char* const kBasicFile = "basicshapes.txt";
const char* const kCustomFile = "customshapes.txt";

struct FixedEntry
{
    const char* icon; // empty: the blank, disabled cell
    const char* definition;
};

// The kinds of object the Basic page always starts with, in order.
const FixedEntry kFixedEntries[] = {
    {":/res/btn_3dtext.ico", "<text type='1'/>"},
    {":/res/btn_2dtext.ico", "<text type='0'/>"},
    {":/res/image.ico", "<image/>"},
    {":/res/3dmodel.ico", "<model3d/>"},
    {":/res/svg.ico", "<svgfile/>"},
    {"", ""},
    {":/res/cube.ico", "<shape3d type='cube'/>"},
    {":/res/roundcube.ico", "<shape3d type='roundcube'/>"},
    {":/res/sphere.ico", "<shape3d type='sphere'/>"},
    {":/res/cone.ico", "<shape3d type='cone'/>"},
    {":/res/cylinder.ico", "<shape3d type='cylinder'/>"},
    {":/res/tour.ico", "<shape3d type='tour'/>"},
    {":/res/particle fireworks.ico", "<particle type='Particle/Fireworks'/>"},
    {":/res/particle sun.ico", "<particle type='Particle/Sun'/>"},
    {":/res/particle space.ico", "<particle type='Particle/Space'/>"},
    {":/res/particle rain.ico", "<particle type='Particle/Rain'/>"},
    {":/res/particle snow.ico", "<particle type='Particle/Snow'/>"},
    {":/res/particle smoke.ico", "<particlemore/>"},
};

// The flat shape types a stored basic shape may have, as the edit dialog offers them.
const char* const kFlatShapeTypes[] = {"rect", "roundrect", "ellipse", "arc", "concavepolygon", "convexpolygon",
                                       "arrow"};

QString listFilePath(const QString& fileName)
{
    return file2LocalPath("", kShapesFolder) + fileName;
}

QString definitionOf(const QListWidgetItem* entry)
{
    return entry->data(Qt::UserRole).toString();
}

// The attributes of a definition's root element; none when it is not XML.
void readDefinition(const QString& definition, NuvAttribute& attributes)
{
    QMap<QString, QString> values;
    getXmlAttribute(definition, values);
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        attributes.setAttrValue(it.key(), it.value());
}

// One element named tag carrying the set's pairs in key order, as compact
// XML text; the icon's box size is no part of a stored shape.
QString definitionText(const QString& tag, const NuvAttribute& attributes)
{
    QDomDocument doc;
    QDomElement element = doc.createElement(tag);
    for (auto it = attributes.begin(); it != attributes.end(); ++it)
        if (it.key() != "width" && it.key() != "height")
            element.setAttribute(it.key(), it.value());
    doc.appendChild(element);
    return doc.toString(-1).trimmed();
}

} // namespace

NuvShapeLib::NuvShapeLib(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui_NuvShapeLib)
    , m_nIconSize(50)
{
    ui->setupUi(this);
    ui->textshpelib->setChild();
    ui->svglib->setChild();
    prepareList(ui->listbasicshape);
    loadBasicShape();
    prepareList(ui->listcustomshape);
    loadCustomShape();
    connect(ui->listbasicshape, &NuvListWidget::showCOntextMenu, this, &NuvShapeLib::on_show_context);
    connect(ui->listcustomshape, &NuvListWidget::showCOntextMenu, this, &NuvShapeLib::on_show_context);
}

NuvShapeLib::~NuvShapeLib()
{
    delete ui;
}

void NuvShapeLib::prepareList(QListWidget* list)
{
    list->setIconSize(QSize(m_nIconSize, m_nIconSize));
    list->setGridSize(QSize(m_nIconSize + 1, m_nIconSize + 1));
    list->setDragEnabled(true);
    list->setDropIndicatorShown(true);
}

void NuvShapeLib::loadBasicShape()
{
    for (const FixedEntry& fixed : kFixedEntries) {
        auto* entry = new QListWidgetItem(ui->listbasicshape);
        if (*fixed.icon) {
            entry->setData(Qt::UserRole, QString::fromLatin1(fixed.definition));
            entry->setIcon(QIcon(QString::fromLatin1(fixed.icon)));
        } else {
            entry->setFlags(entry->flags() & ~Qt::ItemIsEnabled);
        }
    }
    loadStoredShapes(ui->listbasicshape, kBasicFile, false);
}

void NuvShapeLib::loadCustomShape()
{
    loadStoredShapes(ui->listcustomshape, kCustomFile, true);
}

// Appends one entry per line, blank lines too: a zero-byte file is one
// empty definition. Only a missing file shows none.
void NuvShapeLib::loadStoredShapes(QListWidget* list, const QString& fileName, bool isCustom)
{
    QByteArray bytes;
    if (NuvFileGate::read(listFilePath(fileName), NuvFileGate::kLargestPreset, bytes) != NuvFileGate::Opened)
        return;
    const int end = bytes.indexOf('\0');
    if (end >= 0)
        bytes.truncate(end);
    for (const QString& line : QString::fromUtf8(bytes).split('\n')) {
        auto* entry = new QListWidgetItem(list);
        entry->setData(Qt::UserRole, line);
        NuvAttribute attributes;
        readDefinition(line, attributes);
        entry->setIcon(getShapeIcon(&attributes, isCustom));
    }
}

bool NuvShapeLib::saveBasicShape()
{
    return saveStoredShapes(ui->listbasicshape, kBasicFile, "<basicshape");
}

bool NuvShapeLib::saveCustomShape()
{
    return saveStoredShapes(ui->listcustomshape, kCustomFile, QString());
}

// Writes the page's definitions one a line, in UTF-8 as they are read.
// Empty definitions after the first written one keep their lines, so that
// what is saved loads back as the same entries; those before it would only
// be blank lines ahead of it and are left out. With no definition left the
// file is removed, so that a deleted last shape stays deleted and no empty
// entry takes its place.
bool NuvShapeLib::saveStoredShapes(QListWidget* list, const QString& fileName, const QString& onlyPrefix)
{
    QString text;
    for (int row = 0; row < list->count(); ++row) {
        const QString definition = definitionOf(list->item(row));
        if (!definition.startsWith(onlyPrefix))
            continue;
        if (!text.isEmpty())
            text += '\n';
        text += definition;
    }
    const QString path = listFilePath(fileName);
    QString error;
    if (text.isEmpty()) {
        QFile file(path);
        if (!file.exists() || file.remove())
            return true;
        error = file.errorString();
    } else {
        QDir().mkpath(QFileInfo(path).absolutePath());
        if (writeFileSafely(path, text.toUtf8(), &error))
            return true;
    }
    nuvWarning(this, QString(), tr("The shape list %1 could not be saved.\n%2").arg(QDir::toNativeSeparators(path), error));
    return false;
}

QPixmap NuvShapeLib::shapePicture(const QPainterPath& outline, int iconSize)
{
    QPixmap picture(iconSize, iconSize);
    picture.fill(QColor(0, 0, 0, 0));
    if (outline.isEmpty())
        return picture;
    const int room = iconSize - 10;
    const QRectF bounds = outline.boundingRect();
    // A whole factor keeps the edges on whole pixels; an outline under one
    // unit would otherwise have no divisor.
    const int side = qMax(1, int(qMax(bounds.width(), bounds.height())));
    const int scale = qMax(1, room / side);
    QPainterPath placed = QTransform::fromScale(scale, -scale).map(outline);
    placed.translate(-placed.boundingRect().topLeft());
    QPainter painter(&picture);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    painter.translate(5, 5);
    painter.fillPath(placed, QColor(240, 240, 240));
    painter.strokePath(placed, QPen(QColor(80, 80, 80), 2));
    return picture;
}

QIcon NuvShapeLib::getShapeIcon(NuvAttribute* attributes, bool isCustom)
{
    attributes->setIntValue("width", m_nIconSize - 10);
    attributes->setIntValue("height", m_nIconSize - 10);
    if (isCustom)
        attributes->setAttrValue("shapetype", "custom");
    QPainterPath outline;
    NuvShapeElement::getElementPath(attributes, outline);
    return QIcon(shapePicture(outline, m_nIconSize));
}

void NuvShapeLib::loadObjectLibrary()
{
}

void NuvShapeLib::on_show_context(QPoint pos)
{
    auto* list = qobject_cast<QListWidget*>(sender());
    if (!m_pMenu)
        m_pMenu = new QMenu(this);
    m_pMenu->clear();
    m_pEditAction = nullptr;
    if (list == ui->listbasicshape) {
        m_pMenu->addAction(tr("Add Shape"), this, &NuvShapeLib::editShape);
        m_pEditAction = m_pMenu->addAction(tr("Edit Shape"), this, &NuvShapeLib::editShape);
        m_pMenu->addAction(tr("Delete Shape"), this, &NuvShapeLib::deleteShape);
    } else if (list == ui->listcustomshape) {
        m_pMenu->addAction(tr("Add Shape"), this, &NuvShapeLib::editCustomShape);
        m_pEditAction = m_pMenu->addAction(tr("Edit Shape"), this, &NuvShapeLib::editCustomShape);
        m_pMenu->addAction(tr("Delete Shape"), this, &NuvShapeLib::deleteCustomShape);
    } else {
        return;
    }
    // The press that asked for the menu happened on the list's viewport.
    m_pMenu->popup(list->viewport()->mapToGlobal(pos));
}

QListWidgetItem* NuvShapeLib::entryToEdit(QListWidget* list) const
{
    // Decided by the action itself, not its text, so every language edits.
    const bool edit = m_pEditAction && sender() == m_pEditAction;
    return edit ? list->currentItem() : nullptr;
}

// Gives the definition to the entry (a new one at the end when entry is
// null), redraws its icon and stores the page.
void NuvShapeLib::storeDefinition(QListWidget* list, QListWidgetItem* entry, const QString& definition,
                                  NuvAttribute& attributes, bool isCustom)
{
    if (!entry)
        entry = new QListWidgetItem(list);
    entry->setData(Qt::UserRole, definition);
    entry->setIcon(getShapeIcon(&attributes, isCustom));
    if (isCustom)
        saveCustomShape();
    else
        saveBasicShape();
}

void NuvShapeLib::editShape()
{
    QListWidgetItem* entry = entryToEdit(ui->listbasicshape);
    QDialog dialog(this);
    dialog.setWindowTitle("Shape Property");
    auto* layout = new QVBoxLayout(&dialog);
    auto* types = new QComboBox(&dialog);
    types->setObjectName("cmb_shapetype");
    for (const char* type : kFlatShapeTypes)
        types->addItem(QString::fromLatin1(type));
    auto* editor = new QPropertyDialog(&dialog, false);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, Qt::Horizontal, &dialog);
    connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    layout->addWidget(types);
    layout->addWidget(editor);
    layout->addWidget(buttons);

    NuvAttribute attributes;
    if (entry)
        readDefinition(definitionOf(entry), attributes);
    if (attributes.count() == 0)
        attributes.setAttrValue("shapetype", "rect");
    types->setCurrentIndex(types->findText(attributes.attrValue("shapetype", "rect"), Qt::MatchExactly | Qt::MatchCaseSensitive));
    editor->initial(&attributes);
    // Connected only now, so that showing the stored type rebuilds nothing.
    connect(types, qOverload<int>(&QComboBox::currentIndexChanged), editor,
            [types, editor](int index) { editor->on_shapetype_change(types->itemText(index)); });
    if (nuvExec(&dialog) != QDialog::Accepted)
        return;
    storeDefinition(ui->listbasicshape, entry, definitionText("basicshape", attributes), attributes, false);
}

void NuvShapeLib::editCustomShape()
{
    QListWidgetItem* entry = entryToEdit(ui->listcustomshape);
    NuvAttribute attributes;
    NuvPolygonDesign designer(this);
    if (entry) {
        readDefinition(definitionOf(entry), attributes);
        if (attributes.count() > 0)
            designer.setElement(&attributes);
    }
    designer.setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint | Qt::CustomizeWindowHint);
    // A design without a polygon has nothing to show or add: as Cancel.
    if (nuvExec(&designer) != QDialog::Accepted || designer.m_polygons.isEmpty())
        return;
    attributes.clear();
    for (int i = 0; i < designer.m_polygons.size(); ++i)
        attributes.setAttrValue(QString("polygon%1").arg(i), designer.m_polygons.at(i));
    storeDefinition(ui->listcustomshape, entry, definitionText("customshape", attributes), attributes, true);
}

void NuvShapeLib::deleteShape()
{
    if (QListWidgetItem* entry = ui->listbasicshape->currentItem()) {
        delete entry;
        saveBasicShape();
    }
}

void NuvShapeLib::deleteCustomShape()
{
    if (QListWidgetItem* entry = ui->listcustomshape->currentItem()) {
        delete entry;
        saveCustomShape();
    }
}
