/*
 * Tests CLayerPP as a stack of layers: linking, the three open variants passing down to the lowest
 * layer, close, reads and writes allowed only when connected, indications passing upward, and the
 * fixed registry whose slot number is also each layer's timer id. Stacks put FakeBottom at the
 * foot and LayerProbe above it. TraceCapture checks the exact trace lines, and VirtualClock fires
 * timers only when the test advances it.
 */
#include "link/CLayerPP.h"

#include "LayerProbe.h"
#include "TraceCapture.h"
#include "VirtualClock.h"

#include <array>
#include <gtest/gtest.h>
#include <memory>

namespace {

// A bottom layer without a link: its opens and close succeed or fail as the test says, and it
// counts what reaches it.
class FakeBottom : public CLayerPP {
public:
    // events is optional; when it is given, each Close appends a line saying whether the layer was
    // open, so a test can check the order of closes against the upper layer's events.
    explicit FakeBottom(std::vector<std::string>* events = nullptr)
        : CLayerPP(256), m_events(events) {}

    int Open() override { return Opened("Open"); }
    int OpenSystel() override { return Opened("OpenSystel"); }
    int OpenSystelQPX() override { return Opened("OpenSystelQPX"); }
    // Clears both flags before returning closeResult, so a failed close still leaves this layer
    // closed.
    int Close() override {
        if (m_events != nullptr)
            m_events->push_back(std::string("bottom Close, open ") + (m_bOpen ? "1" : "0"));
        m_bOpen = 0;
        m_bConnected = 0;
        return closeResult;
    }
    // Does not check the connection: the counters let a test prove that nothing got this far. Any
    // positive length reads one byte, 0x42.
    int Read(std::uint8_t* buffer, int length) override {
        ++reads;
        buffer[0] = 0x42;
        return length > 0 ? 1 : 0;
    }
    int Write(const std::uint8_t*, int length) override {
        ++writes;
        return length;
    }

