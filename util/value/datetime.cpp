/*
 * Joins a date part and a time part into one value that can be set, parsed, formatted, compared
 * and moved by seconds. The work common to both classes sits in templates at the top, which reach
 * the parts through the value's own methods and operators. CPDateTime keeps whatever each part
 * ended up with after a failed Set or Parse. CPDateTimeEx instead makes both parts invalid
 * together, knows an empty state, and calls OnChanged once its parts are final, so a listener does
 * not see a half-made change.
 */
#include "util/value/datetime.h"

#include <cstring>

#include "util/value/clock.h"

namespace
{
// Moves a date and a time together by a number of seconds: the date by the
// whole days the time of day passes, the time around the clock.
template <class TDate, class TTime>
void MoveBySeconds(TDate& date, TTime& time, long long seconds)
{
    // floor((t + s) / day) without overflowing near the limits of s.
    long long wholeDays = seconds / kSecondsPerDay;
    long long rest = seconds % kSecondsPerDay;
    // The remainder takes the sign of seconds, so a negative one is turned into a positive rest
    // and one day less. Moving 01:00 by -7200 gives rest 79200 and wholeDays -1; (3600 + 79200) /
    // 86400 is 0, so the date goes back one day and the time becomes 23:00.
    if (rest < 0)
    {
        rest += kSecondsPerDay;
        --wholeDays;
    }
    // Needs the time of day from before the move, so this must stay ahead of the change to time
    // below.
    const long long days = wholeDays + (time.GetSecondsOfDay() + rest) / kSecondsPerDay;
    // The cast to int below is only reached by counts that fit. The lower limit is -INT_MAX, so a
    // count that passes can also be negated.
    if (days > INT_MAX || days < -INT_MAX)
        date.SetInvalid(); // far outside every range
    else
        date += static_cast<int>(days);
    time += seconds;
}

template <class TValue>
long long SecondsBetweenParts(const TValue& a, const TValue& b)
{
    // Example: 1 January 01:00 minus 31 December 23:00 the day before is 1 * 86400 + 3600 - 82800
    // = 7200. The day count is widened before the multiplication, as an int would overflow after
    // some 24,855 days.
    const int days = CPDate::DaysBetween(a.GetDate(), b.GetDate());
    if (days == kNoDayCount)
        return kNoSecondCount;
    return static_cast<long long>(days) * kSecondsPerDay + a.GetTime().GetSecondsOfDay() -
           b.GetTime().GetSecondsOfDay();
}

template <class TValue>
bool EqualParts(const TValue& a, const TValue& b)
{
    // An invalid value equals nothing, not even itself, so !(a == b) does not prove that two valid
    // values differ.
    return a.IsValid() && b.IsValid() && a.GetDate() == b.GetDate() && a.GetTime() == b.GetTime();
}

template <class TValue>
bool LessParts(const TValue& a, const TValue& b)
{
    if (!a.IsValid() || !b.IsValid())
        return false;
    if (a.GetDate() < b.GetDate())
        return true;
    // The time decides only when the dates are equal; a later date with an earlier time is not
    // less.
    return a.GetDate() == b.GetDate() && a.GetTime() < b.GetTime();
}

// The orders built on a type's own < and ==; none holds when either side has no value.
template <class TValue>
bool LessOrEqualParts(const TValue& a, const TValue& b)
{
    return a.IsValid() && b.IsValid() && (a < b || a == b);
}

template <class TValue>
bool GreaterParts(const TValue& a, const TValue& b)
{
    // The validity tests can't be dropped: <= is also false for an invalid side, and the negation
    // would turn that into true.
    return a.IsValid() && b.IsValid() && !(a <= b);
}

template <class TValue>
bool GreaterOrEqualParts(const TValue& a, const TValue& b)
{
    return a.IsValid() && b.IsValid() && !(a < b);
}

// Date text, the text between, time text; the caller has checked the value.
template <class TDate, class TTime>
std::string& JoinParts(std::string& out, const TDate& date, int dateStyle, char dateSeparator,
                       const TTime& time, int timeStyle, char timeSeparator, const char* between)
{
    // The time is written to a string of its own and then appended, so the date text already in
    // out is kept.
    std::string timeText;
    date.FormatText(out, dateStyle, dateSeparator);
    out += between ? between : "";
    out += time.FormatText(timeText, timeStyle, timeSeparator);
    return out;
}

// Serves conversion D (date) and T (date and time); what it can't serve becomes
// kUnservedFormatText. An invalid value comes out differently by modifier: NULL for q, empty text
// for m with T, and kUnservedFormatText for the plain form. That is why q and m are handled before
// the IsValid test.
template <class TValue>
std::string& FormatParts(const TValue& value, std::string& out, const char* directive, int directiveLength,
                         char conversion, char modifier)
{
    out.clear();
    if ((conversion != 'D' && conversion != 'T') || directiveLength > 3 || directive == nullptr)
        return out = kUnservedFormatText;
    if (modifier == 'q')
        return value.GetSqlLiteral(out, conversion == 'D');
    if (modifier == 'm')
    {
        if (conversion != 'T')
            return out = kUnservedFormatText;
        return value.FormatText(out, 3, '-', 2, ':', "T");
    }
    // The plain form has no modifier (a blank) and a directive of exactly two characters, so a
    // width or other extra is not served.
    if (modifier != ' ' || directiveLength != 2 || !value.IsValid())
        return out = kUnservedFormatText;
    if (conversion == 'D')
        return value.GetDate().FormatText(out, 2, '-');
    return value.FormatText(out, 2, '-', 2, '.', " ");
}

// -s; the most negative count becomes the most positive one (both lie
// far outside every date range).
long long Negated(long long seconds)
{
    // LLONG_MIN has no positive counterpart, and a bare minus would overflow. LLONG_MAX seconds
    // are still about 1.07e14 days, over INT_MAX, so MoveBySeconds makes the date invalid either
    // way.
    return seconds == LLONG_MIN ? LLONG_MAX : -seconds;
}

std::string SqlDateTime(const std::string& text)
{
    // Style 120 reads yyyy-mm-dd hh:mi:ss, so the callers format with '-', ':' and a blank
    // between. The outer blanks keep the expression apart from the SQL around it.
    return " CONVERT(datetime, '" + text + "', 120) ";
}

// The n-th field (from 0) of a text split at every blank; empty when missing.
std::string BlankField(const char* text, int n)
{
    // For "2024-03-05 14:30" field 0 is "2024-03-05" and field 1 is "14:30". Blanks are not
    // merged: with two in a row, field 1 is empty. The text must not be null.
    const char* start = text;
    for (int i = 0; i < n; ++i)
    {
        start = std::strchr(start, ' ');
        if (start == nullptr)
            return {};
        ++start;
    }
    const char* end = std::strchr(start, ' ');
    return end ? std::string(start, end) : std::string(start);
}
}

