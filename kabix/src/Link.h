#pragma once

#include "FrameDecoder.h"
#include "Framing.h"
#include "Transport.h"

#include <atomic>
#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <random>
#include <string>
#include <thread>

namespace kabix {

struct LinkSettings {
    bool initiator = true;
    ConnectRequest request;     // what an initiator sends in CONNECT-REQ
    std::uint8_t nakReason = 0; // an answerer refuses every CONNECT-REQ with it when non-zero
    // Test hook: each DATA frame sent is, with this probability, damaged on its way out (one
    // payload byte inverted after the FCS), the choices drawn from a generator seeded with
    // txSeed.
    double txCorrupt = 0;
    std::uint32_t txSeed = 0;
};

// One open link: the byte stream, its I/O thread and the queue of received blocks. The I/O
// thread runs the connect handshake, decodes frames and reports events through notify, which
// it calls without holding any lock of the link.
class Link {
public:
    using Notify = std::function<void(unsigned int code)>;

    Link(Endpoint endpoint, LinkSettings settings, Notify notify);
    ~Link();
    Link(const Link&) = delete;
    Link& operator=(const Link&) = delete;

    // Starts the I/O thread; false when it could not be started.
    bool Start();
    // The TCP port an answering link was bound to; 0 for other links.
    int LocalPort() const { return m_localPort; }
    // Hands out the oldest block, at most size bytes of it; 0 when none is queued.
    int Read(std::uint8_t* buffer, int size);
    // Sends one DATA frame of 1..256 bytes; the length, or 0 when not up or the write failed.
    int Write(const std::uint8_t* buffer, int length);
    // Sends DISC if the stream is open, stops the I/O thread; no notify after it returns.
    void Close();

    static constexpr std::chrono::milliseconds kRequestInterval{250};
    static constexpr int kWriteTimeoutMs = 2000;
    static constexpr int kDiscTimeoutMs = 500;
    static constexpr std::size_t kMaxQueuedBlocks = 4096;

private:
    enum class State { Accepting, Connecting, Up, Down };
    using Clock = std::chrono::steady_clock;

    void Run();
    int RequestTimeoutMs(Clock::time_point nextRequest) const;
    bool AcceptPending();
    void ReadPending();
    void OnFrame(const Frame& frame);
    void OnConnectRequest(const Frame& frame);
    void OnConnectAck(const Frame& frame);
    void OnData(const Frame& frame);
    bool Send(FrameType type, std::span<const std::uint8_t> payload, int timeoutMs);
    // The frame to send: a DATA frame is damaged as the corruption hook draws. Called with
    // m_writeMutex held, which also guards the generator.
    Bytes FrameToSend(FrameType type, std::span<const std::uint8_t> payload);
    void GoUp();
    void GoDown();
    void Post(unsigned int code);

    LinkSettings m_settings;
    Notify m_notify;
    UniqueFd m_listener;
    int m_localPort = 0;
    std::string m_listenAddress;
    UniqueFd m_stream;
    bool m_socket = false;
    UniqueFd m_wakeRead;
    UniqueFd m_wakeWrite;
    std::atomic<State> m_state{State::Connecting};
    std::atomic<bool> m_closing{false};
    std::mutex m_writeMutex; // guards m_stream and keeps frames from interleaving
    std::mt19937 m_corruptRandom;
    std::mutex m_queueMutex;
    std::deque<Bytes> m_queue;
    FrameDecoder m_decoder;
    std::thread m_thread;
};

} // namespace kabix
