/*
 * Serves the current time through one replaceable process-wide clock, falling back to the system
 * clock while none is installed.
 */
#include "util/value/clock.h"

#include <chrono>
#include <ctime>

namespace
{
std::shared_ptr<IClock>& Installed()
{
    // A function-local static, so it exists by the first use even during static initialisation of
    // other files.
    static std::shared_ptr<IClock> clock;
    return clock;
}
}

namespace
{
CClockReading ReadSystemClock(bool utc)
{
    // Seconds and milliseconds come from this one reading, so they cannot straddle a second
    // boundary.
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
    std::tm local{};
    if (utc)
        gmtime_r(&seconds, &local);
    else
        localtime_r(&seconds, &local);
    CClockReading r;
    // std::tm counts years from 1900 and months from 0, so 124 and 0 mean January 2024.
    r.year = local.tm_year + 1900;
    r.month = local.tm_mon + 1;
    r.day = local.tm_mday;
    r.hour = local.tm_hour;
    r.minute = local.tm_min;
    r.second = local.tm_sec;
    r.millisecond = static_cast<int>(ms);
    return r;
}
}

CClockReading CSystemClock::Now() const
{
    return ReadSystemClock(false);
}

CClockReading CSystemClock::NowUtc() const
{
    return ReadSystemClock(true);
}

// The reference to an installed clock is good only while that clock lives; SetClock may drop its
// last owner.
const IClock& GetClock()
{
    static const CSystemClock system;
    const auto& clock = Installed();
    return clock ? *clock : static_cast<const IClock&>(system);
}

void SetClock(std::shared_ptr<IClock> clock)
{
    Installed() = std::move(clock);
}

CScopedFixedClock::CScopedFixedClock(const CClockReading& reading)
{
    SetClock(std::make_shared<CFixedClock>(reading));
}

CScopedFixedClock::~CScopedFixedClock()
{
    // Brings back the system clock, not the clock that was installed before, so an inner scope
    // also ends the outer one.
    SetClock(nullptr);
}
