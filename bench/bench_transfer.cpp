// A full configuration read of the largest telephone (TX22U with the answering machine module
// and three KM2 modules) through the whole stack: transfer session, transfer layer, link
// adapter and link library, against the emulator process (tf10ctl emulate) over TCP loopback.
// Reports the blocks moved per second and the time of one read (the 50 ms poll included).
#include "ChildProcess.h"
#include "app/CTF10CfApp.h"
#include "data/CData_All.h"
#include "link/CLayerPP_Data.h"
#include "link/CLayerPP_Kabix.h"
#include "link/TelephoneEmulator.h"
#include "link/TransferSession.h"
#include "phonetype/PhoneTypeCode.h"
#include "platform/NotificationPump.h"
#include "platform/QtTimerHost.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <arpa/inet.h>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdlib>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <string>
#include <sys/socket.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace {

// The emulator as a child process, its standard output on a pipe.
class Emulator {
public:
    Emulator(const std::string& document, const std::string& endpoint) {
        const std::vector<std::string> all = {"emulate", "--doc", document, "--listen", endpoint};
        m_output = ChildProcess::SpawnWithPipe(TF10CTL, all, false, m_pid);
    }
    ~Emulator() {
        if (m_pid > 0) {
            kill(m_pid, SIGTERM);
            waitpid(m_pid, nullptr, 0);
        }
        if (m_output >= 0)
            close(m_output);
    }
    // The next line that starts with prefix; empty after 10 s.
    std::string NextLine(const std::string& prefix) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        for (;;) {
            for (auto end = m_buffer.find('\n'); end != std::string::npos;
                 end = m_buffer.find('\n')) {
                std::string line = m_buffer.substr(0, end);
                m_buffer.erase(0, end + 1);
                if (line.starts_with(prefix))
                    return line;
            }
            pollfd watch = {m_output, POLLIN, 0};
            if (std::chrono::steady_clock::now() > deadline || poll(&watch, 1, 100) < 0)
                return {};
            char chunk[512];
            const ssize_t got = (watch.revents & POLLIN) ? read(m_output, chunk, sizeof chunk) : 0;
            if (got > 0)
                m_buffer.append(chunk, static_cast<std::size_t>(got));
        }
    }

private:
    pid_t m_pid = -1;
    int m_output = -1;
    std::string m_buffer;
};

std::string MakeLargestTelephone() {
    TelephoneEmulator telephone;
    CData_Version& version = telephone.Data().m_Version;
    version.m_nPhoneType = kPhoneTX22U;
    version.m_nOemType = 0;
    version.m_strVersion = "4.00";
    const int modules[4] = {2, 1, 1, 1};
    for (int m = 0; m < 4; ++m)
        telephone.Data().m_Cfg.m_VersionModule[m].m_nModuleType = modules[m];
    telephone.ApplyVersion();
    char folder[] = "/tmp/bench-transfer-XXXXXX";
    const std::string path = std::string(mkdtemp(folder)) + "/tx22u.Qvl";
    telephone.SaveDocument(path);
    return path;
}

// The ORVEX application and the largest telephone played by an emulator process that COM1 of
// the link library reaches.
struct LargestTelephone {
    LargestTelephone() : emulator(MakeAppAndTelephone(app), "127.0.0.1:0") {}
    ~LargestTelephone() { SetTheApp(nullptr); }

    static std::string MakeAppAndTelephone(CTF10CfApp& app) {
        app.m_strOem = "ORVEX";
        app.m_strCountry = "GER";
        SetTheApp(&app);
        return MakeLargestTelephone();
    }
    // Waits for the emulator's first line and points COM1 at the port it names.
    bool Started() {
        const std::string endpoint =
            ChildProcess::AnnouncedEndpoint(emulator.NextLine("emulating") + "\n");
        ::setenv("KABIX_COM1", ("tcp:" + endpoint).c_str(), 1);
        return !endpoint.empty();
    }
    // The blocks the emulator counted for the transfer that just ended.
    double BlocksOfLastTransfer() {
        const std::string report = emulator.NextLine("transfer finished");
        return std::atof(report.c_str() + std::string("transfer finished: ").size());
    }

