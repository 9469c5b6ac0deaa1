// The account the account analysis follows when a cell of an asset appendix
// takes the focus: per block the cells typed, the cell focused and the
// account shown (0: the analysis is left alone).
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "blocks/assets/asset_blocks.h"
#include "blocks/assets/blk020.h"
#include "blocks/assets/blk022.h"
#include "blocks/assets/blk040.h"
#include "blocks/assets/blk126.h"
#include "blocks/assets/property_list.h"
#include "blocks/blk_closing_info.h"
#include "blocks/blk_collection.h"
#include "blocks/blk_data2_multi.h"
#include "tests/blocks/blocks_test_support.h"
#include "tests/blocks/ledger/ledger_test_support.h"

namespace
{
// Makes one block per table row through a block collection, types accounts into its cells and
// compares what ShowFocusAccount returns for each focused cell. The rows are plain data, so
// another block or cell is covered by adding a row. The closing, the message presenter and the
// ledger are fakes on the test's stack. The closing is installed before the blocks are made and
// taken out again at the end, because the installed pointer must not outlive the object.
class CFocusClosing : public IBlkClosingInfo
{
public:
    std::string GetCompanyName() const override { return "Testab"; }
    CPDate GetClosingDate() const override { return {2025, 12, 31}; }
    CPDate GetPreviousClosingDate() const override { return {2024, 12, 31}; }
    std::string GetUserName() const override { return "Anna"; }
};

struct FocusCase
{
    const char* name;
    int type;
    // With 0 the page loop adds nothing and the block keeps the pages it was created with.
    int pages; // pages a multi-page block gets
    std::vector<std::pair<int, const char*>> typed;
    std::vector<std::pair<int, int>> focused; // cell, account shown
};

// An offset, not a cell: P1 + 1025 is the counterpart on page 2 of cell 1025.
constexpr int P1 = kPageIdStep; // page 2's cell ids

const std::vector<FocusCase>& Cases()
{
    // Cell 60 differs by block: 040 has 1930 typed there and still expects 0, while 126 has
    // nothing typed there and expects 2513, the account typed in cell 22290.
    static const std::vector<FocusCase> cases = {
        {"040", kBlk040Type, 0, {{60, "1930"}, {1000, "2150"}, {1010, "8850"}, {2000, "1220"}, {2900, "1250"},
                                 {3000, "1229"}, {3900, "1259"}},
         {{1000, 2150}, {1010, 8850}, {2000, 1220}, {2900, 1250}, {3000, 1229}, {3900, 1259}, {2100, 0},
          {4000, 0}, {4500, 0}, {60, 0}}},
        // A schedule's later pages show page 0's accounts.
        {"022", kBlk022Type, 2, {{1025, "1220"}, {1030, "1229"}, {1040, "7832"}},
         {{1025, 1220}, {1030, 1229}, {1040, 7832}, {P1 + 1025, 1220}, {P1 + 1030, 1229}, {P1 + 1040, 7832},
          {1035, 0}, {1150, 0}, {60, 0}}},
        {"022Plan", kBlk022PlanType, 2, {{1030, "1229"}}, {{1030, 1229}, {1025, 0}, {P1 + 1030, 1229}}},
        {"022DPlan", kBlk022DPlanType, 2, {{1040, "7820"}}, {{1040, 7820}, {P1 + 1040, 7820}, {1150, 0}}},
        {"126", kBlk126Type, 0, {{22280, "5191"}, {22290, "2513"}},
         {{22280, 5191}, {22290, 2513}, {60, 2513}, {22000, 0}, {22300, 0}}},
        // "020" and the property lists keep the framework's rule: the header
        // account.
        {"020", kBlk020Type, 0, {{60, "1220"}}, {{60, 1220}, {1060, 1220}}},
        {"127", kBlk127Type, 0, {{60, "1110"}}, {{60, 1110}}},
    };
    return cases;
}
} // namespace

TEST(AssetFocusAccount, EachBlockShowsTheAccountOfTheFocusedCell)
{
    CFocusClosing closing;
    SetBlkClosingInfo(&closing);
    RegisterAssetBlockClasses();
    CScriptedPresenter presenter;
    CScopedMessagePresenter scoped{&presenter};
    CLedgerFake ledger;
    // These are the accounts typed in the table, each known to the ledger with a zero balance.
    for (int account : {1110, 1220, 1229, 1250, 1259, 1930, 2150, 2513, 5191, 7820, 7832, 8850})
        ledger.balances[account] = CNum2(0);
    CBlkCollection blocks;
    for (const FocusCase& c : Cases())
    {
        auto* block = dynamic_cast<CBlkData2*>(blocks.GetBlockData(c.type, blocks.CreateBlock(c.type, false, true)));
        ASSERT_NE(block, nullptr) << c.name;
        // The cast gives null for a single-page block, which then skips the page loop.
        if (auto* multi = dynamic_cast<CBlkData2Multi*>(block))
            while (multi->GetPageCount() < c.pages)
                multi->AddPage(false);
        for (const auto& [cell, text] : c.typed)
        {
            // Each entry is recalculated before the next one is typed, so the entries reach the
            // block one at a time and in table order.
            block->OnCellChanged(cell, text, true);
            block->Recalculate(0, cell);
        }
        for (const auto& [cell, account] : c.focused)
            EXPECT_EQ(block->ShowFocusAccount(cell), account) << c.name << " cell " << cell;
    }
    SetBlkClosingInfo(nullptr);
}
