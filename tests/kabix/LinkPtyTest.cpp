/*
 * Drives the kabix link library through its C calls over a pseudo-terminal, with the test playing
 * the far end through RawPeer on the master side. SetUp creates the pair and maps COM port 3 to
 * the slave through an environment entry before any test opens a link. Tests then check the frames
 * the library sends and the notification codes NotifyRecorder collects, waiting for a code or a
 * marker frame before comparing lists.
 */
#include "LinkTestSupport.h"

#include <gtest/gtest.h>
#include <optional>
#include <pty.h>
#include <termios.h>
#include <vector>

using kabix::Bytes;
using kabix::FrameType;
using kabixtest::NotifyRecorder;
using kabixtest::RawPeer;

namespace {

constexpr int kComPort = 3;
using Codes = std::vector<unsigned int>;

// The library on the slave end of a pseudo-terminal (mapped as COM3), the test on the master end.
class LinkOverPty : public ::testing::Test {
protected:
    void SetUp() override {
        int master = -1;
        int slave = -1;
        ASSERT_EQ(::openpty(&master, &slave, nullptr, nullptr, nullptr), 0);
        m_peer.emplace(kabix::UniqueFd(master));
        m_slave.Reset(slave); // kept open so that the master stays readable after a close
        // The entry's value is the slave's device path with the baud rate after '@'.
        // OpensDeviceRawAtMappedBaud checks that this rate is applied.
        m_map.emplace("KABIX_COM3", std::string(::ttyname(slave)) + "@115200");
    }
    // Runs even when the test already closed the link or never opened one. A second close and a
    // close of handle 0 both return 0.
    void TearDown() override { Kabix_Close(m_link); }

    // initiator 1 makes the library send CONNECT-REQ, and 0 makes it wait for one. On success the
    // handle must be nonzero.
    void Open(int initiator) {
        int result = -1;
        m_link = kabixtest::OpenLink(kComPort, initiator, m_recorder, &result);
        ASSERT_EQ(result, KABIX_OK);
        ASSERT_NE(m_link, 0u);
    }

    // Plays the acknowledging peer. The link counts as up only once the CONNECT notification has
    // been seen.
    void Connect() {
        Open(1);
        const auto request = m_peer->NextFrame();
        ASSERT_TRUE(request && request->type == FrameType::ConnectReq);
        ASSERT_TRUE(m_peer->SendFrame(FrameType::ConnectAck, {1}));
        ASSERT_TRUE(m_recorder.WaitFor(KBXNOTIFY_CONNECT));
    }

    // Repeated CONNECT-REQs that crossed the answer are skipped unless one is expected.
    void ExpectFrame(FrameType type, const Bytes& payload) {
        auto frame = m_peer->NextFrame();
        while (type != FrameType::ConnectReq && frame && frame->type == FrameType::ConnectReq) {
            frame = m_peer->NextFrame();
        }
        ASSERT_TRUE(frame.has_value());
        EXPECT_EQ(frame->type, type);
        EXPECT_EQ(frame->payload, payload);
    }

    // Sends one good DATA frame and waits for it: everything sent before it has been handled.
    void SendMarker(int dataSoFar) {
        ASSERT_TRUE(m_peer->SendFrame(FrameType::Data, {0x4D}));
        ASSERT_TRUE(m_recorder.WaitFor(KBXNOTIFY_DATA, dataSoFar + 1));
    }

    NotifyRecorder m_recorder;
    std::optional<RawPeer> m_peer;
    kabix::UniqueFd m_slave;
    std::optional<kabixtest::ScopedEnv> m_map;
    unsigned int m_link = 0;
};

Bytes RequestPayload(const kabix::ConnectRequest& request) {
    Bytes payload;
    kabix::EncodeConnectRequest(request, payload);
    return payload;
}

} // namespace

TEST_F(LinkOverPty, OpensDeviceRawAtMappedBaud) {
    Open(1);
    termios tio{};
    ASSERT_EQ(::tcgetattr(m_slave.Get(), &tio), 0);
    // Checks the mapped 115200 baud with 8 data bits, no parity and one stop bit. It also checks
    // there is no line editing, echo or signals, no software flow control or CR translation, and
    // no output processing.
    EXPECT_EQ(::cfgetospeed(&tio), static_cast<speed_t>(B115200));
    EXPECT_EQ(tio.c_cflag & (CSIZE | PARENB | CSTOPB), static_cast<tcflag_t>(CS8));
    EXPECT_EQ(tio.c_lflag & (ICANON | ECHO | ISIG), 0u);
    EXPECT_EQ(tio.c_iflag & (IXON | IXOFF | ICRNL), 0u);
    EXPECT_EQ(tio.c_oflag & OPOST, 0u);
}

