#pragma once

#include "link/TransferSession.h"

#include <memory>
#include <string>

class NotificationPump;
class QtTimerHost;

// Runs one transfer session to its end in this thread's Qt event loop: the link library's
// notifications through a NotificationPump, the layers' and the poll timers on a QtTimerHost.
// Shows the progress on the standard error: a bar redrawn in place on a terminal, otherwise one
// line per transfer step. SIGINT and SIGTERM cancel the transfer.
class TransferRunner {
public:
    // what: the command's name, shown beside the progress.
    explicit TransferRunner(std::string what);
    ~TransferRunner();
    TransferRunner(const TransferRunner&) = delete;
    TransferRunner& operator=(const TransferRunner&) = delete;

    // Where the session's link library posts its notifications.
    KabixNotifySink* Sink();

    // Builds, opens and runs the session until it ends; returns how it ended.
    TransferResult Run(TransferSession& session);
    // The last transfer state the session was seen in before it ended (0 when none).
    int LastStateNumber() const { return m_nLastState; }

private:
    void Show(const TransferSession& session);
    void ShowBar(const TransferSession& session);
    void ShowStep(const TransferSession& session, int state);
    void EndBar();

    std::unique_ptr<NotificationPump> m_pump;
    std::unique_ptr<QtTimerHost> m_timers;
    std::string m_what;
    bool m_bTerminal;
    bool m_bBarShown = false;
    int m_nLastState = 0;
    int m_nShownState = -1;
};
