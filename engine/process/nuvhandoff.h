#pragma once

#include <atomic>
#include <utility>

// A worker's result for the thread that asked for it. The worker puts it
// before it tells that thread, so whoever is told, or waits for the worker
// to end, finds it whole, and never waits for a result still on its way.
template <typename T>
class NuvHandOff
{
public:
    // Once, on the worker.
    void put(T value)
    {
        m_value = std::move(value);
        m_bPut.store(true, std::memory_order_release);
    }
    bool isPut() const { return m_bPut.load(std::memory_order_acquire); }
    // What was put, or an empty value before.
    const T& value() const
    {
        static const T kNone{};
        return isPut() ? m_value : kNone;
    }

private:
    T m_value{};
    std::atomic<bool> m_bPut{false};
};
