/*
 * Pins the kabix frame format: a 0x7E flag on each side, a type byte, the payload and a two-byte
 * FCS sent low byte first, with flag and escape bytes inside the frame escaped. Encoding is
 * compared with literal byte strings. FrameDecoder is checked by feeding whole streams and
 * counting the frames and bad-data reports, including its recovery after damaged or malformed
 * input. The CONNECT-REQ payload layout is checked in both directions.
 */
#include "Framing.h"

#include "FrameDecoder.h"
#include "LinkTestSupport.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using kabix::Bytes;
using kabix::Frame;
using kabix::FrameDecoder;
using kabix::FrameType;

namespace {

struct Decoded {
    std::vector<Frame> frames;
    int badData = 0;
};

// Feeds the whole stream to one decoder in a single call. Every result other than a complete frame
// counts as one bad-data report.
Decoded DecodeAll(const Bytes& stream) {
    Decoded decoded;
    FrameDecoder decoder;
    decoder.Feed(stream, [&](FrameDecoder::Result result, const Frame& frame) {
        if (result == FrameDecoder::Result::Frame) {
            decoded.frames.push_back(frame);
        } else {
            ++decoded.badData;
        }
    });
    return decoded;
}

Bytes Concat(std::initializer_list<Bytes> parts) {
    Bytes all;
    for (const Bytes& part : parts) {
        all.insert(all.end(), part.begin(), part.end());
    }
    return all;
}

} // namespace

TEST(Framing, FcsCheckValue) {
    const std::string check = "123456789";
    EXPECT_EQ(kabix::Fcs16(Bytes(check.begin(), check.end())), 0x906E);
}

TEST(Framing, EncodesWithFcsLowByteFirstAndEscapes) {
    // DISC carries no payload: flag, type 0x04, the two FCS bytes, flag.
    EXPECT_EQ(kabix::EncodeFrame(FrameType::Disc), (Bytes{0x7E, 0x04, 0x5C, 0xB6, 0x7E}));
    // The FCS of CONNECT-ACK holds a 0x7E, which is escaped like any content byte.
    const Bytes version{1};
    EXPECT_EQ(kabix::EncodeFrame(FrameType::ConnectAck, version),
              (Bytes{0x7E, 0x02, 0x01, 0x7D, 0x5E, 0x2D, 0x7E}));
    const Bytes flagAndEscape{0x7E, 0x7D, 0x01};
    // An escaped byte becomes 0x7D followed by the byte with bit 0x20 flipped, so 0x7E becomes
    // 0x7D 0x5E and 0x7D becomes 0x7D 0x5D. The 0x01 passes unchanged.
    EXPECT_EQ(kabix::EncodeFrame(FrameType::Data, flagAndEscape),
              (Bytes{0x7E, 0x03, 0x7D, 0x5E, 0x7D, 0x5D, 0x01, 0xE5, 0x18, 0x7E}));
}

TEST(Framing, ConnectRequestLayout) {
    kabix::ConnectRequest request;
    request.dataKind = 2;
    request.pabxPort = 7;
    request.pabxSerial = "S1";
    request.qpx2 = "pw";
    Bytes payload;
    ASSERT_TRUE(kabix::EncodeConnectRequest(request, payload));
    // Layout: a leading 1, then dataKind, then pabxPort, then serial, qpx1 and qpx2, each as a
    // length byte followed by its characters. The empty qpx1 is a single 0.
    EXPECT_EQ(payload, (Bytes{1, 2, 7, 2, 'S', '1', 0, 2, 'p', 'w'}));

    kabix::ConnectRequest decoded;
    ASSERT_TRUE(kabix::DecodeConnectRequest(payload, decoded));
    EXPECT_EQ(decoded.pabxSerial, "S1");
    EXPECT_EQ(decoded.qpx1, "");
    EXPECT_EQ(decoded.qpx2, "pw");

    const Bytes truncated{1, 2, 7, 2, 'S', '1', 0, 3, 'p', 'w'};
    const Bytes trailing{1, 2, 7, 0, 0, 0, 9};
    // truncated claims 3 bytes for the last text but holds only 2. trailing has three empty texts
    // and then one byte too many. Both are refused.
    EXPECT_FALSE(kabix::DecodeConnectRequest(truncated, decoded));
    EXPECT_FALSE(kabix::DecodeConnectRequest(trailing, decoded));
    request.qpx1.assign(256, 'x');
    // A one-byte length cannot hold 256, so encoding reports failure.
    EXPECT_FALSE(kabix::EncodeConnectRequest(request, payload));
}

TEST(FrameDecoder, RoundTripsEveryByteValue) {
    Bytes block(256);
    for (std::size_t i = 0; i < block.size(); ++i) {
        block[i] = static_cast<std::uint8_t>(i);
    }
    // The values 0x00 to 0xFF include both the flag and the escape, so every escape path is
    // exercised.
    const Decoded decoded = DecodeAll(kabix::EncodeFrame(FrameType::Data, block));
    ASSERT_EQ(decoded.frames.size(), 1u);
    EXPECT_EQ(decoded.frames[0].type, FrameType::Data);
    EXPECT_EQ(decoded.frames[0].payload, block);
    EXPECT_EQ(decoded.badData, 0);
}

