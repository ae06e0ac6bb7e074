/*
 * Encodes and parses the frames of the link. FrameContent puts the type byte before the payload
 * and appends the FCS over both, low byte first; Escaped then wraps that content in flags and
 * escapes every flag and escape byte. EncodeDamagedFrame inverts one payload byte between those
 * two steps, so the FCS no longer matches. A CONNECT-REQ payload is version, data kind and PABX
 * port, then three texts, each led by its length byte.
 */
#include "Framing.h"

namespace kabix {

std::uint16_t Fcs16(std::span<const std::uint8_t> bytes) {
    // For the ASCII digits 123456789 this gives the standard CRC-16/X.25 check value 0x906E.
    std::uint16_t fcs = 0xFFFF;
    for (std::uint8_t byte : bytes) {
        fcs ^= byte;
        for (int bit = 0; bit < 8; ++bit) {
            fcs = (fcs & 1) ? static_cast<std::uint16_t>((fcs >> 1) ^ 0x8408) : (fcs >> 1);
        }
    }
    return static_cast<std::uint16_t>(~fcs);
}

bool IsKnownFrameType(std::uint8_t type) {
    // The frame types 0x01..0x05 are contiguous, so one range check covers them.
    return type >= static_cast<std::uint8_t>(FrameType::ConnectReq) &&
           type <= static_cast<std::uint8_t>(FrameType::ConnectNak);
}

namespace {

void AppendEscaped(Bytes& out, std::uint8_t byte) {
    // 0x7E goes out as 7D 5E and 0x7D as 7D 5D.
    if (byte == kFlag || byte == kEscape) {
        out.push_back(kEscape);
        out.push_back(byte ^ kEscapeXor);
    } else {
        out.push_back(byte);
    }
}

bool AppendText(Bytes& out, const std::string& text) {
    if (text.size() > kMaxTextLength) {
        return false;
    }
    out.push_back(static_cast<std::uint8_t>(text.size()));
    out.insert(out.end(), text.begin(), text.end());
    return true;
}

bool TakeText(std::span<const std::uint8_t>& rest, std::string& text) {
    // rest is non-empty here, so size - 1 cannot wrap; {3,'a','b'} fails because only 2 bytes
    // follow the length.
    if (rest.empty() || rest.size() - 1 < rest[0]) {
        return false;
    }
    const std::size_t length = rest[0];
    text.assign(rest.begin() + 1, rest.begin() + 1 + static_cast<std::ptrdiff_t>(length));
    rest = rest.subspan(1 + length);
    return true;
}

Bytes FrameContent(FrameType type, std::span<const std::uint8_t> payload) {
    Bytes content;
    content.reserve(payload.size() + 3);
    content.push_back(static_cast<std::uint8_t>(type));
    content.insert(content.end(), payload.begin(), payload.end());
    const std::uint16_t fcs = Fcs16(content);
    content.push_back(static_cast<std::uint8_t>(fcs & 0xFF));
    content.push_back(static_cast<std::uint8_t>(fcs >> 8));
    return content;
}

Bytes Escaped(const Bytes& content) {
    Bytes frame;
    // In the worst case every byte is escaped, plus the two flags.
    frame.reserve(content.size() * 2 + 2);
    frame.push_back(kFlag);
    for (std::uint8_t byte : content) {
        AppendEscaped(frame, byte);
    }
    frame.push_back(kFlag);
    return frame;
}

} // namespace

Bytes EncodeFrame(FrameType type, std::span<const std::uint8_t> payload) {
    return Escaped(FrameContent(type, payload));
}

Bytes EncodeDamagedFrame(FrameType type, std::span<const std::uint8_t> payload,
                         std::size_t payloadIndex) {
    Bytes content = FrameContent(type, payload);
    // An index past the payload leaves the frame intact; the 1 skips the type byte.
    if (payloadIndex < payload.size()) {
        content[1 + payloadIndex] ^= 0xFF;
    }
    return Escaped(content);
}

bool EncodeConnectRequest(const ConnectRequest& request, Bytes& payload) {
    // The longest payload is 3 bytes plus three texts of 1 + 255 bytes: 771 bytes, or 774 content
    // bytes with type and FCS.
    Bytes out{request.version, request.dataKind, request.pabxPort};
    if (!AppendText(out, request.pabxSerial) || !AppendText(out, request.qpx1) ||
        !AppendText(out, request.qpx2)) {
        return false;
    }
    payload = std::move(out);
    return true;
}

bool DecodeConnectRequest(std::span<const std::uint8_t> payload, ConnectRequest& request) {
    if (payload.size() < 3) {
        return false;
    }
    ConnectRequest decoded;
    decoded.version = payload[0];
    decoded.dataKind = payload[1];
    decoded.pabxPort = payload[2];
    std::span<const std::uint8_t> rest = payload.subspan(3);
    if (!TakeText(rest, decoded.pabxSerial) || !TakeText(rest, decoded.qpx1) ||
        !TakeText(rest, decoded.qpx2) || !rest.empty()) {
        return false;
    }
    request = std::move(decoded);
    return true;
}

} // namespace kabix
