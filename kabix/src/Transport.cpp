/*
 * Opens the byte stream a PortEntry describes. Serial devices are set to raw mode at a rate from
 * the termios table. tcp entries try each resolved address with a non-blocking connect bounded by
 * a timeout. listen entries take a socket kept in the ListenerPool or bind a new one. Every
 * descriptor is non-blocking, so WriteAll and FinishConnect wait with poll, and each failure
 * leaves its reason in Endpoint.error with fd invalid.
 */
#include "Transport.h"

#include "DeviceAccess.h"
#include "ListenerPool.h"

#include <arpa/inet.h>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <termios.h>

namespace kabix {

namespace {

// Callers that connect while the answering side is busy wait here until it takes them.
constexpr int kListenBacklog = 8;

struct BaudRate {
    int baud;
    speed_t speed;
};

// IsSupportedBaud uses this same table, so the port map rejects any rate that OpenSerial cannot
// set.
constexpr BaudRate kBaudRates[] = {
    {1200, B1200},     {2400, B2400},   {4800, B4800},   {9600, B9600},
    {19200, B19200},   {38400, B38400}, {57600, B57600}, {115200, B115200},
#ifdef B230400
    {230400, B230400},
#endif
#ifdef B460800
    {460800, B460800},
#endif
#ifdef B921600
    {921600, B921600},
#endif
};

bool SpeedForBaud(int baud, speed_t& speed) {
    for (const BaudRate& rate : kBaudRates) {
        if (rate.baud == baud) {
            speed = rate.speed;
            return true;
        }
    }
    return false;
}

// Turns off input translation, software flow control, parity checking, output processing, echo,
// canonical mode and signal characters. Sets 8 data bits, no parity and one stop bit, and CLOCAL
// ignores the modem control lines.
void MakeRaw(termios& tio) {
    tio.c_iflag &= ~static_cast<tcflag_t>(IGNBRK | BRKINT | PARMRK | ISTRIP | INLCR | IGNCR |
                                          ICRNL | IXON | IXOFF | IXANY | INPCK);
    tio.c_oflag &= ~static_cast<tcflag_t>(OPOST);
    tio.c_lflag &= ~static_cast<tcflag_t>(ECHO | ECHONL | ICANON | ISIG | IEXTEN);
    tio.c_cflag &= ~static_cast<tcflag_t>(CSIZE | PARENB | CSTOPB);
#ifdef CRTSCTS
    tio.c_cflag &= ~static_cast<tcflag_t>(CRTSCTS);
#endif
    tio.c_cflag |= CS8 | CREAD | CLOCAL;
    tio.c_cc[VMIN] = 1;
    tio.c_cc[VTIME] = 0;
}

Endpoint OpenSerial(const PortEntry& entry) {
    Endpoint endpoint;
    speed_t speed = B38400;
    // O_NOCTTY keeps the device from becoming the controlling terminal, and O_NONBLOCK keeps the
    // open from waiting for a carrier signal.
    UniqueFd fd(::open(entry.path.c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC | O_NONBLOCK));
    termios tio{};
    if (!fd.IsValid() || ::tcgetattr(fd.Get(), &tio) != 0) {
        endpoint.error = DeviceOpenFailure(entry.path, errno);
        return endpoint;
    }
    MakeRaw(tio);
    if (!SpeedForBaud(entry.baud, speed) || ::cfsetispeed(&tio, speed) != 0 ||
        ::cfsetospeed(&tio, speed) != 0 || ::tcsetattr(fd.Get(), TCSANOW, &tio) != 0) {
        endpoint.error = "cannot set " + entry.path + " to " + std::to_string(entry.baud) +
                         " baud: " + std::strerror(errno);
        return endpoint;
    }
    ::tcflush(fd.Get(), TCIOFLUSH);
    endpoint.fd = std::move(fd);
    return endpoint;
}

// Frees the getaddrinfo list when it goes out of scope, on every return path.
struct AddressList {
    addrinfo* head = nullptr;
    ~AddressList() {
        if (head) {
            ::freeaddrinfo(head);
        }
    }
};

std::string AddressText(const PortEntry& entry) {
    return entry.host + ":" + std::to_string(entry.port);
}

// AF_UNSPEC lets the host resolve to IPv4 or IPv6 addresses.
bool Resolve(const PortEntry& entry, bool passive, AddressList& list, std::string& error) {
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    hints.ai_flags = passive ? AI_PASSIVE : 0;
    const std::string service = std::to_string(entry.port);
    const int result = ::getaddrinfo(entry.host.c_str(), service.c_str(), &hints, &list.head);
    if (result != 0)
        error = "cannot find " + entry.host + ": " + ::gai_strerror(result);
    return result == 0;
}

UniqueFd NewSocket(const addrinfo& address) {
    return UniqueFd(::socket(address.ai_family, address.ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC,
                             address.ai_protocol));
}

// Turns off Nagle's delay so short frames go out at once; the result is not checked.
void SetNoDelay(int fd) {
    const int on = 1;
    ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
}

// True only when POLLOUT is set; an error or hangup alone, or a timeout, gives false. An
// interrupted poll starts again with the full timeout.
bool WaitWritable(int fd, int timeoutMs) {
    pollfd entry{fd, POLLOUT, 0};
    int ready = 0;
    do {
        ready = ::poll(&entry, 1, timeoutMs);
    } while (ready < 0 && errno == EINTR);
    return ready == 1 && (entry.revents & POLLOUT);
}

// Leaves the reason of a failure in errno.
bool FinishConnect(int fd, int timeoutMs) {
    // A pending connect completes when the socket becomes writable, and SO_ERROR then holds its
    // result.
    if (!WaitWritable(fd, timeoutMs)) {
        errno = ETIMEDOUT;
        return false;
    }
    int error = 0;
    socklen_t length = sizeof error;
    if (::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &length) != 0)
        return false;
    errno = error;
    return error == 0;
}

Endpoint ConnectTcp(const PortEntry& entry, int timeoutMs) {
    Endpoint endpoint;
    AddressList list;
    if (!Resolve(entry, false, list, endpoint.error)) {
        return endpoint;
    }
    int reason = EADDRNOTAVAIL;
    for (const addrinfo* address = list.head; address; address = address->ai_next) {
        UniqueFd fd = NewSocket(*address);
        if (!fd.IsValid()) {
            reason = errno;
            continue;
        }
        const int result = ::connect(fd.Get(), address->ai_addr, address->ai_addrlen);
        // A non-blocking connect returns 0 only when it completes at once. On EINPROGRESS each
        // address may wait up to timeoutMs, so two addresses can take up to twice that.
        if (result == 0 || (errno == EINPROGRESS && FinishConnect(fd.Get(), timeoutMs))) {
            SetNoDelay(fd.Get());
            endpoint.fd = std::move(fd);
            endpoint.socket = true;
            return endpoint;
        }
        // The error reported at the end is the one from the last address tried.
        reason = errno;
    }
    endpoint.error = "cannot connect to " + AddressText(entry) + ": " + std::strerror(reason);
    return endpoint;
}

// The port a socket is bound to (the one the system chose for port 0).
int LocalPort(int fd) {
    // sockaddr_storage holds either address family; the port field is then read the way that
    // family lays it out.
    sockaddr_storage address{};
    socklen_t size = sizeof address;
    if (::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &size) != 0) {
        return 0;
    }
    if (address.ss_family == AF_INET6) {
        return ntohs(reinterpret_cast<const sockaddr_in6*>(&address)->sin6_port);
    }
    return ntohs(reinterpret_cast<const sockaddr_in*>(&address)->sin_port);
}

