#pragma once

#include <memory>

// Local wall-clock time as the value types see it ("today", "now").
// Tests install a fixed clock so results do not depend on when they run.
struct CClockReading
{
    int year = 1970; // full year
    int month = 1;   // 1-12
    int day = 1;     // 1-31
    int hour = 0;
    int minute = 0;
    int second = 0;
    int millisecond = 0;
};

class IClock
{
public:
    virtual ~IClock() = default;
    virtual CClockReading Now() const = 0;
    // The same moment in UTC; clocks that know no time zone answer Now().
    virtual CClockReading NowUtc() const { return Now(); }
};

// The system's local time.
class CSystemClock : public IClock
{
public:
    CClockReading Now() const override;
    CClockReading NowUtc() const override;
};

// Always the same reading.
class CFixedClock : public IClock
{
public:
    explicit CFixedClock(const CClockReading& reading) : m_reading(reading) {}
    CClockReading Now() const override { return m_reading; }
    void Set(const CClockReading& reading) { m_reading = reading; }

private:
    CClockReading m_reading;
};

// The process-wide clock; the system clock unless one is installed.
const IClock& GetClock();
// Installs a clock (nullptr restores the system clock).
void SetClock(std::shared_ptr<IClock> clock);

// Installs a fixed clock for the lifetime of the object; for tests.
class CScopedFixedClock
{
public:
    explicit CScopedFixedClock(const CClockReading& reading);
    ~CScopedFixedClock();
    CScopedFixedClock(const CScopedFixedClock&) = delete;
    CScopedFixedClock& operator=(const CScopedFixedClock&) = delete;
};
