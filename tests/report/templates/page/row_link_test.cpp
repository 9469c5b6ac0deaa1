// Which row collects a base account: the "Koppla rad" list and placing a
// base account that no heading collects.

#include "report/templates/page/row_link.h"

#include <gtest/gtest.h>

#include "report/templates/brrr_tree_node_ptr_list.h"
#include "tests/report/templates/template_test_support.h"

using namespace tpl_test;

namespace
{
// Builds a list straight from tuples of kind, level, id, text and intervals, without reading a
// template file. The list takes ownership of the rows, and their order in it is the order given.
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
    // The guard must come before the lists are filled, as they belong to the shared state.
    StateGuard guard;
    Fill(BrRr().balanceSheet, {{kNodeRoot, 0, 10, "TILLGÅNGAR", ""},
                               {kNodeFolder, 1, 11, "Kassa", "1910..1939"},
                               {kNodeDocument, 2, 12, "1930 Bank", ""},
                               {kNodeFolder, 1, 13, "Bank", "1930"},
                               {kNodeEnd, 0, 0, "", ""}});
    const std::vector<SRowLinkItem> items = RowLinkItems(true, 1930);
    // Five rows go in and three come out: the account row 12 and the end row are left out, so
    // items[2] is row 13.
    ASSERT_EQ(items.size(), 3u); // account rows are not offered
    EXPECT_FALSE(items[0].checkable);
    EXPECT_TRUE(items[1].checked);
    // Both 11, through 1910..1939, and 13, through 1930, hold the account, but only one row may be
    // shown as collecting it.
    EXPECT_FALSE(items[2].checked); // a later match stays unchecked
    // An account number of -1 gives an empty list, not a list with nothing checked.
    EXPECT_TRUE(RowLinkItems(true, -1).empty());
}

TEST(RowLink, PlacingABaseAccountAppendsItOnce)
{
    StateGuard guard;
    Fill(BrRr().balanceSheet, {{kNodeFolder, 1, 11, "Kassa", "1910..1919"}, {kNodeFolder, 1, 12, "Tom", ""}});
    Fill(BrRr().incomeStatement, {{kNodeFolder, 1, 20, "Nettoomsättning", "3000..3799"}});
    CBrRrMallNodeInfo* kassa = BrRr().balanceSheet.FindRowById(11);
    // The account may come with its name: only the number 1930 ends up in the interval text.
    ASSERT_TRUE(PlaceBaseAccount(kassa, "1930 Kassa"));
    EXPECT_EQ(kassa->m_intervals, "1910..1919, 1930");
    ASSERT_TRUE(PlaceBaseAccount(kassa, "1930"));
    // Placing it again succeeds but adds nothing, so repeating the command is harmless to the
    // intervals.
    EXPECT_EQ(kassa->m_intervals, "1910..1919, 1930");
    ASSERT_TRUE(PlaceBaseAccount(BrRr().balanceSheet.FindRowById(12), "1930"));
    // With no earlier intervals the account stands alone, without a leading comma.
    EXPECT_EQ(BrRr().balanceSheet.FindRowById(12)->m_intervals, "1930");
    EXPECT_FALSE(PlaceBaseAccount(nullptr, "1930"));
    // A text beginning with 3 places on the income statement's rows.
    const std::vector<CBrRrMallNodeInfo*> rows = BaseAccountPlacementRows("3010");
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0]->m_id, 20);
    // The message chooses its statement by the first digit as well, so it names the one whose rows
    // were offered.
    EXPECT_EQ(PlaceBaseAccountMissingText("3010"), "Ange var baskonto '3010' ska ligga i Resultaträkningen");
    EXPECT_EQ(PlaceBaseAccountMissingText("1930"), "Ange var baskonto '1930' ska ligga i Balansräkningen");
}
