#pragma once

#include <functional>

// The local date and time as records take it for their defaults.
struct LocalDateTime {
    int year = 2000; // full year
    int month = 1;   // 1..12
    int day = 1;     // 1..31
    int hour = 0;    // 0..23
    int minute = 0;  // 0..59
};

using LocalClock = std::function<LocalDateTime()>;

// The local time now, from the installed clock or else from the system clock.
LocalDateTime LocalNow();
// Installs a clock (tests make dates deterministic); an empty function restores the system
// clock. Returns the clock installed before.
LocalClock SetLocalClock(LocalClock clock);
