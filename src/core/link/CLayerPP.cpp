/*
 * Base of the protocol stack. It links each layer to its neighbours, passes open, close, read and
 * write down, and passes indications up. It also gives each live layer a slot in a fixed registry
 * whose index is its timer id: the constructor takes the first free slot, and the destructor gives
 * it back after stopping the timer, closing and unlinking. m_bOpen follows the opens and Close;
 * m_bConnected is set by IND_CONNECT, cleared by Close, and needed by Read and Write.
 */
#include "CLayerPP.h"

#include "TimerHost.h"
#include "common_files/Trace.h"

#include <algorithm>
#include <array>
#include <cstdio>

namespace {

// The process-wide registry; a slot's index is the timer id of the layer in it.
std::array<CLayerPP*, CLayerPP::kRegistrySize>& registry() {
    // Value-initialised on first use, so every slot starts as nullptr, which marks it free.
    static std::array<CLayerPP*, CLayerPP::kRegistrySize> slots{};
    return slots;
}

// Used when a timer id names no layer: traces the id in hex, then every slot's pointer, empty ones
// included.
void traceRegistry(unsigned int id) {
    Trace::Line("CLayerPP", "TimerProc() invalid idEvent!");
    char text[32];
    std::snprintf(text, sizeof text, "0x%08lx", static_cast<unsigned long>(id));
    Trace::Line("CLayerPP", text);
    for (CLayerPP* layer : registry()) {
        std::snprintf(text, sizeof text, "%p", static_cast<void*>(layer));
        Trace::Line("CLst_Ptr", text);
    }
}

} // namespace

// With all eight slots taken the layer stays unregistered: GetRegistryIndex returns -1, and
// StartTimer and StopTimer do nothing for it.
CLayerPP::CLayerPP(unsigned int bufferSize)
    : m_nBufSize(bufferSize), m_RxBuffer(bufferSize, 0), m_TxBuffer(bufferSize, 0) {
    auto& slots = registry();
    const auto freeSlot = std::find(slots.begin(), slots.end(), nullptr);
    if (freeSlot != slots.end())
        *freeSlot = this;
}

// The timer is stopped while the slot is still held, because StopTimer finds its id through the
// slot. The slot is cleared last, so a later timer call for this id finds nullptr in TimerProc and
// only traces.
CLayerPP::~CLayerPP() {
    StopTimer();
    CLayerPP::Close();
    CLayerPP::Unlink();
    auto& slots = registry();
    std::replace(slots.begin(), slots.end(), this, static_cast<CLayerPP*>(nullptr));
}

const char* CLayerPP::GetLayerName() const {
    return "CLayerPP";
}

void CLayerPP::TraceLine(const char* message) const {
    Trace::Line(GetLayerName(), message);
}

int CLayerPP::LinkUp(CLayerPP* upper) {
    TraceLine(" LinkUp().");
    m_pLayerUp = upper;
    if (upper != nullptr)
        upper->m_pLayerDown = this;
    return 1;
}

// Also clears the neighbours' pointers back to this layer, so neither keeps a pointer to it.
int CLayerPP::Unlink() {
    TraceLine(" Unlink().");
    if (m_pLayerUp != nullptr)
        m_pLayerUp->m_pLayerDown = nullptr;
    if (m_pLayerDown != nullptr)
        m_pLayerDown->m_pLayerUp = nullptr;
    m_pLayerUp = nullptr;
    m_pLayerDown = nullptr;
    return 1;
}

// The member pointer is called on the lower layer, so that layer's override of the same open runs
// and the chain repeats down to the bottom. m_bOpen is set only once every layer below has opened;
// an already open layer returns 0 without going down.
int CLayerPP::OpenThrough(const OpenTexts& texts, int (CLayerPP::*lowerOpen)()) {
    TraceLine(texts.entry);
    if (m_bOpen)
        return 0;
    if (m_pLayerDown == nullptr) {
        TraceLine(texts.noLower);
        return 0;
    }
    if (!(m_pLayerDown->*lowerOpen)()) {
        TraceLine(texts.lowerFails);
        return 0;
    }
    m_bOpen = 1;
    return 1;
}