    CTF10CfApp app;
    Emulator emulator;
};

void ReportBlocks(benchmark::State& state, double blocks) {
    state.counters["blocks"] = benchmark::Counter(blocks, benchmark::Counter::kAvgIterations);
    state.counters["blocks_per_s"] = benchmark::Counter(blocks, benchmark::Counter::kIsRate);
}

void FullConfigurationRead(benchmark::State& state) {
    LargestTelephone telephone;
    if (!telephone.Started()) {
        state.SkipWithError("the emulator did not start");
        return;
    }
    CTF10CfApp& app = telephone.app;
    app.m_nConnection = ConnectionFromLinkKind(LinkKind::Com);
    app.m_nComPort = 1;
    app.CreateDataSets();
    NotificationPump pump;
    QtTimerHost timers(&TransferSession::TimerProc);
    SetTimerHost(&timers);
    double blocks = 0;
    for (auto _ : state) {
        app.m_nConnection = ConnectionFromLinkKind(LinkKind::Com);
        const TransferDataSets data = TransferSession::DataSetsOf(app);
        TransferSession::PrepareTransferSet(TransferKind::ReadConfig, *data.doc, *data.trans);
        TransferSession session(app, data, TransferKind::ReadConfig, LinkKind::Com, pump.Sink());
        QEventLoop loop;
        const auto connection = QObject::connect(
            &pump, &NotificationPump::notified,
            [&session](unsigned int, unsigned int code) { session.OnLinkNotification(code); });
        session.SetObserver([&loop](const TransferSession& s) {
            if (s.Result() != TransferResult::Running)
                loop.quit();
        });
        auto start = std::chrono::steady_clock::now();
        // The emulator listens again shortly after each link; the waiting is not counted.
        while (session.Start() == TransferResult::NoLink && session.OpenFailed()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            start = std::chrono::steady_clock::now();
        }
        if (session.Result() == TransferResult::Running)
            loop.exec();
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        QObject::disconnect(connection);
        if (session.Result() != TransferResult::Done) {
            state.SkipWithError("the read failed");
            break;
        }
        state.SetIterationTime(took.count());
        blocks += telephone.BlocksOfLastTransfer();
    }
    SetTimerHost(nullptr);
    ReportBlocks(state, blocks);
}

// The same read through the transfer layer and the link adapter alone, its end seen at the
// notification that brings it rather than at the next poll: what the link and the machine take.
void ConfigurationReadWithoutPolling(benchmark::State& state) {
    LargestTelephone telephone;
    if (!telephone.Started()) {
        state.SkipWithError("the emulator did not start");
        return;
    }
    NotificationPump pump;
    QtTimerHost timers;
    SetTimerHost(&timers);
    unsigned int message = 0xC0F1;
    double blocks = 0;
    for (auto _ : state) {
        CData_All trans;
        CLayerPP_Kabix link(1, 1, pump.Sink(), &message, 0, 1, nullptr, 0, nullptr, nullptr);
        CLayerPP_Data machine(&trans, nullptr, TransferKind::ReadConfig, {2000, 5000, 5});
        link.LinkUp(&machine);
        QEventLoop loop;
        const auto connection = QObject::connect(
            &pump, &NotificationPump::notified, [&](unsigned int, unsigned int code) {
                link.OnRx(static_cast<int>(code & 0xFF));
                const int result = machine.GetState();
                if (result != CLayerPP_Data::RESULT_BUSY && result != CLayerPP_Data::RESULT_IDLE)
                    loop.quit();
            });
        auto start = std::chrono::steady_clock::now();
        while (machine.Open() <= 0) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            start = std::chrono::steady_clock::now();
        }
        loop.exec();
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        QObject::disconnect(connection);
        const bool done = machine.GetState() == CLayerPP_Data::RESULT_DONE;
        machine.Close();
        if (!done) {
            state.SkipWithError("the read failed");
            break;
        }
        state.SetIterationTime(took.count());
        blocks += telephone.BlocksOfLastTransfer();
    }
    SetTimerHost(nullptr);
    ReportBlocks(state, blocks);
}

BENCHMARK(FullConfigurationRead)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(ConfigurationReadWithoutPolling)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20);

} // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
