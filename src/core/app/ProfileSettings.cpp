/*
 * Moves ProfileSettings to and from a ProfileStore under the sections "Transfer", "Screen" and
 * "Settings". Read uses a fresh object's member defaults as fallbacks, then repairs values: a
 * connection outside 0–2, one-second timers, out-of-range timers and repeats, undersized windows
 * and off-screen positions. Write stores the values back, skips a window coordinate beyond a
 * smaller area and never writes the three TX switches.
 */
#include "ProfileSettings.h"

#include "common_files/Trace.h"

#include <algorithm>
#include <cstdlib>

namespace {

const std::string kTransfer = "Transfer";
const std::string kScreen = "Screen";
const std::string kSettings = "Settings";

// A timer of exactly one second is taken as a leftover too short for any link.
constexpr int kOutdatedTimer = 1000;
constexpr int kTimerOpenDefault = 2000;
constexpr int kTimerDataReplacement = 2000;
constexpr int kPositionDefault = 20;
constexpr int kReadLimitX = 3000;
constexpr int kReadLimitY = 300;
constexpr int kWriteLimitX = 800;
constexpr int kWriteLimitY = 600;

// A setting outside its range (a hand-edited or damaged profile) would make a transfer fail at
// once or wait practically forever: its default is taken instead.
void KeepInRange(const char* key, int& value, int low, int high, int fallback) {
    if (value >= low && value <= high)
        return;
    Trace::Line("ProfileSettings", std::string("Read() ") + key + " " + std::to_string(value) +
                                       " outside " + std::to_string(low) + " to " +
                                       std::to_string(high) + ", " + std::to_string(fallback) +
                                       " taken");
    value = fallback;
}

} // namespace

void ProfileSettings::Read(const ProfileStore& store, int frameMinDX, int frameMinDY) {
    // The member initializers supply every fallback, so each default is kept in one place.
    const ProfileSettings defaults;
    m_nComPort = store.GetInt(kTransfer, "ComPort", defaults.m_nComPort);
    m_nConnection = store.GetInt(kTransfer, "Connection", defaults.m_nConnection);
    m_nTimerOpen = store.GetInt(kTransfer, "TimerOpen", defaults.m_nTimerOpen);
    m_nTimerData = store.GetInt(kTransfer, "TimerData", defaults.m_nTimerData);
    m_nRepeatData = store.GetInt(kTransfer, "RepeatData", defaults.m_nRepeatData);
    m_strPhone = store.GetText(kTransfer, "Phone", "");
    m_nScreenX = store.GetInt(kScreen, "X", defaults.m_nScreenX);
    m_nScreenY = store.GetInt(kScreen, "Y", defaults.m_nScreenY);
    m_nScreenDX = store.GetInt(kScreen, "DX", defaults.m_nScreenDX);
    m_nScreenDY = store.GetInt(kScreen, "DY", defaults.m_nScreenDY);
    m_bSetTX08 = store.GetInt(kSettings, "TX08", 0);
    m_bSetTX12 = store.GetInt(kSettings, "TX12", 0);
    m_bSetTX20 = store.GetInt(kSettings, "TX20", 0);
    m_strDataPath = store.GetText(kSettings, "DataPath", DefaultDataPath());

    // An unknown link kind falls back to 1, the serial port, without a trace.
    if (m_nConnection < 0 || m_nConnection > 2)
        m_nConnection = 1;
    // This must come before the range checks, because 1000 lies inside 1..600000 and would pass
    // them. Note that TimerData 1000 becomes 2000, not its default of 5000.
    if (m_nTimerOpen == kOutdatedTimer)
        m_nTimerOpen = kTimerOpenDefault;
    if (m_nTimerData == kOutdatedTimer)
        m_nTimerData = kTimerDataReplacement;
    KeepInRange("TimerOpen", m_nTimerOpen, kTimerMin, kTimerMax, defaults.m_nTimerOpen);
    KeepInRange("TimerData", m_nTimerData, kTimerMin, kTimerMax, defaults.m_nTimerData);
    KeepInRange("RepeatData", m_nRepeatData, kRepeatMin, kRepeatMax, defaults.m_nRepeatData);
    // Example: a stored width of 0 with an edition minimum of 640 becomes 640.
    m_nScreenDX = std::max(m_nScreenDX, frameMinDX);
    m_nScreenDY = std::max(m_nScreenDY, frameMinDY);
    // The position is accepted only within 0..2999 by 0..299. Otherwise both coordinates reset to
    // 20; for example, Y 450 resets X as well.
    const bool onScreen =
        m_nScreenX >= 0 && m_nScreenX < kReadLimitX && m_nScreenY >= 0 && m_nScreenY < kReadLimitY;
    if (!onScreen) {
        m_nScreenX = kPositionDefault;
        m_nScreenY = kPositionDefault;
    }
}

void ProfileSettings::Write(ProfileStore& store, const std::string& phoneName) {
    store.SetInt(kTransfer, "ComPort", m_nComPort);
    store.SetInt(kTransfer, "Connection", m_nConnection);
    store.SetInt(kTransfer, "TimerOpen", m_nTimerOpen);
    store.SetInt(kTransfer, "TimerData", m_nTimerData);
    store.SetInt(kTransfer, "RepeatData", m_nRepeatData);
    // The document's type replaces whatever was read at start-up.
    m_strPhone = phoneName;
    store.SetText(kTransfer, "Phone", m_strPhone);
    store.SetText(kSettings, "DataPath", m_strDataPath);
    // Each coordinate is checked on its own, against 800 and 600. A skipped key keeps the value
    // the store already held.
    if (m_nScreenX < kWriteLimitX)
        store.SetInt(kScreen, "X", m_nScreenX);
    if (m_nScreenY < kWriteLimitY)
        store.SetInt(kScreen, "Y", m_nScreenY);
    store.SetInt(kScreen, "DX", m_nScreenDX);
    store.SetInt(kScreen, "DY", m_nScreenDY);
}

std::string ProfileSettings::DefaultDataPath() {
    const char* home = std::getenv("HOME");
    // An empty HOME counts as unset.
    return home && *home ? std::string(home) : std::string("/");
}