// --- CPDateTime -----------------------------------------------------------------

CPDateTime::CPDateTime() : m_date(EDateInit::Unset), m_time(ETimeInit::Unset)
{
}

// Copies both parts with their state, invalid included.
CPDateTime::CPDateTime(const CPDateTime& other)
    : CPFormatBaseClass(other), m_date(other.m_date), m_time(other.m_time)
{
}

CPDateTime& CPDateTime::operator=(const CPDateTime& other)
{
    m_date = other.m_date;
    m_time = other.m_time;
    return *this;
}

std::string& CPDateTime::Format(std::string& out, const char* directive, int directiveLength, char conversion,
                                char modifier) const
{
    return FormatParts(*this, out, directive, directiveLength, conversion, modifier);
}

std::string& CPDateTime::FormatText(std::string& out, int dateStyle, char dateSeparator, int timeStyle,
                                    char timeSeparator, const char* between) const
{
    // Cleared before the test, so an invalid value gives empty text and not what the caller's
    // string held before.
    out.clear();
    if (!IsValid())
        return out;
    return JoinParts(out, m_date, dateStyle, dateSeparator, m_time, timeStyle, timeSeparator, between);
}

CPDateTime CPDateTime::GetCurrentDateTime()
{
    CPDateTime now;
    now.SetNow();
    return now;
}

