/*
 * Keeps the ending state in process-wide atomics plus a per-thread chain of give-up checks:
 * quitting reads both, endWithin arms a detached thread that exits after the delay, and
 * endNowIfEnding exits at once once that has happened.
 */
#include "nuvshutdown.h"

#include <atomic>
#include <chrono>
#include <climits>
#include <cstdlib>
#include <thread>

namespace {
std::atomic<bool> g_quitting{false};
// The exit code endWithin was given, while it was not called none.
constexpr int kNotEnding = INT_MIN;
std::atomic<int> g_exitCode{kNotEnding};
// The check of the innermost GiveUpWhen of this thread.
thread_local const std::function<bool()>* t_givenUp = nullptr;
}

bool NuvShutdown::quitting()
{
    return g_quitting.load(std::memory_order_relaxed) || (t_givenUp && (*t_givenUp)());
}

void NuvShutdown::begin()
{
    g_quitting.store(true, std::memory_order_relaxed);
}

void NuvShutdown::endWithin(int ms, int exitCode)
{
    begin();
    g_exitCode.store(exitCode);
    std::thread([ms, exitCode] {
        std::this_thread::sleep_for(std::chrono::milliseconds(ms));
        // _Exit runs no destructors or exit handlers, so nothing still working can hold the end
        // back.
        std::_Exit(exitCode);
    }).detach();
}

void NuvShutdown::endNowIfEnding()
{
    const int code = g_exitCode.load();
    if (code != kNotEnding)
        std::_Exit(code);
}

NuvShutdown::GiveUpWhen::GiveUpWhen(std::function<bool()> check) : m_check(std::move(check)), m_pOuter(t_givenUp)
{
    // An inner check hides the outer one until it ends.
    t_givenUp = &m_check;
}

NuvShutdown::GiveUpWhen::~GiveUpWhen()
{
    t_givenUp = m_pOuter;
}
