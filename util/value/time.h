#pragma once

#include <cstdint>
#include <string>

#include "util/value/value_type.h"

// Time of day with one-second resolution. States as for dates: value,
// empty and invalid; no exceptions. CPTime starts as now, CPTimeEx empty
// (and counts empty as usable).

enum class ETimeInit
{
    Unset,             // 00:00:00, invalid
    NowRoundedToMinute, // local time rounded to the whole minute
    NowUtc,            // the UTC clock
};

inline constexpr int kSecondsPerDay = 86400;

class CPTime : public CPFormatBaseClass
{
public:
    CPTime(); // the local clock
    explicit CPTime(ETimeInit init);
    CPTime(int hour, int minute, int second);
    CPTime(const CPTime& other);
    CPTime& operator=(const CPTime& other);
    ~CPTime() override = default;

    int GetTypeId() const override { return TYPEID_TIME; }

    // --- Overridable operations ---------------------------------------
    // Styles: 0 all fields, hour without leading zero; 1 as 0 without
    // seconds; 2 all fields; 3 without seconds; 4 as 2 with ':'.
    // A separator of 0 writes the digits only.
    virtual std::string& FormatText(std::string& out, int style, char separator) const;
    virtual bool IsValid() const { return m_valid; }
    virtual bool SetTime(int hour, int minute, int second);
    // Accepts H, HH, then optionally a separator and MM, then optionally
    // the same separator and SS ("8", "8.30", "0830", "08:30:15").
    virtual bool Parse(const char* text);
    virtual bool SetNow();
    virtual void OnChanged() {}

    bool Parse(const std::string& text) { return Parse(text.c_str()); }

    // CPFormatBaseClass: conversion T; h drops the seconds; '.', ':' or
    // '0' after the percent sign chooses the separator.
    std::string& Format(std::string& out, const char* directive, int directiveLength, char conversion,
                        char modifier) const override;

    std::string ToText(int style = 2, char separator = ':') const;

    bool SetNowUtc();
    void SetEmpty();
    void SetInvalid();

    bool HasValue() const { return m_valid && !m_empty; }
    bool IsEmpty() const { return m_empty; }
    int GetHour() const { return m_hour; }
    int GetMinute() const { return m_minute; }
    int GetSecond() const { return m_second; }
    // 0 without a value.
    int GetSecondsOfDay() const;

    // Hour (no leading zero), separator and minute, rounded to the minute.
    std::string GetRoundedText(char separator) const;

    // Seconds, wrapping around midnight; a time without a value becomes invalid.
    CPTime& operator+=(long long seconds);
    CPTime& operator-=(long long seconds);
    CPTime operator+(long long seconds) const;
    CPTime operator-(long long seconds) const;
    // From b forward to a within one day: 0-86399.
    static int SecondsBetween(const CPTime& a, const CPTime& b);

    friend bool operator==(const CPTime& a, const CPTime& b);
    friend bool operator!=(const CPTime& a, const CPTime& b) { return !(a == b); }
    friend bool operator<(const CPTime& a, const CPTime& b);
    friend bool operator<=(const CPTime& a, const CPTime& b);
    friend bool operator>(const CPTime& a, const CPTime& b);
    friend bool operator>=(const CPTime& a, const CPTime& b);

protected:
    void SetFlags(bool valid, bool empty)
    {
        m_valid = valid;
        m_empty = empty;
    }
    void StoreFields(int hour, int minute, int second);
    bool BecomeInvalid();
    // Copies the fields when the source holds a time, and both flags.
    void CopyWithFlags(const CPTime& other);

private:
    std::uint8_t m_hour = 0;
    std::uint8_t m_minute = 0;
    std::uint8_t m_second = 0;
    bool m_valid = false;
    bool m_empty = false;
};

class CPTimeEx : public CPTime
{
public:
    CPTimeEx();
    CPTimeEx(int hour, int minute, int second) : CPTime(hour, minute, second) {}
    // Fields and valid flag of a plain time; never empty.
    explicit CPTimeEx(const CPTime& other) : CPTime(other) {}
    CPTimeEx(const CPTimeEx& other);
    CPTimeEx& operator=(const CPTimeEx& other);
    CPTimeEx& operator=(const CPTime& other);

    std::string& FormatText(std::string& out, int style, char separator) const override;
    bool IsValid() const override { return HasValue() || IsEmpty(); }

    using CPTime::GetRoundedText;
    // With ':' as separator; "#" when invalid.
    std::string GetRoundedText() const;

    CPTimeEx operator+(long long seconds) const;
    CPTimeEx operator-(long long seconds) const;
};
