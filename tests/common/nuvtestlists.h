#pragma once
// Library lists fill in the background: a test that looks at what they
// list waits until they are filled.

#include "nuvtestenv.h"

#include "nuvlistfiller.h"

namespace nuvtest {

// Filling thousands of entries, or skipping files that inflate without end,
// may take minutes on a machine loaded many times over.
constexpr int kFillPatienceMs = 600000;

// True once every list that is object or under it is filled; false when the
// machine took longer than patienceMs.
inline bool listsFilled(const QObject& object, int patienceMs = kFillPatienceMs)
{
    return QTest::qWaitFor([&] { return !NuvListFiller::isFilling(&object); }, patienceMs);
}

} // namespace nuvtest
