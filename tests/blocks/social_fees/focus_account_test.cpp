// The account the account analysis follows when a cell of an accrued
// social-fee form takes the focus: the form's own account cells answer their
// account (their copies on later pages too), every other cell, the header
// account included, leaves the analysis alone.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "blocks/blk_closing_info.h"
#include "blocks/blk_collection.h"
#include "blocks/social_fees/blk_fora.h"
#include "blocks/social_fees/blk_upplupna_soc_avg_2010.h"
#include "blocks/social_fees/blk_upplupna_soc_avg_2011.h"
#include "blocks/social_fees/blk_upplupna_soc_avg_2011b.h"
#include "blocks/social_fees/blk_upplupna_soc_avg_one_page.h"
#include "blocks/social_fees/social_fee_blocks.h"
#include "closing/constants/constant_handler.h"
#include "tests/blocks/blocks_test_support.h"
#include "tests/blocks/ledger/ledger_test_support.h"

namespace
{
class CFocusClosing : public IBlkClosingInfo
{
public:
    std::string GetCompanyName() const override { return "Testbolaget AB"; }
    CPDate GetClosingDate() const override { return {2024, 12, 31}; }
    CPDate GetPreviousClosingDate() const override { return {2023, 12, 31}; }
    std::string GetUserName() const override { return "Anna"; }
    bool IsClosingLocked() const override { return false; }
};

struct FocusCase
{
    const char* name;
    int type;
    std::vector<std::pair<int, const char*>> typed;
    std::vector<std::pair<int, int>> focused; // cell, account shown
};

// The chart holds the typed accounts and none of the base accounts a new
// form proposes, so every account below is one typed here.
const std::vector<FocusCase>& Cases()
{
    static const std::vector<FocusCase> cases = {
        {"116", kBlkSocAvg2010Type, {{60, "1930"}, {1501, "7010"}, {1602, "2940"}, {1604, "7020"}},
         {{1501, 7010}, {2180, 7010}, {1602, 2940}, {3190, 2940}, {1604, 7020}, {1503, 0}, {1701, 0}, {60, 0},
          {5100, 0}}},
        {"118", kBlkSocAvg2010bType, {{1502, "7020"}, {1603, "7010"}},
         {{1502, 7020}, {2190, 7020}, {3502, 7020}, {1603, 7010}, {3603, 7010}, {3701, 0}, {5600, 0}, {60, 0}}},
        {"124", kBlkSocAvg2011Type, {{1790, "7010"}, {1860, "2940"}},
         {{1790, 7010}, {3730, 7010}, {1860, 2940}, {1810, 0}, {3950, 0}, {1870, 0}, {60, 0}}},
        {"125", kBlkSocAvg2011bType, {{1800, "7020"}, {1850, "2940"}},
         {{1800, 7020}, {3580, 7020}, {6050, 7020}, {1850, 2940}, {3730, 2940}, {1870, 0}, {6000, 0}, {60, 0}}},
        // 138 follows only page 1's accounts, not their copies further on.
        {"138", kBlkForaType, {{2140, "7010"}, {2180, "2940"}},
         {{2140, 7010}, {2180, 2940}, {2150, 0}, {3490, 0}, {4730, 0}, {4790, 0}, {2160, 0}, {60, 0}}},
        // The one-page forms never move the analysis.
        {"109", kBlkSocAvgFirstType, {{60, "1930"}, {1870, "2940"}}, {{60, 0}, {1870, 0}, {1000, 0}}},
        {"109_2", kBlkSocAvgSecondType, {{60, "1930"}, {1880, "7010"}}, {{60, 0}, {1880, 0}, {1000, 0}}},
    };
    return cases;
}
} // namespace

TEST(FeeFocusAccount, EachFormShowsTheAccountOfTheFocusedAccountCell)
{
    RegisterSocialFeeBlockClasses();
    CFocusClosing closing;
    SetBlkClosingInfo(&closing);
    CConstantHandler& store = CConstantHandler::GetProgramStore();
    store.Clear();
    store.SetProgramYear(2026);
    store.SetReportFunc([](const std::string&) {});
    store.SetPathFunc([](int) { return std::string(TAMRELL_TEST_DATA_DIR "/../../resources/procent.mal"); });
    CScriptedPresenter presenter;
    CScopedMessagePresenter scoped{&presenter};
    CLedgerFake ledger;
    for (int account : {1930, 2940, 7010, 7020})
        ledger.balances[account] = Kr("0");
    CBlkCollection blocks;
    for (const FocusCase& c : Cases())
    {
        auto* block = dynamic_cast<CBlkData2*>(blocks.GetBlockData(c.type, blocks.CreateBlock(c.type, false, true)));
        ASSERT_NE(block, nullptr) << c.name;
        for (const auto& [cell, text] : c.typed)
        {
            block->OnCellChanged(cell, text, true);
            block->Recalculate(0, cell);
        }
        for (const auto& [cell, account] : c.focused)
            EXPECT_EQ(block->ShowFocusAccount(cell), account) << c.name << " cell " << cell;
    }
    SetBlkClosingInfo(nullptr);
    store.Clear();
    store.SetPathFunc(nullptr);
}
