/*
 * One process-wide map from "HOST:PORT" to a listening socket, guarded by a mutex. Take moves the
 * socket out, so only one link owns it at a time, and Keep puts it back.
 */
#include "ListenerPool.h"

#include <utility>

namespace kabix {

ListenerPool& ListenerPool::Instance() {
    static ListenerPool pool;
    return pool;
}

UniqueFd ListenerPool::Take(const std::string& address) {
    std::lock_guard lock(m_mutex);
    const auto found = m_listeners.find(address);
    if (found == m_listeners.end()) {
        return UniqueFd();
    }
    UniqueFd listener = std::move(found->second);
    m_listeners.erase(found);
    return listener;
}

void ListenerPool::Keep(const std::string& address, UniqueFd listener) {
    // An invalid descriptor is not stored, so Take only ever finds usable sockets.
    if (!listener.IsValid()) {
        return;
    }
    std::lock_guard lock(m_mutex);
    m_listeners[address] = std::move(listener);
}

} // namespace kabix
