/*
 * Holds a process-wide quitting flag that background work polls; endWithin also ends the process
 * after a delay.
 */
#include "nuvshutdown.h"

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <thread>

namespace {
std::atomic<bool> g_quitting{false};
}

bool NuvShutdown::quitting()
{
    return g_quitting.load(std::memory_order_relaxed);
}

void NuvShutdown::begin()
{
    g_quitting.store(true, std::memory_order_relaxed);
}

void NuvShutdown::endWithin(int ms, int exitCode)
{
    begin();
    std::thread([ms, exitCode] {
        std::this_thread::sleep_for(std::chrono::milliseconds(ms));
        // _Exit runs no destructors or exit handlers, so work that is still stuck is cut off
        // rather than joined.
        std::_Exit(exitCode);
    }).detach();
}
