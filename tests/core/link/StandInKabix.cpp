// A stand-in for the link library, built in three variants: complete, without Kabix_OpenQPX
// (STANDIN_NO_QPX) and without Kabix_Read (STANDIN_NO_READ).
#include "StandInKabix.h"

#include <algorithm>
#include <cstring>

// Entries are exported with C linkage and default visibility, so each one can be found under its
// plain, unmangled name even when the build hides other symbols by default.
#define STANDIN_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

// One record for the whole process; StandInKabix_State hands out its address, and Reset puts every
// field back to its initial value between tests.
StandInKabix g_state;

// Shared tail of every open entry. It keeps the window as the notification sink and the message
// pointer so Notify can post later. It records the call, then fails with 3 for a port listed in
// failingPorts, leaving *link untouched. Otherwise it hands out nextLink and counts up: 0x100 for
// the first link, then 0x101.
int recordOpen(StandInOpenCall call, unsigned int* link) {
    g_state.sink = static_cast<KabixNotifySink*>(call.window);
    g_state.message = call.message;
    // The port is copied out first because the call is moved into the list on the next line and is
    // not read after that.
    const int port = call.port;
    g_state.opens.push_back(std::move(call));
    if (g_state.failingPorts.count(port) != 0)
        return 3;
    *link = g_state.nextLink++;
    return 0;
}

// Fills only the fields that every open entry has; the pabx and qpx fields keep their defaults
// unless the caller adds them.
StandInOpenCall baseCall(const char* entry, const unsigned int* message, int port, int dataKind,
                         void* window, int reserved, int initiator) {
    StandInOpenCall call;
    call.entry = entry;
    call.port = port;
    call.dataKind = dataKind;
    call.window = window;
    call.message = message;
    call.reserved = reserved;
    call.initiator = initiator;
    return call;
}

void addPabx(StandInOpenCall& call, const char* serial, int pabxPort) {
    // A null serial is recorded with hasPabxSerial false and an empty string, so a test can tell a
    // null serial from an empty one.
    call.hasPabxSerial = serial != nullptr;
    call.pabxSerial = serial != nullptr ? serial : "";
    call.pabxPort = pabxPort;
}

} // namespace

STANDIN_EXPORT StandInKabix* StandInKabix_State() {
    return &g_state;
}

STANDIN_EXPORT int Kabix_Open(unsigned int* link, const unsigned int* message, int port,
                              void* window) {
    // This entry takes no data kind, reserved or initiator argument, so it records 1, 0 and 1 for
    // them.
    return recordOpen(baseCall("Kabix_Open", message, port, 1, window, 0, 1), link);
}

STANDIN_EXPORT int Kabix_OpenEx(unsigned int* link, const unsigned int* message, int port,
                                int dataKind, void* window, int reserved, int initiator) {
    return recordOpen(
        baseCall("Kabix_OpenEx", message, port, dataKind, window, reserved, initiator), link);
}

STANDIN_EXPORT int Kabix_OpenEx2(unsigned int* link, const unsigned int* message, int port,
                                 int dataKind, void* window, int reserved, int initiator,
                                 const char* pabxSerial, int pabxPort) {
    StandInOpenCall call =
        baseCall("Kabix_OpenEx2", message, port, dataKind, window, reserved, initiator);
    addPabx(call, pabxSerial, pabxPort);
    return recordOpen(std::move(call), link);
}

#ifndef STANDIN_NO_QPX
STANDIN_EXPORT int Kabix_OpenQPX(unsigned int* link, const unsigned int* message, int port,
                                 int dataKind, void* window, int reserved, int initiator,
                                 const char* pabxSerial, int pabxPort, const char* qpx1,
                                 const char* qpx2) {
    StandInOpenCall call =
        baseCall("Kabix_OpenQPX", message, port, dataKind, window, reserved, initiator);
    addPabx(call, pabxSerial, pabxPort);
    // Null qpx strings are stored as empty strings.
    call.qpx1 = qpx1 != nullptr ? qpx1 : "";
    call.qpx2 = qpx2 != nullptr ? qpx2 : "";
    return recordOpen(std::move(call), link);
}
#endif

STANDIN_EXPORT int Kabix_Close(unsigned int link) {
    // Closing always returns 0 and only records the number; it does not check that the link was
    // ever opened.
    g_state.closes.push_back(link);
    return 0;
}

#ifndef STANDIN_NO_READ
// Gives out one queued block per call and returns 0 when the queue is empty. A block longer than
// size is cut to size, and the rest is dropped, not kept for the next read. readResultOverride
// changes only the count returned, not the bytes copied.
STANDIN_EXPORT int Kabix_Read(unsigned int, unsigned char* buffer, int size) {
    ++g_state.readCalls;
    if (g_state.readQueue.empty())
        return 0;
    const std::vector<unsigned char> block = g_state.readQueue.front();
    g_state.readQueue.pop_front();
    const int count = std::min(static_cast<int>(block.size()), size);
    std::memcpy(buffer, block.data(), static_cast<std::size_t>(count));
    return g_state.readResultOverride >= 0 ? g_state.readResultOverride : count;
}
#endif

STANDIN_EXPORT int Kabix_Write(unsigned int, const unsigned char* buffer, int length) {
    // Each write is kept as its own block and reported as fully written.
    g_state.writes.emplace_back(buffer, buffer + length);
    return length;
}
