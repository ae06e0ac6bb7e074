#pragma once

#include <cstdint>
#include <vector>

// Base of the protocol layers. Layers form a stack: requests (open, close, read, write) go down,
// indications go up. Data is pulled: a lower layer only reports IND_DATA; the upper layer then
// calls Read, which runs down to the bottom layer that fetches the bytes from the link.
//
// Every live layer takes a slot in a process-wide registry of eight slots; the slot index is the
// identifier of the layer's timer. All layer code runs on the user-interface thread.
class CLayerPP {
public:
    // Indications passed upward through OnRx.
    static constexpr int IND_DATA = 0x0100;
    static constexpr int IND_CONNECT = 0x0E00;
    static constexpr int IND_DISCONNECT = 0x0F00;

    // Values of the base GetState.
    static constexpr int STATE_CLOSED = 0x0300;
    static constexpr int STATE_OPEN = 0x0F00;
    static constexpr int STATE_CONNECTED = 0x0E00;

    static constexpr unsigned int kRegistrySize = 8;
    // Periods below this are raised to it, as window timers do.
    static constexpr int kMinimumTimerPeriodMs = 10;

    explicit CLayerPP(unsigned int bufferSize);
    virtual ~CLayerPP();
    CLayerPP(const CLayerPP&) = delete;
    CLayerPP& operator=(const CLayerPP&) = delete;

    // The class name; every trace line of a layer starts with it.
    virtual const char* GetLayerName() const;
    // Called on the lower of two layers: links upper above this layer. Returns 1.
    virtual int LinkUp(CLayerPP* upper);
    // Detaches this layer from both neighbours. Returns 1.
    virtual int Unlink();
    // The three opens differ only in the link mode of the bottom layer. 1 = opened.
    virtual int Open();
    virtual int OpenSystel();
    virtual int OpenSystelQPX();
    // 1 = closed (also when it was not open); 0 = no lower layer or the lower close failed.
    virtual int Close();
    // Number of bytes read or written; 0 when not connected.
    virtual int Read(std::uint8_t* buffer, int length);
    virtual int Write(const std::uint8_t* buffer, int length);
    // Handles an indication from the layer below. Returns 1.
    virtual int OnRx(int indication);
    // STATE_CONNECTED, STATE_OPEN or STATE_CLOSED.
    virtual int GetState();
    // Called by TimerProc when this layer's timer expires. Returns 1.
    virtual int OnTimer();

    // Starts this layer's repeating timer on the program-wide timer host. Does nothing when the
    // layer is not registered or there is no host; returns 1 either way.
    int StartTimer(int periodMs);
    // Kills this layer's timer under the same conditions. Returns 1.
    int StopTimer();
    // Timer callback for hosts: calls OnTimer of the layer in slot id, or traces the registry
    // when the slot is empty or out of range.
    static void TimerProc(unsigned int id);

    // This layer's registry slot (its timer id), or -1 when the registry was full.
    int GetRegistryIndex() const;
    CLayerPP* GetUpperLayer() const { return m_pLayerUp; }
    CLayerPP* GetLowerLayer() const { return m_pLayerDown; }
    int IsOpen() const { return m_bOpen; }
    int IsConnected() const { return m_bConnected; }

protected:
    // Writes "<layer name>: <message>" to the trace.
    void TraceLine(const char* message) const;
    // The three opens share their steps; names select the operation and its trace texts.
    struct OpenTexts {
        const char* entry;
        const char* noLower;
        const char* lowerFails;
    };
    int OpenThrough(const OpenTexts& texts, int (CLayerPP::*lowerOpen)());

    CLayerPP* m_pLayerUp = nullptr;
    CLayerPP* m_pLayerDown = nullptr;
    int m_bOpen = 0;
    int m_bConnected = 0;
    unsigned int m_nBufSize;
    int m_nRxLen = 0;
    int m_nTxLen = 0;
    std::vector<std::uint8_t> m_RxBuffer;
    std::vector<std::uint8_t> m_TxBuffer;
};
