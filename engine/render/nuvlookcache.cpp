/*
 * Caches a NuvMaterialBuilder look per attribute and prefix. An entry is reused only while the
 * attribute's revision and every other input still match. sweep counts frames and drops entries
 * that have gone unused.
 */
#include "nuvlookcache.h"

#include "nuvattribute.h"

NuvMaterialBuilder::Look NuvLookCache::look(const NuvAttribute* a, const QString& prefix,
                                            const NuvMaterialBuilder::Source& source, double defaultAlpha,
                                            const QSizeF& box, const QString& shownColour)
{
    const auto key = qMakePair(a, prefix);
    auto it = m_entries.find(key);
    // A hit needs the same revision, alpha, box and shown colour; it marks the entry with the
    // current sweep count.
    if (it != m_entries.end() && it->revision == a->revision() && it->defaultAlpha == defaultAlpha &&
        it->box == box && it->shownColour == shownColour) {
        it->lastUsed = m_sweeps;
        return it->look;
    }
    const NuvMaterialBuilder::Look look = NuvMaterialBuilder::look(a, prefix, source, defaultAlpha, box, shownColour);
    // Only steady looks are stored; an unsteady one also removes any stale entry under its key, so
    // an old steady look is never returned.
    if (look.steady)
        m_entries.insert(key, Entry{a->revision(), defaultAlpha, box, shownColour, look, m_sweeps});
    else if (it != m_entries.end())
        m_entries.erase(it);
    return look;
}

void NuvLookCache::sweep()
{
    ++m_sweeps;
    for (auto it = m_entries.begin(); it != m_entries.end();)
        it = it->lastUsed + 1 < m_sweeps ? m_entries.erase(it) : std::next(it);
}
