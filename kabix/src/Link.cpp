/*
 * Runs one link: a stream (device or socket) or a listening socket, an I/O thread and a frame
 * state machine that moves from Accepting (listener only) to Connecting, Up and Down. Start must
 * follow construction; it makes the wake pipe and starts Run, which polls the pipe and the
 * listener or stream, repeats CONNECT-REQ while an initiator connects and feeds received bytes
 * through the decoder to OnFrame. DATA payloads queue under m_queueMutex for Read; every send goes
 * through Send under m_writeMutex. Close, also run by the destructor, sends DISC, wakes and joins
 * the thread and hands a listener with an address back to ListenerPool.
 */
#include "Link.h"

#include "ListenerPool.h"
#include "kabix.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <system_error>

namespace kabix {

Link::Link(Endpoint endpoint, LinkSettings settings, Notify notify)
    : m_settings(std::move(settings)), m_notify(std::move(notify)), m_socket(endpoint.socket),
      m_corruptRandom(m_settings.txSeed) {
    if (endpoint.listening) {
        m_localPort = endpoint.localPort;
        m_listener = std::move(endpoint.fd);
        m_listenAddress = std::move(endpoint.listenAddress);
        m_state = State::Accepting;
    } else {
        m_stream = std::move(endpoint.fd);
    }
}

Link::~Link() {
    Close();
}

bool Link::Start() {
    int pipeFds[2];
    // Close writes one byte into this pipe to end Run's poll; non-blocking, so that write does not
    // wait.
    if (::pipe2(pipeFds, O_CLOEXEC | O_NONBLOCK) != 0) {
        return false;
    }
    m_wakeRead.Reset(pipeFds[0]);
    m_wakeWrite.Reset(pipeFds[1]);
    // std::thread reports a failure to start as std::system_error.
    try {
        m_thread = std::thread(&Link::Run, this);
    } catch (const std::system_error&) {
        return false;
    }
    return true;
}

int Link::Read(std::uint8_t* buffer, int size) {
    if (!buffer || size <= 0) {
        return 0;
    }
    std::lock_guard lock(m_queueMutex);
    if (m_queue.empty()) {
        return 0;
    }
    const Bytes block = std::move(m_queue.front());
    m_queue.pop_front();
    // The whole block leaves the queue even when cut short: a 256-byte block read with size 100
    // gives 100 bytes and loses the rest.
    const std::size_t copied = std::min(block.size(), static_cast<std::size_t>(size));
    std::memcpy(buffer, block.data(), copied);
    return static_cast<int>(copied);
}

int Link::Write(const std::uint8_t* buffer, int length) {
    if (!buffer || length < 1 || length > static_cast<int>(kMaxDataLength) ||
        m_state != State::Up) {
        return 0;
    }
    const std::span<const std::uint8_t> block(buffer, static_cast<std::size_t>(length));
    return Send(FrameType::Data, block, kWriteTimeoutMs) ? length : 0;
}

void Link::Close() {
    // The exchange makes Close run once; the destructor's call after an explicit Close returns
    // here.
    if (m_closing.exchange(true)) {
        return;
    }
    const State state = m_state;
    // m_closing is already set, so Post stays silent and no DISCONNECT reaches the host from here
    // on.
    if (state == State::Connecting || state == State::Up) {
        Send(FrameType::Disc, {}, kDiscTimeoutMs);
    }
    if (m_thread.joinable()) {
        const char wake = 1;
        [[maybe_unused]] const ssize_t ignored = ::write(m_wakeWrite.Get(), &wake, 1);
        m_thread.join();
    }
    // The write mutex keeps another thread's Send off the stream while it is released.
    std::lock_guard lock(m_writeMutex);
    m_stream.Reset();
    // The listening socket stays open for the next link on the same address.
    if (!m_listenAddress.empty()) {
        ListenerPool::Instance().Keep(m_listenAddress, std::move(m_listener));
    }
    m_listener.Reset();
}

void Link::Run() {
    // The first CONNECT-REQ goes out on the first pass.
    Clock::time_point nextRequest = Clock::now();
    while (m_state != State::Down) {
        const bool requesting = m_settings.initiator && m_state == State::Connecting;
        if (requesting && Clock::now() >= nextRequest) {
            Bytes payload;
            EncodeConnectRequest(m_settings.request, payload);
            if (!Send(FrameType::ConnectReq, payload, kWriteTimeoutMs)) {
                GoDown();
                break;
            }
            nextRequest = Clock::now() + kRequestInterval;
        }
        const bool accepting = m_state == State::Accepting;
        pollfd fds[2] = {{m_wakeRead.Get(), POLLIN, 0},
                         {accepting ? m_listener.Get() : m_stream.Get(), POLLIN, 0}};
        // A timeout applies only while requests are due; otherwise poll waits for the wake byte or
        // input.
        const int ready = ::poll(fds, 2, requesting ? RequestTimeoutMs(nextRequest) : -1);
        if (ready < 0 && errno != EINTR) {
            GoDown();
        } else if (ready > 0 && fds[0].revents != 0) {
            break;
        } else if (ready > 0 && fds[1].revents != 0) {
            if (accepting) {
                AcceptPending();
            } else {
                ReadPending();
            }
        }
    }
}

int Link::RequestTimeoutMs(Clock::time_point nextRequest) const {
    // Rounded up, so poll does not return just before the deadline: 2.3 ms left waits 3 ms, and a
    // passed deadline gives 0.
    const auto left =
        std::chrono::ceil<std::chrono::milliseconds>(nextRequest - Clock::now()).count();
    return static_cast<int>(std::max<decltype(left)>(left, 0));
}

bool Link::AcceptPending() {
    UniqueFd stream = AcceptStream(m_listener.Get());
    if (!stream.IsValid()) {
        // Transient accept failures leave the link Accepting for the next poll.
        if (errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR && errno != ECONNABORTED) {
            GoDown();
        }
        return false;
    }
    {
        std::lock_guard lock(m_writeMutex);
        m_stream = std::move(stream);
    }
    State expected = State::Accepting;
    // Only Accepting moves to Connecting; an answerer then waits for CONNECT-REQ.
    m_state.compare_exchange_strong(expected, State::Connecting);
    return true;
}

void Link::ReadPending() {
    std::uint8_t buffer[4096];
    // Sockets use recv, devices read.
    const ssize_t count = m_socket ? ::recv(m_stream.Get(), buffer, sizeof buffer, 0)
                                   : ::read(m_stream.Get(), buffer, sizeof buffer);
    if (count < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)) {
        return;
    }
    if (count <= 0) {
        GoDown(); // end of stream or an I/O error on the device
        return;
    }
    const std::span<const std::uint8_t> bytes(buffer, static_cast<std::size_t>(count));
    m_decoder.Feed(bytes, [this](FrameDecoder::Result result, const Frame& frame) {
        // Frames after a DISC or a NAK in the same buffer are ignored.
        if (m_state == State::Down) {
            return;
        }
        if (result == FrameDecoder::Result::BadData) {
            Post(KBXNOTIFY_BADDATA);
        } else {
            OnFrame(frame);
        }
    });
}

