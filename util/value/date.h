#pragma once

#include <climits>
#include <cstdint>
#include <ctime>
#include <memory>
#include <string>

#include "util/value/value_type.h"

// Calendar dates. All calendar work runs on one day number (day 1 is
// 1 January of year 1): the Julian calendar up to 1582-10-04, the Gregorian
// calendar from 1582-10-15. A date never throws: text that does not parse
// leaves it invalid and remembers what was typed.
//
// States: value (valid, not empty), empty (no date given) and invalid
// (neither). CPDate starts as today, CPDateEx starts empty and also counts
// empty as usable.

// Tag for the constructor that leaves a date invalid, to be filled in later.
enum class EDateInit
{
    Unset,
};

// Range flags of SetDate/Parse/IsValidDate.
inline constexpr int kDateRangeCurrent = -1;    // follow CPDate::RestrictedRange
inline constexpr int kDateRangeRestricted = 1;  // 1900-2078
inline constexpr int kDateRangeFull = 0;        // 100-9999

// What DaysBetween answers when either date has no usable day number.
inline constexpr int kNoDayCount = INT_MIN;

class CPDate : public CPFormatBaseClass
{
public:
    // Process-wide settings, set once at start-up.
    // RestrictedRange: false allows years 100-9999, true only 1900-2078.
    inline static bool RestrictedRange = false;
    // How a two-digit year gets its century: 0 this century, 1 the latest
    // date not after today, 2 this century unless at or past PivotYear.
    inline static int CenturyMode = 0;
    inline static int PivotYear = 2050;

    CPDate();  // today
    CPDate(int year, int month, int day);
    explicit CPDate(const char* text);
    explicit CPDate(EDateInit);
    CPDate(const CPDate& other);
    CPDate& operator=(const CPDate& other);
    ~CPDate() override = default;

    int GetTypeId() const override { return TYPEID_DATE; }

    // --- Overridable operations ---------------------------------------
    // Styles: 0 two-digit year when the date is in today's century, 1 two
    // digits, 2 and 3 the full year. A separator of 0 writes none.
    virtual std::string& FormatText(std::string& out, int style, char separator) const;
    // The eight digits between apostrophes, or NULL.
    virtual std::string& GetSqlLiteral(std::string& out) const;
    virtual bool SetJulianDay(int jdn);
    // Astronomical Julian Day Number (proleptic Gregorian); -1 when no value.
    virtual int GetJulianDay() const;
    virtual bool IsValid() const { return m_valid; }
    // Accepts YYYYMMDD, YYMMDD, YYYY-MM-DD, YY-MM-DD ('/' also separates).
    // length -1: up to the terminating zero.
    virtual bool Parse(const char* text, int length = -1, int rangeFlag = kDateRangeCurrent);
    virtual bool Parse(const std::string& text, int rangeFlag = kDateRangeCurrent);
    virtual bool SetDate(int year, int month, int day, int rangeFlag = kDateRangeCurrent);
    virtual bool SetToday();
    // Called after every change of value or state; bound fields refresh here.
    virtual void OnChanged() {}

    // valid 0, empty 0, typed text emptied, OnChanged.
    void SetInvalid();

    // CPFormatBaseClass: conversion D with modifiers h (two-digit year),
    // m (XML form), q (SQL literal) and '0' (no separators).
    std::string& Format(std::string& out, const char* directive, int directiveLength, char conversion,
                        char modifier) const override;

    // FormatText into a new string.
    std::string ToText(int style = 2, char separator = '-') const;

    // --- State --------------------------------------------------------
    bool HasValue() const { return m_valid && !m_empty; }
    bool IsEmpty() const { return m_empty; }
    int GetYear() const { return m_year; }
    int GetMonth() const { return m_month; }
    int GetDay() const { return m_day; }
    // What the last failed Parse was given.
    const std::string& GetTypedText() const;
    // Valid or empty: the display text; else what was typed, else "#".
    std::string& GetEditText(std::string& out) const;

    // --- Calendar queries: -1 without a value in the current range -------
    int GetDayNumber() const;
    int GetWeekday() const;            // Monday 0 ... Sunday 6
    int GetWeekdaySundayFirst() const; // Sunday 0 ... Saturday 6
    int GetDayOfYear() const;          // 1 for 1 January
    int GetWeekNumber() const;         // ISO 8601, 1-53
    bool IsInRestrictedRange() const;
    // Local midnight at the start of the date; -1 without a value.
    std::time_t ToTime() const;

