/*
 * Turns 32-bit integers into text and back for CInt, CLong and CDInt, keeping a number and its
 * state together. The parsers share ParseIntText and the two Format methods share ApplyIntSpec, so
 * both classes accept the same digits and, length modifiers aside, the same directives. Setting a
 * state other than value zeroes the number, which lets the text and SQL forms test for "empty with
 * 0". In CDInt each change also passes through the OnValueChanged hook to the bound control,
 * unless the change came from that control.
 */
#include "util/value/int_value.h"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>

#include "util/value/res_string.h"

namespace
{
constexpr int kInvalidIntegerMessageId = 739;

// Widths and precisions beyond this are refused rather than padded: a
// directive must not make the formatter allocate without bound.
constexpr int kMaxFieldWidth = 1024;

// The '\0' test is needed because strchr also finds the terminator of its search string and would
// accept a zero character.
bool IsIntConversion(char c)
{
    return c != '\0' && std::strchr("diouXx", c) != nullptr;
}

bool IsFlagChar(char c)
{
    return c == '-' || c == '+' || c == ' ' || c == '#' || c == '0';
}

// Reads a run of digits from formatSpec[pos]; false when the number is too large.
bool ReadFieldNumber(std::string_view formatSpec, size_t& pos)
{
    // No digits at all is a success with number 0 and pos unmoved, so "%d" passes. Testing the
    // limit after each digit also keeps `number` from overflowing: it never exceeds 10 * 1024 + 9.
    int number = 0;
    while (pos < formatSpec.size() && formatSpec[pos] >= '0' && formatSpec[pos] <= '9')
    {
        number = number * 10 + (formatSpec[pos] - '0');
        if (number > kMaxFieldWidth)
            return false;
        ++pos;
    }
    return true;
}

std::string TextOrEmpty(int value, int state)
{
    // The invalid test comes first, because an invalid value also holds 0 and would otherwise
    // print as a number.
    if (state == VALUESTATE_INVALID)
        return kInvalidValueText;
    if (state == VALUESTATE_EMPTY && value == 0)
        return {};
    return std::to_string(value);
}

bool IsNullForSql(int value, int state)
{
    return state == VALUESTATE_INVALID || (state == VALUESTATE_EMPTY && value == 0);
}
}

namespace int_value
{
bool ParseIntText(std::string_view text, int& value)
{
    size_t pos = 0;
    const bool negative = !text.empty() && text[0] == '-';
    if (negative)
        ++pos;
    // A lone '-' is not a number.
    if (pos >= text.size())
        return false;
    std::int64_t magnitude = 0;
    // The negative range is one larger: "-2147483648" is accepted and "2147483648" is not.
    // Collecting the magnitude in 64 bits lets both limits be tested without overflow, as the loop
    // stops at the first digit that passes the limit.
    const std::int64_t limit = negative ? -static_cast<std::int64_t>(std::numeric_limits<int>::min())
                                        : std::numeric_limits<int>::max();
    for (; pos < text.size(); ++pos)
    {
        const char c = text[pos];
        if (c < '0' || c > '9')
            return false;
        magnitude = magnitude * 10 + (c - '0');
        if (magnitude > limit)
            return false;
    }
    // `value` is written only here, so a failed parse leaves the caller's number alone.
    value = static_cast<int>(negative ? -magnitude : magnitude);
    return true;
}

bool ApplyIntSpec(std::string& out, std::string_view formatSpec, int value, bool allowLong)
{
    // The directive is matched piece by piece, since a wrong one would make snprintf read
    // arguments that were not passed. "%-08x" passes '-' and '0' as flags, then 8 as the width,
    // and ends on x; "%*d" fails because '*' is neither flag nor digit.
    if (formatSpec.size() < 2 || formatSpec[0] != '%' || !IsIntConversion(formatSpec.back()))
        return false;
    size_t pos = 1;
    while (pos < formatSpec.size() && IsFlagChar(formatSpec[pos]))
        ++pos;
    if (!ReadFieldNumber(formatSpec, pos))
        return false;
    if (pos < formatSpec.size() && formatSpec[pos] == '.')
    {
        ++pos;
        if (!ReadFieldNumber(formatSpec, pos))
            return false;
    }
    // The plain directive handed to printf, without any length modifier:
    // the value is 32 bits whatever the caller wrote.
    std::string directive(formatSpec.substr(0, pos));
    // The length letter is skipped after `directive` was copied, so "%5ld" runs as "%5d", matching
    // the int argument.
    if (allowLong && pos + 1 < formatSpec.size() && (formatSpec[pos] == 'l' || formatSpec[pos] == 'L'))
        ++pos;
    // Anything left between the parsed part and the conversion letter, such as a second 'l',
    // refuses the directive.
    if (pos != formatSpec.size() - 1)
        return false;
    const char conversion = formatSpec.back();
    directive += conversion;

    // Width and precision are each at most 1024, so the buffer has room for both plus sign and
    // prefix.
    char buffer[2 * kMaxFieldWidth + 64];
    int written;
    if (conversion == 'd' || conversion == 'i')
        written = std::snprintf(buffer, sizeof buffer, directive.c_str(), value);
    else
        written = std::snprintf(buffer, sizeof buffer, directive.c_str(), static_cast<unsigned>(value));
    if (written < 0 || static_cast<size_t>(written) >= sizeof buffer)
        return false;
    out.assign(buffer, static_cast<size_t>(written));
    return true;
}
}