bool CPDateTime::SetNow()
{
    // Both parts start out invalid because Set stops at a refused date; without this the old time
    // would remain.
    SetInvalid();
    // One reading supplies date and time. Two readings could fall on either side of midnight and
    // be a day off.
    const CClockReading r = GetClock().Now();
    return Set(r.year, r.month, r.day, r.hour, r.minute, r.second);
}

bool CPDateTime::Set(const CPDate& date, const CPTime& time)
{
    // Only a date that holds a value carries meaningful fields.
    if (date.HasValue())
        m_date.SetDate(date.GetYear(), date.GetMonth(), date.GetDay());
    else
        m_date.SetInvalid();
    // The time is taken even when the date was refused, so a false result can leave one part
    // valid.
    m_time = time;
    return m_date.IsValid() && m_time.IsValid();
}

bool CPDateTime::Set(int year, int month, int day, int hour, int minute, int second)
{
    // A refused date ends the expression, and m_time then keeps its earlier content.
    return m_date.SetDate(year, month, day) && m_time.SetTime(hour, minute, second);
}

bool CPDateTime::Parse(const char* dateText, const char* timeText)
{
    // As in Set, the time text is not looked at when the date text fails, and m_time stays as it
    // was.
    return m_date.Parse(dateText, -1, kDateRangeCurrent) && m_time.Parse(timeText);
}

void CPDateTime::SetInvalid()
{
    m_date.SetInvalid();
    m_time.SetInvalid();
}

std::string& CPDateTime::GetSqlLiteral(std::string& out, bool dateOnly) const
{
    if (!IsValid())
        return out = "NULL";
    if (dateOnly)
        return m_date.GetSqlLiteral(out);
    std::string text;
    return out = SqlDateTime(FormatText(text, 3, '-', 2, ':', " "));
}

CPDateTime& CPDateTime::operator+=(long long seconds)
{
    if (IsValid())
        MoveBySeconds(m_date, m_time, seconds);
    return *this;
}

CPDateTime& CPDateTime::operator-=(long long seconds)
{
    return *this += Negated(seconds);
}

CPDateTime CPDateTime::operator+(long long seconds) const
{
    CPDateTime copy(*this);
    MoveBySeconds(copy.m_date, copy.m_time, seconds);
    return copy;
}

CPDateTime CPDateTime::operator-(long long seconds) const
{
    // Goes through operator+ with the count negated, so both directions share the day carry in
    // MoveBySeconds.
    return *this + Negated(seconds);
}

long long CPDateTime::SecondsBetween(const CPDateTime& a, const CPDateTime& b)
{
    return SecondsBetweenParts(a, b);
}

bool operator==(const CPDateTime& a, const CPDateTime& b)
{
    return EqualParts(a, b);
}

bool operator<(const CPDateTime& a, const CPDateTime& b)
{
    return LessParts(a, b);
}

bool operator<=(const CPDateTime& a, const CPDateTime& b)
{
    return LessOrEqualParts(a, b);
}

bool operator>(const CPDateTime& a, const CPDateTime& b)
{
    return GreaterParts(a, b);
}

bool operator>=(const CPDateTime& a, const CPDateTime& b)
{
    return GreaterOrEqualParts(a, b);
}

// --- CPDateTimeEx -----------------------------------------------------------------

CPDateTimeEx::CPDateTimeEx() = default;

CPDateTimeEx::CPDateTimeEx(const CPDateTimeEx& other)
    : CPFormatBaseClass(other), m_date(other.m_date), m_time(other.m_time)
{
}

