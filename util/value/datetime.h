#pragma once

#include <string>

#include "util/value/date.h"
#include "util/value/time.h"

// A date with a time of day. CPDateTime is usable when both parts are
// valid; CPDateTimeEx allows empty parts (empty when both are empty) and
// writes itself as an SQL Server date-time literal.

// What SecondsBetween answers when either date has no value.
inline constexpr long long kNoSecondCount = INT_MIN;

class CPDateTime : public CPFormatBaseClass
{
public:
    CPDateTime(); // both parts invalid
    CPDateTime(const CPDateTime& other);
    CPDateTime& operator=(const CPDateTime& other);
    ~CPDateTime() override = default;

    // Conversion D (the date) or T (date and time); m with T gives the XML
    // form, q the SQL literal.
    std::string& Format(std::string& out, const char* directive, int directiveLength, char conversion,
                        char modifier) const override;
    // Date text, `between`, time text; empty unless both parts are usable.
    virtual std::string& FormatText(std::string& out, int dateStyle, char dateSeparator,
                                    int timeStyle, char timeSeparator, const char* between) const;

    static CPDateTime GetCurrentDateTime();
    bool SetNow();
    bool Set(const CPDate& date, const CPTime& time);
    bool Set(int year, int month, int day, int hour, int minute, int second);
    bool Parse(const char* dateText, const char* timeText);
    void SetInvalid();
    bool IsValid() const { return m_date.IsValid() && m_time.IsValid(); }

    const CPDate& GetDate() const { return m_date; }
    const CPTime& GetTime() const { return m_time; }

    // NULL, the date's literal, or CONVERT(datetime, '...', 120) with a
    // blank on each side.
    std::string& GetSqlLiteral(std::string& out, bool dateOnly) const;

    CPDateTime& operator+=(long long seconds);
    CPDateTime& operator-=(long long seconds);
    CPDateTime operator+(long long seconds) const;
    CPDateTime operator-(long long seconds) const;
    // Signed seconds from b to a; kNoSecondCount when either date has no value.
    static long long SecondsBetween(const CPDateTime& a, const CPDateTime& b);

    friend bool operator==(const CPDateTime& a, const CPDateTime& b);
    friend bool operator!=(const CPDateTime& a, const CPDateTime& b) { return !(a == b); }
    friend bool operator<(const CPDateTime& a, const CPDateTime& b);
    friend bool operator<=(const CPDateTime& a, const CPDateTime& b);
    friend bool operator>(const CPDateTime& a, const CPDateTime& b);
    friend bool operator>=(const CPDateTime& a, const CPDateTime& b);

private:
    CPDate m_date;
    CPTime m_time;
};

class CPDateTimeEx : public CPFormatBaseClass
{
public:
    CPDateTimeEx(); // both parts empty
    CPDateTimeEx(const CPDateTimeEx& other);
    CPDateTimeEx& operator=(const CPDateTimeEx& other);
    ~CPDateTimeEx() override = default;

    int GetTypeId() const override { return TYPEID_DATETIMEEX; }
    std::string& Format(std::string& out, const char* directive, int directiveLength, char conversion,
                        char modifier) const override;
    virtual std::string& FormatText(std::string& out, int dateStyle, char dateSeparator,
                                    int timeStyle, char timeSeparator, const char* between) const;
    // Called after every change of the whole value, after the parts' hooks.
    virtual void OnChanged() {}

    static CPDateTimeEx GetCurrentDateTime();
    bool SetNow();
    void SetEmpty();
    void SetInvalid();
    bool IsEmpty() const { return m_date.IsEmpty() && m_time.IsEmpty(); }
    bool IsValid() const { return m_date.IsValid() && m_time.IsValid(); }
    bool HasValue() const { return m_date.HasValue() && m_time.HasValue(); }

    bool Set(const CPDateEx& date, const CPTimeEx& time);
    bool Set(int year, int month, int day, int hour, int minute, int second);
    // "date time", separated by a blank; either may be missing.
    bool Parse(const char* text);
    bool Parse(const char* dateText, const char* timeText);
    // YYYY-MM-DDTHH:MM:SS with optional fraction, "Z" or offset. The time
    // is taken as written: an offset is not applied, fractions are cut.
    bool ParseXml(const char* text);
    // A plain date-time when both parts hold values, else an invalid one.
    CPDateTime ToDateTime() const;

    const CPDateEx& GetDate() const { return m_date; }
    const CPTimeEx& GetTime() const { return m_time; }

    // As CPDateTime; an empty date gives NULL, an empty time the date's literal.
    std::string& GetSqlLiteral(std::string& out, bool dateOnly) const;

    CPDateTimeEx& operator+=(long long seconds);
    CPDateTimeEx& operator-=(long long seconds);
    CPDateTimeEx operator+(long long seconds) const;
    CPDateTimeEx operator-(long long seconds) const;
    static long long SecondsBetween(const CPDateTimeEx& a, const CPDateTimeEx& b);

    friend bool operator==(const CPDateTimeEx& a, const CPDateTimeEx& b);
    friend bool operator!=(const CPDateTimeEx& a, const CPDateTimeEx& b) { return !(a == b); }
    friend bool operator<(const CPDateTimeEx& a, const CPDateTimeEx& b);
    friend bool operator<=(const CPDateTimeEx& a, const CPDateTimeEx& b);
    friend bool operator>(const CPDateTimeEx& a, const CPDateTimeEx& b);
    friend bool operator>=(const CPDateTimeEx& a, const CPDateTimeEx& b);

private:
    bool SetPartsInvalid();

    CPDateEx m_date;
    CPTimeEx m_time;
};
