/*
 * Decides which template rows carry accounts and matches rows with appendix headings regardless of
 * case and line breaks. The account test gates the id lookup, the heading search and the balance
 * collection alike, so a row whose interval does not start with a nonzero number is invisible to
 * all three. No state is kept between calls.
 */
#include "blocks/tree/appendix_rows.h"

#include <algorithm>
#include <cctype>

#include "closing/tree/node_info.h"
#include "util/value/char_case.h"

namespace
{
// Drops the pair "\r\n" as a unit; a lone "\r" or "\n" stays. At the last character compare sees
// one character only, so it cannot match and the index stays in range.
std::string WithoutLineBreaks(const std::string& text)
{
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i)
    {
        if (text.compare(i, 2, "\r\n") == 0)
        {
            ++i;
            continue;
        }
        out += text[i];
    }
    return out;
}

// The row text as a main appendix made from the row is named: each line
// break a blank.
std::string WithBlanks(const std::string& text)
{
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i)
    {
        if (text.compare(i, 2, "\r\n") == 0)
        {
            out += ' ';
            ++i;
            continue;
        }
        out += text[i];
    }
    return out;
}

// "1510-1519" gives 1510, " -20" gives -20, and a text with no digits at its start gives 0. An
// interval such as "0-99" therefore also reads as 0.
long long LeadingInteger(const std::string& text)
{
    std::size_t i = 0;
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i])))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+'))
        negative = text[i++] == '-';
    long long value = 0;
    // Capping after each digit keeps value * 10 from overflowing, however long the run of digits
    // is.
    for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i)
        value = std::min(value * 10 + (text[i] - '0'), 1LL << 40);
    return negative ? -value : value;
}

bool NonZero(const std::optional<std::int64_t>& value)
{
    return value && *value != 0;
}

// The marks of the older balance-sheet numbering: a row text and its id.
bool IsOldLayoutMark(const CTemplateRow& row)
{
    const std::string text = row.text;
    // Texts are compared byte for byte, unlike headings elsewhere here, and a text counts only
    // together with its id.
    return (text == "Anläggningstillgångar" && row.id == 3) || (text == "Balanserade utgifter" && row.id == 5)
           || (text == "Finansiella anläggningstillgångar" && row.id == 21)
           || (text == "Kundfordringar" && row.id == 41) || (text == "Övriga fordringar" && row.id >= 45)
           || (text == "Övriga avsättningar" && row.id == 92);
}
} // namespace

bool IsAccountBearingRow(const CTemplateRow& row)
{
    return (row.kind == kNodeRoot || row.kind == kNodeFolder) && LeadingInteger(row.interval) != 0;
}

bool IsAccountRowId(const CTemplateRows& rows, int id)
{
    return std::any_of(rows.begin(), rows.end(),
                       [id](const CTemplateRow& row) { return row.id == id && IsAccountBearingRow(row); });
}

int FindRowByHeading(const CTemplateRows& br, const CTemplateRows& rr, const std::string& heading,
                     const std::vector<int>& taken)
{
    int found = -1;
    for (const CTemplateRows* rows : {&br, &rr})
        for (const CTemplateRow& row : *rows)
        {
            // Taken rows are left out before the test for a double match. With rows 7 and 9 of the
            // same text, nothing taken gives -1, but with 7 taken the answer is 9.
            if (!IsAccountBearingRow(row) || std::find(taken.begin(), taken.end(), row.id) != taken.end())
                continue;
            // The heading of a main appendix made from a row has blanks where
            // the row text breaks lines; older headings have the breaks removed.
            if (!TextEqualsNoCase(WithoutLineBreaks(row.text), heading) && !TextEqualsNoCase(WithBlanks(row.text), heading))
                continue;
            if (found != -1)
                return -1;
            found = row.id;
        }
    return found;
}

void CollectBalanceRows(const CTemplateRows& br, const CTemplateRows& rr, std::vector<int>& ids, bool& oldLayout)
{
    ids.clear();
    oldLayout = false;
    for (const CTemplateRows* rows : {&br, &rr})
    {
        // Counted per template: two marks in one and one in the other do not make an old layout.
        int hits = 0;
        for (const CTemplateRow& row : *rows)
        {
            if (!IsAccountBearingRow(row))
                continue;
            // A row without a balance is not collected, but it can still count as a mark below.
            if (NonZero(row.balance) || NonZero(row.previousBalance))
                ids.push_back(row.id);
            hits += IsOldLayoutMark(row) ? 1 : 0;
        }
        oldLayout = oldLayout || hits >= 3;
    }
}

bool RowTextIsHeading(const std::string& rowText, const std::string& heading)
{
    return TextEqualsNoCase(WithoutLineBreaks(rowText), heading) || TextEqualsNoCase(WithBlanks(rowText), heading);
}
