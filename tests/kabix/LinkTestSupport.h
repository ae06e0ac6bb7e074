#pragma once

#include "FrameDecoder.h"
#include "Framing.h"
#include "UniqueFd.h"
#include "kabix.h"

#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

// Helpers for the link tests: they wait for real I/O on condition variables and polls with a
// generous limit, never with fixed sleeps.
namespace kabixtest {

inline constexpr int kWaitMs = 10000;
inline constexpr unsigned int kMessage = 0xC0DE;

// Collects the notifications of one link, as the host's sink would.
class NotifyRecorder {
public:
    KabixNotifySink* Sink() { return &m_sink; }
    bool WaitFor(unsigned int code, int count = 1);
    int Count(unsigned int code) const;
    std::vector<unsigned int> Codes() const;
    bool AllMessagesWere(unsigned int message) const;

private:
    static void Post(void* context, unsigned int message, unsigned int code);

    KabixNotifySink m_sink{&NotifyRecorder::Post, this};
    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    std::vector<unsigned int> m_codes;
    std::vector<unsigned int> m_messages;
};

// Sets an environment variable for the lifetime of the object.
class ScopedEnv {
public:
    ScopedEnv(std::string name, const std::string& value);
    ~ScopedEnv();
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    std::string m_name;
};

// The far end of a stream driven by hand: sends raw bytes and reads the library's frames.
class RawPeer {
public:
    explicit RawPeer(kabix::UniqueFd fd) : m_fd(std::move(fd)) {}
    bool Send(const kabix::Bytes& bytes);
    bool SendFrame(kabix::FrameType type, const kabix::Bytes& payload = {});
    // The next good frame, or nothing when none came in time or the stream ended.
    std::optional<kabix::Frame> NextFrame();
    void Close() { m_fd.Reset(); }

private:
    kabix::UniqueFd m_fd;
    kabix::FrameDecoder m_decoder;
    std::vector<kabix::Frame> m_pending;
};

// A frame with a correct FCS around any type byte and payload size, even those the encoder and
// the decoder refuse.
inline kabix::Bytes FrameWithGoodFcs(std::uint8_t type, std::size_t payloadLength) {
    kabix::Bytes content(payloadLength + 1, 0x55);
    content[0] = type;
    const std::uint16_t fcs = kabix::Fcs16(content);
    content.push_back(static_cast<std::uint8_t>(fcs & 0xFF));
    content.push_back(static_cast<std::uint8_t>(fcs >> 8));
    kabix::Bytes frame{kabix::kFlag};
    for (std::uint8_t byte : content) {
        if (byte == kabix::kFlag || byte == kabix::kEscape) {
            frame.push_back(kabix::kEscape);
            byte ^= kabix::kEscapeXor;
        }
        frame.push_back(byte);
    }
    frame.push_back(kabix::kFlag);
    return frame;
}

// A loopback port that was free a moment ago.
std::uint16_t FreeTcpPort();
// A listening socket on 127.0.0.1 and its port.
kabix::UniqueFd ListenLoopback(std::uint16_t& port);
// Waits for and accepts one connection.
kabix::UniqueFd AcceptOne(int listenFd);

// Opens through the library with its message variable; the handle or 0, result in *result.
unsigned int OpenLink(int port, int initiator, NotifyRecorder& recorder, int* result = nullptr);

} // namespace kabixtest