CPDateTimeEx& CPDateTimeEx::operator=(const CPDateTimeEx& other)
{
    m_date = other.m_date;
    m_time = other.m_time;
    // Assignment reports a change, even from an equal value or itself; the copy constructor does
    // not.
    OnChanged();
    return *this;
}

std::string& CPDateTimeEx::Format(std::string& out, const char* directive, int directiveLength, char conversion,
                                  char modifier) const
{
    return FormatParts(*this, out, directive, directiveLength, conversion, modifier);
}

std::string& CPDateTimeEx::FormatText(std::string& out, int dateStyle, char dateSeparator, int timeStyle,
                                      char timeSeparator, const char* between) const
{
    out.clear();
    if (!IsValid() || IsEmpty())
        return out;
    return JoinParts(out, m_date, dateStyle, dateSeparator, m_time, timeStyle, timeSeparator, between);
}

CPDateTimeEx CPDateTimeEx::GetCurrentDateTime()
{
    CPDateTimeEx now;
    now.SetNow();
    return now;
}

bool CPDateTimeEx::SetNow()
{
    // Resets the parts directly, not through SetInvalid, which would call OnChanged a second time.
    m_date.SetInvalid();
    m_time.SetInvalid();
    const CClockReading r = GetClock().Now();
    const bool ok = m_date.SetDate(r.year, r.month, r.day) && m_time.SetTime(r.hour, r.minute, r.second);
    OnChanged();
    return ok;
}

void CPDateTimeEx::SetEmpty()
{
    m_date.SetEmpty();
    m_time.SetEmpty();
    OnChanged();
}

// Leaves out OnChanged so that callers can finish their work and report once. Anything that calls
// this must call OnChanged itself.
bool CPDateTimeEx::SetPartsInvalid()
{
    m_date.SetInvalid();
    m_time.SetInvalid();
    return false;
}

void CPDateTimeEx::SetInvalid()
{
    SetPartsInvalid();
    OnChanged();
}

bool CPDateTimeEx::Set(const CPDateEx& date, const CPTimeEx& time)
{
    m_date = date;
    m_time = time;
    // Both parts are judged together after assignment. SetInvalid already calls OnChanged, hence
    // the early return: each path reports once.
    if (!IsValid())
    {
        SetInvalid();
        return false;
    }
    OnChanged();
    return true;
}

bool CPDateTimeEx::Set(int year, int month, int day, int hour, int minute, int second)
{
    // A good date with a refused time loses the date too, so no half value remains. The same holds
    // for Parse below.
    if (!m_date.SetDate(year, month, day) || !m_time.SetTime(hour, minute, second))
        SetPartsInvalid();
    OnChanged();
    return IsValid();
}

bool CPDateTimeEx::Parse(const char* text)
{
    if (text == nullptr)
    {
        SetInvalid();
        return false;
    }
    // BlankField needs a non-null text, hence the test above. Without a blank the time text is
    // empty and m_time.Parse decides whether that will do; anything after a second blank is
    // ignored.
    const std::string date = BlankField(text, 0);
    const std::string time = BlankField(text, 1);
    return Parse(date.c_str(), time.c_str());
}

bool CPDateTimeEx::Parse(const char* dateText, const char* timeText)
{
    // Making the parts invalid also discards the typed text that the date part remembered from its
    // failed parse.
    if (!m_date.Parse(dateText, -1, kDateRangeCurrent) || !m_time.Parse(timeText))
        SetPartsInvalid();
    OnChanged();
    return IsValid();
}