TEST_F(LinkOverPty, InitiatorRepeatsRequestUntilAcknowledged) {
    static const unsigned int message = kabixtest::kMessage;
    ASSERT_EQ(Kabix_OpenQPX(&m_link, &message, kComPort, 2, m_recorder.Sink(), 0, 1, "PX-1", 7,
                            "user", "secret"),
              KABIX_OK);
    // Same layout as in FramingTest. The 2 and 7 from the call land in the dataKind and port
    // bytes, followed by the serial, user and password texts, each after its length byte.
    const Bytes request{1,   2,   7,   4, 'P', 'X', '-', '1', 4,   'u',
                        's', 'e', 'r', 6, 's', 'e', 'c', 'r', 'e', 't'};
    ExpectFrame(FrameType::ConnectReq, request);
    const std::uint8_t block[] = {1};
    // Writing before the acknowledgement returns 0. The next frame is a repeated request, so the
    // library keeps asking until it is answered.
    EXPECT_EQ(Kabix_Write(m_link, block, 1), 0) << "not up yet";
    ExpectFrame(FrameType::ConnectReq, request);
    EXPECT_EQ(m_recorder.Count(KBXNOTIFY_CONNECT), 0);

    ASSERT_TRUE(m_peer->SendFrame(FrameType::ConnectAck, {1}));
    // Two acknowledgements produce one CONNECT. The marker ensures the second one was handled
    // before the codes are compared.
    ASSERT_TRUE(m_peer->SendFrame(FrameType::ConnectAck, {1}));
    SendMarker(0);
    EXPECT_EQ(m_recorder.Codes(), (Codes{KBXNOTIFY_CONNECT, KBXNOTIFY_DATA}));
    EXPECT_TRUE(m_recorder.AllMessagesWere(kabixtest::kMessage));
}

TEST_F(LinkOverPty, CarriesBlocksBothWays) {
    Connect();
    Bytes block(40);
    for (std::size_t i = 0; i < block.size(); ++i) {
        block[i] = static_cast<std::uint8_t>(0x70 + i); // runs through 0x7D and 0x7E
    }
    EXPECT_EQ(Kabix_Write(m_link, block.data(), 40), 40);
    ExpectFrame(FrameType::Data, block);
    const Bytes largest(256, 0x7E);
    EXPECT_EQ(Kabix_Write(m_link, largest.data(), 256), 256);
    ExpectFrame(FrameType::Data, largest);
    // 257 bytes is past the 256-byte limit and 0 bytes is empty, so both writes return 0.
    EXPECT_EQ(Kabix_Write(m_link, largest.data(), 257), 0);
    EXPECT_EQ(Kabix_Write(m_link, largest.data(), 0), 0);

    ASSERT_TRUE(m_peer->SendFrame(FrameType::Data, block));
    ASSERT_TRUE(m_peer->SendFrame(FrameType::Data, largest));
    ASSERT_TRUE(m_recorder.WaitFor(KBXNOTIFY_DATA, 2));
    std::uint8_t buffer[300] = {};
    // Blocks queue oldest first. Reading 4 bytes of the 40-byte block drops its other 36 bytes,
    // because the next read yields the 256-byte block.
    ASSERT_EQ(Kabix_Read(m_link, buffer, 4), 4) << "oldest block, truncated to the buffer";
    EXPECT_EQ(Bytes(buffer, buffer + 4), Bytes(block.begin(), block.begin() + 4));
    ASSERT_EQ(Kabix_Read(m_link, buffer, sizeof buffer), 256);
    EXPECT_EQ(Bytes(buffer, buffer + 256), largest);
    EXPECT_EQ(Kabix_Read(m_link, buffer, sizeof buffer), 0);
}

TEST_F(LinkOverPty, BadFramesGiveOnlyBadData) {
    Connect();
    Bytes badFcs = kabix::EncodeFrame(FrameType::Data, Bytes{1, 2, 3});
    // Index 2 is the first payload byte, so the frame keeps its shape and only its FCS fails.
    badFcs[2] ^= 0x40;
    const Bytes badFrames[] = {
        badFcs,
        kabixtest::FrameWithGoodFcs(0x09, 1),
        kabixtest::FrameWithGoodFcs(0x03, 0),
        kabixtest::FrameWithGoodFcs(0x03, 257),
        Bytes{0x7E, 0x03, 0x01, 0x02, 0x7D, 0x7E}, // cut short inside an escape
    };
    Codes expected{KBXNOTIFY_CONNECT};
    int data = 0;
    // Each bad frame is followed by a marker, so the codes alternate BADDATA and DATA. The running
    // count tells SendMarker how many DATA notifications to wait for.
    for (const Bytes& frame : badFrames) {
        ASSERT_TRUE(m_peer->Send(frame));
        SendMarker(data++);
        expected.insert(expected.end(), {KBXNOTIFY_BADDATA, KBXNOTIFY_DATA});
    }
    EXPECT_EQ(m_recorder.Codes(), expected);
    std::uint8_t buffer[300];
    // Only the markers were queued, because bad frames leave nothing to read.
    for (int i = 0; i < data; ++i) {
        EXPECT_EQ(Kabix_Read(m_link, buffer, sizeof buffer), 1);
        EXPECT_EQ(buffer[0], 0x4D);
    }
    EXPECT_EQ(Kabix_Read(m_link, buffer, sizeof buffer), 0);
}

