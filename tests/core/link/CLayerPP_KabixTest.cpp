/*
 * Tests CLayerPP_Kabix, the bottom layer that loads a link library from a path and opens it
 * through one of three entry points chosen by the open variant. It turns the library's
 * notification codes into indications for the layer above and dumps blocks with their tail masked.
 * The fixture dlopens the same library and reads the calls it recorded through StandInKabix_State.
 * The sink's post callback records each message and feeds the code's low byte into the adapter's
 * OnRx on the same thread, so each Notify completes before it returns.
 */
#include "link/CLayerPP_Kabix.h"

#include "LayerProbe.h"
#include "StandInKabix.h"
#include "TraceCapture.h"

#include <dlfcn.h>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <memory>
#include <unistd.h>

namespace {

// Passed by address to the adapter; every open call must carry that pointer, and posts must bring
// this value back.
constexpr unsigned int kMessage = 0xC0DE;

// Runs the adapter against a stand-in link library. The fixture holds its own handle on the
// stand-in, so the recorded calls outlive the adapter's unload; notifications are delivered at
// once on this thread, as the notification pump would deliver them on the UI thread.
class KabixAdapter : public ::testing::Test {
protected:
    // Can switch libraries: the previous handle is closed first, and the new library's recorded
    // state is reset.
    void Use(const char* library) {
        if (handle != nullptr)
            ::dlclose(handle);
        path = library;
        handle = ::dlopen(library, RTLD_NOW | RTLD_LOCAL);
        ASSERT_NE(handle, nullptr) << ::dlerror();
        auto getState =
            reinterpret_cast<StandInKabix* (*)()>(::dlsym(handle, "StandInKabix_State"));
        ASSERT_NE(getState, nullptr);
        stand = getState();
        stand->Reset();
    }
    void SetUp() override {
        Use(STANDIN_FULL);
        // A captureless lambda, so it converts to the sink's plain function pointer, and context
        // brings back the fixture. Nothing is forwarded while no adapter exists.
        sink.post = [](void* context, unsigned int message, unsigned int code) {
            auto* self = static_cast<KabixAdapter*>(context);
            self->postedMessages.push_back(message);
            if (self->adapter)
                self->adapter->OnRx(static_cast<int>(code & 0xFF));
        };
        sink.context = this;
    }
    // Upper layer first, then the adapter, whose destruction may still close the link through the
    // library. The fixture's handle goes last, so the library stays mapped until then.
    void TearDown() override {
        top.reset();
        adapter.reset();
        if (handle != nullptr)
            ::dlclose(handle);
    }

    struct Params {
        int port = 3;
        const char* pabxSerial = nullptr;
        int pabxPort = 0;
        const char* qpx1 = nullptr;
        const char* qpx2 = nullptr;
        bool withMessage = true;
    };
    // Builds the stack as the transfer dialog does: the adapter below, a probe layer above.
    void Build(const Params& p) {
        // Replacing adapter destroys any earlier one. SetLibraryPath points the new adapter at the
        // library that Use opened, so the fixture reads its recorded calls.
        adapter =
            std::make_unique<CLayerPP_Kabix>(p.port, 1, &sink, p.withMessage ? &message : nullptr,
                                             0, 1, p.pabxSerial, p.pabxPort, p.qpx1, p.qpx2);
        adapter->SetLibraryPath(path);
        top = std::make_unique<LayerProbe>();
        adapter->LinkUp(top.get());
    }
    void BuildConnected() {
        Build({});
        ASSERT_EQ(top->Open(), 1);
        stand->Notify(KBXNOTIFY_CONNECT);
        ASSERT_EQ(top->IsConnected(), 1);
    }
    std::vector<int> OpenedPorts() const {
        std::vector<int> ports;
        for (const StandInOpenCall& call : stand->opens)
            ports.push_back(call.port);
        return ports;
    }
    // The path appears in this process's memory map only while some handle still keeps the library
    // loaded.
    bool LibraryStillMapped() const {
        std::ifstream maps("/proc/self/maps");
        const std::string text((std::istreambuf_iterator<char>(maps)), {});
        return text.find(path) != std::string::npos;
    }

