// Which row collects a base account: the "Koppla rad" list and placing a
// base account that no heading collects.

#include "report/templates/page/row_link.h"

#include <gtest/gtest.h>

#include "report/templates/brrr_tree_node_ptr_list.h"
#include "tests/report/templates/template_test_support.h"

using namespace tpl_test;

namespace
{
void Fill(CBrRrTreeNodePtrList& list, const std::vector<std::tuple<int, int, int, const char*, const char*>>& rows)
{
    for (const auto& [kind, level, id, text, intervals] : rows)
    {
        auto row = std::make_unique<CBrRrMallNodeInfo>();
        row->m_kind = kind;
        row->m_level = level;
        row->m_id = id;
        row->m_text = text;
        row->m_intervals = intervals;
        list.Append(std::move(row));
    }
}
} // namespace

TEST(RowLink, TheFirstRowHoldingTheAccountIsCheckedAndTopHeadingsAreNotCheckable)
{
    StateGuard guard;
    Fill(BrRr().balanceSheet, {{kNodeRoot, 0, 10, "TILLGÅNGAR", ""},
                               {kNodeFolder, 1, 11, "Kassa", "1910..1939"},
                               {kNodeDocument, 2, 12, "1930 Bank", ""},
                               {kNodeFolder, 1, 13, "Bank", "1930"},
                               {kNodeEnd, 0, 0, "", ""}});
    const std::vector<SRowLinkItem> items = RowLinkItems(true, 1930);
    ASSERT_EQ(items.size(), 3u); // account rows are not offered
    EXPECT_FALSE(items[0].checkable);
    EXPECT_TRUE(items[1].checked);
    EXPECT_FALSE(items[2].checked); // a later match stays unchecked
    EXPECT_TRUE(RowLinkItems(true, -1).empty());
}
