#pragma once

#include "Framing.h"

#include <cstdint>
#include <functional>
#include <span>

namespace kabix {

// Turns a byte stream into frames. Bytes outside frames are dropped; a closing flag ends a frame
// and the decoder then waits for the next opening flag, so two adjacent flags count as one.
// Frames of fewer than 3 content bytes are ignored; a bad FCS, an unknown type, a DATA payload of
// 0 or more than 256 bytes, or an overlong frame are reported as bad data.
class FrameDecoder {
public:
    enum class Result { None, Frame, BadData };
    using Handler = std::function<void(Result result, const Frame& frame)>;

    // Result::Frame: the decoded frame is LastFrame() until the next Push.
    Result Push(std::uint8_t byte);
    const Frame& LastFrame() const { return m_frame; }

    // Pushes every byte and calls handler for each frame and each piece of bad data.
    void Feed(std::span<const std::uint8_t> bytes, const Handler& handler);

    // The longest CONNECT-REQ is 774 content bytes; anything longer cannot be a good frame.
    static constexpr std::size_t kMaxContent = 1024;

private:
    Result Finish();
    Result Validate();

    bool m_inFrame = false;
    bool m_escaped = false;
    bool m_overflow = false;
    Bytes m_content;
    Frame m_frame;
};

} // namespace kabix
