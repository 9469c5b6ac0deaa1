// The account the account analysis follows when a cell of a ledger appendix
// takes the focus: per block the cells typed, the cell focused and the
// account its layout row belongs to (0: the analysis is left alone).
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "blocks/blk_collection.h"
#include "blocks/blk_data2_multi.h"
#include "blocks/ledger/asset_movement_block.h"
#include "blocks/ledger/blk008.h"
#include "blocks/ledger/blk013.h"
#include "blocks/ledger/blk013gml.h"
#include "blocks/ledger/blk015.h"
#include "blocks/ledger/blk015gml.h"
#include "blocks/ledger/blk016.h"
#include "blocks/ledger/blk019.h"
#include "blocks/ledger/blk033.h"
#include "blocks/ledger/blk035.h"
#include "blocks/ledger/blk038.h"
#include "blocks/ledger/blk051.h"
#include "blocks/ledger/blk053.h"
#include "blocks/ledger/ledger_blocks.h"
#include "tests/blocks/blocks_test_support.h"
#include "tests/blocks/ledger/ledger_test_support.h"

namespace
{
// Each case drives one block through a fixed path: the block is created, its pages are added, the
// typed cells are entered in order, and then the focused cells are queried. A new block type
// therefore needs only another table row, not more test code.
struct FocusCase
{
    const char* name;
    int type;
    // A target count, not a number to add: pages are added until the block has this many. It is 0
    // for the blocks where paging plays no part, and a block that is not a CBlkData2Multi ignores
    // it.
    int pages; // pages a multi-page block gets
    // Entered from first to last, so a later entry for the same cell would come after the earlier
    // one.
    std::vector<std::pair<int, const char*>> typed;
    // An expected 0 is compared like an account number, so it shows that the block names no
    // account for that cell, even where a header account was typed.
    std::vector<std::pair<int, int>> focused; // cell, account shown
};

// Added to a cell id to reach the same cell one page on. In "013", 1903 gives row 3 of the first
// page the account 5010, while P1 + 1903 is left empty and falls back to the header's 2990.
constexpr int P1 = kPageIdStep; // page 2's cell ids

const std::vector<FocusCase>& Cases()
{
    // Built on the first call and kept until the program ends, so the returned reference and the
    // string literals in it stay valid for the whole loop. In most cases the last two digits of a
    // cell id pick the row: "008" types 1004, and 1104 and 1204 answer with the same account,
    // while 1005 lies in an empty row and gives 0. "033" and "035" instead step by 10 or 20 inside
    // a group. In "051", cell 1650 holds the text 2099 and still gives 0, so account-like text
    // alone is not enough.
    static const std::vector<FocusCase> cases = {
        // A row's counter-account, else the header account, on every page.
        {"013", kBlk013Type, 2, {{60, "2990"}, {1903, "5010"}, {P1 + 1901, "6110"}},
         {{1503, 5010}, {1603, 5010}, {2103, 5010}, {1504, 2990}, {2200, 2990}, {60, 2990},
          {P1 + 1701, 6110}, {P1 + 1903, 2990}}},
        {"013Gml", kBlk013GmlType, 0, {{60, "2990"}, {1002, "7010"}},
         {{1002, 7010}, {1102, 7010}, {1202, 7010}, {1302, 7010}, {1003, 0}, {1400, 0}, {60, 0}}},
        {"008", kBlk008Type, 0, {{60, "2920"}, {1004, "7210"}},
         {{1004, 7210}, {1104, 7210}, {1204, 7210}, {1005, 0}, {1380, 0}, {1500, 0}, {60, 0}}},
        {"008Gml", kBlk008GmlType, 0, {{1000, "7211"}}, {{1100, 7211}, {1200, 7211}, {1410, 0}}},
        {"015", kBlk015Type, 0, {{60, "2510"}, {3101, "8910"}, {1461, "2518"}},
         {{60, 2510}, {3101, 8910}, {2010, 8910}, {2020, 8910}, {1462, 2518}, {1463, 2518}, {3102, 0}, {1530, 0}}},
        {"015Gml", kBlk015GmlType, 0, {{60, "2510"}, {1062, "6072"}, {1370, "8314"}},
         {{60, 2510}, {1062, 6072}, {1162, 6072}, {1262, 6072}, {1380, 8314}, {1390, 8314}, {1063, 0}, {1520, 0}}},
        {"016", kBlk016Type, 0, {{60, "1220"}, {1000, "1220"}, {1005, "1229"}, {1020, "7832"}},
         {{1000, 1220}, {1005, 1229}, {1020, 7832}, {1015, 0}, {60, 0}}},
        // "017" keeps the framework's rule: the header account.
        {"017", kBlk017Type, 1, {{60, "1220"}}, {{1000, 1220}, {1100, 1220}}},
        {"018", kBlk018Type, 2, {{60, "1220"}, {1030, "3970"}, {1040, "7970"}},
         {{1030, 3970}, {1040, 7970}, {P1 + 1030, 3970}, {1000, 0}, {1050, 0}, {60, 0}}},
        {"019", kBlk019Type, 1, {{60, "1790"}, {1402, "4010"}},
         {{1002, 4010}, {1602, 4010}, {1402, 4010}, {1003, 1790}, {1800, 1790}}},
        {"033", kBlk033Type, 0, {{60, "2940"}, {1021, "2941"}, {1122, "2942"}},
         {{1021, 2941}, {1031, 2941}, {1041, 2941}, {1051, 2941}, {1061, 2941}, {1142, 2942}, {1162, 2942},
          {1182, 2942}, {1202, 2942}, {2001, 0}, {1022, 0}, {1000, 0}, {60, 0}}},
        {"035", kBlk035Type, 0, {{60, "2081"}, {1050, "2081"}, {1180, "2086"}},
         {{1050, 2081}, {1060, 2081}, {1070, 2081}, {1080, 2081}, {1090, 2081}, {1190, 2086}, {1200, 2086},
          {1000, 0}, {1170, 0}, {1150, 0}, {1740, 0}, {60, 0}}},
        {"038", kBlk038Type, 0, {{60, "1470"}, {1000, "1470"}, {1010, "1480"}},
         {{1000, 1470}, {1010, 1480}, {1020, 0}, {60, 0}}},
        {"051", kBlk051Type, 0, {{1020, "2091"}, {1380, "2098"}, {1650, "2099"}},
         {{1020, 2091}, {1380, 2098}, {1650, 0}, {1000, 0}, {1070, 0}}},
        {"053", kBlk053Type, 0, {{1030, "2013"}}, {{1030, 2013}, {1000, 0}, {1060, 0}}},
    };
    return cases;
}
} // namespace

