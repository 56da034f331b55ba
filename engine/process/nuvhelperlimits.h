#pragma once
// Shared by the helper programs, which limit themselves before they read.

#include <sys/resource.h>

// The exit codes every helper program shares: wrong arguments, and the
// memory limit reached.
constexpr int kNuvHelperBadArguments = 2;
constexpr int kNuvHelperOutOfMemory = 3;

// Limits this helper's address space and processor time (0: no limit);
// past its time the system signals it, and a second later ends it. It
// leaves no core file wherever it is stopped: the files it reads are
// someone else's.
inline void nuvLimitHelper(unsigned long megabytes, unsigned long seconds)
{
    const rlimit noCore{0, 0};
    setrlimit(RLIMIT_CORE, &noCore);
    if (megabytes > 0) {
        const rlimit memory{rlim_t(megabytes) << 20, rlim_t(megabytes) << 20};
        setrlimit(RLIMIT_AS, &memory);
    }
    if (seconds > 0) {
        const rlimit time{rlim_t(seconds), rlim_t(seconds) + 1};
        setrlimit(RLIMIT_CPU, &time);
    }
}