void Link::OnFrame(const Frame& frame) {
    switch (frame.type) {
    case FrameType::ConnectReq:
        OnConnectRequest(frame);
        break;
    case FrameType::ConnectAck:
        OnConnectAck(frame);
        break;
    case FrameType::ConnectNak:
        // A NAK ends only an initiator that is still connecting.
        if (m_settings.initiator && m_state == State::Connecting) {
            GoDown();
        }
        break;
    case FrameType::Data:
        OnData(frame);
        break;
    case FrameType::Disc:
        GoDown();
        break;
    }
}

void Link::OnConnectRequest(const Frame& frame) {
    if (m_settings.initiator) {
        return;
    }
    ConnectRequest request;
    if (!DecodeConnectRequest(frame.payload, request) || request.version != kProtocolVersion) {
        Post(KBXNOTIFY_BADDATA);
        return;
    }
    // While a reason is set, every request is refused and the link stays Connecting.
    if (m_settings.nakReason != 0) {
        const std::uint8_t reason[] = {m_settings.nakReason};
        Send(FrameType::ConnectNak, reason, kWriteTimeoutMs);
        return;
    }
    const std::uint8_t version[] = {kProtocolVersion};
    // A repeated request after Up is acknowledged again, but GoUp's exchange then fails, so
    // CONNECT is posted once.
    if (!Send(FrameType::ConnectAck, version, kWriteTimeoutMs)) {
        GoDown();
        return;
    }
    GoUp();
}

void Link::OnConnectAck(const Frame& frame) {
    if (!m_settings.initiator || m_state != State::Connecting) {
        return; // a late answer to a repeated CONNECT-REQ
    }
    // The answer must be exactly one byte holding the protocol version.
    if (frame.payload.size() != 1 || frame.payload[0] != kProtocolVersion) {
        Post(KBXNOTIFY_BADDATA);
        return;
    }
    GoUp();
}

void Link::OnData(const Frame& frame) {
    // DATA that arrives before Up is dropped without a notification.
    if (m_state != State::Up) {
        return;
    }
    bool queued = false;
    {
        std::lock_guard lock(m_queueMutex);
        if (m_queue.size() < kMaxQueuedBlocks) {
            m_queue.push_back(frame.payload);
            queued = true;
        }
    }
    // A host that stops reading loses further blocks rather than all memory.
    Post(queued ? KBXNOTIFY_DATA : KBXNOTIFY_BADDATA);
}

bool Link::Send(FrameType type, std::span<const std::uint8_t> payload, int timeoutMs) {
    std::lock_guard lock(m_writeMutex);
    // Built under the write mutex, so the generator draws of concurrent sends do not interleave.
    const Bytes frame = FrameToSend(type, payload);
    return m_stream.IsValid() && WriteAll(m_stream.Get(), m_socket, frame, timeoutMs);
}

Bytes Link::FrameToSend(FrameType type, std::span<const std::uint8_t> payload) {
    // Control frames and empty payloads are never damaged.
    if (type != FrameType::Data || m_settings.txCorrupt <= 0 || payload.empty()) {
        return EncodeFrame(type, payload);
    }
    // A draw on the generator's 32-bit output, so that a seed gives the same choices with every
    // standard library.
    const double draw = static_cast<double>(m_corruptRandom()) / 4294967296.0;
    // The index is drawn even for a frame sent intact, so each candidate frame takes two values
    // from the seeded sequence; with txCorrupt 0.25 a draw of 0.1 damages the byte at index, a
    // draw of 0.3 does not.
    const std::size_t index = m_corruptRandom() % payload.size();
    if (draw >= m_settings.txCorrupt) {
        return EncodeFrame(type, payload);
    }
    return EncodeDamagedFrame(type, payload, index);
}

void Link::GoUp() {
    State expected = State::Connecting;
    // Only Connecting moves to Up, so CONNECT is posted at most once per link.
    if (m_state.compare_exchange_strong(expected, State::Up)) {
        Post(KBXNOTIFY_CONNECT);
    }
}

void Link::GoDown() {
    // DISCONNECT is posted for the first GoDown only.
    if (m_state.exchange(State::Down) != State::Down) {
        Post(KBXNOTIFY_DISCONNECT);
    }
}

void Link::Post(unsigned int code) {
    // Nothing is posted once Close has begun.
    if (!m_closing && m_notify) {
        m_notify(code);
    }
}

} // namespace kabix
