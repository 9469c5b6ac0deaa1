// The partners' capital accounts 052: row closing balances and column sums,
// "Föreslå" from the base accounts 2010-2049 (asking to unlock a locked
// closing first) and the closing balances carried into the new year.
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "blocks/blk_closing_info.h"
#include "blocks/blk_collection.h"
#include "blocks/blk_io.h"
#include "blocks/ledger/blk052.h"
#include "blocks/ledger/ledger_blocks.h"
#include "blocks/ledger/ledger_facts.h"
#include "tests/blocks/blocks_test_support.h"
#include "tests/blocks/ledger/ledger_test_support.h"

namespace
{
// A closing that answers the unlock question with a preset value and counts how often it was
// asked.
class CLockableClosing : public IBlkClosingInfo
{
public:
    std::string GetCompanyName() const override { return "Test HB"; }
    CPDate GetClosingDate() const override { return CPDate(2025, 12, 31); }
    CPDate GetPreviousClosingDate() const override { return CPDate(2024, 12, 31); }
    std::string GetUserName() const override { return ""; }
    bool ConfirmUnlockForChange() override
    {
        // Counted before answering, so a refusal counts as well.
        ++asked;
        return unlock;
    }
    // Refuses until a test sets it.
    bool unlock = false;
    int asked = 0;
};

// Fixture for the capital accounts. Map gives a base account its ledger accounts and their
// balances, the block's propose command reads both, and A returns an amount cell as text.
class PartnerCapitalTest : public ::testing::Test
{
protected:
    PartnerCapitalTest()
    {
        RegisterLedgerBlockClasses();
        CLedgerFacts facts;
        // Looks the base up when called, so accounts mapped after construction are found. An
        // unmapped base gives an empty list.
        facts.accountsForBase = [this](int base) { return mapping[base]; };
        SetLedgerFacts(std::move(facts));
    }
    ~PartnerCapitalTest() override
    {
        // The facts hold a lambda with this object's address, so they are replaced here, while the
        // mapping still exists. The closing a test may have set is dropped too, and the next test
        // starts without one.
        SetLedgerFacts({});
        SetBlkClosingInfo(nullptr);
    }
    CBlk052& Make()
    {
        return *dynamic_cast<CBlk052*>(blocks.GetBlockData(kBlk052Type, blocks.CreateBlock(kBlk052Type, false, true)));
    }
    // Both tables are needed: the mapping leads from base to account, and the ledger gives the
    // balance. Repeated calls with one base add accounts to it.
    void Map(int base, int account, const char* balance)
    {
        mapping[base].push_back(account);
        ledger.balances[account] = Kr(balance);
    }
    // A value must be accepted before the recalculation runs for its cell.
    static void Type(CBlkData& block, int cellId, const char* text)
    {
        ASSERT_EQ(block.OnCellChanged(cellId, text, true), 1) << cellId << " " << text;
        block.Recalculate(0, cellId);
    }
    static std::string A(CBlk052& block, int id) { return T(block.Amount(id)); }

    std::map<int, std::vector<int>> mapping;
    CScriptedPresenter presenter;
    CScopedMessagePresenter scoped{&presenter};
    CLedgerFake ledger;
    CBlkCollection blocks;
};
} // namespace

// A row's closing balance is the plain sum of its four amounts, with withdrawals typed as
// negative: 50000 - 20000 - 8000 + 60000 = 82000. The column sums stand in 1600 to 1640 in steps
// of 10.
TEST_F(PartnerCapitalTest, RowsAndSums)
{
    CBlk052& block = Make();
    Type(block, 1000, "Anna");
    Type(block, 1100, "50000");
    Type(block, 1200, "-20000");
    Type(block, 1300, "-8000");
    Type(block, 1400, "60000");
    Type(block, 1101, "10000");
    EXPECT_EQ(A(block, 1500), "82000.00");
    EXPECT_EQ(A(block, 1501), "10000.00");
    EXPECT_EQ(A(block, 1600), "60000.00");
    EXPECT_EQ(A(block, 1610), "-20000.00");
    EXPECT_EQ(A(block, 1640), "92000.00");
    // A typed closing balance is summed only with the next movement.
    Type(block, 1502, "5");
    EXPECT_EQ(A(block, 1640), "92000.00");
    // Neither the edit of a closing balance nor a full pass renews the sum in 1640.
    block.Recalculate(0, 0);
    EXPECT_EQ(A(block, 1640), "92000.00");
    // Even a movement of 0 in another row triggers the sum: 92000 + 5.
    Type(block, 1419, "0");
    EXPECT_EQ(A(block, 1640), "92005.00") << "a movement sums the closing balances, the typed one too";
}