int CLayerPP::Open() {
    return OpenThrough({" Open().", " Open() No down Layer!", " Open() down Layer open fails!"},
                       &CLayerPP::Open);
}

int CLayerPP::OpenSystel() {
    return OpenThrough(
        {" OpenSystel().", " OpenSystel() No down Layer!", " OpenSystel() down Layer open fails!"},
        &CLayerPP::OpenSystel);
}

int CLayerPP::OpenSystelQPX() {
    return OpenThrough({" OpenSystelQPX().", " OpenSystelQPX() No down Layer!",
                        " OpenSystelQPX() down Layer open fails!"},
                       &CLayerPP::OpenSystelQPX);
}

int CLayerPP::Close() {
    TraceLine(" Close().");
    if (!m_bOpen)
        return 1;
    // Both flags are cleared before the lower close, so this layer counts as closed even when
    // there is no lower layer or its close fails.
    m_bOpen = 0;
    m_bConnected = 0;
    if (m_pLayerDown == nullptr)
        return 0;
    if (!m_pLayerDown->Close()) {
        TraceLine(" Close() down Layer close fails!");
        return 0;
    }
    return 1;
}

int CLayerPP::Read(std::uint8_t* buffer, int length) {
    if (!m_bConnected || m_pLayerDown == nullptr) {
        TraceLine(" Read() Not connected!");
        return 0;
    }
    return m_pLayerDown->Read(buffer, length);
}

int CLayerPP::Write(const std::uint8_t* buffer, int length) {
    if (!m_bConnected || m_pLayerDown == nullptr) {
        TraceLine(" Write() Not connected!");
        return 0;
    }
    return m_pLayerDown->Write(buffer, length);
}

int CLayerPP::OnRx(int indication) {
    switch (indication) {
    // Data, connect and unknown indications all reach the upper layer through the call after the
    // switch.
    case IND_DATA:
        break;
    case IND_CONNECT:
        m_bConnected = 1;
        break;
    case IND_DISCONNECT:
        TraceLine(" OnRx() IND_DISCONNECT.");
        if (m_pLayerUp != nullptr)
            m_pLayerUp->OnRx(indication);
        // Only now, after the upper layer has seen the link drop, does this layer close.
        Close();
        // Returns here so the disconnect is not forwarded a second time after the switch.
        return 1;
    default:
        TraceLine(" OnRx() Unknown!");
        break;
    }
    if (m_pLayerUp != nullptr)
        m_pLayerUp->OnRx(indication);
    return 1;
}

int CLayerPP::GetState() {
    // Connected is checked first, since IND_CONNECT sets it independently of m_bOpen.
    if (m_bConnected)
        return STATE_CONNECTED;
    return m_bOpen ? STATE_OPEN : STATE_CLOSED;
}

int CLayerPP::OnTimer() {
    TraceLine(" OnTimer().");
    return 1;
}

int CLayerPP::GetRegistryIndex() const {
    const auto& slots = registry();
    const auto slot = std::find(slots.begin(), slots.end(), this);
    return slot == slots.end() ? -1 : static_cast<int>(slot - slots.begin());
}

int CLayerPP::StartTimer(int periodMs) {
    const int index = GetRegistryIndex();
    TimerHost* host = GetTimerHost();
    // A period of 5 ms, for example, is raised to 10 ms before it reaches the host.
    if (index >= 0 && host != nullptr)
        host->StartTimer(static_cast<unsigned int>(index),
                         std::max(periodMs, kMinimumTimerPeriodMs));
    return 1;
}

int CLayerPP::StopTimer() {
    const int index = GetRegistryIndex();
    TimerHost* host = GetTimerHost();
    if (index >= 0 && host != nullptr)
        host->KillTimer(static_cast<unsigned int>(index));
    return 1;
}

void CLayerPP::TimerProc(unsigned int id) {
    // Ids of kRegistrySize or more are handled like an empty slot.
    CLayerPP* layer = id < kRegistrySize ? registry()[id] : nullptr;
    if (layer == nullptr) {
        traceRegistry(id);
        return;
    }
    layer->OnTimer();
}
