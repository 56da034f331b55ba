#pragma once
#include "nuvui_global.h"

#include <QHash>
#include <QIcon>
#include <QImage>
#include <QObject>
#include <QSize>
#include <QString>

#include <deque>
#include <functional>
#include <memory>
#include <optional>

class QListWidget;

// Fills an icon list from the files of a library folder without holding the
// window: the folder is listed and its files read (their pictures decoded at
// the list's icon size) on worker threads, and the entries are appended in
// the order of the files' names, some each turn of the event loop. The list
// is laid out a batch at a time too, so one of many thousand entries never
// stalls the window. The filler is a child of its list and goes with it;
// reading stops between two files when the filler goes or the program ends.
class NUVUI_EXPORT NuvListFiller : public QObject
{
    Q_OBJECT
public:
    // One file's entry as a reader made it.
    struct Entry
    {
        QString text;  // under the icon
        QImage icon;   // no larger than the list's icon size; null for none
        QString value; // Qt::UserRole
    };
    // Makes the entry of one file, or nothing for a file it cannot use. Runs
    // on worker threads, several files at once.
    using Reader = std::function<std::optional<Entry>(const QString& path, const QSize& iconSize)>;

    // Appends an entry for each regular, visible file of folder whose name
    // matches filter (ignoring case), in code-point order of the names, after
    // what the list holds. Filling the list that was under way stops first.
    static NuvListFiller* fill(QListWidget* list, const QString& folder, const QString& filter, bool draggable,
                               Reader reader);
    // Stops filling the list; the entries it shows stay.
    static void stop(QListWidget* list);
    // Whether a list that is object or one of its descendants is still being
    // filled.
    static bool isFilling(const QObject* object);
    // Whether fill() finds a file there; it looks no further than the first.
    static bool hasFiles(const QString& folder, const QString& filter);

    ~NuvListFiller() override;

signals:
    void entriesAdded();

protected:
    void customEvent(QEvent* event) override;

private:
    struct State;

    NuvListFiller(QListWidget* list, bool draggable);
    static void readFolder(const std::shared_ptr<State>& state, const QString& folder, const QString& filter,
                           const Reader& reader, const QSize& iconSize);
    // Takes what the workers delivered, on the list's thread.
    void takeDelivered();
    void appendWaiting();
    void append(int count);
    QIcon iconOf(const QImage& picture);
    void finish();

    QListWidget* m_list;
    bool m_draggable;
    std::shared_ptr<State> m_state;
    std::deque<Entry> m_waiting;
    // Entries with equal pictures share one icon.
    QHash<qint64, QIcon> m_icons;
    bool m_allRead = false;
    bool m_appendPosted = false;
    bool m_finished = false;
};
