// The telephone emulator as a process (tf10ctl emulate), reached through the real link library
// over TCP loopback, as the configurator reaches it.
#include "ChildProcess.h"
#include "LinkNotificationPump.h"
#include "TempDocument.h"
#include "link/CLayerPP_Kabix.h"
#include "link/TelephoneEmulator.h"
#include "phonetype/PhoneTypeCode.h"

#include <arpa/inet.h>
#include <array>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <deque>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <mutex>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace {

using Bytes = std::vector<std::uint8_t>;
using Clock = std::chrono::steady_clock;
// Upper bound for each wait on the emulator process: for its output, for the link to open and for
// it to report connected.
constexpr auto kPatience = std::chrono::seconds(10);

// The top of the configurator's stack, reduced to what the test needs: connected or not, and
// whether a block has arrived.
class Top : public CLayerPP {
public:
    Top() : CLayerPP(256) {}
    // Marks the layer connected on a connect indication and counts data indications; every
    // indication is acknowledged with 1.
    int OnRx(int indication) override {
        if (indication == IND_CONNECT)
            m_bConnected = 1;
        if (indication == IND_DATA)
            ++blocks;
        return 1;
    }
    // Number of data indications so far; Ask compares it with the count taken before a write to
    // see whether the answer has arrived.
    int blocks = 0;
};

// tf10ctl with its standard output on a pipe.
class Tool {
public:
    // Started() later reports whether SpawnWithPipe left a positive process id here.
    explicit Tool(const std::vector<std::string>& arguments) {
        m_output = ChildProcess::SpawnWithPipe(TF10CTL, arguments, false, m_pid);
    }
    // A tool still running at the end of a test is killed and reaped, so no emulator outlives its
    // test. After Wait or Stop, m_pid is -1 and this step is skipped.
    ~Tool() {
        if (m_pid > 0) {
            kill(m_pid, SIGKILL);
            waitpid(m_pid, nullptr, 0);
        }
        if (m_output >= 0)
            close(m_output);
    }

    // Reads the output until it holds text; false after the patience runs out.
    bool WaitForOutput(const std::string& text) {
        // Text already in output counts as found, so callers clear output before waiting for a
        // line that was printed earlier.
        const auto deadline = Clock::now() + kPatience;
        while (output.find(text) == std::string::npos) {
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
            // Each poll waits only for the time left until the deadline. A time-out, a poll error
            // or an end of output (a read of zero bytes) all give false.
            pollfd watch = {m_output, POLLIN, 0};
            if (left.count() <= 0 || poll(&watch, 1, static_cast<int>(left.count())) <= 0)
                return false;
            char buffer[512];
            const ssize_t count = read(m_output, buffer, sizeof buffer);
            if (count <= 0)
                return false;
            output.append(buffer, static_cast<std::size_t>(count));
        }
        return true;
    }
    // Exit code after the signal, -1 when it did not end normally.
    int Stop(int signal) {
        // The exit code comes from Wait: a clean exit after SIGTERM or SIGINT gives 0, and death
        // by the signal itself gives -1.
        kill(m_pid, signal);
        return Wait();
    }
    int Wait() {
        int status = 0;
        waitpid(m_pid, &status, 0);
        // Clearing the id keeps the destructor from signalling a process that has already been
        // reaped.
        m_pid = -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    bool Started() const { return m_pid > 0; }

    // Everything read from the tool's standard output so far, searched by WaitForOutput.
    std::string output;

private:
    pid_t m_pid = -1;
    int m_output = -1;
};

// The configurator's end: the real link adapter as initiator on port 1.
struct Configurator {
    // The tests set KABIX_COM1 before building a Configurator, so port 1 uses that entry when the
    // link opens. The top layer is linked up at once so that indications reach Top.
    Configurator() : link(1, 1, &pump.sink, &pump.message, 0, 1, nullptr, 0, nullptr, nullptr) {
        link.SetLibraryPath(KABIX_LIBRARY);
        link.LinkUp(&top);
    }
    // The emulator listens again shortly after each link: try until it does.
    bool Connect() {
        // Open is tried again every 50 ms until the deadline. Once it succeeds, notifications are
        // pumped until the link reports connected.
        const auto deadline = Clock::now() + kPatience;
        while (!link.Open()) {
            if (Clock::now() > deadline)
                return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return pump.DeliverUntil(link, [this] { return link.IsConnected(); });
    }
    Bytes Ask(const Bytes& request) {
        // A write that is not taken whole, or no new data block within the pump's wait, gives an
        // empty answer.
        const int before = top.blocks;
        if (link.Write(request.data(), static_cast<int>(request.size())) !=
                static_cast<int>(request.size()) ||
            !pump.DeliverUntil(link, [&] { return top.blocks > before; }))
            return {};
        std::array<std::uint8_t, 256> buffer{};
        // At most 256 bytes are taken, and a negative length from Read is clamped to zero, which
        // gives an empty answer.
        const int length = link.Read(buffer.data(), static_cast<int>(buffer.size()));
        return {buffer.begin(), buffer.begin() + std::max(length, 0)};
    }
    LinkNotificationPump pump;
    Top top;
    CLayerPP_Kabix link;
};

class EmulatorProcess : public ::testing::Test {
protected:
    // An in-process emulator set to a TX10 with firmware 2.31 writes the document the process will
    // serve. The version block it would send is kept, so the process's answer can be compared byte
    // for byte.
    void SetUp() override {
        TelephoneEmulator telephone;
        CData_Version& version = telephone.Data().m_Version;
        version.m_nPhoneType = kPhoneTX10;
        version.m_nOemType = 0;
        version.m_strVersion = "2.31";
        version.m_strSerialNo = "123456789";
        telephone.ApplyVersion();
        ASSERT_EQ(telephone.SaveDocument(document.Path()), 1);
        std::array<std::uint8_t, CData::kBlockSize> block{};
        const int length = version.MoveBlock(DataDir::ToBlock, block.data(), 0);
        versionBlock.assign(block.begin(), block.begin() + length);
    }

