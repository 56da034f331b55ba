#pragma once
// What the slide and presentation template dialogs share: finding the
// template folders of the media tree and filling a list from one.

#include "nuvlistfiller.h"

#include <QList>
#include <QSize>
#include <QString>

#include <optional>

class QListWidget;
class QWidget;

// Where the template's picture lies: the document element itself, which must
// be a "slide" (slide templates), or its first "slide" child (presentations).
enum class TempletIconHolder { RootSlide, FirstSlideChild };

// A sub-folder of a template folder.
struct TempletFolder
{
    QString name;
    QString path;
};

// The sub-folders of root (one level down, in name order) that hold files
// matching the filter.
QList<TempletFolder> templetFolders(const QString& root, const QString& filter);

// A frameless icon list for a tab page, laid out in the page's layout.
QListWidget* createTempletList(QWidget* page, const QSize& grid, const QSize& icon);

// Appends the entry that stands for no template: "Empty", with no text.
void addEmptyTempletEntry(QListWidget* list, const QString& title);

// The entry of one template file (a qCompress frame of XML): the file name
// less its last suffix, its picture at no more than iconSize (a white
// 300 x 168 card with two black frames when it has none) and the whole text
// as the value. Nothing for a file that cannot be read, does not inflate to
// XML or lacks the slide that holds the picture. Safe on any thread.
std::optional<NuvListFiller::Entry> templetEntry(const QString& path, TempletIconHolder holder, const QSize& iconSize);

// Appends an entry for each file of folder matching the filter, in name
// order, in the background (NuvListFiller); row 0 is made current as soon as
// the list has one.
void fillTempletList(QListWidget* list, const QString& folder, const QString& filter, TempletIconHolder holder);
