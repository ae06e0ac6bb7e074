/*
 * Implements SignalPipe on one file-scope pipe that both the signal handler and the notifier use,
 * which is why only one instance may be installed at a time.
 */
#include "SignalPipe.h"

#include <QObject>
#include <QSocketNotifier>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace {

int g_pipe[2] = {-1, -1};

// Only write() runs here; the write end is non-blocking, so when the pipe is full the byte is
// dropped instead of stalling the handler.
void OnSignal(int) {
    const char byte = 1;
    [[maybe_unused]] const ssize_t ignored = ::write(g_pipe[1], &byte, 1);
}

} // namespace

SignalPipe::SignalPipe() = default;

bool SignalPipe::Install(std::function<void()> handler) {
    if (::pipe2(g_pipe, O_CLOEXEC | O_NONBLOCK) != 0)
        return false;
    m_notifier = std::make_unique<QSocketNotifier>(g_pipe[0], QSocketNotifier::Read);
    QObject::connect(m_notifier.get(), &QSocketNotifier::activated, [handler = std::move(handler)] {
        char drained[16];
        // Drains every pending byte before calling the handler, so several signals arriving
        // together lead to a single call.
        while (::read(g_pipe[0], drained, sizeof drained) > 0) {
        }
        handler();
    });
    struct sigaction action = {};
    action.sa_handler = OnSignal;
    sigemptyset(&action.sa_mask);
    return ::sigaction(SIGINT, &action, nullptr) == 0 &&
           ::sigaction(SIGTERM, &action, nullptr) == 0;
}

SignalPipe::~SignalPipe() {
    std::signal(SIGINT, SIG_DFL);
    std::signal(SIGTERM, SIG_DFL);
    m_notifier.reset();
    for (int& fd : g_pipe) {
        if (fd >= 0)
            ::close(fd);
        fd = -1;
    }
}
