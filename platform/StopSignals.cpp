#include "StopSignals.h"

#include "TemporaryFiles.h"

#include <QtGlobal>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <thread>
#include <unistd.h>
#endif
#ifdef Q_OS_LINUX
#include <sys/prctl.h>
#endif

namespace zr {

#ifdef Q_OS_UNIX

namespace {

// The handler only tells the watching thread which signal came: nothing else it could do is
// safe inside a signal handler.
int SignalPipe[2] = {-1, -1};

extern "C" void TellWatcher(int signal) {
    const int saved = errno;
    const char number = char(signal);
    [[maybe_unused]] const ssize_t written = write(SignalPipe[1], &number, 1);
    errno = saved;
}

[[noreturn]] void Watch() {
    char number = 0;
    while (read(SignalPipe[0], &number, 1) != 1) {
    }
    const int signal = number;
    TemporaryFiles::RemoveAll();
    // Dies by the signal itself, as it would have without the handler.
    std::signal(signal, SIG_DFL);
    sigset_t only;
    sigemptyset(&only);
    sigaddset(&only, signal);
    pthread_sigmask(SIG_UNBLOCK, &only, nullptr);
    raise(signal);
    _exit(128 + signal); // not reached
}

} // namespace

void StopSignals::Install() {
    if (SignalPipe[0] >= 0 || pipe(SignalPipe) != 0)
        return;
    for (const int end : SignalPipe)
        fcntl(end, F_SETFD, FD_CLOEXEC);
    std::thread(Watch).detach();
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
        struct sigaction action = {};
        if (sigaction(signal, nullptr, &action) != 0 || action.sa_handler == SIG_IGN)
            continue;
        action = {};
        action.sa_handler = TellWatcher;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_RESTART;
        sigaction(signal, &action, nullptr);
    }
}

void StopSignals::StopWithParent() {
#ifdef Q_OS_LINUX
    const pid_t parent = getppid();
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    if (getppid() != parent) // it ended before it was watched
        raise(SIGTERM);
#endif
}

#else

void StopSignals::Install() {}
void StopSignals::StopWithParent() {}

#endif

} // namespace zr
