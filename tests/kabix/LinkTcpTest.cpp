/*
 * Drives pairs of links over loopback TCP through the library's C interface and checks what each
 * side's NotifyRecorder collects. ScopedEnv entries decide whether a port listens or connects,
 * OpenLink opens the link with the recorder as its sink, and each test waits on the recorder
 * before it reads, writes or closes. Every test keeps the same order: set the environment, open,
 * wait for CONNECT, move data, close, then compare the recorded codes.
 */
#include "LinkTestSupport.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using kabix::Bytes;
using kabix::FrameType;
using kabixtest::NotifyRecorder;
using kabixtest::ScopedEnv;

namespace {

// These are port numbers as the library takes them; the tests pair kListenPort with the
// KABIX_PABX_TCPIP entry and kConnectPort with KABIX_PABX_CTI.
constexpr int kListenPort = 40;  // PABX_TCPIP
constexpr int kConnectPort = 30; // PABX_CTI
using Codes = std::vector<unsigned int>;

std::string Loopback(const char* scheme, std::uint16_t port) {
    return std::string(scheme) + ":127.0.0.1:" + std::to_string(port);
}

void ExpectTransfer(unsigned int from, unsigned int to, NotifyRecorder& receiver,
                    const Bytes& block) {
    // DATA counts build up over the life of the recorder, so the wait is for one more than before
    // the write, not for one.
    const int before = receiver.Count(KBXNOTIFY_DATA);
    ASSERT_EQ(Kabix_Write(from, block.data(), static_cast<int>(block.size())),
              static_cast<int>(block.size()));
    ASSERT_TRUE(receiver.WaitFor(KBXNOTIFY_DATA, before + 1));
    // Holds the largest block any test sends, which is 256 bytes; a longer block could not be read
    // back in one call.
    std::uint8_t buffer[256];
    ASSERT_EQ(Kabix_Read(to, buffer, sizeof buffer), static_cast<int>(block.size()));
    EXPECT_EQ(Bytes(buffer, buffer + block.size()), block);
}

} // namespace

TEST(LinkOverTcp, ConnectsFromBothRolesAndCarriesBlocks) {
    // Runs the whole exchange twice on a fresh port, once with the listening side initiating and
    // once with the connecting side initiating.
    for (int listenerInitiates : {0, 1}) {
        SCOPED_TRACE(listenerInitiates ? "listener initiates" : "listener answers");
        const std::uint16_t port = kabixtest::FreeTcpPort();
        const ScopedEnv listen("KABIX_PABX_TCPIP", Loopback("listen", port));
        const ScopedEnv connect("KABIX_PABX_CTI", Loopback("tcp", port));
        NotifyRecorder listenerEvents;
        NotifyRecorder connectorEvents;
        int result = -1;
        const unsigned int listener =
            kabixtest::OpenLink(kListenPort, listenerInitiates, listenerEvents, &result);
        ASSERT_EQ(result, KABIX_OK);
        const unsigned int connector =
            kabixtest::OpenLink(kConnectPort, !listenerInitiates, connectorEvents, &result);
        ASSERT_EQ(result, KABIX_OK);
        ASSERT_TRUE(listenerEvents.WaitFor(KBXNOTIFY_CONNECT));
        ASSERT_TRUE(connectorEvents.WaitFor(KBXNOTIFY_CONNECT));

        ExpectTransfer(listener, connector, connectorEvents, Bytes{0x7E});
        ExpectTransfer(connector, listener, listenerEvents, Bytes(256, 0x7D));
        ExpectTransfer(listener, connector, connectorEvents, Bytes(40, 0x21));

        const unsigned int initiator = listenerInitiates ? listener : connector;
        const unsigned int answerer = listenerInitiates ? connector : listener;
        NotifyRecorder& answererEvents = listenerInitiates ? connectorEvents : listenerEvents;
        // Only the side that did not close gets a DISCONNECT, and closing the answerer afterwards
        // must not add a second one.
        Kabix_Close(initiator);
        ASSERT_TRUE(answererEvents.WaitFor(KBXNOTIFY_DISCONNECT));
        Kabix_Close(answerer);
        EXPECT_EQ(answererEvents.Count(KBXNOTIFY_DISCONNECT), 1);
        EXPECT_EQ(answererEvents.Count(KBXNOTIFY_CONNECT), 1);
        EXPECT_EQ(answererEvents.Count(KBXNOTIFY_BADDATA), 0);
        EXPECT_EQ(
            (listenerInitiates ? listenerEvents : connectorEvents).Count(KBXNOTIFY_DISCONNECT), 0)
            << "the closing side posts nothing";
    }
}

