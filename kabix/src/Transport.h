#pragma once

#include "PortMap.h"
#include "UniqueFd.h"

#include <cstdint>
#include <span>
#include <string>

// Opening the byte stream behind a port map entry, and writing to it without blocking forever.
// Every descriptor is non-blocking and close-on-exec; the link's I/O thread polls it.
namespace kabix {

struct Endpoint {
    UniqueFd fd;
    bool listening = false;    // fd is a listening socket; the stream comes from AcceptStream
    std::string listenAddress; // "HOST:PORT" of a listening socket, for the ListenerPool
    int localPort = 0;         // the TCP port a listening socket is bound to
    bool socket = false;
    std::string error; // why the open failed, with the system's reason
};

bool IsSupportedBaud(int baud);

// Serial devices: raw 8N1, no flow control. tcp: connects within connectTimeoutMs.
// listen: binds and listens at once, or takes the socket a closed link kept for the address
// (ListenerPool). An invalid fd means the open failed.
Endpoint OpenEndpoint(const PortEntry& entry, int connectTimeoutMs);

// Accepts one pending connection on a listening socket; invalid when none is ready.
UniqueFd AcceptStream(int listenFd);

// Writes all bytes, waiting at most timeoutMs for room; sockets never raise SIGPIPE.
bool WriteAll(int fd, bool socket, std::span<const std::uint8_t> bytes, int timeoutMs);

} // namespace kabix