TEST(FrameDecoder, ResynchronisesAfterGarbage) {
    const Bytes block{0x11, 0x7E, 0x22};
    const Bytes frame = kabix::EncodeFrame(FrameType::Data, block);
    // Garbage before the first flag, then frames back to back and after more garbage.
    const Bytes stream = Concat({{0x01, 0x7D, 0x33, 0x44}, frame, frame, {0x99, 0x98}, frame});
    // The leading garbage sits before any flag and is dropped without a report. The two bytes
    // between the second and third frame form a span shorter than three bytes, which is ignored
    // rather than reported.
    const Decoded decoded = DecodeAll(stream);
    ASSERT_EQ(decoded.frames.size(), 3u);
    EXPECT_EQ(decoded.frames[2].payload, block);
    EXPECT_EQ(decoded.badData, 0);
}

TEST(FrameDecoder, AdjacentFlagsCountAsOne) {
    const Bytes frame = kabix::EncodeFrame(FrameType::Disc);
    const Decoded decoded = DecodeAll(Concat({{0x7E, 0x7E, 0x7E}, frame, {0x7E}}));
    ASSERT_EQ(decoded.frames.size(), 1u);
    EXPECT_EQ(decoded.frames[0].type, FrameType::Disc);
    EXPECT_EQ(decoded.badData, 0);
}

TEST(FrameDecoder, IgnoresFramesShorterThanThreeBytes) {
    // There are three spans between flags: one content byte, two content bytes, and a lone escape.
    // None of them becomes a frame or a bad-data report.
    const Decoded decoded = DecodeAll({0x7E, 0x03, 0x7E, 0x7E, 0x03, 0x01, 0x7E, 0x7E, 0x7D, 0x7E});
    EXPECT_TRUE(decoded.frames.empty());
    EXPECT_EQ(decoded.badData, 0);
}

TEST(FrameDecoder, ReportsBadFramesAndCarriesOn) {
    Bytes badFcs = kabix::EncodeFrame(FrameType::Data, Bytes{1, 2, 3});
    // Index 3 is the second payload byte, after the flag and the type, so the frame keeps its
    // shape and only its FCS stops matching.
    badFcs[3] ^= 0x01;
    Bytes escapeBeforeFlag = kabix::EncodeFrame(FrameType::Data, Bytes{1, 2, 3});
    // size-2 is the last FCS byte, so the escape lands directly before the closing flag.
    escapeBeforeFlag[escapeBeforeFlag.size() - 2] = 0x7D;
    const struct {
        const char* name;
        Bytes frame;
    } cases[] = {
        {"bad FCS", badFcs},
        {"unknown type", kabixtest::FrameWithGoodFcs(0x06, 2)},
        {"type zero", kabixtest::FrameWithGoodFcs(0x00, 2)},
        {"empty DATA", kabixtest::FrameWithGoodFcs(0x03, 0)},
        {"257-byte DATA", kabixtest::FrameWithGoodFcs(0x03, 257)},
        {"overlong frame", kabixtest::FrameWithGoodFcs(0x01, FrameDecoder::kMaxContent)},
        {"escape before closing flag", escapeBeforeFlag},
    };
    const Bytes good = kabix::EncodeFrame(FrameType::Data, Bytes{9});
    for (const auto& c : cases) {
        // Each bad case is followed by a good frame that must still decode, so one bad frame costs
        // exactly one report.
        const Decoded decoded = DecodeAll(Concat({c.frame, good}));
        EXPECT_EQ(decoded.badData, 1) << c.name;
        ASSERT_EQ(decoded.frames.size(), 1u) << c.name;
        EXPECT_EQ(decoded.frames[0].payload, Bytes{9}) << c.name;
    }
}

TEST(FrameDecoder, AcceptsLargestDataBlock) {
    // 256 payload bytes is the largest DATA frame accepted; the 257-byte case above is refused.
    const Decoded decoded = DecodeAll(kabixtest::FrameWithGoodFcs(0x03, 256));
    ASSERT_EQ(decoded.frames.size(), 1u);
    EXPECT_EQ(decoded.frames[0].payload.size(), 256u);
}

// Inverting any payload byte, also one that becomes or stops being a flag or escape, keeps the
// frame's shape and fails only its FCS.
TEST(Framing, DamagedFrameFailsTheFcsCheckOnly) {
    const Bytes payload{0x00, 0x81, 0x82, 0x7E, 0x7D, 0x55};
    for (std::size_t index = 0; index < payload.size(); ++index) {
        const Decoded decoded =
            DecodeAll(Concat({kabix::EncodeDamagedFrame(FrameType::Data, payload, index),
                              kabix::EncodeFrame(FrameType::Data, payload)}));
        EXPECT_EQ(decoded.badData, 1) << index;
        ASSERT_EQ(decoded.frames.size(), 1u) << index;
        EXPECT_EQ(decoded.frames[0].payload, payload) << index;
    }
}
