#pragma once
// Shared by the helper programs, which answer through a pipe.

#include <cerrno>
#include <cstddef>
#include <unistd.h>

// Writes all of a buffer to a file descriptor, going on after a signal;
// false when the other end is gone or the write fails.
inline bool nuvWriteAll(int fd, const char* at, size_t left)
{
    while (left > 0) {
        const ssize_t n = ::write(fd, at, left);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        at += n, left -= size_t(n);
    }
    return true;
}
