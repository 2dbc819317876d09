/*
 * Turns SIGTERM and SIGINT into a Qt signal through a self-pipe. The constructor opens a
 * process-wide pipe and watches its read end; the C handler writes the signal number as one byte,
 * and readPipe drains it in the event loop. The destructor restores the default actions and closes
 * the pipe.
 */
#include "plumbing/processsignals.h"

#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

void ignoreFileSizeSignal()
{
#ifdef SIGXFSZ
    std::signal(SIGXFSZ, SIG_IGN);
#endif
}

namespace {

// Read end and write end of the self-pipe; -1 while no object catches.
int g_pipe[2] = {-1, -1};

constexpr int kCaughtSignals[] = {SIGTERM, SIGINT};

void onTerminationSignal(int number)
{
    // write may change errno while the interrupted code may be about to read it, so it is put
    // back.
    const int savedErrno = errno;
    const char byte = char(number);
    // A full pipe means a byte is already waiting: nothing is lost.
    [[maybe_unused]] const ssize_t written = ::write(g_pipe[1], &byte, 1);
    errno = savedErrno;
}

bool setNonBlockingCloseOnExec(int fd)
{
    const int flags = ::fcntl(fd, F_GETFL);
    return flags >= 0 && ::fcntl(fd, F_SETFL, flags | O_NONBLOCK) == 0 &&
           ::fcntl(fd, F_SETFD, FD_CLOEXEC) == 0;
}

void setHandler(int number, void (*handler)(int))
{
    struct sigaction action = {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    // SA_RESTART lets system calls interrupted by the signal resume instead of failing with EINTR.
    action.sa_flags = SA_RESTART;
    ::sigaction(number, &action, nullptr);
}

} // namespace

TerminationSignals::TerminationSignals(QObject *parent) : QObject(parent)
{
    // A second object finds the pipe already open and stays inert, with isCatching false.
    if (g_pipe[0] >= 0 || ::pipe(g_pipe) != 0)
        return;
    // Non-blocking, so a full pipe cannot stall the handler and a drained one cannot stall the
    // loop; close-on-exec, so started processes do not inherit it.
    if (!setNonBlockingCloseOnExec(g_pipe[0]) || !setNonBlockingCloseOnExec(g_pipe[1])) {
        ::close(g_pipe[0]);
        ::close(g_pipe[1]);
        g_pipe[0] = g_pipe[1] = -1;
        return;
    }
    m_notifier = new QSocketNotifier(g_pipe[0], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &TerminationSignals::readPipe);
    for (const int number : kCaughtSignals)
        setHandler(number, onTerminationSignal);
}

TerminationSignals::~TerminationSignals()
{
    if (!m_notifier)
        return;
    for (const int number : kCaughtSignals)
        setHandler(number, SIG_DFL);
    delete m_notifier;
    ::close(g_pipe[0]);
    ::close(g_pipe[1]);
    g_pipe[0] = g_pipe[1] = -1;
}

void TerminationSignals::readPipe()
{
    char byte = 0;
    int last = 0;
    // Drains every waiting byte: several signals give one emission, carrying the last number.
    while (::read(g_pipe[0], &byte, 1) == 1)
        last = byte;
    if (last)
        emit terminationRequested(last);
}
