#pragma once
// Pieces the slide and presentation template dialogs share: finding the
// template files of the media tree and turning each into a list entry.

#include <QFileInfo>
#include <QIcon>
#include <QList>
#include <QSize>

class QListWidget;

// Where the template's picture lies: the document element itself, which must
// be a "slide" (slide templates), or its first "slide" child (presentations).
enum class TempletIconHolder { RootSlide, FirstSlideChild };

// The picture of a template without one: a white 300 x 168 card with two
// black frames.
QIcon templetPlaceholderIcon();

// The files of folder matching the name filter (any case), in name order.
QList<QFileInfo> templetFiles(const QString& folder, const QString& filter);

// A sub-folder of a template folder and its template files.
struct TempletFolder
{
    QString name;
    QList<QFileInfo> files;
};

// The sub-folders of root (one level down, in name order) that hold files
// matching the filter.
QList<TempletFolder> templetFolders(const QString& root, const QString& filter);

// A frameless icon list for a tab page, laid out in the page's layout.
QListWidget* createTempletList(QWidget* page, const QSize& grid, const QSize& icon);

// Appends the entry that stands for no template: "Empty", with no text.
void addEmptyTempletEntry(QListWidget* list, const QString& title);

// Reads one template file (a qCompress frame of XML) and appends its entry:
// the file name less its last suffix, its picture (placeholder when it has
// none) and the whole text in Qt::UserRole. A file that cannot be read, does
// not inflate to XML or lacks the slide that holds the picture adds nothing
// and gives false.
bool addTempletEntry(QListWidget* list, const QFileInfo& file, TempletIconHolder holder, const QIcon& placeholder);

// Appends an entry for each file in order, then makes row 0 current.
void fillTempletList(QListWidget* list, const QList<QFileInfo>& files, TempletIconHolder holder,
                     const QIcon& placeholder);
