#pragma once

#include <functional>
#include <memory>

class QSocketNotifier;

// Turns SIGINT and SIGTERM into a call on the event loop's thread (the self-pipe pattern): the
// signal handler only writes a byte into a pipe, whose reading end a socket notifier watches.
// One at a time; the destructor puts the default handlers back.
class SignalPipe {
public:
    SignalPipe();
    ~SignalPipe();
    SignalPipe(const SignalPipe&) = delete;
    SignalPipe& operator=(const SignalPipe&) = delete;

    // Calls handler on the event loop's thread for every SIGINT or SIGTERM from now on; false
    // when the pipe or the handlers could not be set up.
    bool Install(std::function<void()> handler);

private:
    std::unique_ptr<QSocketNotifier> m_notifier;
};