TEST(LedgerFocusAccount, EachBlockShowsTheAccountOfTheFocusedRow)
{
    // Must come before the first CreateBlock, which is given only a type number and needs the
    // class behind it.
    RegisterLedgerBlockClasses();
    CScriptedPresenter presenter;
    // Declared after the presenter it points to, so it is destroyed first and does not outlive it.
    CScopedMessagePresenter scoped{&presenter};
    CLedgerFake ledger;
    CBlkCollection blocks;
    for (const FocusCase& c : Cases())
    {
        auto* block = dynamic_cast<CBlkData2*>(blocks.GetBlockData(c.type, blocks.CreateBlock(c.type, false, true)));
        // ASSERT ends the whole test, so the cases after a failing type are not run; the name
        // tells which type it was.
        ASSERT_NE(block, nullptr) << c.name;
        if (auto* multi = dynamic_cast<CBlkData2Multi*>(block))
            while (multi->GetPageCount() < c.pages)
                multi->AddPage(false);
        // No Recalculate follows here, unlike in the other ledger tests: the account has to be
        // found from the typed cells alone.
        for (const auto& [cell, text] : c.typed)
            block->OnCellChanged(cell, text, true);
        // EXPECT lets the loop go on, so one run reports each wrong cell of each block.
        for (const auto& [cell, account] : c.focused)
            EXPECT_EQ(block->ShowFocusAccount(cell), account) << c.name << " cell " << cell;
    }
}
