#include "nuvlistfiller.h"

#include "nuvcallevent.h"
#include "nuvpooltask.h"
#include "nuvshutdown.h"
#include "nuvsysutil.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QListWidget>
#include <QThreadPool>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <mutex>
#include <vector>

#include <sys/resource.h>
#include <unistd.h>

namespace {

// Files read at once before their entries go to the list.
constexpr int kFilesPerStep = 32;
// What one turn of the event loop spends on appending, and how many entries
// go in with one insertion.
constexpr int kMsPerTurn = 20;
constexpr int kEntriesPerInsert = 64;
// Entries the list lays out per turn of the event loop.
constexpr int kLayoutBatch = 256;
// Distinct pictures remembered for sharing; a library whose pictures all
// differ shares none, so past this many the memory is better left free.
constexpr int kPicturesRemembered = 1024;

// Library reads take threads of their own: on the shared pool a long
// library would keep documents and meshes waiting for one. Made on the
// lists' thread; as the application goes no reading starts any more, and
// the reads under way end before it is gone.
struct ReadingThreads
{
    std::mutex mutex;
    bool closed = false;
    QThreadPool pool;
};

ReadingThreads*& theReadingThreads()
{
    static ReadingThreads* threads = nullptr;
    return threads;
}

void closeReadingThreads()
{
    ReadingThreads* threads = theReadingThreads();
    {
        const std::lock_guard<std::mutex> lock(threads->mutex);
        threads->closed = true;
    }
    threads->pool.waitForDone();
    delete threads;
    theReadingThreads() = nullptr;
}

ReadingThreads& readingThreads()
{
    ReadingThreads*& threads = theReadingThreads();
    if (!threads) {
        threads = new ReadingThreads;
        qAddPostRoutine(closeReadingThreads);
    }
    return *threads;
}

// Starts work on a free reading thread unless they are closing; false when
// none is free or they are.
bool startReading(ReadingThreads& threads, const std::function<void()>& work)
{
    const std::lock_guard<std::mutex> lock(threads.mutex);
    return !threads.closed && NuvPoolTask::tryStart(&threads.pool, work);
}

// Reading gives way to the window's thread and the renderer's when the
// machine is busy; on an idle one it runs as fast as ever.
void yieldToTheWindow()
{
    ::setpriority(PRIO_PROCESS, id_t(::gettid()), 10);
}

// Runs work(i) for every i from 0 to count - 1 on the calling thread and on
// the reading threads that are free, and returns when all are done.
void forEachOnReadingThreads(ReadingThreads& threads, int count, const std::function<void(int)>& work)
{
    forEachOnHelpers(count, work, [&threads](const std::function<void()>& help) {
        return startReading(threads, [help] {
            yieldToTheWindow();
            help();
        });
    });
}

// Equal pictures become one shared image, so a library of many files with
// the same icon holds it once.
QImage sharedPicture(QHash<uint, QImage>& seen, const QImage& picture)
{
    if (picture.isNull())
        return picture;
    const uint key = qHashBits(picture.constBits(), size_t(picture.sizeInBytes()), uint(picture.width()));
    const auto it = seen.constFind(key);
    if (it == seen.constEnd()) {
        if (seen.size() >= kPicturesRemembered)
            seen.clear();
        seen.insert(key, picture);
        return picture;
    }
    return *it == picture ? *it : picture;
}

} // namespace

struct NuvListFiller::State
{
    ReadingThreads* threads = nullptr; // open while this reads
    std::mutex mutex;
    std::atomic<bool> cancelled{false};
    NuvListFiller* receiver = nullptr; // null once the filler is gone
    std::deque<Entry> delivered;
    bool allRead = false;
    bool deliveryPosted = false;

    // The filler is gone: nothing more is read or handed over.
    void forget()
    {
        const std::lock_guard<std::mutex> lock(mutex);
        cancelled.store(true, std::memory_order_relaxed);
        receiver = nullptr;
    }

    bool stopped() const
    {
        return cancelled.load(std::memory_order_relaxed) || NuvShutdown::quitting()
               || QCoreApplication::closingDown();
    }

    // Hands entries, and at the end the word that all is read, to the
    // filler on its thread.
    void deliver(std::vector<Entry>&& entries, bool last)
    {
        const std::lock_guard<std::mutex> lock(mutex);
        if (!receiver)
            return;
        for (Entry& entry : entries)
            delivered.push_back(std::move(entry));
        allRead = allRead || last;
        if (!deliveryPosted) {
            deliveryPosted = true;
            NuvCallEvent::post(receiver, [filler = receiver] { filler->takeDelivered(); });
        }
    }
};

NuvListFiller* NuvListFiller::fill(QListWidget* list, const QString& folder, const QString& filter, bool draggable,
                                   Reader reader)
{
    stop(list);
    list->setLayoutMode(QListView::Batched);
    list->setBatchSize(kLayoutBatch);
    auto* filler = new NuvListFiller(list, draggable);
    ReadingThreads& threads = readingThreads();
    filler->m_state->threads = &threads;
    const auto read = [state = filler->m_state, folder, filter, reader = std::move(reader),
                       iconSize = list->iconSize()] {
        yieldToTheWindow();
        readFolder(state, folder, filter, reader, iconSize);
    };
    NuvPoolTask::start(&threads.pool, read);
    return filler;
}

