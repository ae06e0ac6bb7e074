#pragma once

// Where the protocol layers' repeating timers run. A layer's timer identifier is its slot in the
// layer registry (0 to 7). A host starts and kills timers by identifier; on every expiry it calls
// CLayerPP::TimerProc(id), which finds the layer in that slot (or traces that there is none).
//
// There is one program-wide host, the counterpart of the main window that owns the window timers:
// the Qt timer host in the program, a virtual clock in the tests. Without a host, layers start no
// timers (as a layer whose window is missing would).
class TimerHost {
public:
    virtual ~TimerHost() = default;
    // Starts the repeating timer id with a period in milliseconds (at least 1); a timer already
    // running with this id is restarted with the new period.
    virtual void StartTimer(unsigned int id, int periodMs) = 0;
    // Kills the timer id; killing a timer that does not run is harmless.
    virtual void KillTimer(unsigned int id) = 0;
};

// Installs the program-wide host (not owned); null removes it.
void SetTimerHost(TimerHost* host);
// The installed host, or null.
TimerHost* GetTimerHost();
