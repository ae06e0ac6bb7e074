// The link adapter driving the real libkabix.so: two adapters, one calling and one answering,
// connected over TCP loopback in this process.
#include "LayerProbe.h"
#include "LinkNotificationPump.h"
#include "link/CLayerPP_Kabix.h"

#include <algorithm>
#include <arpa/inet.h>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <deque>
#include <gtest/gtest.h>
#include <mutex>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// Members are built in declaration order, so pump and top exist before the adapter's constructor
// receives the addresses of pump.sink and pump.message; the adapter is destroyed first, while both
// are still alive.
struct Side {
    // The tests pair port 2 with KABIX_COM2 and port 1 with KABIX_COM1; initiator 0 makes the
    // answering side and 1 the calling side.
    Side(int port, int initiator)
        : adapter(port, 1, &pump.sink, &pump.message, 0, initiator, nullptr, 0, nullptr, nullptr) {
        adapter.SetLibraryPath(KABIX_LIBRARY);
        // Links the probe above the adapter, so the indications the adapter passes up collect in
        // top.indications for the tests to inspect.
        adapter.LinkUp(&top);
    }
    LinkNotificationPump pump;
    LayerProbe top;
    CLayerPP_Kabix adapter;
};

// True when the indication arrived at least once, wherever it stands in the list and however often
// it repeats.
bool Has(const std::vector<int>& indications, int indication) {
    return std::find(indications.begin(), indications.end(), indication) != indications.end();
}

} // namespace

TEST(LinkStack, BlocksTravelBothWaysAndADisconnectReachesTheOtherSide) {
    // The telephone's side listens on a port the system chooses; the configurator dials it.
    setenv("KABIX_COM2", "listen:127.0.0.1:0", 1);
    // The telephone is opened first so that ListenPort can report the port the system picked,
    // which the configurator's address needs.
    Side telephone(2, 0);
    ASSERT_EQ(telephone.adapter.Open(), 1);
    const int port = telephone.adapter.ListenPort();
    ASSERT_GT(port, 0);
    // Set only after the listening port is known and before the configurator is built and opened.
    setenv("KABIX_COM1", ("tcp:127.0.0.1:" + std::to_string(port)).c_str(), 1);
    Side configurator(1, 1);
    ASSERT_EQ(configurator.adapter.Open(), 1);

    // Each side's notifications are delivered until it reports a connection; a false return means
    // the condition never came true and the test stops.
    ASSERT_TRUE(configurator.pump.DeliverUntil(configurator.adapter,
                                               [&] { return configurator.adapter.IsConnected(); }));
    ASSERT_TRUE(telephone.pump.DeliverUntil(telephone.adapter,
                                            [&] { return telephone.adapter.IsConnected(); }));

    const std::uint8_t request[] = {0x10, 0x00, 0x00};
    ASSERT_EQ(configurator.adapter.Write(request, 3), 3);
    // The data indication is awaited before Read, so the read finds the block already delivered.
    ASSERT_TRUE(telephone.pump.DeliverUntil(
        telephone.adapter, [&] { return Has(telephone.top.indications, CLayerPP::IND_DATA); }));
    std::uint8_t buffer[256] = {};
    ASSERT_EQ(telephone.adapter.Read(buffer, sizeof buffer), 3);
    EXPECT_EQ(std::vector<std::uint8_t>(buffer, buffer + 3),
              std::vector<std::uint8_t>(request, request + 3));

    // The 256 bytes hold each value 0 through 255 once and exactly fill the buffer, so a Read
    // count of 256 shows nothing was lost or added in framing.
    std::vector<std::uint8_t> answer(256);
    for (std::size_t i = 0; i < answer.size(); ++i)
        answer[i] = static_cast<std::uint8_t>(i); // every byte value, flags and escapes included
    ASSERT_EQ(telephone.adapter.Write(answer.data(), 256), 256);
    ASSERT_TRUE(configurator.pump.DeliverUntil(configurator.adapter, [&] {
        return Has(configurator.top.indications, CLayerPP::IND_DATA);
    }));
    ASSERT_EQ(configurator.adapter.Read(buffer, sizeof buffer), 256);
    EXPECT_EQ(std::vector<std::uint8_t>(buffer, buffer + 256), answer);

    // Closing only the configurator must surface as a disconnect indication on the telephone's
    // side.
    configurator.adapter.Close();
    ASSERT_TRUE(telephone.pump.DeliverUntil(telephone.adapter, [&] {
        return Has(telephone.top.indications, CLayerPP::IND_DISCONNECT);
    }));
    EXPECT_FALSE(telephone.adapter.IsLibraryLoaded());
    // Removed so that later tests do not inherit these port settings.
    unsetenv("KABIX_COM1");
    unsetenv("KABIX_COM2");
}

TEST(LinkStack, UnmappedPabxPortFailsTheOpen) {
    // With KABIX_PABX_TCPIP removed, OpenSystel on port 40 must return 0 and leave the library
    // unloaded.
    unsetenv("KABIX_PABX_TCPIP");
    Side configurator(40, 1);
    EXPECT_EQ(configurator.adapter.OpenSystel(), 0);
    EXPECT_FALSE(configurator.adapter.IsLibraryLoaded());
}