Endpoint ListenTcp(const PortEntry& entry) {
    Endpoint endpoint;
    endpoint.listenAddress = entry.host + ":" + std::to_string(entry.port);
    endpoint.listening = true;
    endpoint.socket = true;
    // A socket kept by a closed link is reused, so callers waiting in its backlog are not dropped.
    endpoint.fd = ListenerPool::Instance().Take(endpoint.listenAddress);
    if (endpoint.fd.IsValid()) {
        endpoint.localPort = LocalPort(endpoint.fd.Get());
        return endpoint;
    }
    AddressList list;
    if (!Resolve(entry, true, list, endpoint.error)) {
        return endpoint;
    }
    int reason = EADDRNOTAVAIL;
    for (const addrinfo* address = list.head; address; address = address->ai_next) {
        UniqueFd fd = NewSocket(*address);
        const int on = 1;
        // SO_REUSEADDR lets the bind succeed while earlier connections on the port are still in
        // TIME_WAIT.
        if (fd.IsValid() && ::setsockopt(fd.Get(), SOL_SOCKET, SO_REUSEADDR, &on, sizeof on) == 0 &&
            ::bind(fd.Get(), address->ai_addr, address->ai_addrlen) == 0 &&
            ::listen(fd.Get(), kListenBacklog) == 0) {
            // Port 0: the system chose the port; the pool keeps the socket under that port,
            // where the next open of the same link looks for it.
            endpoint.localPort = LocalPort(fd.Get());
            if (entry.port == 0)
                endpoint.listenAddress = entry.host + ":" + std::to_string(endpoint.localPort);
            endpoint.fd = std::move(fd);
            return endpoint;
        }
        reason = errno;
    }
    endpoint.error = "cannot listen on " + AddressText(entry) + ": " + std::strerror(reason);
    return endpoint;
}

} // namespace

bool IsSupportedBaud(int baud) {
    speed_t speed = B0;
    return SpeedForBaud(baud, speed);
}

Endpoint OpenEndpoint(const PortEntry& entry, int connectTimeoutMs) {
    switch (entry.kind) {
    case EndpointKind::Serial:
        return OpenSerial(entry);
    case EndpointKind::TcpConnect:
        return ConnectTcp(entry, connectTimeoutMs);
    case EndpointKind::TcpListen:
        return ListenTcp(entry);
    }
    return Endpoint{};
}

UniqueFd AcceptStream(int listenFd) {
    // accept4 sets non-blocking and close-on-exec in one step, and the peer's address is not asked
    // for.
    UniqueFd fd(::accept4(listenFd, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC));
    if (fd.IsValid()) {
        SetNoDelay(fd.Get());
    }
    return fd;
}

// Serial descriptors use write, and sockets use send with MSG_NOSIGNAL, so a broken connection
// fails with EPIPE. The deadline is fixed once for all partial writes: with timeoutMs 2000 and the
// buffer full after 1500 ms, the wait for room is at most 500 ms.
bool WriteAll(int fd, bool socket, std::span<const std::uint8_t> bytes, int timeoutMs) {
    using Clock = std::chrono::steady_clock;
    const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    while (!bytes.empty()) {
        const ssize_t written = socket ? ::send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL)
                                       : ::write(fd, bytes.data(), bytes.size());
        if (written > 0) {
            bytes = bytes.subspan(static_cast<std::size_t>(written));
            continue;
        }
        if (written < 0 && errno == EINTR) {
            continue;
        }
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        // A zero-byte write, any error other than EAGAIN or EWOULDBLOCK, a passed deadline or a
        // poll that gives no room ends the write with false.
        if (written == 0 || (errno != EAGAIN && errno != EWOULDBLOCK) || left.count() <= 0 ||
            !WaitWritable(fd, static_cast<int>(left.count()))) {
            return false;
        }
    }
    return true;
}

} // namespace kabix