// ---- CInt ----

void CInt::SetState(int state)
{
    // The number and state are both in place before the hook runs, so an override reads the new
    // pair. VALUESTATE_VALUE keeps the current number.
    if (state != VALUESTATE_VALUE)
        m_value = 0;
    m_state = state;
    OnValueChanged();
}

bool CInt::HasValue() const
{
    if (m_state == VALUESTATE_INVALID)
        return false;
    return !(m_state == VALUESTATE_EMPTY && m_value == 0);
}

void CInt::SetValue(int value)
{
    m_value = value;
    m_state = VALUESTATE_VALUE;
    OnValueChanged();
}

std::string CInt::ToText() const
{
    return TextOrEmpty(m_value, m_state);
}

bool CInt::ParseText(const char* text)
{
    // Null has to be caught here, because a string_view cannot be built from a null pointer.
    if (text == nullptr)
    {
        SetInvalid();
        return false;
    }
    return ParseText(std::string_view(text));
}

bool CInt::ParseText(std::string_view text)
{
    if (text.empty())
    {
        SetEmpty();
        m_value = 0;
        OnValueChanged();
        return true;
    }
    int value = 0;
    if (!int_value::ParseIntText(text, value))
    {
        SetInvalid();
        return false;
    }
    // The number is stored before SetState, whose hook would otherwise show the old one.
    m_value = value;
    SetState(VALUESTATE_VALUE);
    OnValueChanged();
    return true;
}

std::string& CInt::Format(std::string& out, const char* formatSpec, int formatSpecLength, char conversion,
                          char modifier) const
{
    // The SQL and XML forms ignore width and flags and serve only 'd'. An empty or invalid value
    // becomes NULL for q and 0 for m.
    if (modifier == 'q' || modifier == 'm')
    {
        if (conversion != 'd')
            out = kUnservedFormatText;
        else if (IsNullForSql(m_value, m_state))
            out = modifier == 'q' ? "NULL" : "0";
        else
            out = std::to_string(m_value);
        return out;
    }
    // A blank modifier means that none was given. An empty value prints through the directive as 0
    // here, unlike in ToText, where it gives no text.
    if (modifier == ' ' && IsIntConversion(conversion) && formatSpec != nullptr && formatSpecLength >= 0)
    {
        if (m_state == VALUESTATE_INVALID)
            out = kInvalidValueText;
        else if (!int_value::ApplyIntSpec(out, std::string_view(formatSpec, formatSpecLength), m_value, false))
            out = kUnservedFormatText;
        return out;
    }
    out = kUnservedFormatText;
    return out;
}

// ---- CLong ----

void CLong::SetState(int state)
{
    m_state = state;
    if (state != VALUESTATE_VALUE)
        m_value = 0;
}

