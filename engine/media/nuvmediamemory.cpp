/*
 * Keeps a least-recently-used table of byte counts under one budget. hold replaces a key's entry,
 * then makeRoom takes out the oldest other entries and calls their drop callbacks. touch renews an
 * entry's use stamp, which is a rising counter rather than a time.
 */
#include "nuvmediamemory.h"

#include <QCoreApplication>
#include <QThread>

#include <algorithm>
#include <vector>

NuvMediaMemory& NuvMediaMemory::instance()
{
    static NuvMediaMemory memory;
    return memory;
}

void NuvMediaMemory::hold(const QString& key, qint64 bytes, std::function<void()> drop)
{
    Q_ASSERT(!QCoreApplication::instance() || QThread::currentThread() == QCoreApplication::instance()->thread());
    // Releasing first takes the replaced bytes out of the count, so replacing a key does not push
    // others out for its old size; its old drop is not called.
    release(key);
    // If dropping every other entry still frees too little, the key is held anyway and held()
    // exceeds the budget.
    makeRoom(bytes, key);
    m_entries.insert(key, Entry{bytes, ++m_nUses, std::move(drop)});
    m_nHeld += bytes;
}

void NuvMediaMemory::touch(const QString& key)
{
    const auto it = m_entries.find(key);
    if (it != m_entries.end())
        it->lastUse = ++m_nUses;
}

void NuvMediaMemory::release(const QString& key)
{
    const auto it = m_entries.find(key);
    if (it == m_entries.end())
        return;
    m_nHeld -= it->bytes;
    m_entries.erase(it);
}

void NuvMediaMemory::setBudget(qint64 bytes)
{
    // Zero or less restores kBudget; a smaller budget drops entries at once.
    m_nBudget = bytes > 0 ? bytes : kBudget;
    makeRoom(0, QString());
}

// Drops the least recently used entries until bytes more fit. The owners
// are told after their entries are gone, so a drop that holds or releases
// something again sees the table as it is.
void NuvMediaMemory::makeRoom(qint64 bytes, const QString& keep)
{
    if (m_nHeld + bytes <= m_nBudget)
        return;
    std::vector<std::pair<quint64, QString>> byAge;
    byAge.reserve(size_t(m_entries.size()));
    for (auto it = m_entries.cbegin(); it != m_entries.cend(); ++it)
        if (it.key() != keep)
            byAge.emplace_back(it->lastUse, it.key());
    std::sort(byAge.begin(), byAge.end());
    std::vector<std::function<void()>> told;
    for (const auto& [use, key] : byAge) {
        if (m_nHeld + bytes <= m_nBudget)
            break;
        Entry entry = m_entries.take(key);
        m_nHeld -= entry.bytes;
        told.push_back(std::move(entry.drop));
    }
    for (const std::function<void()>& drop : told)
        if (drop)
            drop();
}