    TraceCapture trace;
    std::string path;
    void* handle = nullptr;
    StandInKabix* stand = nullptr;
    unsigned int message = kMessage;
    KabixNotifySink sink{};
    std::vector<unsigned int> postedMessages;
    std::unique_ptr<CLayerPP_Kabix> adapter;
    std::unique_ptr<LayerProbe> top;
};

struct PortCase {
    const char* name;
    int port;
    std::set<int> failing;
    int opened;
    std::vector<int> tried;
    std::vector<const char*> lines;
};

// Port 10 falls back to 11 once when it fails, and every other port, 11 included, gets a single
// try. For example, failing {10} on port 10 tries 10, then 11, and succeeds.
const PortCase kPortCases[] = {
    {"serial", 3, {}, 1, {3}, {"Open() Kabix_OpenEx()", "Open() Kabix_OpenEx() success."}},
    {"serial fails once only", 3, {3}, 0, {3}, {"Open() Kabix_OpenEx() fails!"}},
    {"USB0", 10, {}, 1, {10}, {"Open() Kabix_OpenEx() success."}},
    {"USB1 after USB0",
     10,
     {10},
     1,
     {10, 11},
     {"Open() Kabix_OpenEx() USB0 fails!", "Open() Kabix_OpenEx() USB1 success."}},
    {"no USB device",
     10,
     {10, 11},
     0,
     {10, 11},
     {"Open() Kabix_OpenEx() USB0 fails!", "Open() Kabix_OpenEx() USB1 fails!"}},
    {"USB1 is not searched further", 11, {11}, 0, {11}, {"Open() Kabix_OpenEx() fails!"}},
};

// A failed open also unloads the library, so IsLibraryLoaded matches the result. Whatever the
// outcome, the first open call carries the message pointer, the sink and Build's two constant 1
// arguments.
TEST_F(KabixAdapter, OpenTriesTheSecondUsbDeviceOnceAndNothingElse) {
    for (const PortCase& c : kPortCases) {
        SCOPED_TRACE(c.name);
        stand->Reset();
        stand->failingPorts = c.failing;
        trace.Clear();
        Params params;
        params.port = c.port;
        Build(params);
        EXPECT_EQ(top->Open(), c.opened);
        EXPECT_EQ(OpenedPorts(), c.tried);
        for (const char* line : c.lines)
            EXPECT_TRUE(trace.Contains(std::string("CLayerPP_Kabix: ") + line + "\r\n")) << line;
        EXPECT_EQ(adapter->IsLibraryLoaded(), c.opened);
        const StandInOpenCall& call = stand->opens.front();
        EXPECT_EQ(call.entry, "Kabix_OpenEx");
        EXPECT_EQ(call.message, &message);
        EXPECT_EQ(call.window, &sink);
        EXPECT_EQ(call.dataKind, 1);
        EXPECT_EQ(call.initiator, 1);
    }
}

// OpenSystel reaches Kabix_OpenEx2 with the serial number and PABX port, and OpenSystelQPX reaches
// Kabix_OpenQPX with both QPX texts. The Close between them is needed because an open adapter
// refuses another open. The texts are passed on but never traced.
TEST_F(KabixAdapter, PabxOpensPassTheirParametersAndNeverTraceTheQpxTexts) {
    Params params;
    params.port = 40;
    params.pabxSerial = "SN-0042";
    params.pabxPort = 7;
    params.qpx1 = "user-secret";
    params.qpx2 = "pass-secret";
    Build(params);
    ASSERT_EQ(top->OpenSystel(), 1);
    EXPECT_TRUE(trace.Contains("CLayerPP_Kabix: OpenSystel() Kabix_OpenEx2() success.\r\n"));
    top->Close();

    ASSERT_EQ(top->OpenSystelQPX(), 1);
    EXPECT_TRUE(trace.Contains("CLayerPP_Kabix: OpenSystelQPX() Kabix_OpenQPX() success.\r\n"));
    ASSERT_EQ(stand->opens.size(), 2u);
    EXPECT_EQ(stand->opens[0].entry, "Kabix_OpenEx2");
    EXPECT_EQ(stand->opens[0].pabxSerial, "SN-0042");
    EXPECT_EQ(stand->opens[0].pabxPort, 7);
    EXPECT_EQ(stand->opens[1].entry, "Kabix_OpenQPX");
    EXPECT_EQ(stand->opens[1].qpx1, "user-secret");
    EXPECT_EQ(stand->opens[1].qpx2, "pass-secret");
    EXPECT_FALSE(trace.Contains("secret"));
}

// Unlike port 10, a failing PABX open gets no second port, and it leaves the library unloaded.
TEST_F(KabixAdapter, PabxOpenFailureClosesAndUnloads) {
    stand->failingPorts = {20};
    Params params;
    params.port = 20;
    Build(params);
    EXPECT_EQ(adapter->OpenSystel(), 0);
    EXPECT_TRUE(trace.Contains("CLayerPP_Kabix: OpenSystel() Kabix_OpenEx2() fails!\r\n"));
    EXPECT_EQ(stand->opens.size(), 1u) << "no second port for PABX links";
    EXPECT_EQ(adapter->IsLibraryLoaded(), 0);
}

// Without the QPX entry the library still serves the other opens. The QPX open fails before any
// call is recorded, so the count stays at three, and the library is unloaded.
TEST_F(KabixAdapter, LibraryWithoutQpxServesEveryOtherLinkAndRefusesQpxCleanly) {
    Use(STANDIN_NO_QPX);
    struct {
        int port;
        int (CLayerPP::*open)();
    } const links[] = {{2, &CLayerPP::Open}, {10, &CLayerPP::Open}, {20, &CLayerPP::OpenSystel}};
    for (const auto& link : links) {
        Params params;
        params.port = link.port;
        Build(params);
        EXPECT_EQ(((*top).*link.open)(), 1) << link.port;
        EXPECT_EQ(top->Close(), 1);
    }
    EXPECT_EQ(OpenedPorts(), (std::vector<int>{2, 10, 20}));

    trace.Clear();
    Params params;
    params.port = 30;
    params.qpx1 = "a";
    params.qpx2 = "b";
    Build(params);
    EXPECT_EQ(top->OpenSystelQPX(), 0);
    EXPECT_TRUE(trace.Contains("CLayerPP_Kabix: OpenSystelQPX() Kabix_OpenQPX() fails!\r\n"));
    EXPECT_TRUE(trace.Contains("CLayerPP:  OpenSystelQPX() down Layer open fails!\r\n"));
    EXPECT_EQ(adapter->IsLibraryLoaded(), 0);
    EXPECT_EQ(stand->opens.size(), 3u);
}

// A library lacking a needed entry and a missing path each get their own trace line, followed by
// the general Kabix_OpenDll failure, and neither leaves a library loaded.
TEST_F(KabixAdapter, LoadFailuresAreReportedWithTheirTexts) {
    struct {
        const char* library;
        const char* line;
    } const cases[] = {
        {STANDIN_NO_READ, "CLayerPP_Kabix: Kabix_OpenDll() GetProcAddress() fails!\r\n"},
        {"/nonexistent/libkabix.so",
         "CLayerPP_Kabix: Kabix_OpenDll() LoadLibrary(Kabix.DLL) fails!\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.library);
        trace.Clear();
        Build({});
        adapter->SetLibraryPath(c.library);
        EXPECT_EQ(adapter->Open(), 0);
        EXPECT_TRUE(trace.Contains(c.line));
        EXPECT_TRUE(trace.Contains("CLayerPP_Kabix: Open() Kabix_OpenDll() fails!\r\n"));
        EXPECT_EQ(adapter->IsLibraryLoaded(), 0);
    }
}

// Without a message pointer every open refuses before loading, so the library records nothing.
// With the pointer, a second Open fails while the first is open and makes no second call.
TEST_F(KabixAdapter, OpenWithoutMessagePointerOrTwiceFails) {
    Params params;
    params.withMessage = false;
    Build(params);
    EXPECT_EQ(adapter->Open(), 0);
    EXPECT_EQ(adapter->OpenSystel(), 0);
    EXPECT_EQ(adapter->OpenSystelQPX(), 0);
    for (const char* op : {"Open()", "OpenSystel()", "OpenSystelQPX()"})
        EXPECT_TRUE(trace.Contains(std::string("CLayerPP_Kabix: ") + op +
                                   " m_pMsgNofity NULL-Pointer!\r\n"));
    EXPECT_TRUE(stand->opens.empty());

    Build({});
    EXPECT_EQ(adapter->Open(), 1);
    EXPECT_EQ(adapter->Open(), 0);
    EXPECT_EQ(stand->opens.size(), 1u);
}

// The second Close still returns 1 and runs Kabix_CloseDll again, but the library sees only one
// close call, which carries 0x100.
TEST_F(KabixAdapter, ClosingTwiceIsHarmlessAndAlwaysUnloads) {
    BuildConnected();
    EXPECT_EQ(adapter->Close(), 1);
    EXPECT_EQ(adapter->Close(), 1);
    EXPECT_EQ(stand->closes, (std::vector<unsigned int>{0x100}));
    EXPECT_EQ(trace.Count("CLayerPP_Kabix: Kabix_CloseDll()\r\n"), 2);
    EXPECT_EQ(adapter->GetState(), CLayerPP::STATE_CLOSED);

    ::dlclose(handle);
    handle = nullptr;
    EXPECT_FALSE(LibraryStillMapped());
}

// Unknown codes are traced in 0x%08x form and KBXNOTIFY_BADDATA by name. None of them is passed
// up, and the link stays connected.
TEST_F(KabixAdapter, OtherNotificationCodesOnlyTrace) {
    BuildConnected();
    trace.Clear();
    for (unsigned int code : {0u, 5u, 0xFFu, unsigned{KBXNOTIFY_BADDATA}})
        stand->Notify(code);
    EXPECT_TRUE(trace.Contains("CLayerPP_Kabix: OnRx() KBXNOTIFY_???: 0x00000000\r\n"));
    EXPECT_TRUE(trace.Contains("CLayerPP_Kabix: OnRx() KBXNOTIFY_???: 0x00000005\r\n"));
    EXPECT_TRUE(trace.Contains("CLayerPP_Kabix: OnRx() KBXNOTIFY_???: 0x000000ff\r\n"));
    EXPECT_TRUE(trace.Contains("CLayerPP_Kabix: OnRx() KBXNOTIFY_BADDATA\r\n"));
    EXPECT_EQ(top->indications, (std::vector<int>{CLayerPP::IND_CONNECT}));
    EXPECT_EQ(adapter->GetState(), CLayerPP::STATE_CONNECTED);
    EXPECT_EQ(postedMessages.back(), kMessage);
}

// In both cases the upper layer hears IND_DISCONNECT while the library is still loaded. Afterwards
// the adapter is closed and unloaded, with exactly one library close.
TEST_F(KabixAdapter, DisconnectReachesTheUpperLayerThenTheAdapterClosesAndUnloads) {
    for (bool upperCloses : {true, false}) {
        SCOPED_TRACE(upperCloses ? "upper layer closes" : "upper layer only listens");
        stand->Reset();
        BuildConnected();
        int loadedWhenUpperHeard = -1;
        top->onRx = [&](int indication) {
            if (indication != CLayerPP::IND_DISCONNECT)
                return;
            loadedWhenUpperHeard = adapter->IsLibraryLoaded();
            if (upperCloses)
                top->Close();
        };
        stand->Notify(KBXNOTIFY_DISCONNECT);
        EXPECT_EQ(loadedWhenUpperHeard, 1);
        EXPECT_EQ(top->indications.back(), CLayerPP::IND_DISCONNECT);
        EXPECT_EQ(adapter->IsLibraryLoaded(), 0);
        EXPECT_EQ(adapter->GetState(), CLayerPP::STATE_CLOSED);
        EXPECT_EQ(stand->closes.size(), 1u);
    }
}

// The read dump shows three bytes and masks four. The write dump shows seven and masks two, yet
// the library receives all nine bytes unchanged.
TEST_F(KabixAdapter, BlocksTravelWithMaskedDumps) {
    BuildConnected();
    stand->readQueue.push_back({0x18, 0x01, 0x04, '6', '3', '8', '1'});
    std::vector<int> lengths;
    top->onRx = [&](int indication) {
        std::uint8_t buffer[256];
        if (indication == CLayerPP::IND_DATA)
            lengths.push_back(top->Read(buffer, sizeof buffer));
    };
    stand->Notify(KBXNOTIFY_DATA);
    EXPECT_EQ(lengths, (std::vector<int>{7}));
    EXPECT_TRUE(trace.Contains("CLayerPP_Kabix: Read().{ 18 01 04 ** ** ** ** }\r\n"));

    const std::uint8_t key[] = {0x80, 0x01, 0x00, 17, 0x01, 0x00, 0x02, '5', '5'};
    EXPECT_EQ(top->Write(key, sizeof key), 9);
    EXPECT_TRUE(trace.Contains("CLayerPP_Kabix: Write().{ 80 01 00 11 01 00 02 ** ** }\r\n"));
    ASSERT_EQ(stand->writes.size(), 1u);
    EXPECT_EQ(stand->writes[0], std::vector<unsigned char>(key, key + sizeof key));

    stand->readQueue.push_back({1, 2, 3});
    // The library claims 1000 bytes for a two-byte buffer, and the adapter reports only 2.
    stand->readResultOverride = 1000;
    std::uint8_t small[2];
    EXPECT_EQ(adapter->Read(small, 2), 2) << "a longer count than the buffer is not believed";
}

// Open but not connected: the read stops after its entry line and the write after its dump, and
// neither reaches the library.
TEST_F(KabixAdapter, ReadAndWriteNeedAConnection) {
    Build({});
    ASSERT_EQ(top->Open(), 1);
    std::uint8_t buffer[8] = {1, 2};
    EXPECT_EQ(adapter->Read(buffer, 8), 0);
    EXPECT_EQ(adapter->Write(buffer, 2), 0);
    EXPECT_TRUE(trace.Contains("CLayerPP_Kabix: Read()\r\n"));
    EXPECT_TRUE(trace.Contains("CLayerPP_Kabix: Read() Not connected!\r\n"));
    EXPECT_TRUE(trace.Contains("CLayerPP_Kabix: Write().{ 01 02 }\r\n"));
    EXPECT_TRUE(trace.Contains("CLayerPP_Kabix: Write() Not connected!\r\n"));
    EXPECT_EQ(stand->readCalls, 0);
    EXPECT_TRUE(stand->writes.empty());
}

// A notification still queued when the link was closed must not revive the stack.
TEST_F(KabixAdapter, NotificationsAfterCloseAreDropped) {
    BuildConnected();
    top->Close();
    stand->Notify(KBXNOTIFY_CONNECT);
    stand->Notify(KBXNOTIFY_DATA);
    EXPECT_EQ(trace.Count("CLayerPP_Kabix: OnRx() Not open!\r\n"), 2);
    EXPECT_EQ(top->indications, (std::vector<int>{CLayerPP::IND_CONNECT}));
    EXPECT_EQ(adapter->IsConnected(), 0);
}

// The destructor alone makes the library's one close call.
TEST_F(KabixAdapter, DestroyingAnOpenAdapterClosesTheLink) {
    BuildConnected();
    top.reset();
    adapter.reset();
    EXPECT_EQ(stand->closes.size(), 1u);
}

TEST_F(KabixAdapter, OnTimerOnlyTraces) {
    Build({});
    EXPECT_EQ(adapter->OnTimer(), 1);
    EXPECT_TRUE(trace.Contains("CLayerPP_Kabix: OnTimer()\r\n"));
}

// readlink does not add a null, so its returned length bounds the text. Cutting from the last
// slash leaves the program's directory, which is searched before the bare name.
TEST(KabixLibrarySearch, BesideTheProgramFirstThenThePlainName) {
    char program[4096];
    const ssize_t length = ::readlink("/proc/self/exe", program, sizeof program - 1);
    ASSERT_GT(length, 0);
    std::string directory(program, static_cast<std::size_t>(length));
    directory.erase(directory.rfind('/'));
    EXPECT_EQ(CLayerPP_Kabix::LibraryCandidates(),
              (std::vector<std::string>{directory + "/libkabix.so", "libkabix.so"}));
}

} // namespace
