#include "nuvtempletfiles.h"

#include "nuvfilegate.h"
#include "nuvslide.h"
#include "nuvxmlutil.h"

#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPainter>

namespace {

// The element whose "icon" child is the template's picture; null when the
// text has none where its kind needs one.
QDomElement iconHolder(const QDomDocument& doc, TempletIconHolder holder)
{
    const QDomElement root = doc.documentElement();
    if (holder == TempletIconHolder::RootSlide)
        return root.tagName() == "slide" ? root : QDomElement();
    return root.firstChildElement("slide");
}

QIcon templetIcon(const QDomElement& slide, const QIcon& placeholder)
{
    if (slide.firstChildElement("icon").isNull())
        return placeholder;
    return QIcon(QPixmap::fromImage(NuvSlide::thumbnailOf(slide)));
}

} // namespace

QIcon templetPlaceholderIcon()
{
    QImage card(300, 168, QImage::Format_RGB32);
    card.fill(Qt::white);
    QPainter painter(&card);
    painter.setPen(QPen(Qt::black, 1));
    painter.drawRect(QRect(QPoint(0, 0), QPoint(card.width() - 3, card.height() - 3)));
    painter.drawRect(QRect(QPoint(30, 30), QPoint(card.width() - 31, card.height() - 31)));
    painter.end();
    return QIcon(QPixmap::fromImage(card));
}

QList<QFileInfo> templetFiles(const QString& folder, const QString& filter)
{
    return QDir(folder).entryInfoList({filter}, QDir::Files, QDir::Name);
}

QList<TempletFolder> templetFolders(const QString& root, const QString& filter)
{
    const int rootLength = QDir(root).absolutePath().length();
    QList<TempletFolder> folders;
    for (const QFileInfo& entry : QDir(root).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        if (entry.absoluteFilePath().length() <= rootLength)
            continue;
        const QList<QFileInfo> files = templetFiles(entry.absoluteFilePath(), filter);
        if (!files.isEmpty())
            folders.append({entry.fileName(), files});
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
    page->layout()->addWidget(list);
    return list;
}

void addEmptyTempletEntry(QListWidget* list, const QString& title)
{
    auto* entry = new QListWidgetItem(QIcon(":/res/Empty.PNG"), title);
    entry->setData(Qt::UserRole, QString());
    entry->setFlags(entry->flags() & ~Qt::ItemIsDragEnabled);
    list->addItem(entry);
}

bool addTempletEntry(QListWidget* list, const QFileInfo& file, TempletIconHolder holder, const QIcon& placeholder)
{
    QByteArray bytes;
    if (NuvFileGate::read(file.absoluteFilePath(), NuvFileGate::kLargestTemplate, bytes) != NuvFileGate::Opened)
        return false;
    const QString text = unpackXmlFrame(bytes);
    QDomDocument doc;
    if (!parseXml(text, doc))
        return false;
    const QDomElement slide = iconHolder(doc, holder);
    if (slide.isNull())
        return false;
    auto* entry = new QListWidgetItem(templetIcon(slide, placeholder), file.completeBaseName(), list);
    entry->setData(Qt::UserRole, text);
    entry->setFlags(entry->flags() & ~Qt::ItemIsDragEnabled);
    return true;
}

void fillTempletList(QListWidget* list, const QList<QFileInfo>& files, TempletIconHolder holder,
                     const QIcon& placeholder)
{
    for (const QFileInfo& file : files)
        addTempletEntry(list, file, holder, placeholder);
    list->setCurrentRow(0);
}