void NuvListFiller::stop(QListWidget* list)
{
    for (NuvListFiller* filler : list->findChildren<NuvListFiller*>(QString(), Qt::FindDirectChildrenOnly))
        delete filler;
}

bool NuvListFiller::isFilling(const QObject* object)
{
    const QList<NuvListFiller*> fillers = object->findChildren<NuvListFiller*>();
    return std::any_of(fillers.begin(), fillers.end(), [](const NuvListFiller* f) { return !f->m_finished; });
}

bool NuvListFiller::hasFiles(const QString& folder, const QString& filter)
{
    return QDirIterator(folder, {filter}, QDir::Files).hasNext();
}

NuvListFiller::NuvListFiller(QListWidget* list, bool draggable)
    : QObject(list)
    , m_list(list)
    , m_draggable(draggable)
    , m_state(std::make_shared<State>())
{
    m_state->receiver = this;
}

NuvListFiller::~NuvListFiller()
{
    m_state->forget();
}

// What the readers deliver comes as posted calls.
void NuvListFiller::customEvent(QEvent* event)
{
    NuvCallEvent::run(event);
}

void NuvListFiller::readFolder(const std::shared_ptr<State>& state, const QString& folder, const QString& filter,
                               const Reader& reader, const QSize& iconSize)
{
    const QDir dir(folder);
    const QStringList names = dir.entryList({filter}, QDir::Files, QDir::Name);
    QHash<uint, QImage> pictures;
    for (int first = 0; first < names.size() && !state->stopped(); first += kFilesPerStep) {
        const int count = qMin(kFilesPerStep, names.size() - first);
        QStringList paths;
        for (int i = 0; i < count; ++i)
            paths << dir.filePath(names[first + i]);
        std::vector<std::optional<Entry>> read(static_cast<size_t>(count));
        // Checked before each file, so an ending program waits for no more
        // than the files under way.
        forEachOnReadingThreads(*state->threads, count, [&](int i) {
            if (!state->stopped())
                read[size_t(i)] = reader(paths[i], iconSize);
        });
        std::vector<Entry> entries;
        for (std::optional<Entry>& entry : read)
            if (entry) {
                entry->icon = sharedPicture(pictures, entry->icon);
                entries.push_back(std::move(*entry));
            }
        state->deliver(std::move(entries), false);
    }
    state->deliver({}, true);
}

void NuvListFiller::takeDelivered()
{
    {
        const std::lock_guard<std::mutex> lock(m_state->mutex);
        for (Entry& entry : m_state->delivered)
            m_waiting.push_back(std::move(entry));
        m_state->delivered.clear();
        m_state->deliveryPosted = false;
        m_allRead = m_state->allRead;
    }
    appendWaiting();
}

void NuvListFiller::appendWaiting()
{
    m_appendPosted = false;
    QElapsedTimer spent;
    spent.start();
    while (!m_waiting.empty() && !spent.hasExpired(kMsPerTurn))
        append(qMin(kEntriesPerInsert, int(m_waiting.size())));
    if (!m_waiting.empty() && !m_appendPosted) {
        m_appendPosted = true;
        QTimer::singleShot(0, this, &NuvListFiller::appendWaiting);
    } else if (m_waiting.empty() && m_allRead) {
        finish();
    }
}

// One insertion for all of them: inserted one by one, each would cost more
// the longer the list is.
void NuvListFiller::append(int count)
{
    const int first = m_list->count();
    QStringList texts;
    for (int i = 0; i < count; ++i)
        texts << m_waiting[size_t(i)].text;
    m_list->addItems(texts);
    for (int i = 0; i < count; ++i) {
        const Entry& entry = m_waiting[size_t(i)];
        QListWidgetItem* item = m_list->item(first + i);
        item->setIcon(iconOf(entry.icon));
        item->setData(Qt::UserRole, entry.value);
        if (!m_draggable)
            item->setFlags(item->flags() & ~Qt::ItemIsDragEnabled);
    }
    m_waiting.erase(m_waiting.begin(), m_waiting.begin() + count);
    emit entriesAdded();
}

QIcon NuvListFiller::iconOf(const QImage& picture)
{
    if (picture.isNull())
        return QIcon();
    const qint64 key = picture.cacheKey();
    const auto known = m_icons.constFind(key);
    if (known != m_icons.constEnd())
        return *known;
    if (m_icons.size() >= kPicturesRemembered)
        m_icons.clear();
    const QIcon icon(QPixmap::fromImage(picture));
    m_icons.insert(key, icon);
    return icon;
}

void NuvListFiller::finish()
{
    if (m_finished)
        return;
    m_finished = true;
    m_icons.clear();
    deleteLater();
}