void CLong::SetValue(int value)
{
    m_value = value;
    m_state = VALUESTATE_VALUE;
}

std::string CLong::ToText() const
{
    return TextOrEmpty(m_value, m_state);
}

bool CLong::ParseText(std::string_view text)
{
    // Changes go through the virtual SetEmpty and SetValue, so a subclass that overrides them also
    // notices parsed text.
    if (text.empty())
    {
        SetEmpty();
        return true;
    }
    int value = 0;
    if (!int_value::ParseIntText(text, value))
    {
        SetInvalid();
        return false;
    }
    SetValue(value);
    return true;
}

std::string& CLong::Format(std::string& out, const char* formatSpec, int formatSpecLength, char conversion,
                           char modifier) const
{
    // This test comes before the modifier is looked at, because the SQL detection below reads
    // characters of the directive itself.
    if (formatSpec == nullptr || formatSpecLength < 0)
    {
        out = kUnservedFormatText;
        return out;
    }
    const std::string_view directive(formatSpec, formatSpecLength);
    // "%qd", and also "%qld" / "%qLd" (q written before the length modifier).
    const bool sql = modifier == 'q' ||
                     ((modifier == 'l' || modifier == 'L') && formatSpecLength >= 4 &&
                      directive[formatSpecLength - 3] == 'q');
    if (sql)
    {
        if (conversion != 'd')
            out = kUnservedFormatText;
        else if (IsNullForSql(m_value, m_state))
            out = "NULL";
        else
            out = std::to_string(m_value);
        return out;
    }
    const bool plainModifier = modifier == ' ' || modifier == 'l' || modifier == 'L';
    // An invalid value gives kUnservedFormatText here, where CInt gives kInvalidValueText.
    if (plainModifier && IsIntConversion(conversion) && m_state != VALUESTATE_INVALID &&
        int_value::ApplyIntSpec(out, directive, m_value, true))
        return out;
    out = kUnservedFormatText;
    return out;
}

// ---- CDInt ----

CDInt& CDInt::operator=(const CDInt& other)
{
    // Assigning through the setters runs the hook, so this object's own control shows the new
    // value while its bindings stay. Self-assignment changes and refreshes nothing.
    if (this != &other)
    {
        if (other.GetState() == VALUESTATE_VALUE)
            SetValue(other.GetValue());
        else
            SetState(other.GetState());
    }
    return *this;
}

CDInt& CDInt::operator=(const int& value)
{
    SetValue(value);
    // OnValueChanged skips the refresh while m_updatingFromCtrl is set; this direct call reaches
    // the control even then.
    UpdateCtrl();
    return *this;
}

void CDInt::OnValueChanged()
{
    if (!m_updatingFromCtrl)
        UpdateCtrl();
}

std::string CDInt::GetText(bool /*forDisplay*/) const
{
    return ToText();
}

bool CDInt::SetText(std::string_view text)
{
    // The flag must span the whole parse, because the hook runs inside it and would write the text
    // back into the control being edited. Rejected text leaves the value invalid.
    m_updatingFromCtrl = true;
    const bool accepted = ParseText(text);
    m_updatingFromCtrl = false;
    return accepted;
}

bool CDInt::SetInt(int value)
{
    m_updatingFromCtrl = true;
    SetValue(value);
    m_updatingFromCtrl = false;
    return true;
}

std::string CDInt::GetInvalidValueMessage() const
{
    return LoadResString(kInvalidIntegerMessageId);
}

bool CDInt::LoadFromRecord(const std::string& fieldName)
{
    CPDBConnector* record = GetRecord();
    int value = 0;
    // Without a record or a readable field, the old value and state remain.
    if (record == nullptr || !record->ReadIntField(fieldName, value))
        return false;
    SetValue(value);
    return true;
}

bool CDInt::StoreToRecord(const std::string& fieldName)
{
    CPDBConnector* record = GetRecord();
    // An empty or invalid value is written as 0, the number SetState leaves behind.
    return record != nullptr && record->WriteIntField(fieldName, GetValue());
}
