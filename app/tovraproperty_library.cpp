// Style presets and the node-template library of the Styles page.
#include "tovraproperty.h"

#include "kvtpresetfile.h"
#include "ui_tovraproperty.h"

#include "nuvpaths.h"

#include <QDir>

namespace {

void addPresetItem(QListWidget* list, const QFileInfo& file, const QString& payload)
{
    KvtPresetFile preset;
    if (!preset.read(file.absoluteFilePath()))
        return;
    auto* item = new QListWidgetItem(QIcon(QPixmap::fromImage(preset.icon)), QString(), list);
    item->setToolTip(file.completeBaseName());
    item->setData(Qt::UserRole, preset.attribute(payload));
}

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

void TovraProperty::fillPresetList(QListWidget* list, const QString& pattern)
{
    list->clear();
    const QDir folder(file2LocalPath("", "/media/styles"));
    for (const QFileInfo& file : folder.entryInfoList({pattern}, QDir::Files, QDir::Name))
        addPresetItem(list, file, "style");
}

void TovraProperty::loadShapeStyle()
{
    fillPresetList(m_pUi->listShapeStyle, "*.shapestyle");
}

void TovraProperty::loadTextStyle()
{
    fillPresetList(m_pUi->listTextStyle, "*.textstyle");
}

void TovraProperty::addNodeTypeTab(QString title, const QIcon& icon, QList<QFileInfo>& files)
{
    QListWidget* list = makeIconList(m_pUi->tabNodeTemplate);
    for (const QFileInfo& file : files)
        addPresetItem(list, file, "node");
    m_pUi->tabNodeTemplate->addTab(list, icon, title);
}

void TovraProperty::loadObjectLibrary()
{
    QTabWidget* library = m_pUi->tabNodeTemplate;
    while (library->count() > 0) {
        QWidget* page = library->widget(0);
        library->removeTab(0);
        delete page;
    }
    const QString root = file2LocalPath("", "/media/nodes");
    QDir().mkpath(root);
    const auto templatesIn = [](const QString& folder) {
        return QDir(folder).entryInfoList({"*.nodetemplate"}, QDir::Files, QDir::Name);
    };
    QList<QFileInfo> common = templatesIn(root);
    if (!common.isEmpty())
        addNodeTypeTab(tr("Common"), QIcon(), common);
    for (const QFileInfo& sub : QDir(root).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        QList<QFileInfo> files = templatesIn(sub.absoluteFilePath());
        addNodeTypeTab(sub.fileName(), QIcon(), files);
    }
}

// The category icons and titles arrive with the full library.
QIcon TovraProperty::getIconName(const QString&)
{
    return QIcon();
}

QString TovraProperty::getTransName(const QString&)
{
    return QString();
}

// Applying presets and templates arrives with the full library.
void TovraProperty::on_listShapeStyle_itemClicked(QListWidgetItem*) {}
void TovraProperty::on_listTextStyle_itemClicked(QListWidgetItem*) {}
void TovraProperty::on_listWidget_itemClicked(QListWidgetItem*) {}
