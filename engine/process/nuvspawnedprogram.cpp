#include "nuvspawnedprogram.h"

#include <QFile>

#include <cerrno>
#include <cstring>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <pthread.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <thread>
#include <vector>

extern char** environ;

namespace {

// A program that ended before it read its input would end this one with
// the write's signal. The signal is held back for this thread while it
// writes and one the write raised is taken back, so that the program's
// own handling of it, which its children inherit, stays the default.
ssize_t writeUnsignalled(int fd, const char* data, size_t size)
{
    sigset_t brokenPipe, before;
    sigemptyset(&brokenPipe);
    sigaddset(&brokenPipe, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &brokenPipe, &before);
    const ssize_t n = write(fd, data, size);
    const int error = errno;
    if (n < 0 && error == EPIPE && !sigismember(&before, SIGPIPE)) {
        const timespec none{0, 0};
        sigtimedwait(&brokenPipe, nullptr, &none);
    }
    pthread_sigmask(SIG_SETMASK, &before, nullptr);
    errno = error;
    return n;
}

// A program starts with every signal handled the default way and none
// held back, whatever this program or the thread that starts it does.
struct DefaultSignals
{
    posix_spawnattr_t attributes;
    explicit DefaultSignals(short moreFlags = 0)
    {
        posix_spawnattr_init(&attributes);
        sigset_t all, none;
        sigfillset(&all);
        sigemptyset(&none);
        posix_spawnattr_setsigdefault(&attributes, &all);
        posix_spawnattr_setsigmask(&attributes, &none);
        posix_spawnattr_setflags(&attributes, short(POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK | moreFlags));
    }
    ~DefaultSignals() { posix_spawnattr_destroy(&attributes); }
};

// The program and its arguments as exec takes them; argv() points into words.
struct CommandLine
{
    std::vector<QByteArray> words;
    std::vector<char*> pointers;
    CommandLine(const QString& program, const QStringList& arguments)
    {
        words.push_back(QFile::encodeName(program));
        for (const QString& argument : arguments)
            words.push_back(argument.toLocal8Bit());
        for (QByteArray& word : words)
            pointers.push_back(word.data());
        pointers.push_back(nullptr);
    }
    const char* path() const { return words.front().constData(); }
    char** argv() { return pointers.data(); }
};

} // namespace

NuvSpawnedProgram::~NuvSpawnedProgram()
{
    kill();
}

bool NuvSpawnedProgram::start(const QString& program, const QStringList& arguments, const QByteArray& input)
{
    int out[2], in[2] = {-1, -1}, err[2] = {-1, -1};
    if (pipe2(out, O_CLOEXEC) != 0) {
        m_startError = errno;
        return false;
    }
    if (pipe2(in, O_CLOEXEC) != 0 || (m_errorTailSize > 0 && pipe2(err, O_CLOEXEC) != 0)) {
        m_startError = errno;
        for (int fd : {out[0], out[1], in[0], in[1]})
            if (fd >= 0)
                close(fd);
        return false;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, in[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    if (err[1] >= 0)
        posix_spawn_file_actions_adddup2(&actions, err[1], STDERR_FILENO);
    else
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    CommandLine command(program, arguments);
    const DefaultSignals defaults;
    const int failed = posix_spawn(&m_pid, command.path(), &actions, &defaults.attributes, command.argv(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    close(in[0]);
    if (err[1] >= 0)
        close(err[1]);
    m_out = out[0];
    m_in = in[1];
    m_err = err[0];
    // The error channel is read as far as it has come, never waited on.
    if (m_err >= 0)
        fcntl(m_err, F_SETFL, fcntl(m_err, F_GETFL) | O_NONBLOCK);
    // A program that stops reading its input does not hold this thread.
    fcntl(m_in, F_SETFL, fcntl(m_in, F_GETFL) | O_NONBLOCK);
    m_input = input;
    if (failed != 0) {
        m_startError = failed;
        m_pid = -1;
        kill();
        return false;
    }
    if (m_input.isEmpty())
        closeInput();
    return true;
}

bool NuvSpawnedProgram::startDetached(const QString& program, const QStringList& arguments)
{
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    CommandLine command(program, arguments);
    const DefaultSignals defaults(POSIX_SPAWN_SETSID);
    pid_t pid = -1;
    const int failed = posix_spawnp(&pid, command.path(), &actions, &defaults.attributes, command.argv(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (failed != 0)
        return false;
    // Reaped as it ends, so that it leaves no zombie behind.
    std::thread([pid] { waitpid(pid, nullptr, 0); }).detach();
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
    pollfd fds[3];
    nfds_t count = 0;
    if (m_out >= 0)
        fds[count++] = pollfd{m_out, POLLIN, 0};
    if (m_in >= 0)
        fds[count++] = pollfd{m_in, POLLOUT, 0};
    if (m_err >= 0)
        fds[count++] = pollfd{m_err, POLLIN, 0};
    if (poll(count ? fds : nullptr, count, ms) > 0) {
        for (nfds_t i = 0; i < count; ++i) {
            if (!fds[i].revents)
                continue;
            if (fds[i].fd == m_out) {
                char block[1 << 16];
                const ssize_t n = read(m_out, block, sizeof block);
                if (n > 0)
                    out.append(block, int(n));
                else if (n == 0 || errno != EINTR)
                    close(m_out), m_out = -1;
            } else if (fds[i].fd == m_err) {
                readErrors();
            } else {
                const ssize_t n =
                    writeUnsignalled(m_in, m_input.constData() + m_written, size_t(m_input.size() - m_written));
                if (n > 0)
                    m_written += n;
                if ((n < 0 && errno != EINTR && errno != EAGAIN) || m_written == m_input.size())
                    closeInput();
            }
        }
    }
    // The program has ended once its output is closed and it is reaped.
    if (m_out < 0 && waitpid(m_pid, &m_status, WNOHANG) == m_pid) {
        closeInput();
        readErrors();
        m_ended = true;
        return false;
    }
    return true;
}

// What has come on the error channel, of which the end is kept.
void NuvSpawnedProgram::readErrors()
{
    char block[4096];
    ssize_t n;
    while (m_err >= 0 && (n = read(m_err, block, sizeof block)) != 0) {
        if (n < 0) {
            if (errno == EINTR)
                continue;
            if (errno != EAGAIN)
                close(m_err), m_err = -1;
            return;
        }
        m_errorTail.append(block, int(n));
        m_errorTail = m_errorTail.right(m_errorTailSize);
    }
    if (m_err >= 0)
        close(m_err), m_err = -1;
}

void NuvSpawnedProgram::kill()
{
    if (m_pid > 0 && !m_ended) {
        ::kill(m_pid, SIGKILL);
        waitpid(m_pid, &m_status, 0);
        m_ended = true;
    }
    closeInput();
    for (int* fd : {&m_out, &m_err}) {
        if (*fd >= 0)
            close(*fd);
        *fd = -1;
    }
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

QString NuvSpawnedProgram::startError() const
{
    return QString::fromLocal8Bit(strerror(m_startError));
}