    int openResult = 1;
    int closeResult = 1;
    std::string lastOpen;
    int reads = 0;
    int writes = 0;

private:
    // Shared by all three opens: records which one arrived and uses openResult as both the open
    // flag and the return value, so openResult 0 makes every open fail.
    int Opened(const char* which) {
        lastOpen = which;
        m_bOpen = openResult;
        return openResult;
    }
    std::vector<std::string>* m_events;
};

// Members are built in declaration order, so both exist before the constructor body links bottom
// under top.
struct Stack {
    explicit Stack(std::vector<std::string>* events = nullptr)
        : bottom(events), top(events, "top") {
        bottom.LinkUp(&top);
    }
    FakeBottom bottom;
    LayerProbe top;
};

// Linking from below sets both pointers, and unlinking from the upper side clears both again.
TEST(LayerStack, LinkUpAndUnlinkSetBothPointers) {
    TraceCapture trace;
    CLayerPP lower(256);
    CLayerPP upper(256);
    lower.LinkUp(&upper);
    EXPECT_EQ(lower.GetUpperLayer(), &upper);
    EXPECT_EQ(upper.GetLowerLayer(), &lower);
    EXPECT_TRUE(trace.Contains("CLayerPP:  LinkUp().\r\n"));

    upper.Unlink();
    EXPECT_EQ(lower.GetUpperLayer(), nullptr);
    EXPECT_EQ(upper.GetLowerLayer(), nullptr);
    EXPECT_TRUE(trace.Contains("CLayerPP:  Unlink().\r\n"));
}

// One row per open variant: a member-function pointer and the trace texts it writes on entry, with
// no lower layer, and when the lower open fails.
struct OpenCase {
    const char* name;
    int (CLayerPP::*open)();
    const char* entry;
    const char* noLower;
    const char* lowerFails;
};

const OpenCase kOpenCases[] = {
    {"Open", &CLayerPP::Open, " Open().", " Open() No down Layer!",
     " Open() down Layer open fails!"},
    {"OpenSystel", &CLayerPP::OpenSystel, " OpenSystel().", " OpenSystel() No down Layer!",
     " OpenSystel() down Layer open fails!"},
    {"OpenSystelQPX", &CLayerPP::OpenSystelQPX, " OpenSystelQPX().",
     " OpenSystelQPX() No down Layer!", " OpenSystelQPX() down Layer open fails!"},
};

// Per variant: a fresh stack opens and the bottom sees the same variant; a second open fails; a
// lone layer fails for lack of a lower layer; a failing bottom leaves the top closed.
TEST(LayerStack, EachOpenRunsDownTheStackWithItsOwnTexts) {
    for (const OpenCase& c : kOpenCases) {
        SCOPED_TRACE(c.name);
        TraceCapture trace;
        Stack stack;
        EXPECT_EQ((stack.top.*c.open)(), 1);
        EXPECT_EQ(stack.bottom.lastOpen, c.name);
        EXPECT_EQ(stack.top.GetState(), CLayerPP::STATE_OPEN);
        EXPECT_TRUE(trace.Contains(std::string("CLayerPP: ") + c.entry + "\r\n"));

        trace.Clear();
        EXPECT_EQ((stack.top.*c.open)(), 0) << "already open";
        // Exactly one prefixed line after Clear: the already-open check returns right after the
        // entry line, before any work on the lower layer.
        EXPECT_EQ(trace.Count("CLayerPP: "), 1) << "only the entry line";

        LayerProbe alone;
        EXPECT_EQ((alone.*c.open)(), 0);
        EXPECT_TRUE(trace.Contains(std::string("CLayerPP: ") + c.noLower + "\r\n"));

        Stack failing;
        failing.bottom.openResult = 0;
        EXPECT_EQ((failing.top.*c.open)(), 0);
        EXPECT_EQ(failing.top.IsOpen(), 0);
        EXPECT_TRUE(trace.Contains(std::string("CLayerPP: ") + c.lowerFails + "\r\n"));
    }
}

// Closing a never-opened layer returns 1. Once the layer is open and connected, a lower close
// returning 0 makes the top's Close return 0, yet the top still ends closed.
TEST(LayerStack, CloseOfAClosedLayerSucceedsAndAFailedLowerCloseStillCloses) {
    TraceCapture trace;
    Stack stack;
    EXPECT_EQ(stack.top.Close(), 1);
    EXPECT_TRUE(trace.Contains("CLayerPP:  Close().\r\n"));

    stack.top.Open();
    stack.top.OnRx(CLayerPP::IND_CONNECT);
    stack.bottom.closeResult = 0;
    EXPECT_EQ(stack.top.Close(), 0);
    EXPECT_TRUE(trace.Contains("CLayerPP:  Close() down Layer close fails!\r\n"));
    EXPECT_EQ(stack.top.GetState(), CLayerPP::STATE_CLOSED);
}

// Open alone is not enough: until IND_CONNECT both calls return 0 and nothing reaches the bottom.
// After it, the read yields the bottom's one byte 0x42 and the write returns all 4.
TEST(LayerStack, ReadAndWritePassDownOnlyWhenConnected) {
    TraceCapture trace;
    Stack stack;
    std::uint8_t buffer[4] = {};
    stack.top.Open();
    EXPECT_EQ(stack.top.Read(buffer, 4), 0);
    EXPECT_EQ(stack.top.Write(buffer, 4), 0);
    EXPECT_TRUE(trace.Contains("CLayerPP:  Read() Not connected!\r\n"));
    EXPECT_TRUE(trace.Contains("CLayerPP:  Write() Not connected!\r\n"));
    EXPECT_EQ(stack.bottom.reads + stack.bottom.writes, 0);

    stack.top.OnRx(CLayerPP::IND_CONNECT);
    EXPECT_EQ(stack.top.GetState(), CLayerPP::STATE_CONNECTED);
    EXPECT_EQ(stack.top.Read(buffer, 4), 1);
    EXPECT_EQ(buffer[0], 0x42);
    EXPECT_EQ(stack.top.Write(buffer, 4), 4);
}

// Every indication goes up in arrival order. 0x0777 is unknown, so it is traced once before it is
// passed on. IND_CONNECT also marks the middle layer connected.
TEST(LayerStack, IndicationsPassUpAndUnknownOnesAreTracedFirst) {
    TraceCapture trace;
    CLayerPP middle(256);
    LayerProbe top;
    middle.LinkUp(&top);
    for (int indication : {CLayerPP::IND_CONNECT, CLayerPP::IND_DATA, 0x0777})
        middle.OnRx(indication);
    EXPECT_EQ(top.indications,
              (std::vector<int>{CLayerPP::IND_CONNECT, CLayerPP::IND_DATA, 0x0777}));
    EXPECT_EQ(middle.IsConnected(), 1);
    EXPECT_EQ(trace.Count("CLayerPP:  OnRx() Unknown!\r\n"), 1);

    // With no upper layer the indication goes nowhere, and OnRx still returns 1.
    CLayerPP topless(256);
    EXPECT_EQ(topless.OnRx(CLayerPP::IND_DISCONNECT), 1);
}

// The link drops: the upper layer hears of it first and closes the stack itself; the middle
// layer's own close afterwards finds itself closed.
TEST(LayerStack, DisconnectReachesTheUpperLayerBeforeTheLowerCloses) {
    std::vector<std::string> events;
    TraceCapture trace;
    FakeBottom bottom(&events);
    CLayerPP middle(256);
    LayerProbe top(&events, "top");
    bottom.LinkUp(&middle);
    middle.LinkUp(&top);
    top.onRx = [&](int indication) {
        if (indication == CLayerPP::IND_DISCONNECT)
            top.Close();
    };
    ASSERT_EQ(top.Open(), 1);
    middle.OnRx(CLayerPP::IND_CONNECT);

    trace.Clear();
    // events keeps the earlier connect line. The bottom closes only once, because the middle
    // layer's own close finds that the top has already closed it.
    middle.OnRx(CLayerPP::IND_DISCONNECT);
    const std::vector<std::string> expected = {"top OnRx " + std::to_string(CLayerPP::IND_CONNECT),
                                               "top OnRx " +
                                                   std::to_string(CLayerPP::IND_DISCONNECT),
                                               "top Close", "bottom Close, open 1"};
    EXPECT_EQ(events, expected);
    EXPECT_EQ(trace.Count("CLayerPP:  OnRx() IND_DISCONNECT.\r\n"), 1);
    EXPECT_EQ(trace.Count("CLayerPP:  Close().\r\n"), 3) << "top, middle via top, middle itself";
    EXPECT_EQ(middle.GetState(), CLayerPP::STATE_CLOSED);
}

// Eight layers take slots 0 to 7 in construction order, and the ninth gets -1. Its StartTimer
// still returns 1, but nothing ever fires. Freeing slot 3 lets the next layer take 3.
TEST(LayerRegistry, NinthLayerIsNotRegisteredAndItsTimerNeverFires) {
    VirtualClock clock;
    std::array<std::unique_ptr<LayerProbe>, 9> layers;
    for (auto& layer : layers)
        layer = std::make_unique<LayerProbe>();
    for (int slot = 0; slot < 8; ++slot)
        EXPECT_EQ(layers[slot]->GetRegistryIndex(), slot);
    LayerProbe& ninth = *layers[8];
    EXPECT_EQ(ninth.GetRegistryIndex(), -1);

    EXPECT_EQ(ninth.StartTimer(100), 1);
    clock.Advance(1000);
    EXPECT_EQ(ninth.timeouts, 0);
    EXPECT_EQ(clock.FiredCount(), 0);

    layers[3].reset();
    LayerProbe late;
    EXPECT_EQ(late.GetRegistryIndex(), 3) << "a freed slot is taken again";
}

// The slots are repeating 0, oneShot 1 and shortLived 2. Within 350 ms the 100 ms timer fires at
// 100, 200 and 300; the 30 ms timer fires once because its handler stops it. A period of 0 becomes
// kMinimumTimerPeriodMs.
TEST(LayerTimers, RepeatUntilStoppedAndStopWithTheLayer) {
    VirtualClock clock;
    LayerProbe repeating;
    LayerProbe oneShot;
    oneShot.onTimer = [&] { oneShot.StopTimer(); };
    repeating.StartTimer(100);
    oneShot.StartTimer(30);
    clock.Advance(350);
    EXPECT_EQ(repeating.timeouts, 3);
    EXPECT_EQ(oneShot.timeouts, 1);

    repeating.StartTimer(0);
    EXPECT_EQ(clock.PeriodOf(0), CLayerPP::kMinimumTimerPeriodMs);
    {
        LayerProbe shortLived;
        shortLived.StartTimer(50);
        EXPECT_TRUE(clock.IsRunning(static_cast<unsigned>(shortLived.GetRegistryIndex())));
    }
    EXPECT_FALSE(clock.IsRunning(2)) << "the destructor stops the timer";
}

// No VirtualClock exists, so there is no timer host, yet both calls report success.
TEST(LayerTimers, WithoutAHostNothingStarts) {
    LayerProbe layer;
    EXPECT_EQ(layer.StartTimer(100), 1);
    EXPECT_EQ(layer.StopTimer(), 1);
}

// layer holds slot 0. Id 5 is an empty slot, and 8 and 0xFFFFFFFF lie beyond the eight slots. Each
// is traced as invalid, with its id in 0x%08x form and eight CLst_Ptr lines, and reaches no layer.
// Id 0 reaches the layer.
TEST(LayerTimers, CallbackForAnEmptyOrUnknownSlotOnlyTraces) {
    TraceCapture trace;
    LayerProbe layer;
    for (unsigned int id : {5u, 8u, 0xFFFFFFFFu}) {
        trace.Clear();
        CLayerPP::TimerProc(id);
        char idText[16];
        std::snprintf(idText, sizeof idText, "0x%08x", id);
        EXPECT_TRUE(trace.Contains("CLayerPP: TimerProc() invalid idEvent!\r\n"));
        EXPECT_TRUE(trace.Contains(std::string("CLayerPP: ") + idText + "\r\n"));
        EXPECT_EQ(trace.Count("CLst_Ptr: "), 8);
    }
    EXPECT_EQ(layer.timeouts, 0);

    CLayerPP::TimerProc(0);
    EXPECT_EQ(layer.timeouts, 1);
}

// The base OnTimer only traces, here at the first firing after 20 ms.
TEST(LayerTimers, BaseOnTimerOnlyTraces) {
    TraceCapture trace;
    VirtualClock clock;
    CLayerPP layer(256);
    layer.StartTimer(20);
    clock.Advance(20);
    EXPECT_TRUE(trace.Contains("CLayerPP:  OnTimer().\r\n"));
}

} // namespace
