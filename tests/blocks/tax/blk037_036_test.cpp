// The older reserve appendices: "037" (the single-year tax allocation
// reserve: account rows, base, percentage and maximum, clearing) and "036"
// (the reversal of the tax equalisation reserve: base, minimum reversals per
// assessment, summary by the closing's year, the hidden item group).
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "blocks/blk_closing_info.h"
#include "blocks/blk_collection.h"
#include "blocks/blk_io.h"
#include "blocks/ledger/ledger_facts.h"
#include "blocks/tax/blk036.h"
#include "blocks/tax/blk037.h"
#include "blocks/tax/tax_blocks.h"
#include "tests/blocks/blocks_test_support.h"
#include "tests/blocks/ledger/ledger_test_support.h"

namespace
{
// The previous closing is worked out from closingDate, so a test that changes this one field moves
// both dates.
class CClosing : public IBlkClosingInfo
{
public:
    std::string GetCompanyName() const override { return "Testbolaget AB"; }
    CPDate GetClosingDate() const override { return closingDate; }
    CPDate GetPreviousClosingDate() const override { return CPDate(closingDate.GetYear() - 1, 12, 31); }
    std::string GetUserName() const override { return "Anna"; }
    CPDate closingDate{2025, 12, 31};
};

// The blocks reach the closing data and the ledger facts through global settings. Each test
// therefore installs its own in the constructor and takes them away in the destructor, so that
// nothing points at a destroyed fixture.
class OldReserveTest : public ::testing::Test
{
protected:
    OldReserveTest()
    {
        SetBlkClosingInfo(&closing);
        // Only the account name lookup is supplied; it makes names such as "Konto 6072" that can
        // be foreseen for any number.
        SetLedgerFacts({nullptr, [](int account) { return "Konto " + std::to_string(account); }, nullptr, nullptr,
                        nullptr});
    }
    ~OldReserveTest() override
    {
        SetBlkClosingInfo(nullptr);
        SetLedgerFacts({});
    }
    template <class Block>
    Block& Make(int type)
    {
        // The type number must belong to the class Block, because the result of the cast is
        // dereferenced directly. CreateBlock returns the index that GetBlockData needs.
        return *dynamic_cast<Block*>(blocks.GetBlockData(type, blocks.CreateBlock(type, false, true)));
    }
    // An edit takes two steps: the cell accepts the text and returns 1, then the cells that depend
    // on it are recalculated. Without the second step the tests would read old results.
    static void Type(CBlkData& block, int cellId, const char* text)
    {
        EXPECT_EQ(block.OnCellChanged(cellId, text, true), 1) << cellId;
        block.RecalculateAfterEdit(cellId, true);
    }
    // Comparing text keeps three states apart that a number would blur: "#" for invalid, "" for
    // empty and "0" for a real zero.
    static std::string V(const CNum& n) { return n.IsInvalid() ? "#" : n.IsEmpty() ? "" : std::to_string(n.ToInt()); }
    static std::string I(const CInt& n) { return n.GetState() == VALUESTATE_VALUE ? std::to_string(n.GetValue()) : ""; }

    CClosing closing;
    // The comma expression runs the registration while the members are initialised, which puts it
    // before the collection is constructed.
    bool registered = (RegisterTaxBlockClasses(), true);
    CScriptedPresenter presenter;
    // The presenter must be declared before this member, which holds its address and is destroyed
    // first.
    CScopedMessagePresenter scoped{&presenter};
    CLedgerFake ledger;
    CBlkCollection blocks;
};
} // namespace