TEST(LinkOverTcp, ClosedSocketGivesOneDisconnect) {
    std::uint16_t port = 0;
    // The test owns the server socket and plays the far end by hand through RawPeer, so it can
    // drop the stream whenever it chooses.
    const kabix::UniqueFd server = kabixtest::ListenLoopback(port);
    const ScopedEnv connect("KABIX_PABX_TCPIP", Loopback("tcp", port));
    NotifyRecorder events;
    const unsigned int link = kabixtest::OpenLink(kListenPort, 1, events);
    ASSERT_NE(link, 0u);
    kabixtest::RawPeer peer(kabixtest::AcceptOne(server.Get()));
    // The library side was opened as initiator, so its first frame must be a connect request,
    // which is answered here with a one-byte acknowledgement.
    const auto request = peer.NextFrame();
    ASSERT_TRUE(request && request->type == FrameType::ConnectReq);
    ASSERT_TRUE(peer.SendFrame(FrameType::ConnectAck, {1}));
    ASSERT_TRUE(events.WaitFor(KBXNOTIFY_CONNECT));
    peer.Close();
    ASSERT_TRUE(events.WaitFor(KBXNOTIFY_DISCONNECT));
    const std::uint8_t block[] = {1};
    // Once the stream is gone, a write accepts nothing.
    EXPECT_EQ(Kabix_Write(link, block, 1), 0);
    Kabix_Close(link);
    // There is exactly one DISCONNECT, even after Kabix_Close on the already broken link.
    EXPECT_EQ(events.Codes(), (Codes{KBXNOTIFY_CONNECT, KBXNOTIFY_DISCONNECT}));
}

TEST(LinkOverTcp, ListenerClosesBeforeAnyoneCame) {
    const ScopedEnv listen("KABIX_PABX_TCPIP", Loopback("listen", kabixtest::FreeTcpPort()));
    NotifyRecorder events;
    const unsigned int link = kabixtest::OpenLink(kListenPort, 1, events);
    ASSERT_NE(link, 0u);
    const std::uint8_t block[] = {1};
    // No peer ever connected, so writes accept nothing and closing posts no notification at all.
    EXPECT_EQ(Kabix_Write(link, block, 1), 0);
    Kabix_Close(link);
    EXPECT_TRUE(events.Codes().empty());
}

// A link opened with the corruption hook damages its DATA frames on the way out: with P = 1 the
// far end reports each as bad data and queues nothing, while the handshake and the other
// direction stay intact.
TEST(LinkOverTcp, CorruptionHookDamagesEveryDataFrameItSends) {
    const std::uint16_t port = kabixtest::FreeTcpPort();
    const ScopedEnv listen("KABIX_PABX_TCPIP", Loopback("listen", port));
    const ScopedEnv connect("KABIX_PABX_CTI", Loopback("tcp", port));
    NotifyRecorder senderEvents;
    NotifyRecorder receiverEvents;
    unsigned int sender = 0;
    {
        const ScopedEnv corrupt("KABIX_TX_CORRUPT", "1");
        const ScopedEnv seed("KABIX_TX_SEED", "42");
        sender = kabixtest::OpenLink(kListenPort, 0, senderEvents);
    }
    const unsigned int receiver = kabixtest::OpenLink(kConnectPort, 1, receiverEvents);
    ASSERT_NE(sender, 0u);
    ASSERT_NE(receiver, 0u);
    ASSERT_TRUE(receiverEvents.WaitFor(KBXNOTIFY_CONNECT));
    ASSERT_TRUE(senderEvents.WaitFor(KBXNOTIFY_CONNECT));

    const Bytes block{0x10, 0x00, 0x7E};
    for (int i = 1; i <= 3; ++i) {
        ASSERT_EQ(Kabix_Write(sender, block.data(), 3), 3);
        // Each write must raise the receiver's BADDATA count to i, one for each damaged frame.
        ASSERT_TRUE(receiverEvents.WaitFor(KBXNOTIFY_BADDATA, i));
    }
    std::uint8_t buffer[256];
    EXPECT_EQ(Kabix_Read(receiver, buffer, sizeof buffer), 0);
    // The reverse direction still carries the block unchanged.
    ExpectTransfer(receiver, sender, senderEvents, block);
    EXPECT_EQ(receiverEvents.Codes(),
              (Codes{KBXNOTIFY_CONNECT, KBXNOTIFY_BADDATA, KBXNOTIFY_BADDATA, KBXNOTIFY_BADDATA}));
    Kabix_Close(receiver);
    Kabix_Close(sender);
}
