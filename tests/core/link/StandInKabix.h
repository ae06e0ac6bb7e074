#pragma once

#include "kabix.h"

#include <deque>
#include <set>
#include <string>
#include <vector>

// What the stand-in link library records and how a test steers it. The test holds its own
// handle on the stand-in, so this state survives the adapter's load and unload.
struct StandInOpenCall {
    std::string entry;
    int port = 0;
    int dataKind = 0;
    void* window = nullptr;
    const unsigned int* message = nullptr;
    int reserved = 0;
    int initiator = 0;
    bool hasPabxSerial = false;
    std::string pabxSerial;
    int pabxPort = 0;
    std::string qpx1;
    std::string qpx2;
};

struct StandInKabix {
    std::vector<StandInOpenCall> opens;
    std::vector<unsigned int> closes;
    std::vector<std::vector<unsigned char>> writes;
    std::deque<std::vector<unsigned char>> readQueue;
    int readCalls = 0;
    // Ports whose open fails with result 3.
    std::set<int> failingPorts;
    // When not negative, Kabix_Read returns this instead of the copied length.
    int readResultOverride = -1;
    KabixNotifySink* sink = nullptr;
    const unsigned int* message = nullptr;
    unsigned int nextLink = 0x100;

    void Reset() { *this = StandInKabix(); }
    // Posts a notification the way the library does: through the sink given at open.
    void Notify(unsigned int code) const {
        if (sink != nullptr && message != nullptr)
            sink->post(sink->context, *message, code);
    }
};

extern "C" StandInKabix* StandInKabix_State();
