/*
 * Keeps a time of day as three fields and two flags, valid and empty. Readings from the clock and
 * parsed texts pass through SetTime, which checks the ranges, stores the fields and calls the
 * OnChanged hook, while failures go through BecomeInvalid. Arithmetic turns the fields into
 * seconds of the day, wraps them at midnight and stores them back. CPTimeEx overrides IsValid to
 * accept the empty state, and the parsing, directive formatting and ordering in the base class
 * follow it because they ask IsValid rather than the flag.
 */
#include "util/value/time.h"

#include "util/value/clock.h"

namespace
{
bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

void AppendTwoDigits(std::string& out, int value)
{
    out += static_cast<char>('0' + value / 10 % 10);
    out += static_cast<char>('0' + value % 10);
}

// The remainder keeps the sign of its operand, so a negative one is moved up by a day: -60 becomes
// 86340, which is 23:59:00.
int WrapSeconds(long long seconds)
{
    long long r = seconds % kSecondsPerDay;
    if (r < 0)
        r += kSecondsPerDay;
    return static_cast<int>(r);
}
}

// --- Construction -------------------------------------------------------------

CPTime::CPTime()
{
    // Virtual calls made while this constructor runs stay in CPTime, so a derived class's
    // OnChanged is not called.
    SetNow();
}

CPTime::CPTime(ETimeInit init)
{
    switch (init)
    {
    case ETimeInit::Unset:
        break;
    case ETimeInit::NowRoundedToMinute:
    {
        CPTime now;
        // Goes through text: 23:59:45 gives "0.00", which reads back as 00:00:00.
        Parse(now.GetRoundedText('.'));
        break;
    }
    case ETimeInit::NowUtc:
        SetNowUtc();
        break;
    }
}

CPTime::CPTime(int hour, int minute, int second)
{
    SetTime(hour, minute, second);
}

CPTime::CPTime(const CPTime& other)
    : CPFormatBaseClass(other)
{
    StoreFields(other.m_hour, other.m_minute, other.m_second);
    // The empty flag is not carried over, so a copy of an empty time is invalid. CopyWithFlags is
    // the way to keep it.
    SetFlags(other.m_valid, false);
}

CPTime& CPTime::operator=(const CPTime& other)
{
    StoreFields(other.m_hour, other.m_minute, other.m_second);
    SetFlags(other.m_valid, false);
    OnChanged();
    return *this;
}

// Stores without a range check or a notification. Callers must pass values already in range, since
// the casts would silently cut larger ones.
void CPTime::StoreFields(int hour, int minute, int second)
{
    m_hour = static_cast<std::uint8_t>(hour);
    m_minute = static_cast<std::uint8_t>(minute);
    m_second = static_cast<std::uint8_t>(second);
}

// The old fields stay behind, so the hour, minute and second getters mean something only while
// HasValue is true. The false result lets callers fail in one statement.
bool CPTime::BecomeInvalid()
{
    SetFlags(false, false);
    OnChanged();
    return false;
}

// Leaves the OnChanged call to the caller.
void CPTime::CopyWithFlags(const CPTime& other)
{
    if (other.m_valid)
        StoreFields(other.m_hour, other.m_minute, other.m_second);
    SetFlags(other.m_valid, other.m_empty);
}

// --- Setting --------------------------------------------------------------------

bool CPTime::SetTime(int hour, int minute, int second)
{
    // Checked before anything is stored. 24:00:00 and a second of 60 are refused.
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59)
        return BecomeInvalid();
    StoreFields(hour, minute, second);
    SetFlags(true, false);
    OnChanged();
    return true;
}

bool CPTime::SetNow()
{
    const CClockReading r = GetClock().Now();
    return SetTime(r.hour, r.minute, r.second);
}

bool CPTime::SetNowUtc()
{
    const CClockReading r = GetClock().NowUtc();
    return SetTime(r.hour, r.minute, r.second);
}

void CPTime::SetEmpty()
{
    SetFlags(false, true);
    OnChanged();
}

void CPTime::SetInvalid()
{
    BecomeInvalid();
}

