/*
 * Builds a dialog of tabbed template lists and hands back the text stored with the picked entry.
 * The constructor runs initTemplet once. It adds the "Common" tab first, then one tab for each
 * folder that templetFolders finds under the presentation media folder. Each new tab's list is
 * appended to m_listWidgets in the order its tab is added, so list i belongs to tab i, and accept
 * relies on that to find the current list. Templates lying directly in the root folder go onto the
 * Common list rather than a tab of their own.
 */
#include "nuvpresentationtempletsetup.h"

#include "ui_nuvpresentationtempletsetup.h"

#include "nuvpaths.h"
#include "nuvprompt.h"
#include "nuvtempletfiles.h"

#include <QHBoxLayout>
#include <QListWidget>

namespace {

const char* const kFolder = "/media/presentation";
const char* const kFilter = "*.nuv";

} // namespace

NuvPresentationTempletSetup::NuvPresentationTempletSetup(QWidget* parent)
    : QDialog(parent)
    , m_pUi(new Ui_NuvPresentationTempletSetup)
{
    m_pUi->setupUi(this);
    initTemplet();
}

NuvPresentationTempletSetup::~NuvPresentationTempletSetup()
{
    delete m_pUi;
}

void NuvPresentationTempletSetup::initTemplet()
{
    addEmptyTab();
    for (const TempletFolder& folder : templetFolders(file2LocalPath("", kFolder), kFilter))
        addTypeTab(folder.name, folder.path);
}

void NuvPresentationTempletSetup::addEmptyTab()
{
    // Must run before any addTypeTab call, because an empty title there writes into
    // m_listWidgets.first().
    m_listWidgets.append(addTab(tr("Common")));
    addEmptyTempletEntry(m_listWidgets.first(), tr("Empty"));
    const QString root = file2LocalPath("", kFolder);
    if (NuvListFiller::hasFiles(root, kFilter))
        addTypeTab(QString(), root);
}

QListWidget* NuvPresentationTempletSetup::addTab(QString title)
{
    auto* page = new QWidget;
    auto* layout = new QHBoxLayout(page);
    layout->setContentsMargins(2, 2, 2, 2);
    QListWidget* list = createTempletList(page, QSize(112, 81), QSize(100, 56));
    m_pUi->tabWidget->addTab(page, title);
    return list;
}

void NuvPresentationTempletSetup::addTypeTab(const QString& title, const QString& folder)
{
    // An empty title reuses the Common list, which already has its tab and its slot in
    // m_listWidgets, so only new lists are appended and the index still matches the tab index.
    QListWidget* list = title.isEmpty() ? m_listWidgets.first() : addTab(title);
    if (!title.isEmpty())
        m_listWidgets.append(list);
    fillTempletList(list, folder, kFilter, TempletIconHolder::FirstSlideChild);
    connect(list, &QListWidget::itemDoubleClicked, this, &NuvPresentationTempletSetup::accept);
}

void NuvPresentationTempletSetup::accept()
{
    const int tab = m_pUi->tabWidget->currentIndex();
    if (tab < 0 || tab >= m_listWidgets.size()) {
        nuvInformation(this, QString(), tr("Please select a presentation template type"));
        return;
    }
    QListWidgetItem* item = m_listWidgets.at(tab)->currentItem();
    if (!item) {
        nuvInformation(this, QString(), tr("Please select a presentation template"));
        return;
    }
    // The entry's Qt::UserRole data is taken as it is; the "Empty" entry gives whatever
    // addEmptyTempletEntry stored there.
    m_szTemplet = item->data(Qt::UserRole).toString();
    QDialog::accept();
}