// Ledger balances are credits with a minus sign and are turned around, so -40000 becomes an
// opening of 40000. Partners without an opening account are left out and the others fill the rows
// from the top: partner 2 gets row 0 and partner 4 row 1.
TEST_F(PartnerCapitalTest, ProposeTakesThePartnersThatHaveAccounts)
{
    // Partners 2 and 4 only; partner 1 has an account of 2011 alone.
    Map(2011, 2011, "-999");
    Map(2020, 2020, "-40000");
    Map(2021, 2021, "5000");  // a withdrawal
    Map(2028, 2028, "-1000"); // a deposit
    Map(2022, 2022, "3000");
    Map(2029, 2029, "-25000");
    Map(2040, 2040, "-15000");
    CBlk052& block = Make();
    Type(block, 1000, "Bo");
    // Row 4 lies below the four rows that partners can fill.
    Type(block, 1104, "7");
    EXPECT_EQ(block.OnCellCommand(CBlk052::kPropose), 1);
    EXPECT_EQ(block.Text(1000).GetText(), "Bo") << "names stay";
    EXPECT_EQ(A(block, 1100), "40000.00");
    // Withdrawals and deposits share the column: -(5000 - 1000).
    EXPECT_EQ(A(block, 1200), "-4000.00");
    EXPECT_EQ(A(block, 1300), "-3000.00");
    EXPECT_EQ(A(block, 1400), "25000.00");
    // 40000 - 4000 - 3000 + 25000.
    EXPECT_EQ(A(block, 1500), "58000.00");
    EXPECT_EQ(A(block, 1101), "15000.00");
    EXPECT_EQ(A(block, 1201), "0.00") << "no balance gives 0, not empty";
    // No third partner has accounts, so row 2 is empty and not 0.
    EXPECT_TRUE(block.Amount(1102).IsEmpty());
    EXPECT_EQ(A(block, 1104), "7.00") << "rows past the partners are not touched";
    EXPECT_EQ(A(block, 1640), "73007.00"); // row 4's 7 included
    // Twice gives the same.
    EXPECT_EQ(block.OnCellCommand(CBlk052::kPropose), 1);
    // Proposing replaces the amounts and does not add to them.
    EXPECT_EQ(A(block, 1640), "73007.00");
    // A cell without a command returns 0.
    EXPECT_EQ(block.OnCellCommand(1000), 0);
}

// The question comes before any cell is written, so a refusal returns 0 and leaves the block as it
// was.
TEST_F(PartnerCapitalTest, ProposeInALockedClosingAsksFirst)
{
    Map(2010, 2010, "-40000");
    CLockableClosing closing;
    SetBlkClosingInfo(&closing);
    CBlk052& block = Make();
    EXPECT_EQ(block.OnCellCommand(CBlk052::kPropose), 0);
    EXPECT_EQ(closing.asked, 1);
    EXPECT_TRUE(block.Amount(1100).IsEmpty()) << "refused: nothing changed";
    closing.unlock = true;
    EXPECT_EQ(block.OnCellCommand(CBlk052::kPropose), 1);
    EXPECT_EQ(A(block, 1100), "40000.00");
}

// The closing balance moves to the opening column, and the movements and closing balances are
// emptied: 50000 + 60000 opens the new year as 110000.
TEST_F(PartnerCapitalTest, ANewYearOpensWithTheClosingBalances)
{
    CBlk052& block = Make();
    Type(block, 1000, "Anna");
    Type(block, 1100, "50000");
    Type(block, 1400, "60000");
    Type(block, 1201, "300");
    // Emptying the movement again still counts as an edit, so the row's closing balance becomes 0
    // and not empty, and is carried over as 0.
    Type(block, 1201, "");
    block.Clear();
    EXPECT_EQ(block.Text(1000).GetText(), "Anna");
    EXPECT_EQ(A(block, 1100), "110000.00");
    EXPECT_TRUE(block.Amount(1400).IsEmpty());
    EXPECT_TRUE(block.Amount(1500).IsEmpty());
    EXPECT_EQ(A(block, 1101), "0.00") << "row 1's closing balance was a computed 0";
    EXPECT_TRUE(block.Amount(1102).IsEmpty()) << "an empty closing balance opens empty";
    EXPECT_EQ(A(block, 1600), "110000.00");
    EXPECT_EQ(A(block, 1630), "0.00");
    // The closing cells are empty until the next movement, so their sum is 0 although the openings
    // add up to 110000.
    EXPECT_EQ(A(block, 1640), "0.00");

    // Written after the roll-forward, so the emptied cells go through the record as well.
    CBlkWriter out;
    ASSERT_TRUE(blocks.WriteBlocks(out));
    CBlkCollection copy;
    CBlkReader in(out.Data().data(), out.Size());
    ASSERT_TRUE(copy.ReadBlocks(in, 280));
    auto* read = dynamic_cast<CBlk052*>(copy.GetBlockData(kBlk052Type, 0));
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(T(read->Amount(1600)), "110000.00");
    CBlkWriter again;
    ASSERT_TRUE(copy.WriteBlocks(again));
    EXPECT_EQ(out.Data(), again.Data());
}
