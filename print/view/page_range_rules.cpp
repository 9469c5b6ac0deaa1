/*
 * Turns the texts of the page and copy fields into a page selection and keeps the two page fields
 * in order while they are stepped. The functions hold no state: each works on its arguments alone,
 * and StepPageRange changes the caller's texts in place. Fields count pages from 1, the selection
 * from 0, and INT_MAX stands for an open end.
 */
#include "print/view/page_range_rules.h"

#include <climits>
#include <cstdlib>

namespace page_range
{
namespace
{
// Leading digits are enough: "12a" gives 12. On failure value is left as it was.
bool IsNumber(const std::string& text, int& value)
{
    if (text.empty())
        return false;
    char* end = nullptr;
    const long v = std::strtol(text.c_str(), &end, 10);
    if (end == text.c_str())
        return false;
    value = static_cast<int>(v);
    return true;
}

int Number(const std::string& text) { return std::atoi(text.c_str()); }
}

int ClampCopies(int copies)
{
    if (copies <= 0)
        return 1;
    return copies > 20 ? 20 : copies;
}

CPageSelection GetSelection(const CSelectionFields& fields)
{
    CPageSelection sel;
    if (fields.range == kPages)
    {
        // "3" to "5" gives indexes 2 to 4. An empty or unreadable "from" starts at the first page.
        const int from = Number(fields.from);
        sel.first = from < 1 ? 0 : from - 1;
        sel.last = fields.to.empty() ? INT_MAX : Number(fields.to) - 1;
    }
    else if (fields.range == kCurrentPage)
    {
        const int page = fields.currentPage < 1 ? 1 : fields.currentPage;
        sel.first = sel.last = page - 1;
    }
    else
    {
        sel.first = 0;
        sel.last = INT_MAX;
    }
    const int copies = Number(fields.copies);
    // Copies outside 0 to 20 become 0 here, whereas ClampCopies moves them to the nearest limit.
    sel.copies = (copies < 0 || copies > 20) ? 0 : copies;
    sel.oddPages = fields.parityItem != 2;
    sel.evenPages = fields.parityItem != 1;
    return sel;
}

void StepPageRange(bool stepTo, std::string& from, std::string& to, int delta)
{
    if (delta == 0)
        return;
    int value = 0;
    if (stepTo)
    {
        if (IsNumber(to, value))
        {
            // A step that would leave 1..9999 changes neither field. With "5" to "5", a step of -1
            // pulls "from" along and gives "4" to "4".
            const int next = value + delta;
            if (next < 1 || next > 9999)
                return;
            to = std::to_string(next);
            int fromValue = 0;
            if (IsNumber(from, fromValue) && next < fromValue)
                from = to;
        }
        else
        {
            // Without a number in "to", the first step only copies "from" and adds no delta; two
            // empty fields become "1" and "1".
            if (from.empty())
                from = "1";
            to = from;
        }
        return;
    }
    if (IsNumber(from, value))
    {
        const int next = value + delta;
        if (next < 1 || next > 9999)
            return;
        from = std::to_string(next);
        int toValue = 0;
        // An empty "to" stays empty, so the range remains open. With "5" to "5", a step of +1
        // gives "6" to "6".
        if (to.empty() || (IsNumber(to, toValue) && toValue >= next))
            return;
        to = from;
    }
    else
        from = "1";
}

int RangeForPageFields(const std::string& from, const std::string& to)
{
    return (!from.empty() || !to.empty()) ? kPages : kAll;
}

int SelectedPageCount(const CPageSelection& selection, int jobPageCount)
{
    // Indexes 2 to 4 count as 3 pages. An open end takes the job's own count, as INT_MAX - 0 + 1
    // would overflow.
    if (selection.last < 10001)
        return selection.last - selection.first + 1;
    return jobPageCount;
}
}
