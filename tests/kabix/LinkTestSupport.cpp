/*
 * Test helpers that let the link tests watch the library without fixed sleeps. A recorder collects
 * notifications posted from library threads and wakes any waiters, an environment setter controls
 * endpoint lookup, a hand-driven far end decodes the library's frames from a socket, and loopback
 * helpers provide ports and accepted connections. Waits in the recorder, RawPeer and AcceptOne are
 * each bounded by kWaitMs.
 */
#include "LinkTestSupport.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>

namespace kabixtest {

// This static entry point is what the library calls through m_sink, and context is the recorder
// that registered itself there. The lock is released before notify_all so that woken waiters can
// take it at once.
void NotifyRecorder::Post(void* context, unsigned int message, unsigned int code) {
    auto* recorder = static_cast<NotifyRecorder*>(context);
    {
        std::lock_guard lock(recorder->m_mutex);
        recorder->m_codes.push_back(code);
        recorder->m_messages.push_back(message);
    }
    recorder->m_changed.notify_all();
}

bool NotifyRecorder::WaitFor(unsigned int code, int count) {
    std::unique_lock lock(m_mutex);
    // Returns false if fewer than count occurrences of code exist by the kWaitMs limit, and codes
    // recorded before the call count too.
    return m_changed.wait_for(lock, std::chrono::milliseconds(kWaitMs), [&] {
        return std::count(m_codes.begin(), m_codes.end(), code) >= count;
    });
}

int NotifyRecorder::Count(unsigned int code) const {
    std::lock_guard lock(m_mutex);
    return static_cast<int>(std::count(m_codes.begin(), m_codes.end(), code));
}

std::vector<unsigned int> NotifyRecorder::Codes() const {
    std::lock_guard lock(m_mutex);
    return m_codes;
}

bool NotifyRecorder::AllMessagesWere(unsigned int message) const {
    std::lock_guard lock(m_mutex);
    return std::all_of(m_messages.begin(), m_messages.end(),
                       [&](unsigned int seen) { return seen == message; });
}

// setenv overwrites any existing value, and the destructor unsets the name rather than restoring
// what was there before.
ScopedEnv::ScopedEnv(std::string name, const std::string& value) : m_name(std::move(name)) {
    ::setenv(m_name.c_str(), value.c_str(), 1);
}

ScopedEnv::~ScopedEnv() {
    ::unsetenv(m_name.c_str());
}

bool RawPeer::Send(const kabix::Bytes& bytes) {
    return ::write(m_fd.Get(), bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
}

bool RawPeer::SendFrame(kabix::FrameType type, const kabix::Bytes& payload) {
    return Send(kabix::EncodeFrame(type, payload));
}

std::optional<kabix::Frame> RawPeer::NextFrame() {
    // One deadline covers the whole call, so the time left is recomputed before every poll and
    // several partial reads together still wait at most kWaitMs.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kWaitMs);
    while (m_pending.empty()) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        pollfd entry{m_fd.Get(), POLLIN, 0};
        std::uint8_t buffer[1024];
        if (left.count() <= 0 || ::poll(&entry, 1, static_cast<int>(left.count())) != 1) {
            return std::nullopt;
        }
        const ssize_t count = ::read(m_fd.Get(), buffer, sizeof buffer);
        if (count <= 0) {
            return std::nullopt;
        }
        // Only complete good frames are kept and other decoder results are dropped; frames beyond
        // the first stay in m_pending for later calls.
        m_decoder.Feed({buffer, static_cast<std::size_t>(count)},
                       [this](kabix::FrameDecoder::Result result, const kabix::Frame& frame) {
                           if (result == kabix::FrameDecoder::Result::Frame) {
                               m_pending.push_back(frame);
                           }
                       });
    }
    kabix::Frame frame = m_pending.front();
    m_pending.erase(m_pending.begin());
    return frame;
}

kabix::UniqueFd ListenLoopback(std::uint16_t& port) {
    kabix::UniqueFd fd(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0));
    // The zeroed address leaves port 0, so bind takes a free port chosen by the system and
    // getsockname reads it back.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (::bind(fd.Get(), reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(fd.Get(), 1) != 0 ||
        ::getsockname(fd.Get(), reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        // On any failure the socket is closed through the empty return and port is left unchanged.
        return kabix::UniqueFd();
    }
    port = ntohs(address.sin_port);
    return fd;
}

std::uint16_t FreeTcpPort() {
    std::uint16_t port = 0;
    // The listening socket closes as soon as the returned UniqueFd is discarded, leaving only the
    // number.
    ListenLoopback(port);
    return port;
}

kabix::UniqueFd AcceptOne(int listenFd) {
    pollfd entry{listenFd, POLLIN, 0};
    if (::poll(&entry, 1, kWaitMs) != 1) {
        return kabix::UniqueFd();
    }
    return kabix::UniqueFd(::accept4(listenFd, nullptr, nullptr, SOCK_CLOEXEC));
}

unsigned int OpenLink(int port, int initiator, NotifyRecorder& recorder, int* result) {
    // This is static so the address handed to the library stays valid after OpenLink returns, and
    // every link opened here shares it.
    static const unsigned int message = kMessage;
    unsigned int handle = 0;
    const int opened = Kabix_OpenEx(&handle, &message, port, 1, recorder.Sink(), 0, initiator);
    if (result) {
        *result = opened;
    }
    return handle;
}

} // namespace kabixtest
