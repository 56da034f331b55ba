/*
 * Runs a child program with its standard input fed from a buffer, its output collected and its
 * error output sent to /dev/null. After start(), the caller calls wait() repeatedly. Each call
 * polls once, writes what input fits without blocking, reads up to 64 KiB of output, and returns
 * false once the child is reaped. kill() or the destructor ends the child with SIGKILL and reaps
 * it; crashed(), signal() and exitCode() then read the kept status.
 */
#include "nuvspawnedprogram.h"

#include <QFile>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

// A program that ended before it read its input would end this one with
// the write's signal, as it does by default.
void ignoreBrokenPipes()
{
    struct sigaction now = {};
    // Only a default handler is replaced; a handler the program already installed is kept.
    if (sigaction(SIGPIPE, nullptr, &now) == 0 && now.sa_handler == SIG_DFL) {
        now.sa_handler = SIG_IGN;
        sigaction(SIGPIPE, &now, nullptr);
    }
}

} // namespace

NuvSpawnedProgram::~NuvSpawnedProgram()
{
    kill();
}

bool NuvSpawnedProgram::start(const QString& program, const QStringList& arguments, const QByteArray& input)
{
    ignoreBrokenPipes();
    int out[2], in[2];
    // O_CLOEXEC keeps these ends out of any child, while the dup2 actions still give this child
    // its copies as descriptors 0 and 1.
    if (pipe2(out, O_CLOEXEC) != 0)
        return false;
    if (pipe2(in, O_CLOEXEC) != 0) {
        close(out[0]), close(out[1]);
        return false;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, in[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    const QByteArray path = QFile::encodeName(program);
    // argv[0] is the encoded path itself; the arrays in words must outlive argv, whose pointers
    // point into them.
    std::vector<QByteArray> words{path};
    for (const QString& argument : arguments)
        words.push_back(argument.toLocal8Bit());
    std::vector<char*> argv;
    for (QByteArray& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);
    const int failed = posix_spawn(&m_pid, path.constData(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The child's ends are closed here whether or not the spawn succeeded, so end-of-file on m_out
    // comes only when the child closes its stdout.
    close(out[1]);
    close(in[0]);
    m_out = out[0];
    m_in = in[1];
    // A program that stops reading its input does not hold this thread.
    fcntl(m_in, F_SETFL, fcntl(m_in, F_GETFL) | O_NONBLOCK);
    m_input = input;
    if (failed != 0) {
        m_pid = -1;
        close(m_out), close(m_in);
        m_out = m_in = -1;
        return false;
    }
    if (m_input.isEmpty())
        closeInput();
    return true;
}

void NuvSpawnedProgram::closeInput()
{
    if (m_in >= 0)
        close(m_in);
    m_in = -1;
}

bool NuvSpawnedProgram::wait(int ms, QByteArray& out)
{
    if (m_ended || m_pid < 0)
        return false;
    pollfd fds[2];
    nfds_t count = 0;
    if (m_out >= 0)
        fds[count++] = pollfd{m_out, POLLIN, 0};
    if (m_in >= 0)
        fds[count++] = pollfd{m_in, POLLOUT, 0};
    // With no pipes left, poll only sleeps ms, which paces the reap check below.
    if (poll(count ? fds : nullptr, count, ms) > 0) {
        for (nfds_t i = 0; i < count; ++i) {
            if (!fds[i].revents)
                continue;
            if (fds[i].fd == m_out) {
                char block[1 << 16];
                const ssize_t n = read(m_out, block, sizeof block);
                // A read of 0 is end-of-file; any error but an interruption also closes the
                // output, which lets the reap below go ahead.
                if (n > 0)
                    out.append(block, int(n));
                else if (n == 0 || errno != EINTR)
                    close(m_out), m_out = -1;
            } else {
                const ssize_t n = write(m_in, m_input.constData() + m_written, size_t(m_input.size() - m_written));
                if (n > 0)
                    m_written += n;
                // Input closes once all of it is written or the write fails for good; EAGAIN means
                // the pipe is full, so the rest waits for a later call.
                if ((n < 0 && errno != EINTR && errno != EAGAIN) || m_written == m_input.size())
                    closeInput();
            }
        }
    }
    // The program has ended once its output is closed and it is reaped.
    if (m_out < 0 && waitpid(m_pid, &m_status, WNOHANG) == m_pid) {
        closeInput();
        m_ended = true;
        return false;
    }
    return true;
}

void NuvSpawnedProgram::kill()
{
    if (m_pid > 0 && !m_ended) {
        ::kill(m_pid, SIGKILL);
        waitpid(m_pid, &m_status, 0);
        m_ended = true;
    }
    closeInput();
    if (m_out >= 0)
        close(m_out);
    m_out = -1;
}

bool NuvSpawnedProgram::crashed() const
{
    return m_ended && WIFSIGNALED(m_status);
}

int NuvSpawnedProgram::signal() const
{
    return crashed() ? WTERMSIG(m_status) : 0;
}

int NuvSpawnedProgram::exitCode() const
{
    return m_ended && WIFEXITED(m_status) ? WEXITSTATUS(m_status) : -1;
}
