/*
 * Gives records the local date and time. The time comes from a clock function installed in one
 * shared static, or from the system clock while that function is empty.
 */
#include "data/LocalClock.h"

#include <ctime>
#include <utility>

namespace {

LocalClock& InstalledClock() {
    static LocalClock clock;
    return clock;
}

LocalDateTime SystemNow() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    LocalDateTime result;
    // If the conversion fails, the result keeps LocalDateTime's default fields.
    if (localtime_r(&now, &local) == nullptr)
        return result;
    result.year = local.tm_year + 1900;
    result.month = local.tm_mon + 1;
    result.day = local.tm_mday;
    result.hour = local.tm_hour;
    result.minute = local.tm_min;
    return result;
}

} // namespace

LocalDateTime LocalNow() {
    const LocalClock& clock = InstalledClock();
    return clock ? clock() : SystemNow();
}

LocalClock SetLocalClock(LocalClock clock) {
    return std::exchange(InstalledClock(), std::move(clock));
}
