#include "report/templates/page/row_link.h"

#include "report/templates/account_intervals.h"
#include "report/templates/brrr_tree_node_ptr_list.h"
#include "util/value/res_string.h"
#include "util/value/str_search.h"

namespace
{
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
        if (!checked && !row.m_intervals.empty() && IntervalsContainAccount(row.m_intervals, baseAccount))
            item.checked = checked = true;
        items.push_back(item);
    }
    return items;
}
