/*
 * Tests a clock that runs timers without real time. Advance moves Now forward and calls the
 * constructor's callback with the id of each timer that falls due, in time order. Timers repeat
 * with their period, as the trace 2@20, 2@40, 2@60 shows. Constructing a clock makes it the host
 * returned by GetTimerHost, and destroying it hands that role back to the previous host.
 */
#include "VirtualClock.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

TEST(VirtualClock, FiresDueTimersInTimeOrderWithoutSleeping) {
    std::vector<std::string> fired;
    // The callback needs the clock, which does not yet exist when the lambda is built, so it
    // reaches it through this pointer set right after construction.
    VirtualClock* clockPointer = nullptr;
    VirtualClock clock([&](unsigned int id) {
        fired.push_back(std::to_string(id) + "@" + std::to_string(clockPointer->Now()));
    });
    clockPointer = &clock;
    EXPECT_EQ(GetTimerHost(), &clock);

    clock.StartTimer(7, 30);
    clock.StartTimer(2, 20);
    clock.StartTimer(4, 60);
    clock.Advance(60);
    // At 60 all three fall due; the one started first fires first.
    EXPECT_EQ(fired, (std::vector<std::string>{"2@20", "7@30", "2@40", "7@60", "2@60", "4@60"}));
    EXPECT_EQ(clock.Now(), 60);
}

TEST(VirtualClock, CallbacksMayKillAndRestartTimers) {
    std::vector<unsigned int> fired;
    VirtualClock* clockPointer = nullptr;
    VirtualClock clock([&](unsigned int id) {
        fired.push_back(id);
        if (id == 1)
            clockPointer->KillTimer(2);
        if (id == 3)
            clockPointer->StartTimer(3, 100);
    });
    clockPointer = &clock;
    clock.StartTimer(1, 10);
    clock.StartTimer(2, 10);
    clock.StartTimer(3, 5);
    // Timer 3 fires at 5 and restarts itself with period 100. At 10, timers 1 and 2 are both due;
    // 1 was started first, fires first and kills 2, so 2 never fires.
    clock.Advance(10);
    EXPECT_EQ(fired, (std::vector<unsigned int>{3, 1}));
    EXPECT_FALSE(clock.IsRunning(2));
    EXPECT_EQ(clock.PeriodOf(3), 100);
}

TEST(VirtualClock, RestoresThePreviousHost) {
    VirtualClock outer;
    {
        VirtualClock inner;
        EXPECT_EQ(GetTimerHost(), &inner);
    }
    EXPECT_EQ(GetTimerHost(), &outer);
}

} // namespace
