#pragma once
#include "nuvengine_global.h"

#include <QSemaphore>

#include <functional>

// A number of turns that runs of one kind take, so that no more than that
// many run at once (their memory together stays within their limits). A
// thread that holds a turn already takes no second one of the same turns:
// a run inside a run it admitted goes on in its turn.
class NUVENGINE_EXPORT NuvTurns
{
public:
    explicit NuvTurns(int count);
    NuvTurns(const NuvTurns&) = delete;
    NuvTurns& operator=(const NuvTurns&) = delete;

    // One turn, given back when it goes, on the thread that took it.
    class NUVENGINE_EXPORT Turn
    {
    public:
        Turn() = default;
        ~Turn();
        Turn(const Turn&) = delete;
        Turn& operator=(const Turn&) = delete;

        // Waits for a turn of turns; false, with no turn, once stopped()
        // (when given) or the program is ending (NuvShutdown), looked at
        // every tenth of a second.
        bool take(NuvTurns& turns, const std::function<bool()>& stopped = {});
        bool held() const { return m_turns != nullptr; }

    private:
        NuvTurns* m_turns = nullptr;
        bool m_owned = false; // false: the thread held one already
    };

private:
    QSemaphore m_free;
};