    // --- Arithmetic ---------------------------------------------------
    // Days; leaving the current range makes the date invalid.
    CPDate& operator+=(int days);
    CPDate& operator-=(int days);
    CPDate operator+(int days) const;
    CPDate operator-(int days) const;
    // direction 1 forward, anything else backward. The day is kept, or the
    // last day of the target month when it has fewer days. count 0: invalid.
    CPDate AddMonths(int direction, int count) const;
    // The day before (forward) or after (backward) AddMonths: the other end
    // of a period of that many months that starts or ends on this date.
    CPDate PeriodEndByMonths(int direction, int count) const;
    CPDate PeriodEndByYears(int direction, int count) const;
    // Day number of a minus that of b; kNoDayCount when either has no value.
    static int DaysBetween(const CPDate& a, const CPDate& b);

    friend bool operator==(const CPDate& a, const CPDate& b);
    friend bool operator!=(const CPDate& a, const CPDate& b) { return !(a == b); }
    friend bool operator<(const CPDate& a, const CPDate& b);
    friend bool operator<=(const CPDate& a, const CPDate& b);
    friend bool operator>(const CPDate& a, const CPDate& b);
    friend bool operator>=(const CPDate& a, const CPDate& b);

    // --- Static calendar helpers -----------------------------------------
    static bool IsLeapYear(int year);
    // 28-31; -1 when year < 100 or month outside 1-12.
    static int DaysInMonth(int year, int month);
    static int DaysInYear(int year);
    static bool IsValidDate(int year, int month, int day, int rangeFlag = kDateRangeCurrent);
    static CPDate FirstDate();
    static CPDate LastDate();
    // The date, or the last day of the month when day is past it; invalid
    // when month is outside 1-12 or day outside 1-31.
    static CPDate MakeClamped(int year, int month, int day);
    // Invalid when n is not a date of the current range.
    static CPDate FromDayNumber(int n);
    // The Monday of an ISO week; invalid for a week the year does not have.
    static CPDate FromWeekNumber(int week, int year);
    // Easter Sunday; invalid outside 326-4099.
    static CPDate EasterSunday(int year);

    // Today, from the process clock.
    static int TodayDay();
    static int TodayMonth();
    static int TodayYear();
    static int TodayCentury();
    static int TodayWeekday();
    static int TodayWeekdaySundayFirst();
    static int TodayDayOfYear();
    // Abbreviated day name, n 0-6 (Monday 0); full month name, n 1-12.
    static std::string GetDayName(int n);
    static std::string GetMonthName(int n);

    // Day number of any year, month (1-12) and day, without validation.
    static int DayNumberOf(int year, int month, int day);

protected:
    // Fills year, month and day with the flags untouched.
    void StoreFields(int year, int month, int day);
    // valid 0, empty 0, OnChanged; returns false.
    bool BecomeInvalid();
    void ClearTypedText() { m_typedText.reset(); }
    // Copies the fields when the source holds a date, and both flags.
    void CopyWithFlags(const CPDate& other);
    void SetFlags(bool valid, bool empty)
    {
        m_valid = valid;
        m_empty = empty;
    }
    bool HasValueInRange() const;

private:
    std::int16_t m_year = 0;
    std::uint8_t m_month = 0;
    std::uint8_t m_day = 0;
    bool m_valid = false;
    bool m_empty = false;
    // Set only by a failed parse (and never copied): most dates never hold
    // one, and dates are many (every voucher row has one).
    std::unique_ptr<std::string> m_typedText;
};

// A date that starts empty; empty counts as valid, its SQL literal is NULL,
// its text when invalid is "#", and Julian day 0 means empty.
class CPDateEx : public CPDate
{
public:
    CPDateEx();
    CPDateEx(int year, int month, int day) : CPDate(year, month, day) {}
    explicit CPDateEx(const char* text);
    explicit CPDateEx(EDateInit) : CPDate(EDateInit::Unset) {}
    // From a plain date: an empty source gives an invalid copy.
    explicit CPDateEx(const CPDate& other) : CPDate(other) {}
    CPDateEx(const CPDateEx& other);
    CPDateEx& operator=(const CPDateEx& other);
    CPDateEx& operator=(const CPDate& other);

    std::string& FormatText(std::string& out, int style, char separator) const override;
    std::string& GetSqlLiteral(std::string& out) const override;
    bool SetJulianDay(int jdn) override;
    int GetJulianDay() const override;
    bool IsValid() const override { return HasValue() || IsEmpty(); }

    // valid 0, empty 1, OnChanged.
    void SetEmpty();
    // Takes the other date's fields (when it holds one) and both flags,
    // so an empty source stays empty; then OnChanged.
    void SetFromDate(const CPDate& other);

    CPDateEx operator+(int days) const;
    CPDateEx operator-(int days) const;
};