bool CPTime::Parse(const char* text)
{
    if (text == nullptr)
        return BecomeInvalid();
    if (*text == '\0')
    {
        // The flag is set before IsValid is asked, because the answer depends on the class: CPTime
        // says no and turns invalid, CPTimeEx says yes and stays empty.
        SetFlags(false, true);
        if (!IsValid())
            return BecomeInvalid();
        OnChanged();
        return true;
    }
    const std::string s(text);
    const size_t n = s.size();
    // Eight characters is the length of "08:30:15", the longest form.
    if (n > 8 || !IsDigit(s[0]))
        return BecomeInvalid();

    // The hour takes two digits whenever it can. "0830" reads as 8 and 30, but "830" takes 83 as
    // the hour, leaves one digit for the minute and fails. Ranges are not checked here but in
    // SetTime.
    size_t i = 0;
    int hour = s[i++] - '0';
    if (i < n && IsDigit(s[i]))
        hour = hour * 10 + (s[i++] - '0');
    if (i == n)
        return SetTime(hour, 0, 0);

    // Zero means that no separator was seen. Otherwise it is whatever single character stands
    // between hour and minute.
    char firstSeparator = 0;
    if (!IsDigit(s[i]))
        firstSeparator = s[i++];
    if (i + 2 > n || !IsDigit(s[i]) || !IsDigit(s[i + 1]))
        return BecomeInvalid();
    const int minute = (s[i] - '0') * 10 + (s[i + 1] - '0');
    i += 2;
    if (i == n)
        return SetTime(hour, minute, 0);

    if (!IsDigit(s[i]))
    {
        if (firstSeparator != 0 && s[i] != firstSeparator)
            return BecomeInvalid();
        ++i;
    }
    // Exactly two digits must remain, so trailing text is refused.
    if (n - i != 2 || !IsDigit(s[i]) || !IsDigit(s[i + 1]))
        return BecomeInvalid();
    return SetTime(hour, minute, (s[i] - '0') * 10 + (s[i + 1] - '0'));
}

// --- Text -------------------------------------------------------------------------

std::string& CPTime::FormatText(std::string& out, int style, char separator) const
{
    out.clear();
    // Tests the flag, not IsValid, so an empty CPTimeEx also gives an empty text.
    if (!m_valid)
        return out;
    if (style == 4)
    {
        style = 2;
        separator = ':';
    }
    // For 8:05:09 with '.', style 0 gives "8.05.09", 1 gives "8.05", 2 gives "08.05.09" and 3
    // gives "08.05". Other numbers act as style 2.
    const bool withSeconds = style != 1 && style != 3;
    const bool trimHour = style == 0 || style == 1;
    if (trimHour && m_hour < 10)
        out += static_cast<char>('0' + m_hour);
    else
        AppendTwoDigits(out, m_hour);
    if (separator != 0)
        out += separator;
    AppendTwoDigits(out, m_minute);
    if (withSeconds)
    {
        if (separator != 0)
            out += separator;
        AppendTwoDigits(out, m_second);
    }
    return out;
}

std::string CPTime::ToText(int style, char separator) const
{
    std::string out;
    FormatText(out, style, separator);
    return out;
}

std::string& CPTime::Format(std::string& out, const char* directive, int directiveLength, char conversion,
                            char modifier) const
{
    out.clear();
    if (conversion != 'T' || directiveLength > 4 || directive == nullptr)
        return out = kUnservedFormatText;
    int style = 0;
    int length = directiveLength;
    // The modifier takes one place in the directive, so it is taken off the length before the
    // separator is looked for. "%:hT" has length 4, counts as 3 and finds ':' at index 1, while
    // "%hT" counts as 2 and gets the default '.'.
    if (modifier == 'h')
    {
        style = 1;
        --length;
    }
    else if (modifier != ' ')
        return out = kUnservedFormatText;

    char separator;
    if (length == 3 && (directive[1] == '.' || directive[1] == ':'))
        separator = directive[1];
    else if (length == 3 && directive[1] == '0')
        separator = 0;
    else if (length == 2)
        separator = '.';
    else
        return out = kUnservedFormatText;

    if (!IsValid())
        return out = kUnservedFormatText;
    return FormatText(out, style, separator);
}

std::string CPTime::GetRoundedText(char separator) const
{
    if (!m_valid)
        return {};
    int hour = m_hour;
    int minute = m_minute;
    // The minute is raised only from second 30 on. 9:59:30 gives 10:00, and 23:59:30 gives 0:00
    // without any sign that the day changed.
    if (m_second >= 30 && ++minute == 60)
    {
        minute = 0;
        if (++hour == 24)
            hour = 0;
    }
    std::string out = std::to_string(hour);
    out += separator;
    AppendTwoDigits(out, minute);
    return out;
}

// --- Arithmetic -----------------------------------------------------------------------

