#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "util/value/clock.h"
#include "util/value/date.h"

// Runs each test with a fixed clock (2024-06-15 12:00:00 unless a test
// changes it) and the program's date settings (century mode 2, pivot 2051),
// and restores the process-wide date settings afterwards.
class DateTestBase : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_savedRestricted = CPDate::RestrictedRange;
        m_savedMode = CPDate::CenturyMode;
        m_savedPivot = CPDate::PivotYear;
        CPDate::RestrictedRange = false;
        CPDate::CenturyMode = 2;
        CPDate::PivotYear = 2051;
        SetToday({2024, 6, 15, 12, 0, 0, 0});
    }

    void TearDown() override
    {
        m_clock.reset();
        CPDate::RestrictedRange = m_savedRestricted;
        CPDate::CenturyMode = m_savedMode;
        CPDate::PivotYear = m_savedPivot;
    }

    void SetToday(const CClockReading& reading)
    {
        m_clock.reset();
        m_clock = std::make_unique<CScopedFixedClock>(reading);
    }

private:
    std::unique_ptr<CScopedFixedClock> m_clock;
    bool m_savedRestricted = false;
    int m_savedMode = 0;
    int m_savedPivot = 2050;
};

// "YYYY-MM-DD" of a date with a value, else "invalid" or "empty".
inline std::string Describe(const CPDate& date)
{
    if (date.IsEmpty())
        return "empty";
    if (!date.HasValue())
        return "invalid";
    return date.ToText(2, '-');
}
