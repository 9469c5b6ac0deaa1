/*
 * Searches, edits and checks the comma-separated account intervals of a heading, working on the
 * text itself and keeping no state. Ranges are recognised only with "..", so text typed with "-"
 * has to pass NormalizeIntervalText first. The edit functions both ask IntervalsContainAccount
 * before they change anything, while ValidateIntervalText has its own stricter parsing and reports
 * the first fault through a resource string.
 */
#include "report/templates/account_intervals.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "util/value/res_string.h"
#include "util/value/str_search.h"

namespace
{
std::string Trim(const std::string& text)
{
    const size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos)
        return std::string();
    const size_t last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

// Returns at least one item, and keeps empty ones: "3000,,4000" gives three, and a trailing comma
// gives an empty last item.
std::vector<std::string> SplitItems(const std::string& text)
{
    std::vector<std::string> items;
    size_t start = 0;
    for (;;)
    {
        const size_t comma = text.find(',', start);
        items.push_back(Trim(text.substr(start, comma == std::string::npos ? std::string::npos : comma - start)));
        if (comma == std::string::npos)
            break;
        start = comma + 1;
    }
    return items;
}

int Number(const std::string& four)
{
    return std::atoi(four.c_str());
}
} // namespace

std::string NormalizeIntervalText(const std::string& text)
{
    std::string out;
    for (char c : text)
    {
        if (c == '-')
            out += "..";
        else
            out += c;
    }
    return out;
}

bool IntervalsContainAccount(const std::string& text, int account)
{
    if (text.empty())
        return false;
    for (const std::string& item : SplitItems(text))
    {
        if (item.empty())
            return false;
        // A range is exactly ten characters, as in "3000..3799": four digits, two dots, four
        // digits. Only the length and the dots are tested here.
        if (item.size() != 4 && (item.size() != 10 || item.compare(4, 2, "..") != 0))
            return false;
        const int low = Number(item.substr(0, 4));
        // For a single account the first and last four characters are the same, so low equals high
        // and one comparison serves both forms.
        const int high = Number(item.substr(item.size() - 4));
        if (low <= account && account <= high)
            return true;
    }
    return false;
}

std::string RemoveAccountFromIntervals(const std::string& text, int a)
{
    if (!IntervalsContainAccount(text, a))
        return text;
    std::vector<std::string> parts;
    const auto num = [](int n) { return std::to_string(n); };
    for (const std::string& item : SplitItems(text))
    {
        if (item.empty())
            break;
        if (item.size() < 10)
        {
            // A single account (or a malformed item, kept as it stands).
            if (item.size() != 4)
                parts.push_back(item);
            else if (Number(item) != a)
                parts.push_back(num(Number(item)));
            continue;
        }
        const int l = Number(item.substr(0, 4));
        const int h = Number(item.substr(item.size() - 4));
        // A range with equal ends, such as "3000..3000", is treated as one account and written
        // back in the short form.
        if (l == h)
        {
            if (l != a)
                parts.push_back(num(l));
        }
        else if (a == l)
            parts.push_back(l + 1 == h ? num(h) : num(l + 1) + ".." + num(h));
        else if (a == h)
            parts.push_back(l == a - 1 ? num(l) : num(l) + ".." + num(h - 1));
        else if (a > l && a < h)
        {
            // An account inside the range splits it, and a side with one account left loses its
            // dots: 3001 taken from "3000..3003" leaves "3000,3002..3003".
            const std::string left = l + 1 == a ? num(l) : num(l) + ".." + num(a - 1);
            const std::string right = a + 1 == h ? num(h) : num(a + 1) + ".." + num(h);
            parts.push_back(left + "," + right);
        }
        else
            parts.push_back(num(l) + ".." + num(h));
    }
    std::string out;
    for (const std::string& part : parts)
    {
        if (!out.empty())
            out += ',';
        out += part;
    }
    return out;
}

std::string AddIntervalAccount(const std::string& text, int account)
{
    if (text.empty())
        return std::to_string(account);
    if (IntervalsContainAccount(text, account))
        return text;
    // The account is appended as its own item without merging neighbours: 3003 added to
    // "3000..3002" gives "3000..3002,3003".
    return text + "," + std::to_string(account);
}

namespace
{
constexpr int kEmptyItemId = 29110;
constexpr int kBadAccountId = 29111;
constexpr int kBadRangeAccountsId = 29112;
constexpr int kRangeReversedId = 29113;
constexpr int kBadRangeLongId = 29114;
constexpr int kBadRangeShortId = 29115;

bool IsAccountText(const std::string& item)
{
    return item.size() == 4 && std::all_of(item.begin(), item.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool IsAccountInRange(const std::string& item)
{
    // Expects an item that IsAccountText has accepted, so atoi sees four digits. 0999 and 9999
    // fall outside.
    const int account = std::atoi(item.c_str());
    return account >= 1000 && account <= 9998;
}

std::string Fill(int id, const std::string& value)
{
    // Only one "%s" is replaced, so a text with two of them can be filled in two steps, as the
    // message for a reversed range is.
    return ReplaceText(LoadResString(id), "%s", value, true, 1);
}
} // namespace

bool ValidateIntervalText(bool shortMessage, const std::string& text, std::string& message)
{
    message.clear();
    // Blanks inside an item are dropped too, so "30 00" is checked as 3000.
    std::string compact;
    for (char c : text)
        if (c != ' ' && c != '\t')
            compact += c;
    if (compact.empty())
        return true;
    size_t at = 0;
    while (true)
    {
        // Without a further comma this is the text's length, so the last item runs to the end and
        // the test at the bottom of the loop ends the scan.
        const size_t comma = std::min(compact.find(',', at), compact.size());
        const std::string item = compact.substr(at, comma - at);
        if (item.empty())
        {
            // The item itself is empty and would show nothing, so the message quotes the whole
            // text as entered.
            message = Fill(kEmptyItemId, text);
            return false;
        }
        const size_t dots = item.find("..");
        if (dots == std::string::npos)
        {
            // "3000-3799" also lands here, since it holds no "..", and is reported as a bad
            // account.
            if (!IsAccountText(item) || !IsAccountInRange(item))
            {
                message = Fill(kBadAccountId, item);
                return false;
            }
        }
        else
        {
            const std::string low = item.substr(0, dots);
            // The split is at the first "..", so "3000...3799" leaves ".3799" as the high end and
            // fails the digit test.
            const std::string high = item.substr(dots + 2);
            if (!IsAccountText(low) || !IsAccountText(high))
            {
                message = Fill(shortMessage ? kBadRangeShortId : kBadRangeLongId, item);
                return false;
            }
            if (!IsAccountInRange(low) || !IsAccountInRange(high))
            {
                message = Fill(kBadRangeAccountsId, item);
                return false;
            }
            // Equal ends pass. Both sides are known to be four digits by now, so the conversions
            // cannot fail.
            if (std::atoi(low.c_str()) > std::atoi(high.c_str()))
            {
                std::string reversed = Fill(kRangeReversedId, low);
                // The low end already fills the first placeholder, so this replacement reaches the
                // second.
                message = ReplaceText(reversed, "%s", high, true, 1);
                return false;
            }
        }
        if (comma >= compact.size())
            return true;
        // After a trailing comma this equals the text's length; substr still accepts that and
        // yields an empty item, which is then rejected.
        at = comma + 1;
    }
}
