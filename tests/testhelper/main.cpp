// A helper program for the tests of helper runs (NuvHelperRun), started as
// the readers are: limits first, then what it does, chosen by its last
// argument:
//   echo      answers with its input
//   exit1     reads its input and ends with exit code 1 (exit3: 3)
//   unread    ends with exit code 1 before it reads its input
//   crash     writes part of an answer, says why on its error channel and
//             crashes (SIGSEGV)
//   chatter   says many lines on its error channel, the last "last words",
//             and aborts
//   flood     answers without end
//   hog       asks for memory until there is none
//   spin      works without end
//   sleep     waits for nothing, without end
#include "nuvhelpermain.h"
#include "nuvwriteall.h"

#include <csignal>
#include <cstring>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

std::string readInput()
{
    std::string input;
    char block[1 << 16];
    ssize_t n;
    while ((n = read(STDIN_FILENO, block, sizeof block)) != 0)
        if (n > 0)
            input.append(block, size_t(n));
    return input;
}

bool answerWith(int fd, const std::string& bytes)
{
    return nuvWriteAll(fd, bytes.data(), bytes.size());
}

int act(int answer, const std::string& what)
{
    if (what == "unread")
        return 1;
    if (what == "spin")
        for (volatile unsigned long n = 0;; n = n + 1) {
        }
    if (what == "sleep")
        for (;;)
            pause();
    if (what == "flood") {
        const std::string block(1 << 16, 'x');
        while (answerWith(answer, block)) {
        }
        return 1;
    }
    if (what == "hog") {
        std::vector<char*> held;
        for (;;) {
            held.push_back(new char[16 << 20]);
            std::memset(held.back(), 1, 16 << 20);
        }
    }
    const std::string input = readInput();
    if (what == "echo")
        return answerWith(answer, input) ? 0 : 1;
    if (what == "exit1")
        return 1;
    if (what == "exit3")
        return 3;
    if (what == "crash") {
        answerWith(answer, "a part of an answer");
        std::fputs("the reader lost its way\n", stderr);
        raise(SIGSEGV);
    }
    if (what == "chatter") {
        for (int i = 0; i < 100; ++i)
            std::fprintf(stderr, "line %d of what the library says\n", i);
        std::fputs("last words\n", stderr);
        abort();
    }
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    NuvHelperCommand command;
    command.usage = "WHAT";
    return nuvHelperMain(argc, argv, command, [](int answer, const char* what) { return act(answer, what); });
}
