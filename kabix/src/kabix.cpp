/*
 * Provides the C entry points that open, read, write and close links, each known to callers by an
 * unsigned handle from one process-wide table. Every open variant ends in Kabix_OpenQPX, which
 * packs its arguments into an OpenRequest. GuardedOpen turns any exception into an error code.
 * OpenLink checks the request, resolves the port through a port map found from this library's own
 * path, reads test settings from environment variables, opens an endpoint, starts a Link and
 * registers it. A failed open stores its reason in a thread-local string that Kabix_LastError
 * copies out.
 */
#include "kabix.h"

#include "Link.h"
#include "LinkTable.h"
#include "PortMap.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <memory>
#include <random>
#include <string>

namespace {

// Passed to OpenEndpoint as the time, in milliseconds, that one open may spend connecting.
constexpr int kConnectTimeoutMs = 3000;
// Highest dataKind an open call accepts; IsValid refuses anything outside 0..3.
constexpr int kMaxDataKind = 3;

// Why the last open call of this thread failed, for Kabix_LastError.
thread_local std::string g_lastError;

// Stores the reason for Kabix_LastError and hands back result unchanged, so each failure path is a
// single return Failed(code, text).
int Failed(int result, std::string reason) {
    g_lastError = std::move(reason);
    return result;
}

// A function-local static, so the process has one table, built on first use.
kabix::LinkTable& Links() {
    static kabix::LinkTable table;
    return table;
}

struct OpenRequest {
    unsigned int* link = nullptr;
    const unsigned int* message = nullptr;
    int port = 0;
    int dataKind = 0;
    // Not treated as a window: IsValid and OpenLink read it as a KabixNotifySink, and its post
    // callback receives every notification of the link.
    void* window = nullptr;
    int initiator = 1;
    const char* pabxSerial = nullptr;
    int pabxPort = 0;
    const char* qpx1 = nullptr;
    const char* qpx2 = nullptr;
};

std::string LibraryPath() {
    Dl_info info{};
    // dladdr on Kabix_Close, a function of this library, yields the file this library was loaded
    // from. The result is an empty string when that lookup fails.
    if (::dladdr(reinterpret_cast<void*>(&Kabix_Close), &info) != 0 && info.dli_fname) {
        return info.dli_fname;
    }
    return {};
}

bool FitsText(const char* text) {
    // Null passes, because SettingsFor turns null into empty text.
    return !text || std::strlen(text) <= kabix::kMaxTextLength;
}

bool IsValid(const OpenRequest& request) {
    const auto* sink = static_cast<const KabixNotifySink*>(request.window);
    // The sink must have a post callback, because the link's notifier calls it unchecked. pabxPort
    // must fit in one byte, because SettingsFor narrows it to uint8_t.
    return request.link && request.message && sink && sink->post && request.dataKind >= 0 &&
           request.dataKind <= kMaxDataKind && request.pabxPort >= 0 && request.pabxPort <= 255 &&
           FitsText(request.pabxSerial) && FitsText(request.qpx1) && FitsText(request.qpx2);
}

// KABIX_ANSWER_NAK=<1..255> makes an answerer refuse every CONNECT-REQ with that reason.
bool ReadNakReason(std::uint8_t& reason) {
    const char* value = std::getenv("KABIX_ANSWER_NAK");
    // Unset or empty leaves reason 0 and succeeds, so an answerer does not refuse by default.
    reason = 0;
    if (!value || !*value) {
        return true;
    }
    const char* end = value + std::strlen(value);
    // from_chars into a byte fails above 255, next == end refuses trailing text, and reason != 0
    // refuses "0". So "7" passes, while "300", "7x" and "0" fail.
    const auto [next, error] = std::from_chars(value, end, reason);
    return error == std::errc() && next == end && reason != 0;
}

// KABIX_TX_CORRUPT=<0..1> damages each DATA frame sent with that probability; KABIX_TX_SEED
// seeds the choices (a fresh seed when unset).
bool ReadTxCorruption(kabix::LinkSettings& settings) {
    const char* probability = std::getenv("KABIX_TX_CORRUPT");
    if (!probability || !*probability) {
        return true;
    }
    const char* end = probability + std::strlen(probability);
    // The whole text must be one number in 0..1. For example, "0.25" passes, while "1.5", "-1" and
    // "0.2x" fail.
    const auto [next, error] = std::from_chars(probability, end, settings.txCorrupt);
    if (error != std::errc() || next != end || !(settings.txCorrupt >= 0) ||
        settings.txCorrupt > 1) {
        return false;
    }
    const char* seed = std::getenv("KABIX_TX_SEED");
    if (!seed || !*seed) {
        // Drawn from std::random_device, so runs without a seed make different choices.
        settings.txSeed = std::random_device()();
        return true;
    }
    const char* seedEnd = seed + std::strlen(seed);
    const auto [seedNext, seedError] = std::from_chars(seed, seedEnd, settings.txSeed);
    return seedError == std::errc() && seedNext == seedEnd;
}

kabix::LinkSettings SettingsFor(const OpenRequest& request) {
    kabix::LinkSettings settings;
    settings.initiator = request.initiator != 0;
    // The narrowing casts rely on IsValid having range-checked dataKind and pabxPort before
    // SettingsFor runs.
    settings.request.dataKind = static_cast<std::uint8_t>(request.dataKind);
    settings.request.pabxPort = static_cast<std::uint8_t>(request.pabxPort);
    settings.request.pabxSerial = request.pabxSerial ? request.pabxSerial : "";
    settings.request.qpx1 = request.qpx1 ? request.qpx1 : "";
    settings.request.qpx2 = request.qpx2 ? request.qpx2 : "";
    return settings;
}

int MapStatus(kabix::PortMap::Status status) {
    // UnknownPort counts as an argument error, while Malformed and MapUnreadable both map to
    // KABIX_ERR_BAD_ENTRY. The return after the switch covers values outside the enum.
    switch (status) {
    case kabix::PortMap::Status::Ok:
        return KABIX_OK;
    case kabix::PortMap::Status::UnknownPort:
        return KABIX_ERR_ARGUMENT;
    case kabix::PortMap::Status::Unmapped:
        return KABIX_ERR_UNMAPPED;
    case kabix::PortMap::Status::Malformed:
    case kabix::PortMap::Status::MapUnreadable:
        return KABIX_ERR_BAD_ENTRY;
    }
    return KABIX_ERR_ARGUMENT;
}

int OpenLink(const OpenRequest& request) {
    // Clearing first leaves Kabix_LastError empty after a successful open. Zeroing *link means
    // every failure leaves handle 0 behind.
    g_lastError.clear();
    if (request.link) {
        *request.link = 0;
    }
    if (!IsValid(request)) {
        return Failed(KABIX_ERR_ARGUMENT, "invalid arguments of the open call");
    }
    kabix::PortEntry entry;
    std::string error;
    const int mapResult =
        MapStatus(kabix::PortMap::FromProcess(LibraryPath()).Resolve(request.port, entry, error));
    kabix::LinkSettings settings = SettingsFor(request);
    // The port is resolved before the environment is read, so a map error takes precedence over a
    // malformed variable.
    if (mapResult != KABIX_OK) {
        return Failed(mapResult, error);
    }
    // KABIX_ANSWER_NAK is only read for an answerer (initiator 0). An initiator keeps nakReason at
    // its default.
    if (!settings.initiator && !ReadNakReason(settings.nakReason)) {
        return Failed(KABIX_ERR_BAD_ENTRY, "KABIX_ANSWER_NAK is malformed");
    }
    if (!ReadTxCorruption(settings)) {
        return Failed(KABIX_ERR_BAD_ENTRY, "KABIX_TX_CORRUPT or KABIX_TX_SEED is malformed");
    }
    kabix::Endpoint endpoint = kabix::OpenEndpoint(entry, kConnectTimeoutMs);
    if (!endpoint.fd.IsValid()) {
        return Failed(KABIX_ERR_OPEN, endpoint.error);
    }
    // The sink and message are copied by value into the callback, so the caller's structures need
    // not outlive this call.
    const auto sink = *static_cast<const KabixNotifySink*>(request.window);
    const unsigned int message = *request.message;
    auto link = std::make_shared<kabix::Link>(
        std::move(endpoint), std::move(settings),
        [sink, message](unsigned int code) { sink.post(sink.context, message, code); });
    // A link that fails to start is never registered, and *link stays 0.
    if (!link->Start()) {
        return Failed(KABIX_ERR_OPEN, "the link's thread could not be started");
    }
    const unsigned int handle = Links().Add(link);
    // Handle 0 means the table took no entry. The started link is closed before the failure is
    // reported, because no handle will ever reach it.
    if (handle == 0) {
        link->Close();
        return Failed(KABIX_ERR_OPEN, "too many links are open");
    }
    *request.link = handle;
    return KABIX_OK;
}

// Copies at most size - 1 bytes and a terminator; returns the number of bytes copied.
int CopyText(const std::string& text, char* buffer, int size) {
    if (!buffer || size <= 0) {
        return 0;
    }
    // For example, 10 bytes of text with size 4 copies 3 bytes plus the terminator and returns 3.
    const std::size_t length = std::min(text.size(), static_cast<std::size_t>(size - 1));
    std::memcpy(buffer, text.data(), length);
    buffer[length] = '\0';
    return static_cast<int>(length);
}

int GuardedOpen(const OpenRequest& request) {
    try {
        return OpenLink(request);
    } catch (...) {
        return Failed(KABIX_ERR_OPEN, "out of memory");
    }
}

} // namespace

