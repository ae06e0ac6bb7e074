/*
 * Drives one TransferSession to its end inside the Qt event loop and reports progress on stderr.
 * Run feeds the pump's link notifications to the session and installs an observer that redraws
 * progress and quits the loop once the result leaves Running. It also routes signals to Cancel
 * through a SignalPipe. Show records the latest state for LastStateNumber and either redraws a bar
 * in place or prints one line per new state.
 */
#include "TransferRunner.h"

#include "SignalPipe.h"
#include "link/CLayerPP_Data.h"
#include "link/TransferState.h"
#include "platform/NotificationPump.h"
#include "platform/QtTimerHost.h"

#include <QCoreApplication>
#include <QSocketNotifier>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <memory>
#include <unistd.h>

namespace {

constexpr int kBarWidth = 40;

} // namespace

TransferRunner::TransferRunner(std::string what)
    : m_pump(std::make_unique<NotificationPump>()),
      m_timers(std::make_unique<QtTimerHost>(TransferSession::TimerProc)), m_what(std::move(what)),
      m_bTerminal(::isatty(STDERR_FILENO) == 1) {
    // Cleared again in the destructor, so the host is never left registered after this runner is
    // gone.
    SetTimerHost(m_timers.get());
}

TransferRunner::~TransferRunner() {
    SetTimerHost(nullptr);
}

KabixNotifySink* TransferRunner::Sink() {
    return m_pump->Sink();
}

TransferResult TransferRunner::Run(TransferSession& session) {
    const auto connection = QObject::connect(
        m_pump.get(), &NotificationPump::notified,
        [&session](unsigned int, unsigned int code) { session.OnLinkNotification(code); });
    session.SetObserver([this](const TransferSession& s) {
        Show(s);
        if (s.Result() != TransferResult::Running)
            QCoreApplication::quit();
    });
    SignalPipe cancel;
    cancel.Install([&session] { session.Cancel(); });
    // The loop is skipped when Start has already ended the session.
    if (session.Start() == TransferResult::Running)
        QCoreApplication::exec();
    // Nothing may reach the session once the loop has ended.
    session.SetObserver({});
    QObject::disconnect(connection);
    // If the loop ended while the session still runs, it is cancelled before the result is
    // returned.
    if (session.Result() == TransferResult::Running)
        session.Cancel();
    EndBar();
    return session.Result();
}

void TransferRunner::Show(const TransferSession& session) {
    const CLayerPP_Data* layer = session.DataLayer();
    // Without a data layer the last recorded state stands; states below RxVersion are never
    // recorded or printed as a step.
    const int state = layer != nullptr ? layer->GetStateNumber() : m_nLastState;
    if (state >= static_cast<int>(TransferState::RxVersion))
        m_nLastState = state;
    if (m_bTerminal)
        ShowBar(session);
    else if (state >= static_cast<int>(TransferState::RxVersion) && state != m_nShownState)
        ShowStep(session, state);
}

void TransferRunner::ShowBar(const TransferSession& session) {
    // Progress 50 gives 20: %.*s prints 20 of the 40 hashes, %*s pads 20 spaces, and \r redraws
    // over the old bar.
    const int filled = session.Progress() * kBarWidth / 100;
    std::fprintf(stderr, "\r%s [%.*s%*s] %3d%%", m_what.c_str(), filled,
                 "########################################", kBarWidth - filled, "",
                 session.Progress());
    std::fflush(stderr);
    m_bBarShown = true;
}

void TransferRunner::ShowStep(const TransferSession& session, int state) {
    m_nShownState = state;
    std::fprintf(stderr, "%s: %s %d%%\n", m_what.c_str(), TransferStateName(state),
                 session.Progress());
}

void TransferRunner::EndBar() {
    if (!m_bBarShown)
        return;
    // Ends the bar's line so later output does not overwrite it.
    std::fputc('\n', stderr);
    m_bBarShown = false;
}