TEST_F(OldReserveTest, TheAssessmentYearGivesThePercentageOnce)
{
    struct SCase
    {
        const char* year;
        const char* percent;
    };
    // Two-digit and four-digit years must give the same percentage. Each case gets a new block,
    // since a percentage already in place would not be replaced.
    for (const SCase& c : {SCase{"1997", "25"}, SCase{"1998", "20"}, SCase{"97", "25"}, SCase{"98", "20"}})
    {
        CBlk037& block = Make<CBlk037>(kBlk037Type);
        Type(block, CBlk037::kYear, c.year);
        EXPECT_EQ(I(block.Percent()), c.percent) << c.year;
    }
    // A percentage typed by the user wins: 1997 would give 25, but the typed 30 stays.
    CBlk037& typed = Make<CBlk037>(kBlk037Type);
    Type(typed, CBlk037::kPercent, "30");
    Type(typed, CBlk037::kYear, "1997");
    EXPECT_EQ(I(typed.Percent()), "30");
}

TEST_F(OldReserveTest, AccountRowsGiveTheBaseAndTheMaximum)
{
    // Credit balances are negative, as in a ledger. The öre on 8250 are there to test the
    // rounding.
    ledger.balances = {{6072, Kr("5000")}, {6992, Kr("-2000")}, {8250, Kr("-3000.40")}, {3990, Kr("1000")}};
    CBlk037& block = Make<CBlk037>(kBlk037Type);
    Type(block, CBlk037::kProfit, "100002");
    Type(block, CBlk037::kCostAccounts, "6072");
    Type(block, CBlk037::kCostAccounts + 1, "6992");
    Type(block, CBlk037::IncomeAccount(0), "8250");
    Type(block, CBlk037::IncomeAccount(2), "3990");
    EXPECT_EQ(V(block.Amount(CBlk037::kCostAmounts)), "5000");
    EXPECT_EQ(V(block.Amount(CBlk037::kCostAmounts + 1)), "-2000"); // a cost stays as booked
    EXPECT_EQ(V(block.Amount(1350)), "3000");                         // income in credit shown positive
    EXPECT_EQ(V(block.Amount(1410)), "1000");
    EXPECT_EQ(block.GetCellText(CBlk037::kCostNames), "Konto 6072");
    EXPECT_EQ(V(block.Amount(CBlk037::kCostSum)), "3000");
    EXPECT_EQ(V(block.Amount(CBlk037::kIncomeSum)), "4000");
    // The costs are added back and the income is taken off: 100 002 + 3 000 - 4 000 = 99 002.
    EXPECT_EQ(V(block.Amount(CBlk037::kResult)), "99002");
    EXPECT_EQ(V(block.Amount(CBlk037::kBase)), "99002");
    Type(block, CBlk037::kPercent, "25");
    // The result also shows that the rows hold whole kronor. With the 40 öre of account 8250 kept,
    // the base would be 99 001.60 and a quarter of it 24 750.40, which rounds to 24 750.
    EXPECT_EQ(V(block.Amount(CBlk037::kMaximum)), "24751"); // 24 750.50 rounded half away from zero

    // The focused row shows its account.
    for (auto [cell, account] : {std::pair{1121, 6992}, {1221, 6992}, {1350, 8250}, {1400, 3990}, {1360, 0},
                                 {1010, 0}, {1490, 0}})
        EXPECT_EQ(block.ShowFocusAccount(cell), account) << cell;

    // A new closing keeps the accounts with this year's balances.
    ledger.balances[6072] = Kr("7000");
    // The balance has to be changed before this call, because Clear reads the ledger again for the
    // accounts it keeps.
    block.Clear();
    EXPECT_EQ(V(block.Amount(CBlk037::kProfit)), "");
    EXPECT_EQ(V(block.Amount(CBlk037::kCostAmounts)), "7000");
    EXPECT_EQ(V(block.Amount(CBlk037::kResult)), "1000"); // 7 000 - 2 000 - 4 000, the profit counting 0
    // These cells are emptied and not set to 0, even though the result above them is 1 000.
    for (int id : {CBlk037::kBase, CBlk037::kMaximum, CBlk037::kAllocation})
        EXPECT_EQ(V(block.Amount(id)), "") << id;
    EXPECT_EQ(I(block.Percent()), "");
}

