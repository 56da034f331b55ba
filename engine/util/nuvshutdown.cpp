#include "nuvshutdown.h"

#include <atomic>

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
