/*
 * Links a base account to the template row that collects it, working on the program-wide lists in
 * BrRr(). RowLinkItems shows which row holds an account now, while the other functions place an
 * account by its text. In those, the text's first character decides the statement, and its leading
 * digits are what is stored.
 */
#include "report/templates/page/row_link.h"

#include "report/templates/account_intervals.h"
#include "report/templates/brrr_tree_node_ptr_list.h"
#include "util/value/res_string.h"
#include "util/value/str_search.h"

namespace
{
constexpr int kPlaceInBalanceId = 23600;
constexpr int kPlaceInIncomeId = 23601;

// "1910 Kassa" gives "1910". A text that begins with anything but a digit, even a blank, gives an
// empty string.
std::string LeadingDigits(const std::string& text)
{
    size_t n = 0;
    while (n < text.size() && text[n] >= '0' && text[n] <= '9')
        ++n;
    return text.substr(0, n);
}

bool IsBalanceSheetText(const std::string& text)
{
    return !text.empty() && (text[0] == '1' || text[0] == '2');
}

std::string Blanks(std::string text)
{
    for (char& c : text)
        if (c == '\r' || c == '\n')
            c = ' ';
    return text;
}
} // namespace

std::vector<SRowLinkItem> RowLinkItems(bool balanceSheet, int baseAccount)
{
    std::vector<SRowLinkItem> items;
    if (baseAccount == -1)
        return items;
    const CBrRrTreeNodePtrList& list = balanceSheet ? BrRr().balanceSheet : BrRr().incomeStatement;
    bool checked = false;
    for (int i = 0; i < list.GetCount() && list.Row(i)->m_kind != kNodeEnd; ++i)
    {
        const CBrRrMallNodeInfo& row = *list.Row(i);
        if (row.m_kind == kNodeDocument)
            continue;
        SRowLinkItem item;
        item.text = Blanks(row.m_text);
        item.id = row.m_id;
        item.checkable = row.m_kind != kNodeRoot;
        // Once a row is checked the later ones are not tested, so one item at most is checked even
        // if several rows hold the account.
        if (!checked && !row.m_intervals.empty() && IntervalsContainAccount(row.m_intervals, baseAccount))
            item.checked = checked = true;
        items.push_back(item);
    }
    return items;
}

std::vector<CBrRrMallNodeInfo*> BaseAccountPlacementRows(const std::string& baseAccountText)
{
    std::vector<CBrRrMallNodeInfo*> rows;
    const CBrRrTreeNodePtrList& list = IsBalanceSheetText(baseAccountText) ? BrRr().balanceSheet : BrRr().incomeStatement;
    for (int i = 0; i < list.GetCount() && list.Row(i)->m_kind != kNodeEnd; ++i)
        if (list.Row(i)->IsHeading())
            rows.push_back(list.Row(i));
    return rows;
}

bool PlaceBaseAccount(CBrRrMallNodeInfo* row, const std::string& baseAccountText)
{
    const std::string digits = LeadingDigits(baseAccountText);
    if (!row || digits.empty())
        return false;
    // Placed twice the account would stand twice in the intervals.
    if (digits.size() <= 8 && IntervalsContainAccount(row->m_intervals, std::stoi(digits)))
        return true;
    // An empty text becomes "1920", and "1910" becomes "1910, 1920".
    row->m_intervals = row->m_intervals.empty() ? digits : row->m_intervals + ", " + digits;
    return true;
}

std::string PlaceBaseAccountMissingText(const std::string& baseAccountText)
{
    // Uses the same test as BaseAccountPlacementRows, so the warning names the statement whose
    // rows were offered.
    return ReplaceText(LoadResString(IsBalanceSheetText(baseAccountText) ? kPlaceInBalanceId : kPlaceInIncomeId), "%s",
                       baseAccountText, true);
}
