#pragma once
#include "nuvengine_global.h"

#include <functional>

// The program is ending. Background work that may take long (decodes,
// parses, mesh builds) checks quitting() between its steps and gives up,
// so that the program ends soon after its window closes, whatever it was
// working on.
class NUVENGINE_EXPORT NuvShutdown
{
public:
    // How long the program may take to end once its window has closed (ms).
    static constexpr int kEndingMs = 1500;

    // The program is ending, or, on a thread where a GiveUpWhen lives,
    // the work it does was given up.
    static bool quitting();
    // From the moment the program starts to end; never undone.
    static void begin();
    // Begins the end, and makes sure the program is gone within ms with
    // that exit code: work that cannot stop at once (a library decoding a
    // file) is left behind rather than waited for. Call it once the user's
    // work is saved or given up, when nothing but cleaning up remains.
    static void endWithin(int ms, int exitCode);
    // Once endWithin was called, ends the program at once with its exit
    // code: nothing is left to wait for but work that will not stop.
    // Before, it does nothing.
    static void endNowIfEnding();

    // While one lives on a thread, quitting() holds there too once check
    // does: work whose wait was given up (a Cancel) stops at its next step
    // as an ending program's does, and the helper programs it started end.
    // Not around work that keeps what it found for others (a cache): cut
    // short, it would keep a wrong answer.
    class NUVENGINE_EXPORT GiveUpWhen
    {
    public:
        explicit GiveUpWhen(std::function<bool()> check);
        ~GiveUpWhen();
        GiveUpWhen(const GiveUpWhen&) = delete;
        GiveUpWhen& operator=(const GiveUpWhen&) = delete;

    private:
        std::function<bool()> m_check;
        const std::function<bool()>* m_pOuter;
    };
};
