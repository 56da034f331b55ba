/*
 * Builds the slide template popup from a title and a tab widget, then fills the tabs with
 * initTemplet. m_listWidgets is kept index by index with the tabs, so setCurSel can map the
 * current tab to its list. addEmptyTab must run before any addTypeTab, because an empty title puts
 * entries on that first list. Sub-folders listed in m_typeFolders show the translated title at the
 * same index; others show their own name.
 */
#include "nuvslidetempletsetup.h"

#include "nuvpaths.h"
#include "nuvtempletfiles.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

const char* const kFolder = "/media/slide";
const char* const kFilter = "*.sld";

} // namespace

NuvSlideTempletSetup::NuvSlideTempletSetup(QWidget* parent)
    : QWidget(parent)
{
    setWindowFlags(Qt::Popup);
    setGeometry(0, 0, 505, 377);
    auto* title = new QLabel(tr("Slide Template"), this);
    m_pTabWidget = new QTabWidget(this);
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(2);
    layout->addWidget(title);
    layout->addWidget(m_pTabWidget);
    m_typeFolders << "3D Model" << "Chart Table" << "Image Wall" << "Navigation UI";
    m_typeTitles << tr("3D Model") << tr("Chart Table") << tr("Image Wall") << tr("Navigation UI");
    initTemplet();
}

NuvSlideTempletSetup::~NuvSlideTempletSetup() = default;

void NuvSlideTempletSetup::initTemplet()
{
    // Tabs are removed from last to first, each before its page is deleted, so the indexes still
    // to visit never shift.
    for (int i = m_pTabWidget->count() - 1; i >= 0; --i) {
        QWidget* page = m_pTabWidget->widget(i);
        m_pTabWidget->removeTab(i);
        delete page;
    }
    // The lists were children of the deleted pages, so their stale pointers are dropped here.
    m_listWidgets.clear();
    addEmptyTab();
    for (const TempletFolder& folder : templetFolders(file2LocalPath("", kFolder), kFilter)) {
        // For example, a folder named "Chart Table" gets its translated title, while an unknown
        // folder "Maps" shows as "Maps".
        const int known = m_typeFolders.indexOf(folder.name);
        addTypeTab(known >= 0 ? m_typeTitles.at(known) : folder.name, folder.path);
    }
}

void NuvSlideTempletSetup::addEmptyTab()
{
    m_listWidgets.append(addTab(tr("Common")));
    addEmptyTempletEntry(m_listWidgets.first(), tr("Empty"));
    const QString root = file2LocalPath("", kFolder);
    // An empty title sends the root folder's own templates to the Common list rather than a new
    // tab.
    if (NuvListFiller::hasFiles(root, kFilter))
        addTypeTab(QString(), root);
}

QListWidget* NuvSlideTempletSetup::addTab(QString title)
{
    auto* page = new QWidget(m_pTabWidget);
    auto* layout = new QHBoxLayout(page);
    layout->setContentsMargins(0, 9, 0, 0);
    QListWidget* list = createTempletList(page, QSize(152, 103), QSize(140, 78));
    // Every list shares one click slot, which reads the template text from the clicked item
    // itself.
    connect(list, &QListWidget::itemClicked, this, &NuvSlideTempletSetup::on_listWidget_itemClicked);
    m_pTabWidget->addTab(page, title);
    return list;
}

void NuvSlideTempletSetup::addTypeTab(const QString& title, const QString& folder)
{
    // Only a non-empty title creates and records a new list, which keeps m_listWidgets aligned
    // with the tabs.
    QListWidget* list = title.isEmpty() ? m_listWidgets.first() : addTab(title);
    if (!title.isEmpty())
        m_listWidgets.append(list);
    fillTempletList(list, folder, kFilter, TempletIconHolder::RootSlide);
}

void NuvSlideTempletSetup::setCurSel(int row)
{
    const int tab = m_pTabWidget->currentIndex();
    // A tab without a recorded list, or no current tab (-1), leaves the selection alone.
    if (tab >= 0 && tab < m_listWidgets.size())
        m_listWidgets.at(tab)->setCurrentRow(row);
}

void NuvSlideTempletSetup::on_listWidget_itemClicked(QListWidgetItem* item)
{
    // The popup is hidden before the signal is emitted, so the host's slots run with it already
    // closed.
    hide();
    emit addSlide(item->data(Qt::UserRole).toString());
}
