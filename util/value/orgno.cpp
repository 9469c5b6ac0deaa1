/*
 * Parses Swedish personal, coordination and organisation numbers into plain digits plus a state,
 * and formats them for display, SQL and record fields. Parsing strips the separator, gives
 * ten-digit personal numbers a century, then checks the date and the check digit; organisation
 * numbers keep their ten digits. The Ex class falls back to short free text when that parse fails,
 * and the field class ties the value to a control and a database record. Parsing reports its state
 * changes through OnChanged, which lets the field class refresh its control. Century and age
 * follow the current clock, so the same digits can be read or shown differently on another day.
 */
#include "util/value/orgno.h"

#include <algorithm>

#include "util/value/clock.h"
#include "util/value/mod10.h"
#include "util/value/res_string.h"
#include "util/value/utf8.h"

namespace
{
constexpr int kInvalidOrgNoMessageId = 741;
constexpr size_t kMaxOtherTextChars = 12;
// A record field holding an organisation number must fit the dashed
// twelve-digit form.
constexpr int kMinFieldLength = 13;

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Both characters must exist and be digits; nothing is checked here, so callers test the text
// first.
int TwoDigits(std::string_view text, size_t pos)
{
    return (text[pos] - '0') * 10 + (text[pos + 1] - '0');
}

struct CYmd
{
    int year = 0;
    int month = 0;
    int day = 0;
};

bool IsAfter(const CYmd& a, const CYmd& b)
{
    if (a.year != b.year)
        return a.year > b.year;
    if (a.month != b.month)
        return a.month > b.month;
    return a.day > b.day;
}

CYmd Today()
{
    const CClockReading now = GetClock().Now();
    return {now.year, now.month, now.day};
}

// The birth date of eight leading digits YYYYMMDD: month 00 stands for
// 1 January, a day of 61-91 is a coordination number (day + 60). False when
// the digits do not give a date (month 20 and above is an organisation
// number's form).
bool BirthDateOfDigits(std::string_view digits, CYmd& date)
{
    if (digits.size() < 8 || !std::all_of(digits.begin(), digits.begin() + 8, IsDigit))
        return false;
    date.year = TwoDigits(digits, 0) * 100 + TwoDigits(digits, 2);
    date.month = TwoDigits(digits, 4);
    date.day = TwoDigits(digits, 6);
    if (date.month == 0 && date.day == 0)
        return false;
    if (CPDate::IsValidDate(date.year, date.month, date.day))
        return true;
    if (date.month >= 20)
        return false;
    if (date.month == 0)
    {
        date.month = 1;
        date.day = 1;
    }
    // Day 75 becomes 15. The result is validated again below, so 19850291, which would be 31
    // February, is refused.
    if (date.day >= 61 && date.day <= 91)
        date.day -= 60;
    return CPDate::IsValidDate(date.year, date.month, date.day);
}

// Checks a twelve-digit personal or coordination number.
bool IsAcceptedTwelveDigits(std::string_view digits)
{
    CYmd birth;
    if (!BirthDateOfDigits(digits, birth))
        return false;
    const int century = TwoDigits(digits, 0);
    if (century < 18 || century > 20)
        return false;
    return !IsAfter(birth, Today());
}

// Puts the century in front of a ten-digit personal number; false when the
// century would be outside 18-20.
bool AddCentury(std::string& digits, char separator)
{
    const CYmd today = Today();
    const int century = today.year / 100;
    const int year = century * 100 + TwoDigits(digits, 0);
    const int month = TwoDigits(digits, 2);
    int day = TwoDigits(digits, 4);
    // A coordination number's day counts as the birth day it stands for.
    if (day >= 61 && day <= 91)
        day -= 60;
    int chosen;
    // On 10 May 2024, 240611 gets century 19 because June is still ahead; the separator is not
    // consulted in this branch. Month 00 is exempt since it stands for 1 January, which cannot lie
    // ahead.
    if (year == today.year && month != 0 && (month > today.month || (month == today.month && day > today.day)))
        chosen = century - 1;
    else
    {
        // On 10 May 2024, year 85 gives 2085, which is later than 2024, so the century is 19, or
        // 18 with '+'. Year 10 gives 20, or 19 with '+'.
        chosen = year > today.year ? century - 1 : century;
        if (separator == '+')
            --chosen;
    }
    if (chosen < 18 || chosen > 20)
        return false;
    digits.insert(0, std::to_string(chosen));
    return true;
}

// SQL string literal: quotes doubled, so no stored text can end the literal.
std::string SqlQuoted(std::string_view text)
{
    std::string out = "'";
    for (char c : text)
    {
        out += c;
        // O'Hara becomes 'O''Hara'.
        if (c == '\'')
            out += '\'';
    }
    out += '\'';
    return out;
}
}

