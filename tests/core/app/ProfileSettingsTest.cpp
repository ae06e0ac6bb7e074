/*
 * Checks how ProfileSettings reads its values from a profile store and writes them back, using an
 * in-memory MemoryProfileStore in place of a real profile. Every read goes through ReadWith, which
 * always passes the same minimum window width and height, so the expected corrected sizes are
 * those two constants. The tests cover the defaults for an empty store, the correction of single
 * stored values that fall outside their ranges, the joint reset of the window position, and the
 * keys that Write produces and their order.
 */
#include "app/ProfileSettings.h"

#include "MemoryProfileStore.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// Minimum window width and height handed to Read. A stored size below them is raised to them: a
// stored DX of 100 comes back as 640, and a DY of 479 comes back as 480.
constexpr int kMinDX = 640;
constexpr int kMinDY = 480;

// Builds a fresh ProfileSettings and reads it from the store, so each test starts from the
// constructor state plus whatever Read takes or corrects.
ProfileSettings ReadWith(const MemoryProfileStore& store) {
    ProfileSettings settings;
    settings.Read(store, kMinDX, kMinDY);
    return settings;
}

// With nothing stored, each field gets its read default. The window size falls back to the minimum
// passed to Read rather than to a fixed number.
TEST(ProfileSettings, EmptyProfileGivesDefaults) {
    const ProfileSettings settings = ReadWith(MemoryProfileStore());
    EXPECT_EQ(settings.m_nComPort, 1);
    EXPECT_EQ(settings.m_nConnection, 1);
    EXPECT_EQ(settings.m_nTimerOpen, 2000);
    EXPECT_EQ(settings.m_nTimerData, 5000);
    EXPECT_EQ(settings.m_nRepeatData, 5);
    EXPECT_EQ(settings.m_strPhone, "");
    EXPECT_EQ(settings.m_nScreenX, 20);
    EXPECT_EQ(settings.m_nScreenY, 20);
    EXPECT_EQ(settings.m_nScreenDX, kMinDX);
    EXPECT_EQ(settings.m_nScreenDY, kMinDY);
    EXPECT_EQ(settings.m_bSetTX12, 0);
    EXPECT_EQ(settings.m_strDataPath, ProfileSettings::DefaultDataPath());
}

// One case of ReadCorrections: a single int stored under section and key, the member it reaches
// through a pointer-to-member, and the value Read must leave in that member.
struct Correction {
    const char* section;
    const char* key;
    int stored;
    int ProfileSettings::*member;
    int expected;
};

// Pairs around each edge show the accepted ranges. Connection keeps 0 and 2 but turns 3 and -1
// into 1. A stored 1000 becomes 2000 for both TimerOpen and TimerData, while 999 and 1001 are
// kept. Timers keep values from 1 to 600000, and RepeatData keeps values from 0 to 1000. Screen X
// keeps 2999, but 3000 and -1 reset to 20.
const Correction kCorrections[] = {
    {"Transfer", "Connection", 3, &ProfileSettings::m_nConnection, 1},
    {"Transfer", "Connection", -1, &ProfileSettings::m_nConnection, 1},
    {"Transfer", "Connection", 2, &ProfileSettings::m_nConnection, 2},
    {"Transfer", "Connection", 0, &ProfileSettings::m_nConnection, 0},
    {"Transfer", "TimerOpen", 1000, &ProfileSettings::m_nTimerOpen, 2000},
    {"Transfer", "TimerData", 1000, &ProfileSettings::m_nTimerData, 2000},
    {"Transfer", "TimerData", 999, &ProfileSettings::m_nTimerData, 999},
    {"Transfer", "TimerData", 1001, &ProfileSettings::m_nTimerData, 1001},
    {"Transfer", "RepeatData", 0, &ProfileSettings::m_nRepeatData, 0},
    // Out of the ranges the command line takes: the default, never a wait without end.
    {"Transfer", "TimerOpen", -1, &ProfileSettings::m_nTimerOpen, 2000},
    {"Transfer", "TimerOpen", 0, &ProfileSettings::m_nTimerOpen, 2000},
    {"Transfer", "TimerOpen", 2147483647, &ProfileSettings::m_nTimerOpen, 2000},
    {"Transfer", "TimerOpen", 600000, &ProfileSettings::m_nTimerOpen, 600000},
    {"Transfer", "TimerData", 600001, &ProfileSettings::m_nTimerData, 5000},
    {"Transfer", "TimerData", 1, &ProfileSettings::m_nTimerData, 1},
    {"Transfer", "RepeatData", -1, &ProfileSettings::m_nRepeatData, 5},
    {"Transfer", "RepeatData", 1001, &ProfileSettings::m_nRepeatData, 5},
    {"Transfer", "RepeatData", 1000, &ProfileSettings::m_nRepeatData, 1000},
    {"Screen", "DX", 100, &ProfileSettings::m_nScreenDX, kMinDX},
    {"Screen", "DX", 1000, &ProfileSettings::m_nScreenDX, 1000},
    {"Screen", "DY", 479, &ProfileSettings::m_nScreenDY, kMinDY},
    {"Screen", "X", 2999, &ProfileSettings::m_nScreenX, 2999},
    {"Screen", "X", 3000, &ProfileSettings::m_nScreenX, 20},
    {"Screen", "X", -1, &ProfileSettings::m_nScreenX, 20},
    {"Screen", "Y", 299, &ProfileSettings::m_nScreenY, 299},
    {"Settings", "TX20", 1, &ProfileSettings::m_bSetTX20, 1},
};