bool CPDateTimeEx::ParseXml(const char* text)
{
    if (text == nullptr)
    {
        SetInvalid();
        return false;
    }
    const std::string all(text);
    const size_t t = all.find('T');
    // Without a 'T' this takes the whole text and the time stays empty.
    const std::string date = all.substr(0, t);
    std::string time;
    if (t != std::string::npos)
    {
        time = all.substr(t + 1);
        const size_t plus = time.find('+');
        // Cuts off a zone offset without applying it: "14:30:00.25+01:00" becomes "14:30:00.25".
        // Looking for '-' is possible only because the date, with its own hyphens, has been split
        // off. With neither sign the whole time is kept.
        time = time.substr(0, plus != std::string::npos ? plus : time.find('-'));
        // UTC marker and fractional seconds: the time as written, whole seconds.
        if (!time.empty() && (time.back() == 'Z' || time.back() == 'z'))
            time.pop_back();
        // More than 9 characters means that the indexes exist and something follows the point.
        // "14:30:00.25" is cut to "14:30:00"; a fraction with anything but digits is left for
        // Parse to judge. A closing Z has to be gone by now, or it would fail the digit test.
        if (time.size() > 9 && time[2] == ':' && time[5] == ':' && time[8] == '.')
        {
            const bool digits = time.find_first_not_of("0123456789", 9) == std::string::npos;
            if (digits)
                time.resize(8);
        }
    }
    return Parse(date.c_str(), time.c_str());
}

CPDateTime CPDateTimeEx::ToDateTime() const
{
    CPDateTime result;
    // Otherwise the result stays unset, as constructed. The fields pass through Set and are
    // checked again against the current date range.
    if (HasValue())
        result.Set(m_date.GetYear(), m_date.GetMonth(), m_date.GetDay(), m_time.GetHour(),
                   m_time.GetMinute(), m_time.GetSecond());
    return result;
}

std::string& CPDateTimeEx::GetSqlLiteral(std::string& out, bool dateOnly) const
{
    // An empty date counts as valid in CPDateEx, so it needs a test of its own to become NULL.
    if (!IsValid() || m_date.IsEmpty())
        return out = "NULL";
    // A date whose time is empty is written as a date alone, even when the caller asked for both.
    if (dateOnly || m_time.IsEmpty())
        return m_date.GetSqlLiteral(out);
    std::string text;
    return out = SqlDateTime(FormatText(text, 3, '-', 2, ':', " "));
}

CPDateTimeEx& CPDateTimeEx::operator+=(long long seconds)
{
    // An invalid value is left alone, and no change is reported.
    if (IsValid())
    {
        MoveBySeconds(m_date, m_time, seconds);
        OnChanged();
    }
    return *this;
}

CPDateTimeEx& CPDateTimeEx::operator-=(long long seconds)
{
    return *this += Negated(seconds);
}

CPDateTimeEx CPDateTimeEx::operator+(long long seconds) const
{
    CPDateTimeEx copy(*this);
    // Moves the parts of the copy directly instead of using +=, so no OnChanged is called for the
    // temporary value.
    MoveBySeconds(copy.m_date, copy.m_time, seconds);
    return copy;
}

CPDateTimeEx CPDateTimeEx::operator-(long long seconds) const
{
    return *this + Negated(seconds);
}

long long CPDateTimeEx::SecondsBetween(const CPDateTimeEx& a, const CPDateTimeEx& b)
{
    return SecondsBetweenParts(a, b);
}

bool operator==(const CPDateTimeEx& a, const CPDateTimeEx& b)
{
    // Two empty values are equal without asking their parts. <= uses this operator and > negates
    // <=, so a change here alters both; >= negates < and is not affected.
    return (a.IsEmpty() && b.IsEmpty()) || EqualParts(a, b);
}

bool operator<(const CPDateTimeEx& a, const CPDateTimeEx& b)
{
    return LessParts(a, b);
}

bool operator<=(const CPDateTimeEx& a, const CPDateTimeEx& b)
{
    return LessOrEqualParts(a, b);
}

bool operator>(const CPDateTimeEx& a, const CPDateTimeEx& b)
{
    return GreaterParts(a, b);
}

bool operator>=(const CPDateTimeEx& a, const CPDateTimeEx& b)
{
    return GreaterOrEqualParts(a, b);
}