// ---- CPOrgNo ----

void CPOrgNo::SetTextAndState(std::string text, int state)
{
    m_text = std::move(text);
    m_state = state;
    // Text and state must both be in place before the notification, because an override may format
    // the value at once.
    OnChanged();
}

bool CPOrgNo::IsValid() const
{
    // Empty counts as valid, so code that needs digits must also test for a value or a length.
    return m_state == ORGNO_VALID || m_state == ORGNO_EMPTY;
}

bool CPOrgNo::IsTenDigits() const
{
    // Free text of ten characters is no organisation number.
    return HasValue() && m_state != ORGNO_OTHER_TEXT && m_text.size() == 10;
}

bool CPOrgNo::IsTwelveDigits() const
{
    return HasValue() && m_state != ORGNO_OTHER_TEXT && m_text.size() == 12;
}

bool CPOrgNo::IsCoordinationNumber() const
{
    if (!IsTwelveDigits())
        return false;
    const int day = TwoDigits(m_text, 6);
    return day >= 60 && day <= 91;
}

bool CPOrgNo::HasLeadingOne() const
{
    return IsTenDigits() && m_text[0] == '1';
}

bool CPOrgNo::IsMale() const
{
    // The second last digit is odd for men. The length test comes first so that index 10 exists;
    // ten-digit numbers and free text give false.
    return IsTwelveDigits() && (m_text[10] - '0') % 2 == 1;
}

CPDate OrgNoBirthDateFromText(std::string_view text)
{
    CPDate date(EDateInit::Unset);
    CYmd birth;
    if (BirthDateOfDigits(text, birth))
        date.SetDate(birth.year, birth.month, birth.day);
    return date;
}

CPDate CPOrgNo::GetBirthDate() const
{
    if (!IsTwelveDigits())
        return CPDate(EDateInit::Unset);
    return OrgNoBirthDateFromText(m_text);
}

int CPOrgNo::GetAgeAt(const CPDate& date) const
{
    if (!IsTwelveDigits() || !date.HasValue())
        return -1;
    CYmd birth;
    if (!BirthDateOfDigits(m_text, birth))
        return -1;
    int age = date.GetYear() - birth.year;
    // A birthday still ahead in that year takes one off: born 2000-06-15, the age on 2024-06-14 is
    // 24 - 1 = 23.
    if (date.GetMonth() < birth.month || (date.GetMonth() == birth.month && date.GetDay() < birth.day))
        --age;
    return age;
}

int CPOrgNo::GetAge() const
{
    const CYmd today = Today();
    CPDate date(EDateInit::Unset);
    date.SetDate(today.year, today.month, today.day, kDateRangeFull);
    return GetAgeAt(date);
}

