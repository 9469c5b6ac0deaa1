/*
 * Implements calendar dates that follow the Julian calendar up to 4 October 1582 and the Gregorian
 * one from 15 October. Day arithmetic, weekdays and week numbers go through a continuous day
 * number in which 1 January of year 1 is 1; DayNumberOf and YmdFromDayNumber convert each way.
 * Setting a date ends in a range check that either stores the fields and marks them valid or marks
 * the date invalid, so results should be tested before their fields are used. CPDateEx adds an
 * empty state that is distinct from invalid. The allowed range and the reading of two-digit years
 * depend on static settings shared by all dates.
 */
#include "util/value/date.h"

#include <charconv>
#include <cstring>

#include "util/value/clock.h"
#include "util/value/locale_settings.h"

namespace
{
// Days before each month, indexed by leap year and then by month 1 to 12; column 0 is filler.
constexpr int kDaysBeforeMonth[2][13] = {
    {0, 0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334},
    {0, 0, 31, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335},
};
constexpr int kDaysOfMonth[13] = {0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

// First day number of the Gregorian calendar (1582-10-15); the ten days
// before it in the continuous Julian count were skipped.
constexpr int kGregorianStart = 577738;
constexpr int kSkippedDays = 10;

bool YearInRange(int year, int rangeFlag)
{
    // The "current" flag follows the shared RestrictedRange setting. Otherwise the restricted flag
    // picks the narrow range, and other values pick the wide one.
    const bool restricted = rangeFlag == kDateRangeCurrent ? CPDate::RestrictedRange
                                                           : rangeFlag == kDateRangeRestricted;
    return restricted ? (year >= 1900 && year <= 2078) : (year >= 100 && year <= 9999);
}

// Monday 0 ... Sunday 6 of a day number.
int WeekdayOf(int n)
{
    // Day number 577738, 15 October 1582, is divisible by 7 and gives 4, a Friday. The day before
    // gives 3, so weekdays run unbroken across the calendar switch.
    return ((n % 7) + 4) % 7;
}

// Day number before 1 January of `year` (so 1 January is this + 1), before
// the calendar switch correction.
int YearBase(int year)
{
    const int p = year - 1;
    // The Julian formula also serves 1582 and 1583, because no century year lies there. For 1584
    // the century terms come to -15 + 3 = -12, which the constant -353 in place of -365 makes up
    // for, so both formulas meet without a jump.
    if (year < 1584)
        return 365 * year + p / 4 - 365;
    return 365 * year + p / 4 - p / 100 + p / 400 - 353;
}

void YmdFromDayNumber(int n, int& year, int& month, int& day)
{
    // Puts the skipped days back, since YearBase counts as if they had existed.
    int raw = n > kGregorianStart - 1 ? n + kSkippedDays : n;
    // A first guess from the mean Gregorian year length. The loops then correct it until the day
    // lies after YearBase(y) and not after YearBase(y + 1).
    int y = static_cast<int>(static_cast<long long>(raw) * 400 / 146097) + 1;
    while (y > 1 && YearBase(y) >= raw)
        --y;
    while (YearBase(y + 1) < raw)
        ++y;
    int dayOfYear = raw - YearBase(y);
    const int leap = CPDate::IsLeapYear(y) ? 1 : 0;
    int m = 12;
    // Finds the last month that starts before this day. Day 60 is 1 March in a common year (59
    // days before March), but 29 February in a leap year, where 60 days come before March.
    while (m > 1 && kDaysBeforeMonth[leap][m] >= dayOfYear)
        --m;
    year = y;
    month = m;
    day = dayOfYear - kDaysBeforeMonth[leap][m];
}

// ISO 8601 week of any year, month and day (no range check).
int IsoWeekOf(int year, int month, int day)
{
    const int firstWeekday = WeekdayOf(CPDate::DayNumberOf(year, 1, 1));
    const int dayOfYear = CPDate::DayNumberOf(year, month, day) - CPDate::DayNumberOf(year, 1, 1) + 1;
    // The row of the day in a calendar whose rows start on Monday, with 1 January in row 0.
    const int k = (dayOfYear + firstWeekday - 1) / 7;
    if (firstWeekday <= 3)
    {
        // Row 52 belongs to week 1 of the next year if that year starts on Monday to Thursday;
        // otherwise it is week 53.
        if (k == 52)
            return WeekdayOf(CPDate::DayNumberOf(year + 1, 1, 1)) <= 3 ? 1 : 53;
        return k + 1;
    }
    // A year starting on Friday to Sunday opens in the previous year's last week. For 1 January
    // 2021, a Friday, k is 0; 31 December 2020 then gives row 52, and as 2021 starts after
    // Thursday the answer is 53. The recursion goes one level, because 31 December is never in row
    // 0.
    if (k == 0)
        return IsoWeekOf(year - 1, 12, 31);
    // Reached on 31 December of a leap year that began on a Sunday: (366 + 6 - 1) / 7 = 53. That
    // day is a Monday and opens week 1.
    if (k == 53)
        return 1;
    return k;
}

struct CToday
{
    bool valid;
    int year;
    int month;
    int day;
};

CToday ReadToday()
{
    const CClockReading r = GetClock().Now();
    // If the clock gives no acceptable date, a fixed one is returned with valid false, so callers
    // must look at the flag before trusting the fields.
    if (!CPDate::IsValidDate(r.year, r.month, r.day))
        return {false, 1969, 12, 31};
    return {true, r.year, r.month, r.day};
}
}

// --- Construction -----------------------------------------------------

CPDate::CPDate()
{
    SetToday();
}

CPDate::CPDate(int year, int month, int day)
{
    SetDate(year, month, day, kDateRangeCurrent);
}

CPDate::CPDate(const char* text)
{
    Parse(text, -1, kDateRangeCurrent);
}

// Reads no clock, unlike the default constructor. Functions that return a date start from this and
// hand it back untouched when they have no result.
CPDate::CPDate(EDateInit)
{
}

CPDate::CPDate(const CPDate& other)
    : CPFormatBaseClass(other)
{
    // Fields are copied just from a valid source. The empty state and the typed text are not
    // carried over, so a copy of an empty date is neither valid nor empty.
    if (other.m_valid)
        StoreFields(other.m_year, other.m_month, other.m_day);
    SetFlags(other.m_valid, false);
    OnChanged();
}

CPDate& CPDate::operator=(const CPDate& other)
{
    if (other.m_valid)
        StoreFields(other.m_year, other.m_month, other.m_day);
    SetFlags(other.m_valid, false);
    OnChanged();
    return *this;
}

void CPDate::StoreFields(int year, int month, int day)
{
    m_year = static_cast<std::int16_t>(year);
    m_month = static_cast<std::uint8_t>(month);
    m_day = static_cast<std::uint8_t>(day);
}

// Changes the flags and leaves year, month and day as they were. It returns false so that a
// failing setter can end with it.
bool CPDate::BecomeInvalid()
{
    SetFlags(false, false);
    OnChanged();
    return false;
}

// Unlike the copy constructor this keeps the empty state. It does not call OnChanged; that is left
// to the caller.
void CPDate::CopyWithFlags(const CPDate& other)
{
    if (other.m_valid)
        StoreFields(other.m_year, other.m_month, other.m_day);
    SetFlags(other.m_valid, other.m_empty);
}

bool CPDate::HasValueInRange() const
{
    // Checks the range again because RestrictedRange may have changed since the date was stored.
    return HasValue() && IsValidDate(m_year, m_month, m_day, kDateRangeCurrent);
}

// --- Setting ------------------------------------------------------------

bool CPDate::SetDate(int year, int month, int day, int rangeFlag)
{
    ClearTypedText();
    if (!IsValidDate(year, month, day, rangeFlag))
        return BecomeInvalid();
    StoreFields(year, month, day);
    SetFlags(true, false);
    OnChanged();
    return true;
}

void CPDate::SetInvalid()
{
    ClearTypedText();
    BecomeInvalid();
}

bool CPDate::SetToday()
{
    ClearTypedText();
    const CToday today = ReadToday();
    // With an unusable clock the fallback fields are stored too, but the date is marked invalid
    // and false is returned.
    StoreFields(today.year, today.month, today.day);
    SetFlags(today.valid, false);
    OnChanged();
    return today.valid;
}

bool CPDate::SetJulianDay(int jdn)
{
    // Integer conversion of a Julian day number under Gregorian rules, with a year counted from
    // March so that the leap day falls last. For 2451545, n is 68, i is 99 and j is 11, which
    // gives 1 January 2000. These numbers are a different count from DayNumberOf and must not be
    // mixed with it.
    long long l = static_cast<long long>(jdn) + 68569;
    const long long n = 4 * l / 146097;
    l -= (146097 * n + 3) / 4;
    const long long i = 4000 * (l + 1) / 1461001;
    l = l - 1461 * i / 4 + 31;
    const long long j = 80 * l / 2447;
    const long long day = l - 2447 * j / 80;
    l = j / 11;
    const long long month = j + 2 - 12 * l;
    const long long year = 100 * (n - 49) + i + l;
    if (year < INT_MIN || year > INT_MAX)
        return SetDate(0, 0, 0, kDateRangeCurrent);
    return SetDate(static_cast<int>(year), static_cast<int>(month), static_cast<int>(day),
                   kDateRangeCurrent);
}

int CPDate::GetJulianDay() const
{
    if (!HasValue())
        return -1;
    const int year = m_year;
    const int month = m_month;
    // This is -1 for January and February and 0 for the other months, so those two count as the
    // end of the previous year, after its possible leap day.
    const int a = (month - 14) / 12;
    return m_day - 32075 + 1461 * (year + 4800 + a) / 4 + 367 * (month - 2 - 12 * a) / 12 -
           3 * ((year + 4900 + a) / 100) / 4;
}

bool CPDate::Parse(const std::string& text, int rangeFlag)
{
    return Parse(text.c_str(), static_cast<int>(text.size()), rangeFlag);
}

bool CPDate::Parse(const char* text, int length, int rangeFlag)
{
    if (text == nullptr)
        return BecomeInvalid();
    // A negative length means the text ends at its zero character.
    if (length < 0)
        length = static_cast<int>(std::strlen(text));
    // A failed parse keeps what was typed; a good one forgets it (the text
    // is stored only on failure, which is the same thing and cheaper).
    auto fail = [&] {
        m_typedText = std::make_unique<std::string>(text, static_cast<size_t>(length));
        return BecomeInvalid();
    };
    // The longest accepted form, "2024-02-29", has ten characters. This check also keeps the digit
    // buffer below from overflowing.
    if (length > 10)
        return fail();

    char digits[10];
    int digitCount = 0;
    int separators[2] = {-1, -1};
    int separatorCount = 0;
    for (int i = 0; i < length; ++i)
    {
        const char c = text[i];
        if (c >= '0' && c <= '9')
            digits[digitCount++] = c;
        else if (c == '-' || c == '/')
        {
            if (separatorCount == 2)
                return fail();
            separators[separatorCount++] = i;
        }
        else
            return fail();
    }
    if (separatorCount == 1)
        return fail();
    // Month and day must have two digits each: in "2024-02-29" the separators stand at 4 and 7,
    // where 7 is both 4 + 3 and 10 - 3. The two may differ, one a hyphen and the other a slash.
    if (separatorCount == 2 &&
        (separators[1] != separators[0] + 3 || separators[1] != length - 3))
        return fail();

    // Just a zero-length text gets here, since two accepted separators have digits between them.
    // The date is marked empty first, and IsValid then tells whether this object accepts that; if
    // not, the text fails like any other.
    if (digitCount == 0)
    {
        m_typedText.reset();
        SetFlags(false, true);
        if (!IsValid())
            return fail();
        OnChanged();
        return true;
    }
    if (digitCount != 6 && digitCount != 8)
        return fail();

    auto number = [&](int from, int count) {
        int value = 0;
        for (int i = from; i < from + count; ++i)
            value = value * 10 + (digits[i] - '0');
        return value;
    };
    // Day and month are taken from the end, so the same positions serve six and eight digits.
    const int day = number(digitCount - 2, 2);
    const int month = number(digitCount - 4, 2);
    int year;
    if (digitCount == 8)
        year = number(0, 4);
    else
    {
        const CToday today = ReadToday();
        // Two-digit years start in today's century, or in the 1900s when the clock is unusable.
        const int century = today.valid ? today.year / 100 * 100 : 1900;
        year = century + number(0, 2);
        switch (CenturyMode)
        {
        case 0:
            break;
        case 1:
            // A date after today moves back a century. If today is 10 May 2024, "240510" stays in
            // 2024 while "240511" becomes 1924.
            if (today.valid && (year > today.year ||
                                (year == today.year &&
                                 (month > today.month || (month == today.month && day > today.day)))))
                year -= 100;
            break;
        case 2:
            // The pivot is compared with the full year: with a pivot of 2030 and a clock in the
            // 2000s, 29 becomes 2029 and 30 becomes 1930.
            if (year >= PivotYear)
                year -= 100;
            break;
        default:
            return fail();
        }
    }
    if (!IsValidDate(year, month, day, rangeFlag))
        return fail();
    ClearTypedText();
    StoreFields(year, month, day);
    SetFlags(true, false);
    OnChanged();
    return true;
}

// --- Text -----------------------------------------------------------------

std::string& CPDate::FormatText(std::string& out, int style, char separator) const
{
    out.clear();
    if (!m_valid)
        return out;
    // Style 0 shortens the year just when it lies in today's century, so its result depends on the
    // clock. Styles 2 and 3 write the full year, and the remaining ones two digits.
    const bool twoDigitYear = style == 0 ? m_year / 100 == TodayCentury() : (style != 2 && style != 3);
    char buffer[16];
    char* p = buffer;
    auto two = [&p](int value) {
        *p++ = static_cast<char>('0' + value / 10 % 10);
        *p++ = static_cast<char>('0' + value % 10);
    };
    // The full year is written without padding, so the year 850 takes three characters.
    if (twoDigitYear)
        two(m_year % 100);
    else
        p = std::to_chars(p, buffer + 6, static_cast<int>(m_year)).ptr;
    if (separator != 0)
        *p++ = separator;
    two(m_month);
    if (separator != 0)
        *p++ = separator;
    two(m_day);
    out.assign(buffer, p);
    return out;
}

std::string CPDate::ToText(int style, char separator) const
{
    std::string out;
    FormatText(out, style, separator);
    return out;
}

std::string& CPDate::GetSqlLiteral(std::string& out) const
{
    if (!IsValid())
    {
        out = "NULL";
        return out;
    }
    std::string digits;
    // Style 3 without a separator gives eight digits for a four-digit year, as in '20240229'.
    CPDate::FormatText(digits, 3, 0);
    out = "'" + digits + "'";
    return out;
}

std::string& CPDate::Format(std::string& out, const char* directive, int directiveLength, char conversion,
                            char modifier) const
{
    out.clear();
    if (conversion != 'D' || directiveLength > 4 || directive == nullptr)
        return out = kUnservedFormatText;
    // These two modifiers are served before the validity check, so an invalid date gives NULL or
    // an empty text here instead of the unserved text.
    if (modifier == 'q')
        return GetSqlLiteral(out);
    if (modifier == 'm')
        return CPDate::FormatText(out, 2, '-');

    int style = 2;
    int length = directiveLength;
    // The modifier's own character is taken off the length, so the tests below see the same two
    // shapes with or without it: three characters with '0' second for no separator, two characters
    // for hyphens.
    if (modifier == 'h')
    {
        style = 1;
        --length;
    }
    else if (modifier != ' ')
        return out = kUnservedFormatText;

    char separator;
    if (length == 3 && directive[1] == '0')
        separator = 0;
    else if (length == 2)
        separator = '-';
    else
        return out = kUnservedFormatText;

    if (!IsValid())
        return out = kUnservedFormatText;
    return FormatText(out, style, separator);
}

std::string& CPDate::GetEditText(std::string& out) const
{
    // An empty date formats as an empty text. An invalid one shows what was typed, so that it can
    // be corrected, or a fixed text when nothing was kept.
    if (m_valid || m_empty)
        return FormatText(out, 2, '-');
    out = GetTypedText().empty() ? std::string(kInvalidValueText) : GetTypedText();
    return out;
}

const std::string& CPDate::GetTypedText() const
{
    static const std::string none;
    return m_typedText ? *m_typedText : none;
}

// --- Calendar queries -------------------------------------------------------

int CPDate::DayNumberOf(int year, int month, int day)
{
    const int leap = IsLeapYear(year) ? 1 : 0;
    // A month outside 1 to 12 counts as January, which keeps the table index in bounds. The day is
    // not checked.
    const int m = month >= 1 && month <= 12 ? month : 1;
    int n = YearBase(year) + kDaysBeforeMonth[leap][m] + day;
    // 15 October 1582 comes to 577748 before this and 577738 after it, one more than 4 October.
    if (n >= kGregorianStart)
        n -= kSkippedDays;
    return n;
}

int CPDate::GetDayNumber() const
{
    return HasValueInRange() ? DayNumberOf(m_year, m_month, m_day) : -1;
}

int CPDate::GetWeekday() const
{
    return HasValueInRange() ? WeekdayOf(DayNumberOf(m_year, m_month, m_day)) : -1;
}

int CPDate::GetWeekdaySundayFirst() const
{
    if (!HasValueInRange())
        return -1;
    // Adding 5 instead of the 4 in WeekdayOf moves the week's start, giving Sunday 0 to Saturday
    // 6.
    return ((DayNumberOf(m_year, m_month, m_day) % 7) + 5) % 7;
}

int CPDate::GetDayOfYear() const
{
    if (!HasValueInRange())
        return -1;
    // Counts days that existed, so 31 December 1582 is day 355.
    return DayNumberOf(m_year, m_month, m_day) - DayNumberOf(m_year, 1, 1) + 1;
}

int CPDate::GetWeekNumber() const
{
    return HasValueInRange() ? IsoWeekOf(m_year, m_month, m_day) : -1;
}

bool CPDate::IsInRestrictedRange() const
{
    return HasValue() && IsValidDate(m_year, m_month, m_day, kDateRangeRestricted);
}

std::time_t CPDate::ToTime() const
{
    if (!HasValueInRange())
        return static_cast<std::time_t>(-1);
    std::tm local{};
    local.tm_year = m_year - 1900;
    local.tm_mon = m_month - 1;
    local.tm_mday = m_day;
    // Lets mktime decide whether daylight saving time applies at that local midnight.
    local.tm_isdst = -1;
    return std::mktime(&local);
}

// --- Arithmetic ---------------------------------------------------------------

CPDate& CPDate::operator+=(int days)
{
    // An empty date has no value to move, so it becomes invalid here and does not stay empty.
    if (!HasValueInRange())
    {
        ClearTypedText();
        BecomeInvalid();
        return *this;
    }
    // Added in 64 bits, because a large day count could overflow an int before the range test.
    const long long n = static_cast<long long>(DayNumberOf(m_year, m_month, m_day)) + days;
    const CPDate moved = n >= 1 && n <= INT_MAX ? FromDayNumber(static_cast<int>(n))
                                               : CPDate(EDateInit::Unset);
    if (!moved.HasValue())
    {
        ClearTypedText();
        BecomeInvalid();
        return *this;
    }
    StoreFields(moved.m_year, moved.m_month, moved.m_day);
    SetFlags(true, false);
    OnChanged();
    return *this;
}

CPDate& CPDate::operator-=(int days)
{
    // Negating INT_MIN does not fit in an int, so the step is split into two additions.
    if (days == INT_MIN)
    {
        *this += INT_MAX;
        return *this += 1;
    }
    return *this += -days;
}

CPDate CPDate::operator+(int days) const
{
    CPDate copy(*this);
    copy += days;
    return copy;
}

CPDate CPDate::operator-(int days) const
{
    CPDate copy(*this);
    copy -= days;
    return copy;
}

CPDate CPDate::AddMonths(int direction, int count) const
{
    CPDate result(EDateInit::Unset);
    // A count of zero gives a date without a value, not a copy of this one.
    if (count == 0)
        return result;
    int year = m_year;
    long long m;
    if (direction == 1)
    {
        m = static_cast<long long>(m_month) + count;
        if (m > 12)
        {
            // Whole years to carry over: month 25 gives (25 - 13) / 12 + 1 = 2 and leaves month 1,
            // while month 24 gives 1 and leaves 12.
            const long long years = (m - 13) / 12 + 1;
            year += static_cast<int>(years);
            m -= 12 * years;
        }
    }
    else
    {
        m = static_cast<long long>(m_month) - count;
        if (m < 1)
        {
            // The same going back: month 0 borrows one year and becomes 12, and month -12 borrows
            // two and also becomes 12.
            const long long years = (-m) / 12 + 1;
            year -= static_cast<int>(years);
            m += 12 * years;
        }
    }
    // Each branch wraps in its own direction, so a negative count can leave the month out of
    // bounds; that gives no value.
    if (m < 1 || m > 12)
        return result;
    // Steps the day down until the month has it: 31 January 2023 plus one month tries 31, 30 and
    // 29 before 28 February fits. If the year is out of range, every try fails and the result is
    // invalid.
    for (int day = m_day; day >= 1; --day)
        if (result.SetDate(year, static_cast<int>(m), day, kDateRangeCurrent))
            break;
    return result;
}

CPDate CPDate::PeriodEndByMonths(int direction, int count) const
{
    CPDate result = AddMonths(direction, count);
    // Steps one day back towards the start, so the period includes both ends: one month forward
    // from 1 January ends on 31 January, and one month back from 31 December begins on 1 December.
    if (result.HasValue())
        result += direction == 1 ? -1 : 1;
    return result;
}

CPDate CPDate::PeriodEndByYears(int direction, int count) const
{
    // Keeps the multiplication by 12 from overflowing.
    if (count > INT_MAX / 12 || count < INT_MIN / 12)
        return CPDate(EDateInit::Unset);
    return PeriodEndByMonths(direction, count * 12);
}

int CPDate::DaysBetween(const CPDate& a, const CPDate& b)
{
    // The result is positive when `a` is the later date. The special value covers a date that is
    // missing or out of range.
    if (!a.HasValueInRange() || !b.HasValueInRange())
        return kNoDayCount;
    return DayNumberOf(a.m_year, a.m_month, a.m_day) - DayNumberOf(b.m_year, b.m_month, b.m_day);
}

// --- Comparison -----------------------------------------------------------------

namespace
{
int CompareFields(const CPDate& a, const CPDate& b)
{
    if (a.GetYear() != b.GetYear())
        return a.GetYear() < b.GetYear() ? -1 : 1;
    if (a.GetMonth() != b.GetMonth())
        return a.GetMonth() < b.GetMonth() ? -1 : 1;
    if (a.GetDay() != b.GetDay())
        return a.GetDay() < b.GetDay() ? -1 : 1;
    return 0;
}
}

bool operator==(const CPDate& a, const CPDate& b)
{
    // Two empty dates are equal, but an invalid date equals nothing, not even itself.
    if (a.IsEmpty() && b.IsEmpty())
        return true;
    return a.HasValue() && b.HasValue() && CompareFields(a, b) == 0;
}

bool operator<(const CPDate& a, const CPDate& b)
{
    if (!a.IsValid() || !b.IsValid())
        return false;
    // An empty date sorts before every real date, and two empty ones are not less than each other.
    if (a.IsEmpty())
        return !b.IsEmpty();
    if (b.IsEmpty())
        return false;
    return CompareFields(a, b) < 0;
}

bool operator<=(const CPDate& a, const CPDate& b)
{
    return a.IsValid() && b.IsValid() && (a < b || a == b);
}

bool operator>(const CPDate& a, const CPDate& b)
{
    // The validity tests are needed as well as the negation: <= is false for an invalid date, and
    // its negation alone would make that date greater.
    return a.IsValid() && b.IsValid() && !(a <= b);
}

bool operator>=(const CPDate& a, const CPDate& b)
{
    return a.IsValid() && b.IsValid() && !(a < b);
}

// --- Static helpers ---------------------------------------------------------------

bool CPDate::IsLeapYear(int year)
{
    // Before 1582 every fourth year is a leap year, so 1500 is one; afterwards 1700 is not and
    // 2000 is.
    return year % 4 == 0 && (year < 1582 || year % 100 != 0 || year % 400 == 0);
}

int CPDate::DaysInMonth(int year, int month)
{
    if (year < 100 || month < 1 || month > 12)
        return -1;
    return month == 2 && IsLeapYear(year) ? 29 : kDaysOfMonth[month];
}

int CPDate::DaysInYear(int year)
{
    if (year < 100)
        return -1;
    return IsLeapYear(year) ? 366 : 365;
}

bool CPDate::IsValidDate(int year, int month, int day, int rangeFlag)
{
    if (!YearInRange(year, rangeFlag) || month < 1 || month > 12)
        return false;
    return day >= 1 && day <= DaysInMonth(year, month);
}

CPDate CPDate::FirstDate()
{
    return RestrictedRange ? CPDate(1900, 1, 1) : CPDate(100, 1, 1);
}

CPDate CPDate::LastDate()
{
    return RestrictedRange ? CPDate(2078, 12, 31) : CPDate(9999, 12, 31);
}

CPDate CPDate::MakeClamped(int year, int month, int day)
{
    CPDate result(EDateInit::Unset);
    if (month < 1 || month > 12 || day < 1 || day > 31)
        return result;
    // A day up to 31 is cut to the month's length, so 31 February 2023 becomes the 28th. For a
    // year below 100 the length is -1, the day passes unchanged and SetDate rejects the date.
    const int last = DaysInMonth(year, month);
    result.SetDate(year, month, last > 0 && day > last ? last : day, kDateRangeCurrent);
    return result;
}

CPDate CPDate::FromDayNumber(int n)
{
    CPDate result(EDateInit::Unset);
    if (n < 1)
        return result;
    int year, month, day;
    YmdFromDayNumber(n, year, month, day);
    // SetDate applies the current range, so a positive day number can still give an invalid date.
    result.SetDate(year, month, day, kDateRangeCurrent);
    return result;
}

CPDate CPDate::FromWeekNumber(int week, int year)
{
    CPDate result(EDateInit::Unset);
    if (week < 1 || !IsValidDate(year, 1, 1, kDateRangeCurrent))
        return result;
    // 28 December always lies in the last ISO week of its year.
    if (week > IsoWeekOf(year, 12, 28))
        return result;
    // Week 1 is the week that holds 4 January.
    const int fourth = DayNumberOf(year, 1, 4);
    // Going back from 4 January to its Monday may land in the previous year: in 2020 it is a
    // Saturday, so week 1 starts on 30 December 2019.
    const int firstMonday = fourth - WeekdayOf(fourth);
    return FromDayNumber(firstMonday + 7 * (week - 1));
}

// The Today functions each read the clock anew, so parts fetched by separate calls around midnight
// may not belong together. One CPDate keeps them consistent.
int CPDate::TodayDay()
{
    return CPDate().GetDay();
}

int CPDate::TodayMonth()
{
    return CPDate().GetMonth();
}

int CPDate::TodayYear()
{
    return CPDate().GetYear();
}

int CPDate::TodayCentury()
{
    // This is the year divided by 100, so 2024 gives 20; FormatText compares it with the same
    // division.
    return TodayYear() / 100;
}

int CPDate::TodayWeekday()
{
    return CPDate().GetWeekday();
}

int CPDate::TodayWeekdaySundayFirst()
{
    return CPDate().GetWeekdaySundayFirst();
}

int CPDate::TodayDayOfYear()
{
    return CPDate().GetDayOfYear();
}

std::string CPDate::GetDayName(int n)
{
    // Also turns the -1 that GetWeekday gives for a date without a value into an empty name.
    if (n < 0 || n > 6)
        return {};
    return GetLocaleSettings().shortDayNames[static_cast<size_t>(n)];
}

std::string CPDate::GetMonthName(int n)
{
    if (n < 1 || n > 12)
        return {};
    return GetLocaleSettings().monthNames[static_cast<size_t>(n - 1)];
}

// --- CPDateEx -------------------------------------------------------------------

CPDateEx::CPDateEx() : CPDate(EDateInit::Unset)
{
    // Starts out empty, where a default CPDate starts as today.
    SetFlags(false, true);
}

CPDateEx::CPDateEx(const char* text) : CPDate(EDateInit::Unset)
{
    // Parsing runs in this body because virtual calls made from the base constructor would still
    // resolve to CPDate.
    Parse(text, -1, kDateRangeCurrent);
}

CPDateEx::CPDateEx(const CPDateEx& other) : CPDate(EDateInit::Unset)
{
    // The base is built unset and filled here, since the base copy constructor would drop the
    // empty state.
    CopyWithFlags(other);
}

CPDateEx& CPDateEx::operator=(const CPDateEx& other)
{
    SetFromDate(other);
    return *this;
}

void CPDateEx::SetFromDate(const CPDate& other)
{
    CopyWithFlags(other);
    OnChanged();
}

CPDateEx& CPDateEx::operator=(const CPDate& other)
{
    // Goes through the base assignment, so an empty source arrives as not empty; SetFromDate is
    // the way to keep that state.
    CPDate::operator=(other);
    return *this;
}

void CPDateEx::SetEmpty()
{
    SetFlags(false, true);
    OnChanged();
}

std::string& CPDateEx::FormatText(std::string& out, int style, char separator) const
{
    if (!IsValid())
    {
        // An invalid date shows as one character, the first of the invalid text. An empty one goes
        // on to the base and gives no text.
        out.assign(1, kInvalidValueText[0]);
        return out;
    }
    return CPDate::FormatText(out, style, separator);
}

std::string& CPDateEx::GetSqlLiteral(std::string& out) const
{
    // Catches the empty date before the base does; if it passed the base's IsValid test, the
    // result would be quotes around no digits.
    if (!HasValue())
    {
        out = "NULL";
        return out;
    }
    return CPDate::GetSqlLiteral(out);
}

bool CPDateEx::SetJulianDay(int jdn)
{
    // Zero stands for the empty date here and in GetJulianDay, so an empty date survives being
    // stored as a number and read back.
    if (jdn == 0)
    {
        ClearTypedText();
        SetEmpty();
        return true;
    }
    return CPDate::SetJulianDay(jdn);
}

int CPDateEx::GetJulianDay() const
{
    if (IsEmpty())
        return 0;
    return CPDate::GetJulianDay();
}

CPDateEx CPDateEx::operator+(int days) const
{
    // Repeated from the base so that the result is a CPDateEx. Adding to an empty date still gives
    // an invalid one.
    CPDateEx copy(*this);
    copy += days;
    return copy;
}

CPDateEx CPDateEx::operator-(int days) const
{
    CPDateEx copy(*this);
    copy -= days;
    return copy;
}
