/*
 * Decodes a byte stream into frames one byte at a time: outside a frame it waits for a flag,
 * inside it unescapes bytes into m_content, and a closing flag hands over to Finish, which
 * classifies the frame and resets the state for the next one. Validate checks the FCS, the type
 * and the DATA length, and only on success overwrites m_frame. Feed drives Push over a buffer and
 * calls the handler for each result other than None.
 */
#include "FrameDecoder.h"

namespace kabix {

FrameDecoder::Result FrameDecoder::Push(std::uint8_t byte) {
    if (byte == kFlag) {
        if (!m_inFrame) {
            m_inFrame = true;
            return Result::None;
        }
        if (m_content.empty() && !m_escaped && !m_overflow) {
            return Result::None; // adjacent flags: the second one still opens the frame
        }
        return Finish();
    }
    if (!m_inFrame) {
        return Result::None;
    }
    if (byte == kEscape && !m_escaped) {
        m_escaped = true;
        return Result::None;
    }
    // Bytes past kMaxContent are dropped, but the frame runs on to its flag, so the whole overlong
    // frame gives one BadData.
    if (m_content.size() >= kMaxContent) {
        m_overflow = true;
    } else {
        m_content.push_back(m_escaped ? static_cast<std::uint8_t>(byte ^ kEscapeXor) : byte);
    }
    m_escaped = false;
    return Result::None;
}

void FrameDecoder::Feed(std::span<const std::uint8_t> bytes, const Handler& handler) {
    for (std::uint8_t byte : bytes) {
        const Result result = Push(byte);
        if (result != Result::None) {
            // For BadData the frame passed is still the last good one.
            handler(result, m_frame);
        }
    }
}

FrameDecoder::Result FrameDecoder::Finish() {
    // A frame cut short by an escape counts the escape as a content byte, and is then bad.
    const std::size_t length = m_content.size() + (m_escaped ? 1 : 0);
    const bool broken = m_escaped || m_overflow;
    // Two content bytes with no dangling escape are dropped silently; with a dangling escape they
    // count as three and give BadData.
    const Result result = length < 3 && !m_overflow ? Result::None
                          : broken                  ? Result::BadData
                                                    : Validate();
    m_inFrame = false;
    m_escaped = false;
    m_overflow = false;
    m_content.clear();
    return result;
}

FrameDecoder::Result FrameDecoder::Validate() {
    // Here the content holds at least 3 bytes, so the body has at least its type byte.
    const std::size_t bodyLength = m_content.size() - 2;
    const std::span<const std::uint8_t> body(m_content.data(), bodyLength);
    // The FCS arrives low byte first.
    const std::uint16_t received =
        static_cast<std::uint16_t>(m_content[bodyLength] | (m_content[bodyLength + 1] << 8));
    if (Fcs16(body) != received || !IsKnownFrameType(body[0])) {
        return Result::BadData;
    }
    const auto type = static_cast<FrameType>(body[0]);
    const std::size_t payloadLength = bodyLength - 1;
    if (type == FrameType::Data && (payloadLength == 0 || payloadLength > kMaxDataLength)) {
        return Result::BadData;
    }
    m_frame.type = type;
    m_frame.payload.assign(body.begin() + 1, body.end());
    return Result::Frame;
}

} // namespace kabix
