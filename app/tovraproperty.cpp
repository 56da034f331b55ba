#include "tovraproperty.h"

#include "kvtpresetfile.h"
#include "tovramain.h"

#include "nuvhistory.h"
#include "nuvlightnode.h"
#include "nuvmanipulator.h"
#include "nuvnode.h"
#include "nuvpaths.h"
#include "nuvpresentation.h"
#include "nuvprompt.h"
#include "nuvstrutil.h"
#include "nuvtextelement.h"
#include "nuvxmlutil.h"
#include "qogreglwidget.h"

#include <QAction>
#include <QDir>
#include <QDomDocument>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>

namespace {

QListWidget* makeIconList(QWidget* parent)
{
    auto* list = new QListWidget(parent);
    list->setViewMode(QListView::IconMode);
    list->setIconSize(QSize(64, 64));
    list->setResizeMode(QListView::Adjust);
    list->setMovement(QListView::Static);
    return list;
}

} // namespace

TovraProperty::TovraProperty(QWidget* parent) : QDockWidget(parent)
{
    setObjectName("TovraProperty");
    setWindowTitle(tr("Properties"));
    auto* tabs = new QTabWidget(this);
    tabs->setObjectName("tabWidget");

    auto* styles = new QWidget(tabs);
    auto* stylesLayout = new QVBoxLayout(styles);
    m_pShapeStyles = makeIconList(styles);
    m_pShapeStyles->setObjectName("lst_shapestyle");
    m_pTextStyles = makeIconList(styles);
    m_pTextStyles->setObjectName("lst_textstyle");
    m_pObjectLibrary = new QTabWidget(styles);
    m_pObjectLibrary->setObjectName("tab_objectlibrary");
    stylesLayout->addWidget(new QLabel(tr("Shape Styles"), styles));
    stylesLayout->addWidget(m_pShapeStyles);
    stylesLayout->addWidget(new QLabel(tr("Text Styles"), styles));
    stylesLayout->addWidget(m_pTextStyles);
    stylesLayout->addWidget(new QLabel(tr("Object Library"), styles));
    stylesLayout->addWidget(m_pObjectLibrary, 1);
    tabs->addTab(styles, tr("Styles"));

    auto* light = new QWidget(tabs);
    auto* lightLayout = new QVBoxLayout(light);
    m_pEditLight = new QPushButton(tr("Edit Light"), light);
    m_pEditLight->setObjectName("btn_EditLight");
    m_pEditLight->setCheckable(true);
    lightLayout->addWidget(m_pEditLight);
    for (int i = 0; i < 3; ++i) {
        m_lightGroups[i] = new QGroupBox(tr("Light %1").arg(i + 1), light);
        m_lightGroups[i]->setObjectName(QString("grp_light%1").arg(i + 1));
        m_lightGroups[i]->setCheckable(true);
        m_lightGroups[i]->setEnabled(false);
        lightLayout->addWidget(m_lightGroups[i]);
    }
    lightLayout->addStretch(1);
    tabs->addTab(light, tr("Light"));
    setWidget(tabs);

    connect(m_pEditLight, &QPushButton::toggled, this, [this](bool on) {
        QOgreGLWidget* view = g_pMain ? g_pMain->m_pOgreWidget : nullptr;
        if (!view || !view->m_pManipulator)
            return;
        view->m_pManipulator->setEditLight(on);
        for (QGroupBox* group : m_lightGroups)
            group->setEnabled(on && view->m_pPresentation);
    });
    if (g_pMain && g_pMain->m_pOgreWidget)
        connect(g_pMain->m_pOgreWidget->m_pManipulator, &NuvManipulator::formatingStyle, this,
                &TovraProperty::on_formatingStyle);
}

void TovraProperty::fillPresetList(QListWidget* list, const QString& pattern, const QString& payload)
{
    list->clear();
    const QDir folder(file2LocalPath("", "/media/styles"));
    for (const QFileInfo& file : folder.entryInfoList({pattern}, QDir::Files, QDir::Name)) {
        KvtPresetFile preset;
        if (!preset.read(file.absoluteFilePath()))
            continue;
        auto* item = new QListWidgetItem(QIcon(QPixmap::fromImage(preset.icon)), QString(), list);
        item->setToolTip(file.completeBaseName());
        item->setData(Qt::UserRole, preset.attribute(payload));
    }
}

void TovraProperty::loadShapeStyle()
{
    fillPresetList(m_pShapeStyles, "*.shapestyle", "style");
}

void TovraProperty::loadTextStyle()
{
    fillPresetList(m_pTextStyles, "*.textstyle", "style");
}

QListWidget* TovraProperty::libraryTab(const QString& folder, const QString& title)
{
    const QFileInfoList files = QDir(folder).entryInfoList({"*.nodetemplate"}, QDir::Files, QDir::Name);
    auto* list = makeIconList(m_pObjectLibrary);
    for (const QFileInfo& file : files) {
        KvtPresetFile preset;
        if (!preset.read(file.absoluteFilePath()))
            continue;
        auto* item = new QListWidgetItem(QIcon(QPixmap::fromImage(preset.icon)), QString(), list);
        item->setToolTip(file.completeBaseName());
        item->setData(Qt::UserRole, preset.attribute("node"));
    }
    m_pObjectLibrary->addTab(list, title);
    return list;
}