TEST_F(OldReserveTest, ReversalOfTheEqualisationReserve)
{
    struct SCase
    {
        const char* name;
        const char *r93, *r94, *deficit;
        // The key is the cell number. The value is text so that an expected "0" can't be met by an
        // empty cell.
        std::map<int, const char*> expected;
    };
    const SCase cases[] = {
        // A taxable part of at most 4 000 kronor is reversed in 1995.
        {"small", "50000", "4000", "0", {{1040, "4000"}, {1050, "400"}, {1060, "3600"}, {1070, "3600"},
                                          {1150, "3600"}, {1080, "0"}, {1130, "0"}, {1220, "0"}}},
        // The 1993 reserve less the deficit does not cover 1994's: h is
        // that difference, 1995's least is 1020 - 0.9 h.
        {"uncovered", "100000", "80000", "40000",
         {{1050, "6000"}, {1060, "74000"}, {1070, "26000"}, {1140, "6000"}, {1150, "26000"}, {1080, "8000"},
          {1160, "8000"}, {1120, "8000"}, {1130, "8000"}, {1210, "8000"}, {1240, "26000"}, {1320, "48000"},
          {1300, "8000"}, {1380, "0"}, {1310, "80000"}, {1220, "0"}}},
    };
    for (const SCase& c : cases)
    {
        C036& block = Make<C036>(kBlk036Type);
        Type(block, 1010, c.r93);
        Type(block, 1020, c.r94);
        Type(block, 1030, c.deficit);
        for (const auto& [id, value] : c.expected)
            EXPECT_EQ(V(block.Amount(id)), value) << c.name << " " << id;
    }
}

TEST_F(OldReserveTest, TypedReversalsPrefillOnlyTheLaterYears)
{
    C036& block = Make<C036>(kBlk036Type);
    Type(block, 1010, "100000");
    Type(block, 1020, "80000");
    Type(block, 1030, "40000");
    // 30 000 is more than the least reversal of 26 000. The earlier cell 1140 stays as it is and
    // only the later ones are prefilled again; the extra 4 000 lowers 1160 from 8 000 to 4 000.
    Type(block, 1150, "30000");
    EXPECT_EQ(V(block.Amount(1140)), "6000");
    EXPECT_EQ(V(block.Amount(1150)), "30000");
    EXPECT_EQ(V(block.Amount(1080)), "4000"); // 74 000 - 30 000 - 40 000
    EXPECT_EQ(V(block.Amount(1160)), "4000");
    EXPECT_EQ(V(block.Amount(1210)), "8000");
    // An edit in an earlier year also replaces figures typed for later years, so the 30 000 in
    // 1150 is lost here.
    Type(block, 1140, "5000");
    EXPECT_EQ(V(block.Amount(1140)), "5000");
    EXPECT_EQ(V(block.Amount(1150)), "26000"); // prefilled again from its least reversal
}

TEST_F(OldReserveTest, TheSummaryFollowsTheClosingYear)
{
    closing.closingDate = CPDate(1997, 12, 31);
    C036& block = Make<C036>(kBlk036Type);
    // The date must be in place before the reserves are typed, because the summary is worked out
    // during those edits.
    block.ClosingDate() = CPDate(1997, 12, 31);
    Type(block, 1010, "100000");
    Type(block, 1020, "80000");
    Type(block, 1030, "40000");
    // These cells belong to years after the 1997 closing and stay empty. With the 2025 closing of
    // the earlier test, 1300 holds 8 000 for the same reserves.
    for (int id : {1280, 1290, 1300})
        EXPECT_EQ(V(block.Amount(id)), "") << id;
    EXPECT_EQ(V(block.Amount(1270)), "8000");
    // The reversals up to this cell now come to 26 000 + 3 x 8 000 + 1 000 = 51 000. Of the 74 000
    // only 8 000 may be left for 1210, so 1200 has to take 15 000.
    Type(block, 1190, "1000");
    EXPECT_EQ(V(block.Amount(1200)), "15000"); // 74 000 - 59 000 - 8 000 that may wait
    EXPECT_EQ(V(block.Amount(1210)), "8000");
    EXPECT_EQ(V(block.Amount(1280)), "");
}

