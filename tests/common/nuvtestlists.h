#pragma once
// Library lists fill in the background: a test that looks at what they
// list waits until they are filled.

#include "nuvtestenv.h"

#include "nuvlistfiller.h"

namespace nuvtest {

// True once every list that is object or under it is filled; false when the
// machine took longer than patienceMs.
inline bool listsFilled(const QObject& object, int patienceMs = kPatienceMs)
{
    return QTest::qWaitFor([&] { return !NuvListFiller::isFilling(&object); }, patienceMs);
}

} // namespace nuvtest
