/*
 * Maps each layer timer id to one QObject timer and passes each expiry's layer id to the dispatch
 * callback, which falls back to CLayerPP::TimerProc when none is given.
 */
#include "QtTimerHost.h"

#include "link/CLayerPP.h"

#include <QTimerEvent>
#include <algorithm>

QtTimerHost::QtTimerHost(Dispatch dispatch, QObject* parent)
    : QObject(parent), m_dispatch(dispatch ? std::move(dispatch) : Dispatch(&CLayerPP::TimerProc)) {
}

QtTimerHost::~QtTimerHost() {
    // Clears the global host only while it still points at this object.
    if (GetTimerHost() == this)
        SetTimerHost(nullptr);
}

void QtTimerHost::StartTimer(unsigned int id, int periodMs) {
    // Stopping any earlier timer first keeps one Qt timer per id; periods below 1 ms are raised to
    // 1.
    KillTimer(id);
    const int qtId = startTimer(std::max(periodMs, 1));
    if (qtId != 0)
        m_qtTimerIds[id] = qtId;
}

void QtTimerHost::KillTimer(unsigned int id) {
    const auto timer = m_qtTimerIds.find(id);
    if (timer == m_qtTimerIds.end())
        return;
    killTimer(timer->second);
    m_qtTimerIds.erase(timer);
}

void QtTimerHost::timerEvent(QTimerEvent* event) {
    const auto timer =
        std::find_if(m_qtTimerIds.begin(), m_qtTimerIds.end(),
                     [event](const auto& t) { return t.second == event->timerId(); });
    if (timer == m_qtTimerIds.end())
        return;
    // The callback may start or kill timers, so the map is not touched after it.
    const unsigned int id = timer->first;
    m_dispatch(id);
}
