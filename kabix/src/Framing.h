#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

// The wire framing of one link: 0x7E, escaped content, 0x7E, where the content is a type byte,
// the payload and the RFC 1662 FCS-16 over both, low byte first.
namespace kabix {

using Bytes = std::vector<std::uint8_t>;

inline constexpr std::uint8_t kFlag = 0x7E;
inline constexpr std::uint8_t kEscape = 0x7D;
inline constexpr std::uint8_t kEscapeXor = 0x20;
inline constexpr std::uint8_t kProtocolVersion = 1;
inline constexpr std::size_t kMaxDataLength = 256;
inline constexpr std::size_t kMaxTextLength = 255;

enum class FrameType : std::uint8_t {
    ConnectReq = 0x01,
    ConnectAck = 0x02,
    Data = 0x03,
    Disc = 0x04,
    ConnectNak = 0x05,
};

struct Frame {
    FrameType type = FrameType::Data;
    Bytes payload;
};

// What an initiator tells the far end in CONNECT-REQ.
struct ConnectRequest {
    std::uint8_t version = kProtocolVersion;
    std::uint8_t dataKind = 0;
    std::uint8_t pabxPort = 0;
    std::string pabxSerial;
    std::string qpx1;
    std::string qpx2;
};

// CRC-16/X.25: reflected polynomial 0x8408, initial value 0xFFFF, final complement.
std::uint16_t Fcs16(std::span<const std::uint8_t> bytes);

bool IsKnownFrameType(std::uint8_t type);

// The complete frame with both flags, ready for the wire.
Bytes EncodeFrame(FrameType type, std::span<const std::uint8_t> payload = {});

// The same frame with the payload byte at payloadIndex inverted after the FCS was computed, as
// a damaged line would deliver it: the far end's FCS check fails. Needs payloadIndex < size.
Bytes EncodeDamagedFrame(FrameType type, std::span<const std::uint8_t> payload,
                         std::size_t payloadIndex);

// Texts longer than kMaxTextLength make the request unencodable: false, out untouched.
bool EncodeConnectRequest(const ConnectRequest& request, Bytes& payload);
bool DecodeConnectRequest(std::span<const std::uint8_t> payload, ConnectRequest& request);

} // namespace kabix
