#pragma once
#include "nuvengine_global.h"

// The program is ending. Background work that may take long (decodes,
// parses, mesh builds) checks quitting() between its steps and gives up,
// so that the program ends soon after its window closes, whatever it was
// working on.
class NUVENGINE_EXPORT NuvShutdown
{
public:
    static bool quitting();
    // From the moment the program starts to end; never undone.
    static void begin();
};