bool CPOrgNo::Parse(const char* text, bool allowEmpty)
{
    if (text == nullptr)
    {
        SetTextAndState({}, ORGNO_INVALID);
        return false;
    }
    const std::string_view input(text);
    if (input.empty() && allowEmpty)
    {
        SetTextAndState({}, ORGNO_EMPTY);
        return true;
    }
    // Every failure below leaves this invalid state with an empty text.
    SetTextAndState({}, ORGNO_INVALID);

    const size_t length = input.size();
    if (length < 10 || length > 13)
        return false;
    char separator = 0;
    size_t separatorPos = std::string_view::npos;
    if (length == 11 || length == 13)
    {
        // Four digits follow the separator, so it sits at index 6 of 11 characters or index 8 of
        // 13.
        separatorPos = length - 5;
        separator = input[separatorPos];
        if (separator != '-' && separator != '+')
            return false;
    }
    std::string digits;
    for (size_t i = 0; i < length; ++i)
    {
        if (i == separatorPos)
            continue;
        if (!IsDigit(input[i]))
            return false;
        digits += input[i];
    }

    if (digits.size() == 10)
    {
        // These two digits are the month in a personal number, so 20 or more marks an organisation
        // number, which skips the century and date checks. For the others AddCentury must run
        // first, as it extends the digits in place to the twelve that the date check reads.
        const bool organisation = TwoDigits(digits, 2) >= 20;
        if (!organisation && (!AddCentury(digits, separator) || !IsAcceptedTwelveDigits(digits)))
            return false;
    }
    else if (!IsAcceptedTwelveDigits(digits))
        return false;

    // The check digit covers the last ten digits only, so the century plays no part in it.
    if (!IsMod10Valid(std::string_view(digits).substr(digits.size() - 10), 10))
        return false;
    // A successful parse of digits notifies twice: once for the invalid state set above and once
    // here.
    SetTextAndState(std::move(digits), ORGNO_VALID);
    return true;
}

std::string& CPOrgNo::FormatText(std::string& out, int style) const
{
    if (!IsValid())
    {
        out = kInvalidValueText;
        return out;
    }
    if (IsEmpty() || (m_text.size() != 10 && m_text.size() != 12))
    {
        out = IsEmpty() ? std::string() : m_text;
        return out;
    }
    const bool twelve = m_text.size() == 12;
    if (style == 2)
    {
        out = m_text;
        return out;
    }
    if (style == 4)
    {
        // Organisation numbers gain the prefix 16, so this style gives twelve digits for both
        // lengths.
        out = twelve ? m_text : "16" + m_text;
        return out;
    }
    // Organisation numbers get -1, which fails the age tests below and leaves them with '-'.
    const int age = twelve ? GetAge() : -1;
    std::string leading = m_text.substr(0, m_text.size() - 4);
    // For 198507150000 at age 39, style 0 gives 850715-0000 and style 1 gives 19850715-0000. From
    // age 100 the sign is '+'.
    if (style == 0 && twelve && age >= 0 && age <= 199)
        leading.erase(0, 2);
    if (style == 3 && !twelve)
        leading.insert(0, "16");
    out = leading + (twelve && age >= 100 ? '+' : '-') + m_text.substr(m_text.size() - 4);
    return out;
}

std::string CPOrgNo::ToText(int style) const
{
    std::string out;
    FormatText(out, style);
    return out;
}

std::string& CPOrgNo::Format(std::string& out, const char* /*directive*/, int directiveLength, char conversion,
                             char modifier) const
{
    if (conversion != 'O')
        out = kUnservedFormatText;
    else if (directiveLength == 2)
    {
        if (IsValid())
            FormatText(out, 0);
        else
            out = kUnservedFormatText;
    }
    else if (directiveLength == 3 && modifier == 'q')
    {
        // An invalid number becomes the bare word NULL, while an empty one becomes a quoted empty
        // text.
        if (IsValid())
        {
            std::string text;
            out = SqlQuoted(FormatText(text, 4));
        }
        else
            out = "NULL";
    }
    else
        out = kUnservedFormatText;
    return out;
}

