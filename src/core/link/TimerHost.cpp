/*
 * Keeps the single program-wide timer host pointer; setting it never takes ownership.
 */
#include "TimerHost.h"

namespace {
TimerHost* g_timerHost = nullptr;
}

void SetTimerHost(TimerHost* host) {
    g_timerHost = host;
}

TimerHost* GetTimerHost() {
    return g_timerHost;
}