TEST_F(OldReserveTest, TheUnusedItemGroupIsLeftOut)
{
    C036& block = Make<C036>(kBlk036Type);
    EXPECT_EQ(block.GetBlockHiddenSections(false), (std::vector<std::uint8_t>{255, 101, 255, 255}));
    // This flag is global and changes the answer. It is set back right after the check, since the
    // next call and later tests would see it too.
    PrintCentreRunning = true;
    EXPECT_EQ(block.GetBlockHiddenSections(true), (std::vector<std::uint8_t>{101, 127, 255, 0}));
    PrintCentreRunning = false;
    // The first number is followed by the same list that the block itself gave for the screen
    // above.
    EXPECT_EQ(block.GetHiddenSections(true, 0), (std::vector<std::uint8_t>{119, 255, 101, 255, 255}));
    EXPECT_EQ(block.OnCellCommand(0), 1);
}

TEST_F(OldReserveTest, RecordsReadBackWhole)
{
    ledger.balances = {{6072, Kr("5000")}, {8250, Kr("-3000")}};
    CBlk037& reserve = Make<CBlk037>(kBlk037Type);
    Type(reserve, CBlk037::kYear, "1997");
    Type(reserve, CBlk037::kProfit, "100000");
    Type(reserve, CBlk037::kCostAccounts, "6072");
    Type(reserve, CBlk037::IncomeAccount(0), "8250");
    Type(reserve, CBlk037::kAllocation, "20000");
    // Two different blocks are stored in one stream, so a record that reads too many or too few
    // bytes would also upset its neighbour.
    C036& reversal = Make<C036>(kBlk036Type);
    Type(reversal, 1010, "100000");
    Type(reversal, 1020, "80000");
    CBlkWriter out;
    ASSERT_TRUE(blocks.WriteBlocks(out));
    CBlkCollection read;
    // The reader works on the writer's own buffer, so the writer must stay alive and unchanged
    // until reading is done.
    CBlkReader in(out.Data().data(), out.Size());
    ASSERT_TRUE(read.ReadBlocks(in, 281));
    CBlkWriter second;
    ASSERT_TRUE(read.WriteBlocks(second));
    // Writing the blocks once more and comparing the bytes finds a lost or altered field without
    // naming each one.
    EXPECT_EQ(second.Data(), out.Data());
    auto* back = dynamic_cast<CBlk037*>(read.GetBlockData(kBlk037Type, 0));
    ASSERT_NE(back, nullptr);
    // The 25 % was never typed; it came from the year 1997 and must survive the reading. The base
    // is 100 000 + 5 000 - 3 000.
    EXPECT_EQ(V(back->Amount(CBlk037::kMaximum)), "25500"); // 102 000 x 25 %
    EXPECT_EQ(V(back->GetReconcileAmount()), "20000");
}

TEST_F(OldReserveTest, TheClosingCheckAsksForTheHeaderAccountOf036)
{
    C036& block = Make<C036>(kBlk036Type);
    block.OnCellChanged(kCellAccount, "2150", true);
    CCheckContextFake context(blocks, ledger);
    CCheckList missing;
    // Account 2150 isn't in the ledger yet, which gives exactly one remark.
    block.AddClosingChecks(missing, context);
    EXPECT_EQ(missing.GetSize(), 1);
    // A balance of 0 is enough: the check asks whether the account exists, not whether it holds an
    // amount. The same context sees the new account.
    ledger.balances[2150] = Kr("0");
    CCheckList present;
    block.AddClosingChecks(present, context);
    EXPECT_EQ(present.GetSize(), 0);

    // 037 has no header account to reconcile.
    CBlk037& reserve = Make<CBlk037>(kBlk037Type);
    Type(reserve, CBlk037::kAllocation, "20000");
    CCheckList none;
    reserve.AddClosingChecks(none, context);
    EXPECT_EQ(none.GetSize(), 0);
    BookingProposals out;
    // An allocation of 20 000 still leads to no booking proposal from this block.
    EXPECT_EQ(reserve.CollectBookingProposals(out), 0);
}