TEST_F(LinkOverPty, DiscGivesOneDisconnect) {
    Connect();
    ASSERT_TRUE(m_peer->SendFrame(FrameType::Disc));
    ASSERT_TRUE(m_recorder.WaitFor(KBXNOTIFY_DISCONNECT));
    const std::uint8_t block[] = {1};
    EXPECT_EQ(Kabix_Write(m_link, block, 1), 0);
    // Hanging up and closing after the DISC must not post a second DISCONNECT.
    m_peer->Close();
    Kabix_Close(m_link);
    EXPECT_EQ(m_recorder.Codes(), (Codes{KBXNOTIFY_CONNECT, KBXNOTIFY_DISCONNECT}));
}

TEST_F(LinkOverPty, HangupGivesOneDisconnect) {
    Connect();
    // Closing the master reaches the slave as a hangup, which must give exactly one DISCONNECT.
    m_peer->Close();
    ASSERT_TRUE(m_recorder.WaitFor(KBXNOTIFY_DISCONNECT));
    Kabix_Close(m_link);
    EXPECT_EQ(m_recorder.Codes(), (Codes{KBXNOTIFY_CONNECT, KBXNOTIFY_DISCONNECT}));
}

TEST_F(LinkOverPty, CloseSendsDiscAndIsHarmlessTwice) {
    Connect();
    EXPECT_EQ(Kabix_Close(m_link), 0);
    ExpectFrame(FrameType::Disc, {});
    EXPECT_EQ(Kabix_Close(m_link), 0);
    EXPECT_EQ(Kabix_Close(0), 0);
    std::uint8_t buffer[4] = {1};
    EXPECT_EQ(Kabix_Write(m_link, buffer, 1), 0);
    EXPECT_EQ(Kabix_Read(m_link, buffer, 4), 0);
    EXPECT_EQ(m_recorder.Codes(), Codes{KBXNOTIFY_CONNECT}) << "nothing posted by the close";
}

TEST_F(LinkOverPty, InitiatorGivesUpOnNak) {
    Open(1);
    ASSERT_TRUE(m_peer->NextFrame().has_value());
    // A NAK ends the attempt with DISCONNECT and no CONNECT.
    ASSERT_TRUE(m_peer->SendFrame(FrameType::ConnectNak, {2}));
    ASSERT_TRUE(m_recorder.WaitFor(KBXNOTIFY_DISCONNECT));
    EXPECT_EQ(m_recorder.Codes(), Codes{KBXNOTIFY_DISCONNECT});
}

TEST_F(LinkOverPty, AnswererAcknowledgesEveryRequest) {
    Open(0);
    // The serial length byte says 5, but no text follows, so the library reports this request as
    // bad data.
    ASSERT_TRUE(m_peer->SendFrame(FrameType::ConnectReq, {1, 1, 0, 5}));
    ASSERT_TRUE(m_recorder.WaitFor(KBXNOTIFY_BADDATA)) << "texts missing";
    kabix::ConnectRequest request;
    request.qpx1 = "secret";
    // Every valid request is answered with an ACK, but only one CONNECT is posted.
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(m_peer->SendFrame(FrameType::ConnectReq, RequestPayload(request)));
        ExpectFrame(FrameType::ConnectAck, {1});
    }
    SendMarker(0);
    EXPECT_EQ(m_recorder.Codes(), (Codes{KBXNOTIFY_BADDATA, KBXNOTIFY_CONNECT, KBXNOTIFY_DATA}));
}

TEST_F(LinkOverPty, AnswererRefusesWhenToldTo) {
    // With this variable set, the answerer replies with a NAK carrying 3. The later DISC is what
    // produces the DISCONNECT.
    const kabixtest::ScopedEnv refuse("KABIX_ANSWER_NAK", "3");
    Open(0);
    ASSERT_TRUE(m_peer->SendFrame(FrameType::ConnectReq, RequestPayload({})));
    ExpectFrame(FrameType::ConnectNak, {3});
    ASSERT_TRUE(m_peer->SendFrame(FrameType::Disc));
    ASSERT_TRUE(m_recorder.WaitFor(KBXNOTIFY_DISCONNECT));
    EXPECT_EQ(m_recorder.Codes(), Codes{KBXNOTIFY_DISCONNECT});
}
