#pragma once
// The start every helper program makes before it reads (header only: the
// helpers are programs of their own, built without the engine).

#include "nuvhelperlimits.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <new>
#include <sys/prctl.h>
#include <unistd.h>

// A helper's command line:
//   PROGRAM [--memory-limit MEGABYTES] [--time-limit SECONDS] [OPTION VALUE]... FILE
struct NuvHelperCommand
{
    // The options and arguments after the program's name, for its usage.
    const char* usage = "";
    // Takes one of its own options; false for one it does not know.
    std::function<bool(const char* name, const char* value)> option;
    // Whether its own options are complete; empty: nothing is required.
    std::function<bool()> complete;
};

// Runs a helper's work: gone with the program that started it, whatever it
// is doing; its limits (nuvLimitHelper) set from the command line; the
// answer written on a channel of its own (answer), so that anything a
// library prints lands on the error channel instead; a memory limit
// reached as exit code 3. Wrong arguments give their usage and exit code 2.
inline int nuvHelperMain(int argc, char** argv, const NuvHelperCommand& command,
                         const std::function<int(int answer, const char* file)>& work)
{
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    unsigned long megabytes = 0, seconds = 0;
    int at = 1;
    for (; at + 1 < argc; at += 2) {
        if (std::strcmp(argv[at], "--memory-limit") == 0)
            megabytes = std::strtoul(argv[at + 1], nullptr, 10);
        else if (std::strcmp(argv[at], "--time-limit") == 0)
            seconds = std::strtoul(argv[at + 1], nullptr, 10);
        else if (!command.option || !command.option(argv[at], argv[at + 1]))
            break;
    }
    if (at != argc - 1 || (command.complete && !command.complete())) {
        std::fprintf(stderr, "usage: %s [--memory-limit MEGABYTES] [--time-limit SECONDS] %s\n", argv[0],
                     command.usage);
        return kNuvHelperBadArguments;
    }
    const int answer = dup(STDOUT_FILENO);
    dup2(STDERR_FILENO, STDOUT_FILENO);
    nuvLimitHelper(megabytes, seconds);
    try {
        return work(answer, argv[at]);
    } catch (const std::bad_alloc&) {
        return kNuvHelperOutOfMemory;
    }
}
