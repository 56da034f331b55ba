#pragma once
#include "nuvengine_global.h"

#include <QtGlobal>

// The memory this program may still take: the least of what the machine
// has free for programs, what its control group allows beyond what it
// holds, and what its own limits (address space, data) leave. Read from the
// system each time it is asked.
class NUVENGINE_EXPORT NuvMemoryRoom
{
public:
    static qint64 available();
    // Whether a step may hold bytes at once: it may take half the room,
    // leaving the rest to the program and the machine.
    static bool holds(qint64 bytes);
};
