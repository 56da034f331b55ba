#pragma once
#include "nuvengine_global.h"

#include <QHash>
#include <QString>

#include <functional>

// Decoded pictures and video frames kept for the views, held within one
// budget of memory: when something new would pass it, what was used least
// recently is dropped first (its owner is told and lets go of it). A
// picture named by a thousand objects is held once; a document of many
// large pictures costs the budget, not the sum of them. GUI thread only:
// the owners keep their caches there.
class NUVENGINE_EXPORT NuvMediaMemory
{
public:
    // Bytes of decoded pixels kept at most, beside what is on screen now.
    static constexpr qint64 kBudget = qint64(384) << 20;

    static NuvMediaMemory& instance();

    // Holds bytes under key (replacing what key held), first dropping the
    // least recently used others until it fits. drop is called when key is
    // dropped to make room; the owner must then forget what it keeps.
    void hold(const QString& key, qint64 bytes, std::function<void()> drop);
    // key was used now: it is dropped last.
    void touch(const QString& key);
    // The owner let go of key by itself; drop is not called.
    void release(const QString& key);
    bool holds(const QString& key) const { return m_entries.contains(key); }
    qint64 held() const { return m_nHeld; }
    qint64 budget() const { return m_nBudget; }
    // For tests: a smaller budget (0 restores kBudget).
    void setBudget(qint64 bytes);

private:
    NuvMediaMemory() = default;
    void makeRoom(qint64 bytes, const QString& keep);

    struct Entry
    {
        qint64 bytes = 0;
        quint64 lastUse = 0;
        std::function<void()> drop;
    };
    QHash<QString, Entry> m_entries;
    qint64 m_nHeld = 0;
    qint64 m_nBudget = kBudget;
    quint64 m_nUses = 0;
};