// Each case uses its own store holding only that one key, so the other fields stay at their
// defaults and cannot affect the checked member. On failure, the message names the key and the
// stored value.
TEST(ProfileSettings, ReadCorrections) {
    for (const Correction& c : kCorrections) {
        MemoryProfileStore store;
        store.SetInt(c.section, c.key, c.stored);
        EXPECT_EQ(ReadWith(store).*c.member, c.expected) << c.key << "=" << c.stored;
    }
}

// A Y of 300 is outside the accepted range while an X of 100 is inside it, yet both come back as
// 20. An off-range top edge therefore resets the whole position, not just Y.
TEST(ProfileSettings, TopEdgeOffScreenResetsBothCoordinates) {
    MemoryProfileStore store;
    store.SetInt("Screen", "X", 100);
    store.SetInt("Screen", "Y", 300);
    const ProfileSettings settings = ReadWith(store);
    EXPECT_EQ(settings.m_nScreenX, 20);
    EXPECT_EQ(settings.m_nScreenY, 20);
}

// Write records each key in the store's write log, and the expected list fixes the order: Transfer
// keys, then DataPath, then Screen. The phone text passed to Write both goes to the store and
// replaces m_strPhone. The TX12 flag, though set to 1, is not written under Settings.
TEST(ProfileSettings, WriteOrderAndKeys) {
    MemoryProfileStore store;
    ProfileSettings settings = ReadWith(store);
    settings.m_bSetTX12 = 1;
    settings.Write(store, "TX14");
    const std::vector<std::string> expected{"Transfer/ComPort",
                                            "Transfer/Connection",
                                            "Transfer/TimerOpen",
                                            "Transfer/TimerData",
                                            "Transfer/RepeatData",
                                            "Transfer/Phone",
                                            "Settings/DataPath",
                                            "Screen/X",
                                            "Screen/Y",
                                            "Screen/DX",
                                            "Screen/DY"};
    EXPECT_EQ(store.Writes(), expected);
    EXPECT_EQ(store.GetText("Transfer", "Phone", ""), "TX14");
    EXPECT_EQ(settings.m_strPhone, "TX14");
    EXPECT_FALSE(store.Has("Settings", "TX12"));
}

// With X at 800 and Y at 600, Write leaves the stored 120 and 90 in place. One less in each, 799
// and 599, is written. Both coordinates move together here, so the test does not tell the two
// limits apart.
TEST(ProfileSettings, WindowFarRightOrDownLeavesStoredPosition) {
    MemoryProfileStore store;
    store.SetInt("Screen", "X", 120);
    store.SetInt("Screen", "Y", 90);
    ProfileSettings settings = ReadWith(store);
    settings.m_nScreenX = 800;
    settings.m_nScreenY = 600;
    settings.Write(store, "TX10");
    EXPECT_EQ(store.GetInt("Screen", "X", 0), 120);
    EXPECT_EQ(store.GetInt("Screen", "Y", 0), 90);
    settings.m_nScreenX = 799;
    settings.m_nScreenY = 599;
    settings.Write(store, "TX10");
    EXPECT_EQ(store.GetInt("Screen", "X", 0), 799);
    EXPECT_EQ(store.GetInt("Screen", "Y", 0), 599);
}

} // namespace
