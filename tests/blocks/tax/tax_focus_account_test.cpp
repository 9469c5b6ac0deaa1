// The account the account analysis follows when a cell of a tax appendix
// takes the focus: per block the cells typed, the cell focused and the
// account shown (0: the analysis is left alone).
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "blocks/blk_closing_info.h"
#include "blocks/blk_collection.h"
#include "blocks/tax/blk036.h"
#include "blocks/tax/blk037.h"
#include "blocks/tax/blk049.h"
#include "blocks/tax/blk060.h"
#include "blocks/tax/blk062_063.h"
#include "blocks/tax/blk064.h"
#include "blocks/tax/blk064_variants.h"
#include "blocks/tax/blk068_069.h"
#include "blocks/tax/blk121.h"
#include "blocks/tax/blk_schablon_pfond.h"
#include "blocks/tax/tax_blocks.h"
#include "tests/blocks/blocks_test_support.h"
#include "tests/blocks/ledger/ledger_test_support.h"

namespace
{
class CClosing2025 : public IBlkClosingInfo
{
public:
    std::string GetCompanyName() const override { return "Testbolaget AB"; }
    CPDate GetClosingDate() const override { return CPDate(2025, 12, 31); }
    CPDate GetPreviousClosingDate() const override { return CPDate(2024, 12, 31); }
    std::string GetUserName() const override { return "Anna"; }
};

// One block type with its input and the expected answers. All cells in typed are entered before
// the first focus is tried, so an expectation may depend on any of them.
struct FocusCase
{
    const char* name;
    int type;
    std::vector<std::pair<int, const char*>> typed;
    // An expected 0 for cell 60 is a real check: the header account has been typed there, and the
    // block must still not show it.
    std::vector<std::pair<int, int>> focused; // cell, account shown
};

// Built at the first call and kept for the rest of the run. In 049, 068, 069 and 037 the focused
// cells include others than the typed one: the account typed in 1142 is also expected from 1242
// and 1342, the same line in other columns, while the next line, 1143, has no account and gives 0.
const std::vector<FocusCase>& Cases()
{
    static const std::vector<FocusCase> cases = {
        {"060", kBlk060Type, {{60, "2125"}, {12000, "2125"}, {12010, "8811"}, {910, "2126"}, {920, "8810"}},
         {{12000, 2125}, {12010, 8811}, {910, 2126}, {920, 8810}, {60, 0}, {10017, 0}}},
        {"121", kBlk121Type, {{60, "2514"}, {2280, "7550"}, {2290, "2514"}},
         {{2280, 7550}, {2290, 2514}, {60, 0}, {2120, 0}}},
        {"049", kBlk049Type, {{60, "2910"}, {1142, "7010"}},
         {{1142, 7010}, {1242, 7010}, {1342, 7010}, {1143, 0}, {1000, 0}, {60, 0}}},
        {"068", kBlk068Type, {{60, "1910"}, {1036, "1930"}},
         {{1036, 1930}, {1136, 1930}, {1336, 1930}, {1035, 0}, {1400, 0}, {60, 0}}},
        {"069", kBlk069Type, {{1000, "1910"}}, {{1100, 1910}, {1300, 1910}}},
        {"037", kBlk037Type, {{1025, "6072"}, {1420, "3990"}},
         {{1125, 6072}, {1440, 3990}, {1010, 0}}},
        // Blocks without accounts of their own leave the analysis alone.
        {"062", kBlk062Type, {{60, "3990"}}, {{60, 0}, {10113, 0}}},
        {"063", kBlk063Type, {{60, "6072"}}, {{60, 0}, {10129, 0}}},
        {"064", kBlk064Type, {{60, "8910"}}, {{60, 0}}},
        {"064HB", kBlk064HBType, {{60, "8910"}}, {{60, 0}}},
        {"064Stift", kBlk064StiftType, {{60, "8910"}}, {{60, 0}}},
        {"110", kBlkSchablonPFondType, {{60, "2125"}}, {{60, 0}, {1320, 0}}},
        // 036 keeps the framework's rule: the header account.
        {"036", kBlk036Type, {{60, "2150"}}, {{60, 2150}, {1010, 2150}}},
    };
    return cases;
}
} // namespace

TEST(TaxFocusAccount, EachBlockShowsTheAccountOfTheFocusedCell)
{
    // Registration and the closing come before the first CreateBlock, since the blocks are made by
    // type number and may ask for the closing's dates.
    RegisterTaxBlockClasses();
    CClosing2025 closing;
    SetBlkClosingInfo(&closing);
    CScriptedPresenter presenter;
    CScopedMessagePresenter scoped{&presenter};
    CLedgerFake ledger;
    // One collection serves all cases. Each case has its own type, so a block never meets another
    // of the same type here.
    CBlkCollection blocks;
    for (const FocusCase& c : Cases())
    {
        // ShowFocusAccount is reached through CBlkData2. A type that was not registered, or is not
        // built on that class, gives null and stops the test with the case's name.
        auto* block = dynamic_cast<CBlkData2*>(blocks.GetBlockData(c.type, blocks.CreateBlock(c.type, false, true)));
        ASSERT_NE(block, nullptr) << c.name;
        // Entered as text through the same call as user input, so the account is parsed by the
        // block itself.
        for (const auto& [cell, text] : c.typed)
            block->OnCellChanged(cell, text, true);
        // The trace names both block and cell, because one case checks up to six cells.
        for (const auto& [cell, account] : c.focused)
            EXPECT_EQ(block->ShowFocusAccount(cell), account) << c.name << " cell " << cell;
    }
    // Cleared because closing is a local variable and the global pointer would outlive it.
    SetBlkClosingInfo(nullptr);
}
