/*
 * Helpers shared by the template pickers. templetFolders finds sub-folders holding matching files,
 * createTempletList makes an icon-mode list on a page, addEmptyTempletEntry adds the fixed "Empty"
 * item, and fillTempletList has NuvListFiller read each file through templetEntry. templetEntry
 * reads at most kLargestTemplate bytes, unpacks and parses the XML, and finds the slide element
 * the kind needs. It then returns an entry with the file's name, a picture and the full text; a
 * file that fails any step gives no entry.
 */
#include "nuvtempletfiles.h"

#include "nuvfilegate.h"
#include "nuvslide.h"
#include "nuvxmlutil.h"

#include <QDir>
#include <QDomDocument>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPainter>

namespace {

// The element whose "icon" child is the template's picture; null when the
// text has none where its kind needs one.
QDomElement iconHolder(const QDomDocument& doc, TempletIconHolder holder)
{
    const QDomElement root = doc.documentElement();
    // For RootSlide the document element itself must be <slide>; other kinds take the root's first
    // <slide> child.
    if (holder == TempletIconHolder::RootSlide)
        return root.tagName() == "slide" ? root : QDomElement();
    return root.firstChildElement("slide");
}

QImage paintPlaceholder()
{
    QImage card(300, 168, QImage::Format_RGB32);
    card.fill(Qt::white);
    QPainter painter(&card);
    painter.setPen(QPen(Qt::black, 1));
    // QRect(QPoint, QPoint) is inclusive, so on the 300 x 168 card the outer frame runs from (0,
    // 0) to (297, 165) and the inner one from (30, 30) to (269, 136).
    painter.drawRect(QRect(QPoint(0, 0), QPoint(card.width() - 3, card.height() - 3)));
    painter.drawRect(QRect(QPoint(30, 30), QPoint(card.width() - 31, card.height() - 31)));
    painter.end();
    return card;
}

// One picture for every template without one, so they share its icon.
QImage placeholder()
{
    // A function-local static, painted once on the first call.
    static const QImage card = paintPlaceholder();
    return card;
}

QImage templetPicture(const QDomElement& slide, const QSize& iconSize)
{
    // A slide without an icon child gets the shared placeholder instead of a thumbnail.
    if (slide.firstChildElement("icon").isNull())
        return placeholder();
    return NuvSlide::thumbnailOf(slide, iconSize);
}

} // namespace

QList<TempletFolder> templetFolders(const QString& root, const QString& filter)
{
    // Sub-folders must have a path longer than the root's; others are skipped.
    const int rootLength = QDir(root).absolutePath().length();
    QList<TempletFolder> folders;
    for (const QFileInfo& entry : QDir(root).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        if (entry.absoluteFilePath().length() <= rootLength)
            continue;
        if (NuvListFiller::hasFiles(entry.absoluteFilePath(), filter))
            folders.append({entry.fileName(), entry.absoluteFilePath()});
    }
    return folders;
}

QListWidget* createTempletList(QWidget* page, const QSize& grid, const QSize& icon)
{
    auto* list = new QListWidget(page);
    list->setFrameStyle(0);
    list->setViewMode(QListView::IconMode);
    list->setWordWrap(true);
    list->setResizeMode(QListView::Adjust);
    list->setGridSize(grid);
    list->setIconSize(icon);
    // The page must already have a layout; addTab gives it a QHBoxLayout before calling here.
    page->layout()->addWidget(list);
    return list;
}

void addEmptyTempletEntry(QListWidget* list, const QString& title)
{
    auto* entry = new QListWidgetItem(QIcon(":/res/Empty.PNG"), title);
    // The empty text is what a click hands on as the template for "Empty".
    entry->setData(Qt::UserRole, QString());
    // The Empty entry cannot be dragged out.
    entry->setFlags(entry->flags() & ~Qt::ItemIsDragEnabled);
    list->addItem(entry);
}

std::optional<NuvListFiller::Entry> templetEntry(const QString& path, TempletIconHolder holder, const QSize& iconSize)
{
    QByteArray bytes;
    if (NuvFileGate::read(path, NuvFileGate::kLargestTemplate, bytes) != NuvFileGate::Opened)
        return std::nullopt;
    const QString text = unpackXmlFrame(bytes);
    QDomDocument doc;
    if (!parseXml(text, doc))
        return std::nullopt;
    const QDomElement slide = iconHolder(doc, holder);
    if (slide.isNull())
        return std::nullopt;
    // The name is the file name without its last suffix, so "a.b.sld" shows as "a.b".
    return NuvListFiller::Entry{QFileInfo(path).completeBaseName(), templetPicture(slide, iconSize), text};
}

void fillTempletList(QListWidget* list, const QString& folder, const QString& filter, TempletIconHolder holder)
{
    const auto reader = [holder](const QString& path, const QSize& iconSize) {
        return templetEntry(path, holder, iconSize);
    };
    NuvListFiller* filler = NuvListFiller::fill(list, folder, filter, false, reader);
    const auto firstCurrent = [list] {
        if (list->currentRow() < 0)
            list->setCurrentRow(0);
    };
    // Entries arrive in the background. Each batch makes row 0 current if the list still has no
    // current row, and the direct call covers items already present, such as Empty.
    QObject::connect(filler, &NuvListFiller::entriesAdded, list, firstCurrent);
    firstCurrent();
}