bool CPOrgNo::operator==(const CPOrgNo& other) const
{
    // Two empty numbers are equal, while an invalid one equals nothing, itself included.
    return IsValid() && other.IsValid() && m_text == other.m_text;
}

// ---- CPOrgNoEx ----

bool CPOrgNoEx::IsValid() const
{
    return CPOrgNo::IsValid() || GetState() == ORGNO_OTHER_TEXT;
}

std::string& CPOrgNoEx::FormatText(std::string& out, int style) const
{
    // These states give the stored text in every style, bypassing the base class's placeholder for
    // invalid values.
    if (GetState() == ORGNO_INVALID || GetState() == ORGNO_OTHER_TEXT)
    {
        out = GetStoredText();
        return out;
    }
    return CPOrgNo::FormatText(out, style);
}

bool CPOrgNoEx::Parse(const char* text, bool allowEmpty)
{
    if (CPOrgNo::Parse(text, allowEmpty))
        return true;
    // The base parse has already left the invalid state and an empty text, so nothing is reset
    // here.
    if (!allowEmpty && (text == nullptr || *text == '\0'))
        return false;
    const std::string_view input(text != nullptr ? text : "");
    // The limit counts characters, not bytes, so å counts once. A mistyped number of up to twelve
    // characters is therefore accepted as free text, whereas a dashed one of thirteen is refused.
    if (utf8::CharCount(input) <= kMaxOtherTextChars)
    {
        SetTextAndState(std::string(input), ORGNO_OTHER_TEXT);
        return true;
    }
    SetTextAndState({}, ORGNO_INVALID);
    return false;
}

// ---- CDOrgNo ----

CDOrgNo& CDOrgNo::operator=(const CDOrgNo& other)
{
    if (this != &other)
    {
        CPOrgNoEx::operator=(other);
        m_displayStyle = other.m_displayStyle;
        // The style is copied before this call so that the control is refreshed with the new value
        // in the new style.
        OnChanged();
    }
    return *this;
}

void CDOrgNo::OnChanged()
{
    if (!m_updatingFromCtrl)
        UpdateCtrl();
}

void CDOrgNo::SetDisplayStyle(int style)
{
    m_displayStyle = style;
    UpdateCtrl();
}

std::string CDOrgNo::GetText(bool /*forDisplay*/) const
{
    std::string out;
    FormatText(out, m_displayStyle);
    return out;
}

bool CDOrgNo::SetText(std::string_view text)
{
    // The flag keeps OnChanged from rewriting the control while its own input is parsed. It must
    // span the whole Parse, which can notify several times.
    m_updatingFromCtrl = true;
    const bool accepted = Parse(std::string(text), true);
    m_updatingFromCtrl = false;
    return accepted;
}

bool CDOrgNo::SetInt(int /*value*/)
{
    // An organisation number is not set from an integer.
    return false;
}

std::string CDOrgNo::GetInvalidValueMessage() const
{
    return LoadResString(kInvalidOrgNoMessageId);
}

int CDOrgNo::GetMaxLength() const
{
    if (GetRecord() == nullptr)
        return -1;
    // A field of 12 characters still reports 13, so that 19850715-0000 can be entered; storing
    // drops the separator.
    return std::max(CPDBFieldConnector::GetMaxLength(), kMinFieldLength);
}

bool CDOrgNo::LoadFromRecord(const std::string& fieldName)
{
    CPDBConnector* record = GetRecord();
    std::string text;
    if (record == nullptr || !record->ReadTextField(fieldName, text))
        return false;
    // The return value tells whether the field was read, not whether its text was accepted; a
    // refused text leaves the invalid state.
    Parse(text, true);
    return true;
}

bool CDOrgNo::StoreToRecord(const std::string& fieldName)
{
    CPDBConnector* record = GetRecord();
    // Style 4 writes undashed digits for a number and free text as stored; empty and invalid
    // values are written as empty text.
    return record != nullptr && record->WriteTextField(fieldName, ToText(4));
}
