// Round trips of a 40-byte block between two ends of libkabix over TCP loopback: the initiator
// writes, the answerer's echo thread reads and writes it back, the initiator reads the answer.
#include "kabix.h"

#include <array>
#include <atomic>
#include <benchmark/benchmark.h>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>

namespace {

constexpr unsigned int kMessage = 0x8001;
constexpr int kBlockLength = 40;

// Counts notifications per code and lets one thread wait for the next of a code, as a host's
// queued call would hand them to its event loop.
class NotifyPump {
public:
    KabixNotifySink* Sink() { return &m_sink; }

    bool Take(unsigned int code) {
        std::unique_lock lock(m_mutex);
        const bool arrived = m_changed.wait_for(lock, std::chrono::seconds(5),
                                                [&] { return m_stopped || m_counts[code] > 0; });
        if (!arrived || m_stopped) {
            return false;
        }
        --m_counts[code];
        return true;
    }

    void Stop() {
        {
            std::lock_guard lock(m_mutex);
            m_stopped = true;
        }
        m_changed.notify_all();
    }

private:
    static void Post(void* context, unsigned int /*message*/, unsigned int code) {
        auto* pump = static_cast<NotifyPump*>(context);
        {
            std::lock_guard lock(pump->m_mutex);
            if (code < pump->m_counts.size()) {
                ++pump->m_counts[code];
            }
        }
        pump->m_changed.notify_all();
    }

    KabixNotifySink m_sink{&NotifyPump::Post, this};
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::array<int, 5> m_counts{};
    bool m_stopped = false;
};

// The answering link listens on a port the system chooses; the initiating link dials it.
bool OpenLinkPair(unsigned int& answerer, unsigned int& initiator, NotifyPump& answererPump,
                  NotifyPump& initiatorPump) {
    ::setenv("KABIX_PABX_TCPIP", "listen:127.0.0.1:0", 1);
    if (Kabix_OpenEx(&answerer, &kMessage, 40, 1, answererPump.Sink(), 0, 0) != KABIX_OK)
        return false;
    const std::string address = "127.0.0.1:" + std::to_string(Kabix_ListenPort(answerer));
    ::setenv("KABIX_PABX_CTI", ("tcp:" + address).c_str(), 1);
    return Kabix_OpenEx(&initiator, &kMessage, 30, 1, initiatorPump.Sink(), 0, 1) == KABIX_OK &&
           initiatorPump.Take(KBXNOTIFY_CONNECT) && answererPump.Take(KBXNOTIFY_CONNECT);
}

void EchoBlocks(unsigned int link, NotifyPump& pump) {
    unsigned char block[256];
    while (pump.Take(KBXNOTIFY_DATA)) {
        const int length = Kabix_Read(link, block, sizeof block);
        Kabix_Write(link, block, length);
    }
}

void BM_RoundTrip40BytesOverTcp(benchmark::State& state) {
    NotifyPump answererPump;
    NotifyPump initiatorPump;
    unsigned int answerer = 0;
    unsigned int initiator = 0;
    if (!OpenLinkPair(answerer, initiator, answererPump, initiatorPump)) {
        state.SkipWithError("the links did not connect");
        Kabix_Close(initiator);
        Kabix_Close(answerer);
        return;
    }
    std::thread echo(EchoBlocks, answerer, std::ref(answererPump));
    unsigned char block[kBlockLength];
    for (int i = 0; i < kBlockLength; ++i) {
        block[i] = static_cast<unsigned char>(0x70 + i);
    }
    unsigned char answer[256];
    for (auto _ : state) {
        if (Kabix_Write(initiator, block, kBlockLength) != kBlockLength ||
            !initiatorPump.Take(KBXNOTIFY_DATA) ||
            Kabix_Read(initiator, answer, sizeof answer) != kBlockLength) {
            state.SkipWithError("a round trip failed");
            break;
        }
    }
    state.SetItemsProcessed(state.iterations());
    answererPump.Stop();
    echo.join();
    Kabix_Close(initiator);
    Kabix_Close(answerer);
}

} // namespace

BENCHMARK(BM_RoundTrip40BytesOverTcp)->UseRealTime()->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
