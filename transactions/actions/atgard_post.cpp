/*
 * Stores one action in the closing file and reads it back, takes its date from typed text, and
 * tests accounts against interval lists. Write and Read must go through the fields in the same
 * order, since the record carries no field names. Read adapts to older versions by skipping fields
 * they lack and, below version 131, by calling DeriveOldSortOrder. ContainsAccount turns a
 * template's dash notation into the dotted one and leaves the matching to IntervalListContains.
 */
#include "transactions/actions/atgard_post.h"

#include <algorithm>
#include <climits>

#include "transactions/date_field.h"
#include "util/file/cache_file.h"
#include "util/value/int_value.h"

namespace
{
// Strips outer spaces first; value stays untouched when the text is blank or no number.
bool ParseInt(const std::string& text, int& value)
{
    size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos)
        return false;
    const size_t last = text.find_last_not_of(' ');
    CInt parsed;
    if (!parsed.ParseText(std::string_view(text).substr(first, last - first + 1)) || !parsed.HasValue())
        return false;
    value = parsed.GetValue();
    return true;
}
} // namespace

void CAtgardPost::DeriveOldSortOrder(int threshold)
{
    // Numbers come from the file: the arithmetic saturates instead of
    // overflowing on a damaged one.
    const auto clampToInt = [](long long value) {
        return static_cast<int>(std::clamp<long long>(value, INT_MIN, INT_MAX));
    };
    // With threshold 57, number 56 stays 56 and sorts at 5600, while 57 sorts at 10570 and becomes
    // 10057.
    if (number < threshold)
        sortOrder = clampToInt(static_cast<long long>(number) * 100);
    else
    {
        // Must come before the shift below, because it uses the number as the file had it.
        sortOrder = clampToInt(static_cast<long long>(number) * 10 + 10000);
        number = clampToInt(static_cast<long long>(number) + 10000);
    }
}

// There is no version switch here: the record has the layout Read expects from version 131 on.
void CAtgardPost::Write(CPCacheFile& file) const
{
    file.WriteInt(number);
    file.WriteInt(sortOrder);
    file.WriteString(text);
    file.WriteInt(code);
    file.WriteInt(rowNumber);
    file.WriteString(user);
    file.WriteInt(ready);
    file.WriteString(date.HasValue() ? DateFieldText(date) : std::string());
    file.WriteString(signature);
    file.WriteString(comment);
    file.WriteString(reference);
    file.WriteString(previousComment);
    file.WriteString(previousReference);
    file.WriteInt(carriedOver);
}

bool CAtgardPost::Read(CPCacheFile& file, int version, int threshold)
{
    number = file.ReadInt();
    if (version >= 131)
        sortOrder = file.ReadInt();
    text = file.ReadString();
    code = file.ReadInt();
    rowNumber = file.ReadInt();
    user = file.ReadString();
    ready = file.ReadInt();
    const std::string dateText = file.ReadString();
    if (dateText.empty())
        date.SetEmpty();
    else if (!date.Parse(dateText, kDateRangeFull))
        date.SetEmpty(); // a date that does not parse is no date
    signature = file.ReadString();
    comment = file.ReadString();
    reference = file.ReadString();
    if (version >= 108)
    {
        previousComment = file.ReadString();
        previousReference = file.ReadString();
    }
    carriedOver = file.ReadInt();
    // Runs after number has been read, since it may replace it as well as fill the missing sort
    // order.
    if (version < 131)
        DeriveOldSortOrder(threshold);
    // The stream is tested only here, so after false the fields may be partly filled.
    return file.IsOk();
}

bool CAtgardPost::SetDateFromText(const std::string& typed)
{
    if (typed.find_first_not_of(' ') == std::string::npos)
    {
        date.SetEmpty();
        return true;
    }
    // Parsed into a local, so that a failed parse leaves the post's date as it was.
    CPDateEx parsed;
    if (!parsed.Parse(typed, kDateRangeFull) || !parsed.HasValue())
        return false;
    date = parsed;
    return true;
}

bool CAllaBilageAtgardPost::ContainsAccount(int account) const
{
    std::string text = intervals;
    std::string replaced;
    // "1910-1939,1940" becomes "1910..1939,1940".
    for (char c : text)
    {
        if (c == '-')
            replaced += "..";
        else
            replaced += c;
    }
    return IntervalListContains(replaced, account);
}

bool IntervalListContains(const std::string& intervals, int account)
{
    // For "1910..1939,1940" and account 1925 the first part gives low 1910 and high 1939, a match.
    // The last part ends at the text's end, which puts start past it and stops the loop. An empty
    // part fails to parse, and an interval with low above high matches nothing.
    size_t start = 0;
    while (start <= intervals.size())
    {
        size_t comma = intervals.find(',', start);
        if (comma == std::string::npos)
            comma = intervals.size();
        const std::string part = intervals.substr(start, comma - start);
        const size_t dots = part.find("..");
        int low = 0;
        int high = 0;
        if (dots == std::string::npos)
        {
            if (ParseInt(part, low) && low == account)
                return true;
        }
        else if (ParseInt(part.substr(0, dots), low) && ParseInt(part.substr(dots + 2), high) && account >= low
                 && account <= high)
            return true;
        start = comma + 1;
    }
    return false;
}
