/*
 * Turns C-style callbacks from the link library into queued calls on this object's thread, which
 * emit notified and pass the code's low byte to the receiver.
 */
#include "NotificationPump.h"

#include "link/CLayerPP.h"

#include <QMetaObject>

NotificationPump::NotificationPump(QObject* parent) : QObject(parent) {
    m_sink.post = &NotificationPump::Post;
    m_sink.context = this;
}

void NotificationPump::Post(void* context, unsigned int message, unsigned int code) {
    auto* pump = static_cast<NotificationPump*>(context);
    QMetaObject::invokeMethod(
        pump, [pump, message, code] { pump->Deliver(message, code); }, Qt::QueuedConnection);
}

void NotificationPump::Deliver(unsigned int message, unsigned int code) {
    emit notified(message, code);
    if (m_receiver != nullptr)
        m_receiver->OnRx(static_cast<int>(code & 0xFF));
}
