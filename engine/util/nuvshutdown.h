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
    // Begins the end, and makes sure the program is gone within ms with
    // that exit code: work that cannot stop at once (a library decoding a
    // file) is left behind rather than waited for. Call it once the user's
    // work is saved or given up, when nothing but cleaning up remains.
    static void endWithin(int ms, int exitCode);
};
