#include "nuvturns.h"

#include "nuvshutdown.h"

#include <algorithm>
#include <vector>

namespace {

// How long a wait for a turn goes before it looks whether to stop (ms).
const int kStopCheck = 100;

// The turns this thread holds.
thread_local std::vector<const NuvTurns*> t_held;

} // namespace

NuvTurns::NuvTurns(int count) : m_free(count) {}

NuvTurns::Turn::~Turn()
{
    if (!m_turns)
        return;
    if (m_owned) {
        t_held.erase(std::find(t_held.begin(), t_held.end(), m_turns));
        m_turns->m_free.release();
    }
}

bool NuvTurns::Turn::take(NuvTurns& turns, const std::function<bool()>& stopped)
{
    const auto stop = [&] { return NuvShutdown::quitting() || (stopped && stopped()); };
    if (m_turns || stop())
        return m_turns != nullptr;
    if (std::find(t_held.cbegin(), t_held.cend(), &turns) != t_held.cend()) {
        m_turns = &turns;
        return true;
    }
    while (!turns.m_free.tryAcquire(1, kStopCheck))
        if (stop())
            return false;
    // Stopped meanwhile: the turn goes to another.
    if (stop()) {
        turns.m_free.release();
        return false;
    }
    t_held.push_back(&turns);
    m_turns = &turns;
    m_owned = true;
    return true;
}
