#pragma once

#include "kabix.h"

#include <QObject>

class CLayerPP;

// Carries the link library's notifications to the user-interface thread. Its sink is given to
// the library as the "window" of the open calls; post() may run on any thread, never blocks,
// and queues (message, code) to the thread this object lives in, where notified() is emitted
// and the receiver's OnRx gets the code's low byte, in the order the posts were made.
//
// The owner closes the link (after which the library posts nothing) before destroying the pump;
// posts still queued when the pump goes are dropped, and so are those queued when the receiver
// is cleared, since the receiver is looked up at delivery.
class NotificationPump : public QObject {
    Q_OBJECT
public:
    explicit NotificationPump(QObject* parent = nullptr);

    // The sink to pass to the link library; valid as long as the pump lives.
    KabixNotifySink* Sink() { return &m_sink; }
    // The layer whose OnRx receives the codes (not owned); null stops delivery.
    void SetReceiver(CLayerPP* receiver) { m_receiver = receiver; }

signals:
    void notified(unsigned int message, unsigned int code);

private:
    static void Post(void* context, unsigned int message, unsigned int code);
    void Deliver(unsigned int message, unsigned int code);

    KabixNotifySink m_sink;
    CLayerPP* m_receiver = nullptr;
};
