#pragma once

#include "UniqueFd.h"

#include <map>
#include <mutex>
#include <string>

namespace kabix {

// Listening sockets kept open between links, by address ("HOST:PORT"). An answering side that
// closes its link gives the socket back here and takes it again on its next open, so that a
// caller who connects in between waits in the socket's queue instead of being refused.
class ListenerPool {
public:
    static ListenerPool& Instance();

    // The kept socket for the address; invalid when none is kept.
    UniqueFd Take(const std::string& address);
    // Keeps a listening socket for the address (an older one for it is closed).
    void Keep(const std::string& address, UniqueFd listener);

private:
    std::mutex m_mutex;
    std::map<std::string, UniqueFd> m_listeners;
};

} // namespace kabix
