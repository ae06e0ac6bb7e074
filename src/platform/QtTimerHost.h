#pragma once

#include "link/TimerHost.h"

#include <QObject>
#include <functional>
#include <map>

// The protocol layers' timers on Qt: one QObject timer per identifier, firing on the thread this
// object lives in (the user-interface thread). Install it with SetTimerHost; it removes itself
// when destroyed.
class QtTimerHost : public QObject, public TimerHost {
    Q_OBJECT
public:
    using Dispatch = std::function<void(unsigned int id)>;

    // dispatch: what an expiry calls; by default the layers' TimerProc.
    explicit QtTimerHost(Dispatch dispatch = {}, QObject* parent = nullptr);
    ~QtTimerHost() override;

    void StartTimer(unsigned int id, int periodMs) override;
    void KillTimer(unsigned int id) override;

protected:
    void timerEvent(QTimerEvent* event) override;

private:
    Dispatch m_dispatch;
    std::map<unsigned int, int> m_qtTimerIds; // layer timer id -> Qt timer id
};