int CPTime::GetSecondsOfDay() const
{
    return m_valid ? m_hour * 3600 + m_minute * 60 + m_second : 0;
}

CPTime& CPTime::operator+=(long long seconds)
{
    if (!m_valid)
    {
        BecomeInvalid();
        return *this;
    }
    // The seconds are reduced to less than a day before the addition so that a huge value cannot
    // overflow. 23:59:30 plus 45 is 86415, which wraps to 15, or 00:00:15.
    const int t = WrapSeconds(static_cast<long long>(GetSecondsOfDay()) + seconds % kSecondsPerDay);
    StoreFields(t / 3600, t / 60 % 60, t % 60);
    SetFlags(true, false);
    OnChanged();
    return *this;
}

CPTime& CPTime::operator-=(long long seconds)
{
    // Reduced before the sign is turned, because the smallest long long has no positive
    // counterpart.
    return *this += -(seconds % kSecondsPerDay);
}

CPTime CPTime::operator+(long long seconds) const
{
    CPTime copy(*this);
    copy += seconds;
    return copy;
}

CPTime CPTime::operator-(long long seconds) const
{
    CPTime copy(*this);
    copy -= seconds;
    return copy;
}

int CPTime::SecondsBetween(const CPTime& a, const CPTime& b)
{
    // From 23:50 to 00:10 the difference is -85200, which wraps to 1200. Equal times give 0, not a
    // full day, and a time without a value counts as midnight.
    return WrapSeconds(static_cast<long long>(a.GetSecondsOfDay()) - b.GetSecondsOfDay());
}

// --- Comparison ---------------------------------------------------------------------------

bool operator==(const CPTime& a, const CPTime& b)
{
    if (a.IsEmpty() && b.IsEmpty())
        return true;
    // An invalid time equals nothing, not even itself.
    return a.HasValue() && b.HasValue() && a.GetSecondsOfDay() == b.GetSecondsOfDay();
}

bool operator<(const CPTime& a, const CPTime& b)
{
    if (!a.IsValid() || !b.IsValid())
        return false;
    // An empty time that counts as valid sorts before every real time.
    if (a.IsEmpty())
        return !b.IsEmpty();
    if (b.IsEmpty())
        return false;
    return a.GetSecondsOfDay() < b.GetSecondsOfDay();
}

bool operator<=(const CPTime& a, const CPTime& b)
{
    return a.IsValid() && b.IsValid() && (a < b || a == b);
}

bool operator>(const CPTime& a, const CPTime& b)
{
    // The validity tests are needed because `<=` is also false for invalid operands, and its
    // negation alone would be true.
    return a.IsValid() && b.IsValid() && !(a <= b);
}

bool operator>=(const CPTime& a, const CPTime& b)
{
    return a.IsValid() && b.IsValid() && !(a < b);
}

// --- CPTimeEx -------------------------------------------------------------------------------

CPTimeEx::CPTimeEx() : CPTime(ETimeInit::Unset)
{
    SetFlags(false, true);
}

CPTimeEx::CPTimeEx(const CPTimeEx& other) : CPTime(ETimeInit::Unset)
{
    // The base starts unset instead of being copied, because the base copy would lose the empty
    // state.
    CopyWithFlags(other);
}

CPTimeEx& CPTimeEx::operator=(const CPTimeEx& other)
{
    CopyWithFlags(other);
    OnChanged();
    return *this;
}

CPTimeEx& CPTimeEx::operator=(const CPTime& other)
{
    // Chosen by the declared type of the source: an empty time seen as a CPTime arrives here and
    // makes this one invalid.
    CPTime::operator=(other);
    return *this;
}

std::string& CPTimeEx::FormatText(std::string& out, int style, char separator) const
{
    // Only the invalid state gets the mark. An empty time goes on to the base and comes out as an
    // empty text.
    if (!IsValid())
    {
        out.assign(1, kInvalidValueText[0]);
        return out;
    }
    return CPTime::FormatText(out, style, separator);
}

std::string CPTimeEx::GetRoundedText() const
{
    if (!IsValid())
        return kInvalidValueText;
    return CPTime::GetRoundedText(':');
}

CPTimeEx CPTimeEx::operator+(long long seconds) const
{
    // The copy keeps the empty state, but the addition then makes it invalid.
    CPTimeEx copy(*this);
    copy += seconds;
    return copy;
}

CPTimeEx CPTimeEx::operator-(long long seconds) const
{
    CPTimeEx copy(*this);
    copy -= seconds;
    return copy;
}