extern "C" {

KABIX_API int Kabix_Open(unsigned int* link, const unsigned int* message, int port, void* window) {
    // Opens as initiator with dataKind 1 and reserved 0.
    return Kabix_OpenEx(link, message, port, 1, window, 0, 1);
}

KABIX_API int Kabix_OpenEx(unsigned int* link, const unsigned int* message, int port, int dataKind,
                           void* window, int reserved, int initiator) {
    return Kabix_OpenQPX(link, message, port, dataKind, window, reserved, initiator, nullptr, 0,
                         nullptr, nullptr);
}

KABIX_API int Kabix_OpenEx2(unsigned int* link, const unsigned int* message, int port, int dataKind,
                            void* window, int reserved, int initiator, const char* pabxSerial,
                            int pabxPort) {
    return Kabix_OpenQPX(link, message, port, dataKind, window, reserved, initiator, pabxSerial,
                         pabxPort, nullptr, nullptr);
}

KABIX_API int Kabix_OpenQPX(unsigned int* link, const unsigned int* message, int port, int dataKind,
                            void* window, int /*reserved*/, int initiator, const char* pabxSerial,
                            int pabxPort, const char* qpx1, const char* qpx2) {
    // The reserved argument is dropped here, so OpenRequest has no field for it.
    return GuardedOpen(OpenRequest{link, message, port, dataKind, window, initiator, pabxSerial,
                                   pabxPort, qpx1, qpx2});
}

KABIX_API int Kabix_LastError(char* buffer, int size) {
    // Reports only the calling thread's last failed open, truncated to fit the buffer.
    return CopyText(g_lastError, buffer, size);
}

KABIX_API int Kabix_PortValue(int port, char* buffer, int size) {
    if (!buffer || size <= 0) {
        return KABIX_ERR_ARGUMENT;
    }
    try {
        std::string value;
        std::string error;
        kabix::PortEntry entry;
        const auto status =
            kabix::PortMap::FromProcess(LibraryPath()).Value(port, value, entry, error);
        const int result = MapStatus(status);
        // The same buffer carries the port's value on success, or the error text otherwise.
        CopyText(result == KABIX_OK ? value : error, buffer, size);
        return result;
    } catch (...) {
        CopyText("out of memory", buffer, size);
        return KABIX_ERR_OPEN;
    }
}

KABIX_API int Kabix_Close(unsigned int link) {
    try {
        // The link is taken out of the table before it is closed, so later calls with this handle
        // find nothing. An unknown handle does nothing, and the result is always 0.
        if (std::shared_ptr<kabix::Link> removed = Links().Remove(link)) {
            removed->Close();
        }
    } catch (...) {
        // Nothing may cross the C boundary; a failed close leaves nothing to report.
    }
    return 0;
}

KABIX_API int Kabix_Read(unsigned int link, unsigned char* buffer, int size) {
    // Holding the shared pointer keeps the Link alive for the whole read, even if Kabix_Close
    // removes the handle meanwhile. An unknown handle reads 0.
    const std::shared_ptr<kabix::Link> found = Links().Find(link);
    return found ? found->Read(buffer, size) : 0;
}

KABIX_API int Kabix_Write(unsigned int link, const unsigned char* buffer, int length) {
    try {
        const std::shared_ptr<kabix::Link> found = Links().Find(link);
        return found ? found->Write(buffer, length) : 0;
    } catch (...) {
        return 0;
    }
}

KABIX_API int Kabix_ListenPort(unsigned int link) {
    const std::shared_ptr<kabix::Link> found = Links().Find(link);
    // Gives 0 for an unknown handle.
    return found ? found->LocalPort() : 0;
}

} // extern "C"