void TovraProperty::loadObjectLibrary()
{
    while (m_pObjectLibrary->count() > 0) {
        QWidget* page = m_pObjectLibrary->widget(0);
        m_pObjectLibrary->removeTab(0);
        delete page;
    }
    const QString root = file2LocalPath("", "/media/nodes");
    QDir().mkpath(root);
    if (!QDir(root).entryList({"*.nodetemplate"}, QDir::Files).isEmpty())
        libraryTab(root, tr("Common"));
    for (const QFileInfo& sub : QDir(root).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name))
        libraryTab(sub.absoluteFilePath(), sub.fileName());
}

void TovraProperty::leaveLightEditing()
{
    const QSignalBlocker block(m_pEditLight);
    m_pEditLight->setChecked(false);
    QOgreGLWidget* view = g_pMain ? g_pMain->m_pOgreWidget : nullptr;
    if (view && view->m_pManipulator)
        view->m_pManipulator->setEditLight(false);
    for (QGroupBox* group : m_lightGroups)
        group->setEnabled(false);
}

void TovraProperty::showLights(NuvPresentation* document)
{
    for (int i = 0; i < 3 && i < document->m_lights.size(); ++i) {
        const QSignalBlocker block(m_lightGroups[i]);
        m_lightGroups[i]->setChecked(document->m_lights[i]->m_bEnabled);
    }
}

void TovraProperty::setPresentation(NuvPresentation* document)
{
    leaveLightEditing();
    if (document)
        showLights(document);
}

void TovraProperty::cancelEditLight()
{
    QOgreGLWidget* view = g_pMain ? g_pMain->m_pOgreWidget : nullptr;
    if (view && view->m_pManipulator && view->m_pManipulator->m_bEditLight)
        leaveLightEditing();
}

void TovraProperty::on_btn_BackGround()
{
    auto* action = qobject_cast<QAction*>(sender());
    NuvPresentation* doc = g_pMain ? g_pMain->m_pPresentation : nullptr;
    if (!action || !doc)
        return;
    const QString kind = action->text();
    QString define;
    if (kind == tr("Color")) {
        const QColor c = nuvGetColor(Qt::black, this, tr("Background Color"));
        if (!c.isValid())
            return;
        define = QString("<node backgroundtype='color' backgroundcolor='%1,%2,%3,1'/>")
                     .arg(c.redF()).arg(c.greenF()).arg(c.blueF());
    } else if (kind == tr("Gradient")) {
        define = "<node backgroundtype='gradient'/>";
    } else if (kind == tr("Image")) {
        QString file = nuvGetOpenFileName(this, tr("Background Image"), getLastOpenPath(2, ""),
                                          tr("Images (*.png *.jpg *.jpeg *.bmp)"));
        if (file.isEmpty())
            return;
        setLastOpenPath(2, file);
        local2RelativePath(file);
        define = QString("<node backgroundtype='image' backgroundimage='%1'/>").arg(escape(file));
    } else {
        return; // sky and dynamic backgrounds have their own dialog
    }
    doc->SetBackGround(define, false);
}

void TovraProperty::setStyle(QString style, bool textFormat)
{
    QOgreGLWidget* view = g_pMain ? g_pMain->m_pOgreWidget : nullptr;
    NuvPresentation* doc = view ? view->m_pPresentation : nullptr;
    NuvSlide* slide = doc ? doc->currentSlide() : nullptr;
    if (!slide || view->m_bBusy || view->m_pManipulator->m_selNodes.isEmpty())
        return;
    QDomDocument h;
    QDomNode record = NuvHistory::newRecord(h, "updnode", slide);
    for (NuvNode* node : view->m_pManipulator->m_selNodes) {
        if (textFormat && node->m_pText) {
            QString before = style;
            node->fillStyleDefine(before);
            node->setStyleDefine(style);
            QString after = style;
            node->fillStyleDefine(after);
            node->beginEndStyleHistory(record, before, after);
        } else {
            node->beginEndStyleHistory(record, style);
            node->setStyleDefine(style);
        }
    }
    doc->addHistory(GetNodeXml(record));
}

void TovraProperty::on_formatingStyle()
{
    QOgreGLWidget* view = g_pMain ? g_pMain->m_pOgreWidget : nullptr;
    NuvManipulator* m = view ? view->m_pManipulator : nullptr;
    if (!m || m->m_selNodes.isEmpty() || m->m_szFormatStyle.isEmpty())
        return;
    const QVector<NuvNode*>& nodes = m->m_selNodes;
    auto isBase = [](const NuvNode* n) { return n->type() == QLatin1String("basenode"); };
    // A character selection under edit takes only a style copied from characters.
    const bool editingCharacters =
        nodes.size() == 1 && isBase(nodes[0]) && nodes[0]->m_pText && nodes[0]->m_pText->isEditSelStr();
    if (m->m_szFormatKind == QLatin1String("textstr")) {
        if (editingCharacters)
            setStyle(m->m_szFormatStyle, true);
    } else if (m->m_szFormatKind == QLatin1String("textshape")) {
        if (!editingCharacters && std::all_of(nodes.begin(), nodes.end(), isBase))
            setStyle(m->m_szFormatStyle, false);
    }
}