    // Waits for the emulator's announcement and points the configurator at the port it got.
    bool ConnectTo(Tool& tool) {
        // Waiting for a newline after the announcement makes sure the line with the endpoint is
        // complete before it is parsed.
        if (!tool.WaitForOutput("emulating TX10") || !tool.WaitForOutput("\n"))
            return false;
        const std::string endpoint = ChildProcess::AnnouncedEndpoint(tool.output);
        // This must happen before a Configurator is built. An empty endpoint still sets the
        // variable, but the method then returns false.
        setenv("KABIX_COM1", ("tcp:" + endpoint).c_str(), 1);
        return !endpoint.empty();
    }

    TempDocument document;
    Bytes versionBlock;
    // The emulator takes a free port and names it.
    const std::string anyPort = "127.0.0.1:0";
};

TEST_F(EmulatorProcess, AnswersTheVersionRequestOnEveryLinkAndStopsOnSigterm) {
    const std::string saved = document.Directory() + "/saved.tf";
    Tool tool({"emulate", "--doc", document.Path(), "--listen", anyPort, "--save-to", saved});
    ASSERT_TRUE(tool.Started());
    ASSERT_TRUE(ConnectTo(tool)) << tool.output;

    // Two links in a row: the emulator must accept a new link after the first one closes, and it
    // must save the document after each.
    for (int transfer = 1; transfer <= 2; ++transfer) {
        Configurator configurator;
        ASSERT_TRUE(configurator.Connect()) << "transfer " << transfer;
        EXPECT_EQ(configurator.Ask({0x10, 0x00, 0x00}), versionBlock);
        EXPECT_EQ(configurator.Ask({0x77, 0x00}), Bytes({0x00, 0x00}));
        configurator.link.Close();
        // Closing the link ends the transfer, and the emulator then reports saving to the
        // --save-to path. The output is cleared so the next round cannot match this line.
        ASSERT_TRUE(tool.WaitForOutput("saved " + saved)) << tool.output;
        tool.output.clear();
    }
    EXPECT_EQ(tool.Stop(SIGTERM), 0);
}

TEST_F(EmulatorProcess, ReachesTheConfiguratorThroughADevicePortMapEntry) {
    // Here the configurator waits and the emulator's device entry connects to it.
    setenv("KABIX_COM1", ("listen:" + anyPort).c_str(), 1);
    // Here the port map entry listens on a free port. Open returns at once, and ListenPort names
    // the port that the emulator's --device entry connects to.
    Configurator configurator;
    ASSERT_EQ(configurator.link.Open(), 1);
    ASSERT_GT(configurator.link.ListenPort(), 0);
    const std::string endpoint = "127.0.0.1:" + std::to_string(configurator.link.ListenPort());
    Tool tool({"emulate", "--doc", document.Path(), "--device", "tcp:" + endpoint});
    // The emulator makes the connection, so the configurator only pumps notifications until its
    // link reports connected.
    ASSERT_TRUE(configurator.pump.DeliverUntil(configurator.link,
                                               [&] { return configurator.link.IsConnected(); }));
    EXPECT_EQ(configurator.Ask({0x10, 0x00, 0x00}), versionBlock);
    configurator.link.Close();
    // Like SIGTERM above, SIGINT must end the emulator with exit code 0.
    ASSERT_TRUE(tool.WaitForOutput("transfer finished")) << tool.output;
    EXPECT_EQ(tool.Stop(SIGINT), 0);
}

// With --corrupt 1 every answer is damaged on the line: the configurator's link library finds
// the check sum wrong, reports bad data and hands nothing up.
TEST_F(EmulatorProcess, CorruptDamagesEveryAnswerOnTheLine) {
    Tool tool({"emulate", "--doc", document.Path(), "--listen", anyPort, "--corrupt", "1", "--seed",
               "5"});
    ASSERT_TRUE(ConnectTo(tool)) << tool.output;
    Configurator configurator;
    ASSERT_TRUE(configurator.Connect());
    const Bytes request = {0x10, 0x00, 0x00};
    // Three requests in turn, each waited for until the bad-data count reaches that request's
    // number. This shows that every answer is damaged, not just the first.
    for (int answers = 1; answers <= 3; ++answers) {
        ASSERT_EQ(configurator.link.Write(request.data(), 3), 3);
        ASSERT_TRUE(configurator.pump.DeliverUntil(configurator.link, [&] {
            return configurator.pump.Delivered(KBXNOTIFY_BADDATA) >= answers;
        }));
    }
    // No block was handed up, and nothing is left to read.
    EXPECT_EQ(configurator.top.blocks, 0);
    std::array<std::uint8_t, 256> buffer{};
    EXPECT_EQ(configurator.link.Read(buffer.data(), static_cast<int>(buffer.size())), 0);
    configurator.link.Close();
    EXPECT_EQ(tool.Stop(SIGTERM), 0);
}

TEST_F(EmulatorProcess, RefusesAWrongCommandLine) {
    // Each of these is a usage error that must end with exit code 2: no endpoint, both --listen
    // and --device, a malformed --listen value, a loss of 1.5, a negative delay and an unknown
    // option.
    const std::vector<std::vector<std::string>> wrong = {
        {"emulate", "--doc", document.Path()},
        {"emulate", "--doc", document.Path(), "--listen", anyPort, "--device", "/dev/null"},
        {"emulate", "--doc", document.Path(), "--listen", "nohost"},
        {"emulate", "--doc", document.Path(), "--listen", anyPort, "--loss", "1.5"},
        {"emulate", "--doc", document.Path(), "--listen", anyPort, "--delay", "-1"},
        {"emulate", "--doc", document.Path(), "--listen", anyPort, "--bogus"},
    };
    for (const auto& arguments : wrong) {
        Tool tool(arguments);
        // Only Wait is called, so each tool is reaped here and its destructor has nothing to kill.
        // The last argument names the failing call.
        EXPECT_EQ(tool.Wait(), 2) << arguments.back();
    }
    // A document that does not exist is a different failure: exit code 1, not the usage code 2.
    Tool missing({"emulate", "--doc", document.Directory() + "/none.tf", "--listen", anyPort});
    EXPECT_EQ(missing.Wait(), 1);
}

} // namespace
